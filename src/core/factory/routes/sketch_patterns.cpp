#include "core/factory/routes/sketch_patterns.h"

#include "dsgmodel/sketch/pattern2.h"
#include "sketch/factory/sketch_factory.h"

HRESULT KxAnswerWithSketchPattern(const KxObjectRequest& request) {
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(request.factory.PerDocument(sketches));
  if (auto* circular = request.ObjectAs<RDx2dCircularPattern>()) {
    return sketches->GetCircularPatternObject(circular, request.context, request.iid,
                                              request.result);
  }
  auto* rectangular = request.ObjectAs<RDx2dRectPattern>();
  KX_REQUIRE(rectangular, E_FAIL);
  return sketches->GetRectangularPatternObject(rectangular, request.context, request.iid,
                                               request.result);
}
