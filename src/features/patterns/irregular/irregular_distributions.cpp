#include "features/patterns/irregular/irregular_distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "core/arguments/measures.h"
#include "core/arguments/safe_array.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "dsgmodel/features/patterns/rectangular/rectangular_pattern.h"
#include "featsvc/feature_service.h"
#include "featsvc/patterns/pattern_operations.h"
#include "parameters/parameter_object.h"

namespace {

// The number of occurrences that the direction places, the seed included.
std::size_t CountOf(const RDxPattern& pattern, int direction) {
  const auto* rectangular = KxMetaCast<RDxRectangularPattern>(&pattern);
  return rectangular ? rectangular->GetDirectionCount(direction) : pattern.GetOccurrenceCount();
}

// Every index names a copy of the direction: the seed, 1, never moves.
bool AreCopies(const std::vector<int>& indices, std::size_t count) {
  return std::ranges::all_of(indices, [count](int index) {
    return index >= 2 && static_cast<std::size_t>(index) <= count;
  });
}

HRESULT RefuseCopies() {
  return KxRefuseArgument(E_INVALIDARG, L"elements", KxArgumentFault::kOutOfRange,
                          L"the numbers of copies, from 2 to the count");
}

HRESULT MakeIndexArray(const std::vector<int>& indices, SAFEARRAY** result) {
  KX_CLEAR_OUT(result);
  const std::vector<LONG> values(indices.begin(), indices.end());
  CComSafeArray<LONG> array;
  KX_TRY(array.Assign(values));
  *result = array.Detach();
  return S_OK;
}

HRESULT GetPatternService(CCalvoraPvtFactory* factory, IKxPatternCreations*& patterns) {
  KX_REQUIRE(factory, E_FAIL);
  IKxFeatureService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(factory->GetFeatureService(service)) && service, E_FAIL);
  patterns = &service->Patterns();
  return S_OK;
}

}  // namespace

HRESULT KxReadElementIndices(SAFEARRAY** elements, bool allowEmpty, std::vector<int>& indices,
                             std::wstring_view argument) {
  indices.clear();
  KX_REQUIRE(elements && *elements,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotGiven));
  SAFEARRAY* array = *elements;
  VARTYPE type = VT_EMPTY;
  const auto wrongKind = [&] {
    return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                            L"an array of numbers of one dimension");
  };
  KX_REQUIRE(SUCCEEDED(SafeArrayGetVartype(array, &type)) && type == VT_I4, wrongKind());
  KX_REQUIRE(SafeArrayGetDim(array) == 1, wrongKind());
  LONG lower = 0;
  LONG upper = -1;
  KX_REQUIRE(SUCCEEDED(SafeArrayGetLBound(array, 1, &lower)), wrongKind());
  KX_REQUIRE(SUCCEEDED(SafeArrayGetUBound(array, 1, &upper)), wrongKind());
  KX_REQUIRE(upper >= lower || allowEmpty,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kEmpty));
  for (LONG position = lower; position <= upper; ++position) {
    LONG index = 0;
    KX_REQUIRE(SUCCEEDED(SafeArrayGetElement(array, &position, &index)), E_INVALIDARG);
    indices.push_back(static_cast<int>(index));
  }
  return S_OK;
}

// The live item.

CKxIrregularDistributionItem::CKxIrregularDistributionItem(CKxIrregularDistributionSet& set,
                                                           RSeIDed* value)
    : KxAutomation(set), value_(value) {}

CKxIrregularDistributionSet& CKxIrregularDistributionItem::Set() const {
  return OwnerAs<CKxIrregularDistributionSet>();
}

HRESULT CKxIrregularDistributionItem::GetStored(RDxPatternIrregularItem*& item) const {
  item = value_.HasTarget() ? Set().FindStored(value_.GetTarget()) : nullptr;
  return item ? S_OK : E_FAIL;
}

HRESULT CKxIrregularDistributionItem::Delete() {
  RDxPatternIrregularItem* item = nullptr;
  KX_TRY(GetStored(item));
  IKxPatternCreations* patterns = nullptr;
  KX_TRY(GetPatternService(Factory(), patterns));
  CComPtr<CKxIrregularDistributionItem> self(this);
  Set().Forget(value_.GetTarget());
  return patterns->DeletePatternIrregularSpacing(*item);
}

