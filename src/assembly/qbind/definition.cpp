#include "assembly/qbind/definition.h"

#include <algorithm>
#include <cstring>

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "apikit/export_service.h"
#include "apikit/get_value.h"
#include "apikit/keys.h"
#include "apikit/occurrence.h"
#include "assembly/qbind/definitions.h"
#include "assembly/qbind/key.h"
#include "assembly/qbind/limits.h"
#include "compmodel/derived_components.h"
#include "components/derived/derived_part_components.h"
#include "core/arguments/objects.h"
#include "core/companion.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/model/kinds.h"
#include "core/stock_members.h"
#include "dsgmodel/geometry3.h"
#include "features/patterns/reference/reference_feature.h"
#include "idl/components.h"
#include "idl/parameters/parameters.h"
#include "modelquery/fbx_object.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"

CKxqBindDefinitionBase::CKxqBindDefinitionBase(CKxqBindDefinitions& owner,
                                               RDxCompInterfaceDefinition& definition,
                                               IKxComponentOccurrence* occurrence)
    : KxNodeObject(owner, &definition, occurrence) {}

CKxqBindDefinitions& CKxqBindDefinitionBase::Owner() const {
  return OwnerAs<CKxqBindDefinitions>();
}

HRESULT CKxqBindDefinitionBase::Delete() {
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxqBind::DeleteDefinition(*definition);
}

HRESULT CKxqBindDefinitionBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  // A failure hands out no string, which the caller would not free.
  KX_REQUIRE(!definition->GetName().empty(), E_FAIL);
  return CopyToBstr(definition->GetName(), name);
}

HRESULT CKxqBindDefinitionBase::get_AuxiliaryName(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(!definition->GetAuxiliaryName().empty(), E_FAIL);
  return CopyToBstr(definition->GetAuxiliaryName(), name);
}

HRESULT CKxqBindDefinitionBase::put_Name(BSTR name) {
  KX_REQUIRE(name && SysStringLen(name) > 0,
             KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxqBind::RenameDefinition(*definition, std::wstring(name, SysStringLen(name)));
}

HRESULT CKxqBindDefinitionBase::get_IntegerValue(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetValue(definition->GetInteger(), value);
}

HRESULT CKxqBindDefinitionBase::put_IntegerValue(LONG value) {
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxqBind::SetInteger(*definition, value);
}

HRESULT CKxqBindDefinitionBase::get_StateFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetFlag(definition->GetStateFlag(), flag);
}

HRESULT CKxqBindDefinitionBase::put_StateFlag(VARIANT_BOOL flag) {
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  if (definition->GetStateFlag() == (flag != VARIANT_FALSE))
    return S_OK;
  return KxqBind::SetStateFlag(*definition, flag != VARIANT_FALSE);
}

HRESULT CKxqBindDefinitionBase::get_CompanionObject(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<Companion> companion;
  if (InContext()) {
    KX_TRY(KxGetCompanionObjectByPath(Identity(), Occurrence(),
                                      RDxCompInterfaceDefinition::kTypeCode, &companion));
  } else {
    KX_TRY(KxGetCompanionObject(Identity(), Factory(), RDxCompInterfaceDefinition::kTypeCode,
                                &companion));
  }
  return KxHandOut(companion.p, result);
}

HRESULT CKxqBindDefinitionBase::get_StringList(VARIANT* list) {
  KX_CLEAR_OUT(list);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  const std::vector<std::wstring>& strings = definition->GetStrings();
  CComSafeArray<BSTR> array;
  KX_TRY(array.Create(static_cast<ULONG>(strings.size())));
  for (std::size_t index = 0; index < strings.size(); ++index)
    KX_TRY(CopyToBstr(strings[index], &array[index]));
  list->vt = VT_ARRAY | VT_BSTR;
  list->parray = array.Detach();
  return S_OK;
}

HRESULT CKxqBindDefinitionBase::put_StringList(VARIANT list) {
  std::vector<std::wstring> strings;
  KX_TRY(KxReadStringList(list, false, L"StringList", strings));
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxqBind::SetStrings(*definition, std::move(strings));
}

HRESULT CKxqBindDefinitionBase::get_Derived(VARIANT_BOOL* derived) {
  KX_CLEAR_OUT(derived);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetFlag(definition->IsDerived(), derived);
}

