#pragma once

#include "components/imported/generic_definition.h"
#include "core/cache.h"
#include "core/collection.h"

class CKxImportedModelEntity;

// The entities of an imported model that a definition lists: the top ones, or the children of
// one entity. Names are compared exactly.
class CKxImportedModelEntities final
    : public KxCollection<KxAutomation<KxObject, ImportedModelEntities>, ImportedModelEntity,
                          CKxImportedEntityNode*> {
 public:
  // The top entities of a definition, or the children of `parent`, which owns them.
  explicit CKxImportedModelEntities(CKxImportedGenericComponentDefinition& definition);
  explicit CKxImportedModelEntities(CKxImportedModelEntity& parent);

  LONG TypeCode() const override { return kImportedModelEntitiesObject; }

  CKxImportedGenericComponentDefinition& Definition() const;
  // Null for the top entities.
  CKxImportedModelEntity* ParentEntity() const { return parent_; }

  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  HRESULT ListItems(Entries& entities) override;
  HRESULT WrapItem(CKxImportedEntityNode* const& entity, ImportedModelEntity** result) override;
  KxItemRules ItemRules() const override { return {.names = KxNameMatch::kExact}; }
  KxItemNames NamesOf(CKxImportedEntityNode* const& entity) override { return {entity->name}; }
  // The entities are the definition's, not the store's.
  bool ListFollowsStore() const override { return false; }

  CKxImportedModelEntity* parent_ = nullptr;
  KxCache<const CKxImportedEntityNode*, CKxImportedModelEntity> entities_;
};

// An entity of an imported model: a body, an occurrence, a group or a model of its own, which the
// import includes or leaves out.
class CKxImportedModelEntity final : public KxAutomation<KxObject, ImportedModelEntity> {
 public:
  CKxImportedModelEntity(CKxImportedModelEntities& owner, CKxImportedEntityNode* entity)
      : KxAutomation(owner), entity_(entity) {}

  LONG TypeCode() const override { return kImportedModelEntityObject; }

  CKxImportedModelEntities& Collection() const { return OwnerAs<CKxImportedModelEntities>(); }
  CKxImportedEntityNode& Entity() const { return *entity_; }

  KX_MEMBERS(ImportedModelEntity);

 private:
  CKxImportedEntityNode* entity_;
  KxChild<CKxImportedModelEntities> children_;
};
