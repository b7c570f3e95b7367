/*
 * Gives the definitions of imports their way to the document and to the import service. A flag set
 * at construction tells whether the owner is the collection or a component, and everything else
 * follows from it. Import runs the service for a new or an existing import; Reimport finds the
 * existing import through the component and passes it on. The results reach the client as
 * component objects, either the owner itself or one from the collection.
 */
#include "components/imported/imported_definition.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "components/imported/imported_component.h"
#include "components/imported/imported_components.h"
#include "objstore/services.h"

CKxImportedDefinitionBase::CKxImportedDefinitionBase(CKxImportedComponents& collection,
                                                     std::wstring fileName)
    : KxObject(KxOwner(collection)), attached_(false), fileName_(std::move(fileName)) {}

CKxImportedDefinitionBase::CKxImportedDefinitionBase(CKxImportedComponentBase& component, Attached)
    : KxObject(KxOwner(component)), attached_(true) {}

CKxImportedComponentBase* CKxImportedDefinitionBase::Component() const {
  // The flag is the only record of the owner's class, so it must be tested before either cast.
  return attached_ ? &OwnerAs<CKxImportedComponentBase>() : nullptr;
}

CKxImportedComponents& CKxImportedDefinitionBase::Collection() const {
  return attached_ ? OwnerAs<CKxImportedComponentBase>().Components()
                   : OwnerAs<CKxImportedComponents>();
}

HRESULT CKxImportedDefinitionBase::RefuseAttached(HRESULT failure) {
  // The caller chooses the code, so that each option keeps its own failure while the text stays
  // the same.
  return KxFailBecause(failure,
                       L"the options of an imported component are read only once it is made");
}

HRESULT CKxImportedDefinitionBase::RefuseAttachedToAdd() {
  return KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kWrongKind,
                          L"a definition that a Create member made, not a made component's own");
}

HRESULT CKxImportedDefinitionBase::GetSynchronizer(
    RDxAssociativeImportedSynchronizer*& synchronizer) const {
  synchronizer = nullptr;
  // This test guards the next call, as Component() is null for a free definition.
  KX_REQUIRE(attached_, E_FAIL);
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(Component()->GetNode(collector));
  synchronizer = collector->GetSynchronizer();
  return synchronizer ? S_OK : E_FAIL;
}

HRESULT CKxImportedDefinitionBase::GetDocument(RDxComplexTemplate*& root,
                                               IKxAssociativeImportService*& service) const {
  service = nullptr;
  // GetRoot clears the root itself, so only the service is cleared above.
  KX_TRY(Collection().GetRoot(root));
  service = KxGetStaticInterface<IKxAssociativeImportService>();
  return service ? S_OK : E_FAIL;
}

HRESULT CKxImportedDefinitionBase::Reimport(const FWxImportOptions& options,
                                            const RDxImportRecords& records) const {
  RDxAssociativeImportedSynchronizer* synchronizer = nullptr;
  KX_TRY(GetSynchronizer(synchronizer));
  // The collector is what makes the service run the existing import again; with a null one Import
  // would make a new import, hence the test below.
  RDxAssociativeImportedCollector* collector = synchronizer->GetImportCollector();
  KX_REQUIRE(collector, E_FAIL);
  return Import(fileName_, &options, records, collector);
}

HRESULT CKxImportedDefinitionBase::Import(const std::wstring& fileName,
                                          const FWxImportOptions* options,
                                          const RDxImportRecords& records,
                                          RDxAssociativeImportedCollector* collector) const {
  RDxComplexTemplate* root = nullptr;
  IKxAssociativeImportService* service = nullptr;
  KX_TRY(GetDocument(root, service));
  // The root is looked up for each run, so an import fails once the document no longer has one.
  return service->Import(*root, fileName, options, records, collector, nullptr);
}

HRESULT CKxImportedDefinitionBase::GetComponentOf(ImportedComponent** result) const {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(attached_, E_FAIL);
  // The owning component answers directly, so a definition reached through an occurrence gives
  // back the component of that occurrence.
  return Component()->ExternalQueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxImportedDefinitionBase::HandOutImport(RDxAssociativeImportedCollector* collector,
                                                 ImportedComponent** result) const {
  // Without a collector there is no import to wrap.
  KX_REQUIRE(collector, E_FAIL);
  // Going through the collection's cache gives the same object that a later listing of the
  // collection does.
  return Collection().GetComponentObject(collector, nullptr, KX_IID_AND_OUT(result));
}
