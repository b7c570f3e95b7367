#include "core/model/kept_browser_walk.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "browsetree/entry.h"
#include "objstore/database.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"

namespace {

// An entry further below the root than this is taken for a change that cannot be placed.
constexpr std::size_t kDeepestEntry = 4096;
// How many more changes than kept branches the walk follows; beyond them a walk of the whole
// browser costs less.
constexpr std::size_t kMostChangesBeyondBranches = 16;

// Above every label of a branch.
constexpr std::uint64_t kLastLabel = std::uint64_t(1) << 62;

// The child of the root under which the entry stands now; null when it stands under none. False
// when it stands too deep to be told.
bool FindTopEntry(const BKxEntry& root, const BKxEntry* entry, const BKxEntry*& top) {
  top = nullptr;
  for (std::size_t depth = 0; entry->Parent() && entry->Parent() != &root; ++depth) {
    if (depth == kDeepestEntry) {
      return false;
    }
    entry = entry->Parent();
  }
  if (entry->Parent()) {
    top = entry;
  }
  return true;
}

}  // namespace

bool KxStampMark::IsCurrent(const RSeDatabase& database) const {
  return IsOf(database) && revision == database.Revision();
}

bool KxStampMark::IsOf(const RSeDatabase& database) const {
  return this->database == database.DatabaseID();
}

bool KxStampMark::StampedSince(const RSeDatabase& database,
                               std::span<const RSeIDed* const>& objects) const {
  return IsOf(database) && playbacks == database.UnstampedPlaybackCount() &&
         database.StampedSince(stamp, objects);
}

void KxStampMark::Set(const RSeDatabase& database) {
  this->database = database.DatabaseID();
  revision = database.Revision();
  stamp = database.LastStamp();
  playbacks = database.UnstampedPlaybackCount();
}

const RDxNodes& KxKeptBrowserWalk::Nodes(const RDxFragment& fragment,
                                         std::span<const RDxNode* const> repicked) {
  const BKxEntry& root = fragment.RootEntry();
  const RSeDatabase& database = *root.Database();
  const bool same = current_ && root_ == &root && mark_.IsOf(database);
  if (same && mark_.IsCurrent(database)) {
    return nodes_;
  }
  std::span<const RSeIDed* const> stamped;
  const bool follows = same && single_ && mark_.StampedSince(database, stamped);
  std::vector<const RSeIDed*> changed;
  if (follows && !repicked.empty()) {
    changed.assign(stamped.begin(), stamped.end());
    for (const RDxNode* node : repicked) {
      changed.insert(changed.end(), node->BrowserEntries().begin(), node->BrowserEntries().end());
    }
    stamped = changed;
  }
  // Whatever stops half-way leaves the nodes to be walked anew.
  current_ = false;
  if (!follows || !Follow(root, stamped)) {
    Walk(fragment);
  }
  root_ = &root;
  mark_.Set(database);
  current_ = true;
  return nodes_;
}

void KxKeptBrowserWalk::Walk(const RDxFragment& fragment) {
  branches_.clear();
  nodes_.clear();
  single_ = true;
  for (const BKxEntry* top : fragment.RootEntry().Children()) {
    if (!Append(*top)) {
      single_ = false;
      break;
    }
  }
  if (single_) {
    Relabel();
    return;
  }
  branches_.clear();
  labels_.clear();
  nodes_ = RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(fragment);
  std::erase_if(nodes_, [this](const RDxNode* node) { return !picks_(*node); });
}

// Every change of an entry's children stamps the entry, and the child that it puts in, takes out
// or moves. So the top entries that are not stamped stand in the same order as when last read, and
// the branches of those that stand before the first stamped top entry and after the last, then as
// now, are those of the same entries; of those, a branch has changed only where a stamped entry
// stands below it, for the change of one below a top entry changes the children of one that stands
// there still. The rest is read anew.
bool KxKeptBrowserWalk::Follow(const BKxEntry& root, std::span<const RSeIDed* const> stamped) {
  const RSeObjectList<BKxEntry>& tops = root.Children();
  const std::size_t kept = branches_.size();
  const std::size_t now = tops.size();
  if (stamped.size() > kept + kMostChangesBeyondBranches) {
    return false;
  }
  std::size_t leading = std::min(kept, now);
  std::size_t closing = leading;
  bool topsChanged = false;
  std::vector<const BKxEntry*> below;
  for (const RSeIDed* object : stamped) {
    const auto* entry = KxMetaCast<BKxEntry>(object);
    if (!entry || entry == &root) {
      continue;
    }
    bool top = false;
    if (const auto label = labels_.find(entry); label != labels_.end()) {
      const std::size_t index = IndexOfLabel(label->second);
      leading = std::min(leading, index);
      closing = std::min(closing, kept - 1 - index);
      top = true;
    }
    if (const std::optional<std::size_t> index = tops.IndexOf(entry)) {
      leading = std::min(leading, *index);
      closing = std::min(closing, now - 1 - *index);
      top = true;
    }
    if (top) {
      topsChanged = true;
    } else {
      below.push_back(entry);
    }
  }
  if (!topsChanged) {
    if (kept != now) {
      return false;
    }
    closing = 0;
  } else if (leading + closing > std::min(kept, now)) {
    return false;
  }

  // The kept branches outside those read anew below which an entry changed.
  std::vector<std::size_t> changed;
  for (const BKxEntry* entry : below) {
    const BKxEntry* top = nullptr;
    if (!FindTopEntry(root, entry, top)) {
      return false;
    }
    const std::optional<std::size_t> index = top ? tops.IndexOf(top) : std::nullopt;
    if (index && *index < leading) {
      changed.push_back(*index);
    } else if (index && *index >= now - closing) {
      changed.push_back(*index + kept - now);
    }
  }
  std::ranges::sort(changed, std::greater());
  const auto [last, end] = std::ranges::unique(changed);
  changed.erase(last, end);

  // From the end, so that the places of what comes before stay as they are.
  auto next = changed.begin();
  for (; next != changed.end() && *next >= kept - closing; ++next) {
    if (!Reread(*next)) {
      return false;
    }
  }
  std::vector<Branch> made;
  RDxNodes gathered;
  for (std::size_t index = leading; index < now - closing; ++index) {
    const std::size_t first = gathered.size();
    if (!Gather(*tops[index], gathered)) {
      return false;
    }
    made.push_back({tops[index], first, gathered.size() - first, 0});
  }
  Splice(leading, kept - closing, std::move(made), gathered);
  for (; next != changed.end(); ++next) {
    if (!Reread(*next)) {
      return false;
    }
  }
  return true;
}

