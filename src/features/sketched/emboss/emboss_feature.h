#pragma once

#include "dsgmodel/features/sketched/emboss.h"
#include "featsvc/sketched/emboss_operations.h"
#include "features/base/part_feature.h"
#include "idl/features/sketched/emboss.h"

// Readers of what clients give to embosses.

// E_FAIL for an object that stands for nothing or an open profile; E_INVALIDARG for another kind,
// or for a profile of another document than the factory's.
HRESULT KxReadEmbossProfile(const CCalvoraPvtFactory* factory, IUnknown* object,
                            RDxProfile*& profile);
// The same for a profile that a client gives: each refusal is E_INVALIDARG, and names the argument.
HRESULT KxReadClientsEmbossProfile(const CCalvoraPvtFactory* factory, IUnknown* object,
                                   std::wstring_view argument, RDxProfile*& profile);
// A face left out gives none. E_INVALIDARG, naming the wrap face, for what is no face that is
// planar or conical.
HRESULT KxReadOptionalWrapFace(const VARIANT& value, MIxFACE& face);

// E_INVALIDARG, naming the argument, for a code that is no direction, and for both directions of an
// emboss that is not one of the sketch plane.
HRESULT KxRequireEmbossDirection(EmbossTypeEnum type, LONG direction, std::wstring_view argument);

// The depth and the optional face of a new shape; each failure is E_INVALIDARG.
HRESULT KxReadEmbossShape(EmbossTypeEnum type, const VARIANT& depth, LONG direction,
                          const VARIANT* wrapFace, KxEmbossShape& shape);

// An emboss of a part, seen directly or through an occurrence.
class CKxEmbossFeature final : public CKxPartFeature<EmbossFeature, EmbossFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kEmbossFeatureProxyObject : kEmbossFeatureObject;
  }

  HRESULT ChangeToKind1(VARIANT depth, PartFeatureExtentDirectionEnum direction,
                        VARIANT wrapFace) override;
  HRESULT ChangeToKind2(VARIANT depth, PartFeatureExtentDirectionEnum direction,
                        VARIANT wrapFace) override;
  HRESULT ChangeToKind3(VARIANT depth, PartFeatureExtentDirectionEnum direction) override;
  HRESULT get_EmbossType(EmbossTypeEnum* type) override;
  HRESULT get_DepthParameter(Parameter** result) override;
  HRESULT get_Direction(PartFeatureExtentDirectionEnum* direction) override;
  HRESULT put_Direction(PartFeatureExtentDirectionEnum direction) override;
  HRESULT get_Profile(Profile** result) override;
  HRESULT put_Profile(Profile* profile) override;
  HRESULT get_SecondParameter(Parameter** result) override;
  HRESULT get_EmbossStyle(IDispatch** result) override;
  HRESULT put_EmbossStyle(IDispatch* style) override;
  HRESULT get_WrapFace(Face** result) override;
  HRESULT put_WrapFace(IDispatch* face) override;
  HRESULT get_WrapToFace(VARIANT_BOOL* value) override;
  HRESULT get_EmbossAppearance(Asset** result) override;
  HRESULT put_EmbossAppearance(Asset* appearance) override;
  HRESULT get_EmbossAppearanceSourceType(AppearanceSourceTypeEnum* source) override;
  HRESULT put_EmbossAppearanceSourceType(AppearanceSourceTypeEnum source) override;

 private:
  HRESULT ReadType(EmbossTypeEnum& type) const;
  HRESULT ChangeTo(EmbossTypeEnum type, const VARIANT& depth, LONG direction,
                   const VARIANT* wrapFace);
  HRESULT GetAppearanceName(std::wstring& name) const;
  HRESULT SetStyleName(const std::wstring& name);
};
