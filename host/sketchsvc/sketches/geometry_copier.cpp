/*
 * Copies sketch geometry through a motion, and can later bring such copies back in line with their
 * originals. Two maps from original to copy, one for points and one for the rest, make each
 * original yield one copy however often it is met, which is how curves come to share points.
 * Copying fills the maps on demand; MoveOnto clears them, refills them by pairing two lists, and
 * writes only when all pairs match. Refusals leave by exception, so copying belongs inside a
 * transaction.
 */
#include "geometry_copier.h"

#include <string_view>
#include <utility>

#include "apikit/call_boundary.h"
#include "basekit/exception.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/control_polygon2.h"
#include "dsgmodel/sketch/graphics.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/point2.h"
#include "platform/text.h"

namespace {

constexpr std::uint32_t kCopiedFlags[] = {RDxGeometry::kInternalFlag, RDxPoint2::kHoleCenterFlag,
                                          RDxLine2::kLineFlag, RDxCurve2::kCurveFlag};

void CopyAppearance(const RDxGeometry2& original, RDxGeometry2& copy) {
  copy.SetConstruction(original.IsConstructionFlagUsed());
  for (const std::uint32_t flag : kCopiedFlags) {
    // Both states are written, so a flag that the new copy starts with is also cleared when the
    // original lacks it.
    copy.SetGeomFlag(flag, original.IsGeomFlagOn(flag));
  }
  if (const auto* graphics = KxFindAttribute<RDxGeom2GraphicsAttr>(&original)) {
    RDxGraphicsRecord record = graphics->GetRecord();
    // Each document numbers its own named line types.
    if (record.lineType == kNamedLineType && copy.Database() != original.Database()) {
      record.lineType = kInheritedLineType;
      record.lineTypeId = 0;
    }
    copy.AddAttribute<RDxGeom2GraphicsAttr>()->SetRecord(record);
  }
}

// Leaves the copy, giving the member that asked for it the reason.
[[noreturn]] void RefuseCopy(std::wstring_view reason, HRESULT failure = E_INVALIDARG) {
  throw UTxException(ToUtf8(reason).c_str(), KxFailBecause(failure, reason));
}

// Tells which geometry gets no copy of its own in a list; handles, for one, are made again with
// their spline. CopyAll and MoveOnto must skip by this same test, or the two lists would no longer
// pair up by position.
bool OnlyServes(const RDxGeometry2& geometry) {
  const auto* point = KxMetaCast<RDxPoint2>(&geometry);
  return KxIsA<RDxHandle2, RDxPolygonLine2, RDxRigidSetInstanceGeom2>(&geometry) ||
         (point && point->IsSplineHandleTip());
}

// What a copy of the curve is: a spline of the fixed kind stands for every other freeform curve.
RDxGeometryEnum KindOfCopy(const RDxCurve2& original) {
  const bool otherFreeform = KxIsA<RDxFreeformCurve2>(&original) && !KxIsA<RDxSpline2>(&original);
  return otherFreeform ? RDxGeometryEnum::kSpline : original.GetGeometryEnum();
}

}  // namespace

RDxGeometries2 KxGeometryCopier::CopyAll(const RDxGeometries2& originals) {
  RDxGeometries2 copies;
  for (const RDxGeometry2* original : originals) {
    if (!OnlyServes(*original)) {
      const auto* point = KxMetaCast<RDxPoint2>(original);
      copies.push_back(point ? CopyPoint(point) : CopyOnce(*original));
    }
  }

  // A point that is copied without its curves now stands on its own.
  for (RDxGeometry2* copy : copies) {
    // This waits until everything is copied, because a point listed before its line has no
    // dependents until that line is made.
    copy->SetHelper(copy->IsHelper() && !copy->Dependents().empty());
  }
  return copies;
}

RDxPoint2* KxGeometryCopier::CopyPoint(const RDxPoint2* original) {
  // A null original gets a null entry and returns null, which lets callers pass on the missing
  // ends of a full circle untested.
  RDxPoint2*& copy = points_[original];
  if (original && !copy) {
    copy = target_.Add<RDxPoint2>(motion_ * original->GetPosition());
    copy->SetHelper(original->IsHelper());
    CopyAppearance(*original, *copy);
  }
  return copy;
}

RDxGeometry2* KxGeometryCopier::CopyOnce(const RDxGeometry2& original) {
  if (const auto* point = KxMetaCast<RDxPoint2>(&original)) {
    return CopyPoint(point);
  }
  // If CopyOther throws, the entry stays null, and a later request tries again instead of
  // returning a half-made copy.
  RDxGeometry2*& copy = others_[&original];
  if (!copy) {
    copy = CopyOther(original);
  }
  return copy;
}

