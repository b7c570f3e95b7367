#include "features/patterns/move_face/move_face_inputs.h"

#include "apikit/early_return.h"
#include "apikit/topology_markers.h"
#include "apikit/transient_values.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "platform/atl/com_ptr.h"

namespace {

// S_OK for a straight edge, S_FALSE for an object that is no edge.
HRESULT CheckStraightEdge(IUnknown* object) {
  const CComQIPtr<IKxEdge> edge(object);
  if (!edge) {
    return S_FALSE;
  }
  GUID identifier{};
  KX_TRY(edge->GetCurveIdentifier(&identifier));
  return identifier == IidOf<IKxValue<ZmGeLine3d>>() ? S_OK : E_INVALIDARG;
}

// S_OK for a flat face, S_FALSE for an object that is no face.
HRESULT CheckFlatFace(IUnknown* object) {
  const CComQIPtr<IKxFace> face(object);
  if (!face) {
    return S_FALSE;
  }
  GUID identifier{};
  KX_TRY(face->GetSurfaceIdentifier(&identifier));
  return identifier == IidOf<IKxValue<ZmGePlane>>() ? S_OK : E_INVALIDARG;
}

HRESULT TakePathedObject(IUnknown* object, FBxPathedObject& pathed) {
  return SUCCEEDED(KxGetPathedObject(object, pathed)) ? S_OK : E_INVALIDARG;
}

}  // namespace

HRESULT KxResolveMoveDirectionInput(IUnknown* object, FBxPathedObject& pathed) {
  const CComPtr<IUnknown> held(object);
  if (!KxAnswers(held, kWorkAxisId)) {
    HRESULT checked = CheckStraightEdge(held);
    if (checked == S_FALSE) {
      checked = CheckFlatFace(held);
    }
    KX_REQUIRE(checked != S_FALSE, E_FAIL);
    KX_TRY(checked);
  }
  return TakePathedObject(held, pathed);
}

HRESULT KxResolveMovePlaneInput(IUnknown* object, FBxPathedObject& pathed) {
  const CComPtr<IUnknown> held(object);
  if (!KxAnswers(held, kWorkPlaneId)) {
    const HRESULT checked = CheckFlatFace(held);
    KX_REQUIRE(checked != S_FALSE, E_FAIL);
    KX_TRY(checked);
  }
  return TakePathedObject(held, pathed);
}

HRESULT KxResolveMoveFaceInput(IUnknown* object, FBxPathedObject& pathed) {
  const CComPtr<IUnknown> held(object);
  KX_REQUIRE(KxAnswers(held, kWorkPointId) || KxAnswers(held, IidOf<IKxVertex>()), E_FAIL);
  return KxGetPathedObject(held, pathed);
}
