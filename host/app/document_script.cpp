// The members of a document that scripts call.

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "apikit/object_support.h"
#include "apikit/occurrence.h"
#include "app/document.h"
#include "app/document_content.h"
#include "app/file_names.h"
#include "dsgmodel/component_instance.h"
#include "featsvc/feature_service.h"
#include "idl/components.h"
#include "objpaths/passive_occ_path.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_bstr.h"

namespace {

// E_FAIL for a list that only an assembly has, saying so; a closed document says that first.
HRESULT RequireAssembly(bool open, bool isAssembly) {
  KX_REQUIRE(open, KxFailClosed());
  return isAssembly ? S_OK : KxFailBecause(E_FAIL, L"the document is not an assembly");
}

// The same for a list that only a part or an assembly has.
HRESULT RequireComponent(bool open, bool isComponent) {
  KX_REQUIRE(open, KxFailClosed());
  return isComponent ? S_OK : KxFailBecause(E_FAIL, L"the document is not a part or an assembly");
}

}  // namespace

// Tests content_ because factory_ stays set after Close. The raw pointer is used since CComPtr has
// no operator for a pointer to member.
HRESULT CKxDocument::AskFactory(FactoryGetter getter, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(content_, KxFailClosed());
  return (factory_.p->*getter)(KX_IID_AND_OUT(result));
}

// The name is read from the root node, so a closed document has none to give.
HRESULT CKxDocument::get_FullFileName(BSTR* fileName) {
  KX_CLEAR_OUT(fileName);
  KX_REQUIRE(content_, KxFailClosed());
  return CopyToBstr(KxFileNameOf(*content_->root), fileName);
}

HRESULT CKxDocument::put_FullFileName(BSTR fileName) {
  KX_REQUIRE(content_, KxFailClosed());
  return KxSetFileName(*content_->root, std::wstring(BstrView(fileName)));
}

// This and the other getters that go straight to AskFactory test only that the document is open;
// whether its kind has such a list is left to the factory.
HRESULT CKxDocument::get_Parameters(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetParameters, result);
}

HRESULT CKxDocument::get_UnitsOfMeasure(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::CreateUnitsOfMeasure, result);
}

HRESULT CKxDocument::get_WorkPlanes(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetWorkPlanes, result);
}

HRESULT CKxDocument::get_AssemblyConstraints(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetAssemblyConstraints, result);
}

HRESULT CKxDocument::get_WorkAxes(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetWorkAxes, result);
}

HRESULT CKxDocument::get_WorkPoints(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetWorkPoints, result);
}

HRESULT CKxDocument::get_WorkSurfaces(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetWorkSurfaces, result);
}

HRESULT CKxDocument::get_UserCoordinateSystems(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetUserCoordinateSystems, result);
}

HRESULT CKxDocument::get_Sketches(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetSketches, result);
}

HRESULT CKxDocument::get_Sketches3D(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetSketches3D, result);
}

HRESULT CKxDocument::get_SketchBlockDefinitions(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetSketchBlockDefinitions, result);
}

HRESULT CKxDocument::get_PartFeatures(IDispatch** result) {
  return AskFactory(&_IKxCalvoraPvtFactory::GetPartFeatures, result);
}

// The factory's method takes two more arguments than AskFactory can pass, so its steps are
// repeated here.
HRESULT CKxDocument::get_MassProperties(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(content_, KxFailClosed());
  return factory_->CreateMassProperties(nullptr, false, KX_IID_AND_OUT(result));
}

// Undoing a placement does not shorten references_. After B takes in A and undoes it, placing B in
// A is still refused, because a redo could bring A back into B.
HRESULT CKxDocument::Undo() {
  return content_ ? content_->database.Undo() : KxFailClosed();
}

HRESULT CKxDocument::Redo() {
  return content_ ? content_->database.Redo() : KxFailClosed();
}

