#pragma once

#include "apikit/keys.h"
#include "apikit/occurrence.h"
#include "app/model_builder.h"
#include "geomlib/matrix.h"
#include "idl/components.h"
#include "support/calls.h"

// A document in a test's hands: `part->Undo()` as a script has it, the model builder's members,
// and the private factory. Copies share the document.
class TestDocument : public KxModelBuilder {
 public:
  explicit TestDocument(KxDocumentType type, KxHostMode mode = KxHostMode::kFull);
  explicit TestDocument(HostDocument* document) : KxModelBuilder(document) {}

  HostDocument* Script() const { return &Document(); }
  HostDocument* operator->() const { return Script(); }

  CComPtr<_IKxCalvoraPvtFactory> Factory() const;

  // `part.Collection<WorkPlanes>(&_IKxCalvoraPvtFactory::GetWorkPlanes)`
  template <class Interface>
  CComPtr<Interface> Collection(HRESULT (_IKxCalvoraPvtFactory::*getter)(REFIID, void**)) const {
    return GetAs<Interface>(Factory(), getter);
  }

  // The automation object of one of the document's nodes.
  template <class Interface>
  CComPtr<Interface> Wrap(RSeIDed* node, IUnknown* occurrence = nullptr) const {
    return GetAs<Interface>(Factory(), &_IKxCalvoraPvtFactory::GetObjectFromRefInContext, node,
                            As<IKxComponentOccurrence>(occurrence));
  }

  CComPtr<ComponentOccurrence> Place(const TestDocument& placed,
                                     const ZmGeMatrix3d& transform = {}) const;
  CComPtr<ComponentOccurrence> Place(const TestDocument& placed, double x, double y,
                                     double z) const;

  // What the key names, seen from this document; null when it does not bind.
  CComPtr<IDispatch> Bind(KxKeyBytes key) const;
};

TestDocument NewPart();
TestDocument NewSheetMetalPart();
TestDocument NewAssembly();
TestDocument NewDrawing();

// The object as it is seen through the occurrence.
template <class Interface, class Pointer>
CComPtr<Interface> ProxyOf(const Pointer& object, ComponentOccurrence* occurrence) {
  return As<Interface>(
      Get(occurrence, &ComponentOccurrence::CreateGeometryProxy, As<IDispatch>(object)));
}

// The object's reference key.
std::vector<BYTE> KeyOf(IUnknown* object);

// The model object behind an automation object, for instance to delete it.
RSeIDed* ModelObjectOf(IUnknown* object);

template <class Node>
Node* NodeOf(IUnknown* object) {
  return KxMetaCast<Node>(ModelObjectOf(object));
}

// The running application, which is started if need be.
CComPtr<CKxApplication> RunningHost();
