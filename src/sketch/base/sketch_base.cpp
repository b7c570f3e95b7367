#include "sketch/base/sketch_base.h"

#include <algorithm>
#include <string>

#include "apikit/argument_refusal.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/entity_input.h"

HRESULT CKxSketchBase::RequireInternalSketch(RDxPlanarSketch*& sketch) {
  sketch = GetInternalSketch();
  return sketch ? S_OK : E_FAIL;
}

HRESULT CKxSketchBase::GetSketchService(IKxSketchService*& service) {
  return Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchService, service);
}

HRESULT CKxSketchBase::BeginAddition(std::initializer_list<KxSketchArgument> points,
                                     KxSketchAddition& addition) {
  KX_TRY(KxRequireGiven(points));
  KX_TRY(RequireInternalSketch(addition.sketch));
  for (const KxSketchArgument& point : points) {
    KX_TRY(KxGetPoint2dInput(point.object, addition.points.emplace_back(), point.name));
    KX_TRY(KxRequireEntityOf(*addition.sketch, addition.points.back().point, point.name));
  }
  // A client's own object has had its say by now, and may have closed the document.
  KX_TRY(RequireInternalSketch(addition.sketch));
  return GetSketchService(addition.service);
}

HRESULT CKxSketchBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  if (!sketch->IsBrowserVisible()) {
    return S_OK;
  }

  std::wstring label;
  if (FAILED(KxGetBrowserName(sketch, label)) || label.empty()) {
    label = sketch->GetName();
  }
  return label.empty() ? S_OK : CopyToBstr(label, name);
}
