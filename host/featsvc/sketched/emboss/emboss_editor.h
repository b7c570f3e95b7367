#pragma once

#include "featsvc/sketched/emboss_operations.h"

// Carries out the emboss operations.
class KxEmbossEditor final : public IKxEmbossOperations {
 public:
  HRESULT CreateEmboss(RSeIDed* profile, const KxEmbossShape& shape, RDxFeature*& emboss) override;
  HRESULT RedefineEmboss(RDxFeature& emboss, const KxEmbossShape& shape) override;
  HRESULT SetEmbossDirection(RDxFeature& emboss, LONG direction) override;
  HRESULT SetEmbossProfile(RDxFeature& emboss, RSeIDed* profile) override;
  HRESULT SetEmbossWrapFace(RDxFeature& emboss, const MIxFACE& face) override;
  HRESULT SetEmbossStyleName(RDxFeature& emboss, const std::wstring& name) override;
};
