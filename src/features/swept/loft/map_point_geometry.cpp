// Where map points lie: the section of an entity, the point of an entity at a parameter, and the
// entity of a section under a point.

#include <algorithm>
#include <cmath>
#include <limits>

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "apikit/transient_values.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/item_lookup.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"
#include "features/swept/loft/loft_rules.h"
#include "features/swept/loft/map_point_curves.h"
#include "geomlib/curve.h"
#include "geomlib/tolerance.h"
#include "idl/enumerators.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "modelquery/entity.h"

namespace {

// The model space of a sketch.
ZmGePoint3d ToModel(const RDxGeometry2& geometry, const ZmGePoint2d& point) {
  // Lifts the point into 3D within the sketch's own frame, then applies the sketch's transform.
  return geometry.GetPlanarSketch()->GetTransform()->GetTransform() * ZmGeLift(point);
}

ZmGePoint2d ToSketch(const RDxGeometry2& geometry, const ZmGePoint3d& point) {
  // Flattening loses how far the point lies from the sketch plane, so going there and back with
  // ToModel returns the point only if it lay in the plane.
  return ZmGeFlatten(geometry.GetPlanarSketch()->GetTransform()->GetTransform().inverse() * point);
}

// From 0 at the start of the curve to 1 at its end.
double NormalParam(const ZmGeCurve2d& curve, double param) {
  // For an interval from 2 to 6, parameter 3 gives (3 - 2) / 4 = 0.25. An interval without length
  // gives 0 and avoids dividing by zero.
  const ZmGeInterval interval = curve.getInterval();
  const double length = interval.upper - interval.lower;
  return length > 0 ? (param - interval.lower) / length : 0.0;
}

// The 2D sketch curves of a profile section.
std::vector<RDxCurve2*> CurvesOfProfile(IUnknown* section) {
  std::vector<RDxCurve2*> curves;
  // A section that is not a 2D profile yields an empty list rather than an error, so callers have
  // to test for that.
  const auto* profile = KxMetaCast<RDxSketch2dGeomTraverser>(KxGetInternalObject(section));
  if (!profile) {
    return curves;
  }
  for (const RDxCurve2Traversal* traversal : profile->GetTraversals()) {
    // A traversal whose geometry does not resolve to a 2D curve is skipped; the others keep their
    // order, which decides ties in GetMapPoint.
    if (auto* curve = KxMetaCast<RDxCurve2>(traversal->GetCurve().FindGeomOrInstGeom())) {
      curves.push_back(curve);
    }
  }
  return curves;
}

// Whether a 3D profile section runs over the curve.
bool CurvesOfProfile3D(IUnknown* section, const RSeIDed* curve) {
  // Compares by node identity, not by shape. A null curve matches nothing, which matters because
  // KxFindSectionOfEntity passes a null key when it is given an edge or a vertex.
  const auto* profile = KxMetaCast<RDxSketch3dGeomTraverser>(KxGetInternalObject(section));
  return profile && curve &&
         std::ranges::any_of(profile->GetTraversals(), [&](const RDxCurve3Traversal* traversal) {
           return traversal->GetCurve3() == curve;
         });
}

// Returns a copy, made while the handle is in scope, or an empty entity if the object carries
// none. Callers test the result before using it.
MIxENTITY EntityOf(IUnknown* object) {
  const KxObjectHandle handle = KxGetObjectHandle(object);
  const auto* entity = handle.Detail<MIxENTITY>();
  return entity ? *entity : MIxENTITY();
}

// The edges of an edge loop or an edge collection; E_FAIL for one that stands for nothing.
HRESULT EdgesOfSection(IUnknown* section, std::vector<MIxEDGE>& edges) {
  edges.clear();
  KxObjectList items;
  // A loop lists its edges through its own interface; anything else is read as a collection. Both
  // fill `items`, so the check below is the same for the two.
  if (const CComQIPtr<EdgeLoop> loop{section}) {
    CComPtr<Edges> loopEdges;
    KX_TRY(loop->get_Edges(&loopEdges));
    KX_REQUIRE(loopEdges, E_FAIL);
    LONG count = 0;
    KX_TRY(loopEdges->get_Count(&count));
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<Edge> edge;
      KX_TRY(loopEdges->get_Item(index, &edge));
      items.emplace_back(edge.p);
    }
  } else {
    KX_REQUIRE(SUCCEEDED(KxCollectItems(section, items)), E_FAIL);
  }
  for (IUnknown* item : items) {
    const MIxEDGE edge(EntityOf(item));
    // One item that gives no edge fails the whole section; edges gathered before it remain in the
    // output, which callers drop on failure.
    KX_REQUIRE(edge, E_FAIL);
    edges.push_back(edge);
  }
  return S_OK;
}

