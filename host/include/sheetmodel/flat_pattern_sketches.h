#pragma once

#include "dsgmodel/sketch/sketch.h"
#include "objstore/ref.h"
#include "paramcore/attribute.h"
#include "paramcore/node.h"

// The sketches that a sheet-metal part's flat pattern copies: each sketch marked to be copied there
// has a copy, which clients reach in the flat pattern, and whose geometry knows its source.

// Joins a marked sketch to its copy in the flat pattern. The copy goes with it, and it with its
// source.
class KX_HOST_API MBxFPTransposeSketchConstraint : public RDxNode {
  RSE_OBJECT(MBxFPTransposeSketchConstraint, RDxNode);

  MBxFPTransposeSketchConstraint() = default;
  MBxFPTransposeSketchConstraint(RDxPlanarSketch& source, RDxPlanarSketch& copy);

  // Null once it is gone.
  RDxPlanarSketch* GetSourceSketch() const { return source_.Get(); }
  RDxPlanarSketch* GetCopiedSketch() const { return copy_.Get(); }

 protected:
  RDxNodes GetOwnedNodes() const override;

 private:
  RDxLink<RDxPlanarSketch> source_{this};
  RDxLink<RDxPlanarSketch> copy_{this};
};

// On a piece of geometry of a copied sketch: the piece of the marked sketch that it copies.
class KX_HOST_API MBxTransposeSketchCopyNodeAttribute : public RDxAttribute {
  RSE_OBJECT(MBxTransposeSketchCopyNodeAttribute, RDxAttribute);

  MBxTransposeSketchCopyNodeAttribute() = default;
  explicit MBxTransposeSketchCopyNodeAttribute(RDxNode* source)
      : source_(this, RSeRef<RDxNode>(source)) {}

  const RSeRef<RDxNode>& GetSourceNode() const { return *source_; }

 private:
  RSeField<RSeRef<RDxNode>> source_{this};
};

// The constraint of a marked sketch, or of a copy; null without one.
KX_HOST_API MBxFPTransposeSketchConstraint* MBxGetFlatPatternCopyOf(const RDxPlanarSketch& source);
KX_HOST_API MBxFPTransposeSketchConstraint* MBxGetFlatPatternSourceOf(const RDxPlanarSketch& copy);

// Within the caller's transaction: gives a marked sketch of a sheet-metal part its copy, or takes
// the copy of one that is no longer marked; in any other part it does nothing.
KX_HOST_API HRESULT MBxFollowFlatPatternMark(RDxPlanarSketch& sketch);
// Within the caller's transaction: lays the geometry of a copy out again from its source.
KX_HOST_API HRESULT MBxRecopyFlatPatternSketch(RDxPlanarSketch& copy);
