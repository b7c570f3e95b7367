#pragma once

#include "core/node_object.h"
#include "core/serve.h"
#include "core/twin.h"
#include "paramcore/constraint.h"

class IKxGdtService;
class RDxNode;

// What a GD&T object that is no annotation is, whatever its kind (a datum, a datum feature, a
// tolerance feature, a datum reference frame): one node of the document's annotations, seen
// directly or through an occurrence, and kept by the collection that lists its kind.
//
// A kind derives from CKxGdtObject, which puts the members below on its interfaces; each member
// answers as the kinds' shared rules say, and a kind adds only its own members.
class CKxGdtObjectBase : public KxNodeObject {
 public:
  // `owner` is the collection whose cache keeps the object.
  CKxGdtObjectBase(KxObject& owner, RDxConstraint* node, IKxComponentOccurrence* occurrence);

  // E_FAIL while the node, or its document, is gone.
  HRESULT GetConstraint(RDxConstraint*& node, HRESULT whenGone = E_FAIL) const {
    return GetNode(node, whenGone);
  }
  // The document's GD&T edits; E_FAIL without document, node or service.
  HRESULT GetGdtService(IKxGdtService*& service) const;

  // `ApplicationDispatch`: the application, as `Application` gives it.
  HRESULT get_ApplicationDispatch(IDispatch** result);
  // `Parent`: the component definition whose annotations these are, in the factory's
  // representation; E_FAIL without document.
  HRESULT get_Parent(IDispatch** result);
  // `HealthStatus`, by the node's state: up to date, or else edited or behind; sick; comatose;
  // else unknown. E_INVALIDARG while the node is gone.
  HRESULT get_HealthStatus(LONG* status);
  // `Name`: the browser label, or else the node's own name. E_INVALIDARG while the node is gone.
  HRESULT get_Name(BSTR* name);
  // `Name`: a new browser label, written by the GD&T service. E_INVALIDARG for a null name or
  // while the node is gone, E_FAIL without document.
  HRESULT put_Name(BSTR name);
  // `Delete`: the node, with what goes with it, as one edit of the document. S_OK and nothing
  // done once it is gone; E_FAIL without document.
  HRESULT Delete();

 protected:
  // The same node seen directly, from the collection that keeps it (CKxGdtObject says how).
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
  virtual HRESULT GetNativeObjectAs(REFIID iid, void** result) = 0;
};

// One kind of GD&T object: `Owner` is its collection (a KxGdtCollection), whose cache keeps it,
// `Plain` and `Proxy` its interfaces, `kPlainType` its type seen directly; seen through an
// occurrence, its type is that plus 0x70. A kind derives from this and adds its own members.
template <class Owner, class Plain, class Proxy, LONG kPlainType>
class CKxGdtObject
    : public KxServe<Plain, CKxGdtObjectBase, KxTwin<CKxGdtObjectBase, Plain, Proxy>> {
  using Served = KxServe<Plain, CKxGdtObjectBase, KxTwin<CKxGdtObjectBase, Plain, Proxy>>;

 public:
  using Interface = Plain;
  using Served::Served;

  LONG TypeCode() const final { return this->InContext() ? kPlainType + 0x70 : kPlainType; }

  // The collection that keeps the object.
  Owner& Collection() const { return this->template OwnerAs<Owner>(); }

 protected:
  HRESULT GetNativeObjectAs(REFIID iid, void** result) override {
    KX_CLEAR_OUT(result);
    RDxConstraint* node = nullptr;
    KX_TRY(this->GetConstraint(node));
    return Collection().GetObjectAs(node, nullptr, iid, result);
  }
};
