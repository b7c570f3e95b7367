/*
 * Makes circular patterns for a part or an assembly. Add and AddByDefinition each gather their
 * input into one KxCircularPatternRecord, and Create hands that record to the service that fits
 * the side and wraps the feature that comes back. CreateDefinition makes nothing in the model: it
 * fills a transient definition, which the client may change before giving it to AddByDefinition.
 * AddWithFlag turns its flag into a creation method and goes on to Add.
 */
#include "features/patterns/circular/circular_feature.h"

#include "apikit/argument_refusal.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/measures.h"
#include "core/clients_definition.h"
#include "dsgmodel/assembly.h"
#include "featsvc/feature_service.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/patterns/base/pattern_properties.h"
#include "features/patterns/circular/circular_feature_of.h"

// Pairs with the extern template declaration in the header: files that include the header rely on
// this one for the compiled members of the part's class.
template class CKxCircularPatternOf<CKxPartFeatureBase>;

// The collection.

HRESULT CKxCircularPatternFeatures::Create(const KxCircularPatternRecord& record,
                                           CircularPatternFeature** result) {
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFragment* root = nullptr;
  // Both sides need the root fragment: a part's pattern is made in it, an assembly's in the
  // assembly that contains it.
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetRootFragment(root)) && root, E_FAIL);
  if (!Side().IsPart()) {
    auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
    KX_REQUIRE(assembly, E_FAIL);
    RDxBodyModifyingFeature* made = nullptr;
    KX_TRY(service->AssemblyFeatures().CreateCircularPattern(*assembly, record, made));
    return WrapNewFeature(made, result);
  }
  RDxFeature* pattern = nullptr;
  KX_TRY(service->Patterns().CreateCircularPattern(*root, record, pattern));
  return WrapNewFeature(pattern, result);
}

HRESULT CKxCircularPatternFeatures::AddWithFlag(ObjectCollection* features, IDispatch* axis,
                                                VARIANT_BOOL defaultDirection, VARIANT count,
                                                VARIANT angle, VARIANT_BOOL spreadWithinAngle,
                                                VARIANT_BOOL alternate,
                                                CircularPatternFeature** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"axis", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  // A nonzero flag counts as true, so 1 and VARIANT_TRUE (-1) both pick the adjusting method, and
  // 0 picks the identical one.
  return Add(features, axis, defaultDirection, count, angle, spreadWithinAngle,
             alternate ? kAdjustToModelPatternCreation : kIdenticalPatternCreation, result);
}

HRESULT CKxCircularPatternFeatures::Add(ObjectCollection* features, IDispatch* axis,
                                        VARIANT_BOOL defaultDirection, VARIANT count, VARIANT angle,
                                        VARIANT_BOOL spreadWithinAngle, LONG creationMethod,
                                        CircularPatternFeature** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"axis", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KxCircularPatternRecord record;
  record.inputs.features = features;
  record.inputs.creationMethod = creationMethod;
  record.axis = axis;
  record.defaultDirection = defaultDirection != VARIANT_FALSE;
  record.count = count;
  record.angle = angle;
  record.spreadWithinAngle = spreadWithinAngle != VARIANT_FALSE;
  // The count and the angle are given again with their argument names and unit kinds, so that a
  // refusal from Create can be told in terms of the argument that the client passed.
  return KxNameTheRefusedMeasure(
      Factory(), Create(record, result),
      {{L"count", count, RDxUnitKind::kUnitless}, {L"angle", angle, RDxUnitKind::kAngle}});
}

namespace {

// The boundary of a definition, or none; E_FAIL for a boundary said to be there that is not.
HRESULT ReadBoundary(CircularPatternFeatureDefinition& definition, KxBoundaryObjects& held,
                     KxPatternBoundaryInputs& inputs) {
  VARIANT_BOOL has = VARIANT_FALSE;
  KX_TRY(definition.get_HasBoundary(&has));
  // Having no boundary is a success: held and inputs stay as the caller made them.
  if (has != VARIANT_TRUE) {
    return S_OK;
  }
  CComPtr<PatternBoundarySetting> setting;
  KX_TRY(definition.get_BoundarySetting(&setting));
  KX_REQUIRE(setting, E_FAIL);
  return KxReadBoundaryInputs(*setting, held, inputs);
}

}  // namespace

