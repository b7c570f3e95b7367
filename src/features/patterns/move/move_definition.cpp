/*
 * Keeps the bodies and ordered steps of a move in one of two modes, fixed at construction by
 * transient_. In memory, the bodies sit in bodies_ and the steps in steps_, and the owner is the
 * part's feature hub. For an existing move the owner is that move: its state is read again at each
 * call, and changes go through the feature creator's move service. Most methods therefore branch
 * on transient_ first. Copy turns either mode into a new in-memory definition, and MakeInputs
 * packs an in-memory one for creating or redefining a move.
 */
#include "features/patterns/move/move_definition.h"

#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/patterns/move.h"
#include "dsgmodel/part.h"
#include "featsvc/patterns/move_operations.h"
#include "features/base/body_inputs.h"
#include "features/hub/part_features.h"
#include "features/patterns/move/move_feature.h"
#include "idl/collections.h"
#include "idl/topology.h"

namespace {

// The operation node of a step, which it must have alone.
RDxNode* OperationOf(const RDxTransform& transform) {
  const RDxNodes& inputs = transform.Dependencies();
  // With no input or several, no single node can stand for the step, so the result is null and the
  // code that needs the node has to test for it.
  return inputs.size() == 1 ? inputs.front() : nullptr;
}

}  // namespace

// The owner is the hub, so OwnerAs may ask for CKxPartFeatures only while transient_ is true.
CKxMoveDefinition::CKxMoveDefinition(CKxPartFeatures& hub, std::vector<RSeFatTransactedRef> bodies)
    : KxAutomation(hub), transient_(true), bodies_(std::move(bodies)) {}

// The owner is the move and bodies_ stays empty; the bodies are read from the move's state when
// they are asked for.
CKxMoveDefinition::CKxMoveDefinition(CKxMoveFeature& move)
    : KxAutomation(move), transient_(false) {}

// Valid only when transient_ is false, since the owner of an in-memory definition is the hub.
// Callers test transient_ before they come here.
CKxMoveFeature& CKxMoveDefinition::Move() const {
  return OwnerAs<CKxMoveFeature>();
}

// Fails both for an in-memory definition and for a move whose internal feature no longer casts to
// RDxMoveFeature; move is null in either case.
HRESULT CKxMoveDefinition::GetMoveFeature(RDxMoveFeature*& move) const {
  move = nullptr;
  KX_REQUIRE(!transient_, E_FAIL);
  move = KxMetaCast<RDxMoveFeature>(Move().GetInternalFeature());
  return move ? S_OK : E_FAIL;
}

HRESULT CKxMoveDefinition::GetFeatureCreator(IKxFeatureCreator*& creator) const {
  KX_REQUIRE(!transient_, E_FAIL);
  return Move().Hub().GetFeatureCreator(creator);
}

// The operation node of each step of the move, in order.
HRESULT CKxMoveDefinition::ListTransforms(std::vector<RDxNode*>& operations) const {
  RDxMoveFeature* move = nullptr;
  KX_TRY(GetMoveFeature(move));
  const RDxTransformSet* set = move->GetState(RDxTransformation::kTransforms);
  KX_REQUIRE(set, KxFailBecause(E_FAIL, kStepsLost));
  for (const RDxTransform* transform : set->GetTransforms()) {
    // A step without a single operation node is still listed, as null. Dropping it would shift the
    // later steps, and the index is what RemoveMoveOperation and the replace calls take as
    // position.
    operations.push_back(OperationOf(*transform));
  }
  return S_OK;
}

