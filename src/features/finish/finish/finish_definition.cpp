/*
 * Answers the finish definition interface in two ways. CKxFinishDefinition works on an existing
 * finish: its setters read the finish into a CMxFinishData record, change the record and submit it
 * through the feature service. CKxTransientFinishDefinition keeps the values in its own members,
 * with a bit mask that tells which properties are enabled. Copy on the live class makes a
 * transient one, and KxFinishDefinitionToData reads a definition through the interface into a
 * record. The covered objects travel as pathed objects, split into bodies, faces and excluded
 * faces and joined again.
 */
#include "features/finish/finish/finish_definition.h"

#include <memory>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_collection.h"
#include "compsvc/finish_library.h"
#include "compsvc/finish_util.h"
#include "core/arguments/collections.h"
#include "core/arguments/measures.h"
#include "core/arguments/texts.h"
#include "core/factory/private_factory.h"
#include "featsvc/feature_service.h"
#include "features/base/twin_feature.h"
#include "features/finish/finish/finish_values.h"
#include "idl/topology.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"
#include "paramcore/units/unit_context.h"
#include "paramcore/units/unit_util.h"
#include "platform/atl/com_safe_array.h"
#include "platform/number_text.h"

namespace {

// The texts that Copy carries over in one loop. A bit added here needs its own branch in the
// choice of setter there, because the last branch takes whatever is neither comment nor
// description.
constexpr unsigned kTextBits[] = {kFinishComment, kFinishDescription, kFinishShortDescription};

// A number as the finish keeps it: six decimals and no unit, all its digits however large.
std::wstring NumberText(double number) {
  // For example, 2.5 becomes 2.500000.
  return FormatFixed(number, 6);
}

// The text of a thickness or hardness that a client gives; empty for an empty VARIANT.
HRESULT ValueText(const VARIANT& value, std::wstring& text) {
  text.clear();
  if (value.vt == VT_EMPTY) {
    return S_OK;
  }
  double number = 0;
  KX_TRY(KxGetStringOrDouble(value, number, text));
  // Empty text is the sign that the VARIANT held a number, which is then formatted: a 3 gives
  // 3.000000, while a text is kept as the client wrote it.
  if (text.empty()) {
    text = NumberText(number);
  }
  return S_OK;
}

HRESULT HandOutText(const std::wstring& text, BSTR* result) {
  return CopyToBstr(text, result);
}

// Copies that fail when memory runs out, where the smart types would leave nothing.
HRESULT CopyText(std::wstring_view text, CComBSTR& copy) {
  // The copy is made in a local and moved over only after it succeeded, so on failure the target
  // keeps its old value.
  CComBSTR made;
  KX_TRY(CopyToBstr(text, &made));
  copy = std::move(made);
  return S_OK;
}

HRESULT CopyText(const CComBSTR& text, CComBSTR& copy) {
  // A null text is copied as null and not as an empty string, since the transient getters answer
  // the two differently.
  if (!text) {
    copy.Empty();
    return S_OK;
  }
  return CopyText(text.View(), copy);
}

HRESULT CopyValue(const VARIANT& value, CComVariant& copy) {
  CComVariant made;
  KX_TRY(made.Copy(&value));
  copy = std::move(made);
  return S_OK;
}

HRESULT TextValue(std::wstring_view text, CComVariant& value) {
  BSTR made = nullptr;
  KX_TRY(CopyToBstr(text, &made));
  // The raw BSTR has no owner until held takes it, so nothing that can return may come between
  // CopyToBstr and these assignments. From then on the destructor of held frees it.
  CComVariant held;
  held.vt = VT_BSTR;
  held.bstrVal = made;
  value = std::move(held);
  return S_OK;
}

// The client's collection as pathed objects of the document, each once.
HRESULT ReadCollection(CCalvoraPvtFactory& factory, IUnknown* collection,
                       std::vector<FBxPathedObject>& objects) {
  // A null collection counts as no objects and succeeds. Callers for which null is an error have
  // to refuse it before they get here.
  return collection ? KxCollectionToPathedObjects(&factory, collection, objects) : S_OK;
}

HRESULT RefuseNames() {
  return KxRefuseArgument(E_INVALIDARG, L"names", KxArgumentFault::kWrongType,
                          L"a vector of texts, none of them null");
}

// Walks the names of a client's array: E_INVALIDARG for an array that is no vector of texts or
// holds a null text, E_FAIL for a name that is no property.
template <class Visit>
HRESULT ForEachPropertyName(SAFEARRAY* names, Visit&& visit) {
  KX_REQUIRE(IsSafeArrayVector(names, VT_BSTR), RefuseNames());
  // Names are checked one at a time, just before each visit, so visit may already have run for
  // earlier names when a later one fails. A caller that needs all or nothing should collect the
  // changes and apply them after the walk.
  for (BSTR name : SafeArrayElements<BSTR>(names)) {
    KX_REQUIRE(name, RefuseNames());
    const unsigned bit = KxFinishPropertyFlag(BstrView(name));
    KX_REQUIRE(bit != 0, E_FAIL);
    KX_TRY(visit(bit, std::wstring(BstrView(name))));
  }
  return S_OK;
}

}  // namespace

// The live definition.

CKxFinishDefinition::CKxFinishDefinition(KxObject& feature, KxTwinFeature& twin)
    : KxAutomation(feature), twin_(twin) {}

// The state is looked up through the twin at each call and not kept, so no pointer is held between
// calls. A missing state is a failure, which lets callers use the pointer unchecked after success.
HRESULT CKxFinishDefinition::GetState(CMxFinishState*& state) {
  CMxFinishConstraint* finish = nullptr;
  KX_TRY(twin_.GetInternal(finish));
  state = finish->GetFinishState();
  return state ? S_OK : E_FAIL;
}

