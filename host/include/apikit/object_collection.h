#pragma once

#include <utility>

#include "apikit/enum_position.h"
#include "apikit/host_object.h"
#include "apikit/object_list.h"
#include "idl/collections.h"

// What a collection of the host holds, and where its IEnumUnknown stands.
class KX_HOST_API KxCollectionContents {
 public:
  KxCollectionContents(KxObjectList items = {}) : items_(std::move(items)) {}

  HRESULT GetCount(LONG* count) const;
  HRESULT GetItem(LONG index, IDispatch** item) const;
  HRESULT MakeEnumerator(IUnknown** enumerator) const;
  HRESULT Add(IDispatch* item);
  HRESULT Remove(LONG index);
  HRESULT Clear();

  HRESULT Next(ULONG wanted, IUnknown** targets, ULONG* fetched);
  HRESULT Skip(ULONG count) { return position_.Skip(count, items_.size()); }
  HRESULT Reset() { return position_.Reset(); }

 private:
  KxObjectList items_;
  KxEnumPosition position_;
};

// A list of objects that is its own IEnumUnknown, so that a clone is a second collection.
template <class Interface>
class KxEnumeratedContents : public KxHostObject<Interface, IEnumUnknown> {
 public:
  HRESULT get_Count(LONG* count) override { return contents_.GetCount(count); }
  HRESULT get__NewEnum(IUnknown** result) override { return contents_.MakeEnumerator(result); }

  HRESULT Next(ULONG wanted, IUnknown** targets, ULONG* fetched) override {
    return contents_.Next(wanted, targets, fetched);
  }
  HRESULT Skip(ULONG count) override { return contents_.Skip(count); }
  HRESULT Reset() override { return contents_.Reset(); }

 protected:
  explicit KxEnumeratedContents(KxCollectionContents contents) : contents_(std::move(contents)) {}

  KxCollectionContents& Contents() { return contents_; }

 private:
  KxCollectionContents contents_;
};

// Such a list that the client may change.
template <class Interface>
class KxHostCollection : public KxEnumeratedContents<Interface> {
 public:
  HRESULT get_Item(LONG index, IDispatch** item) override {
    return Contents().GetItem(index, item);
  }
  HRESULT Add(IDispatch* item) override { return Contents().Add(item); }
  HRESULT Remove(LONG index) override { return Contents().Remove(index); }
  HRESULT Clear() override { return Contents().Clear(); }

 protected:
  using KxEnumeratedContents<Interface>::KxEnumeratedContents;
  using KxEnumeratedContents<Interface>::Contents;
};

// Objects of any kind. Hand one out with `KxCreate<CKxObjectCollection>(result, objects)`.
class KX_HOST_API CKxObjectCollection final : public KxHostCollection<ObjectCollection> {
 public:
  explicit CKxObjectCollection(KxCollectionContents contents = {});

  HRESULT Clone(IEnumUnknown** result) override;
};

// Edges and further edge collections; whoever reads the collection checks that they are.
class KX_HOST_API CKxEdgeCollection final : public KxHostCollection<EdgeCollection> {
 public:
  explicit CKxEdgeCollection(KxCollectionContents contents = {},
                             EdgeCollectionEnum kind = kPlainEdgeCollection);

  HRESULT get_Kind(EdgeCollectionEnum* kind) override;
  HRESULT Clone(IEnumUnknown** result) override;

 private:
  EdgeCollectionEnum kind_;
};

// Faces; whoever reads the collection checks that they are.
class KX_HOST_API CKxFaceCollection final : public KxHostCollection<FaceCollection> {
 public:
  explicit CKxFaceCollection(KxCollectionContents contents = {},
                             FaceCollectionEnum kind = kPlainFaceCollection);

  HRESULT get_Kind(FaceCollectionEnum* kind) override;
  HRESULT Clone(IEnumUnknown** result) override;

 private:
  FaceCollectionEnum kind_;
};