// The half of the source that a derived part brought this one from, seen in this one's context.
HRESULT CKxqBindDefinitionBase::get_ReferencedDefinition(qBindDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(definition->IsDerived(), S_OK);
  const RDxDerivedPart* derived = RDxKxUtil::GetBringingDerivedPart(*definition);
  RDxNode* source = derived ? derived->GetSourceOf(*definition) : nullptr;
  KX_REQUIRE(source, E_FAIL);
  const CComPtr<CCalvoraPvtFactory> factory = KxGetPvtFactoryOfObject(source);
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetqBindDefinitionObject(source, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitionBase::get_ReferenceComponent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(definition->IsDerived(), S_OK);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ReferenceComponent> component;
  KX_TRY(
      KxGetReferenceComponentOf(*Factory(), *definition, Occurrence(), KX_IID_AND_OUT(&component)));
  KX_REQUIRE(component, E_FAIL);
  return KxHandOut(component.p, result);
}

HRESULT CKxqBindDefinitionBase::get_Exported(VARIANT_BOOL* exported) {
  KX_CLEAR_OUT(exported);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  bool flag = false;
  KX_TRY(KxTestWithExportService(definition, flag));
  return KxGetFlag(flag, exported);
}

HRESULT CKxqBindDefinitionBase::put_Exported(VARIANT_BOOL exported) {
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_Exported(&current));
  if ((current != VARIANT_FALSE) == (exported != VARIANT_FALSE))
    return S_OK;
  IKxExportService* service = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetExportService, service));
  return service->SetExported(*definition, exported != VARIANT_FALSE);
}

HRESULT CKxqBindDefinitionBase::get_Entity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  FBxPathedObject pathed;
  KX_TRY(GetPathedObject(&pathed));
  FBxPathedObject entity;
  KX_TRY(KxqBind::ResolveEntity(pathed, entity));
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetObjectFromPathedObject(entity, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitionBase::get_Flag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  const KxqBindKind* kind = KxFindqBindKind(definition->GetKind());
  KX_REQUIRE(kind, E_FAIL);
  return KxGetFlag(KxqBindHostFlag(*kind, definition->GetFlag()), flag);
}

HRESULT CKxqBindDefinitionBase::get_GeometryType(LONG* type) {
  KX_CLEAR_OUT(type);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  // A brought half whose entity the part could not bring joins as the half it came from.
  const RDxCompInterfaceDefinition* holder = definition;
  if (definition->GetEntity().IsNull() && definition->IsDerived()) {
    const RDxDerivedPart* derived = RDxKxUtil::GetBringingDerivedPart(*definition);
    holder = derived ? KxMetaCast<RDxCompInterfaceDefinition>(derived->GetSourceOf(*definition))
                     : nullptr;
  }
  KX_REQUIRE(holder && !holder->IsDeleted() && !holder->GetEntity().IsNull(), E_FAIL);
  const FBxPathedObject& entity = holder->GetEntity();
  KxConstraintEntityKind kind = KxConstraintEntityKind::kPlaneOrOther;
  if (const MIxFBxObject* picked = entity.Object()->MIxObj()) {
    if (picked->Entity().Kind() == MIxKind::kEdge)
      kind = KxConstraintEntityKind::kLine;
    else if (picked->Entity().Kind() == MIxKind::kVertex)
      kind = KxConstraintEntityKind::kPoint;
  } else if (KxIsA<RDxLine3>(entity.StoredObject())) {
    kind = KxConstraintEntityKind::kLine;
  } else if (KxIsA<RDxPoint3>(entity.StoredObject())) {
    kind = KxConstraintEntityKind::kPoint;
  }
  return KxGetValue(static_cast<LONG>(kind), type);
}

HRESULT CKxqBindDefinitionBase::GetValue(Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KX_REQUIRE(definition->GetValue(), E_FAIL);
  return GetParameterObject(*definition->GetValue(), result);
}

HRESULT CKxqBindDefinitionBase::GetComposite(RDxCompInterfaceDefinition*& composite) const {
  KX_TRY(GetDefinition(composite));
  return composite->GetKind() == RDxInterfaceKind::kComposite ? S_OK : E_FAIL;
}

HRESULT CKxqBindDefinitionBase::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  RDxCompInterfaceDefinition* composite = nullptr;
  KX_TRY(GetComposite(composite));
  return KxGetValue(static_cast<LONG>(composite->GetMembers().size()), count);
}

