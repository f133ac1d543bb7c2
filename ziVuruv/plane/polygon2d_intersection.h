// Copyright 2026 The ziVuruv Authors.
//
// polygon2d_intersection.h (internal)
// -----------------------------------------------------------------------------
//
// `polygon2d_intersection`: the engine behind `polygon2d::intersect`. It is
// built from two polygons, run once through its three stages and discarded.
//
// All work is done relative to a local origin, the middle of the two
// polygons' common box, so that polygons far from the origin are intersected
// as precisely as near it; the regions come back with the polygons' own
// vertices as given and the crossings moved back.
//
// Representation: each polygon becomes a ring of vertex records (ring A from
// the first polygon, ring B from the second), both running the same way: ring
// B is reversed when the signed areas of the two polygons differ in sign.
// A record holds its point, an active flag and an optional link to the
// matching record of the other ring (a crossing or a shared vertex). Records
// live in a vector and are chained both ways by index, so inserting a crossing
// splits the edge it lies on without moving any other record. A record
// inserted on the closing edge (after the last record) becomes the last one:
// the ring's first record (`head`) never changes, and the region tracing
// visits start points in that list order.
//
// Stages:
//   1. `limit_regions` deactivates records whose edge box misses the common
//      box of the two polygons;
//   2. `find_intersection_points` pairs every active edge of ring A with every
//      edge of ring B and inserts and links crossings, shared stretches and
//      shared vertices, visiting the records inserted as it goes;
//   3. `trace_regions` walks, from every active record inside the other
//      polygon, the boundary of the common area: along one ring while it runs
//      inside the other polygon, switching rings at links. A walk that cannot
//      close within as many steps as both rings have records fails. A walk
//      keeps off the edges of the regions traced before it, so no region is
//      traced twice (a shared edge could otherwise lead a later walk round an
//      earlier region again).
//
// No edge is ever split into a piece shorter than the accuracy: a crossing at
// a point equal to an edge's end reuses that end's record.
//
// Degenerate outcomes: an empty polygon or disjoint boxes give no region; a
// closed walk of fewer than three vertices, or narrower than the accuracy
// (mean width 2 * area / perimeter), is dropped, so polygons that share only
// an edge or a corner have no common area. Inside tests use the accuracy band
// of the common box and of `line2d::pointOnLine`, and the even-odd rule.
// Should stage 2 ever make more records than two polygons of these sizes can
// cross in (runaway rounding), it stops and no region is reported.

#ifndef ZIVURUV_PLANE_POLYGON2D_INTERSECTION_H_
#define ZIVURUV_PLANE_POLYGON2D_INTERSECTION_H_

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "kivra/List.h"
#include "ziVuruv/plane/bbox2d.h"
#include "ziVuruv/plane/line2d.h"
#include "ziVuruv/plane/polygon2d.h"
#include "ziVuruv/points/pos2d.h"

class polygon2d_intersection {
 public:
  // Rings from p and q with one orientation; common box of their bounds.
  polygon2d_intersection(const polygon2d& p, const polygon2d& q);
  // Hands the working storage back to the thread's spare (see below).
  ~polygon2d_intersection();
  polygon2d_intersection(const polygon2d_intersection&) = delete;
  polygon2d_intersection& operator=(const polygon2d_intersection&) = delete;

  // Makes stages 2 and 3 pair every edge with every edge and scan whole rings
  // instead of using their grids: the plain search that the grids must agree
  // with, for tests.
  void useDirectSearch() { m_direct = true; }

  // Whether both polygons have vertices and their boxes overlap.
  bool worthRunning() const { return m_a.count > 0 && m_b.count > 0 && m_box.initialised(); }

  // Stage 1: deactivates records whose edge cannot meet the common box.
  void limit_regions();
  // Stage 2: inserts and links the crossings of the two boundaries.
  void find_intersection_points();
  // Stage 3: appends the common regions to out; true when there is one.
  bool trace_regions(List<polygon2d>& out);

 private:
  // The thread's spare engine, holding no rings, only storage: an engine takes
  // the spare's vectors when it is built and gives them back, emptied, when it
  // is destroyed, so that intersecting small polygons over and over does not
  // allocate its working storage every time. Storage beyond a limit is freed.
  polygon2d_intersection() = default;
  static polygon2d_intersection& spare();
  // Calls f(mine, theirs) for every vector of working storage.
  template <class F>
  void forEachBuffer(polygon2d_intersection& o, F f);

