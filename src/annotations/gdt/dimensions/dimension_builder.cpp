/*
 * Turns a dimension definition into the record that the host's dimension service writes. Each
 * Build function passes its definition types and copy function to BuildDimension, which reads the
 * definition, fills a fresh record and then either adds a dimension or edits the given one. The
 * copy functions work in layers: CopyDimensionSettings writes what the kinds share, and the kind's
 * own function adds arrowheads, state and anchors. Inspection shapes and parameters that the
 * definition stored without full checks are judged here, so their refusals come when the dimension
 * is made and not when the client set them.
 */
#include "annotations/gdt/dimensions/dimension_builder.h"

#include <algorithm>
#include <iterator>

#include "annotations/core/anchor_points.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/text/text_composition.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/dimensions/dimension_definitions.h"
#include "annotations/gdt/dimensions/live_dimension_definitions.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/factory/private_factory.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"

namespace {

// The host's frames of an inspection dimension, by the client's shapes in order.

// A side's text is read as the made dimension's put reads it, named as its put names it.
HRESULT ReadTolerance(const CKxTransientModelDimensionTolerance* tolerance,
                      const KxToleranceMeasure& measure, DUxDimTolerance& written) {
  // With no tolerance object the record keeps the tolerance it began with, and that is no error.
  if (!tolerance) {
    return S_OK;
  }
  const KxPendingTolerance& pending = tolerance->Pending();
  // The whole tolerance is copied first; its two limits are then replaced by what the value and
  // text of each side come to.
  written = pending.tolerance;
  const auto side = [&](double value, const std::wstring& text, std::wstring_view name,
                        double& number) {
    KX_REQUIRE(SUCCEEDED(KxToleranceValueOf(value, text, measure, number)),
               KxRefuseArgument(E_INVALIDARG, name, KxArgumentFault::kNotNumber,
                                L"nor an expression of its measure"));
    return S_OK;
  };
  KX_TRY(side(pending.tolerance.upper, pending.upperText, L"the tolerance's upper", written.upper));
  return side(pending.tolerance.lower, pending.lowerText, L"the tolerance's lower", written.lower);
}

HRESULT CopySides(const KxSidedDimensionValues& sides, DUxDimState& state) {
  LONG arrow = 0;
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(sides.firstArrowhead, &arrow, L"FirstArrowheadType"));
  state.firstArrowType = arrow;
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(sides.secondArrowhead, &arrow, L"SecondArrowheadType"));
  state.secondArrowType = arrow;
  // The definition stores what is visible and the host what is hidden, so the sense turns round:
  // first visible and second not gives kHideSecondExtensionLine alone.
  state.hideFlags = (sides.firstExtensionLineVisible ? 0 : DUxDimState::kHideFirstExtensionLine) |
                    (sides.secondExtensionLineVisible ? 0 : DUxDimState::kHideSecondExtensionLine);
  state.firstArrowheadInside = sides.firstArrowheadInside;
  state.secondArrowheadInside = sides.secondArrowheadInside;
  state.opposite = sides.useOppositeAngle;
  return S_OK;
}

// An anchor for each intent given, in order.
// Each anchor names the definition's property that gave its intent, which a refusal of it names.
struct NamedIntent {
  GeometryIntent* intent;
  const wchar_t* property;
};

HRESULT AddAnchors(LONG kind, std::initializer_list<NamedIntent> intents,
                   KxDimensionRecord& record) {
  for (const NamedIntent& given : intents) {
    // Null intents are passed over without leaving a gap, so an angle with a first and a third
    // intent gets two anchors, and the property name still tells which intent the second one came
    // from.
    if (given.intent) {
      // The anchor is filled in place, so a failure leaves a half-made one in the record. The
      // record must then be dropped, as BuildDimension does by returning.
      KxAnchorRecord& anchor = record.anchors.emplace_back();
      KX_TRY(KxNameTheProperty(Kx3daUtil::MakeIntentAnchor(given.intent, kind, anchor),
                               given.property));
      anchor.argument = given.property;
    }
  }
  return S_OK;
}

