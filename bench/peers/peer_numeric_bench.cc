// Least-squares planes and 4 x 4 transformations side by side with CGAL and
// Eigen. Every answer is checked: the fitted planes against Eigen's
// eigen-decomposition (normal up to sign within 1e-9, the same offset), the
// products, inverses and mapped points against ziVuruv's element by element
// (1e-12 relative to the largest element).
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/linear_least_squares_fitting_3.h>

#include <Eigen/Dense>
#include <cmath>
#include <random>

#include "peerHarness.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/transform/trans3d.h"

namespace {

using Epick = CGAL::Exact_predicates_inexact_constructions_kernel;

// Each size n is the number of points given to the plane fit; the transformation benchmarks always
// register with n = 4, the matrix order.
const int kSizes[] = {8, 64, 512, 4096};

// n points spread over a 20 x 20 patch of the plane through (0.3, -0.2, 1.5)
// with normal (1, 2, 3), each moved off it by up to 0.01.
std::vector<pos3d> noisyPlanePoints(int n) {
  // The seed depends on n, so each size gets its own points, yet every run of the program gets the
  // same ones.
  std::mt19937_64 gen(5200u + static_cast<unsigned>(n));
  std::uniform_real_distribution<double> u(-10, 10);
  std::uniform_real_distribution<double> noise(-0.01, 0.01);
  const Eigen::Vector3d normal = Eigen::Vector3d(1, 2, 3).normalized();
  // unitOrthogonal gives a unit vector orthogonal to the normal, and the cross product of two
  // orthogonal unit vectors is again a unit vector, so a and b span the plane with unit steps;
  // draws in [-10, 10] along each make the 20 x 20 patch.
  const Eigen::Vector3d a = normal.unitOrthogonal();
  const Eigen::Vector3d b = normal.cross(a);
  const Eigen::Vector3d o(0.3, -0.2, 1.5);
  std::vector<pos3d> p;
  for (int i = 0; i < n; ++i) {
    const Eigen::Vector3d q = o + u(gen) * a + u(gen) * b + noise(gen) * normal;
    p.emplace_back(q.x(), q.y(), q.z());
  }
  return p;
}

struct Plane {
  Eigen::Vector3d n;
  double d;
};

// The reference fit: the centroid lies on the plane, and the normal is the eigenvector of the
// centred scatter matrix with the smallest eigenvalue, which is column 0 because Eigen's
// self-adjoint solver sorts eigenvalues in increasing order. The offset d is n·c, so the plane is
// n·x = d.
Plane eigenFit(const Eigen::Matrix3Xd& pts) {
  const Eigen::Vector3d c = pts.rowwise().mean();
  const Eigen::Matrix3Xd centred = pts.colwise() - c;
  const Eigen::Matrix3d scatter = centred * centred.transpose();
  const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(scatter);
  const Eigen::Vector3d n = solver.eigenvectors().col(0);
  return {n, n.dot(c)};
}

// A fitted normal may point either way, so a's normal and offset are flipped when it points away
// from the reference: with a.n = -ref.n and a.d = -ref.d, sign is -1 and both differences vanish.
bool samePlane(const Plane& a, const Plane& ref) {
  const double sign = a.n.dot(ref.n) < 0 ? -1.0 : 1.0;
  return (a.n * sign - ref.n).norm() < 1e-9 && std::fabs(a.d * sign - ref.d) < 1e-9;
}

void registerPlaneFit(int n) {
  const std::vector<pos3d> pts = noisyPlanePoints(n);
  Eigen::Matrix3Xd m(3, n);
  for (int i = 0; i < n; ++i) m.col(i) = Eigen::Vector3d(pts[i].x(), pts[i].y(), pts[i].z());
  const Plane ref = eigenFit(m);

  // Each body captures the points, the matrix and the reference by value, so they outlive this
  // function until the benchmarks run.
  peers::add("planeFit", "ziVuruv", n, [=](benchmark::State& s) {
    // One fit outside the timing loop feeds the check; its equation is read as normal e[0..2] and
    // offset e[3] and compared without rescaling.
    const plane3d fit(pts);
    const double* e = fit.equation();
    peers::verdict(s, samePlane({Eigen::Vector3d(e[0], e[1], e[2]), e[3]}, ref));
    peers::timed(s, [&] {
      plane3d p(pts);
      benchmark::DoNotOptimize(p);
    });
  });
  peers::add("planeFit", "Eigen", n, [=](benchmark::State& s) {
    peers::verdict(s, true);
    peers::timed(s, [&] { benchmark::DoNotOptimize(eigenFit(m)); });
  });
  peers::add("planeFit", "CGAL", n, [=](benchmark::State& s) {
    std::vector<Epick::Point_3> cp;
    for (const pos3d& p : pts) cp.emplace_back(p.x(), p.y(), p.z());
    const auto run = [&] {
      Epick::Plane_3 plane;
      Epick::Point_3 centroid;
      CGAL::linear_least_squares_fitting_3(cp.begin(), cp.end(), plane, centroid,
                                           CGAL::Dimension_tag<0>());
      return plane;
    };
    const Epick::Plane_3 fit = run();
    // CGAL's plane is a x + b y + c z + d = 0 with a normal of any length, so it is scaled to unit
    // length and its d negated to match the n·x = d form of the reference.
    const Eigen::Vector3d normal(fit.a(), fit.b(), fit.c());
    const double len = normal.norm();
    peers::verdict(s, samePlane({normal / len, -fit.d() / len}, ref));
    peers::timed(s, [&] { benchmark::DoNotOptimize(run()); });
  });
}

// ---------------------------------------------------------------------------
// 4 x 4 transformations.

// A random affine matrix: linear part with entries in [-1, 1] plus 2 on the
// diagonal (well conditioned), translation in [-10, 10], last row 0 0 0 1.
Eigen::Matrix4d randomAffine(unsigned seed) {
  std::mt19937_64 gen(seed);
  std::uniform_real_distribution<double> u(-1, 1);
  Eigen::Matrix4d m = Eigen::Matrix4d::Identity();
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) m(r, c) = u(gen) + (r == c ? 2.0 : 0.0);
    m(r, 3) = 10 * u(gen);
  }
  return m;
}

