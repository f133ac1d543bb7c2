// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/plane/profile2d.h"

#include <algorithm>
#include <utility>

#include "kivra/kvProgram.h"

profile2d::profile2d(segment2d* s) {
  if (s != nullptr) m_segments.push_back(s);
}

profile2d::profile2d(const profile2d& o) {
  // Room first, so that no clone can be lost to a failing append.
  m_segments.reserve(o.m_segments.size());
  stxStrategyInterface* strategy = kvProgram::program().strategy();
  for (const segment2d* s : o.m_segments) {
    m_segments.push_back(s != nullptr ? s->clone(strategy) : nullptr);
  }
}

profile2d& profile2d::operator=(const profile2d& o) {
  if (this == &o) return *this;
  profile2d copy(o);
  std::swap(m_segments, copy.m_segments);
  return *this;  // the old segments go with `copy`
}

profile2d::~profile2d() { clear(); }

void profile2d::clear() {
  for (segment2d* s : m_segments) delete s;
  m_segments.clear();
}

void profile2d::erase(segment2d* s) {
  if (s == nullptr) return;
  m_segments.erase(std::remove(m_segments.begin(), m_segments.end(), s), m_segments.end());
  delete s;
}
