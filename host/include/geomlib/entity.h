#pragma once

#include "geomlib/forward.h"
#include "platform/export.h"

// The kinds of curve and surface.
enum class ZmGeEntityKind {
  kCircArc3d = 11,
  kEllipArc3d = 17,
  kLineSeg3d = 23,
  kSphere = 29,
  kTorus = 31,
  kCone = 32,
  kNurbCurve2d = 36,
  kNurbCurve3d = 42,
  kNurbSurface = 49,
  kEllipCone = 73,
  kEllipCylinder = 74,
  kCylinder = 100,
  kLineSeg2d,
  kCircArc2d,
  kEllipArc2d,
};

// A curve or surface of any kind.
template <int N>
class KX_HOST_API ZmGeEntity {
 public:
  virtual ~ZmGeEntity() = default;

  virtual ZmGeEntityKind type() const = 0;
  bool isKindOf(ZmGeEntityKind kind) const { return type() == kind; }

  // Whether the definition is finite and not degenerate. Nothing else may be asked otherwise.
  virtual bool isValid() const = 0;

  // Round shapes stay round, so for them the matrix must keep angles.
  virtual void transformBy(const ZmGeMatrix<N>& matrix) = 0;

 protected:
  ZmGeEntity() = default;
  ZmGeEntity(const ZmGeEntity&) = default;
  ZmGeEntity& operator=(const ZmGeEntity&) = default;
};
