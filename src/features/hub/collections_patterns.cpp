// The collection of each kind of the patterns, mirrors, moves and face edits.

#include "features/hub/part_features.h"
#include "features/patterns/base/base_feature.h"
#include "features/patterns/bend_part/bend_part_feature.h"
#include "features/patterns/circular/circular_feature.h"
#include "features/patterns/combine/combine_feature.h"
#include "features/patterns/core_cavity/core_cavity_feature.h"
#include "features/patterns/delete_face/delete_face_feature.h"
#include "features/patterns/mirror/mirror_feature.h"
#include "features/patterns/move/move_feature.h"
#include "features/patterns/move_face/move_face_feature.h"
#include "features/patterns/plastic/plastic_features.h"
#include "features/patterns/rectangular/rectangular_feature.h"
#include "features/patterns/reference/reference_feature.h"
#include "features/patterns/replace_face/replace_face_feature.h"
#include "features/patterns/sketch_driven/sketch_driven_feature.h"

HRESULT CKxPartFeatures::get_CircularPatternFeatures(CircularPatternFeatures** result) {
  return KxHandOut(GetCollection<CKxCircularPatternFeatures>(), result);
}

HRESULT CKxPartFeatures::get_DeleteFaceFeatures(DeleteFaceFeatures** result) {
  return KxHandOut(GetCollection<CKxDeleteFaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MirrorFeatures(MirrorFeatures** result) {
  return KxHandOut(GetCollection<CKxMirrorFeatures>(), result);
}

HRESULT CKxPartFeatures::get_BaseFeatures(NonParametricBaseFeatures** result) {
  return KxHandOut(GetCollection<CKxBaseFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RectangularPatternFeatures(RectangularPatternFeatures** result) {
  return KxHandOut(GetCollection<CKxRectangularPatternFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SketchDrivenPatternFeatures(SketchDrivenPatternFeatures** result) {
  return KxHandOut(GetCollection<CKxSketchDrivenPatternFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ReplaceFaceFeatures(ReplaceFaceFeatures** result) {
  return KxHandOut(GetCollection<CKxReplaceFaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_ReferenceFeatures(ReferenceFeatures** result) {
  return KxHandOut(GetCollection<CKxReferenceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MoveFaceFeatures(MoveFaceFeatures** result) {
  return KxHandOut(GetCollection<CKxMoveFaceFeatures>(), result);
}

HRESULT CKxPartFeatures::get_BendPartFeatures(BendPartFeatures** result) {
  return KxHandOut(GetCollection<CKxBendPartFeatures>(), result);
}

HRESULT CKxPartFeatures::get_CombineFeatures(CombineFeatures** result) {
  return KxHandOut(GetCollection<CKxCombineFeatures>(), result);
}

HRESULT CKxPartFeatures::get_MoveFeatures(MoveFeatures** result) {
  return KxHandOut(GetCollection<CKxMoveFeatures>(), result);
}

HRESULT CKxPartFeatures::get_BossFeatures(BossFeatures** result) {
  return KxHandOut(GetCollection<CKxBossFeatures>(), result);
}

HRESULT CKxPartFeatures::get_GrillFeatures(GrillFeatures** result) {
  return KxHandOut(GetCollection<CKxGrillFeatures>(), result);
}

HRESULT CKxPartFeatures::get_LipFeatures(LipFeatures** result) {
  return KxHandOut(GetCollection<CKxLipFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RestFeatures(RestFeatures** result) {
  return KxHandOut(GetCollection<CKxRestFeatures>(), result);
}

HRESULT CKxPartFeatures::get_RuleFilletFeatures(RuleFilletFeatures** result) {
  return KxHandOut(GetCollection<CKxRuleFilletFeatures>(), result);
}

HRESULT CKxPartFeatures::get_SnapFitFeatures(SnapFitFeatures** result) {
  return KxHandOut(GetCollection<CKxSnapFitFeatures>(), result);
}

HRESULT CKxPartFeatures::get_CoreCavityFeatures(CoreCavityFeatures** result) {
  return KxHandOut(GetCollection<CKxCoreCavityFeatures, KxKeep::kWhileInUse>(), result);
}
