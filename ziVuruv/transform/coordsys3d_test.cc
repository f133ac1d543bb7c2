/*
 * Unit tests for the Cartesian, cylindrical and spherical systems. They cover point conversion,
 * round trips, the per-point direction transformations, editing and transforming, names and units,
 * cloning, and ill-formed input. Most cases use a system moved to kOrigin and tilted to kTilted,
 * so that a placement that is ignored or applied twice shows up. Vector conversions are checked
 * against growth directions found numerically from localToGlobal, not against the analytic frames.
 * Clone tests install a storage strategy through StrategyScope, which sets the program's strategy
 * back to null when the scope ends.
 */
#include "ziVuruv/transform/coordsys3d.h"

#include <cmath>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <typeinfo>

#include "gtest/gtest.h"
#include "kivra/kvProgram.h"
#include "kivra/stxStrategyInterface.h"
#include "ziVuruv/transform/cartesian3d.h"
#include "ziVuruv/transform/cylindrical3d.h"
#include "ziVuruv/transform/mirror3d.h"
#include "ziVuruv/transform/rotate3d.h"
#include "ziVuruv/transform/scale3d.h"
#include "ziVuruv/transform/spherical3d.h"
#include "ziVuruv/transform/translate3d.h"

namespace {

const double kPi = 4.0 * std::atan(1.0);
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A system that is both moved and tilted away from the global one.
const pos3d kOrigin(1, -2, 3);
// Neither axis lies along a global axis, so every entry of the placement takes part in the
// results.
const locsys3d kTilted(vec3d(1, 2, 2), vec3d(0, 1, 5));

// Each component is compared separately. A tolerance of 0.0 demands exact equality.
void ExpectPos(const pos3d& got, const pos3d& want, double tol = 1e-12) {
  EXPECT_NEAR(got.x(), want.x(), tol);
  EXPECT_NEAR(got.y(), want.y(), tol);
  EXPECT_NEAR(got.z(), want.z(), tol);
}

void ExpectVec(const vec3d& got, const vec3d& want, double tol = 1e-12) {
  EXPECT_NEAR(got.x(), want.x(), tol);
  EXPECT_NEAR(got.y(), want.y(), tol);
  EXPECT_NEAR(got.z(), want.z(), tol);
}

// All 16 entries are compared, the translation column included, so a placement that is left over
// fails here.
void ExpectIdentity(const trans3d& t, double tol = 1e-12) {
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(t.matrix()(i, j), i == j ? 1.0 : 0.0, tol) << i << j;
  }
}

vec3d Between(const pos3d& a, const pos3d& b) { return vec3d(a, b); }

// The global unit direction in which own coordinate k grows at q, by central
// differences of the point conversion.
vec3d GrowthDirection(const coordsys3d& s, const pos3d& q, int k) {
  // A central difference has an error of order h squared, so with this step the direction is far
  // more accurate than the 1e-8 tolerance used with it. For k = 1, d is {0, h, 0}.
  const double h = 1e-6;
  const double d[3] = {k == 0 ? h : 0.0, k == 1 ? h : 0.0, k == 2 ? h : 0.0};
  const pos3d plus = s.localToGlobal(pos3d(q.x() + d[0], q.y() + d[1], q.z() + d[2]));
  const pos3d minus = s.localToGlobal(pos3d(q.x() - d[0], q.y() - d[1], q.z() - d[2]));
  // Only the direction is compared, so the vector is normalised and its length (which is r times
  // the angle step for theta) drops out.
  return normalise(Between(minus, plus));
}

// Returning null makes placement new construct nothing, so a persistent clone must come back as
// null.
class NoStorage : public stxStrategyInterface {
 public:
  void* allocate(std::size_t, const std::type_info&) noexcept override { return nullptr; }
};

// Counts calls and records the type, so that a test can tell that clone(true) went through the
// strategy exactly once and with the dynamic type.
class CountingHeap : public stxStrategyInterface {
 public:
  void* allocate(std::size_t size, const std::type_info& type) noexcept override {
    ++calls;
    lastType = &type;
    return ::operator new(size, std::nothrow);
  }
  int calls = 0;
  const std::type_info* lastType = nullptr;
};

