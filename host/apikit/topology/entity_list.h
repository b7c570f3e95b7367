#pragma once

#include <functional>
#include <utility>

#include "apikit/get_value.h"
#include "apikit/gone.h"
#include "apikit/object_collection.h"
#include "idl/enumerators.h"

// A fixed list of the host's topology objects, which is its own IEnumUnknown. A list of the
// entities of a model lists nothing once their document is closed: what it holds is gone with it,
// though a walk begun before goes on over what it took. A list may be read only while what it
// lists can be told: its reads then fail as its check does.
template <class Interface, class Item, LONG kType = kObjectsEnumeratorObject>
class CKxEntityList final : public KxEnumeratedContents<Interface> {
 public:
  // `body` and `seenIn` find one of the entities, whose documents the list is of; none for other
  // objects. `readable`, when given, answers whether the list may be read now.
  explicit CKxEntityList(KxCollectionContents contents, RSeRefBase body = {},
                         RSeRefBase seenIn = {}, std::function<HRESULT()> readable = {})
      : KxEnumeratedContents<Interface>(std::move(contents)),
        body_(std::move(body)),
        seenIn_(std::move(seenIn)),
        readable_(std::move(readable)) {}

  // An override where the interface has the member.
  HRESULT get_Type(LONG* type) { return KxGetValue(kType, type); }

  HRESULT get_Count(LONG* count) override {
    KX_CLEAR_OUT(count);
    KX_TRY(CheckReadable());
    return this->Contents().GetCount(count);
  }

  HRESULT get_Item(LONG index, Item** item) override {
    KX_CLEAR_OUT(item);
    KX_TRY(CheckReadable());
    CComPtr<IDispatch> object;
    KX_TRY(this->Contents().GetItem(index, &object));
    return KxHandOut(object, item);
  }

  HRESULT get__NewEnum(IUnknown** result) override {
    KX_CLEAR_OUT(result);
    KX_TRY(CheckReadable());
    return this->Contents().MakeEnumerator(result);
  }

  // A list with a check is walked only while it may be read, however the walk is begun.
  HRESULT Next(ULONG wanted, IUnknown** targets, ULONG* fetched) override {
    if (readable_) {
      KX_TRY(CheckReadable());
    }
    return KxEnumeratedContents<Interface>::Next(wanted, targets, fetched);
  }

  HRESULT Clone(IEnumUnknown** result) override {
    return KxCreate<CKxEntityList>(result, this->Contents(), body_, seenIn_, readable_);
  }

 private:
  HRESULT CheckReadable() const {
    KX_REQUIRE(!body_.IsClosed() && !seenIn_.IsClosed(), KxFailClosed());
    return readable_ ? readable_() : S_OK;
  }

  const RSeRefBase body_;
  const RSeRefBase seenIn_;
  const std::function<HRESULT()> readable_;
};
