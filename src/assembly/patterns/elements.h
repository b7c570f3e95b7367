#pragma once

#include "apikit/object_list.h"
#include "assembly/patterns/pattern_base.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/object_support.h"

class CKxOccurrencePatternElements;

// One element of a pattern, by its index, seen directly or through an occurrence. An element
// whose index the pattern no longer has fails every member that needs it.
class CKxOccurrencePatternElement final
    : public KxTwin<CKxGeomProxyImpl, OccurrencePatternElement, OccurrencePatternElementProxy> {
 public:
  CKxOccurrencePatternElement(CKxOccurrencePatternElements& owner, unsigned index,
                              IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override {
    return InContext() ? kOccurrencePatternElementProxyObject : kOccurrencePatternElementObject;
  }

  KX_MEMBERS(OccurrencePatternElementProxy);

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

 private:
  HRESULT GetElement(RDxComponentPatternElement*& element) const;
  // Sets independence, or else suppression, through the assembly service.
  HRESULT SetFlag(bool independence, bool on);
  // The occurrences of the element's instances, as the pattern object sees them.
  HRESULT CollectOccurrences(KxObjectList& occurrences);
  CKxOccurrencePatternBase& Pattern() const;

  const unsigned index_;
};

// The elements of one pattern object, by index.
class CKxOccurrencePatternElements final
    : public KxAutomation<XObjectSupport, OccurrencePatternElements> {
 public:
  explicit CKxOccurrencePatternElements(CKxOccurrencePatternBase& owner) : KxAutomation(owner) {}

  LONG TypeCode() const override { return kOccurrencePatternElementsObject; }

  KX_MEMBERS(OccurrencePatternElements);

  CKxOccurrencePatternBase& Pattern() const;
  // The element object of an index, in the pattern object's context. E_INVALIDARG for 0.
  HRESULT GetOrCreateElement(unsigned index, REFIID iid, void** result);

 private:
  KxCache<unsigned, CKxOccurrencePatternElement> elements_;
};
