#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3d/entities/geometry_base.h"

// Keeps the entity objects of one kind for one 3D sketch object, so that one geometry seen in one
// context is one object.
class KxSketch3dEntityCollectionBase : public KxObject {
 public:
  explicit KxSketch3dEntityCollectionBase(CKxSketch3D& sketch) : KxObject(&sketch) {}

  CKxSketch3D& GetOwnerSketch() const { return OwnerAs<CKxSketch3D>(); }

  // E_INVALIDARG for geometry that is not of the kind.
  template <class Entity>
  HRESULT GetEntityObject(RDxGeometry3* geometry, REFIID iid, void** result) {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(geometry && Entity::Lists(*geometry), E_INVALIDARG);
    const KxRefContextKey key{RSeFatTransactedRef(geometry), nullptr};
    return KxHandOut(entities_.GetOrCreate<Entity>(key, *this, geometry), iid, result);
  }

 protected:
  // The sketch's geometry that `lists` keeps, in the host's order.
  HRESULT ListGeometry(bool (*lists)(const RDxGeometry3&), std::vector<RDxGeometry3*>& members);

 private:
  KxCache<KxRefContextKey, CKxSketchGeometry3DBase> entities_;
};

// The collection of one kind of entity of a 3D sketch. A kind derives from it to add its `Add`
// members; the entity class says which geometry is its own (`Lists`), and how `Item` treats
// names and misses (`kItemRules`).
template <class Interface, class EntityClass, LONG kType>
class KxSketch3dEntityCollection
    : public KxCollection<KxAutomation<KxSketch3dEntityCollectionBase, Interface>,
                          typename EntityClass::Interface, RDxGeometry3*> {
 public:
  using Entity = EntityClass;
  using KxSketch3dEntityCollection::KxCollection::KxCollection;

  LONG TypeCode() const override { return kType; }

 protected:
  using Entries = std::vector<RDxGeometry3*>;

  HRESULT ListItems(Entries& members) override {
    return this->ListGeometry(&Entity::Lists, members);
  }

  HRESULT WrapItem(RDxGeometry3* const& member, typename Entity::Interface** result) override {
    return this->template GetEntityObject<Entity>(member, KX_IID_AND_OUT(result));
  }

  KxItemRules ItemRules() const override { return Entity::kItemRules; }
};