HRESULT CKxIrregularDistributionItem::get_Elements(SAFEARRAY** elements) {
  RDxPatternIrregularItem* item = nullptr;
  KX_TRY(GetStored(item));
  KX_REQUIRE(elements, E_INVALIDARG);
  return MakeIndexArray(item->GetElements(), elements);
}

HRESULT CKxIrregularDistributionItem::put_Elements(SAFEARRAY** elements) {
  RDxPatternIrregularItem* item = nullptr;
  KX_TRY(GetStored(item));
  std::vector<int> indices;
  KX_TRY(KxReadElementIndices(elements, false, indices, L"Elements"));
  IKxPatternCreations* patterns = nullptr;
  KX_TRY(GetPatternService(Factory(), patterns));
  return patterns->SetPatternIrregularSpacingElements(*item, indices);
}

HRESULT CKxIrregularDistributionItem::get_Value(VARIANT* value) {
  RDxPatternIrregularItem* item = nullptr;
  KX_TRY(GetStored(item));
  KX_REQUIRE(value, E_INVALIDARG);
  KX_REQUIRE(Factory() && item->GetValue(), E_FAIL);
  CComPtr<IDispatch> parameter;
  KX_TRY(KxGetParameterObject(*Factory(), item->GetValue(), IidOf<IDispatch>(),
                              reinterpret_cast<void**>(&parameter)));
  return CComVariant(parameter).Detach(value);
}

// The stored value is the parameter that `Value` gives; it is edited there.
HRESULT CKxIrregularDistributionItem::put_Value(VARIANT) {
  return E_FAIL;
}

HRESULT CKxIrregularDistributionItem::get_Parent(IDispatch** set) {
  KX_CLEAR_OUT(set);
  RDxPatternIrregularItem* item = nullptr;
  KX_TRY(GetStored(item));
  return KxHandOut(&Set(), set);
}

// The live set.

CKxIrregularDistributionSet::CKxIrregularDistributionSet(KxObject& definition,
                                                         const KxIrregularDistributionPlace& place)
    : KxAutomation(definition), place_(place) {}

HRESULT CKxIrregularDistributionSet::GetPattern(RDxPattern*& pattern) const {
  pattern = place_.owner ? place_.owner->GetDistributionPattern() : nullptr;
  return pattern ? S_OK : E_FAIL;
}

HRESULT CKxIrregularDistributionSet::GetStoredItems(
    std::vector<RDxPatternIrregularItem*>& items) const {
  items.clear();
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  const RDxPatternIrregularSpacing* spacing = pattern->GetIrregularSpacing(place_.direction);
  KX_REQUIRE(spacing, E_FAIL);
  items = spacing->GetItems();
  return S_OK;
}

RDxPatternIrregularItem* CKxIrregularDistributionSet::FindStored(const RSeIDed* value) const {
  std::vector<RDxPatternIrregularItem*> items;
  if (!value || FAILED(GetStoredItems(items)))
    return nullptr;
  const auto found = std::ranges::find_if(
      items, [value](const RDxPatternIrregularItem* item) { return item->GetValue() == value; });
  return found == items.end() ? nullptr : *found;
}

HRESULT CKxIrregularDistributionSet::Refresh(std::vector<RDxPatternIrregularItem*>& items) {
  KX_TRY(GetStoredItems(items));
  std::vector<const RSeIDed*> values;
  for (const RDxPatternIrregularItem* item : items) {
    RDxReal* value = item->GetValue();
    values.push_back(value);
    if (value && !items_.Find(value))
      KX_REQUIRE(items_.GetOrCreate(value, *this, value), E_OUTOFMEMORY);
  }
  for (const CComPtr<CKxIrregularDistributionItem>& cached : items_.Objects()) {
    const RSeIDed* value = cached->ValueRef().GetTarget();
    if (std::ranges::find(values, value) == values.end())
      items_.Erase(value);
  }
  return S_OK;
}

