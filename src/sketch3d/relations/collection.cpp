#include "sketch3d/relations/collection.h"

#include <algorithm>

#include "core/not_yet_available.h"
#include "dsgmodel/sketch3d/parallel3.h"
#include "dsgmodel/sketch3d/references.h"
#include "sketch3d/relations/geometric_kinds.h"

namespace {

// How a constraint of one type code becomes its automation object.
struct ConstraintKind3 {
  LONG type;
  CComPtr<CKxSketchConstraint3DBase> (*create)(KxSketch3dConstraintCollectionBase& owner,
                                               RDxConstraint3& constraint);
};

template <class Class>
CComPtr<CKxSketchConstraint3DBase> CreateConstraint(KxSketch3dConstraintCollectionBase& owner,
                                                    RDxConstraint3& constraint) {
  return KxNew<Class>(owner, constraint).p;
}

template <class Class>
constexpr ConstraintKind3 kKind{Class::kType, CreateConstraint<Class>};

constexpr ConstraintKind3 kConstraintKinds[] = {
    kKind<CKxParallelConstraint3D>,          kKind<CKxParallelToXAxisConstraint3D>,
    kKind<CKxParallelToYAxisConstraint3D>,   kKind<CKxParallelToZAxisConstraint3D>,
    kKind<CKxParallelToXYPlaneConstraint3D>, kKind<CKxParallelToYZPlaneConstraint3D>,
    kKind<CKxParallelToXZPlaneConstraint3D>,
};

}  // namespace

HRESULT KxSketch3dConstraintCollectionBase::GetConstraintObject(RDxConstraint3& constraint,
                                                                REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxSketchConstraint3DBase> object = constraints_.Find(&constraint);
  if (!object) {
    // The ties that points keep to model points have no class yet.
    if (KxIsA<RDxCoincident3>(&constraint)) {
      return KxNotYetAvailable("3D sketches");
    }
    const auto kind =
        std::ranges::find(kConstraintKinds, constraint.GetTypeCode(), &ConstraintKind3::type);
    KX_REQUIRE(kind != std::end(kConstraintKinds), E_UNEXPECTED);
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
  std::erase_if(constraints, [&](const RDxConstraint3* each) { return !lists(*each); });
  return S_OK;
}
