/*
 * Declares the concrete editor behind IKxSketch3dEntityOperations, through which callers create
 * and change points, curves, splines and handles of a 3D sketch. Operations that make an entity
 * hand it back through a trailing reference to a pointer, while the HRESULT carries success or
 * failure. Most edits of an existing entity take just that entity, without its sketch. The class
 * declares no data members of its own, so what one call leaves for the next lies in the model
 * objects passed in.
 */
#pragma once

#include "sketch3dsvc/entity_operations.h"

// Makes and edits the points and lines of the 3D sketches of one part.
class KxSketch3dEntityEditor final : public IKxSketch3dEntityOperations {
 public:
  // The ends are KxSketch3dPointInput values, not the bare positions that RedefineLine takes later
  // for the same kind of line.
  HRESULT AddLine(RDxSketch3d& sketch, const KxSketch3dPointInput& start,
                  const KxSketch3dPointInput& end, const KxSketch3dLineOptions& options,
                  RDxLine3*& line) override;
  HRESULT AddPoint(RDxSketch3d& sketch, const KxSketch3dPointInput& input, bool flag,
                   RDxPoint3*& point) override;
  HRESULT AddCircle(RDxSketch3d& sketch, const ZmGePoint3d& center, const ZmGeVector3d& normal,
                    double radius, RDxCircle3*& circle) override;
  HRESULT AddCircleByThreePoints(RDxSketch3d& sketch, const ZmGePoint3d& first,
                                 const ZmGePoint3d& second, const ZmGePoint3d& third,
                                 RDxCircle3*& circle) override;
  HRESULT SetCircle(RDxCircle3& circle, const ZmGeCircArc3d& shape) override;
  // The radius is optional and is a parameter input instead of a plain double, so a caller can
  // pass std::nullopt for none.
  HRESULT AddBend(RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second,
                  const std::optional<RDxParameterInput>& radius, RDxCircle3*& arc) override;
  // Arcs and circles share the type RDxCircle3. The end points come as pointers, not references,
  // so the signature lets a caller pass null for either.
  HRESULT AddArc(RDxSketch3d& sketch, const ZmGeCircArc3d& shape, RDxPoint3* start, RDxPoint3* end,
                 RDxCircle3*& arc) override;
  HRESULT RedefineArc(RDxCircle3& arc, const ZmGeCircArc3d& shape) override;
  HRESULT SetEllipse(RDxEllipse3& ellipse, const ZmGeEllipArc3d& shape) override;
  HRESULT AddEquationCurve(RDxSketch3d& sketch, const RDxEquationDefinition3& definition,
                           const std::wstring& start, const std::wstring& end,
                           RDxRefSpline3*& curve) override;
  // Takes the definition and both limits together, as AddEquationCurve does, so a caller changing
  // one limit has to supply the other two arguments again.
  HRESULT RedefineEquationCurve(RDxRefSpline3& curve, const RDxEquationDefinition3& definition,
                                const std::wstring& start, const std::wstring& end) override;
  HRESULT AddSpline(RDxSketch3d& sketch, const std::vector<KxSketch3dPointInput>& fitPoints,
                    RDxFitMethod method, bool closed, RDxSpline3*& spline) override;
  HRESULT SetSplineFitMethod(RDxSpline3& spline, RDxFitMethod method) override;
  HRESULT SetSplineClosed(RDxSpline3& spline, bool closed) override;
  HRESULT SetSplineTension(RDxSpline3& spline, LONG tension) override;
  // The new point comes back as an RDxPoint3, the type by which AddHandle, ToggleHandle,
  // DeleteSplineFitPoint and SplitSplineAtFitPoint pick a fit point.
  HRESULT InsertSplineFitPoint(RDxSpline3& spline, const KxSketch3dPointInput& input, LONG position,
                               RDxPoint3*& point) override;
  HRESULT DeleteSplineFitPoint(RDxSpline3& spline, RDxPoint3& point) override;
  HRESULT SplitSplineAtFitPoint(RDxSpline3& spline, RDxPoint3& point, RDxSpline3*& rest) override;
  HRESULT AddHandle(RDxSpline3& spline, RDxPoint3& fitPoint, const ZmGeVector3d& tangent,
                    double weight, RDxHandle3*& handle) override;
  HRESULT ToggleHandle(RDxSpline3& spline, RDxPoint3& fitPoint) override;
  HRESULT PublishTangentScale(RDxSpline3& spline, bool atEnd, double value) override;
  // Has the same parameter types as PublishTangentScale, so mixing up the two compiles: this one
  // takes a factor, the other a value.
  HRESULT ScaleSplineTangent(RDxSpline3& spline, bool atEnd, double factor) override;
  HRESULT ConvertControlPointSpline(RDxSpline3& spline) override;
  HRESULT InsertSplineControlPoint(RDxSpline3& spline, double param) override;
  HRESULT AddFixedSpline(RDxSketch3d& sketch, const KxFixedSpline3dInput& input,
                         RDxSpline3*& spline) override;
  HRESULT ReplaceFixedSplineShape(RDxSpline3& spline, const KxFixedSpline3dInput& input) override;
  HRESULT ConvertFixedSplineToSpline(RDxSpline3& spline) override;
  HRESULT SetHandleTangentVector(RDxHandle3& handle, const ZmGeVector3d& tangent) override;
  HRESULT SetHandleWeight(RDxHandle3& handle, double weight) override;
  HRESULT IncludeGeometry(RDxSketch3d& sketch, const KxSketch3dInclusion& source,
                          RDxGeometry3*& geometry) override;
  // Both paths have the same type, so the compiler won't catch a swap: the source's path comes
  // first, then the sketch's.
  HRESULT IncludeGeometryInContext(RDxSketch3d& sketch, const KxSketch3dInclusion& source,
                                   const RDxOccurrencePath& sourcePath,
                                   const RDxOccurrencePath& sketchPath,
                                   RDxGeometry3*& geometry) override;
  HRESULT MovePoint(RDxPoint3& point, const ZmGePoint3d& position) override;
  HRESULT RedefineLine(RDxLine3& line, const ZmGePoint3d& start, const ZmGePoint3d& end) override;
  HRESULT ConnectPoint(RDxSketch3d& sketch, RDxPoint3& point,
                       const KxSketch3dPointInput& target) override;
  HRESULT DeleteGeometry(RDxGeometry3& geometry) override;
  HRESULT SetConstruction(RDxGeometry3& geometry, bool construction) override;
  HRESULT BreakTie(RDxGeometry3& geometry) override;
  HRESULT SetPointFlag(RDxPoint3& point, bool flag) override;
  // Takes no target state, unlike SetPointFlag, so a caller wanting a particular result must know
  // the current one first.
  HRESULT ToggleCurveFlag(RDxCurve3& curve) override;
};
