/*
 * Decides whether the input of a feature is closed, and whether a list of curves hangs together.
 * `KxIsClosedLoopInput` sorts its input by kind; a collection goes to `IsClosedChain`, which asks
 * `KxIsClosedCurveInput` about each curve and joins the open ones by their ends.
 * `KxIsClosedLoopInputList` asks less: its curves must join, but need not close. Chains are
 * followed in list order, so the same curves in another order can give another answer.
 */
#include "core/model/closed_inputs.h"

#include <algorithm>
#include <span>
#include <vector>

#include "apikit/transient_values.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/model/curve_inputs.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/sketch/views.h"
#include "idl/collections.h"
#include "idl/features/swept/path.h"
#include "idl/geometry.h"
#include "idl/sketch3d/profiles.h"
#include "idl/topology.h"
#include "modelquery/entity.h"
#include "modelquery/resolution.h"

namespace {

// The two ends of a curve, or of a chain of curves.
struct CurveEnds {
  ZmGePoint3d start;
  ZmGePoint3d end;
};

// Moves `tip` to the far end of a curve that touches it.
bool Extend(ZmGePoint3d& tip, const CurveEnds& curve, const ZmGeTol& tolerance) {
  // A curve may run either way: a tip at (1,0) moves to (2,0) along a curve from (2,0) to (1,0).
  // When nothing touches, the tip stays where it was.
  if (tip.isEqualTo(curve.start, tolerance)) {
    tip = curve.end;
  } else if (tip.isEqualTo(curve.end, tolerance)) {
    tip = curve.start;
  } else {
    return false;
  }
  return true;
}

// A chain is broken by a curve that does not join it, and by one that closes it too early.
enum class ChainForm { kOpen, kClosed, kBroken };

// Grows the chain at both ends. A curve that touches neither end leaves a gap, one that touches a
// single end lengthens the chain, and one that touches both closes it, which only the last may do.
// With A from 0 to 1, B from 1 to 2 and C from 2 to 0, B moves the end to 2 and C then meets both
// ends, so the form is closed. A lone curve counts as open.
ChainForm FormOf(std::span<const CurveEnds> curves) {
  if (curves.empty()) {
    return ChainForm::kOpen;
  }
  CurveEnds chain = curves.front();
  for (const CurveEnds& curve : curves.subspan(1)) {
    // Both ends must be tried for every curve, since the comparison below needs both answers;
    // joining the calls with `||` would hide a closing curve.
    const bool atEnd = Extend(chain.end, curve, kModelerResolution);
    const bool atStart = Extend(chain.start, curve, kModelerResolution);
    if (atEnd == atStart) {
      return atEnd && &curve == &curves.back() ? ChainForm::kClosed : ChainForm::kBroken;
    }
  }
  return ChainForm::kOpen;
}

// Needs at least one curve, because it reads the first without a test. Only one end moves for each
// curve, and closing is not looked for.
bool AreConnected(std::span<const CurveEnds> curves) {
  CurveEnds chain = curves.front();
  for (const CurveEnds& curve : curves.subspan(1)) {
    if (!Extend(chain.end, curve, ZmGeContext::gTol) &&
        !Extend(chain.start, curve, ZmGeContext::gTol)) {
      return false;
    }
  }
  return true;
}

HRESULT ReadVertex(Edge& edge, HRESULT (Edge::*getter)(Vertex**), ZmGePoint3d& position) {
  CComPtr<Vertex> vertex;
  CComPtr<Point> point;
  KX_TRY((edge.*getter)(&vertex));
  KX_REQUIRE(vertex, E_FAIL);
  KX_TRY(vertex->get_Point(&point));
  KX_REQUIRE(point, E_FAIL);
  return KxReadTransient(point.p, position);
}

// Brings sketch curves, 3D sketch curves and edges to the same 3D positions, so that one chain can
// mix them. A sketch curve without both end points gives E_FAIL, and an input of another kind
// E_INVALIDARG.
HRESULT ReadEnds(IUnknown* curve, CurveEnds& ends) {
  if (KxAnswers(curve, kSketchEntityId)) {
    const RDxCurve2* sketchCurve = KxGetSketchCurveOfApiObject(curve);
    KX_REQUIRE(sketchCurve && sketchCurve->GetStartPoint() && sketchCurve->GetEndPoint(), E_FAIL);
    ends = {RDxIPoint2(sketchCurve->GetStartPoint()).GetPosition3d(),
            RDxIPoint2(sketchCurve->GetEndPoint()).GetPosition3d()};
    return S_OK;
  }
  if (KxAnswers(curve, kSketchEntity3DId)) {
    const auto* sketchCurve = KxMetaCast<RDxCurve3>(KxGetInternalObject(curve));
    KX_REQUIRE(sketchCurve && sketchCurve->GetStartPoint() && sketchCurve->GetEndPoint(), E_FAIL);
    ends = {sketchCurve->GetStartPoint()->GetPoint(), sketchCurve->GetEndPoint()->GetPoint()};
    return S_OK;
  }
  const CComQIPtr<Edge> edge(curve);
  KX_REQUIRE(edge, E_INVALIDARG);
  KX_TRY(ReadVertex(*edge, &Edge::get_StartVertex, ends.start));
  return ReadVertex(*edge, &Edge::get_StopVertex, ends.end);
}

bool IsClosedCurve(const RDxCurve2& curve) {
  // A spline is judged by its periodicity alone, before bounds are looked at. Among the other
  // curves only an unbounded conic or freeform curve is closed, such as a full circle.
  if (const auto* spline = KxMetaCast<RDxSpline2>(&curve)) {
    return spline->IsPeriodic();
  }
  return KxIsA<RDxConic2, RDxFreeformCurve2>(&curve) && !curve.IsBounded();
}

// The path of a text cannot tell whether it is closed.
HRESULT IsClosedProfile(IUnknown* object, bool& closed) {
  const auto* profile = KxMetaCast<RDxSketch2dGeomTraverser>(KxGetInternalObject(object));
  KX_REQUIRE(profile, E_FAIL);
  // One open loop leaves `closed` at the false that the caller set. No loops at all also passes
  // this test, which is why the strings are checked next.
  if (std::ranges::all_of(profile->GetLoops(), &RDxLoop::IsClosed)) {
    KX_REQUIRE(profile->GetStrings().empty(), E_FAIL);
    closed = true;
  }
  return S_OK;
}

// Closed when every path is; a profile without paths counts as closed.
HRESULT IsClosedProfile3D(Profile3D& profile, bool& closed) {
  LONG count = 0;
  KX_TRY(profile.get_Count(&count));
  // The collection counts from 1, and the first open path settles the answer.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<ProfilePath3D> path;
    KX_TRY(profile.Item(index, &path));
    KX_REQUIRE(path, E_FAIL);
    VARIANT_BOOL value = VARIANT_FALSE;
    KX_TRY(path->get_Closed(&value));
    if (value == VARIANT_FALSE) {
      return S_OK;
    }
  }
  closed = true;
  return S_OK;
}

