#pragma once

#include "core/node_object.h"
#include "core/serve.h"
#include "core/twin.h"
#include "idl/components/reference_components.h"
#include "idl/components/reference_components_serve.h"

class RDxDerivedAssembly;
class RDxDerivedPart;
class RDxSkaldCollector;

// What every component that brings another document or file into this one is, whatever its kind:
// the link to what it was made from, the descriptors of that, its health, its key and companion.
// A kind overrides the operations whose answers are its own; each member of `ReferenceComponent`
// checks its out pointer and calls the operation of its name.
class CKxReferenceComponentBase : public KxNodeObject {
 public:
  CKxReferenceComponentBase(KxObject& owner, RSeIDed* component,
                            IKxComponentOccurrence* occurrence);

  HRESULT get_Type(LONG* type);
  HRESULT get_Parent(IDispatch** parent);
  HRESULT get_LinkedToFile(VARIANT_BOOL* linked);
  HRESULT get_ReferencedDocumentDescriptor(IDispatch** descriptor);
  HRESULT get_CompanionObject(Companion** companion);
  HRESULT get_HealthStatus(LONG* status);
  HRESULT get_Name(BSTR* name);
  HRESULT get_ClassFlag(VARIANT_BOOL* flag);
  HRESULT get_ReferencedFileDescriptor(IDispatch** descriptor);
  HRESULT Delete() { return DeleteComponent(); }
  HRESULT BreakLinkToFile() { return BreakLink(); }
  HRESULT put_CreatorFlag(VARIANT_BOOL flag) { return SetCreatorFlag(flag); }

  // The casts of the model component to the kinds of derived collector: null for another kind,
  // E_FAIL while the component is gone.
  HRESULT GetDerivedPartCollector(RDxDerivedPart*& collector) const;
  HRESULT GetDerivedAssemblyCollector(RDxDerivedAssembly*& collector) const;
  HRESULT GetSkaldCollector(RDxSkaldCollector*& collector) const;

  LONG TypeCode() const override { return kReferenceComponentObject; }

 protected:
  // The operations of a kind. The defaults are those of a component of no kind.
  virtual HRESULT GetType(LONG* type);
  virtual HRESULT GetParent(IDispatch** parent);
  virtual HRESULT DeleteComponent();
  virtual HRESULT GetLinkedToFile(VARIANT_BOOL* linked);
  virtual HRESULT GetName(BSTR* name);
  virtual HRESULT BreakLink();
  virtual HRESULT GetHealthStatus(LONG* status);
  virtual HRESULT GetClassFlag(VARIANT_BOOL* flag);
  HRESULT SetCreatorFlag(VARIANT_BOOL flag);

 private:
  enum class Descriptor { kDocument, kFile };

  HRESULT GetDescriptor(Descriptor kind, IDispatch** descriptor);
};

// One kind of reference component, whose shared members the base serves; seen through an
// occurrence it answers `Proxy`.
template <class Plain, class Proxy, class Base = CKxReferenceComponentBase>
class CKxReferenceComponent : public KxServe<Plain, Base, KxTwin<Base, Plain, Proxy>> {
  using Served = KxServe<Plain, Base, KxTwin<Base, Plain, Proxy>>;

 public:
  using Interface = Plain;
  using Served::Served;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    // The shared interface is the one that the object shows in its context.
    if (iid == IidOf<ReferenceComponent>())
      return Served::InternalQueryInterface(IidOf<IDispatch>(), result);
    return Served::InternalQueryInterface(iid, result);
  }
};
