#include "features/placed/slots/slot_placements.h"

#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/sketch_items.h"
#include "core/factory/private_factory.h"
#include "idl/sketch/points.h"
#include "platform/atl/com_variant.h"

HRESULT KxGetSlotMeasure(const KxFeatureValue& measure, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  CComVariant value;
  if (measure.text.empty()) {
    value = measure.number;
  } else {
    value = measure.text.c_str();
  }
  return value.Detach(result);
}

HRESULT KxReadSlotSketchPoints(IUnknown* points, std::vector<RDxIGeometry2>& read) {
  KX_REQUIRE(points, E_INVALIDARG);
  const CComQIPtr<IEnumUnknown> items(points);
  KX_REQUIRE(items, E_FAIL);
  KX_TRY(items->Reset());
  std::vector<RDxIGeometry2> found;
  for (;;) {
    CComPtr<IUnknown> item;
    ULONG fetched = 0;
    const HRESULT next = items->Next(1, &item, &fetched);
    KX_TRY(next);
    if (next != S_OK || fetched == 0) {
      break;
    }
    KX_REQUIRE(KxAnswers(item, IidOf<SketchPoint>()), E_FAIL);
    RDxIGeometry2 point = KxGetSketchEntityView(item);
    KX_REQUIRE(point, E_FAIL);
    found.push_back(std::move(point));
  }
  read = std::move(found);
  return S_OK;
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::get_PlacementFlag(VARIANT_BOOL* flag) {
  return KxGetFlag(data_.flag, flag);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::put_PlacementFlag(VARIANT_BOOL flag) {
  data_.flag = flag == VARIANT_TRUE;
  return S_OK;
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::get_Angle(VARIANT* angle) {
  return KxGetSlotMeasure(data_.angle, angle);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::put_Angle(VARIANT angle) {
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(this->Factory(), angle, RDxUnitKind::kAngle, text, number, isText));
  if (isText) {
    data_.angle.text = std::move(text);
  } else {
    data_.angle = {number, {}};
  }
  return S_OK;
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::get_AlignmentType(SlotAlignmentTypeEnum* type) {
  return KxGetValue(data_.alignment, type);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::get_AlignmentObject(IDispatch** object) {
  KX_CLEAR_OUT(object);
  if (data_.alignment != kSlotAlignedWithObject) {
    return S_OK;
  }
  KX_REQUIRE(data_.alignmentObject, E_FAIL);
  return data_.alignmentObject.CopyTo(object);
}

// A placement that no slot has taken yet keeps the alignment that it was made with.
template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::put_AlignmentObject(IDispatch* object) {
  KX_REQUIRE(object, E_INVALIDARG);
  return E_FAIL;
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::SetAlignment(SlotAlignmentTypeEnum, VARIANT) {
  return E_FAIL;
}

template class CKxSlotPlacementDefinitionOf<SketchSlotPlacementDefinition>;
template class CKxSlotPlacementDefinitionOf<HoleSlotPlacementDefinition>;

HRESULT CKxSketchSlotPlacementDefinition::get_Points(ObjectCollection** points) {
  KX_CLEAR_OUT(points);
  KX_REQUIRE(!data_.points.empty(), E_FAIL);
  std::vector<CComPtr<IUnknown>> objects;
  for (const RDxIGeometry2& point : data_.points) {
    CComPtr<IUnknown> object;
    KX_TRY(Factory()->GetSketchGeometryObject(point, nullptr, KX_IID_AND_OUT(&object.p)));
    objects.push_back(object);
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(points));
}

HRESULT CKxSketchSlotPlacementDefinition::put_Points(IUnknown* points) {
  return KxReadSlotSketchPoints(points, data_.points);
}

HRESULT CKxHoleSlotPlacementDefinition::get_HoleFeature(HoleFeature** hole) {
  KX_CLEAR_OUT(hole);
  if (!data_.hole) {
    return S_OK;
  }
  return data_.hole->QueryInterface(KX_IID_AND_OUT(hole));
}

HRESULT CKxHoleSlotPlacementDefinition::put_HoleFeature(IDispatch* hole) {
  KX_REQUIRE(hole, E_FAIL);
  return E_NOTIMPL;
}
