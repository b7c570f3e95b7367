/*
 * Goes between the objects that clients hold and the nodes and entities of the model. The edge and
 * face getters share one helper and differ only in the interface that their result type asks for.
 * Results are cleared before the first check, so an early return leaves null rather than a stale
 * pointer.
 */
#include "core/model/curve_inputs.h"

#include "apikit/object_factory.h"
#include "apikit/occurrence.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/sketch_items.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/profile/loop.h"
#include "dsgmodel/sketch/curve2.h"
#include "geomlib/matrix.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

// A live entity wins and is wrapped together with its path, so that the object keeps the
// occurrence it is seen in. The node serves only when the entity is null, and only then must it be
// non-null.
HRESULT GetTopologyObject(CCalvoraPvtFactory& factory, const FBxPath& path, const MIxENTITY& entity,
                          RSeIDed* node, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetObjectFactory, objects));
  if (entity) {
    return objects->ObjectForPathedObject(FBxPathedObject(MIxFBxObject(entity), path), iid, result);
  }
  KX_REQUIRE(node, E_FAIL);
  return factory.GetObjectFromRef(node, iid, result);
}

}  // namespace

RDxCurve2* KxGetSketchCurveOfApiObject(IUnknown* entity) {
  return KxMetaCast<RDxCurve2>(KxGetSketchGeometryOfApiObject(entity));
}

HRESULT KxGetEdgeObject(CCalvoraPvtFactory& factory, const FBxPath& path, const MIxENTITY& entity,
                        RSeIDed* node, Edge** result) {
  return GetTopologyObject(factory, path, entity, node, KX_IID_AND_OUT(result));
}

HRESULT KxGetFaceObject(CCalvoraPvtFactory& factory, const FBxPath& path, const MIxENTITY& entity,
                        RSeIDed* node, Face** result) {
  return GetTopologyObject(factory, path, entity, node, KX_IID_AND_OUT(result));
}

// A path over a loop of a sketch stands for that loop; a chain that the host made for a client is
// no loop of the model.
HRESULT KxMakeLoopFromLoop3(IUnknown* path, RDxLoop*& loop) {
  // The two error codes tell the cases apart: E_INVALIDARG for null or for an object that is no
  // path, E_FAIL for a path whose internal object is missing or is not an RDxLoop.
  loop = nullptr;
  KX_REQUIRE(path, E_INVALIDARG);
  KX_REQUIRE(KxAnswers(path, kPathId), E_INVALIDARG);
  RSeIDed* node = KxGetInternalObject(path);
  KX_REQUIRE(node, E_FAIL);
  loop = KxMetaCast<RDxLoop>(node);
  return loop ? S_OK : E_FAIL;
}

HRESULT KxGetSplineEndPoint(const ZmGeEntity<3>* spline, CCalvoraPvtFactory& factory,
                            IKxComponentOccurrence* context, KxCurveEnd end, Point** result) {
  KX_CLEAR_OUT(result);
  // The kind must be tested first, since the static_cast below checks nothing at run time.
  KX_REQUIRE(spline && spline->isKindOf(ZmGeEntityKind::kNurbCurve3d), E_INVALIDARG);
  const auto& curve = static_cast<const ZmGeCurve3d&>(*spline);
  const ZmGePoint3d point = end == KxCurveEnd::kStart ? curve.startPoint() : curve.endPoint();
  ZmGeMatrix3d transform;
  // With a context that shifts by (10, 0, 0), an end point (1, 2, 3) comes out as (11, 2, 3). A
  // failing GetTransform returns before any point is made.
  if (context) {
    KX_TRY(context->GetTransform(&transform));
  }
  return KxMakeTransient(&factory, transform * point, result);
}
