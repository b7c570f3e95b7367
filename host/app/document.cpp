/*
 * Opens, closes and identifies a document, and lends out what it holds. Open fills a content
 * block, then creates and binds the private factory; the getters that need the model first test
 * that the block is there, then either lend a raw pointer into it or hand out a COM object. Close
 * moves the block aside instead of freeing it, so the test fails from then on while pointers
 * already lent still have their memory. The component definition is made on request, holds the
 * document, and passes questions back to it.
 */
#include "app/document.h"

#include "apikit/get_value.h"
#include "apikit/gone.h"
#include "apikit/transient_geometry.h"
#include "app/automation_objects.h"
#include "app/document_content.h"
#include "app/library.h"
#include "featsvc/sheetmetal/service.h"
#include "idl/components.h"
#include "objstore/representation.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"

namespace {

// Answered with the document's own address, so that it is told from a client's imitation.
constexpr IID kDocumentClassId = KxGuid("C8274F5B-0E93-46A1-BD78-53E1A9F60C2D");

// Lends a pointer without adding a reference, so the borrower must not release it. A null pointer
// gives E_FAIL along with a null result, which is how a service that this kind of document lacks
// is reported.
template <class Lent>
HRESULT LendIfAny(Lent* available, Lent** lent) {
  KX_CLEAR_OUT(lent);
  *lent = available;
  return available ? S_OK : E_FAIL;
}

template <class... Interfaces>
bool IsAnyOf(REFIID iid) {
  return ((iid == IidOf<Interfaces>()) || ...);
}

}  // namespace

// The parent of a document's collections. That of a sheet-metal part represents its flat pattern,
// whose definition is the parent of what clients make in the flat pattern.
class CKxComponentDefinition
    : public KxHostObject<ComponentDefinition, IKxRepresentedDefinition, IKxFlatPatternDefinition> {
 public:
  // Only GetRepresentationDefinition passes flat as true, and it passes sheetMetal as true with
  // it. The document's own definition leaves flat at its default.
  CKxComponentDefinition(HostDocument& document, bool sheetMetal, bool flat = false)
      : document_(&document), sheetMetal_(sheetMetal), flat_(flat) {}

  HRESULT get_Type(LONG* type) override { return KxGetValue(kComponentDefinitionObject, type); }

  HRESULT get_Document(IDispatch** document) override { return KxHandOut(document_, document); }

  // The flat pattern refuses outright. Any other definition asks the document, which in turn
  // refuses unless it is an assembly.
  HRESULT get_qBindResults(IDispatch** results) override {
    KX_CLEAR_OUT(results);
    KX_REQUIRE(!flat_, E_FAIL);
    return document_->get_qBindResults(results);
  }

  // The flat definition is made at the first request and kept, so that later calls give the same
  // object.
  HRESULT GetRepresentationDefinition(ComponentDefinition** definition) override {
    KX_CLEAR_OUT(definition);
    if (!flatPattern_) {
      flatPattern_ = KxNew<CKxComponentDefinition>(*document_, true, true);
    }
    return KxHandOut(flatPattern_, definition);
  }

 protected:
  // Cuts the interfaces of the class down to those that suit the two flags. A plain part (false,
  // false) answers neither of the two tested here, a sheet-metal part (true, false) only
  // IKxRepresentedDefinition, and its flat pattern (true, true) only IKxFlatPatternDefinition.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    if ((iid == IidOf<IKxRepresentedDefinition>() && (!sheetMetal_ || flat_)) ||
        (iid == IidOf<IKxFlatPatternDefinition>() && !flat_)) {
      KX_CLEAR_OUT(result);
      return E_NOINTERFACE;
    }
    return KxHostObject::InternalQueryInterface(iid, result);
  }

 private:
  // Counted, so the document lives at least as long as a definition that a client holds.
  CComPtr<HostDocument> document_;
  const bool sheetMetal_;
  const bool flat_;
  CComPtr<CKxComponentDefinition> flatPattern_;
};

// The cast relies on no other class answering kDocumentClassId, so that identifier must not be
// reused elsewhere.
CKxDocument* CKxDocument::From(IUnknown* object) {
  return static_cast<CKxDocument*>(Behind(object, kDocumentClassId));
}

CKxDocument::CKxDocument(CKxApplication& application, KxDocumentType type, KxHostMode mode)
    : application_(&application), type_(type), mode_(mode) {}

// After an earlier Close, content_ is null and this call merely fails; the result is ignored.
CKxDocument::~CKxDocument() {
  Close();
}

