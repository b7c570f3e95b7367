#pragma once

#include "apikit/file_references.h"
#include "apikit/host_object.h"

// The application's objects for nodes of its documents, one for each node while it is held. It
// keeps nothing itself, so that any number of them agree.
class CKxDocViewFactory final : public KxHostObject<IKxDocViewFactory> {
 public:
  HRESULT GetNodeObject(RSeIDed& node, REFIID iid, void** result) override;
};
