// Copyright 2026 The ziVuruv Authors.

#include "operations.h"

#include <cmath>
#include <string>
#include <vector>

#include "kivra/ListOf.h"
#include "ziVuruv/io/wktWriter.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/plane/polygon2dConvexHull.h"
#include "ziVuruv/spatial/bbox3d.h"
#include "ziVuruv/spatial/plane3d.h"
#include "ziVuruv/spatial/polygon3d.h"

namespace zivuruv_cli {

namespace {

// Writes "<op> needs <wanted>, found <kind>" into message, where kind is wktGeometry::name of g's
// type with " Z" appended when g has z. It returns badInput, so callers can return its result
// directly.
status badKind(const char* op, const char* wanted, const wktGeometry& g, std::string& message) {
  message = std::string(op) + " needs " + wanted + ", found " + wktGeometry::name(g.type()) +
            (g.hasZ() ? " Z" : "");
  return status::badInput;
}

// The 2D ring of a polygon (z dropped).
polygon2d ring2d(const wktGeometry& g) {
  polygon2d p;
  g.get(p);
  return p;
}

// Like ring2d, but keeps z; the spatial branches of the operations use this ring.
polygon3d ring3d(const wktGeometry& g) {
  polygon3d p;
  g.get(p);
  return p;
}

status area(const wktGeometry& a, const wktGeometry*, const settings&, result& out,
            std::string& message) {
  double sum = 0.0;
  // Collects the polygons to sum: the geometry itself, or each part of a MULTIPOLYGON. Any other
  // kind is refused before anything is summed. A MULTIPOLYGON with no parts gives area 0.
  std::vector<const wktGeometry*> polygons;
  if (a.type() == wktGeometry::POLYGON) {
    polygons.push_back(&a);
  } else if (a.type() == wktGeometry::MULTIPOLYGON) {
    for (const wktGeometry& m : a.parts()) polygons.push_back(&m);
  } else {
    return badKind("area", "a POLYGON or MULTIPOLYGON", a, message);
  }
  // Each polygon is measured in its own dimension: spatial area when it has z, plane area
  // otherwise. So a collection mixing both kinds still sums.
  for (const wktGeometry* p : polygons) sum += p->hasZ() ? ring3d(*p).area() : ring2d(*p).area();
  out.fields.push_back({"area", number(sum), false});
  return status::ok;
}

status centroid(const wktGeometry& a, const wktGeometry*, const settings&, result& out,
                std::string& message) {
  if (a.type() != wktGeometry::POLYGON) return badKind("centroid", "a POLYGON", a, message);
  // With z, the centre comes from area_cog of the spatial ring. Without z, it comes from center()
  // of the plane ring.
  if (a.hasZ()) {
    double ar = 0.0;
    pos3d c;
    ring3d(a).area_cog(ar, c);
    out.geometry = wktGeometry(c);
  } else {
    out.geometry = wktGeometry(ring2d(a).center());
  }
  out.hasGeometry = true;
  return status::ok;
}

status orientation(const wktGeometry& a, const wktGeometry*, const settings&, result& out,
                   std::string& message) {
  if (a.type() != wktGeometry::POLYGON) return badKind("orientation", "a POLYGON", a, message);
  // Orientation is always judged on the plane ring, so a POLYGON Z is seen from +z with its z
  // dropped. Any o not above zero, zero included, is reported as clockwise.
  const int o = ring2d(a).orientation();
  out.fields.push_back({"orientation", o > 0 ? "counter-clockwise" : "clockwise", true});
  return status::ok;
}

status contains(const wktGeometry& a, const wktGeometry* b, const settings&, result& out,
                std::string& message) {
  if (a.type() != wktGeometry::POLYGON) return badKind("contains", "a POLYGON in -a", a, message);
  // b is dereferenced without a null check: contains is listed with needsB set, and run passes a B
  // geometry whenever needsB is set. An empty POINT is refused because points()[0] is read next.
  if (b->type() != wktGeometry::POINT || b->empty()) {
    return badKind("contains", "a POINT in -b", *b, message);
  }
  const pos3d p = b->points()[0];
  const char* where;
  if (a.hasZ()) {
    const polygon3d poly = ring3d(a);
    where = poly.within(p, false) ? "inside" : poly.within(p, true) ? "boundary" : "outside";
  } else {
    // Only the x and y of the point are used. The sign of pointInPolygon decides: positive is
    // inside, zero is boundary, negative is outside.
    const int k = ring2d(a).pointInPolygon(pos2d(p.x(), p.y()));
    where = k > 0 ? "inside" : k == 0 ? "boundary" : "outside";
  }
  out.fields.push_back({"position", where, true});
  return status::ok;
}

status triangulate(const wktGeometry& a, const wktGeometry*, const settings&, result& out,
                   std::string& message) {
  if (a.type() != wktGeometry::POLYGON) return badKind("triangulate", "a POLYGON", a, message);
  List<triangle3d> triangles;
  // Both branches fill the same list of triangle3d. setZ below then marks the result with or
  // without z, so the output dimension follows the input.
  const bool ok = a.hasZ() ? ring3d(a).triangulateEarClipping(triangles)
                           : ring2d(a).triangulateEarClipping(triangles);
  if (!ok) {
    message = a.hasZ() ? "the polygon cannot be triangulated (not planar, or no ear left)"
                       : "the polygon cannot be triangulated (no ear left)";
    return status::failed;
  }
  out.geometry = wktGeometry(triangles);
  out.geometry.setZ(a.hasZ());
  out.hasGeometry = true;
  return status::ok;
}

status intersection(const wktGeometry& a, const wktGeometry* b, const settings&, result& out,
                    std::string& message) {
  if (a.type() != wktGeometry::POLYGON)
    return badKind("intersection", "a POLYGON in -a", a, message);
  if (b->type() != wktGeometry::POLYGON)
    return badKind("intersection", "a POLYGON in -b", *b, message);
  // The spatial path runs when either operand has z. Only the ring of -a is checked for planarity,
  // and -b's ring goes to pa.intersect as it is.
  if (a.hasZ() || b->hasZ()) {
    List<polygon3d> regions;
    plane3d plane;
    const polygon3d pa = ring3d(a);
    if (!pa.isPlanar(plane)) {
      message = "the polygon in -a is not planar";
      return status::failed;
    }
    pa.intersect(ring3d(*b), regions);
    out.geometry = wktGeometry(regions);
  } else {
    List<polygon2d> regions;
    // Without z, both rings are plane rings, and the common regions go out as one geometry built
    // from the list.
    ring2d(a).intersect(ring2d(*b), regions);
    out.geometry = wktGeometry(regions);
  }
  out.hasGeometry = true;
  return status::ok;
}

status planefit(const wktGeometry& a, const wktGeometry*, const settings&, result& out,
                std::string& message) {
  std::vector<pos3d> pts;
  a.vertices(pts);
  // Vertices are collected before the kind check. A GEOMETRYCOLLECTION is accepted whatever its z
  // flag, and any other kind must have z.
  if (!a.hasZ() && a.type() != wktGeometry::GEOMETRYCOLLECTION) {
    return badKind("planefit", "points with z (e.g. MULTIPOINT Z)", a, message);
  }
  const plane3d plane(pts);
  // When the points give no defined plane, the message reports how many points there were, e.g.
  // "no plane fits 2 point(s)".
  if (!plane.defined()) {
    message = "no plane fits " + std::to_string(pts.size()) + " point(s)";
    return status::failed;
  }
  // a, b and c come from the normal and d from D(), in the form a*x+b*y+c*z=d named in the
  // summary. mean_distance is plane.distance over all the fitted points.
  const vec3d n = plane.normal();
  out.fields.push_back({"a", number(n.x()), false});
  out.fields.push_back({"b", number(n.y()), false});
  out.fields.push_back({"c", number(n.z()), false});
  out.fields.push_back({"d", number(plane.D()), false});
  out.fields.push_back({"mean_distance", number(plane.distance(pts)), false});
  return status::ok;
}

status section(const wktGeometry& a, const wktGeometry*, const settings& s, result& out,
               std::string& message) {
  if (!s.hasPlane) {
    message = "section needs --plane a,b,c,d";
    return status::badInput;
  }
  // The --plane coefficients are divided by the length of (a, b, c), so the normal given to
  // plane3d has length 1. For example, 0,0,2,6 becomes 0,0,1,3, the plane z = 3. A zero, NaN or
  // infinite length is refused first: !(len > 0) catches zero and NaN, and isfinite catches
  // infinity.
  const double len =
      std::sqrt(s.plane[0] * s.plane[0] + s.plane[1] * s.plane[1] + s.plane[2] * s.plane[2]);
  if (!(len > 0.0) || !std::isfinite(len)) {
    message = "--plane: the normal (a, b, c) must not be zero";
    return status::badInput;
  }
  const double e[4] = {s.plane[0] / len, s.plane[1] / len, s.plane[2] / len, s.plane[3] / len};
  const plane3d cut(e);
  // A POLYGON is cut along the line shared by its own plane and the cutting plane. Any other kind
  // is reduced to the box around its vertices, and that box is cut instead.
  if (a.type() == wktGeometry::POLYGON) {
    const polygon3d poly = ring3d(a);
    plane3d own;
    if (!poly.isPlanar(own)) {
      message = "the polygon is not planar";
      return status::failed;
    }
    List<line3d> pieces;
    line3d common;
    // When own.intersect gives no common line, pieces stays empty and the result holds no
    // stretches.
    if (own.intersect(cut, common)) {
      // A stretch of the common line long enough to cross the whole polygon.
      const bbox3d box = poly.bounding();
      // reach is the box diagonal plus 1. Reaching that far both ways from the line point nearest
      // the box centre gives a stretch longer than the polygon's extent. For example, a box from
      // (0,0,0) to (3,4,0) gives reach 6 and a stretch of length 12.
      const double reach = box.p1().dist(box.p2()) + 1.0;
      const double t = common.projectionParameter(box.center());
      const pos3d mid = common.interpolate(t);
      const vec3d dir(common.end1(), common.end2());
      const double dl = dir.length();
      // step is the unit direction of the common line, from end1 to end2, scaled to length reach.
      const vec3d step(dir.x() / dl * reach, dir.y() / dl * reach, dir.z() / dl * reach);
      const line3d across(pos3d(mid.x() - step.x(), mid.y() - step.y(), mid.z() - step.z()),
                          pos3d(mid.x() + step.x(), mid.y() + step.y(), mid.z() + step.z()));
      poly.intersect(across, pieces);
    }
    out.geometry = wktGeometry(pieces);
  } else {
    std::vector<pos3d> pts;
    a.vertices(pts);
    if (pts.empty()) return badKind("section", "a POLYGON Z or points spanning a box", a, message);
    // The box spans all the vertices with a margin of 0.0, and its section by the plane is written
    // as a polygon3d.
    const bbox3d box(pts, 0.0);
    polygon3d cutFace;
    box.intersect(cut, cutFace);
    out.geometry = wktGeometry(cutFace);
  }
  out.hasGeometry = true;
  return status::ok;
}

// Maps each point of g through t. For a geometry without z, the mapped z is set back to 0, so the
// result keeps the input's dimension. Parts are moved recursively, so nested collections keep
// their shape and kinds.
wktGeometry moved(const wktGeometry& g, const trans3d& t) {
  std::vector<pos3d> pts;
  for (const pos3d& p : g.points()) {
    const pos3d q = t * p;
    pts.push_back(g.hasZ() ? q : pos3d(q.x(), q.y(), 0.0));
  }
  wktGeometry out(g.type(), g.hasZ(), pts);
  for (const wktGeometry& m : g.parts()) out.add(moved(m, t));
  return out;
}

status transform(const wktGeometry& a, const wktGeometry*, const settings& s, result& out,
                 std::string& message) {
  if (!s.hasTransform) {
    message = "transform needs --matrix, --translate or --rotate";
    return status::badInput;
  }
  // s.transform already holds the combined --matrix, --rotate and --translate, built by the
  // caller.
  out.geometry = moved(a, s.transform);
  out.hasGeometry = true;
  return status::ok;
}

status info(const wktGeometry& a, const wktGeometry*, const settings&, result& out, std::string&) {
  out.fields.push_back({"kind", wktGeometry::name(a.type()), true});
  out.fields.push_back({"z", a.hasZ() ? "true" : "false", false});
  out.fields.push_back({"vertices", std::to_string(a.vertexCount()), false});
  if (a.type() == wktGeometry::POLYGON) {
    polygon3d poly = ring3d(a);
    plane3d plane;
    // A polygon without z counts as planar without a test. self_intersects always runs on the
    // spatial ring, while orientation always runs on the plane ring.
    const bool planar = !a.hasZ() || poly.isPlanar(plane);
    out.fields.push_back({"planar", planar ? "true" : "false", false});
    out.fields.push_back({"self_intersects", poly.self_intersects() ? "true" : "false", false});
    out.fields.push_back(
        {"orientation", ring2d(a).orientation() > 0 ? "counter-clockwise" : "clockwise", true});
    out.fields.push_back({"area", number(a.hasZ() ? poly.area() : ring2d(a).area()), false});
  }
  return status::ok;
}

// The vertices of any geometry as one plane ring (z dropped); at least two.
bool planeRing(const char* op, const wktGeometry& a, polygon2d& ring, std::string& message) {
  std::vector<pos3d> pts;
  a.vertices(pts);
  // One vertex or none is refused with a message giving the count, and the caller turns that into
  // badInput.
  if (pts.size() < 2) {
    message = std::string(op) + " needs at least two vertices, found " + std::to_string(pts.size());
    return false;
  }
  for (const pos3d& p : pts) ring.push_back(pos2d(p.x(), p.y()));
  return true;
}

status hull(const wktGeometry& a, const wktGeometry*, const settings&, result& out,
            std::string& message) {
  polygon2d ring;
  if (!planeRing("hull", a, ring, message)) return status::badInput;
  const polygon2dConvexHull h(ring, false);
  // The hull is written through its polygon2d base.
  out.geometry = wktGeometry(static_cast<const polygon2d&>(h));
  out.hasGeometry = true;
  return status::ok;
}

status minrect(const wktGeometry& a, const wktGeometry*, const settings&, result& out,
               std::string& message) {
  polygon2d ring;
  if (!planeRing("minrect", a, ring, message)) return status::badInput;
  const polygon2dConvexHull h(ring, false);
  // corners starts with four default points, so MinAreaBoundingBox can fill them by index. A
  // negative area coming back marks a hull with no rectangle.
  ListOf<pos2d> corners(4, pos2d(), false);
  double area = 0.0;
  double angle = 0.0;
  h.MinAreaBoundingBox(corners, area, angle);
  if (area < 0.0) {
    message = "the hull has no rectangle";
    return status::failed;
  }
  polygon2d rect;
  for (int i = 0; i < 4; ++i) rect.push_back(corners[i]);
  out.geometry = wktGeometry(rect);
  out.hasGeometry = true;
  out.fields.push_back({"area", number(area), false});
  out.fields.push_back({"angle", number(angle), false});
  return status::ok;
}

}  // namespace

// Every numeric field of a result is turned into text here, through wktWriter::number.
std::string number(double v) {
  std::string s;
  wktWriter::number(v, s);
  return s;
}

const std::vector<operation>& operations() {
  // The list is built once, on the first call, and shared afterwards. Only contains and
  // intersection set needsB, and every entry is marked available.
  static const std::vector<operation> all = {
      {"area", "area of a POLYGON, summed over a MULTIPOLYGON", true, false, area},
      {"centroid", "centre of area of a POLYGON, as a POINT", true, false, centroid},
      {"orientation", "turning sense of a POLYGON seen from +z", true, false, orientation},
      {"contains", "where the POINT -b lies in the POLYGON -a: inside, boundary or outside", true,
       true, contains},
      {"triangulate", "ear clipping of a POLYGON (with or without z) into triangles", true, false,
       triangulate},
      {"intersection", "common regions of the POLYGONs -a and -b, as a MULTIPOLYGON", true, true,
       intersection},
      {"hull", "convex hull of the vertices (z dropped), as a POLYGON", true, false, hull},
      {"minrect", "minimum-area rectangle around the vertices (z dropped), its area and angle",
       true, false, minrect},
      {"planefit", "least-squares plane a*x+b*y+c*z=d through the points and their mean distance",
       true, false, planefit},
      {"section", "cut of a POLYGON Z (stretches) or the box of the points (polygon) by --plane",
       true, false, section},
      {"transform", "the geometry moved by --matrix, then --rotate, then --translate", true, false,
       transform},
      {"info", "kind, vertex count; for a POLYGON planarity, self-intersection, orientation, area",
       true, false, info},
  };
  return all;
}

}  // namespace zivuruv_cli
