#include "compmodel/client_feature.h"

#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxClientFeature);
RSE_DEFINE_OBJECT(RDxBrowserClientFeatureChildAttribute);
RSE_DEFINE_OBJECT(RDxClientFeatureCopier);

RDxClientFeature* RDxClientFeatureCopier::GetClientFeature() const {
  return RDxFragment::GetImmediateKindOfPredecessor<RDxClientFeature>(*this);
}
