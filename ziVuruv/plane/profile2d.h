// Copyright 2026 The ziVuruv Authors.
//
// profile2d.h
// -----------------------------------------------------------------------------
//
// `profile2d`: an ordered sequence of plane segments (straight lines and arcs)
// held by pointer, the outline of a cross-section or a path built piece by
// piece. It does no geometry of its own: nothing checks that consecutive
// segments join.
//
// Ownership: the profile owns every segment it lists and destroys it (through
// its virtual destructor) when it is cleared, erased or the profile is
// destroyed. A segment must be listed only once and in one profile; `insert`
// does not check this.
//
// Copies are deep: a copy (or an assignment) gives the target its own
// segments, polymorphic copies made with `clone` under the program's current
// storage strategy, so source and copy never share a segment. A null entry is
// copied as null, and so is a segment that the strategy has no storage for;
// the entries keep their positions either way.
//
// Representation: a vector of `segment2d*` in insertion order whose storage
// comes from the framework's database allocator. Null entries are allowed and
// skipped when segments are destroyed. Growing past the allocator's maximum
// throws std::length_error "vector<T> too long".

#ifndef ZIVURUV_PLANE_PROFILE2D_H_
#define ZIVURUV_PLANE_PROFILE2D_H_

#include <cstddef>
#include <vector>

#include "kivra/DatabaseAllocator.h"
#include "ziVuruv/foundation/export.h"
#include "ziVuruv/plane/segment2d.h"

class ZIVURUV_API profile2d {
 public:
  using segment_list = std::vector<segment2d*, Ostrel::Kivra::Core::DatabaseAllocator<segment2d*>>;
  using const_iterator = segment_list::const_iterator;

  // An empty profile, or one holding (and owning) s when s is not null.
  explicit profile2d(segment2d* s = nullptr);
  // A profile of clones of o's segments.
  profile2d(const profile2d& o);
  // Destroys this profile's segments and lists clones of o's; assignment to
  // itself does nothing.
  profile2d& operator=(const profile2d& o);
  // Destroys every listed segment.
  virtual ~profile2d();

  // Appends s and takes ownership of it; s may be null.
  void insert(segment2d* s) { m_segments.push_back(s); }
  // The number of listed entries, null ones included.
  std::size_t size() const { return m_segments.size(); }
  const_iterator begin() const { return m_segments.begin(); }
  const_iterator end() const { return m_segments.end(); }

  // Destroys every listed segment, in list order, and empties the list; the
  // list's storage stays allocated.
  void clear();
  // Destroys s and removes it from the list wherever it is listed; the other
  // entries keep their order. A segment that is not listed is destroyed all
  // the same; null does nothing.
  void erase(segment2d* s);

 private:
  segment_list m_segments;
};

#endif  // ZIVURUV_PLANE_PROFILE2D_H_
