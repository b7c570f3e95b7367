#include "objstore/meta_type.h"

bool RSeMetaType::IsMetaBaseOf(const RSeMetaType& other) const {
  for (const RSeMetaType* meta = &other; meta; meta = meta->base_) {
    if (meta == this) {
      return true;
    }
  }
  return false;
}
