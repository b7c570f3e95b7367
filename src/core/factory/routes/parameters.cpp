#include "core/factory/routes/parameters.h"

#include "paramcore/parameters/external_folder.h"
#include "parameters/parameters.h"
#include "partmodel/derived_parameters.h"

HRESULT KxAnswerWithParameter(const KxObjectRequest& request) {
  RDxScalar* parameter = request.ObjectAs<RDxScalar>();
  KX_REQUIRE(parameter, E_FAIL);
  return KxGetParameterObject(request.factory, parameter, request.iid, request.result);
}

HRESULT KxAnswerWithParameterTable(const KxObjectRequest& request) {
  return CKxParameters::GetOrCreateParameterTable(
      request.factory, request.ObjectAs<RDxExternalParamFolder>(), request.iid, request.result);
}

HRESULT KxAnswerWithDerivedParameterTable(const KxObjectRequest& request) {
  return CKxParameters::GetOrCreateDerivedTable(
      request.factory, request.ObjectAs<RDxDirectedConstraint>(), request.iid, request.result);
}
