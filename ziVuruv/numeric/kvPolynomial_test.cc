/*
 * Each test reads a polynomial back through the `Coefficients` helper, so every expectation is on
 * the full coefficient list, including kept leading zeros. The tests cover construction and
 * degree, out-of-range coefficient access, and coefficient-count resizing. They also cover Horner
 * evaluation and the derivative, the zero results of empty or constant polynomials, the sum's
 * longer tail and products with linear factors. One product builds a cubic from its roots.
 */
#include "ziVuruv/numeric/kvPolynomial.h"

#include <limits>
#include <vector>

#include "gtest/gtest.h"
#include "ziVuruv/numeric/kvLinearPolynomial.h"

namespace {

// Walks 0 ... degree through `GetCoefficient`, so the polynomial without coefficients (degree -1)
// yields an empty vector.
std::vector<double> Coefficients(const kvPolynomial& p) {
  std::vector<double> c;
  for (int k = 0; k <= p.GetDegree(); ++k) c.push_back(p.GetCoefficient(k));
  return c;
}

TEST(KvPolynomial, ConstructorsAndDegree) {
  EXPECT_EQ(kvPolynomial().GetDegree(), -1);
  EXPECT_EQ(Coefficients(kvPolynomial(7.0)), std::vector<double>({7}));
  EXPECT_EQ(Coefficients(kvPolynomial(1.0, 2.0)), std::vector<double>({1, 2}));
  // Leading zeros are kept and count towards the degree.
  const kvPolynomial p(std::vector<double>{1, 0, 0});
  EXPECT_EQ(p.GetDegree(), 2);
  kvPolynomial q;
  q = p;
  EXPECT_EQ(Coefficients(q), std::vector<double>({1, 0, 0}));
}

TEST(KvPolynomial, CoefficientAccessOutsideTheDegreeIsZero) {
  const kvPolynomial p(std::vector<double>{4, 5, 6});
  // `std::numeric_limits<int>::min()` checks that the lower bound test catches any negative index,
  // not just -1.
  for (int k : {-1, 3, 100, std::numeric_limits<int>::min()}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(p.GetCoefficient(k), 0.0);
  }
  const kvLinearPolynomial l(3, 4);
  EXPECT_EQ(l.GetCoefficient(0), 3.0);
  EXPECT_EQ(l.GetCoefficient(1), 4.0);
  EXPECT_EQ(l.GetCoefficient(2), 0.0);
  EXPECT_EQ(l.GetCoefficient(-1), 0.0);
  EXPECT_EQ(l[1], 4.0);
}

TEST(KvPolynomial, SetAndElevateDegreeCountCoefficients) {
  kvPolynomial p(std::vector<double>{1, 2, 3});
  p.ElevateDegree(4);
  EXPECT_EQ(Coefficients(p), std::vector<double>({1, 2, 3, 0}));
  p.ElevateDegree(3);  // already more coefficients: no change
  EXPECT_EQ(p.GetDegree(), 3);
  // The count is of coefficients: 2 keeps {1, 2}, degree 1, dropping the padded zero and the 3.
  p.SetDegree(2);
  EXPECT_EQ(Coefficients(p), std::vector<double>({1, 2}));
  p.SetDegree(3);
  EXPECT_EQ(Coefficients(p), std::vector<double>({1, 2, 0}));
  // A negative count clamps to no coefficients rather than failing.
  p.SetDegree(-5);
  EXPECT_EQ(p.GetDegree(), -1);
}

TEST(KvPolynomial, EvaluationAndDerivative) {
  const kvPolynomial p(std::vector<double>{1, 2, 3});
  // 1 + 2*2 + 3*4 = 17, and the derivative 2 + 6x at 2 gives 14.
  EXPECT_EQ(p.Evaluate(2.0), 17.0);
  EXPECT_EQ(p.EvaluateDerivative(2.0), 14.0);
  EXPECT_EQ(Coefficients(kvPolynomial(std::vector<double>{5, 0, 3}).Derivative()),
            std::vector<double>({0, 6}));
  EXPECT_EQ(kvPolynomial(7.0).Derivative().GetDegree(), -1);
  EXPECT_EQ(kvPolynomial().Derivative().GetDegree(), -1);
}

TEST(KvPolynomial, TooFewCoefficientsEvaluateToZero) {
  EXPECT_EQ(kvPolynomial().Evaluate(3.0), 0.0);
  EXPECT_EQ(kvPolynomial().EvaluateDerivative(3.0), 0.0);
  // A constant's derivative has no coefficients, and `Evaluate` of that is 0.0.
  EXPECT_EQ(kvPolynomial(7.0).EvaluateDerivative(3.0), 0.0);
  EXPECT_EQ(kvPolynomial(7.0).Evaluate(3.0), 7.0);
}

TEST(KvPolynomial, SumTakesTheLongerTail) {
  const kvPolynomial a(1.0, 2.0);
  const kvPolynomial b(std::vector<double>{0, 0, 5});
  EXPECT_EQ(Coefficients(a + b), std::vector<double>({1, 2, 5}));
  // Either order gives the same list, since the longer operand's tail is copied as is.
  EXPECT_EQ(Coefficients(b + a), std::vector<double>({1, 2, 5}));
  EXPECT_EQ(Coefficients(kvPolynomial() + kvPolynomial()), std::vector<double>());
}

TEST(KvPolynomial, ProductWithLinearFactor) {
  const kvPolynomial p(1.0, 2.0);
  const kvLinearPolynomial l(3, 4);
  // (1 + 2x)(3 + 4x) = 3 + 10x + 8x^2.
  EXPECT_EQ(Coefficients(p * l), std::vector<double>({3, 10, 8}));
  EXPECT_EQ(Coefficients(p), std::vector<double>({1, 2}));  // operand unchanged
  kvPolynomial q(p);
  q *= l;
  EXPECT_EQ(Coefficients(q), std::vector<double>({3, 10, 8}));
  // (x - 1)(x - 2)(x - 3) = -6 + 11 x - 6 x^2 + x^3.
  kvPolynomial r(1.0);
  for (double root : {1.0, 2.0, 3.0}) r *= kvLinearPolynomial(-root, 1);
  EXPECT_EQ(Coefficients(r), std::vector<double>({-6, 11, -6, 1}));
  // The empty polynomial times a linear factor leaves one zero coefficient, degree 0.
  EXPECT_EQ(Coefficients(kvPolynomial() * l), std::vector<double>({0}));
}

}  // namespace
