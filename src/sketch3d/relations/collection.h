#pragma once

#include <vector>

#include "core/cache.h"
#include "core/object.h"
#include "dsgmodel/work/constraint_group.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3d/relations/constraint_base.h"

// Keeps the objects of the constraints of one 3D sketch object, so that one constraint seen in
// one context is one object. The geometric constraints and the dimensions each have one.
class KxSketch3dConstraintCollectionBase : public KxObject {
 public:
  explicit KxSketch3dConstraintCollectionBase(CKxSketch3D& sketch) : KxObject(&sketch) {}

  CKxSketch3D& GetOwnerSketch() const { return OwnerAs<CKxSketch3D>(); }

  // E_UNEXPECTED for a kind that has no automation class here.
  HRESULT GetConstraintObject(RDxConstraint3& constraint, REFIID iid, void** result);

 protected:
  // The sketch's constraints that `lists` keeps, in the host's order.
  HRESULT ListConstraints(bool (*lists)(const RDxConstraint3&),
                          std::vector<RDxConstraint3*>& constraints);

 private:
  KxCache<RSeFatTransactedRef, CKxSketchConstraint3DBase> constraints_;
};
