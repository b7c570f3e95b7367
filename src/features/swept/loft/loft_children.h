#pragma once

#include <cstdint>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "core/ref_context_key.h"

class CKxLoftDefinition;
class CKxLoftFeature;
class RDxNode;

// The definition's loft type follows its centre line, rails and section dimensions.
HRESULT KxUpdateLoftType(CKxLoftDefinition& definition);

// What a child of a loft keeps of itself: the node that it stands for, or its place among those of
// a client's definition, and whether it was deleted.
class KxLoftChildPlace {
 public:
  KxLoftChildPlace() = default;
  explicit KxLoftChildPlace(RDxNode& node) : node_(&node) {}

  KxRefContextKey LiveKey() const { return {node_, nullptr}; }
  RSeIDed* Node() const { return node_.GetTarget(); }
  std::uint64_t Slot() const { return slot_; }
  void SetSlot(std::uint64_t slot) { slot_ = slot; }
  bool IsDetached() const { return detached_; }
  void Detach() { detached_ = true; }

 private:
  RSeFatTransactedRef node_;
  std::uint64_t slot_ = 0;
  bool detached_ = false;
};

// The rails or the section dimensions of a loft: those that a client's definition holds itself,
// in the order in which they were added, or those that stand for nodes of a loft. `Derived` is the
// collection, and `Child` its item, made from (Derived&, RDxNode&) for a node.
template <class Derived, class Interface, class Child>
class KxLoftChildren : public KxAutomation<XObjectSupport, Interface> {
 public:
  CKxLoftFeature* Feature() const { return feature_; }
  CKxLoftDefinition* Definition() const { return definition_; }
  bool IsLive() const { return feature_ != nullptr; }

  std::vector<CComPtr<Child>> Transients() const { return transient_.Objects(); }

  HRESULT Append(Child& child) {
    child.Place().SetSlot(next_++);
    KX_REQUIRE(transient_.Insert(child.Place().Slot(), &child), E_OUTOFMEMORY);
    return S_OK;
  }

  bool Holds(Child& child) const {
    const KxLoftChildPlace& place = child.Place();
    return IsLive() ? live_.Find(place.LiveKey()) == &child
                    : transient_.Find(place.Slot()) == &child;
  }

  // False for a child that it does not hold.
  bool Remove(Child& child) {
    const KxLoftChildPlace& place = child.Place();
    if (IsLive()) {
      if (live_.Find(place.LiveKey()) != &child)
        return false;
      live_.Erase(place.LiveKey());
      return true;
    }
    if (transient_.Find(place.Slot()) != &child)
      return false;
    transient_.Erase(place.Slot());
    return true;
  }

  // The one object of a node.
  CComPtr<Child> WrapLive(RDxNode& node) {
    return live_.GetOrCreate({&node, nullptr}, static_cast<Derived&>(*this), node);
  }

  HRESULT UpdateType() const { return definition_ ? KxUpdateLoftType(*definition_) : S_OK; }

 protected:
  KxLoftChildren(KxObject& owner, CKxLoftFeature* feature, CKxLoftDefinition* definition)
      : KxLoftChildren::KxAutomation(owner), feature_(feature), definition_(definition) {}

 private:
  CKxLoftFeature* const feature_;
  CKxLoftDefinition* const definition_;
  std::uint64_t next_ = 0;
  KxCache<std::uint64_t, Child, KxKeep::kWhileOwnerLives> transient_;
  KxCache<KxRefContextKey, Child, KxKeep::kWhileOwnerLives> live_;
};
