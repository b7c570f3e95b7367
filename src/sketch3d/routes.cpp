// The 3D sketches' rows of the factory's routing tables.

#include "core/factory/routes/areas.h"
#include "sketch3d/core/sketches3d.h"

namespace sketch3d_routes {

using namespace KxCodes;

HRESULT AnswerWithSketch3d(const KxObjectRequest& request) {
  auto* sketch = request.ObjectAs<RDxSketch3d>();
  KX_REQUIRE(sketch, E_FAIL);
  return KxGetSketch3DObject(request.factory, sketch, request.context, request.iid, request.result);
}

constexpr KxRoute kByReference[] = {
    {kSketch3d, AnswerWithSketch3d},
};

}  // namespace sketch3d_routes

const KxAreaRoutes kSketch3dRoutes = {
    .byReference = sketch3d_routes::kByReference,
};
