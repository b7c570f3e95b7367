/*
 * Builds the definition node behind a work plane, axis or point. KxDefine visits the placement
 * with a Definer, and the overload for the alternative it holds resolves the inputs through
 * KxInputGeometry and passes the results to Make. Inputs become geometry nodes that the definition
 * can follow, measures become model parameters, and fixed vectors and near points are passed on as
 * plain values. An unsuitable input throws out of the visit, so helpers may already exist by then
 * and the caller's transaction has to undo them.
 */
#include "worksvc/define.h"

#include "apikit/argument_refusal.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "dsgmodel/work/line_definitions.h"
#include "dsgmodel/work/plane_definitions.h"
#include "dsgmodel/work/point_definitions.h"
#include "dsgmodel/work/sketch_sources.h"
#include "paramcore/parameters/param_util.h"
#include "worksvc/input_geometry.h"

namespace {

// The definition that each placement stands for.
class Definer : private KxInputGeometry {
 public:
  explicit Definer(RDxFragment& fragment) : KxInputGeometry(fragment), fragment_(fragment) {}

  RDxNode* operator()(const KxPlaneBy::ThreePoints& by) const {
    // C++ leaves the order of these argument calls open, so helpers for the inputs may be created
    // in any order and must not rely on each other.
    return Make<RDxPointPointPointCoplanarPlane>(Point(by.point1), Point(by.point2),
                                                 Point(by.point3));
  }

  RDxNode* operator()(const KxPlaneBy::TwoLines& by) const {
    return Make<RDxLineLineCoplanarPlane>(Line(by.line1), Line(by.line2));
  }

  RDxNode* operator()(const KxPlaneBy::NormalToCurve& by) const {
    RDxCurve3* curve = Curve(by.curve);
    // Curve gives a line node for a straight input, so the cast chooses the definition: a linear
    // edge takes the line form, an arc the curve form.
    auto* line = KxMetaCast<RDxLine3>(curve);
    return line ? Make<RDxPointLineNormalPlane>(Point(by.point), line)
                : Make<RDxPointCurveNormalPlane>(Point(by.point), curve);
  }

  RDxNode* operator()(const KxPlaneBy::PlaneAndPoint& by) const {
    return Make<RDxPointPlaneParallelPlane>(Point(by.point), Plane(by.plane));
  }

  RDxNode* operator()(const KxPlaneBy::LinePlaneAndAngle& by) const {
    return Make<RDxLinePlaneAnglePlane>(Line(by.line), Plane(by.plane),
                                        Measure(by.angle, RDxUnitKind::kAngle, L"angle"));
  }

  RDxNode* operator()(const KxPlaneBy::PlaneAndOffset& by) const {
    return Make<RDxPlaneOffsetPlane>(Plane(by.plane),
                                     Measure(by.offset, RDxUnitKind::kLength, L"offset"));
  }

  RDxNode* operator()(const KxPlaneBy::PointAndTangent& by) const {
    return Make<RDxPointSurfaceTangentPlane>(Point(by.point), Surface(by.face));
  }

  RDxNode* operator()(const KxPlaneBy::LineAndTangent& by) const {
    // The near point is passed as it stands and not through Point, so no helper is made for it.
    return Make<RDxLineSurfaceTangentPlane>(Line(by.line), Surface(by.face), by.nearPoint);
  }

  RDxNode* operator()(const KxPlaneBy::PlaneAndTangent& by) const {
    return Make<RDxPlaneParallelSurfaceTangentPlane>(Plane(by.plane), Surface(by.face),
                                                     by.nearPoint);
  }

  RDxNode* operator()(const KxPlaneBy::TwoPlanes& by) const {
    return Make<RDxPlanePlaneBisectingPlane>(Plane(by.plane1), Plane(by.plane2), by.nearPoint);
  }

