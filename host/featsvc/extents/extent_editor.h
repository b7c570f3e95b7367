#pragma once

#include "featsvc/extent_operations.h"

class RDxPlane;
class RDxPoint3;

// Gives a feature of the linear-extent form a new start or end, within the caller's transaction:
// a face or a work plane, and with a face, whether the end is the whole surface of that face.
void KxWriteExtentEnd(RDxFeature& feature, bool to, const MIxENTITY& face, RDxPlane* plane,
                      bool surface);

// Whether an end at a point can be kept: a work point, a vertex or a point of a 2D sketch, of the
// document of `owner`. E_FAIL for an edge, which gives the end no place that the model can follow.
HRESULT KxCheckEndPoint(const RDxNode& owner, const MIxENTITY& entity,
                        const RDxIGeometry2& sketchPoint, const RDxNode* point);
// The point that follows a vertex or a point of a sketch, within the caller's transaction.
RDxPoint3* KxMakeEndPoint(RDxFeature& feature, const MIxENTITY& vertex,
                          const RDxIGeometry2& sketchPoint);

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
