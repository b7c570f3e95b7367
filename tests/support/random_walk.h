#pragma once

#include <cstddef>
#include <random>

#include "objstore/database.h"
#include "paramcore/stop_node.h"
#include "support/test_document.h"

// The choices of a seeded walk of random edits, so that a failure is replayed by its seed.
class RandomWalk {
 public:
  explicit RandomWalk(unsigned seed) : random_(seed) {}

  // One of so many, from 0.
  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }
  // From 0 to 1.
  double Chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
  std::mt19937& Engine() { return random_; }

 private:
  std::mt19937 random_;
};

// Undo, but never of the steps that made the model, the first `floor` of them.
inline void UndoAbove(const TestDocument& document, std::size_t floor) {
  if (document.Database().UndoCount() > floor)
    static_cast<void>(document->Undo());
}
inline void RedoIfAny(const TestDocument& document) {
  if (document.Database().RedoCount() > 0)
    static_cast<void>(document->Redo());
}

// Moves the end of features before the node, or to the end where there is none; a move that is
// refused is taken back, as a step of the walk may be.
inline void MoveEndOfFeatures(const TestDocument& document, RDxNode* before) {
  RDxStopNode* stop = document.Fragment().GetStopNode();
  if (before) {
    static_cast<void>(
        document.Database().Transact(L"Edit", [&] { return stop->MoveBefore(*before); }));
  } else {
    document.Edit([&] {
      stop->MoveToEnd();
      return S_OK;
    });
  }
}
