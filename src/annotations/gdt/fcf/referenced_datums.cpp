#include "annotations/gdt/fcf/referenced_datums.h"

#include <algorithm>
#include <optional>
#include <string>

#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "apikit/object_list.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"

namespace {

constexpr std::size_t kReferencedDatumLimit = 6;

}  // namespace

CKxFCFReferencedDatumBase::CKxFCFReferencedDatumBase(CKxFCFReferencedDatumsBase& owner,
                                                     KxDatumEntryKey key)
    : KxAutomation(owner), key_(key) {}

CKxFCFReferencedDatumsBase& CKxFCFReferencedDatumBase::Owner() const {
  return OwnerAs<CKxFCFReferencedDatumsBase>();
}

CKxFeatureControlFrameSpecificationBase& CKxFCFReferencedDatumBase::Specification() const {
  return Owner().Specification();
}

HRESULT CKxFCFReferencedDatumBase::GetEntry(const DUx3daGDTDatumData*& entry) {
  entry = nullptr;
  KX_REQUIRE(!detached_, KxFailDetached(*this));
  const DUx3daGDTLineData* line = nullptr;
  KX_TRY(Specification().ReadLine(line));
  entry = KxFindDatumEntry(*line, key_);
  return entry ? S_OK : E_FAIL;
}

HRESULT CKxFCFReferencedDatumBase::EditEntry(KxGdtGroup group, const KxDatumEntryChange& change) {
  KX_REQUIRE(!detached_, KxFailDetached(*this));
  KX_REQUIRE(Specification().InGroup(group), E_FAIL);
  const KxDatumEntryKey key = key_;
  return Specification().EditLine(
      [&](DUx3daGDTLineData& line) { return KxEditDatumEntry(line, key, change); });
}

HRESULT CKxFCFReferencedDatumBase::GetModifier(KxGdtGroup group, std::int32_t code,
                                               VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTDatumData* entry = nullptr;
  if (!Specification().InGroup(group) || FAILED(GetEntry(entry))) {
    return S_OK;
  }
  return KxGetFlag(KxHasCode(KxEffectiveModifiers(*entry), code), result);
}

HRESULT CKxFCFReferencedDatumBase::PutModifier(KxGdtGroup group, std::int32_t code,
                                               VARIANT_BOOL on) {
  return EditEntry(group, [&](DUx3daGDTDatumData& entry) {
    KxSetCode(KxEffectiveModifiers(entry), code, on != VARIANT_FALSE);
    return S_OK;
  });
}

template <class Value>
HRESULT CKxFCFReferencedDatumBase::GetChoice(KxGdtGroup group, const KxDatumCodeChoice& choice,
                                             Value* result) {
  KX_CLEAR_OUT(result);
  if (!Specification().InGroup(group)) {
    return KxGetValue(static_cast<Value>(choice.none), result);
  }
  const DUx3daGDTDatumData* entry = nullptr;
  KX_TRY(GetEntry(entry));
  return KxGetValue(static_cast<Value>(choice.Read(*entry)), result);
}

HRESULT CKxFCFReferencedDatumBase::get_Parent(ModelFeatureControlFrameSpecification** result) {
  return KxHandOut(&Specification(), result);
}

HRESULT CKxFCFReferencedDatumBase::Delete() {
  const DUx3daGDTDatumData* entry = nullptr;
  KX_TRY(GetEntry(entry));
  const KxDatumEntryKey key = key_;
  const CKxFCFReferencedDatumsBase::Rekeying rekeying = Owner().PlanRemoval(key);
  KX_TRY(Specification().EditLine(
      [&](DUx3daGDTLineData& line) { return KxRemoveDatumEntry(line, key); }));
  Owner().Apply(rekeying);
  return S_OK;
}

