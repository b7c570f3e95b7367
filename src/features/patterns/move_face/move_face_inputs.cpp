#include "features/patterns/move_face/move_face_inputs.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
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

constexpr wchar_t kDirectionKinds[] = L"a work axis, a straight edge or a flat face";
constexpr wchar_t kPlaneKinds[] = L"a work plane or a flat face";

HRESULT RefuseKind(std::wstring_view argument, std::wstring_view kinds,
                   HRESULT failure = E_INVALIDARG) {
  return KxRefuseArgument(failure, argument, KxArgumentFault::kWrongKind, kinds);
}

// An edge that is not straight or a face that is not flat (E_INVALIDARG of its check), and an
// object without a way back to the model, are not of the kinds that the argument takes; nor is
// an object of none of those kinds (E_FAIL).
HRESULT TakePathedObject(IUnknown* object, HRESULT checked, std::wstring_view argument,
                         std::wstring_view kinds, FBxPathedObject& pathed) {
  KX_REQUIRE(checked != S_FALSE, RefuseKind(argument, kinds, E_FAIL));
  KX_REQUIRE(checked != E_INVALIDARG, RefuseKind(argument, kinds));
  KX_TRY(checked);
  KX_REQUIRE(SUCCEEDED(KxGetPathedObject(object, pathed)), RefuseKind(argument, kinds));
  return S_OK;
}

}  // namespace

HRESULT KxResolveMoveDirectionInput(IUnknown* object, std::wstring_view argument,
                                    FBxPathedObject& pathed) {
  const CComPtr<IUnknown> held(object);
  HRESULT checked = S_OK;
  if (!KxAnswers(held, kWorkAxisId)) {
    checked = CheckStraightEdge(held);
    if (checked == S_FALSE) {
      checked = CheckFlatFace(held);
    }
  }
  return TakePathedObject(held, checked, argument, kDirectionKinds, pathed);
}

HRESULT KxResolveMovePlaneInput(IUnknown* object, std::wstring_view argument,
                                FBxPathedObject& pathed) {
  const CComPtr<IUnknown> held(object);
  const HRESULT checked = KxAnswers(held, kWorkPlaneId) ? S_OK : CheckFlatFace(held);
  return TakePathedObject(held, checked, argument, kPlaneKinds, pathed);
}

HRESULT KxResolveMoveFaceInput(IUnknown* object, FBxPathedObject& pathed,
                               std::wstring_view argument) {
  const CComPtr<IUnknown> held(object);
  KX_REQUIRE(held, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kNotGiven));
  KX_REQUIRE(
      KxAnswers(held, kWorkPointId) || KxAnswers(held, IidOf<IKxVertex>()),
      KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind, L"a work point or a vertex"));
  return KxNameTheArgument(KxGetPathedObject(held, pathed), argument);
}
