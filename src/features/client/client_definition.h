#pragma once

#include <string>
#include <vector>

#include "core/automation.h"
#include "core/child.h"
#include "core/object.h"
#include "core/object_support.h"
#include "idl/collections.h"
#include "idl/features/client/client_features.h"
#include "objstore/ref.h"

class CCalvoraPvtFactory;
class CKxClientFeature;
class CKxClientFeatureElements;
class IKxComponentOccurrence;

// What a client feature groups, consumes and depends on, in either of its forms. The members
// that the two forms answer alike are here.
class CKxClientFeatureDefBase : public KxAutomation<XObjectSupport, ClientFeatureDefinition> {
 public:
  LONG TypeCode() const override { return kClientFeatureDefinitionObject; }

  virtual bool IsTransient() const = 0;

  HRESULT get_ClientFeatureElements(ClientFeatureElements** result) override;
  HRESULT get_ClientFeature(ClientFeature** result) override;
  HRESULT get_ClientGraphicsCollection(ClientGraphicsCollection** result) override;
  HRESULT get_GraphicsDataSetsCollection(GraphicsDataSetsCollection** result) override;

 protected:
  using KxAutomation::KxAutomation;

  // The elements, made on first use with what each form gives them.
  virtual HRESULT MakeElements(CComPtr<CKxClientFeatureElements>& elements) = 0;

  // Whether a dependency may be added or removed: a parameter anywhere, and in a part what may
  // stand in its browser. E_FAIL without a document; E_INVALIDARG for one of another document.
  HRESULT ValidateInput(IDispatch* object);

 private:
  KxChild<CKxClientFeatureElements> elements_;
};

// The definition of a client feature that exists: it reads the feature, and edits it through
// the feature service.
class CKxClientFeatureDefinition final : public CKxClientFeatureDefBase {
 public:
  CKxClientFeatureDefinition(KxObject& owner, CKxClientFeature& feature);

  bool IsTransient() const override { return false; }
  CKxClientFeature& Feature() const { return feature_; }
  IKxComponentOccurrence* Occurrence() const;

  HRESULT get_ClientFeature(ClientFeature** result) override;
  HRESULT get_ClientFeatureType(BSTR* type) override;
  HRESULT get_ClientGraphicsCollection(ClientGraphicsCollection** result) override;
  HRESULT get_ConsumedObjects(ObjectCollection** result) override;
  HRESULT put_ConsumedObjects(ObjectCollection* objects) override;
  HRESULT get_CustomSolved(VARIANT_BOOL* value) override;
  HRESULT put_CustomSolved(VARIANT_BOOL value) override;
  HRESULT AddDependency(IDispatch* object) override;
  HRESULT RemoveDependency(IDispatch* object) override;
  HRESULT get_HighlightClientGraphicsWithFeature(VARIANT_BOOL* value) override;
  HRESULT put_HighlightClientGraphicsWithFeature(VARIANT_BOOL value) override;
  HRESULT get_GraphicsDataSetsCollection(GraphicsDataSetsCollection** result) override;

 protected:
  HRESULT MakeElements(CComPtr<CKxClientFeatureElements>& elements) override;

 private:
  HRESULT SetFlag(int flag, bool present, VARIANT_BOOL value);
  HRESULT EditDependency(IDispatch* object, bool add);

  CKxClientFeature& feature_;
};

// The definition of a client feature to be made, which `ClientFeatures.Add` consumes once. It
// holds its values in memory.
class CKxClientFeatureDefinitionFwd final : public CKxClientFeatureDefBase {
 public:
  CKxClientFeatureDefinitionFwd(KxObject& owner, std::wstring type, RSeFatTransactedRef start,
                                RSeFatTransactedRef end);

  bool IsTransient() const override { return true; }

  const std::wstring& TypeName() const { return type_; }
  const RSeFatTransactedRef& Start() const { return start_; }
  const RSeFatTransactedRef& End() const { return end_; }
  bool IsUsed() const { return used_; }
  void MarkUsed() { used_ = true; }
  bool IsCustomSolved() const { return customSolved_; }
  bool HighlightsGraphics() const { return highlight_; }
  ObjectCollection* Consumed() const { return consumed_; }
  const std::vector<CComPtr<IDispatch>>& Dependencies() const { return dependencies_; }

  HRESULT get_ClientFeatureType(BSTR* type) override;
  HRESULT get_ConsumedObjects(ObjectCollection** result) override;
  HRESULT put_ConsumedObjects(ObjectCollection* objects) override;
  HRESULT get_CustomSolved(VARIANT_BOOL* value) override;
  HRESULT put_CustomSolved(VARIANT_BOOL value) override;
  HRESULT AddDependency(IDispatch* object) override;
  HRESULT RemoveDependency(IDispatch* object) override;
  HRESULT get_HighlightClientGraphicsWithFeature(VARIANT_BOOL* value) override;
  HRESULT put_HighlightClientGraphicsWithFeature(VARIANT_BOOL value) override;

 protected:
  HRESULT MakeElements(CComPtr<CKxClientFeatureElements>& elements) override;

 private:
  const std::wstring type_;
  const RSeFatTransactedRef start_;
  const RSeFatTransactedRef end_;
  CComPtr<ObjectCollection> consumed_;
  bool used_ = false;
  bool customSolved_ = false;
  std::vector<CComPtr<IDispatch>> dependencies_;
  bool highlight_ = true;
};
