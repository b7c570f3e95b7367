/*
 * Relates sheet-metal parents to the features they generate, in both directions. From a feature,
 * the browser parent is read and the feature is checked against what that parent generated; from a
 * parent, a class id picks the test for whether the generated feature exists. Most checks are
 * templates that take the parent's kind and a getter, and the getter says which generated feature
 * is meant. The two tables at the top serve the lookups by class id and also define which classes
 * count as parents.
 */
#include "core/model/sheet_metal.h"

#include <algorithm>
#include <span>

#include "sheetmodel/punch_tool.h"

namespace {

// A kind of parent, and the test for the generated feature that stands for it.
struct ParentKind {
  UTxGUID classId;
  // Called with the parent as the caller passed it; the class id has chosen the test but says
  // nothing about the node.
  bool (*hasFeature)(const RDxNode* parent);
};

// A row added here takes effect in two places: KxFlangeKindHasSubFeature runs its test, and
// KxIsSheetMetalParentClass accepts its class id.
constexpr ParentKind kFlangeKinds[] = {
    {MBxFaceFeature::g_guid, KxFlangeHasPlate<MBxFaceFeature>},
    {MBxFlangeFeature::g_guid, KxFlangeHasPlate<MBxFlangeFeature>},
    {MBxContourFlangeFeature::g_guid, KxFlangeHasPlate<MBxContourFlangeFeature>},
    {MBxLoftedFlangeFeature::g_guid, KxLoftedFlangeHasFeature},
};

// Kept apart from the flanges so that each query answers for its own group: the refold class id
// gives false in KxFlangeKindHasSubFeature and is looked up in KxURKindHasFeature.
constexpr ParentKind kUnfoldingKinds[] = {
    {MBxUnBendFeature::g_guid, KxUnfoldHasFeature},
    {MBxRefoldFeature::g_guid, KxRefoldHasFeature},
};

// The pointer leads into one of the constant tables, so it stays valid and needs no release. Null
// means the class id is not in that table.
const ParentKind* FindParentKind(std::span<const ParentKind> kinds, const UTxGUID& classId) {
  const auto kind = std::ranges::find(kinds, classId, &ParentKind::classId);
  return kind == kinds.end() ? nullptr : &*kind;
}

const MBxBaseFlangeFeature* ParentFlangeOf(const RDxNode* feature) {
  return KxMetaCast<MBxBaseFlangeFeature>(KxGetBrowserParent(feature));
}

}  // namespace

// Null covers two cases that the caller cannot tell apart: the feature stands under no flange, or
// its flange has no bend.
RDxFeature* KxGetParentFlangeBend(const RDxNode* feature) {
  const MBxBaseFlangeFeature* flange = ParentFlangeOf(feature);
  return flange ? flange->GetBend() : nullptr;
}

RDxFeature* KxGetParentFlangePlate(const RDxNode* feature) {
  const MBxBaseFlangeFeature* flange = ParentFlangeOf(feature);
  return flange ? flange->GetPlate() : nullptr;
}

bool KxIsLoftedFlangeCorner(const RDxNode* feature) {
  return KxIsGeneratedBy<MBxLoftedFlangeFeature>(feature, &MBxLoftedFlangeFeature::GetCorner);
}

bool KxIsLoftedFlangeFeature(const RDxNode* feature) {
  return KxIsGeneratedBy<MBxLoftedFlangeFeature>(feature,
                                                 &MBxLoftedFlangeFeature::GetLoftedFlangeFeature);
}

// The getter belongs to a base shared with unfolding, so the template argument alone tells the two
// kinds apart.
bool KxIsRefoldFeatureOfParent(const RDxNode* feature) {
  return KxIsGeneratedBy<MBxRefoldFeature>(feature, &MBxURBaseFeature::GetFeature);
}

bool KxIsUnfoldFeatureOfParent(const RDxNode* feature) {
  return KxIsGeneratedBy<MBxUnBendFeature>(feature, &MBxURBaseFeature::GetFeature);
}

bool KxIsSheetMetalSubFeature(const RDxNode* feature) {
  return KxIsSheetMetalSubFeatureUnder(KxGetBrowserParent(feature), feature);
}

// Separates the one feature that represents a flange from the others generated with it. For a
// contour flange with plate P and bend B, P gives false and B gives true.
bool KxIsSheetMetalSubFeatureUnder(const RDxBrowserCollector* parent, const RDxNode* feature) {
  // Only a flange generates features, so what stands under anything else is none of them.
  const auto* flange = KxMetaCast<MBxBaseFlangeFeature>(parent);
  if (!flange) {
    return false;
  }
  using Lofted = MBxLoftedFlangeFeature;
  // Has to come first: the plate tests at the end do not cover lofted flanges, so with a plate
  // present this main feature would come out as a part.
  if (KxIsGeneratedUnder<Lofted>(flange, feature, &Lofted::GetLoftedFlangeFeature)) {
    return false;
  }
  // Decided before the plate is looked at, because a lofted flange without a plate would otherwise
  // give false for its bend and corner.
  if (KxIsGeneratedUnder<Lofted>(flange, feature, &Lofted::GetBend) ||
      KxIsGeneratedUnder<Lofted>(flange, feature, &Lofted::GetCorner)) {
    return true;
  }
  // Without a plate nothing further counts as a part. With one, a feature counts unless it is the
  // plate of one of these three kinds.
  return flange->GetPlate() &&
         !KxIsGeneratedUnder<MBxFaceFeature>(flange, feature, &MBxFaceFeature::GetPlate) &&
         !KxIsGeneratedUnder<MBxFlangeFeature>(flange, feature, &MBxFlangeFeature::GetPlate) &&
         !KxIsGeneratedUnder<MBxContourFlangeFeature>(flange, feature,
                                                      &MBxContourFlangeFeature::GetPlate);
}

bool KxLoftedFlangeHasFeature(const RDxNode* parent) {
  return KxHasGenerated<MBxLoftedFlangeFeature>(parent,
                                                &MBxLoftedFlangeFeature::GetLoftedFlangeFeature);
}

bool KxRefoldHasFeature(const RDxNode* parent) {
  return KxHasGenerated<MBxRefoldFeature>(parent, &MBxURBaseFeature::GetFeature);
}

bool KxUnfoldHasFeature(const RDxNode* parent) {
  return KxHasGenerated<MBxUnBendFeature>(parent, &MBxURBaseFeature::GetFeature);
}

// An unknown class id gives false without the parent being looked at.
bool KxFlangeKindHasSubFeature(const RDxNode* parent, const UTxGUID& classId) {
  const ParentKind* kind = FindParentKind(kFlangeKinds, classId);
  return kind && kind->hasFeature(parent);
}

bool KxURKindHasFeature(const RDxNode* parent, const UTxGUID& classId) {
  const ParentKind* kind = FindParentKind(kUnfoldingKinds, classId);
  return kind && kind->hasFeature(parent);
}

bool KxIsSheetMetalParentClass(const UTxGUID& classId) {
  return FindParentKind(kFlangeKinds, classId) || FindParentKind(kUnfoldingKinds, classId);
}

bool KxIsPunchToolFeature(const RSeIDed* object) {
  return KxIsA<MBRDxPunchToolFeature>(object);
}
