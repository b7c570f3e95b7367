/*
 * Links datums, feature control frames, datum reference frames and tolerance features through
 * shared name states, dependencies and child lists. A datum and the identifiers or targets that
 * show it meet at one name state, and the datum depends on what shows it. A control frame's lines
 * can take their datums from a reference frame, whose slots go in pairs of datum and co-datum.
 * Changing lines does not touch dependencies, so StandOnNamedDatums has to run afterwards to bring
 * them into step. Parents are not stored: they are found by searching the child lists of the
 * fragment's tolerance features.
 */
#include "annomodel/gdt.h"

#include <algorithm>

#include "annomodel/anchors.h"
#include "annomodel/planes.h"
#include "dsgmodel/brep_id.h"
#include "idl/annotations/codes.h"
#include "idl/annotations/gdt/codes.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"

RSE_DEFINE_OBJECT(DUx3daDatumNameState);
RSE_DEFINE_OBJECT(DUx3daDatumCollector);
RSE_DEFINE_OBJECT(DUx3daDatumIdConstraint);
RSE_DEFINE_OBJECT(DUx3daDatumTargetConstraint);
RSE_DEFINE_OBJECT(DUx3daGDTLine);
RSE_DEFINE_OBJECT(DUx3daGDTConstraint);
RSE_DEFINE_OBJECT(DUx3daDatumFeature);
RSE_DEFINE_OBJECT(DUx3daDRF);
RSE_DEFINE_OBJECT(DUx3daToleranceFeature);

namespace {

// Filters the dependents of a node down to the live ones of one kind. A null node gives an empty
// list, so callers can pass a name state that is not set.
template <class Kind>
std::vector<Kind*> DependentsOf(const RDxNode* node) {
  std::vector<Kind*> found;
  if (!node) {
    return found;
  }
  for (RDxNode* dependent : node->Dependents()) {
    if (auto* item = KxMetaCast<Kind>(dependent); item && !item->IsDeleted()) {
      found.push_back(item);
    }
  }
  return found;
}

// Empties the list before appending, so the new items stand in the order given and none of the old
// ones stay.
template <class T>
void Replace(RSeObjectList<T>& list, const std::vector<T*>& items) {
  for (T* old : list.Items()) {
    list.Remove(old);
  }
  for (T* item : items) {
    list.Append(item);
  }
}

// Zero drops the whole list, including modifiers after the first, while another value replaces the
// first and leaves the rest. From {17, 15}, setting 16 gives {16, 15} and setting 0 gives {}.
void SetFirst(std::vector<std::int32_t>& list, std::int32_t modifier) {
  if (modifier == 0) {
    list.clear();
  } else if (list.empty()) {
    list.push_back(modifier);
  } else {
    list[0] = modifier;
  }
}

}  // namespace

LONG DUx3daDatumCollector::GetTypeCode() const {
  return kModelDatumObject;
}

const std::wstring& DUx3daDatumCollector::GetLabel() const {
  // The result is a reference, so the empty label needs static storage to outlive the call.
  static const std::wstring kNone;
  const DUx3daDatumNameState* state = GetNameState();
  return state ? state->GetLabel() : kNone;
}

std::vector<DUx3daDatumTargetConstraint*> DUx3daDatumCollector::GetTargets() const {
  return DependentsOf<DUx3daDatumTargetConstraint>(GetNameState());
}

std::vector<DUx3daDatumIdConstraint*> DUx3daDatumCollector::GetIdentifiers() const {
  return DependentsOf<DUx3daDatumIdConstraint>(GetNameState());
}

DUx3daToleranceFeature* DUx3daDatumCollector::GetParentFeature() const {
  return DUx3daParentFeatureOf(*this);
}

// It leaves the feature that has it as a child.
void DUx3daDatumCollector::OnDeleting() {
  if (DUx3daToleranceFeature* parent = GetParentFeature()) {
    parent->RemoveChild(this);
  }
}

RDxNodes DUx3daDatumCollector::GetOwnedNodes() const {
  RDxNodes owned = RDxConstraint::GetOwnedNodes();
  if (DUx3daDatumNameState* state = GetNameState()) {
    owned.push_back(state);
  }
  return owned;
}

namespace {

// The datum of the name state stands on the identifier or target that shows it.
void ShowDatum(RDxNode& shown, DUx3daDatumNameState* former, DUx3daDatumNameState* state) {
  DUx3daDatumCollector* before = former ? former->GetDatumCollector() : nullptr;
  DUx3daDatumCollector* after = state ? state->GetDatumCollector() : nullptr;
  // Two name states can lead to the same datum, or both to none; the dependencies then stay as
  // they are.
  if (before == after) {
    return;
  }
  if (after) {
    after->AddDependency(&shown);
  }
  if (before) {
    before->RemoveDependency(&shown);
  }
}

}  // namespace