HRESULT CKxFCFReferencedDatumBase::get_Datums(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTDatumData* entry = nullptr;
  KX_TRY(GetEntry(entry));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  KxObjectList datums;
  for (const RSeRef<DUx3daDatumNameState>* state : {&entry->datum, &entry->coDatum}) {
    if (state->IsEmpty()) {
      continue;
    }
    KX_REQUIRE(state->get() && state->get()->GetDatumCollector(), E_FAIL);
    CComPtr<IDispatch> datum;
    KX_TRY(factory->GetObjectFromRef(state->get()->GetDatumCollector(), KX_IID_AND_OUT(&datum)));
    datums.emplace_back(datum);
  }
  return factory->MakeObjectCollection(datums, IidOf<ObjectCollection>(),
                                       reinterpret_cast<void**>(result));
}

HRESULT CKxFCFReferencedDatumBase::put_Datums(IUnknown* datums) {
  KX_REQUIRE(!detached_, KxFailDetached(*this));
  KxDatumPair pair;
  KX_TRY(KxReadDatumPair(datums, pair));
  return EditEntry(KxGdtGroup::kEvery, [&](DUx3daGDTDatumData& entry) {
    KxReplaceDatums(entry, pair);
    return S_OK;
  });
}

HRESULT CKxFCFReferencedDatumBase::get_CoDatumIsDatum(VARIANT_BOOL* same) {
  KX_CLEAR_OUT(same);
  const DUx3daGDTDatumData* entry = nullptr;
  KX_TRY(GetEntry(entry));
  return KxGetFlag(KxCoDatumIsDatum(*entry), same);
}

HRESULT CKxFCFReferencedDatumBase::put_CoDatumIsDatum(VARIANT_BOOL same) {
  return EditEntry(KxGdtGroup::kEvery, [&](DUx3daGDTDatumData& entry) {
    return KxSetCoDatumIsDatum(entry, same != VARIANT_FALSE);
  });
}

HRESULT CKxFCFReferencedDatumBase::get_EntryFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  const DUx3daGDTDatumData* entry = nullptr;
  KX_TRY(GetEntry(entry));
  return KxGetFlag(entry->flag, flag);
}

