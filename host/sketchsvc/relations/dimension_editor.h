/*
 * Declares the editor that adds dimensions to a sketch and then reads or changes their value,
 * driven state, text position and flag. AddDimension hands back the dimension that the other calls
 * take, and each call reports failure through its HRESULT.
 */
#pragma once

#include "sketchsvc/dimension_operations.h"

// Dimensions.
class KxSketchDimensionEditor final : public IKxSketchDimensionOperations {
 public:
  HRESULT AddDimension(RDxPlanarSketch& sketch, const KxDimensionRequest& request,
                       RDxDimension2*& dimension) override;
  HRESULT GetValue(const RDxDimension2& dimension, double& value) override;
  HRESULT SetValue(RDxDimension2& dimension, double value) override;
  HRESULT Remeasure(RDxDimension2& dimension) override;
  HRESULT SetDriven(RDxDimension2& dimension, bool driven) override;
  HRESULT SetTextPosition(RDxDimension2& dimension, const ZmGePoint2d& position) override;
  HRESULT SetDimensionFlag(RDxDimension2& dimension, bool flag) override;
  HRESULT GetPlaces(const RDxDimension2& dimension, std::vector<ZmGePoint2d>& places) override;
};
