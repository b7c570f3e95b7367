#pragma once

#include "basekit/guid.h"
#include "paramcore/node.h"
#include "platform/interface_id.h"

class RDxClientFeature;
class RSeDatabase;

// What a document says about the nodes that client features group. `KxGetInterface` of any of
// its nodes finds this.
class IFxClientFeature {
 public:
  static constexpr UTxGUID kId = KxGuid("4F0C7B1E-2A7D-4C55-9E3B-8D1A6C2F5B90");

  virtual ~IFxClientFeature() = default;

  // The nodes that the feature groups, in browser order.
  virtual HRESULT ListNodes(const RDxClientFeature& feature, RDxNodes& nodes) const = 0;
  // Whether a node may become an element: one shown in the browser that no group holds yet and
  // that is not the end-of-features marker.
  virtual bool AcceptsNode(const RDxNode& node) const = 0;
  // Whether the run between two sibling nodes, given in either order, may become the elements
  // of one feature: every node of it, both ends included, is accepted.
  virtual bool AcceptsRange(const RDxNode& first, const RDxNode& last) const = 0;
  // Whether the part features of the document answer for the feature, rather than those of an
  // assembly.
  virtual bool IsPartClientFeature(const RDxClientFeature& feature) const = 0;
};

// Gives a database of a part or an assembly its client-feature service.
KX_HOST_API void KxAddClientFeatureService(RSeDatabase& database);
