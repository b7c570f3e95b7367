#include "features/patterns/rectangular/rectangular_feature.h"

#include "apikit/get_value.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "featsvc/patterns/pattern_operations.h"
#include "idl/workfeatures/work_axes.h"

namespace {

using Rectangular = RDxRectangularPattern;

// The first direction is 1 to the host, the second 2.

}  // namespace

// The feature.

HRESULT CKxRectangularPatternFeature::GetRectangular(RDxRectangularPattern*& pattern) const {
  pattern = KxMetaCast<RDxRectangularPattern>(GetInternalFeature());
  return pattern ? S_OK : E_FAIL;
}

HRESULT CKxRectangularPatternFeature::GetDirection(int direction,
                                                   RDxRectangularPattern*& pattern) const {
  KX_TRY(GetRectangular(pattern));
  return direction == kFirstDirection || pattern->HasDirectionTwo() ? S_OK : E_FAIL;
}

HRESULT CKxRectangularPatternFeature::get_Definition(RectangularPatternFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(definition_.GetOrCreate(*this), result);
}

HRESULT CKxRectangularPatternFeature::GetEntityOf(int direction, IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<RectangularPatternFeatureDefinition> definition;
  KX_TRY(get_Definition(&definition));
  return direction == kFirstDirection ? definition->get_DirectionOneEntity(result)
                                      : definition->get_DirectionTwoEntity(result);
}

HRESULT CKxRectangularPatternFeature::GetStartPointOf(int direction, IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<RectangularPatternFeatureDefinition> definition;
  KX_TRY(get_Definition(&definition));
  return direction == kFirstDirection ? definition->get_DirectionOneStartPoint(result)
                                      : definition->get_DirectionTwoStartPoint(result);
}

HRESULT CKxRectangularPatternFeature::GetCountOf(int direction, Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  if (!KxHasRectangularDirection(*pattern, direction))
    return S_OK;
  return GetStateParameter(Rectangular::DirectionOf(direction).count, result);
}

HRESULT CKxRectangularPatternFeature::GetSpacingOf(int direction, Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxRectangularPattern* pattern = nullptr;
  KX_TRY(GetRectangular(pattern));
  if (direction == kSecondDirection && !pattern->HasDirectionTwo())
    return S_OK;
  return GetStateParameter(Rectangular::DirectionOf(direction).spacing, result);
}

HRESULT CKxRectangularPatternFeature::get_DirectionOneEntity(IDispatch** result) {
  return GetEntityOf(kFirstDirection, result);
}

HRESULT CKxRectangularPatternFeature::put_DirectionOneEntity(IDispatch* entity) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneEntity(entity);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionOneDefault(VARIANT_BOOL* natural) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionOneDefault(natural);
  });
}

HRESULT CKxRectangularPatternFeature::put_DirectionOneDefault(VARIANT_BOOL natural) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneDefault(natural);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionOneCount(Parameter** result) {
  return GetCountOf(kFirstDirection, result);
}

HRESULT CKxRectangularPatternFeature::get_DirectionOneSpacing(Parameter** result) {
  return GetSpacingOf(kFirstDirection, result);
}

HRESULT CKxRectangularPatternFeature::get_DirectionOneSpacingType(
    RectangularPatternSpacingTypeEnum* type) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionOneSpacingType(type);
  });
}

HRESULT CKxRectangularPatternFeature::put_DirectionOneSpacingType(
    RectangularPatternSpacingTypeEnum type) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneSpacingType(type);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionOneStartPoint(IDispatch** result) {
  return GetStartPointOf(kFirstDirection, result);
}

HRESULT CKxRectangularPatternFeature::put_DirectionOneStartPoint(IDispatch* point) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneStartPoint(point);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionTwoEntity(IDispatch** result) {
  return GetEntityOf(kSecondDirection, result);
}

// A null entity takes the second direction away.
HRESULT CKxRectangularPatternFeature::put_DirectionTwoEntity(IDispatch* entity) {
  return EditPattern([&](IKxPatternEdits& edits, RDxPattern& pattern) {
    return edits.SetPatternDirectionEntity(pattern, kSecondDirection, entity);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionTwoDefault(VARIANT_BOOL* natural) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionTwoDefault(natural);
  });
}

HRESULT CKxRectangularPatternFeature::put_DirectionTwoDefault(VARIANT_BOOL natural) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionTwoDefault(natural);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionTwoCount(Parameter** result) {
  return GetCountOf(kSecondDirection, result);
}

HRESULT CKxRectangularPatternFeature::get_DirectionTwoSpacing(Parameter** result) {
  return GetSpacingOf(kSecondDirection, result);
}

HRESULT CKxRectangularPatternFeature::get_DirectionTwoSpacingType(
    RectangularPatternSpacingTypeEnum* type) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionTwoSpacingType(type);
  });
}

