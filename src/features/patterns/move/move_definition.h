#pragma once

#include <cstddef>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "dsgmodel/feature.h"
#include "featsvc/feature_creator.h"
#include "features/patterns/move/move_operation.h"
#include "idl/features/patterns/move.h"
#include "objstore/ref.h"

class CKxMoveFeature;
class CKxPartFeatures;
class RDxMoveFeature;
class RDxNode;

// The bodies that a move moves and its steps: in memory, as a client fills them before the move
// is made, or those of a move that is there, read at each call and sent to the host at each change.
class CKxMoveDefinition final : public KxAutomation<KxObject, MoveDefinition> {
 public:
  // In memory, for the hub's part.
  CKxMoveDefinition(CKxPartFeatures& hub, std::vector<RSeFatTransactedRef> bodies);
  // Of the move.
  explicit CKxMoveDefinition(CKxMoveFeature& move);

  LONG TypeCode() const override { return kMoveDefinitionObject; }

  bool IsTransient() const { return transient_; }
  // Those in memory.
  const std::vector<RSeFatTransactedRef>& HeldBodies() const { return bodies_; }
  // The bodies as the host takes them, and the steps in order, as a client's collection.
  HRESULT MakeInputs(RDxBodies& bodies, CComPtr<ObjectCollection>& operations);

  KX_MEMBERS(MoveDefinition);

  // For the steps of a move.
  HRESULT GetMoveFeature(RDxMoveFeature*& move) const;
  HRESULT GetFeatureCreator(IKxFeatureCreator*& creator) const;
  // The position of the step whose operation node is `operation`, counted from 0.
  HRESULT FindOperationPosition(const RSeFatTransactedRef& operation, std::size_t& position) const;
  HRESULT RemoveOperation(CKxMoveOperationBase& operation);
  // Puts a step in memory last.
  HRESULT AppendOperation(CKxMoveOperationBase& operation);

 private:
  CKxMoveFeature& Move() const;
  HRESULT ListTransforms(std::vector<RDxNode*>& operations) const;
  // The step object of a move's operation node, cached while clients hold it.
  HRESULT GetLiveOperation(RDxNode* node, CComPtr<CKxMoveOperationBase>& operation);
  // The last step of the move, just added.
  HRESULT GetAddedOperation(REFIID iid, void** result);
  template <class Kind, class Interface>
  HRESULT AddTransient(Interface** result, const auto& fill);

  const bool transient_;
  std::vector<RSeFatTransactedRef> bodies_;
  // In memory, in order, under the number of each addition.
  KxCache<std::size_t, CKxMoveOperationBase, KxKeep::kWhileOwnerLives> steps_;
  std::size_t added_ = 0;
  // Of a move, under the step's operation node.
  KxCache<RSeFatTransactedRef, CKxMoveOperationBase> operations_;
};
