#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/patterns/move_face/move_face_feature.h"

// A face move that an assembly makes on faces of the parts that its occurrences place, seen
// directly or through an occurrence. Its definition reads and edits the primitive as a part's
// move's definition does its own, and sees each face through the occurrence that names it.
class CKxAssemblyMoveFaceFeature final : public CKxMoveFaceOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxMoveFaceOf::CKxMoveFaceOf;
};
