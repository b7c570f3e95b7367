#pragma once

#include "paramcore/attribute.h"
#include "paramcore/constraint.h"

class RDxBrowserCollector;

// Marks a node as the child of a collector.
class KX_HOST_API RDxBrowserCollectorChildAttribute : public RDxAttribute {
  RSE_OBJECT(RDxBrowserCollectorChildAttribute, RDxAttribute);

  explicit RDxBrowserCollectorChildAttribute(RDxBrowserCollector* parent);

  // Null while the collector is gone.
  RDxBrowserCollector* GetParent() const;

 private:
  const RSeFatTransactedRef parent_;
};

// A node that users see as one feature, with others gathered under it in the browser.
class KX_HOST_API RDxBrowserCollector : public RDxConstraint {
  RSE_OBJECT(RDxBrowserCollector, RDxConstraint);

  RDxNodes GetChildren() const;

  // Moves a node from the top level under this one, which the browser must show; what the browser
  // shows under the node stays there.
  template <class Attribute = RDxBrowserCollectorChildAttribute, class... Arguments>
  void Collect(RDxNode& child, const Arguments&... further) {
    child.AddAttribute<Attribute>(this, further...);
    Adopt(child);
  }

 private:
  void Adopt(RDxNode& child);
};
