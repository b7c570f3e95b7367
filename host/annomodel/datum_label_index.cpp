// The datums of a fragment by label, which every new datum, relabelling and frame asks of: an
// index of them that each question brings up to date by the objects that the store stamped since
// the last one, and builds anew from the datums after an undo, a redo or an abort, or once the
// store has let go of those stamps. It answers as a walk of the datums would.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "annomodel/gdt.h"
#include "objstore/database.h"
#include "objstore/services.h"
#include "paramcore/fragment.h"

namespace {

// The letters that a label may have, in order: labels are counted in them, shortest first.
const std::wstring& DatumLetters() {
  static const std::wstring letters = [] {
    std::wstring allowed;
    for (wchar_t letter = L'A'; letter <= L'Z'; ++letter) {
      if (DUx3daIsDatumLabel(std::wstring_view(&letter, 1))) {
        allowed.push_back(letter);
      }
    }
    return allowed;
  }();
  return letters;
}

std::wstring DatumLabelNumbered(std::size_t number) {
  const std::wstring& letters = DatumLetters();
  const std::size_t base = letters.size();
  std::size_t rest = number;
  std::size_t length = 1;
  std::size_t span = base;
  while (rest >= span) {
    rest -= span;
    span *= base;
    ++length;
  }
  std::wstring label(length, letters[0]);
  for (std::size_t place = length; place-- > 0; rest /= base) {
    label[place] = letters[rest % base];
  }
  return label;
}

// Far more labels than a document has datums: the first free label always lies below.
constexpr std::size_t kCountedLabels = std::size_t{1} << 40;

// The number of a label in that count; none for one that is no datum label or lies beyond it.
std::optional<std::size_t> DatumLabelNumber(std::wstring_view label) {
  const std::wstring& letters = DatumLetters();
  const std::size_t base = letters.size();
  std::size_t shorter = 0;
  std::size_t span = 1;
  for (std::size_t length = 1; length < label.size(); ++length) {
    span *= base;
    shorter += span;
    if (shorter >= kCountedLabels) {
      return std::nullopt;
    }
  }
  std::size_t rank = 0;
  for (const wchar_t letter : label) {
    const std::size_t digit = letters.find(letter);
    if (digit == std::wstring::npos) {
      return std::nullopt;
    }
    rank = rank * base + digit;
  }
  const std::size_t number = shorter + rank;
  return label.empty() || number >= kCountedLabels ? std::nullopt : std::optional(number);
}

class DatumLabelIndex {
 public:
  // Follows the fragment's datums as they are now.
  void Follow(const RDxFragment& fragment, RSeDatabase& database) {
    if (current_ && database.Revision() == revision_) {
      return;
    }
    std::span<const RSeIDed* const> stamped;
    const bool follows = current_ && database.PlaybackCount() == playbacks_ &&
                         database.StampedSince(stamp_, stamped);
    // Whatever stops half-way leaves the index to be built anew.
    current_ = false;
    if (follows) {
      for (const RSeIDed* object : stamped) {
        Reread(fragment, database, *object);
      }
    } else {
      Build(fragment);
    }
    revision_ = database.Revision();
    stamp_ = database.LastStamp();
    playbacks_ = database.PlaybackCount();
    current_ = true;
  }

  // The first datum made of those with the label.
  DUx3daDatumCollector* Find(std::wstring_view label) const {
    const auto found = byLabel_.find(label);
    return found == byLabel_.end() ? nullptr : found->second.begin()->second;
  }

  std::size_t FirstFreeNumber() const { return firstFree_; }

 private:
  struct Entry {
    std::wstring label;
    const DUx3daDatumNameState* state;
  };

  void Build(const RDxFragment& fragment) {
    entries_.clear();
    byLabel_.clear();
    byState_.clear();
    numbers_.clear();
    firstFree_ = 0;
    for (DUx3daDatumCollector* datum : DUx3daDatumsOf(fragment)) {
      Insert(*datum);
    }
  }

  // A datum, or a name state that a datum had or has, changed.
  void Reread(const RDxFragment& fragment, RSeDatabase& database, const RSeIDed& object) {
    if (const auto* state = KxMetaCast<DUx3daDatumNameState>(&object)) {
      std::vector<RSeObjID> named;
      const auto [first, last] = byState_.equal_range(state);
      for (auto held = first; held != last; ++held) {
        named.push_back(held->second);
      }
      if (const DUx3daDatumCollector* datum = state->GetDatumCollector()) {
        named.push_back(datum->ObjID());
      }
      for (const RSeObjID id : named) {
        Refresh(fragment, database, id);
      }
    } else if (KxIsA<DUx3daDatumCollector>(&object)) {
      Refresh(fragment, database, object.ObjID());
    }
  }

