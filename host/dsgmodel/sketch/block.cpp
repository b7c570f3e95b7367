#include "dsgmodel/sketch/block.h"

RSE_DEFINE_OBJECT(RDxSketchRigidSetDef);
RSE_DEFINE_OBJECT(RDxRigidSetInstance2);
RSE_DEFINE_OBJECT(RDxRigidSetInstanceGeom2);

std::vector<RDxRigidSetInstance2*> RDxSketchRigidSetDef::GetInstances() const {
  auto instances = Dependents().Items<RDxRigidSetInstance2>();
  std::erase_if(instances, [this](const RDxRigidSetInstance2* instance) {
    return instance->GetDefinition() != this;
  });
  return instances;
}

RDxRigidSetInstanceGeom2::RDxRigidSetInstanceGeom2(RDxPlanarSketch& sketch, RDxSketchOccGeom shown)
    : RDxGeometry2(sketch), shown_(std::move(shown)) {
  SetGeomFlag(kInternalFlag, true);
  AddDependency(shown_.GetGeometry());
  for (const RSeFatTransactedRef& instance : shown_.GetSketchOccPath().Entries()) {
    AddDependency(instance.As<RDxNode>());
  }
}
