/*
 * Lets clients read and set the inputs of a template, each through an object of its kind. The
 * collection lists the ids that belong to the definition's present handle, and get_Item wraps one
 * id with its handle and position. When the definition renews its handle the old id no longer
 * serves, so each use goes through FindId, which finds the id again by position. Changes are
 * accepted only while the definition is current and was made from a file. For placed features, a
 * parameter input answers from the model's own parameter instead.
 */
#include "tabledriven/qstamp/qstamp_inputs.h"

#include <array>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "idl/parameters/parameter.h"
#include "parameters/units/units_of_measure.h"
#include "parameters/units/value_text.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "tabledriven/qstamp/qstamp_definition.h"
#include "tablemodel/qstamp.h"

namespace {

// A text of the service as a new string: E_OUTOFMEMORY when it cannot be made.
HRESULT TextOut(const std::wstring& text, BSTR* result) {
  // A copy that succeeds but yields a null string counts as a failure too, so S_OK from here means
  // there is a string.
  return SUCCEEDED(CopyToBstr(text, result)) && *result ? S_OK : E_OUTOFMEMORY;
}

// The object of an input of the kind; null for a code that names no kind.
CComPtr<IDispatch> MakeInput(LONG kind, CKxqStampInputs& inputs, ULONGLONG handle,
                             std::size_t position, ULONGLONG id) {
  // Handle, position and id go into the object together, for FindId to use once the handle
  // changes. An unknown kind and a failed allocation both give null, so get_Item answers
  // E_OUTOFMEMORY to either.
  switch (static_cast<KxqStampInputKind>(kind)) {
    case KxqStampInputKind::kParameter:
      return CComQIPtr<IDispatch>(KxNew<CKxqStampParameterInput>(inputs, handle, position, id));
    case KxqStampInputKind::kEntity:
      return CComQIPtr<IDispatch>(KxNew<CKxqStampEntityInput>(inputs, handle, position, id));
    case KxqStampInputKind::kWorkPlane:
      return CComQIPtr<IDispatch>(KxNew<CKxqStampWorkPlaneInput>(inputs, handle, position, id));
    case KxqStampInputKind::kSketchPlane:
      return CComQIPtr<IDispatch>(KxNew<CKxqStampSketchPlaneInput>(inputs, handle, position, id));
    case KxqStampInputKind::kVector:
      return CComQIPtr<IDispatch>(KxNew<CKxqStampVectorInput>(inputs, handle, position, id));
  }
  return {};
}

}  // namespace

// The collection.

CKxqStampInputs::CKxqStampInputs(CKxqStampDefinition& definition) : KxAutomation(definition) {}

// The ids belong to the handle returned with them, and must be listed again for another one.
// Finding the handle may renew it, and its failure is passed on unchanged, so E_OUTOFMEMORY still
// reaches the client.
HRESULT CKxqStampInputs::ListInputIds(ULONGLONG& handle, std::vector<ULONGLONG>& ids) {
  ids.clear();
  KX_TRY(Definition().FindDefinitionHandle(handle));
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(Definition().GetTableService(service)), E_FAIL);
  return service->ListStampInputs(handle, ids);
}

HRESULT CKxqStampInputs::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  ULONGLONG handle = 0;
  std::vector<ULONGLONG> ids;
  KX_TRY(ListInputIds(handle, ids));
  *result = static_cast<LONG>(ids.size());
  return S_OK;
}

