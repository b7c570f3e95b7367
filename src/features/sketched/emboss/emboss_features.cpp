#include "features/sketched/emboss/emboss_features.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/measures.h"
#include "core/arguments/variants.h"
#include "features/sketched/emboss/emboss_feature.h"
#include "idl/sketch/profiles.h"

HRESULT CKxEmbossFeatures::Add(EmbossTypeEnum type, Profile* profile, const VARIANT& depth,
                               LONG direction, const VARIANT& taper, const VARIANT* wrapFace,
                               EmbossFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"profile", KxArgumentFault::kNotGiven));
  RDxProfile* closed = nullptr;
  KX_TRY(KxRequireEmbossDirection(type, direction, L"direction"));
  KX_TRY(KxReadClientsEmbossProfile(Factory(), profile, L"profile", closed));
  KxEmbossShape shape;
  KX_TRY(KxReadEmbossShape(type, depth, direction, wrapFace, shape));
  if (!KxIsMissing(taper)) {
    double angle = 0;
    KX_TRY(KxConvertVariant(taper, angle));
    shape.taper = angle;
  }
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(GetFeatureCreator(creator));
  RDxFeature* emboss = nullptr;
  KX_TRY(creator->Embosses().CreateEmboss(closed, shape, emboss));
  return WrapNewFeature(emboss, result, E_INVALIDARG);
}

HRESULT CKxEmbossFeatures::AddKind1(Profile* profile, VARIANT depth,
                                    PartFeatureExtentDirectionEnum direction, VARIANT taper,
                                    VARIANT wrapFace, EmbossFeature** result) {
  return KxNameTheRefusedMeasure(
      Factory(), Add(kRaisedEmboss, profile, depth, direction, taper, &wrapFace, result),
      {{L"depth", depth, RDxUnitKind::kLength}, {L"taper", taper, RDxUnitKind::kAngle}});
}

HRESULT CKxEmbossFeatures::AddKind2(Profile* profile, VARIANT depth,
                                    PartFeatureExtentDirectionEnum direction, VARIANT taper,
                                    VARIANT wrapFace, EmbossFeature** result) {
  return KxNameTheRefusedMeasure(
      Factory(), Add(kSunkenEmboss, profile, depth, direction, taper, &wrapFace, result),
      {{L"depth", depth, RDxUnitKind::kLength}, {L"taper", taper, RDxUnitKind::kAngle}});
}

HRESULT CKxEmbossFeatures::AddKind3(Profile* profile, VARIANT depth,
                                    PartFeatureExtentDirectionEnum direction, VARIANT taper,
                                    EmbossFeature** result) {
  return KxNameTheRefusedMeasure(
      Factory(), Add(kSketchPlaneEmboss, profile, depth, direction, taper, nullptr, result),
      {{L"depth", depth, RDxUnitKind::kLength}, {L"taper", taper, RDxUnitKind::kAngle}});
}
