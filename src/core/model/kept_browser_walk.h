#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "paramcore/node.h"

class BKxEntry;
class RDxFragment;
class RSeDatabase;
class RSeIDed;

// Where a reader of a database left off: what follows the objects that the store stamped since
// follows every change since, undo and redo included, while the count of unstamped playbacks
// stays.
struct KxStampMark {
  // The same database, of the same revision.
  bool IsCurrent(const RSeDatabase& database) const;
  // Of the same database, where the mark has been set.
  bool IsOf(const RSeDatabase& database) const;
  // The objects stamped since the mark, one for each stamp; false where they cannot tell all
  // that changed.
  bool StampedSince(const RSeDatabase& database, std::span<const RSeIDed* const>& objects) const;
  void Set(const RSeDatabase& database);

  std::uint64_t database = 0;
  std::uint64_t revision = 0;
  std::uint64_t stamp = 0;
  std::uint64_t playbacks = 0;
};

// The nodes of a fragment's browser that a test picks, in the browser's order and each once, as a
// walk of the whole browser finds them. Between reads it rereads only the top entries below which
// the store stamped a change, undo and redo included, and walks the whole browser again where it
// cannot tell which those are. The test may ask only what a node never stops being, its class, or
// what the caller names at each read where it may have changed.
class KxKeptBrowserWalk {
 public:
  using Test = std::function<bool(const RDxNode& node)>;

  explicit KxKeptBrowserWalk(Test picks) : picks_(std::move(picks)) {}

  // Valid until the next call. The test's answer may have changed since the last read for the
  // `repicked` nodes alone, whose entries are read anew as if they were stamped.
  const RDxNodes& Nodes(const RDxFragment& fragment, std::span<const RDxNode* const> repicked = {});

 private:
  // A child of the root entry, and where what it and all below it show stands among the nodes.
  // Labels grow with the place of the branch.
  struct Branch {
    const BKxEntry* entry;
    std::size_t first;
    std::size_t count;
    std::uint64_t label;
  };

  void Walk(const RDxFragment& fragment);
  bool Follow(const BKxEntry& root, std::span<const RSeIDed* const> stamped);
  bool Gather(const BKxEntry& top, RDxNodes& nodes) const;
  bool Append(const BKxEntry& top);
  bool Reread(std::size_t index);
  std::size_t IndexOfLabel(std::uint64_t label) const;
  void Relabel();
  void Splice(std::size_t from, std::size_t to, std::vector<Branch> made, const RDxNodes& nodes);

  Test picks_;
  bool current_ = false;
  // Each node below the root had one entry when last read, so no walk could find one twice.
  bool single_ = false;
  const BKxEntry* root_ = nullptr;
  KxStampMark mark_;
  std::vector<Branch> branches_;
  std::unordered_map<const BKxEntry*, std::uint64_t> labels_;
  RDxNodes nodes_;
};
