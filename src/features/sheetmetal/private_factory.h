#pragma once

#include "apikit/sheet_metal_factory.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/factory/private_factory.h"
#include "core/object.h"
#include "platform/atl/com_ptr.h"
#include "sheetmodel/styles.h"

class CKxASideDefinitions;
class CKxBend;
class CKxSheetMetalStyles;
class CKxUnfoldMethods;

// The sheet-metal service object of one document: its styles, unfold methods, A-sides and the
// bends that clients hold. It keeps no model data. The module's factory makes one per document.
class CSheetMetalPvtFactory final : public KxObject, public _IKxSheetMetalPvtFactory {
 public:
  explicit CSheetMetalPvtFactory(CCalvoraPvtFactory& factory) : KxObject(KxOwner(&factory)) {}

  KX_FORWARD_UNKNOWN;

  const IID& PrimaryType() const override { return IidOf<_IKxSheetMetalPvtFactory>(); }

  HRESULT SetHost(IUnknown* host) override;
  HRESULT QueryHost(REFIID iid, void** result) override;
  HRESULT GetSheetMetalStyles(SheetMetalStyles** result) override;
  HRESULT GetUnfoldMethods(UnfoldMethods** result) override;
  HRESULT GetActiveSheetMetalStyle(SheetMetalStyle** result) override;
  HRESULT GetFeatureSheetMetalStyle(RDxFeature* feature, SheetMetalStyle** result) override;
  HRESULT GetBodySheetMetalStyle(RDxBody* body, SheetMetalStyle** result) override;
  HRESULT GetActiveUnfoldMethod(UnfoldMethod** result) override;
  HRESULT GetUnfoldMethodOfState(MBxUnfoldStyleState* state, REFIID iid, void** result) override;
  HRESULT GetStyleObject(RSeIDed* style, REFIID iid, void** result) override;
  HRESULT GetBendObject(const MBxAPIBend& bend, REFIID iid, void** result) override;
  HRESULT GetASideDefinitions(ASideDefinitions** result) override;
  HRESULT GetASideDefinitionObject(RSeIDed* definition, ASideDefinition** result) override;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
  void _DoRef(bool adding) override;

 private:
  CComPtr<CKxSheetMetalStyles> GetStyles();
  CComPtr<CKxUnfoldMethods> GetMethods();
  CComPtr<CKxASideDefinitions> GetASides();
  HRESULT GetSettings(MBxUserSettingsAttribute*& settings);

  // The host is counted only while others than the module's factory hold this one, as the
  // factory's own way to its document is: the host keeps that factory, so a count would be a cycle.
  IUnknown* host_ = nullptr;
  CComPtr<IUnknown> countedHost_;
  KxChild<CKxSheetMetalStyles> styles_;
  KxChild<CKxUnfoldMethods> methods_;
  KxChild<CKxASideDefinitions> asides_;
  // The bends that clients hold, in the order they were made.
  KxCache<ULONG, CKxBend> bends_;
  ULONG nextBend_ = 0;
};
