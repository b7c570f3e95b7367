#pragma once

#include <cstdint>
#include <map>

#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "core/ref_context_key.h"
#include "featsvc/surfaces/boundary_patch_operations.h"
#include "idl/features/surfaces/boundary_patch.h"

class CKxBoundaryPatchFeature;
class CKxBoundaryPatchLoops;

// What a client gives as a boundary, as the host takes it. Nothing found is E_INVALIDARG, an
// object of no accepted kind E_FAIL.
HRESULT KxConvertLoopInput(IUnknown* input, KxBoundaryLoopInput& loop);

// The loops of a patch in order: the profile of its wire set, which may be missing, or the
// loops of its loop set.
RDxNodes KxGetPatchLoops(const RDxFeature& feature);

// E_INVALIDARG when a member is an entity of a body and the feature is before the end of the part.
HRESULT KxCheckPatchEdgeInputs(const RDxFeature& feature,
                               const std::vector<FBxPathedObject>& members);

// One closed boundary of a boundary patch. A loop of a client's definition holds its input and,
// per member, a condition and a weight; a loop of a feature reads and edits the feature.
class CKxBoundaryPatchLoop final : public KxAutomation<XObjectSupport, BoundaryPatchLoop> {
 public:
  // A loop of the client's own.
  CKxBoundaryPatchLoop(CKxBoundaryPatchLoops& owner, IUnknown* input);
  // A loop of the feature.
  CKxBoundaryPatchLoop(CKxBoundaryPatchLoops& owner, RDxNode& loop);

  LONG TypeCode() const override { return kBoundaryPatchLoopObject; }

  KxRefContextKey LiveKey() const { return {loop_, nullptr}; }
  void Rebind(RDxNode& loop) { loop_ = &loop; }
  std::uint64_t Slot() const { return slot_; }
  void SetSlot(std::uint64_t slot) { slot_ = slot; }
  // After `Delete` it answers nothing but its application.
  void Detach() { detached_ = true; }

  HRESULT get_Type(LONG* type) override;
  KX_MEMBERS(BoundaryPatchLoop);

  // It stands for no model object of its own.
  const GUID* GetTypeGuid() override { return &IidOf<BoundaryPatchLoop>(); }

 private:
  // What the client set for one member, which the entry holds.
  struct MemberValue {
    CComPtr<IUnknown> member;
    LONG condition = kContactCondition;
    CComVariant weight;
  };
  using MemberValues = std::map<IUnknown*, MemberValue>;

  CKxBoundaryPatchLoops& Owner() const;
  bool IsLive() const { return !input_; }
  HRESULT CheckUsable() const;
  // E_INVALIDARG for a member that is not in the input.
  HRESULT CheckMember(IDispatch* member) const;
  HRESULT GetLiveBoundary(IDispatch** boundary);
  // The position of the loop in its feature, with the feature and its editor.
  HRESULT BeginLiveEdit(bool wireSetAllowed, RDxFeature*& feature, LONG& index,
                        IKxBoundaryPatchOperations*& operations) const;
  HRESULT FindLiveSelectionSet(IDispatch* member, RDxBoundarySegmentSelectionSet*& set) const;
  // Calls `edit` with the editor, the feature, the loop's position and the member.
  template <class Edit>
  HRESULT EditLiveMember(IDispatch* member, Edit edit) const;

  RSeFatTransactedRef loop_;
  CComPtr<IUnknown> input_;
  MemberValues conditions_;
  MemberValues weights_;
  std::uint64_t slot_ = 0;  // Where a client's loop is kept.
  bool detached_ = false;
};

// The loops of a boundary patch definition: of the client's own, held here, or those of a feature.
class CKxBoundaryPatchLoops final : public KxAutomation<KxObject, BoundaryPatchLoops> {
 public:
  // The loops of a client's definition.
  explicit CKxBoundaryPatchLoops(KxObject& definition);
  // The loops of a feature.
  explicit CKxBoundaryPatchLoops(CKxBoundaryPatchFeature& feature);

  LONG TypeCode() const override { return kBoundaryPatchLoopsObject; }

  // The feature; null for a client's definition.
  CKxBoundaryPatchFeature* Feature() const;
  bool Holds(const CKxBoundaryPatchLoop& loop) const;
  void Remove(CKxBoundaryPatchLoop& loop);
  // The object of an internal loop, which the same node always gives.
  CComPtr<CKxBoundaryPatchLoop> WrapLiveLoop(RDxNode& loop);
  // Keeps a loop under the node that it now stands for.
  void Rebind(CKxBoundaryPatchLoop& loop, RDxNode& node);

  KX_MEMBERS(BoundaryPatchLoops);

 private:
  HRESULT FindLiveLoop(LONG index, RDxNode*& loop) const;
  HRESULT ListLiveLoops(RDxNodes& loops) const;
  HRESULT AddLive(IDispatch* input, BoundaryPatchLoop** result);

  const bool live_;
  std::uint64_t nextKey_ = 0;
  KxCache<std::uint64_t, CKxBoundaryPatchLoop, KxKeep::kWhileOwnerLives> transient_;
  KxCache<KxRefContextKey, CKxBoundaryPatchLoop, KxKeep::kWhileOwnerLives> liveLoops_;
};
