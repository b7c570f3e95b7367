#pragma once

#include "featsvc/extent_operations.h"

class RDxPlane;

// Gives a feature of the linear-extent form a new start or end, within the caller's transaction:
// a face or a work plane, and with a face, whether the end is the whole surface of that face.
void KxWriteExtentEnd(RDxFeature& feature, bool to, const MIxENTITY& face, RDxPlane* plane,
                      bool surface);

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