// From 0 at the start of the edge to 1 at its end.
double NormalParam(const ZmGeCurve3d& curve, double param) {
  // The same reckoning as for 2D curves, used for the edges in FindOnEdges.
  const ZmGeInterval interval = curve.getInterval();
  const double length = interval.upper - interval.lower;
  return length > 0 ? (param - interval.lower) / length : 0.0;
}

}  // namespace

// Turns a fraction back into a curve parameter, the reverse of NormalParam: on an interval from 2
// to 6, t = 0.25 gives 2 + 0.25 * 4 = 3. The range of t is not checked here; SetMapPoint does that
// before it calls. Sketch points ignore t.
HRESULT KxEvaluateEntityPoint(IUnknown* entity, double t, ZmGePoint3d& point) {
  if (KxAnswers(entity, kSketchEntityId)) {
    RSeIDed* node = KxGetInternalObject(entity);
    KX_REQUIRE(node, E_FAIL);
    if (const auto* sketchPoint = KxMetaCast<RDxPoint2>(node)) {
      point = sketchPoint->GetPosition3d();
      return S_OK;
    }
    const auto* curve = KxMetaCast<RDxCurve2>(node);
    KX_REQUIRE(curve, E_FAIL);
    const std::unique_ptr<ZmGeCurve2d> shape = curve->AllocZmGeCurve2d();
    KX_REQUIRE(shape, E_FAIL);
    const ZmGeInterval interval = shape->getInterval();
    // A 2D curve gives points in sketch coordinates, so they must pass through ToModel. The 3D
    // curve and edge branches below store what pointAt gives directly.
    point = ToModel(*curve, shape->pointAt(interval.lower + t * (interval.upper - interval.lower)));
    return S_OK;
  }
  if (KxAnswers(entity, kSketchEntity3DId)) {
    RSeIDed* node = KxGetInternalObject(entity);
    KX_REQUIRE(node, E_FAIL);
    if (const auto* sketchPoint = KxMetaCast<RDxPoint3>(node)) {
      point = sketchPoint->GetPoint();
      return S_OK;
    }
    const auto* curve = KxMetaCast<RDxCurve3>(node);
    KX_REQUIRE(curve, E_FAIL);
    const std::unique_ptr<ZmGeCurve3d> shape = curve->AllocZmGeCurve3d();
    KX_REQUIRE(shape, E_FAIL);
    const ZmGeInterval interval = shape->getInterval();
    point = shape->pointAt(interval.lower + t * (interval.upper - interval.lower));
    return S_OK;
  }
  if (KxAnswersAny<Edge>(entity)) {
    const MIxEDGE edge(EntityOf(entity));
    KX_REQUIRE(edge && edge.Curve(), E_FAIL);
    const ZmGeInterval interval = edge.Curve()->getInterval();
    point = edge.Curve()->pointAt(interval.lower + t * (interval.upper - interval.lower));
    return S_OK;
  }
  // Work points and vertices are not handled here; SetMapPoint sends them to
  // KxPositionOfPointSection.
  return E_FAIL;
}

