/*
 * Reads and edits the datum entries of one line of a feature control frame. A line holds
 * compartments, each with a first entry and perhaps a second, and a key of index and flag names an
 * entry. Callers get keys from KxDatumEntryKeys or KxFreeDatumEntry and pass them to the find,
 * edit, add, remove and move functions. Adding, removing or moving can shift compartments, so keys
 * taken earlier have to be taken again. Modifiers and material condition values sit on the
 * co-datum's side when an entry has a co-datum, else on the datum's, and the helpers here choose
 * that side.
 */
#include "annotations/gdt/fcf/datum_entries.h"

#include <algorithm>

#include "apikit/object_list.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"

namespace {

constexpr std::int32_t kEntryMaximumMaterialCode = 16;
constexpr std::int32_t kEntryLeastMaterialCode = 15;
// Bounds both adding a compartment and splitting one in two.
constexpr std::size_t kEntryCompartmentLimit = 3;

constexpr KxCodePair kEntryMaterialConditionChoices[] = {
    {kMaximumMaterialGdtSymbol, kEntryMaximumMaterialCode},
    {kLeastMaterialGdtSymbol, kEntryLeastMaterialCode},
};

constexpr KxCodePair kEntryPairChoices[] = {
    {kDatumModifierPair57, 57},
    {kDatumModifierPair58, 58},
};

// The order matters to Read, which stops at the first code present: a list holding both 51 and 53
// reads as kDatumModifierTriple53.
constexpr KxCodePair kEntryTripleChoices[] = {
    {kDatumModifierTriple53, 53},
    {kDatumModifierTriple52, 52},
    {kDatumModifierTriple51, 51},
};

bool EntryHasDatum(const DUx3daGDTDatumData& entry) {
  return !entry.datum.IsEmpty();
}

bool EntryHasCoDatum(const DUx3daGDTDatumData& entry) {
  return !entry.coDatum.IsEmpty();
}

// The name state that an item of a client's list stands for: a datum, one of its identifiers or
// one of its targets.
HRESULT EntryNameStateOf(IUnknown* item, RSeRef<DUx3daDatumNameState>& state) {
  // The three kinds have different internal classes, so each branch casts to its own. An item of
  // the right interface but another class gives E_FAIL, an item of no known interface
  // E_INVALIDARG.
  RSeIDed* node = nullptr;
  DUx3daDatumNameState* found = nullptr;
  if (KxAnswers(item, IidOf<ModelDatum>())) {
    node = KxGetInternalObject(item);
    const auto* datum = KxMetaCast<DUx3daDatumCollector>(node);
    KX_REQUIRE(datum, E_FAIL);
    found = datum->GetNameState();
  } else if (KxAnswers(item, IidOf<ModelDatumIdentifier>())) {
    const auto* identifier = KxMetaCast<DUx3daDatumIdConstraint>(KxGetInternalObject(item));
    KX_REQUIRE(identifier, E_FAIL);
    found = identifier->GetNameState();
  } else if (KxAnswers(item, IidOf<ModelDatumTarget>())) {
    const auto* target = KxMetaCast<DUx3daDatumTargetConstraint>(KxGetInternalObject(item));
    KX_REQUIRE(target, E_FAIL);
    found = target->GetNameState();
  } else {
    return E_INVALIDARG;
  }
  KX_REQUIRE(found, E_FAIL);
  // Assigned last, so a refused item leaves the caller's reference as it was.
  state = found;
  return S_OK;
}

}  // namespace

std::vector<KxDatumEntryKey> KxDatumEntryKeys(const DUx3daGDTLineData& line) {
  std::vector<KxDatumEntryKey> keys;
  for (std::size_t index = 0; index < line.datums.size(); ++index) {
    const DUx3daGDTCompositeDatumData& compartment = line.datums[index];
    // A compartment without a first datum is passed over together with its second entry, but still
    // counts in the index. With datums in compartments 0 and 2, and a second entry in 0, the keys
    // are {0, false}, {0, true} and {2, false}.
    if (!EntryHasDatum(compartment.first)) {
      continue;
    }
    keys.push_back({index, false});
    if (compartment.second) {
      keys.push_back({index, true});
    }
  }
  return keys;
}

