#include "core/model/count_parameter.h"

#include "paramcore/fragment.h"
#include "paramcore/parameters/real_to_int.h"

namespace {

// The only immediate dependency of the node, if it is a `Kind`.
template <class Kind>
Kind* OnlyInputOfKind(const RDxNode& node) {
  const RDxNodes inputs = RDxFragment::GetImmediateDependencies(node);
  return inputs.size() == 1 ? KxMetaCast<Kind>(inputs.front()) : nullptr;
}

}  // namespace

RDxReal* KxGetCountParameter(const RDxNode* count) {
  const auto* conversion = count ? OnlyInputOfKind<RDxRealToInt>(*count) : nullptr;
  return conversion ? OnlyInputOfKind<RDxReal>(*conversion) : nullptr;
}
