#pragma once

#include <vector>

#include "assembly/patterns/pattern_base.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"
#include "core/ref_context_key.h"

// The top-level occurrence patterns of an assembly, in browser order. One model pattern is one
// automation object for each occurrence that sees it; so is one element.
class CKxOccurrencePatterns final : public KxAutomation<XObjectSupport, OccurrencePatterns> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kOccurrencePatternsObject; }

  KX_MEMBERS(OccurrencePatterns);

  // The object of a model pattern, of the class that its data type gives. E_NOTIMPL for a type
  // without one.
  HRESULT GetOrCreatePatternObject(RDxComponentPattern& pattern, IKxComponentOccurrence* context,
                                   REFIID iid, void** result);
  // The element object of a model element, or of the element that holds an instance. E_FAIL for
  // an object of no pattern.
  HRESULT GetOrCreateElementObject(RSeIDed& object, IKxComponentOccurrence* context, REFIID iid,
                                   void** result);

  // The top-level patterns of the assembly in browser order: its mirrors, or all the others.
  HRESULT ListPatterns(bool mirrors, std::vector<RDxComponentPattern*>& patterns);

 private:
  HRESULT ReadComponents(ObjectCollection* components, std::wstring_view argument,
                         std::vector<FBxPathedObject>& objects);
  HRESULT ReadDirection(IUnknown* entity, std::wstring_view argument, FBxPathedObject& pathed);

  KxCache<KxRefContextKey, CKxOccurrencePatternBase> patterns_;
};