// A closed curve ends the chain before it. Unless a chain is broken, what comes last decides.
HRESULT IsClosedChain(ObjectCollection& curves, bool& closed) {
  LONG count = 0;
  KX_TRY(curves.get_Count(&count));
  std::vector<CurveEnds> chain;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> curve;
    KX_TRY(curves.get_Item(index, &curve));
    KX_TRY(KxIsClosedCurveInput(curve, closed));
    if (!closed) {
      // Ends are read only for open curves: a closed one may have no end points, and `ReadEnds`
      // would then fail.
      KX_TRY(ReadEnds(curve, chain.emplace_back()));
    } else if (FormOf(chain) == ChainForm::kBroken) {
      // The broken chain is kept, so that the test after the loop finds it and answers false.
      break;
    } else {
      // Starts afresh after a closed curve. A line followed by a circle gives closed, because
      // nothing is left to check after the loop; a circle followed by a line gives open.
      chain.clear();
    }
  }
  if (!chain.empty()) {
    closed = FormOf(chain) == ChainForm::kClosed;
  }
  return S_OK;
}

}  // namespace

HRESULT KxIsClosedCurveInput(IUnknown* curve, bool& closed) {
  closed = false;
  if (KxAnswers(curve, kSketchEntityId)) {
    const RDxCurve2* sketchCurve = KxGetSketchCurveOfApiObject(curve);
    KX_REQUIRE(sketchCurve, E_FAIL);
    closed = IsClosedCurve(*sketchCurve);
    return S_OK;
  }
  if (KxAnswers(curve, kSketchEntity3DId)) {
    const auto* sketchCurve = KxMetaCast<RDxCurve3>(KxGetInternalObject(curve));
    KX_REQUIRE(sketchCurve, E_FAIL);
    closed = !sketchCurve->IsOpen();
    return S_OK;
  }
  KX_REQUIRE(KxAnswersAny<Edge>(curve), E_INVALIDARG);
  const KxObjectHandle handle = KxGetObjectHandle(curve);
  const auto* entity = handle.Detail<MIxENTITY>();
  // The entity must be known to be an edge before it is used as one below.
  KX_REQUIRE(entity && MIxEDGE(*entity), E_FAIL);
  const MIxEDGE edge(*entity);
  // Compares the vertices themselves and not their positions, so an edge is closed only when it
  // begins and ends at the same vertex.
  closed = edge.StartVertex() == edge.EndVertex();
  return S_OK;
}

// Null is refused, but an input that matches none of the kinds below is answered as not closed,
// with S_OK.
HRESULT KxIsClosedLoopInput(IUnknown* input, bool& closed) {
  closed = false;
  KX_REQUIRE(input, E_INVALIDARG);
  if (const CComQIPtr<Path> path{input}) {
    VARIANT_BOOL value = VARIANT_FALSE;
    KX_TRY(path->get_Closed(&value));
    closed = value != VARIANT_FALSE;
    return S_OK;
  }
  if (KxAnswers(input, kProfileId)) {
    return IsClosedProfile(input, closed);
  }
  if (const CComQIPtr<Profile3D> profile{input}) {
    return IsClosedProfile3D(*profile, closed);
  }
  if (KxAnswersAny<EdgeLoop>(input)) {
    // An edge loop is closed by its nature, so nothing is read from it.
    closed = true;
    return S_OK;
  }
  const CComQIPtr<ObjectCollection> curves(input);
  return curves ? IsClosedChain(*curves, closed) : S_OK;
}

HRESULT KxIsClosedLoopInputList(ObjectCollection* curves, bool& connected) {
  connected = false;
  KX_REQUIRE(curves, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(curves->get_Count(&count));
  // A single item counts as connected without being read, whatever its kind; an empty list does
  // not.
  if (count <= 1) {
    connected = count == 1;
    return S_OK;
  }

  // At least two curves are read from here on, which meets the need of `AreConnected` for a first
  // one. One unreadable curve fails the whole call.
  std::vector<CurveEnds> chain;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> curve;
    KX_TRY(curves->get_Item(index, &curve));
    KX_TRY(ReadEnds(curve, chain.emplace_back()));
  }
  connected = AreConnected(chain);
  return S_OK;
}
