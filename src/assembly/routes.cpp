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

// Casts the request's object to an assembly constraint and lets the document's constraints
// collection find or make its object. An object of another type fails with E_FAIL here, where the
// joint and pattern handlers decline with S_FALSE.
HRESULT AnswerWithConstraint(const KxObjectRequest& request) {
  auto* constraint = request.ObjectAs<RDxAssyConstraint>();
  KX_REQUIRE(constraint, E_FAIL);
  CComPtr<CKxAssemblyConstraints> constraints;
  KX_TRY(request.factory.PerDocument(constraints));
  return constraints->GetOrCreateConstraintObject(*constraint, request.context, request.iid,
                                                  request.result);
}

HRESULT AnswerWithJoint(const KxObjectRequest& request) {
  // The cast is only a test: the object goes on uncast to the joints collection. S_FALSE is a
  // decline and not an error, which the kJoint row pairs with kGenericWhenDeclined.
  if (!request.ObjectAs<RDxAssyJoint>())
    return S_FALSE;
  CComPtr<CKxAsmJoints> joints;
  KX_TRY(request.factory.PerDocument(joints));
  return joints->GetOrCreateJointObject(request.object, request.context, request.iid,
                                        request.result);
}

// Reached from kByReference and from kIdentified. Neither row carries an option for a decline, and
// an object that is no definition is E_FAIL.
HRESULT AnswerWithqBindDefinition(const KxObjectRequest& request) {
  auto* definition = request.ObjectAs<RDxCompInterfaceDefinition>();
  KX_REQUIRE(definition, E_FAIL);
  CComPtr<CKxqBindDefinitions> definitions;
  KX_TRY(request.factory.PerDocument(definitions));
  return definitions->GetOrCreateDefinitionObject(*definition, request.context, request.iid,
                                                  request.result);
}

// Passes the object on without a cast. Besides its own row among the aspects, this is the last
// step of both composite handlers, so what it returns is their answer too.
HRESULT AnswerWithqBindResult(const KxObjectRequest& request) {
  return request.factory.GetqBindResultObject(request.object, request.context, request.iid,
                                              request.result);
}

// Expects a composite that the caller has already cast and found to be a layout constraint;
// neither is tested again here.
HRESULT AnswerWithLayoutConstraint(const KxObjectRequest& request,
                                   RDxCompositeAssyConstraint& composite) {
  CComPtr<CKxAssemblyConstraints> constraints;
  KX_TRY(request.factory.PerDocument(constraints));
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
  // Without this check a composite that is neither would go on to the qBind results, and a decline
  // from there would fall under this row's kDeclineIsSuccess instead of being reported.
  KX_REQUIRE(KxIsA<RDxCompositeQBindConstraint>(composite), E_UNEXPECTED);
  return AnswerWithqBindResult(request);
}

HRESULT AnswerWithPattern(const KxObjectRequest& request) {
  auto* pattern = request.ObjectAs<RDxComponentPattern>();
  // No object and an object of another type both decline. The two pattern codes share this
  // handler, but only kOccurrencePattern has kGenericWhenDeclined.
  if (!pattern)
    return S_FALSE;
  CComPtr<CKxOccurrencePatterns> patterns;
  KX_TRY(request.factory.PerDocument(patterns));
  return patterns->GetOrCreatePatternObject(*pattern, request.context, request.iid, request.result);
}

HRESULT AnswerWithPatternElement(const KxObjectRequest& request) {
  // Only the presence of the object is checked; its type is left to the patterns collection.
  KX_REQUIRE(request.object, E_FAIL);
  CComPtr<CKxOccurrencePatterns> patterns;
  KX_TRY(request.factory.PerDocument(patterns));
  return patterns->GetOrCreateElementObject(*request.object, request.context, request.iid,
                                            request.result);
}

// Codes may share a handler and differ in options alone, as kAssemblyConstraint and
// kNativeAssemblyConstraint do in kDirectOnly, so such rows can't be merged.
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

// kCompositeConstraint has a stricter handler here than in kByReference; exchanging the two would
// change what an unexpected composite answers.
constexpr KxRoute kAspects[] = {
    {kCompositeConstraint, AnswerWithCompositeAspect, kDeclineIsSuccess},
    {kqBindResult, AnswerWithqBindResult, kDeclineIsSuccess},
};

}  // namespace assembly_routes

// Designated initializers must keep the order in which KxAreaRoutes declares its members.
const KxAreaRoutes kAssemblyRoutes = {
    .byReference = assembly_routes::kByReference,
    .identified = assembly_routes::kIdentified,
    .aspects = assembly_routes::kAspects,
};
