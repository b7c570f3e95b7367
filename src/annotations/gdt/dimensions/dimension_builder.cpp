#include "annotations/gdt/dimensions/dimension_builder.h"

#include "annotations/core/anchor_points.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/text/text_composition.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/dimensions/dimension_definitions.h"
#include "annotations/gdt/dimensions/live_dimension_definitions.h"
#include "annotations/planes/plane_definitions.h"
#include "core/factory/private_factory.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"

namespace {

// The host's frames of an inspection dimension, by the client's shapes in order.
int InspectionShapeOf(LONG shape) {
  switch (shape) {
    case kAngularInspectionShape:
      return 2;
    case kNoneInspectionShape:
      return 1;
    default:
      return 0;
  }
}

HRESULT ReadTolerance(const CKxTransientModelDimensionTolerance* tolerance,
                      DUxDimTolerance& written) {
  if (!tolerance) {
    return S_OK;
  }
  const KxPendingTolerance& pending = tolerance->Pending();
  written = pending.tolerance;
  KX_TRY(KxToleranceValueOf(pending.tolerance.upper, pending.upperText, written.upper));
  return KxToleranceValueOf(pending.tolerance.lower, pending.lowerText, written.lower);
}

}  // namespace

namespace Kx3daUtil {

HRESULT CopyDimensionSettings(CKxTransientModelDimensionDefinitionBase& values,
                              KxDimensionRecord& record) {
  CKxTransientAnnotationPlaneDefinition* plane = values.StoredPlane();
  KX_REQUIRE(plane, E_INVALIDARG);
  KX_TRY(plane->GetEffectivePlane(record.plane));
  record.rotation = plane->Rotation();
  if (CKxTransientModelAnnotationText* text = values.MadeText()) {
    KX_TRY(WriteAnnotationText(*text, record.string, true, false));
  } else {
    record.string.formattedText = Kx3daUtil::kDimensionValueTag;
  }
  const KxDimensionValues& given = values.Values();
  DUxDimBoxState& box = record.box;
  box.usage = given.inspection ? DUxDimBoxState::kInspectionUsage : DUxDimBoxState::kPlainUsage;
  box.changeFlags = (given.valueOverridden ? DUxDimBoxState::kValueOverridden : 0) |
                    (given.secondText ? DUxDimBoxState::kSecondText : 0);
  box.overriddenValue = given.value;
  box.precision = given.precision;
  box.tolerancePrecision = given.tolerancePrecision;
  box.inspectionShape = InspectionShapeOf(given.inspectionShape);
  box.inspectionLabel = given.inspectionLabel;
  box.inspectionRate = given.inspectionRate;
  KX_TRY(ReadTolerance(values.MadeTolerance(), box.tolerance));
  record.textPosition = given.textPosition.value_or(ZmGePoint3d());
  return S_OK;
}

HRESULT CopyLinearDimensionSettings(CKxTransientLinearModelDimensionDefinition& values,
                                    KxDimensionRecord& record) {
  const KxLinearDimensionValues& linear = values.LinearValues();
  KX_REQUIRE(linear.type != kArcLengthLinearDimension, E_INVALIDARG);
  KX_REQUIRE(linear.intentOne, E_INVALIDARG);
  KX_TRY(CopyDimensionSettings(values, record));
  record.kind = KxDimensionRecord::Kind::kLinear;
  LONG type = 0;
  KX_TRY(ToInternalLinearDimensionType(linear.type, &type));
  record.state.linearType = static_cast<DUxDimState::LinearType>(type);
  LONG arrow = 0;
  KX_TRY(ToInternalArrowheadType(linear.firstArrowhead, &arrow));
  record.state.firstArrowType = arrow;
  KX_TRY(ToInternalArrowheadType(linear.secondArrowhead, &arrow));
  record.state.secondArrowType = arrow;
  record.state.hideFlags =
      (linear.firstExtensionLineVisible ? 0 : DUxDimState::kHideFirstExtensionLine) |
      (linear.secondExtensionLineVisible ? 0 : DUxDimState::kHideSecondExtensionLine);
  record.state.firstArrowheadInside = linear.firstArrowheadInside;
  record.state.secondArrowheadInside = linear.secondArrowheadInside;
  record.state.opposite = linear.useOppositeAngle;
  for (GeometryIntent* intent : {linear.intentOne.p, linear.intentTwo.p}) {
    if (intent) {
      KX_TRY(MakeIntentAnchor(intent, kLinearDimensionKind, record.anchors.emplace_back()));
    }
  }
  return S_OK;
}

HRESULT BuildLinearDimension(CCalvoraPvtFactory& factory,
                             LinearModelDimensionDefinition* definition,
                             DUx3DDimension*& dimension) {
  KX_REQUIRE(definition, E_INVALIDARG);
  CComPtr<CKxTransientLinearModelDimensionDefinition> values;
  KX_TRY((KxReadDefinition<CKxTransientLinearModelDimensionDefinition,
                           CKxLinearModelDimensionDefinition>(factory, definition, values)));
  KxDimensionRecord record;
  KX_TRY(CopyLinearDimensionSettings(*values, record));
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

}  // namespace Kx3daUtil
