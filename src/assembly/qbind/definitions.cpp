/*
 * Turns a client's loosely typed arguments into new connection halves in the document's root
 * component, and hands out the objects that stand for halves. The single-entity Add methods pass
 * through Add, while AddCompositeDefinition gathers the ids of existing halves. Both routes fill a
 * KxqBindDefinitionRecord, give it to KxqBind::CreateDefinition and end in
 * GetOrCreateDefinitionObject. The arguments are read before the component is fetched, so a
 * refused argument ends the call before anything is created. Objects are shared through the
 * definitions_ cache, keyed by half and occurrence, which listing and creation both use.
 */
#include "assembly/qbind/definitions.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/transient_values.h"
#include "apikit/variant_readers.h"
#include "asmmodel/qbind/qbind.h"
#include "assembly/qbind/definition.h"
#include "assembly/qbind/kinds.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/value_or_text.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"

namespace {

// Only a text given plainly or by reference is a text; an array of texts is not.
bool IsText(const VARIANT& value) {
  // Looks through one level of reference to a variant. A null pvarVal leaves the outer variant in
  // place, whose type is not a text, so the answer is false.
  const VARIANT& seen =
      value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
  return seen.vt == VT_BSTR || seen.vt == (VT_BYREF | VT_BSTR);
}

// A value as the host takes it: a text as it stands, or a number in centimetres or radians
// written with its unit. Only a text given plainly or by reference is a text.
HRESULT ReadValueText(const VARIANT& value, const KxqBindKind& kind, std::wstring_view argument,
                      std::wstring& text) {
  // The number 2.5 goes on to KxqBindValueText to be written with the kind's unit, while the text
  // "2.5 + 1" is passed on unevaluated.
  KxFeatureValue read;
  const HRESULT readValue = KxReadValueOrText(value, kHostValueRules, read);
  KX_REQUIRE(SUCCEEDED(readValue),
             KxExplainRefusal(readValue, argument, KxArgumentFault::kWrongKind,
                              L"a number or an expression"));
  // An empty text leaves read.text empty, just as a number does. IsText tells the two apart, so an
  // empty text is refused as empty instead of being taken for the number in read.number.
  if (!read.text.empty() || IsText(value)) {
    KX_REQUIRE(!read.text.empty(),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
    text = read.text;
    return S_OK;
  }
  text = KxqBindValueText(read.number, kind.unit);
  return S_OK;
}

// The mate's kind of entity as the host numbers it.
HRESULT MateSolution(LONG geometryType, int& solution) {
  // The codes do not map in order: 0x6102 gives 2 and 0x6103 gives 1, so subtracting 0x6101 would
  // swap those two. An unlisted code is refused and leaves `solution` as it was.
  switch (geometryType) {
    case 0x6101:
      solution = 0;
      return S_OK;
    case 0x6102:
      solution = 2;
      return S_OK;
    case 0x6103:
      solution = 1;
      return S_OK;
    default:
      return KxRefuseArgument(E_INVALIDARG, L"geometryType", KxArgumentFault::kUnknownCode);
  }
}

// What the members that make a half of the kind call its value.
std::wstring_view ValueName(RDxInterfaceKind kind) {
  // The name goes into refusals, both when the value cannot be read and when the host turns the
  // measure down, so it should match the parameter name of the Add method concerned. Mate, flush,
  // insert and tangent share the default.
  switch (kind) {
    case RDxInterfaceKind::kAngle:
      return L"angle";
    case RDxInterfaceKind::kRotateRotate:
      return L"ratio";
    case RDxInterfaceKind::kRotateTranslate:
      return L"distance";
    default:
      return L"offset";
  }
}

// Gives each new half an id of its own, composites included; a composite's record refers to its
// members by such ids.
UTxGUID NewId() {
  UTxGUID id;
  id.Randomize();
  return id;
}

}  // namespace

// `strings` is cleared first and filled only after the last check, so a refusal leaves it empty.
// With missingIsEmpty an omitted list succeeds as no texts; otherwise it is refused as not given.
HRESULT KxReadStringList(const VARIANT& list, bool missingIsEmpty, std::wstring_view argument,
                         std::vector<std::wstring>& strings) {
  strings.clear();
  if (KxIsMissing(list))
    return missingIsEmpty ? S_OK
                          : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
  const VARIANT* value = &list;
  if (list.vt == (VT_BYREF | VT_VARIANT) && list.pvarVal)
    value = list.pvarVal;
  // Stays null for any other type, and for an array variant that holds no array, so the single
  // check below refuses both. An array of variants is refused even if its elements are texts.
  SAFEARRAY* array = nullptr;
  if (value->vt == (VT_ARRAY | VT_BSTR))
    array = value->parray;
  else if (value->vt == (VT_BYREF | VT_ARRAY | VT_BSTR) && value->pparray)
    array = *value->pparray;
  KX_REQUIRE(
      array && SafeArrayGetDim(array) == 1,
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"an array of texts"));
  CComSafeArray<BSTR> copy;
  KX_REQUIRE(
      SUCCEEDED(copy.CopyFrom(array)),
      KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind, L"an array of texts"));
  // A null BSTR stands for an empty text and is kept as one, so positions in the list do not
  // shift. Taking the length from SysStringLen preserves embedded null characters. An array
  // without elements succeeds with an empty list.
  for (BSTR element : copy.Elements())
    strings.emplace_back(element ? std::wstring(element, SysStringLen(element)) : std::wstring());
  return S_OK;
}

