#pragma once

#include "compmodel/derived_components.h"
#include "components/base/reference_component.h"
#include "core/child.h"
#include "idl/components/imported.h"
#include "idl/components/imported_serve.h"

class CKxImportedComponents;
class CKxImportedDataExchangeComponentDefinition;
class CKxImportedGenericComponentDefinition;
class IKxAssociativeImportService;
class RDxAssociativeImportedCollector;
class RDxComplexTemplate;

// What every imported component is: a model of another application that the document keeps in
// step with its file, and the link to that file. A kind overrides the operations whose answers
// are its own; the members of `ImportedComponent` call them.
class CKxImportedComponentBase : public CKxReferenceComponentBase {
 public:
  CKxImportedComponentBase(CKxImportedComponents& owner, RSeIDed* component,
                           IKxComponentOccurrence* occurrence);

  CKxImportedComponents& Components() const;

  HRESULT get_Definition(IDispatch** result) {
    KX_CLEAR_OUT(result);
    return GetDefinition(result);
  }
  HRESULT put_Definition(IDispatch* definition) { return SetDefinition(definition); }
  HRESULT get_SuppressLinkToFile(VARIANT_BOOL* suppressed) {
    KX_REQUIRE(suppressed, E_INVALIDARG);
    return GetSuppressLinkToFile(suppressed);
  }
  HRESULT put_SuppressLinkToFile(VARIANT_BOOL suppressed) {
    return SetSuppressLinkToFile(suppressed);
  }

  // The import collector, the document's part or assembly and the import service, for the
  // present call: E_FAIL while any is missing.
  HRESULT GetImport(RDxAssociativeImportedCollector*& collector, RDxComplexTemplate*& root,
                    IKxAssociativeImportService*& service) const;
  HRESULT GetRoot(RDxComplexTemplate*& root) const;
  static bool IsLinkLive(const RDxAssociativeImportedCollector& collector);

 protected:
  HRESULT GetType(LONG* type) override;
  HRESULT GetParent(IDispatch** parent) override;
  HRESULT GetLinkedToFile(VARIANT_BOOL* linked) override;
  HRESULT GetName(BSTR* name) override;
  HRESULT GetHealthStatus(LONG* status) override;
  HRESULT GetClassFlag(VARIANT_BOOL* flag) override;
  HRESULT DeleteComponent() override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  virtual HRESULT GetDefinition(IDispatch** result);
  virtual HRESULT SetDefinition(IDispatch* definition);
  virtual HRESULT GetSuppressLinkToFile(VARIANT_BOOL* suppressed);
  virtual HRESULT SetSuppressLinkToFile(VARIANT_BOOL suppressed);

  // Whether the kind refuses to change an import of a file of a newer release.
  virtual bool RefusesFutureFiles() const { return true; }
};

// The one definition of a component, made on first use while the link is live: S_FALSE and
// none while it is not.
template <class Definition>
HRESULT KxGetLiveDefinition(CKxImportedComponentBase& component, KxChild<Definition>& child,
                            CComPtr<Definition>& definition) {
  definition.Release();
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(component.GetNode(collector));
  KX_REQUIRE(component.IsLinkLive(*collector), S_FALSE);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(component.GetRoot(root));
  definition = child.GetOrCreate(component, Definition::kAttached);
  return definition ? S_OK : E_OUTOFMEMORY;
}

// One kind of imported component; seen through an occurrence it answers `Proxy`, and so does
// every interface that it extends.
template <class Plain, class Proxy, class Base = CKxImportedComponentBase>
class CKxImportedComponent : public CKxReferenceComponent<Plain, Proxy, Base> {
  using Kind = CKxReferenceComponent<Plain, Proxy, Base>;

 public:
  using Kind::Kind;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (iid == IidOf<ImportedComponent>() || iid == IidOf<Plain>())
      return Kind::InternalQueryInterface(IidOf<IDispatch>(), result);
    return Kind::InternalQueryInterface(iid, result);
  }
};

// A model imported through a translator other than those of building models.
class CKxImportedGenericComponentBase : public CKxImportedComponentBase {
 public:
  using CKxImportedComponentBase::CKxImportedComponentBase;

  LONG TypeCode() const override {
    return InContext() ? kImportedGenericComponentProxyObject : kImportedGenericComponentObject;
  }

 protected:
  HRESULT GetDefinition(IDispatch** result) override;

 private:
  KxChild<CKxImportedGenericComponentDefinition> definition_;
};

class CKxImportedGenericComponent final
    : public CKxImportedComponent<ImportedGenericComponent, ImportedGenericComponentProxy,
                                  CKxImportedGenericComponentBase> {
 public:
  using CKxImportedComponent::CKxImportedComponent;
};
