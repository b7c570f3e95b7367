#pragma once

#include <memory>

#include "platform/com.h"

#include <string>
#include <vector>

class FBxPathedObject;
class RDxAssyConstraint;
class RDxNode;
class RDxComponentPattern;
class RSeDatabase;

// What a part or an assembly does to the nodes that it shows, as a whole document. The reference
// host keeps one visibility flag a node, which its design view reads as well
// (`IFxPartDesignViewUtil`).
class IKxOccurrencePatternService {
 public:
  virtual ~IKxOccurrencePatternService() = default;

  // Shows or hides the node of `object`, however the object is seen: the host keeps no visibility
  // of its own for an occurrence of a client feature. E_INVALIDARG for what is no node of the
  // document, or of a component that it sees. One transaction.
  virtual HRESULT SetObjectVisible(const FBxPathedObject& object, bool visible) = 0;

  // Gives the main value of an assembly's relation a new expression, which moves what the
  // relation moves. E_FAIL for a relation that is gone or has no value.
  virtual HRESULT SetConstraintOffset(RDxAssyConstraint& constraint,
                                      const std::wstring& expression) = 0;

  // Deletes the nodes of this document, and what goes with them, as one transaction.
  // E_INVALIDARG for an empty set or a node of another document.
  virtual HRESULT DeleteObjects(const std::vector<RDxNode*>& nodes) = 0;
  // Gives a count of the pattern a new expression and regrows its elements to match: 4 the
  // column count of a rectangular pattern, 5 its row count, 6 the count of a circular one.
  // E_INVALIDARG for a code that the pattern has no count for, or a count below 1.
  virtual HRESULT SetPatternCount(RDxComponentPattern& pattern, const std::wstring& expression,
                                  int code) = 0;
};

// The service of a part or an assembly whose model is `database`.
std::shared_ptr<IKxOccurrencePatternService> KxMakeOccurrencePatternService(RSeDatabase& database);
