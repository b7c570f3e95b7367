// What built a body, and what it is called.

#include "core/arguments/input_ids.h"
#include "core/enumerators/named_enumerator.h"
#include "core/factory/private_factory.h"
#include "core/model/kinds.h"
#include "core/model/owners.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/feature_lookup.h"
#include "dsgmodel/part.h"
#include "idl/features/part_feature.h"
#include "platform/atl/com_bstr.h"

namespace {

using CKxPartFeaturesEnumerator =
    CKxVariantEnumT<PartFeaturesEnumerator, PartFeature, kPartFeaturesEnumeratorObject>;

// E_INVALIDARG unless the body is one of the factory's document.
HRESULT GetFeaturesOfBody(const CCalvoraPvtFactory& factory, const MIxBODY* handle,
                          RDxNodes& features) {
  KX_REQUIRE(handle && handle->Body(), E_INVALIDARG);
  RSeDatabase* database = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetDatabase, database));
  KX_REQUIRE(handle->Body()->Database() == database, E_INVALIDARG);
  const std::vector<RDxFeature*> builders = handle->Body()->GetFeatures();
  features.assign(builders.begin(), builders.end());
  return S_OK;
}

}  // namespace

HRESULT CCalvoraPvtFactory::GetResultFeatureOfBody(const MIxBODY* body, PartFeature** result) {
  KX_CLEAR_OUT(result);
  RDxNodes features;
  KX_TRY(GetFeaturesOfBody(*this, body, features));
  KX_REQUIRE(!features.empty(), S_FALSE);

  std::erase_if(features, [](const RDxNode* feature) {
    return !feature->IsUnsuppressed() || feature->IsFlagOn(RDxFeatureUtil::kNoResultFlag);
  });
  KX_REQUIRE(!features.empty() && SUCCEEDED(RDxFragment::SortNodesComputeOrder(features)), E_FAIL);
  RDxNode* presented = nullptr;
  KX_TRY(KxGetPresentedFeature(features.front(), presented));
  return GetObjectFromRef(presented, kPartFeatureId, reinterpret_cast<void**>(result));
}

HRESULT CCalvoraPvtFactory::GetPartResultFeatures(const MIxBODY* body,
                                                  PartFeaturesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxNodes features;
  KX_TRY(GetFeaturesOfBody(*this, body, features));
  KX_REQUIRE(!features.empty(), S_FALSE);
  KxNamedItems items;
  for (RDxNode* node : features) {
    CComPtr<PartFeature> feature;
    if (KxClassifyBaseFeature(node) == S_OK &&
        SUCCEEDED(GetObjectFromRef(node, KX_IID_AND_OUT(&feature)))) {
      CComBSTR name;
      KX_TRY(feature->get_Name(&name));
      items.emplace(name.View(), feature.p);
    }
  }
  return KxCreate<CKxPartFeaturesEnumerator>(result, items);
}

HRESULT CCalvoraPvtFactory::GetResultBodyName(const MIxBODY* body, BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_REQUIRE(body && body->Body(), E_INVALIDARG);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));

  const auto* part = KxMetaCast<RDxPart>(root);
  const RDxBody* node = part ? part->GetBody(*body) : nullptr;
  KX_REQUIRE(node, S_FALSE);
  return node->GetName().empty() ? S_OK : CopyToBstr(node->GetName(), name);
}
