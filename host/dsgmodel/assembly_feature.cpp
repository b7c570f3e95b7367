#include "dsgmodel/assembly_feature.h"

#include "dsgmodel/assembly.h"
#include "idl/sketch/codes.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxAssemblyFeature);
RSE_DEFINE_OBJECT(RDxAssemblySketch);

// It is made with its sketch, and so comes before all geometry.
RDxAssemblySketch* RDxAssemblySketch::Of(const RDxPlanarSketch& sketch) {
  return sketch.Dependents().empty() ? nullptr
                                     : KxMetaCast<RDxAssemblySketch>(sketch.Dependents()[0]);
}

LONG RDxAssemblySketch::GetTypeCode() const {
  return kPlanarSketchObject;
}

RDxAssembly* RDxAssemblySketch::GetOwner() const {
  return KxMetaCast<RDxAssembly>(RDxComponentOf(this));
}

RDxStopNode* AssemblyFeatureUtils::FindStopNode(const RDxAssembly& owner) {
  return RDxBrowserUtil::GetStopNode(owner.GetFragment());
}
