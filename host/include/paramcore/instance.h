#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "basekit/guid.h"
#include "paramcore/constraint.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/simple_values.h"

// What all instances of one kind have in common.
struct RDxTemplate {
  UTxGUID guid = {};
  const wchar_t* stem = nullptr;  // Of their names. Without one they stay out of the browser.
  LONG typeCode = RSeIDed::kGenericTypeCode;
  bool altersShape = true;     // False for a kind that only marks the bodies that it affects.
  bool sinksSurfaces = false;  // Its surfaces serve a simulation; the part lists it apart.
};

// A position among the states of an instance, and what is kept there: a class of node, or a plain
// bool, int, enumeration or std::wstring.
template <class Content>
struct RDxStateSlot {
  std::size_t position;
};

// A node that is made from a template. Its inputs, the states, stand at fixed positions, any of
// which may be empty. It depends on them all. Setters need an open transaction.
class KX_HOST_API RDxInstance : public RDxConstraint {
  RSE_OBJECT(RDxInstance, RDxConstraint);

  explicit RDxInstance(const RDxTemplate& kind = {}) : template_(kind) {}

  const RDxTemplate& GetTemplate() const { return template_; }
  const UTxGUID& GetTemplateGUID() const { return template_.guid; }
  LONG GetTypeCode() const override { return template_.typeCode; }

  // Null for a state that is absent, deleted or of another kind.
  template <class Node>
  Node* GetState(RDxStateSlot<Node> slot) const {
    return KxMetaCast<Node>(StateAt(slot.position));
  }
  template <class Node>
  void SetState(RDxStateSlot<Node> slot, std::type_identity_t<Node>* state) {
    SetStateAt(slot.position, state);
  }
  template <class Content>
  void ClearState(RDxStateSlot<Content> slot) {
    SetStateAt(slot.position, nullptr);
  }

  // Every state that is present, in the order of their positions.
  std::vector<RDxNode*> GetPresentStates() const;

  template <class Value>
  std::optional<Value> GetValue(RDxStateSlot<Value> slot) const {
    const auto* holder = KxMetaCast<HolderOf<Value>>(StateAt(slot.position));
    return holder ? std::optional(static_cast<Value>(holder->GetValue())) : std::nullopt;
  }
  template <class Value>
  void SetValue(RDxStateSlot<Value> slot, const std::type_identity_t<Value>& value) {
    using Holder = HolderOf<Value>;
    using Stored = std::remove_cvref_t<decltype(std::declval<Holder>().GetValue())>;
    if (GetValue(slot) != value) {
      SetStateAt(slot.position, GetFragment()->CreateHelper<Holder>(static_cast<Stored>(value)));
    }
  }

 protected:
  // Fails while a state is deleted, and has been neither replaced nor cleared.
  HRESULT Compute() override;
  virtual void OnStateDropped(const RDxNode&) {}

 private:
  template <class Value>
  using HolderOf = std::conditional_t<
      std::is_same_v<Value, bool>, RDxBool,
      std::conditional_t<std::is_same_v<Value, std::wstring>, RDxSimpleString, RDxInt>>;

  RDxNode* StateAt(std::size_t position) const;
  void SetStateAt(std::size_t position, RDxNode* state);

  const RDxTemplate template_;
  // By position, null where there is none. A model reads the states of its many instances on
  // every recompute, so they stand side by side rather than in a node each. Only what a position
  // holds is journaled: room for a position is made before its change and kept after an undo,
  // so that neither the change nor its undo or redo allocates.
  std::vector<RDxNode*> states_;
};
