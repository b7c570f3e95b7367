#pragma once

#include <utility>

#include "apikit/get_value.h"
#include "apikit/object_collection.h"
#include "idl/enumerators.h"

// A fixed list of the host's topology objects, which is its own IEnumUnknown.
template <class Interface, class Item, LONG kType = kObjectsEnumeratorObject>
class CKxEntityList final : public KxEnumeratedContents<Interface> {
 public:
  explicit CKxEntityList(KxCollectionContents contents)
      : KxEnumeratedContents<Interface>(std::move(contents)) {}

  // An override where the interface has the member.
  HRESULT get_Type(LONG* type) { return KxGetValue(kType, type); }

  HRESULT get_Item(LONG index, Item** item) override {
    KX_CLEAR_OUT(item);
    CComPtr<IDispatch> object;
    KX_TRY(this->Contents().GetItem(index, &object));
    return KxHandOut(object, item);
  }

  HRESULT Clone(IEnumUnknown** result) override {
    return KxCreate<CKxEntityList>(result, this->Contents());
  }
};
