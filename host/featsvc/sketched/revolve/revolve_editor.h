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

// Whether the profile lies in the fragment, the axis is one and the profile turns about it:
// E_INVALIDARG for a missing input, E_FAIL for a profile that cannot turn.
HRESULT KxCheckRevolutionInputs(const RDxFragment& fragment, const KxRevolveInputs& inputs);
// Within a transaction, on a new revolution of the fragment that the inputs passed the check for:
// every state but the operation, which the caller writes.
HRESULT KxWriteRevolutionShape(RDxFeature& revolution, const KxRevolveInputs& inputs,
                               const KxRevolveExtent& extent);

// The extent edits that a revolution takes, for the family of extent edits. Each is one
// transaction.
namespace KxRevolveExtentEdits {

HRESULT SetDirection(RDxFeature& revolution, LONG direction);
HRESULT SetTerminationFlag(RDxFeature& revolution, bool stored);
// A face or a work plane; E_INVALIDARG for anything else.
HRESULT SetEnd(RDxFeature& revolution, bool to, const KxExtentEnd& end);
HRESULT SetTerminatingBody(RDxFeature& revolution, RDxBody& body);

}  // namespace KxRevolveExtentEdits
