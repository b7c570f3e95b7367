#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "dsgmodel/topology_sets.h"

// A face offset or mid-surface of an assembly, seen directly or through an occurrence. Its node is
// a feature of the kind's template in the assembly's fragment, not a feature that changes bodies:
// the hub does not count it, it has no name of its own, and its one participant is the occurrence
// that shows what it takes.
class CKxAssemblySurfaceFeatureBase : public CKxAssemblyPartFeatureBase {
 public:
  using CKxAssemblyPartFeatureBase::CKxAssemblyPartFeatureBase;

  RDxFeature* GetInternalFeature() const override { return NodeAs<RDxFeature>(); }

  HRESULT get_Name(BSTR* name) override;
  HRESULT get_Suppressed(VARIANT_BOOL* value) override;
  HRESULT put_Suppressed(VARIANT_BOOL value) override;
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override;
  HRESULT get_Participants(ComponentOccurrencesEnumerator** result) override;
  HRESULT AddParticipant(ComponentOccurrence* occurrence);

 protected:
  // The path of the occurrence that shows what the feature takes; empty when it shows none.
  virtual RDxOccurrencePath KeptOccurrencePath(const RDxFeature& feature) const = 0;
  // The path of the occurrence of the first face of the set that has one: all of them are of one
  // assembly.
  static RDxOccurrencePath FirstOccurrencePathOf(const RDxFaceSet* faces);
};
