// The sketches' rows of the factory's routing tables.

#include "core/factory/routes/areas.h"
#include "core/factory/routes/profiles.h"
#include "core/factory/routes/sketch_items.h"
#include "core/factory/routes/sketch_patterns.h"
#include "core/factory/routes/sketches.h"

namespace sketch_routes {

using namespace KxCodes;
using enum KxRoute::Option;

// Rows that pair a kind of reference with the function that answers for it. Both constraint codes
// share one function, but the native code adds kDirectOnly to its options; options combine as bit
// flags.
constexpr KxRoute kByReference[] = {
    {kPlanarSketch, KxAnswerWithPlanarSketch},
    {kSketchGeometry, KxAnswerWithSketchGeometry, kGenericWhenDeclined},
    {kProfile, KxAnswerWithProfile, kGenericWhenDeclined},
    {kProjectedCut, KxAnswerWithProjectedCut},

    {kSketchConstraint, KxAnswerWithSketchConstraint, kGenericWhenDeclined},
    {kNativeSketchConstraint, KxAnswerWithSketchConstraint, kGenericWhenDeclined | kDirectOnly},
    {kSketchImage, KxAnswerWithSketchImage},
    {kSketchPattern, KxAnswerWithSketchPattern, kDirectOnly},
    {kTextBox, KxAnswerWithTextBox},
    {kBlockDefinition, KxAnswerWithBlockDefinition},
};

// Images and text boxes appear here as well as above with the same functions, so a change of
// function concerns both tables.
constexpr KxRoute kAspects[] = {
    {kSketchImage, KxAnswerWithSketchImage},
    {kBlock, KxAnswerWithSketchBlock},
    {kTextBox, KxAnswerWithTextBox},
};

constexpr KxRoute kPickedObjects[] = {
    {kProfilePath, KxAnswerWithProfilePath},
    {kProfileEntity, KxAnswerWithProfileEntity},
};

}  // namespace sketch_routes

// The members refer to the tables without copying them, which works because the arrays have static
// storage. Designated initialisers must follow the order in which the members are declared.
const KxAreaRoutes kSketchRoutes = {
    .byReference = sketch_routes::kByReference,
    .aspects = sketch_routes::kAspects,
    .pickedObjects = sketch_routes::kPickedObjects,
};
