/*
 * Finds what an entity is related to: its sketch, its constraints, the curves that use it as a
 * centre and the blocks around it. Nodes found in the model are turned into client objects by the
 * owner sketch. The helpers for centre users work on bare nodes, and the view then places their
 * results for the client.
 */
#include <utility>
#include <vector>

#include "apikit/call_boundary.h"
#include "core/enumerators/enumerator.h"
#include "dsgmodel/sketch/constraint2.h"
#include "paramcore/node_set.h"
#include "sketch/base/sketch_base.h"
#include "sketch/entities/geometry_base.h"

namespace {

using CKxSketchConstraintsEnumerator =
    CKxNewEnumT<SketchConstraintsEnumerator, IDispatch, kSketchConstraintsEnumeratorObject>;

// Operands are tried in their stored order; null means that none is of this kind.
template <class Kind>
Kind* FirstOperand(const RDxConstraint2& constraint) {
  for (RDxGeometry2* operand : constraint.GetGeometries()) {
    if (Kind* found = KxMetaCast<Kind>(operand)) {
      return found;
    }
  }
  return nullptr;
}

// Ends are compared by address, so another point at the same position does not count. An unbounded
// curve, such as a full circle, has no ends to compare.
bool EndsAt(const RDxCurve2& curve, const RDxPoint2& point) {
  return curve.IsBounded() && (curve.GetStartPoint() == &point || curve.GetEndPoint() == &point);
}

// Adds the curve that a constraint on the point ties it to, if it is of a kind that does.
HRESULT AddTiedCurve(const RDxConstraint2& constraint, const RDxPoint2& point, RDxNodeSet& users) {
  const bool coincident = constraint.GetKind() == RDxConstraintKind2::kCoincident;
  if (!coincident && constraint.GetKind() != RDxConstraintKind2::kSplineFitPoint) {
    return S_OK;
  }
  // One operand is the point itself, which leaves one for the curve. Any other count fails the
  // whole collection, not just this constraint.
  KX_REQUIRE(constraint.GetGeometries().size() == 2, E_FAIL);
  RDxCurve2* curve = FirstOperand<RDxCurve2>(constraint);
  // A spline counts under both kinds of constraint, any other curve only when the point is its
  // end. A point coincident with the start of a line adds the line; one coincident with its middle
  // does not.
  if (KxIsA<RDxSpline2>(curve) || (coincident && curve && EndsAt(*curve, point))) {
    users.Insert(curve);
  }
  return S_OK;
}

HRESULT CollectCenterUsers(const RDxGeometry2& geometry, RDxNodeSet& users) {
  const auto* point = KxMetaCast<RDxPoint2>(&geometry);
  KX_REQUIRE(point, KxFailBecause(E_FAIL, L"it is no point: only a point is the centre of curves"));
  users.InsertAll(point->GetCenterUses());
  for (const RDxConstraint2* constraint : RDxConstraint2::On(*point)) {
    KX_TRY(AddTiedCurve(*constraint, *point, users));
  }
  return S_OK;
}

}  // namespace

HRESULT CKxSketchGeometryBase::get_Parent(Sketch** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(&GetOwnerSketch(), result);
}

HRESULT CKxSketchGeometryBase::get_Constraints(SketchConstraintsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(key_.GetGeometry(), KxFailGone());

  KxObjectList constraints;
  // No operand to search for means an empty enumerator, not an error.
  if (const RDxGeometry2* operand = key_.FindGeomOrInstGeom()) {
    for (RDxConstraint2* constraint : RDxConstraint2::On(*operand)) {
      if (constraint->GetKind() != RDxConstraintKind2::kInternal) {
        // The slot is added empty and then filled in place. On a failure the list goes out of
        // scope and releases the objects gathered so far.
        CComPtr<IUnknown>& object = constraints.emplace_back();
        KX_TRY(GetOwnerSketch().GetConstraintObject(constraint, KX_IID_AND_OUT(&object)));
      }
    }
  }
  return KxCreate<CKxSketchConstraintsEnumerator>(result, std::move(constraints));
}

HRESULT CKxSketchGeometryBase::get_CenterUsers(SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxIGeometry2 view;
  KX_TRY(GetView(view));
  RDxNodeSet users;
  // Geometry that is not healthy gives an empty enumerator, and the test for a point is then
  // skipped too.
  if (view.GetGeometry()->IsHealthy()) {
    KX_TRY(CollectCenterUsers(*view.GetGeometry(), users));
  }

  RDxSketchOccGeoms curves;
  for (const RDxNode* user : users) {
    curves.push_back(view.Beside(KxMetaCast<RDxGeometry2>(user)));
  }
  return GetOwnerSketch().MakeEntitiesEnumerator(curves, result);
}

// Gives null with S_OK outside a block, and also once the geometry is gone, whereas
// get_ContainingSketchBlocks reports the deletion.
HRESULT CKxSketchGeometryBase::get_ContainingSketchBlock(SketchBlock** result) {
  KX_CLEAR_OUT(result);
  if (!HasSketchOccPath()) {
    return S_OK;
  }
  return GetOwnerSketch().GetContainingSketchBlock(key_.GetSketchOccPath(), 0, result);
}

HRESULT CKxSketchGeometryBase::get_ContainingSketchBlocks(SketchBlocksEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(key_.GetGeometry(), KxFailGone());
  return GetOwnerSketch().GetContainingSketchBlocks(key_.GetSketchOccPath(), 0, result);
}