// A missing point is not an error: the caller gets the default point. A given one must convert to
// an object that answers IKxValue<ZmGePoint3d>, and its value is copied, so the record keeps no
// tie to the client's object.
HRESULT KxReadBiasPoint(const VARIANT& value, std::wstring_view argument, ZmGePoint3d& point) {
  point = ZmGePoint3d();
  if (KxIsMissing(value))
    return S_OK;
  CComVariant object;
  const HRESULT changed = object.ChangeType(VT_DISPATCH, &value);
  KX_REQUIRE(SUCCEEDED(changed),
             KxRefuseArgument(changed, argument, KxArgumentFault::kWrongKind, L"a point"));
  // A null object pointer passes the conversion but yields a null interface here, and is refused
  // along with objects of other types.
  const CComQIPtr<IKxValue<ZmGePoint3d>> source(object.pdispVal);
  KX_REQUIRE(source, KxRefuseArgument(E_FAIL, argument, KxArgumentFault::kWrongKind, L"a point"));
  point = source->GetValue();
  return S_OK;
}

// Resolves a client's object to the half behind it. On success `definition` is not null, so
// callers may use it unchecked. The refusals leave the argument name blank because only the caller
// knows it; AddCompositeDefinition supplies "members" through KxNameTheArgument.
HRESULT KxqBindDefinitionOf(IUnknown* object, FBxPathedObject& pathed,
                            RDxCompInterfaceDefinition*& definition) {
  definition = nullptr;
  KX_REQUIRE(object && KxAnswers(object, IidOf<qBindDefinition>()) &&
                 KxAnswers(object, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"a connection half"));
  KX_TRY(KxGetPathedObject(object, pathed));
  // The object can outlive its half. A null here means the half is gone, which is reported
  // differently from an object of the wrong kind.
  definition = KxqBind::DefinitionOf(pathed);
  return definition ? S_OK : KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kGone);
}

HRESULT CKxqBindDefinitions::GetComponent(RDxFragment*& component) {
  component = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  // A closed document lends no root; its database says why.
  RSeDatabase* database = nullptr;
  // Called for its failure code alone; `database` is not used afterwards. Asking for the root
  // first would lose the reason.
  KX_TRY(Factory()->GetDatabase(database));
  KX_TRY(Factory()->GetRootFragment(component));
  return component ? S_OK : E_FAIL;
}

HRESULT CKxqBindDefinitions::ListItems(std::vector<RDxCompInterfaceDefinition*>& definitions) {
  RDxFragment* component = nullptr;
  KX_TRY(GetComponent(component));
  definitions = KxqBind::DefinitionsOf(*component);
  return S_OK;
}

