#include "apikit/object_collection.h"

#include "apikit/argument_refusal.h"
#include "apikit/copying_enumerator.h"
#include "apikit/get_value.h"

HRESULT KxCollectionContents::GetCount(LONG* count) const {
  return KxGetValue(static_cast<LONG>(items_.size()), count);
}

HRESULT KxCollectionContents::GetItem(LONG index, IDispatch** item) const {
  KX_CLEAR_OUT(item);
  KX_TRY(KxRequirePosition(index, items_.size(), L"index"));
  const CComPtr<IUnknown>& held = items_[index - 1];
  return held ? held.QueryInterface(item) : S_FALSE;
}

HRESULT KxCollectionContents::MakeEnumerator(IUnknown** enumerator) const {
  return CKxEnumVariant::Create(KxToVariants(items_), enumerator);
}

HRESULT KxCollectionContents::Add(IDispatch* item) {
  KX_REQUIRE(item, E_INVALIDARG);
  items_.emplace_back(item);
  return S_OK;
}

// An item's last release may call back into the collection, so it comes after the list has changed.
HRESULT KxCollectionContents::Remove(LONG index) {
  KX_TRY(KxRequirePosition(index, items_.size(), L"index"));
  const CComPtr<IUnknown> leaving = items_[index - 1];
  items_.erase(items_.begin() + (index - 1));
  return S_OK;
}

HRESULT KxCollectionContents::Clear() {
  const KxObjectList leaving = std::exchange(items_, {});
  return Reset();
}

HRESULT KxCollectionContents::Next(ULONG wanted, IUnknown** targets, ULONG* fetched) {
  KX_REQUIRE(targets && (fetched || wanted == 1), E_INVALIDARG);
  const ULONG count = position_.Available(wanted, items_.size());
  for (ULONG done = 0; done < count; ++done, position_.Advance()) {
    items_[position_.Index()].CopyTo(&targets[done]);
  }
  if (fetched) {
    *fetched = count;
  }
  return count == wanted ? S_OK : S_FALSE;
}

CKxObjectCollection::CKxObjectCollection(KxCollectionContents contents)
    : KxHostCollection(std::move(contents)) {}

HRESULT CKxObjectCollection::Clone(IEnumUnknown** result) {
  return KxCreate<CKxObjectCollection>(result, Contents());
}

CKxEdgeCollection::CKxEdgeCollection(KxCollectionContents contents, EdgeCollectionEnum kind)
    : KxHostCollection(std::move(contents)), kind_(kind) {}

HRESULT CKxEdgeCollection::get_Kind(EdgeCollectionEnum* kind) {
  return KxGetValue(kind_, kind);
}

HRESULT CKxEdgeCollection::Clone(IEnumUnknown** result) {
  return KxCreate<CKxEdgeCollection>(result, Contents(), kind_);
}

CKxFaceCollection::CKxFaceCollection(KxCollectionContents contents, FaceCollectionEnum kind)
    : KxHostCollection(std::move(contents)), kind_(kind) {}

HRESULT CKxFaceCollection::get_Kind(FaceCollectionEnum* kind) {
  return KxGetValue(kind_, kind);
}

HRESULT CKxFaceCollection::Clone(IEnumUnknown** result) {
  return KxCreate<CKxFaceCollection>(result, Contents(), kind_);
}