RDxNodes KxGeometryCopier::CopyItems(const RDxNodes& originals) {
  RDxNodes copies;
  for (const RDxNode* original : originals) {
    if (const auto* picture = KxMetaCast<RDxPicture>(original)) {
      copies.push_back(CopyPicture(*picture));
    } else if (const auto* text = KxMetaCast<RDxTextBox>(original)) {
      copies.push_back(CopyText(*text));
    } else {
      RefuseCopy(L"this object cannot be copied to that sketch");
    }
  }
  return copies;
}

RDxNode* KxGeometryCopier::CopyPicture(const RDxPicture& original) {
  const RDxPictureFrameConstraint* frame = original.GetFrame();
  const std::vector<RDxGeometry2*> sides = frame ? frame->GetBoundingGeometry() : RDxGeometries2();
  // The frame is rebuilt from an origin point and exactly four sides, so a picture lacking any of
  // these is refused before anything is created for it.
  if (!frame || !frame->GetCachedOrigin() || sides.size() != 4) {
    RefuseCopy(L"a picture without its frame cannot be copied");
  }
  std::vector<RDxLine2*> lines;
  for (const RDxGeometry2* side : sides) {
    // Going through CopyOnce finds the side that CopyAll already made, where there is one, instead
    // of laying a second line over it.
    lines.push_back(KxMetaCast<RDxLine2>(CopyOnce(*side)));
  }
  RDxFragment& fragment = *target_.GetFragment();
  auto* copiedFrame =
      fragment.Create<RDxPictureFrameConstraint>(*CopyPoint(frame->GetCachedOrigin()), lines);
  return fragment.Create<RDxPicture>(target_, *copiedFrame, original.GetState());
}

RDxNode* KxGeometryCopier::CopyText(const RDxTextBox& original) {
  if (!original.GetAnchor()) {
    RefuseCopy(L"a text without its anchor cannot be copied");
  }
  // The format is a local copy, so moving the box corners and the direction leaves the original
  // text as it was. The rest of the format is taken over unmoved.
  RDxTextFormat format = original.GetFormat();
  format.boxLowerLeft = motion_ * format.boxLowerLeft;
  format.boxUpperRight = motion_ * format.boxUpperRight;
  format.direction = motion_ * format.direction;
  return target_.GetFragment()->Create<RDxTextBox>(target_, *CopyPoint(original.GetAnchor()),
                                                   original.GetText(), format);
}

RDxGeometry2* KxGeometryCopier::CopyOther(const RDxGeometry2& original) {
  RDxGeometry2* copy = nullptr;
  const auto* block = KxMetaCast<RDxRigidSetInstance2>(&original);
  if (const auto* curve = KxMetaCast<RDxCurve2>(&original)) {
    RDxCurve2* copiedCurve = CopyCurve(*curve);
    // CopyCurve builds on points that are already moved, but with the radii, axes and NURB of the
    // original, so the shape still has to go through the motion.
    copiedCurve->TransformShape(motion_);
    copiedCurve->SetSketchOnlyVisible(curve->IsSketchOnlyVisible());
    copy = copiedCurve;
  } else if (block && block->Database() == target_.Database()) {
    // The copy uses the definition of the original itself, which is why both must be in one
    // database. A definition that shows the target sketch would end up containing itself.
    const auto* definition = block->GetDefinition();
    if (!definition || definition->Shows(target_)) {
      RefuseCopy(L"a block definition cannot show itself");
    }
    copy = target_.Add<RDxRigidSetInstance2>(block->GetDefinition(),
                                             motion_ * block->GetInstanceTransform());
  } else {
    // This call does not return, so `copy` is set whenever the line after the branches is reached.
    RefuseCopy(L"this geometry cannot be copied to that sketch");
  }
  CopyAppearance(original, *copy);
  return copy;
}

RDxCurve2* KxGeometryCopier::CopyCurve(const RDxCurve2& original) {
  if (const auto* conic = KxMetaCast<RDxConic2>(&original)) {
    return CopyConic(*conic);
  }

  RDxPoints2 points;
  for (const RDxPoint2* point : original.GetRawPointUses()) {
    points.push_back(CopyPoint(point));
  }
  if (const auto* spline = KxMetaCast<RDxSpline2>(&original)) {
    return CopySpline(*spline, std::move(points));
  }
  if (const auto* driven = KxMetaCast<RDxFreeformCurve2>(&original)) {
    // A freeform curve of another type becomes a fixed spline with the same NURB, and so no longer
    // depends on what drove the original.
    return target_.Add<RDxSpline2>(std::move(points), RDxSpline2::FITMETHOD::kFixed,
                                   driven->GetNurb());
  }
  // Whatever is neither conic nor freeform becomes a line from its first to its last point, so the
  // list must not be empty here.
  auto* line = target_.Add<RDxLine2>(points.front(), points.back());
  line->SetBounded(original.IsBounded());
  return line;
}

