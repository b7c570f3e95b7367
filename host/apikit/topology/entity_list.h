#pragma once

#include <utility>

#include "apikit/get_value.h"
#include "apikit/gone.h"
#include "apikit/object_collection.h"
#include "idl/enumerators.h"

// A fixed list of the host's topology objects, which is its own IEnumUnknown. A list of the
// entities of a model lists nothing once their document is closed: what it holds is gone with it,
// though a walk begun before goes on over what it took.
template <class Interface, class Item, LONG kType = kObjectsEnumeratorObject>
class CKxEntityList final : public KxEnumeratedContents<Interface> {
 public:
  // `body` and `seenIn` find one of the entities, whose documents the list is of; none for other
  // objects.
  explicit CKxEntityList(KxCollectionContents contents, RSeRefBase body = {},
                         RSeRefBase seenIn = {})
      : KxEnumeratedContents<Interface>(std::move(contents)),
        body_(std::move(body)),
        seenIn_(std::move(seenIn)) {}

  // An override where the interface has the member.
  HRESULT get_Type(LONG* type) { return KxGetValue(kType, type); }

  HRESULT get_Count(LONG* count) override {
    KX_CLEAR_OUT(count);
    KX_REQUIRE(!IsClosed(), KxFailClosed());
    return this->Contents().GetCount(count);
  }

  HRESULT get_Item(LONG index, Item** item) override {
    KX_CLEAR_OUT(item);
    KX_REQUIRE(!IsClosed(), KxFailClosed());
    CComPtr<IDispatch> object;
    KX_TRY(this->Contents().GetItem(index, &object));
    return KxHandOut(object, item);
  }

  HRESULT get__NewEnum(IUnknown** result) override {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(!IsClosed(), KxFailClosed());
    return this->Contents().MakeEnumerator(result);
  }

  HRESULT Clone(IEnumUnknown** result) override {
    return KxCreate<CKxEntityList>(result, this->Contents(), body_, seenIn_);
  }

 private:
  bool IsClosed() const { return body_.IsClosed() || seenIn_.IsClosed(); }

  const RSeRefBase body_;
  const RSeRefBase seenIn_;
};
