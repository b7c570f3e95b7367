#pragma once

#include <string>

#include "core/automation.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/collections.h"
#include "platform/atl/com_safe_array.h"

class CKxModelDatumTargets;
class CKxTransientModelDatumTargetsDefinition;
class DUx3daDatumCollector;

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

// The targets of one made datum: read from them on every call, and edited there at once. Their
// points, planes, text positions and kind are not changed through it.
class CKxModelDatumTargetsDefinition final
    : public KxAutomation<KxObject, ModelDatumTargetsDefinition> {
 public:
  explicit CKxModelDatumTargetsDefinition(CKxModelDatumTargets& targets);

  LONG TypeCode() const override { return kModelDatumTargetsDefinitionObject; }

  KX_DATUM_TARGETS_DEFINITION_MEMBERS;

 private:
  CKxModelDatumTargets& Targets() const;
  HRESULT GetDatum(DUx3daDatumCollector*& datum) const;
  // One object for each target, from the target's member, as an object collection.
  template <class Item>
  HRESULT CollectFromTargets(HRESULT (ModelDatumTarget::*member)(Item**),
                             ObjectCollection** result);
  // The first size, or else the second, of each target, for a datum of the kind.
  HRESULT GetSizes(LONG kind, bool second, SAFEARRAY** result);
  HRESULT SetSizes(LONG kind, bool second, SAFEARRAY* values);
};

// Datum targets that a client describes before they are made: for each, its point, plane and
// text position, its index, and the kind, label and sizes that they share.
class CKxTransientModelDatumTargetsDefinition final
    : public KxAutomation<KxObject, ModelDatumTargetsDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kModelDatumTargetsDefinitionObject; }

  KX_DATUM_TARGETS_DEFINITION_MEMBERS;

 private:
  // Keeps a copy of the collection; E_FAIL, with the one held kept, for an object that cannot
  // be copied.
  static HRESULT HoldCopy(IDispatch* given, CComPtr<ObjectCollection>& held);
  static HRESULT HandOutCopy(ObjectCollection* held, ObjectCollection** result);
  HRESULT GetValues(LONG kind, const CComSafeArray<double>& values, SAFEARRAY** result) const;
  HRESULT SetValues(LONG kind, SAFEARRAY* given, CComSafeArray<double>& values);

  CComPtr<ObjectCollection> planes_;
  CComPtr<ObjectCollection> points_;
  CComPtr<ObjectCollection> textPositions_;
  CComSafeArray<LONG> indices_;
  // The diameters of circular areas or the widths of rectangular ones; their heights.
  CComSafeArray<double> valuesOne_;
  CComSafeArray<double> valuesTwo_;
  LONG type_ = kPointDatumTarget;
  std::wstring label_;
};

// A new definition in memory with the values of either kind of definition, through its setters.
// E_INVALIDARG for an index array that is not one of longs, or a size array not one of doubles;
// E_FAIL for any other read or setter that fails, such as a collection that the source lacks.
HRESULT KxCopyDatumTargetsDefinition(ModelDatumTargetsDefinition& source,
                                     CCalvoraPvtFactory* factory,
                                     ModelDatumTargetsDefinition** result);
