/*
 * Notes each database's undo count at construction; the destructor aborts transactions left open,
 * then undoes back to that count, stopping early if an undo fails.
 */
#include "sweep/checkpoint.h"

#include <gtest/gtest.h>

#include "sweep/watch.h"

Checkpoint::Checkpoint(const std::vector<RSeDatabase*>& databases) {
  for (RSeDatabase* database : databases)
    marks_.push_back({database, database->UndoCount()});
}

Checkpoint::~Checkpoint() {
  for (const auto [database, steps] : marks_) {
    while (database->InTransaction()) {
      ADD_FAILURE() << "a transaction was left open" << Activity::DescribeAll();
      database->Abort();
    }
    while (database->UndoCount() > steps && database->Undo() == S_OK)
      continue;
  }
}
