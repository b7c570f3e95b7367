// The assembly relations' rows of the factory's routing tables.

#include "asmmodel/constraints.h"
#include "asmmodel/qbind/qbind.h"
#include "assembly/constraints/constraints.h"
#include "assembly/joints/joints.h"
#include "assembly/patterns/patterns.h"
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

HRESULT AnswerWithLayoutConstraint(const KxObjectRequest& request,
                                   RDxCompositeAssyConstraint& composite) {
  const auto constraints = request.factory.PerDocument<CKxAssemblyConstraints>();
  KX_REQUIRE(constraints, E_FAIL);
  return constraints->GetOrCreateLayoutConstraintObject(composite, request.context, request.iid,
                                                        request.result);
}

// A layout constraint, or else what the qBind results make of it: a composite that halves made
// is a composite result, any other declines.
HRESULT AnswerWithCompositeConstraint(const KxObjectRequest& request) {
  auto* composite = request.ObjectAs<RDxCompositeAssyConstraint>();
  KX_REQUIRE(composite, E_UNEXPECTED);
  if (composite->IsLayoutConstraint())
    return AnswerWithLayoutConstraint(request, *composite);
  return AnswerWithqBindResult(request);
}

// The same for a composite picked as an aspect, where a composite that is neither is unexpected.
HRESULT AnswerWithCompositeAspect(const KxObjectRequest& request) {
  auto* composite = request.ObjectAs<RDxCompositeAssyConstraint>();
  KX_REQUIRE(composite, E_UNEXPECTED);
  if (composite->IsLayoutConstraint())
    return AnswerWithLayoutConstraint(request, *composite);
  KX_REQUIRE(KxIsA<RDxCompositeQBindConstraint>(composite), E_UNEXPECTED);
  return AnswerWithqBindResult(request);
}

HRESULT AnswerWithPattern(const KxObjectRequest& request) {
  auto* pattern = request.ObjectAs<RDxComponentPattern>();
  if (!pattern)
    return S_FALSE;
  const CComPtr<CKxOccurrencePatterns> patterns =
      request.factory.PerDocument<CKxOccurrencePatterns>();
  KX_REQUIRE(patterns, E_OUTOFMEMORY);
  return patterns->GetOrCreatePatternObject(*pattern, request.context, request.iid, request.result);
}

HRESULT AnswerWithPatternElement(const KxObjectRequest& request) {
  KX_REQUIRE(request.object, E_FAIL);
  const CComPtr<CKxOccurrencePatterns> patterns =
      request.factory.PerDocument<CKxOccurrencePatterns>();
  KX_REQUIRE(patterns, E_OUTOFMEMORY);
  return patterns->GetOrCreateElementObject(*request.object, request.context, request.iid,
                                            request.result);
}

constexpr KxRoute kByReference[] = {
    {kAssemblyConstraint, AnswerWithConstraint, kGenericWhenDeclined},
    {kNativeAssemblyConstraint, AnswerWithConstraint, kGenericWhenDeclined | kDirectOnly},
    {kCompositeConstraint, AnswerWithCompositeConstraint, kGenericWhenDeclined | kDirectOnly},
    {kJoint, AnswerWithJoint, kGenericWhenDeclined},
    {kOccurrencePattern, AnswerWithPattern, kGenericWhenDeclined},
    {kOccurrenceMirrorPattern, AnswerWithPattern},
    {kOccurrencePatternElement, AnswerWithPatternElement},
    {kqBindDefinition, AnswerWithqBindDefinition},
};

constexpr KxRoute kIdentified[] = {
    {kOccurrencePatternElement, AnswerWithPatternElement},
    {kqBindDefinition, AnswerWithqBindDefinition},
};

constexpr KxRoute kAspects[] = {
    {kCompositeConstraint, AnswerWithCompositeAspect, kDeclineIsSuccess},
    {kqBindResult, AnswerWithqBindResult, kDeclineIsSuccess},
};

}  // namespace assembly_routes

const KxAreaRoutes kAssemblyRoutes = {
    .byReference = assembly_routes::kByReference,
    .identified = assembly_routes::kIdentified,
    .aspects = assembly_routes::kAspects,
};
