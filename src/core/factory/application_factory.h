/*
 * Declares the private factory that is bound to the application rather than to a document. The
 * link to the host comes from KxBoundFactory, the services from _IKxApplicationCalvoraPvtFactory,
 * and the units of measure hang on the factory as a child.
 */
#pragma once

#include "apikit/private_factory.h"
#include "core/child.h"
#include "core/factory/bound_factory.h"

class CKxUnitsOfMeasure;

// The hub of the application, for the services that need no document.
class CApplicationCalvoraPvtFactory final : public KxBoundFactory,
                                            public _IKxApplicationCalvoraPvtFactory {
 public:
  // Both bases bring IUnknown's methods, and this settles them on one implementation.
  KX_FORWARD_UNKNOWN;

  const IID& PrimaryType() const override { return IidOf<_IKxApplicationCalvoraPvtFactory>(); }

  HRESULT BindApplication(bool fullHost, IUnknown* application) override;
  HRESULT CreateThreadInfo(VARIANT_BOOL internal, VARIANT_BOOL rightHanded, const wchar_t* type,
                           const wchar_t* designation, const wchar_t* threadClass, REFIID iid,
                           void** result) override;
  HRESULT GetUnitsOfMeasure(REFIID iid, void** result) override;
  HRESULT ResetApplication() override;

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

  KxChild<CKxUnitsOfMeasure> unitsOfMeasure_;
};
