#pragma once

#include <string>

#include "core/automation.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/collections.h"
#include "platform/atl/com_safe_array.h"

class CKxModelDatum;
class DUx3daDatumCollector;
class IKxGdtService;

// A datum as its targets describe it, read from the model on every call and edited at once.
class CKxModelDatumDefinition final : public KxAutomation<KxObject, ModelDatumDefinition> {
 public:
  explicit CKxModelDatumDefinition(CKxModelDatum& datum);

  LONG TypeCode() const override { return kModelDatumDefinitionObject; }

  KX_MEMBERS_ModelDatumDefinition

      private : CKxModelDatum&
                Datum() const;
  // E_FAIL while the datum is gone.
  HRESULT GetDatum(DUx3daDatumCollector*& datum) const;
  // E_FAIL without the datum, its document or the GD&T service.
  HRESULT GetService(DUx3daDatumCollector*& datum, IKxGdtService*& service) const;
  // One object for each target, from what the target's member gives, in the targets' order.
  template <class Read>
  HRESULT CollectPerTarget(Read&& read, ObjectCollection** result);
  // The area sizes of the target type `kind`: the widths, or else the heights.
  HRESULT GetAreaValues(DatumTargetTypeEnum kind, bool heights, SAFEARRAY** values);
  HRESULT SetAreaValues(DatumTargetTypeEnum kind, bool heights, SAFEARRAY* values);
};

// A datum's targets in memory, until the datums collection's `Add` or a datum's `Definition`
// makes them: it holds copies of what it is given, and hands out copies.
class CKxTransientModelDatumDefinition final : public KxAutomation<KxObject, ModelDatumDefinition> {
 public:
  explicit CKxTransientModelDatumDefinition(CCalvoraPvtFactory* factory);

  LONG TypeCode() const override { return kModelDatumDefinitionObject; }
  CCalvoraPvtFactory* Factory() override { return factory_; }

  KX_MEMBERS_ModelDatumDefinition

      private :
      // The copy of an area array, when the type is `kind`.
      HRESULT
      GetAreaValues(DatumTargetTypeEnum kind, const CComSafeArray<double>& held,
                    SAFEARRAY** values) const;
  HRESULT SetAreaValues(DatumTargetTypeEnum kind, CComSafeArray<double>& held, SAFEARRAY* values);

  CCalvoraPvtFactory* const factory_;
  CComPtr<ObjectCollection> planes_;
  CComPtr<ObjectCollection> points_;
  CComPtr<ObjectCollection> positions_;
  CComSafeArray<LONG> indices_;
  CComSafeArray<double> areaValuesOne_;
  CComSafeArray<double> areaValuesTwo_;
  DatumTargetTypeEnum targetType_ = kPointDatumTarget;
  std::wstring label_;
  CComPtr<IDispatch> geometry_;
  DatumFeatureTypeEnum featureType_ = kDatumFeatureType0;
};

// A new definition in memory with every value of `source`, each read through its member and
// written through the copy's. E_FAIL, and no copy, when any of them fails.
HRESULT KxCopyDatumDefinition(ModelDatumDefinition& source, CCalvoraPvtFactory* factory,
                              ModelDatumDefinition** copy);
