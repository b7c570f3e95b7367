#pragma once

#include "dsgmodel/body.h"
#include "paramcore/attribute.h"

// Marks a body as the copy of another that assembly features work on. The copy keeps the names of
// the entities that the features left alone.
class KX_HOST_API RDxSourceBodyAttribute : public RDxAttribute {
  RSE_OBJECT(RDxSourceBodyAttribute, RDxAttribute);

  explicit RDxSourceBodyAttribute(RDxBody* source) : source_(source) {}

  RDxBody* GetSource() const { return source_; }

 private:
  RSeRef<RDxBody> source_;
};

namespace AssemblyFeatureUtils {

// False when the entity's body is no copy. The match is null when the source has no such entity.
KX_HOST_API bool MatchEntityOnSourceBody(const MIxENTITY& entity, MIxENTITY& match);

}  // namespace AssemblyFeatureUtils
