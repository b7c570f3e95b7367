#include "underlays/dwg/lists.h"

#include "core/arguments/variants.h"
#include "dwgsvc/geom_object.h"
#include "objpaths/pathed_object.h"
#include "underlays/dwg/block_definition.h"

HRESULT CKxDWGListItems::EnsureLoaded() {
  if (block_) {
    KX_TRY(block_->CheckCurrent());
  } else if (entity_) {
    KX_TRY(entity_->CheckCurrent());
  }
  if (loaded_)
    return S_OK;
  if (!block_)
    return loadCode_ == kDWGEntityObject ? S_OK : E_FAIL;
  KX_TRY(block_->LoadKind(loadCode_));
  loaded_ = true;
  return S_OK;
}

CKxDWGEntityBase* CKxDWGListItems::FindByName(const std::wstring& name) const {
  const auto found = firstByName_.find(name);
  return found == firstByName_.end() ? nullptr : found->second;
}

void CKxDWGListItems::Keep(CKxDWGEntityBase* item) {
  items_.push_back(item);
  firstByName_.try_emplace(item->Name(), item);
}

template <class Interface, class Item, LONG kTypeCode, LONG kLoadCode>
HRESULT CKxDWGKindList<Interface, Item, kTypeCode, kLoadCode>::ListItems(Entries& entries) {
  KX_TRY(EnsureLoaded());
  entries = Items();
  return S_OK;
}

template class CKxDWGKindList<DWGArcsEnumerator, DWGArc, kDWGArcsEnumeratorObject, kDWGArcObject>;
template class CKxDWGKindList<DWGBlockReferencesEnumerator, DWGBlockReference,
                              kDWGBlockReferencesEnumeratorObject, kDWGBlockReferenceObject>;
template class CKxDWGKindList<DWGEllipticalArcsEnumerator, DWGEllipticalArc,
                              kDWGEllipticalArcsEnumeratorObject, kDWGEllipticalArcObject>;
template class CKxDWGKindList<DWGLinesEnumerator, DWGLine, kDWGLinesEnumeratorObject,
                              kDWGLineObject>;
template class CKxDWGKindList<DWGPointsEnumerator, DWGPoint, kDWGPointsEnumeratorObject,
                              kDWGPointObject>;
template class CKxDWGKindList<DWGPolylinesEnumerator, DWGPolyline, kDWGPolylinesEnumeratorObject,
                              kDWGPolylineObject>;
template class CKxDWGKindList<DWGSplinesEnumerator, DWGSpline, kDWGSplinesEnumeratorObject,
                              kDWGSplineObject>;
template class CKxDWGKindList<DWGPolylines2DEnumerator, DWGPolyline2D,
                              kDWGPolylines2DEnumeratorObject, kDWGPolyline2DObject>;
template class CKxDWGKindList<DWGPolylines3DEnumerator, DWGPolyline3D,
                              kDWGPolylines3DEnumeratorObject, kDWGPolyline3DObject>;
template class CKxDWGKindList<DWGPloxSupportedProxiesEnumerator, DWGPloxSupportedProxy,
                              kDWGPloxSupportedProxiesEnumeratorObject,
                              kDWGPloxSupportedProxyObject>;
template class CKxDWGKindList<DWGEntitiesEnumerator, DWGEntity, kDWGEntitiesEnumeratorObject,
                              kDWGEntityObject>;

HRESULT CKxDWGEntitySegmentsEnumerator::FindByIndex(LONG pieceIndex, REFIID iid, void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  for (CKxDWGEntitySegmentBase* segment : items_) {
    if (segment->PieceIndex() == pieceIndex)
      return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(segment)), iid, result);
  }
  return E_FAIL;
}

// Every index is a number here, a string of digits too.
HRESULT CKxDWGEntitySegmentsEnumerator::get_Item(VARIANT index, DWGEntitySegment** result) {
  KX_CLEAR_OUT(result);
  LONG number = 0;
  KX_TRY(KxConvertVariant(index, number));
  return GetItem(number, result);
}

HRESULT CKxDWGEntitySegmentsEnumerator::ListItems(Entries& entries) {
  KX_TRY(OwnerAs<CKxDWGComplexEntityBase>().CheckCurrent());
  entries = items_;
  return S_OK;
}

HRESULT CKxDWGEntitySegmentsEnumerator::WrapItem(CKxDWGEntitySegmentBase* const& item,
                                                 DWGEntitySegment** result) {
  return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(item)), result);
}
