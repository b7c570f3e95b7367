#pragma once

#include "featsvc/sketched/revolve_operations.h"

// Makes and edits the revolutions of a part.
class KxRevolveEditor final : public IKxRevolveOperations {
 public:
  HRESULT CreateRevolution(RDxFragment& fragment, const KxRevolveInputs& inputs,
                           const KxRevolveExtent& extent, RDxFeature*& revolution) override;
  HRESULT SetRevolveAxis(RDxFeature& revolution, const KxFeatureAxis& axis) override;
  HRESULT SetRevolveProfile(RDxFeature& revolution, RSeIDed* profile) override;
  HRESULT SetRevolveOperation(RDxFeature& revolution, LONG operation) override;
  HRESULT SetRevolveExtent(RDxFeature& revolution, const KxRevolveExtent& extent) override;
};

// The extent edits that a revolution takes, for the family of extent edits. Each is one
// transaction.
namespace KxRevolveExtentEdits {

HRESULT SetDirection(RDxFeature& revolution, LONG direction);
HRESULT SetTerminationFlag(RDxFeature& revolution, bool stored);
// A face or a work plane; E_INVALIDARG for anything else.
HRESULT SetEnd(RDxFeature& revolution, bool to, const KxExtentEnd& end);
HRESULT SetTerminatingBody(RDxFeature& revolution, RDxBody& body);

}  // namespace KxRevolveExtentEdits
