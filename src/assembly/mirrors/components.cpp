/*
 * Exposes the components of a mirror definition as a tree of automation objects, each addressed by
 * the path of ids that leads to it from the top level. A component object stores no settings: it
 * reads them from the definition's KxMirrorData by path and writes them back the same way. The
 * top-level collection and the enumerator under a component share three free functions and differ
 * only in the parent path they pass. Both obtain component objects from the definition's
 * GetOrCreateComponent, and failed reads go through its Explain, which tells a closed document
 * from other errors.
 */
#include "assembly/mirrors/components.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "apikit/occurrence.h"
#include "assembly/mirrors/mirrors.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enum_variant.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

CKxMirrorComponent::CKxMirrorComponent(CKxOccurrenceMirrorPatternDefinition& owner,
                                       KxMirrorIdPath path)
    : KxAutomation(owner), path_(std::move(path)) {}

CKxMirrorComponent::~CKxMirrorComponent() = default;

// The typed OwnerAs is valid because the constructor accepts only a mirror definition as owner.
// The cast drops const so that const methods can reach the owner too.
CKxOccurrenceMirrorPatternDefinition& CKxMirrorComponent::Definition() const {
  return const_cast<CKxMirrorComponent*>(this)->OwnerAs<CKxOccurrenceMirrorPatternDefinition>();
}

// Settings travel as one block, so a change to a single field starts from the current block;
// starting from a fresh one would reset the other texts, flags and the choice. If the read or
// `edit` fails, nothing is written.
template <class Change>
HRESULT CKxMirrorComponent::EditSettings(Change&& edit) {
  KxMirrorComponentSettings settings;
  KX_TRY(Definition().Explain(Definition().Data().GetSettings(path_, settings)));
  KX_TRY(edit(settings));
  return Definition().Explain(Definition().Data().SetSettings(path_, settings));
}

// A number past the table adds nothing: "FlagSetting" with 2 gives "FlagSettingThree", with 3 just
// "FlagSetting".
std::wstring KxMirrorSettingName(std::wstring_view stem, std::size_t number) {
  constexpr std::wstring_view kNumbers[] = {L"One", L"Two", L"Three"};
  std::wstring name(stem);
  if (number < std::size(kNumbers))
    name += kNumbers[number];
  return name;
}

// `number` is used as a subscript without a check, so callers must keep it within 0 to 2, as the
// properties below do.
HRESULT CKxMirrorComponent::GetText(std::size_t number, BSTR* text) {
  KX_CLEAR_OUT(text);
  KxMirrorComponentSettings settings;
  KX_TRY(Definition().Explain(Definition().Data().GetSettings(path_, settings)));
  return CopyToBstr(settings.texts[number], text);
}

HRESULT CKxMirrorComponent::SetText(std::size_t number, BSTR text) {
  // COM often treats a null BSTR as an empty string, but here null is refused and only a non-null
  // empty one can clear the text. The refusal carries the property's public name, so a null for
  // number 1 is reported against "TextSettingTwo".
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, KxMirrorSettingName(L"TextSetting", number),
                                    KxArgumentFault::kNotGiven));
  return EditSettings([&](KxMirrorComponentSettings& settings) {
    settings.texts[number] = std::wstring(BstrView(text));
    return S_OK;
  });
}

HRESULT CKxMirrorComponent::GetFlag(std::size_t number, VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  KxMirrorComponentSettings settings;
  KX_TRY(Definition().Explain(Definition().Data().GetSettings(path_, settings)));
  return KxGetFlag(settings.flags[number], flag);
}

// A flag is only ever switched on.
HRESULT CKxMirrorComponent::SetFlag(std::size_t number, VARIANT_BOOL flag) {
  // Only zero is refused. A caller that passes 1 instead of VARIANT_TRUE, which is -1, still
  // switches the flag on.
  KX_REQUIRE(flag != VARIANT_FALSE,
             KxRefuseArgument(E_INVALIDARG, KxMirrorSettingName(L"FlagSetting", number),
                              KxArgumentFault::kOutOfRange, L"True: a flag is only switched on"));
  return EditSettings([&](KxMirrorComponentSettings& settings) {
    settings.flags[number] = true;
    return S_OK;
  });
}

