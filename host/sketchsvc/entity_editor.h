/*
 * Declares the class that creates and edits sketch points, lines and shared geometry properties;
 * it keeps no data between calls.
 */
#pragma once

#include "sketchsvc/entity_operations.h"

// Points, lines, and the edits that all geometry shares.
class KxSketchEntityEditor final : public IKxSketchEntityOperations {
 public:
  HRESULT AddPoint(RDxPlanarSketch& sketch, const ZmGePoint2d& position, bool holeCenter,
                   RDxPoint2*& point) override;
  HRESULT AddLine(RDxPlanarSketch& sketch, Input start, Input end, RDxLine2*& line) override;
  HRESULT AddConstructionLine(RDxPlanarSketch& sketch, Input start, Input end,
                              RDxLine2*& line) override;
  // This and the other closed shapes add their lines to the end of `lines`, in order round the
  // outline.
  HRESULT AddTwoPointRectangle(RDxPlanarSketch& sketch, Input corner, Input opposite,
                               RDxNodes& lines) override;
  // `onOppositeSide` sets how far away the opposite side lies and need not be a corner.
  HRESULT AddThreePointRectangle(RDxPlanarSketch& sketch, Input first, Input second,
                                 Input onOppositeSide, RDxNodes& lines) override;
  HRESULT AddTwoPointCenteredRectangle(RDxPlanarSketch& sketch, Input center, Input corner,
                                       RDxNodes& lines) override;
  HRESULT AddThreePointCenteredRectangle(RDxPlanarSketch& sketch, Input center, Input sideMiddle,
                                         Input onNextSide, RDxNodes& lines) override;
  HRESULT AddPolygon(RDxPlanarSketch& sketch, const KxPolygonInput& polygon,
                     RDxNodes& lines) override;

  HRESULT MovePoint(RDxPoint2& point, const ZmGePoint2d& position) override;
  // `kept` stays in place and takes over the curves and constraints of `merged`, which is then
  // deleted. A null `merged` is refused.
  HRESULT MergePoints(RDxPoint2& kept, RDxPoint2* merged) override;
  HRESULT SetHoleCenter(RDxPoint2& point, bool holeCenter) override;
  HRESULT SetPointAttributes(RDxPoint2& point, bool insertion, bool connection) override;
  HRESULT SetLineFlag(RDxLine2& line, bool flag) override;
  HRESULT ToggleCurveFlag(RDxCurve2& curve) override;
  HRESULT SetConstruction(RDxGeometry2& geometry, bool construction) override;
  // Geometry that is not a curve is refused with E_INVALIDARG.
  HRESULT SetSketchOnly(RDxGeometry2& geometry, bool sketchOnly) override;
  // Without `keepAsNormal`, the geometry becomes construction geometry.
  HRESULT BreakReference(RDxGeometry2& geometry, bool keepAsNormal) override;
  // A point is refused while a protected curve uses it.
  HRESULT DeleteGeometry(RDxGeometry2& geometry) override;
  // Gives 0 for an object that has been given no state.
  LONG GetDatabaseState(const RDxObject& object) override;
  HRESULT SetDatabaseState(RDxObject& object, LONG state) override;
  // Gives kUnknown if there is no document or the document cannot tell its type.
  KxDocumentType GetDocumentType(const RDxGeometry2& geometry) override;
};