// The leader starts where the definition says; the text stands there unless a client placed it.
HRESULT CopyRoundSettings(CKxTransientRoundDimensionDefinitionBase& values, LONG kind,
                          KxDimensionRecord& record) {
  const KxRoundDimensionValues& round = values.RoundValues();
  KX_REQUIRE(round.intent, E_FAIL);
  // This comes before the text position is chosen because it writes textPosition from the
  // definition; a leader start put there earlier would be overwritten.
  KX_TRY(Kx3daUtil::CopyDimensionSettings(values, RDxUnitKind::kLength, record));
  record.leaderStart = round.leaderStart;
  if (!values.Values().textPositionSet) {
    record.textPosition = round.leaderStart;
  }
  LONG arrow = 0;
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(round.arrowhead, &arrow));
  record.state.firstArrowType = arrow;
  // One flag in the definition serves both ends in the record.
  record.state.firstArrowheadInside = round.arrowheadsInside;
  record.state.secondArrowheadInside = round.arrowheadsInside;
  record.state.leaderFromCenter = round.leaderFromCenter;
  return AddAnchors(kind, {{round.intent.p, L"Intent"}}, record);
}

// Reads the definition as one in memory, fills the record with `copy` and writes it: a new
// dimension, or the given one made again.
template <class Transient, class Made, class Interface>
HRESULT BuildDimension(CCalvoraPvtFactory& factory, Interface* definition,
                       HRESULT (*copy)(Transient&, KxDimensionRecord&),
                       DUx3DDimension*& dimension) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CComPtr<Transient> values;
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // argument.
  KX_TRY((KxReadDefinition<Transient, Made>(factory, definition, values)));
  KxDimensionRecord record;
  if (dimension) {
    // A dimension made again starts from the way it measures now.
    record.state.linearType = dimension->GetState().linearType;
  }
  // The copy runs to its end before the host is asked to write, so a refused definition neither
  // adds a dimension nor edits the given one.
  KX_TRY(copy(*values, record));
  // The pointer given on entry chooses the path: when set, that dimension is edited in place; when
  // null, a new one goes into the document's root component, and the pointer is passed on to
  // receive it.
  if (dimension) {
    IKxDimensionService* service = KxGetInterface<IKxDimensionService>(dimension);
    KX_REQUIRE(service, E_FAIL);
    return service->EditDimension(*dimension, record);
  }
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  IKxDimensionService* service = KxGetInterface<IKxDimensionService>(component);
  KX_REQUIRE(service, E_FAIL);
  return service->AddDimension(*component, record, dimension);
}

}  // namespace

