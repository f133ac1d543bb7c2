// Copyright 2026 The ziVuruv Authors.
//
// List.h
// -----------------------------------------------------------------------------
//
// `List<T>`: the host framework's transient doubly linked list, used for
// arguments and results. It has the layout and every operation of
// `std::list<T>`; results are appended at the back.

#ifndef KIVRA_LIST_H_
#define KIVRA_LIST_H_

#include <list>

template <class T>
class List : public std::list<T> {
 public:
  using std::list<T>::list;
};

#endif  // KIVRA_LIST_H_
