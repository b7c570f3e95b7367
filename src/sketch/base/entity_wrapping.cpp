/*
 * Turns geometry and constraints of the model into the objects that clients see. The type code of
 * a geometry picks a row of a table, whose function asks the matching child collection of the
 * sketch for the object. The enumerators are built on that, one geometry after another, and a
 * constraint goes to one of two collections by its kind.
 */
#include <algorithm>
#include <utility>

#include "core/enumerators/enumerator.h"
#include "sketch/base/sketch_base.h"
#include "sketch/conics/arcs.h"
#include "sketch/conics/circles.h"
#include "sketch/conics/ellipses.h"
#include "sketch/entities/lines.h"
#include "sketch/entities/points.h"
#include "sketch/equations/equation_curves.h"
#include "sketch/relations/dimension_constraints.h"
#include "sketch/relations/geometric_constraints.h"
#include "sketch/splines/control_point_splines.h"
#include "sketch/splines/fixed_splines.h"
#include "sketch/splines/handle.h"
#include "sketch/splines/offset_splines.h"
#include "sketch/splines/splines.h"

namespace {

using CKxSketchEntitiesEnumerator =
    CKxNewEnumT<SketchEntitiesEnumerator, SketchEntity, kSketchEntitiesEnumeratorObject>;

// How geometry of one type code becomes its entity.
struct EntityKind {
  // The key of the search in `GetEntityObject`; if two rows shared a code, the first would win.
  LONG type;
  HRESULT (*wrap)(CKxSketchBase& sketch, const RDxIGeometry2& geometry, REFIID iid, void** result);
};

// One instance per pair of collection and entity. They share one signature, so that the table can
// hold them as plain function pointers.
template <class Collection, class Entity>
HRESULT Wrap(CKxSketchBase& sketch, const RDxIGeometry2& geometry, REFIID iid, void** result) {
  const CComPtr<Collection> collection = sketch.Child<Collection>();
  KX_REQUIRE(collection, E_FAIL);
  return collection->template GetEntityObject<Entity>(geometry, iid, result);
}

// The kind `Entity`, whose objects `Collection` keeps.
template <class Collection, class Entity = typename Collection::Entity>
constexpr EntityKind kKind{Entity::kType, Wrap<Collection, Entity>};

// A new kind of entity needs a row here, or its geometry gets no object. The lines collection
// stands twice, since it keeps the handles of splines as well.
constexpr EntityKind kEntityKinds[] = {
    kKind<CKxSketchPoints>,
    kKind<CKxSketchLines>,
    kKind<CKxSketchLines, CKxSketchSplineHandle>,
    kKind<CKxSketchArcs>,
    kKind<CKxSketchCircles>,
    kKind<CKxSketchEllipses>,
    kKind<CKxSketchEllipticalArcs>,
    kKind<CKxSketchSplines>,
    kKind<CKxSketchFixedSplines>,
    kKind<CKxSketchOffsetSplines>,
    kKind<CKxSketchControlPointSplines>,
    kKind<CKxSketchEquationCurves>,
};

// Limits just the list of the whole sketch: a handle still gets its object when asked for by
// itself.
bool IsListed(const RDxGeometry2& geometry) {
  const RDxGeometryEnum kind = geometry.GetGeometryEnum();
  return kind != RDxGeometryEnum::kHandle && kind != RDxGeometryEnum::kBlockInstance;
}

}  // namespace

HRESULT CKxSketchBase::GetEntityObject(const RDxIGeometry2& geometry, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(geometry, E_INVALIDARG);
  const LONG type = geometry.GetGeometry()->GetTypeCode();
  const auto kind = std::ranges::find(kEntityKinds, type, &EntityKind::type);
  // S_FALSE is a success code, and `result` is null with it, so a caller that tests for failure
  // alone must look at the pointer too.
  return kind == std::end(kEntityKinds) ? S_FALSE : kind->wrap(*this, geometry, iid, result);
}

HRESULT CKxSketchBase::MakeEntitiesEnumerator(const RDxSketchOccGeoms& geometries,
                                              SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KxObjectList entities;
  for (const RDxIGeometry2 geometry : geometries) {
    // Empty views and internal geometry are passed over, so the enumerator can be shorter than
    // `geometries`.
    if (geometry && !geometry.IsGeomFlagOn(RDxGeometry::kInternalFlag)) {
      CComPtr<IUnknown> entity;
      KX_TRY(GetEntityObject(geometry, KX_IID_AND_OUT(&entity)));
      entities.push_back(std::move(entity));
    }
  }
  return KxCreate<CKxSketchEntitiesEnumerator>(result, std::move(entities));
}

HRESULT CKxSketchBase::MakeEntitiesEnumeratorFromRefs(const RDxNodes& nodes,
                                                      SketchEntitiesEnumerator** result) {
  RDxSketchOccGeoms geometries;
  for (const RDxNode* node : nodes) {
    // A node that is no geometry becomes an empty view, which the enumerator leaves out: a line, a
    // constraint and a circle give two entities.
    geometries.emplace_back(KxMetaCast<RDxGeometry2>(node));
  }
  return MakeEntitiesEnumerator(geometries, result);
}

HRESULT CKxSketchBase::get_SketchEntities(SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(RequireInternalSketch(sketch));
  return MakeEntitiesEnumerator(sketch->GetAllSketchOccGeoms(IsListed), result);
}

HRESULT CKxSketchBase::GetConstraintObject(RDxConstraint2* constraint, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(constraint, E_INVALIDARG);
  CComPtr<KxConstraintCollectionBase> constraints;
  if (constraint->IsDimension()) {
    // With `.p` this is a plain conversion to the base class. The assignment takes its own
    // reference before the temporary pointer gives up its one.
    constraints = Child<CKxDimensionConstraints>().p;
  } else {
    constraints = Child<CKxGeometricConstraints>().p;
  }
  return constraints ? constraints->GetConstraintObject(*constraint, iid, result) : E_FAIL;
}