HRESULT CKxqBindDefinitionBase::get_Item(LONG index, qBindDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxCompInterfaceDefinition* composite = nullptr;
  KX_TRY(GetComposite(composite));
  const std::vector<UTxGUID>& members = composite->GetMembers();
  KX_TRY(KxRequirePosition(index, members.size(), L"index"));
  RDxCompInterfaceDefinition* member =
      KxqBind::FindDefinition(*composite->GetFragment(), members[index - 1]);
  KX_REQUIRE(member, E_FAIL);
  return Owner().GetOrCreateDefinitionObject(*member, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitionBase::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_TRY(get_Count(&count));
  std::vector<CComPtr<IUnknown>> items;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<qBindDefinition> member;
    KX_TRY(get_Item(index, &member));
    items.emplace_back(member.p);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxqBindDefinitionBase::SetMemberOrder(IUnknown* members) {
  KX_REQUIRE(members, KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kNotGiven));
  const CComQIPtr<IEnumUnknown> items(members);
  KX_REQUIRE(items, KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kWrongKind,
                                     L"a collection of halves"));
  KX_TRY(items->Reset());
  RDxCompInterfaceDefinition* composite = nullptr;
  KX_TRY(GetComposite(composite));
  std::vector<UTxGUID> order;
  for (;;) {
    CComPtr<IUnknown> item;
    ULONG fetched = 0;
    KX_TRY(items->Next(1, &item, &fetched));
    if (fetched == 0)
      break;
    FBxPathedObject pathed;
    RDxCompInterfaceDefinition* member = nullptr;
    KX_TRY(KxqBindDefinitionOf(item, pathed, member));
    const UTxGUID& id = member->GetInterfaceId();
    KX_REQUIRE(std::ranges::find(composite->GetMembers(), id) != composite->GetMembers().end(),
               KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kWrongKind,
                                L"members of this composite"));
    order.push_back(id);
  }
  return KxqBind::SetMemberOrder(*composite, std::move(order));
}

HRESULT CKxqBindDefinitionBase::get_NativeObject(qBindDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return Owner().GetOrCreateDefinitionObject(*definition, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitionBase::get_ContainingOccurrence(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ComponentOccurrence> occurrence;
  KX_TRY(ContainingOccurrenceForClient(&occurrence));
  return KxHandOut(occurrence.p, result);
}

// The host keeps no state of a half within one occurrence, so every occurrence shows it as on.
HRESULT CKxqBindDefinitionBase::get_OccurrenceState(VARIANT_BOOL* state) {
  KX_REQUIRE(state, E_FAIL);
  *state = VARIANT_FALSE;
  KX_REQUIRE(InContext(), E_FAIL);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxGetFlag(true, state);
}

HRESULT CKxqBindDefinitionBase::TransientKeyImpl(ULONG* result) {
  if (result)
    *result = 0;
  return KxNotImplemented();
}

HRESULT CKxqBindDefinitionBase::KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) {
  if (InContext())
    return KxNodeObject::KeyImpl(keyContext, size, bytes);
  KX_TRY(ClearKey(size, bytes));
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  KxqBindKey key;
  key.definition = definition->GetInterfaceId().GetGUID();
  auto* block = static_cast<BYTE*>(CoTaskMemAlloc(sizeof(key)));
  KX_REQUIRE(block, E_OUTOFMEMORY);
  std::memcpy(block, &key, sizeof(key));
  *bytes = block;
  *size = sizeof(key);
  return S_OK;
}

HRESULT CKxqBindDefinitionBase::get_Limits(ConstraintLimits** result) {
  KX_CLEAR_OUT(result);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(GetDefinition(definition));
  return KxHandOutMade(KxNew<CKxqBindLimits>(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitionBase::GetParameterObject(const RDxReal& parameter, Parameter** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!parameter.GetName().empty() && Factory(), E_FAIL);
  return KxGetNamedParameterObject(*Factory(), parameter, result);
}

HRESULT CKxqBindLimits::get_Parent(IDispatch** result) {
  return KxHandOut(&Definition(), result);
}

HRESULT CKxqBindLimits::GetLimit(int subType, Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(Definition().GetDefinition(definition));
  const RDxAssyConstraintLimits* limits = definition->GetLimits();
  if (!limits)
    return S_OK;
  const RDxReal* limit = subType == 1 ? limits->GetLower() : limits->GetUpper();
  KX_REQUIRE(limit, E_FAIL);
  return Definition().GetParameterObject(*limit, result);
}

HRESULT CKxqBindLimits::GetSwitch(std::uint32_t mask, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(Definition().GetDefinition(definition));
  return KxGetFlag((definition->GetSwitches() & mask) != 0, value);
}

HRESULT CKxqBindLimits::SetSwitch(std::uint32_t mask, VARIANT_BOOL value) {
  RDxCompInterfaceDefinition* definition = nullptr;
  KX_TRY(Definition().GetDefinition(definition));
  std::uint32_t switches = definition->GetSwitches();
  switches = value != VARIANT_FALSE ? (switches | mask) : (switches & ~mask);
  return KxqBind::SetLimitFlags(*definition, (switches & RDxAssyConstraint::kExtraLimitOn) != 0,
                                (switches & RDxAssyConstraint::kLowerLimitOn) != 0,
                                (switches & RDxAssyConstraint::kUpperLimitOn) != 0);
}
