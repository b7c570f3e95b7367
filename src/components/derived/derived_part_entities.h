#pragma once

#include <vector>

#include "compmodel/derived_part_tree.h"
#include "core/automation.h"
#include "core/cache.h"
#include "idl/components/derived_part_definitions.h"

class CKxDerivedPartDefinition;
class CKxDerivedPartEntities;

// One object of the source in a definition's tree, to look at and to include or exclude.
class CKxDerivedPartEntity final : public KxAutomation<KxObject, DerivedPartEntity> {
 public:
  CKxDerivedPartEntity(CKxDerivedPartEntities& owner, KxDerivedNode& node);

  LONG TypeCode() const override { return kDerivedPartEntityObject; }

  HRESULT get_ReferencedEntity(IDispatch** result) override;
  HRESULT put_IncludeEntity(VARIANT_BOOL include) override;
  HRESULT get_IncludeEntity(VARIANT_BOOL* include) override;
  HRESULT put_IncludeStatus(DerivedComponentOptionEnum status) override;
  HRESULT get_IncludeStatus(DerivedComponentOptionEnum* status) override;

 private:
  // The node while the definition that holds it is current; E_FAIL otherwise.
  HRESULT GetNode(KxDerivedNode*& node) const;

  KxDerivedNode& node_;
};

// The objects of one folder of a definition's tree, or the sketch blocks under its sketches. It
// keeps its definition, and makes one entity for each node.
class CKxDerivedPartEntities final : public KxAutomation<KxObject, DerivedPartEntities> {
 public:
  enum class Children { kOfFolder, kOfSketches };

  CKxDerivedPartEntities(CKxDerivedPartDefinition& definition, int folder, Children children);

  LONG TypeCode() const override { return kDerivedPartEntitiesObject; }

  CKxDerivedPartDefinition& Definition() const;
  // S_OK while the definition holds a current tree; E_FAIL otherwise.
  HRESULT CheckOwner() const;

  HRESULT get_Count(LONG* count) override;
  HRESULT get_Item(VARIANT index, DerivedPartEntity** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  HRESULT CollectChildren(std::vector<KxDerivedNode*>& children) const;
  HRESULT GetOrCreateEntity(KxDerivedNode& node, DerivedPartEntity** result);

  const int folder_;
  const Children children_;
  KxCache<const KxDerivedNode*, CKxDerivedPartEntity> entities_;
};

// The inclusion code of an entity's state: included, excluded, as an envelope (12) or as a
// reference (14); false for another state.
bool KxGetEntityStatus(int state, DerivedComponentOptionEnum& status);
