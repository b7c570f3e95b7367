/*
 * Makes rectangular patterns in a part or an assembly, from a list of arguments or from a
 * definition that the client filled in first. AddAlongTwoDirections fills in defaults and calls
 * AddWithFlag, which turns its flag into a creation method and calls Add. Add and AddByDefinition
 * both end in Create, the one step that reaches the feature service. A failure on the way back is
 * given the name of the argument, or of the definition's property, that the client set.
 */
#include "features/patterns/rectangular/rectangular_feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "featsvc/feature_service.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/hub/part_features.h"
#include "features/patterns/base/pattern_properties.h"
#include "features/patterns/rectangular/rectangular_feature_of.h"
#include "idl/workfeatures/work_axes.h"

// The member bodies in "rectangular_feature_of.h" are compiled for a part here. The header
// declares this instantiation extern, so files that use it rely on this line to link.
template class CKxRectangularPatternOf<CKxPartFeatureBase>;

// The collection.

HRESULT CKxRectangularPatternFeatures::CreatePath(IDispatch* curve, Path** result) {
  return KxCreatePathOnHub(this->OwnerAs<KxObject>(), curve, result);
}

HRESULT CKxRectangularPatternFeatures::Create(const KxRectangularPatternRecord& record,
                                              RectangularPatternFeature** result) {
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFragment* fragment = nullptr;
  // The order in the condition matters: a null factory stops it before the call, and a call that
  // succeeds but leaves the fragment null still ends in E_FAIL.
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetRootFragment(fragment)) && fragment, E_FAIL);
  // The assembly service wants the assembly itself, not its fragment, so the fragment's container
  // is cast, and a container of another class gives E_FAIL. A part's service takes the root
  // fragment as it is.
  if (!Side().IsPart()) {
    auto* assembly = KxMetaCast<RDxAssembly>(fragment->GetContainer());
    KX_REQUIRE(assembly, E_FAIL);
    RDxBodyModifyingFeature* made = nullptr;
    KX_TRY(service->AssemblyFeatures().CreateRectangularPattern(*assembly, record, made));
    return WrapNewFeature(made, result);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(service->Patterns().CreateRectangularPattern(*fragment, record, feature));
  return WrapNewFeature(feature, result);
}

