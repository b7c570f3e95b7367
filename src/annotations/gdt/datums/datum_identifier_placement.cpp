/*
 * Works out the point of an identifier that hangs from another annotation. It starts at a
 * reference point read through the annotation's definition, then steps against a direction by a
 * factor times the text height of the DatumId style. A frame changes the direction and the factor,
 * and a linear dimension may also replace the starting point. The result is handed back as a
 * transient point.
 */
#include "annotations/gdt/datums/datum_identifier_placement.h"

#include <numbers>
#include <vector>

#include "annomodel/anchors.h"
#include "annomodel/gdt.h"
#include "annomodel/styles.h"
#include "annomodel/text_styles.h"
#include "annotations/core/annotation_base.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/transient_values.h"
#include "core/transient.h"
#include "idl/annotations/gdt/feature_control_frames.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "idl/annotations/gdt/model_notes.h"
#include "idl/geometry_intent.h"

namespace {

// The host draws a merged frame four text heights high, six where it hangs from another
// annotation.
constexpr double kMergedFrameHeights = 4.0;
constexpr double kMergedFrameOnAnnotationHeights = 6.0;
// The factor for kinds other than frames; a linear dimension may turn its sign to step the other
// way.
constexpr double kOtherHeights = 2.0;

// Null geometry counts as no annotation.
bool IsAnnotation(IDispatch* object) {
  CComPtr<ModelAnnotation> annotation;
  return object && SUCCEEDED(object->QueryInterface(KX_IID_AND_OUT(&annotation)));
}

// The annotation's own point, through its definition.
HRESULT GetReferencePoint(ModelAnnotation* annotation, CComPtr<Point>& point) {
  // Released first because the getters below write through the pointer's address, which would
  // otherwise lose a reference still held.
  point.Release();
  if (CComPtr<ModelFeatureControlFrame> frame;
      SUCCEEDED(annotation->QueryInterface(KX_IID_AND_OUT(&frame)))) {
    CComPtr<ModelFeatureControlFrameDefinition> definition;
    KX_TRY(frame->get_Definition(&definition));
    KX_REQUIRE(definition, E_FAIL);
    return definition->get_LeaderRootPoint(&point);
  }
  if (CComPtr<ModelDimension> dimension;
      SUCCEEDED(annotation->QueryInterface(KX_IID_AND_OUT(&dimension)))) {
    CComPtr<ModelDimensionDefinition> definition;
    KX_TRY(dimension->get_Definition(&definition));
    KX_REQUIRE(definition, E_FAIL);
    return definition->get_TextPosition(&point);
  }
  if (CComPtr<ModelHoleThreadNote> note;
      SUCCEEDED(annotation->QueryInterface(KX_IID_AND_OUT(&note)))) {
    CComPtr<ModelHoleThreadNoteDefinition> definition;
    KX_TRY(note->get_Definition(&definition));
    KX_REQUIRE(definition, E_FAIL);
    return definition->get_LeaderPoint(&point);
  }
  // A kind that answers none of the three interfaces has no reference point to start from.
  return E_NOTIMPL;
}

// A frame turns the direction by its angle on the plane, and stands as many text heights off
// as it has lines and the compartments between them.
HRESULT FrameDirection(ModelFeatureControlFrame& frame, const DUx3DAnnotation& internal,
                       AnnotationPlaneDefinition* plane, ZmGeVector3d& direction, double& factor) {
  const auto* symbol = KxMetaCast<DUx3DSymbol>(&internal);
  KX_REQUIRE(symbol, E_FAIL);
  // The symbol's matrix is applied before the frame's angle, which turns the direction further
  // within the plane.
  direction.transformBy(symbol->GetSymbolMatrix());
  CComPtr<ModelFeatureControlFrameDefinition> definition;
  KX_TRY(frame.get_Definition(&definition));
  KX_REQUIRE(definition, E_FAIL);
  double angle = 0;
  KX_TRY(definition->get_GdtStateValue(&angle));
  // The effective plane can be read only from a definition of this library, so another
  // implementation of the interface, or a null plane, ends in E_FAIL.
  auto* planeDefinition = dynamic_cast<KxPlaneDefinitionBase*>(KxObject::From(plane));
  KX_REQUIRE(planeDefinition, E_FAIL);
  ZmGePlane lying;
  KX_TRY(planeDefinition->GetEffectivePlane(lying));
  // A turn of two pi less the angle about the reversed normal equals a turn by the angle about the
  // normal itself. An angle of pi/2 becomes 3 pi/2 about the reversed normal, which is pi/2 about
  // the normal. The centre does not matter, since a direction is turned and not a point.
  direction.transformBy(
      ZmGeMatrix3d::rotation(2 * std::numbers::pi - angle, -lying.normal(), ZmGePoint3d()));
  CComPtr<GeometryIntent> intent;
  KX_TRY(definition->get_Intent(&intent));
  KX_REQUIRE(intent, E_FAIL);
  CComPtr<IDispatch> geometry;
  KX_TRY(intent->get_Geometry(&geometry));
  const bool onAnnotation = IsAnnotation(geometry);
  const auto* gdt = KxMetaCast<DUx3daGDTConstraint>(&internal);
  KX_REQUIRE(gdt, E_FAIL);
  const std::vector<DUx3daGDTLine*> lines = gdt->DataLines();
  // The first line alone decides whether the frame counts as merged; the empty check must come
  // before front().
  const bool merged = !lines.empty() && lines.front()->GetData().GetMergeSymbol();
  if (merged) {
    factor = onAnnotation ? kMergedFrameOnAnnotationHeights : kMergedFrameHeights;
  } else {
    // Two lines give 2 * 2 + 1 = 5 heights, or 6 when the frame hangs from an annotation. A frame
    // without lines still gives 1 or 2.
    factor = 2.0 * static_cast<double>(lines.size()) + 1 + (onAnnotation ? 1 : 0);
  }
  return S_OK;
}

// The height of an identifier's text under the part's style; E_FAIL where no style gives one.
HRESULT GetIdentifierTextHeight(const DUx3DAnnotation& annotation, double& height) {
  // The style is looked up in the annotation's own fragment. A missing style and a style without
  // text style both end in E_FAIL.
  const DUxDimensionStyle* style = DUxDimensionStyleOf(*annotation.GetFragment(), L"DatumId");
  const DUxTextStyle* text = style ? style->GetTextStyle() : nullptr;
  KX_REQUIRE(text, E_FAIL);
  height = text->GetFontSize();
  return S_OK;
}

}  // namespace

