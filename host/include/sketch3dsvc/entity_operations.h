#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dsgmodel/fit_method.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/equation_coordinates3.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/interpolation.h"
#include "geomlib/nurb_curve.h"
#include "modelquery/entity.h"
#include "paramcore/parameters/param_util.h"

class RDxFragment;
class RDxHandle3;
class RDxSpline3;

// Where a new line ends or a point goes: on a point of the same sketch, on a model point that it
// is then tied to, or at a position alone.
struct KxSketch3dPointInput {
  RDxPoint3* sketchPoint = nullptr;  // A point of a 3D sketch.
  RDxPoint3* tiedTo = nullptr;       // A work point.
  ZmGePoint3d position;              // Where the point stands, in model space.
  // The part of a vertex or of a point of a 2D sketch whose position is taken; null for others.
  const RDxFragment* source = nullptr;
  std::wstring_view argument = {};  // Its name in the interface, which a refusal of it gives.
};

// What a client adds a line with, besides its ends. The model keeps none of it.
struct KxSketch3dLineOptions {
  bool flag = false;
  double number = 0.0;
  std::wstring text;
};

// A shape given outright, and where its ends go: each to a point of the sketch, which is drawn
// there, onto a work point that it is then tied to, or to a point of its own. A periodic shape
// has its start only.
struct KxFixedSpline3dInput {
  ZmGeNurbCurve3d shape;
  std::wstring_view argument = {};  // The name of the shape in the interface.
  KxSketch3dPointInput start;
  KxSketch3dPointInput end;
};

// What a 3D sketch takes geometry from: an entity of a 2D sketch (`object`), one of a 3D sketch
// (`entity`), or an edge of a body (`modeled`). One of the three is given.
struct KxSketch3dInclusion {
  RDxGeometry* object = nullptr;
  RDxGeometry3* entity = nullptr;
  MIxENTITY modeled;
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

  // E_INVALIDARG for a radius that is not above 0, a zero normal or three points on one line.
  virtual HRESULT AddCircle(RDxSketch3d& sketch, const ZmGePoint3d& center,
                            const ZmGeVector3d& normal, double radius, RDxCircle3*& circle) = 0;
  virtual HRESULT AddCircleByThreePoints(RDxSketch3d& sketch, const ZmGePoint3d& first,
                                         const ZmGePoint3d& second, const ZmGePoint3d& third,
                                         RDxCircle3*& circle) = 0;
  virtual HRESULT SetCircle(RDxCircle3& circle, const ZmGeCircArc3d& shape) = 0;

  // A whole ellipse takes the ellipse of the shape; an arc of one also moves its end points to the
  // ends of the shape. E_INVALIDARG for a shape that is no ellipse or, for an arc, one that runs
  // a full turn; E_FAIL for a curve that is no ellipse of a sketch.
  virtual HRESULT SetEllipse(RDxEllipse3& ellipse, const ZmGeEllipArc3d& shape) = 0;

  // An arc of the shape, ending on the given points of the sketch, or on points of its own.
  // E_INVALIDARG for a degenerate arc or an end point that is of another sketch.
  virtual HRESULT AddArc(RDxSketch3d& sketch, const ZmGeCircArc3d& shape, RDxPoint3* start,
                         RDxPoint3* end, RDxCircle3*& arc) = 0;
  // Its end points go to the ends of the shape.
  virtual HRESULT RedefineArc(RDxCircle3& arc, const ZmGeCircArc3d& shape) = 0;
  // The arc that rounds the corner where two lines of the sketch share an end point: both lines
  // are trimmed to it, and a bend keeps its radius as a parameter of the model, which the arc
  // follows. Without a radius the arc takes a quarter of the shorter line. E_INVALIDARG for lines
  // that share no end point or lie in one line, and for a radius that leaves no room.
  virtual HRESULT AddBend(RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second,
                          const std::optional<RDxParameterInput>& radius, RDxCircle3*& arc) = 0;

