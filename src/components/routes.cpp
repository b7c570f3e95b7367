// The rows of the factory's routing tables for the components that bring other documents in.

#include "compmodel/derived_components.h"
#include "compmodel/newer_release.h"
#include "components/derived/derived_part_components.h"
#include "components/derived_assembly/derived_assembly_components.h"
#include "components/imported/imported_components.h"
#include "components/newer/future_parts.h"
#include "core/factory/private_factory.h"
#include "core/factory/routes/areas.h"

namespace component_routes {

using namespace KxCodes;

// One request code covers both kinds of derived part; the synchronizer on the node tells them
// apart. The newer-release kind has to be caught first, or it would be wrapped as an ordinary
// component.
HRESULT AnswerWithDerivedPart(const KxObjectRequest& request) {
  auto* part = request.ObjectAs<RDxDerivedPart>();
  if (part && RDxFutureDerivedSynchronizer::Of(*part)) {
    const CComPtr<CKxDerivedFuturePartComponents> future =
        KxGetDerivedFuturePartComponents(request.factory);
    KX_REQUIRE(future, E_FAIL);
    return future->GetComponentObject(part, request.context, request.iid, request.result);
  }
  const CComPtr<CKxDerivedPartComponents> components = KxGetDerivedPartComponents(request.factory);
  // A request whose object is no derived part skips the branch above and is refused here.
  KX_REQUIRE(part && components, E_FAIL);
  return components->GetComponentObject(part, request.context, request.iid, request.result);
}

// Two rows lead here, derived assemblies and shrinkwraps, so the object behind either code must be
// an RDxDerivedAssembly; another gets E_FAIL.
HRESULT AnswerWithDerivedAssembly(const KxObjectRequest& request) {
  auto* derived = request.ObjectAs<RDxDerivedAssembly>();
  KX_REQUIRE(derived, E_FAIL);
  return KxGetDerivedAssemblyObject(request.factory, derived, request.context, request.iid,
                                    request.result);
}

// The collector and the collection are tested together, so a wrong object and a missing collection
// give the same E_FAIL.
HRESULT AnswerWithImport(const KxObjectRequest& request) {
  auto* collector = request.ObjectAs<RDxAssociativeImportedCollector>();
  const CComPtr<CKxImportedComponents> components = KxGetImportedComponents(request.factory);
  KX_REQUIRE(collector && components, E_FAIL);
  return components->GetComponentObject(collector, request.context, request.iid, request.result);
}

// Each row pairs an object code with the function that answers it. A function added here must
// check the type of the request's object itself, as these do.
constexpr KxRoute kByReference[] = {
    {kDerivedPart, AnswerWithDerivedPart},
    {kDerivedAssembly, AnswerWithDerivedAssembly},
    {kShrinkwrap, AnswerWithDerivedAssembly},
    {kImportedComponent, AnswerWithImport},
};

}  // namespace component_routes

const KxAreaRoutes kComponentRoutes = {
    .byReference = component_routes::kByReference,
};
