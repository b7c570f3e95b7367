/*
 * Makes a spline from a client's collection of points. Add reads the fit method and all the points
 * before it calls AddSpline, so a refused item ends the call before a spline is asked for.
 */
#include "sketch3d/entities/splines.h"

#include <vector>

#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "core/explained_refusal.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "sketch/splines/fit_method.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

HRESULT CKxSketchSplines3D::Add(IUnknown* fitPoints, FitMethodEnum fitMethod,
                                SketchSpline3D** result) {
  KX_REQUIRE(fitPoints, KxRefuseArgument(E_INVALIDARG, L"fitPoints", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxFitMethod method{};
  KX_TRY(KxExplainRefusal(KxToHostFitMethod(fitMethod, method), L"fitMethod",
                          KxArgumentFault::kUnknownCode));
  std::vector<KxSketch3dPointInput> points;
  // The first item that cannot be read ends the walk with its own failure. Every refusal names the
  // collection, fitPoints, and not the item's place in it.
  KX_TRY(KxForEachItem(fitPoints, [&](IUnknown* item) -> HRESULT {
    KxSketch3dPointInput point;
    KX_TRY(KxReadSketch3dPoint(item, KxSketch3dPointKinds::kModelAndTransientPoints, point,
                               L"fitPoints"));
    points.push_back(point);
    return S_OK;
  }));
  // An empty collection passes the walk without an error, so it needs a test of its own.
  KX_REQUIRE(!points.empty(),
             KxRefuseArgument(E_INVALIDARG, L"fitPoints", KxArgumentFault::kEmpty));
  RDxSpline3* spline = nullptr;
  KX_TRY(service->Entities().AddSpline(*sketch, points, method, false, spline));
  KX_REQUIRE(spline, E_INVALIDARG);
  return WrapItem(spline, result);
}
