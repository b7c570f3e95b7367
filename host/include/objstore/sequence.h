#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/export.h"

class RSeIDed;

// Distinct objects in order, kept in short blocks so that no operation walks or moves them all.
class KX_HOST_API RSeSequence {
 public:
  RSeSequence();
  RSeSequence(const RSeSequence&) = delete;
  RSeSequence& operator=(const RSeSequence&) = delete;
  ~RSeSequence();

  std::size_t Size() const { return size_; }
  RSeIDed* At(std::size_t index) const;
  // The same, given the number of the block that is likely to hold it, as that of the one before
  // it in a walk; the number becomes that of its block.
  RSeIDed* At(std::size_t index, std::size_t& block) const;
  std::optional<std::size_t> IndexOf(const RSeIDed* object) const;

  void Insert(std::size_t index, RSeIDed* object);
  void EraseAt(std::size_t index);

 private:
  struct Block {
    std::size_t start = 0;
    std::vector<RSeIDed*> objects;
  };
  using Homes = std::unordered_map<const RSeIDed*, const Block*>;

  std::size_t BlockNumberAt(std::size_t index) const;
  bool Holds(std::size_t number, std::size_t index) const;
  const Block* HomeOf(const RSeIDed* object) const;
  void ShiftBlocksAfter(std::size_t number, std::ptrdiff_t offset);
  void Split(std::size_t number);
  void RecordHomes(const Block& block);

  std::vector<std::unique_ptr<Block>> blocks_;
  std::unique_ptr<Homes> homes_;  // Made at the first split: most sequences are tiny.
  std::size_t size_ = 0;
};
