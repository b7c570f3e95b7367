/*
 * Presents a part made from a row of a family table as a member object in the part's own document.
 * A record on the document's root component holds the row name and the custom mark, and also gives
 * the derived part link to the parent. Methods that need the parent's table check the member's
 * health first, then follow the link to the parent's private factory. Updates and row changes are
 * passed to the table service obtained from the member's own factory.
 */
#include "tabledriven/qform/qform_member.h"

#include "apikit/argument_refusal.h"
#include "compmodel/derived_components.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "features/hub/part_features.h"
#include "features/patterns/reference/reference_feature.h"
#include "idl/components.h"
#include "paramcore/parameters/design_unit.h"
#include "parameters/services.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/qform/qform_factory.h"
#include "tabledriven/qform/qform_table.h"
#include "tabledriven/table/table_index.h"
#include "tablemodel/family_table.h"
#include "tablesvc/table_service.h"

namespace {

// The record is an attribute of the document's root component. It is searched for at each call and
// not kept, so callers must allow for null and should not store the pointer across changes.
UFKxInstanceToFactory* RecordOf(CCalvoraPvtFactory& factory) {
  RDxComplexTemplate* root = nullptr;
  factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root);
  return KxFindAttribute<UFKxInstanceToFactory>(root);
}

RDxDerivedPart* LinkOf(CCalvoraPvtFactory& factory) {
  const UFKxInstanceToFactory* record = RecordOf(factory);
  return record ? record->GetLink() : nullptr;
}

}  // namespace

// The link has to be found before the base class exists, so this uses free functions that take the
// factory, and not members such as GetInstanceToFactory. LinkOf gives null when there is no
// record, and the object is still constructed.
CKxqFormMemberBase::CKxqFormMemberBase(CCalvoraPvtFactory& factory)
    : CKxReferenceComponentBase(factory, LinkOf(factory), nullptr) {}

UFKxInstanceToFactory* CKxqFormMemberBase::GetInstanceToFactory() {
  return Factory() ? RecordOf(*Factory()) : nullptr;
}

HRESULT CKxqFormMemberBase::GetType(LONG* type) {
  return KxGetValue(LONG{kqFormMemberObject}, type);
}

HRESULT CKxqFormMemberBase::GetParent(IDispatch** parent) {
  return KxGetDefinitionParent(Factory(), parent);
}

HRESULT CKxqFormMemberBase::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxqFormMemberBase::GetReferenceKey(SAFEARRAY**, LONG) {
  return E_NOTIMPL;
}

HRESULT CKxqFormMemberBase::DeleteComponent() {
  return E_NOTIMPL;
}

// A member cannot be cut loose through this object, although GetLinkedToFile can still report a
// link that was broken by other means.
HRESULT CKxqFormMemberBase::BreakLink() {
  return E_NOTIMPL;
}

HRESULT CKxqFormMemberBase::GetLinkedToFile(VARIANT_BOOL* linked) {
  KX_REQUIRE(linked, E_INVALIDARG);
  RDxDerivedPart* link = nullptr;
  KX_REQUIRE(SUCCEEDED(GetDerivedPartCollector(link)) && link, E_FAIL);
  return KxGetFlag(!link->IsLinkBroken(), linked);
}

HRESULT CKxqFormMemberBase::GetName(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxDerivedPart* link = nullptr;
  KX_REQUIRE(SUCCEEDED(GetDerivedPartCollector(link)) && link, E_FAIL);
  return KxTableTextOut(link->GetName(), name);
}