const DUx3daGDTDatumData* KxFindDatumEntry(const DUx3daGDTLineData& line, KxDatumEntryKey key) {
  if (key.index >= line.datums.size()) {
    return nullptr;
  }
  const DUx3daGDTCompositeDatumData& compartment = line.datums[key.index];
  if (!key.second) {
    return &compartment.first;
  }
  // The pointer leads into the line's own storage, so it must not be kept across an edit that
  // moves or replaces compartments.
  return compartment.second ? &*compartment.second : nullptr;
}

HRESULT KxEditDatumEntry(DUx3daGDTLineData& line, KxDatumEntryKey key,
                         const KxDatumEntryChange& change) {
  KX_REQUIRE(key.index < line.datums.size(), E_FAIL);
  // The whole compartment is copied, so a change that fails halfway leaves the line untouched.
  DUx3daGDTCompositeDatumData compartment = line.datums[key.index];
  KX_REQUIRE(!key.second || compartment.second, E_FAIL);
  KX_TRY(change(key.second ? *compartment.second : compartment.first));
  line.datums[key.index] = std::move(compartment);
  return S_OK;
}

const std::vector<std::int32_t>& KxEffectiveModifiers(const DUx3daGDTDatumData& entry) {
  return EntryHasCoDatum(entry) ? entry.coDatumModifiers : entry.datumModifiers;
}

std::vector<std::int32_t>& KxEffectiveModifiers(DUx3daGDTDatumData& entry) {
  return EntryHasCoDatum(entry) ? entry.coDatumModifiers : entry.datumModifiers;
}

// The choice sets hold spans over the constant arrays above, which last as long as the program, so
// no copy is needed.
const KxDatumCodeChoice kKxDatumMaterialConditions{kNoGdtSymbol, kEntryMaterialConditionChoices};
const KxDatumCodeChoice kKxDatumModifierPairs{kNoDatumModifierPair, kEntryPairChoices};
const KxDatumCodeChoice kKxDatumModifierTriples{kNoDatumModifierTriple, kEntryTripleChoices};

LONG KxDatumCodeChoice::Read(const DUx3daGDTDatumData& entry) const {
  const std::vector<std::int32_t>& list = KxEffectiveModifiers(entry);
  for (const KxCodePair& choice : choices) {
    if (KxHasCode(list, choice.internal)) {
      return choice.api;
    }
  }
  return none;
}

HRESULT KxDatumCodeChoice::Write(DUx3daGDTDatumData& entry, LONG value) const {
  // Checked before the list is touched, so an unknown value changes nothing. `none` has to be
  // allowed separately because it is not among the choices.
  const bool known =
      value == none || std::ranges::find(choices, value, &KxCodePair::api) != choices.end();
  KX_REQUIRE(known, E_INVALIDARG);
  std::vector<std::int32_t>& list = KxEffectiveModifiers(entry);
  // Goes through all choices, not just the wanted one, so that at most one stays set: writing
  // kDatumModifierPair57 sets 57 and clears 58, and writing `none` clears both. Codes outside this
  // set are not touched.
  for (const KxCodePair& choice : choices) {
    KxSetCode(list, choice.internal, choice.api == value);
  }
  return S_OK;
}

bool KxHasMaterialConditionCode(const DUx3daGDTDatumData& entry) {
  const std::vector<std::int32_t>& list = KxEffectiveModifiers(entry);
  return KxHasCode(list, kEntryMaximumMaterialCode) || KxHasCode(list, kEntryLeastMaterialCode);
}

