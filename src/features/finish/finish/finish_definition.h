#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "featsvc/finish/finish_operations.h"
#include "features/finish/finish/finish_objects.h"
#include "idl/features/finish/finish.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

class CCalvoraPvtFactory;
class KxTwinFeature;

// The finish of a finish feature. It keeps nothing: every read goes to the feature's state, and
// every write edits the feature as a whole record.
class CKxFinishDefinition final : public KxAutomation<XObjectSupport, FinishDefinition> {
 public:
  // `feature` is the object of `twin`, which owns this.
  CKxFinishDefinition(KxObject& feature, KxTwinFeature& twin);

  LONG TypeCode() const override { return kFinishDefinitionObject; }

  KX_MEMBERS(FinishDefinition);

 private:
  HRESULT GetState(CMxFinishState*& state);
  HRESULT GetText(unsigned bit, BSTR* text);
  HRESULT GetLength(unsigned bit, std::wstring& text);
  // The record of the finish as it stands; E_FAIL without a document, a finish or units.
  HRESULT ReadFinishData(CMxFinishData& record);
  HRESULT SubmitFinishData(const CMxFinishData& record);
  HRESULT SetText(unsigned bit, BSTR text);
  HRESULT SetValue(unsigned bit, const std::wstring& text);
  // The covered objects, where the finish environment is on (else E_ACCESSDENIED).
  HRESULT ReadObjects(KxFinishObjects& objects);
  HRESULT ReplaceObjects(ObjectCollection* given, bool excluded);

  KxTwinFeature& twin_;
};

// A finish to come, which holds its values in memory. Made by a finish collection and by `Copy`;
// taken by `Add` and by a feature's `put_Definition`.
class CKxTransientFinishDefinition final : public KxAutomation<KxObject, FinishDefinition> {
 public:
  explicit CKxTransientFinishDefinition(KxObject& owner);

  // Checks the objects and the excluded faces, whose bodies must be among the objects, and keeps
  // copies of both.
  static HRESULT CreateFromObjects(KxObject& owner, ObjectCollection* objects,
                                   ObjectCollection* excluded,
                                   CComPtr<CKxTransientFinishDefinition>& made);

  LONG TypeCode() const override { return kFinishDefinitionObject; }

  // Disables each property that `allowed` has disabled.
  void KeepProperties(unsigned allowed) { properties_ &= allowed | kFinishProcess; }

  KX_MEMBERS(FinishDefinition);

 private:
  // The text of a property by its bit; E_FAIL while the property is disabled.
  HRESULT GetText(unsigned bit, const CComBSTR& text, BSTR* result) const;
  HRESULT SetText(unsigned bit, CComBSTR& text, BSTR given);
  CComBSTR* TextOf(unsigned bit);
  HRESULT ReplaceObjects(ObjectCollection* given, bool excluded);

  CComPtr<ObjectCollection> objects_;
  CComPtr<ObjectCollection> excluded_;
  CComPtr<Asset> appearance_;
  CComBSTR comment_;
  CComBSTR description_;
  CComBSTR shortDescription_;
  CComBSTR depth_;
  CComBSTR processName_;
  LONG finishType_ = kAppearanceFinishType;
  CComVariant hardness_;
  CComVariant thickness_;
  unsigned properties_ = kAllFinishProperties;
};

// Fills the record from a definition, live or to come, through its interface.
HRESULT KxFinishDefinitionToData(CCalvoraPvtFactory& factory, FinishDefinition* definition,
                                 CMxFinishData& record);
