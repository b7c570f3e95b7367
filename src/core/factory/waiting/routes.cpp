// The rows of the areas that are not built yet, and what they answer. Whoever builds an area
// moves its rows into a routes file of the area's own folder (see `routes/areas.h`).

#include "annotations/core/waiting.h"
#include "core/factory/routes/areas.h"
#include "core/not_yet_available.h"

namespace waiting_routes {

using namespace KxCodes;
using enum KxRoute::Option;

HRESULT AwaitDimensionsAndGdt(const KxObjectRequest&) {
  return KxNotYetAvailable(kDimensionsAndGdt);
}

constexpr KxRoute kByReference[] = {
    {kDatumFeature, AwaitDimensionsAndGdt},
};

}  // namespace waiting_routes

const KxAreaRoutes kWaitingAreaRoutes = {
    .byReference = waiting_routes::kByReference,
};
