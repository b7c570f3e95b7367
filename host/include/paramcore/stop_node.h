#pragma once

#include "paramcore/node.h"
#include "platform/export.h"

// The end-of-features marker of a fragment. What lies below it in the browser is rolled back.
class KX_HOST_API RDxStopNode : public RDxNode {
  RSE_OBJECT(RDxStopNode, RDxNode);

  static constexpr LONG kTypeCode = 0x5014600;

  LONG GetTypeCode() const override { return kTypeCode; }

  // Each refreshes the nodes that the marker passes. E_INVALIDARG for a node that the browser of
  // this fragment does not show.
  HRESULT MoveBefore(const RDxNode& node);
  HRESULT MoveAfter(const RDxNode& node);
  void MoveToEnd();

 private:
  HRESULT MoveBeside(const RDxNode& node, bool after);
  void MoveToGap(std::size_t gap);
};