HRESULT CKxFinishDefinition::GetText(unsigned bit, BSTR* text) {
  KX_CLEAR_OUT(text);
  CMxFinishState* state = nullptr;
  KX_TRY(GetState(state));
  const RDxSimpleString* value = state->GetText(bit);
  // A property without a stored string is a failure, not an empty text.
  KX_REQUIRE(value, E_FAIL);
  return HandOutText(value->GetValue(), text);
}

HRESULT CKxFinishDefinition::GetLength(unsigned bit, std::wstring& text) {
  CMxFinishState* state = nullptr;
  RDxUnitManager* units = nullptr;
  KX_TRY(GetState(state));
  const RDxReal* length = state->GetReal(bit);
  KX_REQUIRE(length, E_FAIL);
  KX_REQUIRE(Factory() && SUCCEEDED(Factory()->GetUnitManager(units)) && units, E_FAIL);
  // The stored number is turned into display text by its own unit type and the unit manager, so
  // the result is meant for reading and is not the fixed six-decimal form of NumberText.
  const auto shown = RDxUnitUtil::ConvertAndDisplayDouble(
      RDxUnitContext(*units), length->GetUnitType(), length->GetValue());
  KX_REQUIRE(shown, E_FAIL);
  text = *shown;
  return S_OK;
}

// The starting point of every setter of the live definition. The record is filled from the finish
// first, so that submitting it changes only what the setter touched. The unit manager is put in
// before InitFromFinish runs; keep that order.
HRESULT CKxFinishDefinition::ReadFinishData(CMxFinishData& record) {
  CCalvoraPvtFactory* factory = nullptr;
  CMxFinishConstraint* finish = nullptr;
  RDxUnitManager* units = nullptr;
  KX_TRY(twin_.GetFactory(factory));
  KX_TRY(twin_.GetInternal(finish));
  KX_REQUIRE(SUCCEEDED(factory->GetUnitManager(units)) && units, E_FAIL);
  record.SetUnitManager(units);
  return record.InitFromFinish(*finish);
}

// The one place where the live definition changes its finish. Until a record gets here it is a
// private copy, so a setter may return early at any point without undoing anything.
HRESULT CKxFinishDefinition::SubmitFinishData(const CMxFinishData& record) {
  CMxFinishConstraint* finish = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(twin_.GetInternal(finish));
  KX_TRY(twin_.GetFeatureService(service));
  return service->Finishes().EditFinish(record, *finish);
}

HRESULT CKxFinishDefinition::SetText(unsigned bit, BSTR text) {
  // A null BSTR is refused and not read as an empty text; to clear a property a client has to pass
  // an empty, non-null string.
  KX_REQUIRE(text, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kNotGiven));
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  // A disabled property is refused even if the text would stay the same. SetValue differs: it
  // enables the property.
  KX_REQUIRE(record.IsAllowed(bit),
             KxFailBecause(E_FAIL, L"the property is disabled for the finish"));
  // An unchanged text ends the call with success and without an edit of the finish.
  if (record.GetText(bit) == BstrView(text)) {
    return S_OK;
  }
  record.SetText(bit, std::wstring(BstrView(text)));
  return SubmitFinishData(record);
}

HRESULT CKxFinishDefinition::SetValue(unsigned bit, const std::wstring& text) {
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  // Equal text alone is not enough to stop here. If thickness is disabled and already holds
  // 1.000000, setting it to 1 must still go on, because the edit is what enables it.
  if (record.IsAllowed(bit) && record.GetText(bit) == text) {
    return S_OK;
  }
  record.Allow(bit, true);
  record.SetText(bit, text);
  return SubmitFinishData(record);
}

HRESULT CKxFinishDefinition::ReadObjects(KxFinishObjects& objects) {
  CCalvoraPvtFactory* factory = nullptr;
  RSeDatabase* database = nullptr;
  KX_TRY(twin_.GetFactory(factory));
  KX_REQUIRE(SUCCEEDED(factory->GetDatabase(database)) && database, E_FAIL);
  // This check runs before the objects are read, so get_Objects, get_ExcludedFaces and get_Faces
  // all return E_ACCESSDENIED when it fails, and so does Copy, which calls the first two.
  KX_REQUIRE(CMxFinishUtil::IsEnvEnabled(*database), E_ACCESSDENIED);
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  return KxSplitFinishObjects(record.GetPathedObjects(), objects, true);
}

