/*
 * Finds the counterpart of an entity on its source body, hop by hop when `follow` is set.
 */
#include "asmmodel/source_body.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::MatchEntityOnSourceBody(const MIxENTITY& entity, MIxENTITY* match,
                                                    bool follow) {
  KX_REQUIRE(match, E_INVALIDARG);

  MIxENTITY source;
  // No further source, or one equal to the entity, ends the search with S_OK and leaves `*match`
  // alone. The recursion relies on this: the last hop found stays in place.
  if (!AssemblyFeatureUtils::MatchEntityOnSourceBody(entity, source) || source == entity)
    return S_OK;
  KX_REQUIRE(source, E_FAIL);
  *match = source;
  return follow ? MatchEntityOnSourceBody(source, match, true) : S_OK;
}
