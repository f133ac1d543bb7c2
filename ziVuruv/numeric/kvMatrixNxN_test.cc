/*
 * Uses gtest to check pVector and the kvMatrixNxN layers: construction, row-major storage,
 * copying, block and resize operations, arithmetic, products, inversion, linear solves and the
 * symmetry test. The Mat helper builds a matrix from a list of rows, and Elements flattens one
 * back into row-major order, so whole contents compare as a single vector. Storage ownership is
 * checked by counting DatabaseHandle::liveBlocks() before a scope, inside it and after it. Caller
 * errors have #ifdef NDEBUG branches: release builds check the defined fallback, and debug builds
 * expect the assert to kill the process.
 */
#include "ziVuruv/numeric/kvMatrixNxN.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "gtest/gtest.h"
#include "kivra/DatabaseHandle.h"
#include "ziVuruv/numeric/pVector.h"

namespace {

using Ostrel::Kivra::Core::DatabaseHandle;

// Used to build matrices whose entries must be neither chosen as pivots nor accepted as symmetric.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A matrix from its rows.
kvMatrixNxN Mat(std::initializer_list<std::initializer_list<double>> rows) {
  // The dimension is the number of rows. A row shorter than that leaves its trailing elements at
  // zero.
  kvMatrixNxN m(static_cast<int>(rows.size()));
  std::size_t i = 0;
  for (const auto& row : rows) {
    std::size_t j = 0;
    for (double v : row) m(i, j++) = v;
    ++i;
  }
  return m;
}

// Row-major order, matching the storage layout, so expected vectors read like the matrix written
// row by row.
std::vector<double> Elements(const kvMatrixNxN& m) {
  std::vector<double> e;
  for (std::size_t i = 0; i < m.getSize(); ++i) {
    for (std::size_t j = 0; j < m.getSize(); ++j) e.push_back(m(i, j));
  }
  return e;
}

TEST(PVector, DrawsItsStorageFromTheDatabaseAllocator) {
  const long before = DatabaseHandle::liveBlocks();
  {
    pVector<double> v(3, 1.5);
    // Two 7s go in front of three 1.5s, giving {7, 7, 1.5, 1.5, 1.5}; resize then appends one -1.
    v.insert(v.begin(), 2, 7.0);
    v.resize(6, -1.0);
    EXPECT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0], 7.0);
    EXPECT_EQ(v[2], 1.5);
    EXPECT_EQ(v[5], -1.0);
    // However often the vector grew, exactly one block is live, so replaced storage was given
    // back.
    EXPECT_EQ(DatabaseHandle::liveBlocks(), before + 1);
  }
  EXPECT_EQ(DatabaseHandle::liveBlocks(), before);
}

TEST(KvMatrix, ConstructionAndStorage) {
  const long before = DatabaseHandle::liveBlocks();
  {
    const kvMatrixNxN m(3);
    EXPECT_EQ(m.getSize(), 3u);
    EXPECT_EQ(Elements(m), std::vector<double>(9, 0.0));
    // Nine elements take a single block, released when m leaves the scope.
    EXPECT_EQ(DatabaseHandle::liveBlocks(), before + 1);
    EXPECT_EQ(kvMatrixNxN().getSize(), 0u);
    // A negative dimension is clamped to the empty matrix, not converted to a huge size_t.
    EXPECT_EQ(kvMatrixNxN(-2).getSize(), 0u);
  }
  EXPECT_EQ(DatabaseHandle::liveBlocks(), before);
}