// The point of a point section, or nothing for one of another kind.
HRESULT KxPositionOfPointSection(IUnknown* section, KxLoftInputKind kind,
                                 std::optional<ZmGePoint3d>& position) {
  // Cleared first because a section that is not a point returns S_OK with nothing in it. Callers
  // must look at `position` as well as at the result.
  position.reset();
  switch (kind) {
    case KxLoftInputKind::kSketchPoint3D:
    case KxLoftInputKind::kWorkPoint: {
      const auto* point = KxMetaCast<RDxPoint3>(KxGetInternalObject(section));
      KX_REQUIRE(point, E_FAIL);
      position = point->GetPoint();
      return S_OK;
    }
    case KxLoftInputKind::kSketchPoint: {
      const auto* point = KxMetaCast<RDxPoint2>(KxGetInternalObject(section));
      KX_REQUIRE(point, E_FAIL);
      position = point->GetPosition3d();
      return S_OK;
    }
    case KxLoftInputKind::kVertex: {
      const KxObjectHandle handle = KxGetObjectHandle(section);
      const auto* vertex = handle.Detail<MIxENTITY>();
      // Both the entity and its point are tested before the point is read, so a handle without a
      // vertex fails instead of being dereferenced.
      KX_REQUIRE(vertex && MIxVERTEX(*vertex).Point(), E_FAIL);
      position = *MIxVERTEX(*vertex).Point();
      return S_OK;
    }
    default:
      return S_OK;
  }
}

// Finds the first section that contains the entity and gives its 0-based index, unlike the 1-based
// indices of the interface. The index is meaningful only when the call succeeds.
HRESULT KxFindSectionOfEntity(const CKxMapPointCurve& curve, IDispatch* entity, LONG& index) {
  index = -1;
  const CKxMapPointCurves* owner = curve.Owner();
  KX_REQUIRE(owner && owner->Sections(), E_FAIL);
  KxObjectList sections;
  KX_REQUIRE(SUCCEEDED(KxCollectItems(owner->Sections(), sections)), E_FAIL);
  // An entity is known in one of two ways: edges and vertices by `part`, sketch geometry and work
  // points by the node in `key`. The other one stays empty, and `flat` tells 2D sketch geometry
  // from the rest.
  RSeIDed* key = nullptr;
  MIxENTITY part;
  const bool flat = KxAnswers(entity, kSketchEntityId);
  if (KxAnswersAny<Edge, Vertex>(entity)) {
    part = EntityOf(entity);
    KX_REQUIRE(part, E_FAIL);
  } else if (flat) {
    key = KxGetInternalObject(entity);
    KX_REQUIRE(key, E_FAIL);
  } else if (KxAnswers(entity, kSketchEntity3DId) || KxAnswers(entity, kWorkPointId)) {
    key = KxGetInternalObject(entity);
    KX_REQUIRE(key, E_FAIL);
  } else {
    return E_FAIL;
  }
  for (IUnknown* section : sections) {
    // Raised before the section is examined, so from the start at -1 the first section gets 0 and
    // every return from the switch already has the right index.
    ++index;
    const KxLoftInputKind kind = KxGetLoftInputKind(section);
    switch (kind) {
      case KxLoftInputKind::kProfile:
        if (flat) {
          for (const RDxCurve2* candidate : CurvesOfProfile(section)) {
            if (candidate == key) {
              return S_OK;
            }
          }
        }
        break;
      case KxLoftInputKind::kProfile3D:
        if (!flat && CurvesOfProfile3D(section, key)) {
          return S_OK;
        }
        break;
      case KxLoftInputKind::kSketchPoint3D:
      case KxLoftInputKind::kWorkPoint:
        if (!flat && KxGetInternalObject(section) == key) {
          return S_OK;
        }
        break;
      case KxLoftInputKind::kSketchPoint:
        if (flat && KxGetInternalObject(section) == key) {
          return S_OK;
        }
        break;
      case KxLoftInputKind::kEdgeLoop:
      case KxLoftInputKind::kEdgeCollection:
        // This is empty when the entity is a vertex or sketch geometry, so the edges of a section
        // are collected only when an edge is sought.
        if (MIxEDGE(part)) {
          std::vector<MIxEDGE> edges;
          KX_TRY(EdgesOfSection(section, edges));
          if (std::ranges::count(edges, MIxEDGE(part)) != 0) {
            return S_OK;
          }
        }
        break;
      case KxLoftInputKind::kVertex:
        if (MIxVERTEX(part) && EntityOf(section) == part) {
          return S_OK;
        }
        break;
      default:
        // A section of a kind not listed ends the search rather than being passed over, so an
        // entity that belongs to a later section is not found.
        return E_FAIL;
    }
  }
  // The loop leaves the index on the last section, so it is set back to say that nothing matched.
  index = -1;
  return E_FAIL;
}