// Clients count from 1 and the ids from 0: index 3 takes ids[2], and is refused when there are
// only two ids. Each call makes a new object, so asking twice for one index gives two objects for
// the same input.
HRESULT CKxqStampInputs::get_Item(LONG index, qStampInput** result) {
  KX_REQUIRE(index >= 1 && result, E_INVALIDARG);
  *result = nullptr;
  ULONGLONG handle = 0;
  std::vector<ULONGLONG> ids;
  KX_TRY(ListInputIds(handle, ids));
  KX_TRY(KxRequirePosition(index, ids.size(), L"index"));
  const auto position = static_cast<std::size_t>(index - 1);
  const ULONGLONG id = ids[position];
  KX_REQUIRE(id, E_FAIL);
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(Definition().GetTableService(service)), E_FAIL);
  LONG kind = 0;
  KX_TRY(service->GetStampInputKind(id, kind));
  const CComPtr<IDispatch> input = MakeInput(kind, *this, handle, position, id);
  KX_REQUIRE(input, E_OUTOFMEMORY);
  return input->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxqStampInputs::get__NewEnum(IUnknown** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  LONG count = 0;
  KX_TRY(get_Count(&count));
  // All items are made before the enumerator, which therefore walks a fixed list. One input that
  // fails ends the whole call, and no partial list is handed out.
  KxObjectList items;
  for (LONG position = 1; position <= count; ++position) {
    CComPtr<qStampInput> input;
    KX_TRY(get_Item(position, &input));
    items.push_back(CComQIPtr<IUnknown>(input));
  }
  return KxMakeEnumVariant(items, result);
}

// What every input shares.

HRESULT CKxqStampInputBase::CheckCurrent() {
  return Definition().IsCurrent() ? S_OK : E_FAIL;
}

bool CKxqStampInputBase::IsFresh() {
  return Definition().IsFresh();
}

// Guards the setters: an input can be changed only in the transaction that made its definition,
// and only if that definition came from a file. One of a placed qStamp passes the first test and
// fails the second.
HRESULT CKxqStampInputBase::CheckFresh() {
  KX_TRY(CheckCurrent());
  return IsFresh() ? S_OK : E_FAIL;
}

HRESULT CKxqStampInputBase::GetService(IKxTableService*& service) {
  return Definition().GetTableService(service);
}

// While the handle is unchanged, the stored id is returned as it is. Otherwise the position
// decides: an input with position 2, handle 7 and id 31 that meets handle 9 with the ids 40, 41
// and 42 takes id 42 and remembers it with 9.
HRESULT CKxqStampInputBase::FindId(ULONGLONG& id) {
  id = 0;
  ULONGLONG handle = 0;
  KX_TRY(Definition().FindDefinitionHandle(handle));
  if (handle != handle_) {
    std::vector<ULONGLONG> ids;
    KX_TRY(OwnerAs<CKxqStampInputs>().ListInputIds(handle, ids));
    KX_REQUIRE(position_ < ids.size() && ids[position_], E_FAIL);
    // A template put in the placed qStamp's place may have another kind of input there.
    IKxTableService* service = nullptr;
    KX_REQUIRE(SUCCEEDED(GetService(service)), E_FAIL);
    LONG kind = 0;
    // The service's kind code is compared with the object's TypeCode, so the two numberings must
    // stay equal.
    KX_REQUIRE(SUCCEEDED(service->GetStampInputKind(ids[position_], kind)) && kind == TypeCode(),
               E_FAIL);
    // Both fields change together and only after the checks, so a failure keeps the old pair and
    // the next call searches again.
    id_ = ids[position_];
    handle_ = handle;
  }
  id = id_;
  return S_OK;
}

HRESULT CKxqStampInputBase::GetServiceAndId(IKxTableService*& service, ULONGLONG& id) {
  KX_TRY(GetService(service));
  return FindId(id);
}

// Unlike GetText and GetCode, this does not ask whether the definition is current, so an input of
// a file is not refused its name merely because the transaction has ended.
HRESULT CKxqStampInputBase::GetName(BSTR* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(id_, E_FAIL);
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetService(service)), E_FAIL);
  ULONGLONG id = 0;
  KX_TRY(FindId(id));
  std::wstring name;
  KX_TRY(service->GetStampInputName(id, name));
  return TextOut(name, result);
}

HRESULT CKxqStampInputBase::GetText(BSTR* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(id_, E_FAIL);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  std::wstring text;
  KX_TRY(service->GetStampInputText(id, text));
  // Here a null string after a successful copy is passed on, where TextOut would report
  // E_OUTOFMEMORY.
  KX_REQUIRE(SUCCEEDED(CopyToBstr(text, result)), E_OUTOFMEMORY);
  return S_OK;
}