// ShowDatum makes the datum depend on its identifiers and targets. Losing one of those must not
// count as losing a real input, so the datum carries on.
RDxLossResponse DUx3daDatumCollector::OnInputDeleted(const RDxNode& input) const {
  return KxIsA<DUx3daDatumIdConstraint, DUx3daDatumTargetConstraint>(&input)
             ? RDxLossResponse::kCarryOn
             : RDxConstraint::OnInputDeleted(input);
}

void DUx3daDatumIdConstraint::SetNameState(DUx3daDatumNameState* state) {
  // This has to come before the Set below, because the former datum is read from the state still
  // held in nameState_.
  ShowDatum(*this, nameState_.Get(), state);
  nameState_.Set(state);
}

void DUx3daDatumTargetConstraint::SetNameState(DUx3daDatumNameState* state) {
  ShowDatum(*this, nameState_.Get(), state);
  nameState_.Set(state);
}

// The frame depends on the datums that its lines name, through StandOnNamedDatums, yet it carries
// on when one of them is deleted.
RDxLossResponse DUx3daGDTConstraint::OnInputDeleted(const RDxNode& input) const {
  return KxIsA<DUx3daDatumCollector>(&input) ? RDxLossResponse::kCarryOn
                                             : DUx3DSymbol::OnInputDeleted(input);
}

LONG DUx3daDatumIdConstraint::GetTypeCode() const {
  return kModelDatumIdentifierObject;
}

LONG DUx3daDatumTargetConstraint::GetTypeCode() const {
  return kModelDatumTargetObject;
}

// Looks at the first anchor and the first node of its geometry, and no further. A node that is not
// a B-rep id is the answer itself; for an id, the answer is its first immediate dependent that is
// geometry, or null when it has none.
RDxNode* DUx3daDatumTargetConstraint::GetTargetGeometry() const {
  const std::vector<DUx3daAnchorPoint*> anchors = GetAnchors();
  const RDxNodes geometry = anchors.empty() ? RDxNodes() : DUx3daAnchorGeometryOf(*anchors.front());
  if (geometry.empty()) {
    return nullptr;
  }
  if (!KxIsA<RDxBrepId>(geometry.front())) {
    return geometry.front();
  }
  // An id hands its entity on to the helper that follows it.
  for (RDxNode* helper : RDxFragment::GetImmediateDependents(*geometry.front())) {
    if (KxIsA<RDxGeometry>(helper)) {
      return helper;
    }
  }
  return nullptr;
}

// The text sits at the first node of the first leader; without a leader or a node there is no
// position.
std::optional<ZmGePoint3d> DUx3daDatumTargetConstraint::GetTextPosition() const {
  const DUxLeaderNodeTree* leader = GetLeader(0);
  const DUxLeaderNode* first = leader ? leader->GetNodeAtIndex(0) : nullptr;
  return first ? std::optional(first->GetPosition()) : std::nullopt;
}

RDxNodes DUx3daDatumTargetConstraint::GetOwnedNodes() const {
  RDxNodes owned = DUx3DSymbol::GetOwnedNodes();
  // Width and height may each be unset, and a null must not get among the owned nodes.
  for (RDxReal* size : {GetWidth(), GetHeight()}) {
    if (size) {
      owned.push_back(size);
    }
  }
  return owned;
}

void DUx3daGDTDatumData::SetDatumMod(std::int32_t modifier) {
  SetFirst(datumModifiers, modifier);
}

void DUx3daGDTDatumData::SetCoDatumMod(std::int32_t modifier) {
  SetFirst(coDatumModifiers, modifier);
}

// Sets or clears this one bit and leaves the other flags as they were.
void DUx3daGDTLineData::SetMergeSymbol(bool merge) {
  flags = merge ? flags | kMergeSymbolFlag : flags & ~static_cast<unsigned>(kMergeSymbolFlag);
}

// A compartment past the end reads as an empty one, here and in the three getters below, so
// callers need not check the count first: null for a datum, 0 for a modifier.
DUx3daDatumNameState* DUx3daGDTLineData::GetDatum(std::size_t compartment) const {
  return compartment < datums.size() ? datums[compartment].first.datum.get() : nullptr;
}

