/*
 * Describes where an existing anchor sits in the terms a client uses: a geometry object plus an
 * intent that says where on it. GetAnchorIntent is the full path: it picks the anchor by index,
 * takes the occurrence from GetAnchorOccurrence, reads geometry and place through
 * GetAnchorGeometry and wraps both in a new intent object. GetAnchorGeometry works from the nodes
 * that the anchor depends on, and for a single one GetDependencyIntent derives the place from the
 * constraint between that geometry and the anchor.
 */
#include "annotations/core/anchors.h"

#include <vector>

#include "annomodel/anchors.h"
#include "annotations/core/annotation_base.h"
#include "apikit/geometry_intent.h"
#include "core/factory/private_factory.h"
#include "core/model/matching.h"
#include "core/transient.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch/geometry2.h"
#include "idl/geometry_intent.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_variant.h"

namespace {

// The point codes that GetDependencyIntent hands to clients as VT_I4, one for each of the point
// constraints it tells apart.
constexpr LONG kStartPoint = 0xE201;
constexpr LONG kEndPoint = 0xE202;
constexpr LONG kCenterPoint = 0xE204;

// The object of one geometry that an anchor depends on; whether it is work geometry.
HRESULT GetDependencyObject(CCalvoraPvtFactory& factory, IKxComponentOccurrence* occurrence,
                            RDxNode* dependency, CComPtr<IDispatch>& object, bool& work) {
  // Set before any test, so the flag is false for B-rep ids, for sketch geometry and whenever the
  // node is refused.
  work = false;
  if (const auto* id = KxMetaCast<RDxBrepId>(dependency)) {
    return KxGetEntityObjectByName(id, factory, occurrence, &object);
  }
  if (auto* geometry = KxMetaCast<RDxGeometry3>(dependency)) {
    // Helpers of faces and edges are not shown to clients.
    KX_REQUIRE(geometry->IsWorkGeometry(), E_NOTIMPL);
    work = true;
    return factory.GetObjectFromRefInContext(geometry, occurrence, KX_IID_AND_OUT(&object));
  }
  if (auto* sketched = KxMetaCast<RDxGeometry2>(dependency)) {
    return factory.GetObjectFromRefInContext(sketched, occurrence, KX_IID_AND_OUT(&object));
  }
  return E_NOTIMPL;
}

}  // namespace

