// The parameters' rows of the factory's routing tables.

#include "core/factory/routes/areas.h"
#include "core/factory/routes/parameters.h"

namespace parameter_routes {

using namespace KxCodes;
using enum KxRoute::Option;

constexpr KxRoute kByReference[] = {
    {kParameter, KxAnswerWithParameter, kDirectOnly},
    {kDerivedParameterTable, KxAnswerWithDerivedParameterTable, kInContextOnly},
};

constexpr KxRoute kAspects[] = {
    {kDerivedParameterTable, KxAnswerWithDerivedParameterTable},
};

constexpr KxRoute kPickedObjects[] = {
    {kParameterTable, KxAnswerWithParameterTable},
};

}  // namespace parameter_routes

const KxAreaRoutes kParameterRoutes = {
    .byReference = parameter_routes::kByReference,
    .aspects = parameter_routes::kAspects,
    .pickedObjects = parameter_routes::kPickedObjects,
};