namespace Kx3daUtil {

// The steps build on each other: the reference point and a default direction come first, a frame
// or linear dimension then adjusts them, and the text height scales the step at the end. The
// position is cleared at the start, so a failure leaves it null.
HRESULT PlaceDatumIdentifierAtAnnotation(CCalvoraPvtFactory& factory,
                                         AnnotationPlaneDefinition* plane,
                                         ModelAnnotation* annotation,
                                         CComPtr<IDispatch>& position) {
  position.Release();
  auto* object = dynamic_cast<CKxModelAnnotationBase*>(KxObject::From(annotation));
  KX_REQUIRE(object, E_FAIL);
  DUx3DAnnotation* internal = nullptr;
  KX_REQUIRE(SUCCEEDED(object->GetAnnotation(internal)), E_FAIL);
  CComPtr<Point> reference;
  KX_TRY(GetReferencePoint(annotation, reference));
  // The step is subtracted below, so this default moves the point down the y axis: from y = 10
  // with a text height of 3 and a factor of 2, it lands at y = 4.
  ZmGeVector3d direction(0, 1, 0);
  double factor = kOtherHeights;
  CComPtr<ModelFeatureControlFrame> frame;
  const bool isFrame = SUCCEEDED(annotation->QueryInterface(KX_IID_AND_OUT(&frame)));
  if (isFrame) {
    KX_TRY(FrameDirection(*frame, *internal, plane, direction, factor));
  }
  ZmGePoint3d point;
  KX_TRY(KxReadTransient(reference, point, E_FAIL));
  // A linear dimension's identifier stands beyond the end of its line that is farther from the
  // text, along the line.
  if (const auto* linear = KxMetaCast<DUx3daLinDim>(internal)) {
    const std::vector<DUx3daAnchorPoint*> anchors = linear->GetAnchors();
    // With any other number of anchors the dimension keeps its text position and the default
    // direction.
    if (anchors.size() == 2) {
      const ZmGePoint3d text = linear->GetTextPosition();
      const ZmGePoint3d start = anchors[0]->GetPoint();
      const ZmGePoint3d end = anchors[1]->GetPoint();
      // The direction runs from start to end, so going beyond the end needs a negative factor.
      // With start 0, end 10, text height 1 and the text near 2, the point is 10 - 1 * (1 * -2) =
      // 12. With the text near 8 it is 0 - 2 = -2. Equal distances choose the start.
      const bool fartherFromEnd = (text - end).length() > (text - start).length();
      factor = fartherFromEnd ? -factor : factor;
      point = fartherFromEnd ? end : start;
      // A line of no length has no direction to normalize, so the default one stays.
      if (!(end - start).isZeroLength()) {
        direction = (end - start).normalized();
      }
    }
  }
  // A unit direction makes the step exactly height times factor, whatever the transforms did to
  // its length. A zero direction is left alone, and the point then does not move.
  if (!direction.isZeroLength()) {
    direction = direction.normalized();
  }
  double height = 0;
  KX_TRY(GetIdentifierTextHeight(*internal, height));
  // The host draws every annotation at a scale of 1.
  point -= direction * (height * factor);
  return KxMakeTransient(&factory, point, &position);
}

}  // namespace Kx3daUtil
