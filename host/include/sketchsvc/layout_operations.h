#pragma once

#include <optional>
#include <string>

#include "dsgmodel/sketch/sketch.h"
#include "objpaths/pathed_object.h"
#include "sketchsvc/point_input.h"

// How items of a sketch are moved or turned.
struct KxSketchMotion {
  ZmGeMatrix2d matrix;
  bool copy = false;    // The items stay, and copies of them move.
  bool detach = false;  // Other curves that stand on their points stay behind, and do not follow.
};

// Which curves get a parallel, and where.
struct KxSketchOffset {
  RDxSketchOccGeoms curves;  // End to end, in any order.
  ZmGePoint2d throughPoint;
  bool pointGiven = false;    // Otherwise the point lies beside the start of the first curve.
  bool followChain = false;   // Takes in the curves that continue these without branching.
  bool construction = false;  // Of the new curves.
};

// Works on many pieces of geometry at once. An item of another sketch, or a result that would be
// degenerate or not finite, is refused with E_INVALIDARG.
class IKxSketchLayoutOperations {
 public:
  using Input = const KxPoint2dInput&;

  virtual ~IKxSketchLayoutOperations() = default;

  // E_FAIL where that would move projected or derived geometry.
  virtual HRESULT Transform(RDxPlanarSketch& sketch, const RDxNodes& items,
                            const KxSketchMotion& motion, RDxNodes& moved) = 0;
  virtual HRESULT Offset(RDxPlanarSketch& sketch, const KxSketchOffset& offset,
                         RDxNodes& curves) = 0;

  // Both copy into a sketch of any document. The middle of the items goes to `position`; without
  // one they keep their coordinates.
  virtual HRESULT TransferSketch(const RDxPlanarSketch& sketch, RDxPlanarSketch& target) = 0;
  virtual HRESULT TransferEntities(const RDxPlanarSketch& sketch, const RDxNodes& items,
                                   RDxPlanarSketch& target,
                                   const std::optional<ZmGePoint2d>& position) = 0;

  // A slot is two sides and two half circles, given in order around it.
  virtual HRESULT AddSlotByCenters(RDxPlanarSketch& sketch, Input first, Input second, double width,
                                   RDxNodes& curves) = 0;
  virtual HRESULT AddSlotByTips(RDxPlanarSketch& sketch, Input first, Input second, double width,
                                RDxNodes& curves) = 0;
  virtual HRESULT AddSlotByMiddle(RDxPlanarSketch& sketch, Input middle, Input endCenter,
                                  double width, RDxNodes& curves) = 0;
  virtual HRESULT AddArcSlotByThreePoints(RDxPlanarSketch& sketch, Input start, Input over,
                                          Input end, double width, RDxNodes& curves) = 0;
  virtual HRESULT AddArcSlotByCenter(RDxPlanarSketch& sketch, Input center, Input start,
                                     double sweep, double width, RDxNodes& curves) = 0;

  // Writes the whole file or, failing, leaves all as it was. The extension chooses the format:
  // E_NOTIMPL for ".dwg", and E_INVALIDARG for any other but ".dxf".
  virtual HRESULT WriteSketch(const FBxPathedObject& sketch, const std::wstring& fileName) = 0;
};
