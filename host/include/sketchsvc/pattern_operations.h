#pragma once

#include <string>
#include <vector>

#include "dsgmodel/sketch/occ_geom.h"
#include "dsgmodel/sketch/pattern2.h"

// What both kinds of pattern are made or edited from. Counts, angles and spacings are texts,
// evaluated as parameters in the document's units; the whole counts beside them are the
// client's reading, which the pattern does not use.
struct KxPatternRequest {
  RDxNodes geometry;
  std::vector<int> suppressed;  // Positions of elements, from 0.
  bool firstOption = true;
  bool secondOption = false;
  // Whether the client asked for a boundary: then one must be given, and nothing is made without.
  bool useBoundary = false;
  RDxNode* boundaryProfile = nullptr;  // None when null; then the rest of the boundary is unread.
  int inclusion = 0;                   // 0, 1 or 2.
  RDxSketchOccGeom inclusionGeometry;
};

struct KxCircularPatternRequest : KxPatternRequest {
  RDxSketchOccGeom axis;
  std::wstring count;
  std::wstring angle;
  bool flip = false;
  bool midPlane = false;
  int integerCount = 0;
};

struct KxRectangularPatternRequest : KxPatternRequest {
  RDxSketchOccGeom directionOne;
  RDxSketchOccGeom directionTwo;
  std::wstring countOne;
  std::wstring countTwo;
  std::wstring spacingOne;
  std::wstring spacingTwo;
  bool flipOne = false;
  bool flipTwo = false;
  bool midPlaneOne = false;
  bool midPlaneTwo = false;
  int integerCountOne = 0;
  int integerCountTwo = 0;
};

// Makes, edits and deletes patterns of sketch geometry, whose copies are real geometry of the
// sketch. E_INVALIDARG for geometry of another sketch or of the wrong kind, for a text that is no
// measure of its kind, and for counts below 1 or beyond the pattern's limit: nothing is made then.
class IKxSketchPatternOperations {
 public:
  virtual ~IKxSketchPatternOperations() = default;

  virtual HRESULT AddCircularPattern(RDxPlanarSketch& sketch,
                                     const KxCircularPatternRequest& request,
                                     RDx2dCircularPattern*& pattern) = 0;
  virtual HRESULT EditCircularPattern(RDxPlanarSketch& sketch,
                                      const KxCircularPatternRequest& request,
                                      RDx2dCircularPattern& pattern) = 0;
  virtual HRESULT DeleteCircularPattern(RDx2dCircularPattern& pattern) = 0;

  virtual HRESULT AddRectangularPattern(RDxPlanarSketch& sketch,
                                        const KxRectangularPatternRequest& request,
                                        RDx2dRectPattern*& pattern) = 0;
  virtual HRESULT EditRectangularPattern(RDxPlanarSketch& sketch,
                                         const KxRectangularPatternRequest& request,
                                         RDx2dRectPattern& pattern) = 0;
  virtual HRESULT DeleteRectangularPattern(RDx2dRectPattern& pattern) = 0;
};
