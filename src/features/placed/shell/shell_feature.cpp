/*
 * Makes shells in a part and replaces the values of a shell that is there. A client gets a
 * definition in memory from one of the two create methods, may go on changing it, and hands it to
 * Add or to a shell's put_Definition. Both turn it into a KxShellRecord and give that to the shell
 * operations of the feature creator, Add with the bodies added. The client's argument is checked
 * before the creator is asked for, so a refused definition does not reach the host's shell
 * operations.
 */
#include "features/placed/shell/shell_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/clients_definition.h"
#include "features/base/body_inputs.h"
#include "idl/collections.h"
#include "idl/topology.h"

namespace {

// An expression with its unit. It is the thickness of a new definition when the client gives none,
// and also the text Add starts its record with.
constexpr wchar_t kDefaultThickness[] = L"0.1 in";

// The definition of this library behind a client's argument; null for any other object.
CKxShellDefinition* DefinitionBehind(ShellDefinition* definition) {
  return dynamic_cast<CKxShellDefinition*>(KxObject::From(definition));
}

// The bodies of a definition in memory, as the host takes them.
HRESULT ReadBodies(CCalvoraPvtFactory& factory, ObjectCollection* bodies, RDxBodies& read) {
  // No collection counts as success and leaves `read` as it came, so a shell without chosen bodies
  // goes on with an empty list.
  if (!bodies) {
    return S_OK;
  }
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(factory, part));
  return KxForEachItem(bodies, [&](IUnknown* item) -> HRESULT {
    KxPartBody resolved;
    KX_TRY(KxResolvePartBody(item, *part, resolved, {E_FAIL, E_FAIL}));
    read.push_back(resolved.body);
    return S_OK;
  });
}

// Faces of another document would make the shell in that document, apart from this part.
HRESULT RequireRecordOf(CCalvoraPvtFactory& factory, const KxShellRecord& record) {
  // The names tell the client which faces were refused: those of the shell itself or those of a
  // face set.
  KX_TRY(KxRequireEntitiesOfPart(factory, record.inputFaces, L"InputFaces"));
  for (const KxShellFaceSet& set : record.faceSets) {
    KX_TRY(KxRequireEntitiesOfPart(factory, set.faces, L"faces"));
  }
  return S_OK;
}

}  // namespace

// The feature.

HRESULT CKxShellFeature::get_Definition(ShellDefinition** definition) {
  return KxHandOut(definition_.GetOrCreate(*this), definition);
}

// Checks run from the cheapest to the edit itself: given at all, not the shell's own, of this
// library, in memory, with a thickness.
HRESULT CKxShellFeature::put_Definition(ShellDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  CComPtr<ShellDefinition> own;
  KX_TRY(get_Definition(&own));
  // The shell's own definition sends its changes to the host as they are made, so putting it back
  // has nothing left to do.
  if (own.p == definition) {
    return S_OK;
  }
  CKxShellDefinition* given = DefinitionBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  KX_TRY(KxRequireClientsDefinition(definition, given->IsTransient(), E_FAIL, L"Definition"));
  // MakeRecord keeps the record's thickness when the definition has none, and unlike in Add no
  // default is put there first.
  KX_REQUIRE(!KxIsMissing(given->thickness_), E_FAIL);
  KxShellRecord record;
  KX_TRY(given->MakeRecord(record));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  // The edit begins only once the record is complete, so a definition that cannot be read does not
  // open one.
  KX_TRY(BeginEdit(feature, creator));
  return creator->Shells().RedefineShell(*feature, record);
}

// The collection.

