#include "paramcore/browser_collector.h"

#include "paramcore/browser_order.h"
#include "paramcore/browser_util.h"

RSE_DEFINE_OBJECT(RDxBrowserCollectorChildAttribute);
RSE_DEFINE_OBJECT(RDxBrowserCollector);

RDxBrowserCollectorChildAttribute::RDxBrowserCollectorChildAttribute(RDxBrowserCollector* parent)
    : parent_(parent) {}

RDxBrowserCollector* RDxBrowserCollectorChildAttribute::GetParent() const {
  return parent_.As<RDxBrowserCollector>();
}

RDxNodes RDxBrowserCollector::GetChildren() const {
  return RDxBrowserUtil::GetBrowserChildren(*this);
}

void RDxBrowserCollector::Adopt(RDxNode& child) {
  RDxBrowserUtil::MoveEntry(child, nullptr, this);
}
