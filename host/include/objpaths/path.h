#pragma once

#include "objpaths/passive_occ_path.h"
#include "objstore/ref.h"
#include "platform/com.h"
#include "platform/export.h"

// The occurrences through which something is seen, from the assembly at the top. The null path,
// which has none, is that of an object seen in its own document. It is safe to keep.
class KX_HOST_API FBxPath {
 public:
  FBxPath() = default;
  FBxPath(RSeDatabase& start, RDxPassiveOccPath occurrences);

  bool IsNull() const { return occurrences_.IsEmpty(); }
  const RDxPassiveOccPath& PassiveOccurrencePath() const { return occurrences_; }

  // The database of the assembly at the top; null for the null path and once it is closed.
  RSeDatabase* Start() const;
  // The database of the component that the path leads to; null when it leads nowhere.
  RSeDatabase* End() const;

  bool operator==(const FBxPath&) const = default;

 private:
  RSeFatTransactedRef root_;
  RDxPassiveOccPath occurrences_;
};

namespace KxFb {

// `outer`, continued by `inner`; either may be null. E_INVALIDARG when they do not meet.
KX_HOST_API HRESULT CombinePaths(const FBxPath& outer, const FBxPath& inner, FBxPath& combined);

}  // namespace KxFb
