#pragma once

#include "core/model/owners.h"
#include "sheetmodel/parent_features.h"

// Between sheet-metal features and the features that they generate. Any argument may be null.

// From a generated feature to its parent's.
RDxFeature* KxGetParentFlangeBend(const RDxNode* feature);
RDxFeature* KxGetParentFlangePlate(const RDxNode* feature);

// Whether the feature is what `getter` gives of `parent`, its browser parent, which is a `Parent`.
template <class Parent, class Getter>
bool KxIsGeneratedUnder(const RDxBrowserCollector* parent, const RDxNode* feature, Getter getter) {
  const Parent* generator = KxMetaCast<Parent>(parent);
  return generator && (generator->*getter)() == feature;
}

// The same, of the feature's own browser parent.
template <class Parent, class Getter>
bool KxIsGeneratedBy(const RDxNode* feature, Getter getter) {
  return KxIsGeneratedUnder<Parent>(KxGetBrowserParent(feature), feature, getter);
}

template <class Flange>
bool KxIsFlangeBend(const RDxNode* feature) {
  return KxIsGeneratedBy<Flange>(feature, &Flange::GetBend);
}

template <class Flange>
bool KxIsFlangePlate(const RDxNode* feature) {
  return KxIsGeneratedBy<Flange>(feature, &Flange::GetPlate);
}

bool KxIsLoftedFlangeCorner(const RDxNode* feature);
bool KxIsLoftedFlangeFeature(const RDxNode* feature);
bool KxIsRefoldFeatureOfParent(const RDxNode* feature);
bool KxIsUnfoldFeatureOfParent(const RDxNode* feature);

// A generated feature other than the one that stands for its parent.
bool KxIsSheetMetalSubFeature(const RDxNode* feature);
// The same, of a feature whose browser parent is read already.
bool KxIsSheetMetalSubFeatureUnder(const RDxBrowserCollector* parent, const RDxNode* feature);

// Whether the node is a `Parent` of which `getter` gives a feature.
template <class Parent, class Getter>
bool KxHasGenerated(const RDxNode* node, Getter getter) {
  const Parent* parent = KxMetaCast<Parent>(node);
  return parent && (parent->*getter)();
}

template <class Flange>
bool KxFlangeHasPlate(const RDxNode* parent) {
  return KxHasGenerated<Flange>(parent, &Flange::GetPlate);
}

bool KxLoftedFlangeHasFeature(const RDxNode* parent);
bool KxRefoldHasFeature(const RDxNode* parent);
bool KxUnfoldHasFeature(const RDxNode* parent);

// The same, for the kind that a class id names.
bool KxFlangeKindHasSubFeature(const RDxNode* parent, const UTxGUID& classId);
bool KxURKindHasFeature(const RDxNode* parent, const UTxGUID& classId);
bool KxIsSheetMetalParentClass(const UTxGUID& classId);

bool KxIsPunchToolFeature(const RSeIDed* object);
