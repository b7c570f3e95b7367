/*
 * Serves a client's calls on one mesh feature. A typical call clears its out parameter, finds the
 * node through GetNode, borrows the document's mesh operations and hands them the node; the class
 * itself stores neither pointer between calls. KX_TRY and KX_REQUIRE end a call early, in the
 * setters also with S_OK when nothing would change. The bodies are reached through an enumerator
 * kept in entities_, and the directly seen twin through the owning set and its collection.
 */
#include "underlays/meshes/feature.h"

#include "apikit/argument_refusal.h"
#include "apikit/file_references.h"
#include "apikit/object_support.h"
#include "compmodel/underlays.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "idl/appearances.h"
#include "meshsvc/mesh_operations.h"
#include "platform/atl/com_bstr.h"
#include "underlays/meshes/entities.h"
#include "underlays/meshes/feature_set.h"
#include "underlays/meshes/feature_sets.h"
#include "underlays/meshes/mesh_services.h"

namespace {

// Convert passes one of these two strings to the mesh operations in place of the client's number,
// so a changed spelling changes what the operations receive.
constexpr wchar_t kAsPart[] = L"As Part";
constexpr wchar_t kAsFeature[] = L"As Feature";

}  // namespace

CKxMeshFeature::CKxMeshFeature(CKxMeshFeatureSet& owner, RDxMeshFeature* feature,
                               IKxComponentOccurrence* occurrence)
    : KxTwin(owner, feature, occurrence) {}

// Defaulted here rather than in the header, which only forward-declares the enumerator that
// entities_ holds.
CKxMeshFeature::~CKxMeshFeature() = default;

// The cast holds because the constructor accepts nothing but a CKxMeshFeatureSet as owner.
CKxMeshFeatureSet& CKxMeshFeature::Set() const {
  return OwnerAs<CKxMeshFeatureSet>();
}

CComPtr<CKxMeshFeatureEntitiesEnumerator> CKxMeshFeature::GetEntitiesEnumerator() {
  return entities_.GetOrCreate(*this);
}

HRESULT CKxMeshFeature::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  return GetCompanion(result);
}

HRESULT CKxMeshFeature::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  return CopyToBstr(feature->GetName(), name);
}

HRESULT CKxMeshFeature::put_Name(BSTR name) {
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  // COM treats a null BSTR as an empty string, so null is passed on as L"" and never as a null
  // pointer.
  return operations->Rename(*feature, name ? name : L"");
}

HRESULT CKxMeshFeature::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  // A list of one, so that a feature and a whole folder get their boxes from the same helper.
  return KxMakeMeshRangeBox(Factory(), {feature}, result);
}

// Deletes the feature, which the name doesn't tell. The first flag reaches both the feature
// service and the mesh operations, the second only the mesh operations.
HRESULT CKxMeshFeature::ApplyTwoFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second) {
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  return KxDeleteMesh(Factory(), *feature, first, second);
}

HRESULT CKxMeshFeature::get_Parent(MeshFeatureSet** result) {
  KX_CLEAR_OUT(result);
  return Set().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxMeshFeature::get_DisplayFlag(VARIANT_BOOL* shown) {
  KX_CLEAR_OUT(shown);
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  bool displayed = false;
  KX_TRY(operations->GetDisplayed(*feature, displayed));
  return KxGetFlag(displayed, shown);
}

HRESULT CKxMeshFeature::put_DisplayFlag(VARIANT_BOOL shown) {
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_DisplayFlag(&current));
  // Setting the value that is already there succeeds without calling SetDisplayed.
  KX_REQUIRE(current != shown, S_OK);
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  return operations->SetDisplayed(*feature, shown != VARIANT_FALSE);
}

HRESULT CKxMeshFeature::get_Suppressed(VARIANT_BOOL* suppressed) {
  KX_CLEAR_OUT(suppressed);
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  // The node keeps the opposite sense, so its answer is inverted: an unsuppressed node reads as
  // VARIANT_FALSE.
  return KxGetFlag(!feature->IsUnsuppressed(), suppressed);
}

HRESULT CKxMeshFeature::put_Suppressed(VARIANT_BOOL suppressed) {
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  const bool suppress = suppressed != VARIANT_FALSE;
  // The two flags have opposite senses, so equal means a change is needed. Asked to suppress
  // (true) a node that is unsuppressed (true), the call goes on; asked to suppress one already
  // suppressed (true against false), it ends here with S_OK.
  KX_REQUIRE(suppress == feature->IsUnsuppressed(), S_OK);
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  return operations->Suppress(*feature, suppress);
}

HRESULT CKxMeshFeature::get_Entities(MeshFeatureEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxMeshFeatureEntitiesEnumerator> entities = GetEntitiesEnumerator();
  KX_REQUIRE(entities, E_FAIL);
  return KxHandOut(entities, result);
}

// A mesh turned into a feature has no source of its own any more.
HRESULT CKxMeshFeature::GetSourceDescriptor(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  KxMeshConversion conversion;
  KX_TRY(operations->GetConversion(*feature, conversion));
  // Conversion as a feature is refused, but conversion as a part is not: such a mesh goes on to
  // the next check, which needs a source that isn't empty.
  KX_REQUIRE(!conversion.asFeature, E_FAIL);
  KX_REQUIRE(!conversion.source.empty(), E_FAIL);
  return KxFileRefUtil::FileRefPvtFactory(conversion.source, KX_IID_AND_OUT(result));
}

