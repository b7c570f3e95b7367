#pragma once

#include <vector>

#include "annomodel/annotations.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/definitions/symbol_definition_bases.h"
#include "annotations/welding/welds.h"
#include "core/automation.h"
#include "core/serve.h"
#include "idl/annotations/welding.h"
#include "idl/annotations/welding_serve.h"

class CKxModelWeldingSymbol;
class CKxTransientModelWeldingSymbolDefinitions;

// The members of a welding symbol's definition that the live and the transient one both answer
// themselves; their base serves the rest.
#define KX_WELDING_DEFINITION_MEMBERS                                                       \
  HRESULT get_Count(LONG* count) override;                                                  \
  HRESULT get_Item(LONG index, ModelWeldingSymbolDefinition** result) override;             \
  HRESULT get__NewEnum(IUnknown** result) override;                                         \
  HRESULT AddSubWeld(VARIANT position, ModelWeldingSymbolDefinition** result) override;     \
  HRESULT AddSubWeldFromFeature(IDispatch* feature, VARIANT position,                       \
                                ModelWeldingSymbolDefinition** result) override;            \
  HRESULT DeleteSubWeld(LONG index) override;                                               \
  HRESULT Copy(ModelWeldingSymbolDefinitions** result) override;                            \
  /* The records of every weld in order: with operation 0 or 1 those that make them, with 2 \
     those that delete them. */                                                             \
  HRESULT CollectSubWeldRecords(std::vector<KxWeldEditRecord>& records, int operation)

// The welds of a made welding symbol, which every change edits at once through the service; the
// list of weld objects is made again each time the symbol hands out its definition.
class CKxModelWeldingSymbolDefinitions final
    : public KxServe<ModelWeldingSymbolDefinitions, CKxModelSymbolDefinitionBase,
                     KxAutomation<CKxModelSymbolDefinitionBase, ModelWeldingSymbolDefinitions>> {
  using Served = KxServe<ModelWeldingSymbolDefinitions, CKxModelSymbolDefinitionBase,
                         KxAutomation<CKxModelSymbolDefinitionBase, ModelWeldingSymbolDefinitions>>;

 public:
  explicit CKxModelWeldingSymbolDefinitions(CKxModelWeldingSymbol& symbol);

  LONG TypeCode() const override { return kModelWeldingSymbolDefinitionsObject; }

  KX_WELDING_DEFINITION_MEMBERS;

  // One new weld object for each weld that the symbol has now.
  HRESULT RebuildSubWelds();
  HRESULT ApplyAnnotationEdit(const std::vector<KxWeldEditRecord>& records);
  HRESULT CopyTo(CKxTransientModelWeldingSymbolDefinitions& target);

  HRESULT GetWeldingSymbol(IDispatch** result);
  // -1 for a weld object that the list no longer holds.
  int PositionOf(const CKxModelWeldingSymbolDefinition& weld) const {
    return welds_.PositionOf(&weld);
  }
  HRESULT GetSubWeld(const CKxModelWeldingSymbolDefinition& weld, const DUxSubWeldState*& state);

 private:
  HRESULT GetSymbol(DUx3daWeldingSymConstraint*& symbol) const;
  HRESULT CountSymbolWelds(std::size_t& count) const;

  KxWeldList<CKxModelWeldingSymbolDefinition> welds_;
};

// A welding symbol that a client describes before it is made; it may be left without welds.
class CKxTransientModelWeldingSymbolDefinitions final
    : public KxServe<
          ModelWeldingSymbolDefinitions, CKxTransientModelSymbolDefinitionBase,
          KxAutomation<CKxTransientModelSymbolDefinitionBase, ModelWeldingSymbolDefinitions>> {
  using Served =
      KxServe<ModelWeldingSymbolDefinitions, CKxTransientModelSymbolDefinitionBase,
              KxAutomation<CKxTransientModelSymbolDefinitionBase, ModelWeldingSymbolDefinitions>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelWeldingSymbolDefinitionsObject; }

  KX_WELDING_DEFINITION_MEMBERS;

  HRESULT CopyTo(CKxTransientModelWeldingSymbolDefinitions& target);
  // A new weld in memory with these values, last.
  HRESULT AppendWeld(const DUxSubWeldState& state);

 protected:
  LONG LeaderKind() const override { return Kx3daUtil::kWeldingSymbolKind; }
  const char* GetStyleKindName() const override { return "Weld"; }

 private:
  KxWeldList<CKxTransientModelWeldingSymbolDefinition> welds_;
};
