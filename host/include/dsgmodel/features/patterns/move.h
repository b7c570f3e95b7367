#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/transform.h"
#include "dsgmodel/work/definition.h"
#include "geomlib/matrix.h"
#include "idl/features/patterns/move.h"
#include "modelquery/entity.h"
#include "modelquery/shape.h"
#include "paramcore/parameters/real.h"

class RDxTransformSet;

// Moves solid bodies by a list of steps, the first acting first. Each step is an `RDxTransform`
// that depends on one operation: an `RDxTranslator`, an `RDxRayTranslator` or an `RDxRotator`.
struct RDxTransformation {
  static constexpr UTxGUID g_guid = KxGuid("9E3C41B7-58D2-4F0A-A6C3-1B7E2D94F850");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Move", kMoveFeatureObject};

  static constexpr RDxStateSlot<RDxBodyStateSet> kBodies = {0};
  static constexpr RDxStateSlot<RDxTransformSet> kTransforms = {1};
};

// The steps of a move, in order.
class KX_HOST_API RDxTransformSet : public RDxNode {
  RSE_OBJECT(RDxTransformSet, RDxNode);

  explicit RDxTransformSet(const std::vector<RDxTransform*>& transforms);

  std::vector<RDxTransform*> GetTransforms() const;
};

// One step of a move. Its motion is worked out from its inputs as they are now; nothing while one
// of them is missing or has no usable value.
class KX_HOST_API RDxMoveOperation : public RDxNode {
  RSE_OBJECT(RDxMoveOperation, RDxNode);

  virtual std::optional<ZmGeMatrix3d> GetMotion() const = 0;
};

// A move by three offsets along the axes.
class KX_HOST_API RDxTranslator : public RDxMoveOperation {
  RSE_OBJECT(RDxTranslator, RDxMoveOperation);

  RDxTranslator(RDxReal* x, RDxReal* y, RDxReal* z) : x_(this, x), y_(this, y), z_(this, z) {}

  RDxReal* GetXDist() const { return x_; }
  RDxReal* GetYDist() const { return y_; }
  RDxReal* GetZDist() const { return z_; }

  std::optional<ZmGeMatrix3d> GetMotion() const override;

 private:
  RDxLink<RDxReal> x_;
  RDxLink<RDxReal> y_;
  RDxLink<RDxReal> z_;
};

// A move by a distance along a direction, which an `RDxLineVectorId` or an
// `RDxPlaneToVectorAdapter` gives the ray.
class KX_HOST_API RDxRayTranslator : public RDxMoveOperation {
  RSE_OBJECT(RDxRayTranslator, RDxMoveOperation);

  RDxRayTranslator(RDxVector3* ray, RDxReal* distance)
      : ray_(this, ray), distance_(this, distance) {}

  RDxVector3* GetRay() const { return ray_; }
  RDxReal* GetDistance() const { return distance_; }
  void SetRay(RDxVector3* ray) { ray_.Set(ray); }

  std::optional<ZmGeMatrix3d> GetMotion() const override;

 private:
  RDxLink<RDxVector3> ray_;
  RDxLink<RDxReal> distance_;
};

// A right-handed turn by an angle about a line, or the opposite turn while reversed.
class KX_HOST_API RDxRotator : public RDxMoveOperation {
  RSE_OBJECT(RDxRotator, RDxMoveOperation);

  RDxRotator(RDxLine3* axis, RDxReal* angle, bool reversed)
      : axis_(this, axis), angle_(this, angle), reversed_(this, reversed) {}

  RDxLine3* GetAxis() const { return axis_; }
  RDxReal* GetAngle() const { return angle_; }
  bool IsReversed() const { return *reversed_; }
  void SetAxis(RDxLine3* axis) { axis_.Set(axis); }
  void SetReversed(bool reversed) { reversed_.Set(reversed); }

  std::optional<ZmGeMatrix3d> GetMotion() const override;

 private:
  RDxLink<RDxLine3> axis_;
  RDxLink<RDxReal> angle_;
  RDxInput<bool> reversed_;
};

// A plane that follows a work plane.
class KX_HOST_API RDxPlaneCopyPlane : public RDxDefinedBy<RDxPlaneConstraint, RDxPlane> {
  RSE_OBJECT(RDxPlaneCopyPlane, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPlane* GetRefPlane() const { return Input<0>(); }

 private:
  Solution Solve() const override { return GetRefPlane()->GetPlane(); }
};

// A plane that follows a flat face, through the plane that its id gives.
class KX_HOST_API RDxFacePlaneAligner : public RDxDefinedBy<RDxPlaneConstraint, RDxPlane> {
  RSE_OBJECT(RDxFacePlaneAligner, RDxPlaneConstraint);

  using RDxDefinedBy::RDxDefinedBy;

  RDxPlane* GetFacePlane() const { return Input<0>(); }
  // The face as its name finds it now; null when it does not.
  MIxFACE ModelerFaceInput() const;

 private:
  Solution Solve() const override { return Input<0>()->GetPlane(); }
};

// A move feature. A body that it moves takes the rigid image of the shape that it had.
class KX_HOST_API RDxMoveFeature : public RDxFeature {
  RSE_OBJECT(RDxMoveFeature, RDxFeature);

  RDxMoveFeature() : RDxFeature(RDxTransformation::kTemplate) {}

  // The product of its steps, the first acting first; nothing while one has no motion.
  std::optional<ZmGeMatrix3d> GetMotion() const;

  RDxShapeAfter GetShapeAfter(const RDxBody& body, const MIxShape& before) const override;
};

// The operation that a step of a move depends on; null for a step that has not exactly one.
KX_HOST_API RDxMoveOperation* KxOperationOfTransform(const RDxTransform& transform);
