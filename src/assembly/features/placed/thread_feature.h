#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/placed/thread/thread_feature.h"

extern template class CKxThreadOf<CKxAssemblyPartFeatureBase>;

// A thread that an assembly marks on a face of an occurrence, seen directly or through an
// occurrence. It reads its values from its primitive as a part's thread reads its own; its face
// is seen through the occurrence that the face's id names. It changes no body, so its faces in
// its participant are the faces that it marks.
class CKxAssemblyThreadFeature final : public CKxThreadOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxThreadOf::CKxThreadOf;

  HRESULT get_Faces(Faces** result) override { return get_ThreadFaces(result); }
  // The box of its faces, or of a partial thread's stretch, each as its occurrence places it,
  // moved by the context occurrence after.
  HRESULT get_RangeBox(Box** result) override;
};
