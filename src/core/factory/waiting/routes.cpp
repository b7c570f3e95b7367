// The rows of the areas that are not built yet, and what they answer. Whoever builds an area
// moves its rows into a routes file of the area's own folder (see `routes/areas.h`). No area
// waits for its rows now.

#include "core/factory/routes/areas.h"

const KxAreaRoutes kWaitingAreaRoutes = {};
