/*
 * Makes the documents that tests work on and passes between automation objects, their keys and the
 * nodes behind them. Each new document is asked of the running host, so a test need not start the
 * application first.
 */
#include "support/test_document.h"

#include "apikit/object_support.h"
#include "apikit/reference_key.h"

namespace {

CComPtr<HostDocument> NewDocument(KxDocumentType type, KxHostMode mode) {
  CComPtr<HostDocument> document;
  KxModelBuilder::Check(RunningHost()->NewDocument(type, mode, &document));
  return document;
}

}  // namespace

TestDocument::TestDocument(KxDocumentType type, KxHostMode mode)
    : KxModelBuilder(NewDocument(type, mode)) {}

CComPtr<_IKxCalvoraPvtFactory> TestDocument::Factory() const {
  CComPtr<_IKxCalvoraPvtFactory> factory;
  Check(Document().GetPrivateFactory(&factory));
  return factory;
}

CComPtr<ComponentOccurrence> TestDocument::Place(const TestDocument& placed,
                                                 const ZmGeMatrix3d& transform) const {
  CComPtr<ComponentOccurrence> occurrence;
  Check(Document().PlaceAt(placed.Document(), transform, &occurrence));
  return occurrence;
}

CComPtr<ComponentOccurrence> TestDocument::Place(const TestDocument& placed, double x, double y,
                                                 double z) const {
  // Moves without turning: the placed document's origin comes to x, y, z.
  return Place(placed, ZmGeMatrix3d::translation({x, y, z}));
}

CComPtr<IDispatch> TestDocument::Bind(KxKeyBytes key) const {
  CComPtr<IDispatch> object;
  // The result is dropped on purpose, since a key that no longer binds is an answer that tests
  // look for: the pointer then stays null.
  Service(&IKxDatabase::GetKeyService).BindKey(key, KX_IID_AND_OUT(&object));
  return object;
}

TestDocument NewPart() {
  return TestDocument(KxDocumentType::kPart);
}

// A sheet metal part has a call of its own on the host, so it is wrapped by the constructor that
// takes a finished document.
TestDocument NewSheetMetalPart() {
  CComPtr<HostDocument> document;
  KxModelBuilder::Check(RunningHost()->NewSheetMetalPart(&document));
  return TestDocument(document);
}

TestDocument NewAssembly() {
  return TestDocument(KxDocumentType::kAssembly);
}

TestDocument NewDrawing() {
  return TestDocument(KxDocumentType::kDrawing);
}

std::vector<BYTE> KeyOf(IUnknown* object) {
  KxOwnedKey key;
  EXPECT_OK(Try(object, &IKxReferenceKey::get_Key, 0, key.SizeOut(), key.BytesOut()));
  // Copies the bytes out, as the key that owns them ends with this function.
  return {key.Bytes().begin(), key.Bytes().end()};
}

// The plain pointer holds no reference, so it must not be used once the node is gone.
RSeIDed* ModelObjectOf(IUnknown* object) {
  return Get(object, &_IKxObjectSupport::GetObject).Node();
}

CComPtr<CKxApplication> RunningHost() {
  CComPtr<CKxApplication> application;
  KxModelBuilder::Check(CKxApplication::Start(application));
  return application;
}
