/*
 * Turns the bodies that a client passes, singly, in a collection or in a VARIANT, into the RDxBody
 * objects of a part. The path is the same throughout: the COM object gives a handle, the handle
 * gives an MIxENTITY, and the part looks up the body for that entity. The part comes from the
 * caller, from the factory's document or from the argument's own document. The functions that take
 * KxBodyArgumentCodes share CheckKind and KxResolvePartBody, so the codes decide what a refusal
 * returns.
 */
#include "features/base/body_inputs.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_support.h"
#include "apikit/object_support.h"
#include "apikit/topology_markers.h"
#include "apikit/variant_readers.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "features/base/required_inputs.h"
#include "idl/collections.h"
#include "idl/topology.h"
#include "modelquery/entity.h"

// Bodies go straight into the caller's list, so those read before a refused item stay there.
// KxAppendGivenBodies relies on this; KxReadBodyList works the other way and adds all or nothing.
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
  return part ? S_OK
              : KxFailBecause(E_FAIL,
                              L"the document is no part, and only a part has the bodies "
                              L"that this takes");
}

HRESULT KxAppendGivenBodies(CCalvoraPvtFactory* factory, ObjectCollection* bodies,
                            std::vector<RSeRef<RDxBody>>& held, std::wstring_view argument) {
  KX_TRY(KxRequireGivenInputs({{bodies, argument}}));
  LONG count = 0;
  KX_TRY(bodies->get_Count(&count));
  // Leaves before the factory is needed, so an empty collection succeeds even with a null factory
  // or in a document that is no part.
  if (count < 1) {
    return S_OK;
  }
  KX_REQUIRE(factory, E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*factory, part));
  RDxBodies read;
  // The result is kept rather than returned at once, because the bodies read so far must reach
  // `held` first. If the third of three items is refused, `held` gains two bodies and the caller
  // still gets the failure.
  const HRESULT result = KxReadBodies(bodies, *part, read, argument);
  held.insert(held.end(), read.begin(), read.end());
  return result;
}

// The part is looked for first, so even an empty list fails in a document that is no part.
HRESULT KxRequireEntitiesOfPart(CCalvoraPvtFactory& factory, std::span<const MIxENTITY> entities,
                                std::wstring_view argument) {
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(factory, part));
  for (const MIxENTITY& entity : entities) {
    KX_REQUIRE(part->GetBody(entity),
               KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kOtherDocument));
  }
  return S_OK;
}

namespace {

HRESULT RefuseKind(HRESULT failure, const KxBodyArgumentCodes& codes) {
  return KxRefuseArgument(failure, codes.argument, KxArgumentFault::kWrongKind, L"a body");
}

bool IsOfKind(IUnknown* argument, KxBodyKind kind) {
  switch (kind) {
    case KxBodyKind::kAny:
      return true;
    case KxBodyKind::kSurfaceBody:
      return KxAnswersAny<SurfaceBody>(argument);
    case KxBodyKind::kHostBody:
      return KxAnswersAny<IKxSurfaceBody>(argument);
  }
  return false;
}

HRESULT CheckKind(IUnknown* argument, const KxBodyArgumentCodes& codes) {
  // A null argument passes here under kAny. KxResolvePartBody then finds no support interface on
  // it and answers with `withoutSupport`, so the result for null depends on the kind.
  KX_REQUIRE(argument || codes.kind == KxBodyKind::kAny,
             KxRefuseArgument(E_INVALIDARG, codes.argument, KxArgumentFault::kNotGiven));
  return IsOfKind(argument, codes.kind) ? S_OK : RefuseKind(E_INVALIDARG, codes);
}

}  // namespace

