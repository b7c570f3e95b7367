/*
 * Reads the store's revision and the current part representation into one stamp.
 */
#include "core/list_stamp.h"

#include "basekit/part_representation.h"
#include "objstore/database.h"

KxListStamp KxListStamp::Now() {
  return {RSeDatabase::StoreRevision(), UTxUtil::GetPartRepID()};
}
