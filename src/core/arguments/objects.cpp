#include "core/arguments/objects.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/database.h"
#include "apikit/document_support.h"
#include "apikit/topology_markers.h"
#include "core/arguments/input_ids.h"

namespace {

constexpr IID kDirectionInputs[] = {IidOf<IKxFace>(), IidOf<IKxEdge>(), kWorkPlaneId,
                                    kWorkAxisId,      kSketchLineId,    kSketchLine3DId};

}  // namespace

bool KxAnswers(IUnknown* object, REFIID iid) {
  CComPtr<IUnknown> part;
  return object && SUCCEEDED(object->QueryInterface(iid, reinterpret_cast<void**>(&part)));
}

KxObjectHandle KxGetObjectHandle(IUnknown* object) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KxObjectHandle handle;
  return support && SUCCEEDED(support->GetObject(&handle)) ? handle : KxObjectHandle();
}

RSeIDed* KxGetInternalObject(IUnknown* object) {
  return KxGetObjectHandle(object).Node();
}

bool KxIsPathedObjectIn(const FBxPathedObject& pathed, const RSeDatabase* database) {
  return database &&
         (pathed.Path().IsNull() ? pathed.Database() : pathed.Path().Start()) == database;
}

bool KxIsApiObjectInDocument(IUnknown* object, _IKxTarvelonDocumentSupport* document) {
  RSeDatabase* database = nullptr;
  FBxPathedObject pathed;
  if (!object || !document || KxAnswers(object, kSketchPointProxyId) ||
      FAILED(document->GetDatabase(&database)) || FAILED(KxGetPathedObject(object, pathed))) {
    return false;
  }
  return KxIsPathedObjectIn(pathed, database);
}

namespace {

HRESULT ReadPathedObject(IUnknown* object, FBxPathedObject& pathed, HRESULT refused) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  if (support)
    return support->GetPathedObject(&pathed);
  return KxTellRefusedObject(object ? KxRefuseArgument(refused, {}, KxArgumentFault::kWrongKind,
                                                       L"an object of the model is needed")
                                    : KxRefuseArgument(refused, {}, KxArgumentFault::kNotGiven),
                             object);
}

}  // namespace

HRESULT KxGetPathedObject(IUnknown* object, FBxPathedObject& pathed) {
  return ReadPathedObject(object, pathed, E_INVALIDARG);
}

HRESULT KxRequirePathedObject(IUnknown* object, FBxPathedObject& pathed) {
  return ReadPathedObject(object, pathed, E_FAIL);
}

HRESULT KxGetApiObjectDocument(IUnknown* object, CComPtr<_IKxTarvelonDocumentSupport>& document) {
  FBxPathedObject pathed;
  KX_TRY(KxRequirePathedObject(object, pathed));
  KX_REQUIRE(!pathed.Path().IsNull(), E_UNEXPECTED);
  const RSeDatabase* start = pathed.Path().Start();
  KX_REQUIRE(start, E_INVALIDARG);
  document = KxQueryDocument<_IKxTarvelonDocumentSupport>(start);
  return document ? S_OK : E_FAIL;
}

HRESULT KxGetDirectionInputPath(IUnknown* object, FBxPathedObject& pathed) {
  const auto isAnswered = [&](REFIID iid) { return KxAnswers(object, iid); };
  KX_REQUIRE(std::ranges::any_of(kDirectionInputs, isAnswered),
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"a direction is needed"));
  return KxRequirePathedObject(object, pathed);
}

bool KxHasInterface29F0D465(IUnknown* object) {
  return KxAnswersAny<IKxAssemblyDocument>(object);
}
