#include "features/base/feature_names.h"

#include "apikit/early_return.h"
#include "core/browser_name.h"
#include "core/node_object.h"
#include "dsgmodel/feature.h"
#include "platform/atl/com_bstr.h"

RDxBaseSolidCollector* KxGetBaseSolidCollector(const RDxNode* feature) {
  return feature ? RDxFragment::GetFirstTypeSuccessor<RDxBaseSolidCollector>(*feature) : nullptr;
}

KxItemNames KxGetFeatureNames(const RDxNode& feature) {
  std::wstring label;
  if (FAILED(KxGetBrowserName(&feature, label))) {
    KxGetBrowserName(KxGetBaseSolidCollector(&feature), label);
  }
  return {label, feature.GetName()};
}

HRESULT KxGetFeatureName(const RDxNode* feature, BSTR* name) {
  KX_CLEAR_OUT(name);
  // A feature that is gone is an invalid argument here.
  if (!feature) {
    return KxFailGone(E_INVALIDARG);
  }
  const KxItemNames names = KxGetFeatureNames(*feature);
  return CopyToBstr(names.front().empty() ? names.back() : names.front(), name);
}