  struct Record {
    pos2d point;  // relative to the local origin
    pos2d world;  // where it lies: a polygon vertex as given, a crossing moved back
    int next = -1;
    int prev = -1;
    int link = -1;   // the matching record of the other ring, or -1
    int owner = -1;  // the polygon vertex whose edge this record lies on
    bool active = true;
  };

  struct Ring {
    std::vector<Record> rec;
    int head = -1;
    int count = 0;
    long long limit = 0;  // the most records stage 2 may make

    void push_back(const pos2d& p, const pos2d& world);
    void push_front(const pos2d& p, const pos2d& world);
    // Inserts a record at p before `before`; returns its index.
    int insertBefore(int before, const pos2d& p, const pos2d& world);
    int next(int r) const { return rec[static_cast<std::size_t>(r)].next; }
    Record& operator[](int r) { return rec[static_cast<std::size_t>(r)]; }
    const Record& operator[](int r) const { return rec[static_cast<std::size_t>(r)]; }
  };

  // The record at parameter t on the edge r -> succ (points e1 -> e2): r for
  // t == 0 or when the point at t equals r's (global accuracy), succ likewise
  // for t == 1 or its point, else a new record at that point, inserted before
  // succ.
  int recordAt(Ring& ring, int r, int succ, const pos2d& e1, const pos2d& e2, double t);
  void link(int a, int b);
  void pair(int a, int b);
  // Whether p lies inside ring `ring` or on its boundary.
  bool inside(int ring, const pos2d& p) const;
  // Pairs a with every record of ring B, in ring order from its first record,
  // then once more with the first (and with what that pairing inserts).
  void pairWithRingB(int a);
  // Prepares the search for the edges of ring B near an edge of ring A.
  void buildEdgeGrid();
  // How far apart two edges' boxes may lie when pairing them can still find
  // something; false when no such bound holds (coordinates not finite, or too
  // large for the accuracy).
  bool pairingMargin(double& margin) const;
  // Prepares the inside tests of stage 3.
  void buildBands(int ring);
  // Whether record r of ring `ring` lies inside the other ring.
  bool pointInside(int ring, int r);
  // Whether the midpoint of the edge from record r lies inside the other ring.
  bool edgeInside(int ring, int r);
  // Whether the edge from record r of ring `ring` bounds a region traced before.
  bool edgeUsed(int ring, int r) const { return m_state[ring][static_cast<std::size_t>(r)].used != 0; }
  bool trace(int start, int ring, List<polygon2d>& out);
  bool walk(int start, int ring);

  pos2d m_origin;  // the local origin: the middle of the common box
  Ring m_a;
  Ring m_b;
  bbox2d m_box;  // the common box, relative to the local origin
  bool m_runaway = false;
  bool m_direct = false;

  // Stage 2: the polygon edges of ring B in the cells of a uniform grid. Two
  // edges whose boxes are farther apart than `margin` can neither cross nor
  // touch, even after rounding, so only the edges in the cells near an edge
  // of ring A are paired with it, in ring order.
  struct EdgeGrid {
    bool usable = false;
    bool boxes = false;  // no cells: every polygon edge's box is looked at, in `order`
    double margin = 0.0;
    double x0 = 0.0;
    double y0 = 0.0;
    double invW = 0.0;
    double invH = 0.0;
    int nx = 1;
    int ny = 1;
    std::vector<int> cellStart;  // edges of cell c: items[cellStart[c] .. cellStart[c + 1])
    std::vector<int> items;
    std::vector<pos2d> ends;  // the far end of each polygon edge
    std::vector<double> lengths;  // the length of each polygon edge
    std::vector<int> rank;    // position of each polygon edge in ring order
    std::vector<int> seen;    // stamp of the last query that found the edge
    std::vector<int> found;   // the edges of the current query
    int foundFor = -1;        // the polygon vertex of ring A whose edge they are near
    std::vector<int> order;   // the polygon edges of ring B in ring order (few edges only)
    std::vector<std::array<double, 4>> box;  // their boxes: x low, x high, y low, y high
    int query = 0;
  };
  EdgeGrid m_grid;
  // Ring B has a grid from this many edges on; below, every edge's box is
  // looked at, which is quicker for these sizes.
  static constexpr int kGridFrom = 128;

