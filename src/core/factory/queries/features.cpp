// What the host asks about single features.

#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "dsgmodel/features/feature_lookup.h"
#include "features/patterns/reference/reference_feature.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/thread.h"
#include "paramcore/complex_template.h"

HRESULT CCalvoraPvtFactory::GetFeatureThreadInfo(const std::vector<NMxFeatureId>& featureIds,
                                                 IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  RDxFeature* node = RDxFeatureUtil::GetFeatureFromRootFragment(*root->GetFragment(), featureIds);
  KX_REQUIRE(node, E_FAIL);

  CComPtr<IUnknown> feature;
  KX_TRY(GetObjectFromRef(node, kPartFeatureId, reinterpret_cast<void**>(&feature)));
  if (const CComQIPtr<HoleFeature> hole{feature}) {
    CComPtr<IDispatch> tap;
    KX_TRY(hole->get_ThreadInfo(&tap));
    KX_REQUIRE(tap, E_FAIL);
    return tap.QueryInterface(result);
  }
  const CComQIPtr<ThreadFeature> thread(feature);
  KX_REQUIRE(thread, E_FAIL);
  CComPtr<ThreadInfo> info;
  KX_TRY(thread->get_ThreadInfo(&info));
  return info.QueryInterface(result);
}

HRESULT CCalvoraPvtFactory::IsReferenceFeatureEmpty(IUnknown* object, bool* empty) {
  KX_REQUIRE(object, E_FAIL);
  KX_REQUIRE(empty, E_INVALIDARG);
  *empty = true;
  if (!KxAnswers(object, kPartFeatureId) || !KxAnswers(object, kReferenceFeatureId)) {
    return S_OK;
  }
  const auto* reference = KxOwnObject<CKxReferenceFeature>(object);
  KX_REQUIRE(reference, E_FAIL);
  return reference->IsContentEmpty(empty);
}
