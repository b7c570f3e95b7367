#include "basekit/part_representation.h"

namespace {

UTxPartRepID current_id = kNoPartRepID;

}  // namespace

UTxPartRepID UTxUtil::GetPartRepID() {
  return current_id;
}

void UTxUtil::SetPartRepID(UTxPartRepID id) {
  current_id = id;
}
