#include "core/factory/routes/part_features.h"

#include "annomodel/feature_dimension.h"
#include "assembly/features/base/assembly_feature_base.h"
#include "assembly/features/hub/features_hub.h"
#include "compmodel/client_feature.h"
#include "compmodel/client_feature_service.h"
#include "compmodel/finish.h"
#include "core/model/owners.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/profile/loop.h"
#include "features/base/part_feature_base.h"
#include "features/direct/direct_edit/direct_edit_operations.h"
#include "features/hub/end_of_features.h"
#include "features/hub/part_features.h"
#include "features/patterns/base/pattern_feature.h"
#include "idl/features/patterns/elements.h"
#include "objstore/services.h"

namespace {

// A feature of an assembly that changes bodies, or its primitive.
bool IsAssemblyFeature(const RDxNode* feature) {
  return feature && KxIsA<RDxAssembly>(RDxComponentOf(feature)) &&
         KxIsA<RDxBodyModifyingFeature, RDxFeature>(feature);
}

// The object of an assembly's feature, or of the primitive that stands in for it.
HRESULT GetAssemblyFeatureObject(const KxObjectRequest& request, RDxNode* feature,
                                 CComPtr<CKxAssemblyPartFeatureBase>& object) {
  CComPtr<CKxFeatures> hub;
  KX_TRY(request.factory.PerDocument(hub));
  return hub->GetOrCreateFeatureObject(feature, request.context, object);
}

// The features of a part, which own its features' objects and paths; an assembly's are in
// CKxFeatures, whose objects the callers ask first.
HRESULT GetHubFor(const KxObjectRequest& request, const RDxNode* feature,
                  CComPtr<CKxPartFeatures>& hub) {
  KX_REQUIRE(feature && !IsAssemblyFeature(feature), E_FAIL);
  return request.factory.PerRepresentation(hub);
}

}  // namespace

HRESULT KxAnswerWithPatternElement(const KxObjectRequest& request) {
  CComPtr<IUnknown> pattern;
  KX_TRY(request.factory.GetObjectFromRefInContext(request.object, request.context,
                                                   KX_IID_AND_OUT(&pattern)));
  const RDxFBxObject* pick = request.pick ? request.pick->RDxObj() : nullptr;
  KX_REQUIRE(pick && pick->GetClientID() != 0, E_FAIL);
  // Every kind of pattern feature serves its elements from the one base.
  auto* feature = dynamic_cast<KxPatternFeatureSide*>(KxObject::From(pattern));
  KX_REQUIRE(feature, E_FAIL);
  CComPtr<FeaturePatternElements> elements;
  KX_TRY(feature->get_PatternElements(&elements));
  KX_REQUIRE(elements, E_FAIL);
  CComPtr<FeaturePatternElement> element;
  KX_TRY(elements->get_Item(pick->GetClientID(), &element));
  return request.Answer(element);
}

HRESULT KxAnswerWithFeature(const KxObjectRequest& request) {
  auto* feature = request.ObjectAs<RDxNode>();
  if (IsAssemblyFeature(feature)) {
    CComPtr<CKxAssemblyPartFeatureBase> object;
    KX_TRY(GetAssemblyFeatureObject(request, feature, object));
    return KxHandOut(object, request.iid, request.result);
  }
  // A client feature or a finish of an assembly is the assembly's hub's.
  const auto* client = KxMetaCast<RDxClientFeature>(feature);
  const auto* service = client ? KxGetInterface<IFxClientFeature>(client) : nullptr;
  KX_REQUIRE(!client || service, E_FAIL);
  const bool ofAssembly =
      client ? !service->IsPartClientFeature(*client)
             : KxIsA<CMxFinishConstraint>(feature) && KxIsA<RDxAssembly>(RDxComponentOf(feature));
  if (ofAssembly) {
    CComPtr<CKxAssemblyPartFeatureBase> object;
    KX_TRY(GetAssemblyFeatureObject(request, feature, object));
    return KxHandOut(object, request.iid, request.result);
  }
  CComPtr<CKxPartFeatures> hub;
  KX_TRY(GetHubFor(request, feature, hub));
  if (KxHasDirectFeatureChildAttr(feature)) {
    return KxGetDirectEditOperationObject(*hub, KxMetaCast<RDxFeature>(feature), request.context,
                                          request.iid, request.result);
  }
  return hub->GetFeatureObject(feature, request.context, request.iid, request.result);
}

HRESULT KxAnswerWithFeatureDimension(const KxObjectRequest& request) {
  auto* dimension = request.ObjectAs<UCxFeatureDimensionStateAttr>();
  auto* feature = dimension ? KxMetaCast<RDxFeature>(dimension->OwnerNode()) : nullptr;
  if (IsAssemblyFeature(feature)) {
    CComPtr<CKxAssemblyPartFeatureBase> owner;
    KX_TRY(GetAssemblyFeatureObject(request, feature, owner));
    return owner->GetFeatureDimensionObject(dimension, request.iid, request.result);
  }
  CComPtr<CKxPartFeatures> hub;
  KX_TRY(GetHubFor(request, feature, hub));

  CComPtr<CKxPartFeatureBase> owner;
  if (FAILED(hub->GetOrCreateFeatureObject(feature, request.context, owner))) {
    KX_REQUIRE(!KxIsSheetMetalSubFeature(feature), E_FAIL);
    KX_TRY(hub->GetOrCreateFeatureObject(KxGetBrowserParent(feature), request.context, owner));
  }
  return owner->GetFeatureDimensionObject(dimension, request.iid, request.result);
}

HRESULT KxAnswerWithEndOfFeatures(const KxObjectRequest& request) {
  CComPtr<CKxEndOfFeatures> marker;
  KX_TRY(request.factory.PerRepresentation(marker));
  KX_TRY(marker->Adopt(request.object));
  return request.Answer(marker);
}

HRESULT KxAnswerWithPath(const KxObjectRequest& request) {
  // A loop of a sketch, or a chain that the host made for a client, which belongs to no part.
  auto* path = request.ObjectAs<RSeIDed>();
  KX_REQUIRE(path, E_FAIL);
  auto* loop = KxMetaCast<RDxLoop>(path);
  if (loop ? KxIsA<RDxAssembly>(RDxComponentOf(loop))
           : request.factory.GetDocumentType() == KxDocumentType::kAssembly) {
    CComPtr<CKxFeatures> hub;
    KX_TRY(request.factory.PerDocument(hub));
    return hub->GetPathObject(path, request.context, request.iid, request.result);
  }
  CComPtr<CKxPartFeatures> hub;
  KX_TRY(request.factory.PerRepresentation(hub));
  return hub->GetPathObject(path, request.context, request.iid, request.result);
}
