#pragma once

#include <initializer_list>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "sketch/base/sketch_base.h"
#include "sketch/relations/constraint_base.h"

// Keeps the objects of the geometric constraints, or of the dimensions, of one sketch.
class KxConstraintCollectionBase : public KxObject {
 public:
  explicit KxConstraintCollectionBase(CKxSketchBase& sketch) : KxObject(&sketch) {}

  CKxSketchBase& GetOwnerSketch() const { return OwnerAs<CKxSketchBase>(); }

  // E_UNEXPECTED for a kind that has no automation class.
  HRESULT GetConstraintObject(RDxConstraint2& constraint, REFIID iid, void** result);

 protected:
  using Arguments = std::initializer_list<KxSketchArgument>;

  HRESULT ListConstraints(bool (*isListed)(const RDxConstraint2&),
                          std::vector<RDxConstraint2*>& constraints);

  // E_INVALIDARG when one is null, which the refusal names; E_FAIL for an object that has no way
  // back to the model, E_INVALIDARG for one that stands for something other than an entity, or for
  // an entity of another sketch.
  HRESULT ReadEntities(Arguments arguments, std::vector<RDxIGeometry2>& entities);

 private:
  KxCache<RSeFatTransactedRef, CKxSketchConstraintBase> constraints_;
};

// The constraints of a sketch that `isListed` picks.
template <class Interface, class ItemInterface, bool (*isListed)(const RDxConstraint2&)>
class KxConstraintCollection
    : public KxCollection<KxAutomation<KxConstraintCollectionBase, Interface>, ItemInterface,
                          RDxConstraint2*> {
 public:
  using KxConstraintCollection::KxCollection::KxCollection;

 private:
  HRESULT ListItems(std::vector<RDxConstraint2*>& constraints) final {
    return this->ListConstraints(isListed, constraints);
  }

  HRESULT WrapItem(RDxConstraint2* const& constraint, ItemInterface** result) final {
    return this->GetConstraintObject(*constraint, KX_IID_AND_OUT(result));
  }
};
