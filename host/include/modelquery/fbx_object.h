#pragma once

#include "modelquery/entity.h"
#include "objpaths/object.h"
#include "platform/export.h"

// A body, face, loop, edge or vertex as something that can be picked.
class KX_HOST_API MIxFBxObject final : public FBxObject {
 public:
  explicit MIxFBxObject(const MIxENTITY& entity)
      : FBxObject(entity.GetTypeCode()), entity_(entity) {}

  FBxMajorType MajorType() const override { return FBxMajorType::kModeler; }
  RSeDatabase* Database() const override;
  const MIxFBxObject* MIxObj() const override { return this; }

  const MIxENTITY& Entity() const { return entity_; }

 private:
  MIxENTITY entity_;
};