HRESULT CKxqStampInputBase::GetCode(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  ULONG code = 0;
  KX_REQUIRE(SUCCEEDED(service->GetStampInputCode(id, code)), E_FAIL);
  *result = static_cast<LONG>(code);
  return S_OK;
}

// S_OK with null has two meanings: nothing has been picked, or the definition was not made from a
// file and shows no picks. A picked model object is turned by the factory into the object that
// clients see.
HRESULT CKxqStampInputBase::GetPick(KxStampInputObject which, IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_TRY(CheckCurrent());
  if (!IsFresh())
    return S_OK;
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  RSeIDed* picked = nullptr;
  KX_TRY(service->GetStampInputObject(id, which, picked));
  if (!picked)
    return S_OK;
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(picked, KX_IID_AND_OUT(result));
}

// Null is refused, so a pick can be replaced but not cleared through here. The refusals carry no
// argument name, as the entity, plane and vector properties all come this way.
HRESULT CKxqStampInputBase::PutPick(KxStampInputObject which, IDispatch* object) {
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_TRY(CheckFresh());
  // The service takes the model's object, not the automation object around it, so an object with
  // nothing of the model behind it is refused.
  RSeIDed* picked = KxGetInternalObject(object);
  KX_REQUIRE(picked, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                      L"an object of the model"));
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  return service->SetStampInputObject(id, which, picked);
}

// Where GetPick answers a placed qStamp with null, a flag has no such empty value, and the read
// fails.
HRESULT CKxqStampInputBase::GetFreshFlag(KxStampInputFlag which, VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  bool flag = false;
  KX_TRY(service->GetStampInputFlag(id, which, flag));
  *result = flag ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxqStampInputBase::PutFreshFlag(KxStampInputFlag which, VARIANT_BOOL value) {
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  // Any nonzero value counts as true, so VARIANT_TRUE, which is -1, and a plain 1 both set the
  // flag.
  return service->SetStampInputFlag(id, which, value != VARIANT_FALSE);
}

// The kinds.

HRESULT CKxqStampEntityInput::get_Entity(IDispatch** result) {
  return GetPick(KxStampInputObject::kEntity, result);
}

HRESULT CKxqStampEntityInput::put_Entity(IDispatch* entity) {
  return PutPick(KxStampInputObject::kEntity, entity);
}

HRESULT CKxqStampSketchPlaneInput::get_Plane(IDispatch** result) {
  return GetPick(KxStampInputObject::kSketchPlane, result);
}

HRESULT CKxqStampSketchPlaneInput::put_Plane(IDispatch* plane) {
  return PutPick(KxStampInputObject::kSketchPlane, plane);
}

// Point and direction are plain values and not model objects as in put_Plane, so what reaches the
// service is the geometry read from their value interfaces. An object that holds no value of the
// wanted type is turned down by its own QueryInterface.
HRESULT CKxqStampSketchPlaneInput::SetPlacement(IDispatch* point, IDispatch* direction,
                                                double offset) {
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotGiven));
  KX_REQUIRE(direction, KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kNotGiven));
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  KX_TRY(service->SetStampInputOffset(id, offset));
  CComPtr<IKxValue<ZmGePoint3d>> origin;
  KX_TRY(point->QueryInterface(IidOf<IKxValue<ZmGePoint3d>>(), reinterpret_cast<void**>(&origin)));
  CComPtr<IKxValue<ZmGeVector3d>> toward;
  KX_TRY(direction->QueryInterface(IidOf<IKxValue<ZmGeVector3d>>(),
                                   reinterpret_cast<void**>(&toward)));
  return service->SetStampInputPlacement(id, origin->GetValue(), toward->GetValue());
}

// This kind, the work plane and the vector each pass their own KxStampInputFlag. Getter and setter
// of one kind must name the same flag, or a client would not read back what it set.
HRESULT CKxqStampSketchPlaneInput::get_Flag(VARIANT_BOOL* result) {
  return GetFreshFlag(KxStampInputFlag::kSketchPlane, result);
}

