/*
 * Answers questions about a planar sketch: its geometry, also through nested block instances, the
 * nodes that depend on it, how far it is constrained, and a checksum of its shape. The walk over
 * nested geometry pairs each item with the path of instances that leads to it, and the checksum is
 * built on that walk. RDxSketch::Transact also turns away edits to a reference sketch.
 */
#include "dsgmodel/sketch/sketch.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "dsgmodel/check_sum.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/views.h"
#include "idl/sketch/codes.h"

namespace {

void AppendGeometry(const RDxPlanarSketch& sketch, const RDxSketchOccPath& path,
                    const RDxPlanarSketch::GeometryFilter& filter, RDxSketchOccGeoms& found) {
  for (RDxGeometry2* geometry : sketch.GetGeometries()) {
    if (!filter || filter(*geometry)) {
      found.emplace_back(geometry, path);
    }
    // An instance is entered even when the filter turned it down: the filter decides what is
    // listed, not how deep the walk goes. A definition of three curves placed twice adds six
    // entries, told apart by their paths.
    if (auto* instance = KxMetaCast<RDxRigidSetInstance2>(geometry)) {
      AppendGeometry(*instance->GetDefinition(), path + RDxSketchOccPath({instance}), filter,
                     found);
    }
  }
}

}  // namespace

RSE_DEFINE_OBJECT(RDxSketch);
RSE_DEFINE_OBJECT(RDxPlanarSketch);

LONG RDxPlanarSketch::GetTypeCode() const {
  return kPlanarSketchObject;
}

RDxPoint2* RDxPlanarSketch::AddCurvePoint(const ZmGePoint2d& position) {
  return GetFragment()->CreateHelper<RDxPoint2>(*this, position);
}

RDxSketchOccGeoms RDxPlanarSketch::GetAllSketchOccGeoms(const GeometryFilter& filter) const {
  RDxSketchOccGeoms found;
  // A first estimate only, as blocks can make the list longer and the filter shorter.
  found.reserve(geometries_.size());
  AppendGeometry(*this, {}, filter, found);
  return found;
}

RDxNodes RDxPlanarSketch::GetSketchBlockInstances() const {
  const auto instances = geometries_.Items<RDxRigidSetInstance2>();
  return {instances.begin(), instances.end()};
}

std::vector<RDxConstraint2*> RDxPlanarSketch::GetConstraints() const {
  return Dependents().Items<RDxConstraint2>();
}

std::vector<RDxSketch2dGeomTraverser*> RDxPlanarSketch::GetProfiles() const {
  std::vector<RDxSketch2dGeomTraverser*> profiles = Dependents().Items<RDxSketch2dGeomTraverser>();
  // A path that a feature follows over the sketch's curves is the feature's, and no profile.
  std::erase_if(profiles, [](const RDxSketch2dGeomTraverser* profile) {
    return !KxIsA<RDxProfile, RDxOpenProfile>(profile);
  });
  return profiles;
}

std::vector<RDxString*> RDxPlanarSketch::GetText() const {
  return Dependents().Items<RDxString>();
}

RDxMoveableStatus RDxPlanarSketch::GetGeomMoveableStatus(const RDxGeometry2& geometry) const {
  switch (geometry.GetConstraintState()) {
    case RDxConstraintState::kUnder:
      return RDxMoveableStatus::kFree;
    case RDxConstraintState::kFully:
    case RDxConstraintState::kOver:
      return RDxMoveableStatus::kFixed;
    default:
      return RDxMoveableStatus::kUnknown;
  }
}

RDxConstraintState RDxPlanarSketch::GetConstraintState() const {
  using enum RDxConstraintState;
  // The first state in this order that some geometry has stands for the whole sketch, so one
  // over-constrained curve outweighs ten under-constrained ones. An empty sketch matches none of
  // them and counts as fully constrained.
  for (const RDxConstraintState state : {kOver, kUnder, kUnknown}) {
    if (std::ranges::count(geometries_, state, &RDxGeometry2::GetConstraintState) > 0) {
      return state;
    }
  }
  return kFully;
}

std::uint32_t RDxPlanarSketch::GetCheckSumValue() const {
  constexpr int kStepsAlongCurve = 5;
  KxCheckSum sum;
  // No filter is given, so geometry inside blocks counts as well, placed as its instance places
  // it.
  for (const RDxIGeometry2 geometry : GetAllSketchOccGeoms()) {
    sum.Add(static_cast<int>(geometry.GetGeometryEnum()));
    if (const RDxIPoint2 point{geometry}) {
      sum.Add(point.GetPosition());
    } else if (const RDxICurve2 curve{geometry}; curve && !curve.IsDegenerate()) {
      // A curve adds sampled points rather than its definition; a degenerate one adds only its
      // type.
      for (const ZmGePoint2d& sample : curve.AllocZmGeCurve2d()->samplePoints(kStepsAlongCurve)) {
        sum.Add(sample);
      }
    }
  }
  return sum.Value();
}

HRESULT RDxSketch::Transact(std::wstring_view name, RSeEdit edit) const {
  // Returns before the edit is handed on, so no part of it runs.
  if (IsReferenceSketch()) {
    return KxFailBecause(E_FAIL, L"the sketch is brought from another document, and follows it");
  }
  return RDxNode::Transact(name, std::move(edit));
}
