/*
 * Implements mirror patterns of occurrences: the definition that carries plane, components, flags
 * and texts, the pattern itself, and the document's collection of mirror patterns. A definition is
 * either live, owned by a pattern and built on that pattern's data, or detached, owned by the
 * factory and made by CreateDefinition or Copy. Add creates a new pattern from a definition's
 * data, while put_Definition applies such data to an existing pattern. The collection keeps no
 * list of its own: it asks the document's CKxOccurrencePatterns on each call and gets the pattern
 * objects from there as well.
 */
#include "assembly/mirrors/mirrors.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "apikit/gone.h"
#include "apikit/occurrence.h"
#include "asmmodel/assembly_service.h"
#include "assembly/base/named_items.h"
#include "assembly/mirrors/components.h"
#include "assembly/patterns/pattern_base.h"
#include "assembly/patterns/patterns.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/component_definition.h"
#include "core/enumerators/enum_variant.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// The service is only borrowed, so callers use the raw pointer within their call and do not
// release it. A missing factory fails here, which lets a caller dereference Factory() once this
// has succeeded.
HRESULT BorrowService(CCalvoraPvtFactory* factory, IKxAssemblyService*& service) {
  service = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  return factory->Borrow(&_IKxTarvelonDocumentSupport::GetAssemblyService, service);
}

// Automation marks an omitted optional argument as VT_ERROR with DISP_E_PARAMNOTFOUND, so that
// counts as absent just like empty and null. A VT_ERROR with another code counts as given.
bool IsGiven(const VARIANT& value) {
  return value.vt != VT_EMPTY && value.vt != VT_NULL &&
         !(value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

}  // namespace

// `live` must agree with the kind of owner: true for a pattern, false for the factory. get_Parent
// and get_ParentComponents cast the owner to a pattern on the strength of it, so a wrong value
// would make them use the wrong class.
CKxOccurrenceMirrorPatternDefinition::CKxOccurrenceMirrorPatternDefinition(
    KxOwner owner, std::shared_ptr<KxMirrorData> data, bool live)
    : KxAutomation(owner), data_(std::move(data)), live_(live) {}

CKxOccurrenceMirrorPatternDefinition::~CKxOccurrenceMirrorPatternDefinition() = default;

HRESULT CKxOccurrenceMirrorPatternDefinition::GetOrCreateComponent(const KxMirrorIdPath& path,
                                                                   REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // An empty path stands for the top level itself, which has no component object.
  KX_REQUIRE(!path.empty(), E_FAIL);
  // The path is passed twice: first as the key in nodes_, then as the constructor argument that
  // the new component keeps.
  return KxHandOutMade(nodes_.GetOrCreate(path, *this, path), iid, result);
}

HRESULT CKxOccurrenceMirrorPatternDefinition::GetFlag(KxMirrorFlag flag, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  bool on = false;
  KX_TRY(data_->GetFlag(flag, on));
  return KxGetFlag(on, value);
}

HRESULT CKxOccurrenceMirrorPatternDefinition::SetFlag(KxMirrorFlag flag, VARIANT_BOOL value) {
  // Any nonzero value switches the flag on. Unlike the flags of a single component, these can be
  // switched off again.
  return data_->SetFlag(flag, value != VARIANT_FALSE);
}

HRESULT CKxOccurrenceMirrorPatternDefinition::GetText(std::size_t number, BSTR* text) {
  KX_CLEAR_OUT(text);
  std::wstring read;
  KX_TRY(data_->GetText(number, read));
  return CopyToBstr(read, text);
}

HRESULT CKxOccurrenceMirrorPatternDefinition::SetText(std::size_t number, BSTR text) {
  // Null is refused and not taken as an empty text, the same rule as for a component's texts.
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, KxMirrorSettingName(L"TextSetting", number),
                                    KxArgumentFault::kNotGiven));
  return data_->SetText(number, std::wstring(BstrView(text)));
}

// Defines the getter and setter of one flag. The name is pasted into the methods and, behind a k,
// into the enumerator, so both must match: FlagSetting gives get_FlagSetting, put_FlagSetting and
// KxMirrorFlag::kFlagSetting.
#define KX_MIRROR_FLAG(Name)                                                      \
  HRESULT CKxOccurrenceMirrorPatternDefinition::get_##Name(VARIANT_BOOL* value) { \
    return GetFlag(KxMirrorFlag::k##Name, value);                                 \
  }                                                                               \
  HRESULT CKxOccurrenceMirrorPatternDefinition::put_##Name(VARIANT_BOOL value) {  \
    return SetFlag(KxMirrorFlag::k##Name, value);                                 \
  }