TEST(KvMatrix, RowsAreContiguous) {
  kvMatrixNxN m = Mat({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  // The const cast selects the const getRow overload; the non-const one is then tested for
  // writing.
  const double* row = static_cast<const kvMatrixNxN&>(m).getRow(1);
  EXPECT_EQ(row[0], 4);
  EXPECT_EQ(row[2], 6);
  m.getRow(2)[1] = -8;
  EXPECT_EQ(m(2, 1), -8);
}

TEST(KvMatrix, CopyAndAssignmentAreDeep) {
  const kvMatrixNxN a = Mat({{1, 2}, {3, 4}});
  kvMatrixNxN b(5);
  // The 5x5 target takes the source's dimension, and the later write to b shows the copy is
  // independent of a.
  b = a;
  EXPECT_EQ(b.getSize(), 2u);
  b(0, 0) = 9;
  EXPECT_EQ(a(0, 0), 1);
  kvMatrixNxN c(a);
  const kvMatrixNxN& same = c;
  c = same;  // self-assignment keeps the elements
  EXPECT_EQ(Elements(c), Elements(a));
  // Assignment to the base type slices a kvMatrixNxN and still takes its dimension and elements.
  kvMatrixTNxN<double, pVector<double>> t(4);
  t = a;
  EXPECT_EQ(t.getSize(), 2u);
  EXPECT_EQ(t(1, 0), 3);
}

TEST(KvMatrix, FillTransposeAndBlocks) {
  kvMatrixNxN m = Mat({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  m.transpose();
  // Transposing the 3x3 row-major 1..9 turns its columns into rows.
  EXPECT_EQ(Elements(m), (std::vector<double>{1, 4, 7, 2, 5, 8, 3, 6, 9}));
  m.transpose();

  const auto sub = m.getSubMatrix(1, 1, 2);
  ASSERT_EQ(sub.getSize(), 2u);
  EXPECT_EQ(sub(0, 0), 5);
  EXPECT_EQ(sub(0, 1), 6);
  EXPECT_EQ(sub(1, 0), 8);
  EXPECT_EQ(sub(1, 1), 9);
  // A 1x1 block at (0, 2) is just element (0, 2). A zero-size block at row = col = n passes the
  // assert.
  EXPECT_EQ(m.getSubMatrix(0, 2, 1)(0, 0), 3);
  EXPECT_EQ(m.getSubMatrix(3, 3, 0).getSize(), 0u);

  m.assignDiagonal(0.5);
  EXPECT_EQ(Elements(m), (std::vector<double>{0.5, 2, 3, 4, 0.5, 6, 7, 8, 0.5}));
  m.assignValue(-1);
  EXPECT_EQ(Elements(m), std::vector<double>(9, -1));
}

TEST(KvMatrix, ResizeKeepsTheTopLeftBlock) {
  kvMatrixNxN m = Mat({{1, 2}, {3, 4}});
  m.resize(3, 7);
  EXPECT_EQ(m.getSize(), 3u);
  // The old 2x2 block stays top left and every new element is 7. Shrinking keeps only (0, 0), and
  // the later 99 is unused.
  EXPECT_EQ(Elements(m), (std::vector<double>{1, 2, 7, 3, 4, 7, 7, 7, 7}));
  m.resize(1, 99);
  EXPECT_EQ(Elements(m), std::vector<double>{1});
  m.resize(0, 5);
  EXPECT_EQ(m.getSize(), 0u);
  m.resize(2, 5);
  EXPECT_EQ(Elements(m), std::vector<double>(4, 5));
}

TEST(KvMatrix, SubMatrixBeyondTheEdgeIsACallerError) {
  const kvMatrixNxN m = Mat({{1, 2}, {3, 4}});
#ifdef NDEBUG
  // Release builds read nothing outside the matrix: the overhang is zero.
  const auto sub = m.getSubMatrix(1, 0, 2);
  // With row 1 and m 2, only one source row fits (min(2, 2 - 1)), so the block's second row stays
  // 0.
  EXPECT_EQ(sub(0, 0), 3);
  EXPECT_EQ(sub(0, 1), 4);
  EXPECT_EQ(sub(1, 0), 0);
  EXPECT_EQ(sub(1, 1), 0);
  // A start at or beyond n copies nothing, so the block is all zeros.
  EXPECT_EQ(m.getSubMatrix(5, 5, 2)(1, 1), 0);
#else
  // m = 2 exceeds n - row = 1, so the debug assert fires.
  EXPECT_DEATH(m.getSubMatrix(1, 0, 2), "");
#endif
}

TEST(KvMatrix, ElementWiseArithmetic) {
  kvMatrixNxN m = Mat({{1, 2}, {3, 4}});
  m *= 2.0;
  EXPECT_EQ(Elements(m), (std::vector<double>{2, 4, 6, 8}));
  m /= 4.0;
  EXPECT_EQ(Elements(m), (std::vector<double>{0.5, 1, 1.5, 2}));
  m += Mat({{1, 1}, {1, 1}});
  EXPECT_EQ(Elements(m), (std::vector<double>{1.5, 2, 2.5, 3}));
  m -= Mat({{0.5, 0}, {0, 1}});
  EXPECT_EQ(Elements(m), (std::vector<double>{1, 2, 2.5, 2}));
  // Twice {1, 2, 2.5, 2}.
  EXPECT_EQ(Elements(m + m), (std::vector<double>{2, 4, 5, 4}));
  EXPECT_EQ(Elements(m - m), std::vector<double>(4, 0));

  // Another dimension leaves the left operand as it was.
  const std::vector<double> before = Elements(m);
  const kvMatrixNxN other(3);
  m += other;
  EXPECT_EQ(Elements(m), before);
  m -= other;
  EXPECT_EQ(Elements(m), before);
  EXPECT_EQ(Elements(m + other), before);
  EXPECT_EQ(Elements(m - other), before);

  kvMatrixNxN z = Mat({{1}});
  // The divisor is not tested, so 1 / 0.0 gives infinity.
  z /= 0.0;
  EXPECT_TRUE(std::isinf(z(0, 0)));
}

TEST(KvMatrix, Products) {
  const kvMatrixNxN a = Mat({{1, 2}, {3, 4}});
  const kvMatrixNxN b = Mat({{0, 1}, {1, 0}});
  // Right-multiplying by the exchange matrix swaps the columns; left-multiplying swaps the rows.
  EXPECT_EQ(Elements(a * b), (std::vector<double>{2, 1, 4, 3}));
  EXPECT_EQ(Elements(b * a), (std::vector<double>{3, 4, 1, 2}));

  const double x[2] = {1, -1};
  double y[2] = {99, 99};
  a.multWith(x, y);
  // y = {1 - 2, 3 - 4}. The 99s show y is overwritten, not accumulated into.
  EXPECT_EQ(y[0], -1);
  EXPECT_EQ(y[1], -1);

  // A product of different dimensions is a caller error.
#ifdef NDEBUG
  EXPECT_EQ(Elements(a * kvMatrixNxN(3)), Elements(a));
#else
  EXPECT_DEATH(a * kvMatrixNxN(3), "");
#endif
}

TEST(KvMatrix, InvertMatrix) {
  kvMatrixNxN swap = Mat({{0, 1}, {1, 0}});
  EXPECT_TRUE(swap.invertMatrix());
  // The exchange matrix is its own inverse; getting it needs the row exchange because (0, 0) is 0.
  EXPECT_EQ(Elements(swap), (std::vector<double>{0, 1, 1, 0}));

  kvMatrixNxN singular = Mat({{1, 2}, {2, 4}});
  EXPECT_FALSE(singular.invertMatrix());
  // Inversion works on a copy, so the singular matrix comes back unchanged.
  EXPECT_EQ(Elements(singular), (std::vector<double>{1, 2, 2, 4}));

  kvMatrixNxN empty;
  EXPECT_TRUE(empty.invertMatrix());

  // A tiny leading element needs the row exchange to give the exact inverse.
  kvMatrixNxN tiny = Mat({{1e-20, 1}, {1, 1}});
  // The exact inverse is {{1, -1}, {-1, 1e-20}} / (1e-20 - 1), about {{-1, 1}, {1, -1e-20}}, so
  // (1, 1) is only near 0.
  EXPECT_TRUE(tiny.invertMatrix());
  EXPECT_DOUBLE_EQ(tiny(0, 0), -1);
  EXPECT_DOUBLE_EQ(tiny(0, 1), 1);
  EXPECT_DOUBLE_EQ(tiny(1, 0), 1);
  EXPECT_NEAR(tiny(1, 1), 0, 1e-15);

  const kvMatrixNxN a = Mat({{4, -2, 1, 0}, {3, 6, -4, 2}, {2, 1, 8, -5}, {1, 0, 2, 7}});
  kvMatrixNxN inv(a);
  ASSERT_TRUE(inv.invertMatrix());
  // Product with the original must come back within 1e-14 of the identity.
  const kvMatrixNxN id = a * inv;
  for (std::size_t i = 0; i < 4; ++i) {
    for (std::size_t j = 0; j < 4; ++j) EXPECT_NEAR(id(i, j), i == j ? 1.0 : 0.0, 1e-14);
  }
}

TEST(KvMatrix, InvertMatrixWithNaNEntriesTerminates) {
  // A NaN is never taken as a pivot; one that cannot be avoided spreads.
  kvMatrixNxN avoidable = Mat({{kNaN, 1}, {2, 0}});
  // The 2 in column 0 is chosen over the NaN, so inversion succeeds.
  EXPECT_TRUE(avoidable.invertMatrix());
  kvMatrixNxN column = Mat({{kNaN, 1}, {kNaN, 2}});
  // Both candidates are NaN, none is chosen and elimination carries the NaN into the result, which
  // still reports success.
  EXPECT_TRUE(column.invertMatrix());
  EXPECT_TRUE(std::isnan(column(0, 0)));
  kvMatrixNxN zeroAndNaN = Mat({{0, 1}, {kNaN, 2}});
  // Neither 0 nor NaN qualifies as a pivot, so the result is false and the copy-based inversion
  // leaves (0, 1) at 1.
  EXPECT_FALSE(zeroAndNaN.invertMatrix());
  EXPECT_EQ(zeroAndNaN(0, 1), 1);
}

TEST(KvMatrix, GaussSolveLinear) {
  kvMatrixNxN a = Mat({{2, 1}, {4, 3}});
  double b[2] = {3, 7};
  double x[2] = {0, 0};
  // 2x + y = 3 and 4x + 3y = 7 give x = y = 1. Both scaled scores are 1, so row 0 keeps the pivot.
  ASSERT_TRUE(a.gaussSolveLinear(b, x));
  EXPECT_EQ(x[0], 1);
  EXPECT_EQ(x[1], 1);

  const kvMatrixNxN original = Mat({{4, -2, 1, 0}, {3, 6, -4, 2}, {2, 1, 8, -5}, {1, 0, 2, 7}});
  const double want[4] = {1, -2, 3, 0.5};
  double rhs[4];
  // The right-hand side comes from a known solution, so the solve can be checked against it.
  original.multWith(want, rhs);
  kvMatrixNxN work(original);
  double got[4];
  ASSERT_TRUE(work.gaussSolveLinear(rhs, got));
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-14);
}

TEST(KvMatrix, GaussSolveLinearPivotsOnTheScaledColumn) {
  // Plain partial pivoting would take row 0 (3 > 2); scaled by the row
  // maxima (1e6 and 2) row 1 wins. The rows stay where they are and the
  // multiplier replaces the eliminated element.
  kvMatrixNxN a = Mat({{3, 1e6}, {2, 1}});
  double b[2] = {1e6 + 3, 3};
  double x[2];
  ASSERT_TRUE(a.gaussSolveLinear(b, x));
  EXPECT_EQ(a(1, 0), 2);
  EXPECT_EQ(a(1, 1), 1);
  EXPECT_EQ(a(0, 0), 1.5);
  EXPECT_EQ(a(0, 1), 1e6 - 1.5);
  EXPECT_EQ(b[1], 3);
  // Row 1 is the pivot row and keeps its b; only b[0] is reduced, by 3 times the multiplier 1.5.
  EXPECT_EQ(b[0], 1e6 + 3 - 4.5);
  EXPECT_DOUBLE_EQ(x[0], 1);
  // Back substitution: x1 = (1e6 - 1.5) / (1e6 - 1.5) = 1, then x0 = (3 - 1) / 2 = 1.
  EXPECT_DOUBLE_EQ(x[1], 1);
}

TEST(KvMatrix, GaussSolveLinearReportsSingularMatrices) {
  kvMatrixNxN zeroRow = Mat({{1, 2}, {0, 0}});
  double b[2] = {1, 2};
  double x[2] = {-1, -1};
  // The zero row is caught while the row scales are computed, before elimination.
  EXPECT_FALSE(zeroRow.gaussSolveLinear(b, x));
  EXPECT_EQ(Elements(zeroRow), (std::vector<double>{1, 2, 0, 0}));
  EXPECT_EQ(b[1], 2);
  // Rejection at the scaling step leaves the matrix, b and x untouched.
  EXPECT_EQ(x[0], -1);

  kvMatrixNxN dependent = Mat({{1, 2}, {2, 4}});
  // After elimination row 1 is {2, 0}, so the unchecked last pivot is 0 and the result is false.
  EXPECT_FALSE(dependent.gaussSolveLinear(b, x));

  kvMatrixNxN zeroColumn = Mat({{0, 1}, {0, 2}});
  // Column 0 has no nonzero candidate, so the result is false at the first elimination step.
  EXPECT_FALSE(zeroColumn.gaussSolveLinear(b, x));

  kvMatrixNxN nanRow = Mat({{1, 2}, {kNaN, kNaN}});
  // NaN never raises the row scale, so the NaN row counts as a zero row.
  EXPECT_FALSE(nanRow.gaussSolveLinear(b, x));

  kvMatrixNxN empty;
  EXPECT_FALSE(empty.gaussSolveLinear(b, x));
  // The empty matrix returns before writing x.
  EXPECT_EQ(x[0], -1);
}

TEST(KvMatrix, IsSymmetric) {
  struct Case {
    const char* name;
    kvMatrixNxN m;
    bool expected;
  };
  // NaN - NaN is not 0 and fails the !(<) test, so the NaN case is asymmetric. For 0.5 + 5e-7 the
  // difference is below 1e-6 * 1.
  const Case cases[] = {
      {"empty", kvMatrixNxN(), true},
      {"exact", Mat({{1, 2, 3}, {2, 5, 6}, {3, 6, 9}}), true},
      {"within 1e-6", Mat({{1, 0.5}, {0.5 + 5e-7, 1}}), true},
      {"beyond 1e-6", Mat({{1, 0.5}, {0.5 + 2e-6, 1}}), false},
      {"relative for large entries", Mat({{1, 1e8}, {1e8 + 1, 1}}), true},
      {"lower triangle", Mat({{1, 0}, {1, 1}}), false},
      {"NaN", Mat({{1, kNaN}, {kNaN, 1}}), false},
  };
  for (const Case& c : cases) {
    // Names the failing case in gtest's output.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.m.isSymmetric(), c.expected);
  }
}

}  // namespace