DUx3daDatumNameState* DUx3daGDTLineData::GetCoDatum(std::size_t compartment) const {
  return compartment < datums.size() ? datums[compartment].first.coDatum.get() : nullptr;
}

std::int32_t DUx3daGDTLineData::GetDatumMod(std::size_t compartment) const {
  return compartment < datums.size() ? datums[compartment].first.GetDatumMod() : 0;
}

std::int32_t DUx3daGDTLineData::GetCoDatumMod(std::size_t compartment) const {
  return compartment < datums.size() ? datums[compartment].first.GetCoDatumMod() : 0;
}

// Rewrites the first entry of each compartment from the frame's slots: slot 2c holds the datum of
// compartment c and slot 2c + 1 its co-datum. The second entry of a compartment that survives the
// resize is left alone.
void DUx3daGDTLineData::TakeDatumsFrom(const DUx3daDRF& frame) {
  drf = const_cast<DUx3daDRF*>(&frame);
  constexpr std::size_t kCompartments = DUx3daDRF::kSlots / 2;
  // Counts up to the last compartment with a datum, not the number of filled ones, so that
  // positions hold. With only slot 2 filled, used becomes 2 and compartment 0 stays in place with
  // a null datum.
  std::size_t used = 0;
  for (std::size_t compartment = 0; compartment < kCompartments; ++compartment) {
    if (frame.GetFeature(2 * compartment)) {
      used = compartment + 1;
    }
  }
  datums.resize(used);
  for (std::size_t compartment = 0; compartment < used; ++compartment) {
    DUx3daGDTDatumData& entry = datums[compartment].first;
    const std::size_t slot = 2 * compartment;
    const DUx3daDatumFeature* feature = frame.GetFeature(slot);
    const DUx3daDatumFeature* coFeature = frame.GetFeature(slot + 1);
    entry.datum = feature ? feature->GetNameState() : nullptr;
    // An empty slot is written too: a null datum and a modifier of 0 clear what the entry held
    // before.
    entry.SetDatumMod(DUx3daGDTLine::ConvertDatumModifier(frame.GetModifier(slot)));
    entry.coDatum = coFeature ? coFeature->GetNameState() : nullptr;
    entry.SetCoDatumMod(DUx3daGDTLine::ConvertDatumModifier(frame.GetModifier(slot + 1)));
  }
}

namespace {

// A frame of datums' modifiers by the GD&T symbols that lines show for them.
constexpr std::int32_t kModifierSymbols[] = {0, 17, 16, 15};

}  // namespace

// The frame's modifier is the index into the table: 1 gives symbol 17 and 3 gives 15. Zero,
// negative values and those past the table give 0, which SetFirst takes as no modifier.
std::int32_t DUx3daGDTLine::ConvertDatumModifier(std::int32_t modifier) {
  return modifier > 0 && modifier < static_cast<std::int32_t>(std::size(kModifierSymbols))
             ? kModifierSymbols[modifier]
             : 0;
}

// The reverse of ConvertDatumModifier: symbol 16 is found at index 2. Symbol 0 and an unknown
// symbol both give 0, so the result does not tell them apart.
std::int32_t DUx3daGDTLine::ConvertToDatumModifier(std::int32_t symbol) {
  const auto* found = std::ranges::find(kModifierSymbols, symbol);
  return found == std::end(kModifierSymbols)
             ? 0
             : static_cast<std::int32_t>(found - std::begin(kModifierSymbols));
}

LONG DUx3daGDTConstraint::GetTypeCode() const {
  return kModelFeatureControlFrameObject;
}

void DUx3daGDTConstraint::SetDataLines(const std::vector<DUx3daGDTLine*>& lines) {
  Replace(lines_, lines);
}

// Makes the frame's datum dependencies match the datums that its lines name now. Dependencies of
// other kinds are not gathered, so they are not among those replaced.
void DUx3daGDTConstraint::StandOnNamedDatums() {
  RDxNodes former;
  for (RDxNode* input : Dependencies()) {
    if (KxIsA<DUx3daDatumCollector>(input)) {
      former.push_back(input);
    }
  }
  RDxNodes named;
  // Adds the datum and co-datum of an entry in the order they are met. A state that is null or
  // leads to no datum is passed over, and a datum named twice is added once.
  const auto name = [&](const DUx3daGDTDatumData& entry) {
    for (const DUx3daDatumNameState* state : {entry.datum.get(), entry.coDatum.get()}) {
      DUx3daDatumCollector* datum = state ? state->GetDatumCollector() : nullptr;
      if (datum && std::ranges::count(named, datum) == 0) {
        named.push_back(datum);
      }
    }
  };
  for (const DUx3daGDTLine* line : DataLines()) {
    for (const DUx3daGDTCompositeDatumData& compartment : line->GetData().datums) {
      name(compartment.first);
      // The second entry of a compartment is optional and may be absent.
      if (compartment.second) {
        name(*compartment.second);
      }
    }
  }
  // The comparison takes order into account: the same datums named in another order are replaced
  // as well, while an unchanged list causes no edit of the dependencies.
  if (named != former) {
    ReplaceDependencies(former, named);
  }
}

