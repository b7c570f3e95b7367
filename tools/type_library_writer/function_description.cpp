/*
 * Translates the description of a member into the FUNCDESC form that type libraries use. Describe
 * fills in the function and then, for each parameter, has DescribeType build its type and
 * DescribePassing its flags and default. The result points into the arrays of the same object, so
 * they must stay in place and alive for as long as it is read.
 */
#include "type_library_writer/function_description.h"

#include "apikit/dispatch/coercion.h"
#include "apikit/early_return.h"

namespace {

INVOKEKIND InvokeKindOf(KxMemberKind kind) {
  switch (kind) {
    case KxMemberKind::kGet:
      return INVOKE_PROPERTYGET;
    case KxMemberKind::kPut:
      return INVOKE_PROPERTYPUT;
    case KxMemberKind::kPutRef:
      return INVOKE_PROPERTYPUTREF;
    default:
      return INVOKE_FUNC;
  }
}

USHORT FlagsOf(KxDirection direction) {
  switch (direction) {
    case KxDirection::kInOut:
      return PARAMFLAG_FIN | PARAMFLAG_FOUT;
    case KxDirection::kOut:
      return PARAMFLAG_FOUT;
    case KxDirection::kResult:
      return PARAMFLAG_FOUT | PARAMFLAG_FRETVAL;
    default:
      return PARAMFLAG_FIN;
  }
}

// Wine can write neither a double, a 64-bit integer nor an object as a default. The nearest float,
// the same number in 32 bits and the number 0 stand for them, and readers convert these to the
// parameter's type.
CComVariant StoredDefaultOf(const KxParameterDescription& parameter) {
  CComVariant value = KxDefaultOf(parameter);
  if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN)
    return 0;
  if (value.vt == VT_R8)
    value.ChangeType(VT_R4);
  if (value.vt == VT_I8 || value.vt == VT_UI8)
    value.ChangeType(VT_I4);
  return value;
}

}  // namespace

HRESULT FunctionDescription::Describe(const KxMemberDescription& member, bool isDispatched,
                                      const ReferenceMaker& makeReference) {
  function_.memid = member.dispid;
  function_.funckind = isDispatched ? FUNC_DISPATCH : FUNC_PUREVIRTUAL;
  function_.invkind = InvokeKindOf(member.kind);
  function_.callconv = CC_STDCALL;
  // The offset is in bytes: slot 7 gives 56 where a pointer takes 8.
  function_.oVft = isDispatched ? 0 : static_cast<SHORT>(member.slot * sizeof(void*));
  function_.elemdescFunc.tdesc.vt = isDispatched ? VT_VOID : VT_HRESULT;
  function_.wFuncFlags = member.dispid == DISPID_NEWENUM ? FUNCFLAG_FRESTRICTED : 0;
  function_.lprgelemdescParam = elements_.data();

  for (const KxParameterDescription& parameter : member.parameters) {
    // cParams is both the next free index and the count. It is not reset here, so one object
    // describes one member.
    Parameter& storage = parameters_[function_.cParams];
    ELEMDESC& element = elements_[function_.cParams++];
    KX_TRY(DescribeType(parameter, makeReference, storage));
    // Copies the head of the chain; its later links stay in storage.
    element.tdesc = storage.types.front();
    element.paramdesc = DescribePassing(parameter, storage);
    // cParamsOpt counts optional VARIANTs without a default; a parameter with one is marked by its
    // flags.
    if (parameter.type == VT_VARIANT && parameter.omitted.kind == KxDefault::Kind::kMissing)
      ++function_.cParamsOpt;
  }
  return S_OK;
}

HRESULT FunctionDescription::DescribeType(const KxParameterDescription& parameter,
                                          const ReferenceMaker& makeReference, Parameter& storage) {
  TYPEDESC* type = storage.types.data();
  // Each wrapper points to the next entry: a BSTR array by reference becomes VT_PTR, VT_SAFEARRAY,
  // VT_BSTR.
  const auto wrap = [&](VARTYPE wrapper) {
    type->vt = wrapper;
    type->lptdesc = type + 1;
    ++type;
  };
  if (parameter.byReference)
    wrap(VT_PTR);
  if (parameter.type & VT_ARRAY)
    wrap(VT_SAFEARRAY);

  if (parameter.declaredInterface) {
    // An interface is itself passed as a pointer, so one by reference has two VT_PTR entries.
    wrap(VT_PTR);
    type->vt = VT_USERDEFINED;
    return makeReference(parameter.declaredInterface, type->hreftype);
  }
  if (parameter.enumeration) {
    type->vt = VT_USERDEFINED;
    return makeReference(parameter.enumeration, type->hreftype);
  }
  // The mask drops VT_ARRAY, which the chain already expresses.
  type->vt = parameter.type & VT_TYPEMASK;
  return S_OK;
}

PARAMDESC FunctionDescription::DescribePassing(const KxParameterDescription& parameter,
                                               Parameter& storage) {
  PARAMDESC passing{nullptr, FlagsOf(parameter.direction)};
  if (!parameter.IsOptional())
    return passing;

  passing.wParamFlags |= PARAMFLAG_FOPT;
  // An optional array gets the optional flag but no default value.
  if (parameter.omitted.kind != KxDefault::Kind::kMissing && !(parameter.type & VT_ARRAY)) {
    storage.defaultValue = StoredDefaultOf(parameter);
    // This is a bitwise copy of the VARIANT: a string in it still belongs to defaultValue.
    storage.extension = {sizeof(PARAMDESCEX), storage.defaultValue};
    passing.pparamdescex = &storage.extension;
    passing.wParamFlags |= PARAMFLAG_FHASDEFAULT;
  }
  return passing;
}