// The null context means the half is seen in its own document, not through an occurrence.
HRESULT CKxqBindDefinitions::WrapItem(RDxCompInterfaceDefinition* const& definition,
                                      qBindDefinition** result) {
  return GetOrCreateDefinitionObject(*definition, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitions::GetOrCreateDefinitionObject(RDxCompInterfaceDefinition& definition,
                                                         IKxComponentOccurrence* context,
                                                         REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  // Only this document's halves: the cache would outlive another's.
  RSeDatabase* database = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetDatabase(database));
  KX_REQUIRE(definition.Database() == database, E_INVALIDARG);
  // The occurrence is part of the key, so one half seen directly and through two occurrences has
  // three separate objects, while asking again for the same pair finds the cached one.
  const KxRefContextKey key{&definition, context};
  CComPtr<CKxqBindDefinitionBase> object = definitions_.Find(key);
  if (!object) {
    // Checked before the object is made, so that a kind without a class gives E_FAIL and a null
    // from KxMakeqBindDefinition can be read as want of memory.
    KX_REQUIRE(KxFindqBindKind(definition.GetKind()), E_FAIL);
    object = definitions_.Insert(key, KxMakeqBindDefinition(*this, definition, context));
    KX_REQUIRE(object, E_OUTOFMEMORY);
  }
  return KxHandOut(object, iid, result);
}

// Common path of the single-entity kinds. `value` is the offset, angle, ratio or distance,
// depending on `kind`, and `geometryType` is null except for a mate.
HRESULT CKxqBindDefinitions::Add(RDxInterfaceKind kind, IUnknown* entity, const VARIANT& value,
                                 bool flag, const VARIANT& bias, BSTR name, const VARIANT& strings,
                                 REFIID iid, void** result, const LONG* geometryType) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(entity, KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kNotGiven));
  const KxqBindKind* rules = KxFindqBindKind(kind);
  KX_REQUIRE(rules, E_FAIL);

  KxqBindDefinitionRecord record;
  record.kind = kind;
  KX_TRY(ReadValueText(value, *rules, ValueName(kind), record.value));
  KX_TRY(KxReadBiasPoint(bias, L"biasPoint", record.bias));
  record.name = name ? std::wstring(name, SysStringLen(name)) : std::wstring();
  KX_TRY(KxReadStringList(strings, true, L"stringList", record.strings));
  KX_REQUIRE(KxAnswers(entity, IidOf<_IKxObjectSupport>()),
             KxRefuseArgument(E_INVALIDARG, L"entity", KxArgumentFault::kWrongKind));
  // KxGetPathedObject does not know which argument it was given, so its refusal is labelled here.
  KX_TRY(KxNameTheArgument(KxGetPathedObject(entity, record.entity), L"entity"));
  // A mate's kind of entity is read last of the client's inputs.
  record.solution = rules->solution;
  // Without a geometry type the solution stays the one set by the kind's rules. For a mate, 0x6103
  // replaces it with 1.
  if (geometryType)
    KX_TRY(MateSolution(*geometryType, record.solution));
  record.flag = KxqBindHostFlag(*rules, flag);

  RDxFragment* component = nullptr;
  KX_TRY(GetComponent(component));
  RDxCompInterfaceDefinition* made = nullptr;
  // The client's original value and the kind's unit go along, so that a measure refused by the
  // host can be explained in terms of the argument that carried it.
  KX_TRY(KxNameTheRefusedMeasure(Factory(),
                                 KxqBind::CreateDefinition(*component, record, NewId(), made),
                                 {{ValueName(kind), value, RDxInterfaceValueUnit(kind)}}));
  return GetOrCreateDefinitionObject(*made, nullptr, iid, result);
}

// Comparing with VARIANT_FALSE accepts any nonzero flag as true, so a client passing 1 gets the
// same result as one passing VARIANT_TRUE, which is -1.
HRESULT CKxqBindDefinitions::AddAngleDefinition(IUnknown* entity, VARIANT_BOOL flag, VARIANT angle,
                                                VARIANT bias, BSTR name, VARIANT strings,
                                                AngleqBindDefinition** result) {
  return Add(RDxInterfaceKind::kAngle, entity, angle, flag != VARIANT_FALSE, bias, name, strings,
             KX_IID_AND_OUT(result));
}

// A flush takes no flag from the client, so false is fixed here; a mate fixes true.
// KxqBindHostFlag then turns it into the host's flag.
HRESULT CKxqBindDefinitions::AddFlushDefinition(IUnknown* entity, VARIANT offset, VARIANT bias,
                                                BSTR name, VARIANT strings,
                                                FlushqBindDefinition** result) {
  return Add(RDxInterfaceKind::kFlush, entity, offset, false, bias, name, strings,
             KX_IID_AND_OUT(result));
}

