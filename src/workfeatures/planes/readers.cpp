/*
 * Reads the arguments of a client's call into the KxPlaneBy record for one way of placing a plane.
 * Arguments are resolved one after another and the first failure is returned, so the order of the
 * steps decides which error a client sees. After a failure the record may be partly filled and
 * must not be used. Ways that take a curved face share one check that refuses flat ones.
 */
#include "workfeatures/planes/readers.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/reference_key.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "idl/sketch/splines.h"

namespace KxPlaneReaders {

namespace {

// Every way that takes a curved face names it `face`.
HRESULT ResolveCurvedFace(const KxWorkInputs& inputs, IDispatch* face, KxWorkInput& input) {
  // The face has to be resolved first, because KxIsFlat judges the resolved input and not the
  // client's object.
  KX_TRY(inputs.ResolvePlanarInput(face, L"face", input));
  KX_REQUIRE(!KxIsFlat(input), KxRefuseArgument(E_INVALIDARG, L"face", KxArgumentFault::kWrongKind,
                                                L"a curved face"));
  return S_OK;
}

}  // namespace

HRESULT ByThreePoints(const KxWorkInputs& inputs, KxPlaneBy::ThreePoints& by, IDispatch* point1,
                      IDispatch* point2, IDispatch* point3) {
  KX_TRY(inputs.ResolvePointInput(point1, L"point1", by.point1));
  KX_TRY(inputs.ResolvePointInput(point2, L"point2", by.point2));
  return inputs.ResolvePointInput(point3, L"point3", by.point3);
}

HRESULT ByTwoLines(const KxWorkInputs& inputs, KxPlaneBy::TwoLines& by, IDispatch* line1,
                   IDispatch* line2) {
  KX_TRY(inputs.ResolveLineInput(line1, L"line1", by.line1));
  return inputs.ResolveLineInput(line2, L"line2", by.line2);
}

// Fills the same record as ByNormalToCurve, with the line as its curve. The line is read first
// here, so when both arguments are bad the line's error is returned; ByNormalToCurve would return
// the point's.
HRESULT ByNormalToLine(const KxWorkInputs& inputs, KxPlaneBy::NormalToCurve& by, IDispatch* line,
                       IDispatch* point) {
  KX_TRY(inputs.ResolveLineInput(line, L"line", by.curve));
  return inputs.ResolvePointInput(point, L"point", by.point);
}

HRESULT ByPlaneAndPoint(const KxWorkInputs& inputs, KxPlaneBy::PlaneAndPoint& by, IDispatch* plane,
                        IDispatch* point) {
  KX_TRY(inputs.ResolveFlatInput(plane, L"plane", by.plane));
  return inputs.ResolvePointInput(point, L"point", by.point);
}

HRESULT ByLinePlaneAndAngle(const KxWorkInputs& inputs, KxPlaneBy::LinePlaneAndAngle& by,
                            IDispatch* line, IDispatch* plane, VARIANT angle) {
  // The angle is read before the geometry, so a bad angle is reported even when the line and plane
  // are bad too.
  KX_TRY(inputs.ReadExpression(angle, RDxUnitKind::kAngle, by.angle));
  KX_TRY(inputs.ResolveFlatInput(plane, L"plane", by.plane));
  return inputs.ResolveLineInput(line, L"line", by.line);
}

HRESULT ByPlaneAndOffset(const KxWorkInputs& inputs, KxPlaneBy::PlaneAndOffset& by,
                         IDispatch* plane, VARIANT offset) {
  // Proxies are turned away before the offset is read, so they give E_NOTIMPL whatever the offset
  // holds.
  KX_REQUIRE(!KxAnswersAny<IKxGeometryProxy>(plane), E_NOTIMPL);
  KX_TRY(inputs.ReadExpression(offset, RDxUnitKind::kLength, by.offset));
  // Meshes need their own resolver and are picked out before the flat one sees them; both fill the
  // same field.
  if (inputs.IsMeshInput(plane))
    return inputs.ResolveMeshInput(plane, L"plane", by.plane);
  return inputs.ResolveFlatOrInvalid(plane, L"plane", by.plane);
}

HRESULT ByPointAndTangent(const KxWorkInputs& inputs, KxPlaneBy::PointAndTangent& by,
                          IDispatch* point, IDispatch* face) {
  KX_TRY(inputs.ResolvePointInput(point, L"point", by.point));
  return ResolveCurvedFace(inputs, face, by.face);
}

HRESULT ByLineAndTangent(const KxWorkInputs& inputs, KxPlaneBy::LineAndTangent& by, IDispatch* line,
                         IDispatch* face, Point* proximityPoint) {
  KX_TRY(inputs.ResolveLineInput(line, L"line", by.line));
  KX_TRY(ResolveCurvedFace(inputs, face, by.face));
  // A line outside a cylinder and parallel to its axis has two tangent planes through it, so a
  // point is needed to tell them apart.
  return KxReadTransient(proximityPoint, by.nearPoint);
}

HRESULT ByPlaneAndTangent(const KxWorkInputs& inputs, KxPlaneBy::PlaneAndTangent& by,
                          IDispatch* plane, IDispatch* face, Point* proximityPoint) {
  KX_TRY(inputs.ResolveFlatInput(plane, L"plane", by.plane));
  KX_TRY(ResolveCurvedFace(inputs, face, by.face));
  // For a cylinder of radius 2 around the x axis and the plane z = 0, both z = 2 and z = -2 are
  // parallel and tangent; the point tells which is meant.
  return KxReadTransient(proximityPoint, by.nearPoint);
}

HRESULT ByNormalToCurve(const KxWorkInputs& inputs, KxPlaneBy::NormalToCurve& by, IDispatch* curve,
                        IDispatch* point) {
  KX_TRY(inputs.ResolvePointInput(point, L"point", by.point));
  // Tested on the client's object, before it is resolved into an input.
  KX_REQUIRE(!KxAnswersAny<SketchOffsetSpline>(curve),
             KxRefuseArgument(E_INVALIDARG, L"curve", KxArgumentFault::kWrongKind,
                              L"a curve other than an offset spline"));
  return inputs.ResolveCurveInput(curve, L"curve", by.curve);
}

HRESULT ByTwoPlanesEx(const KxWorkInputs& inputs, KxPlaneBy::TwoPlanes& by, IDispatch* plane1,
                      IDispatch* plane2, VARIANT option) {
  KX_TRY(inputs.ResolveFlatInput(plane1, L"plane1", by.plane1));
  KX_TRY(inputs.ResolveFlatInput(plane2, L"plane2", by.plane2));
  // The point comes in a VARIANT here and not as a Point, hence a different reader from the
  // tangent ways.
  return KxReadProximityPoint(option, L"option", by.nearPoint);
}

HRESULT Fixed(const KxWorkInputs&, KxPlaneBy::Fixed& by, Point* origin, Vector* xAxis,
              Vector* yAxis) {
  // Plain coordinates need no model lookup, so the KxWorkInputs goes unused. The axes are read as
  // directions, the origin as a point.
  KX_TRY(KxReadTransient(origin, by.origin));
  KX_TRY(KxReadDirection(xAxis, by.xAxis));
  return KxReadDirection(yAxis, by.yAxis);
}

HRESULT ByTorusMidPlane(const KxWorkInputs& inputs, KxPlaneBy::TorusMidPlane& by, IDispatch* face) {
  // The shared check separates curved from flat and looks no further into the shape of the face.
  return ResolveCurvedFace(inputs, face, by.face);
}

}  // namespace KxPlaneReaders
