#include "features/base/body_inputs.h"

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "apikit/object_support.h"
#include "apikit/topology_markers.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "idl/collections.h"
#include "idl/topology.h"
#include "modelquery/entity.h"

HRESULT KxReadBodies(ObjectCollection* collection, const RDxPart& part, RDxBodies& bodies,
                     std::wstring_view argument) {
  return KxForEachItem(collection, [&](IUnknown* item) -> HRESULT {
    KX_REQUIRE(KxAnswersAny<SurfaceBody>(item),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind));
    KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(item), E_FAIL);
    const KxObjectHandle handle = KxGetObjectHandle(item);
    const auto* entity = handle.Detail<MIxENTITY>();
    RDxBody* body = entity ? part.GetBody(*entity) : nullptr;
    KX_REQUIRE(body, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
    bodies.push_back(body);
    return S_OK;
  });
}

HRESULT KxGetDocumentPart(CCalvoraPvtFactory& factory, RDxPart*& part) {
  part = nullptr;
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  part = KxMetaCast<RDxPart>(root->GetContainer());
  return part ? S_OK : E_FAIL;
}

namespace {

HRESULT CheckKind(IUnknown* argument, KxBodyKind kind) {
  switch (kind) {
    case KxBodyKind::kAny:
      return S_OK;
    case KxBodyKind::kSurfaceBody:
      return KxAnswersAny<SurfaceBody>(argument) ? S_OK : E_INVALIDARG;
    case KxBodyKind::kHostBody:
      return KxAnswersAny<IKxSurfaceBody>(argument) ? S_OK : E_INVALIDARG;
  }
  return E_INVALIDARG;
}

}  // namespace

HRESULT KxResolvePartBody(IUnknown* argument, const RDxPart& part, KxPartBody& resolved,
                          KxBodyArgumentCodes codes) {
  resolved = {};
  KX_TRY(CheckKind(argument, codes.kind));
  const CComQIPtr<_IKxObjectSupport> support(argument);
  KX_REQUIRE(support, codes.withoutSupport);
  KxObjectHandle handle;
  const HRESULT read = support->GetObject(&handle);
  KX_REQUIRE(SUCCEEDED(read), codes.unreadable == S_OK ? read : codes.unreadable);
  const auto* entity = handle.Detail<MIxENTITY>();
  RDxBody* body = entity && entity->Kind() == MIxKind::kBody ? part.GetBody(*entity) : nullptr;
  KX_REQUIRE(body, codes.notInPart);
  resolved = {body, body->IsSolid()};
  return S_OK;
}

HRESULT KxGetPartOfArgument(IUnknown* argument, RDxPart*& part, HRESULT withoutSupport) {
  part = nullptr;
  const CComQIPtr<_IKxObjectSupport> support(argument);
  KX_REQUIRE(support, withoutSupport);
  CComPtr<IUnknown> database;
  KX_TRY(support->GetDatabaseInterface(&database));
  const CComQIPtr<_IKxTarvelonDocumentSupport> document(database);
  KX_REQUIRE(document, E_FAIL);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(document->GetRootComponent(&root));
  part = KxMetaCast<RDxPart>(root);
  return part ? S_OK : E_FAIL;
}

HRESULT KxResolveBodyOfOwnPart(IUnknown* argument, RDxBody*& body, KxBodyArgumentCodes codes) {
  body = nullptr;
  KX_REQUIRE(argument, E_INVALIDARG);
  KX_TRY(CheckKind(argument, codes.kind));
  RDxPart* part = nullptr;
  KX_TRY(KxGetPartOfArgument(argument, part, codes.withoutSupport));
  KxPartBody resolved;
  KX_TRY(KxResolvePartBody(argument, *part, resolved, codes));
  body = resolved.body;
  return S_OK;
}

HRESULT KxReadBodyList(ObjectCollection* collection, const RDxPart* part, RDxBodies& bodies,
                       KxBodyArgumentCodes codes) {
  KX_REQUIRE(collection, E_INVALIDARG);
  LONG count = 0;
  KX_TRY(collection->get_Count(&count));
  RDxBodies read;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(collection->get_Item(index, &item));
    KX_TRY(CheckKind(item, codes.kind));
    RDxPart* own = nullptr;
    if (!part) {
      KX_TRY(KxGetPartOfArgument(item, own, codes.withoutSupport));
      part = own;
    }
    KxPartBody resolved;
    KX_TRY(KxResolvePartBody(item, *part, resolved, codes));
    read.push_back(resolved.body);
  }
  bodies.insert(bodies.end(), read.begin(), read.end());
  return S_OK;
}

HRESULT KxReadOptionalBody(const VARIANT& value, CCalvoraPvtFactory* factory, RDxBody*& body,
                           KxBodyArgumentCodes codes) {
  body = nullptr;
  if (KxIsMissing(value)) {
    return S_OK;
  }
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(value, object));
  KX_TRY(CheckKind(object, codes.kind));
  KX_REQUIRE(factory, E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*factory, part));
  KxPartBody resolved;
  KX_TRY(KxResolvePartBody(object, *part, resolved, codes));
  body = resolved.body;
  return S_OK;
}
