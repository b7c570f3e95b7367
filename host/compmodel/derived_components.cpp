#include "compmodel/derived_components.h"

#include "idl/components/codes.h"
#include "paramcore/browser_util.h"

RSE_DEFINE_OBJECT(RDxDerivedPart);
RSE_DEFINE_OBJECT(RDxDerivedAssembly);
RSE_DEFINE_OBJECT(RDxSkaldCollector);
RSE_DEFINE_OBJECT(RDxDerivedOccFeature);
RSE_DEFINE_OBJECT(RDxDerivedOccDataCollector);
RSE_DEFINE_OBJECT(RDxDerivedBodyCollector);
RSE_DEFINE_OBJECT(RDxDerivedGeometryCopier);
RSE_DEFINE_OBJECT(RDxDerivedPartCopier);
RSE_DEFINE_OBJECT(RDxDerivedAssemblyCopier);

LONG RDxDerivedPart::GetTypeCode() const {
  return kDerivedPartComponentObject;
}

RDxGeometry3* RDxDerivedGeometryCopier::GetSourceOf(const RDxNode& copy) const {
  return sources_.ValueOr(copy.GetNodeId());
}

void RDxDerivedGeometryCopier::SetSourceOf(RDxGeometry3& copy, RDxGeometry3& source) {
  sources_.Set(copy.GetNodeId(), &source);
  copy.AddDependency(this);
  copy.SetGeomFlag(RDxGeometry::kDerivedFlag, true);
}

bool RDxKxUtil::IsDerivativeFeature(const RDxComponent& component, const RDxFeature& feature) {
  return RDxComponentOf(&feature) == &component &&
         (RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedPart>(feature) ||
          RDxFragment::GetImmediateKindOfSuccessor<RDxDerivedOccDataCollector>(feature));
}

RDxNodes RDxKxUtil::GetDerivativeFeaturesOf(const RDxComponent& component) {
  RDxNodes features;
  if (const RDxFragment* fragment = component.GetFragment()) {
    for (RDxFeature* feature : fragment->GetNodes().Items<RDxFeature>()) {
      if (IsDerivativeFeature(component, *feature)) {
        features.push_back(feature);
      }
    }
  }
  RDxBrowserUtil::SortInBrowserOrder(features);
  return features;
}
