// The rows of the factory's routing tables for the components that bring other documents in.

#include "core/factory/routes/areas.h"
#include "core/not_yet_available.h"

namespace component_routes {

using namespace KxCodes;

HRESULT AwaitComponents(const KxObjectRequest&) {
  return KxNotYetAvailable("components");
}

constexpr KxRoute kByReference[] = {
    {kDerivedPart, AwaitComponents},
    {kDerivedAssembly, AwaitComponents},
    {kShrinkwrap, AwaitComponents},
    {kImportedComponent, AwaitComponents},
};

}  // namespace component_routes

const KxAreaRoutes kComponentRoutes = {
    .byReference = component_routes::kByReference,
};
