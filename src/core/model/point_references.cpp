/*
 * Works out which work point, vertex, edge, face or sketch entity a point takes its position from,
 * by looking at the point's direct inputs. The public functions clear the result, check their
 * arguments and build a temporary PointReference, whose two entry methods differ in whether the
 * place on the source is returned along with it. The method with intent handles the sources that
 * have such a place and leaves the rest to the plain one. Copied points are followed one step
 * further, to the inputs of the point they copy. An edge that no longer matches gives success with
 * a null result, so callers must test both.
 */
#include <algorithm>

#include "apikit/geometry_intent.h"
#include "apikit/occurrence.h"
#include "core/factory/private_factory.h"
#include "core/model/matching.h"
#include "core/model/reference_objects.h"
#include "core/object_paths.h"
#include "core/transient.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/work/point_definitions.h"
#include "dsgmodel/work/sketch_sources.h"
#include "idl/generic_object.h"
#include "objpaths/pathed_object.h"

namespace {

// The place handed over for a sketch midpoint, whose source supplies a curve but no parameter.
constexpr double kHalfway = 0.5;

// Joins the context and the occurrence into one path and asks for the object as seen through it.
// Both callers deal with an empty occurrence before they come here.
HRESULT GetObjectAt(const FBxPathedObject& object, const CCalvoraPvtFactory& factory,
                    IKxComponentOccurrence* context, const RDxOccurrencePath& occurrence,
                    IDispatch** result) {
  KX_REQUIRE(factory.DocumentSupport() && occurrence.IsValid(), E_FAIL);
  FBxPath path;
  KX_TRY(KxCombineObjectPath(context, occurrence, path));
  return factory.DocumentSupport()->GetAutomationObject(object.SeenThrough(path),
                                                        KX_IID_AND_OUT(result));
}

// Finds what one point was placed on.
class PointReference {
 public:
  PointReference(RDxGeometry3& point, CCalvoraPvtFactory& factory, IKxComponentOccurrence* context)
      : point_(point), factory_(factory), context_(context) {}

  HRESULT GetPlain(IDispatch** result) const {
    // Must come before the search, which finds no source for a work point and would end in E_FAIL.
    if (point_.IsWorkPoint()) {
      return factory_.GetObjectFromRefInContext(&point_, context_, KX_IID_AND_OUT(result));
    }
    const RDxNode* source =
        FindSource<RDxVertexPointId, RDxEdgePointId, RDxSketchPoint, RDxPointCopyPoint>();
    if (const auto* vertex = KxMetaCast<RDxVertexPointId>(source)) {
      return KxGetVertexObjectByName(vertex, factory_, context_, result);
    }
    // Unlike a vertex, whose loss gives E_FAIL above, an edge that matches nothing gives S_OK and
    // null.
    if (const auto* edge = KxMetaCast<RDxEdgePointId>(source)) {
      return GetEntity(*edge, result);
    }
    if (const auto* sketchPoint = KxMetaCast<RDxSketchPoint>(source)) {
      return GetSketchEntity(sketchPoint->GetRefPoint2(), result);
    }
    // A point without a known source also arrives here, with every cast null, and fails.
    const auto* copy = KxMetaCast<RDxPointCopyPoint>(source);
    KX_REQUIRE(copy, E_FAIL);
    return KxGetCopyPointReferenceObject(*copy, point_, factory_, context_, result);
  }

  // Knows two kinds of source more than GetPlain, so the two can choose differently: for inputs of
  // a face id followed by a vertex id, this one takes the face and GetPlain the vertex.
  HRESULT GetWithIntent(IDispatch** result) const {
    const RDxNode* source = FindSource<RDxVertexPointId, RDxEdgePointId, RDxFacePointId,
                                       RDxSketchPoint, RDxSketchMidpoint, RDxPointCopyPoint>();
    if (const auto* edge = KxMetaCast<RDxEdgePointId>(source)) {
      return GetIntent(*edge, PlaceOn(*edge), result);
    }
    if (const auto* face = KxMetaCast<RDxFacePointId>(source)) {
      // A face point has no single parameter, so its position is passed as a transient point
      // object.
      CComPtr<IDispatch> place;
      KX_TRY(KxMakeTransient(&factory_, face->GetPoint(), &place));
      return GetIntent(*face, CComVariant(place.p), result);
    }
    if (const auto* midpoint = KxMetaCast<RDxSketchMidpoint>(source)) {
      CComPtr<IDispatch> curve;
      KX_TRY(GetSketchEntity(midpoint->GetRefCurve2(), &curve));
      KX_REQUIRE(curve, E_FAIL);
      return KxCreate<CKxGeometryIntent>(result, curve, CComVariant(kHalfway));
    }
    // Reached for a vertex, a sketch point, a copied point, a work point or no source. The second
    // search finds the same input, since nothing GetPlain knows was passed over in the first.
    return GetPlain(result);
  }

 private:
  // A work point has none: it is what the client gave.
  template <class... Kinds>
  const RDxNode* FindSource() const {
    const RDxNodes& inputs = point_.Dependencies();
    // The order of the inputs decides, not the order in which the kinds are listed.
    const auto source =
        std::ranges::find_if(inputs, [](const RDxNode* input) { return KxIsA<Kinds...>(input); });
    return point_.IsWorkPoint() || source == inputs.end() ? nullptr : *source;
  }

