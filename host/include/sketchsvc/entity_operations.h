#pragma once

#include "apikit/document_type.h"
#include "dsgmodel/sketch/sketch.h"
#include "sketchsvc/point_input.h"

// A regular polygon, of which `vertex` is a corner or else the middle of a side.
struct KxPolygonInput {
  LONG sides = 0;
  ZmGePoint2d center;
  ZmGePoint2d vertex;
  bool throughCorner = true;
};

// Adds points and lines, and makes the edits that all kinds of geometry share. Geometry that would
// be degenerate or not finite is refused with E_INVALIDARG, as is a point of another sketch.
class IKxSketchEntityOperations {
 public:
  using Input = const KxPoint2dInput&;

  virtual ~IKxSketchEntityOperations() = default;

  virtual HRESULT AddPoint(RDxPlanarSketch& sketch, const ZmGePoint2d& position, bool holeCenter,
                           RDxPoint2*& point) = 0;
  virtual HRESULT AddLine(RDxPlanarSketch& sketch, Input start, Input end, RDxLine2*& line) = 0;
  virtual HRESULT AddConstructionLine(RDxPlanarSketch& sketch, Input start, Input end,
                                      RDxLine2*& line) = 0;

  // Each gives its lines in order around the figure. Neighbours share their corner point.
  virtual HRESULT AddTwoPointRectangle(RDxPlanarSketch& sketch, Input corner, Input opposite,
                                       RDxNodes& lines) = 0;
  virtual HRESULT AddThreePointRectangle(RDxPlanarSketch& sketch, Input first, Input second,
                                         Input onOppositeSide, RDxNodes& lines) = 0;
  virtual HRESULT AddTwoPointCenteredRectangle(RDxPlanarSketch& sketch, Input center, Input corner,
                                               RDxNodes& lines) = 0;
  virtual HRESULT AddThreePointCenteredRectangle(RDxPlanarSketch& sketch, Input center,
                                                 Input sideMiddle, Input onNextSide,
                                                 RDxNodes& lines) = 0;
  virtual HRESULT AddPolygon(RDxPlanarSketch& sketch, const KxPolygonInput& polygon,
                             RDxNodes& lines) = 0;

  // E_FAIL where that would move projected or derived geometry.
  virtual HRESULT MovePoint(RDxPoint2& point, const ZmGePoint2d& position) = 0;
  virtual HRESULT MergePoints(RDxPoint2& kept, RDxPoint2* merged) = 0;

  virtual HRESULT SetHoleCenter(RDxPoint2& point, bool holeCenter) = 0;
  virtual HRESULT SetPointAttributes(RDxPoint2& point, bool insertion, bool connection) = 0;
  virtual HRESULT SetLineFlag(RDxLine2& line, bool flag) = 0;
  virtual HRESULT ToggleCurveFlag(RDxCurve2& curve) = 0;
  virtual HRESULT SetConstruction(RDxGeometry2& geometry, bool construction) = 0;
  virtual HRESULT SetSketchOnly(RDxGeometry2& geometry, bool sketchOnly) = 0;

  // Frees projected geometry, and the points that it stands on, of what it follows.
  virtual HRESULT BreakReference(RDxGeometry2& geometry, bool keepAsNormal) = 0;

  // A point takes its curves along; E_FAIL when one of them is derived or may not be deleted.
  virtual HRESULT DeleteGeometry(RDxGeometry2& geometry) = 0;

  // A value that the document keeps for any of its objects; 0 until it is set.
  virtual LONG GetDatabaseState(const RDxObject& object) = 0;
  virtual HRESULT SetDatabaseState(RDxObject& object, LONG state) = 0;

  virtual KxDocumentType GetDocumentType(const RDxGeometry2& geometry) = 0;
};
