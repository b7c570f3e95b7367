#include "objstore/sequence.h"

#include <algorithm>

namespace {

constexpr std::size_t kBlockCapacity = 512;

}  // namespace

RSeSequence::RSeSequence() = default;
RSeSequence::~RSeSequence() = default;

RSeIDed* RSeSequence::At(std::size_t index) const {
  const Block& block = *blocks_[BlockNumberAt(index)];
  return block.objects[index - block.start];
}

RSeIDed* RSeSequence::At(std::size_t index, std::size_t& block) const {
  if (!Holds(block, index)) {
    block = Holds(block + 1, index) ? block + 1 : BlockNumberAt(index);
  }
  const Block& holder = *blocks_[block];
  return holder.objects[index - holder.start];
}

bool RSeSequence::Holds(std::size_t number, std::size_t index) const {
  if (number >= blocks_.size()) {
    return false;
  }
  const Block& block = *blocks_[number];
  return index >= block.start && index - block.start < block.objects.size();
}

std::optional<std::size_t> RSeSequence::IndexOf(const RSeIDed* object) const {
  const Block* block = HomeOf(object);
  if (!block) {
    return std::nullopt;
  }
  const auto found = std::find(block->objects.begin(), block->objects.end(), object);
  if (found == block->objects.end()) {
    return std::nullopt;
  }
  return block->start + (found - block->objects.begin());
}

void RSeSequence::Insert(std::size_t index, RSeIDed* object) {
  if (blocks_.empty()) {
    blocks_.push_back(std::make_unique<Block>());
  }
  const std::size_t number = BlockNumberAt(index);
  Block& block = *blocks_[number];
  block.objects.insert(block.objects.begin() + (index - block.start), object);
  ++size_;
  ShiftBlocksAfter(number, 1);
  if (homes_) {
    (*homes_)[object] = &block;
  }
  if (block.objects.size() > kBlockCapacity) {
    Split(number);
  }
}

void RSeSequence::EraseAt(std::size_t index) {
  const std::size_t number = BlockNumberAt(index);
  Block& block = *blocks_[number];
  const auto position = block.objects.begin() + (index - block.start);
  if (homes_) {
    homes_->erase(*position);
  }
  block.objects.erase(position);
  --size_;
  ShiftBlocksAfter(number, -1);
  // The last block stays, with its room, so that putting the object back needs no memory.
  if (block.objects.empty() && blocks_.size() > 1) {
    blocks_.erase(blocks_.begin() + number);
  }
}

std::size_t RSeSequence::BlockNumberAt(std::size_t index) const {
  if (index >= blocks_.back()->start) {
    return blocks_.size() - 1;
  }
  const auto after =
      std::ranges::upper_bound(blocks_, index, {}, [](const auto& block) { return block->start; });
  return after - blocks_.begin() - 1;
}

const RSeSequence::Block* RSeSequence::HomeOf(const RSeIDed* object) const {
  if (!homes_) {
    return blocks_.empty() ? nullptr : blocks_.front().get();
  }
  const auto found = homes_->find(object);
  return found == homes_->end() ? nullptr : found->second;
}

void RSeSequence::ShiftBlocksAfter(std::size_t number, std::ptrdiff_t offset) {
  for (std::size_t later = number + 1; later < blocks_.size(); ++later) {
    blocks_[later]->start += offset;
  }
}

void RSeSequence::Split(std::size_t number) {
  Block& front = *blocks_[number];
  if (!homes_) {
    homes_ = std::make_unique<Homes>();
    RecordHomes(front);
  }
  constexpr std::size_t kKept = kBlockCapacity / 2;
  auto back = std::make_unique<Block>();
  back->start = front.start + kKept;
  back->objects.assign(front.objects.begin() + kKept, front.objects.end());
  RecordHomes(**blocks_.insert(blocks_.begin() + number + 1, std::move(back)));
  front.objects.resize(kKept);
}

void RSeSequence::RecordHomes(const Block& block) {
  for (const RSeIDed* object : block.objects) {
    (*homes_)[object] = &block;
  }
}