// The order matters: the database has its owner before any node is seeded, the sheet-metal seeds
// come after the general ones, and the factory is bound last, over a finished model. The sub-type
// is read here, so a later SetSubType adds no sheet-metal services.
HRESULT CKxDocument::Open() {
  content_ = std::make_unique<KxDocumentContent>();
  content_->database.SetOwner(Identity());
  KX_TRY(KxSeedDocument(type_, *content_));
  if (subType_ == kSheetMetalSubType) {
    KX_TRY(KxSeedSheetMetal(*content_));
  }
  KX_TRY(KxLibrary::CreateInstance(kCalvoraPvtFactoryClass, KX_IID_AND_OUT(&factory_)));
  return factory_->BindDocument(mode_ == KxHostMode::kFull, Identity());
}

// The content is moved out first, so that a call coming back while the database closes already
// finds the document closed. The placed documents are released only after the database whose
// instances refer to their components has closed. A second Close fails.
HRESULT CKxDocument::Close() {
  KX_REQUIRE(content_, KxFailClosed());
  closedContent_ = std::move(content_);
  closedContent_->database.Close();
  references_.clear();
  return S_OK;
}

// The class identifier is answered before Withholds is asked, whatever the kind or mode. The rest
// depends on type_ and mode_, which are const, so the set of interfaces stays the same for the
// object's life, as COM requires.
HRESULT CKxDocument::InternalQueryInterface(REFIID iid, void** result) {
  if (iid == kDocumentClassId)
    return QueryInterface(IidOf<IUnknown>(), result);
  KX_REQUIRE(!Withholds(iid), E_NOINTERFACE);
  return KxHostObject::InternalQueryInterface(iid, result);
}

// Names what to refuse and leaves the rest to the base class. A part in reduced mode, for example,
// answers IKxReducedHost and IKxPartDocument, but withholds IKxDocument, which needs full mode,
// and IKxDrawingDocument, which needs another type.
bool CKxDocument::Withholds(REFIID iid) const {
  if (IsAnyOf<IKxReducedHost, IKxReducedDocument>(iid))
    return mode_ != KxHostMode::kReduced;
  if (IsAnyOf<_IKxTarvelonDocumentSupport, IKxDocument, IKxComponentDocument>(iid))
    return mode_ != KxHostMode::kFull;
  return (iid == IidOf<IKxPartDocument>() && type_ != KxDocumentType::kPart) ||
         (iid == IidOf<IKxAssemblyDocument>() && type_ != KxDocumentType::kAssembly) ||
         (iid == IidOf<IKxDrawingDocument>() && type_ != KxDocumentType::kDrawing);
}

// Has no test for an open document: type_ is set by the constructor and is no part of the content.
HRESULT CKxDocument::GetDocumentType(KxDocumentType* type) {
  return KxGetValue(type_, type);
}

HRESULT CKxDocument::GetSubType(GUID* subType) {
  return KxGetValue(subType_, subType);
}

HRESULT CKxDocument::GetDocumentObject(IUnknown** document) {
  KX_CLEAR_OUT(document);
  KX_TRY(RequireOpen());
  return KxHandOut(this, document);
}

// The document itself is the key, so the map has at most one entry. The other arguments go to the
// constructor when no definition exists yet.
HRESULT CKxDocument::GetComponentDefinition(ComponentDefinition** definition) {
  KX_CLEAR_OUT(definition);
  KX_TRY(RequireOpen());
  return KxHandOut(definition_.GetOrCreate(this, *this, subType_ == kSheetMetalSubType),
                   definition);
}

HRESULT CKxDocument::GetPrivateFactory(_IKxCalvoraPvtFactory** factory) {
  KX_CLEAR_OUT(factory);
  KX_TRY(RequireOpen());
  return KxHandOut(factory_.p, factory);
}

HRESULT CKxDocument::GetAutomationObject(const FBxPathedObject& object, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(content_, KxFailClosed());
  return KxGetAutomationObject(object, iid, result);
}

// Uses nothing of the document, so it does not ask whether it is open.
HRESULT CKxDocument::GetTransientObjects(_IKxTransientGeometry** transients) {
  return KxUtil::CoCreateInstance(kTransientGeometryClassId, KX_IID_AND_OUT(transients));
}

HRESULT CKxDocument::GetDatabase(RSeDatabase** database) {
  KX_CLEAR_OUT(database);
  KX_TRY(RequireOpen());
  return LendIfAny(&content_->database, database);
}

HRESULT CKxDocument::GetRepresentation(UFKxRep** representation) {
  KX_CLEAR_OUT(representation);
  KX_TRY(RequireOpen());
  return LendIfAny(KxGetInterface<UFKxRep>(content_->root), representation);
}

