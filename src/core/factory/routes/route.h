#pragma once

#include <span>

#include "core/factory/private_factory.h"
#include "core/type_codes.h"

class FBxObject;

// A request for the automation object of one model object.
struct KxObjectRequest {
  CCalvoraPvtFactory& factory;
  RSeIDed* object;                  // Null only when the pick names a node by its id.
  const FBxObject* pick;            // Null for a request by reference.
  IKxComponentOccurrence* context;  // Null for an object that is seen directly.
  REFIID iid;
  void** result;  // Valid, and null so far.

  // Null when the object is of another kind.
  template <class Kind>
  Kind* ObjectAs() const {
    return KxMetaCast<Kind>(object);
  }

  // Answers with the interface asked for; E_FAIL for a null pointer.
  template <class Pointer>
  HRESULT Answer(const Pointer& automationObject) const {
    return KxHandOut(automationObject, iid, result);
  }
};

// A row of a routing table: who answers for the objects of some type codes.
struct KxRoute {
  enum Option : unsigned {
    kAsAnswered = 0,
    kGenericWhenDeclined = 1 << 0,  // S_FALSE gives a generic object, if seen directly.
    kDeclineIsSuccess = 1 << 1,     // S_FALSE becomes S_OK.
    kDirectOnly = 1 << 2,
    kInContextOnly = 1 << 3,
  };

  KxTypeCodes codes;
  // S_FALSE declines: "not an object of mine".
  HRESULT (*answer)(const KxObjectRequest& request);
  unsigned options = kAsAnswered;

  HRESULT Follow(const KxObjectRequest& request) const;
};

// The first row that serves the code in the request's context, or null.
const KxRoute* KxFindRoute(std::span<const KxRoute> routes, LONG code,
                           const KxObjectRequest& request);

HRESULT KxAnswerWithGenericObject(const KxObjectRequest& request);