HRESULT CKxIrregularDistributionSet::Add(SAFEARRAY** elements, VARIANT value,
                                         IrregularDistributionItem** result) {
  KX_CLEAR_OUT(result);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  IKxPatternCreations* patterns = nullptr;
  KX_TRY(GetPatternService(Factory(), patterns));

  std::wstring text;
  double number = 0;
  bool isText = false;
  KX_REQUIRE(
      SUCCEEDED(KxVariantToExpression(Factory(), value, place_.Unit(), text, number, isText)),
      E_FAIL);
  KX_REQUIRE(number > 0,
             KxRefuseArgument(E_INVALIDARG, L"value", KxArgumentFault::kOutOfRange, L"above 0"));

  std::vector<int> indices;
  KX_TRY(KxReadElementIndices(elements, false, indices, L"elements"));
  KX_REQUIRE(AreCopies(indices, CountOf(*pattern, place_.direction)), RefuseCopies());

  CComVariant given;
  if (isText) {
    given = text.c_str();
  } else {
    given = number;
  }
  RDxPatternIrregularItem* added = nullptr;
  KX_TRY(patterns->AddPatternIrregularSpacing(*pattern, place_.direction, indices, given, added));
  KX_REQUIRE(added && added->GetValue(), E_FAIL);
  RDxReal* parameter = added->GetValue();
  items_.Erase(parameter);
  return KxHandOut(items_.GetOrCreate(parameter, *this, parameter), result);
}

HRESULT CKxIrregularDistributionSet::Clear() {
  IKxPatternCreations* patterns = nullptr;
  KX_TRY(GetPatternService(Factory(), patterns));
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  KX_TRY(patterns->ClearPatternIrregularSpacing(*pattern, place_.direction));
  items_.Clear();
  return S_OK;
}

HRESULT CKxIrregularDistributionSet::get_Item(LONG index, IrregularDistributionItem** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxPatternIrregularItem*> stored;
  KX_TRY(Refresh(stored));
  KX_TRY(KxRequirePosition(index, stored.size(), L"index"));
  return KxHandOut(items_.Find(stored[static_cast<std::size_t>(index - 1)]->GetValue()), result);
}

HRESULT CKxIrregularDistributionSet::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxPatternIrregularItem*> stored;
  KX_TRY(Refresh(stored));
  std::vector<CComPtr<IUnknown>> items;
  for (const RDxPatternIrregularItem* item : stored) {
    CComPtr<IrregularDistributionItem> cached;
    KX_TRY(KxHandOut(items_.Find(item->GetValue()), &cached));
    items.emplace_back(cached.p);
  }
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxIrregularDistributionSet::get_Count(LONG* count) {
  KX_CLEAR_OUT(count);
  std::vector<RDxPatternIrregularItem*> stored;
  KX_TRY(Refresh(stored));
  return KxGetValue(static_cast<LONG>(stored.size()), count);
}

HRESULT CKxIrregularDistributionSet::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return OwnerAs<KxObject>().QueryInterface(KX_IID_AND_OUT(result));
}

// The item in memory.

CKxTransientIrregularDistributionItem::CKxTransientIrregularDistributionItem(
    CKxTransientIrregularDistributionSet& set, std::uint64_t key)
    : KxAutomation(set), key_(key) {}

CKxTransientIrregularDistributionSet& CKxTransientIrregularDistributionItem::Set() const {
  return OwnerAs<CKxTransientIrregularDistributionSet>();
}

HRESULT CKxTransientIrregularDistributionItem::SetIndices(const std::vector<int>& indices) {
  for (int index : indices_)
    Set().holders_.erase(index);
  indices_ = indices;
  for (int index : indices_)
    Set().holders_[index] = this;
  return S_OK;
}

HRESULT CKxTransientIrregularDistributionItem::Delete() {
  KX_REQUIRE(valid_, E_FAIL);
  return Set().Remove(*this);
}

HRESULT CKxTransientIrregularDistributionItem::get_Elements(SAFEARRAY** elements) {
  KX_REQUIRE(valid_, E_FAIL);
  KX_REQUIRE(elements, E_POINTER);
  return MakeIndexArray(indices_, elements);
}

