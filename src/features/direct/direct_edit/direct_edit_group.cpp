// What a direct edit answers from the operations gathered under it: their faces, bodies and
// range, and the appearance and style that they agree on.

#include "apikit/appearance_service.h"
#include "apikit/object_factory.h"
#include "core/arguments/variants.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/group_faces.h"
#include "dsgmodel/features/patterns/move.h"
#include "dsgmodel/part.h"
#include "featsvc/direct/direct_edit_operations.h"
#include "featsvc/feature_creator.h"
#include "features/base/feature_appearance.h"
#include "features/base/group_aggregation.h"
#include "features/direct/direct_edit/direct_edit_feature.h"
#include "features/hub/part_features.h"
#include "idl/enumerators.h"
#include "idl/topology.h"
#include "objstore/services.h"

namespace {

// Matches on the exact template GUID, so a feature type with a GUID of its own is no
// transformation here. GetRenderStyle and GetAgreedAppearance use this to leave such operations
// out of the comparison.
bool IsTransformation(const RDxFeature& operation) {
  return operation.GetTemplateGUID() == RDxTransformation::g_guid;
}

// The appearance that one operation shows: its own, its body's, or the part's.
HRESULT GetAppearanceOf(const RDxFeature& operation, AppearanceSourceTypeEnum& source,
                        CComPtr<Asset>& asset) {
  // An empty name in the description means that no appearance was set by name, and the part's
  // appearance is then handed out. The source is reported as described in both cases.
  KxFeatureAppearance appearance;
  KX_TRY(KxDescribeAppearance(&operation, appearance));
  auto* appearances = KxGetInterface<IKxAppearanceService>(&operation);
  KX_REQUIRE(appearances, E_FAIL);
  source = KxMisc::StyleToAppearanceSourceType(appearance.source);
  return appearance.name.empty() ? appearances->GetPartAppearance(&asset)
                                 : appearances->GetAppearance(appearance.name, &asset);
}

// COM promises one stable IUnknown pointer per object, while its other interface pointers may
// differ, so both sides are queried for IUnknown before the pointers are compared. A variant that
// holds no object counts as different.
bool IsSameObject(const VARIANT& style, Asset* present) {
  CComPtr<IDispatch> given;
  if (FAILED(KxConvertVariant(style, given))) {
    return false;
  }
  return CComQIPtr<IUnknown>(given).p == CComQIPtr<IUnknown>(present).p;
}

}  // namespace

// The faces come from the group as a whole and not operation by operation. get_RangeBox measures
// this same set, so the box and the face list stay in step.
HRESULT CKxDirectEditFeature::get_Faces(Faces** result) {
  KX_CLEAR_OUT(result);
  RDxDirectFeature* group = nullptr;
  KX_TRY(GetGroup(group));
  return MakeFaces(RDxKxUtil::GetFacesOfGroup(*group), result);
}

HRESULT CKxDirectEditFeature::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxDirectFeature* group = nullptr;
  KX_TRY(GetGroup(group));
  return GetRangeBoxOfFaces(RDxKxUtil::GetFacesOfGroup(*group), result);
}

// The bodies that the operations made, each once; an operation that made none stands on the
// stored solid of its part.
HRESULT CKxDirectEditFeature::get_SurfaceBodies(SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  std::vector<RDxFeature*> operations;
  KX_TRY(GetOperations(operations));
  // A group with no operations is a failure, unlike operations that yield no bodies, which end in
  // S_OK below.
  KX_REQUIRE(!operations.empty(), E_FAIL);
  KxObjectList items;
  for (const RDxFeature* operation : operations) {
    // Held by value, so that the stored solid can be added below without touching the operation.
    // For example, if two operations output body A, a third outputs none and the stored solid is
    // B, the result lists A and B; if the stored solid is A, it lists A alone.
    RDxBodies bodies = operation->GetOutputBodies();
    if (bodies.empty()) {
      const RDxFragment* fragment = operation->GetFragment();
      const auto* part = fragment ? KxMetaCast<RDxPart>(fragment->GetContainer()) : nullptr;
      KX_REQUIRE(part, E_FAIL);
      if (RDxBody* stored = part->GetStoredSolidBody()) {
        bodies.push_back(stored);
      }
    }
    for (const RDxBody* body : bodies) {
      CComPtr<IUnknown> item;
      // A body without a modeller entity, or one for which no object can be made, is passed over
      // and does not fail the whole list.
      if (body->GetEntity() && SUCCEEDED(objects->ObjectFromEntity(body->GetEntity(), Occurrence(),
                                                                   KX_IID_AND_OUT(&item)))) {
        KxAppendOnce(items, item);
      }
    }
  }
  // With nothing to list, the call succeeds and the result stays null, as cleared at the start.
  return items.empty() ? S_OK : KxMakeSurfaceBodiesEnumerator(items, result);
}

