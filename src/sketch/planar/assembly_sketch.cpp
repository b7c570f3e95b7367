#include "sketch/planar/assembly_sketch.h"

#include "asmmodel/relations/standing.h"
#include "assembly/base/health.h"
#include "core/model/health.h"
#include "dsgmodel/sketch/aligner.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"

namespace {

// What places the sketch through occurrences lies in their documents, which follow no link to it.
KxStanding StandingOfPlacement(const RDxPlanarSketch& sketch) {
  KxStanding standing = KxStanding::kWell;
  const RDxAligner* aligner = RDxSketchUtil::SketchAligner(sketch);
  if (!aligner) {
    return standing;
  }
  for (const RDxSketchSource* source :
       {aligner->PlaneInput(), aligner->AxisDirInput(), aligner->OriginPtInput()}) {
    if (source && !source->GetPathedObject().Path().IsNull()) {
      standing = KxWorse(standing, KxStandingOf(source->GetPathedObject()));
    }
  }
  return standing;
}

}  // namespace

RDxPlanarSketch* CKxAssemblySketch::GetInternalSketch() {
  const auto* feature = NodeAs<RDxAssemblySketch>();
  return feature ? feature->GetSketch() : nullptr;
}

// Judged against the end of features of the assembly that owns the sketch, which must have one.
HRESULT CKxAssemblySketch::get_HealthStatus(HealthStatusEnum* value) {
  KX_TRY(KxGetValue(kUnknownHealth, value));
  const auto* feature = NodeAs<RDxAssemblySketch>();
  KX_REQUIRE(feature, KxFailGone());
  const RDxAssembly* owner = feature->GetOwner();
  KX_REQUIRE(owner, E_FAIL);
  const RDxStopNode* stop = AssemblyFeatureUtils::FindStopNode(*owner);
  KX_REQUIRE(stop, E_INVALIDARG);
  if (!RDxBrowserUtil::IsAnyNode1AboveAnyNode2(*feature, *stop)) {
    return KxGetValue(kBeyondStopNodeHealth, value);
  }
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  return KxGetValue(KxHealthStandingOn(KxHealthStatusOf(*sketch), StandingOfPlacement(*sketch)),
                    value);
}
