// Copyright 2026 The ziVuruv Authors.
//
// polygon2dEarClipping.h (internal)
// -----------------------------------------------------------------------------
//
// The ear clipping behind `polygon2d::triangulateEarClipping` and
// `polygon3d::triangulateEarClipping`, on a ring of plane points.
//
// The ring is kept without its repeated vertices (a vertex equal to the one
// before it, and at the end those equal to the first), its vertices chained
// both ways by index, so that removing an ear moves nothing and allocates
// nothing. Clipping starts at the first vertex and, after every ear, starts
// there again. A corner is an ear when it turns the way the ring does
// (strictly), its chord touches no edge other than those at its ends, and the
// chord's midpoint lies strictly inside the remaining ring (nonzero winding).
// An edge on the chord's line counts as touching it; only when a pass over the
// ring finds no ear is the pass repeated with such an edge blocking just where
// it overlaps the chord, and after the ear found so the written rule applies
// again. A ring that runs out of ears fails. The callers clip once more, from
// the start, with edges that come within the accuracy of a chord blocking it
// too (`clip(triangles, true)`), when the exact test has left no ear: rounding
// can let a chord run through a vertex that lies on it on paper.
//
// Rings of many vertices keep indexes so that a test need not look at every
// edge: the edges in the cells of a grid along their length (for the chord
// test near the chord), the edges by direction (for edges away from the chord
// on its line, which touch it as far as the test is concerned: they run the
// chord's way, or are short), and the edges in the cells of their bands in the
// column of the farthest point to the right at which the crossing count can
// still see them (for the midpoint test, which only looks to the right). The
// edges that clipping makes are kept apart in a short list that both tests
// read in full (an ear's new edge is often long, and gone a few ears later),
// and enter the indexes only when that list is full. The indexes look at
// more edges than can matter, never at fewer, and the midpoint test counts
// every edge once: the triangles are those of the plain search, in the same
// order.

#ifndef ZIVURUV_PLANE_POLYGON2DEARCLIPPING_H_
#define ZIVURUV_PLANE_POLYGON2DEARCLIPPING_H_

#include <cstddef>
#include <vector>

#include "ziVuruv/points/pos2d.h"

namespace ziVuruv_detail {

struct DiagonalLine;

class EarClipper {
 public:
  // Rings of fewer vertices are searched plainly; `useIndexFrom` lowers the
  // threshold (tests compare both ways).
  static constexpr int kIndexFrom = 192;

  // Takes the ring's points, leaving out repeated vertices.
  template <class It>
  EarClipper(It first, It last, std::size_t count, int useIndexFrom = kIndexFrom)
      : m_indexFrom(useIndexFrom) {
    m_node.reserve(count);
    for (; first != last; ++first) add(*first);
    finish();
  }

  // The number of vertices at different positions.
  int size() const { return static_cast<int>(m_node.size()); }
  // Kept vertex number i, as the triangles index them.
  const pos2d& point(int i) const { return at(i); }
  // Clips the ring, appending index triples (u, v, w) of the triangles in the
  // order clipped; false when the ring has fewer than three vertices or runs
  // out of ears (the triangles clipped until then stay). With `tolerant`, an
  // edge also blocks a chord where an end of one comes within the accuracy
  // of the other. Once only.
  bool clip(std::vector<int>& triangles, bool tolerant = false);

 private:
  struct Block {
    int u, w;           // the corner's neighbours when its chord was tested
    int edge, edgeEnd;  // the edge the chord touched
  };
  // An edge listed in a grid cell: valid while v is still there and w follows it.
  struct Entry {
    int v;
    int w;
    int next;  // the next entry of the cell, or -1
  };
  // A uniform grid over the ring's box.
  struct Grid {
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 0.0;
    double y1 = 0.0;
    double invW = 0.0;
    double invH = 0.0;
    int side = 1;
    int column(double x) const;
    int row(double y) const;
  };