double KxMaterialConditionValue(const DUx3daGDTDatumData& entry) {
  const std::optional<double>& value = EntryHasCoDatum(entry) ? entry.coDatumMaterialConditionValue
                                                              : entry.datumMaterialConditionValue;
  return value.value_or(0.0);
}

HRESULT KxSetMaterialConditionValue(DUx3daGDTDatumData& entry, double value) {
  // The code is looked for on the same side that the value is then written to, so a value is not
  // stored for an entry that shows no material condition.
  KX_REQUIRE(KxHasMaterialConditionCode(entry), E_FAIL);
  (EntryHasCoDatum(entry) ? entry.coDatumMaterialConditionValue
                          : entry.datumMaterialConditionValue) = value;
  return S_OK;
}

bool KxCoDatumIsDatum(const DUx3daGDTDatumData& entry) {
  // Two null references do not count as the same datum, hence the first test.
  return entry.datum.get() && entry.datum.get() == entry.coDatum.get();
}

HRESULT KxSetCoDatumIsDatum(DUx3daGDTDatumData& entry, bool same) {
  KX_REQUIRE(entry.datum.get(), E_FAIL);
  // Nothing to do when the state already matches. This also protects a different co-datum: asking
  // for false on it returns S_OK and leaves it in place.
  if (KxCoDatumIsDatum(entry) == same) {
    return S_OK;
  }
  if (!same) {
    entry.coDatum = {};
    return S_OK;
  }
  // Another co-datum would be lost by the assignment below, so it has to be removed first.
  KX_REQUIRE(!EntryHasCoDatum(entry), E_FAIL);
  entry.coDatum = entry.datum;
  return S_OK;
}

HRESULT KxReadDatumPair(IUnknown* list, KxDatumPair& pair) {
  KX_REQUIRE(list && KxAnswers(list, IidOf<IEnumUnknown>()), E_INVALIDARG);
  KxObjectList items;
  KX_TRY(KxCollectItems(list, items));
  // One item gives a datum alone, two give datum and co-datum in that order; none or three are
  // refused.
  KX_REQUIRE(!items.empty() && items.size() <= 2, E_INVALIDARG);
  // Filled apart from `pair`, so that a bad second item does not leave the caller with half a
  // pair.
  KxDatumPair read;
  KX_TRY(EntryNameStateOf(items[0], read.datum));
  if (items.size() == 2) {
    KX_TRY(EntryNameStateOf(items[1], read.coDatum));
  }
  pair = std::move(read);
  return S_OK;
}

void KxReplaceDatums(DUx3daGDTDatumData& entry, const KxDatumPair& pair) {
  // Both flags are taken before the references change, since the side that shows the modifiers
  // depends on them. If datum modifiers {16, 57} are shown and a co-datum arrives, they move to
  // the co-datum's list; when the co-datum's presence does not change, both lists stay.
  const bool had = EntryHasCoDatum(entry);
  const bool has = !pair.coDatum.IsEmpty();
  if (had && !has) {
    entry.datumModifiers = std::move(entry.coDatumModifiers);
    // A moved-from vector has no specified contents, so it is emptied explicitly.
    entry.coDatumModifiers.clear();
  } else if (!had && has) {
    entry.coDatumModifiers = std::move(entry.datumModifiers);
    entry.datumModifiers.clear();
  }
  entry.datum = pair.datum;
  entry.coDatum = pair.coDatum;
}

std::optional<KxDatumEntryKey> KxFreeDatumEntry(const DUx3daGDTLineData& line) {
  const auto& compartments = line.datums;
  // A gap is filled before the line grows. Two filled compartments give {2, false}; three filled
  // ones, with a second entry just in the first, give {1, true}.
  for (std::size_t index = 0; index < compartments.size(); ++index) {
    if (!EntryHasDatum(compartments[index].first)) {
      return KxDatumEntryKey{index, false};
    }
  }
  if (compartments.size() < kEntryCompartmentLimit) {
    return KxDatumEntryKey{compartments.size(), false};
  }
  for (std::size_t index = 0; index < compartments.size(); ++index) {
    if (!compartments[index].second) {
      return KxDatumEntryKey{index, true};
    }
  }
  return std::nullopt;
}