namespace Kx3daUtil {

std::optional<int> InspectionFrameOf(LONG shape) {
  // In the order of the host's frames.
  constexpr LONG kShapes[] = {kRoundedInspectionShape, kNoneInspectionShape,
                              kAngularInspectionShape};
  // The position in the table is the result, so the table's order must stay as it is: rounded
  // gives 0, none gives 1, angular gives 2.
  const auto* found = std::ranges::find(kShapes, shape);
  if (found == std::end(kShapes)) {
    return std::nullopt;
  }
  return static_cast<int>(found - std::begin(kShapes));
}

HRESULT CopyDimensionSettings(CKxTransientModelDimensionDefinitionBase& values, RDxUnitKind measure,
                              KxDimensionRecord& record) {
  CKxTransientAnnotationPlaneDefinition* plane = values.StoredPlane();
  KX_REQUIRE(plane, E_INVALIDARG);
  KX_TRY(plane->GetEffectivePlane(record.plane));
  record.rotation = plane->Rotation();
  const KxDimensionValues& given = values.Values();
  // There are three cases. A text that was made is written, with the second-text flag passed
  // along; with no text and the flag off, the string is just the value's tag; with no text and the
  // flag on, the string stays as the record began.
  if (CKxTransientModelAnnotationText* text = values.MadeText()) {
    KX_TRY(WriteAnnotationText(*text, record.string, true, given.secondText));
  } else if (!given.secondText) {
    record.string.formattedText = Kx3daUtil::kDimensionValueTag;
  }
  DUxDimBoxState& box = record.box;
  box.usage = given.inspection ? DUxDimBoxState::kInspectionUsage : DUxDimBoxState::kPlainUsage;
  // The two bits are independent and may both be set. The value itself is copied below in either
  // case, so the kValueOverridden bit is what marks it as an override.
  box.changeFlags = (given.valueOverridden ? DUxDimBoxState::kValueOverridden : 0) |
                    (given.secondText ? DUxDimBoxState::kSecondText : 0);
  box.overriddenValue = given.value;
  box.precision = given.precision;
  box.tolerancePrecision = given.tolerancePrecision;
  const std::optional<int> frame = InspectionFrameOf(given.inspectionShape);
  // An unknown shape is refused for an inspection dimension only. For a plain one it is let
  // through, and frame 0 is written below.
  KX_REQUIRE(frame || !given.inspection,
             KxRefuseArgument(E_INVALIDARG, L"shape", KxArgumentFault::kUnknownCode,
                              L"as SetInspectionDimension stored it"));
  box.inspectionShape = frame.value_or(0);
  box.inspectionLabel = given.inspectionLabel;
  box.inspectionRate = given.inspectionRate;
  RDxFragment* root = nullptr;
  KX_REQUIRE(values.Factory(), E_FAIL);
  // The tolerance's texts may be expressions, so they are read with the document's root fragment
  // as well as the measure.
  KX_TRY(values.Factory()->GetRootFragment(root));
  KX_TRY(ReadTolerance(values.MadeTolerance(), {root, measure}, box.tolerance));
  record.textPosition = given.textPosition;
  if (given.parameter) {
    KX_REQUIRE(KxAnswers(given.parameter, IidOf<_IKxObjectSupport>()), E_FAIL);
    RSeIDed* promoted = KxGetInternalObject(given.parameter);
    // A parameter deleted since it was given drives nothing: it is not left out unsaid.
    KX_REQUIRE(promoted, KxRefuseArgument(E_INVALIDARG, L"Parameter", KxArgumentFault::kGone));
    // put_Parameter stored the parameter without asking whose it is; this is where one from
    // another document is refused, under the name of the property that gave it.
    KX_TRY(KxNameTheProperty(KxRequireOwnNode(values.Factory(), promoted), L"Parameter"));
    record.promoted = KxMetaCast<RDxReal>(promoted);
  }
  return S_OK;
}

HRESULT CopyLinearDimensionSettings(CKxTransientLinearModelDimensionDefinition& values,
                                    KxDimensionRecord& record) {
  // An arc length is no linear dimension; any other type outside the table leaves the way it
  // measures as it was.
  KX_REQUIRE(values.LinearType() != kArcLengthLinearDimension,
             KxFailBecause(E_INVALIDARG,
                           L"LinearDimensionType is the arc length, a type that "
                           L"this builder does not make"));
  const std::optional<LONG> type = ToInternalLinearDimensionType(values.LinearType());
  const KxSidedDimensionValues& sides = values.Sides();
  // The first intent alone is required; the second may be null, and AddAnchors then makes a single
  // anchor.
  KX_REQUIRE(sides.intentOne, E_FAIL);
  KX_TRY(CopyDimensionSettings(values, RDxUnitKind::kLength, record));
  record.kind = KxDimensionRecord::Kind::kLinear;
  // One along an edge stays so.
  if (type && record.state.linearType != DUxDimState::LinearType::kAlignedToEdge) {
    // For a new dimension the state still holds the record's default here. For one made again
    // BuildDimension has already put its present type there, which is how one aligned to an edge
    // is recognised and left alone.
    record.state.linearType = static_cast<DUxDimState::LinearType>(*type);
  }
  KX_TRY(CopySides(sides, record.state));
  return AddAnchors(kLinearDimensionKind,
                    {{sides.intentOne.p, L"IntentOne"}, {sides.intentTwo.p, L"IntentTwo"}}, record);
}

HRESULT CopyAngularDimensionSettings(CKxTransientAngularModelDimensionDefinition& values,
                                     KxDimensionRecord& record) {
  const KxSidedDimensionValues& sides = values.Sides();
  const KxAngularDimensionValues& angular = values.AngularValues();
  KX_REQUIRE(sides.intentOne, E_FAIL);
  // The measure is an angle, so the tolerance's texts are read as angles, where the linear and
  // round kinds read them as lengths.
  KX_TRY(CopyDimensionSettings(values, RDxUnitKind::kAngle, record));
  record.kind = KxDimensionRecord::Kind::kAngular;
  KX_TRY(CopySides(sides, record.state));
  record.state.quadrant = angular.useQuadrant;
  return AddAnchors(kAngularDimensionKind,
                    {{sides.intentOne.p, L"IntentOne"},
                     {sides.intentTwo.p, L"IntentTwo"},
                     {angular.intentThree.p, L"IntentThree"}},
                    record);
}

HRESULT CopyDiameterDimensionSettings(CKxTransientDiameterModelDimensionDefinition& values,
                                      KxDimensionRecord& record) {
  KX_TRY(CopyRoundSettings(values, kDiameterDimensionKind, record));
  record.kind = KxDimensionRecord::Kind::kDiameter;
  // The record has a type for each end and the definition only one, so the first is repeated.
  // CopyRoundSettings sets that first one and must therefore have run.
  record.state.secondArrowType = record.state.firstArrowType;
  return S_OK;
}

HRESULT CopyRadiusDimensionSettings(CKxTransientRadiusModelDimensionDefinition& values,
                                    KxDimensionRecord& record) {
  KX_TRY(CopyRoundSettings(values, kRadiusDimensionKind, record));
  record.kind = KxDimensionRecord::Kind::kRadius;
  // Jogging is copied here and not in the shared round settings, so a diameter's record keeps its
  // default.
  record.state.jogged = values.RoundValues().jogged;
  return S_OK;
}

HRESULT BuildLinearDimension(CCalvoraPvtFactory& factory,
                             LinearModelDimensionDefinition* definition,
                             DUx3DDimension*& dimension) {
  // The template arguments are the definition in memory, which the copy function takes, and the
  // live definition, so KxReadDefinition is told of both forms.
  return BuildDimension<CKxTransientLinearModelDimensionDefinition,
                        CKxLinearModelDimensionDefinition>(factory, definition,
                                                           CopyLinearDimensionSettings, dimension);
}

HRESULT BuildAngularDimension(CCalvoraPvtFactory& factory,
                              AngularModelDimensionDefinition* definition,
                              DUx3DDimension*& dimension) {
  return BuildDimension<CKxTransientAngularModelDimensionDefinition,
                        CKxAngularModelDimensionDefinition>(
      factory, definition, CopyAngularDimensionSettings, dimension);
}

HRESULT BuildDiameterDimension(CCalvoraPvtFactory& factory,
                               DiameterModelDimensionDefinition* definition,
                               DUx3DDimension*& dimension) {
  return BuildDimension<CKxTransientDiameterModelDimensionDefinition,
                        CKxDiameterModelDimensionDefinition>(
      factory, definition, CopyDiameterDimensionSettings, dimension);
}

HRESULT BuildRadiusDimension(CCalvoraPvtFactory& factory,
                             RadiusModelDimensionDefinition* definition,
                             DUx3DDimension*& dimension) {
  return BuildDimension<CKxTransientRadiusModelDimensionDefinition,
                        CKxRadiusModelDimensionDefinition>(factory, definition,
                                                           CopyRadiusDimensionSettings, dimension);
}

HRESULT AddDimensionAnchor(CCalvoraPvtFactory* factory, DUx3DDimension* dimension,
                           GeometryIntent* intent) {
  KX_REQUIRE(factory && dimension && intent, E_FAIL);
  LONG kind = 0;
  // The kind is asked of the dimension itself, since MakeIntentAnchor needs it and there is no
  // definition here to tell it.
  KX_TRY(GetAnnotationKind(dimension, &kind));
  KxAnchorRecord anchor;
  KX_TRY(MakeIntentAnchor(intent, kind, anchor));
  IKxDimensionService* service = KxGetInterface<IKxDimensionService>(dimension);
  KX_REQUIRE(service, E_FAIL);
  // A single anchor is sent and no record, so this path passes on no text, tolerance or
  // arrowheads.
  return service->AddAnchor(*dimension, anchor);
}

}  // namespace Kx3daUtil