// From gives null both for a null argument and for an object that is no document of this class;
// the refusal tells the two apart. The values 10, 0, 0 place the document moved by 10 along x.
HRESULT CKxDocument::Place(HostDocument* document, double x, double y, double z,
                           ComponentOccurrence** occurrence) {
  KX_CLEAR_OUT(occurrence);
  CKxDocument* placed = From(document);
  KX_REQUIRE(placed,
             KxRefuseArgument(E_INVALIDARG, L"document",
                              document ? KxArgumentFault::kWrongKind : KxArgumentFault::kNotGiven));
  return PlaceAt(*placed, ZmGeMatrix3d::translation({x, y, z}), occurrence);
}

// All the tests come before the transaction, so a refused call leaves the model and references_ as
// they were.
HRESULT CKxDocument::PlaceAt(CKxDocument& placed, const ZmGeMatrix3d& transform,
                             ComponentOccurrence** occurrence) {
  KX_CLEAR_OUT(occurrence);
  KX_REQUIRE(content_, KxFailClosed());
  KX_REQUIRE(type_ == KxDocumentType::kAssembly,
             KxFailBecause(E_FAIL, L"only an assembly takes placed documents, and this is none"));
  // A closed document has no content, and so no root for an instance to refer to.
  KX_REQUIRE(placed.content_, KxRefuseArgument(E_INVALIDARG, L"document", KxArgumentFault::kGone));
  KX_REQUIRE(placed.IsComponent(),
             KxRefuseArgument(E_INVALIDARG, L"document", KxArgumentFault::kWrongKind,
                              L"a part or an assembly"));
  // If A already holds B, placing A in B asks whether A is or references B. It does, so the call
  // is refused and no ring can form.
  KX_REQUIRE(!placed.IsOrReferences(*this),
             KxFailBecause(E_INVALIDARG, L"document is this assembly, or holds it"));
  KX_REQUIRE(transform.isFinite(),
             KxRefuseArgument(E_INVALIDARG, L"x, y or z", KxArgumentFault::kNotFinite));

  // Declared outside the lambda because its node identifier is needed after the transaction.
  RDxComponentInstance* instance = nullptr;
  KX_TRY(content_->database.Transact(L"Place Component", [&] {
    RDxFragment& fragment = *content_->root->GetFragment();
    // The component lives in the placed document's own database; the new instance in this one only
    // refers to it.
    auto* component = KxMetaCast<RDxComponent>(placed.content_->root);
    instance = fragment.Create<RDxComponentInstance>(component, transform);
    instance->SetName(
        fragment.NextName(placed.type_ == KxDocumentType::kPart ? L"Part:" : L"Assembly:"));
    instance->ShowInBrowser();
    // Placing the same part twice makes two instances but one entry here. The entry holds a
    // reference, which keeps the placed document, and with it the component, alive for the
    // instances.
    if (std::ranges::count(references_, &placed, &CComPtr<CKxDocument>::p) == 0)
      references_.emplace_back(&placed);
  }));
  // A path with a single identifier, since the instance sits directly in this assembly and not
  // inside another occurrence.
  const RDxPassiveOccPath path(RDxPassiveOccPath::Ids{instance->GetNodeId()});
  return content_->occurrenceFactory->GetOccurrence(path, KX_IID_AND_OUT(occurrence));
}

// Goes depth first and stops at the first match. The recursion ends because PlaceAt refuses any
// placement that would close a ring. A document reached by two routes is searched twice.
bool CKxDocument::IsOrReferences(const CKxDocument& other) const {
  return this == &other || std::ranges::any_of(references_, [&](const CKxDocument* reference) {
           return reference->IsOrReferences(other);
         });
}

// The kind is tested before the factory is asked, so that a part or a drawing gets a message
// saying what is wrong.
HRESULT CKxDocument::get_AssemblyJoints(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireAssembly(content_ != nullptr, type_ == KxDocumentType::kAssembly));
  return AskFactory(&_IKxCalvoraPvtFactory::GetAssemblyJoints, result);
}

