#pragma once

#include "dsgmodel/geometry.h"
#include "geomlib/matrix.h"
#include "platform/export.h"

class RDxPlanarSketch;
class RDxPoint2;

enum class RDxGeometryEnum {
  kPoint = 0,
  kLine = 1,
  kArc,
  kEllipticArc,
  kSpline,
  kRefSpline,
  kOffsetCurve,
  kHandle = 22,
  kBlockInstance = 30,
  kInstanceGeometry,
};

// How far constraints determine geometry.
enum class RDxConstraintState { kFully, kUnder, kOver, kUnknown };

// A member of a planar sketch, in the coordinates of that sketch. See `RDxPlanarSketch::Add`.
class KX_HOST_API RDxGeometry2 : public RDxGeometry {
  RSE_OBJECT(RDxGeometry2, RDxGeometry);

  virtual RDxGeometryEnum GetGeometryEnum() const = 0;

  RDxPlanarSketch* GetPlanarSketch() const { return &sketch_; }
  RDxNode* GetBrowserOwner() const override;
  // As its sketch's: E_FAIL in a reference sketch.
  HRESULT Transact(std::wstring_view name, RSeEdit edit) const;

  bool IsConstructionFlagUsed() const { return *construction_; }
  void SetConstruction(bool construction) { construction_.Set(construction); }

  // Projected or derived: something outside the sketch gives it its shape.
  bool IsDriven() const { return IsGeomFlagOn(kReferenceFlag | kDerivedFlag); }

  // There is no solver: driven geometry is fully constrained, and other geometry as it was set.
  RDxConstraintState GetConstraintState() const;
  void SetConstraintState(RDxConstraintState state) { constraintState_.Set(state); }

 protected:
  explicit RDxGeometry2(RDxPlanarSketch& sketch);

  void OnCreated() override;
  void OnDeleting() override;

 private:
  RDxPlanarSketch& sketch_;
  RDxInput<bool> construction_{this};
  RSeField<RDxConstraintState> constraintState_{this, RDxConstraintState::kUnder};
};
