#pragma once

#include "assembly/features/patterns/pattern_feature.h"
#include "features/patterns/mirror/mirror_feature.h"

extern template class CKxMirrorFeatureOf<CKxAssemblyPartFeatureBase>;

// A mirror that an assembly makes of its own features, seen directly or through an occurrence. It
// reads its plane and values from its primitive as a part's mirror reads its own, keeps what it
// was made with, and suppresses its elements.
class CKxAssemblyMirrorFeature final : public CKxMirrorFeatureOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxMirrorFeatureOf::CKxMirrorFeatureOf;

  HRESULT AddParticipant(ComponentOccurrence* occurrence) override {
    return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
  }
  // The host makes no images of an assembly's features.
  HRESULT get_MirroredObjects(ObjectsEnumerator**) override { return E_NOTIMPL; }
};
