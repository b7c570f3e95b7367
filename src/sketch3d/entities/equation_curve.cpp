/*
 * Translates between the equation curves that clients see and the definitions that the model
 * keeps. One table of coordinate systems serves both directions: GetEquations looks up the
 * client's code, and KxReadEquations3DInput the model's value. That reader and the equation check
 * before it are shared with the collection's Add, so a new curve and a redefined one accept the
 * same input. The shape and the length are read from the spline itself and need no equations.
 */
#include "sketch3d/entities/equation_curve.h"

#include <array>
#include <memory>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/arguments/texts.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "idl/geometry.h"
#include "idl/parameters/parameter.h"
#include "platform/atl/com_bstr.h"
#include "sketch3d/entities/spline_kinds.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// The codes that clients see for the coordinate systems, and what the model keeps for each.
constexpr std::array<std::pair<LONG, RDxEquationCoordinates3>, 3> kCoordinateSystems = {{
    {0x18101, RDxEquationCoordinates3::kCartesian},
    {0x18103, RDxEquationCoordinates3::kCylindrical},
    {0x18104, RDxEquationCoordinates3::kSpherical},
}};

// Searches the table by its model side, so kSpherical gives 0x18104. A value that the table lacks
// gives E_FAIL and leaves the code as it was.
HRESULT ToClientCoordinates(RDxEquationCoordinates3 coordinates, LONG& code) {
  for (const auto& [client, model] : kCoordinateSystems) {
    if (model == coordinates) {
      code = client;
      return S_OK;
    }
  }
  return E_FAIL;
}

// Passes a null curve through as null, so that GetEquations needs one check for both a missing
// curve and missing equations.
RDxEquationCurve3* EquationsOf(const RDxEquationSpline3* curve) {
  return curve ? curve->GetEquationCurve() : nullptr;
}

}  // namespace

// The pointers are tested in parameter order, so with the second and third both null the refusal
// names secondEquation.
HRESULT KxRequireEquations3D(BSTR first, BSTR second, BSTR third) {
  using enum KxArgumentFault;
  KX_REQUIRE(first, KxRefuseArgument(E_INVALIDARG, L"firstEquation", kEmpty));
  KX_REQUIRE(second, KxRefuseArgument(E_INVALIDARG, L"secondEquation", kEmpty));
  KX_REQUIRE(third, KxRefuseArgument(E_INVALIDARG, L"thirdEquation", kEmpty));
  return S_OK;
}

// Faults are reported in a fixed order: equations, coordinate system, start, end. The outputs are
// filled along the way, so after a failure they may be half written and the caller has to drop
// them. The range stays text here and goes to the service in that form.
HRESULT KxReadEquations3DInput(LONG coordinateSystem, BSTR first, BSTR second, BSTR third,
                               const VARIANT& start, const VARIANT& end,
                               RDxEquationDefinition3& definition, std::wstring& startText,
                               std::wstring& endText) {
  KX_TRY(KxRequireEquations3D(first, second, third));
  bool known = false;
  // The codes have a gap, so this has to be a lookup and not a range test: 0x18103 gives
  // kCylindrical, while 0x18102 matches no row and is refused.
  for (const auto& [client, model] : kCoordinateSystems) {
    if (client == coordinateSystem) {
      definition.coordinates = model;
      known = true;
    }
  }
  KX_REQUIRE(known, KxRefuseArgument(E_INVALIDARG, L"coordinateSystemType",
                                     KxArgumentFault::kUnknownCode));
  KX_TRY(KxVariantToString(start, startText));
  KX_TRY(KxVariantToString(end, endText));
  definition.first = first;
  definition.second = second;
  definition.third = third;
  return S_OK;
}

// Tests the flag on the reference spline and does not ask for RDxEquationSpline3, so a curve that
// kept its shape but not its equations can still be listed. The shape and length getters ask for
// the same RDxRefSpline3.
bool CKxSketchEquationCurve3D::Lists(const RDxGeometry3& geometry) {
  const auto* curve = KxMetaCast<RDxRefSpline3>(&geometry);
  return curve && curve->IsEquationDrivenCurve();
}