HRESULT CKxDocument::get_OccurrencePatterns(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireAssembly(content_ != nullptr, type_ == KxDocumentType::kAssembly));
  return AskFactory(&_IKxCalvoraPvtFactory::GetOccurrencePatterns, result);
}

// Parts may ask for the definitions too; the results below are for assemblies alone.
HRESULT CKxDocument::get_qBindDefinitions(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetqBindDefinitions, result);
}

// Also reached through the component definition, which forwards here unless it is that of a flat
// pattern.
HRESULT CKxDocument::get_qBindResults(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireAssembly(content_ != nullptr, type_ == KxDocumentType::kAssembly));
  return AskFactory(&_IKxCalvoraPvtFactory::GetqBindResults, result);
}

HRESULT CKxDocument::get_Features(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireAssembly(content_ != nullptr, type_ == KxDocumentType::kAssembly));
  return AskFactory(&_IKxCalvoraPvtFactory::GetFeatures, result);
}

// Geometry seen through occurrences is this document's only when the path starts here.
HRESULT CKxDocument::CreateGeometryIntent(IDispatch* geometry, VARIANT intent,
                                          GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireOpen());
  // Only the feature service can make an intent, and a document of a kind without one stops here.
  KX_REQUIRE(content_->featureService, E_FAIL);
  const CComQIPtr<_IKxObjectSupport> support(geometry);
  FBxPathedObject object;
  // Geometry that does not support this interface, or gives no pathed object, skips the test and
  // goes on to the feature service, which has to judge it.
  if (support && SUCCEEDED(support->GetPathedObject(&object))) {
    // A null path passes, since such geometry is not seen through an occurrence and has no start
    // to compare. Otherwise the path must start at this very database, compared by address.
    KX_REQUIRE(object.Path().IsNull() || object.Path().Start() == &content_->database,
               KxRefuseArgument(E_INVALIDARG, L"geometry", KxArgumentFault::kOtherDocument,
                                L"seen through occurrences of another assembly"));
  }
  // The service gives a plain IDispatch, so the wanted interface is queried from it. If the
  // service fails, the result stays null as cleared above.
  CComPtr<IDispatch> made;
  KX_TRY(content_->featureService->CreateGeometryIntent(nullptr, geometry, intent, &made));
  return made.QueryInterface(result);
}

// Like the getters below it, this serves parts and assemblies and gives E_FAIL for a drawing.
HRESULT CKxDocument::get_ModelAnnotations(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetModelAnnotations, result);
}

HRESULT CKxDocument::get_AnnotationPlanes(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetAnnotationPlanes, result);
}

HRESULT CKxDocument::get_ReferenceComponents(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetReferenceComponents, result);
}

HRESULT CKxDocument::get_PyrelExports(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetPyrelExports, result);
}

HRESULT CKxDocument::get_ModelStates(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetModelStates, result);
}

HRESULT CKxDocument::get_qFormFactory(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetqFormFactory, result);
}

HRESULT CKxDocument::get_qFormMember(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetqFormMember, result);
}

HRESULT CKxDocument::get_MeshFeatureSets(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetMeshFeatureSets, result);
}

HRESULT CKxDocument::get_PointClouds(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetPointClouds, result);
}

HRESULT CKxDocument::get_ModelToleranceFeatures(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetModelToleranceFeatures, result);
}

HRESULT CKxDocument::get_ModelDatumReferenceFrames(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetModelDatumReferenceFrames, result);
}

// The closed state is reported ahead of the kind: a closed drawing is told that it is closed, an
// open one that it is not a part or an assembly.
HRESULT CKxDocument::get_ModelDatumFeatures(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireComponent(content_ != nullptr, IsComponent()));
  return AskFactory(&_IKxCalvoraPvtFactory::GetModelDatumFeaturesEnumerator, result);
}
