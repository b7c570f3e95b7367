#pragma once

#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/node_object.h"
#include "core/object_support.h"
#include "core/ref_context_key.h"
#include "core/twin.h"
#include "featsvc/client/client_feature_operations.h"
#include "idl/features/client/client_features.h"

class CKxClientFeatureDefBase;
class CKxClientFeatureDefinition;
class CKxClientFeatureDefinitionFwd;
class CKxClientFeatureElements;
class RDxClientFeature;
class RDxFragment;

// One node that a client feature groups, or is to group, with the three ways the feature shows
// it. Of a feature to be made, the element keeps its flags in memory.
class CKxClientFeatureElement final
    : public KxTwin<KxNodeObject, ClientFeatureElement, ClientFeatureElementProxy> {
 public:
  CKxClientFeatureElement(CKxClientFeatureElements& owner, RSeIDed* node,
                          IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override {
    return InContext() ? kClientFeatureElementProxyObject : kClientFeatureElementObject;
  }

  KX_MEMBERS(ClientFeatureElementProxy);

 protected:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  CKxClientFeatureElements& Elements() const;
  HRESULT GetFlag(LONG flag, VARIANT_BOOL* value);
  HRESULT SetFlag(LONG flag, VARIANT_BOOL value);
};

// The elements of a client feature: the browser children of one that exists, or the records of
// one to be made, in browser order.
class CKxClientFeatureElements final : public KxAutomation<XObjectSupport, ClientFeatureElements> {
 public:
  // Of a feature that exists.
  CKxClientFeatureElements(CKxClientFeatureDefinition& definition,
                           IKxComponentOccurrence* occurrence);
  // Of a feature to be made, over the run from the definition's start to its end.
  explicit CKxClientFeatureElements(CKxClientFeatureDefinitionFwd& definition);

  LONG TypeCode() const override { return kClientFeatureElementsObject; }

  CKxClientFeatureDefBase& Definition() const;
  bool IsTransient() const;
  IKxComponentOccurrence* Occurrence() const { return occurrence_; }
  // The live feature's node; E_FAIL once it is gone.
  HRESULT GetClientFeature(RDxClientFeature*& feature) const;
  // Of a feature to be made; empty for one that exists.
  std::vector<ClientFeatureElementDef>& Records() { return records_; }
  // E_FAIL while a record's node is gone, saying that it is deleted or its document closed.
  HRESULT RequireRecordsStanding() const;
  ClientFeatureElementDef* RecordOf(const RSeIDed* node);
  HRESULT GetElement(RSeIDed* node, IKxComponentOccurrence* occurrence,
                     ClientFeatureElement** result);
  void ForgetElement(const RSeIDed* node, IKxComponentOccurrence* occurrence);

  KX_MEMBERS(ClientFeatureElements);

 private:
  HRESULT GetCount(std::size_t& count) const;
  HRESULT NodeAt(std::size_t index, RSeIDed*& node) const;
  HRESULT AddRecord(const RDxFragment& fragment, ClientFeatureElementDef record);

  std::vector<ClientFeatureElementDef> records_;
  CComPtr<IKxComponentOccurrence> occurrence_;
  KxCache<KxRefContextKey, CKxClientFeatureElement> elements_;
};

// The derived components, which clients may group and depend on.
inline constexpr GUID kDerivedPartComponentId = KxGuid("6D7C8AC8-722D-46C8-B6D9-F6001F1EDD2D");
inline constexpr GUID kDerivedAssemblyComponentId = KxGuid("A1D2EAAD-28A1-4692-BC13-883879C68894");

// Whether an object may be an element of a part's client feature.
bool KxIsPartClientFeatureElementObject(IDispatch* object);
// In an assembly: one of its features that stands for a node, a sketch or a user coordinate
// system.
bool KxIsAssemblyClientFeatureElementObject(IDispatch* object);
// The check of the document's kind.
bool KxIsClientFeatureElementObject(IDispatch* object, bool inAssembly);