  RDxNode* operator()(const KxPlaneBy::Fixed& by) const {
    // Lengths are tested before directions, so a zero xAxis is reported against xAxis. Axes
    // (1,0,0) and (2,0,0) pass both length tests and are refused as a yAxis that does not run
    // across xAxis.
    if (!by.xAxis.isDirection()) {
      KxRefuseArgument(E_INVALIDARG, L"xAxis", KxArgumentFault::kWrongKind,
                       L"a vector of some length");
    } else if (!by.yAxis.isDirection()) {
      KxRefuseArgument(E_INVALIDARG, L"yAxis", KxArgumentFault::kWrongKind,
                       L"a vector of some length");
    } else if (by.xAxis.isParallelTo(by.yAxis)) {
      KxRefuseArgument(E_INVALIDARG, L"yAxis", KxArgumentFault::kWrongKind,
                       L"a vector across xAxis");
    }
    // This throw is what ends the transaction for parallel axes, before a plane is built from
    // them.
    KxRequireInput(!by.xAxis.isParallelTo(by.yAxis));
    return Make<RDxDeferToParentPlaneConstraint>(ZmGePlane(by.origin, by.xAxis, by.yAxis));
  }

  RDxNode* operator()(const KxPlaneBy::TorusMidPlane& by) const {
    return Make<RDxTorusMidPlane>(Surface(by.face));
  }

  RDxNode* operator()(const KxAxisBy::Line& by) const {
    const auto line = KxSketchViewOf<RDxILine2>(by.line);
    // A sketch line is followed directly. Going through Line would also work, but would add a
    // driven line and a copy of it between the sketch and the axis.
    return line ? Make<RDxSketchCurve>(line) : Make<RDxLineCopyLine>(Line(by.line));
  }

  RDxNode* operator()(const KxAxisBy::TwoPlanes& by) const {
    return Make<RDxPlanePlaneIntersectionLine>(Plane(by.plane1), Plane(by.plane2));
  }

  RDxNode* operator()(const KxAxisBy::TwoPoints& by) const {
    return Make<RDxPointPointColinearLine>(Point(by.point1), Point(by.point2));
  }

  RDxNode* operator()(const KxAxisBy::RevolvedFace& by) const {
    return Make<RDxSurfaceRevolutionAxisLine>(Surface(by.face));
  }

  RDxNode* operator()(const KxAxisBy::NormalToSurface& by) const {
    RDxSurface* surface = Surface(by.surface);
    // Surface gives a plane node for a flat face or a sketch, so those take the plane form and
    // curved faces the general one.
    auto* plane = KxMetaCast<RDxPlane>(surface);
    return plane ? Make<RDxPointPlaneNormalLine>(Point(by.point), plane)
                 : Make<RDxPointSurfaceNormalLine>(Point(by.point), surface);
  }

  RDxNode* operator()(const KxAxisBy::LineAndPlane& by) const {
    return Make<RDxLinePlaneProjectLine>(Line(by.line), Plane(by.plane));
  }

  RDxNode* operator()(const KxAxisBy::Fixed& by) const {
    // Built from plain values with no input nodes, so this axis follows no other geometry.
    return Make<RDxNonParametricLine>(ZmGeLine3d(by.point, by.direction));
  }

  RDxNode* operator()(const KxAxisBy::AnalyticEdge& by) const {
    // Uses Curve and not Line, which would refuse a circular edge.
    return Make<RDxLoopNormalLine>(Curve(by.edge));
  }

  RDxNode* operator()(const KxAxisBy::LineAndPoint& by) const {
    return Make<RDxPointLineNormalLine>(Point(by.point), Line(by.line));
  }

  RDxNode* operator()(const KxPointBy::ThreePlanes& by) const {
    return Make<RDxPlanePlanePlaneIntersectionPoint>(Plane(by.plane1), Plane(by.plane2),
                                                     Plane(by.plane3));
  }

  RDxNode* operator()(const KxPointBy::TwoLines& by) const {
    // The definition works on curves, but Line limits the inputs to straight ones and throws for
    // others.
    return Make<RDxCurveCurveIntersectionPoint>(Line(by.line1), Line(by.line2));
  }

