// The rows of the areas that are not built yet, and what they answer. Whoever builds an area
// moves its rows into a routes file of the area's own folder (see `routes/areas.h`).

#include "annotations/core/waiting.h"
#include "core/factory/routes/areas.h"
#include "core/not_yet_available.h"

namespace waiting_routes {

using namespace KxCodes;
using enum KxRoute::Option;

HRESULT AwaitUnderlays(const KxObjectRequest&) {
  return KxNotYetAvailable("underlays");
}

HRESULT AwaitTableDrivenDefinitions(const KxObjectRequest&) {
  return KxNotYetAvailable("table-driven definitions");
}

HRESULT AwaitDimensionsAndGdt(const KxObjectRequest&) {
  return KxNotYetAvailable(kDimensionsAndGdt);
}

constexpr KxRoute kByReference[] = {

    {kDwgUnderlay, AwaitUnderlays, kGenericWhenDeclined},
    {kPointCloud, AwaitUnderlays},

    {kDatum, AwaitDimensionsAndGdt},
    {kDatumFeature, AwaitDimensionsAndGdt},
    {kToleranceFeature, AwaitDimensionsAndGdt},
    {kToleranceFeatures, AwaitDimensionsAndGdt},
    {kDatumReferenceFrame, AwaitDimensionsAndGdt},
    {kDatumReferenceFrames, AwaitDimensionsAndGdt},
};

constexpr KxRoute kAspects[] = {
    {kPointCloudPoint, AwaitUnderlays},
    {kPointCloudPlane, AwaitUnderlays},

    {kqStampComponent, AwaitTableDrivenDefinitions, kDeclineIsSuccess},
};

constexpr KxRoute kPickedObjects[] = {
    {kDwgUnderlay, AwaitUnderlays},
};

}  // namespace waiting_routes

const KxAreaRoutes kWaitingAreaRoutes = {
    .byReference = waiting_routes::kByReference,
    .aspects = waiting_routes::kAspects,
    .pickedObjects = waiting_routes::kPickedObjects,
};
