#pragma once

#include <utility>

#include "core/node_object.h"
#include "core/twin.h"
#include "sketch/base/occ_item_key.h"
#include "sketch/base/sketch_base.h"

class CCalvoraPvtFactory;

// The key of such an object: that of the item, with the path of blocks to it.
HRESULT KxMakeSketchOccItemKey(const RSeIDed& item, const KxSketchOccItemRef& key, ULONG* size,
                               BYTE** bytes);

// E_FAIL for an item that is gone.
HRESULT KxGetSketchOccItemPathedObject(RDxObject* item, const KxSketchOccItemRef& key,
                                       IKxComponentOccurrence* occurrence, FBxPathedObject* result);

// The sketch that `sketch` stands for, seen directly.
HRESULT KxGetSketchSeenDirectly(CCalvoraPvtFactory& factory, CKxSketchBase& sketch,
                                CComPtr<CKxSketchBase>& native);

// An object of a sketch that is no geometry, a text or a picture, as a sketch shows it at the end
// of one path of blocks, directly or through an occurrence. It keeps nothing but its key, which
// `Collection` files it under; `Collection::WrapIn` finds the object of a key in a sketch.
template <class Plain, class Proxy, class Item, class Collection>
class KxSketchOccItemObject : public KxTwin<KxNodeObject, Plain, Proxy> {
 public:
  KxSketchOccItemObject(Collection& owner, KxSketchOccItemRef key,
                        IKxComponentOccurrence* occurrence)
      : KxSketchOccItemObject::KxTwin(owner, key.item.GetTarget(), occurrence),
        key_(std::move(key)) {}

  HRESULT GetObject(KxObjectHandle* result) override {
    KX_CLEAR_OUT(result);
    Item* item = nullptr;
    KX_TRY(GetItem(item));
    *result = KxObjectHandle(item);
    return S_OK;
  }

  // The item with its path of blocks, behind the path of the occurrence that it is seen through.
  HRESULT GetPathedObject(FBxPathedObject* result) override {
    return KxGetSketchOccItemPathedObject(key_.Get<Item>(), key_, this->Occurrence(), result);
  }

 protected:
  HRESULT KeyImpl(LONG, ULONG* size, BYTE** bytes) override {
    RSeIDed* item = nullptr;
    KX_TRY(this->BeginKey(size, bytes, item));
    return KxMakeSketchOccItemKey(*item, key_, size, bytes);
  }

  HRESULT GetNativeObject(IKxReferenceKey** result) override {
    KX_CLEAR_OUT(result);
    Item* item = nullptr;
    KX_TRY(GetItem(item));
    CComPtr<CKxSketchBase> native;
    KX_TRY(KxGetSketchSeenDirectly(*this->Factory(), GetOwnerSketch(), native));
    return Collection::WrapIn(*native, key_, KX_IID_AND_OUT(result));
  }

  CKxSketchBase& GetOwnerSketch() const {
    return this->template OwnerAs<Collection>().GetOwnerSketch();
  }

  // E_FAIL, saying that it is deleted, while the item or a block around it is gone.
  HRESULT GetItem(Item*& item) const {
    item = key_.Get<Item>();
    return item ? S_OK : KxFailGone();
  }

  const KxSketchOccItemRef key_;
};