namespace Kx3daUtil {

HRESULT GetAnchorGeometry(CCalvoraPvtFactory* factory, IKxComponentOccurrence* occurrence,
                          DUx3daAnchorPoint* anchor, IDispatch** geometry, VARIANT* intent) {
  KX_CLEAR_OUT(geometry);
  KX_REQUIRE(intent, E_INVALIDARG);
  // VariantInit overwrites without releasing, so the caller must pass a variant that owns nothing.
  // It comes before the other checks so that a refused call still leaves a valid, empty variant.
  VariantInit(intent);
  KX_REQUIRE(factory && anchor, E_INVALIDARG);
  // An anchor on another annotation has no geometry dependencies to read, so its place is given as
  // a point object with the anchor's own coordinates.
  if (DUx3DAnnotation* other = anchor->GetAnnotationOfPoint()) {
    CComPtr<IDispatch> object;
    KX_TRY(factory->GetObjectFromRefInContext(other, occurrence, KX_IID_AND_OUT(&object)));
    CComPtr<IDispatch> point;
    KX_TRY(KxMakeTransient(factory, anchor->GetPoint(), &point));
    CComVariant(point).Detach(intent);
    *geometry = object.Detach();
    return S_OK;
  }
  const RDxNodes dependencies = DUx3daAnchorGeometryOf(*anchor);
  KX_REQUIRE(!dependencies.empty(), E_FAIL);
  CComPtr<IDispatch> first;
  bool work = false;
  KX_TRY(GetDependencyObject(*factory, occurrence, dependencies[0], first, work));
  if (dependencies.size() == 1) {
    KX_TRY(GetDependencyIntent(factory, *anchor, dependencies[0], work, intent));
  } else {
    CComPtr<IDispatch> second;
    bool secondWork = false;
    // With two or more dependencies the second geometry itself serves as the place on the first;
    // entries after the second are not read.
    KX_TRY(GetDependencyObject(*factory, occurrence, dependencies[1], second, secondWork));
    CComVariant(second).Detach(intent);
  }
  *geometry = first.Detach();
  return S_OK;
}

HRESULT GetDependencyIntent(CCalvoraPvtFactory* factory, DUx3daAnchorPoint& anchor,
                            RDxNode* dependency, bool workGeometry, VARIANT* intent) {
  KX_REQUIRE(intent, E_INVALIDARG);
  VariantInit(intent);
  KX_REQUIRE(factory && dependency, E_INVALIDARG);
  KX_REQUIRE(anchor.GetFragment(), E_FAIL);
  // Walks one step down the dependency graph from the geometry and looks for a constraint that
  // also leads to this anchor. The type of that constraint decides whether the intent becomes a
  // fraction, a point object or a code.
  const RDxNode* geometry = dependency;
  if (!workGeometry && KxMetaCast<RDxBrepId>(dependency)) {
    // An id hands its entity on to the helper that follows it.
    const RDxNodes helpers = RDxFragment::GetImmediateDependents(*dependency);
    KX_REQUIRE(!helpers.empty(), E_FAIL);
    geometry = helpers.front();
  }
  // A point has only one place on it, so the intent stays empty and the call succeeds.
  if (KxMetaCast<RDxPoint3>(geometry)) {
    return S_OK;
  }
  const RDxNodes dependents = RDxFragment::GetImmediateDependents(*geometry);
  KX_REQUIRE(!dependents.empty(), E_FAIL);
  for (const RDxNode* dependent : dependents) {
    // The same geometry may carry constraints of several anchors; without this test the place of
    // another anchor could be reported.
    if (!RDxFragment::IsNodePredecessor(*dependent, anchor)) {
      continue;
    }
    if (const auto* along = KxMetaCast<DUx3DAParametricPointConstraint>(dependent)) {
      intent->vt = VT_R8;
      intent->dblVal = along->GetNormalizedParameter();
      return S_OK;
    }
    if (const auto* onFace = KxMetaCast<DUx3DASurfacePointConstraint>(dependent)) {
      // A face whose surface has no parameters in closed form has no place on it to name.
      const std::optional<ZmGePoint2d>& parameters = onFace->GetParameters();
      KX_REQUIRE(parameters, E_FAIL);
      CComPtr<IDispatch> point;
      KX_TRY(KxMakeTransient(factory, *parameters, &point));
      CComVariant(point).Detach(intent);
      return S_OK;
    }
    // Zero marks a dependent that is none of these constraints, and the loop then tries the next
    // one.
    const LONG code = KxIsA<DUx3DAStartPointConstraint>(dependent)       ? kStartPoint
                      : KxIsA<DUx3DAEndPointConstraint>(dependent)       ? kEndPoint
                      : KxIsA<DUx3DAArcCenterPointConstraint>(dependent) ? kCenterPoint
                                                                         : 0;
    if (code) {
      intent->vt = VT_I4;
      intent->lVal = code;
      return S_OK;
    }
  }
  // No known constraint was found: the intent is still VT_EMPTY, which means no particular point.
  return S_OK;
}

HRESULT GetAnchorOccurrence(CKxModelAnnotationBase* annotation, size_t index,
                            IKxComponentOccurrence** occurrence) {
  KX_REQUIRE(annotation && occurrence, E_FAIL);
  *occurrence = nullptr;
  DUx3DAnnotation* internal = nullptr;
  KX_REQUIRE(SUCCEEDED(annotation->GetAnnotation(internal)), E_FAIL);
  const std::vector<DUx3daAnchorPoint*> anchors = internal->GetAnchors();
  KX_REQUIRE(index < anchors.size() && anchors[index], E_FAIL);
  // The host attaches annotations only to geometry of their own document.
  KX_REQUIRE(anchors[index]->GetOccurrencePath().IsEmpty(), E_FAIL);
  // Without an occurrence of its own the annotation yields null and S_OK. The stored pointer is
  // only borrowed, so a reference is added for the caller to release.
  if (IKxComponentOccurrence* own = annotation->Occurrence()) {
    own->AddRef();
    *occurrence = own;
  }
  return S_OK;
}

HRESULT GetAnchorIntent(CKxModelAnnotationBase& annotation, size_t index, bool required,
                        IDispatch** intent) {
  KX_CLEAR_OUT(intent);
  DUx3DAnnotation* internal = nullptr;
  KX_TRY(annotation.GetAnnotation(internal));
  const std::vector<DUx3daAnchorPoint*> anchors = internal->GetAnchors();
  if (index >= anchors.size()) {
    // For an annotation with one anchor, index 1 gives E_FAIL when required, else S_OK with a null
    // intent.
    return required ? E_FAIL : S_OK;
  }
  KX_REQUIRE(anchors[index], E_FAIL);
  CComPtr<IKxComponentOccurrence> occurrence;
  KX_TRY(GetAnchorOccurrence(&annotation, index, &occurrence));
  CCalvoraPvtFactory* factory = annotation.Factory();
  CComPtr<IDispatch> geometry;
  CComVariant where;
  KX_TRY(GetAnchorGeometry(factory, occurrence, anchors[index], &geometry, &where));
  // Made as it is read: a second geometry is a place that no client could give.
  return KxCreate<CKxGeometryIntent>(intent, geometry.p, where);
}

}  // namespace Kx3daUtil
