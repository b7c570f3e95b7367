#include "annotations/gdt/datums/datum_target_definitions.h"

#include <vector>

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/core/text/value_strings.h"
#include "annotations/gdt/datums/datum_targets.h"
#include "annotations/gdt/datums/target_indices.h"
#include "apikit/get_value.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// What a step of a copy gives: exhausted memory as such, any other failure as a refusal.
HRESULT CopyStep(HRESULT result) {
  return SUCCEEDED(result) || result == E_OUTOFMEMORY ? result : E_FAIL;
}

// A held array's copy of a client's: E_FAIL for one of another type.
template <class Element>
HRESULT CopyTargetArray(SAFEARRAY* given, CComSafeArray<Element>& held) {
  CComSafeArray<Element> copy;
  const HRESULT copied = copy.CopyFrom(given);
  KX_REQUIRE(SUCCEEDED(copied), copied == E_OUTOFMEMORY ? copied : E_FAIL);
  held = std::move(copy);
  return S_OK;
}

bool IsTargetAreaKind(LONG kind) {
  return kind == kCircularAreaDatumTarget || kind == kRectangularAreaDatumTarget;
}

// The second value of a rectangle's size: a number, which must be above 0.
HRESULT ReadTargetSecondSize(const VARIANT& given, double& value) {
  switch (given.vt) {
    case VT_I2:
      value = given.iVal;
      break;
    case VT_I4:
      value = given.lVal;
      break;
    case VT_R4:
      value = given.fltVal;
      break;
    case VT_R8:
      value = given.dblVal;
      break;
    default:
      return E_INVALIDARG;
  }
  return value > 0 ? S_OK : E_INVALIDARG;
}

// The size values that `SetAreaSize` gives, checked: one for a circle, two for a rectangle.
HRESULT ReadTargetAreaSize(LONG kind, double valueOne, const VARIANT& valueTwo,
                           std::vector<double>& values) {
  KX_REQUIRE(IsTargetAreaKind(kind), E_FAIL);
  KX_REQUIRE(valueOne > 0, E_INVALIDARG);
  values = {valueOne};
  if (kind == kRectangularAreaDatumTarget) {
    double second = 0;
    KX_TRY(ReadTargetSecondSize(valueTwo, second));
    values.push_back(second);
  }
  return S_OK;
}

}  // namespace

CKxModelDatumTargetsDefinition::CKxModelDatumTargetsDefinition(CKxModelDatumTargets& targets)
    : KxAutomation(&targets) {}

CKxModelDatumTargets& CKxModelDatumTargetsDefinition::Targets() const {
  return OwnerAs<CKxModelDatumTargets>();
}

HRESULT CKxModelDatumTargetsDefinition::GetDatum(DUx3daDatumCollector*& datum) const {
  return Targets().GetDatum(datum);
}

HRESULT CKxModelDatumTargetsDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxModelDatumTargetsDefinition::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return Targets().QueryInterface(IidOf<ModelDatumTargets>(), reinterpret_cast<void**>(result));
}

HRESULT CKxModelDatumTargetsDefinition::Copy(ModelDatumTargetsDefinition** result) {
  return KxCopyDatumTargetsDefinition(*this, Factory(), result);
}

template <class Item>
HRESULT CKxModelDatumTargetsDefinition::CollectFromTargets(
    HRESULT (ModelDatumTarget::*member)(Item**), ObjectCollection** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  LONG count = 0;
  KX_TRY(Targets().get_Count(&count));
  std::vector<CComPtr<IUnknown>> objects;
  for (LONG position = 1; position <= count; ++position) {
    CComPtr<ModelDatumTarget> target;
    KX_TRY(Targets().get_Item(position, &target));
    CComPtr<Item> item;
    KX_TRY((target.p->*member)(&item));
    objects.emplace_back(item.p);
  }
  return Factory()->MakeObjectCollection(objects, IidOf<ObjectCollection>(),
                                         reinterpret_cast<void**>(result));
}