HRESULT CKxRectangularPatternFeatures::Add(
    ObjectCollection* features, IDispatch* directionOneEntity, VARIANT_BOOL directionOneDefault,
    VARIANT countOne, VARIANT spacingOne, RectangularPatternSpacingTypeEnum spacingTypeOne,
    VARIANT startPointOne, VARIANT directionTwoEntity, VARIANT_BOOL directionTwoDefault,
    VARIANT countTwo, VARIANT spacingTwo, RectangularPatternSpacingTypeEnum spacingTypeTwo,
    VARIANT startPointTwo, LONG creationMethod, PatternOrientationEnum orientation,
    RectangularPatternFeature** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(directionOneEntity,
             KxRefuseArgument(E_INVALIDARG, L"directionOneEntity", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KxRectangularPatternRecord record;
  record.inputs.features = features;
  record.inputs.creationMethod = creationMethod;
  KxRectangularDirectionInputs& one = record.directions[0];
  one.entity = directionOneEntity;
  // Compared with VARIANT_FALSE rather than VARIANT_TRUE, which is -1, so that a client that
  // passes 1 for true is understood as well.
  one.naturalDirection = directionOneDefault != VARIANT_FALSE;
  one.count = countOne;
  one.spacing = spacingOne;
  // The code is converted but not tested here, unlike in CreateDefinition, which refuses an
  // unknown one itself.
  one.spacingType = KxRectangularSpacingOf(spacingTypeOne);
  // Orientation belongs to the whole pattern, as KxRectangularOrientationOf takes no direction.
  // The record carries it with the first direction, and none is set for the second.
  one.orientation = orientation;
  // The smart pointer stays in scope until Create has returned, so the start point lives as long
  // as the record is in use.
  CComPtr<IDispatch> startOne;
  KX_TRY(KxReadOptional(startPointOne, startOne));
  one.startPoint = startOne;
  KxRectangularDirectionInputs& two = record.directions[1];
  // The second direction is optional, so its entity arrives as a VARIANT and is read like a start
  // point. Both pointers begin null, and the count and spacing of this direction go into the
  // record whether or not it has an entity.
  CComPtr<IDispatch> entityTwo;
  CComPtr<IDispatch> startTwo;
  KX_TRY(KxReadOptional(directionTwoEntity, entityTwo));
  KX_TRY(KxReadOptional(startPointTwo, startTwo));
  two.entity = entityTwo;
  two.naturalDirection = directionTwoDefault != VARIANT_FALSE;
  two.count = countTwo;
  two.spacing = spacingTwo;
  two.spacingType = KxRectangularSpacingOf(spacingTypeTwo);
  two.startPoint = startTwo;
  // Create runs first, as an argument of this call. The table then pairs each measure's argument
  // name with the value given and its unit kind: counts have no unit, spacings are lengths.
  return KxNameTheRefusedMeasure(Factory(), Create(record, result),
                                 {{L"countOne", countOne, RDxUnitKind::kUnitless},
                                  {L"spacingOne", spacingOne, RDxUnitKind::kLength},
                                  {L"countTwo", countTwo, RDxUnitKind::kUnitless},
                                  {L"spacingTwo", spacingTwo, RDxUnitKind::kLength}});
}

HRESULT CKxRectangularPatternFeatures::AddWithFlag(
    ObjectCollection* features, IDispatch* directionOneEntity, VARIANT_BOOL directionOneDefault,
    VARIANT countOne, VARIANT spacingOne, RectangularPatternSpacingTypeEnum spacingTypeOne,
    VARIANT startPointOne, VARIANT directionTwoEntity, VARIANT_BOOL directionTwoDefault,
    VARIANT countTwo, VARIANT spacingTwo, RectangularPatternSpacingTypeEnum spacingTypeTwo,
    VARIANT startPointTwo, VARIANT_BOOL alternate, PatternOrientationEnum orientation,
    RectangularPatternFeature** result) {
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(directionOneEntity,
             KxRefuseArgument(E_INVALIDARG, L"directionOneEntity", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  // VARIANT_TRUE gives kAdjustToModelPatternCreation and VARIANT_FALSE gives
  // kIdenticalPatternCreation; a client that wants another method has to call Add.
  const LONG method = alternate ? kAdjustToModelPatternCreation : kIdenticalPatternCreation;
  // Built from a pointer of its own interface type, the smart pointer just adds a reference, which
  // keeps the collection alive until Add has returned.
  CComQIPtr<RectangularPatternFeatures> self(static_cast<RectangularPatternFeatures*>(this));
  KX_REQUIRE(self, E_FAIL);
  return self->Add(features, directionOneEntity, directionOneDefault, countOne, spacingOne,
                   spacingTypeOne, startPointOne, directionTwoEntity, directionTwoDefault, countTwo,
                   spacingTwo, spacingTypeTwo, startPointTwo, method, orientation, result);
}

HRESULT CKxRectangularPatternFeatures::AddAlongTwoDirections(
    ObjectCollection* features, IDispatch* directionOneEntity, VARIANT_BOOL directionOneDefault,
    VARIANT countOne, VARIANT spacingOne, IDispatch* directionTwoEntity,
    VARIANT_BOOL directionTwoDefault, VARIANT countTwo, VARIANT spacingTwo, VARIANT_BOOL alternate,
    RectangularPatternFeature** result) {
  CComVariant entityTwo;
  // A null entity has to leave the variant empty. Assigning the null pointer would make it a
  // VT_DISPATCH that holds null, which is not the same as an argument left out.
  if (directionTwoEntity)
    entityTwo = directionTwoEntity;
  // The empty variants stand for the two start points that this form does not take. These
  // temporaries last until the whole call has returned, so passing them on by value is sound.
  return AddWithFlag(features, directionOneEntity, directionOneDefault, countOne, spacingOne,
                     kDefaultRectangularPatternSpacing, CComVariant(), entityTwo,
                     directionTwoDefault, countTwo, spacingTwo, kDefaultRectangularPatternSpacing,
                     CComVariant(), alternate, kIdenticalPatternOrientation, result);
}

HRESULT CKxRectangularPatternFeatures::CreateDefinition(
    ObjectCollection* features, IDispatch* directionOneEntity, VARIANT_BOOL directionOneDefault,
    VARIANT countOne, VARIANT spacingOne, RectangularPatternSpacingTypeEnum spacingTypeOne,
    RectangularPatternFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(features, KxRefuseArgument(E_INVALIDARG, L"features", KxArgumentFault::kNotGiven));
  KX_REQUIRE(directionOneEntity,
             KxRefuseArgument(E_INVALIDARG, L"directionOneEntity", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  const bool alongAxis = KxAnswersAny<WorkAxis>(directionOneEntity);
  // The pattern itself refuses that fit along a work axis: said here as Add says it.
  KX_REQUIRE(spacingTypeOne != kFitToPathLengthRectangularPatternSpacing || !alongAxis,
             KxFailBecauseOf(E_INVALIDARG, L"spacingTypeOne",
                             L" fits the occurrences to a path's length, and a work axis that "
                             L"the pattern follows has no path length to fit"));
  // This test comes after the one for work axes, so a known code that does not suit the entity
  // gets its own explanation. Fit to path length passes both tests with an entity that is no work
  // axis, while a code outside the three is refused here.
  KX_REQUIRE(spacingTypeOne == kDefaultRectangularPatternSpacing ||
                 spacingTypeOne == kFitRectangularPatternSpacing ||
                 spacingTypeOne == kFitToPathLengthRectangularPatternSpacing,
             KxRefuseArgument(E_INVALIDARG, L"spacingTypeOne", KxArgumentFault::kUnknownCode));
  CComPtr<CKxTransientRectangularPatternFeatureDefinition> made;
  KX_TRY(CKxTransientRectangularPatternFeatureDefinition::Create(
      *this, features, directionOneEntity, directionOneDefault, countOne, spacingOne,
      spacingTypeOne, made));
  // QueryInterface adds the client's reference, and `made` drops its own on return, which leaves
  // the client as the holder of the definition.
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxRectangularPatternFeatures::AddByDefinition(
    RectangularPatternFeatureDefinition* definition, RectangularPatternFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  CKxTransientRectangularPatternFeatureDefinition* given = nullptr;
  // `given` is a plain pointer that is not released here; the client's own reference to the
  // definition keeps it alive during the call.
  KX_TRY(KxReadClientsDefinition(definition, E_FAIL, given));
  // The creation holds references to the objects that its record points to, so it must outlive the
  // call to Create below.
  KxRectangularCreation creation;
  KX_TRY(given->ReadForCreation(creation));
  // Refusals speak of Add's arguments, which a client of a definition never passed, so each name
  // is matched with the property that set the value: "countTwo" becomes "DirectionTwoCount". The
  // counts are listed twice because a refusal can also name them in words.
  static constexpr KxPropertyOfArgument kProperties[] = {
      {L"directionOneEntity", L"DirectionOneEntity"},
      {L"startPointOne", L"DirectionOneStartPoint"},
      {L"countOne", L"DirectionOneCount"},
      {L"the first direction's count", L"DirectionOneCount"},
      {L"spacingOne", L"DirectionOneSpacing"},
      {L"spacingTypeOne", L"DirectionOneSpacingType"},
      {L"directionTwoEntity", L"DirectionTwoEntity"},
      {L"startPointTwo", L"DirectionTwoStartPoint"},
      {L"countTwo", L"DirectionTwoCount"},
      {L"the second direction's count", L"DirectionTwoCount"},
      {L"spacingTwo", L"DirectionTwoSpacing"},
      {L"spacingTypeTwo", L"DirectionTwoSpacingType"}};
  return KxNamePatternProperties(Create(creation.record, result), kProperties);
}
