#pragma once

#include <optional>

#include "dsgmodel/sketch/picture.h"
#include "geomlib/matrix.h"
#include "modelquery/entity.h"
#include "platform/export.h"

// Where a face touches the plane of a picture's sketch.
struct RDxDecalContact {
  ZmGePoint3d onFace;    // The hint point, where the face meets the plane.
  ZmGePoint3d onSketch;  // The same point, in model space, as the sketch places it.
  ZmGeVector3d normal;   // The face's normal there.
};

// What decals ask of pictures and faces.
namespace RDxDecalUtil {

// The middle of the picture's frame, in the space of its sketch; none without a frame.
KX_HOST_API std::optional<ZmGePoint2d> GetHintPoint(const RDxPicture& picture);

// Whether the face touches the sketch's plane at the hint point: the point lies on the face,
// inside the bounds of its edges, and the face's normal there is along the sketch's normal.
// None for a face whose surface has no closed form here, since nothing can be said of it.
KX_HOST_API std::optional<bool> IsFaceTangentToSketch(const MIxFACE& face,
                                                      const ZmGeVector3d& normal,
                                                      const ZmGeMatrix3d& transform,
                                                      const ZmGePoint2d& hint,
                                                      RDxDecalContact& contact);

}  // namespace RDxDecalUtil
