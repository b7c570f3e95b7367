#pragma once

#include <cstddef>
#include <vector>

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/tabledriven/qstamp.h"
#include "platform/atl/com_variant.h"
#include "tablesvc/table_service.h"

class CKxqStampDefinition;

// The inputs of a qStamp definition, in the template's order. It holds nothing but its
// definition: each call asks the table service for the inputs afresh, and makes new objects.
class CKxqStampInputs final : public KxAutomation<XObjectSupport, qStampInputs> {
 public:
  explicit CKxqStampInputs(CKxqStampDefinition& definition);

  LONG TypeCode() const override { return kqStampInputsObject; }

  CKxqStampDefinition& Definition() const { return OwnerAs<CKxqStampDefinition>(); }

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(LONG index, qStampInput** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

  // The ids of the inputs under the definition's handle for the present transaction.
  HRESULT ListInputIds(ULONGLONG& handle, std::vector<ULONGLONG>& ids);
};

// What every input of a qStamp is: the table service's id of it, under its collection. Every
// value is the service's. A placed qStamp's definition takes a new handle after each transaction,
// and the ids with it, so the input finds its id again by its place in the list.
class CKxqStampInputBase : public XObjectSupport {
 public:
  CKxqStampInputBase(CKxqStampInputs& inputs, ULONGLONG handle, std::size_t position, ULONGLONG id)
      : XObjectSupport(KxOwner(inputs)), handle_(handle), position_(position), id_(id) {}

 protected:
  HRESULT GetName(BSTR* result);
  HRESULT GetText(BSTR* result);
  HRESULT GetCode(LONG* result);

  CKxqStampDefinition& Definition() const { return OwnerAs<CKxqStampInputs>().Definition(); }
  // E_FAIL once the definition's transaction has ended.
  HRESULT CheckCurrent();
  // E_FAIL unless the definition is current and was made from a file.
  HRESULT CheckFresh();
  bool IsFresh();
  HRESULT GetService(IKxTableService*& service);
  // The input's id under the definition's present handle: E_FAIL when it has none or the input
  // is gone from it (another kind of input in its place included), E_OUTOFMEMORY when memory runs
  // out on the way.
  HRESULT FindId(ULONGLONG& id);
  // The service and the id.
  HRESULT GetServiceAndId(IKxTableService*& service, ULONGLONG& id);

  // What a user picks: read on a fresh definition, null on a placed qStamp's.
  HRESULT GetPick(KxStampInputObject which, IDispatch** result);
  HRESULT PutPick(KxStampInputObject which, IDispatch* object);
  HRESULT GetFreshFlag(KxStampInputFlag which, VARIANT_BOOL* result);
  HRESULT PutFreshFlag(KxStampInputFlag which, VARIANT_BOOL value);

  ULONGLONG handle_;
  const std::size_t position_;
  ULONGLONG id_;
};

// One kind of input, whose shared members the base answers.
template <class Interface>
class CKxqStampInput : public KxAutomation<CKxqStampInputBase, Interface> {
 public:
  using KxAutomation<CKxqStampInputBase, Interface>::KxAutomation;

  HRESULT get_Name(BSTR* result) override { return this->GetName(result); }
  HRESULT get_Text(BSTR* result) override { return this->GetText(result); }
  HRESULT get_Code(LONG* result) override { return this->GetCode(result); }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    // The shared interface is the kind's own.
    if (iid == IidOf<qStampInput>())
      return KxAutomation<CKxqStampInputBase, Interface>::InternalQueryInterface(IidOf<Interface>(),
                                                                                 result);
    return KxAutomation<CKxqStampInputBase, Interface>::InternalQueryInterface(iid, result);
  }
};

class CKxqStampEntityInput final : public CKxqStampInput<qStampEntityInput> {
 public:
  using CKxqStampInput::CKxqStampInput;

  LONG TypeCode() const override { return kqStampEntityInputObject; }

  HRESULT get_Entity(IDispatch** result) override;
  HRESULT put_Entity(IDispatch* entity) override;
};

class CKxqStampSketchPlaneInput final : public CKxqStampInput<qStampSketchPlaneInput> {
 public:
  using CKxqStampInput::CKxqStampInput;

  LONG TypeCode() const override { return kqStampSketchPlaneInputObject; }

  HRESULT get_Plane(IDispatch** result) override;
  HRESULT put_Plane(IDispatch* plane) override;
  HRESULT SetPlacement(IDispatch* point, IDispatch* direction, double offset) override;
  HRESULT get_Flag(VARIANT_BOOL* result) override;
  HRESULT put_Flag(VARIANT_BOOL value) override;
};

class CKxqStampWorkPlaneInput final : public CKxqStampInput<qStampWorkPlaneInput> {
 public:
  using CKxqStampInput::CKxqStampInput;

  LONG TypeCode() const override { return kqStampWorkPlaneInputObject; }

  HRESULT get_Plane(IDispatch** result) override;
  HRESULT put_Plane(IDispatch* plane) override;
  HRESULT get_Flag(VARIANT_BOOL* result) override;
  HRESULT put_Flag(VARIANT_BOOL value) override;
};

class CKxqStampVectorInput final : public CKxqStampInput<qStampVectorInput> {
 public:
  using CKxqStampInput::CKxqStampInput;

  LONG TypeCode() const override { return kqStampVectorInputObject; }

  HRESULT get_Vector(IDispatch** result) override;
  HRESULT put_Vector(IDispatch* vector) override;
  HRESULT get_Flag(VARIANT_BOOL* result) override;
  HRESULT put_Flag(VARIANT_BOOL value) override;
};

// A parameter of the qStamp: on a definition of a file, the expression that placing will give
// it; on a placed qStamp's, the placed parameter itself.
class CKxqStampParameterInput final : public CKxqStampInput<qStampParameterInput> {
 public:
  using CKxqStampInput::CKxqStampInput;

  LONG TypeCode() const override { return kqStampParameterInputObject; }

  HRESULT get_Parameter(Parameter** result) override;
  HRESULT get_ParameterText(BSTR* result) override;
  HRESULT get_Expression(BSTR* result) override;
  HRESULT put_Expression(BSTR expression) override;
  HRESULT get_Flag(VARIANT_BOOL* result) override;
  HRESULT get_ListCount(LONG* result) override;
  HRESULT get_ListItem(LONG index, BSTR* result) override;
  HRESULT GetStrings(BSTR* first, BSTR* second, BSTR* third, BSTR* fourth) override;
  HRESULT get_Setting(LONG* result) override;
  HRESULT get_Value(double* result) override;
  HRESULT put_Value(double value) override;

 private:
  // The value of an expression in the input's units, in database units: E_FAIL for one that
  // does not evaluate.
  HRESULT Evaluate(BSTR expression, double& value);
  HRESULT GetUnits(CComVariant& units);
};
