#include "features/surfaces/sculpt/sculpt_feature.h"

#include <array>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "core/arguments/collections.h"
#include "core/arguments/variants.h"
#include "dsgmodel/body.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/part.h"
#include "featsvc/surfaces/sculpt_operations.h"
#include "features/base/body_inputs.h"
#include "idl/collections.h"
#include "idl/features/extents.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_surfaces.h"

namespace {

// The client's direction codes in the order of the internal values.
constexpr std::array<LONG, 3> kDirectionCodes = {kSymmetricExtentDirection, kDefaultExtentDirection,
                                                 kReversedExtentDirection};

bool IsSculptLimit(IUnknown* surface) {
  return KxAnswersAny<WorkPlane, WorkSurface>(surface);
}

}  // namespace

// A sculpt surface.

CKxSculptSurface::CKxSculptSurface(CKxSculptFeatures& owner, IUnknown* surface, LONG direction)
    : KxAutomation(owner), surface_(surface), direction_(direction) {}

HRESULT CKxSculptSurface::GetLimit(RSeIDed*& limit, LONG& direction, HRESULT whenNull) const {
  const CComQIPtr<_IKxObjectSupport> support(surface_);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  const HRESULT read = support->GetObject(&handle);
  if (FAILED(read)) {
    return whenNull == S_OK ? read : E_FAIL;
  }
  KX_REQUIRE(handle.Node() || whenNull == S_OK, whenNull);
  limit = handle.Node();
  direction = direction_;
  return S_OK;
}

HRESULT CKxSculptSurface::get_Direction(LONG* direction) {
  return KxGetValue(direction_, direction);
}

HRESULT CKxSculptSurface::put_Direction(LONG direction) {
  direction_ = direction;
  return S_OK;
}

HRESULT CKxSculptSurface::get_Surface(IDispatch** surface) {
  KX_CLEAR_OUT(surface);
  return surface_.QueryInterface(surface);
}

HRESULT CKxSculptSurface::put_Surface(IUnknown* surface) {
  KX_REQUIRE(IsSculptLimit(surface),
             KxRefuseArgument(E_INVALIDARG, L"Surface", KxArgumentFault::kWrongKind));
  surface_ = surface;
  return S_OK;
}

HRESULT KxReadSculptSurfaces(IUnknown* surfaces, HRESULT whenNull, KxSculptLimits& limits) {
  return KxForEachItem(surfaces, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item), E_FAIL);
    const auto* surface = dynamic_cast<CKxSculptSurface*>(KxObject::From(item));
    KX_REQUIRE(surface, E_FAIL);
    RSeIDed* limit = nullptr;
    LONG direction = 0;
    KX_TRY(surface->GetLimit(limit, direction, whenNull));
    limits.entities.push_back(limit);
    limits.directions.push_back(direction);
    return S_OK;
  });
}

// The feature.

HRESULT CKxSculptFeature::get_PrimaryFlag(VARIANT_BOOL* value) {
  return GetStateFlag(RDxFillDrain::kPrimaryFlag, value);
}

HRESULT CKxSculptFeature::put_PrimaryFlag(VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Sculpts().SetSculptPrimaryFlag(*feature, value != VARIANT_FALSE);
}

HRESULT CKxSculptFeature::get_Surfaces(ObjectCollection** surfaces) {
  KX_CLEAR_OUT(surfaces);
  RDxFillDrainLimitEntitySet* set = nullptr;
  KX_TRY(GetState(RDxFillDrain::kLimits, set));
  const std::vector<RDxFillDrainLimitEntity*> limits = set->GetLimits();
  // The model keeps no sculpt without limits, so there is nothing to fill an empty set from.
  KX_REQUIRE(!limits.empty(), E_FAIL);
  const CComPtr<CKxSculptFeatures> owner = Hub().GetCollection<CKxSculptFeatures>();
  KX_REQUIRE(owner, E_FAIL);
  KxObjectList objects;
  for (const RDxFillDrainLimitEntity* limit : limits) {
    RDxNode* entity = limit->GetEntity();
    KX_REQUIRE(KxIsA<RDxPlane>(entity) || KxIsA<RDxBody>(entity), E_FAIL);
    CComPtr<IDispatch> surface;
    KX_REQUIRE(SUCCEEDED(WrapInContext(entity, KX_IID_AND_OUT(&surface))), E_FAIL);
    const int direction = limit->GetDirection();
    KX_REQUIRE(direction >= 0 && direction < static_cast<int>(kDirectionCodes.size()), E_FAIL);
    const CComPtr<CKxSculptSurface> made =
        KxNew<CKxSculptSurface>(*owner, surface, kDirectionCodes[direction]);
    KX_REQUIRE(made, E_OUTOFMEMORY);
    objects.push_back(made->Identity());
  }
  return KxCreate<CKxObjectCollection>(surfaces, std::move(objects));
}

