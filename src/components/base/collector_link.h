#pragma once

#include "idl/common.h"

class RDxDerivedCollector;
class RDxNode;

// Whether a derived part or assembly still follows the document it was made from: not while its
// link is broken or disabled.
bool KxIsLinkedToFile(const RDxDerivedCollector& link);

// The health of a derived part or assembly as its link gives it. A collector whose derived flag is
// 1 answers as a component of no kind would; suppression, and then the stop node, outweigh the
// link.
HealthStatusEnum KxLinkHealthOf(const RDxNode& node, const RDxDerivedCollector& link);

template <class Collector>
HealthStatusEnum KxLinkHealthOf(const Collector& collector) {
  return KxLinkHealthOf(collector, collector);
}