HRESULT CKxRectangularPatternFeature::put_DirectionTwoSpacingType(
    RectangularPatternSpacingTypeEnum type) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionTwoSpacingType(type);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionTwoStartPoint(IDispatch** result) {
  return GetStartPointOf(kSecondDirection, result);
}

HRESULT CKxRectangularPatternFeature::put_DirectionTwoStartPoint(IDispatch* point) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionTwoStartPoint(point);
  });
}

HRESULT CKxRectangularPatternFeature::get_OrientationMethod(PatternOrientationEnum* method) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_OrientationMethod(method);
  });
}

HRESULT CKxRectangularPatternFeature::put_OrientationMethod(PatternOrientationEnum method) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_OrientationMethod(method);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionOneMidPlane(VARIANT_BOOL* value) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionOneMidPlane(value);
  });
}

HRESULT CKxRectangularPatternFeature::put_DirectionOneMidPlane(VARIANT_BOOL value) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionOneMidPlane(value);
  });
}

HRESULT CKxRectangularPatternFeature::get_DirectionTwoMidPlane(VARIANT_BOOL* value) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.get_DirectionTwoMidPlane(value);
  });
}

HRESULT CKxRectangularPatternFeature::put_DirectionTwoMidPlane(VARIANT_BOOL value) {
  return ThroughDefinition([&](CKxRectangularPatternFeatureDefinition& definition) {
    return definition.put_DirectionTwoMidPlane(value);
  });
}

HRESULT CKxRectangularPatternFeature::AddParticipant(ComponentOccurrence*) {
  return E_NOTIMPL;
}

// The collection.

HRESULT CKxRectangularPatternFeatures::CreatePath(IDispatch* curve, Path** result) {
  return Hub().CreatePath(curve, result);
}

HRESULT CKxRectangularPatternFeatures::Create(const KxRectangularPatternRecord& record,
                                              RectangularPatternFeature** result) {
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFragment* fragment = nullptr;
  KX_TRY(Hub().Factory()->GetRootFragment(fragment));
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
  KX_REQUIRE(features && directionOneEntity && result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KxRectangularPatternRecord record;
  record.inputs.features = features;
  record.inputs.creationMethod = creationMethod;
  KxRectangularDirectionInputs& one = record.directions[0];
  one.entity = directionOneEntity;
  one.naturalDirection = directionOneDefault != VARIANT_FALSE;
  one.count = countOne;
  one.spacing = spacingOne;
  one.spacingType = KxRectangularSpacingOf(spacingTypeOne);
  one.orientation = orientation;
  CComPtr<IDispatch> startOne;
  KX_TRY(KxReadOptional(startPointOne, startOne));
  one.startPoint = startOne;
  KxRectangularDirectionInputs& two = record.directions[1];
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
  return Create(record, result);
}

HRESULT CKxRectangularPatternFeatures::AddWithFlag(
    ObjectCollection* features, IDispatch* directionOneEntity, VARIANT_BOOL directionOneDefault,
    VARIANT countOne, VARIANT spacingOne, RectangularPatternSpacingTypeEnum spacingTypeOne,
    VARIANT startPointOne, VARIANT directionTwoEntity, VARIANT_BOOL directionTwoDefault,
    VARIANT countTwo, VARIANT spacingTwo, RectangularPatternSpacingTypeEnum spacingTypeTwo,
    VARIANT startPointTwo, VARIANT_BOOL alternate, PatternOrientationEnum orientation,
    RectangularPatternFeature** result) {
  KX_REQUIRE(features && directionOneEntity && result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  const LONG method = alternate ? kAdjustToModelPatternCreation : kIdenticalPatternCreation;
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
  if (directionTwoEntity)
    entityTwo = directionTwoEntity;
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
  KX_REQUIRE(features && directionOneEntity, E_INVALIDARG);
  KX_REQUIRE(Factory(), E_FAIL);
  const bool alongAxis = KxAnswersAny<WorkAxis>(directionOneEntity);
  KX_REQUIRE(spacingTypeOne == kDefaultRectangularPatternSpacing ||
                 spacingTypeOne == kFitRectangularPatternSpacing ||
                 (spacingTypeOne == kFitToPathLengthRectangularPatternSpacing && !alongAxis),
             E_INVALIDARG);
  CComPtr<CKxTransientRectangularPatternFeatureDefinition> made;
  KX_TRY(CKxTransientRectangularPatternFeatureDefinition::Create(
      *this, features, directionOneEntity, directionOneDefault, countOne, spacingOne,
      spacingTypeOne, made));
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxRectangularPatternFeatures::AddByDefinition(
    RectangularPatternFeatureDefinition* definition, RectangularPatternFeature** result) {
  KX_REQUIRE(definition && result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  auto* given =
      dynamic_cast<CKxTransientRectangularPatternFeatureDefinition*>(KxObject::From(definition));
  KX_REQUIRE(given, E_FAIL);
  KxRectangularCreation creation;
  KX_TRY(given->ReadForCreation(creation));
  return Create(creation.record, result);
}