RDxNodes DUx3daGDTConstraint::GetOwnedNodes() const {
  RDxNodes owned = DUx3DSymbol::GetOwnedNodes();
  for (DUx3daGDTLine* line : DataLines()) {
    owned.push_back(line);
  }
  return owned;
}

LONG DUx3daDatumFeature::GetTypeCode() const {
  return kModelDatumFeatureObject;
}

void DUx3daDatumFeature::OnDeleting() {
  // The feature's list must let go of this datum feature before it is gone.
  if (DUx3daToleranceFeature* feature = GetToleranceFeature()) {
    feature->RemoveDatumFeature(this);
  }
}

std::wstring DUx3daDatumFeature::GetLabel() const {
  const DUx3daDatumNameState* state = GetNameState();
  return state ? state->GetLabel() : std::wstring();
}

LONG DUx3daDRF::GetTypeCode() const {
  return kModelDatumReferenceFrameObject;
}

// A label that was set wins; otherwise one is built from the slots. Datum A in the first
// compartment and B with co-datum C in the second give "A|B-C".
std::wstring DUx3daDRF::GetLabel() const {
  if (!label_->empty()) {
    return *label_;
  }
  constexpr std::size_t kCompartments = kSlots / 2;
  std::wstring label;
  for (std::size_t compartment = 0; compartment < kCompartments; ++compartment) {
    const DUx3daDatumFeature* feature = GetFeature(2 * compartment);
    if (!feature) {
      // An empty compartment leaves no separator behind, and its co-datum slot is not looked at.
      continue;
    }
    if (!label.empty()) {
      label += L'|';
    }
    label += feature->GetLabel();
    if (const DUx3daDatumFeature* coFeature = GetFeature(2 * compartment + 1)) {
      label += L'-' + coFeature->GetLabel();
    }
  }
  return label;
}

void DUx3daToleranceFeature::SetFaceNodes(const std::vector<RDxNode*>& faces) {
  Replace(faces_, faces);
}

// Goes from each face helper to the B-rep ids it depends on, and from each id to the face it
// matches now. Ids that match nothing are left out, so the result can be shorter than the list of
// helpers, or empty.
std::vector<MIxENTITY> DUx3daToleranceFeature::GetFaces() const {
  std::vector<MIxENTITY> faces;
  for (RDxNode* helper : GetFaceNodes()) {
    for (RDxNode* dependency : helper->Dependencies()) {
      if (const auto* id = KxMetaCast<RDxBrepId>(dependency)) {
        if (MIxENTITY face = id->Match()) {
          faces.push_back(face);
        }
      }
    }
  }
  return faces;
}

// The ids are matched again on each call, so a caller with many faces to test does better to take
// GetFaces once.
bool DUx3daToleranceFeature::HasFace(const MIxENTITY& face) const {
  const std::vector<MIxENTITY> faces = GetFaces();
  return std::ranges::find(faces, face) != faces.end();
}

void DUx3daToleranceFeature::SetChildren(const std::vector<RDxConstraint*>& children) {
  Replace(children_, children);
}

// The stored list may still hold deleted children, which are filtered from the result.
// DUx3daParentFeatureOf searches this result, so a child already marked as deleted no longer finds
// its parent.
std::vector<RDxConstraint*> DUx3daToleranceFeature::GetChildren() const {
  std::vector<RDxConstraint*> children = children_.Items();
  std::erase_if(children, [](const RDxConstraint* child) { return child->IsDeleted(); });
  return children;
}

DUx3daToleranceFeature* DUx3daToleranceFeature::GetParent() const {
  return DUx3daParentFeatureOf(*this);
}

void DUx3daToleranceFeature::OnDeleting() {
  if (DUx3daToleranceFeature* parent = GetParent()) {
    parent->RemoveChild(this);
  }
}

void DUx3daToleranceFeature::SetDatumFeatures(const std::vector<DUx3daDatumFeature*>& features) {
  Replace(datumFeatures_, features);
}

