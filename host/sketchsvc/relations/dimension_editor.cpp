/*
 * Creates sketch dimensions and edits their value, driven state and display. AddDimension resolves
 * the entities to operands, lets CreateDimension pick the class by kind, checks that the result
 * can measure, and then gives it a display and a parameter, all in one transaction. Later reads
 * and writes of the value go through that parameter, while the text position and the flag go
 * through EditDisplay.
 */
#include "dimension_editor.h"

#include <utility>

#include "angles.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/distance_dimension2.h"
#include "lengths.h"
#include "operands.h"
#include "radial_dimension.h"

namespace {

// Shared by all edits of an existing dimension, so they run under the same transaction name.
constexpr wchar_t kEditDimensionName[] = L"Edit Sketch Dimension";

RDxDimension2* CreateDistance(RDxFragment& fragment, const KxDimensionRequest& request,
                              const RDxConstraint2::Operands& operands) {
  auto* distance = fragment.Create<RDxDistanceDimension2>(operands);
  if (request.linearDiametric) {
    distance->AddAttribute<RDxLinearDiametricAttribute>();
  }
  // The points come as a pair: the front one belongs to index 0, the back one to index 1. Without
  // them no tangency is set here.
  if (request.tangencyPoints) {
    distance->SetTangency(0, request.tangencyPoints->front());
    distance->SetTangency(1, request.tangencyPoints->back());
  }
  return distance;
}

// Null for a kind that is no dimension.
RDxDimension2* CreateDimension(RDxFragment& fragment, const KxDimensionRequest& request,
                               const RDxConstraint2::Operands& operands) {
  switch (request.kind) {
    using enum RDxConstraintKind2;
    case kDistance:
      return CreateDistance(fragment, request, operands);
    case kHorizontalDistance:
    case kVerticalDistance:
      // One class serves both axes and its Measure tells them apart by kind, so the kind must be
      // passed on. The same holds for radius and diameter, and for the major and minor radius.
      return fragment.Create<RDxAxisDistance2>(request.kind, operands);
    case kAngle:
      // The text position selects which of the four angles is meant. Only the constructor reads
      // it, so moving the text later does not switch the angle.
      return fragment.Create<RDxAngle2>(operands, request.display.textPosition);
    case kAngle3Points:
      // The request lists the entities as first, vertex, third, which is the order of the
      // constructor's arguments.
      return fragment.Create<RDxAngle3Points2>(operands.at(0), operands.at(1), operands.at(2));
    case kRadius:
    case kDiameter:
      return fragment.Create<RDxRadialDimension2>(request.kind, operands);
    case kMajorRadius:
    case kMinorRadius:
      return fragment.Create<RDxEllipseRadius2>(request.kind, operands);
    case kOffsetDistance:
      return fragment.Create<RDxOffsetDistance2>(operands);
    case kArcLength:
      return fragment.Create<RDxArcLength2>(operands);
    default:
      // AddDimension turns this null into its E_INVALIDARG refusal.
      return nullptr;
  }
}

// Changes one display setting, chosen by a pointer to member. The whole display is copied, the one
// field replaced and the copy set back in a transaction, so the other settings survive.
template <class Value>
HRESULT EditDisplay(RDxDimension2& dimension, Value RDxDimensionDisplay::*setting,
                    const Value& value) {
  RDxDimensionDisplay display = dimension.GetDisplay();
  display.*setting = value;
  return dimension.Transact(kEditDimensionName, [&] { dimension.SetDisplay(display); });
}

}  // namespace

HRESULT KxSketchDimensionEditor::AddDimension(RDxPlanarSketch& sketch,
                                              const KxDimensionRequest& request,
                                              RDxDimension2*& dimension) {
  // The position matters beyond the text: it picks the side of an angle between lines and the rim
  // point of a radial dimension.
  KX_REQUIRE(request.display.textPosition.isFinite(),
             KxRefuseArgument(E_INVALIDARG, L"textPoint", KxArgumentFault::kNotFinite));
  return sketch.Transact(L"Sketch Dimension", [&] {
    RDxConstraint2::Operands operands;
    KX_TRY(KxUseOperands(sketch, request.entities, operands));
    dimension = CreateDimension(*sketch.GetFragment(), request, operands);
    // The dimension has to exist before it can be asked for its type code or a measurement, so the
    // check follows creation. Null is tested first, because the other two tests call into the
    // object. Measure counts here only for having a result; its value is not used.
    KX_REQUIRE(dimension && dimension->GetTypeCode() == request.type && dimension->Measure(),
               KxFailBecause(E_INVALIDARG, L"the entities are not of the kinds that it measures"));
    dimension->SetDisplay(request.display);
    return dimension->CreateParameter(request.driven);
  });
}

HRESULT KxSketchDimensionEditor::GetValue(const RDxDimension2& dimension, double& value) {
  // A driving dimension answers from its parameter in any state. A driven one must be healthy,
  // since its value stands for a measurement.
  KX_REQUIRE(
      !dimension.IsDriven() || dimension.IsHealthy(),
      KxFailBecause(E_FAIL, L"the dimension is driven, and cannot measure what it stands on"));
  value = dimension.GetParameter()->GetValue();
  return S_OK;
}

HRESULT KxSketchDimensionEditor::SetValue(RDxDimension2& dimension, double value) {
  // Only a driving dimension takes a value; SetDriven(false) has to come first for a driven one.
  KX_REQUIRE(!dimension.IsDriven(),
             KxFailBecause(E_FAIL, L"the dimension is driven: it measures, and takes no value"));
  return dimension.Transact(kEditDimensionName,
                            [&] { return dimension.GetParameter()->SetValue(value); });
}

HRESULT KxSketchDimensionEditor::Remeasure(RDxDimension2& dimension) {
  return dimension.Transact(kEditDimensionName, [&] { return dimension.Remeasure(); });
}

HRESULT KxSketchDimensionEditor::SetDriven(RDxDimension2& dimension, bool driven) {
  return dimension.Transact(kEditDimensionName, [&] { return dimension.SetDriven(driven); });
}

HRESULT KxSketchDimensionEditor::SetTextPosition(RDxDimension2& dimension,
                                                 const ZmGePoint2d& position) {
  KX_REQUIRE(position.isFinite(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
  // For a radial dimension this also moves the rim point that Measure reports, though not the
  // value.
  return EditDisplay(dimension, &RDxDimensionDisplay::textPosition, position);
}

HRESULT KxSketchDimensionEditor::SetDimensionFlag(RDxDimension2& dimension, bool flag) {
  return EditDisplay(dimension, &RDxDimensionDisplay::flag, flag);
}

HRESULT KxSketchDimensionEditor::GetPlaces(const RDxDimension2& dimension,
                                           std::vector<ZmGePoint2d>& places) {
  // Measured afresh on each call, and on failure `places` is left as it was. Their number depends
  // on the dimension: an angle gives three with the vertex in the middle, a radius gives the
  // centre and a rim point.
  std::optional<RDxMeasurement> measured = dimension.Measure();
  KX_REQUIRE(measured, E_FAIL);
  places = std::move(measured->places);
  return S_OK;
}
