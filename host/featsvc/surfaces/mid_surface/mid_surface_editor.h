/*
 * Declares the editor of mid-surfaces, whose only state is a table of thicknesses that callers set
 * and read for each body.
 */
#pragma once

#include "featsvc/surfaces/mid_surface_operations.h"

// Makes and edits the mid-surfaces of a part.
class KxMidSurfaceEditor final : public IKxMidSurfaceOperations {
 public:
  HRESULT CreateMidSurface(LONG options, const std::vector<FBxPathedObject>& bodies,
                           RDxFeature*& feature) override;
  HRESULT SetMidSurfaceBodies(RDxFeature& feature,
                              const std::vector<FBxPathedObject>& bodies) override;
  std::vector<KxMidSurfaceThickness> GetMidSurfaceThicknesses(const RDxBody& body) const override;
  void SetKnownMidSurfaceThicknesses(const RDxBody& body,
                                     std::vector<KxMidSurfaceThickness> thicknesses) override;

 private:
  // Keyed by the ObjID of the body and not by its address; only SetKnownMidSurfaceThicknesses
  // writes to it.
  std::map<RSeObjID, std::vector<KxMidSurfaceThickness>> known_;
};
