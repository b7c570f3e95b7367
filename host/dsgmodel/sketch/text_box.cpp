/*
 * Works out where a text box stands in its sketch. The corners come from the points of a rigid box
 * constraint on the anchor if there is one, and otherwise from the corners stored in the format.
 * Each call looks the constraint up anew, so the outline follows the box points as they move.
 */
#include "dsgmodel/sketch/text_box.h"

#include <algorithm>

#include "dsgmodel/sketch/constraint2.h"
#include "idl/sketch/text_boxes.h"

RSE_DEFINE_OBJECT(RDxTextBox);

RDxTextBox::RDxTextBox(RDxPlanarSketch& sketch, RDxPoint2& anchor, std::wstring text,
                       const RDxTextFormat& format)
    : RDxString(sketch),
      anchor_(this, &anchor),
      text_(this, std::move(text)),
      format_(this, format) {}

LONG RDxTextBox::GetTypeCode() const {
  return kTextBoxObject;
}

ZmGeLoop2d RDxTextBox::GetOutline() const {
  const ZmGePoint3d low = GetBoxLL();
  const ZmGePoint3d high = GetBoxUR();
  // The corners run counter-clockwise from the lower left, and z is dropped because the loop is
  // flat.
  return ZmGeLoop2d::polygon({{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}});
}

ZmGePoint3d RDxTextBox::GetPosition() const {
  const RDxPoint2* anchor = GetAnchor();
  // Text without an anchor stands at the origin.
  return anchor ? ZmGeLift(anchor->GetPosition()) : ZmGePoint3d();
}

RDxConstraint2* RDxTextBox::GetTextBoxGeom() const {
  const RDxPoint2* anchor = GetAnchor();
  if (!anchor) {
    return nullptr;
  }
  for (RDxConstraint2* constraint : RDxConstraint2::On(*anchor)) {
    if (constraint->GetKind() == RDxConstraintKind2::kRigidBox) {
      return constraint;
    }
  }
  return nullptr;
}

namespace {

// The corners of the box lines, or nothing while one of them is gone.
bool GetCornerBounds(const RDxConstraint2& frame, ZmGePoint2d& low, ZmGePoint2d& high) {
  bool found = false;
  for (const RDxGeometry2* geometry : frame.GetGeometries()) {
    const auto* point = KxMetaCast<RDxPoint2>(geometry);
    if (!point) {
      continue;
    }
    const ZmGePoint2d& position = point->GetPosition();
    // The first point sets both corners and later ones only widen them: (4, 1) and (0, 3) give (0,
    // 1) and (4, 3) in either order.
    low = found ? ZmGePoint2d(std::min(low.x, position.x), std::min(low.y, position.y)) : position;
    high =
        found ? ZmGePoint2d(std::max(high.x, position.x), std::max(high.y, position.y)) : position;
    found = true;
  }
  return found;
}

}  // namespace

ZmGePoint3d RDxTextBox::GetBoxLL() const {
  ZmGePoint2d low, high;
  if (const RDxConstraint2* frame = GetTextBoxGeom(); frame && GetCornerBounds(*frame, low, high)) {
    return ZmGeLift(low);
  }
  // Reached without an anchor, without a rigid box, or when the box holds no points.
  return ZmGeLift(format_->boxLowerLeft);
}

ZmGePoint3d RDxTextBox::GetBoxUR() const {
  ZmGePoint2d low, high;
  if (const RDxConstraint2* frame = GetTextBoxGeom(); frame && GetCornerBounds(*frame, low, high)) {
    return ZmGeLift(high);
  }
  return ZmGeLift(format_->boxUpperRight);
}
