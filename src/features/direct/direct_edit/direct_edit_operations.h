#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "core/ref_context_key.h"
#include "core/serve.h"
#include "core/twin.h"
#include "dsgmodel/feature.h"
#include "idl/features/direct/direct_edit.h"
#include "idl/features/direct/direct_edit_serve.h"

class CKxDirectEditFeature;
class CKxDirectEditOperations;
class CKxPartFeatures;

// One operation of a direct edit, whatever its kind: a feature gathered under the edit's group.
class CKxDirectEditOperationBase : public KxNodeObject {
 public:
  CKxDirectEditOperationBase(CKxDirectEditOperations& owner, RDxFeature* operation,
                             IKxComponentOccurrence* occurrence);

  HRESULT get_Faces(Faces** result);
  HRESULT get_Name(BSTR* name);
  HRESULT get_OperationType(DirectEditOperationTypeEnum* type);
  HRESULT get_Parent(DirectEditFeature** result);
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second, VARIANT_BOOL third);

 protected:
  CKxDirectEditOperations& Operations() const;
};

// An operation of one kind: `Plain` and `Proxy` are its interfaces. Seen through an occurrence it
// answers the shared proxy interface too, which its own proxy extends without adding a member.
template <class Plain, class Proxy>
class CKxDirectEditOperation : public KxServe<DirectEditOperation, CKxDirectEditOperationBase,
                                              KxTwin<CKxDirectEditOperationBase, Plain, Proxy>> {
  using Served = KxServe<DirectEditOperation, CKxDirectEditOperationBase,
                         KxTwin<CKxDirectEditOperationBase, Plain, Proxy>>;

 public:
  using Served::Served;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (this->InContext() && iid == IidOf<DirectEditOperationProxy>()) {
      return this->template Offer<Proxy>(IidOf<Proxy>(), result) ? S_OK : E_NOINTERFACE;
    }
    return Served::InternalQueryInterface(iid, result);
  }
};

// The operation object's class of each kind.
#define KX_DIRECT_EDIT_OPERATION(Kind)                                    \
  class CKxDirectEdit##Kind##Operation final                              \
      : public CKxDirectEditOperation<DirectEdit##Kind##Operation,        \
                                      DirectEdit##Kind##OperationProxy> { \
   public:                                                                \
    using CKxDirectEditOperation::CKxDirectEditOperation;                 \
    LONG TypeCode() const override {                                      \
      return InContext() ? kDirectEdit##Kind##OperationProxyObject        \
                         : kDirectEdit##Kind##OperationObject;            \
    }                                                                     \
  }

KX_DIRECT_EDIT_OPERATION(Move);
KX_DIRECT_EDIT_OPERATION(Rotate);
KX_DIRECT_EDIT_OPERATION(Size);
KX_DIRECT_EDIT_OPERATION(Delete);
KX_DIRECT_EDIT_OPERATION(Scale);

#undef KX_DIRECT_EDIT_OPERATION

// The operations of a direct edit, in browser order, transformations among them. An operation of
// a kind that has no class is counted, but cannot be handed out.
class CKxDirectEditOperations final
    : public KxCollection<KxAutomation<KxObject, DirectEditOperations>, DirectEditOperation,
                          RDxNode*> {
 public:
  explicit CKxDirectEditOperations(CKxDirectEditFeature& feature);

  LONG TypeCode() const override { return kDirectEditOperationsObject; }

  CKxDirectEditFeature& Feature() const;
  IKxComponentOccurrence* Occurrence() const;

  // The one object of an operation in a context. E_FAIL for a child that is no feature, or one of
  // a kind that has no class.
  HRESULT GetOperationObject(RDxNode* child, IKxComponentOccurrence* context, REFIID iid,
                             void** result);

 private:
  HRESULT ListItems(Entries& children) override;
  HRESULT WrapItem(RDxNode* const& child, DirectEditOperation** result) override;
  KxItemNames NamesOf(RDxNode* const& child) override;

  KxCache<KxRefContextKey, CKxDirectEditOperationBase> operations_;
};

// The object of an operation of a direct edit, as the factory hands it out.
HRESULT KxGetDirectEditOperationObject(CKxPartFeatures& hub, RDxFeature* operation,
                                       IKxComponentOccurrence* context, REFIID iid, void** result);