// The property names count from One while the arrays count from 0, so One maps to 0 and Three to
// 2, here and for the flags.
HRESULT CKxMirrorComponent::get_TextSettingOne(BSTR* text) {
  return GetText(0, text);
}
HRESULT CKxMirrorComponent::put_TextSettingOne(BSTR text) {
  return SetText(0, text);
}
HRESULT CKxMirrorComponent::get_TextSettingTwo(BSTR* text) {
  return GetText(1, text);
}
HRESULT CKxMirrorComponent::put_TextSettingTwo(BSTR text) {
  return SetText(1, text);
}
HRESULT CKxMirrorComponent::get_TextSettingThree(BSTR* text) {
  return GetText(2, text);
}
HRESULT CKxMirrorComponent::put_TextSettingThree(BSTR text) {
  return SetText(2, text);
}
HRESULT CKxMirrorComponent::get_FlagSettingOne(VARIANT_BOOL* flag) {
  return GetFlag(0, flag);
}
HRESULT CKxMirrorComponent::put_FlagSettingOne(VARIANT_BOOL flag) {
  return SetFlag(0, flag);
}
HRESULT CKxMirrorComponent::get_FlagSettingTwo(VARIANT_BOOL* flag) {
  return GetFlag(1, flag);
}
HRESULT CKxMirrorComponent::put_FlagSettingTwo(VARIANT_BOOL flag) {
  return SetFlag(1, flag);
}
HRESULT CKxMirrorComponent::get_FlagSettingThree(VARIANT_BOOL* flag) {
  return GetFlag(2, flag);
}
HRESULT CKxMirrorComponent::put_FlagSettingThree(VARIANT_BOOL flag) {
  return SetFlag(2, flag);
}

HRESULT CKxMirrorComponent::get_Choice(LONG* choice) {
  KX_REQUIRE(choice, E_FAIL);
  *choice = 1;
  // The output already holds 1 at this point, so a failed read leaves the caller with a value that
  // put_Choice would accept, not with 0.
  KxMirrorComponentSettings settings;
  KX_TRY(Definition().Explain(Definition().Data().GetSettings(path_, settings)));
  *choice = settings.choice;
  return S_OK;
}

HRESULT CKxMirrorComponent::put_Choice(LONG choice) {
  // Both ends are included: 1 and 7 pass, 0 and 8 are refused before the settings are read.
  KX_REQUIRE(choice >= 1 && choice <= 7,
             KxRefuseArgument(E_INVALIDARG, L"Choice", KxArgumentFault::kUnknownCode));
  return EditSettings([&](KxMirrorComponentSettings& settings) {
    settings.choice = static_cast<int>(choice);
    return S_OK;
  });
}

