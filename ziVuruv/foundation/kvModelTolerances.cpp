// Copyright 2026 The ziVuruv Authors.

#include "ziVuruv/foundation/kvModelTolerances.h"

#include "ziVuruv/foundation/ziVuruvBase.h"

// The one installed set that every static query reads; null means none is installed.
kvModelTolerances* kvModelTolerances::m_tolerances = nullptr;

kvModelTolerances::kvModelTolerances() {
  // Only a set built while none is installed takes the slot; later sets leave it alone.
  if (m_tolerances == nullptr) m_tolerances = this;
}

kvModelTolerances::~kvModelTolerances() {
  // A set that is not the installed one leaves the slot alone when destroyed.
  if (m_tolerances == this) m_tolerances = nullptr;
}

bool kvModelTolerances::use_tolerances() {
  return m_tolerances != nullptr && m_tolerances->isActive();
}

double kvModelTolerances::angular_tolerance() {
  // An angular tolerance of 0.0 counts as unset and falls back to the accuracy, unlike the point
  // tolerance below.
  if (m_tolerances != nullptr && m_tolerances->isActive() &&
      m_tolerances->angularTolerance() != 0.0) {
    return m_tolerances->angularTolerance();
  }
  return ziVuruvBase::accuracy();
}

double kvModelTolerances::point_tolerance() {
  if (m_tolerances != nullptr && m_tolerances->isActive()) return m_tolerances->pointTolerance();
  return ziVuruvBase::accuracy();
}
