#include "features/surfaces/thicken/thicken_feature.h"

#include <algorithm>
#include <iterator>

#include "apikit/argument_refusal.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/arguments/variants.h"
#include "core/stock_members.h"
#include "dsgmodel/topology.h"
#include "featsvc/surfaces/offset_approximation.h"
#include "featsvc/surfaces/thicken_operations.h"
#include "idl/collections.h"
#include "idl/generic_object.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_surfaces.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter_object.h"

namespace {

// What the client asks to thicken: a work surface's sheet, or the faces of a collection.
HRESULT ReadInput(IDispatch* input, KxThickenInput& thicken) {
  const auto refuse = [] {
    return KxRefuseArgument(E_INVALIDARG, L"input", KxArgumentFault::kWrongKind,
                            L"a work surface or a collection of faces");
  };
  if (KxAnswersAny<WorkSurface>(input)) {
    const CComQIPtr<_IKxObjectSupport> support(input);
    KX_REQUIRE(support, E_FAIL);
    KxObjectHandle handle;
    KX_TRY(support->GetObject(&handle));
    KX_REQUIRE(handle.Node(), E_FAIL);
    thicken.sheet = handle.As<RDxBody>();
    return thicken.sheet ? S_OK : refuse();
  }
  KX_REQUIRE(KxAnswersAny<ObjectCollection>(input), refuse());
  return KxForEachItem(input, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswersAny<Face>(item), refuse());
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item), E_FAIL);
    const KxObjectHandle handle = KxGetObjectHandle(item);
    const auto* entity = handle.Detail<MIxENTITY>();
    KX_REQUIRE(entity && *entity, E_FAIL);
    thicken.faces.emplace_back(*entity);
    return S_OK;
  });
}

// A text is an expression; anything else a number in centimetres.
HRESULT ReadDistance(const VARIANT& distance, KxFeatureValue& value) {
  if ((distance.vt & ~VT_BYREF) == VT_BSTR) {
    return KxConvertVariant(distance, value.text);
  }
  return KxConvertVariant(distance, value.number);
}

}  // namespace

// The feature.

HRESULT CKxThickenFeature::get_Option1(VARIANT_BOOL* value) {
  return GetStateFlag(RDxThicken::kOption1, value);
}

HRESULT CKxThickenFeature::get_Option2(VARIANT_BOOL* value) {
  return GetStateFlag(RDxThicken::kOption2, value);
}

HRESULT CKxThickenFeature::get_Option3(VARIANT_BOOL* value) {
  return GetStateFlag(RDxThicken::kOption3, value);
}

HRESULT CKxThickenFeature::get_Direction(LONG* direction) {
  KX_CLEAR_OUT(direction);
  bool reversed = false;
  bool bothSides = false;
  KX_TRY(GetStateValue(RDxThicken::kReversed, reversed));
  KX_TRY(GetStateValue(RDxThicken::kBothSides, bothSides));
  if (bothSides) {
    return KxGetValue(kSymmetricExtentDirection, direction);
  }
  return KxGetValue(reversed ? kReversedExtentDirection : kDefaultExtentDirection, direction);
}

HRESULT CKxThickenFeature::put_Direction(LONG direction) {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KX_TRY(creator->Thickenings().SetThickenDirection(*feature, direction));
  return S_OK;
}

HRESULT CKxThickenFeature::get_Distance(Parameter** distance) {
  KX_CLEAR_OUT(distance);
  bool wholeBody = false;
  KX_TRY(GetStateValue(RDxThicken::kWholeBody, wholeBody));
  if (wholeBody) {
    return GetStateParameter(RDxThicken::kDistance, distance);
  }
  RDxThicknessOverrideSet* overrides = nullptr;
  KX_TRY(GetState(RDxThicken::kOverrides, overrides));
  const std::vector<RDxThicknessOverride*> items = overrides->GetOverrides();
  KX_REQUIRE(!items.empty() && items.front()->GetThickness(), E_FAIL);
  return KxGetParameterObject(*Factory(), items.front()->GetThickness(), distance);
}

HRESULT CKxThickenFeature::ListInputFaces(const RDxThicknessOverrideSet& overrides,
                                          KxObjectList& faces) {
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  for (const RDxThicknessOverride* item : overrides.GetOverrides()) {
    const RDxFaceSet* set = item->GetFaceSet();
    KX_REQUIRE(set, E_FAIL);
    for (RDxFace* face : RDxFragment::GetImmediateKindOfPredecessors<RDxFace>(*set)) {
      const std::vector<MIxENTITY> matches = face->GetEntities();
      CComPtr<IUnknown> object;
      if (matches.size() == 1) {
        KX_TRY(objects->ObjectFromEntity(matches.front(), nullptr, KX_IID_AND_OUT(&object)));
      } else {
        CComPtr<GenericObject> generic;
        KX_TRY(Factory()->GetGenericObject(face, &generic));
        KX_REQUIRE(generic, E_FAIL);
        object = generic;
      }
      faces.push_back(object);
    }
  }
  return S_OK;
}