HRESULT CKxSculptFeature::put_Surfaces(IUnknown* surfaces) {
  KX_REQUIRE(surfaces, KxRefuseArgument(E_INVALIDARG, L"Surfaces", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KxSculptLimits limits;
  KX_TRY(KxNameTheArgument(KxReadSculptSurfaces(surfaces, E_FAIL, limits), L"surfaces"));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Hub().GetFeatureCreator(creator));
  KX_REQUIRE(
      SUCCEEDED(creator->Sculpts().SetSculptSurfaces(*feature, limits.entities, limits.directions)),
      E_FAIL);
  return S_OK;
}

HRESULT CKxSculptFeature::ReadOperation(LONG& operation) const {
  bool primary = false;
  bool addsMaterial = false;
  KX_TRY(GetStateValue(RDxFillDrain::kPrimaryFlag, primary));
  KX_TRY(GetStateValue(RDxFillDrain::kAddsMaterial, addsMaterial));
  if (!primary && !addsMaterial) {
    operation = kCutOperation;
  } else {
    operation = IsBodyBaseFeature() ? kNewBodyOperation : kJoinOperation;
  }
  return S_OK;
}

HRESULT CKxSculptFeature::get_Operation(LONG* operation) {
  KX_TRY(KxGetValue(kJoinOperation, operation));
  return ReadOperation(*operation);
}

HRESULT CKxSculptFeature::put_Operation(LONG operation) {
  LONG current = 0;
  KX_TRY(ReadOperation(current));
  if (current == operation) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Sculpts().SetSculptOperation(*feature, operation);
}

// The collection.

HRESULT CKxSculptFeatures::Add(IUnknown* surfaces, VARIANT_BOOL primaryFlag,
                               SculptFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(surfaces, KxRefuseArgument(E_INVALIDARG, L"surfaces", KxArgumentFault::kNotGiven));
  KxSculptLimits limits;
  KX_TRY(KxNameTheArgument(KxReadSculptSurfaces(surfaces, E_FAIL, limits), L"surfaces"));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_REQUIRE(SUCCEEDED(creator->Sculpts().AddSculpt(limits.entities, limits.directions,
                                                    primaryFlag != VARIANT_FALSE, feature)),
             E_FAIL);
  return WrapNewFeature(feature, result);
}

HRESULT CKxSculptFeatures::CreateSculptSurface(IUnknown* surface, LONG direction,
                                               SculptSurface** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(IsSculptLimit(surface),
             KxRefuseArgument(E_INVALIDARG, L"surface", KxArgumentFault::kWrongKind));
  return KxHandOutMade(KxNew<CKxSculptSurface>(*this, surface, direction), KX_IID_AND_OUT(result));
}

HRESULT CKxSculptFeatures::AddWithBody(IUnknown* surfaces, LONG option, VARIANT body,
                                       SculptFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(surfaces, KxRefuseArgument(E_INVALIDARG, L"surfaces", KxArgumentFault::kNotGiven));
  KxSculptLimits limits;
  KX_TRY(KxNameTheArgument(KxReadSculptSurfaces(surfaces, S_OK, limits), L"surfaces"));
  KxPartBody changed;
  if (!KxIsMissing(body)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(body, object));
    KX_REQUIRE(KxAnswersAny<SurfaceBody>(object),
               KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kWrongKind));
    RDxPart* part = nullptr;
    KX_TRY(KxGetDocumentPart(*Factory(), part));
    KX_TRY(
        KxResolvePartBody(object, *part, changed, {.withoutSupport = E_FAIL, .notInPart = E_FAIL}));
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_REQUIRE(SUCCEEDED(creator->Sculpts().AddSculptWithBody(limits.entities, limits.directions,
                                                            option, changed.body, feature)),
             E_FAIL);
  return WrapNewFeature(feature, result);
}