// Builds a transient definition from the finish by way of its public setters. The order matters:
// objects first, then the process, then the single properties, and the property mask last.
HRESULT CKxFinishDefinition::Copy(FinishDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(twin_.GetFactory(factory));
  CComPtr<ObjectCollection> objects;
  CComPtr<ObjectCollection> excluded;
  KX_TRY(get_Objects(&objects));
  KX_TRY(get_ExcludedFaces(&excluded));
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  CComPtr<CKxTransientFinishDefinition> made;
  KX_TRY(CKxTransientFinishDefinition::CreateFromObjects(twin_.AsOwner().Object(), objects,
                                                         excluded, made));
  // The process goes in before the other values because the transient put_ProcessName overwrites
  // type, appearance, texts, hardness, thickness and mask with library defaults. The calls below
  // then put back what the finish really has. An empty name is skipped, as the setter would look
  // it up in the library.
  if (!record.GetProcessName().empty()) {
    CComBSTR process;
    KX_TRY(CopyText(record.GetProcessName(), process));
    KX_TRY(made->put_ProcessName(process));
  }
  KX_TRY(made->put_FinishType(KxFinishTypeFromInternal(record.GetType())));
  if (record.IsAllowed(kFinishAppearance)) {
    CComPtr<Asset> appearance;
    KX_TRY(KxFindAppearanceAsset(*factory, record.GetText(kFinishAppearance), &appearance));
    KX_TRY(made->put_Appearance(appearance));
  }
  for (const unsigned bit : kTextBits) {
    if (record.IsAllowed(bit)) {
      CComBSTR text;
      KX_TRY(CopyText(record.GetText(bit), text));
      KX_TRY(bit == kFinishComment       ? made->put_Comment(text)
             : bit == kFinishDescription ? made->put_Description(text)
                                         : made->put_ShortDescription(text));
    }
  }
  // Depth, hardness and thickness are read through the getters and not from the record, so the
  // copy holds them as a client would read them, with the lengths as display text.
  if (record.IsAllowed(kFinishDepth)) {
    CComBSTR depth;
    KX_TRY(get_Depth(&depth));
    KX_TRY(made->put_Depth(depth));
  }
  if (record.IsAllowed(kFinishHardness)) {
    CComVariant hardness;
    KX_TRY(get_Hardness(&hardness));
    KX_TRY(made->put_Hardness(hardness));
  }
  if (record.IsAllowed(kFinishThickness)) {
    CComVariant thickness;
    KX_TRY(get_Thickness(&thickness));
    KX_TRY(made->put_Thickness(thickness));
  }
  // Must stay last. The setters above switch on the bit of each property they touch, and the
  // process may have enabled others, so only a final overwrite makes the mask equal to that of the
  // finish.
  made->KeepProperties(record.GetAllowed());
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

HRESULT CKxFinishDefinition::get_Appearance(Asset** appearance) {
  KX_CLEAR_OUT(appearance);
  CMxFinishState* state = nullptr;
  KX_TRY(GetState(state));
  const RDxSimpleString* name = state->GetText(kFinishAppearance);
  KX_REQUIRE(name && Factory(), E_FAIL);
  // The finish stores only the name of the appearance; the asset is looked up by that name at each
  // read.
  return KxFindAppearanceAsset(*Factory(), name->GetValue(), appearance);
}

HRESULT CKxFinishDefinition::put_Appearance(Asset* appearance) {
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  KX_REQUIRE(record.IsAllowed(kFinishAppearance), E_FAIL);
  std::wstring name;
  if (appearance) {
    AssetTypeEnum type = static_cast<AssetTypeEnum>(0x18304);
    appearance->get_Type(&type);
    KX_REQUIRE(type == kAppearanceAsset, E_INVALIDARG);
    CComBSTR text;
    KX_TRY(appearance->get_Name(&text));
    name = std::wstring(text.View());
  }
  // A null appearance disables the property and empties its name. Once that is submitted, the
  // check above refuses a further put until SetPropertiesDisabled enables the property again.
  record.Allow(kFinishAppearance, appearance != nullptr);
  record.SetText(kFinishAppearance, name);
  return SubmitFinishData(record);
}

HRESULT CKxFinishDefinition::get_Comment(BSTR* comment) {
  return GetText(kFinishComment, comment);
}

HRESULT CKxFinishDefinition::put_Comment(BSTR comment) {
  return SetText(kFinishComment, comment);
}

HRESULT CKxFinishDefinition::get_Depth(BSTR* depth) {
  KX_CLEAR_OUT(depth);
  std::wstring text;
  KX_TRY(GetLength(kFinishDepth, text));
  return HandOutText(text, depth);
}

HRESULT CKxFinishDefinition::put_Depth(BSTR depth) {
  return SetText(kFinishDepth, depth);
}

HRESULT CKxFinishDefinition::get_Description(BSTR* description) {
  return GetText(kFinishDescription, description);
}

HRESULT CKxFinishDefinition::put_Description(BSTR description) {
  return SetText(kFinishDescription, description);
}

HRESULT CKxFinishDefinition::get_FinishType(LONG* type) {
  KX_CLEAR_OUT(type);
  CMxFinishState* state = nullptr;
  KX_TRY(GetState(state));
  *type = KxFinishTypeFromInternal(state->GetType());
  return S_OK;
}

HRESULT CKxFinishDefinition::put_FinishType(LONG type) {
  KX_REQUIRE(KxIsFinishType(type),
             KxRefuseArgument(E_INVALIDARG, L"FinishType", KxArgumentFault::kUnknownCode));
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  const EFinishType internal = KxFinishTypeToInternal(type);
  // Returning here also skips the library defaults, so setting the type it already has does not
  // overwrite properties that a client has edited.
  if (internal == record.GetType()) {
    return S_OK;
  }
  record.SetType(internal);
  // A finish of type kNone has no library lookup and keeps the values already in the record. For
  // the others the lookup must succeed, or the finish is left untouched.
  if (internal != EFinishType::kNone) {
    KX_REQUIRE(SUCCEEDED(KxApplyFinishLibraryDefaults(record, KxFinishLookup::kByType)), E_FAIL);
  }
  return SubmitFinishData(record);
}

HRESULT CKxFinishDefinition::get_Hardness(VARIANT* hardness) {
  KX_CLEAR_OUT(hardness);
  CComBSTR text;
  KX_TRY(GetText(kFinishHardness, &text));
  // Detach hands the string over to the VARIANT, which the caller clears. Without it the
  // destructor of text would free the string as well.
  hardness->vt = VT_BSTR;
  hardness->bstrVal = text.Detach();
  return S_OK;
}

HRESULT CKxFinishDefinition::put_Hardness(VARIANT hardness) {
  double number = 0;
  std::wstring text;
  KX_TRY(KxGetStringOrDouble(hardness, number, text));
  // A text is kept as given and a number is formatted, so 60 is stored as 60.000000.
  return SetValue(kFinishHardness, text.empty() ? NumberText(number) : text);
}

HRESULT CKxFinishDefinition::get_Faces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  KxFinishObjects objects;
  KX_TRY(ReadObjects(objects));
  return KxMakeFinishFaceCollection(*Factory(), objects.faces, faces);
}

