/*
 * Turns what a client passes as a point into a KxSketch3dPointInput: a position and, for most
 * kinds of input, the model object it came from. KxReadSketch3dPoint refuses null, lets ReadPoint
 * choose a reader by the allowed kinds and by what the input answers to, and then records the
 * argument name. The inner readers return bare codes, so that the refusal is tied to the client's
 * argument in one place.
 */
#include "sketch3d/entities/point_input.h"

#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "dsgmodel/body.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/topology.h"
#include "modelquery/entity.h"

namespace {

constexpr IID kVertexId = KxGuid("5DF8606D-6B16-11D3-B794-0060B0F159EF");

// The position of a vertex, and the part whose body it is on.
HRESULT ReadVertex(IUnknown* input, KxSketch3dPointInput& point) {
  const KxObjectHandle handle = KxGetObjectHandle(input);
  const auto* vertex = handle.Detail<MIxENTITY>();
  // The tests run left to right: the vertex must exist, must be on a body, whose fragment is read
  // below, and must have a point, since the next line dereferences it.
  KX_REQUIRE(vertex && vertex->Body() && MIxVERTEX(*vertex).Point(), E_INVALIDARG);
  point.position = *MIxVERTEX(*vertex).Point();
  point.source = vertex->Body()->GetFragment();
  return S_OK;
}

HRESULT ReadSketchPoint(IUnknown* input, KxSketch3dPointInput& point) {
  KX_TRY(KxResolveNode(input, point.sketchPoint));
  point.position = point.sketchPoint->GetPoint();
  return S_OK;
}

bool ReadTransientPoint(IUnknown* input, ZmGePoint3d& position) {
  const CComQIPtr<IKxValue<ZmGePoint3d>> transient(input);
  if (transient) {
    position = transient->GetValue();
  }
  return transient != nullptr;
}

// Reads the point as the kinds allow; a refusal is named by the caller.
HRESULT ReadPoint(IUnknown* input, KxSketch3dPointKinds kinds, KxSketch3dPointInput& point) {
  // Clears what an earlier read left, so that sketchPoint, tiedTo and source are set only by the
  // branch taken.
  point = {};
  if (kinds == KxSketch3dPointKinds::kSketchAndTransientPoints) {
    if (KxAnswers(input, kSketchPoint3DId)) {
      // A point that is gone is the sketch's failure, not the client's.
      KX_REQUIRE(SUCCEEDED(ReadSketchPoint(input, point)), E_FAIL);
      return S_OK;
    }
    return ReadTransientPoint(input, point.position) ? S_OK : E_INVALIDARG;
  }
  if (KxAnswers(input, kWorkPointId)) {
    KX_TRY(KxResolveNode(input, point.tiedTo));
    point.position = point.tiedTo->GetPoint();
    return S_OK;
  }
  if (KxAnswers(input, kVertexId)) {
    return ReadVertex(input, point);
  }
  if (KxAnswers(input, kSketchPoint3DId)) {
    return ReadSketchPoint(input, point);
  }
  if (KxAnswers(input, kSketchPointId)) {
    RDxPoint2* planar = nullptr;
    KX_TRY(KxResolveNode(input, planar));
    point.position = planar->GetPosition3d();
    point.source = planar->GetFragment();
    return S_OK;
  }
  // Under kModelPoints a bare position is not even tried and falls through to E_FAIL.
  if (kinds == KxSketch3dPointKinds::kModelAndTransientPoints &&
      ReadTransientPoint(input, point.position)) {
    return S_OK;
  }
  return E_FAIL;
}

}  // namespace

HRESULT KxReadSketch3dPoint(IUnknown* input, KxSketch3dPointKinds kinds,
                            KxSketch3dPointInput& point, std::wstring_view argument) {
  KX_REQUIRE(input, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  const HRESULT read = ReadPoint(input, kinds, point);
  KX_REQUIRE(SUCCEEDED(read), KxRefuseMissingNode(read, input, argument));
  // Stored only after a successful read, so a refused input carries no argument name.
  point.argument = argument;
  return read;
}
