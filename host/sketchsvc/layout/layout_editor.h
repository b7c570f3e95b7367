/*
 * Declares the layout operations on sketches. The class has no fields, so nothing carries over
 * between calls. Transform and the two transfers are defined in motion.cpp, Offset in offset.cpp
 * and WriteSketch in export.cpp.
 */
#pragma once

#include "sketchsvc/layout_operations.h"

// Moves, copies, offsets and exports geometry, and draws slots.
class KxSketchLayoutEditor final : public IKxSketchLayoutOperations {
 public:
  // After a move, moved holds the given items without duplicates; after a copy it holds the
  // copies. Its earlier contents are replaced, and a failed call leaves it alone.
  HRESULT Transform(RDxPlanarSketch& sketch, const RDxNodes& items, const KxSketchMotion& motion,
                    RDxNodes& moved) override;
  // Appends the new curves to curves without clearing it first.
  HRESULT Offset(RDxPlanarSketch& sketch, const KxSketchOffset& offset, RDxNodes& curves) override;
  HRESULT TransferSketch(const RDxPlanarSketch& sketch, RDxPlanarSketch& target) override;
  // Without a position the copies keep their coordinates; with one, the middle of the items'
  // bounds is brought there.
  HRESULT TransferEntities(const RDxPlanarSketch& sketch, const RDxNodes& items,
                           RDxPlanarSketch& target,
                           const std::optional<ZmGePoint2d>& position) override;
  HRESULT AddSlotByCenters(RDxPlanarSketch& sketch, Input first, Input second, double width,
                           RDxNodes& curves) override;
  HRESULT AddSlotByTips(RDxPlanarSketch& sketch, Input first, Input second, double width,
                        RDxNodes& curves) override;
  HRESULT AddSlotByMiddle(RDxPlanarSketch& sketch, Input middle, Input endCenter, double width,
                          RDxNodes& curves) override;
  HRESULT AddArcSlotByThreePoints(RDxPlanarSketch& sketch, Input start, Input over, Input end,
                                  double width, RDxNodes& curves) override;
  HRESULT AddArcSlotByCenter(RDxPlanarSketch& sketch, Input center, Input start, double sweep,
                             double width, RDxNodes& curves) override;
  HRESULT WriteSketch(const FBxPathedObject& sketch, const std::wstring& fileName) override;
};
