// The private factory's ways to the occurrence patterns of an assembly.

#include "assembly/patterns/patterns.h"
#include "core/factory/private_factory.h"

// The collection is reached through PerDocument, as it is in GetOccurrencePatternObject below.
HRESULT CCalvoraPvtFactory::GetOccurrencePatterns(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxOccurrencePatterns>(), iid, result);
}

// The collection makes the pattern object, not the factory. A null object or result is refused
// before result is written.
HRESULT CCalvoraPvtFactory::GetOccurrencePatternObject(RSeIDed* object,
                                                       IKxComponentOccurrence* context, REFIID iid,
                                                       void** result) {
  KX_REQUIRE(object && result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxOccurrencePatterns> patterns;
  KX_TRY(PerDocument(patterns));
  return patterns->GetOrCreateElementObject(*object, context, iid, result);
}
