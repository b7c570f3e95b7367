#pragma once

#include "paramcore/fragment.h"
#include "paramcore/object.h"
#include "platform/export.h"

// An object that contains a fragment of nodes. The root of every document's model is one.
class KX_HOST_API RDxComplexTemplate : public RDxObject {
  RSE_OBJECT(RDxComplexTemplate, RDxObject);

  // The fragment that it contains.
  RDxFragment* GetFragment() const final { return fragment_; }

 protected:
  void OnCreated() override;

 private:
  RDxFragment* fragment_ = nullptr;
};