HRESULT CKxShellFeatures::MakeDefinition(const VARIANT& faces, const VARIANT& thickness,
                                         CComPtr<CKxShellDefinition>& made) {
  // `made` is set before the arguments are read. A failure leaves it partly filled, and both
  // callers then return without handing it out.
  made = KxNew<CKxShellDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->method_ = kShellMethod1;
  if (KxIsMissing(thickness)) {
    CComVariant text(kDefaultThickness);
    // Any other type here means that the string could not be allocated.
    KX_REQUIRE(text.vt == VT_BSTR, E_OUTOFMEMORY);
    KX_TRY(text.Detach(&made->thickness_));
  } else {
    // Kept just as the client gave it; neither kind nor range is checked at this point.
    KX_TRY(made->thickness_.Copy(&thickness));
  }
  if (!KxIsMissing(faces)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(faces, object));
    const CComQIPtr<FaceCollection> collection(object);
    // The query gives null for an object of another kind, which is refused under the argument's
    // name.
    KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                                            L"a face collection"));
    // The definition holds a reference to the client's collection, not a copy of its faces.
    made->inputFaces_ = collection;
  }
  return S_OK;
}

HRESULT CKxShellFeatures::CreateDefinition(VARIANT faces, VARIANT thickness, LONG direction,
                                           ShellDefinition** result) {
  KX_CLEAR_OUT(result);
  // The range test relies on the direction codes following one another without a gap.
  KX_REQUIRE(direction >= kInsideShellDirection && direction <= kBothSidesShellDirection,
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode));
  CComPtr<CKxShellDefinition> made;
  KX_TRY(MakeDefinition(faces, thickness, made));
  made->direction_ = direction;
  // The query adds a reference for the client, so the definition lives on when `made` goes out of
  // scope.
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxShellFeatures::CreateDefinitionWithBodies(VARIANT faces, VARIANT bodies,
                                                     VARIANT thickness, LONG direction, LONG method,
                                                     VARIANT options, ShellDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxShellDefinition> made;
  KX_TRY(MakeDefinition(faces, thickness, made));
  KX_REQUIRE(direction >= kInsideShellDirection && direction <= kBothSidesShellDirection,
             KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kUnknownCode));
  made->direction_ = direction;
  KX_REQUIRE(method == kShellMethod1 || method == kShellMethod2,
             KxRefuseArgument(E_INVALIDARG, L"method", KxArgumentFault::kUnknownCode));
  // Replaces the method that MakeDefinition has set.
  made->method_ = method;
  if (!KxIsMissing(bodies)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(bodies, object));
    const CComQIPtr<ObjectCollection> collection(object);
    KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kWrongKind,
                                            L"an object collection"));
    // Goes through the property's own setter, so the bodies meet the same handling as when a
    // client puts them later.
    KX_TRY(made->put_AffectedBodies(collection));
  }
  if (!KxIsMissing(options)) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(options, object));
    KX_REQUIRE(KxAnswersAny<NameValueMap>(object),
               KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind,
                                L"a name-value map"));
  }
  return made->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxShellFeatures::Add(ShellDefinition* definition, ShellFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kNotGiven));
  CKxShellDefinition* given = DefinitionBehind(definition);
  KX_REQUIRE(given, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kWrongKind));
  KX_TRY(KxRequireClientsDefinition(definition, given->IsTransient(), E_INVALIDARG));
  KX_REQUIRE(Factory(), E_FAIL);
  KxShellRecord record;
  // Must come before MakeRecord, which leaves this text alone when the thickness is missing: such
  // a definition makes a shell of 0.1 in.
  record.thickness.text = kDefaultThickness;
  KX_TRY(given->MakeRecord(record));
  KX_TRY(RequireRecordOf(*Factory(), record));
  // MakeRecord fills in all but the bodies, so they are added to the record here.
  KX_TRY(ReadBodies(*Factory(), given->StoredBodies(), record.bodies));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* feature = nullptr;
  // A copy of the text sent to the host, so that a refusal of the measure can be reported against
  // Thickness.
  const CComVariant thickness(record.thickness.text.c_str());
  KX_TRY(KxNameTheRefusedMeasure(Factory(), creator->Shells().AddShell(record, feature),
                                 {{L"Thickness", thickness, RDxUnitKind::kLength}}));
  return WrapNewFeature(feature, result, E_INVALIDARG);
}