HRESULT CKxFinishDefinition::put_Faces(ObjectCollection* faces) {
  KX_REQUIRE(faces, KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(twin_.GetFactory(factory));
  std::vector<FBxPathedObject> given;
  KX_REQUIRE(SUCCEEDED(ReadCollection(*factory, faces, given)),
             KxRefuseArgument(E_FAIL, L"Faces", KxArgumentFault::kWrongKind, L"faces"));
  KxFinishObjects split;
  KX_TRY(KxSplitFinishObjects(given, split));
  // Bodies can only be told apart after the split, so a collection that holds one is refused here,
  // before the finish is read.
  KX_REQUIRE(split.bodies.empty(),
             KxRefuseArgument(E_INVALIDARG, L"Faces", KxArgumentFault::kWrongKind, L"faces"));
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  // The given faces become the whole set. The earlier objects are not consulted, unlike in
  // ReplaceObjects, which passes them on to the helper along with the new ones.
  record.SetPathedObjects(KxJoinFinishObjects(split));
  return SubmitFinishData(record);
}

HRESULT CKxFinishDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return twin_.QueryTwin(KX_IID_AND_OUT(parent));
}

HRESULT CKxFinishDefinition::get_ProcessName(BSTR* name) {
  return GetText(kFinishProcess, name);
}

HRESULT CKxFinishDefinition::put_ProcessName(BSTR name) {
  KX_REQUIRE(name, E_FAIL);
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  // As with the type, an unchanged name must not bring the library defaults back over edited
  // properties.
  if (record.GetProcessName() == BstrView(name)) {
    return S_OK;
  }
  record.SetProcessName(std::wstring(BstrView(name)));
  // The defaults go into the record, so a name that the lookup fails on leaves the finish as it
  // was.
  KX_REQUIRE(SUCCEEDED(KxApplyFinishLibraryDefaults(record, KxFinishLookup::kByName)), E_FAIL);
  return SubmitFinishData(record);
}

HRESULT CKxFinishDefinition::get_ShortDescription(BSTR* description) {
  return GetText(kFinishShortDescription, description);
}

HRESULT CKxFinishDefinition::put_ShortDescription(BSTR description) {
  return SetText(kFinishShortDescription, description);
}

HRESULT CKxFinishDefinition::get_Thickness(VARIANT* thickness) {
  KX_CLEAR_OUT(thickness);
  std::wstring text;
  BSTR shown = nullptr;
  KX_TRY(GetLength(kFinishThickness, text));
  // The VARIANT gets its type only after the copy has succeeded, so on failure it stays cleared.
  // The value is text even where the client set a number.
  KX_TRY(CopyToBstr(text, &shown));
  thickness->vt = VT_BSTR;
  thickness->bstrVal = shown;
  return S_OK;
}

HRESULT CKxFinishDefinition::put_Thickness(VARIANT thickness) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(Factory(), thickness, RDxUnitKind::kLength, text, number, isText,
                               KxParameterText::kExpression));
  // Here isText decides, not an empty text as in put_Hardness. An expression is stored as typed,
  // and a number such as 0.2 is stored as 0.200000.
  return SetValue(kFinishThickness, isText ? text : NumberText(number));
}

HRESULT CKxFinishDefinition::SetPropertiesDisabled(SAFEARRAY* names, VARIANT_BOOL disable) {
  // ForEachPropertyName makes the same check, but only after the finish and the library have been
  // read. Testing here makes a wrong array fail first, with the refusal that names the argument.
  KX_REQUIRE(IsSafeArrayVector(names, VT_BSTR), RefuseNames());
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  const bool enabling = disable == VARIANT_FALSE;
  // Library values are needed only to enable properties of a finish that has a type. Disabling
  // leaves the text in the record, and with type kNone the property is enabled with the text it
  // already has.
  const bool fromLibrary = enabling && record.GetType() != EFinishType::kNone;
  std::map<std::wstring, std::wstring> values;
  if (fromLibrary) {
    const FBxFinishData library;
    KX_REQUIRE(library.IsValid(), E_FAIL);
    values = library.GetPropertiesByProcess(CMxFinishUtil::TypeEnumToStr(record.GetType()),
                                            record.GetProcessName());
  }
  // All names are worked into the record and submitted once. If the first name is Comment and the
  // second is no property, the record has changed but the walk returns E_FAIL, and the finish
  // keeps both as they were.
  KX_TRY(ForEachPropertyName(names, [&](unsigned bit, const std::wstring& name) -> HRESULT {
    if (fromLibrary) {
      // The map is searched with the name as the client spelled it, and a property without a
      // library value for this process cannot be enabled.
      const auto value = values.find(name);
      KX_REQUIRE(value != values.end(), E_FAIL);
      record.SetText(bit, value->second);
    }
    record.Allow(bit, enabling);
    return S_OK;
  }));
  return SubmitFinishData(record);
}