HRESULT CKxMirrorComponent::get_Parent(OccurrenceMirrorPatternDefinition** result) {
  KX_CLEAR_OUT(result);
  return Definition().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxMirrorComponent::get_SourceObject(IDispatch** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  // The data knows the component as a pathed object; its path is then resolved to the occurrence
  // that the caller receives.
  FBxPathedObject component;
  KX_TRY(Definition().Explain(Definition().Data().GetComponent(path_, component)));
  return KxGetOccurrenceAtPath(component.Path(), KX_IID_AND_OUT(result));
}

HRESULT CKxMirrorComponent::get_ChildComponents(MirrorComponentsEnumerator** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(children_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxMirrorComponent::Delete() {
  // The document is checked first, so a closed one is reported as such even for a nested
  // component.
  KX_TRY(Definition().RequireOpen());
  // Only a top-level component can be removed, since RemoveComponent takes a single id: path {5}
  // passes, {5, 2} fails.
  KX_REQUIRE(path_.size() == 1, E_FAIL);
  return Definition().Data().RemoveComponent(path_.front());
}

HRESULT KxCountMirrorComponents(CKxOccurrenceMirrorPatternDefinition& definition,
                                const KxMirrorIdPath& path, LONG* count) {
  KX_CLEAR_OUT(count);
  // The ids are fetched anew on each call and not cached, so the count follows components added or
  // removed in between.
  std::vector<std::uint32_t> ids;
  KX_TRY(definition.Explain(definition.Data().GetChildIds(path, ids)));
  *count = static_cast<LONG>(ids.size());
  return S_OK;
}

HRESULT KxGetMirrorComponentItem(CKxOccurrenceMirrorPatternDefinition& definition,
                                 const KxMirrorIdPath& path, const VARIANT& index,
                                 MirrorComponent** result) {
  KX_CLEAR_OUT(result);
  // Work goes on in a copy because the steps below clear and convert the value, which must not
  // alter the caller's index.
  CComVariant position;
  KX_TRY(KxCopyArgument(index, position, L"index"));
  // An omitted optional argument arrives as VT_ERROR. It is cleared to VT_EMPTY so that the
  // conversion meets an empty value and not an error code.
  if (position.vt == VT_ERROR)
    position.Clear();
  LONG number = 0;
  KX_TRY(KxNameTheArgument(KxConvertVariant(position, number), L"index"));
  std::vector<std::uint32_t> ids;
  KX_TRY(definition.Explain(definition.Data().GetChildIds(path, ids)));
  KX_TRY(KxRequirePosition(number, ids.size(), L"index"));
  KxMirrorIdPath child = path;
  // Positions count from 1. With path {4} and ids {7, 9}, index 2 takes ids[1] and gives the child
  // path {4, 9}. The position check must stay ahead of this line, because 0 minus 1 would wrap to
  // a huge subscript.
  child.push_back(ids[static_cast<std::size_t>(number) - 1]);
  return definition.GetOrCreateComponent(child, KX_IID_AND_OUT(result));
}

HRESULT KxEnumerateMirrorComponents(CKxOccurrenceMirrorPatternDefinition& definition,
                                    const KxMirrorIdPath& path, IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<std::uint32_t> ids;
  KX_TRY(definition.Explain(definition.Data().GetChildIds(path, ids)));
  // The items are collected before the enumerator is made, so it walks the level as it was at this
  // call. One component that cannot be made fails the whole call.
  KxObjectList items;
  for (const std::uint32_t id : ids) {
    KxMirrorIdPath child = path;
    child.push_back(id);
    CComPtr<MirrorComponent> item;
    KX_TRY(definition.GetOrCreateComponent(child, KX_IID_AND_OUT(&item)));
    items.emplace_back(item.p);
  }
  return KxMakeEnumVariant(items, result);
}

CKxMirrorComponents::CKxMirrorComponents(CKxOccurrenceMirrorPatternDefinition& owner)
    : KxAutomation(owner) {}

CKxOccurrenceMirrorPatternDefinition& CKxMirrorComponents::Definition() const {
  return const_cast<CKxMirrorComponents*>(this)->OwnerAs<CKxOccurrenceMirrorPatternDefinition>();
}

HRESULT CKxMirrorComponents::get_Count(LONG* count) {
  return KxCountMirrorComponents(Definition(), {}, count);
}

HRESULT CKxMirrorComponents::get_Item(VARIANT index, MirrorComponent** result) {
  return KxGetMirrorComponentItem(Definition(), {}, index, result);
}

HRESULT CKxMirrorComponents::get__NewEnum(IUnknown** result) {
  return KxEnumerateMirrorComponents(Definition(), {}, result);
}

HRESULT CKxMirrorComponents::Add(IDispatch* component, MirrorComponent** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(component, KxRefuseArgument(E_INVALIDARG, L"component", KxArgumentFault::kNotGiven));
  FBxPathedObject pathed;
  const HRESULT read = KxGetPathedObject(component, pathed);
  // Only E_INVALIDARG becomes a refusal that names the argument; other failures are returned as
  // they are by the next line.
  KX_REQUIRE(read != E_INVALIDARG, KxRefuseMissingNode(read, component, L"component"));
  KX_TRY(read);
  // Starting from 0 lets the check below recognise that no component was added.
  std::uint32_t id = 0;
  KX_TRY(Definition().Explain(Definition().Data().AddComponent(pathed, id)));
  // The host adds no occurrence twice: one that the mirror takes already gets no new id.
  KX_REQUIRE(id != 0,
             KxFailBecause(E_FAIL, L"component is already one of the components to mirror"));
  // A new component sits at the top level, so its path is just its own id.
  return Definition().GetOrCreateComponent({id}, KX_IID_AND_OUT(result));
}

CKxMirrorComponentsEnumerator::CKxMirrorComponentsEnumerator(CKxMirrorComponent& owner)
    : KxAutomation(owner) {}

CKxMirrorComponent& CKxMirrorComponentsEnumerator::Parent() const {
  return const_cast<CKxMirrorComponentsEnumerator*>(this)->OwnerAs<CKxMirrorComponent>();
}

HRESULT CKxMirrorComponentsEnumerator::get_Count(LONG* count) {
  // The parent's path serves as the prefix of the level: under a parent at {4}, the items have
  // paths such as {4, 9}.
  return KxCountMirrorComponents(Parent().Definition(), Parent().Path(), count);
}

HRESULT CKxMirrorComponentsEnumerator::get_Item(VARIANT index, MirrorComponent** result) {
  return KxGetMirrorComponentItem(Parent().Definition(), Parent().Path(), index, result);
}

HRESULT CKxMirrorComponentsEnumerator::get__NewEnum(IUnknown** result) {
  return KxEnumerateMirrorComponents(Parent().Definition(), Parent().Path(), result);
}