HRESULT CKxqStampSketchPlaneInput::put_Flag(VARIANT_BOOL value) {
  return PutFreshFlag(KxStampInputFlag::kSketchPlane, value);
}

HRESULT CKxqStampWorkPlaneInput::get_Plane(IDispatch** result) {
  return GetPick(KxStampInputObject::kWorkPlane, result);
}

HRESULT CKxqStampWorkPlaneInput::put_Plane(IDispatch* plane) {
  return PutPick(KxStampInputObject::kWorkPlane, plane);
}

HRESULT CKxqStampWorkPlaneInput::get_Flag(VARIANT_BOOL* result) {
  return GetFreshFlag(KxStampInputFlag::kWorkPlane, result);
}

HRESULT CKxqStampWorkPlaneInput::put_Flag(VARIANT_BOOL value) {
  return PutFreshFlag(KxStampInputFlag::kWorkPlane, value);
}

HRESULT CKxqStampVectorInput::get_Vector(IDispatch** result) {
  return GetPick(KxStampInputObject::kVector, result);
}

// A direction is picked as an entity is; what it reads back is kept apart.
HRESULT CKxqStampVectorInput::put_Vector(IDispatch* vector) {
  return PutPick(KxStampInputObject::kEntity, vector);
}

HRESULT CKxqStampVectorInput::get_Flag(VARIANT_BOOL* result) {
  return GetFreshFlag(KxStampInputFlag::kVector, result);
}

HRESULT CKxqStampVectorInput::put_Flag(VARIANT_BOOL value) {
  return PutFreshFlag(KxStampInputFlag::kVector, value);
}

// A parameter.

HRESULT CKxqStampParameterInput::GetUnits(CComVariant& units) {
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  std::wstring text;
  KX_TRY(service->GetStampInputUnits(id, text));
  units = CComVariant(text.c_str());
  // A string that could not be allocated leaves the variant with a type other than VT_BSTR, and
  // that is the only sign of it here.
  return units.vt == VT_BSTR ? S_OK : E_OUTOFMEMORY;
}

// Works the text out with the document's units of measure and the unit that the service names for
// this input. Besides giving get_Value its number, it is the test a new text has to pass in
// put_Expression.
HRESULT CKxqStampParameterInput::Evaluate(BSTR expression, double& value) {
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  CComPtr<CKxUnitsOfMeasure> measures;
  KX_TRY(factory->PerDocument(measures));
  CComVariant units;
  KX_TRY(GetUnits(units));
  return measures->GetValueFromExpression(expression, units, &value);
}

// The reverse of GetPick: an input of a file has no parameter in the model and gives S_OK with
// null, while for a placed feature or a component a missing parameter is an error.
HRESULT CKxqStampParameterInput::get_Parameter(Parameter** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  *result = nullptr;
  if (IsFresh())
    return S_OK;
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  RSeIDed* parameter = nullptr;
  KX_REQUIRE(SUCCEEDED(service->GetStampInputParameter(id, parameter)) && parameter, E_FAIL);
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(parameter, KX_IID_AND_OUT(result));
}

HRESULT CKxqStampParameterInput::get_ParameterText(BSTR* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  std::wstring text;
  KX_TRY(service->GetStampInputParameterText(id, text));
  return TextOut(text, result);
}

HRESULT CKxqStampParameterInput::get_Expression(BSTR* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_TRY(CheckCurrent());
  // For a definition of a file the service holds the text. Otherwise the model's parameter does,
  // so a later change to that parameter shows here.
  if (!IsFresh()) {
    CComPtr<Parameter> parameter;
    KX_TRY(get_Parameter(&parameter));
    KX_REQUIRE(parameter, E_FAIL);
    return parameter->get_Expression(result);
  }
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  std::wstring text;
  KX_TRY(service->GetStampInputExpression(id, text));
  return TextOut(text, result);
}

