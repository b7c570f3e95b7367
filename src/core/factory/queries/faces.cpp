// What made a face.

#include <algorithm>

#include "apikit/object_list.h"
#include "basekit/part_representation.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/model/matching.h"
#include "core/model/owners.h"
#include "core/own_object.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/features/feature_lookup.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/curve2.h"
#include "features/patterns/reference/reference_feature.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"
#include "sheetmodel/flat_pattern.h"

namespace {

// A pathed object of this type names a face of the source as it stands.
constexpr LONG kSourceFaceObjectType = 0x4002730;

HRESULT GetPartFragment(const CCalvoraPvtFactory& factory, RDxFragment*& fragment) {
  RDxComplexTemplate* root = nullptr;
  factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root);
  KX_REQUIRE(KxIsA<RDxPart>(root), E_FAIL);
  fragment = root->GetFragment();
  return S_OK;
}

// The object of what clients see in a feature's place, or of one element of that.
HRESULT GetPresentedElement(CCalvoraPvtFactory& factory, RDxNode* feature, std::uint32_t element,
                            REFIID iid, void** result) {
  RDxNode* presented = nullptr;
  KX_TRY(KxGetPresentedFeature(feature, presented));
  const RDxFBxObject pick(presented, presented->GetTypeCode(), static_cast<LONG>(element));
  return factory.GetObjectFromPathedObject(FBxPathedObject(pick), iid, result);
}

// The feature that last had a hand in a face. S_FALSE while the API works in the flat pattern.
HRESULT KxGetFeatureOfFace(CCalvoraPvtFactory& factory, const MIxFACE* face,
                           CComPtr<IUnknown>& object) {
  KX_REQUIRE(face && *face, E_INVALIDARG);
  KX_REQUIRE(UTxUtil::GetPartRepID() != kFlatPatternRepID, S_FALSE);
  RDxFragment* root = nullptr;
  KX_TRY(GetPartFragment(factory, root));

  auto* feature = RDxFeatureUtil::GetFeatureFromRootFragment(*root, face->GetFeatureIdStack());
  if (feature && feature->GetTemplateGUID() == RDxBodyInitializer::g_guid) {
    feature = RDxFeatureUtil::GetFeatureFromRootFragment(*root, face->GetFeatureTag());
  }
  return GetPresentedElement(factory, feature, 0, kPartFeatureId,
                             reinterpret_cast<void**>(&object));
}

}  // namespace

HRESULT CCalvoraPvtFactory::GetFeatureOfFace(const MIxFACE* face, RDxFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(face && *face, E_INVALIDARG);
  if (ReducedHost()) {
    return S_OK;
  }

  RDxComplexTemplate* root = nullptr;
  Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root);
  const NMxFeatureIds tag = face->GetFeatureTag();
  KX_REQUIRE(root && !tag.empty(), E_FAIL);
  *result = RDxFeatureUtil::GetFeatureFromRootFragment(*root->GetFragment(), tag);
  return S_OK;
}

HRESULT CCalvoraPvtFactory::GetFeatureObjectOfFace(const MIxFACE* face, PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeatureOfFace(face, &feature));
  if (!feature) {
    return S_OK;
  }
  if (feature->GetTemplateGUID() == MBxFlatPattern::g_guid) {
    RDxFeature* nested = KxGetFeatureOfEntityTag(*face, *feature);
    feature = nested ? nested : feature;
  }

  RDxNode* presented = nullptr;
  KX_TRY(KxGetPresentedFeature(feature, presented));
  // A face that an assembly's feature named answers with that feature, through its primitive.
  return GetObjectFromRef(presented, kPartFeatureId, reinterpret_cast<void**>(result));
}