// Installs a storage strategy for the lifetime of the object.
class StrategyScope {
 public:
  explicit StrategyScope(stxStrategyInterface* s) { kvProgram::program().setStrategy(s); }
  ~StrategyScope() { kvProgram::program().setStrategy(nullptr); }
};

TEST(Cartesian3d, ConvertsPointsThroughItsPlacement) {
  const cartesian3d c(kOrigin, kTilted);
  ExpectPos(c.globalToLocal(kOrigin), pos3d(0, 0, 0));
  ExpectPos(c.localToGlobal(pos3d(1, 0, 0)), kOrigin + kTilted.x());
  ExpectPos(c.localToGlobal(pos3d(0, 0, 2)), kOrigin + 2.0 * kTilted.z());
  const pos3d p(4, 5, -6);
  ExpectPos(c.localToGlobal(c.globalToLocal(p)), p);

  trans3d toLocal;
  trans3d toGlobal;
  EXPECT_TRUE(c.globalToLocal(p, toLocal));
  EXPECT_TRUE(c.localToGlobal(p, toGlobal));
  // In a Cartesian system the point is not used, so the same p can serve both directions without
  // first converting it.
  ExpectIdentity(toLocal * toGlobal);
  // The tilted y axis comes out as the local unit y, which shows that the direction part of the
  // inverse is right.
  ExpectVec(c.globalToLocal(p, kTilted.y()), vec3d(0, 1, 0));
  ExpectVec(c.localToGlobal(p, vec3d(0, 0, 3)), 3.0 * kTilted.z());

  // A tolerance of 0.0 applies because origo reads the translation directly and does no
  // arithmetic.
  ExpectPos(c.origo(), kOrigin, 0.0);
  EXPECT_TRUE(c.locsys() == kTilted);
}

TEST(Cartesian3d, GlobalSystemIsTheIdentityAndOneObject) {
  const cartesian3d& g = cartesian3d::getGlobalSystem();
  // The same address on each call shows that the global system is a single object.
  EXPECT_EQ(&g, &cartesian3d::getGlobalSystem());
  ExpectIdentity(g.getTransformation(), 0.0);
  ExpectPos(g.globalToLocal(pos3d(1, 2, 3)), pos3d(1, 2, 3), 0.0);
}

TEST(Cartesian3d, EditsAndTransformsKeepTheOtherPart) {
  cartesian3d c(kOrigin, kTilted);
  c.setOrigo(pos3d(7, 8, 9));
  ExpectPos(c.origo(), pos3d(7, 8, 9), 0.0);
  EXPECT_TRUE(c.locsys() == kTilted);

  // The default locsys3d is the global axes. The origin set just before must survive the change.
  c.setLocsys(locsys3d());
  EXPECT_TRUE(c.locsys().isIdentity());
  ExpectPos(c.origo(), pos3d(7, 8, 9), 0.0);

  c.transform(translate(vec3d(1, 1, 1)));
  ExpectPos(c.origo(), pos3d(8, 9, 10), 0.0);

  // Carried along by t: M first, then t.
  c.transform(rotate(vec3d(0, 0, 1), kPi / 2));
  // A quarter turn about z maps (8, 9, 10) to (-9, 8, 10) and the x axis image (1, 0, 0) to (0, 1,
  // 0).
  ExpectPos(c.origo(), pos3d(-9, 8, 10));
  ExpectVec(c.getTransformation().x_vec(), vec3d(0, 1, 0));

  // A scaled frame stays scaled in M, but locsys() is orthonormal.
  c.transform(scale(2.0));
  // A scaling of 2 doubles the length of the x axis image in M. locsys() still reports unit axes.
  EXPECT_NEAR(c.getTransformation().x_vec().length(), 2.0, 1e-15);
  EXPECT_TRUE(c.locsys().x().isNormalised());
  EXPECT_TRUE(c.locsys().z().isNormalised());

  cartesian3d d;
  d = c;
  ExpectPos(d.origo(), c.origo(), 0.0);
  const cartesian3d& same = d;
  d = same;  // self-assignment keeps the system
  ExpectPos(d.origo(), c.origo(), 0.0);
}