HRESULT CKxFinishDefinition::IsPropertyDisabled(BSTR name, VARIANT_BOOL* disabled) {
  KX_REQUIRE(name && disabled, E_INVALIDARG);
  *disabled = VARIANT_FALSE;
  const unsigned bit = KxFinishPropertyFlag(BstrView(name));
  // On failure disabled still reads VARIANT_FALSE, so a caller has to check the HRESULT before it
  // trusts the flag.
  KX_REQUIRE(bit != 0, E_FAIL);
  CMxFinishState* state = nullptr;
  KX_TRY(GetState(state));
  *disabled = state->GetProperty(bit) ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

HRESULT CKxFinishDefinition::get_Objects(ObjectCollection** objects) {
  KX_CLEAR_OUT(objects);
  KxFinishObjects split;
  KX_TRY(ReadObjects(split));
  // Bodies come before faces in the result, whatever their order in the finish. Excluded faces are
  // left out and have a getter of their own.
  return KxMakeFinishCollection(*Factory(), {&split.bodies, &split.faces}, objects);
}

HRESULT CKxFinishDefinition::get_ExcludedFaces(ObjectCollection** faces) {
  KX_CLEAR_OUT(faces);
  KxFinishObjects split;
  KX_TRY(ReadObjects(split));
  return KxMakeFinishCollection(*Factory(), {&split.excluded}, faces);
}

// Serves both put_Objects and put_ExcludedFaces; excluded tells which part of the set given stands
// for, and with it the wording of the refusal.
HRESULT CKxFinishDefinition::ReplaceObjects(ObjectCollection* given, bool excluded) {
  KX_REQUIRE(given, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = nullptr;
  KX_TRY(twin_.GetFactory(factory));
  CMxFinishData record;
  KX_TRY(ReadFinishData(record));
  std::vector<FBxPathedObject> objects;
  KX_REQUIRE(SUCCEEDED(ReadCollection(*factory, given, objects)),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                              excluded ? L"faces" : L"bodies and faces"));
  KxFinishObjects result;
  // The helpers see the current objects as well as the new ones, because replacing one part of the
  // set needs to know the other.
  KX_TRY(excluded ? KxReplaceExcludedFaces(record.GetPathedObjects(), objects, result)
                  : KxReplaceFinishObjects(record.GetPathedObjects(), objects, result));
  record.SetPathedObjects(KxJoinFinishObjects(result));
  return SubmitFinishData(record);
}

HRESULT CKxFinishDefinition::put_Objects(ObjectCollection* objects) {
  return ReplaceObjects(objects, false);
}

HRESULT CKxFinishDefinition::put_ExcludedFaces(ObjectCollection* faces) {
  return ReplaceObjects(faces, true);
}

// The definition of a finish to come.

CKxTransientFinishDefinition::CKxTransientFinishDefinition(KxObject& owner) : KxAutomation(owner) {}

HRESULT CKxTransientFinishDefinition::CreateFromObjects(
    KxObject& owner, ObjectCollection* objects, ObjectCollection* excluded,
    CComPtr<CKxTransientFinishDefinition>& made) {
  // Cleared at the start and assigned only at the very end, so a caller never receives a
  // definition that is partly filled.
  made = nullptr;
  KX_REQUIRE(objects, KxRefuseArgument(E_INVALIDARG, L"objects", KxArgumentFault::kNotGiven));
  CCalvoraPvtFactory* factory = owner.Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  std::vector<FBxPathedObject> covered;
  std::vector<FBxPathedObject> left;
  KX_REQUIRE(
      SUCCEEDED(ReadCollection(*factory, objects, covered)),
      KxRefuseArgument(E_INVALIDARG, L"objects", KxArgumentFault::kWrongKind, L"bodies and faces"));
  KX_REQUIRE(
      !excluded || SUCCEEDED(ReadCollection(*factory, excluded, left)),
      KxRefuseArgument(E_INVALIDARG, L"excludedFaces", KxArgumentFault::kWrongKind, L"faces"));
  // A null pointer tells the check that no exclusions were given, while a pointer to an empty
  // vector means that an empty collection was.
  KX_TRY(KxCheckNewFinishObjects(covered, excluded ? &left : nullptr));
  CComPtr<CKxTransientFinishDefinition> definition = KxNew<CKxTransientFinishDefinition>(owner);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // The definition keeps clones, so a client that later adds to or removes from its own collection
  // does not change what was checked here. The pathed objects read above serve only for the check.
  KX_TRY(KxCloneCollection(objects, definition->objects_, E_FAIL));
  if (excluded) {
    KX_TRY(KxCloneCollection(excluded, definition->excluded_, E_FAIL));
  }
  made = definition;
  return S_OK;
}

// Maps a property bit to the member that holds its text. put_ProcessName dereferences the result
// without a test, so each bit in its list needs a case here. std::addressof is used because
// CComBSTR overloads the address operator to give a BSTR pointer.
CComBSTR* CKxTransientFinishDefinition::TextOf(unsigned bit) {
  switch (bit) {
    case kFinishComment:
      return std::addressof(comment_);
    case kFinishDescription:
      return std::addressof(description_);
    case kFinishShortDescription:
      return std::addressof(shortDescription_);
    case kFinishDepth:
      return std::addressof(depth_);
    case kFinishProcess:
      return std::addressof(processName_);
    default:
      return nullptr;
  }
}

HRESULT CKxTransientFinishDefinition::GetText(unsigned bit, const CComBSTR& text,
                                              BSTR* result) const {
  KX_CLEAR_OUT(result);
  // A disabled property is a failure, whereas an enabled one whose text was never set is a success
  // with null.
  KX_REQUIRE((properties_ & bit) != 0, E_FAIL);
  return text ? text.CopyTo(result) : S_OK;
}

HRESULT CKxTransientFinishDefinition::SetText(unsigned bit, CComBSTR& text, BSTR given) {
  KX_REQUIRE(given, E_INVALIDARG);
  KX_TRY(CopyText(BstrView(given), text));
  // Setting a text enables its property, where the live SetText refuses a disabled one. The bit is
  // set after the copy, so a failed copy changes neither text nor mask.
  properties_ |= bit;
  return S_OK;
}

// Members are copied directly and not through the setters, which would switch on property bits or,
// for the process name, load library defaults.
HRESULT CKxTransientFinishDefinition::Copy(FinishDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<CKxTransientFinishDefinition> made =
      KxNew<CKxTransientFinishDefinition>(OwnerAs<KxObject>());
  KX_REQUIRE(made, E_OUTOFMEMORY);
  if (objects_) {
    KX_TRY(KxCloneCollection(objects_.p, made->objects_, E_FAIL));
  }
  if (excluded_) {
    KX_TRY(KxCloneCollection(excluded_.p, made->excluded_, E_FAIL));
  }
  // Both definitions refer to the same asset; the collections, texts and values around it are
  // copied.
  made->appearance_ = appearance_;
  KX_TRY(CopyText(comment_, made->comment_));
  KX_TRY(CopyText(description_, made->description_));
  KX_TRY(CopyText(shortDescription_, made->shortDescription_));
  KX_TRY(CopyText(depth_, made->depth_));
  KX_TRY(CopyText(processName_, made->processName_));
  made->finishType_ = finishType_;
  KX_TRY(CopyValue(hardness_, made->hardness_));
  KX_TRY(CopyValue(thickness_, made->thickness_));
  made->properties_ = properties_;
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

HRESULT CKxTransientFinishDefinition::get_Appearance(Asset** appearance) {
  KX_CLEAR_OUT(appearance);
  KX_REQUIRE((properties_ & kFinishAppearance) != 0, E_FAIL);
  return KxHandOutOrNull(appearance_, appearance);
}

HRESULT CKxTransientFinishDefinition::put_Appearance(Asset* appearance) {
  appearance_ = appearance;
  // A null appearance enables the property too, unlike in the live definition.
  // KxFinishDefinitionToData later leaves such an appearance out of the record.
  properties_ |= kFinishAppearance;
  return S_OK;
}

HRESULT CKxTransientFinishDefinition::get_Comment(BSTR* comment) {
  return GetText(kFinishComment, comment_, comment);
}

HRESULT CKxTransientFinishDefinition::put_Comment(BSTR comment) {
  return SetText(kFinishComment, comment_, comment);
}

HRESULT CKxTransientFinishDefinition::get_Depth(BSTR* depth) {
  return GetText(kFinishDepth, depth_, depth);
}

HRESULT CKxTransientFinishDefinition::put_Depth(BSTR depth) {
  return SetText(kFinishDepth, depth_, depth);
}

HRESULT CKxTransientFinishDefinition::get_Description(BSTR* description) {
  return GetText(kFinishDescription, description_, description);
}

HRESULT CKxTransientFinishDefinition::put_Description(BSTR description) {
  return SetText(kFinishDescription, description_, description);
}

HRESULT CKxTransientFinishDefinition::get_FinishType(LONG* type) {
  return KxGetValue(finishType_, type);
}

HRESULT CKxTransientFinishDefinition::put_FinishType(LONG type) {
  KX_REQUIRE(KxIsFinishType(type),
             KxRefuseArgument(E_INVALIDARG, L"FinishType", KxArgumentFault::kUnknownCode));
  // Only the number is stored. No library defaults are applied for the type, as the live
  // definition does, so the other properties stay as they are.
  finishType_ = type;
  return S_OK;
}

HRESULT CKxTransientFinishDefinition::get_Hardness(VARIANT* hardness) {
  KX_CLEAR_OUT(hardness);
  KX_REQUIRE((properties_ & kFinishHardness) != 0, E_FAIL);
  return VariantCopy(hardness, &hardness_);
}

HRESULT CKxTransientFinishDefinition::put_Hardness(VARIANT hardness) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  // The conversion serves only as a check, and its outputs are dropped. What is kept is the
  // client's own value, so a number is read back as a number and not as text.
  KX_TRY(KxVariantToExpression(Factory(), hardness, RDxUnitKind::kHardness, text, number, isText,
                               KxParameterText::kExpression));
  // A value by reference would point into the client's memory once the call is over.
  CComVariant copy;
  KX_TRY(VariantCopyInd(&copy, &hardness));
  hardness_ = std::move(copy);
  properties_ |= kFinishHardness;
  return S_OK;
}

HRESULT CKxTransientFinishDefinition::get_Faces(FaceCollection** faces) {
  KX_CLEAR_OUT(faces);
  KxObjectList items;
  if (objects_) {
    KX_TRY(KxForEachItem(objects_, [&](IUnknown* item) -> HRESULT {
      // Objects that do not answer the Face interface, such as bodies, are passed over without an
      // error. With no objects at all the client still gets a collection, an empty one.
      if (KxAnswers(item, IidOf<Face>())) {
        items.push_back(item);
      }
      return S_OK;
    }));
  }
  return KxCreate<CKxFaceCollection>(faces, KxCollectionContents(std::move(items)),
                                     kPlainFaceCollection);
}

HRESULT CKxTransientFinishDefinition::put_Faces(ObjectCollection* faces) {
  return put_Objects(faces);
}

HRESULT CKxTransientFinishDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return S_OK;
}