HRESULT CKxMeshFeature::GetSourceObject(IDispatch** result) {
  return GetSourceDescriptor(result);
}

// Accepts an appearance asset of this same document and passes it on by name. The checks go from
// interface to asset type to document, and the name is read after all of them have passed.
HRESULT CKxMeshFeature::SetAppearanceFromObject(IDispatch* appearance) {
  KX_REQUIRE(appearance, E_FAIL);
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  CComPtr<Asset> asset;
  KX_REQUIRE(SUCCEEDED(appearance->QueryInterface(KX_IID_AND_OUT(&asset))),
             KxRefuseArgument(E_INVALIDARG, L"appearance", KxArgumentFault::kWrongKind,
                              L"an appearance asset"));
  // Starts as a kind that the next check refuses, so a type left unwritten by get_Type could not
  // pass for an appearance.
  AssetTypeEnum type = kMaterialAsset;
  KX_TRY(asset->get_Type(&type));
  KX_REQUIRE(type == kAppearanceAsset,
             KxRefuseArgument(E_INVALIDARG, L"appearance", KxArgumentFault::kWrongKind,
                              L"an appearance asset"));
  CComPtr<IDispatch> document;
  KX_TRY(asset->get_Parent(&document));
  KX_REQUIRE(document, E_FAIL);
  // COM promises a stable pointer per object only for IUnknown, so both documents are asked for it
  // before they are compared; other interface pointers to one object may differ.
  CComPtr<IUnknown> theirs;
  CComPtr<IUnknown> ours;
  KX_TRY(document->QueryInterface(KX_IID_AND_OUT(&theirs)));
  KX_TRY(Factory()->DocumentSupport()->QueryInterface(KX_IID_AND_OUT(&ours)));
  KX_REQUIRE(theirs == ours,
             KxRefuseArgument(E_INVALIDARG, L"appearance", KxArgumentFault::kOtherDocument));
  CComBSTR name;
  KX_TRY(asset->get_Name(&name));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  // Only the name goes on, not the asset, which is why the document had to match: the same name in
  // another document could belong to a different appearance.
  return operations->SetAppearance(*feature, kOwnStyle, std::wstring(name.View()));
}

// Ends in the same SetAppearance call, with the name of the RDxObject behind the argument instead
// of an asset's name. A null argument gives E_POINTER here, where SetAppearanceFromObject gives
// E_FAIL. The node and the operations are found before the argument is queried, so their failures
// are reported first.
HRESULT CKxMeshFeature::SetAppearanceFromInternalObject(IDispatch* appearance) {
  KX_REQUIRE(appearance, KxRefuseArgument(E_POINTER, L"appearance", KxArgumentFault::kNotGiven));
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  CComPtr<_IKxObjectSupport> support;
  KX_REQUIRE(SUCCEEDED(appearance->QueryInterface(KX_IID_AND_OUT(&support))), E_FAIL);
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  const auto* named = handle.As<RDxObject>();
  KX_REQUIRE(named, E_FAIL);
  return operations->SetAppearance(*feature, kOwnStyle, named->GetName());
}

HRESULT CKxMeshFeature::GetConversionState(LONG* state) {
  KX_CLEAR_OUT(state);
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  KxMeshConversion conversion;
  KX_TRY(operations->GetConversion(*feature, conversion));
  // The part flag is tested first, so it decides the answer if both flags are set; with neither
  // set the mesh counts as not converted.
  const MeshConversionStateEnum answer = conversion.asPart      ? kMeshConvertedAsPart
                                         : conversion.asFeature ? kMeshConvertedAsFeature
                                                                : kMeshNotConverted;
  return KxGetValue(LONG{answer}, state);
}

HRESULT CKxMeshFeature::Convert(LONG conversion) {
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  // Of the states that GetConversionState reports, kMeshNotConverted is refused here, so a
  // conversion can't be undone through this call. The check follows the lookups, so a missing node
  // is reported with its own error before a bad number is.
  KX_REQUIRE(conversion == kMeshConvertedAsPart || conversion == kMeshConvertedAsFeature, E_FAIL);
  KX_TRY(operations->Convert(*feature, conversion == kMeshConvertedAsPart ? kAsPart : kAsFeature));
  return S_OK;
}

// Unknown until the node is found.
HRESULT CKxMeshFeature::get_HealthStatus(LONG* status) {
  KX_TRY(KxGetValue(LONG{kUnknownHealth}, status));
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  return KxGetValue(LONG{KxNodeHealthStatus(*feature)}, status);
}

HRESULT CKxMeshFeature::get_NativeObject(MeshFeature** result) {
  KX_CLEAR_OUT(result);
  RDxMeshFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  RDxMeshFolder* folder = nullptr;
  KX_TRY(Set().GetNode(folder));
  CComPtr<CKxMeshFeatureSet> native;
  // The native set is fetched first, with a null occurrence, because Set() may itself be seen
  // through an occurrence. A feature made by that set would have it as owner and would return it
  // from get_Parent.
  KX_TRY(Set().Sets().GetFeatureSetObject(folder, nullptr, native));
  return native->GetFeatureInterface(feature, nullptr, KX_IID_AND_OUT(result));
}

// Answers S_OK with a null result, so the return value alone doesn't tell a caller that there is
// no native object.
HRESULT CKxMeshFeature::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}
