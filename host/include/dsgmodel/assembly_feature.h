#pragma once

#include "dsgmodel/sketch/sketch.h"
#include "paramcore/constraint.h"

class RDxAssembly;
class RDxStopNode;

// Something that an assembly models by itself, beside the components that it places.
class KX_HOST_API RDxAssemblyFeature : public RDxConstraint {
  RSE_OBJECT(RDxAssemblyFeature, RDxConstraint);
};

// A sketch of an assembly. It has the name, the visibility and the place in the browser; its
// planar sketch has the geometry.
class KX_HOST_API RDxAssemblySketch : public RDxAssemblyFeature {
  RSE_OBJECT(RDxAssemblySketch, RDxAssemblyFeature);

  explicit RDxAssemblySketch(RDxPlanarSketch* sketch) : sketch_(this, sketch) {}

  // Null for a sketch that is not an assembly's.
  static RDxAssemblySketch* Of(const RDxPlanarSketch& sketch);

  LONG GetTypeCode() const override;
  RDxPlanarSketch* GetSketch() const { return sketch_; }

  // The assembly whose browser lists the sketch, or null.
  RDxAssembly* GetOwner() const;

 private:
  RDxNodes GetOwnedNodes() const override { return {sketch_}; }

  RDxLink<RDxPlanarSketch> sketch_;
};

namespace AssemblyFeatureUtils {

// The end-of-features marker of the assembly's browser, or null.
KX_HOST_API RDxStopNode* FindStopNode(const RDxAssembly& owner);

}  // namespace AssemblyFeatureUtils