// Looks the position up afresh from the move's current steps, because adding or removing a step
// shifts the others. With three steps and the ref of the second, position becomes 1.
HRESULT CKxMoveDefinition::FindOperationPosition(const RSeFatTransactedRef& operation,
                                                 std::size_t& position) const {
  std::vector<RDxNode*> operations;
  KX_TRY(ListTransforms(operations));
  KX_REQUIRE(!operations.empty(), E_FAIL);
  for (std::size_t index = 0; index < operations.size(); ++index) {
    // A null node met before the match ends the search with a failure.
    KX_REQUIRE(operations[index], E_FAIL);
    if (RSeFatTransactedRef(operations[index]) == operation) {
      position = index;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT CKxMoveDefinition::RemoveOperation(CKxMoveOperationBase& operation) {
  if (transient_) {
    // The key must lead back to this very object; otherwise a step could erase an entry that
    // belongs to another.
    KX_REQUIRE(steps_.Find(operation.HeldKey()).p == &operation, E_FAIL);
    steps_.Erase(operation.HeldKey());
    return S_OK;
  }
  std::size_t position = 0;
  // The position is found while the step is still in the move. The cached object is dropped only
  // after the host has removed the step, so a failed removal leaves both as they were.
  KX_TRY(FindOperationPosition(operation.OperationRef(), position));
  RDxMoveFeature* move = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetMoveFeature(move));
  KX_TRY(GetFeatureCreator(creator));
  KX_TRY(creator->Moves().RemoveMoveOperation(*move, position));
  operations_.Erase(operation.OperationRef());
  return S_OK;
}

// Keys come from added_, which only grows, so a removed step's key is not used again and a new
// step sorts last. After adding keys 0, 1 and 2 and removing 1, the next step gets 3 and the order
// is 0, 2, 3.
HRESULT CKxMoveDefinition::AppendOperation(CKxMoveOperationBase& operation) {
  KX_REQUIRE(transient_, E_FAIL);
  operation.SetHeldKey(added_);
  KX_REQUIRE(steps_.Insert(added_, &operation), E_OUTOFMEMORY);
  // Counts on only after the insert has succeeded.
  ++added_;
  return S_OK;
}

// Returns the object already cached for the node, so clients that hold a step get the same object
// again, and otherwise makes the class that fits the node's type. A node of any other type is an
// error.
HRESULT CKxMoveDefinition::GetLiveOperation(RDxNode* node,
                                            CComPtr<CKxMoveOperationBase>& operation) {
  KX_REQUIRE(node, E_FAIL);
  const RSeFatTransactedRef key(node);
  if ((operation = operations_.Find(key))) {
    return S_OK;
  }
  if (KxIsA<RDxTranslator>(node)) {
    operation = operations_.GetOrCreate<CKxFreeDragMoveOperation>(key, *this, key);
  } else if (KxIsA<RDxRayTranslator>(node)) {
    operation = operations_.GetOrCreate<CKxMoveAlongRayMoveOperation>(key, *this, key);
  } else if (KxIsA<RDxRotator>(node)) {
    operation = operations_.GetOrCreate<CKxRotateAboutLineMoveOperation>(key, *this, key);
  } else {
    return E_FAIL;
  }
  return operation ? S_OK : E_OUTOFMEMORY;
}

// Relies on the service having put the new step at the end of the move, so it has to run straight
// after a successful add, before anything else changes the steps.
HRESULT CKxMoveDefinition::GetAddedOperation(REFIID iid, void** result) {
  std::vector<RDxNode*> operations;
  KX_TRY(ListTransforms(operations));
  KX_REQUIRE(!operations.empty() && operations.back(), E_FAIL);
  CComPtr<CKxMoveOperationBase> operation;
  KX_TRY(GetLiveOperation(operations.back(), operation));
  return operation->QueryInterface(iid, result);
}

// Makes a step of the given kind in memory and lets fill set its values. The step joins the
// definition only after fill succeeds, so a refused value leaves the existing steps unchanged.
template <class Kind, class Interface>
HRESULT CKxMoveDefinition::AddTransient(Interface** result, const auto& fill) {
  KX_CLEAR_OUT(result);
  const CComPtr<Kind> made = KxNew<Kind>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(fill(*made));
  KX_TRY(AppendOperation(*made));
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxMoveDefinition::AddFreeDragMoveOperation(VARIANT xOffset, VARIANT yOffset,
                                                    VARIANT zOffset,
                                                    FreeDragMoveOperation** operation) {
  KX_CLEAR_OUT(operation);
  if (transient_) {
    return AddTransient<CKxFreeDragMoveOperation>(
        operation, [&](CKxFreeDragMoveOperation& made) -> HRESULT {
          // The setter refuses an empty text without naming an argument, since it serves a
          // property as well; the wrapper adds the name that this method's caller used.
          KX_TRY(KxNameTheArgument(made.put_XOffset(xOffset), L"xOffset"));
          KX_TRY(KxNameTheArgument(made.put_YOffset(yOffset), L"yOffset"));
          return KxNameTheArgument(made.put_ZOffset(zOffset), L"zOffset");
        });
  }
  RDxMoveFeature* move = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetMoveFeature(move));
  KX_TRY(GetFeatureCreator(creator));
  // The values go to the service as the client gave them. Its new step is then picked up from the
  // end of the move and wrapped.
  KX_TRY(creator->Moves().AddFreeDragOperation(*move, xOffset, yOffset, zOffset));
  return GetAddedOperation(KX_IID_AND_OUT(operation));
}

HRESULT CKxMoveDefinition::AddMoveAlongRayMoveOperation(IDispatch* ray,
                                                        VARIANT_BOOL naturalDirection,
                                                        VARIANT distance,
                                                        MoveAlongRayMoveOperation** operation) {
  KX_CLEAR_OUT(operation);
  if (transient_) {
    return AddTransient<CKxMoveAlongRayMoveOperation>(
        operation, [&](CKxMoveAlongRayMoveOperation& made) -> HRESULT {
          KX_TRY(KxNameTheArgument(made.put_Ray(ray), L"ray"));
          // On a step in memory this setter accepts any value, so there is no refusal that would
          // need an argument name.
          KX_TRY(made.put_NaturalDirection(naturalDirection));
          return KxNameTheArgument(made.put_Distance(distance), L"distance");
        });
  }
  RDxMoveFeature* move = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetMoveFeature(move));
  KX_TRY(GetFeatureCreator(creator));
  KX_TRY(creator->Moves().AddMoveAlongRayOperation(*move, ray, naturalDirection != VARIANT_FALSE,
                                                   distance));
  return GetAddedOperation(KX_IID_AND_OUT(operation));
}

HRESULT CKxMoveDefinition::AddRotateAboutLineMoveOperation(
    IDispatch* axis, VARIANT_BOOL naturalDirection, VARIANT angle,
    RotateAboutLineMoveOperation** operation) {
  KX_CLEAR_OUT(operation);
  if (transient_) {
    return AddTransient<CKxRotateAboutLineMoveOperation>(
        operation, [&](CKxRotateAboutLineMoveOperation& made) -> HRESULT {
          // The axis comes first, so when both axis and angle are bad the refusal names the axis.
          KX_TRY(KxNameTheArgument(made.put_Axis(axis), L"axis"));
          KX_TRY(made.put_NaturalDirection(naturalDirection));
          return KxNameTheArgument(made.put_Angle(angle), L"angle");
        });
  }
  RDxMoveFeature* move = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetMoveFeature(move));
  KX_TRY(GetFeatureCreator(creator));
  KX_TRY(creator->Moves().AddRotateAboutLineOperation(*move, axis,
                                                      naturalDirection != VARIANT_FALSE, angle));
  return GetAddedOperation(KX_IID_AND_OUT(operation));
}