// The style that every operation but the transformations shows; the first operation's, whatever
// it is, once they agree.
HRESULT CKxDirectEditFeature::GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) {
  KX_TRY(KxClearOuts(source, style));
  std::vector<RDxFeature*> operations;
  KX_TRY(GetOperations(operations));
  KX_REQUIRE(!operations.empty(), E_FAIL);
  KxAgreedStyle agreed;
  // This loop only checks agreement; nothing is written to the caller until it ends, so a
  // disagreement leaves the cleared outs as they are. With a transformation T followed by moves M1
  // and M2, M1 and M2 must agree, and the answer is then T's style.
  for (const RDxFeature* operation : operations) {
    if (IsTransformation(*operation)) {
      continue;
    }
    StyleSourceTypeEnum shown = {};
    CComPtr<Asset> asset;
    KX_TRY(KxGetStyleOfFeature(operation, &shown, &asset));
    KX_TRY(agreed.Take(shown, asset));
  }
  return KxGetStyleOfFeature(operations.front(), source, style);
}

HRESULT CKxDirectEditFeature::SetRenderStyle(StyleSourceTypeEnum source, VARIANT style) {
  StyleSourceTypeEnum present = {};
  CComPtr<Asset> asset;
  // Operations that disagree are given the style; exhausted memory is no disagreement.
  const HRESULT read = GetRenderStyle(&present, &asset);
  KX_REQUIRE(read != E_OUTOFMEMORY, read);
  // Nothing is edited when the request matches what is shown: the same source, and for an own
  // style also the same asset, or a missing argument where there is no asset. Any source other
  // than these two is written even if it equals the present one.
  if (SUCCEEDED(read) && present == source &&
      (source == kStyleFromPart ||
       (source == kOwnStyle && (IsSameObject(style, asset) || (KxIsMissing(style) && !asset))))) {
    return S_OK;
  }
  RDxDirectFeature* group = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetGroup(group));
  KX_TRY(Hub().GetFeatureCreator(creator));
  KX_TRY(KxRequireStyleSource(source, L"source"));
  return creator->DirectEdits().SetDirectEditColorStyle(*group, source, style);
}

// Feeds each operation that is no transformation into the accumulator, which fails the walk on the
// first one that differs. If the group holds nothing but transformations, the accumulator is
// returned untouched with S_OK.
HRESULT CKxDirectEditFeature::GetAgreedAppearance(KxAgreedAppearance& agreed) const {
  std::vector<RDxFeature*> operations;
  KX_TRY(GetOperations(operations));
  KX_REQUIRE(!operations.empty(), E_FAIL);
  for (const RDxFeature* operation : operations) {
    if (IsTransformation(*operation)) {
      continue;
    }
    AppearanceSourceTypeEnum source = {};
    CComPtr<Asset> asset;
    KX_TRY(GetAppearanceOf(*operation, source, asset));
    KX_TRY(agreed.Take(source, asset));
  }
  return S_OK;
}

HRESULT CKxDirectEditFeature::get_Appearance(Asset** result) {
  KX_CLEAR_OUT(result);
  KxAgreedAppearance agreed;
  KX_TRY(GetAgreedAppearance(agreed));
  return agreed.GetAsset(result);
}

HRESULT CKxDirectEditFeature::get_AppearanceSourceType(AppearanceSourceTypeEnum* source) {
  KX_CLEAR_OUT(source);
  KxAgreedAppearance agreed;
  KX_TRY(GetAgreedAppearance(agreed));
  // Just the source is wanted, so null goes in place of the asset.
  return agreed.Result(kAppearanceFromPart, source, nullptr);
}
