#include "core/factory/routes/areas.h"

namespace {

// An area whose codes overlap another's must come first where its rows should win.
constexpr const KxAreaRoutes* kAreas[] = {
    &kTopologyRoutes,    &kParameterRoutes,   &kWorkFeatureRoutes, &kSketchRoutes,
    &kPartFeatureRoutes, &kSketch3dRoutes,    &kAssemblyRoutes,    &kAnnotationRoutes,
    &kComponentRoutes,   &kTableDrivenRoutes, &kUnderlayRoutes,
};

}  // namespace

const KxRoute* KxFindAreaRoute(KxRoutingTable table, LONG code, const KxObjectRequest& request) {
  for (const KxAreaRoutes* area : kAreas) {
    if (const KxRoute* route = KxFindRoute(area->*table, code, request))
      return route;
  }
  return nullptr;
}