// The copy is in memory whatever the source is. That makes it the way to take an existing move's
// definition, change it and hand it back, since Add and put_Definition accept only in-memory ones.
HRESULT CKxMoveDefinition::Copy(MoveDefinition** copy) {
  KX_CLEAR_OUT(copy);
  std::vector<RSeFatTransactedRef> bodies = bodies_;
  CKxPartFeatures* hub = nullptr;
  if (transient_) {
    hub = &OwnerAs<CKxPartFeatures>();
  } else {
    RDxMoveFeature* move = nullptr;
    KX_TRY(GetMoveFeature(move));
    const RDxBodyStateSet* set = move->GetState(RDxTransformation::kBodies);
    KX_REQUIRE(set && Factory(), E_FAIL);
    const RDxBodies moved = set->GetBodies();
    // bodies_ is empty for an existing move, so the list comes from the move's state.
    bodies.assign(moved.begin(), moved.end());
    hub = &Move().Hub();
  }
  const CComPtr<CKxMoveDefinition> made = KxNew<CKxMoveDefinition>(*hub, std::move(bodies));
  KX_REQUIRE(made, E_OUTOFMEMORY);
  LONG count = 0;
  KX_TRY(get_MoveOperationCount(&count));
  // Positions count from 1 here, as they do for clients, and both modes are read through the same
  // two getters.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<MoveOperation> operation;
    KX_TRY(get_MoveOperation(index, &operation));
    CKxMoveOperationBase* step = CKxMoveOperationBase::Behind(operation);
    KX_REQUIRE(step, E_FAIL);
    CComPtr<CKxMoveOperationBase> copied;
    // The copied step is owned by the new definition, not by this one. AppendOperation then
    // numbers it afresh, so source keys 0, 2, 3 become 0, 1, 2.
    KX_TRY(step->CreateTransientCopy(*made, copied));
    KX_TRY(made->AppendOperation(*copied));
  }
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

// Steps count from 1, so index 1 reads element 0 of the list.
HRESULT CKxMoveDefinition::get_MoveOperation(LONG index, MoveOperation** operation) {
  KX_CLEAR_OUT(operation);
  if (transient_) {
    const std::vector<CComPtr<CKxMoveOperationBase>> steps = steps_.Objects();
    // The check has to come before the subtraction: for index 0, the cast of -1 to std::size_t
    // would wrap to a huge position.
    KX_TRY(KxRequirePosition(index, steps.size(), L"index"));
    return steps[static_cast<std::size_t>(index - 1)]->QueryInterface(KX_IID_AND_OUT(operation));
  }
  std::vector<RDxNode*> operations;
  KX_TRY(ListTransforms(operations));
  KX_TRY(KxRequirePosition(index, operations.size(), L"index"));
  CComPtr<CKxMoveOperationBase> found;
  // A step listed with a null node passes the position check but fails here.
  KX_TRY(GetLiveOperation(operations[static_cast<std::size_t>(index - 1)], found));
  return found->QueryInterface(KX_IID_AND_OUT(operation));
}