  // A spline through the fit points in order, each a point of the sketch or one of its own; the
  // fit points are kept by a fitted-spline constraint. E_INVALIDARG for fewer than two, for one
  // of another sketch or document, for one point given twice, for neighbours on one position, or
  // for the fixed method. The control-polygon method makes an open spline on the points as its
  // control points instead, with a construction line for each side of the polygon.
  virtual HRESULT AddSpline(RDxSketch3d& sketch, const std::vector<KxSketch3dPointInput>& fitPoints,
                            RDxFitMethod method, bool closed, RDxSpline3*& spline) = 0;
  // The fit-point and handle edits up to `ToggleHandle` give E_FAIL for a fixed or a
  // control-point spline, whose fit points do not shape it.
  //
  // E_INVALIDARG where the fit points admit no such curve; the spline keeps its shape then.
  virtual HRESULT SetSplineFitMethod(RDxSpline3& spline, RDxFitMethod method) = 0;
  virtual HRESULT SetSplineClosed(RDxSpline3& spline, bool closed) = 0;
  virtual HRESULT SetSplineTension(RDxSpline3& spline, LONG tension) = 0;
  // A new fit point before the one at `position`; below 0 it comes first, past the last it comes
  // last. E_INVALIDARG as for adding.
  virtual HRESULT InsertSplineFitPoint(RDxSpline3& spline, const KxSketch3dPointInput& input,
                                       LONG position, RDxPoint3*& point) = 0;
  // The point leaves the spline, and goes when no other curve uses it. E_INVALIDARG for a point
  // that is not one of the spline's, or where fewer than two would be left.
  virtual HRESULT DeleteSplineFitPoint(RDxSpline3& spline, RDxPoint3& point) = 0;
  // The spline ends at an inner fit point, and a new spline of its kind runs on from there
  // through the rest. E_INVALIDARG for a point that is not an inner fit point of an open spline.
  virtual HRESULT SplitSplineAtFitPoint(RDxSpline3& spline, RDxPoint3& point,
                                        RDxSpline3*& rest) = 0;
  // A handle at one of the spline's fit points, its tip one weight along the tangent. E_INVALIDARG
  // for a point that is not one of the spline's, one that has a handle already, a tangent of no
  // length or a negative weight.
  virtual HRESULT AddHandle(RDxSpline3& spline, RDxPoint3& fitPoint, const ZmGeVector3d& tangent,
                            double weight, RDxHandle3*& handle) = 0;
  // The handle at the fit point goes, or a new one comes that leaves the shape as it is.
  virtual HRESULT ToggleHandle(RDxSpline3& spline, RDxPoint3& fitPoint) = 0;
  // The tangent scale of the spline at its end point (or at its start point), where the first
  // tangent constraint that holds that end keeps it, becomes a model parameter of the value.
  // E_FAIL where no tangent constraint holds that end.
  virtual HRESULT PublishTangentScale(RDxSpline3& spline, bool atEnd, double value) = 0;
  // The same scale times the factor: -1 turns the tangent round. E_FAIL as above.
  virtual HRESULT ScaleSplineTangent(RDxSpline3& spline, bool atEnd, double factor) = 0;
  // E_INVALIDARG for a tangent of no length or a negative weight; the tip follows.
  virtual HRESULT SetHandleTangentVector(RDxHandle3& handle, const ZmGeVector3d& tangent) = 0;
  virtual HRESULT SetHandleWeight(RDxHandle3& handle, double weight) = 0;

  // The same spline becomes one through fit points taken along its shape, on the same ends; the
  // sides of its polygon go, and so do the control points that no other curve uses. E_FAIL for a
  // spline that is not on a control polygon.
  virtual HRESULT ConvertControlPointSpline(RDxSpline3& spline) = 0;
  // A knot goes in at the parameter: the shape stays, and the polygon gains a control point.
  // E_INVALIDARG for a parameter that is not above the start of the range or is past its end;
  // E_FAIL for a spline that is not on a control polygon.
  virtual HRESULT InsertSplineControlPoint(RDxSpline3& spline, double param) = 0;

  // A spline of the given shape, fixed by method. E_INVALIDARG for a shape that is not a sound
  // B-spline, or for ends as for lines.
  virtual HRESULT AddFixedSpline(RDxSketch3d& sketch, const KxFixedSpline3dInput& input,
                                 RDxSpline3*& spline) = 0;
  // The end points go to the new shape's ends; a point that is named for an end takes the place
  // of the one there. E_FAIL for a spline that is not fixed.
  virtual HRESULT ReplaceFixedSplineShape(RDxSpline3& spline,
                                          const KxFixedSpline3dInput& input) = 0;
  // The same spline becomes one through fit points taken along its shape, on the same ends.
  // E_FAIL for a spline that is not fixed.
  virtual HRESULT ConvertFixedSplineToSpline(RDxSpline3& spline) = 0;

  // A curve whose shape the three equations give, their argument running from the start to the
  // end value; the two values become unitless parameters of the model. E_INVALIDARG for
  // equations or values that cannot be read or give no curve; nothing is made then.
  virtual HRESULT AddEquationCurve(RDxSketch3d& sketch, const RDxEquationDefinition3& definition,
                                   const std::wstring& start, const std::wstring& end,
                                   RDxRefSpline3*& curve) = 0;
  // Changes the equations and the two values in place. E_INVALIDARG as for adding, and the curve
  // keeps its shape; E_FAIL for a curve that no equations give.
  virtual HRESULT RedefineEquationCurve(RDxRefSpline3& curve,
                                        const RDxEquationDefinition3& definition,
                                        const std::wstring& start, const std::wstring& end) = 0;

  // A copy in the sketch that stays tied to its source (geometry flag 0x40) and follows it: of a
  // point, line, circle, ellipse, arc or spline of a sketch, of a work point, of a vertex, or of
  // an edge of those shapes; a copied line or open arc has tied end points of its own.
  // E_INVALIDARG for no source or one of another document; E_FAIL for a source of another shape.
  virtual HRESULT IncludeGeometry(RDxSketch3d& sketch, const KxSketch3dInclusion& source,
                                  RDxGeometry3*& geometry) = 0;
  // The same with the source seen through the first path and the sketch through the second, both
  // from the assembly that sees them. A source seen directly (an empty path) or through the
  // sketch's own occurrence is of the sketch's part. Through another occurrence it is of the part
  // that that occurrence places, and the copy takes it where the sketch's occurrence sees it;
  // a copy of another document's source follows it, and the occurrences, when the sketch is
  // computed again. E_INVALIDARG for paths that do not lead so.
  virtual HRESULT IncludeGeometryInContext(RDxSketch3d& sketch, const KxSketch3dInclusion& source,
                                           const RDxOccurrencePath& sourcePath,
                                           const RDxOccurrencePath& sketchPath,
                                           RDxGeometry3*& geometry) = 0;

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
