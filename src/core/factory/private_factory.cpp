/*
 * Ties a document's factory to its host and passes on what that host lends. BindDocument has to
 * come first, since borrowing fails until it has succeeded. What only the full host offers goes
 * through Borrow; what both offer goes through BorrowFromEither, which chooses by the mode set at
 * binding. The transient geometry and the document's root fragment are remembered here, the latter
 * only until the next binding.
 */
#include "core/factory/private_factory.h"

#include "apikit/application.h"
#include "core/stock_members.h"
#include "objstore/database.h"
#include "objstore/representation.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"

namespace {

// Something that both hosts lend, from the one to which the factory is bound.
template <class Lent>
HRESULT BorrowFromEither(const CCalvoraPvtFactory& factory,
                         HRESULT (_IKxTarvelonDocumentSupport::*fromFullHost)(Lent**),
                         HRESULT (IKxReducedHost::*fromReducedHost)(Lent**), Lent*& lent) {
  // The mode alone chooses the path. A factory not yet bound counts as having a full host and gets
  // E_FAIL from Borrow.
  if (factory.IsFullHost())
    return factory.Borrow(fromFullHost, lent);

  lent = nullptr;
  KX_REQUIRE(factory.ReducedHost(), E_FAIL);
  return (factory.ReducedHost()->*fromReducedHost)(&lent);
}

// A missing component and a component without a fragment both end in E_FAIL, so callers may pass
// on the result of a cast unchecked.
HRESULT GetFragmentOf(const RDxComplexTemplate* component, RDxFragment*& root) {
  root = component ? component->GetFragment() : nullptr;
  return root ? S_OK : E_FAIL;
}

}  // namespace

CCalvoraPvtFactory::CCalvoraPvtFactory() = default;
CCalvoraPvtFactory::~CCalvoraPvtFactory() = default;

HRESULT CCalvoraPvtFactory::InternalQueryInterface(REFIID iid, void** result) {
  if (KxOffer<_IKxCalvoraPvtFactory>(this, iid, result))
    return S_OK;
  return KxBoundFactory::InternalQueryInterface(iid, result);
}

HRESULT CCalvoraPvtFactory::BindDocument(bool fullHost, IUnknown* document) {
  KX_TRY(Bind(fullHost, document,
              fullHost ? IidOf<_IKxTarvelonDocumentSupport>() : IidOf<IKxReducedHost>()));
  // The remembered root belongs to the document bound before.
  rootFragment_ = {};
  return S_OK;
}

_IKxTarvelonDocumentSupport* CCalvoraPvtFactory::DocumentSupport() const {
  return BoundAs<_IKxTarvelonDocumentSupport>();
}

IKxReducedHost* CCalvoraPvtFactory::ReducedHost() const {
  return BoundAs<IKxReducedHost>();
}

HRESULT CCalvoraPvtFactory::GetUnitManager(RDxUnitManager*& manager) const {
  return Borrow(&_IKxTarvelonDocumentSupport::GetUnitManager, manager);
}

// Narrows the host's answer to two values: S_FALSE, for example, becomes S_OK, and every failure
// code becomes E_FAIL.
HRESULT CCalvoraPvtFactory::GetParameterFactory(IKxParameterFactory*& service) const {
  const HRESULT result = Borrow(&_IKxTarvelonDocumentSupport::GetParameterFactory, service);
  return SUCCEEDED(result) ? S_OK : E_FAIL;
}

HRESULT CCalvoraPvtFactory::GetFeatureService(IKxFeatureService*& service) const {
  return Borrow(&_IKxTarvelonDocumentSupport::GetFeatureService, service);
}

HRESULT CCalvoraPvtFactory::GetOccurrencePatternService(
    IKxOccurrencePatternService*& service) const {
  return Borrow(&_IKxTarvelonDocumentSupport::GetOccurrencePatternService, service);
}

HRESULT CCalvoraPvtFactory::GetDatabase(RSeDatabase*& database) const {
  KX_TRY(BorrowFromEither(*this, &_IKxTarvelonDocumentSupport::GetDatabase,
                          &IKxReducedHost::GetDatabase, database));
  // Every caller opens a transaction on it; a document that lends none has nothing to edit.
  return database ? S_OK : E_FAIL;
}

HRESULT CCalvoraPvtFactory::GetOccurrenceFactory(IKxOccurrenceFactory*& service) const {
  return BorrowFromEither(*this, &_IKxTarvelonDocumentSupport::GetOccurrenceFactory,
                          &IKxReducedHost::GetOccurrenceFactory, service);
}

HRESULT CCalvoraPvtFactory::GetObjectFactory(IKxObjectFactory*& service) const {
  return BorrowFromEither(*this, &_IKxTarvelonDocumentSupport::GetObjectFactory,
                          &IKxReducedHost::GetObjectFactory, service);
}