// A part or an assembly gives E_FAIL here; other kinds lend the fragment of their root.
HRESULT CKxDocument::GetDrawingRoot(RDxFragment** root) {
  KX_CLEAR_OUT(root);
  KX_TRY(RequireOpen());
  return LendIfAny(IsComponent() ? nullptr : content_->root->GetFragment(), root);
}

HRESULT CKxDocument::RequireOpen() const {
  return content_ ? S_OK : KxFailClosed();
}

// The member pointer picks the field, and std::to_address turns a raw pointer and a shared_ptr
// alike into the raw pointer to lend. One template thus serves both the root and the services.
template <class Holder, class Lent>
HRESULT CKxDocument::Lend(Holder KxDocumentContent::*member, Lent** lent) const {
  KX_CLEAR_OUT(lent);
  KX_TRY(RequireOpen());
  return LendIfAny(std::to_address((*content_).*member), lent);
}

HRESULT CKxDocument::GetRootComponent(RDxComplexTemplate** root) {
  return Lend(&KxDocumentContent::root, root);
}

HRESULT CKxDocument::GetUnitManager(RDxUnitManager** manager) {
  return Lend(&KxDocumentContent::unitManager, manager);
}

HRESULT CKxDocument::GetOccurrenceFactory(IKxOccurrenceFactory** service) {
  return Lend(&KxDocumentContent::occurrenceFactory, service);
}

HRESULT CKxDocument::GetObjectFactory(IKxObjectFactory** service) {
  return Lend(&KxDocumentContent::objectFactory, service);
}

HRESULT CKxDocument::GetCompanionService(IKxCompanionService** service) {
  return Lend(&KxDocumentContent::companionService, service);
}

HRESULT CKxDocument::GetKeyService(IKxKeyService** service) {
  return Lend(&KxDocumentContent::keyService, service);
}

// The service is there only if the root is an RDxComponent, as SeedSolids decides.
HRESULT CKxDocument::GetMassPropertyService(IKxMassPropertyService** service) {
  return Lend(&KxDocumentContent::massPropertyService, service);
}

HRESULT CKxDocument::GetParameterFactory(IKxParameterFactory** service) {
  return Lend(&KxDocumentContent::parameterFactory, service);
}

HRESULT CKxDocument::GetWorkFeatureService(IKxWorkFeatureService** service) {
  return Lend(&KxDocumentContent::workFeatureService, service);
}

HRESULT CKxDocument::GetSketchService(IKxSketchService** service) {
  return Lend(&KxDocumentContent::sketchService, service);
}

HRESULT CKxDocument::GetSketch3dService(IKxSketch3dService** service) {
  return Lend(&KxDocumentContent::sketch3dService, service);
}

HRESULT CKxDocument::GetDrawingSketchService(IKxDrawingSketchService** service) {
  return Lend(&KxDocumentContent::drawingSketchService, service);
}

HRESULT CKxDocument::GetSketchRegionService(IKxSketchRegionService** service) {
  return Lend(&KxDocumentContent::sketchRegionService, service);
}

HRESULT CKxDocument::GetAssemblyService(IKxAssemblyService** service) {
  return Lend(&KxDocumentContent::assemblyService, service);
}

HRESULT CKxDocument::GetConstraintEditService(IKxConstraintEditService** service) {
  return Lend(&KxDocumentContent::constraintEditService, service);
}

HRESULT CKxDocument::GetOccurrencePatternService(IKxOccurrencePatternService** service) {
  return Lend(&KxDocumentContent::occurrencePatternService, service);
}

HRESULT CKxDocument::GetAnnotationService(IKxAnnotationService** service) {
  return Lend(&KxDocumentContent::annotationService, service);
}

HRESULT CKxDocument::GetTableService(IKxTableService** service) {
  return Lend(&KxDocumentContent::tableService, service);
}

HRESULT CKxDocument::GetPointCloudService(IKxPointCloudService** service) {
  return Lend(&KxDocumentContent::pointCloudService, service);
}

HRESULT CKxDocument::GetFeatureService(IKxFeatureService** service) {
  return Lend(&KxDocumentContent::featureService, service);
}

HRESULT CKxDocument::GetFeatureCreator(IKxFeatureCreator** service) {
  return Lend(&KxDocumentContent::featureCreator, service);
}

HRESULT CKxDocument::GetExportService(IKxExportService** service) {
  return Lend(&KxDocumentContent::exportService, service);
}

// Filled only when the sub-type was that of sheet metal at the time Open ran; otherwise E_FAIL.
HRESULT CKxDocument::GetSheetMetalFeatureService(IKxSheetMetalFeatureService** service) {
  return Lend(&KxDocumentContent::sheetMetalService, service);
}

HRESULT CKxDocument::GetPunchToolService(IKxPunchToolService** service) {
  return Lend(&KxDocumentContent::punchToolService, service);
}