  // Takes the datum out, and puts it back under its label while the fragment lists it.
  void Refresh(const RDxFragment& fragment, RSeDatabase& database, RSeObjID id) {
    auto* datum = KxMetaCast<DUx3daDatumCollector>(database.Find(id));
    if (const auto entry = entries_.find(id); entry != entries_.end()) {
      Remove(id, entry->second);
      entries_.erase(entry);
    }
    if (datum && datum->GetFragment() == &fragment && fragment.GetNodes().Contains(datum)) {
      Insert(*datum);
    }
  }

  void Insert(DUx3daDatumCollector& datum) {
    const std::wstring& label = datum.GetLabel();
    const auto [entry, made] = entries_.try_emplace(datum.ObjID(), Entry{label, nullptr});
    if (!made) {
      return;
    }
    entry->second.state = datum.GetNameState();
    byLabel_[label].emplace(datum.ObjID(), &datum);
    byState_.emplace(entry->second.state, datum.ObjID());
    if (const auto number = DatumLabelNumber(label)) {
      ++numbers_[*number];
      while (numbers_.contains(firstFree_)) {
        ++firstFree_;
      }
    }
  }

  void Remove(RSeObjID id, const Entry& entry) {
    if (const auto labelled = byLabel_.find(entry.label); labelled != byLabel_.end()) {
      labelled->second.erase(id);
      if (labelled->second.empty()) {
        byLabel_.erase(labelled);
      }
    }
    const auto [first, last] = byState_.equal_range(entry.state);
    for (auto held = first; held != last; ++held) {
      if (held->second == id) {
        byState_.erase(held);
        break;
      }
    }
    if (const auto number = DatumLabelNumber(entry.label)) {
      if (const auto counted = numbers_.find(*number);
          counted != numbers_.end() && --counted->second == 0) {
        numbers_.erase(counted);
        firstFree_ = std::min(firstFree_, *number);
      }
    }
  }

  bool current_ = false;
  std::uint64_t revision_ = 0;
  std::uint64_t stamp_ = 0;
  std::uint64_t playbacks_ = 0;
  std::unordered_map<RSeObjID, Entry> entries_;
  // By label, the datums that have it by id, which is the order in which they were made.
  std::map<std::wstring, std::map<RSeObjID, DUx3daDatumCollector*>, std::less<>> byLabel_;
  std::unordered_multimap<const DUx3daDatumNameState*, RSeObjID> byState_;
  // How many datums have each numbered label, and the first number that none has.
  std::unordered_map<std::size_t, std::size_t> numbers_;
  std::size_t firstFree_ = 0;
};

// The indexes of one database, by fragment.
class DatumLabelIndexes {
 public:
  static constexpr UTxGUID kId = KxGuid("A0A59CA0-8698-4BF4-A0F6-2AA90459D1F2");

  std::unordered_map<RSeObjID, DatumLabelIndex> byFragment;
};

// The fragment's index, brought up to date; null for a fragment of no open database.
const DatumLabelIndex* IndexOf(const RDxFragment& fragment) {
  RSeDatabase* database = RSe::DatabaseOf(&fragment);
  IFxInterfaceSet* services = RSe::InterfaceSet(database);
  if (!services) {
    return nullptr;
  }
  auto* indexes = services->Find<DatumLabelIndexes>();
  if (!indexes) {
    auto made = std::make_shared<DatumLabelIndexes>();
    indexes = made.get();
    services->Add<DatumLabelIndexes>(std::move(made));
  }
  DatumLabelIndex& index = indexes->byFragment[fragment.ObjID()];
  index.Follow(fragment, *database);
  return &index;
}

}  // namespace

DUx3daDatumCollector* DUx3daFindDatum(const RDxFragment& fragment, std::wstring_view label) {
  if (const DatumLabelIndex* index = IndexOf(fragment)) {
    return index->Find(label);
  }
  for (DUx3daDatumCollector* datum : DUx3daDatumsOf(fragment)) {
    if (datum->GetLabel() == label) {
      return datum;
    }
  }
  return nullptr;
}

std::wstring DUx3daNextDatumLabel(const RDxFragment& fragment) {
  if (const DatumLabelIndex* index = IndexOf(fragment)) {
    return DatumLabelNumbered(index->FirstFreeNumber());
  }
  // Of as many labels as there are datums and one more, one at least is free.
  const std::vector<DUx3daDatumCollector*> datums = DUx3daDatumsOf(fragment);
  std::vector<bool> taken(datums.size() + 1);
  for (const DUx3daDatumCollector* datum : datums) {
    if (const auto number = DatumLabelNumber(datum->GetLabel()); number && *number < taken.size()) {
      taken[*number] = true;
    }
  }
  const auto free = std::ranges::find(taken, false);
  return DatumLabelNumbered(static_cast<std::size_t>(free - taken.begin()));
}