// Combines the service's answer with the link's derived flag. A sick member whose flag is 1 is
// reported as comatose, while one that is up to date stays so even with the flag at 1.
// GetFactoryOfFactory depends on this result to decide whether the parent may be reached.
HRESULT CKxqFormMemberBase::GetHealthStatus(LONG* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  RDxDerivedPart* link = nullptr;
  KX_REQUIRE(SUCCEEDED(GetDerivedPartCollector(link)) && link, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(KxGetTableService(Factory(), service));
  LONG health = 0;
  KX_TRY(service->GetFamilyMemberHealth(health));
  // A member that is up to date is so whatever its link's derived flag; the flag tells only
  // among the members that are not.
  if (health != kUpToDateHealth && link->GetDerivedFlag() == 1)
    health = kComatoseHealth;
  return KxGetValue(health, status);
}

HRESULT CKxqFormMemberBase::GetFactoryOfFactory(CComPtr<CCalvoraPvtFactory>& factory) {
  LONG health = 0;
  KX_TRY(GetHealthStatus(&health));
  // Sick and comatose members are stopped here, so get_ParentFactory, get_Row and a change of row
  // by name all fail for them. A change by number or by row object does not pass through here and
  // is not held back by this test.
  KX_REQUIRE(health != kSickHealth && health != kComatoseHealth, E_FAIL);
  RDxDerivedPart* link = nullptr;
  KX_TRY(GetDerivedPartCollector(link));
  factory = KxGetPvtFactoryOfObject(link ? link->GetCompDef() : nullptr);
  return factory ? S_OK : E_FAIL;
}

HRESULT CKxqFormMemberBase::get_ReferenceFeature(ReferenceFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  RDxDerivedPart* link = nullptr;
  KX_REQUIRE(SUCCEEDED(GetDerivedPartCollector(link)) && link, E_FAIL);
  const RDxNodes& features = link->Dependencies();
  // The reference feature is the first of the link's dependencies, and taking the front of an
  // empty list would be undefined behaviour, so an empty list fails first.
  KX_REQUIRE(!features.empty(), E_FAIL);
  CComPtr<CKxPartFeatures> hub;
  KX_TRY(Factory()->PerRepresentation(hub));
  return hub->GetFeatureObject(features.front(), nullptr, KX_IID_AND_OUT(result));
}

// Moves a custom member to another row and gives it new values of its own. The row may be a name,
// a row object, a number from 1, or left out, in which case -1 goes to the service. The custom
// mark is read from the member's record, so a part without a record fails at once.
HRESULT CKxqFormMemberBase::ChangeRow(VARIANT row, VARIANT customValues) {
  VARIANT_BOOL custom = VARIANT_FALSE;
  KX_TRY(get_IsCustomMember(&custom));
  KX_REQUIRE(custom != VARIANT_FALSE, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(KxGetTableService(Factory(), service));
  LONG number = -1;
  if (KxIsTableText(row)) {
    KX_REQUIRE(!KxIsNullText(row), KxRefuseArgument(E_INVALIDARG, L"row", KxArgumentFault::kEmpty));
    std::wstring name;
    KX_TRY(KxConvertVariant(row, name));
    // Row names belong to the parent's table, so the search runs on the design unit of the
    // parent's document and not on the member's own.
    CComPtr<CCalvoraPvtFactory> factory;
    KX_TRY(GetFactoryOfFactory(factory));
    RDxDesignUnit* design = nullptr;
    KX_REQUIRE(SUCCEEDED(KxGetDesignUnit(*factory, design)) && design, E_FAIL);
    KX_TRY(service->FindFamilyRow(*design, name, number));
  } else if ((row.vt & ~VT_BYREF) == VT_DISPATCH) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(row, object));
    KX_REQUIRE(object, E_FAIL);
    const CComQIPtr<qFormTableRow> tableRow(object);
    KX_REQUIRE(tableRow && dynamic_cast<CKxqFormTableRow*>(KxObject::From(tableRow)),
               KxRefuseArgument(E_INVALIDARG, L"row", KxArgumentFault::kWrongKind,
                                L"a row of the table, its name or its number"));
    KX_REQUIRE(SUCCEEDED(tableRow->get_Index(&number)) && number >= 0, E_FAIL);
  } else if (!KxIsIndexLeftOut(row)) {
    KX_TRY(KxConvertVariant(row, number));
    KX_REQUIRE(number >= 1,
               KxRefuseArgument(E_INVALIDARG, L"row", KxArgumentFault::kOutOfRange, L"1 or more"));
  }
  std::vector<std::wstring> values;
  // Values that are left out give an empty list. A malformed array fails here, before the service
  // has changed anything.
  KX_TRY(KxReadCustomValues(customValues, values));
  return service->ChangeFamilyMemberRow(number, values);
}

HRESULT CKxqFormMemberBase::get_IsCustomMember(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const UFKxInstanceToFactory* record = Factory() ? GetInstanceToFactory() : nullptr;
  KX_REQUIRE(record, E_FAIL);
  return KxGetFlag(record->IsCustom(), result);
}

HRESULT CKxqFormMemberBase::get_ParentFactory(qFormFactory** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CCalvoraPvtFactory> factory;
  KX_TRY(GetFactoryOfFactory(factory));
  return factory->GetqFormFactory(KX_IID_AND_OUT(result));
}

// Finds the row by the name in the member's record, inside the parent factory's row collection. A
// name that the table no longer holds still yields a row object, because GetRow makes one without
// a table row behind it.
HRESULT CKxqFormMemberBase::get_Row(qFormTableRow** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const UFKxInstanceToFactory* record = GetInstanceToFactory();
  KX_REQUIRE(record, E_FAIL);
  CComPtr<CCalvoraPvtFactory> factory;
  KX_TRY(GetFactoryOfFactory(factory));
  CComPtr<CKxqFormFactory> parent;
  KX_TRY(KxGetqFormFactory(*factory, parent));
  const CComPtr<CKxqFormTableRows> rows = parent->GetTableRows();
  KX_REQUIRE(rows, E_OUTOFMEMORY);
  const CComPtr<CKxqFormTableRow> row = rows->GetRow(record->GetRowName());
  KX_REQUIRE(row, E_OUTOFMEMORY);
  RDxDesignUnit* design = nullptr;
  // This is the member's own design unit, taken from Factory(), and not that of the parent held in
  // the local variable with the similar name. After Bind, a cell's get_Value tries this design
  // first and falls back on the table's text.
  KX_REQUIRE(SUCCEEDED(KxGetDesignUnit(*Factory(), design)) && design, E_FAIL);
  row->Bind(design);
  return KxHandOut(row, result);
}

HRESULT CKxqFormMemberBase::Update() {
  RDxDerivedPart* link = nullptr;
  // The link itself is not used further; the call makes the update fail early when the link cannot
  // be obtained.
  KX_TRY(GetDerivedPartCollector(link));
  IKxTableService* service = nullptr;
  KX_TRY(KxGetTableService(Factory(), service));
  return service->UpdateFamilyMember();
}

// Changes only the name in the member's record. The table is neither searched nor altered, and the
// next get_Row looks for the new name.
HRESULT CKxqFormMemberBase::SetRowName(BSTR name) {
  KX_REQUIRE(!BstrView(name).empty(),
             KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));
  UFKxInstanceToFactory* record = GetInstanceToFactory();
  KX_REQUIRE(record, E_FAIL);
  record->SetRowName(std::wstring(BstrView(name)));
  return S_OK;
}

bool CKxqFormMemberBase::NamesRow(const std::wstring& name) {
  const UFKxInstanceToFactory* record = GetInstanceToFactory();
  // The comparison is exact, so names that differ only in letter case do not match.
  return record && record->GetRowName() == name;
}

HRESULT KxGetqFormMember(CCalvoraPvtFactory& factory, CComPtr<CKxqFormMember>& kept) {
  return factory.PerDocument(kept);
}
