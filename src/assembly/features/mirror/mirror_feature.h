#pragma once

#include "assembly/features/patterns/pattern_feature.h"
#include "features/patterns/mirror/mirror_feature.h"

extern template class CKxMirrorFeatureOf<CKxAssemblyPartFeatureBase>;

// A mirror that an assembly makes of its own features, seen directly or through an occurrence. It
// reads its plane and values from its primitive as a part's mirror reads its own, keeps what it
// was made with, and suppresses its elements. What a part's mirror tells of the bodies and
// surfaces that it makes has no meaning here, and no edit is taken: those members answer that
// they are not implemented, whatever they are given.
class CKxAssemblyMirrorFeature final : public CKxMirrorFeatureOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxMirrorFeatureOf::CKxMirrorFeatureOf;

  HRESULT AddParticipant(ComponentOccurrence* occurrence) override {
    return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
  }
  // The host makes no images of an assembly's features.
  HRESULT get_MirroredObjects(ObjectsEnumerator**) override { return E_NOTIMPL; }

  HRESULT put_PatternedFeatures(ObjectCollection*) override { return E_NOTIMPL; }
  HRESULT put_MirrorPlane(IDispatch*) override { return E_NOTIMPL; }
  HRESULT put_CreationMethod(LONG) override { return E_NOTIMPL; }
  HRESULT get_SurfaceBodiesFlag(VARIANT_BOOL* flag) override { return NotImplemented(flag); }
  HRESULT put_SurfaceBodiesFlag(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_SurfaceFeaturesFlag(VARIANT_BOOL* flag) override { return NotImplemented(flag); }
  HRESULT put_SurfaceFeaturesFlag(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_CreateNewSolids(VARIANT_BOOL* flag) override { return NotImplemented(flag); }
  HRESULT put_CreateNewSolids(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT put_Definition(MirrorFeatureDefinition*) override { return E_NOTIMPL; }

 private:
  static HRESULT NotImplemented(VARIANT_BOOL* flag) {
    if (flag) {
      *flag = VARIANT_FALSE;
    }
    return E_NOTIMPL;
  }
};
