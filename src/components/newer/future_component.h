#pragma once

#include "components/base/reference_component.h"
#include "core/child.h"

// What a component derived from a newer-release file is, whatever its kind: a derived part or
// assembly `Node` of the host like any other, owned by `Collection`, keeping the one `Definition`
// that reads its file. Where it behaves as the plain component of the same node, the `Twin` that
// the derived parts or assemblies make of it answers.
template <class Node, class Twin, class Collection, class Definition, class DefinitionInterface>
class CKxDerivedFutureComponentBase : public CKxReferenceComponentBase {
 public:
  CKxDerivedFutureComponentBase(Collection& owner, Node* derived,
                                IKxComponentOccurrence* occurrence)
      : CKxReferenceComponentBase(owner, derived, occurrence) {}

  Collection& Components() const { return OwnerAs<Collection>(); }

  // An unusable link gives no definition; a usable one gives the same one every time.
  HRESULT get_Definition(DefinitionInterface** result) {
    KX_CLEAR_OUT(result);
    Node* derived = nullptr;
    KX_TRY(GetNode(derived));
    KX_REQUIRE(derived->IsLinkLive(), S_FALSE);
    return KxHandOutMade(definition_.GetOrCreate(Components(), *derived), KX_IID_AND_OUT(result));
  }

  HRESULT get_SuppressLinkToFile(VARIANT_BOOL* suppressed) {
    KX_REQUIRE(suppressed, E_INVALIDARG);
    return OnTwin([&](Twin& twin) { return twin.get_SuppressLinkToFile(suppressed); });
  }

 protected:
  HRESULT GetType(LONG* type) override {
    Node* derived = nullptr;
    KX_TRY(GetNode(derived));
    return KxGetValue(TypeCode(), type);
  }
  HRESULT GetParent(IDispatch** parent) override {
    Node* derived = nullptr;
    KX_TRY(GetNode(derived));
    return Components().get_Parent(parent);
  }
  HRESULT DeleteComponent() override {
    return OnTwin([](Twin& twin) { return twin.Delete(); });
  }
  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override {
    return OnTwin([&](Twin& twin) { return twin.get_LinkedToFile(linked); });
  }
  HRESULT GetName(BSTR* name) override {
    return OnTwin([&](Twin& twin) { return twin.get_Name(name); });
  }
  HRESULT BreakLink() override {
    return OnTwin([](Twin& twin) { return twin.BreakLinkToFile(); });
  }
  HRESULT GetNativeObject(IKxReferenceKey** result) override {
    KX_CLEAR_OUT(result);
    Node* derived = nullptr;
    KX_TRY(GetNode(derived));
    return Components().GetComponentObject(derived, nullptr, KX_IID_AND_OUT(result));
  }

  // The plain component of the same node in the same context.
  virtual HRESULT GetPlainTwin(CComPtr<Twin>& twin) = 0;

  // Asks the twin, once there is one.
  template <class Call>
  HRESULT OnTwin(Call&& call) {
    CComPtr<Twin> twin;
    KX_TRY(GetPlainTwin(twin));
    return call(*twin);
  }

 private:
  KxChild<Definition> definition_;
};
