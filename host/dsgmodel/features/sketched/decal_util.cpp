/*
 * Helps to place a picture on a face: one method gives the middle of the picture in its sketch,
 * and the other tests whether a face touches the sketch at such a point.
 */
#include "dsgmodel/features/sketched/decal_util.h"

#include "dsgmodel/body.h"
#include "dsgmodel/features/feature_faces.h"

std::optional<ZmGePoint2d> RDxDecalUtil::GetHintPoint(const RDxPicture& picture) {
  const RDxPictureFrameConstraint* frame = picture.GetFrame();
  const RDxPoint2* corner = frame ? frame->GetCachedOrigin() : nullptr;
  if (!corner) {
    return std::nullopt;
  }
  // Half the size is added to the frame's origin, so an origin at (1, 1) with a width of 4 and a
  // height of 2 gives (3, 2).
  return corner->GetPosition() + ZmGeVector2d(picture.GetWidth() / 2, picture.GetHeight() / 2);
}

// Returns no value for a surface that is neither plane nor round, which differs from false for a
// face that was tested and does not fit. The contact is written in every case, but its normal only
// for the two handled surfaces.
std::optional<bool> RDxDecalUtil::IsFaceTangentToSketch(const MIxFACE& face,
                                                        const ZmGeVector3d& normal,
                                                        const ZmGeMatrix3d& transform,
                                                        const ZmGePoint2d& hint,
                                                        RDxDecalContact& contact) {
  const ZmGeTol tolerance = ZmGeContext::gTol;
  contact.onSketch = transform * ZmGeLift(hint);
  contact.onFace = contact.onSketch;
  double height = 0;
  if (const ZmGePlane* plane = face.Plane()) {
    height = plane->heightOf(contact.onSketch);
    contact.onFace = plane->nearestPoint(contact.onSketch);
    contact.normal = plane->normal();
  } else if (const ZmGeRoundSurface* round = face.RoundSurface()) {
    height = round->heightOf(contact.onSketch);
    contact.onFace = round->nearestPoint(contact.onSketch);
    contact.normal = round->normalNear(contact.onSketch);
  } else {
    return std::nullopt;
  }
  const MIxENTITY faces[] = {face};
  ZmGeBoundBlock3d bounds = RDxKxUtil::GetBoundsOf(faces);
  // The box of a flat face can have no depth, so without this margin rounding alone could put the
  // contact point outside it.
  bounds.swell(tolerance.equalPoint());
  return std::abs(height) <= tolerance.equalPoint() && contact.normal.isParallelTo(normal) &&
         bounds.contains(contact.onFace);
}
