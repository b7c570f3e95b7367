#pragma once

#include "core/automation.h"
#include "features/patterns/base/pattern_definition.h"
#include "idl/features/patterns/mirror.h"
#include "idl/features/patterns/mirror_serve.h"

// The definition of a mirror as it is: it reads the mirror of its owner, and edits it.
class CKxMirrorFeatureDefinition final
    : public KxServe<MirrorFeatureDefinition, CKxPatternDefinitionBase,
                     KxAutomation<CKxPatternDefinitionBase, MirrorFeatureDefinition>> {
  using Served = KxServe<MirrorFeatureDefinition, CKxPatternDefinitionBase,
                         KxAutomation<CKxPatternDefinitionBase, MirrorFeatureDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kMirrorFeatureDefinitionObject; }

  HRESULT get_MirrorPlane(IDispatch** plane) override;
  HRESULT put_MirrorPlane(IDispatch* plane) override;
  HRESULT get_RemoveOriginal(VARIANT_BOOL* remove) override;
  HRESULT put_RemoveOriginal(VARIANT_BOOL remove) override;
  HRESULT Copy(MirrorFeatureDefinition** copy) override;
};

// The definition of a mirror yet to be made; the collection's Add reads it.
class CKxTransientMirrorFeatureDefinition final
    : public KxServe<MirrorFeatureDefinition, CKxTransientPatternDefinitionBase,
                     KxAutomation<CKxTransientPatternDefinitionBase, MirrorFeatureDefinition>> {
  using Served = KxServe<MirrorFeatureDefinition, CKxTransientPatternDefinitionBase,
                         KxAutomation<CKxTransientPatternDefinitionBase, MirrorFeatureDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kMirrorFeatureDefinitionObject; }

  // Its own answer to IsPatternOfPart, which only a copy sets.
  void SetOwnPatternOfPart(bool ofPart) { patternOfPart_ = ofPart; }

  HRESULT get_IsPatternOfPart(VARIANT_BOOL* ofPart) override;
  HRESULT get_MirrorPlane(IDispatch** plane) override;
  HRESULT put_MirrorPlane(IDispatch* plane) override;
  HRESULT get_RemoveOriginal(VARIANT_BOOL* remove) override;
  HRESULT put_RemoveOriginal(VARIANT_BOOL remove) override;
  HRESULT Copy(MirrorFeatureDefinition** copy) override;

 private:
  CComPtr<IDispatch> plane_;
  bool patternOfPart_ = false;
  bool removeOriginal_ = false;
};