HRESULT CKxThickenFeature::get_Faces(IDispatch** faces) {
  KX_CLEAR_OUT(faces);
  bool wholeBody = false;
  KX_TRY(GetStateValue(RDxThicken::kWholeBody, wholeBody));
  if (wholeBody) {
    RDxBody* body = nullptr;
    KX_TRY(GetState(RDxThicken::kBody, body));
    return Factory()->GetObjectFromRef(body, KX_IID_AND_OUT(faces));
  }
  RDxThicknessOverrideSet* overrides = nullptr;
  KX_TRY(GetState(RDxThicken::kOverrides, overrides));
  KxObjectList objects;
  KX_TRY(ListInputFaces(*overrides, objects));
  CComPtr<FaceCollection> collection;
  KX_TRY(KxCreate<CKxFaceCollection>(&collection, std::move(objects)));
  return collection.QueryInterface(faces);
}

HRESULT CKxThickenFeature::Reserved1() {
  return KxNotImplemented();
}

HRESULT CKxThickenFeature::get_Operation(LONG* operation) {
  return GetFeatureOperation(operation);
}

HRESULT CKxThickenFeature::put_Operation(LONG operation) {
  LONG current = 0;
  KX_TRY(GetFeatureOperation(&current));
  if (current == operation) {
    return S_OK;
  }
  return SetFeatureOperation(operation);
}

HRESULT CKxThickenFeature::ReadApproximationType(LONG& type) const {
  int value = 0;
  KX_TRY(GetStateValue(RDxThicken::kApproximation, value));
  const std::optional<LONG> code = KxOffsetApproximationCode(value);
  KX_REQUIRE(code, E_FAIL);
  type = *code;
  return S_OK;
}

HRESULT CKxThickenFeature::get_ApproximationType(LONG* type) {
  KX_CLEAR_OUT(type);
  return ReadApproximationType(*type);
}

HRESULT CKxThickenFeature::put_ApproximationType(LONG type) {
  LONG current = 0;
  KX_TRY(ReadApproximationType(current));
  if (current == type) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KX_TRY(creator->Thickenings().SetThickenApproximationType(*feature, type));
  return S_OK;
}

HRESULT CKxThickenFeature::ReadAutoTolerance(bool& automatic) const {
  int choice = 0;
  KX_TRY(GetStateValue(RDxThicken::kToleranceChoice, choice));
  KX_REQUIRE(choice == 0 || choice == 1, E_FAIL);
  automatic = choice == 0;
  return S_OK;
}

HRESULT CKxThickenFeature::get_ApproximationAutoTolerance(VARIANT_BOOL* automatic) {
  KX_CLEAR_OUT(automatic);
  bool value = false;
  KX_TRY(ReadAutoTolerance(value));
  return KxGetFlag(value, automatic);
}

HRESULT CKxThickenFeature::put_ApproximationAutoTolerance(VARIANT_BOOL automatic) {
  bool current = false;
  KX_TRY(ReadAutoTolerance(current));
  if ((current ? VARIANT_TRUE : VARIANT_FALSE) == automatic) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KX_TRY(creator->Thickenings().SetThickenApproximationAutoTolerance(*feature,
                                                                     automatic != VARIANT_FALSE));
  return S_OK;
}

HRESULT CKxThickenFeature::get_ApproximationTolerance(double* tolerance) {
  KX_CLEAR_OUT(tolerance);
  RDxReal* percent = nullptr;
  KX_TRY(GetState(RDxThicken::kTolerance, percent));
  return KxGetValue(percent->GetValue() / 100, tolerance);
}

HRESULT CKxThickenFeature::put_ApproximationTolerance(double tolerance) {
  KX_REQUIRE(tolerance >= 0.0 && tolerance <= 1.0,
             KxRefuseArgument(E_INVALIDARG, L"ApproximationTolerance", KxArgumentFault::kOutOfRange,
                              L"0 to 1"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  KX_TRY(creator->Thickenings().SetThickenApproximationTolerance(*feature, tolerance * 100));
  return S_OK;
}

// The collection.

HRESULT CKxThickenFeatures::Add(IDispatch* input, VARIANT distance, LONG direction, LONG operation,
                                VARIANT_BOOL option1, VARIANT_BOOL option2,
                                ThickenFeature** result) {
  return AddWithOption3(input, distance, direction, operation, option1, option2, VARIANT_FALSE,
                        result);
}

HRESULT CKxThickenFeatures::AddWithOption3(IDispatch* input, VARIANT distance, LONG direction,
                                           LONG operation, VARIANT_BOOL option1,
                                           VARIANT_BOOL option2, VARIANT_BOOL option3,
                                           ThickenFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(input, KxRefuseArgument(E_INVALIDARG, L"input", KxArgumentFault::kNotGiven));
  KxThickenInput thicken;
  KX_TRY(ReadInput(input, thicken));
  KX_TRY(ReadDistance(distance, thicken.distance));
  thicken.direction = direction;
  thicken.operation = operation;
  thicken.option1 = option1 != VARIANT_FALSE;
  thicken.option2 = option2 != VARIANT_FALSE;
  thicken.option3 = option3 != VARIANT_FALSE;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Thickenings().AddThicken(thicken, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}
