#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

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
  // The sketch's geometry that `lists` keeps, in the host's order. Where `lists` reads only the
  // geometry's own fields and whether what it links to stands, the list is kept and follows what
  // the store stamped since; otherwise the sketch is walked again.
  HRESULT ListGeometry(bool (*lists)(const RDxGeometry3&), std::vector<RDxGeometry3*>& members,
                       bool listedByOwnFields = false);
  // The same, handing out the kept list itself where there is one, rather than a copy of it.
  HRESULT ListGeometry(bool (*lists)(const RDxGeometry3&),
                       std::shared_ptr<const std::vector<RDxGeometry3*>>& members,
                       bool listedByOwnFields);

 private:
  // The list last made, and where the store stood then.
  struct Kept {
    const RDxSketch3d* sketch = nullptr;
    bool (*lists)(const RDxGeometry3&) = nullptr;
    RSeObjID database = 0;
    std::uint64_t stamp = 0;
    std::uint64_t unstampedPlaybacks = 0;
    // Shared with those who read it; copied before a change while it is.
    std::shared_ptr<std::vector<RDxGeometry3*>> members;
    std::unordered_set<RDxGeometry3*> held;
  };

  static void WalkSketch(const RDxSketch3d& sketch, bool (*lists)(const RDxGeometry3&),
                         std::vector<RDxGeometry3*>& members);
  void KeepWalk(const RDxSketch3d& sketch, const RSeDatabase& database,
                bool (*lists)(const RDxGeometry3&));
  // The kept list, for a change, once no reader shares it.
  std::vector<RDxGeometry3*>& OwnMembers();
  // False where what changed since cannot be told, and the list must be made afresh.
  bool FollowChanges(const RDxSketch3d& sketch, const RSeDatabase& database,
                     bool (*lists)(const RDxGeometry3&));

  KxCache<KxRefContextKey, CKxSketchGeometry3DBase> entities_;
  Kept kept_;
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
    return this->ListGeometry(&Entity::Lists, members, ListedByOwnFields());
  }

  // Only a kind listed by its own fields keeps its list; a collection that lists otherwise says
  // so in its own `ListItems`.
  HRESULT ListShared(std::shared_ptr<const Entries>& members) override {
    if constexpr (ListedByOwnFields()) {
      return this->ListGeometry(&Entity::Lists, members, true);
    } else {
      return KxSketch3dEntityCollection::KxCollection::ListShared(members);
    }
  }

  HRESULT WrapItem(RDxGeometry3* const& member, typename Entity::Interface** result) override {
    return this->template GetEntityObject<Entity>(member, KX_IID_AND_OUT(result));
  }

  KxItemRules ItemRules() const override { return Entity::kItemRules; }

 private:
  static constexpr bool ListedByOwnFields() {
    if constexpr (requires { Entity::kListedByOwnFields; }) {
      return Entity::kListedByOwnFields;
    } else {
      return false;
    }
  }
};