// The nearest edge of an edge section, and the parameter there; E_FAIL when none was measured.
HRESULT FindOnEdges(CKxMapPointCurves& owner, IUnknown* section, const ZmGePoint3d& point,
                    IDispatch** entity, double& parameter) {
  std::vector<MIxEDGE> edges;
  KX_TRY(EdgesOfSection(section, edges));
  // Points into `edges`, which therefore must not change until the object for the best edge has
  // been made.
  const MIxEDGE* best = nullptr;
  double bestDistance = std::numeric_limits<double>::max();
  double bestParam = 0;
  for (const MIxEDGE& edge : edges) {
    // An edge that cannot be measured is passed over.
    if (!edge.Curve()) {
      continue;
    }
    const ZmGeCurve3d& curve = *edge.Curve();
    const double param = curve.nearestParam(point);
    const double distance = curve.pointAt(param).distanceTo(point);
    // Being strictly less keeps the earlier edge on a tie. For a point on a corner shared by two
    // edges, both distances are 0 and the first in the list wins.
    if (distance < bestDistance) {
      best = &edge;
      bestDistance = distance;
      bestParam = NormalParam(curve, param);
    }
  }
  KX_REQUIRE(best, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(owner.Factory()->GetObjectFactory(objects));
  KX_TRY(
      objects->ObjectFromEntity(*best, nullptr, IID_IDispatch, reinterpret_cast<void**>(entity)));
  // Written last, so the parameter stays as it was if no object could be made for the edge.
  parameter = bestParam;
  return S_OK;
}

HRESULT CKxMapPointCurve::SetMapPoint(IDispatch* entity, double parameter) {
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven));
  // Written so that NaN fails too. The refusal then tells the cases apart: 1.5 is out of range,
  // while NaN or infinity is not finite and names no range.
  KX_REQUIRE(parameter >= 0.0 && parameter <= 1.0,
             KxRefuseArgument(E_INVALIDARG, L"parameter",
                              std::isfinite(parameter) ? KxArgumentFault::kOutOfRange
                                                       : KxArgumentFault::kNotFinite,
                              std::isfinite(parameter) ? L"0 to 1" : L""));
  const KxLoftInputKind kind = KxGetLoftInputKind(entity);
  // A point has no length to move along, so only 0 makes sense on it; a value up to the machine
  // epsilon is accepted as 0.
  KX_REQUIRE(
      !KxIsPointKind(kind) || parameter <= std::numeric_limits<double>::epsilon(),
      KxRefuseArgument(E_INVALIDARG, L"parameter", KxArgumentFault::kOutOfRange, L"0 on a point"));
  CKxMapPointCurves* owner = nullptr;
  KX_TRY(GetOwner(owner));
  LONG index = -1;
  // The entity alone decides which of the curve's points is set, so the caller gives no index. An
  // entity found in no section fails here and leaves the points untouched.
  KX_TRY(KxFindSectionOfEntity(*this, entity, index));
  // Past the points that it holds there is nothing to set.
  KX_REQUIRE(static_cast<std::size_t>(index) < points_.size(), E_FAIL);
  ZmGePoint3d point;
  // These two kinds have a position but are not answered by KxEvaluateEntityPoint. Other entities,
  // sketch points included, are evaluated there.
  if (kind == KxLoftInputKind::kWorkPoint || kind == KxLoftInputKind::kVertex) {
    std::optional<ZmGePoint3d> position;
    KX_TRY(KxPositionOfPointSection(entity, kind, position));
    KX_REQUIRE(position, E_FAIL);
    point = *position;
  } else {
    KX_TRY(KxEvaluateEntityPoint(entity, parameter, point));
  }
  // Only the position is kept, not the entity or the parameter. GetMapPoint works both out again
  // from the point.
  points_[index] = point;
  return S_OK;
}

