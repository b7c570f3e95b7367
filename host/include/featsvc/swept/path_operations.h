#pragma once

#include <vector>

#include "dsgmodel/profile/loop3.h"
#include "dsgmodel/sketch/occ_geom.h"

class RDxCurve3;

// Makes the chains of curves that features follow. They are kept outside the model and outside
// undo, for as long as the document is open; no operation here is a transaction.
class IKxPathOperations {
 public:
  virtual ~IKxPathOperations() = default;

  // The curve and those of its sketch that meet it end to end, either way, up to where three
  // meet; a lone curve is followed forwards. E_INVALIDARG for geometry that is no curve.
  virtual HRESULT CreatePathFromCurve(const RDxSketchOccGeom& curve, RDxLoop3*& loop) = 0;
  // One step for each curve, in order, each turned to follow on from the one before.
  // E_INVALIDARG for none, or for geometry that is no curve.
  virtual HRESULT CreatePathFromCurves(const RDxSketchOccGeoms& curves, RDxLoop3*& loop) = 0;

  // The same for curves of a 3D sketch, which meet where they share an end point. E_INVALIDARG
  // for a curve of no 3D sketch.
  virtual HRESULT CreatePathFromCurve3(RDxCurve3& curve, RDxLoop3*& loop) = 0;
  virtual HRESULT CreatePathFromCurves3(const std::vector<RDxCurve3*>& curves, RDxLoop3*& loop) = 0;
};
