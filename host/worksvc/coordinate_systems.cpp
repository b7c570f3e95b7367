/*
 * Creates a user coordinate system or moves an existing one, in a single transaction.
 * KxPlaceCoordinateSystem makes the system if the caller has none, then Position picks the Move
 * overload for the kind of placement, updates the database and checks the result. A transformation
 * is stored as an offset without anchors, and three points are stored as anchors with an identity
 * offset. Each Move therefore overwrites both parts, so that nothing of an earlier placement
 * remains.
 */
#include "worksvc/coordinate_systems.h"

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/work/ucs.h"
#include "paramcore/parameters/param_util.h"
#include "worksvc/input_geometry.h"

namespace {

HRESULT MakeParameters(RDxFragment& fragment, RDxUnitKind kind,
                       RDxUCSOffsetPlacement::Parameters& parameters) {
  for (RDxReal*& parameter : parameters) {
    // Every parameter starts at zero, so a new system has no offset or rotation until Move sets
    // one.
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, 0.0, kind, parameter));
  }
  return S_OK;
}

HRESULT CreateCoordinateSystem(RDxFragment& fragment, RDxUCS*& system) {
  RDxUCSOffsetPlacement::Parameters offsets;
  RDxUCSOffsetPlacement::Parameters angles;
  KX_TRY(MakeParameters(fragment, RDxUnitKind::kLength, offsets));
  KX_TRY(MakeParameters(fragment, RDxUnitKind::kAngle, angles));
  system = fragment.Create<RDxUCS>(fragment.CreateHelper<RDxUCSOffsetPlacement>(offsets, angles));
  return S_OK;
}

// An edge stands for its centre where it has one, and else for its middle.
RDxPoint3* AnchorAt(RDxFragment& fragment, const KxWorkInput& input) {
  constexpr double kMiddle = 0.5;
  if (const auto edge = KxEntityOf<MIxEDGE>(input)) {
    return RDxGeometryOf<RDxEdgePointId>(fragment, edge, kMiddle, edge.Center().has_value());
  }
  return KxInputGeometry(fragment).Point(input);
}

HRESULT Move(RDxUCSOffsetPlacement& placement, const ZmGeMatrix3d& transformation) {
  placement.SetAnchors(nullptr, nullptr, nullptr);
  // Said of the argument that gave the transformation, which the caller names.
  const HRESULT set = placement.SetOffset(transformation);
  // Adds a reason only where SetOffset gave E_INVALIDARG without one. A more exact reason, or
  // another failure code, passes through unchanged.
  KX_REQUIRE(set != E_INVALIDARG || KxHasFailureReason(set),
             KxFailBecauseOfArgument(E_INVALIDARG, L" is no rigid motion"));
  return set;
}

HRESULT Move(RDxUCSOffsetPlacement& placement, const KxCoordinateSystemBy::ThreePoints& by) {
  RDxFragment& fragment = *placement.GetFragment();
  placement.SetAnchors(AnchorAt(fragment, by.origin), AnchorAt(fragment, by.xPoint),
                       AnchorAt(fragment, by.yPoint));
  // The points alone fix the system, so an offset from an earlier transformation must be cleared.
  return placement.SetOffset(ZmGeMatrix3d::kIdentity);
}

HRESULT Position(RDxUCS& system, const KxCoordinateSystemBy::Any& by) {
  auto* placement = KxMetaCast<RDxUCSOffsetPlacement>(system.GetPlacement());
  KX_REQUIRE(placement, E_FAIL);
  KX_TRY(std::visit([&](const auto& way) { return Move(*placement, way); }, by));
  // The points are resolved into a position during the update, so coinciding or collinear points
  // show up here and not in Move.
  const HRESULT updated = system.Database()->Update();
  KX_REQUIRE(updated != E_INVALIDARG,
             KxFailBecause(E_INVALIDARG,
                           L"the three points fix no coordinate system: two of them "
                           L"coincide, or all three lie in line"));
  KX_TRY(updated);
  // An update can succeed and still leave the placement unhealthy or suppressed, which counts as a
  // failure.
  return placement->IsHealthy() && placement->IsUnsuppressed() ? S_OK : E_FAIL;
}

}  // namespace

HRESULT KxPlaceCoordinateSystem(RDxFragment& fragment, const KxCoordinateSystemBy::Any& placement,
                                RDxUCS*& system) {
  // Work goes on in a local pointer, so after a failure the caller's pointer is unchanged and does
  // not refer to a system whose creation failed.
  RDxUCS* placed = system;
  KX_TRY(fragment.Transact(L"Coordinate System", [&] {
    if (!placed) {
      KX_TRY(CreateCoordinateSystem(fragment, placed));
    }
    return Position(*placed, placement);
  }));
  system = placed;
  return S_OK;
}
