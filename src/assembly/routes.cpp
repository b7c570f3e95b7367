// The assembly relations' rows of the factory's routing tables.

#include "asmmodel/constraints.h"
#include "assembly/constraints/constraints.h"
#include "assembly/joints/joints.h"
#include "assembly/qbind/definitions.h"
#include "core/factory/private_factory.h"
#include "core/factory/routes/areas.h"
#include "core/type_codes.h"

namespace assembly_routes {

using namespace KxCodes;
using enum KxRoute::Option;

HRESULT AnswerWithConstraint(const KxObjectRequest& request) {
  auto* constraint = request.ObjectAs<RDxAssyConstraint>();
  const auto constraints = request.factory.PerDocument<CKxAssemblyConstraints>();
  KX_REQUIRE(constraint && constraints, E_FAIL);
  return constraints->GetOrCreateConstraintObject(*constraint, request.context, request.iid,
                                                  request.result);
}

HRESULT AnswerWithJoint(const KxObjectRequest& request) {
  if (!request.ObjectAs<RDxAssyJoint>())
    return S_FALSE;
  const CComPtr<CKxAsmJoints> joints = request.factory.PerDocument<CKxAsmJoints>();
  KX_REQUIRE(joints, E_OUTOFMEMORY);
  return joints->GetOrCreateJointObject(request.object, request.context, request.iid,
                                        request.result);
}

HRESULT AnswerWithqBindDefinition(const KxObjectRequest& request) {
  auto* definition = request.ObjectAs<RDxCompInterfaceDefinition>();
  const CComPtr<CKxqBindDefinitions> definitions =
      request.factory.PerDocument<CKxqBindDefinitions>();
  KX_REQUIRE(definition && definitions, E_FAIL);
  return definitions->GetOrCreateDefinitionObject(*definition, request.context, request.iid,
                                                  request.result);
}

HRESULT AnswerWithqBindResult(const KxObjectRequest& request) {
  return request.factory.GetqBindResultObject(request.object, request.context, request.iid,
                                              request.result);
}

constexpr KxRoute kByReference[] = {
    {kAssemblyConstraint, AnswerWithConstraint, kGenericWhenDeclined},
    {kNativeAssemblyConstraint, AnswerWithConstraint, kGenericWhenDeclined | kDirectOnly},
    {kJoint, AnswerWithJoint, kGenericWhenDeclined},
    {kqBindDefinition, AnswerWithqBindDefinition},
};

constexpr KxRoute kIdentified[] = {
    {kqBindDefinition, AnswerWithqBindDefinition},
};

constexpr KxRoute kAspects[] = {
    {kqBindResult, AnswerWithqBindResult, kDeclineIsSuccess},
};

}  // namespace assembly_routes

const KxAreaRoutes kAssemblyRoutes = {
    .byReference = assembly_routes::kByReference,
    .identified = assembly_routes::kIdentified,
    .aspects = assembly_routes::kAspects,
};
