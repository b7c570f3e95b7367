#pragma once

#include "annotations/core/definitions/symbol_definition_bases.h"
#include "core/automation.h"
#include "core/serve.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/datums_serve.h"
#include "platform/atl/com_bstr.h"

class CKxModelDatumIdentifier;
class CKxTransientModelDatumIdentifierDefinition;
class DUx3daDatumIdConstraint;

// The members of an identifier's definition that the live and the transient one both answer
// themselves; their base serves the rest.
#define KX_DATUM_IDENTIFIER_DEFINITION_MEMBERS                    \
  HRESULT get_ArrowheadType(LONG* type) override;                 \
  HRESULT put_ArrowheadType(LONG type) override;                  \
  HRESULT Copy(ModelDatumIdentifierDefinition** result) override; \
  HRESULT get_DatumLabel(BSTR* label) override;                   \
  HRESULT put_DatumLabel(BSTR label) override;                    \
  HRESULT get_Parent(ModelDatumIdentifier** result) override

// What a made datum identifier is: read from the identifier on every call, and edited there at
// once.
class CKxModelDatumIdentifierDefinition final
    : public KxServe<ModelDatumIdentifierDefinition, CKxModelSymbolDefinitionBase,
                     KxAutomation<CKxModelSymbolDefinitionBase, ModelDatumIdentifierDefinition>> {
  using Served =
      KxServe<ModelDatumIdentifierDefinition, CKxModelSymbolDefinitionBase,
              KxAutomation<CKxModelSymbolDefinitionBase, ModelDatumIdentifierDefinition>>;

 public:
  explicit CKxModelDatumIdentifierDefinition(CKxModelDatumIdentifier& identifier);

  LONG TypeCode() const override { return kModelDatumIdentifierDefinitionObject; }

  KX_DATUM_IDENTIFIER_DEFINITION_MEMBERS;

  // The plane, intent, leader and position; a copy has no label of its own, and the arrowhead
  // that a new definition has.
  HRESULT CopyTo(CKxTransientModelDatumIdentifierDefinition& target);

 private:
  HRESULT GetIdentifier(DUx3daDatumIdConstraint*& identifier) const;
};

// A datum identifier that a client describes before it is made.
class CKxTransientModelDatumIdentifierDefinition final
    : public KxServe<
          ModelDatumIdentifierDefinition, CKxTransientModelSymbolDefinitionBase,
          KxAutomation<CKxTransientModelSymbolDefinitionBase, ModelDatumIdentifierDefinition>> {
  using Served =
      KxServe<ModelDatumIdentifierDefinition, CKxTransientModelSymbolDefinitionBase,
              KxAutomation<CKxTransientModelSymbolDefinitionBase, ModelDatumIdentifierDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelDatumIdentifierDefinitionObject; }

  KX_DATUM_IDENTIFIER_DEFINITION_MEMBERS;

  HRESULT CopyTo(CKxTransientModelDatumIdentifierDefinition& target);

  const char* GetStyleKindName() const override { return "DatumId"; }

 private:
  // The arrowhead that a new identifier's leader has: a filled datum triangle.
  static constexpr LONG kDefaultArrowhead = 0x11913;

  LONG arrowheadType_ = kDefaultArrowhead;
  CComBSTR label_;
};
