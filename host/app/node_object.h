#pragma once

#include "apikit/database.h"
#include "apikit/get_value.h"
#include "apikit/gone.h"
#include "apikit/host_object.h"
#include "apikit/object_support.h"
#include "objpaths/pathed_object.h"

// An automation object of the host that stands for one node, and fails while that is gone.
template <class Node, class Primary, class... Markers>
class KxHostNodeObject : public KxHostObject<Primary, _IKxObjectSupport, Markers...> {
 public:
  explicit KxHostNodeObject(Node& node) : node_(&node) {}

  HRESULT GetObject(KxObjectHandle* result) override {
    KX_CLEAR_OUT(result);
    return node_ ? KxGetValue(KxObjectHandle(node_), result) : KxFailGone();
  }

  HRESULT GetPathedObject(FBxPathedObject* result) override {
    KX_CLEAR_OUT(result);
    return node_ ? KxGetValue(FBxPathedObject(FBxIDedObject(node_)), result) : KxFailGone();
  }

  HRESULT GetDatabaseInterface(IUnknown** result) override {
    return KxHandOut(KxDocumentOf(RSe::DatabaseOf(node_)), result);
  }

  const GUID* GetTypeGuid() override { return &IidOf<Primary>(); }

 protected:
  // The first line of a member that needs the node.
  HRESULT RequireNode() const { return node_ ? S_OK : KxFailGone(); }

  const RSeRef<Node> node_;
};
