/*
 * Reads and changes splines whose shape is given outright. Two kinds of node stand behind the
 * class: a spline of the sketch, which can be reshaped or converted, and a reference spline, which
 * these edits refuse. put_Geometry is SetGeometry without end points, and SetGeometry gathers the
 * curve and both ends into one input before it calls the service.
 */
#include "sketch3d/entities/fixed_spline.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_support.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/sketch3d/points.h"
#include "platform/atl/com_variant.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3dsvc/sketch3d_service.h"

// A missing or null value is a success that leaves the reference empty, which means that the
// client ties this end to no point.
HRESULT KxGetSplinePointReference(const VARIANT& value, std::wstring_view argument,
                                  KxSketch3dPointInput& reference) {
  reference = {};
  if (KxIsMissing(value) || value.vt == VT_NULL) {
    return S_OK;
  }
  // The conversion works on a copy, so the client's value is not altered. A number can't become an
  // object and fails with the conversion's own code, while an object value that holds a null
  // pointer gives E_INVALIDARG.
  CComVariant converted;
  KX_TRY(KxCopyArgument(value, converted, argument));
  const HRESULT changed = converted.ChangeType(VT_DISPATCH);
  KX_REQUIRE(SUCCEEDED(changed),
             KxRefuseArgument(changed, argument, KxArgumentFault::kWrongType, L"a point object"));
  KX_REQUIRE(converted.pdispVal,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  const HRESULT read = KxReadSketch3dPoint(converted.pdispVal, KxSketch3dPointKinds::kModelPoints,
                                           reference, argument);
  // Only E_FAIL is turned into a refusal that names the argument; other results, success among
  // them, pass through unchanged.
  return read == E_FAIL ? KxRefuseMissingNode(E_INVALIDARG, converted.pdispVal, argument) : read;
}

bool CKxSketchFixedSpline3D::Lists(const RDxGeometry3& geometry) {
  return KxClassifySpline3D(geometry) == KxSpline3dKind::kFixedSpline;
}

HRESULT CKxSketchFixedSpline3D::put_Geometry(BSplineCurve3d* value) {
  // Automation marks an omitted optional argument with VT_ERROR and this code, so SetGeometry sees
  // both points as left out.
  CComVariant missing;
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  return SetGeometry(value, missing, missing);
}

// The shape is taken in the sketch's own space, also through an occurrence.
HRESULT CKxSketchFixedSpline3D::SetGeometry(BSplineCurve3d* curve, VARIANT firstPoint,
                                            VARIANT secondPoint) {
  KX_REQUIRE(curve, KxRefuseArgument(E_INVALIDARG, L"curve", KxArgumentFault::kNotGiven));
  RDxSpline3* spline = NodeAs<RDxSpline3>();
  KX_REQUIRE(spline && spline->GetSketch3d(), E_FAIL);
  KxFixedSpline3dInput input;
  input.argument = L"curve";
  // The end points are read before the curve, so when both are bad the client hears about the
  // point.
  KX_TRY(KxGetSplinePointReference(firstPoint, L"firstPoint", input.start));
  KX_TRY(KxGetSplinePointReference(secondPoint, L"secondPoint", input.end));
  KX_TRY(KxReadBSplineCurve3D(curve, E_FAIL, input.shape));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().ReplaceFixedSplineShape(*spline, input);
}

HRESULT CKxSketchFixedSpline3D::ConvertToSpline(SketchSpline3D** result) {
  KX_CLEAR_OUT(result);
  const RDxCurve3* curve = nullptr;
  // The curve is not used further; the call is made for its error when the node gives no spline
  // curve.
  KX_TRY(GetSplineCurve(curve));
  // A reference spline follows what it is computed from.
  RDxSpline3* spline = NodeAs<RDxSpline3>();
  KX_REQUIRE(spline, E_FAIL);
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  KX_TRY(service->Entities().ConvertFixedSplineToSpline(*spline));
  return GetSketchObject().GetOrCreateEntityObject(spline, KX_IID_AND_OUT(result));
}

// Each path ends in a failure code, and the checks decide which. The state of this spline is
// tested before the kind of the object, so a spline that is no unlinked reference gives E_FAIL
// whatever object is passed, unless it is null.
HRESULT CKxSketchFixedSpline3D::LinkTo(IUnknown* object) {
  KX_REQUIRE(object, E_INVALIDARG);
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  VARIANT_BOOL unlinked = VARIANT_FALSE;
  KX_TRY(get_IsUnlinkedReference(&unlinked));
  KX_REQUIRE(unlinked != VARIANT_FALSE, E_FAIL);
  KX_REQUIRE(CComQIPtr<_IKxObjectSupport>(object), E_FAIL);
  KX_REQUIRE(KxGetInternalObject(object), E_INVALIDARG);
  // The model has no relation that would compute a reference spline from another object.
  return E_FAIL;
}

HRESULT CKxSketchFixedSpline3D::get_IsUnlinkedReference(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const RDxCurve3* curve = nullptr;
  KX_TRY(GetGeometryAs(curve));
  // Both tests are needed: a fixed spline that is a node of the sketch's own is listed by this
  // class too, but answers false here, and LinkTo then refuses it.
  return KxGetFlag(KxIsA<RDxRefSpline3>(curve) && KxIsFixedSpline3D(*curve), value);
}