HRESULT CKxCircularPatternFeatures::AddByDefinition(CircularPatternFeatureDefinition* definition,
                                                    CircularPatternFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  CKxTransientCircularPatternFeatureDefinition* transient = nullptr;
  // The concrete class is needed for ReadIrregularInputs, which the definition's interface does
  // not offer; the other values are read through the interface.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, transient));
  KxCircularPatternRecord record;
  // This pointer and the ones below for axis, point and solids are locals of the whole method, so
  // the objects that the getters return stay referenced until Create is done.
  CComPtr<ObjectCollection> features;
  KX_TRY(definition->get_PatternedFeatures(&features));
  record.inputs.features = features;
  CComPtr<IDispatch> axis;
  KX_TRY(definition->get_RotationAxis(&axis));
  record.axis = axis;
  PatternCreationMethodEnum method = kIdenticalPatternCreation;
  KX_TRY(definition->get_CreationMethod(&method));
  record.inputs.creationMethod = method;
  // One variable serves three getters in turn. A failed read returns at once, so a value left by
  // one getter is not taken for the answer of the next.
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(definition->get_DefaultAxisDirection(&flag));
  record.defaultDirection = flag != VARIANT_FALSE;
  KX_TRY(definition->get_UsePointEntity(&flag));
  record.usePointEntity = flag != VARIANT_FALSE;
  CComPtr<IDispatch> point;
  KX_TRY(definition->get_PointEntity(&point));
  record.pointEntity = point;
  KX_TRY(definition->get_MidPlane(&flag));
  record.midPlane = flag != VARIANT_FALSE;
  KX_TRY(definition->get_OccurrenceCount(&record.count));
  KX_TRY(definition->get_Angle(&record.angle));
  PatternPositioningMethodEnum positioning = kFittedPatternPositioning;
  KX_TRY(definition->get_PositioningMethod(&positioning));
  // The record knows only spread or not: fitted positioning becomes true, and another method
  // becomes false.
  record.spreadWithinAngle = positioning == kFittedPatternPositioning;
  CComPtr<ObjectCollection> solids;
  KX_TRY(definition->get_ParticipatingSolids(&solids));
  LONG solidCount = 0;
  // Solids are optional. A collection that is absent, cannot be counted or has a count of 0 leaves
  // inputs.solids unset without failing the call; one solid is enough to pass the collection on.
  if (solids && SUCCEEDED(solids->get_Count(&solidCount)) && solidCount > 0) {
    record.inputs.solids = solids;
  }
  // Declared here and not inside ReadBoundary, so that what it holds lives until Create has used
  // the record.
  KxBoundaryObjects boundary;
  KX_TRY(ReadBoundary(*definition, boundary, record.boundary));
  // A set without items is as none.
  KX_TRY(transient->ReadIrregularInputs(record.irregular));
  // Create names its arguments, but this client set properties of a definition. The table
  // translates: a refusal about "count" or "its count" is told as one about OccurrenceCount.
  static constexpr KxPropertyOfArgument kProperties[] = {{L"axis", L"RotationAxis"},
                                                         {L"count", L"OccurrenceCount"},
                                                         {L"its count", L"OccurrenceCount"},
                                                         {L"angle", L"Angle"}};
  return KxNamePatternProperties(Create(record, result), kProperties);
}

HRESULT CKxCircularPatternFeatures::CreateDefinition(ObjectCollection* features, IDispatch* axis,
                                                     VARIANT_BOOL defaultDirection, VARIANT count,
                                                     VARIANT angle, VARIANT_BOOL spreadWithinAngle,
                                                     CircularPatternFeatureDefinition** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"axis", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxTransientCircularPatternFeatureDefinition> made =
      KxNew<CKxTransientCircularPatternFeatureDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // When Init refuses a value, the half-filled definition is released with its smart pointer and
  // the client's result stays null.
  KX_TRY(made->Init(features, axis, defaultDirection, count, angle, spreadWithinAngle));
  return KxHandOut(made, result);
}