RDxCurve2* KxGeometryCopier::CopyConic(const RDxConic2& original) {
  RDxPoint2* center = CopyPoint(original.GetCenterPoint());
  const RDxArcEnds ends{CopyPoint(original.GetStartPoint()), CopyPoint(original.GetEndPoint()),
                        original.IsCounterClockwise()};
  if (const auto* ellipse = KxMetaCast<RDxEllipticArc2>(&original)) {
    const RDxEllipseAxes axes{ellipse->GetMajorAxis(), ellipse->GetMajorRadius(),
                              ellipse->GetMinorRadius()};
    return target_.Add<RDxEllipticArc2>(center, axes, ends);
  }
  // Without a start point the arc is a full circle, which has no ends to give its size and needs
  // the radius instead.
  return ends.start ? target_.Add<RDxArc2>(center, ends)
                    : target_.Add<RDxArc2>(center, KxMetaCast<RDxArc2>(&original)->GetRadius());
}

RDxCurve2* KxGeometryCopier::CopySpline(const RDxSpline2& original, RDxPoints2 points) {
  auto* copy =
      target_.Add<RDxSpline2>(std::move(points), original.GetFitMethod(), original.GetNurb());
  copy->SetPeriodic(original.IsPeriodic());
  copy->SetTension(original.GetTension());
  for (const RDxPoint2* point : original.GetRawPointUses()) {
    if (const RDxHandle2* handle = original.GetHandleAt(*point)) {
      // Handles and their tips are skipped as list entries, so they are made here. The tip is
      // moved explicitly, while CopyPoint only looks up the spline point that CopyCurve has
      // already copied.
      const ZmGePoint2d tip = motion_ * handle->GetTangentPoint()->GetPosition();
      copy->AddHandle(*CopyPoint(point), tip)->SetWeight(handle->GetWeight());
    }
  }
  // The lines of a control polygon are not copied one by one either; they are laid anew around the
  // finished spline.
  if (copy->IsControlPolygonSpline() && FAILED(RDxLayControlPolygon(*copy))) {
    RefuseCopy(L"the control polygon cannot be copied", E_FAIL);
  }
  return copy;
}

bool KxGeometryCopier::MoveOnto(const RDxGeometries2& originals, const RDxGeometries2& copies) {
  // Pairs from earlier copying must go, or they would be compared with and moved along with the
  // lists given now.
  points_.clear();
  others_.clear();
  std::size_t next = 0;
  for (const RDxGeometry2* original : originals) {
    if (OnlyServes(*original)) {
      continue;
    }
    // The size test comes first, so a list of copies that is too short is never read past its end.
    // Copies left over after the loop are a mismatch too.
    if (next == copies.size() || !MatchOnce(*original, *copies[next++])) {
      return false;
    }
  }
  if (next != copies.size()) {
    return false;
  }
  // Nothing has been written up to here, so each `return false` above leaves the sketch unchanged.
  // Points move before curves, since MoveCopy sets no shape for lines and open arcs and leaves
  // that to their points.
  for (const auto& [original, copy] : points_) {
    copy->SetPosition(motion_ * original->GetPosition());
    copy->SetConstruction(original->IsConstructionFlagUsed());
  }
  for (const auto& [original, copy] : others_) {
    MoveCopy(*original, *copy);
  }
  return true;
}

bool KxGeometryCopier::MatchPoint(const RDxPoint2* original, RDxGeometry2* copy) {
  auto* point = KxMetaCast<RDxPoint2>(copy);
  if (!original || !point) {
    // With either side missing, or a copy that is not a point, only null against null counts as a
    // match, and it adds no entry. The loop in MoveOnto can therefore dereference every key and
    // value.
    return !original && !copy;
  }
  const auto [match, fresh] = points_.try_emplace(original, point);
  // An original met before must meet the same copy again. If two lines share a point but their
  // copies end in two different ones, the second meeting fails here.
  return match->second == point;
}

bool KxGeometryCopier::MatchOnce(const RDxGeometry2& original, RDxGeometry2& copy) {
  if (copy.IsDeleted()) {
    return false;
  }
  if (const auto* point = KxMetaCast<RDxPoint2>(&original)) {
    return MatchPoint(point, &copy);
  }
  const auto [match, fresh] = others_.try_emplace(&original, &copy);
  if (!fresh) {
    // A pair met again is only compared by identity, as its details were checked at the first
    // meeting.
    return match->second == &copy;
  }
  const auto* curve = KxMetaCast<RDxCurve2>(&original);
  auto* copiedCurve = KxMetaCast<RDxCurve2>(&copy);
  if (curve) {
    return copiedCurve && MatchCurve(*curve, *copiedCurve);
  }
  const auto* block = KxMetaCast<RDxRigidSetInstance2>(&original);
  const auto* copiedBlock = KxMetaCast<RDxRigidSetInstance2>(&copy);
  return block && copiedBlock && block->GetDefinition() == copiedBlock->GetDefinition();
}