  // The centre is used when the id asks for it and the edge has one; otherwise the stored
  // parameter is. LONG makes the constant a VT_I4 variant, an integer code and not a position.
  static CComVariant PlaceOn(const RDxEdgePointId& id) {
    return id.IsResolveToCenter() && id.GetEdge().Center() ? CComVariant(LONG{kCenterPointIntent})
                                                           : CComVariant(id.GetParam());
  }

  HRESULT GetEntity(const RDxBrepId& id, IDispatch** result) const {
    const MIxENTITY entity = id.Match();
    return entity ? KxMakeBrepPathedObject(&id, entity, factory_, context_, result) : S_OK;
  }

  // An intent needs an entity to refer to, so when the edge or face is gone no intent is made and
  // the result stays null with S_OK.
  HRESULT GetIntent(const RDxBrepId& id, const CComVariant& place, IDispatch** result) const {
    CComPtr<IDispatch> entity;
    KX_TRY(GetEntity(id, &entity));
    return entity ? KxCreate<CKxGeometryIntent>(result, entity, place) : S_OK;
  }

  HRESULT GetSketchEntity(const RDxSketchOccGeom& geometry, IDispatch** result) const {
    return KxGetObjectThroughOccurrence(geometry, factory_, context_, point_.GetOccurrence(),
                                        result);
  }

  // The point, the factory and the context are borrowed without a reference count, so an instance
  // must not outlive the call that builds it.
  RDxGeometry3& point_;
  CCalvoraPvtFactory& factory_;
  IKxComponentOccurrence* const context_;
};

}  // namespace

HRESULT KxGetPointReferenceObject(RDxGeometry3* point, CCalvoraPvtFactory& factory,
                                  IKxComponentOccurrence* context, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(point, E_INVALIDARG);
  return PointReference(*point, factory, context).GetPlain(result);
}

HRESULT KxGetPoint3Object(RDxPoint3* point, CCalvoraPvtFactory* factory,
                          IKxComponentOccurrence* context, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(point, E_INVALIDARG);
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(PointReference(*point, *factory, context).GetPlain(result));
  // GetPlain can succeed with null for a vanished edge; here that becomes a failure.
  KX_REQUIRE(*result, E_FAIL);
  return S_OK;
}

HRESULT KxGetPatternPointReferenceObject(RDxGeometry3* point, CCalvoraPvtFactory& factory,
                                         IKxComponentOccurrence* context, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(point, E_INVALIDARG);
  return PointReference(*point, factory, context).GetWithIntent(result);
}

HRESULT KxGetCopyPointReferenceObject(const RDxPointCopyPoint& copy, const RDxGeometry3& point,
                                      CCalvoraPvtFactory& factory, IKxComponentOccurrence* context,
                                      IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxPoint3* copied = copy.GetRefPoint();
  if (copied->IsWorkPoint()) {
    return factory.GetObjectFromRefInContext(copied, context, KX_IID_AND_OUT(result));
  }
  // Inputs are tried in order. A vertex id that has lost its vertex is skipped, where calling
  // KxGetVertexObjectByName at once would end the search with E_FAIL. An edge id is not matched at
  // all: the client gets a generic object for the id itself.
  for (RDxNode* input : copied->Dependencies()) {
    if (const auto* id = KxMetaCast<RDxVertexPointId>(input); id && id->GetVertex()) {
      return KxGetVertexObjectByName(id, factory, context, result);
    }
    if (KxIsA<RDxEdgePointId>(input)) {
      CComPtr<GenericObject> object;
      KX_TRY(factory.GetGenericObject(input, &object));
      return KxHandOut(object, result);
    }
  }
  // No input served, so the copied point itself is returned, seen through the occurrence of the
  // point that copies it.
  return KxGetObjectThroughOccurrence(copied, factory, context, point.GetOccurrence(), result);
}

HRESULT KxGetObjectThroughOccurrence(RDxObject* object, CCalvoraPvtFactory& factory,
                                     IKxComponentOccurrence* context,
                                     const RDxOccurrencePath& occurrence, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, E_FAIL);
  // An empty occurrence means the object needs no path beyond the context, so the factory can make
  // it directly, without the document support that GetObjectAt requires.
  if (occurrence.IsEmpty()) {
    return factory.GetObjectFromRefInContext(object, context, KX_IID_AND_OUT(result));
  }
  return GetObjectAt(FBxPathedObject(RDxFBxObject(object)), factory, context, occurrence, result);
}

// Sketch geometry needs an overload of its own because both routes differ: the factory has a
// separate method for it, and the path is built around a sketch wrapper.
HRESULT KxGetObjectThroughOccurrence(const RDxSketchOccGeom& geometry, CCalvoraPvtFactory& factory,
                                     IKxComponentOccurrence* context,
                                     const RDxOccurrencePath& occurrence, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(geometry.GetGeometry(), E_FAIL);
  if (occurrence.IsEmpty()) {
    return factory.GetSketchGeometryObject(geometry, context, KX_IID_AND_OUT(result));
  }
  return GetObjectAt(FBxPathedObject(RDxFBxSketchOccPathObject(geometry)), factory, context,
                     occurrence, result);
}