HRESULT CKxTransientIrregularDistributionItem::put_Elements(SAFEARRAY** elements) {
  KX_REQUIRE(valid_, E_FAIL);
  std::vector<int> indices;
  KX_TRY(KxReadElementIndices(elements, true, indices, L"Elements"));
  KX_TRY(Set().CheckIndices(indices, this));
  return SetIndices(indices);
}

HRESULT CKxTransientIrregularDistributionItem::get_Value(VARIANT* value) {
  KX_REQUIRE(valid_, E_FAIL);
  KX_REQUIRE(value, E_INVALIDARG);
  if (!text_.empty())
    return CComVariant(text_.c_str()).Detach(value);
  return CComVariant(number_).Detach(value);
}

HRESULT CKxTransientIrregularDistributionItem::put_Value(VARIANT value) {
  KX_REQUIRE(valid_, E_FAIL);
  std::wstring text;
  double number = 0;
  bool isText = false;
  const HRESULT read = KxVariantToExpression(Factory(), value, Set().Place().Unit(), text, number,
                                             isText, KxParameterText::kExpression);
  KX_REQUIRE(SUCCEEDED(read), read == E_OUTOFMEMORY ? read : E_FAIL);
  KX_REQUIRE(number > 0, E_INVALIDARG);
  if (isText) {
    text_ = std::move(text);
  } else {
    text_.clear();
    number_ = number;
  }
  return S_OK;
}

HRESULT CKxTransientIrregularDistributionItem::get_Parent(IDispatch** set) {
  KX_REQUIRE(valid_, E_FAIL);
  KX_REQUIRE(set, E_POINTER);
  KX_CLEAR_OUT(set);
  return KxHandOut(&Set(), set);
}

// The set in memory.

CKxTransientIrregularDistributionSet::CKxTransientIrregularDistributionSet(
    KxObject& definition, const KxIrregularDistributionPlace& place)
    : KxAutomation(definition), place_(place) {}

CKxTransientIrregularDistributionSet::~CKxTransientIrregularDistributionSet() {
  (void)Clear();
}

HRESULT CKxTransientIrregularDistributionSet::GetCount(LONG& count) {
  count = 0;
  KX_REQUIRE(place_.owner, E_FAIL);
  CComVariant held;
  KX_TRY(place_.owner->GetDistributionCount(place_.direction, held));
  std::wstring text;
  double number = 0;
  bool isText = false;
  const HRESULT read =
      KxVariantToExpression(Factory(), held, RDxUnitKind::kUnitless, text, number, isText);
  KX_REQUIRE(SUCCEEDED(read), read == E_OUTOFMEMORY ? read : E_INVALIDARG);
  const double whole = std::trunc(number);
  KX_REQUIRE(std::isfinite(whole) && std::abs(whole) <= std::numeric_limits<LONG>::max(),
             E_INVALIDARG);
  count = static_cast<LONG>(whole);
  return S_OK;
}

HRESULT CKxTransientIrregularDistributionSet::CheckIndices(
    const std::vector<int>& indices, const CKxTransientIrregularDistributionItem* holder) {
  LONG count = 0;
  KX_TRY(GetCount(count));
  KX_REQUIRE(AreCopies(indices, static_cast<std::size_t>(std::max<LONG>(count, 0))), E_INVALIDARG);
  for (int index : indices) {
    const auto held = holders_.find(index);
    KX_REQUIRE(held == holders_.end() || held->second == holder, E_INVALIDARG);
  }
  return S_OK;
}

