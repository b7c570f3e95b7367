#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "idl/features/sheetmetal/aside.h"
#include "sheetmodel/aside.h"

class CKxASideDefinitions;
class CSheetMetalPvtFactory;
struct KxObjectRequest;

// The A-side of one body of a sheet-metal part. It stands for the face that gives the A-side.
class CKxASideDefinition final : public KxAutomation<KxNodeObject, ASideDefinition> {
 public:
  CKxASideDefinition(CKxASideDefinitions& owner, RDxFace& face);

  LONG TypeCode() const override { return kASideDefinitionObject; }

  KX_MEMBERS(ASideDefinition);

 private:
  // The model faces that the A-side face matches now; E_FAIL for none.
  HRESULT GetFaceEntities(std::vector<MIxENTITY>& faces) const;
};

// The A-sides of the part's bodies. It keeps one object for each A-side face.
class CKxASideDefinitions final
    : public KxCollection<KxAutomation<KxObject, ASideDefinitions>, ASideDefinition, RDxFace*> {
 public:
  explicit CKxASideDefinitions(CSheetMetalPvtFactory& owner);

  LONG TypeCode() const override { return kASideDefinitionsObject; }

  HRESULT get_Parent(IDispatch** parent) override;
  HRESULT get_Item(VARIANT index, ASideDefinition** result) override;
  HRESULT Add(IUnknown* face, ASideDefinition** result) override;

  // E_FAIL for what is no A-side face.
  HRESULT GetASideDefinitionObject(RSeIDed* face, REFIID iid, void** result);

 private:
  HRESULT ListItems(Entries& faces) override;
  HRESULT WrapItem(RDxFace* const& face, ASideDefinition** result) override;

  KxCache<RSeFatTransactedRef, CKxASideDefinition> definitions_;
};

// The route of an A-side constraint: the A-side of its face.
HRESULT KxAnswerWithASide(const KxObjectRequest& request);