HRESULT CKxTransientFinishDefinition::get_ProcessName(BSTR* name) {
  KX_CLEAR_OUT(name);
  // Unlike most texts, the name is not tied to a property bit. Null with success means that no
  // process was set, and KxFinishDefinitionToData then leaves the name out.
  return processName_ ? processName_.CopyTo(name) : S_OK;
}

HRESULT CKxTransientFinishDefinition::put_ProcessName(BSTR name) {
  KX_REQUIRE(name, E_INVALIDARG);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  // A fresh record is filled from the library by name, so nothing of the present definition mixes
  // into the values taken over below.
  CMxFinishData record;
  record.SetProcessName(std::wstring(BstrView(name)));
  KX_REQUIRE(SUCCEEDED(KxApplyFinishLibraryDefaults(record, KxFinishLookup::kByName)), E_FAIL);
  CComPtr<Asset> appearance;
  if (record.IsAllowed(kFinishAppearance)) {
    KX_TRY(KxFindAppearanceAsset(*factory, record.GetText(kFinishAppearance), &appearance));
  }
  // Everything is copied first, so that a failure leaves the definition as it was.
  CComBSTR process;
  KX_TRY(CopyText(record.GetProcessName(), process));
  CComBSTR texts[4];
  const unsigned textBits[] = {kFinishComment, kFinishDescription, kFinishShortDescription,
                               kFinishDepth};
  // Texts that the process does not enable stay null here and so clear their members later. If
  // only the comment is enabled, texts[0] is filled, and description, short description and depth
  // end up null.
  for (std::size_t index = 0; index < std::size(textBits); ++index) {
    if (record.IsAllowed(textBits[index])) {
      KX_TRY(CopyText(record.GetText(textBits[index]), texts[index]));
    }
  }
  CComVariant hardness;
  CComVariant thickness;
  if (record.IsAllowed(kFinishHardness)) {
    KX_TRY(TextValue(record.GetText(kFinishHardness), hardness));
  }
  if (record.IsAllowed(kFinishThickness)) {
    KX_TRY(TextValue(record.GetText(kFinishThickness), thickness));
  }
  // From here on nothing returns early. Type, mask and values all come from the process, so
  // properties that a client set before are replaced and not merged.
  processName_ = std::move(process);
  finishType_ = KxFinishTypeFromInternal(record.GetType());
  properties_ = record.GetAllowed();
  appearance_ = appearance;
  for (std::size_t index = 0; index < std::size(textBits); ++index) {
    *TextOf(textBits[index]) = std::move(texts[index]);
  }
  hardness_ = std::move(hardness);
  thickness_ = std::move(thickness);
  return S_OK;
}

