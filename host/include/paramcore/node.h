#pragma once

// How to write a node. Undo, redo, rollback, recomputing and deletion need no code of yours.
//
//   // A plane at a distance from another.
//   class KX_HOST_API RDxOffsetPlane : public RDxPlane {
//     RSE_OBJECT(RDxOffsetPlane, RDxPlane);  // And in a .cpp: RSE_DEFINE_OBJECT(RDxOffsetPlane);
//
//     RDxOffsetPlane(RDxPlane* base, double offset) : base_(this, base), offset_(this, offset) {}
//     void SetOffset(double offset) { offset_.Set(offset); }
//
//    private:
//     HRESULT Compute() override { SetPlane(Shifted(base_->GetPlane(), *offset_)); return S_OK; }
//
//     RDxLink<RDxPlane> base_;       // A reference that is also a dependency.
//     RDxInput<double> offset_;      // Setting it recomputes this node and its dependents.
//     RSeField<bool> pinned_{this};  // Plain state; see also RSeList, RSeObjectList and RSeMap.
//   };
//
//   return part.Transact(L"Work Plane", [&] {
//     plane = part.GetFragment()->Create<RDxOffsetPlane>(base, 2.5);
//     plane->ShowInBrowser();
//   });

#include <cstdint>
#include <utility>
#include <vector>

#include "objstore/field.h"
#include "objstore/flags.h"
#include "objstore/list.h"
#include "objstore/object_list.h"
#include "objstore/ref.h"
#include "paramcore/object.h"
#include "platform/export.h"

class BKxEntry;
class RDxNode;

// Names a node within its database. Never 0, and never used again.
using RDxNodeId = std::uint32_t;
using RDxNodes = std::vector<RDxNode*>;

// What a node does when one of its dependencies is deleted.
enum class RDxLossResponse {
  kDeleteToo,
  kFallSick,  // Until it is given another dependency.
  kCarryOn,
  kRefuse,  // The deletion fails, unless it takes this node as well.
};

// An object of the dependency graph. It is computed after all that it depends on.
class KX_HOST_API RDxNode : public RDxObject {
  RSE_OBJECT(RDxNode, RDxObject);

  RDxFragment* GetFragment() const final { return fragment_; }
  RDxNodeId GetNodeId() const { return RSeDatabase::NumberOf(ObjID()); }

  // In the order in which they were added. A dependency may be listed more than once.
  const RDxNodes& Dependencies() const { return dependencies_.Items(); }
  const RSeObjectList<RDxNode>& Dependents() const { return dependents_; }

  // Constructors may call these too. Null is ignored. A cycle fails the transaction at commit.
  void AddDependency(RDxNode* input);
  void RemoveDependency(RDxNode* input);
  void SetDependencies(RDxNodes inputs);

  // Exchanges some of the dependencies, and leaves the rest.
  template <class Former, class Inputs>
  void ReplaceDependencies(const Former& former, const Inputs& inputs) {
    for (RDxNode* input : inputs) {
      AddDependency(input);
    }
    for (RDxNode* input : former) {
      RemoveDependency(input);
    }
  }

  // Has this node and its dependents computed at commit: after an edit of the node itself, whose
  // failure refuses the edit, or after one elsewhere, whose failure leaves the node sick. Either
  // stamps it (see `ChangeStamp`), and so does each update that brings it up to date.
  void Touch();
  void Refresh();

  // The stamp of the latest update of a node that shows in this one (see `GetShowingNodes`), as it
  // stood after the update. A node only begins to show in another through an edit that touches
  // it, so what is read of the nodes shown here holds while this and their own stamps stay.
  std::uint64_t ShownChangeStamp() const { return shownStamp_; }

  // A helper exists only for its dependents, and is deleted when the last of them lets it go.
  bool IsHelper() const { return state_.Has(State::kHelper); }
  void SetHelper(bool helper) { state_.Set(State::kHelper, helper); }

  // `RDxFragment::DeleteNodes` of this node.
  HRESULT Delete();

