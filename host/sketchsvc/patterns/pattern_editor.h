#pragma once

#include "sketchsvc/pattern_operations.h"

// Patterns of sketch geometry.
class KxSketchPatternEditor final : public IKxSketchPatternOperations {
 public:
  HRESULT AddCircularPattern(RDxPlanarSketch& sketch, const KxCircularPatternRequest& request,
                             RDx2dCircularPattern*& pattern) override;
  HRESULT EditCircularPattern(RDxPlanarSketch& sketch, const KxCircularPatternRequest& request,
                              RDx2dCircularPattern& pattern) override;
  HRESULT DeleteCircularPattern(RDx2dCircularPattern& pattern) override;

  HRESULT AddRectangularPattern(RDxPlanarSketch& sketch, const KxRectangularPatternRequest& request,
                                RDx2dRectPattern*& pattern) override;
  HRESULT EditRectangularPattern(RDxPlanarSketch& sketch,
                                 const KxRectangularPatternRequest& request,
                                 RDx2dRectPattern& pattern) override;
  HRESULT DeleteRectangularPattern(RDx2dRectPattern& pattern) override;
};