HRESULT CKxMapPointCurve::SetMapPointPosition(LONG index, IDispatch* point) {
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotGiven));
  CKxMapPointCurves* owner = nullptr;
  KX_TRY(GetOwner(owner));
  KX_TRY(KxRequireItemIndex(index, points_.size(), E_FAIL));
  ZmGePoint3d given;
  KX_TRY(KxReadTransient(point, given, E_FAIL));
  KX_REQUIRE(owner->Sections(), E_FAIL);
  CComPtr<IDispatch> section;
  KX_REQUIRE(SUCCEEDED(owner->Sections()->get_Item(index, &section)) && section, E_FAIL);
  std::optional<ZmGePoint3d> position;
  KX_TRY(KxPositionOfPointSection(section, KxGetLoftInputKind(section), position));
  // On a point section the only position allowed is the section's own, within the library's
  // tolerance. For other sections `position` is empty and the given point is stored as it is,
  // without being moved onto the section.
  KX_REQUIRE(!position || given.isEqualTo(*position, ZmGeContext::gTol), E_FAIL);
  points_[index - 1] = given;
  return S_OK;
}

// Works backwards from the stored position to the nearest entity of the section, so the answer can
// differ from what SetMapPoint was given. The end of one curve, set with parameter 1, may come
// back as the start of its neighbour with parameter 0 if that one is listed first.
HRESULT CKxMapPointCurve::GetMapPoint(LONG index, IDispatch** entity, double* parameter) {
  KX_REQUIRE(entity && parameter, E_INVALIDARG);
  *entity = nullptr;
  CKxMapPointCurves* owner = nullptr;
  KX_TRY(GetOwner(owner));
  KX_TRY(KxRequireItemIndex(index, points_.size(), E_FAIL));
  KX_REQUIRE(owner->Factory() && owner->Sections(), E_FAIL);
  CComPtr<IDispatch> section;
  KX_REQUIRE(SUCCEEDED(owner->Sections()->get_Item(index, &section)) && section, E_FAIL);
  const KxLoftInputKind kind = KxGetLoftInputKind(section);
  // A point section is its own answer, at parameter 0, and the stored position is not consulted.
  // Detach passes the reference held by `section` to the caller.
  if (KxIsPointKind(kind)) {
    *entity = section.Detach();
    *parameter = 0.0;
    return S_OK;
  }
  if (KxIsEdgesKind(kind)) {
    return FindOnEdges(*owner, section, points_[index - 1], entity, *parameter);
  }
  // Only a 2D profile can be measured from here on; any other kind that reaches this line gives
  // E_FAIL.
  KX_REQUIRE(kind == KxLoftInputKind::kProfile, E_FAIL);
  const std::vector<RDxCurve2*> curves = CurvesOfProfile(section);
  KX_REQUIRE(!curves.empty(), E_FAIL);
  const ZmGePoint3d& point = points_[index - 1];
  RDxCurve2* best = nullptr;
  // Starts at the largest double so that the first curve measured becomes the best. If no curve
  // gives a shape, `best` stays null and the call fails below.
  double bestDistance = std::numeric_limits<double>::max();
  double bestParam = 0;
  for (RDxCurve2* curve : curves) {
    const std::unique_ptr<ZmGeCurve2d> shape = curve->AllocZmGeCurve2d();
    if (!shape) {
      continue;
    }
    // The curve's parameter is sought in sketch space, but the distance is taken in model space. A
    // point 3 above the sketch plane, straight over the curve, is then 3 away and not 0, which
    // keeps curves comparable.
    const double param = shape->nearestParam(ToSketch(*curve, point));
    const double distance = ToModel(*curve, shape->pointAt(param)).distanceTo(point);
    if (distance < bestDistance) {
      best = curve;
      bestDistance = distance;
      // Reduced to 0 to 1 inside the loop, because the shape that knows the interval is freed at
      // the end of each pass.
      bestParam = NormalParam(*shape, param);
    }
  }
  KX_REQUIRE(best, E_FAIL);
  KX_TRY(owner->Factory()->GetObjectFromRefInContext(best, nullptr, IID_IDispatch,
                                                     reinterpret_cast<void**>(entity)));
  *parameter = bestParam;
  return S_OK;
}