  // A suppressed node is not computed, and suppresses the dependents that follow their inputs.
  bool IsDirectlySuppressed() const { return state_.Has(State::kSuppressed); }
  bool IsUnsuppressed() const;
  // The input, or the input of an input, that is itself suppressed and keeps this node so; null
  // when no input does.
  const RDxNode* SuppressingInput() const;
  void SetSuppressed(bool suppressed);

  // Every commit computes all that it touched, so a node is out of date only when marked so.
  bool IsEdited() const { return state_.Has(State::kEdited); }
  void SetEdited(bool edited) { state_.Set(State::kEdited, edited); }
  bool IsBehind() const { return state_.Has(State::kBehind); }
  void SetBehind(bool behind) { state_.Set(State::kBehind, behind); }

  bool IsSceneVisible() const { return !state_.Has(State::kHiddenInScene); }
  void SetSceneVisible(bool visible) { state_.Set(State::kHiddenInScene, !visible); }
  bool IsShared() const { return state_.Has(State::kShared); }
  void SetShared(bool shared) { state_.Set(State::kShared, shared); }

  // Makes the node browser-visible and gives it an entry: the last under `parent`, or without one
  // the last above the fragment's stop node. A node may have one entry under each parent.
  void ShowInBrowser(RDxNode* parent = nullptr);
  void RemoveFromBrowser(RDxNode* parent = nullptr);
  const std::vector<BKxEntry*>& BrowserEntries() const { return entries_.Items(); }
  RDxNodes GetBrowserParents() const;

  // For a node without an entry, the node whose place in the browser counts as its own.
  virtual RDxNode* GetBrowserOwner() const { return nullptr; }
  // The dependent that owns it (see `GetOwnedNodes`), as an assembly feature owns the part
  // feature that shapes it; null for none.
  RDxNode* GetOwningNode() const;

 protected:
  // Brings the node, and outputs that depend on it, up to date with its dependencies.
  virtual HRESULT Compute() { return S_OK; }

  // Whether a failed `Compute` fails the transaction; otherwise the node is left sick.
  virtual bool RefusesFailure(bool touched) const { return touched; }

  // False for a node that is computed even when a dependency is suppressed or unwell.
  virtual bool FollowsInputs() const { return true; }

  // False for a node that gathers what each of its inputs brings on its own: it is suppressed by
  // them only once all of them are.
  virtual bool SuppressedByAnyInput() const { return true; }

  virtual RDxLossResponse OnInputDeleted(const RDxNode&) const {
    return RDxLossResponse::kDeleteToo;
  }

  // Nodes that go with this one although they do not depend on it.
  virtual RDxNodes GetOwnedNodes() const { return {}; }

  // True for a node whose dependents take from it only whether it is suppressed, well and shown,
  // as a pattern's elements do: an update that leaves those as the dependents last took them does
  // not reach the dependents.
  virtual bool DependentsTakeOnlyItsState() const { return false; }

  // Nodes that show what this one gives without depending on it, as a body shows the holes that
  // are cut into it when its shape is read.
  virtual RDxNodes GetShowingNodes() const { return {}; }
  // Nodes that read what this one shows: an update that reaches a node shown in this one computes
  // them after that node. None of them may stand before a node that this one shows.
  RDxNodes GetReaders() const;
  // Those nodes and others, found without a search, so that the update asks of only those that
  // can read what it changed whether they do.
  virtual RDxNodes GetPossibleReaders() const { return {}; }
  // Whether one of the possible readers reads what this one shows.
  virtual bool Reads(const RDxNode&) const { return true; }
  // The node shown in this one that alone makes what the reader reads, as a hole makes its wall:
  // its id, or 0 when a change of any node shown here may change what the reader reads.
  virtual RDxNodeId GetMakerRead(const RDxNode&) const { return 0; }
  // The possible readers that a change of the node shown here reaches where it keeps what the
  // others make (see `ChangeKeepsOthers`): those of what it makes and of no maker. One that is
  // unwell reads what it may find again whatever changes, and has no maker.
  virtual RDxNodes GetPossibleReadersOfMaker(const RDxNode& shown) const;
  // Whether a change of the node shown here leaves what every other shown node makes as it was,
  // so that the update computes only the readers of what it makes itself and of no maker, as long
  // as what every shown node makes is still shown afterwards (see `ShowsEachWhole`).
  virtual bool ChangeKeepsOthers(const RDxNode&) const { return false; }
  // Whether all that the nodes shown here make is shown; where an update left readers out and it
  // is not, it computes them after all.
  virtual bool ShowsEachWhole() const { return true; }
  // True while what the node reads is not known, as the shape of a body with a hole that cannot
  // be cut: it is then not computed, as when an input is unwell.
  virtual bool ReadsWhatIsNotKnown() const { return false; }