TEST(CoordinateSystems, NamesAndUnits) {
  const cartesian3d cart;
  const cylindrical3d cyl;
  const spherical3d sph;
  const coordsys3d* systems[] = {&cart, &cyl, &sph};
  // The rows are the systems. The columns match index: 0, 1, 2, then the out-of-range values 3 and
  // -1.
  const char* names[3][5] = {
      {"x", "y", "z", "", ""}, {"r", "theta", "h", "", ""}, {"r", "theta", "phi", "", ""}};
  using U = coordsys3d::coord_unit;
  const U L = coordsys3d::LENGTH_UNIT;
  const U A = coordsys3d::ANGLE_UNIT;
  const U N = coordsys3d::NO_UNIT;
  // Every Cartesian coordinate is a length, even out of range.
  const U units[3][5] = {{L, L, L, L, L}, {L, A, L, N, N}, {L, A, A, N, N}};
  const int index[5] = {0, 1, 2, 3, -1};
  for (int s = 0; s < 3; ++s) {
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(testing::Message() << "system " << s << " index " << index[k]);
      EXPECT_EQ(systems[s]->getCoordinateName(index[k]), std::string(names[s][k]));
      EXPECT_EQ(systems[s]->getCoordinateUnit(index[k]), units[s][k]);
    }
  }
  // Fixes the numeric values of the enumerators, so that renumbering them fails here.
  EXPECT_EQ(static_cast<int>(coordsys3d::NO_UNIT), 0);
  EXPECT_EQ(static_cast<int>(coordsys3d::LENGTH_UNIT), 1);
  EXPECT_EQ(static_cast<int>(coordsys3d::ANGLE_UNIT), 2);
}

TEST(Cylindrical3d, ConvertsPoints) {
  struct Case {
    const char* name;
    pos3d global;
    pos3d own;
  };
  // The negative x axis gives theta pi rather than -pi, from atan2(0, -1). The third quadrant
  // gives -3pi/4, which shows the range -pi..pi. On the axis, theta is 0.
  const Case cases[] = {
      {"on the y axis", pos3d(0, 2, 5), pos3d(2, kPi / 2, 5)},
      {"on the negative x axis", pos3d(-1, 0, 0), pos3d(1, kPi, 0)},
      {"below, third quadrant", pos3d(-1, -1, -4), pos3d(std::sqrt(2.0), -3 * kPi / 4, -4)},
      {"on the axis", pos3d(0, 0, 7), pos3d(0, 0, 7)},
  };
  const cylindrical3d c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ExpectPos(c.globalToLocal(k.global), k.own, 1e-15);
    ExpectPos(c.localToGlobal(k.own), k.global, 1e-15);
  }
}

TEST(Spherical3d, ConvertsPoints) {
  struct Case {
    const char* name;
    pos3d global;
    pos3d own;
  };
  // theta is the angle about z and phi the angle from z. For example, (1, 1, 0) gives theta pi/4
  // and phi pi/2, and (0, -1, -1) gives theta atan2(-1, 0) = -pi/2 and phi 3pi/4.
  const Case cases[] = {
      {"on the z axis", pos3d(0, 0, 3), pos3d(3, 0, 0)},
      {"on the negative z axis", pos3d(0, 0, -2), pos3d(2, 0, kPi)},
      {"in the xy plane", pos3d(1, 1, 0), pos3d(std::sqrt(2.0), kPi / 4, kPi / 2)},
      {"below, on the negative y side", pos3d(0, -1, -1),
       pos3d(std::sqrt(2.0), -kPi / 2, 3 * kPi / 4)},
      {"the origin", pos3d(0, 0, 0), pos3d(0, 0, 0)},
  };
  const spherical3d s;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ExpectPos(s.globalToLocal(k.global), k.own, 1e-15);
    ExpectPos(s.localToGlobal(k.own), k.global, 1e-15);
  }
}

