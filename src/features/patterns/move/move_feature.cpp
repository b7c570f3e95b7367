/*
 * Creates, reads and redefines moves of bodies in a part. A client gets an in-memory definition
 * from CreateMoveDefinition, adds steps to it, and passes it to Add or to put_Definition. Both
 * unpack it with MakeInputs, check that the bodies belong to the document's part, and only then
 * call the move service. Reading a move's definition gives one bound to the move, which these two
 * methods do not accept; its Copy does qualify.
 */
#include "features/patterns/move/move_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/objects.h"
#include "core/clients_definition.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "featsvc/patterns/move_operations.h"
#include "features/base/body_inputs.h"
#include "idl/collections.h"
#include "idl/geometry.h"
#include "idl/topology.h"

namespace {

// The definition in memory behind a client's argument; null for any other object.
CKxMoveDefinition* TransientBehind(MoveDefinition* definition) {
  auto* found = dynamic_cast<CKxMoveDefinition*>(KxObject::From(definition));
  // A definition bound to an existing move also gives null, so callers refuse it like a foreign
  // object.
  return found && found->IsTransient() ? found : nullptr;
}

// A definition in memory may hold the bodies of another part; this part moves only its own.
HRESULT RequireOwnBodies(CCalvoraPvtFactory& factory, const RDxBodies& bodies) {
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(factory, part));
  for (const RDxBody* body : bodies) {
    // A null body is refused the same way as a body of another part.
    KX_REQUIRE(body && body->GetFragment()->GetContainer() == part, E_INVALIDARG);
  }
  return S_OK;
}

}  // namespace

// The feature.

HRESULT CKxMoveFeature::get_Transformation(Matrix** matrix) {
  KX_CLEAR_OUT(matrix);
  // A move that is gone is no argument to read a motion of.
  const auto* move = KxMetaCast<RDxMoveFeature>(GetInternalFeature());
  KX_REQUIRE(move, KxFailGone(E_INVALIDARG));
  // Without its steps the move has no motion to compute, so this is tested before GetMotion.
  KX_REQUIRE(move->GetState(RDxTransformation::kTransforms), E_FAIL);
  const std::optional<ZmGeMatrix3d> motion = move->GetMotion();
  KX_REQUIRE(motion, E_FAIL);
  return KxMakeTransient(Factory(), *motion, matrix);
}

HRESULT CKxMoveFeature::get_Definition(MoveDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

HRESULT CKxMoveFeature::put_Definition(MoveDefinition* definition) {
  CKxMoveDefinition* given = TransientBehind(definition);
  // Has to pass before given is dereferenced, as TransientBehind may have returned null.
  KX_TRY(KxRequireClientsDefinition(definition, given != nullptr, E_FAIL, L"Definition"));
  RDxBodies bodies;
  CComPtr<ObjectCollection> operations;
  KX_TRY(given->MakeInputs(bodies, operations));
  // Runs before the service is reached, so a definition with foreign bodies leaves the existing
  // move as it was.
  KX_TRY(RequireOwnBodies(*Factory(), bodies));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Hub().GetFeatureCreator(creator));
  feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  return creator->Moves().RedefineMoveFeature(*feature, bodies, operations);
}

// The collection.

HRESULT CKxMoveFeatures::Add(MoveDefinition* definition, MoveFeature** result) {
  KX_CLEAR_OUT(result);
  CKxMoveDefinition* given = TransientBehind(definition);
  KX_TRY(KxRequireClientsDefinition(definition, given != nullptr, E_FAIL));
  RDxBodies bodies;
  CComPtr<ObjectCollection> operations;
  KX_TRY(given->MakeInputs(bodies, operations));
  // The definition may have been filled for another part, or its bodies replaced since it was
  // made, so ownership is tested at each use.
  KX_TRY(RequireOwnBodies(*Factory(), bodies));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  KX_TRY(creator->Moves().CreateMoveFeature(bodies, operations, feature));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}

HRESULT CKxMoveFeatures::CreateMoveDefinition(ObjectCollection* bodies, MoveDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(bodies, KxRefuseArgument(E_INVALIDARG, L"bodiesToMove", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*Factory(), part));
  RDxBodies listed;
  // Here the list is read against the document's part, so the definition starts with bodies
  // checked against it.
  KX_TRY(KxReadBodyList(
      bodies, part, listed,
      {.withoutSupport = E_FAIL, .unreadable = E_INVALIDARG, .kind = KxBodyKind::kSurfaceBody}));
  // The definition outlives this call, so it is given refs in place of the raw pointers just read.
  std::vector<RSeFatTransactedRef> read(listed.begin(), listed.end());
  return KxCreate<CKxMoveDefinition>(result, Hub(), std::move(read));
}
