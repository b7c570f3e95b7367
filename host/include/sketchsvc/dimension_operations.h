#pragma once

#include <array>
#include <optional>
#include <vector>

#include "dsgmodel/sketch/dimension2.h"
#include "dsgmodel/sketch/sketch.h"

// A dimension to be made. The vertex of an angle is the second of its three points.
struct KxDimensionRequest {
  RDxConstraintKind2 kind;
  bool driven = false;
  bool linearDiametric = false;
  LONG type = 0;  // The type code that it is to have; that of a distance depends on its entities.
  std::vector<RDxIGeometry2> entities = {};
  std::optional<std::array<ZmGePoint2d, 2>> tangencyPoints = {};
  RDxDimensionDisplay display = {};
};

// Adds, reads and edits dimensions. A driving radius or diameter resizes its circle or arc; other
// driving dimensions move nothing.
class IKxSketchDimensionOperations {
 public:
  virtual ~IKxSketchDimensionOperations() = default;

  // E_INVALIDARG for an entity of another sketch, of the wrong kind or named twice, and for
  // geometry that has no such measure. E_FAIL for a driving radius that something else decides.
  virtual HRESULT AddDimension(RDxPlanarSketch& sketch, const KxDimensionRequest& request,
                               RDxDimension2*& dimension) = 0;

  // E_FAIL for a driven dimension whose geometry has lost its measure.
  virtual HRESULT GetValue(const RDxDimension2& dimension, double& value) = 0;
  // E_FAIL for any driven dimension.
  virtual HRESULT SetValue(RDxDimension2& dimension, double value) = 0;
  virtual HRESULT Remeasure(RDxDimension2& dimension) = 0;
  virtual HRESULT SetDriven(RDxDimension2& dimension, bool driven) = 0;

  virtual HRESULT SetTextPosition(RDxDimension2& dimension, const ZmGePoint2d& position) = 0;
  virtual HRESULT SetDimensionFlag(RDxDimension2& dimension, bool flag) = 0;

  // The places of the geometry between which it is measured; at least two.
  virtual HRESULT GetPlaces(const RDxDimension2& dimension, std::vector<ZmGePoint2d>& places) = 0;
};