KX_MIRROR_FLAG(AssociativePlacement)
KX_MIRROR_FLAG(CreateNewAssembly)
KX_MIRROR_FLAG(FlagSetting)
KX_MIRROR_FLAG(LinkSheetMetalStyles)
KX_MIRROR_FLAG(MirrorRelationships)
KX_MIRROR_FLAG(GroundNewComponents)
KX_MIRROR_FLAG(ReuseStandardContentAndFactoryParts)
#undef KX_MIRROR_FLAG

HRESULT CKxOccurrenceMirrorPatternDefinition::get_PatternFlag(VARIANT_BOOL* value) {
  // Written out by hand because the enumerator is kPattern, where the macro would look for
  // kPatternFlag.
  return GetFlag(KxMirrorFlag::kPattern, value);
}

HRESULT CKxOccurrenceMirrorPatternDefinition::put_PatternFlag(VARIANT_BOOL value) {
  return SetFlag(KxMirrorFlag::kPattern, value);
}

HRESULT CKxOccurrenceMirrorPatternDefinition::get_TextSettingOne(BSTR* text) {
  return GetText(0, text);
}
HRESULT CKxOccurrenceMirrorPatternDefinition::put_TextSettingOne(BSTR text) {
  return SetText(0, text);
}
HRESULT CKxOccurrenceMirrorPatternDefinition::get_TextSettingTwo(BSTR* text) {
  return GetText(1, text);
}
HRESULT CKxOccurrenceMirrorPatternDefinition::put_TextSettingTwo(BSTR text) {
  return SetText(1, text);
}
HRESULT CKxOccurrenceMirrorPatternDefinition::get_TextSettingThree(BSTR* text) {
  return GetText(2, text);
}
HRESULT CKxOccurrenceMirrorPatternDefinition::put_TextSettingThree(BSTR text) {
  return SetText(2, text);
}

