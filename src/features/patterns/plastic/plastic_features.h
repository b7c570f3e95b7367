#pragma once

#include "dsgmodel/features/patterns/plastic/plastic.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// A feature of a plastic part, of the kind that `Plain` names, seen directly or through an
// occurrence. It has no members beyond those of every feature.
template <class Plain, class Proxy, LONG kCode, LONG kProxyCode>
class CKxPlasticFeature final : public CKxPartFeature<Plain, Proxy> {
 public:
  using CKxPlasticFeature::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override { return this->InContext() ? kProxyCode : kCode; }
};

// The features of one kind of a plastic part, which clients cannot add to.
template <class Automation, class Item, class Template, LONG kCode>
class CKxPlasticFeatures final : public KxFeatureCollection<Automation, Item, Template> {
 public:
  using CKxPlasticFeatures::KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kCode; }
};

// The six kinds, a row each.
using CKxBossFeature =
    CKxPlasticFeature<BossFeature, BossFeatureProxy, kBossFeatureObject, kBossFeatureProxyObject>;
using CKxBossFeatures =
    CKxPlasticFeatures<BossFeatures, BossFeature, PFRDxBoss, kBossFeaturesObject>;
using CKxGrillFeature = CKxPlasticFeature<GrillFeature, GrillFeatureProxy, kGrillFeatureObject,
                                          kGrillFeatureProxyObject>;
using CKxGrillFeatures =
    CKxPlasticFeatures<GrillFeatures, GrillFeature, PFRDxGrill, kGrillFeaturesObject>;
using CKxLipFeature =
    CKxPlasticFeature<LipFeature, LipFeatureProxy, kLipFeatureObject, kLipFeatureProxyObject>;
using CKxLipFeatures = CKxPlasticFeatures<LipFeatures, LipFeature, PFRDxLip, kLipFeaturesObject>;
using CKxRestFeature =
    CKxPlasticFeature<RestFeature, RestFeatureProxy, kRestFeatureObject, kRestFeatureProxyObject>;
using CKxRestFeatures =
    CKxPlasticFeatures<RestFeatures, RestFeature, PFRDxRest, kRestFeaturesObject>;
using CKxRuleFilletFeature =
    CKxPlasticFeature<RuleFilletFeature, RuleFilletFeatureProxy, kRuleFilletFeatureObject,
                      kRuleFilletFeatureProxyObject>;
using CKxRuleFilletFeatures = CKxPlasticFeatures<RuleFilletFeatures, RuleFilletFeature,
                                                 PFRDxRuleFillet, kRuleFilletFeaturesObject>;
using CKxSnapFitFeature = CKxPlasticFeature<SnapFitFeature, SnapFitFeatureProxy,
                                            kSnapFitFeatureObject, kSnapFitFeatureProxyObject>;
using CKxSnapFitFeatures =
    CKxPlasticFeatures<SnapFitFeatures, SnapFitFeature, PFRDxSnapFit, kSnapFitFeaturesObject>;
