/*
 * Answers what a parameter drives and what drives it, by walking the graph of nodes around it.
 * Driven nodes come from KxFindDrivenNodes, and driving parameters are found through the equations
 * that precede this one. Both lists are handed out as object collections.
 */
#include "apikit/object_list.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"
#include "paramcore/constraint.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/equation.h"
#include "parameters/parameter/dependents.h"
#include "parameters/parameter/real_parameter.h"
#include "parameters/parameter_object.h"

HRESULT CKxRealParameter::CollectDrivenObjects(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));

  KxObjectList objects;
  for (RDxNode* node : KxFindDrivenNodes(*parameter)) {
    CComPtr<IUnknown> object;
    // The result is left unchecked on purpose of the test below: a node that yields no object is
    // skipped, and the rest are still listed.
    Factory()->GetObjectFromRef(node, KX_IID_AND_OUT(&object));
    if (object) {
      objects.push_back(object);
    }
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

HRESULT CKxRealParameter::CollectDrivingParameters(ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));

  KxObjectList objects;
  // Two steps back: from the parameter to its equation, then to the scalars which that equation
  // uses. For d2 = d0 + d1, the walk from d2 gives d0 and d1, but not what drives d0.
  for (const auto* equation : RDxFragment::GetImmediateKindOfPredecessors<RDxSolver>(*parameter)) {
    for (RDxScalar* used : RDxFragment::GetImmediateKindOfPredecessors<RDxScalar>(*equation)) {
      if (!used->IsInternalParameter()) {
        // Unlike in CollectDrivenObjects, one failure here ends the whole call.
        KX_TRY(KxGetParameterObject(*Factory(), used, &objects.emplace_back()));
      }
    }
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

HRESULT CKxRealParameter::GetDrivesConstraint(VARIANT_BOOL* drives) const {
  KX_CLEAR_OUT(drives);
  RDxScalar* parameter = nullptr;
  KX_TRY(GetRealRef(parameter));
  return KxGetFlag(RDxFragment::GetImmediateKindOfSuccessor<RDxConstraint>(*parameter), drives);
}
