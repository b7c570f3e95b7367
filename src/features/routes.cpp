// The part features' rows of the factory's routing tables. Each kind of feature is a row of
// `hub/feature_kinds.cpp` instead.

#include "core/factory/routes/areas.h"
#include "core/factory/routes/part_features.h"
#include "features/sheetmetal/aside/aside_definitions.h"

namespace part_feature_routes {

using namespace KxCodes;
using enum KxRoute::Option;

constexpr KxRoute kByReference[] = {
    {kEndOfFeatures, KxAnswerWithEndOfFeatures, kDirectOnly},
    {kFeature, KxAnswerWithFeature},
    {kFeatureOfPartOrAssembly, KxAnswerWithFeature},
    {kRuledSurfaceFeature, KxAnswerWithFeature},
    {kASide, KxAnswerWithASide},
};

constexpr KxRoute kIdentified[] = {
    {kFeatureDimension, KxAnswerWithFeatureDimension},
};

constexpr KxRoute kAspects[] = {
    {kPath, KxAnswerWithPath},
    {kFeaturePatternElement, KxAnswerWithPatternElement, kDeclineIsSuccess},
};

}  // namespace part_feature_routes

const KxAreaRoutes kPartFeatureRoutes = {
    .byReference = part_feature_routes::kByReference,
    .identified = part_feature_routes::kIdentified,
    .aspects = part_feature_routes::kAspects,
};
