/*
 * Turns the constraints of a 3D sketch into automation objects and lists those that a caller's
 * filter keeps. A request looks in the cache first; on a miss, the constraint's type code picks a
 * row in a fixed table, whose function creates the object, and the cache then keeps it. The table
 * therefore decides which kinds of constraint can be handed out.
 */
#include "sketch3d/relations/collection.h"

#include <algorithm>

#include "sketch3d/relations/dimension_kinds.h"
#include "sketch3d/relations/geometric_kinds.h"

namespace {

// How a constraint of one type code becomes its automation object.
struct ConstraintKind3 {
  // Compared with what the model constraint returns from GetTypeCode, so it is the plain code and
  // not the one used for objects in context.
  LONG type;
  CComPtr<CKxSketchConstraint3DBase> (*create)(KxSketch3dConstraintCollectionBase& owner,
                                               RDxConstraint3& constraint);
};

template <class Class>
CComPtr<CKxSketchConstraint3DBase> CreateConstraint(KxSketch3dConstraintCollectionBase& owner,
                                                    RDxConstraint3& constraint) {
  // The raw pointer lets the result convert to the base class. The returned CComPtr takes its own
  // reference before the temporary from KxNew releases its one.
  return KxNew<Class>(owner, constraint).p;
}

// Code and creator come from the same class, so a row cannot pair one kind's code with another
// kind's object.
template <class Class>
constexpr ConstraintKind3 kKind{Class::kType, CreateConstraint<Class>};

// The search stops at the first row with a matching code, so the codes must differ. A new kind
// needs a row here, or its constraints give E_UNEXPECTED.
constexpr ConstraintKind3 kConstraintKinds[] = {
    kKind<CKxParallelConstraint3D>,
    kKind<CKxParallelToXAxisConstraint3D>,
    kKind<CKxParallelToYAxisConstraint3D>,
    kKind<CKxParallelToZAxisConstraint3D>,
    kKind<CKxParallelToXYPlaneConstraint3D>,
    kKind<CKxParallelToYZPlaneConstraint3D>,
    kKind<CKxParallelToXZPlaneConstraint3D>,
    kKind<CKxCoincidentConstraint3D>,
    kKind<CKxCollinearConstraint3D>,
    kKind<CKxCustomConstraint3D>,
    kKind<CKxEqualConstraint3D>,
    kKind<CKxGroundConstraint3D>,
    kKind<CKxMidpointConstraint3D>,
    kKind<CKxPerpendicularConstraint3D>,
    kKind<CKxOnFaceConstraint3D>,
    kKind<CKxSmoothConstraint3D>,
    kKind<CKxTangentConstraint3D>,
    kKind<CKxSplineFitPointsConstraint3D>,
    kKind<CKxConcentricConstraint3D>,
    kKind<CKxBendConstraint>,
    kKind<CKxHelicalConstraint3D>,
    kKind<CKxLineLengthDimConstraint3D>,
    kKind<CKxSplineLengthDimConstraint3D>,
    kKind<CKxTwoPointDistanceDimConstraint3D>,
    kKind<CKxTwoLineAngleDimConstraint3D>,
    kKind<CKxPointAndPlaneDistanceDimConstraint3D>,
    kKind<CKxRadiusDimConstraint3D>,
};

}  // namespace

HRESULT KxSketch3dConstraintCollectionBase::GetConstraintObject(RDxConstraint3& constraint,
                                                                REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchConstraint3DBase> object = constraints_.Find(&constraint);
  if (!object) {
    const auto kind =
        std::ranges::find(kConstraintKinds, constraint.GetTypeCode(), &ConstraintKind3::type);
    KX_REQUIRE(kind != std::end(kConstraintKinds), E_UNEXPECTED);
    // Kept in the cache before it is handed out, so the next request for this constraint finds it
    // and skips the table.
    object = constraints_.Insert(&constraint, kind->create(*this, constraint));
    KX_REQUIRE(object, E_OUTOFMEMORY);
  }
  return KxHandOut(object, iid, result);
}

HRESULT KxSketch3dConstraintCollectionBase::ListConstraints(
    bool (*lists)(const RDxConstraint3&), std::vector<RDxConstraint3*>& constraints) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  constraints = sketch->GetConstraints();
  // The list is the caller's own copy, so erasing leaves the sketch untouched. Order is kept: from
  // A, B, C with B refused, A, C remains.
  std::erase_if(constraints, [&](const RDxConstraint3* each) { return !lists(*each); });
  return S_OK;
}
