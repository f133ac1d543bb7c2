// Copyright 2026 The ziVuruv Authors.

#include "kivra/kvProgram.h"

namespace {

// Built on first use and kept until the process exits, so pointers to it stay valid.
stxHeapStrategy& heapStrategy() {
  static stxHeapStrategy heap;
  return heap;
}

}  // namespace

kvProgram::kvProgram() : strategy_(&heapStrategy()) {}

kvProgram& kvProgram::program() {
  static kvProgram instance;
  return instance;
}

// Null falls back to the heap strategy, so strategy() never returns null.
void kvProgram::setStrategy(stxStrategyInterface* s) { strategy_ = s != nullptr ? s : &heapStrategy(); }
