/*
 * Implements the placements of slots in two states, told apart by whether `slot_` holds an owner.
 * A detached placement answers from `data_` and is filled by a client before the slot exists; a
 * live one reads the states of an existing hole-template feature and edits them through the
 * feature service. Live edits check their input first and call BeginEdit last, so a refused
 * argument starts no edit. Some members work in one state only and give E_FAIL in the other.
 */
#include "features/placed/slots/slot_placements.h"

#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "core/arguments/known_codes.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/sketch_items.h"
#include "core/arguments/variants.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/placed/hole.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/hole_operations.h"
#include "featsvc/placed/slot_operations.h"
#include "idl/sketch/points.h"
#include "parameters/parameter_object.h"
#include "platform/atl/com_variant.h"

namespace {

// The codes that SetAlignment accepts for its type.
constexpr LONG kAlignments[] = {kSlotAlignment1, kSlotAlignment2, kSlotAlignedWithObject};

// An object of the model, which the slot is aligned with.
HRESULT RequireAlignmentObject(IDispatch* object, std::wstring_view argument) {
  // The interface is what marks an object of the model; null and an object of another kind fail
  // alike here and differ only in the refusal below.
  if (KxAnswers(object, IidOf<_IKxObjectSupport>())) {
    return S_OK;
  }
  return object ? KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                                   L"an object of the model")
                : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven);
}

}  // namespace

HRESULT KxGetSlotMeasure(const KxFeatureValue& measure, VARIANT* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  CComVariant value;
  // An empty text means that the measure is a plain number. With text "30 deg" and number 0 the
  // client gets the text; with no text and 0.5 it gets 0.5.
  if (measure.text.empty()) {
    value = measure.number;
  } else {
    value = measure.text.c_str();
  }
  return value.Detach(result);
}

HRESULT KxReadSlotSketchPoints(IUnknown* points, std::vector<RDxIGeometry2>& read) {
  // The points are the one input of each member that reads them.
  const auto refuse = [] {
    return KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                            L"a collection of sketch points");
  };
  KX_REQUIRE(points, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  const CComQIPtr<IEnumUnknown> items(points);
  KX_REQUIRE(items, refuse());
  // The enumerator may have been left partway by an earlier walk; without the reset the points
  // before that place would be lost.
  KX_TRY(items->Reset());
  // Points gather in a local list, so `read` is left as it was when a later item is refused.
  std::vector<RDxIGeometry2> found;
  for (;;) {
    CComPtr<IUnknown> item;
    ULONG fetched = 0;
    const HRESULT next = items->Next(1, &item, &fetched);
    KX_TRY(next);
    // Next gives S_FALSE, which is a success code, when it runs out of items; the line above has
    // already returned real failures.
    if (next != S_OK || fetched == 0) {
      break;
    }
    KX_REQUIRE(KxAnswers(item, IidOf<SketchPoint>()), refuse());
    RDxIGeometry2 point = KxGetSketchEntityView(item);
    KX_REQUIRE(point, KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kGone));
    found.push_back(std::move(point));
  }
  read = std::move(found);
  return S_OK;
}

