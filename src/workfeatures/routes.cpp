// The work features' rows of the factory's routing tables.

#include "core/factory/routes/areas.h"
#include "core/factory/routes/work_features.h"

namespace work_feature_routes {

using namespace KxCodes;

constexpr KxRoute kByReference[] = {
    {kWorkPlane, KxAnswerWithWorkPlane},
    {kWorkAxis, KxAnswerWithWorkAxis},
    {kWorkPoint, KxAnswerWithWorkPoint},
    {kWorkSurface, KxAnswerWithWorkSurface},
    {kCoordinateSystem, KxAnswerWithCoordinateSystem},
};

// Also for a construction feature, which no reference leads to.
constexpr KxRoute kByNodeId[] = {
    {kWorkPlane, KxAnswerWithWorkPlane},
    {kWorkAxis, KxAnswerWithWorkAxis},
    {kWorkPoint, KxAnswerWithWorkPoint},
};

}  // namespace work_feature_routes

const KxAreaRoutes kWorkFeatureRoutes = {
    .byReference = work_feature_routes::kByReference,
    .byNodeId = work_feature_routes::kByNodeId,
};