HRESULT CKxTransientFinishDefinition::get_ShortDescription(BSTR* description) {
  KX_CLEAR_OUT(description);
  return shortDescription_ ? shortDescription_.CopyTo(description) : S_OK;
}

HRESULT CKxTransientFinishDefinition::put_ShortDescription(BSTR description) {
  return SetText(kFinishShortDescription, shortDescription_, description);
}

HRESULT CKxTransientFinishDefinition::get_Thickness(VARIANT* thickness) {
  KX_CLEAR_OUT(thickness);
  KX_REQUIRE((properties_ & kFinishThickness) != 0, E_FAIL);
  return VariantCopy(thickness, &thickness_);
}

HRESULT CKxTransientFinishDefinition::put_Thickness(VARIANT thickness) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  // As with hardness, this only tests that the value can be read as a length. The client's value
  // is stored unconverted, and ValueText makes text of it when a record is built.
  KX_TRY(KxVariantToExpression(Factory(), thickness, RDxUnitKind::kLength, text, number, isText,
                               KxParameterText::kExpression));
  // A value by reference would point into the client's memory once the call is over.
  CComVariant copy;
  KX_TRY(VariantCopyInd(&copy, &thickness));
  thickness_ = std::move(copy);
  properties_ |= kFinishThickness;
  return S_OK;
}

HRESULT CKxTransientFinishDefinition::SetPropertiesDisabled(SAFEARRAY* names,
                                                            VARIANT_BOOL disable) {
  return ForEachPropertyName(names, [&](unsigned bit, const std::wstring&) {
    // Only the bit changes and the value stays, so enabling again brings back the old one. With a
    // mask of 0110 and bit 0010, disabling gives 0100 and enabling gives 0110 again.
    properties_ = disable != VARIANT_FALSE ? properties_ & ~bit : properties_ | bit;
    return S_OK;
  });
}

