// Copyright 2026 The ziVuruv Authors.
//
// kvModelTolerances.h
// -----------------------------------------------------------------------------
//
// An installable tolerance set supplied by the host application. The host
// derives from it and answers three questions: whether the set is to be used
// at all, its angular tolerance (radians, compared with vector angles) and its
// point tolerance (model length units).
//
// Installation rules:
//   * the first set built by the default constructor installs itself when no
//     set is installed; later sets, and copies, are not installed;
//   * `installDefault(p)` installs p unconditionally (null uninstalls);
//   * destroying the installed set leaves no set installed.
//
// The static queries read the installed set afresh at every call and fall back
// to the global accuracy: an active set whose angular tolerance is exactly 0.0
// yields the accuracy, while an active set whose point tolerance is 0.0 yields
// 0.0.

#ifndef ZIVURUV_FOUNDATION_KVMODELTOLERANCES_H_
#define ZIVURUV_FOUNDATION_KVMODELTOLERANCES_H_

#include "ziVuruv/foundation/export.h"

class ZIVURUV_API kvModelTolerances {
 public:
  // Installs this set when none is installed.
  kvModelTolerances();
  // Installs nothing.
  kvModelTolerances(const kvModelTolerances&) {}
  // Copies nothing.
  kvModelTolerances& operator=(const kvModelTolerances&) { return *this; }

  // Whether the set is to be used at all.
  virtual bool isActive() const = 0;
  // The angular tolerance, in radians.
  virtual double angularTolerance() const = 0;
  // The point tolerance, in model length units.
  virtual double pointTolerance() const = 0;

  // The installed set, or null.
  static kvModelTolerances* getDefault() { return m_tolerances; }
  // Installs `p` (null uninstalls).
  static void installDefault(kvModelTolerances* p) { m_tolerances = p; }
  // Whether an installed set is active.
  static bool use_tolerances();
  // The active set's non-zero angular tolerance, else the global accuracy.
  static double angular_tolerance();
  // The active set's point tolerance, else the global accuracy.
  static double point_tolerance();

 protected:
  // Uninstalls this set if it is the installed one. Not virtual: sets are not
  // deleted through this base.
  ~kvModelTolerances();

 private:
  static kvModelTolerances* m_tolerances;
};

#endif  // ZIVURUV_FOUNDATION_KVMODELTOLERANCES_H_