HRESULT KxAddDatumEntry(DUx3daGDTLineData& line, KxDatumEntryKey key, const KxDatumPair& pair) {
  if (key.index >= line.datums.size()) {
    // A key one past the end, as KxFreeDatumEntry gives for a new compartment, needs the line to
    // grow before the compartment can be read.
    line.datums.resize(key.index + 1);
  }
  DUx3daGDTCompositeDatumData compartment = line.datums[key.index];
  if (key.second) {
    KX_REQUIRE(!compartment.second, E_FAIL);
    DUx3daGDTDatumData entry;
    entry.datum = pair.datum;
    entry.coDatum = pair.coDatum;
    compartment.SetSecondData(entry);
  } else {
    KX_REQUIRE(!EntryHasDatum(compartment.first), E_FAIL);
    // Just the references are set, so whatever else the blank first entry held stays with it.
    compartment.first.datum = pair.datum;
    compartment.first.coDatum = pair.coDatum;
  }
  line.datums[key.index] = std::move(compartment);
  return S_OK;
}

HRESULT KxRemoveDatumEntry(DUx3daGDTLineData& line, KxDatumEntryKey key) {
  KX_REQUIRE(key.index < line.datums.size(), E_FAIL);
  const auto at = line.datums.begin() + static_cast<std::ptrdiff_t>(key.index);
  if (!key.second) {
    // Later compartments move down by one: after {0, false} is removed, the former {1, false} is
    // {0, false}.
    line.datums.erase(at);
    return S_OK;
  }
  KX_REQUIRE(at->second, E_FAIL);
  at->second.reset();
  return S_OK;
}

HRESULT KxCheckMoveDatumEntry(const DUx3daGDTLineData& line, KxDatumEntryKey key, bool second) {
  const auto& compartments = line.datums;
  KX_REQUIRE(key.index < compartments.size(), E_FAIL);
  if (second) {
    KX_REQUIRE(key.index > 0, E_FAIL);
    // A merge fills the second place of the compartment before and drops this compartment, so
    // neither may hold a second entry that would be overwritten or lost.
    KX_REQUIRE(!compartments[key.index - 1].second && !compartments[key.index].second, E_FAIL);
    return S_OK;
  }
  KX_REQUIRE(compartments.size() < kEntryCompartmentLimit, E_FAIL);
  return S_OK;
}

HRESULT KxMoveDatumEntry(DUx3daGDTLineData& line, KxDatumEntryKey key, bool second) {
  KX_TRY(KxCheckMoveDatumEntry(line, key, second));
  auto& compartments = line.datums;
  const auto at = compartments.begin() + static_cast<std::ptrdiff_t>(key.index);
  if (second) {
    DUx3daGDTCompositeDatumData before = *(at - 1);
    // Copied over before the erase, which makes `at` invalid.
    before.SetSecondData(at->first);
    *(at - 1) = std::move(before);
    compartments.erase(at);
    return S_OK;
  }
  KX_REQUIRE(at->second, E_FAIL);
  DUx3daGDTCompositeDatumData moved;
  // The data is taken before the reset destroys it, and the reset comes before the insert, which
  // may reallocate the line and make `at` invalid.
  moved.SetDatumDataFrom(*at->second);
  at->second.reset();
  compartments.insert(at + 1, std::move(moved));
  return S_OK;
}

KxDatumEntryKey KxMovedDatumEntryKey(KxDatumEntryKey key) {
  // The direction follows from the key alone: {0, true} splits to {1, false}, and {1, false}
  // merges to {0, true}. The key {0, false} would wrap below zero, so use this for moves that
  // KxCheckMoveDatumEntry accepts.
  return key.second ? KxDatumEntryKey{key.index + 1, false} : KxDatumEntryKey{key.index - 1, true};
}
