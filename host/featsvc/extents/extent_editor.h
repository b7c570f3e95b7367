#pragma once

#include "featsvc/extent_operations.h"

// Edits the extent of a feature of the linear-extent form, state by state.
class KxExtentEditor final : public IKxExtentOperations {
 public:
  HRESULT SetExtentDirection(RDxFeature& feature, LONG direction) override;
  HRESULT SetTerminationFlag(RDxFeature& feature, bool stored) override;
  HRESULT SetReversed(RDxFeature& feature, bool reversed) override;
  HRESULT SetTwoDirections(RDxFeature& feature, bool both) override;
  HRESULT SetFaceDirection(RDxFeature& feature, bool reversed) override;
  HRESULT SetFromTermination(RDxFeature& feature, const KxExtentEnd& end) override;
  HRESULT SetToTermination(RDxFeature& feature, const KxExtentEnd& end) override;
  HRESULT SetFromSurfaceFlag(RDxFeature& feature, bool surface) override;
  HRESULT SetToSurfaceFlag(RDxFeature& feature, bool surface) override;
  HRESULT SetTerminatingBody(RDxFeature& feature, RDxBody& body) override;
};
