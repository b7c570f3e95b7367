#include "annotations/gdt/tolerance/tolerance_lookups.h"

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/core/lookups.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/tolerance/drf_definitions.h"
#include "annotations/gdt/tolerance/tolerance_feature.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "core/explained_refusal.h"
#include "idl/annotations/annotations.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"

namespace {

// The face that a client's item stands for, seen directly.
HRESULT ReadToleranceFeatureFace(IUnknown* item, MIxENTITY& face) {
  KX_REQUIRE(KxAnswers(item, IidOf<Face>()), E_INVALIDARG);
  FBxPathedObject pathed;
  KX_REQUIRE(SUCCEEDED(KxGetPathedObject(item, pathed)), E_FAIL);
  const FBxObject* object = pathed.Object();
  const MIxFBxObject* modeled = object ? object->MIxObj() : nullptr;
  KX_REQUIRE(modeled && modeled->Entity(), E_FAIL);
  face = modeled->Entity();
  return S_OK;
}

HRESULT AppendToleranceFeatureChild(IUnknown* item, KxToleranceFeatureRecord& record) {
  RSeIDed* internal = KxGetInternalObject(item);
  KX_REQUIRE(internal, E_FAIL);
  auto* child = KxMetaCast<RDxConstraint>(internal);
  KX_REQUIRE(child, E_INVALIDARG);
  record.children.push_back(child);
  return S_OK;
}

// Every item of an enumerator of the definition, in order.
template <class Item, class Enumerator>
HRESULT AppendToleranceFeatureChildren(Enumerator* items, KxToleranceFeatureRecord& record) {
  KX_REQUIRE(items, E_FAIL);
  LONG count = 0;
  KX_TRY(items->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComVariant position(index);
    CComPtr<Item> item;
    KX_TRY(items->get_Item(position, &item));
    KX_TRY(AppendToleranceFeatureChild(item, record));
  }
  return S_OK;
}

}  // namespace

namespace Kx3daUtil {

HRESULT GetDatumFeatureOfToleranceFeature(ModelToleranceFeature* feature,
                                          DUx3daDatumFeature*& datumFeature) {
  datumFeature = nullptr;
  if (!feature) {
    return S_OK;
  }
  auto* object = dynamic_cast<CKxModelToleranceFeature*>(KxObject::From(feature));
  KX_REQUIRE(object, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                                      L"a tolerance feature of this library"));
  DUx3daToleranceFeature* internal = nullptr;
  KX_TRY(object->GetToleranceFeature(internal));
  const std::vector<DUx3daDatumFeature*> features = internal->GetDatumFeatures();
  KX_REQUIRE(!features.empty(), KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                                                 L"a tolerance feature that has a datum"));
  datumFeature = features.front();
  return S_OK;
}

HRESULT CheckToleranceFeatureHasDatum(ModelToleranceFeature* feature) {
  DUx3daDatumFeature* datumFeature = nullptr;
  return FAILED(GetDatumFeatureOfToleranceFeature(feature, datumFeature)) ? E_FAIL : S_OK;
}

HRESULT ReadDatumReferenceFrameDefinition(ModelDatumReferenceFrameDefinition* definition,
                                          KxDatumReferenceFrameRecord& record) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KxDatumReferenceFrameRecord read;
  CComPtr<ModelToleranceFeature> datums[DUx3daDRF::kSlots];
  KX_TRY(definition->get_DatumA(&datums[0]));
  KX_TRY(definition->get_CoDatumA(&datums[1]));
  KX_TRY(definition->get_DatumB(&datums[2]));
  KX_TRY(definition->get_CoDatumB(&datums[3]));
  KX_TRY(definition->get_DatumC(&datums[4]));
  KX_TRY(definition->get_CoDatumC(&datums[5]));
  for (std::size_t slot = 0; slot < DUx3daDRF::kSlots; ++slot) {
    DUx3daDatumFeature* feature = nullptr;
    KX_TRY(KxRecode(KxNameTheArgument(GetDatumFeatureOfToleranceFeature(datums[slot], feature),
                                      KxDrfSlotName(static_cast<KxDrfSlot>(slot))),
                    E_FAIL));
    read.features[slot] = feature;
  }
  DatumModifierEnum modifiers[DUx3daDRF::kSlots] = {};
  KX_TRY(definition->get_ModifierA(&modifiers[0]));
  KX_TRY(definition->get_CoModifierA(&modifiers[1]));
  KX_TRY(definition->get_ModifierB(&modifiers[2]));
  KX_TRY(definition->get_CoModifierB(&modifiers[3]));
  KX_TRY(definition->get_ModifierC(&modifiers[4]));
  KX_TRY(definition->get_CoModifierC(&modifiers[5]));
  for (std::size_t slot = 0; slot < DUx3daDRF::kSlots; ++slot) {
    read.modifiers[slot] = ToInternalDatumModifier(modifiers[slot]);
  }
  // The definition stores any object as its coordinate system: what is no matrix is refused here.
  const auto noMatrix = [] {
    return KxRefuseArgument(E_FAIL, L"Ucs", KxArgumentFault::kWrongKind, L"a matrix");
  };
  CComPtr<Matrix> ucs;
  KX_REQUIRE(SUCCEEDED(definition->get_Ucs(&ucs)) && ucs, noMatrix());
  KX_REQUIRE(SUCCEEDED(KxReadTransient(ucs, read.matrix)), noMatrix());
  record = std::move(read);
  return S_OK;
}

HRESULT ReadToleranceFeatureDefinition(ModelToleranceFeatureDefinition* definition,
                                       KxToleranceFeatureRecord& record) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KxToleranceFeatureRecord read;
  ToleranceFeatureTypeEnum type = kFirstToleranceFeature;
  KX_TRY(definition->get_FeatureType(&type));
  read.featureType = type;

  CComPtr<FaceCollection> faces;
  KX_TRY(definition->get_Faces(&faces));
  KX_REQUIRE(faces, E_FAIL);
  LONG count = 0;
  KX_TRY(faces->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(faces->get_Item(index, &item));
    KX_TRY(ReadToleranceFeatureFace(item, read.faces.emplace_back()));
  }

  CComPtr<ModelAnnotationsEnumerator> annotations;
  KX_TRY(definition->get_Annotations(&annotations));
  KX_TRY(AppendToleranceFeatureChildren<ModelAnnotation>(annotations.p, read));
  CComPtr<ModelDatum> datum;
  KX_TRY(definition->get_Datum(&datum));
  if (datum) {
    KX_TRY(AppendToleranceFeatureChild(datum, read));
  }
  CComPtr<ModelToleranceFeaturesEnumerator> children;
  KX_TRY(definition->get_ChildFeatures(&children));
  KX_TRY(AppendToleranceFeatureChildren<ModelToleranceFeature>(children.p, read));
  record = std::move(read);
  return S_OK;
}

HRESULT DeleteObjectList(CCalvoraPvtFactory& factory, const std::vector<RDxNode*>& objects) {
  return DeleteObjects(factory, objects);
}

}  // namespace Kx3daUtil