HRESULT CKxOccurrenceMirrorPatternDefinition::get_ParentComponents(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // A live definition leaves the answer to its pattern. A detached one has no pattern and builds
  // the collection from the top-level ids in its data.
  if (live_)
    return OwnerAs<CKxOccurrenceMirrorPattern>().get_ParentComponents(result);
  std::vector<std::uint32_t> ids;
  KX_TRY(data_->GetChildIds({}, ids));
  KX_REQUIRE(Factory(), E_FAIL);
  KxObjectList objects;
  // A component that no longer resolves to an occurrence is skipped without an error, so the
  // collection can be shorter than the count of MirrorComponents.
  for (const std::uint32_t id : ids) {
    FBxPathedObject component;
    CComPtr<IDispatch> object;
    if (SUCCEEDED(data_->GetComponent({id}, component)) &&
        SUCCEEDED(KxGetOccurrenceAtPath(component.Path(), KX_IID_AND_OUT(&object))) && object)
      objects.emplace_back(object.p);
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrenceMirrorPatternDefinition::get_MirrorComponents(MirrorComponents** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(components_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrenceMirrorPatternDefinition::RequireOpen() {
  // The database is fetched only to see whether that succeeds; the pointer is not used.
  RSeDatabase* database = nullptr;
  KX_REQUIRE(Factory(), KxFailGone());
  return Factory()->GetDatabase(database);
}

// Turns a failure into the closed-document error when the document is no longer open. The document
// is tested only after a failure, so successful calls pay nothing for it. Without a factory the
// result passes through unchanged, since RequireOpen would then fail for a reason other than
// closing.
HRESULT CKxOccurrenceMirrorPatternDefinition::Explain(HRESULT result) {
  if (SUCCEEDED(result))
    return result;
  return Factory() && FAILED(RequireOpen()) ? KxFailClosed(result) : result;
}

HRESULT CKxOccurrenceMirrorPatternDefinition::get_MirrorPlane(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  FBxPathedObject plane;
  KX_TRY(data_->GetPlane(plane));
  // A definition whose plane has not been set is no error: the caller gets S_OK and a null object,
  // and has to test for it.
  if (plane.IsNull())
    return S_OK;
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetObjectFromPathedObject(plane, KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrenceMirrorPatternDefinition::put_MirrorPlane(IDispatch* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"MirrorPlane", KxArgumentFault::kNotGiven));
  FBxPathedObject pathed;
  const HRESULT read = KxGetPathedObject(plane, pathed);
  // Only E_INVALIDARG is reworded as a refusal naming MirrorPlane; the next line passes on other
  // failures untouched.
  KX_REQUIRE(read != E_INVALIDARG, KxRefuseMissingNode(read, plane, L"MirrorPlane"));
  KX_TRY(read);
  return data_->SetPlane(pathed);
}

HRESULT CKxOccurrenceMirrorPatternDefinition::get_Parent(OccurrenceMirrorPattern** result) {
  KX_CLEAR_OUT(result);
  // A detached definition belongs to no pattern, so the parent is null with S_OK.
  if (!live_)
    return S_OK;
  return OwnerAs<CKxOccurrenceMirrorPattern>().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrenceMirrorPatternDefinition::Copy(OccurrenceMirrorPatternDefinition** result) {
  KX_CLEAR_OUT(result);
  std::shared_ptr<KxMirrorData> copy;
  // Whatever goes wrong with the copy, the caller sees E_FAIL. The data's own error code is not
  // passed on.
  KX_REQUIRE(SUCCEEDED(data_->Copy(copy)) && copy && Factory(), E_FAIL);
  // The copy is detached even when this definition is live: its owner is the factory, and its
  // get_Parent gives null.
  return KxCreate<CKxOccurrenceMirrorPatternDefinition>(result, *Factory(), std::move(copy), false);
}

HRESULT CKxOccurrenceMirrorPattern::get_Definition(OccurrenceMirrorPatternDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxComponentPattern* pattern = nullptr;
  // The pattern is looked up before the held definition is considered, so a pattern that can't be
  // reached fails the call even when a definition was handed out earlier.
  KX_TRY(GetPattern(pattern));
  if (CKxOccurrenceMirrorPatternDefinition* held = definition_.Get())
    return held->QueryInterface(KX_IID_AND_OUT(result));
  IKxAssemblyService* service = nullptr;
  KX_TRY(GetAssemblyService(service));
  std::shared_ptr<KxMirrorData> data;
  KX_REQUIRE(SUCCEEDED(service->GetMirrorData(*pattern, data)) && data, E_FAIL);
  // The definition gets this pattern as owner together with `true` for live; the two belong
  // together. It is kept in definition_, so the next call takes the branch above and does not ask
  // the service again.
  return KxHandOutMade(definition_.GetOrCreate(*this, std::move(data), true),
                       KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrenceMirrorPattern::put_Definition(OccurrenceMirrorPatternDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  // Only an object of this library's own class has the data needed here. Another implementation of
  // the interface yields null and is refused as the wrong kind.
  const auto* given = KxOwnObject<CKxOccurrenceMirrorPatternDefinition>(definition);
  KX_REQUIRE(given, KxRefuseArgument(E_FAIL, L"Definition", KxArgumentFault::kWrongKind));
  // Only the data is applied. The given object does not become this pattern's definition:
  // definition_ is left alone and the given one stays live or detached as it was.
  return given->Data().ApplyTo(*pattern);
}

HRESULT CKxOccurrenceMirrorPattern::put_ParentComponents(ObjectCollection* components) {
  KX_REQUIRE(components,
             KxRefuseArgument(E_INVALIDARG, L"ParentComponents", KxArgumentFault::kNotGiven));
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  std::vector<FBxPathedObject> objects;
  // The collection is read in full before the definition is fetched, so an unusable list is
  // refused with nothing changed.
  KX_TRY(KxReadPatternComponents(components, L"ParentComponents", objects));
  CComPtr<OccurrenceMirrorPatternDefinition> definition;
  // Going through get_Definition makes the definition if nobody has asked for it yet, so the
  // change is always made through the data of the live one.
  KX_TRY(get_Definition(&definition));
  const auto* own = KxOwnObject<CKxOccurrenceMirrorPatternDefinition>(definition);
  KX_REQUIRE(own, E_FAIL);
  return own->Data().SetPatternComponents(*pattern, objects);
}

HRESULT CKxOccurrenceMirrorPatterns::Patterns(CComPtr<CKxOccurrencePatterns>& all) {
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->PerDocument(all);
}

HRESULT CKxOccurrenceMirrorPatterns::ListPatterns(std::vector<RDxComponentPattern*>& patterns) {
  // Cleared first so that a failure below cannot leave entries from an earlier use in the caller's
  // list.
  patterns.clear();
  CComPtr<CKxOccurrencePatterns> all;
  KX_TRY(Patterns(all));
  return all->ListPatterns(true, patterns);
}

HRESULT CKxOccurrenceMirrorPatterns::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxOccurrencePatterns> all;
  KX_TRY(Patterns(all));
  return all->get_Parent(result);
}

HRESULT CKxOccurrenceMirrorPatterns::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::vector<RDxComponentPattern*> patterns;
  KX_TRY(ListPatterns(patterns));
  *count = static_cast<LONG>(patterns.size());
  return S_OK;
}

HRESULT CKxOccurrenceMirrorPatterns::get_Item(VARIANT index, OccurrenceMirrorPattern** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxComponentPattern*> patterns;
  KX_TRY(ListPatterns(patterns));
  // An empty list is refused before the index is looked at, so even a malformed index gets this
  // answer, with E_FAIL as its code.
  KX_REQUIRE(!patterns.empty(), KxRefuseArgument(E_FAIL, L"index", KxArgumentFault::kOutOfRange,
                                                 L"the list is empty"));
  // The names are gathered in the order of `patterns`, so the position found among them, counted
  // from 0, also selects the pattern below.
  std::vector<std::wstring> names;
  for (const RDxComponentPattern* pattern : patterns)
    names.push_back(pattern->GetName());
  std::size_t position = 0;
  // Patterns are found by their names as they stand, never by a number behind a name.
  KX_TRY(KxFindNameOrPosition(index, names, position, false));
  CComPtr<CKxOccurrencePatterns> all;
  KX_TRY(Patterns(all));
  return all->GetOrCreatePatternObject(*patterns[position], nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrenceMirrorPatterns::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxComponentPattern*> patterns;
  KX_TRY(ListPatterns(patterns));
  CComPtr<CKxOccurrencePatterns> all;
  KX_TRY(Patterns(all));
  // The enumerator receives a finished list, so patterns added later do not appear in it. If one
  // pattern object can't be made, the call fails as a whole.
  KxObjectList items;
  for (RDxComponentPattern* pattern : patterns) {
    CComPtr<OccurrenceMirrorPattern> item;
    KX_TRY(all->GetOrCreatePatternObject(*pattern, nullptr, KX_IID_AND_OUT(&item)));
    items.emplace_back(item.p);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxOccurrenceMirrorPatterns::Add(OccurrenceMirrorPatternDefinition* definition,
                                         OccurrenceMirrorPattern** result) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_CLEAR_OUT(result);
  // As in put_Definition, a foreign implementation of the interface is refused, because its data
  // can't be reached.
  const auto* given = KxOwnObject<CKxOccurrenceMirrorPatternDefinition>(definition);
  KX_REQUIRE(given, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kWrongKind));
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  RDxComponentPattern* pattern = nullptr;
  KX_TRY(given->Data().CreatePattern(*root, pattern));
  // Creation can succeed without yielding a pattern. The caller then gets S_OK with a null result,
  // so success alone does not prove that a pattern exists.
  if (!pattern)
    return S_OK;
  CComPtr<CKxOccurrencePatterns> all;
  KX_TRY(Patterns(all));
  return all->GetOrCreatePatternObject(*pattern, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxOccurrenceMirrorPatterns::CreateDefinition(VARIANT_BOOL patternFlag,
                                                      ObjectCollection* components,
                                                      IDispatch* mirrorPlane, VARIANT options,
                                                      OccurrenceMirrorPatternDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(components, KxRefuseArgument(E_INVALIDARG, L"components", KxArgumentFault::kNotGiven));
  KX_REQUIRE(mirrorPlane,
             KxRefuseArgument(E_INVALIDARG, L"mirrorPlane", KxArgumentFault::kNotGiven));
  // The count is checked before anything is made, and the same count later bounds the loop that
  // adds the components.
  LONG count = 0;
  KX_TRY(components->get_Count(&count));
  KX_REQUIRE(count >= 1, KxRefuseArgument(E_INVALIDARG, L"components", KxArgumentFault::kEmpty));
  IKxAssemblyService* service = nullptr;
  KX_TRY(BorrowService(Factory(), service));
  std::shared_ptr<KxMirrorData> data;
  KX_REQUIRE(SUCCEEDED(service->NewMirrorData(data)) && data, E_FAIL);
  CComPtr<OccurrenceMirrorPatternDefinition> made;
  // The new definition is detached. `made` holds it until the end, so a failure in any later step
  // releases the half-filled definition and leaves the result null.
  KX_TRY(KxCreate<CKxOccurrenceMirrorPatternDefinition>(&made, *Factory(), data, false));
  KX_TRY(made->put_PatternFlag(patternFlag));

  // Without options, the flags other than the pattern flag keep the values that the new data came
  // with.
  if (IsGiven(options)) {
    CComVariant copy;
    KX_TRY(KxCopyArgument(options, copy, L"options"));
    // A value that is not an object, or an object that is no NameValueMap, leaves `map` null and
    // is refused below.
    const CComQIPtr<NameValueMap> map(copy.vt == VT_DISPATCH ? copy.pdispVal : nullptr);
    KX_REQUIRE(map, KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind,
                                     L"a map of names and values"));
    struct Option {
      const wchar_t* name;
      HRESULT (OccurrenceMirrorPatternDefinition::*setter)(VARIANT_BOOL);
    };
    // Pairs each option name with the setter it drives. Only these names are looked up, so other
    // entries in the map have no effect; a new option needs a row here.
    constexpr Option kOptions[] = {
        {L"AssociativePlacement", &OccurrenceMirrorPatternDefinition::put_AssociativePlacement},
        {L"LinkSheetMetalStyles", &OccurrenceMirrorPatternDefinition::put_LinkSheetMetalStyles},
        {L"MirrorRelationships", &OccurrenceMirrorPatternDefinition::put_MirrorRelationships},
        {L"GroundNewComponents", &OccurrenceMirrorPatternDefinition::put_GroundNewComponents},
        {L"ReuseStandardContentAndFactoryParts",
         &OccurrenceMirrorPatternDefinition::put_ReuseStandardContentAndFactoryParts},
        {L"CreateNewAssembly", &OccurrenceMirrorPatternDefinition::put_CreateNewAssembly},
    };
    for (const Option& option : kOptions) {
      // The value is declared inside the loop so that each option starts empty. The type must be
      // exactly VT_BOOL: a number such as 1 is passed over and not converted.
      CComVariant value;
      // What is absent, or no Boolean, is passed over.
      if (FAILED(map->get_Item(CComVariant(option.name), &value)) || value.vt != VT_BOOL)
        continue;
      KX_TRY((made.p->*option.setter)(value.boolVal));
    }
  }

  CComPtr<MirrorComponents> mirrorComponents;
  KX_TRY(made->get_MirrorComponents(&mirrorComponents));
  KX_REQUIRE(mirrorComponents, E_FAIL);
  // Automation collections count from 1, so three components are read at 1, 2 and 3. Add refuses a
  // component that is already in the mirror, so a collection that lists one twice fails the whole
  // call.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    CComPtr<MirrorComponent> added;
    KX_TRY(components->get_Item(index, &item));
    KX_TRY(mirrorComponents->Add(item, &added));
  }
  // put_MirrorPlane reports errors under its property name; the wrapper puts this method's own
  // argument name on them instead.
  KX_TRY(KxNameTheArgument(made->put_MirrorPlane(mirrorPlane), L"mirrorPlane"));
  *result = made.Detach();
  // Detach has passed the single reference held by `made` to the caller, who must release it.
  return S_OK;
}

HRESULT CKxOccurrenceMirrorPatterns::CheckMirrorInputs(IDispatch* component, IDispatch* plane,
                                                       VARIANT_BOOL* can) {
  KX_REQUIRE(component, KxRefuseArgument(E_INVALIDARG, L"component", KxArgumentFault::kNotGiven));
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(can, E_INVALIDARG);
  *can = VARIANT_FALSE;
  IKxAssemblyService* service = nullptr;
  KX_TRY(BorrowService(Factory(), service));
  FBxPathedObject one;
  FBxPathedObject two;
  // Null arguments are refused above, but an object that can't be read as a pathed object is a
  // valid question with the answer no: S_OK and VARIANT_FALSE.
  if (FAILED(KxGetPathedObject(component, one)) || FAILED(KxGetPathedObject(plane, two)))
    return S_OK;
  bool answer = false;
  // The answer goes through a plain bool and is then mapped to VARIANT_TRUE, which is -1 and not
  // 1. If the service fails, the output stays VARIANT_FALSE.
  KX_TRY(service->CanMirror(one, two, answer));
  *can = answer ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}
