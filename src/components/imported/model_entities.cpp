/*
 * Shows the tree of entities in an imported model and lets a client include or exclude them. The
 * nodes hold the names, kinds and states; the collections and entity objects only point to them,
 * so a state set through one object is seen through any other. The top collection belongs to the
 * definition and a lower one to its parent entity, and the definition is found by climbing that
 * chain. A changed state makes a definition that has an import run it again.
 */
#include "components/imported/model_entities.h"

#include "apikit/call_boundary.h"
#include "platform/atl/com_bstr.h"

namespace {

void Exclude(CKxImportedEntityNode& entity) {
  // The states below are overwritten and not remembered, so including the entity later does not
  // bring them back.
  entity.state = CKxImportedEntityNode::kExcluded;
  for (const auto& child : entity.children)
    Exclude(*child);
}

}  // namespace

CKxImportedModelEntities::CKxImportedModelEntities(
    CKxImportedGenericComponentDefinition& definition)
    : KxCollection(definition) {}

CKxImportedModelEntities::CKxImportedModelEntities(CKxImportedModelEntity& parent)
    : KxCollection(parent), parent_(&parent) {}

CKxImportedGenericComponentDefinition& CKxImportedModelEntities::Definition() const {
  // Each step goes up one level. For a child of a top entity, parent_ is that entity; its own
  // collection has no parent_, so the owner there is the definition.
  return parent_ ? parent_->Collection().Definition()
                 : OwnerAs<CKxImportedGenericComponentDefinition>();
}

HRESULT CKxImportedModelEntities::ListItems(Entries& entities) {
  entities.clear();
  const CKxImportedEntityNodes& nodes =
      parent_ ? parent_->Entity().children : Definition().GetData(true).entities;
  for (const auto& node : nodes)
    entities.push_back(node.get());
  return S_OK;
}

HRESULT CKxImportedModelEntities::WrapItem(CKxImportedEntityNode* const& entity,
                                           ImportedModelEntity** result) {
  KX_REQUIRE(entity, E_INVALIDARG);
  // The node's address is the key, so the same node gives the same object on each request.
  return KxHandOutMade(entities_.GetOrCreate(entity, *this, entity), KX_IID_AND_OUT(result));
}

HRESULT CKxImportedModelEntities::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  Entries entities;
  KX_TRY(ListItems(entities));
  const HRESULT made = Enumerate(std::move(entities), result);
  // Only exhausted memory keeps its own code; another failure, such as E_INVALIDARG from WrapItem,
  // reaches the client as E_FAIL.
  return FAILED(made) && made != E_OUTOFMEMORY ? E_FAIL : made;
}

HRESULT CKxImportedModelEntity::get_Children(ImportedModelEntities** result) {
  KX_CLEAR_OUT(result);
  // An entity without children gives an empty collection, not null.
  return KxHandOutMade(children_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// A node of a kind outside the table has no kind to answer.
HRESULT CKxImportedModelEntity::get_EntityType(ImportedEntityTypeEnum* result) {
  KX_CLEAR_OUT(result);
  const CKxImportedEntityNode& entity = *entity_;
  switch (entity.type) {
    case CMxBaseDerivedNode::kSurface:
      *result = kImportedSurfaceEntity;
      return S_OK;
    case CMxBaseDerivedNode::kBody:
      *result = kImportedBodyEntity;
      return S_OK;
    // The node mark is tested before the group mark, so an entity with both answers
    // kImportedNodeEntity; one with neither is a model.
    case CMxBaseDerivedNode::kGroup:
      *result = entity.node    ? kImportedNodeEntity
                : entity.group ? kImportedGroupEntity
                               : kImportedModelEntityKind;
      return S_OK;
    // An occurrence with nothing below it counts as a body, any other as an assembly.
    case CMxBaseDerivedNode::kOccurrence:
      *result = entity.leaf ? kImportedBodyEntity : kImportedAssemblyEntity;
      return S_OK;
    case CMxBaseDerivedNode::kModel:
    case CMxBaseDerivedNode::kReference:
      *result = kImportedModelEntityKind;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT CKxImportedModelEntity::get_Name(BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(entity_->name, result);
}

HRESULT CKxImportedModelEntity::get_Definition(ImportedComponentDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(&Collection().Definition(), result);
}

HRESULT CKxImportedModelEntity::get_Parent(ImportedModelEntity** result) {
  KX_CLEAR_OUT(result);
  CKxImportedModelEntity* parent = Collection().ParentEntity();
  // A top entity has no parent entity: the client gets S_FALSE and null, which is not a failure.
  KX_REQUIRE(parent, S_FALSE);
  return KxHandOut(parent, result);
}

HRESULT CKxImportedModelEntity::get_InclusionState(ImportedInclusionStateEnum* result) {
  KX_CLEAR_OUT(result);
  *result = kImportedIncluded;
  // Several stored states share one answer, so the stored state cannot be worked out from what the
  // client reads.
  switch (entity_->state) {
    case 1:
    case 3:
    case 4:
    case 5:
      return S_OK;
    case 2:
      *result = kImportedExcluded;
      return S_OK;
    case 6:
      *result = kImportedPartlyIncluded;
      return S_OK;
    case 0:
    case 7:
      *result = kImportedInclusionUnknown;
      return S_OK;
    default:
      return E_FAIL;
  }
}

// Excluding an entity excludes all below it; including one leaves those below as they are. A
// definition that belongs to an import runs it again.
HRESULT CKxImportedModelEntity::put_InclusionState(ImportedInclusionStateEnum state) {
  KX_REQUIRE(state != kImportedInclusionUnknown,
             KxFailBecauseOfArgument(E_FAIL, L" is set included or excluded, not unknown"));
  bool changed = false;
  // Only an excluded entity can be included. Asking this of one in another state, even partly
  // included or unknown, changes nothing and ends in S_FALSE.
  if (state == kImportedIncluded && entity_->state == CKxImportedEntityNode::kExcluded) {
    entity_->state = CKxImportedEntityNode::kIncluded;
    changed = true;
  } else if (state == kImportedExcluded && entity_->state != CKxImportedEntityNode::kExcluded) {
    Exclude(*entity_);
    changed = true;
  }
  // This return spares an import from running again for nothing; a request for
  // kImportedPartlyIncluded ends here too, as neither branch takes it.
  KX_REQUIRE(changed, S_FALSE);
  CKxImportedGenericComponentDefinition& definition = Collection().Definition();
  // For a free definition the new state simply waits in the node until the definition is added.
  return definition.HasImport() ? definition.Reimport() : S_OK;
}
