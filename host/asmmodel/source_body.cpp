/*
 * Finds the counterpart of a copied body's entity on the source body, by kind and name.
 */
#include "asmmodel/source_body.h"

RSE_DEFINE_OBJECT(RDxSourceBodyAttribute);

bool AssemblyFeatureUtils::MatchEntityOnSourceBody(const MIxENTITY& entity, MIxENTITY& match) {
  const auto* copied = KxFindAttribute<RDxSourceBodyAttribute>(entity.Body());
  if (!copied)
    return false;

  std::vector<MIxENTITY> matches;
  if (const RDxBody* source = copied->GetSource())
    matches = source->Match(entity.Kind(), entity.Name());
  match = matches.empty() ? MIxENTITY() : matches.front();
  // True with an empty match means a copy without a counterpart.
  return true;
}