// For an existing move the count includes steps that have no single operation node, because
// ListTransforms keeps a place for them.
HRESULT CKxMoveDefinition::get_MoveOperationCount(LONG* count) {
  KX_CLEAR_OUT(count);
  if (transient_) {
    *count = static_cast<LONG>(steps_.Size());
    return S_OK;
  }
  std::vector<RDxNode*> operations;
  KX_TRY(ListTransforms(operations));
  *count = static_cast<LONG>(operations.size());
  return S_OK;
}

HRESULT CKxMoveDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  // A definition in memory belongs to no move yet, so it reports success with a null parent.
  return transient_ ? S_OK : Move().QueryInterface(KX_IID_AND_OUT(parent));
}

HRESULT CKxMoveDefinition::get_BodiesToMove(ObjectCollection** bodies) {
  KX_CLEAR_OUT(bodies);
  KX_REQUIRE(Factory(), E_FAIL);
  std::vector<RSeFatTransactedRef> listed = bodies_;
  if (!transient_) {
    RDxMoveFeature* move = nullptr;
    KX_TRY(GetMoveFeature(move));
    const RDxBodyStateSet* set = move->GetState(RDxTransformation::kBodies);
    KX_REQUIRE(set, E_FAIL);
    const RDxBodies moved = set->GetBodies();
    // Replaces the empty in-memory list with the bodies that the move holds now.
    listed.assign(moved.begin(), moved.end());
  }
  return Factory()->MakeCollectionFromRefs(listed, nullptr, KX_IID_AND_OUT(bodies));
}

HRESULT CKxMoveDefinition::put_BodiesToMove(ObjectCollection* bodies) {
  KX_REQUIRE(bodies, KxRefuseArgument(E_INVALIDARG, L"BodiesToMove", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  RDxMoveFeature* move = nullptr;
  if (!transient_) {
    KX_TRY(GetMoveFeature(move));
    // A move whose fragment does not belong to a part is refused before the client's list is read;
    // the cast further down relies on this test.
    KX_REQUIRE(KxIsA<RDxPart>(move->GetFragment()->GetContainer()), E_FAIL);
  }
  RDxBodies read;
  if (transient_) {
    // No part is given to check against, so bodies of another part can get in here.
    // RequireOwnBodies in the move feature's code refuses them when the definition is used.
    KX_TRY(KxReadBodyList(bodies, nullptr, read,
                          {.withoutSupport = E_INVALIDARG, .kind = KxBodyKind::kSurfaceBody}));
  } else {
    RDxPart* part = KxMetaCast<RDxPart>(move->GetFragment()->GetContainer());
    KX_TRY(KxReadBodyList(
        bodies, part, read,
        {.withoutSupport = E_FAIL, .unreadable = E_INVALIDARG, .kind = KxBodyKind::kSurfaceBody}));
  }
  if (!transient_) {
    IKxFeatureCreator* creator = nullptr;
    KX_TRY(GetFeatureCreator(creator));
    // bodies_ is left alone, since a definition of an existing move reads its bodies back from the
    // move.
    return creator->Moves().SetMoveBodies(*move, read);
  }
  // An empty list is refused before the assignment, so the bodies held so far stay in place.
  KX_REQUIRE(!read.empty(), KxRefuseArgument(E_FAIL, L"BodiesToMove", KxArgumentFault::kEmpty,
                                             L"no body to move"));
  bodies_.assign(read.begin(), read.end());
  return S_OK;
}

// Meant for a definition in memory, as it takes the bodies from bodies_ alone. The steps go out in
// order, as objects in a collection like one that a client could build.
HRESULT CKxMoveDefinition::MakeInputs(RDxBodies& bodies, CComPtr<ObjectCollection>& operations) {
  for (const RSeFatTransactedRef& body : bodies_) {
    // A ref that yields null is passed on as null. Both callers run RequireOwnBodies next, which
    // turns it into E_INVALIDARG.
    bodies.push_back(body.As<RDxBody>());
  }
  LONG count = 0;
  KX_TRY(get_MoveOperationCount(&count));
  KxObjectList steps;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<MoveOperation> operation;
    KX_TRY(get_MoveOperation(index, &operation));
    steps.emplace_back(operation.p);
  }
  return KxCreate<CKxObjectCollection>(&operations, KxCollectionContents(std::move(steps)));
}
