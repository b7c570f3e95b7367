#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "dsgmodel/topology_sets.h"
#include "paramcore/parameters/real.h"

// Faces that a thicken offsets by one thickness. It depends on their face set and the thickness.
class KX_HOST_API RDxThicknessOverride : public RDxNode {
  RSE_OBJECT(RDxThicknessOverride, RDxNode);

  RDxThicknessOverride(RDxFaceSet* faces, RDxReal* thickness)
      : faces_(this, faces), thickness_(this, thickness) {}

  RDxFaceSet* GetFaceSet() const { return faces_; }
  RDxReal* GetThickness() const { return thickness_; }

 private:
  RDxLink<RDxFaceSet> faces_;
  RDxLink<RDxReal> thickness_;
};

// The face sets of a thicken with their thicknesses, in order.
class KX_HOST_API RDxThicknessOverrideSet : public RDxNode {
  RSE_OBJECT(RDxThicknessOverrideSet, RDxNode);

  explicit RDxThicknessOverrideSet(const std::vector<RDxThicknessOverride*>& overrides) {
    for (RDxThicknessOverride* item : overrides) {
      AddDependency(item);
    }
  }
  std::vector<RDxThicknessOverride*> GetOverrides() const {
    return RDxFragment::GetImmediateKindOfPredecessors<RDxThicknessOverride>(*this);
  }
};
