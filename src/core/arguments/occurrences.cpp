#include "core/arguments/occurrences.h"

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "apikit/make_object.h"
#include "apikit/occurrence.h"
#include "idl/collections.h"

namespace {

HRESULT ReadOccurrences(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths,
                        std::vector<CComPtr<IUnknown>>* items, KxNotAnOccurrence refusal) {
  KX_REQUIRE(occurrences, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  paths.clear();
  if (items) {
    items->clear();
  }

  LONG count = 0;
  KX_TRY(occurrences->get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<IDispatch> item;
    CComPtr<IKxComponentOccurrence> occurrence;
    FBxPath path;
    KX_TRY(occurrences->get_Item(index, &item));
    const HRESULT queried = item.QueryInterface(&occurrence);
    const HRESULT code = refusal == KxNotAnOccurrence::kAsQueried ? queried : E_INVALIDARG;
    KX_REQUIRE(SUCCEEDED(queried),
               KxRefuseArgument(code, {}, KxArgumentFault::kWrongKind,
                                L"its item " + std::to_wstring(index) + L" is no occurrence"));
    KX_TRY(occurrence->GetPath(&path));
    paths.push_back(RDxOccurrenceUtil::GetPath(path));
    if (items) {
      items->emplace_back(item.p);
    }
  }
  return S_OK;
}

}  // namespace

HRESULT KxGetOccurrencePaths(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths,
                             KxNotAnOccurrence refusal) {
  return ReadOccurrences(occurrences, paths, nullptr, refusal);
}

HRESULT KxGetOccurrencePaths(ObjectCollection* occurrences, std::vector<RDxOccurrencePath>& paths,
                             std::vector<CComPtr<IUnknown>>& items, KxNotAnOccurrence refusal) {
  return ReadOccurrences(occurrences, paths, &items, refusal);
}

HRESULT KxGetOccurrenceRep(IKxComponentOccurrence* occurrence, RDxComplexTemplate*& root,
                           CComPtr<_IKxCalvoraPvtFactory>& factory) {
  KX_REQUIRE(occurrence, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));

  CComPtr<_IKxTarvelonDocumentSupport> document;
  KX_REQUIRE(SUCCEEDED(occurrence->GetDefinitionDocument(KX_IID_AND_OUT(&document))), E_FAIL);
  KX_TRY(document->GetRootComponent(&root));
  return document->GetPrivateFactory(&factory);
}