// Hands out the parameter object itself and not its value, so an absent state has nothing to give
// and is E_FAIL.
HRESULT KxGetSlotParameter(const KxFeatureOwner& owner, RDxStateSlot<RDxReal> slot,
                           Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(owner.GetFeatureToRead(feature));
  RDxReal* parameter = feature->GetState(slot);
  KX_REQUIRE(parameter, E_FAIL);
  return KxGetParameterObject(owner.Factory(), parameter, result);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::GetSlot(RDxFeature*& feature) const {
  // `slot_` must hold an owner here; callers test it before they come.
  return slot_->GetFeatureToRead(feature);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::BeginEdit(RDxFeature*& feature,
                                                           IKxFeatureService*& service) const {
  // The same precondition as GetSlot. The feature and service it gives are for the one change that
  // follows.
  return slot_->BeginEdit(feature, service);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::get_PlacementFlag(VARIANT_BOOL* flag) {
  // This test recurs in the members below: no owner means detached, and the value comes from
  // `data_`.
  if (!slot_) {
    return KxGetFlag(data_.flag, flag);
  }
  KX_CLEAR_OUT(flag);
  bool value = false;
  KX_TRY(KxReadSlotState(*slot_, RDxHole::kSlotPlacementFlag, value));
  return KxGetFlag(value, flag);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::put_PlacementFlag(VARIANT_BOOL flag) {
  if (!slot_) {
    data_.flag = flag == VARIANT_TRUE;
    return S_OK;
  }
  VARIANT_BOOL present = VARIANT_FALSE;
  KX_TRY(get_PlacementFlag(&present));
  // Compared as truth values, since a client may pass 1 where VARIANT_TRUE is -1. Setting the flag
  // to what it already is returns here and starts no edit.
  if ((present != VARIANT_FALSE) == (flag != VARIANT_FALSE)) {
    return S_OK;
  }
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(BeginEdit(feature, service));
  return service->Slots().SetSlotPlacementFlag(*feature, flag != VARIANT_FALSE);
}

// The result depends on the state: a detached placement gives a number or a text, a live one gives
// the Parameter object that drives the angle.
template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::get_Angle(VARIANT* angle) {
  if (!slot_) {
    return KxGetSlotMeasure(data_.angle, angle);
  }
  KX_REQUIRE(angle, E_INVALIDARG);
  // The result is a missing value before anything can fail, so the client finds a well-formed
  // VARIANT even when the parameter cannot be read.
  KX_TRY(CComVariant::Missing().Detach(angle));
  CComPtr<Parameter> parameter;
  KX_TRY(KxGetSlotParameter(*slot_, RDxHole::kSlotAngle, &parameter));
  return CComVariant(parameter.p).Detach(angle);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::put_Angle(VARIANT angle) {
  // Only a detached placement takes an angle here; a live one hands out its parameter in
  // get_Angle.
  KX_REQUIRE(!slot_, E_FAIL);
  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_TRY(KxVariantToExpression(this->Factory(), angle, RDxUnitKind::kAngle, text, number, isText));
  // A text wins over the number whenever the angle is read. The number branch therefore replaces
  // both fields; were an earlier text left in place, it would hide the new number.
  if (isText) {
    data_.angle.text = std::move(text);
  } else {
    data_.angle = {number, {}};
  }
  return S_OK;
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::get_AlignmentType(SlotAlignmentTypeEnum* type) {
  if (!slot_) {
    return KxGetValue(data_.alignment, type);
  }
  // Writes a default first, so that `type` has a value should the slot's state be unreadable.
  KX_TRY(KxGetValue(kSlotAlignment1, type));
  int value = 0;
  KX_TRY(KxReadSlotState(*slot_, RDxHole::kSlotAlignment, value));
  // The model stores 0 to 2 and the client sees kSlotAlignment1 plus that: a stored 1 becomes
  // kSlotAlignment1 + 1. This needs the three codes to follow one another, and a number outside
  // the range is refused before the cast.
  KX_REQUIRE(value >= 0 && value <= 2, E_FAIL);
  return KxGetValue(static_cast<SlotAlignmentTypeEnum>(kSlotAlignment1 + value), type);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::get_AlignmentObject(IDispatch** object) {
  KX_CLEAR_OUT(object);
  SlotAlignmentTypeEnum type = kSlotAlignment1;
  KX_TRY(get_AlignmentType(&type));
  // With the other alignments there is no object, which is a plain answer and no failure: S_OK
  // with null.
  if (type != kSlotAlignedWithObject) {
    return S_OK;
  }
  if (!slot_) {
    KX_REQUIRE(data_.alignmentObject, E_FAIL);
    return data_.alignmentObject.CopyTo(object);
  }
  RDxFeature* feature = nullptr;
  KX_TRY(GetSlot(feature));
  IKxFeatureService* service = nullptr;
  KX_TRY(slot_->GetFeatureService(service));
  KX_REQUIRE(service, E_FAIL);
  FBxPathedObject pathed;
  const HRESULT found = service->Slots().GetSlotAlignmentObject(*feature, pathed);
  // S_FALSE is passed on too, with `object` still null; a KX_TRY alone would let it through to the
  // use of a path that was not found.
  if (FAILED(found) || found == S_FALSE) {
    return found;
  }
  KX_REQUIRE(!pathed.IsNull() && this->Factory(), E_FAIL);
  return this->Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(object));
}

// Sets the object and the alignment type together, so the slot need not be aligned with an object
// beforehand. The argument is judged before the state, so a bad object is refused as such on a
// detached placement too.
template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::put_AlignmentObject(IDispatch* object) {
  KX_TRY(RequireAlignmentObject(object, L"AlignmentObject"));
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(slot_, E_FAIL);
  KX_TRY(BeginEdit(feature, service));
  return service->Slots().SetSlotAlignment(*feature, kSlotAlignedWithObject, object);
}

template <class Interface>
HRESULT CKxSlotPlacementDefinitionOf<Interface>::SetAlignment(SlotAlignmentTypeEnum type,
                                                              VARIANT object) {
  KX_REQUIRE(slot_, E_FAIL);
  KX_TRY(KxRequireKnownCode(type, kAlignments, L"type"));
  CComPtr<IDispatch> aligned;
  // Asking for the type the slot already has is no edit. That shortcut is not taken for
  // kSlotAlignedWithObject, because the type may stay while the object changes. For the other
  // types `aligned` stays null and `object` is ignored.
  if (type != kSlotAlignedWithObject) {
    SlotAlignmentTypeEnum present = kSlotAlignment1;
    KX_TRY(get_AlignmentType(&present));
    if (present == type) {
      return S_OK;
    }
  } else {
    KX_REQUIRE(!KxIsMissing(object),
               KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kNotGiven));
    KX_TRY(KxConvertVariant(object, aligned));
    KX_TRY(RequireAlignmentObject(aligned, L"object"));
  }
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(BeginEdit(feature, service));
  return service->Slots().SetSlotAlignment(*feature, type, aligned);
}

// The member bodies are in this source and not in the header, so each interface used elsewhere
// needs its instantiation here; without it the classes would not link.
template class CKxSlotPlacementDefinitionOf<SketchSlotPlacementDefinition>;
template class CKxSlotPlacementDefinitionOf<HoleSlotPlacementDefinition>;

HRESULT CKxSketchSlotPlacementDefinition::get_Points(ObjectCollection** points) {
  KX_CLEAR_OUT(points);
  // The points are the model's, even those kept for a slot still to be made.
  KX_TRY(KxRequireOpenDocument(*this));
  std::vector<RDxIGeometry2> listed;
  if (slot_) {
    RDxFeature* feature = nullptr;
    KX_TRY(GetSlot(feature));
    const RDxPoint2dSet* set = feature->GetState(RDxHole::kSketchPoints);
    KX_REQUIRE(set, E_FAIL);
    listed.assign(set->GetPoints().begin(), set->GetPoints().end());
  } else {
    // A detached placement that has no points fails here rather than giving an empty collection.
    KX_REQUIRE(!data_.points.empty(), E_FAIL);
    listed = data_.points;
  }
  std::vector<CComPtr<IUnknown>> objects;
  for (const RDxIGeometry2& point : listed) {
    // The geometry may have been deleted since the list was made; one lost point fails the whole
    // call, so the client never gets a shortened list.
    KX_REQUIRE(point, KxFailReferenceGone());
    CComPtr<IUnknown> object;
    KX_TRY(Factory()->GetSketchGeometryObject(point, nullptr, KX_IID_AND_OUT(&object.p)));
    objects.push_back(object);
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(points));
}

// The collection is read completely before anything changes, so a refused item leaves the old
// points in place in both states.
HRESULT CKxSketchSlotPlacementDefinition::put_Points(IUnknown* points) {
  std::vector<RDxIGeometry2> read;
  KX_TRY(KxReadSlotSketchPoints(points, read));
  if (!slot_) {
    data_.points = std::move(read);
    return S_OK;
  }
  std::vector<RDxIPoint2> centres;
  for (const RDxIGeometry2& point : read) {
    centres.emplace_back(point);
  }
  RDxFeature* feature = nullptr;
  IKxFeatureService* service = nullptr;
  KX_TRY(BeginEdit(feature, service));
  // A slot is a feature of the hole template, so its points are set through the hole operations.
  return service->Holes().SetHoleCenterPoints(*feature, centres);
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