TEST(CoordinateSystems, RoundTripsInAMovedTiltedSystem) {
  const cylindrical3d cyl(kOrigin, kTilted);
  const spherical3d sph(kOrigin, kTilted);
  const pos3d points[] = {pos3d(4, 5, -6), pos3d(-3, 0.5, 2), pos3d(1, -2, 10), pos3d(0, 0, 0)};
  for (const pos3d& p : points) {
    SCOPED_TRACE(testing::Message() << p.x() << ", " << p.y() << ", " << p.z());
    ExpectPos(cyl.localToGlobal(cyl.globalToLocal(p)), p);
    ExpectPos(sph.localToGlobal(sph.globalToLocal(p)), p);
  }
  // The height is measured along the tilted axis from the moved origin.
  const pos3d q = cyl.globalToLocal(kOrigin + 3.0 * kTilted.z() + 2.0 * kTilted.y());
  ExpectPos(q, pos3d(2, kPi / 2, 3));
}

// At a point off the axis, the directions in which each own coordinate grows
// come out as the unit vectors, and back again.
TEST(CoordinateSystems, VectorsAtAPointUseTheDirectionsOfGrowingCoordinates) {
  const cylindrical3d cyl(kOrigin, kTilted);
  const spherical3d sph(kOrigin, kTilted);
  const coordsys3d* systems[] = {&cyl, &sph};
  // The third point lies on the local x axis, where theta is exactly 0.
  const pos3d points[] = {pos3d(4, 5, -6), pos3d(-3, 0.5, 2), kOrigin + kTilted.x()};
  const vec3d units[3] = {vec3d(1, 0, 0), vec3d(0, 1, 0), vec3d(0, 0, 1)};
  for (const coordsys3d* s : systems) {
    for (const pos3d& p : points) {
      SCOPED_TRACE(testing::Message()
                   << s->getCoordinateName(2) << " at " << p.x() << ", " << p.y() << ", " << p.z());
      const pos3d q = s->globalToLocal(p);
      for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const vec3d e = GrowthDirection(*s, q, k);
        // The looser 1e-8 tolerance absorbs the error of the numerical derivative.
        ExpectVec(s->globalToLocal(p, e), units[k], 1e-8);
        ExpectVec(s->localToGlobal(q, units[k]), e, 1e-8);
      }
    }
  }
}

TEST(CoordinateSystems, TransformationsAtAPointAreInverseIncludingThePlacement) {
  const cylindrical3d cyl(kOrigin, kTilted);
  const spherical3d sph(kOrigin, kTilted);
  const coordsys3d* systems[] = {&cyl, &sph};
  for (const coordsys3d* s : systems) {
    SCOPED_TRACE(s->getCoordinateName(2));
    const pos3d p(4, 5, -6);
    const pos3d q = s->globalToLocal(p);
    trans3d toLocal;
    trans3d toGlobal;
    ASSERT_TRUE(s->globalToLocal(p, toLocal));
    ASSERT_TRUE(s->localToGlobal(q, toGlobal));
    // Both orders are checked, since a one-sided inverse could hide a wrong translation.
    ExpectIdentity(toLocal * toGlobal);
    ExpectIdentity(toGlobal * toLocal);
    // The placement is part of both: the origin goes to and comes from 0.
    ExpectPos(toLocal * kOrigin, pos3d(0, 0, 0));
    ExpectPos(toGlobal * pos3d(0, 0, 0), kOrigin);
  }
}