bool KxGeometryCopier::MatchCurve(const RDxCurve2& original, RDxCurve2& copy) {
  const RDxPoints2& points = original.GetRawPointUses();
  const RDxPoints2& copiedPoints = copy.GetRawPointUses();
  // The kind is compared through KindOfCopy, because a freeform curve of another type was copied
  // as a spline. The casts of `copy` further down rely on this test.
  if (KindOfCopy(original) != copy.GetGeometryEnum() || points.size() != copiedPoints.size() ||
      original.IsBounded() != copy.IsBounded()) {
    return false;
  }
  for (std::size_t index = 0; index < points.size(); ++index) {
    if (!MatchPoint(points[index], copiedPoints[index])) {
      return false;
    }
  }
  if (const auto* conic = KxMetaCast<RDxConic2>(&original)) {
    // A negative determinant means a mirroring motion, which swaps the direction of travel. With
    // determinant -1 a counterclockwise original gives `true != true`, so its copy must run
    // clockwise; with determinant 1 it must stay counterclockwise.
    const bool turned = (motion_.determinant() < 0) != conic->IsCounterClockwise();
    return static_cast<const RDxConic2&>(copy).IsCounterClockwise() == turned;
  }
  const auto* spline = KxMetaCast<RDxSpline2>(&original);
  if (!spline) {
    return true;
  }
  const auto& copiedSpline = static_cast<const RDxSpline2&>(copy);
  return spline->GetFitMethod() == copiedSpline.GetFitMethod() &&
         spline->IsPeriodic() == copiedSpline.IsPeriodic() && MatchHandles(*spline, copiedSpline);
}

bool KxGeometryCopier::MatchHandles(const RDxSpline2& original, const RDxSpline2& copy) {
  for (const RDxPoint2* point : original.GetRawPointUses()) {
    const RDxHandle2* handle = original.GetHandleAt(*point);
    // MatchCurve must have paired the spline points before this call, since `at` throws for a
    // point without an entry.
    const RDxHandle2* copied = copy.GetHandleAt(*points_.at(point));
    if (!handle || !copied) {
      if (handle || copied) {
        return false;
      }
      continue;
    }
    // Comparing the tips also enters them in `points_`, so MoveOnto moves them along with the
    // other points.
    if (!MatchPoint(handle->GetTangentPoint(), copied->GetTangentPoint())) {
      return false;
    }
  }
  return true;
}

void KxGeometryCopier::MoveCopy(const RDxGeometry2& original, RDxGeometry2& copy) const {
  copy.SetConstruction(original.IsConstructionFlagUsed());
  // One factor, the length of the moved x axis, serves all radii, so the motion must scale evenly.
  // An x axis of (0, 2) gives 2, and a radius of 5 becomes 10.
  const double scale = motion_.xAxis().length();
  if (const auto* block = KxMetaCast<RDxRigidSetInstance2>(&original)) {
    auto& copiedBlock = static_cast<RDxRigidSetInstance2&>(copy);
    copiedBlock.SetInstanceTransform(motion_ * block->GetInstanceTransform());
  } else if (const auto* arc = KxMetaCast<RDxArc2>(&original); arc && arc->IsCircle()) {
    auto& circle = static_cast<RDxArc2&>(copy);
    circle.SetCircleRadius(arc->GetRadius() * scale);
  } else if (const auto* ellipse = KxMetaCast<RDxEllipticArc2>(&original)) {
    auto& copiedEllipse = static_cast<RDxEllipticArc2&>(copy);
    copiedEllipse.SetAxes({motion_ * ellipse->GetMajorAxis(), ellipse->GetMajorRadius() * scale,
                           ellipse->GetMinorRadius() * scale});
  } else if (const auto* freeform = KxMetaCast<RDxFreeformCurve2>(&original)) {
    auto& copiedFreeform = static_cast<RDxFreeformCurve2&>(copy);
    ZmGeNurbCurve2d shape = freeform->GetNurb();
    shape.transformBy(motion_);
    // The shape is always taken afresh from the original and moved once, so repeated calls do not
    // add up motions.
    copiedFreeform.SetNurb(std::move(shape));
    if (const auto* spline = KxMetaCast<RDxSpline2>(&original)) {
      static_cast<RDxSpline2&>(copy).SetTension(spline->GetTension());
    }
  }
}