HRESULT CKxTransientFinishDefinition::IsPropertyDisabled(BSTR name, VARIANT_BOOL* disabled) {
  KX_REQUIRE(name && disabled, E_INVALIDARG);
  *disabled = VARIANT_FALSE;
  const unsigned bit = KxFinishPropertyFlag(BstrView(name));
  KX_REQUIRE(bit != 0, E_FAIL);
  *disabled = (properties_ & bit) != 0 ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

HRESULT CKxTransientFinishDefinition::get_Objects(ObjectCollection** objects) {
  KX_CLEAR_OUT(objects);
  if (!objects_) {
    return S_OK;
  }
  CComPtr<ObjectCollection> copy;
  // The client gets a clone, so its changes to the returned collection do not reach the
  // definition. New objects have to be given through put_Objects.
  KX_TRY(KxCloneCollection(objects_.p, copy, E_FAIL));
  return KxHandOut(copy, objects);
}

HRESULT CKxTransientFinishDefinition::get_ExcludedFaces(ObjectCollection** faces) {
  KX_CLEAR_OUT(faces);
  if (!excluded_) {
    // Without exclusions the answer is an empty collection that can be walked at once, while
    // get_Objects answers null when it has nothing.
    return KxCreate<CKxObjectCollection>(faces, KxCollectionContents(KxObjectList()));
  }
  CComPtr<ObjectCollection> copy;
  KX_TRY(KxCloneCollection(excluded_.p, copy, E_FAIL));
  return KxHandOut(copy, faces);
}

HRESULT CKxTransientFinishDefinition::ReplaceObjects(ObjectCollection* given, bool excluded) {
  KX_REQUIRE(given, E_INVALIDARG);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  std::vector<FBxPathedObject> current;
  std::vector<FBxPathedObject> objects;
  // Both members are read into the one vector, so the code counts on the second read adding to the
  // first. Together they play the part that the pathed objects of the finish play in the live
  // definition.
  KX_REQUIRE(SUCCEEDED(ReadCollection(*factory, objects_, current)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(ReadCollection(*factory, excluded_, current)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(ReadCollection(*factory, given, objects)),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                              excluded ? L"faces" : L"bodies and faces"));
  KxFinishObjects result;
  KX_TRY(excluded ? KxReplaceExcludedFaces(current, objects, result)
                  : KxReplaceFinishObjects(current, objects, result));
  // The new collections are built in locals, so a failure leaves both members untouched.
  CComPtr<ObjectCollection> madeObjects;
  CComPtr<ObjectCollection> madeExcluded;
  if (!excluded) {
    KX_TRY(KxMakeFinishCollection(*factory, {&result.bodies, &result.faces}, &madeObjects));
  }
  if (!result.excluded.empty()) {
    KX_TRY(KxMakeFinishCollection(*factory, {&result.excluded}, &madeExcluded));
  }
  // Replacing the exclusions leaves objects_ alone. The exclusions are assigned in either case,
  // because the helper also decides which of them remain when the objects change; if none do,
  // excluded_ becomes null.
  if (!excluded) {
    objects_ = madeObjects;
  }
  excluded_ = madeExcluded;
  return S_OK;
}

HRESULT CKxTransientFinishDefinition::put_Objects(ObjectCollection* objects) {
  return ReplaceObjects(objects, false);
}

HRESULT CKxTransientFinishDefinition::put_ExcludedFaces(ObjectCollection* faces) {
  return ReplaceObjects(faces, true);
}

// Reads the definition only through its interface, so a live and a transient one are handled
// alike. A failure part way leaves the record partly filled, and the caller should not use it.
HRESULT KxFinishDefinitionToData(CCalvoraPvtFactory& factory, FinishDefinition* definition,
                                 CMxFinishData& record) {
  KX_REQUIRE(definition, E_INVALIDARG);
  RDxFragment* root = nullptr;
  RDxUnitManager* units = nullptr;
  KX_REQUIRE(SUCCEEDED(factory.GetRootFragment(root)) && root && root->GetContainer(), E_FAIL);
  KX_REQUIRE(SUCCEEDED(factory.GetUnitManager(units)) && units, E_FAIL);
  record.SetContainingComponent(root->GetContainer());
  record.SetUnitManager(units);

  LONG type = 0;
  KX_TRY(definition->get_FinishType(&type));
  record.SetType(KxFinishTypeToInternal(type));
  // Starts the mask with the process alone; the calls to Allow below add each property that the
  // definition has enabled.
  record.SetAllowed(kFinishProcess);

  // Asks by property name, since the interface has no access to the mask. The name is copied
  // because the method takes a BSTR, which a plain wide literal is not.
  const auto isEnabled = [&](const wchar_t* name, bool& enabled) -> HRESULT {
    VARIANT_BOOL disabled = VARIANT_TRUE;
    CComBSTR property;
    KX_TRY(CopyToBstr(name, &property));
    KX_TRY(definition->IsPropertyDisabled(property, &disabled));
    enabled = disabled == VARIANT_FALSE;
    return S_OK;
  };
  bool enabled = false;
  KX_TRY(isEnabled(L"Appearance", enabled));
  if (enabled) {
    CComPtr<Asset> appearance;
    KX_TRY(definition->get_Appearance(&appearance));
    // An enabled property without an asset is not allowed in the record, as there is no name to
    // store.
    if (appearance) {
      CComBSTR name;
      KX_TRY(appearance->get_Name(&name));
      record.Allow(kFinishAppearance, true);
      record.SetText(kFinishAppearance, std::wstring(name.View()));
    }
  }
  CComBSTR process;
  KX_TRY(definition->get_ProcessName(&process));
  if (process) {
    record.SetProcessName(std::wstring(process.View()));
  }

  struct TextProperty {
    const wchar_t* name;
    unsigned bit;
    HRESULT (FinishDefinition::*getter)(BSTR*);
  };
  // Each row ties a property name to its bit and getter. The name must be one that
  // KxFinishPropertyFlag knows, or IsPropertyDisabled fails and the whole conversion stops.
  const TextProperty texts[] = {
      {L"Comment", kFinishComment, &FinishDefinition::get_Comment},
      {L"Description", kFinishDescription, &FinishDefinition::get_Description},
      {L"ShortDescription", kFinishShortDescription, &FinishDefinition::get_ShortDescription},
      {L"Depth", kFinishDepth, &FinishDefinition::get_Depth},
  };
  for (const TextProperty& property : texts) {
    KX_TRY(isEnabled(property.name, enabled));
    record.Allow(property.bit, enabled);
    // The getter is called for enabled properties only: the transient one fails with E_FAIL for a
    // disabled comment, description or depth, and that would end the conversion.
    if (enabled) {
      CComBSTR text;
      KX_TRY((definition->*property.getter)(&text));
      if (text) {
        record.SetText(property.bit, std::wstring(text.View()));
      }
    }
  }
  struct ValueProperty {
    const wchar_t* name;
    unsigned bit;
    HRESULT (FinishDefinition::*getter)(VARIANT*);
  };
  const ValueProperty values[] = {
      {L"Thickness", kFinishThickness, &FinishDefinition::get_Thickness},
      {L"Hardness", kFinishHardness, &FinishDefinition::get_Hardness},
  };
  for (const ValueProperty& property : values) {
    KX_TRY(isEnabled(property.name, enabled));
    record.Allow(property.bit, enabled);
    if (enabled) {
      CComVariant value;
      std::wstring text;
      KX_TRY((definition->*property.getter)(&value));
      // Turns the value into the text that a record holds: a thickness of 0.5 becomes 0.500000, a
      // text stays as it is and an empty VARIANT gives an empty text. A failure is passed on with
      // the name of the property concerned.
      KX_TRY(KxNameTheProperty(ValueText(value, text), property.name));
      record.SetText(property.bit, text);
    }
  }

  CComPtr<ObjectCollection> objects;
  CComPtr<ObjectCollection> excluded;
  std::vector<FBxPathedObject> covered;
  KX_TRY(definition->get_Objects(&objects));
  KX_TRY(definition->get_ExcludedFaces(&excluded));
  KX_TRY(ReadCollection(factory, objects, covered));
  // The exclusions go into the same vector, after the covered objects, because the record takes a
  // single list. A null collection adds nothing.
  KX_TRY(ReadCollection(factory, excluded, covered));
  record.SetPathedObjects(std::move(covered));
  return S_OK;
}
