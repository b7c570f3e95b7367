/*
 * Holds a mark's definition while a client builds or edits it: the geometry sets, the faces to
 * wrap onto and the options. Load replaces all of these with what a marking feature stores, and
 * ties each set to its marking state so that the set can later be found or removed by it. The
 * selection queries look across the sets and change nothing.
 */
#include <algorithm>

#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/string.h"
#include "featsvc/finish/mark_operations.h"

namespace {

const RDxPlanarSketch* SketchOf(const RDxNode& selection) {
  if (const auto* curve = KxMetaCast<RDxCurve2>(&selection)) {
    return curve->GetPlanarSketch();
  }
  const auto* text = KxMetaCast<RDxString>(&selection);
  return text ? text->GetPlanarSketch() : nullptr;
}

}  // namespace

KxMarkingSet& KxMarkingData::AddSet() {
  return sets_.emplace_back();
}

std::vector<KxMarkingSet*> KxMarkingData::GetMarkingSets() {
  std::vector<KxMarkingSet*> sets;
  for (KxMarkingSet& set : sets_) {
    // These point into sets_, so they must not be used after their set is removed or Load runs.
    sets.push_back(&set);
  }
  return sets;
}

KxMarkingSet* KxMarkingData::GetMarkingSet(const RDxMarkingState* state) {
  // A null state matches nothing; otherwise it would find a set that has no state yet.
  const auto found = std::ranges::find_if(
      sets_, [&](const KxMarkingSet& set) { return state && set.GetState() == state; });
  return found == sets_.end() ? nullptr : &*found;
}

HRESULT KxMarkingData::RemoveMarkingSet(const RDxMarkingState* state) {
  const auto removed = std::erase_if(
      sets_, [&](const KxMarkingSet& set) { return state && set.GetState() == state; });
  return removed ? S_OK : E_FAIL;
}

void KxMarkingData::RemoveLastSet() {
  if (!sets_.empty()) {
    sets_.pop_back();
  }
}

void KxMarkingData::AddWrapFace(const MIxFACE& face) {
  // The first face added after a Load replaces the loaded ones, and later faces join it: with A
  // and B loaded, adding C and then D leaves C and D.
  if (!wrapFacesReplaced_) {
    wrapFaces_.clear();
    wrapFacesReplaced_ = true;
  }
  wrapFaces_.push_back(face);
}

bool KxMarkingData::IsFirstOrSameSketchSelection(const RDxNode& selection) const {
  const RDxPlanarSketch* sketch = SketchOf(selection);
  for (const KxMarkingSet& set : sets_) {
    if (!set.GetSelectionSet().empty()) {
      // The first set that is not empty decides, by its first selection alone. A selection without
      // a sketch is refused even when nothing is selected yet.
      return sketch && SketchOf(*set.GetSelectionSet().front()) == sketch;
    }
  }
  return sketch != nullptr;
}

bool KxMarkingData::IsNewSelection(const RDxNode& selection) const {
  return std::ranges::none_of(sets_, [&](const KxMarkingSet& set) {
    return std::ranges::count(set.GetSelectionSet(), &selection) > 0;
  });
}

void KxMarkingData::Load(const RDxMarkingFeature& feature) {
  sets_.clear();
  for (RDxMarkingState* state : feature.GetMarkingStates()) {
    KxMarkingSet& set = AddSet();
    set.styleName_ = state->GetStyle();
    set.selection_ = state->GetInputs();
    set.state_ = state;
  }
  wrap_ = feature.GetValue(RDxMarkingFeature::kWrapped).value_or(false);
  const RDxFaceSet* faces = feature.GetState(RDxMarkingFeature::kWrapFaces);
  wrapFaces_ = faces ? faces->GetFaces() : std::vector<MIxFACE>();
  wrapFacesReplaced_ = false;
  reverse_ = feature.GetValue(RDxMarkingFeature::kReversed).value_or(false);
  twoWay_ = feature.GetValue(RDxMarkingFeature::kBothWays).value_or(false);
  chain_ = feature.GetValue(RDxMarkingFeature::kAutomaticChain).value_or(false);
}
