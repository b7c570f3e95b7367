/*
 * Converts between occurrence numbers and element ids, where occurrence n is the pair {n, 0}, and
 * gathers the faces of the first occurrence.
 */
#include "dsgmodel/features/patterns/elements/occurrences.h"

#include "apikit/early_return.h"
#include "dsgmodel/features/feature_faces.h"

RDxPatternElementId RDxKxUtil::GetPatternElementId(const RDxPattern&, LONG occurrence) {
  return {static_cast<std::uint32_t>(occurrence), 0};
}

bool RDxKxUtil::GetPatternOccurrenceOfId(const RDxPattern&, RDxPatternElementId id,
                                         LONG& occurrence) {
  // Only 1 to 0x7FFFFFFF fits a positive LONG, so {5, 0} gives 5, while {0, 0} and {5, 1} are
  // refused with occurrence left untouched.
  if (id.second != 0 || id.first == 0 || id.first > 0x7FFFFFFF) {
    return false;
  }
  occurrence = static_cast<LONG>(id.first);
  return true;
}

HRESULT RDxKxUtil::GetPatternOccurrenceFaces(const RDxPattern& pattern, std::size_t occurrence,
                                             std::vector<MIxENTITY>& faces) {
  faces.clear();
  // Only occurrence 1 is answered, from the patterned nodes' own faces; another number fails with
  // faces already emptied.
  KX_REQUIRE(occurrence == 1, E_FAIL);
  for (const RDxNode* node : pattern.GetFeatures()) {
    if (const auto* feature = KxMetaCast<RDxFeature>(node)) {
      const std::vector<MIxENTITY> own = GetFacesOf(*feature);
      faces.insert(faces.end(), own.begin(), own.end());
    } else if (const auto* body = KxMetaCast<RDxBody>(node)) {
      const std::vector<MIxENTITY> own = body->GetEntity().Related(MIxKind::kFace);
      faces.insert(faces.end(), own.begin(), own.end());
    }
  }
  return S_OK;
}
