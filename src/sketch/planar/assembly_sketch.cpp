#include "sketch/planar/assembly_sketch.h"

#include "core/model/health.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"

RDxPlanarSketch* CKxAssemblySketch::GetInternalSketch() {
  const auto* feature = NodeAs<RDxAssemblySketch>();
  return feature ? feature->GetSketch() : nullptr;
}

// Judged against the end of features of the assembly that owns the sketch, which must have one.
HRESULT CKxAssemblySketch::get_HealthStatus(HealthStatusEnum* value) {
  KX_TRY(KxGetValue(kUnknownHealth, value));
  const auto* feature = NodeAs<RDxAssemblySketch>();
  KX_REQUIRE(feature, E_FAIL);
  const RDxAssembly* owner = feature->GetOwner();
  KX_REQUIRE(owner, E_FAIL);
  const RDxStopNode* stop = AssemblyFeatureUtils::FindStopNode(*owner);
  KX_REQUIRE(stop, E_INVALIDARG);
  if (!RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*feature, *stop)) {
    return KxGetValue(kBeyondStopNodeHealth, value);
  }
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  return KxGetValue(KxHealthStatusOf(*sketch), value);
}