HRESULT CKxModelDatumTargetsDefinition::get_TargetPoints(ObjectCollection** result) {
  return CollectFromTargets(&ModelDatumTarget::get_TargetPoint, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_TargetPoints(IDispatch* points) {
  return points ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxModelDatumTargetsDefinition::get_TargetPlanes(ObjectCollection** result) {
  return CollectFromTargets(&ModelDatumTarget::get_AnnotationPlane, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_TargetPlanes(IDispatch* planes) {
  return planes ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxModelDatumTargetsDefinition::get_TextPositions(ObjectCollection** result) {
  return CollectFromTargets(&ModelDatumTarget::get_TextPosition, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_TextPositions(IDispatch* positions) {
  return positions ? E_NOTIMPL : E_FAIL;
}

HRESULT CKxModelDatumTargetsDefinition::get_TargetIndices(SAFEARRAY** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  std::vector<LONG> indices;
  for (const DUx3daDatumTargetConstraint* target : datum->GetTargets()) {
    indices.push_back(target->GetDatumTargetState().index);
  }
  CComSafeArray<LONG> array;
  KX_TRY(array.Assign(indices));
  *result = array.Detach();
  return S_OK;
}

// Entries left out, or 0, take the smallest indices that are free; nothing is edited for an entry
// outside 0 to 65535.
HRESULT CKxModelDatumTargetsDefinition::put_TargetIndices(SAFEARRAY* indices) {
  KX_REQUIRE(indices, E_INVALIDARG);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  KX_REQUIRE(IsSafeArrayVector(indices, VT_I4), E_FAIL);
  std::vector<long> filled;
  KX_TRY(
      Kx3daUtil::FillTargetIndices(filled, indices, static_cast<LONG>(datum->GetTargets().size())));
  auto* service = KxGetInterface<IKxGdtService>(datum);
  KX_REQUIRE(service, E_FAIL);
  return service->SetTargetIndices(*datum, filled);
}

HRESULT CKxModelDatumTargetsDefinition::get_TargetType(DatumTargetTypeEnum* type) {
  KX_CLEAR_OUT(type);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  const std::vector<DUx3daDatumTargetConstraint*> targets = datum->GetTargets();
  // The datum's targets share one kind: the first one's.
  KX_REQUIRE(!targets.empty(), E_FAIL);
  switch (targets.front()->GetDatumTargetState().type) {
    case DUxDatumTargetState::EDatumTargetType::kPoint:
      *type = kPointDatumTarget;
      return S_OK;
    case DUxDatumTargetState::EDatumTargetType::kCircularArea:
      *type = kCircularAreaDatumTarget;
      return S_OK;
    case DUxDatumTargetState::EDatumTargetType::kRectangularArea:
      *type = kRectangularAreaDatumTarget;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT CKxModelDatumTargetsDefinition::put_TargetType(DatumTargetTypeEnum) {
  return E_FAIL;
}

HRESULT CKxModelDatumTargetsDefinition::get_DatumLabel(BSTR* label) {
  KX_CLEAR_OUT(label);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  return CopyToBstr(datum->GetLabel(), label);
}

// The present label is kept without an edit.
HRESULT CKxModelDatumTargetsDefinition::put_DatumLabel(BSTR label) {
  KX_REQUIRE(label, E_INVALIDARG);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  const std::wstring text(label, SysStringLen(label));
  if (datum->GetLabel() == text) {
    return S_OK;
  }
  auto* service = KxGetInterface<IKxGdtService>(datum);
  KX_REQUIRE(service, E_FAIL);
  return service->SetDatumLabel(*datum, text);
}

HRESULT CKxModelDatumTargetsDefinition::GetSizes(LONG kind, bool second, SAFEARRAY** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  DatumTargetTypeEnum type = kPointDatumTarget;
  KX_REQUIRE(SUCCEEDED(get_TargetType(&type)) && type == kind, E_FAIL);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  std::vector<double> sizes;
  for (const DUx3daDatumTargetConstraint* target : datum->GetTargets()) {
    const RDxReal* size = second ? target->GetHeight() : target->GetWidth();
    KX_REQUIRE(size, E_FAIL);
    sizes.push_back(size->GetValue());
  }
  CComSafeArray<double> array;
  KX_TRY(array.Assign(sizes));
  *result = array.Detach();
  return S_OK;
}

// One length text for each target, as far as the values go.
HRESULT CKxModelDatumTargetsDefinition::SetSizes(LONG kind, bool second, SAFEARRAY* values) {
  DatumTargetTypeEnum type = kPointDatumTarget;
  KX_REQUIRE(SUCCEEDED(get_TargetType(&type)) && type == kind, E_FAIL);
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  const auto count = static_cast<LONG>(datum->GetTargets().size());
  KX_REQUIRE(count > 0, E_FAIL);
  std::vector<std::wstring> texts;
  KX_TRY(Kx3daUtil::FormatValuesAsStrings(texts, values, count, Factory()));
  auto* service = KxGetInterface<IKxGdtService>(datum);
  KX_REQUIRE(service, E_FAIL);
  return service->SetTargetSizes(*datum, texts, second);
}

HRESULT CKxModelDatumTargetsDefinition::get_AreaDiameters(SAFEARRAY** result) {
  return GetSizes(kCircularAreaDatumTarget, false, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_AreaDiameters(SAFEARRAY* diameters) {
  return SetSizes(kCircularAreaDatumTarget, false, diameters);
}

HRESULT CKxModelDatumTargetsDefinition::get_AreaWidths(SAFEARRAY** result) {
  return GetSizes(kRectangularAreaDatumTarget, false, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_AreaWidths(SAFEARRAY* widths) {
  return SetSizes(kRectangularAreaDatumTarget, false, widths);
}

HRESULT CKxModelDatumTargetsDefinition::get_AreaHeights(SAFEARRAY** result) {
  return GetSizes(kRectangularAreaDatumTarget, true, result);
}

HRESULT CKxModelDatumTargetsDefinition::put_AreaHeights(SAFEARRAY* heights) {
  return SetSizes(kRectangularAreaDatumTarget, true, heights);
}

HRESULT CKxModelDatumTargetsDefinition::SetAreaSize(double valueOne, VARIANT valueTwo) {
  DatumTargetTypeEnum type = kPointDatumTarget;
  KX_REQUIRE(SUCCEEDED(get_TargetType(&type)), E_FAIL);
  std::vector<double> values;
  KX_TRY(ReadTargetAreaSize(type, valueOne, valueTwo, values));
  DUx3daDatumCollector* datum = nullptr;
  KX_TRY(GetDatum(datum));
  KX_REQUIRE(!datum->GetTargets().empty(), E_FAIL);
  CComSafeArray<double> array;
  KX_TRY(array.Assign(values));
  std::vector<std::wstring> texts;
  KX_TRY(
      Kx3daUtil::FormatValuesAsStrings(texts, array, static_cast<LONG>(values.size()), Factory()));
  KX_REQUIRE(texts.size() == values.size(), E_FAIL);
  auto* service = KxGetInterface<IKxGdtService>(datum);
  KX_REQUIRE(service, E_FAIL);
  return service->SetTargetAreaSize(*datum, texts);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

HRESULT CKxTransientModelDatumTargetsDefinition::Copy(ModelDatumTargetsDefinition** result) {
  return KxCopyDatumTargetsDefinition(*this, Factory(), result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::HoldCopy(IDispatch* given,
                                                          CComPtr<ObjectCollection>& held) {
  KX_REQUIRE(given, E_INVALIDARG);
  CComPtr<ObjectCollection> copy;
  KX_TRY(KxCloneCollection(given, KX_IID_AND_OUT(&copy), E_FAIL));
  KX_REQUIRE(copy, E_FAIL);
  held = copy;
  return S_OK;
}

HRESULT CKxTransientModelDatumTargetsDefinition::HandOutCopy(ObjectCollection* held,
                                                             ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  if (!held) {
    return S_OK;
  }
  CComPtr<ObjectCollection> copy;
  KX_TRY(KxCloneCollection(held, copy, E_FAIL));
  return KxHandOut(copy, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TargetPoints(ObjectCollection** result) {
  return HandOutCopy(points_, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TargetPoints(IDispatch* points) {
  return HoldCopy(points, points_);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TargetPlanes(ObjectCollection** result) {
  return HandOutCopy(planes_, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TargetPlanes(IDispatch* planes) {
  return HoldCopy(planes, planes_);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TextPositions(ObjectCollection** result) {
  return HandOutCopy(textPositions_, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TextPositions(IDispatch* positions) {
  return HoldCopy(positions, textPositions_);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TargetIndices(SAFEARRAY** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(indices_, E_FAIL);
  return indices_.CopyTo(result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TargetIndices(SAFEARRAY* indices) {
  return CopyTargetArray(indices, indices_);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_TargetType(DatumTargetTypeEnum* type) {
  return KxGetValue(static_cast<DatumTargetTypeEnum>(type_), type);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_TargetType(DatumTargetTypeEnum type) {
  type_ = type;
  return S_OK;
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_DatumLabel(BSTR* label) {
  KX_CLEAR_OUT(label);
  return CopyToBstr(label_, label);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_DatumLabel(BSTR label) {
  KX_REQUIRE(label, E_INVALIDARG);
  label_.assign(label, SysStringLen(label));
  return S_OK;
}

HRESULT CKxTransientModelDatumTargetsDefinition::GetValues(LONG kind,
                                                           const CComSafeArray<double>& values,
                                                           SAFEARRAY** result) const {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(type_ == kind && values, E_FAIL);
  return values.CopyTo(result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::SetValues(LONG kind, SAFEARRAY* given,
                                                           CComSafeArray<double>& values) {
  KX_REQUIRE(type_ == kind, E_FAIL);
  return CopyTargetArray(given, values);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_AreaDiameters(SAFEARRAY** result) {
  return GetValues(kCircularAreaDatumTarget, valuesOne_, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_AreaDiameters(SAFEARRAY* diameters) {
  return SetValues(kCircularAreaDatumTarget, diameters, valuesOne_);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_AreaWidths(SAFEARRAY** result) {
  return GetValues(kRectangularAreaDatumTarget, valuesOne_, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_AreaWidths(SAFEARRAY* widths) {
  return SetValues(kRectangularAreaDatumTarget, widths, valuesOne_);
}

HRESULT CKxTransientModelDatumTargetsDefinition::get_AreaHeights(SAFEARRAY** result) {
  return GetValues(kRectangularAreaDatumTarget, valuesTwo_, result);
}

HRESULT CKxTransientModelDatumTargetsDefinition::put_AreaHeights(SAFEARRAY* heights) {
  return SetValues(kRectangularAreaDatumTarget, heights, valuesTwo_);
}

// Every target of those the points name gets the one size; the sizes must have been given
// before, since they are resized, not made.
HRESULT CKxTransientModelDatumTargetsDefinition::SetAreaSize(double valueOne, VARIANT valueTwo) {
  std::vector<double> values;
  KX_TRY(ReadTargetAreaSize(type_, valueOne, valueTwo, values));
  LONG count = 0;
  KX_REQUIRE(points_ && SUCCEEDED(points_->get_Count(&count)), E_FAIL);
  KX_REQUIRE(valuesOne_ && (values.size() == 1 || valuesTwo_), E_FAIL);
  CComSafeArray<double> one;
  CComSafeArray<double> two;
  KX_TRY(one.Assign(std::vector<double>(static_cast<std::size_t>(count), values[0])));
  if (values.size() == 2) {
    KX_TRY(two.Assign(std::vector<double>(static_cast<std::size_t>(count), values[1])));
    valuesTwo_ = std::move(two);
  }
  valuesOne_ = std::move(one);
  return S_OK;
}

HRESULT KxCopyDatumTargetsDefinition(ModelDatumTargetsDefinition& source,
                                     CCalvoraPvtFactory* factory,
                                     ModelDatumTargetsDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(result, E_INVALIDARG);
  const CComPtr<CKxTransientModelDatumTargetsDefinition> copy =
      KxNew<CKxTransientModelDatumTargetsDefinition>(factory);
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  // Each collection, then the indices, the kind and the label, then the kind's sizes.
  using Getter = HRESULT (ModelDatumTargetsDefinition::*)(ObjectCollection**);
  using Setter = HRESULT (ModelDatumTargetsDefinition::*)(IDispatch*);
  const std::pair<Getter, Setter> collections[] = {
      {&ModelDatumTargetsDefinition::get_TargetPoints,
       &ModelDatumTargetsDefinition::put_TargetPoints},
      {&ModelDatumTargetsDefinition::get_TargetPlanes,
       &ModelDatumTargetsDefinition::put_TargetPlanes},
      {&ModelDatumTargetsDefinition::get_TextPositions,
       &ModelDatumTargetsDefinition::put_TextPositions},
  };
  ModelDatumTargetsDefinition& target = *copy;
  for (const auto& [get, put] : collections) {
    CComPtr<ObjectCollection> items;
    KX_TRY(CopyStep((source.*get)(&items)));
    KX_TRY(CopyStep((target.*put)(items)));
  }
  CComSafeArray<LONG> indices;
  KX_TRY(CopyStep(source.get_TargetIndices(&indices)));
  KX_REQUIRE(IsSafeArrayVector(indices, VT_I4), E_INVALIDARG);
  KX_TRY(CopyStep(target.put_TargetIndices(indices)));
  DatumTargetTypeEnum type = kPointDatumTarget;
  KX_TRY(CopyStep(source.get_TargetType(&type)));
  KX_TRY(CopyStep(target.put_TargetType(type)));
  CComBSTR label;
  KX_TRY(CopyStep(source.get_DatumLabel(&label)));
  if (!label) {
    label = CComBSTR(L"");
  }
  KX_REQUIRE(label, E_OUTOFMEMORY);
  KX_TRY(CopyStep(target.put_DatumLabel(label)));
  using Sizes = HRESULT (ModelDatumTargetsDefinition::*)(SAFEARRAY**);
  using SetSizes = HRESULT (ModelDatumTargetsDefinition::*)(SAFEARRAY*);
  std::vector<std::pair<Sizes, SetSizes>> sizes;
  if (type == kCircularAreaDatumTarget) {
    sizes = {{&ModelDatumTargetsDefinition::get_AreaDiameters,
              &ModelDatumTargetsDefinition::put_AreaDiameters}};
  } else if (type == kRectangularAreaDatumTarget) {
    sizes = {{&ModelDatumTargetsDefinition::get_AreaWidths,
              &ModelDatumTargetsDefinition::put_AreaWidths},
             {&ModelDatumTargetsDefinition::get_AreaHeights,
              &ModelDatumTargetsDefinition::put_AreaHeights}};
  }
  for (const auto& [get, put] : sizes) {
    CComSafeArray<double> values;
    KX_TRY(CopyStep((source.*get)(&values)));
    KX_REQUIRE(IsSafeArrayVector(values, VT_R8), E_INVALIDARG);
    KX_TRY(CopyStep((target.*put)(values)));
  }
  return KxHandOut(copy, result);
}