// An expression that does not evaluate in the input's units never reaches the service.
HRESULT CKxqStampParameterInput::put_Expression(BSTR expression) {
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  KX_REQUIRE(!BstrView(expression).empty(), E_INVALIDARG);
  double value = 0.0;
  KX_REQUIRE(SUCCEEDED(Evaluate(expression, value)), E_FAIL);
  return service->SetStampInputExpression(id, BstrView(expression));
}

// Tells whether the input is linked. Unlike the flags of the other kinds, it can be read for a
// placed qStamp as well.
HRESULT CKxqStampParameterInput::get_Flag(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  bool linked = false;
  KX_TRY(service->IsStampInputLinked(id, linked));
  *result = linked ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxqStampParameterInput::get_ListCount(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  std::vector<std::wstring> items;
  KX_TRY(service->GetStampInputList(id, items));
  *result = static_cast<LONG>(items.size());
  return S_OK;
}

HRESULT CKxqStampParameterInput::get_ListItem(LONG index, BSTR* result) {
  KX_REQUIRE(index >= 1 && result, E_INVALIDARG);
  *result = nullptr;
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  std::vector<std::wstring> items;
  KX_TRY(service->GetStampInputList(id, items));
  // The index is at least 1 by now, so the cast to an unsigned type cannot wrap. With three items,
  // index 3 gives items[2] and index 4 is refused.
  KX_REQUIRE(static_cast<std::size_t>(index) <= items.size(), E_INVALIDARG);
  return TextOut(items[static_cast<std::size_t>(index - 1)], result);
}

HRESULT CKxqStampParameterInput::GetStrings(BSTR* first, BSTR* second, BSTR* third, BSTR* fourth) {
  KX_REQUIRE(first && second && third && fourth, E_INVALIDARG);
  const std::array<BSTR*, 4> outs = {first, second, third, fourth};
  for (BSTR* out : outs)
    *out = nullptr;
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  std::array<std::wstring, 4> strings;
  KX_TRY(service->GetStampInputStrings(id, strings));
  // The copies are held here and handed out only when all four exist. If the third cannot be made,
  // the first two are freed on return and the caller's pointers stay null.
  std::array<CComBSTR, 4> made;
  for (std::size_t index = 0; index < strings.size(); ++index)
    KX_TRY(TextOut(strings[index], &made[index]));
  for (std::size_t index = 0; index < outs.size(); ++index)
    *outs[index] = made[index].Detach();
  return S_OK;
}

HRESULT CKxqStampParameterInput::get_Setting(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckFresh());
  IKxTableService* service = nullptr;
  ULONGLONG id = 0;
  KX_TRY(GetServiceAndId(service, id));
  return service->GetStampInputSetting(id, *result);
}

HRESULT CKxqStampParameterInput::get_Value(double* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  // A placed feature's parameter gives its value as a variant, which is converted to a double. An
  // input of a file stores no number, so its expression is evaluated at each read and the value
  // follows the last text set.
  if (!IsFresh()) {
    CComPtr<Parameter> parameter;
    KX_TRY(get_Parameter(&parameter));
    KX_REQUIRE(parameter, E_FAIL);
    CComVariant value;
    KX_TRY(parameter->get_Value(&value));
    return KxConvertVariant(value, *result);
  }
  CComBSTR expression;
  KX_TRY(get_Expression(&expression));
  KX_REQUIRE(expression.m_str, E_INVALIDARG);
  return Evaluate(expression, *result);
}

// The number is stored as text: it is written out in the input's units and passed to
// put_Expression, which evaluates that text before the service gets it. Both ways of setting an
// input thus meet the same checks.
HRESULT CKxqStampParameterInput::put_Value(double value) {
  KX_TRY(CheckFresh());
  KX_REQUIRE(Factory(), E_FAIL);
  CComVariant units;
  KX_TRY(GetUnits(units));
  std::wstring text;
  KX_TRY(KxFormatExactValue(*Factory(), value, units, text));
  CComBSTR expression;
  KX_TRY(CopyToBstr(text, &expression));
  return put_Expression(expression);
}
