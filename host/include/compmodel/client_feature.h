#pragma once

#include "basekit/guid.h"
#include "paramcore/browser_collector.h"
#include "platform/interface_id.h"

// A feature that an add-in composes of other objects.
class KX_HOST_API RDxClientFeature : public RDxBrowserCollector {
  RSE_OBJECT(RDxClientFeature, RDxBrowserCollector);

  static constexpr UTxGUID g_guid = KxGuid("DE7524BE-BDC3-45B0-A264-B104554753A2");

  // What it stands on without having collected it.
  const RDxNodes& GetDependencyObjects() const { return Dependencies(); }
};

// Marks a node as belonging to a client feature.
class KX_HOST_API RDxBrowserClientFeatureChildAttribute : public RDxBrowserCollectorChildAttribute {
  RSE_OBJECT(RDxBrowserClientFeatureChildAttribute, RDxBrowserCollectorChildAttribute);

  using RDxBrowserCollectorChildAttribute::RDxBrowserCollectorChildAttribute;
};

// Passes on to its dependents what a client feature gives them.
class KX_HOST_API RDxClientFeatureCopier : public RDxConstraint {
  RSE_OBJECT(RDxClientFeatureCopier, RDxConstraint);

  // The one that it depends on, or null.
  RDxClientFeature* GetClientFeature() const;
};
