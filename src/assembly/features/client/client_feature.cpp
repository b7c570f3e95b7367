// An assembly's client feature: a group of its features that an add-in owns.

#include "assembly/features/client/client_feature.h"

#include "asmmodel/features/assembly_feature_operations.h"
#include "compmodel/client_feature_service.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "core/model/dependencies.h"
#include "core/model/owners.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "featsvc/feature_service.h"
#include "features/base/feature_names.h"
#include "features/base/group_aggregation.h"
#include "idl/components.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "objpaths/path.h"
#include "objstore/services.h"
#include "paramcore/node_set.h"
#include "paramcore/parameters/real.h"
#include "platform/atl/com_bstr.h"

HRESULT CKxAmClientFeature::BeginNodeEdit(RDxClientFeature*& feature,
                                          IKxAssemblyFeatureOperations*& operations) {
  operations = nullptr;
  KX_TRY(GetClientFeature(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  KX_REQUIRE(service, E_FAIL);
  operations = &service->AssemblyFeatures();
  return S_OK;
}

HRESULT CKxAmClientFeature::ListChildren(const RDxClientFeature& feature,
                                         RDxNodes& children) const {
  const auto* nodes = KxGetInterface<IFxClientFeature>(&feature);
  KX_REQUIRE(nodes, E_FAIL);
  return nodes->ListNodes(feature, children);
}

HRESULT CKxAmClientFeature::get_Name(BSTR* name) {
  return KxGetFeatureName(GetInternalClientFeature(), name);
}

HRESULT CKxAmClientFeature::put_Name(BSTR name) {
  KX_REQUIRE(name && SysStringLen(name) > 0, E_INVALIDARG);
  RDxClientFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginNodeEdit(feature, operations));
  return operations->Common().RenameFeature(*feature, std::wstring(BstrView(name)));
}

HRESULT CKxAmClientFeature::get_HealthStatus(HealthStatusEnum* status) {
  return KxGetFeatureHealthStatus(GetInternalClientFeature(), status);
}

HRESULT CKxAmClientFeature::get_Suppressed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  return KxGetFlag(!feature->IsUnsuppressed(), value);
}

HRESULT CKxAmClientFeature::put_Suppressed(VARIANT_BOOL value) {
  RDxClientFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginNodeEdit(feature, operations));
  const bool suppress = value != VARIANT_FALSE;
  if (!feature->IsUnsuppressed() == suppress) {
    return S_OK;
  }
  return operations->Common().SetFeatureSuppressed(*feature, suppress);
}

// Each grouped feature is asked first, as a part's group asks its own.
HRESULT CKxAmClientFeature::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                    VARIANT_BOOL third) {
  RDxClientFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginNodeEdit(feature, operations));
  KX_REQUIRE(!KxHasBrowserClientFeatureAttr(feature), E_FAIL);
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxNodes children;
  KX_TRY(ListChildren(*feature, children));
  for (RDxNode* child : children) {
    KX_TRY(service->ApplyTwoFlagOperation(*child, first, second));
  }
  return operations->Common().ApplyThreeFlagOperation(
      *feature, first != VARIANT_FALSE, second != VARIANT_FALSE, third != VARIANT_FALSE);
}

HRESULT CKxAmClientFeature::ApplyNodeFlagOperation(VARIANT_BOOL before) {
  RDxClientFeature* feature = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginNodeEdit(feature, operations));
  return operations->Common().MoveEndOfFeatures(*feature, before != VARIANT_FALSE);
}

// The occurrences that its grouped features change, each once, in the order first met.
HRESULT CKxAmClientFeature::get_Participants(ComponentOccurrencesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  RDxNodes children;
  KX_TRY(ListChildren(*feature, children));
  KxObjectList occurrences;
  std::unordered_set<IUnknown*> listed;
  for (RDxNode* child : children) {
    const auto* modifying = KxMetaCast<RDxBodyModifyingFeature>(child);
    if (modifying) {
      KX_TRY(AppendParticipantOccurrences(*modifying, occurrences, listed));
    }
  }
  return KxMakeOccurrencesEnumerator(occurrences, result);
}

