/*
 * Works out the rigid motion of a move feature and predicts the moved shape from it. Each
 * transform leads to one operation, the operation turns its parameters into a matrix, and the
 * feature multiplies the matrices in list order. One step without a motion leaves the whole motion
 * unknown, so a move is not predicted from part of its steps.
 */
#include "dsgmodel/features/patterns/move.h"

#include <cmath>

#include "dsgmodel/brep_id.h"

RSE_DEFINE_OBJECT(RDxTransformSet);
RSE_DEFINE_OBJECT(RDxMoveOperation);
RSE_DEFINE_OBJECT(RDxTranslator);
RSE_DEFINE_OBJECT(RDxRayTranslator);
RSE_DEFINE_OBJECT(RDxRotator);
RSE_DEFINE_OBJECT(RDxPlaneCopyPlane);
RSE_DEFINE_OBJECT(RDxFacePlaneAligner);
RSE_DEFINE_OBJECT(RDxMoveFeature);

namespace {

// A missing or sick parameter and an infinite or NaN value all come back as nullopt, so the
// motions below have one case to test.
std::optional<double> ValueOf(const RDxReal* parameter) {
  if (!parameter || parameter->IsSick()) {
    return std::nullopt;
  }
  const double value = parameter->GetValue();
  return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Found nodes keep the order of the dependencies, which decides the order in which a move applies
// its transforms.
template <class Kind>
std::vector<Kind*> DependenciesOfKind(const RDxNode& node) {
  std::vector<Kind*> found;
  for (RDxNode* input : node.Dependencies()) {
    if (auto* kind = KxMetaCast<Kind>(input)) {
      found.push_back(kind);
    }
  }
  return found;
}

}  // namespace

RDxTransformSet::RDxTransformSet(const std::vector<RDxTransform*>& transforms) {
  for (RDxTransform* transform : transforms) {
    AddDependency(transform);
  }
}

std::vector<RDxTransform*> RDxTransformSet::GetTransforms() const {
  return DependenciesOfKind<RDxTransform>(*this);
}

std::optional<ZmGeMatrix3d> RDxTranslator::GetMotion() const {
  const auto x = ValueOf(x_);
  const auto y = ValueOf(y_);
  const auto z = ValueOf(z_);
  if (!x || !y || !z) {
    return std::nullopt;
  }
  return ZmGeMatrix3d::translation(ZmGeVector3d(*x, *y, *z));
}

std::optional<ZmGeMatrix3d> RDxRayTranslator::GetMotion() const {
  const auto distance = ValueOf(distance_);
  const RDxVector3* ray = ray_;
  // Written as a negated comparison so that a NaN length is refused along with a zero one, before
  // the ray is normalized.
  if (!distance || !ray || ray->IsSick() || !(ray->GetVector().length() > 0)) {
    return std::nullopt;
  }
  return ZmGeMatrix3d::translation(ray->GetVector().normalized() * *distance);
}

std::optional<ZmGeMatrix3d> RDxRotator::GetMotion() const {
  const auto angle = ValueOf(angle_);
  const RDxLine3* axis = axis_;
  if (!angle || !axis || axis->IsSick() || !(axis->GetDirection().length() > 0)) {
    return std::nullopt;
  }
  return ZmGeMatrix3d::rotation(*reversed_ ? -*angle : *angle, axis->GetDirection(),
                                axis->GetRootPosition());
}

MIxFACE RDxFacePlaneAligner::ModelerFaceInput() const {
  for (const RDxFacePlaneId* id : DependenciesOfKind<RDxFacePlaneId>(*Input<0>())) {
    return id->GetFace();
  }
  return {};
}

RDxMoveOperation* KxOperationOfTransform(const RDxTransform& transform) {
  const RDxNodes& inputs = transform.Dependencies();
  // A transform with no input or with several has no operation here, which makes the whole motion
  // unknown.
  return inputs.size() == 1 ? KxMetaCast<RDxMoveOperation>(inputs.front()) : nullptr;
}

std::optional<ZmGeMatrix3d> RDxMoveFeature::GetMotion() const {
  const RDxTransformSet* set = GetState(RDxTransformation::kTransforms);
  if (!set) {
    return std::nullopt;
  }
  ZmGeMatrix3d motion;
  for (const RDxTransform* transform : set->GetTransforms()) {
    const RDxMoveOperation* operation = KxOperationOfTransform(*transform);
    const auto step = operation ? operation->GetMotion() : std::nullopt;
    if (!step) {
      return std::nullopt;
    }
    // The new step goes on the left so that it acts after the earlier ones: a shift by (1, 0, 0)
    // and then a half turn about the z axis take the origin to (-1, 0, 0).
    motion = *step * motion;
  }
  return motion;
}

RDxShapeAfter RDxMoveFeature::GetShapeAfter(const RDxBody&, const MIxShape& before) const {
  const std::optional<ZmGeMatrix3d> motion = GetMotion();
  return motion ? RDxShapeAfter::Made(before.RigidImage(*motion)) : RDxShapeAfter::Unknown();
}