  // A vertex of the ring with its current neighbours; a removed vertex has
  // no next one (-1), so that an edge v-w is still there while next(v) is w.
  struct Node {
    pos2d p;
    int next;
    int prev;
  };

  void add(const pos2d& p) {
    if (m_node.empty() || !(p.x() == m_node.back().p.x() && p.y() == m_node.back().p.y()))
      m_node.push_back(Node{p, 0, 0});
  }
  void finish();
  int orientation() const;

  Node& node(int v) { return m_node[static_cast<std::size_t>(v)]; }
  const Node& node(int v) const { return m_node[static_cast<std::size_t>(v)]; }
  int next(int v) const { return node(v).next; }
  int prev(int v) const { return node(v).prev; }
  const pos2d& at(int v) const { return node(v).p; }
  // What blocked the chord of corner v last.
  Block& block(int v) { return m_block[static_cast<std::size_t>(v)]; }
  const Block& block(int v) const { return m_block[static_cast<std::size_t>(v)]; }
  bool removed(int v) const { return next(v) < 0; }
  // The next vertex in list order, or -1 past the last one.
  int following(int v) const { return next(v) == m_first ? -1 : next(v); }
  void remove(int v);

  // As polygon2d::pointInPolygon on the remaining ring.
  int pointInPolygon(const pos2d& p);
  // -1 when the chord a-b of the corner between a and b touches no edge other
  // than those at a or b, else the first vertex of an edge it touches; with
  // `overlapOnly` an edge on the chord's line touches only where it overlaps
  // the chord.
  int blockingEdge(int a, int b, bool overlapOnly);
  // The search of blockingEdge, with blocks(v, w) telling whether edge v-w
  // blocks the chord a-b on `line`, and blocksAway(v, w) the same for an
  // edge known to have neither end at a or b; a and b are the neighbours of
  // one corner.
  template <class Blocks, class BlocksAway>
  int findBlocking(int a, int b, const DiagonalLine& line, Blocks blocks, BlocksAway blocksAway);
  // Whether the chord of corner v still touches the edge it touched last.
  bool knownBlocked(int v) const;
  void rememberBlock(int v, int edge);
  void rememberRecent(int v);

  // The indexes.
  void buildIndex();
  void listEdge(int v, int w);
  // Keeps the new edge v-w in the short list, after dropping the edges of
  // the removed vertex `gone` between them, and moves the oldest edge there
  // into the indexes when the list is full.
  void addFresh(int v, int w, int gone);
  bool valid(const Entry& e) const { return next(e.v) == e.w; }
  // Calls f(v, w) for the valid entries of a cell, dropping the others;
  // stops when f returns true, and then returns true.
  template <class F>
  bool scanCell(std::vector<int>& heads, std::size_t cell, F f);
  // The direction class of (dx, dy).
  int directionOf(double dx, double dy) const;

  std::vector<Node> m_node;
  std::vector<Block> m_block;
  static constexpr int kRecent = 8;
  int m_recent[kRecent] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int m_nextRecent = 0;
  int m_first = 0;
  int m_count = 0;
  int m_indexFrom;
  bool m_tolerant = false;

  bool m_indexed = false;
  Grid m_grid;
  double m_margin = 0.0;  // how near a chord an edge may touch it
  double m_slack = 0.0;   // the rounding of the band of a height
  std::vector<int> m_edgeCells;    // edges along their length, per cell
  std::vector<int> m_bandCells;    // edges by band and last column, per cell
  std::vector<int> m_directionCells;  // edges by direction class; the last: short edges
  double m_classWidth = 1.0;
  double m_longEdge = 0.0;
  std::vector<Entry> m_entries;
  int m_free = -1;  // the first unused entry
  // The new edges outside the indexes, oldest first, all still there.
  struct Fresh {
    int v;
    int w;
  };
  static constexpr int kFresh = 16;
  Fresh m_fresh[kFresh] = {};
  int m_freshCount = 0;
};

}  // namespace ziVuruv_detail

#endif  // ZIVURUV_PLANE_POLYGON2DEARCLIPPING_H_