TEST(CoordinateSystems, NoDirectionsWhereTheRadiusIsZero) {
  // Moved but not tilted, so that the radius comes out exactly 0.
  const cylindrical3d cyl(kOrigin, locsys3d());
  const spherical3d sph(kOrigin, locsys3d());
  struct Case {
    const char* name;
    const coordsys3d* s;
    pos3d global;
    pos3d own;
  };
  // The own coordinates carry a theta of 1 that does not matter: localToGlobal tests only r
  // against 0.
  const Case cases[] = {
      {"cylinder axis", &cyl, kOrigin + vec3d(0, 0, 7), pos3d(0, 1, 7)},
      {"sphere centre", &sph, kOrigin, pos3d(0, 1, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A scaling rather than the identity, so that an overwrite with the identity is caught by
    // entry (0, 0).
    trans3d marker(scale(3.0));
    EXPECT_FALSE(c.s->globalToLocal(c.global, marker));
    EXPECT_FALSE(c.s->localToGlobal(c.own, marker));
    EXPECT_EQ(marker.matrix()(0, 0), 3.0);  // untouched
    EXPECT_EQ(marker.matrix()(0, 3), 0.0);
    const vec3d v(1, 2, 3);
    // When no directions exist, the vector overloads return v as it is, hence the exact tolerance.
    ExpectVec(c.s->globalToLocal(c.global, v), v, 0.0);
    ExpectVec(c.s->localToGlobal(c.own, v), v, 0.0);
  }
  // On the z axis of a sphere (not at its centre) the directions exist.
  trans3d t;
  // Only the centre of a sphere fails. On its z axis the local z direction is the radial one,
  // hence (1, 0, 0).
  EXPECT_TRUE(sph.globalToLocal(kOrigin + vec3d(0, 0, 2), t));
  ExpectVec(sph.globalToLocal(kOrigin + vec3d(0, 0, 2), vec3d(0, 0, 1)), vec3d(1, 0, 0));
  // Near the axis of a tilted system rounding leaves a tiny radius: the
  // directions are then those of some angle, but still a unit frame.
  const cylindrical3d tilted(kOrigin, kTilted);
  const pos3d onAxis = kOrigin + 7.0 * kTilted.z();
  // Whatever angle the tiny radius gives, the axial component stays 2 and the length stays
  // sqrt(5), because the frame is orthonormal.
  const vec3d v = tilted.globalToLocal(onAxis, kTilted.x() + 2.0 * kTilted.z());
  EXPECT_NEAR(v.length(), std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(v.z(), 2.0, 1e-12);
}

TEST(CoordinateSystems, TransformCarriesOriginAndAxes) {
  cylindrical3d cyl(kOrigin, kTilted);
  spherical3d sph(kOrigin, kTilted);
  coordsys3d* systems[] = {&cyl, &sph};
  for (coordsys3d* s : systems) {
    SCOPED_TRACE(s->getCoordinateName(2));
    const pos3d p(4, 5, -6);
    const pos3d q = s->globalToLocal(p);
    // The rotation acts first and the translation after it.
    const trans3d t = translate(vec3d(1, 2, 3)) * rotate(vec3d(1, 1, 0), 0.7);
    EXPECT_EQ(&s->transform(t), s);
    // A point carried along with its system keeps its own coordinates.
    ExpectPos(s->globalToLocal(t * p), q);  // the point moved with the system

    // A mirroring keeps a right-handed, orthonormal frame.
    s->transform(mirror(pos3d(0, 0, 0), vec3d(0, 0, 1)));
    const locsys3d a = s->locsys();
    ExpectVec(a.x().cross(a.y()), a.z());
    EXPECT_TRUE(a.x().isNormalised());
  }
}

TEST(CoordinateSystems, PlainMembersKeepWhatTheyAreGiven) {
  // Not orthonormalised: kept as given.
  const locsys3d skew(matrix2d<3, 3, double>{});
  cylindrical3d c;
  c.setOrigo(kOrigin);
  c.setLocsys(skew);
  ExpectPos(c.origo(), kOrigin, 0.0);
  // setLocsys keeps the axes as given, so the zero x axis reads back exactly.
  ExpectVec(c.locsys().x(), vec3d(0, 0, 0), 0.0);
  spherical3d s(kOrigin, kTilted);
  spherical3d t;
  t = s;
  ExpectPos(t.origo(), kOrigin, 0.0);
  EXPECT_TRUE(t.locsys() == kTilted);
  const spherical3d& same = t;
  t = same;  // self-assignment keeps the system
  EXPECT_TRUE(t.locsys() == kTilted);
}

TEST(CoordinateSystems, ClonePersistentUsesTheProgramStrategy) {
  const cartesian3d cart(kOrigin, kTilted);
  const cylindrical3d cyl(kOrigin, kTilted);
  const spherical3d sph(kOrigin, kTilted);
  const coordsys3d* systems[] = {&cart, &cyl, &sph};
  for (const coordsys3d* s : systems) {
    SCOPED_TRACE(typeid(*s).name());
    {
      CountingHeap heap;
      StrategyScope scope(&heap);
      std::unique_ptr<coordsys3d> copy(s->clone(true));
      ASSERT_NE(copy, nullptr);
      // One allocation, of the dynamic type, because copySystem passes typeid of the concrete
      // system to the strategy.
      EXPECT_EQ(heap.calls, 1);
      EXPECT_EQ(*heap.lastType, typeid(*s));
      const coordsys3d& copied = *copy;
      EXPECT_EQ(typeid(copied), typeid(*s));
      ExpectPos(copy->origo(), kOrigin);
      const pos3d p(4, 5, -6);
      ExpectPos(copy->globalToLocal(p), s->globalToLocal(p), 0.0);

      std::unique_ptr<coordsys3d> transient(s->clone(false));
      // clone(false) uses plain new, so the counter stays at 1.
      EXPECT_EQ(heap.calls, 1);  // plain heap, not the strategy
      ASSERT_NE(transient, nullptr);
      const coordsys3d& plain = *transient;
      EXPECT_EQ(typeid(plain), typeid(*s));
    }
    NoStorage none;
    StrategyScope scope(&none);
    // Null storage constructs nothing, so the clone is null and there is nothing to delete.
    EXPECT_EQ(s->clone(true), nullptr);
  }
}

TEST(CoordinateSystems, BadInputGivesDefinedResults) {
  const cartesian3d cart(kOrigin, kTilted);
  const cylindrical3d cyl(kOrigin, kTilted);
  const spherical3d sph(kOrigin, kTilted);
  // Axes all zero: a singular frame is used as it is, without a crash.
  cylindrical3d flat(kOrigin, locsys3d(vec3d(0, 0, 0)));
  spherical3d flatSphere(kOrigin, locsys3d(vec3d(0, 0, 0)));
  cartesian3d flatCart;
  flatCart.setLocsys(locsys3d(vec3d(0, 0, 0)));
  const coordsys3d* systems[] = {&cart, &cyl, &sph, &flat, &flatSphere, &flatCart};
  // 1e300 squared overflows to infinity in the radius sum. For these inputs the calls only have to
  // complete; their results are not checked.
  const pos3d inputs[] = {pos3d(kNaN, 0, 0), pos3d(1e300, -1e300, 1e300), pos3d(0, 0, kNaN)};
  for (const coordsys3d* s : systems) {
    for (const pos3d& p : inputs) {
      SCOPED_TRACE(testing::Message()
                   << typeid(*s).name() << " " << p.x() << ", " << p.y() << ", " << p.z());
      trans3d t;
      s->globalToLocal(p);
      s->localToGlobal(p);
      s->globalToLocal(p, t);
      s->localToGlobal(p, t);
      s->globalToLocal(p, vec3d(1, 0, 0));
      s->localToGlobal(p, vec3d(1, 0, 0));
    }
  }
  // A singular frame leaves the points where the placement puts them.
  ExpectPos(flatCart.globalToLocal(pos3d(1, 2, 3)), pos3d(0, 0, 0), 0.0);
  // A NaN point gives a NaN result, not a made-up one.
  EXPECT_TRUE(std::isnan(sph.globalToLocal(pos3d(kNaN, 0, 0)).x()));
  // The NaN radius does not compare equal to 0.0, so the atan2 branch runs and the NaN is passed
  // on into r.
  EXPECT_TRUE(std::isnan(cyl.globalToLocal(pos3d(kNaN, 0, 0)).x()));
}

}  // namespace
