/*
 * Holds a single shared representation ID, which starts as kNoPartRepID.
 */
#include "basekit/part_representation.h"

namespace {

UTxPartRepID currentId = kNoPartRepID;

}  // namespace

UTxPartRepID UTxUtil::GetPartRepID() {
  return currentId;
}

void UTxUtil::SetPartRepID(UTxPartRepID id) {
  currentId = id;
}