  RDxNode* operator()(const KxPointBy::CurveAndEntity& by) const {
    // The entity goes through Surface, so a work plane, a face, a mesh facet or a sketch, which
    // stands for its plane, will do.
    return Make<RDxCurveSurfaceIntersectionPoint>(Curve(by.curve), Surface(by.entity),
                                                  by.nearPoint);
  }

  RDxNode* operator()(const KxPointBy::Point& by) const {
    const auto point = KxSketchViewOf<RDxIPoint2>(by.point);
    // A sketch point is followed directly, for the same reason as a sketch line in the axis
    // overload. A vertex, mesh corner or work point is copied.
    return point ? Make<RDxSketchPoint>(point) : Make<RDxPointCopyPoint>(Point(by.point));
  }

  RDxNode* operator()(const KxPointBy::MidPoint& by) const {
    constexpr double kHalfway = 0.5;
    // Takes body edges alone: a sketch line or work axis yields no edge and throws E_INVALIDARG.
    const auto edge = KxRequireInput(KxEntityOf<MIxEDGE>(by.edge));
    return Make<RDxPointCopyPoint>(RDxGeometryOf<RDxEdgePointId>(fragment_, edge, kHalfway));
  }

  RDxNode* operator()(const KxPointBy::Fixed& by) const {
    return Make<RDxNonParametricPoint>(by.point);
  }

  RDxNode* operator()(const KxPointBy::TorusCenter& by) const {
    return Make<RDxTorusCenterPoint>(Surface(by.face));
  }

  RDxNode* operator()(const KxPointBy::SphereCenter& by) const {
    return Make<RDxSphereCenterPoint>(Surface(by.face));
  }

  RDxNode* operator()(const KxPointBy::Centroid& by) const {
    // A chain of nodes: the edges feed the centre definition, that drives a helper point, and the
    // returned definition copies the point.
    return Make<RDxPointCopyPoint>(DrivenBy<RDxPoint3>(Make<RDxLoopEdgesCenterPoint>(Edges(by))));
  }

 private:
  // Returns the base node type, which lets the two branches of a conditional above make different
  // definitions.
  template <class Definition, class... Arguments>
  RDxNode* Make(const Arguments&... arguments) const {
    return fragment_.CreateHelper<Definition>(arguments...);
  }

  // The `argument` is the measure's name in the interfaces, which the refusal gives.
  RDxReal* Measure(const std::wstring& text, RDxUnitKind kind, std::wstring_view argument) const {
    RDxReal* parameter = nullptr;
    const HRESULT made = RDxParamUtil::MakeModelParameter(fragment_, text, kind, parameter);
    if (FAILED(made)) {
      // The refusal names the argument, and the check below then throws. Whatever code the
      // parameter failed with, the caller gets E_INVALIDARG.
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotExpression);
    }
    KxRequireInput(SUCCEEDED(made));
    return parameter;
  }

  RDxNode* Edges(const KxPointBy::Centroid& by) const {
    // A loop takes precedence, and the edge list is read only when there is no loop.
    if (by.loop) {
      return RDxGeometryOf<RDxBrepId, RDxMatchedLoop>(fragment_, by.loop);
    }
    return RDxEdgeSet::Create(fragment_, by.edges);
  }

  // The base class keeps its own reference private, so Make, Measure, Edges and the midpoint
  // overload need this one.
  RDxFragment& fragment_;
};

}  // namespace

RDxNode* KxDefine(RDxFragment& fragment, const KxPlaneBy::Any& placement) {
  // An alternative added to the variant needs an overload in Definer, or this visit does not
  // compile.
  return std::visit(Definer(fragment), placement);
}

RDxNode* KxDefine(RDxFragment& fragment, const KxAxisBy::Any& placement) {
  return std::visit(Definer(fragment), placement);
}

RDxNode* KxDefine(RDxFragment& fragment, const KxPointBy::Any& placement) {
  return std::visit(Definer(fragment), placement);
}
