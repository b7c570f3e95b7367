#include "sketch3d/entities/splines.h"

#include <vector>

#include "core/arguments/collections.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "sketch/splines/fit_method.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

HRESULT CKxSketchSplines3D::Add(IUnknown* fitPoints, FitMethodEnum fitMethod,
                                SketchSpline3D** result) {
  KX_REQUIRE(fitPoints, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  RDxFitMethod method{};
  KX_TRY(KxToHostFitMethod(fitMethod, method));
  std::vector<KxSketch3dPointInput> points;
  KX_TRY(KxForEachItem(fitPoints, [&](IUnknown* item) -> HRESULT {
    KxSketch3dPointInput point;
    KX_TRY(KxReadSketch3dPoint(item, KxSketch3dPointKinds::kModelAndTransientPoints, point,
                               L"fitPoints"));
    points.push_back(point);
    return S_OK;
  }));
  RDxSpline3* spline = nullptr;
  KX_TRY(service->Entities().AddSpline(*sketch, points, method, false, spline));
  KX_REQUIRE(spline, E_INVALIDARG);
  return WrapItem(spline, result);
}