HRESULT CCalvoraPvtFactory::GetTransientObjects(_IKxTransientGeometry** transients) const {
  KX_CLEAR_OUT(transients);
  // The caller's pointer is itself the reference that is filled, so no copy is needed afterwards.
  return BorrowFromEither(*this, &_IKxTarvelonDocumentSupport::GetTransientObjects,
                          &IKxReducedHost::GetTransientObjects, *transients);
}

KxDocumentType CCalvoraPvtFactory::GetDocumentType() const {
  KxDocumentType type = KxDocumentType::kUnknown;
  // Under the reduced host DocumentSupport is null, the query then gives null too, and the type
  // stays kUnknown.
  if (const CComQIPtr<IKxDocument> document(DocumentSupport()); document)
    document->GetDocumentType(&type);
  return type;
}

_IKxTransientGeometry* CCalvoraPvtFactory::GetTransientGeometry() {
  // A failure leaves the pointer null, and the next call tries again.
  if (!transientGeometry_)
    KxUtil::CoCreateInstance(kTransientGeometryClassId, KX_IID_AND_OUT(&transientGeometry_));
  // The member keeps the reference, so the caller may use the pointer only while the factory
  // lives.
  return transientGeometry_;
}

HRESULT CCalvoraPvtFactory::GetRootFragment(RDxFragment*& root) {
  root = nullptr;
  // Each representation has a root of its own, so only the document's is remembered.
  if (UTxUtil::GetPartRepID() != kNoPartRepID)
    return FindFragmentOfRootComponent(root);

  // Null on the first call, and also when the reference no longer leads to a fragment; the search
  // below then runs again.
  root = rootFragment_.As<RDxFragment>();
  if (root)
    return S_OK;

  KX_TRY(IsFullHost() ? FindRootFragment(root) : FindRootFragmentOfReducedHost(root));
  // Reached only after success, so a failed search is repeated at the next call.
  rootFragment_ = root;
  return S_OK;
}

HRESULT CCalvoraPvtFactory::FindRootFragment(RDxFragment*& root) const {
  const KxDocumentType type = GetDocumentType();
  // Every other type, kUnknown included, goes by the root component.
  if (type != KxDocumentType::kDrawing && type != KxDocumentType::kPresentation)
    return FindFragmentOfRootComponent(root);
  return SUCCEEDED(Borrow(&_IKxTarvelonDocumentSupport::GetDrawingRoot, root)) ? S_OK : E_FAIL;
}

HRESULT CCalvoraPvtFactory::FindRootFragmentOfReducedHost(RDxFragment*& root) const {
  const CComQIPtr<IKxReducedDocument> document(ReducedHost());
  KX_REQUIRE(document, E_FAIL);

  // Holds the document object while its database is read; nothing is called through it.
  CComPtr<IUnknown> keptOpen;
  RSeDatabase* database = nullptr;
  KxDocumentType type = KxDocumentType::kUnknown;
  KX_TRY(document->GetDocumentObject(&keptOpen));
  // GetDatabase also fails when the host lends a null database, so the pointer can be followed
  // below.
  KX_REQUIRE(SUCCEEDED(GetDatabase(database)), E_FAIL);
  KX_TRY(document->GetDocumentType(&type));
  KX_REQUIRE(type == KxDocumentType::kPart || type == KxDocumentType::kAssembly, E_UNEXPECTED);
  // A segment root that is no RDxComplexTemplate casts to null, which GetFragmentOf turns into
  // E_FAIL.
  return GetFragmentOf(KxMetaCast<RDxComplexTemplate>(database->Segment().GetRoot()), root);
}

// Borrows from the full host only, so the reduced host gets E_FAIL here.
HRESULT CCalvoraPvtFactory::FindFragmentOfRootComponent(RDxFragment*& root) const {
  RDxComplexTemplate* component = nullptr;
  KX_TRY(Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  return GetFragmentOf(component, root);
}

UFKxRep* KxGetDocumentRep(const CCalvoraPvtFactory* factory) {
  UFKxRep* representation = nullptr;
  if (factory)
    factory->Borrow(&_IKxTarvelonDocumentSupport::GetRepresentation, representation);
  return representation;
}

// Without a factory or a representation the answer is false, the same as for an ordinary document.
bool KxIsSubstituteRepresentation(const CCalvoraPvtFactory* factory) {
  const UFKxRep* representation = KxGetDocumentRep(factory);
  return representation && representation->IsSubstituteRep();
}

// This and the next two only fill their places in the interface and do no work.
HRESULT CCalvoraPvtFactory::Reserved1() {
  return KxNotImplemented();
}

HRESULT CCalvoraPvtFactory::Reserved2() {
  return KxNotImplemented();
}

HRESULT CCalvoraPvtFactory::Reserved3() {
  return KxNotImplemented();
}
