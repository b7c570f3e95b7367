/*
 * Tells the spline-like curves of a 3D sketch apart and reads their B-spline shapes.
 * KxClassifySpline3D gives each geometry one kind, and the order of its tests settles cases that
 * fit several. The two shape readers take a curve from the model or from a client.
 */
#include "sketch3d/entities/spline_kinds.h"

#include <memory>

#include "apikit/transient_values.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/spline3.h"

bool KxIsSplineCurve3D(const RDxCurve3& curve) {
  return KxIsA<RDxSpline3>(&curve) || KxIsA<RDxRefSpline3>(&curve);
}

bool KxIsFixedSpline3D(const RDxCurve3& curve) {
  // An RDxSpline3 is settled here and never reaches the rule for reference splines below.
  if (const auto* spline = KxMetaCast<RDxSpline3>(&curve)) {
    return spline->GetFittedSplineConstraint() && spline->GetFitMethod() == RDxFitMethod::kFixed;
  }
  const auto* reference = KxMetaCast<RDxRefSpline3>(&curve);
  return reference && !reference->IsEquationDrivenCurve() &&
         !reference->IsGeomFlagOn(RDxGeometry::kReferenceFlag) && !reference->GetSplineConstraint();
}

KxSpline3dKind KxClassifySpline3D(const RDxGeometry3& geometry) {
  const auto* reference = KxMetaCast<RDxRefSpline3>(&geometry);
  if (reference && reference->IsEquationDrivenCurve()) {
    return KxSpline3dKind::kEquationCurve;
  }
  const auto* spline = KxMetaCast<RDxSpline3>(&geometry);
  if (!spline && !reference) {
    return KxSpline3dKind::kNone;
  }
  // Tested ahead of the control polygon, so a spline that meets both tests counts as fixed. The
  // cast holds because geometry that is neither kind of spline has already left.
  if (KxIsFixedSpline3D(*static_cast<const RDxCurve3*>(&geometry))) {
    return KxSpline3dKind::kFixedSpline;
  }
  if (spline && spline->IsControlPolygonSpline()) {
    return KxSpline3dKind::kControlPointSpline;
  }
  return KxSpline3dKind::kSpline;
}

HRESULT KxGetSplineShape3D(const RDxCurve3& curve, ZmGeNurbCurve3d& shape) {
  if (const auto* spline = KxMetaCast<RDxSpline3>(&curve)) {
    KX_REQUIRE(spline->GetSpline3(), E_FAIL);
    shape = *spline->GetSpline3();
    return S_OK;
  }
  KX_REQUIRE(KxIsA<RDxRefSpline3>(&curve), E_FAIL);
  const std::unique_ptr<ZmGeCurve3d> computed = curve.AllocZmGeCurve3d();
  // The kind is checked before the downcast below, which is unchecked. The shape is copied out, as
  // the computed curve is freed on return.
  KX_REQUIRE(computed && computed->isKindOf(ZmGeEntityKind::kNurbCurve3d), E_FAIL);
  shape = static_cast<const ZmGeNurbCurve3d&>(*computed);
  return S_OK;
}

HRESULT KxReadBSplineCurve3D(IUnknown* value, HRESULT wrongKind, ZmGeNurbCurve3d& curve) {
  // The curve is filled before it is checked, so ignore it on failure. A curve of order 4 with 6
  // poles needs 10 knots and, if rational, 6 weights.
  KX_TRY(KxReadTransient(value, curve, wrongKind));
  // Periodic curves too keep their poles and one knot more for each order.
  const bool counted = curve.order() >= 2 && curve.numPoles() > 0 &&
                       curve.numKnots() == curve.order() + curve.numPoles();
  KX_REQUIRE(counted && (!curve.isRational() || curve.getDefinitionData().weights.size() ==
                                                    static_cast<std::size_t>(curve.numPoles())),
             E_FAIL);
  return S_OK;
}