// All 16 entries are copied, the last row 0 0 0 1 included.
trans3d toZiVuruv(const Eigen::Matrix4d& m) {
  matrix2d<4, 4, double> z;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) z(r, c) = m(r, c);
  }
  return trans3d(z);
}

// The tolerance scales with the largest entry of t: if that is 12, any entry may differ by up to
// 1.2e-11.
bool sameMatrix(const trans3d& t, const Eigen::Matrix4d& m) {
  double largest = 0.0, diff = 0.0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      largest = std::max(largest, std::fabs(t.matrix()(r, c)));
      diff = std::max(diff, std::fabs(t.matrix()(r, c) - m(r, c)));
    }
  }
  return diff <= 1e-12 * largest;
}

void registerTransforms() {
  const Eigen::Matrix4d a = randomAffine(1);
  const Eigen::Matrix4d b = randomAffine(2);

  peers::add("compose", "ziVuruv", 4, [=](benchmark::State& s) {
    trans3d x = toZiVuruv(a);
    const trans3d y = toZiVuruv(b);
    peers::verdict(s, sameMatrix(x * y, a * b));
    peers::timed(s, [&] {
      // Passing x through DoNotOptimize in each iteration keeps the compiler from computing the
      // constant product once, outside the loop.
      benchmark::DoNotOptimize(x);
      trans3d c = x * y;
      benchmark::DoNotOptimize(c);
    });
  });
  peers::add("compose", "Eigen", 4, [=](benchmark::State& s) {
    Eigen::Matrix4d x = a;
    peers::verdict(s, true);
    peers::timed(s, [&] {
      benchmark::DoNotOptimize(x);
      Eigen::Matrix4d c = x * b;
      benchmark::DoNotOptimize(c);
    });
  });

  peers::add("invert", "ziVuruv", 4, [=](benchmark::State& s) {
    trans3d t = toZiVuruv(a);
    trans3d check = t;
    check.invert();
    peers::verdict(s, sameMatrix(check, a.inverse()));
    peers::timed(s, [&] {
      benchmark::DoNotOptimize(t);
      // The matrix is inverted in place over and over, so iterations alternate between A and its
      // inverse; the check was made on a copy before timing.
      t.invert();
      benchmark::DoNotOptimize(t);
    });
  });
  peers::add("invert", "Eigen", 4, [=](benchmark::State& s) {
    Eigen::Matrix4d t = a;
    peers::verdict(s, true);
    peers::timed(s, [&] {
      benchmark::DoNotOptimize(t);
      // eval materialises the inverse into a temporary before it is assigned to t, which the
      // inverse still reads.
      t = t.inverse().eval();
      benchmark::DoNotOptimize(t);
    });
  });

  // 1000 points, the same for both.
  std::vector<pos3d> pts;
  std::mt19937_64 gen(3);
  std::uniform_real_distribution<double> u(-100, 100);
  for (int i = 0; i < 1000; ++i) pts.emplace_back(u(gen), u(gen), u(gen));

  peers::add("transform1000", "ziVuruv", 4, [=](benchmark::State& s) {
    const trans3d t = toZiVuruv(a);
    std::vector<pos3d> out(pts.size());
    const Eigen::Affine3d e(a);
    bool right = true;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      t.transform(pts[i], out[i]);
      // Each mapped point must lie within 1e-12 of its length from Eigen's affine mapping of the
      // same point.
      const Eigen::Vector3d r = e * Eigen::Vector3d(pts[i].x(), pts[i].y(), pts[i].z());
      right = right && (Eigen::Vector3d(out[i].x(), out[i].y(), out[i].z()) - r).norm() <=
                           1e-12 * r.norm();
    }
    peers::verdict(s, right);
    peers::timed(s, [&] {
      for (std::size_t i = 0; i < pts.size(); ++i) t.transform(pts[i], out[i]);
      benchmark::DoNotOptimize(out.data());
      // ClobberMemory makes the stores into out count as observable, so the loop cannot be
      // dropped.
      benchmark::ClobberMemory();
    });
  });
  peers::add("transform1000", "Eigen", 4, [=](benchmark::State& s) {
    const Eigen::Affine3d e(a);
    std::vector<Eigen::Vector3d> in;
    for (const pos3d& p : pts) in.emplace_back(p.x(), p.y(), p.z());
    std::vector<Eigen::Vector3d> out(in.size());
    peers::verdict(s, true);
    peers::timed(s, [&] {
      for (std::size_t i = 0; i < in.size(); ++i) out[i] = e * in[i];
      benchmark::DoNotOptimize(out.data());
      benchmark::ClobberMemory();
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  for (const int n : kSizes) registerPlaneFit(n);
  registerTransforms();
  // All benchmarks are registered first; Initialize then reads the command line, and any argument
  // it does not recognise ends the program with status 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