  // Stage 3: the edges of each ring in a grid of horizontal bands cut into
  // columns, for the inside tests. Within a band an edge either crosses the
  // band from below its lowest to above its highest point ("through") or not
  // ("partial"). A through edge lying wholly to the right of a point, farther
  // than it can be from any point on it, is crossed by the point's ray for
  // certain and counts without being looked at: for each cell, the number of
  // such edges to the right of its column is kept. Every other edge that can
  // matter for a point of the band is looked at: a partial edge is listed in
  // the column of the farthest point to the right at which it can still
  // matter (its own point there, plus the boundary margin and rounding), and
  // a point looks at the partial edges of its band from its own column
  // rightwards; a through edge is listed in every column from the one where it
  // stops counting for certain to that farthest one, and a point looks at
  // those of its own cell. An edge with a coordinate that is not finite is
  // listed apart and always looked at. A ring of few edges has no grid: all
  // its edges are looked at.
  struct BandEdge {
    pos2d v;
    pos2d w;
    double ylo;
    double yhi;
    double xhi;
    double my;   // how far p may lie above or below and still be on the edge
    double mx;   // how far p may lie to the right and still be on the edge
    double off;  // bound of |cross product| for points on the edge
    double reachLo;  // ylo - my, yhi + my, xhi + mx: beyond these p is not looked at
    double reachHi;
    double reachX;
  };
  static constexpr int kBandsFrom = 48;  // fewer edges are looked at one by one
  struct Bands {
    std::vector<BandEdge> edges;
    bool plain = false;
    double y0 = 0.0;
    double y1 = 0.0;
    double inv = 0.0;
    int count = 1;
    double x0 = 0.0;
    double invX = 0.0;
    int columns = 1;
    std::vector<int> start;  // partial edges of cell c: items[start[c] .. start[c + 1])
    std::vector<int> items;
    std::vector<int> throughStart;  // through edges looked at in cell c
    std::vector<int> throughItems;
    std::vector<int> certain;  // through edges counted for certain in cell c
    std::vector<int> always;
    std::vector<double> bandLo;  // the heights that `band` puts in each band, widened
    std::vector<double> bandHi;
    // Working storage of the build.
    struct Listing {
      int edge;
      int first;  // the cell, or the first cell of the run
      int last;   // -1 for a partial edge, else the last cell of the run
    };
    std::vector<char> apart;
    std::vector<Listing> plan;
    std::vector<int> fill;
    std::vector<int> throughFill;
    int band(double y) const;
    int column(double x) const;
    // The farthest column of band b in which edge e can matter; overDy is
    // 1 / (w.y - v.y) of a sloped edge.
    int columnOf(const BandEdge& e, int b, double overDy) const;
    // Whether edge e crosses band b from below to above every point of it.
    bool through(const BandEdge& e, int b) const;
    // The first column whose points may lie on e or beyond its left end.
    int leftColumn(const BandEdge& e) const { return column(std::min(e.v.x(), e.w.x()) - e.mx); }
  };
  Bands m_bands[2];

  // Working storage of the region walk.
  struct Frame {
    int rec;
    int ring;
    int depth;
    int state;
  };
  std::vector<pos2d> m_path;
  std::vector<pos2d> m_pathWorld;
  std::vector<Frame> m_stack;
  // What stage 3 knows of each record: the inside tests made (-1 not yet,
  // 0 no, 1 yes), whether its edge bounds a region traced so far, and the walk
  // and depth at which it last failed.
  struct RecordState {
    signed char pointInside = -1;
    signed char edgeInside = -1;
    char used = 0;
    int failStamp = 0;
    int failDepth = 0;
  };
  std::vector<RecordState> m_state[2];
  // The regions traced so far, in the engine's coordinates, with twice their
  // area: a walk that only re-traces one of them is not reported again.
  struct Traced {
    double twiceArea;
    std::size_t first;  // its vertices: m_tracedPoints[first .. first + count)
    std::size_t count;
  };
  std::vector<Traced> m_traced;
  std::vector<pos2d> m_tracedPoints;
  bool retraces(double twiceArea, double perimeter) const;
  int m_stamp = 0;
};

#endif  // ZIVURUV_PLANE_POLYGON2D_INTERSECTION_H_