HRESULT CKxAmClientFeature::RemoveParticipant(ComponentOccurrence*) {
  return E_NOTIMPL;
}

HRESULT CKxAmClientFeature::CollectParameters(const RDxClientFeature& feature,
                                              std::vector<RDxReal*>& parameters) {
  parameters.clear();
  for (RDxNode* object : feature.GetDependencyObjects()) {
    if (auto* parameter = KxMetaCast<RDxReal>(object)) {
      parameters.push_back(parameter);
    }
  }
  RDxNodes children;
  KX_TRY(ListChildren(feature, children));
  RDxNodeSet visited;
  for (RDxNode* child : children) {
    // What a feature that changes bodies does is kept in its primitive.
    const auto* modifying = KxMetaCast<RDxBodyModifyingFeature>(child);
    const RDxNode* values = modifying ? modifying->GetPrimitive() : child;
    if (values && KxIsA<RDxAssemblyFeature, RDxFeature>(child)) {
      KX_TRY(KxCollectFeatureParameters(values, parameters, visited));
    }
  }
  return S_OK;
}

HRESULT CKxAmClientFeature::get_Parameters(ParametersEnumerator** result) {
  return GetParametersOf(GetInternalClientFeature(), result);
}

HRESULT CKxAmClientFeature::get_IsOwnedByFeature(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  return KxGetFlag(KxHasBrowserClientFeatureAttr(feature), value);
}

HRESULT CKxAmClientFeature::get_OwningFeature(PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxClientFeature* feature = nullptr;
  KX_TRY(GetClientFeature(feature));
  return KxGetOwningClientFeatureObject(feature, *Factory(), Occurrence(), result);
}

// The box of the boxes of its grouped features; when none of them has one, a box of the origin,
// as a part's group answers.
HRESULT CKxAmClientFeature::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  std::vector<CComPtr<PartFeature>> features;
  KX_TRY(CollectElementFeatures(features));
  ZmGeBoundBlock3d range;
  for (const CComPtr<PartFeature>& element : features) {
    KX_REQUIRE(element, E_FAIL);
    CComPtr<Box> box;
    const HRESULT read = element->get_RangeBox(&box);
    KX_TRY(read);
    if (read == S_FALSE || !box) {
      continue;
    }
    CComPtr<Point> low;
    CComPtr<Point> high;
    KX_TRY(box->get_MinPoint(&low));
    KX_TRY(box->get_MaxPoint(&high));
    KX_REQUIRE(low && high, E_FAIL);
    for (Point* corner : {low.p, high.p}) {
      ZmGePoint3d point;
      KX_TRY(corner->get_X(&point.x));
      KX_TRY(corner->get_Y(&point.y));
      KX_TRY(corner->get_Z(&point.z));
      range.add(point);
    }
  }
  if (range.isEmpty()) {
    range = {};
    range.minPoint = range.maxPoint = {};
  }
  return KxMakeTransient(Factory(), range, result);
}

// The faces of its grouped features, each once.
HRESULT CKxAmClientFeature::get_Faces(Faces** result) {
  KX_CLEAR_OUT(result);
  std::vector<CComPtr<PartFeature>> features;
  KX_TRY(CollectElementFeatures(features));
  KxObjectList faces;
  for (const CComPtr<PartFeature>& element : features) {
    KX_REQUIRE(element, E_FAIL);
    CComPtr<Faces> own;
    KX_TRY(element->get_Faces(&own));
    KX_REQUIRE(own, E_FAIL);
    LONG count = 0;
    KX_TRY(own->get_Count(&count));
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<Face> face;
      KX_TRY(own->get_Item(index, &face));
      KxAppendOnce(faces, face);
    }
  }
  return KxCreateFacesEnum(faces, result);
}

// Its grouped features start no body of their own.
HRESULT CKxAmClientFeature::get_SurfaceBodies(SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  RDxClientFeature* feature = nullptr;
  return GetClientFeature(feature);
}
