#pragma once

#include <string>

#include "dsgmodel/geometry3.h"

// Where a new line ends or a point goes: on a point of the same sketch, on a model point that it
// is then tied to, or at a position alone.
struct KxSketch3dPointInput {
  RDxPoint3* sketchPoint = nullptr;  // A point of a 3D sketch.
  RDxPoint3* tiedTo = nullptr;       // A work point.
  ZmGePoint3d position;              // Where the point stands, in model space.
};

// What a client adds a line with, besides its ends. The model keeps none of it.
struct KxSketch3dLineOptions {
  bool flag = false;
  double number = 0.0;
  std::wstring text;
};

// Makes and edits the points and lines of 3D sketches, and what every entity has.
class IKxSketch3dEntityOperations {
 public:
  virtual ~IKxSketch3dEntityOperations() = default;

  // A point of the sketch is used as it is; any other input gets a point of its own. A model
  // point that the sketch cannot reach (of another document), or two ends on one position, give
  // E_INVALIDARG.
  virtual HRESULT AddLine(RDxSketch3d& sketch, const KxSketch3dPointInput& start,
                          const KxSketch3dPointInput& end, const KxSketch3dLineOptions& options,
                          RDxLine3*& line) = 0;
  virtual HRESULT AddPoint(RDxSketch3d& sketch, const KxSketch3dPointInput& input, bool flag,
                           RDxPoint3*& point) = 0;

  // The curves on the point follow it. E_INVALIDARG where a line would shrink to nothing.
  virtual HRESULT MovePoint(RDxPoint3& point, const ZmGePoint3d& position) = 0;
  virtual HRESULT RedefineLine(RDxLine3& line, const ZmGePoint3d& start,
                               const ZmGePoint3d& end) = 0;

  // Puts the point on the target and ties it there; a point of the same sketch takes the place
  // of this one in its curves, and this one goes.
  virtual HRESULT ConnectPoint(RDxSketch3d& sketch, RDxPoint3& point,
                               const KxSketch3dPointInput& target) = 0;

  // Takes along the end points that no other curve uses.
  virtual HRESULT DeleteGeometry(RDxGeometry3& geometry) = 0;
  virtual HRESULT SetConstruction(RDxGeometry3& geometry, bool construction) = 0;
  virtual HRESULT BreakTie(RDxGeometry3& geometry) = 0;
  virtual HRESULT SetPointFlag(RDxPoint3& point, bool flag) = 0;
  virtual HRESULT ToggleCurveFlag(RDxCurve3& curve) = 0;
};
