#pragma once

#include "assembly/features/base/assembly_twin_feature.h"
#include "features/finish/finish/finish_feature.h"

// A finish of an assembly, seen directly or through an occurrence: the members that a finish
// answers itself are the part's.
class CKxAmFinishFeature final
    : public CKxAssemblyTwinFeature<FinishFeature, FinishFeatureProxy, CKxFinishFeature> {
 public:
  using CKxAssemblyTwinFeature::CKxAssemblyTwinFeature;

  LONG TypeCode() const override {
    return InContext() ? kFinishFeatureProxyObject : kFinishFeatureObject;
  }
};