// The address of the by-value parameter is enough, as Add reads it before returning.
HRESULT CKxqBindDefinitions::AddMateDefinition(IUnknown* entity, VARIANT offset, LONG geometryType,
                                               VARIANT bias, BSTR name, VARIANT strings,
                                               MateqBindDefinition** result) {
  return Add(RDxInterfaceKind::kMate, entity, offset, true, bias, name, strings,
             KX_IID_AND_OUT(result), &geometryType);
}

HRESULT CKxqBindDefinitions::AddInsertDefinition(IUnknown* entity, VARIANT_BOOL flag,
                                                 VARIANT offset, VARIANT bias, BSTR name,
                                                 VARIANT strings, InsertqBindDefinition** result) {
  return Add(RDxInterfaceKind::kInsert, entity, offset, flag != VARIANT_FALSE, bias, name, strings,
             KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitions::AddRotateRotateDefinition(IUnknown* entity, VARIANT ratio,
                                                       VARIANT_BOOL flag, VARIANT bias, BSTR name,
                                                       VARIANT strings,
                                                       RotateRotateqBindDefinition** result) {
  return Add(RDxInterfaceKind::kRotateRotate, entity, ratio, flag != VARIANT_FALSE, bias, name,
             strings, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitions::AddRotateTranslateDefinition(IUnknown* entity, VARIANT distance,
                                                          VARIANT_BOOL flag, VARIANT bias,
                                                          BSTR name, VARIANT strings,
                                                          RotateTranslateqBindDefinition** result) {
  return Add(RDxInterfaceKind::kRotateTranslate, entity, distance, flag != VARIANT_FALSE, bias,
             name, strings, KX_IID_AND_OUT(result));
}

HRESULT CKxqBindDefinitions::AddTangentDefinition(IUnknown* entity, VARIANT_BOOL flag,
                                                  VARIANT offset, VARIANT bias, BSTR name,
                                                  VARIANT strings,
                                                  TangentqBindDefinition** result) {
  return Add(RDxInterfaceKind::kTangent, entity, offset, flag != VARIANT_FALSE, bias, name, strings,
             KX_IID_AND_OUT(result));
}

// Builds its own record instead of using Add, since a composite has no entity, value or bias
// point, only members, a name and texts.
HRESULT CKxqBindDefinitions::AddCompositeDefinition(IUnknown* members, BSTR name, VARIANT strings,
                                                    CompositeqBindDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(members, KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kNotGiven));
  const CComQIPtr<IEnumUnknown> items(members);
  KX_REQUIRE(items, KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kWrongKind,
                                     L"a collection of halves"));
  // The client may already have read from this enumerator, and without the reset those members
  // would be left out.
  KX_TRY(items->Reset());

  KxqBindDefinitionRecord record;
  record.kind = RDxInterfaceKind::kComposite;
  for (;;) {
    CComPtr<IUnknown> item;
    ULONG fetched = 0;
    KX_TRY(items->Next(1, &item, &fetched));
    // The end is told by the count: Next returns S_FALSE when it runs out, which is not a failure
    // code.
    if (fetched == 0)
      break;
    KX_REQUIRE(KxAnswers(item, IidOf<_IKxObjectSupport>()),
               KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kWrongKind,
                                L"a collection of halves"));
    FBxPathedObject pathed;
    RDxCompInterfaceDefinition* member = nullptr;
    KX_TRY(KxNameTheArgument(KxqBindDefinitionOf(item, pathed, member), L"members"));
    // Members are recorded by id in the order the enumerator gives them, and a half given twice is
    // recorded twice.
    record.members.push_back(member->GetInterfaceId());
  }
  // An empty collection shows up only after the loop, and is refused before the component is
  // touched.
  KX_REQUIRE(!record.members.empty(),
             KxRefuseArgument(E_INVALIDARG, L"members", KxArgumentFault::kEmpty));
  record.name = name ? std::wstring(name, SysStringLen(name)) : std::wstring();
  KX_TRY(KxReadStringList(strings, true, L"stringList", record.strings));

  RDxFragment* component = nullptr;
  KX_TRY(GetComponent(component));
  RDxCompInterfaceDefinition* made = nullptr;
  // No measure is passed in, so the host's result is returned without the naming step that Add
  // applies.
  KX_TRY(KxqBind::CreateDefinition(*component, record, NewId(), made));
  return GetOrCreateDefinitionObject(*made, nullptr, KX_IID_AND_OUT(result));
}
