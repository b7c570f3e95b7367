#pragma once

#include "core/automation.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/collections.h"

class CKxModelDatumTargets;
class CKxTransientModelDatumTargetsDefinition;

// The members of a targets definition that the live and the transient one both answer, each in
// its own way.
#define KX_DATUM_TARGETS_DEFINITION_MEMBERS                      \
  HRESULT get_ApplicationDispatch(IDispatch** result) override;  \
  HRESULT get_Parent(IDispatch** result) override;               \
  HRESULT Copy(ModelDatumTargetsDefinition** result) override;   \
  HRESULT get_TargetPoints(ObjectCollection** result) override;  \
  HRESULT put_TargetPoints(IDispatch* points) override;          \
  HRESULT get_TargetPlanes(ObjectCollection** result) override;  \
  HRESULT put_TargetPlanes(IDispatch* planes) override;          \
  HRESULT get_TextPositions(ObjectCollection** result) override; \
  HRESULT put_TextPositions(IDispatch* positions) override;      \
  HRESULT get_TargetIndices(SAFEARRAY** result) override;        \
  HRESULT put_TargetIndices(SAFEARRAY* indices) override;        \
  HRESULT get_TargetType(DatumTargetTypeEnum* type) override;    \
  HRESULT put_TargetType(DatumTargetTypeEnum type) override;     \
  HRESULT get_DatumLabel(BSTR* label) override;                  \
  HRESULT put_DatumLabel(BSTR label) override;                   \
  HRESULT get_AreaDiameters(SAFEARRAY** result) override;        \
  HRESULT put_AreaDiameters(SAFEARRAY* diameters) override;      \
  HRESULT get_AreaWidths(SAFEARRAY** result) override;           \
  HRESULT put_AreaWidths(SAFEARRAY* widths) override;            \
  HRESULT get_AreaHeights(SAFEARRAY** result) override;          \
  HRESULT put_AreaHeights(SAFEARRAY* heights) override;          \
  HRESULT SetAreaSize(double valueOne, VARIANT valueTwo) override

// The targets of one made datum: read from them on every call, and edited there at once, as the
// datum's own definition does. Their points, planes, text positions and kind are not changed
// through it.
class CKxModelDatumTargetsDefinition final
    : public KxAutomation<KxObject, ModelDatumTargetsDefinition> {
 public:
  explicit CKxModelDatumTargetsDefinition(CKxModelDatumTargets& targets);

  LONG TypeCode() const override { return kModelDatumTargetsDefinitionObject; }

  KX_DATUM_TARGETS_DEFINITION_MEMBERS;

 private:
  CKxModelDatumTargets& Targets() const;
  // A member of the datum's own definition, which reads and edits the same targets.
  template <class Member, class... Arguments>
  HRESULT AskDatum(Member member, Arguments... arguments);
};

// Datum targets that a client describes before they are made: for each, its point, plane and
// text position, its index, and the kind, label and sizes that they share. They are held as a
// datum's definition in memory holds them.
class CKxTransientModelDatumTargetsDefinition final
    : public KxAutomation<KxObject, ModelDatumTargetsDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kModelDatumTargetsDefinitionObject; }

  KX_DATUM_TARGETS_DEFINITION_MEMBERS;

 private:
  // What it holds is what a datum's definition in memory holds of its targets, which it keeps
  // from its first use; null when memory is exhausted.
  ModelDatumDefinition* Values();

  CComPtr<ModelDatumDefinition> values_;
};

// A new definition in memory with the values of either kind of definition, through its setters.
// E_INVALIDARG for an index array that is not one of longs, or a size array not one of doubles;
// E_FAIL for any other read or setter that fails, such as a collection that the source lacks.
HRESULT KxCopyDatumTargetsDefinition(ModelDatumTargetsDefinition& source,
                                     CCalvoraPvtFactory* factory,
                                     ModelDatumTargetsDefinition** result);