HRESULT CKxTransientIrregularDistributionSet::Add(SAFEARRAY** elements, VARIANT value,
                                                  IrregularDistributionItem** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  std::vector<int> indices;
  KX_TRY(KxReadElementIndices(elements, false, indices, L"elements"));
  LONG count = 0;
  if (FAILED(GetCount(count)))
    count = 0;
  KX_REQUIRE(AreCopies(indices, static_cast<std::size_t>(std::max<LONG>(count, 0))),
             RefuseCopies());
  for (std::size_t position = 0; position < indices.size(); ++position) {
    const int index = indices[position];
    KX_REQUIRE(!holders_.contains(index),
               KxFailBecause(E_INVALIDARG, L"elements holds a copy that another item places"));
    const auto earlier = indices.begin() + static_cast<std::ptrdiff_t>(position);
    KX_REQUIRE(std::find(indices.begin(), earlier, index) == earlier,
               KxFailBecause(E_INVALIDARG, L"elements holds a copy twice"));
  }
  const std::uint64_t key = ++added_;
  CComPtr<CKxTransientIrregularDistributionItem> item = items_.GetOrCreate(key, *this, key);
  KX_REQUIRE(item, E_OUTOFMEMORY);
  if (FAILED(item->put_Value(value))) {
    item->Invalidate();
    items_.Erase(key);
    return E_FAIL;
  }
  (void)item->SetIndices(indices);
  return item->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTransientIrregularDistributionSet::Remove(CKxTransientIrregularDistributionItem& item) {
  KX_REQUIRE(item.key_ != 0 && items_.Find(item.key_).p == &item, E_FAIL);
  const CComPtr<CKxTransientIrregularDistributionItem> keep(&item);
  for (int index : item.indices_)
    holders_.erase(index);
  item.Invalidate();
  items_.Erase(item.key_);
  return S_OK;
}

HRESULT CKxTransientIrregularDistributionSet::Clear() {
  for (const CComPtr<CKxTransientIrregularDistributionItem>& item : items_.Objects())
    item->Invalidate();
  items_.Clear();
  holders_.clear();
  return S_OK;
}

HRESULT CKxTransientIrregularDistributionSet::get_Item(LONG index,
                                                       IrregularDistributionItem** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  const std::vector<CComPtr<CKxTransientIrregularDistributionItem>> items = items_.Objects();
  KX_TRY(KxRequirePosition(index, items.size(), L"index"));
  return items[static_cast<std::size_t>(index - 1)]->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTransientIrregularDistributionSet::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  std::vector<CComPtr<IUnknown>> items;
  for (const CComPtr<CKxTransientIrregularDistributionItem>& item : items_.Objects())
    items.emplace_back(static_cast<IrregularDistributionItem*>(item.p));
  return KxMakeEnumVariant(items, result);
}

HRESULT CKxTransientIrregularDistributionSet::get_Count(LONG* count) {
  return KxGetValue(static_cast<LONG>(items_.Size()), count);
}

HRESULT CKxTransientIrregularDistributionSet::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return OwnerAs<KxObject>().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTransientIrregularDistributionSet::CopyItems(IrregularDistributionSet& source) {
  LONG count = 0;
  KX_TRY(source.get_Count(&count));
  for (LONG index = 1; index <= count; ++index) {
    const std::uint64_t key = ++added_;
    CComPtr<CKxTransientIrregularDistributionItem> item = items_.GetOrCreate(key, *this, key);
    KX_REQUIRE(item, E_OUTOFMEMORY);
    CComPtr<IrregularDistributionItem> from;
    KX_TRY(source.get_Item(index, &from));
    CComVariant value;
    KX_TRY(from->get_Value(&value));
    KX_TRY(item->put_Value(value));
    CComSafeArray<LONG> elements;
    KX_TRY(from->get_Elements(&elements));
    KX_TRY(item->put_Elements(elements.GetSafeArrayPtr()));
  }
  return S_OK;
}

HRESULT CKxTransientIrregularDistributionSet::CopyFrom(IrregularDistributionSet& source) {
  const HRESULT copied = CopyItems(source);
  if (FAILED(copied))
    (void)Clear();
  return copied == E_OUTOFMEMORY ? copied : S_OK;
}

HRESULT CKxTransientIrregularDistributionSet::ReadInputs(
    std::vector<KxIrregularSpacingInput>& inputs) const {
  inputs.clear();
  for (const CComPtr<CKxTransientIrregularDistributionItem>& item : items_.Objects()) {
    KxIrregularSpacingInput& input = inputs.emplace_back();
    input.elements = item->indices_;
    KX_TRY(item->get_Value(&input.value));
  }
  return S_OK;
}