HRESULT CKxSketchEquationCurve3D::GetEquations(LONG* coordinateSystemType, BSTR* firstEquation,
                                               BSTR* secondEquation, BSTR* thirdEquation,
                                               Parameter** startParameter,
                                               Parameter** endParameter) {
  // All six outputs are cleared before anything can fail, so a client that gets an error finds no
  // stale pointer to free or release.
  KX_TRY(KxClearOuts(coordinateSystemType, firstEquation, secondEquation, thirdEquation,
                     startParameter, endParameter));
  RDxEquationSpline3* curve = nullptr;
  KX_TRY(GetGeometryAs(curve));
  RDxEquationCurve3* equations = EquationsOf(curve);
  KX_REQUIRE(equations, E_FAIL);
  const RDxEquationDefinition3& definition = equations->GetDefinition();
  LONG code = 0;
  KX_TRY(ToClientCoordinates(definition.coordinates, code));
  // The strings and parameters stay in owning wrappers until every step has succeeded. An early
  // return then frees them, and the Detach calls at the end hand all of them over together.
  CComBSTR first(definition.first);
  CComBSTR second(definition.second);
  CComBSTR third(definition.third);
  KX_REQUIRE(first && second && third, E_OUTOFMEMORY);
  CComPtr<Parameter> start;
  CComPtr<Parameter> end;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetObjectFromRef(equations->GetStartParameter(), KX_IID_AND_OUT(&start)));
  KX_TRY(Factory()->GetObjectFromRef(equations->GetEndParameter(), KX_IID_AND_OUT(&end)));

  *coordinateSystemType = code;
  *firstEquation = first.Detach();
  *secondEquation = second.Detach();
  *thirdEquation = third.Detach();
  *startParameter = start.Detach();
  *endParameter = end.Detach();
  return S_OK;
}

// The shape, also of a copy that a derived part brought, which keeps the shape without the
// equations.
HRESULT CKxSketchEquationCurve3D::get_Geometry(BSplineCurve3d** result) {
  KX_CLEAR_OUT(result);
  RDxRefSpline3* curve = nullptr;
  ZmGeNurbCurve3d shape;
  KX_TRY(GetGeometryAs(curve));
  KX_TRY(KxGetSplineShape3D(*curve, shape));
  KX_TRY(ToContext(shape));
  return KxMakeTransient(Factory(), shape, result);
}

// Measured over the whole interval in the sketch's own space. Unlike get_Geometry, it does not
// bring the shape into the context of an occurrence.
HRESULT CKxSketchEquationCurve3D::get_Length(double* value) {
  KX_CLEAR_OUT(value);
  RDxRefSpline3* curve = nullptr;
  ZmGeNurbCurve3d shape;
  KX_TRY(GetGeometryAs(curve));
  KX_TRY(KxGetSplineShape3D(*curve, shape));
  *value = shape.length(shape.getInterval());
  return S_OK;
}

HRESULT CKxSketchEquationCurve3D::SetEquations(LONG coordinateSystemType, BSTR firstEquation,
                                               BSTR secondEquation, BSTR thirdEquation,
                                               VARIANT startValue, VARIANT endValue) {
  // KxReadEquations3DInput repeats this check. Making it here as well lets a missing equation be
  // reported ahead of a curve that is gone or a service that can't be reached.
  KX_TRY(KxRequireEquations3D(firstEquation, secondEquation, thirdEquation));
  RDxEquationSpline3* curve = nullptr;
  KX_TRY(GetGeometryAs(curve));
  // A node that belongs to no sketch can't be redefined, so this stops before the remaining input
  // is read.
  KX_REQUIRE(curve->GetSketch3d(), E_FAIL);
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  RDxEquationDefinition3 definition;
  std::wstring start;
  std::wstring end;
  KX_TRY(KxReadEquations3DInput(coordinateSystemType, firstEquation, secondEquation, thirdEquation,
                                startValue, endValue, definition, start, end));
  return service->Entities().RedefineEquationCurve(*curve, definition, start, end);
}
