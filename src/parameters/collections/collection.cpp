/*
 * Gathers the parameters of given roles from the document's root fragment, adding to what the list
 * already holds.
 */
#include "parameters/collections/collection.h"

#include "core/factory/private_factory.h"
#include "paramcore/parameters/param_util.h"

HRESULT KxAppendParameters(CCalvoraPvtFactory& factory,
                           std::initializer_list<RDxParameterRole> roles, RDxScalars& parameters) {
  RDxFragment* root = nullptr;
  if (const HRESULT result = factory.GetRootFragment(root); FAILED(result)) {
    // A drawing that is open need not have a root.
    RSeDatabase* database = nullptr;
    // For a drawing, a missing root means an empty result and not a failure, provided that its
    // database can be had.
    return factory.GetDocumentType() == KxDocumentType::kDrawing ? factory.GetDatabase(database)
                                                                 : result;
  }

  for (RDxScalar* parameter : RDxParamUtil::GetParametersOfRole(*root, roles)) {
    // Integers are left out of these collections.
    if (parameter->GetValueKind() != RDxValueKind::kInteger) {
      parameters.push_back(parameter);
    }
  }
  return S_OK;
}
