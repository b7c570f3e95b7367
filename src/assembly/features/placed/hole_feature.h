#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/placed/hole/hole_feature.h"

// A hole that an assembly drills across its occurrences, seen directly or through an occurrence.
// It reads its values from its primitive as a part's hole reads its own, and is edited as a whole:
// every edit of the primitive reaches each participant.
class CKxAssemblyHoleFeature final : public CKxHoleOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxHoleOf::CKxHoleOf;

  HRESULT AddParticipant(ComponentOccurrence* occurrence) override {
    return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
  }
  HRESULT get_ThreadInfo(IDispatch** result) override;
  HRESULT put_CenterPoints(IUnknown* points) override;
  HRESULT put_PlacementDefinition(HolePlacementDefinition* definition) override;
  HRESULT get_HoleDepth(double* depth) override;
  HRESULT get_ClearanceInfo(HoleClearanceInfo** result) override;
  HRESULT get_CountersinkDepth(double*) override { return E_NOTIMPL; }
  HRESULT get_TerminationFlag(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT put_TerminationFlag(VARIANT_BOOL) override { return E_NOTIMPL; }

 protected:
  // The sketch of the first centre may not lie below the hole in the browser (E_FAIL).
  HRESULT CheckCentersSketch(const RDxPoint2* first);
  // A text must be an expression of the kind whose value is above 0 (E_FAIL otherwise); a number
  // is sent as it is.
  HRESULT CheckExpression(const KxFeatureValue& value, RDxUnitKind kind) override;
};