HRESULT CKxFCFReferencedDatumBase::put_EntryFlag(VARIANT_BOOL flag) {
  return EditEntry(KxGdtGroup::kEvery, [&](DUx3daGDTDatumData& entry) {
    entry.flag = flag != VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT CKxFCFReferencedDatumBase::get_IsSecondEntry(VARIANT_BOOL* second) {
  return KxGetFlag(key_.second, second);
}

// The entry joins the compartment before as its second entry, or leaves it for a compartment of
// its own just after it.
HRESULT CKxFCFReferencedDatumBase::put_IsSecondEntry(VARIANT_BOOL second) {
  const DUx3daGDTDatumData* entry = nullptr;
  KX_TRY(GetEntry(entry));
  const bool wanted = second != VARIANT_FALSE;
  if (wanted == key_.second) {
    return S_OK;
  }
  const DUx3daGDTLineData* line = nullptr;
  KX_TRY(Specification().ReadLine(line));
  const KxDatumEntryKey key = key_;
  KX_TRY(KxCheckMoveDatumEntry(*line, key, wanted));
  const CKxFCFReferencedDatumsBase::Rekeying rekeying =
      Owner().PlanMove(key, KxMovedDatumEntryKey(key));
  KX_TRY(Specification().EditLine(
      [&](DUx3daGDTLineData& edited) { return KxMoveDatumEntry(edited, key, wanted); }));
  Owner().Apply(rekeying);
  return S_OK;
}

HRESULT CKxFCFReferencedDatumBase::get_MaterialCondition(GdtSymbolEnum* condition) {
  return GetChoice(KxGdtGroup::kEvery, kKxDatumMaterialConditions, condition);
}

HRESULT CKxFCFReferencedDatumBase::put_MaterialCondition(GdtSymbolEnum condition) {
  return EditEntry(KxGdtGroup::kEvery, [&](DUx3daGDTDatumData& entry) {
    return kKxDatumMaterialConditions.Write(entry, condition);
  });
}

HRESULT CKxFCFReferencedDatumBase::get_MaterialConditionValue(double* value) {
  KX_CLEAR_OUT(value);
  if (!Specification().InGroup(KxGdtGroup::kA)) {
    return S_OK;
  }
  const DUx3daGDTDatumData* entry = nullptr;
  KX_TRY(GetEntry(entry));
  return KxGetValue(KxHasMaterialConditionCode(*entry) ? KxMaterialConditionValue(*entry) : 0.0,
                    value);
}

HRESULT CKxFCFReferencedDatumBase::put_MaterialConditionValue(double value) {
  return EditEntry(KxGdtGroup::kA, [&](DUx3daGDTDatumData& entry) {
    return KxSetMaterialConditionValue(entry, value);
  });
}

HRESULT CKxFCFReferencedDatumBase::get_ModifierPair(DatumModifierPairEnum* modifier) {
  return GetChoice(KxGdtGroup::kB, kKxDatumModifierPairs, modifier);
}

HRESULT CKxFCFReferencedDatumBase::put_ModifierPair(DatumModifierPairEnum modifier) {
  return EditEntry(KxGdtGroup::kB, [&](DUx3daGDTDatumData& entry) {
    return kKxDatumModifierPairs.Write(entry, modifier);
  });
}

HRESULT CKxFCFReferencedDatumBase::get_ModifierTriple(DatumModifierTripleEnum* modifier) {
  return GetChoice(KxGdtGroup::kB, kKxDatumModifierTriples, modifier);
}

HRESULT CKxFCFReferencedDatumBase::put_ModifierTriple(DatumModifierTripleEnum modifier) {
  return EditEntry(KxGdtGroup::kB, [&](DUx3daGDTDatumData& entry) {
    return kKxDatumModifierTriples.Write(entry, modifier);
  });
}

#define KX_DATUM_MODIFIER_FLAG(code, group)                                 \
  HRESULT CKxFCFReferencedDatumBase::get_Modifier##code(VARIANT_BOOL* on) { \
    return GetModifier(KxGdtGroup::group, code, on);                        \
  }                                                                         \
  HRESULT CKxFCFReferencedDatumBase::put_Modifier##code(VARIANT_BOOL on) {  \
    return PutModifier(KxGdtGroup::group, code, on);                        \
  }

KX_DATUM_MODIFIER_FLAG(41, kA)
KX_DATUM_MODIFIER_FLAG(59, kB)
KX_DATUM_MODIFIER_FLAG(60, kB)
KX_DATUM_MODIFIER_FLAG(93, kEvery)
KX_DATUM_MODIFIER_FLAG(61, kB)
KX_DATUM_MODIFIER_FLAG(62, kB)
KX_DATUM_MODIFIER_FLAG(63, kB)
KX_DATUM_MODIFIER_FLAG(64, kB)

#undef KX_DATUM_MODIFIER_FLAG

CKxFCFReferencedDatumsBase::CKxFCFReferencedDatumsBase(
    CKxFeatureControlFrameSpecificationBase& owner)
    : KxCollection(owner) {}

CKxFeatureControlFrameSpecificationBase& CKxFCFReferencedDatumsBase::Specification() const {
  return OwnerAs<CKxFeatureControlFrameSpecificationBase>();
}

HRESULT CKxFCFReferencedDatumsBase::ListItems(Entries& keys) {
  const DUx3daGDTLineData* line = nullptr;
  KX_TRY(Specification().ReadLine(line));
  keys = KxDatumEntryKeys(*line);
  return S_OK;
}

HRESULT CKxFCFReferencedDatumsBase::WrapItem(const KxDatumEntryKey& key,
                                             ModelFCFReferencedDatum** result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTLineData* line = nullptr;
  KX_TRY(Specification().ReadLine(line));
  CComPtr<CKxFCFReferencedDatumBase> datum = datums_.Find(key);
  if (!datum) {
    datum = datums_.Insert(key, MakeEntry(key));
  }
  return KxHandOutMade(datum, IidOf<ModelFCFReferencedDatum>(), reinterpret_cast<void**>(result));
}

// The first three datums fill the compartments, the next three become their second entries.
HRESULT CKxFCFReferencedDatumsBase::Add(IUnknown* datums, ModelFCFReferencedDatum** result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTLineData* line = nullptr;
  KX_TRY(Specification().ReadLine(line));
  KxDatumPair pair;
  KX_TRY(KxReadDatumPair(datums, pair));
  const auto full = [] {
    return KxFailBecause(E_FAIL, L"the frame line refers to the most datums that it takes, " +
                                     std::to_wstring(kReferencedDatumLimit));
  };
  KX_REQUIRE(KxDatumEntryKeys(*line).size() < kReferencedDatumLimit, full());
  const std::optional<KxDatumEntryKey> key = KxFreeDatumEntry(*line);
  KX_REQUIRE(key, full());
  KX_TRY(Specification().EditLine(
      [&](DUx3daGDTLineData& edited) { return KxAddDatumEntry(edited, *key, pair); }));
  return WrapItem(*key, result);
}

template <class NewKey>
CKxFCFReferencedDatumsBase::Rekeying CKxFCFReferencedDatumsBase::Plan(NewKey newKey) const {
  Rekeying rekeying;
  for (const CComPtr<CKxFCFReferencedDatumBase>& datum : datums_.Objects()) {
    rekeying.emplace_back(datum->Key(), newKey(datum->Key()));
  }
  return rekeying;
}

CKxFCFReferencedDatumsBase::Rekeying CKxFCFReferencedDatumsBase::PlanRemoval(
    KxDatumEntryKey removed) const {
  return Plan([&](KxDatumEntryKey key) -> std::optional<KxDatumEntryKey> {
    if (removed.second) {
      return key == removed ? std::nullopt : std::optional(key);
    }
    if (key.index == removed.index) {
      return std::nullopt;
    }
    return key.index > removed.index ? KxDatumEntryKey{key.index - 1, key.second} : key;
  });
}

CKxFCFReferencedDatumsBase::Rekeying CKxFCFReferencedDatumsBase::PlanMove(
    KxDatumEntryKey from, KxDatumEntryKey to) const {
  return Plan([&](KxDatumEntryKey key) -> std::optional<KxDatumEntryKey> {
    if (key == from) {
      return to;
    }
    if (key.index <= from.index) {
      return key;
    }
    return KxDatumEntryKey{to.second ? key.index - 1 : key.index + 1, key.second};
  });
}

// The plan lists the keys in order, and all move the same way: towards the start after a removal
// or a merge, so those are moved first to last, and towards the end after a split, last to first.
void CKxFCFReferencedDatumsBase::Apply(const Rekeying& rekeying) {
  const auto move = [&](const auto& change) {
    const auto& [from, to] = change;
    const CComPtr<CKxFCFReferencedDatumBase> datum = datums_.Find(from);
    if (!datum) {
      return;
    }
    if (!to) {
      datum->Detach();
      datums_.Erase(from);
    } else if (*to != from) {
      datum->SetKey(*to);
      datums_.Move(from, *to);
    }
  };
  const bool towardsEnd = std::ranges::any_of(
      rekeying, [](const auto& change) { return change.second && *change.second > change.first; });
  if (towardsEnd) {
    std::for_each(rekeying.rbegin(), rekeying.rend(), move);
  } else {
    std::ranges::for_each(rekeying, move);
  }
}

CComPtr<CKxFCFReferencedDatumBase> CKxModelFCFReferencedDatums::MakeEntry(KxDatumEntryKey key) {
  return KxNew<CKxModelFCFReferencedDatum>(*this, key);
}

CComPtr<CKxFCFReferencedDatumBase> CKxTransientModelFCFReferencedDatums::MakeEntry(
    KxDatumEntryKey key) {
  return KxNew<CKxTransientModelFCFReferencedDatum>(*this, key);
}