std::size_t KxKeptBrowserWalk::IndexOfLabel(std::uint64_t label) const {
  return static_cast<std::size_t>(std::ranges::lower_bound(branches_, label, {}, &Branch::label) -
                                  branches_.begin());
}

bool KxKeptBrowserWalk::Reread(std::size_t index) {
  const BKxEntry& top = *branches_[index].entry;
  RDxNodes gathered;
  if (!Gather(top, gathered)) {
    return false;
  }
  Splice(index, index + 1, {{&top, 0, gathered.size(), 0}}, gathered);
  return true;
}

// Puts `made`, whose places count from the first of `nodes`, in place of the branches from `from`
// up to `to`, and `nodes` in place of theirs.
void KxKeptBrowserWalk::Splice(std::size_t from, std::size_t to, std::vector<Branch> made,
                               const RDxNodes& nodes) {
  const std::size_t start = from < branches_.size() ? branches_[from].first : nodes_.size();
  const std::size_t end = to < branches_.size() ? branches_[to].first : nodes_.size();
  const auto at = nodes_.begin() + static_cast<std::ptrdiff_t>(start);
  nodes_.insert(nodes_.erase(at, at + static_cast<std::ptrdiff_t>(end - start)), nodes.begin(),
                nodes.end());
  const std::uint64_t low = from > 0 ? branches_[from - 1].label : 0;
  const std::uint64_t high = to < branches_.size() ? branches_[to].label : kLastLabel;
  const std::uint64_t step = (high - low) / (made.size() + 1);
  for (std::size_t index = 0; index < made.size(); ++index) {
    made[index].first += start;
    made[index].label = low + step * (index + 1);
  }
  for (std::size_t index = from; index < to; ++index) {
    labels_.erase(branches_[index].entry);
  }
  for (std::size_t index = to; index < branches_.size(); ++index) {
    branches_[index].first = branches_[index].first - end + start + nodes.size();
  }
  const auto place = branches_.begin() + static_cast<std::ptrdiff_t>(from);
  branches_.insert(branches_.erase(place, place + static_cast<std::ptrdiff_t>(to - from)),
                   made.begin(), made.end());
  if (step == 0) {
    Relabel();
    return;
  }
  for (const Branch& branch : made) {
    labels_[branch.entry] = branch.label;
  }
}

// Labels far apart, so that many branches may come between two before they are labelled anew.
void KxKeptBrowserWalk::Relabel() {
  labels_.clear();
  const std::uint64_t step = kLastLabel / (branches_.size() + 1);
  for (std::size_t index = 0; index < branches_.size(); ++index) {
    branches_[index].label = step * (index + 1);
    labels_[branches_[index].entry] = branches_[index].label;
  }
}

// In the order of `BKxEntry::SubjectsInOrder`. False where a node has more entries than one, which
// a walk may find twice.
bool KxKeptBrowserWalk::Gather(const BKxEntry& top, RDxNodes& nodes) const {
  for (std::vector<const BKxEntry*> pending{&top}; !pending.empty();) {
    const BKxEntry* entry = pending.back();
    pending.pop_back();
    if (RDxNode* subject = entry->Subject()) {
      if (subject->BrowserEntries().size() != 1) {
        return false;
      }
      if (picks_(*subject)) {
        nodes.push_back(subject);
      }
    }
    const RSeObjectList<BKxEntry>& children = entry->Children();
    for (std::size_t child = children.size(); child > 0; --child) {
      pending.push_back(children[child - 1]);
    }
  }
  return true;
}

bool KxKeptBrowserWalk::Append(const BKxEntry& top) {
  const std::size_t first = nodes_.size();
  if (!Gather(top, nodes_)) {
    return false;
  }
  branches_.push_back({&top, first, nodes_.size() - first, 0});
  return true;
}