  // Called while all the nodes of a deletion are still whole: leave the lists that hold this one.
  virtual void OnDeleting() {}

  void OnRelabeled(const std::wstring& before) override;

 private:
  friend class BKxEntry;
  friend class RDxDeletion;
  friend class RDxFragment;
  friend class RDxRecompute;

  enum class State : std::uint32_t {
    kSuppressed = 1 << 0,
    kSuppressedByInput = 1 << 1,
    kLostInput = 1 << 2,
    kHelper = 1 << 3,
    kEdited = 1 << 4,
    kBehind = 1 << 5,
    kHiddenInScene = 1 << 6,
    kShared = 1 << 7,
    // What the dependents took of a node whose dependents take only its state.
    kStateTaken = 1 << 8,
    kTakenUnsuppressed = 1 << 9,
    kTakenShown = 1 << 10,
    kTakenSick = 1 << 11,
    kTakenComatose = 1 << 12,
  };

  void LinkTo(RDxNode& input);
  void UnlinkFrom(RDxNode& input);
  void MarkStale(bool edited);

  RDxFragment* fragment_ = nullptr;
  RSeList<RDxNode*> dependencies_{this};
  // What reads a node is no part of what it gives.
  RSeObjectList<RDxNode> dependents_{this, RSeStamping::kLeavesStamp};
  RSeList<BKxEntry*> entries_{this};
  RSeFlags<State> state_{this};
  bool awaitingUpdate_ = false;   // The running update has yet to finish with this node.
  std::uint64_t shownStamp_ = 0;  // Not journaled: a stamp only grows.
  // While an order of computation is worked out: this node is reached, and awaits so many inputs.
  bool ordering_ = false;
  std::uint32_t awaitedInputs_ = 0;
  // Nodes given a dependency while others stood on them: the next update asks whether each now
  // reaches itself, since the order does not pass to dependents that take only a node's state.
  static inline std::vector<RSeRef<RDxNode>> joined_;
};

// A value from which its node is computed.
template <class T>
class RDxInput : private RSeField<T> {
 public:
  explicit RDxInput(RDxNode* owner, T value = T()) : RSeField<T>(owner, std::move(value)) {}

  using RSeField<T>::Get;
  using RSeField<T>::operator*;
  using RSeField<T>::operator->;

  void Set(T value) {
    RSeField<T>::Set(std::move(value));
    static_cast<RDxNode*>(this->Owner())->Touch();
  }
};

// A reference to a node on which its owner depends. It may be null.
template <class T>
class RDxLink : private RSeField<RDxNode*> {
 public:
  explicit RDxLink(RDxNode* owner) : RSeField(owner) {}
  RDxLink(RDxNode* owner, T* input) : RSeField(owner, input) { owner->AddDependency(input); }

  T* Get() const {
    return Linked() && !Linked()->IsDeleted() ? static_cast<T*>(Linked()) : nullptr;
  }
  T* operator->() const { return Get(); }
  operator T*() const { return Get(); }

  void Set(T* input) {
    auto* owner = static_cast<RDxNode*>(Owner());
    RDxNode* former = Linked();
    RSeField::Set(input);
    owner->AddDependency(input);
    owner->RemoveDependency(former);
  }

 private:
  RDxNode* Linked() const { return RSeField::Get(); }
};
