#include "sketch/relations/collection.h"

#include <algorithm>

#include "apikit/argument_refusal.h"

#include "sketch/base/entity_input.h"
#include "sketch/relations/dimension_kinds.h"
#include "sketch/relations/geometric_kinds.h"

namespace {

// How a constraint of one type code becomes its automation object.
struct ConstraintKind {
  LONG type;
  CComPtr<CKxSketchConstraintBase> (*create)(KxConstraintCollectionBase& owner,
                                             RDxConstraint2& constraint);
};

template <class Class>
CComPtr<CKxSketchConstraintBase> CreateConstraint(KxConstraintCollectionBase& owner,
                                                  RDxConstraint2& constraint) {
  return KxNew<Class>(owner, constraint).p;
}

template <class Class>
constexpr ConstraintKind kKind{Class::kType, CreateConstraint<Class>};

constexpr ConstraintKind kConstraintKinds[] = {
    kKind<CKxCoincidentConstraint>,         kKind<CKxCollinearConstraint>,
    kKind<CKxConcentricConstraint>,         kKind<CKxEqualLengthConstraint>,
    kKind<CKxEqualRadiusConstraint>,        kKind<CKxGroundConstraint>,
    kKind<CKxHorizontalAlignConstraint>,    kKind<CKxHorizontalConstraint>,
    kKind<CKxMidpointConstraint>,           kKind<CKxOffsetConstraint>,
    kKind<CKxParallelConstraint>,           kKind<CKxPatternConstraint>,
    kKind<CKxPerpendicularConstraint>,      kKind<CKxSmoothConstraint>,
    kKind<CKxSplineFitPointConstraint>,     kKind<CKxSymmetryConstraint>,
    kKind<CKxTangentSketchConstraint>,      kKind<CKxTextBoxConstraint>,
    kKind<CKxVerticalAlignConstraint>,      kKind<CKxVerticalConstraint>,
    kKind<CKxArcLengthDimConstraint>,       kKind<CKxDiameterDimConstraint>,
    kKind<CKxEllipseRadiusDimConstraint>,   kKind<CKxOffsetDimConstraint>,
    kKind<CKxOffsetSplineDimConstraint>,    kKind<CKxRadiusDimConstraint>,
    kKind<CKxTangentDistanceDimConstraint>, kKind<CKxThreePointAngleDimConstraint>,
    kKind<CKxTwoLineAngleDimConstraint>,    kKind<CKxTwoPointDistanceDimConstraint>,
};

}  // namespace

HRESULT KxConstraintCollectionBase::GetConstraintObject(RDxConstraint2& constraint, REFIID iid,
                                                        void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchConstraintBase> object = constraints_.Find(&constraint);
  if (!object) {
    const auto kind =
        std::ranges::find(kConstraintKinds, constraint.GetTypeCode(), &ConstraintKind::type);
    KX_REQUIRE(kind != std::end(kConstraintKinds), E_UNEXPECTED);
    object = constraints_.Insert(&constraint, kind->create(*this, constraint));
  }
  return KxHandOut(object, iid, result);
}

HRESULT KxConstraintCollectionBase::ListConstraints(bool (*isListed)(const RDxConstraint2&),
                                                    std::vector<RDxConstraint2*>& constraints) {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  constraints = sketch->GetConstraints();
  std::erase_if(constraints, [&](const RDxConstraint2* each) { return !isListed(*each); });
  return S_OK;
}

HRESULT KxConstraintCollectionBase::ReadEntities(Arguments arguments,
                                                 std::vector<RDxIGeometry2>& entities) {
  KX_TRY(KxRequireGiven(arguments));
  const RDxPlanarSketch* sketch = GetOwnerSketch().GetInternalSketch();
  for (const KxSketchArgument& argument : arguments) {
    KxObjectHandle handle;
    KX_TRY(KxGetEntityHandle(argument.object, handle, argument.name));
    const auto* entity = handle.Detail<RDxIGeometry2>();
    KX_REQUIRE(entity && *entity,
               KxRefuseArgument(E_INVALIDARG, argument.name, KxArgumentFault::kWrongKind,
                                L"a sketch entity"));
    if (sketch) {
      KX_TRY(KxRequireEntityOf(*sketch, *entity, argument.name));
    }
    entities.push_back(*entity);
  }
  return S_OK;
}
