#pragma once

#include <vector>

#include "objstore/database.h"

// Undoes, when it ends, every edit made meanwhile to the databases.
class Checkpoint {
 public:
  explicit Checkpoint(const std::vector<RSeDatabase*>& databases);
  Checkpoint(const Checkpoint&) = delete;
  ~Checkpoint();

 private:
  struct Mark {
    RSeDatabase* database;
    size_t steps;
  };

  std::vector<Mark> marks_;
};
