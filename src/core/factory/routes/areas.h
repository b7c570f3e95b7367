#pragma once

#include <span>

#include "core/factory/routes/route.h"

// The rows that one area adds to each of the factory's routing tables. An area keeps them in a
// file of its own folder; `areas.cpp` lists the areas in the order that their rows are tried.
struct KxAreaRoutes {
  std::span<const KxRoute> byReference = {};    // A model object, by its type code.
  std::span<const KxRoute> byNodeId = {};       // What a pick names by an integer id.
  std::span<const KxRoute> identified = {};     // An identified object, by the type of the pick.
  std::span<const KxRoute> aspects = {};        // An aspect of a design-model object, by the pick.
  std::span<const KxRoute> pickedObjects = {};  // What only a pick can name, by its own type code.
  std::span<const KxRoute> byTextId = {};       // What a pick names by a text, by the pick's type.
};

using KxRoutingTable = std::span<const KxRoute> KxAreaRoutes::*;

// The first row of the table, area by area, that serves the code in the request's context.
const KxRoute* KxFindAreaRoute(KxRoutingTable table, LONG code, const KxObjectRequest& request);

// Each is defined in the area's own folder.
extern const KxAreaRoutes kTopologyRoutes;     // core/factory/routes/topology.cpp
extern const KxAreaRoutes kParameterRoutes;    // parameters/routes.cpp
extern const KxAreaRoutes kWorkFeatureRoutes;  // workfeatures/routes.cpp
extern const KxAreaRoutes kSketchRoutes;       // sketch/routes.cpp
extern const KxAreaRoutes kPartFeatureRoutes;  // features/routes.cpp
extern const KxAreaRoutes kSketch3dRoutes;     // sketch3d/routes.cpp
extern const KxAreaRoutes kAssemblyRoutes;     // assembly/routes.cpp
extern const KxAreaRoutes kAnnotationRoutes;   // annotations/routes.cpp
extern const KxAreaRoutes kComponentRoutes;    // components/routes.cpp
extern const KxAreaRoutes kTableDrivenRoutes;  // tabledriven/routes.cpp
extern const KxAreaRoutes kUnderlayRoutes;     // underlays/routes.cpp