// Faces go in through DUx3daAppendFollower and datum features directly. The children are not added
// here: being a child does not make a node owned.
RDxNodes DUx3daToleranceFeature::GetOwnedNodes() const {
  RDxNodes owned = RDxConstraint::GetOwnedNodes();
  for (RDxNode* face : GetFaceNodes()) {
    DUx3daAppendFollower(face, owned);
  }
  for (DUx3daDatumFeature* feature : GetDatumFeatures()) {
    owned.push_back(feature);
  }
  return owned;
}

// Searches the tolerance features of the child's fragment and returns the first that lists it, or
// null. The child must belong to a fragment, because the pointer is dereferenced unchecked.
DUx3daToleranceFeature* DUx3daParentFeatureOf(const RDxConstraint& child) {
  for (DUx3daToleranceFeature* feature : DUx3daToleranceFeaturesOf(*child.GetFragment())) {
    const std::vector<RDxConstraint*> children = feature->GetChildren();
    if (std::ranges::find(children, &child) != children.end()) {
      return feature;
    }
  }
  return nullptr;
}

DUx3daToleranceFeature* DUx3DAnnotation::GetToleranceFeature() const {
  return DUx3daParentFeatureOf(*this);
}

// Features never hold their own parents, so the walk ends.
DUx3daToleranceFeature* DUx3DAnnotation::GetTopFeature() const {
  DUx3daToleranceFeature* top = GetToleranceFeature();
  // The test of top covers an annotation without a feature: the loop ends at once and the result
  // is null.
  while (DUx3daToleranceFeature* parent = top ? top->GetParent() : nullptr) {
    top = parent;
  }
  return top;
}

// Each found among the nodes of its kind alone: they are looked for on every edit of a datum or a
// frame, in a part whose other nodes may be many more.
std::vector<DUx3daDatumCollector*> DUx3daDatumsOf(const RDxFragment& fragment) {
  return fragment.GetNodesOfKind<DUx3daDatumCollector>();
}

std::vector<DUx3daToleranceFeature*> DUx3daToleranceFeaturesOf(const RDxFragment& fragment) {
  return fragment.GetNodesOfKind<DUx3daToleranceFeature>();
}

std::vector<DUx3daDRF*> DUx3daDRFsOf(const RDxFragment& fragment) {
  return fragment.GetNodesOfKind<DUx3daDRF>();
}

std::vector<DUx3daDatumFeature*> DUx3daDatumFeaturesOf(const RDxFragment& fragment) {
  return fragment.GetNodesOfKind<DUx3daDatumFeature>();
}

std::vector<std::wstring> DUx3daExcludedDatumCharacters() {
  return {L"I", L"O", L"Q"};
}

// Each character must be a capital from A to Z that is not excluded. "AB" passes, while "AI", "a1"
// and the empty label fail.
bool DUx3daIsDatumLabel(std::wstring_view label) {
  const std::vector<std::wstring> excluded = DUx3daExcludedDatumCharacters();
  return !label.empty() && std::ranges::all_of(label, [&](wchar_t letter) {
    return letter >= L'A' && letter <= L'Z' &&
           std::ranges::find(excluded, std::wstring(1, letter)) == excluded.end();
  });
}

// Looks for a frame that has these very features and modifiers in each slot, so that an existing
// one can be used again. Features are compared as objects: another feature with the same label
// does not match. Null is returned when no frame fits.
DUx3daDRF* DUx3daFindDatumReferenceFrame(const RDxFragment& fragment,
                                         const DUx3daDRF::Features& features,
                                         const DUx3daDRF::Modifiers& modifiers) {
  for (DUx3daDRF* frame : DUx3daDRFsOf(fragment)) {
    bool same = frame->GetModifiers() == modifiers;
    for (std::size_t slot = 0; same && slot < DUx3daDRF::kSlots; ++slot) {
      same = frame->GetFeature(slot) == features[slot].get();
    }
    if (same) {
      return frame;
    }
  }
  return nullptr;
}

// Returns the first feature whose faces, as matched now, include this one. If several features
// hold the face, the order of the nodes decides.
DUx3daToleranceFeature* DUx3daFindToleranceFeature(const RDxFragment& fragment,
                                                   const MIxENTITY& face) {
  for (DUx3daToleranceFeature* feature : DUx3daToleranceFeaturesOf(fragment)) {
    if (feature->HasFace(face)) {
      return feature;
    }
  }
  return nullptr;
}
