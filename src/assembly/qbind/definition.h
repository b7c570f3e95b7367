#pragma once

#include "asmmodel/qbind/qbind.h"
#include "assembly/qbind/kinds.h"
#include "core/node_object.h"
#include "core/serve.h"
#include "core/twin.h"
#include "idl/assembly/qbind_serve.h"

class CKxqBindDefinitions;

// What every connection half is, whatever its kind, seen in its own document or through an
// occurrence of it. Each kind's interface declares only the members that the kind has.
class CKxqBindDefinitionBase : public KxNodeObject {
 public:
  CKxqBindDefinitionBase(CKxqBindDefinitions& owner, RDxCompInterfaceDefinition& definition,
                         IKxComponentOccurrence* occurrence);

  CKxqBindDefinitions& Owner() const;
  // E_FAIL once the half is gone.
  HRESULT GetDefinition(RDxCompInterfaceDefinition*& definition) const {
    return GetNode(definition);
  }

  HRESULT Delete();
  HRESULT get_Name(BSTR* name);
  HRESULT get_AuxiliaryName(BSTR* name);
  HRESULT put_Name(BSTR name);
  HRESULT get_IntegerValue(LONG* value);
  HRESULT put_IntegerValue(LONG value);
  HRESULT get_StateFlag(VARIANT_BOOL* flag);
  HRESULT put_StateFlag(VARIANT_BOOL flag);
  HRESULT get_CompanionObject(IDispatch** result);
  HRESULT get_StringList(VARIANT* list);
  HRESULT put_StringList(VARIANT list);
  HRESULT get_ReferencedDefinition(qBindDefinition** result);
  HRESULT get_Derived(VARIANT_BOOL* derived);
  HRESULT get_ReferenceComponent(IDispatch** result);
  HRESULT get_Exported(VARIANT_BOOL* exported);
  HRESULT put_Exported(VARIANT_BOOL exported);

  HRESULT get_Entity(IDispatch** result);
  HRESULT get_Flag(VARIANT_BOOL* flag);
  HRESULT get_GeometryType(LONG* type);
  HRESULT get_Offset(Parameter** result) { return GetValue(result); }
  HRESULT get_Angle(Parameter** result) { return GetValue(result); }
  HRESULT get_Ratio(Parameter** result) { return GetValue(result); }
  HRESULT get_Distance(Parameter** result) { return GetValue(result); }
  HRESULT get_Limits(ConstraintLimits** result);

  // A composite's members, seen as it is.
  HRESULT get_Item(LONG index, qBindDefinition** result);
  HRESULT get_Count(LONG* count);
  HRESULT get__NewEnum(IUnknown** result);
  HRESULT SetMemberOrder(IUnknown* members);

  HRESULT get_NativeObject(qBindDefinition** result);
  HRESULT get_ContainingOccurrence(IDispatch** result);
  HRESULT get_OccurrenceState(VARIANT_BOOL* state);

  // A parameter of the half's document as the client's `Parameter`.
  HRESULT GetParameterObject(const RDxReal& parameter, Parameter** result);

 protected:
  // The key of a half is its id, which stays with it through undo.
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  // A half has no transient key; its id is the only key it has.
  HRESULT TransientKeyImpl(ULONG* result) override;

 private:
  HRESULT GetValue(Parameter** result);
  HRESULT GetComposite(RDxCompInterfaceDefinition*& composite) const;
};

// One kind of connection half, whose members CKxqBindDefinitionBase serves.
template <class Plain, class Proxy>
class CKxqBindDefinitionOf
    : public KxServe<Proxy, CKxqBindDefinitionBase, KxTwin<CKxqBindDefinitionBase, Plain, Proxy>> {
  using Served =
      KxServe<Proxy, CKxqBindDefinitionBase, KxTwin<CKxqBindDefinitionBase, Plain, Proxy>>;

 public:
  CKxqBindDefinitionOf(CKxqBindDefinitions& owner, RDxCompInterfaceDefinition& definition,
                       IKxComponentOccurrence* occurrence, const KxqBindKind& kind)
      : Served(owner, definition, occurrence), kind_(kind) {}

  LONG TypeCode() const final { return this->InContext() ? kind_.proxyType : kind_.type; }

 protected:
  // Also answers `qBindDefinition`, whose members open every kind's interface.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if (iid == IidOf<qBindDefinition>())
      return Served::InternalQueryInterface(IidOf<IDispatch>(), result);
    return Served::InternalQueryInterface(iid, result);
  }

 private:
  const KxqBindKind& kind_;
};

// Makes the object of a half of a kind that has a class; null for any other or for want of memory.
CComPtr<CKxqBindDefinitionBase> KxMakeqBindDefinition(CKxqBindDefinitions& owner,
                                                      RDxCompInterfaceDefinition& definition,
                                                      IKxComponentOccurrence* occurrence);