HRESULT KxResolvePartBody(IUnknown* argument, const RDxPart& part, KxPartBody& resolved,
                          KxBodyArgumentCodes codes) {
  // Cleared before the first check, so a caller never sees an earlier body after a failure.
  resolved = {};
  KX_TRY(CheckKind(argument, codes));
  const CComQIPtr<_IKxObjectSupport> support(argument);
  KX_REQUIRE(support,
             KxRefuseMissingNode(codes.withoutSupport, argument, codes.argument, L"a body"));
  KxObjectHandle handle;
  const HRESULT read = support->GetObject(&handle);
  // S_OK in `unreadable` means that it is not set, and the argument's own failure goes out. If
  // GetObject fails with E_FAIL and `unreadable` is E_INVALIDARG, the caller gets E_INVALIDARG.
  KX_REQUIRE(SUCCEEDED(read), KxRefuseArgument(codes.unreadable == S_OK ? read : codes.unreadable,
                                               codes.argument, KxArgumentFault::kGone));
  const auto* entity = handle.Detail<MIxENTITY>();
  // The entity must itself be a body. A face is refused here as the wrong kind, although GetBody
  // also looks up faces and edges, as KxRequireEntitiesOfPart needs.
  KX_REQUIRE(entity && entity->Kind() == MIxKind::kBody, RefuseKind(codes.notInPart, codes));
  RDxBody* body = part.GetBody(*entity);
  KX_REQUIRE(body,
             KxRefuseArgument(codes.notInPart, codes.argument, KxArgumentFault::kOtherDocument));
  resolved = {body, body->IsSolid()};
  return S_OK;
}

// Needs no factory: the way leads from the argument to its database, to the document behind that,
// and to the root component. An assembly fails at the last step, where its root is no part.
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

namespace {

// A body of an assembly, or of another kind of document, is not taken where a part's is due.
HRESULT PartOfBody(IUnknown* argument, RDxPart*& part, const KxBodyArgumentCodes& codes) {
  return KxExplainRefusal(KxGetPartOfArgument(argument, part, codes.withoutSupport), codes.argument,
                          KxArgumentFault::kWrongKind, L"a body of a part");
}

}  // namespace

HRESULT KxResolveBodyOfOwnPart(IUnknown* argument, RDxBody*& body, KxBodyArgumentCodes codes) {
  body = nullptr;
  // Tested apart from CheckKind, which lets null through under kAny; here null gives E_INVALIDARG
  // for every kind.
  KX_REQUIRE(argument, KxRefuseArgument(E_INVALIDARG, codes.argument, KxArgumentFault::kNotGiven));
  KX_TRY(CheckKind(argument, codes));
  RDxPart* part = nullptr;
  KX_TRY(PartOfBody(argument, part, codes));
  KxPartBody resolved;
  KX_TRY(KxResolvePartBody(argument, *part, resolved, codes));
  body = resolved.body;
  return S_OK;
}

HRESULT KxReadBodyList(ObjectCollection* collection, const RDxPart* part, RDxBodies& bodies,
                       KxBodyArgumentCodes codes) {
  KX_REQUIRE(collection,
             KxRefuseArgument(E_INVALIDARG, codes.argument, KxArgumentFault::kNotGiven));
  LONG count = 0;
  KX_TRY(collection->get_Count(&count));
  // Collected apart and appended after the last item, so that a failure midway leaves `bodies` as
  // it was.
  RDxBodies read;
  // Items of the collection are counted from 1, so `count` itself is a valid index.
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    KX_TRY(collection->get_Item(index, &item));
    KX_TRY(CheckKind(item, codes));
    RDxPart* own = nullptr;
    if (!part) {
      KX_TRY(PartOfBody(item, own, codes));
      // From here on the first item's part serves for all. If item 1 is from document A and item 2
      // from document B, item 2 is looked up in A's part, is not found there and gives
      // `notInPart`.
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
  // The kind is checked before the factory, so an object of the wrong kind is reported as such
  // even when there is no factory.
  KX_TRY(CheckKind(object, codes));
  KX_REQUIRE(factory, E_FAIL);
  RDxPart* part = nullptr;
  KX_TRY(KxGetDocumentPart(*factory, part));
  KxPartBody resolved;
  KX_TRY(KxResolvePartBody(object, *part, resolved, codes));
  body = resolved.body;
  return S_OK;
}
