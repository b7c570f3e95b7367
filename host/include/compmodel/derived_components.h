#pragma once

#include "dsgmodel/component.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"

// What another document brings into a part, each depending on what is to its left:
//
//   feature <- derived part
//   occurrence feature <- data collector <- derived assembly
//   copier <- copied work feature

// A part whose bodies and geometry are taken into another.
class KX_HOST_API RDxDerivedPart : public RDxNode {
  RSE_OBJECT(RDxDerivedPart, RDxNode);
};

// An assembly whose components are taken into a part.
class KX_HOST_API RDxDerivedAssembly : public RDxConstraint {
  RSE_OBJECT(RDxDerivedAssembly, RDxConstraint);
};

// Brings the bodies of one occurrence of a derived assembly.
class KX_HOST_API RDxDerivedOccFeature : public RDxFeature {
  RSE_OBJECT(RDxDerivedOccFeature, RDxFeature);
};

// Gathers all that one occurrence of a derived assembly brings.
class KX_HOST_API RDxDerivedOccDataCollector : public RDxNode {
  RSE_OBJECT(RDxDerivedOccDataCollector, RDxNode);
};

// Stands in for the definitions of work features that are copied from another document.
class KX_HOST_API RDxDerivedGeometryCopier : public RDxConstraint {
  RSE_OBJECT(RDxDerivedGeometryCopier, RDxConstraint);

  // Null for a node that is no copy of its, and once the source is deleted or closed.
  RDxGeometry3* GetSourceOf(const RDxNode& copy) const;
  void SetSourceOf(RDxGeometry3& copy, RDxGeometry3& source);

 private:
  RSeMap<RDxNodeId, RSeRef<RDxGeometry3>> sources_{this};
};

// The copier of a derived part.
class KX_HOST_API RDxDerivedPartCopier : public RDxDerivedGeometryCopier {
  RSE_OBJECT(RDxDerivedPartCopier, RDxDerivedGeometryCopier);
};

// The copier of a derived assembly.
class KX_HOST_API RDxDerivedAssemblyCopier : public RDxDerivedGeometryCopier {
  RSE_OBJECT(RDxDerivedAssemblyCopier, RDxDerivedGeometryCopier);
};

namespace RDxKxUtil {

// Whether a derived part or assembly of the component brought the feature.
KX_HOST_API bool IsDerivativeFeature(const RDxComponent& component, const RDxFeature& feature);

}  // namespace RDxKxUtil
