// Copyright 2026 The ziVuruv Authors.
//
// kvProgram.h
// -----------------------------------------------------------------------------
//
// The running program as the host framework presents it: here, only the
// storage strategy under which persistent copies are made. The program starts
// with a heap strategy; tests and hosts may install another one.

#ifndef KIVRA_KVPROGRAM_H_
#define KIVRA_KVPROGRAM_H_

#include "kivra/platformExport.h"
#include "kivra/stxStrategyInterface.h"

class KIVRA_PLATFORM_API kvProgram {
 public:
  // The one program object of the process.
  static kvProgram& program();

  // The current storage strategy; never null.
  stxStrategyInterface* strategy() const { return strategy_; }

  // Installs `s` as the current strategy; null restores the heap strategy.
  // The caller keeps ownership of `s` and must keep it alive while installed.
  void setStrategy(stxStrategyInterface* s);

  kvProgram(const kvProgram&) = delete;
  kvProgram& operator=(const kvProgram&) = delete;

 private:
  kvProgram();
  stxStrategyInterface* strategy_;
};

#endif  // KIVRA_KVPROGRAM_H_
