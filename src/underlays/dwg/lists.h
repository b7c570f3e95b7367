#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "underlays/dwg/entity.h"
#include "underlays/dwg/segment.h"

class CKxDWGBlockDefinition;

// What the lists of a block's entities share: they own the wrappers they make, in the order they
// made them, and find a record's wrapper by its exact name. A block's list reads its records on
// first use; the pieces list of a complex entity holds what the entity gives it.
class CKxDWGListItems {
 public:
  CKxDWGListItems(CKxDWGBlockDefinition* block, CKxDWGEntityBase* entity, LONG loadCode)
      : block_(block), entity_(entity), loadCode_(loadCode) {}

  CKxDWGBlockDefinition* Block() const { return block_; }
  // Reads the block's records of the list's kind once.
  HRESULT EnsureLoaded();

  // The first wrapper of that name, or null.
  CKxDWGEntityBase* FindByName(const std::wstring& name) const;
  // The list keeps the new wrapper; null when memory is exhausted.
  template <class Wrapper, class... Arguments>
  Wrapper* Add(Arguments&&... arguments) {
    const CComPtr<Wrapper> made = KxNew<Wrapper>(std::forward<Arguments>(arguments)...);
    if (!held_.Insert(items_.size(), made))
      return nullptr;
    Keep(made);
    return made;
  }

  const std::vector<CKxDWGEntityBase*>& Items() const { return items_; }

 private:
  void Keep(CKxDWGEntityBase* item);

  CKxDWGBlockDefinition* const block_;
  CKxDWGEntityBase* const entity_;  // The complex entity of a list of pieces.
  const LONG loadCode_;
  bool loaded_ = false;
  std::vector<CKxDWGEntityBase*> items_;
  std::unordered_map<std::wstring, CKxDWGEntityBase*> firstByName_;
  KxCache<std::size_t, KxObject, KxKeep::kWhileOwnerLives> held_;
};

// The list of one kind of a block's entities.
template <class Interface, class Item, LONG kTypeCode, LONG kLoadCode>
class CKxDWGKindList
    : public KxCollection<KxAutomation<KxObject, Interface>, Item, CKxDWGEntityBase*>,
      public CKxDWGListItems {
  using Collection = KxCollection<KxAutomation<KxObject, Interface>, Item, CKxDWGEntityBase*>;

 public:
  CKxDWGKindList(KxOwner owner, CKxDWGBlockDefinition* block, CKxDWGEntityBase* entity = nullptr)
      : Collection(owner), CKxDWGListItems(block, entity, kLoadCode) {}

  LONG TypeCode() const override { return kTypeCode; }

 protected:
  using typename Collection::Entries;

  HRESULT ListItems(Entries& entries) override;
  HRESULT WrapItem(CKxDWGEntityBase* const& item, Item** result) override {
    return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(item)), IidOf<Item>(),
                     reinterpret_cast<void**>(result));
  }
  KxItemNames NamesOf(CKxDWGEntityBase* const& item) override { return {item->Name()}; }
  bool ListFollowsStore() const override { return false; }
};

using CKxDWGArcsEnumerator =
    CKxDWGKindList<DWGArcsEnumerator, DWGArc, kDWGArcsEnumeratorObject, kDWGArcObject>;
using CKxDWGBlockReferencesEnumerator =
    CKxDWGKindList<DWGBlockReferencesEnumerator, DWGBlockReference,
                   kDWGBlockReferencesEnumeratorObject, kDWGBlockReferenceObject>;
using CKxDWGEllipticalArcsEnumerator =
    CKxDWGKindList<DWGEllipticalArcsEnumerator, DWGEllipticalArc,
                   kDWGEllipticalArcsEnumeratorObject, kDWGEllipticalArcObject>;
using CKxDWGLinesEnumerator =
    CKxDWGKindList<DWGLinesEnumerator, DWGLine, kDWGLinesEnumeratorObject, kDWGLineObject>;
using CKxDWGPointsEnumerator =
    CKxDWGKindList<DWGPointsEnumerator, DWGPoint, kDWGPointsEnumeratorObject, kDWGPointObject>;
using CKxDWGPolylinesEnumerator = CKxDWGKindList<DWGPolylinesEnumerator, DWGPolyline,
                                                 kDWGPolylinesEnumeratorObject, kDWGPolylineObject>;
using CKxDWGSplinesEnumerator =
    CKxDWGKindList<DWGSplinesEnumerator, DWGSpline, kDWGSplinesEnumeratorObject, kDWGSplineObject>;
using CKxDWGPolylines2DEnumerator =
    CKxDWGKindList<DWGPolylines2DEnumerator, DWGPolyline2D, kDWGPolylines2DEnumeratorObject,
                   kDWGPolyline2DObject>;
using CKxDWGPolylines3DEnumerator =
    CKxDWGKindList<DWGPolylines3DEnumerator, DWGPolyline3D, kDWGPolylines3DEnumeratorObject,
                   kDWGPolyline3DObject>;
using CKxDWGPloxSupportedProxiesEnumerator =
    CKxDWGKindList<DWGPloxSupportedProxiesEnumerator, DWGPloxSupportedProxy,
                   kDWGPloxSupportedProxiesEnumeratorObject, kDWGPloxSupportedProxyObject>;
// Every record of a block, or every piece of a complex entity (a list without block).
class CKxDWGEntitiesEnumerator final
    : public CKxDWGKindList<DWGEntitiesEnumerator, DWGEntity, kDWGEntitiesEnumeratorObject,
                            kDWGEntityObject> {
 public:
  using CKxDWGKindList::CKxDWGKindList;
};

// The segments of a complex entity, which take every index as a number.
class CKxDWGEntitySegmentsEnumerator final
    : public KxCollection<KxAutomation<KxObject, DWGEntitySegmentsEnumerator>, DWGEntitySegment,
                          CKxDWGEntitySegmentBase*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kDWGEntitySegmentsEnumeratorObject; }

  template <class Segment, class... Arguments>
  bool Add(Arguments&&... arguments) {
    const CComPtr<Segment> made = KxNew<Segment>(*this, std::forward<Arguments>(arguments)...);
    if (!held_.Insert(items_.size(), made))
      return false;
    items_.push_back(made);
    return true;
  }

  // The segment of the piece, as `iid`: E_FAIL when no segment has that index.
  HRESULT FindByIndex(LONG pieceIndex, REFIID iid, void** result);

  HRESULT get_Item(VARIANT index, DWGEntitySegment** result) override;

 protected:
  HRESULT ListItems(Entries& entries) override;
  HRESULT WrapItem(CKxDWGEntitySegmentBase* const& item, DWGEntitySegment** result) override;
  bool ListFollowsStore() const override { return false; }

 private:
  std::vector<CKxDWGEntitySegmentBase*> items_;
  KxCache<std::size_t, KxObject, KxKeep::kWhileOwnerLives> held_;
};