HRESULT CCalvoraPvtFactory::GetFaceFeatureIdStack(const MIxFACE* face, ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(face && *face, E_INVALIDARG);
  if (ReducedHost()) {
    return S_OK;
  }
  RDxFragment* root = nullptr;
  KX_TRY(GetPartFragment(*this, root));

  // A face of a derived part goes on into the part that it came from.
  CComPtr<CCalvoraPvtFactory> source;
  CCalvoraPvtFactory* current = this;
  bool outside = false;
  KxObjectList features;
  for (const NMxFeatureId& id : face->GetFeatureIdStack()) {
    RDxNode* node = root->GetNode(id.NodeId());
    if (!node) {
      if (outside) {
        break;
      }
      continue;
    }
    CComPtr<IUnknown> feature;
    KX_TRY(GetPresentedElement(*current, node, id.arrayElementId, KX_IID_AND_OUT(&feature)));
    KX_REQUIRE(feature, E_FAIL);
    if (std::ranges::count(features, feature.p, &CComPtr<IUnknown>::p) == 0) {
      features.push_back(feature);
    }
    if (const auto* reference = KxOwnObject<CKxReferenceFeature>(feature)) {
      RDxComponent* sourceRoot = reference->GetSourceRoot();
      if (!KxIsA<RDxPart>(sourceRoot) || !sourceRoot->GetFragment()) {
        outside = true;
        continue;
      }
      source = KxGetPvtFactoryOfObject(sourceRoot);
      KX_REQUIRE(source, E_FAIL);
      current = source;
      root = sourceRoot->GetFragment();
    }
  }
  return MakeObjectCollection(features, KX_IID_AND_OUT(result));
}

HRESULT CCalvoraPvtFactory::GetReferenceFeatureSourceOfFace(const MIxFACE* face,
                                                            FBxPathedObject* source) {
  KX_CLEAR_OUT(source);
  CComPtr<IUnknown> feature;
  KX_TRY(KxGetFeatureOfFace(*this, face, feature));
  auto* reference = KxOwnObject<CKxReferenceFeature>(feature);
  KX_REQUIRE(reference && KxIsA<RDxPart>(reference->GetSourceRoot()), S_FALSE);
  CComPtr<IDispatch> object;
  KX_TRY(reference->GetSourceObject(&object));
  KX_REQUIRE(object, E_FAIL);
  FBxPathedObject pathed;
  KX_TRY(KxGetPathedObject(object, pathed));
  const FBxObject* found = pathed.Object();
  KX_REQUIRE(found, E_FAIL);
  if (found->Type() == kSourceFaceObjectType) {
    *source = pathed;
    return S_OK;
  }
  // A body of the source is named by its modeler entity.
  const auto* body = KxMetaCast<RDxBody>(pathed.StoredObject());
  KX_REQUIRE(found->MajorType() == FBxMajorType::kDesignModel && body && body->GetEntity(), E_FAIL);
  *source = FBxPathedObject(MIxFBxObject(body->GetEntity()), pathed.Path());
  return S_OK;
}

HRESULT CCalvoraPvtFactory::GetReferenceComponentOfFace(const MIxFACE* face, IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IUnknown> feature;
  KX_TRY(KxGetFeatureOfFace(*this, face, feature));
  auto* reference = KxOwnObject<CKxReferenceFeature>(feature);
  KX_REQUIRE(reference, S_FALSE);
  return reference->GetReferenceComponent(result);
}

HRESULT CCalvoraPvtFactory::GetProgenitorCurveOfLateralFace(const MIxFACE* face,
                                                            SketchEntity** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(face && *face, E_FAIL);
  KX_REQUIRE(!ReducedHost(), E_NOTIMPL);

  RDxFeature* feature = nullptr;
  KX_TRY(GetFeatureOfFace(face, &feature));
  KX_REQUIRE(feature, E_FAIL);
  RDxCurve2* curve = RDxKxUtil::GetProgenitorCurveForLateralFace(*face, *feature);
  KX_REQUIRE(curve, E_FAIL);
  return GetCurve2d(curve, nullptr, result);
}
