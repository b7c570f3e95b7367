/*
 * Ties a picture to its sketch, its state and a frame made of an origin point and four lines.
 */
#include "dsgmodel/sketch/picture.h"

#include "idl/sketch/images.h"

RSE_DEFINE_OBJECT(RDxPictureFrameConstraint);
RSE_DEFINE_OBJECT(RDxPicture);

// Needs at least four lines, because at() throws std::out_of_range for a missing one; lines beyond
// the fourth are ignored.
RDxPictureFrameConstraint::RDxPictureFrameConstraint(RDxPoint2& origin,
                                                     const std::vector<RDxLine2*>& lines)
    : origin_(this, &origin),
      lines_{{this, lines.at(0)}, {this, lines.at(1)}, {this, lines.at(2)}, {this, lines.at(3)}} {}

// Empty references are left out, so the result may hold fewer than four lines.
std::vector<RDxGeometry2*> RDxPictureFrameConstraint::GetBoundingGeometry() const {
  std::vector<RDxGeometry2*> lines;
  for (const auto& line : lines_) {
    if (line) {
      lines.push_back(line);
    }
  }
  return lines;
}

RDxPicture::RDxPicture(RDxPlanarSketch& sketch, RDxPictureFrameConstraint& frame,
                       const RDxPictureState& state)
    : sketch_(this, &sketch), frame_(this, &frame), state_(this, state) {}

LONG RDxPicture::GetTypeCode() const {
  return kSketchImageObject;
}
