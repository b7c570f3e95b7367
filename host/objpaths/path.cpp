#include "objpaths/path.h"

#include "apikit/early_return.h"
#include "dsgmodel/occurrence_path.h"
#include "objstore/database.h"

FBxPath RDxPassiveOccPath::ConvertTo(RSeDatabase& start) const {
  return {start, *this};
}

FBxPath::FBxPath(RSeDatabase& start, RDxPassiveOccPath occurrences)
    : root_(occurrences.IsEmpty() ? nullptr : start.Segment().GetRoot()),
      occurrences_(std::move(occurrences)) {}

RSeDatabase* FBxPath::Start() const {
  return RSe::DatabaseOf(root_.GetTarget());
}

RSeDatabase* FBxPath::End() const {
  return RSe::DatabaseOf(RDxOccurrenceUtil::GetComponent(RDxOccurrenceUtil::GetPath(*this)));
}

HRESULT KxFb::CombinePaths(const FBxPath& outer, const FBxPath& inner, FBxPath& combined) {
  if (outer.IsNull() || inner.IsNull()) {
    combined = outer.IsNull() ? inner : outer;
    return S_OK;
  }
  KX_REQUIRE(inner.Start() && outer.End() == inner.Start(), E_INVALIDARG);

  RDxPassiveOccPath::Ids ids = outer.PassiveOccurrencePath().GetIds();
  const RDxPassiveOccPath::Ids& rest = inner.PassiveOccurrencePath().GetIds();
  ids.insert(ids.end(), rest.begin(), rest.end());
  combined = FBxPath(*outer.Start(), RDxPassiveOccPath(std::move(ids)));
  return S_OK;
}
