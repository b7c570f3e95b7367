/*
 * Works out which part of an endless plane or axis is drawn, and stores a chosen extent. Extents
 * are kept as two corners in the feature's own coordinates, with FrameOf mapping them to the world
 * and its inverse mapping back, which is why they move with the feature. A reader gets the bounds
 * of the part's solids, the chosen extent or the standard one, in that order of preference, with
 * the first used only for a feature that resizes itself.
 */
#include "worksvc/drawn_extent.h"

#include <cmath>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "geomlib/bound_block.h"
#include "paramcore/attribute.h"

namespace {

// Gives a square of 5 by 5 about the feature's origin, or a length of 5 on an axis.
constexpr double kStandardReach = 2.5;
constexpr KxDrawnExtent kStandardExtent = {ZmGePoint3d(-kStandardReach, -kStandardReach, 0),
                                           ZmGePoint3d(kStandardReach, kStandardReach, 0)};

// The extent that was chosen for a feature, in the feature's own coordinates.
class RDxDrawnExtentAttribute : public RDxAttribute {
  RSE_OBJECT(RDxDrawnExtentAttribute, RDxAttribute);

  const KxDrawnExtent& GetExtent() const { return *extent_; }
  void SetExtent(const KxDrawnExtent& extent) { extent_.Set(extent); }

 private:
  RSeField<KxDrawnExtent> extent_{this};
};

RSE_DEFINE_OBJECT(RDxDrawnExtentAttribute);

// An axis is the X axis of its coordinates.
ZmGeMatrix3d FrameOf(const RDxGeometry3& feature) {
  if (const auto* axis = KxMetaCast<RDxLine3>(&feature)) {
    const ZmGeVector3d& direction = axis->GetDirection();
    // The perpendicular merely completes the frame. Its direction around the axis has no meaning,
    // so only x may be used for an axis.
    return ZmGePlane(axis->GetRootPosition(), direction, direction.perpendicular()).planeToWorld();
  }
  const auto* plane = KxMetaCast<RDxPlane>(&feature);
  return plane ? plane->GetPlane().planeToWorld() : ZmGeMatrix3d();
}

std::optional<KxDrawnExtent> ExtentOfSolids(const RDxGeometry3& feature) {
  const auto* part = KxMetaCast<RDxPart>(RDxComponentOf(&feature));
  if (!part) {
    return std::nullopt;
  }
  const ZmGeMatrix3d toFeature = FrameOf(feature).inverse();
  ZmGeBoundBlock3d bounds;
  for (const RDxBody* body : part->GetSolidBodies()) {
    if (const MIxShape* shape = body->GetShape()) {
      // Bounds are brought into the feature's frame before they are joined, so the result is
      // aligned with the feature and not with the world.
      bounds.add(shape->Bounds().transformBy(toFeature));
    }
  }
  // No solids, or none with a shape, gives no extent, and OwnExtentOf falls back to the stored
  // one.
  return bounds.isEmpty() ? std::nullopt
                          : std::optional(KxDrawnExtent{bounds.minPoint, bounds.maxPoint});
}

KxDrawnExtent OwnExtentOf(const RDxGeometry3& feature) {
  const auto* chosen = KxFindAttribute<RDxDrawnExtentAttribute>(&feature);
  const KxDrawnExtent stored = chosen ? chosen->GetExtent() : kStandardExtent;
  return feature.IsAutoResizable() ? ExtentOfSolids(feature).value_or(stored) : stored;
}

}  // namespace

KxDrawnExtent KxGetDrawnExtent(const RDxGeometry3& feature) {
  KxDrawnExtent extent = OwnExtentOf(feature);
  for (ZmGePoint3d& corner : extent) {
    // Flattens the corner onto the feature. Solids from (0,0,0) to (4,3,2) give (4,3,0) as the far
    // corner on the XY plane and (4,0,0) on the X axis.
    corner = FrameOf(feature) * ZmGePoint3d(corner.x, KxIsA<RDxPlane>(&feature) ? corner.y : 0, 0);
  }
  return extent;
}

HRESULT KxSetDrawnExtent(RDxGeometry3& feature, const KxDrawnExtent& extent) {
  const ZmGeMatrix3d toFeature = FrameOf(feature).inverse();
  const KxDrawnExtent own = {toFeature * extent[0], toFeature * extent[1]};
  const ZmGeVector3d size = own[1] - own[0];
  const bool drawn =
      ZmGeIsSize(std::abs(size.x)) && (ZmGeIsSize(std::abs(size.y)) || !KxIsA<RDxPlane>(&feature));
  KX_REQUIRE(drawn, KxFailBecause(E_INVALIDARG, L"the two points leave nothing to draw"));
  KxEnsureAttribute<RDxDrawnExtentAttribute>(feature)->SetExtent(own);
  // What is taken from the feature as it is drawn takes the new extent.
  feature.Refresh();
  return S_OK;
}
