/*
 * Keeps the state of the annotation objects: visibility, leaders, associated geometry, anchors,
 * noted symbols and composite membership. A derived class extends GetOwnedNodes by taking the base
 * class's list first and adding its own nodes to it. The anchors are held twice, in the
 * annotation's anchor list and among its dependencies, and the methods that change one change the
 * other with it. Setters that take a whole list drop the old members before they take the new
 * ones. Composite membership is held on both sides, in the composite and in its members, and
 * Regroup keeps the two in step.
 */
#include "annomodel/annotations.h"

#include "annomodel/anchors.h"

#include "idl/annotations/codes.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(DUx3DAnnotation);
RSE_DEFINE_OBJECT(DUx3DSymbol);
RSE_DEFINE_OBJECT(DUx3daGeneralNoteConstraint);
RSE_DEFINE_OBJECT(DUx3daLeaderTextConstraint);
RSE_DEFINE_OBJECT(DUx3daSurfTxtConstraint);
RSE_DEFINE_OBJECT(DUx3daWeldingSymConstraint);
RSE_DEFINE_OBJECT(DUx3DCompositeAnnotation);

namespace {

UTxGUID RandomId() {
  UTxGUID id;
  id.Randomize();
  return id;
}

}  // namespace

DUx3DAnnotation::DUx3DAnnotation() : persistentId_(this, RandomId()) {}

bool DUx3DAnnotation::IsVisibleIn(const DUx3daOccurrencePath& path) const {
  if (path.IsEmpty()) {
    return IsSceneVisible();
  }
  // An entry for the path wins over the scene visibility in both directions, so an annotation
  // hidden in the scene can still show in one occurrence. A path without an entry follows the
  // scene.
  const auto found = visibleIn_->find(path);
  return found == visibleIn_->end() ? IsSceneVisible() : found->second;
}

void DUx3DAnnotation::SetVisibleIn(const DUx3daOccurrencePath& path, bool visible) {
  if (path.IsEmpty()) {
    SetSceneVisible(visible);
    return;
  }
  // The entry is stored even when it equals the scene visibility, so a later change of the scene
  // visibility no longer reaches this path.
  visibleIn_.Edit([&](auto& visibility) { visibility[path] = visible; });
}

// An index out of range, negative ones included, gives null, which GetLandingEndPoint relies on to
// refuse a leader that does not exist.
DUxLeaderNodeTree* DUx3DSymbol::GetLeader(int index) const {
  return index >= 0 && index < GetNumLeaders() ? leaders_[static_cast<std::size_t>(index)]
                                               : nullptr;
}

void DUx3DSymbol::ReleaseLeaders() {
  for (DUxLeaderNodeTree* leader : leaders_.Items()) {
    leaders_.Remove(leader);
  }
}

ZmGeMatrix3d DUx3DSymbol::GetSymbolMatrix() const {
  const DUx3daOrientedPlaneConstraint* plane = GetAnnotationPlane();
  // Without an annotation plane the symbol's own coordinates count as world coordinates.
  return plane ? plane->GetPlane().planeToWorld() : ZmGeMatrix3d::kIdentity;
}

// On false the point is left as it was: there is no such leader, or its tree has no root.
bool DUx3DSymbol::GetLandingEndPoint(int leader, ZmGePoint3d& point) const {
  const DUxLeaderNodeTree* tree = GetLeader(leader);
  const DUxLeaderNode* root = tree ? tree->GetRootNode() : nullptr;
  if (!root) {
    return false;
  }
  ZmGeVector3d axis(1, 0, 0);
  if (!LeaderPointsInOwnFrame()) {
    // The leader's points are in world coordinates here, so the landing runs along the x axis of
    // the annotation plane. Normalizing keeps the landing length true when it is multiplied in
    // below.
    axis.transformBy(GetSymbolMatrix());
    axis = axis.normalized();
  }
  const std::vector<DUxLeaderNode*> children = root->GetChildren();
  // The landing leaves the root on the side away from the first child. With the root at (0, 0, 0),
  // the child at (3, 1, 0) and a landing length of 2, the dot product is 3, the axis turns to -x
  // and the end is (-2, 0, 0). A child straight above gives 0 and keeps +x.
  if (!children.empty() &&
      (children.front()->GetPosition() - root->GetPosition()).dot(axis) > 1e-10) {
    axis = -axis;
  }
  point = root->GetPosition() + axis * tree->GetLandingLength();
  return true;
}

void DUx3DSymbol::SetAssociatedGeometries(const std::vector<RDxNode*>& geometries) {
  for (RDxNode* old : associated_.Items()) {
    associated_.Remove(old);
  }
  for (RDxNode* geometry : geometries) {
    associated_.Append(geometry);
  }
}

// Its leaders go with it, each with its nodes.
RDxNodes DUx3DSymbol::GetOwnedNodes() const {
  RDxNodes owned = DUx3DAnnotation::GetOwnedNodes();
  for (DUxLeaderNodeTree* leader : leaders_.Items()) {
    // The nodes go in before the tree that holds them.
    for (DUxLeaderNode* node : leader->GetNodes()) {
      owned.push_back(node);
    }
    owned.push_back(leader);
  }
  for (RDxNode* geometry : GetAssociatedGeometries()) {
    DUx3daAppendFollower(geometry, owned);
  }
  return owned;
}

RDxNodes DUx3daGeneralNoteConstraint::GetOwnedNodes() const {
  RDxNodes owned = DUx3DSymbol::GetOwnedNodes();
  for (DUx3DSymbol* symbol : GetSymbols()) {
    owned.push_back(symbol);
  }
  return owned;
}

void DUx3daGeneralNoteConstraint::SetSymbols(const std::vector<DUx3DSymbol*>& symbols) {
  for (DUx3DSymbol* old : symbols_.Items()) {
    symbols_.Remove(old);
  }
  for (DUx3DSymbol* symbol : symbols) {
    symbols_.Append(symbol);
  }
}

std::vector<DUx3daAnchorPoint*> DUx3DAnnotation::GetAnchors() const {
  return anchors_.Items<DUx3daAnchorPoint>();
}

// The annotation follows its anchor, so that what the anchor follows precedes the annotation.
void DUx3DAnnotation::AppendAnchor(DUx3daAnchorPoint* anchor) {
  anchors_.Append(anchor);
  // SetDependencies takes the whole list, so the present one is read and extended; the order of
  // the earlier dependencies stays.
  RDxNodes dependencies = Dependencies();
  dependencies.push_back(anchor);
  SetDependencies(dependencies);
}

void DUx3DAnnotation::ReleaseAnchors() {
  RDxNodes kept;
  for (RDxNode* dependency : Dependencies()) {
    // Anchor points are sorted out by type, not by looking them up in the anchor list; other
    // dependencies keep their order.
    if (!KxIsA<DUx3daAnchorPoint>(dependency)) {
      kept.push_back(dependency);
    }
  }
  for (DUx3daAnchorPoint* anchor : GetAnchors()) {
    anchors_.Remove(anchor);
  }
  SetDependencies(kept);
}

bool DUx3daGeneralNoteConstraint::IsGeneralProfileNote() const {
  for (const DUx3DSymbol* symbol : GetSymbols()) {
    const auto* frame = KxMetaCast<DUx3daGDTConstraint>(symbol);
    const std::vector<DUx3daGDTLine*> lines =
        frame ? frame->DataLines() : std::vector<DUx3daGDTLine*>();
    // The first data line alone decides: a flag on a later line does not count, and a symbol that
    // is no such frame has no lines here.
    if (!lines.empty() && lines.front()->GetData().generalProfileOfSurface) {
      return true;
    }
  }
  return false;
}

LONG DUx3daGeneralNoteConstraint::GetTypeCode() const {
  // The code depends on the symbols held now, so SetSymbols can change it.
  return IsGeneralProfileNote() ? kModelGeneralProfileNoteObject : kModelGeneralNoteObject;
}

LONG DUx3daLeaderTextConstraint::GetTypeCode() const {
  return kModelLeaderNoteObject;
}

LONG DUx3daSurfTxtConstraint::GetTypeCode() const {
  return kModelSurfaceTextureSymbolObject;
}

LONG DUx3daWeldingSymConstraint::GetTypeCode() const {
  return kModelWeldingSymbolObject;
}

LONG DUx3DCompositeAnnotation::GetTypeCode() const {
  return kModelCompositeAnnotationObject;
}

std::vector<DUx3DAnnotation*> DUx3DCompositeAnnotation::GetChildAnnos() const {
  std::vector<DUx3DAnnotation*> children;
  for (const RSeRef<DUx3DAnnotation>& child : *children_) {
    // References that resolve to nothing are left out, so the result can be shorter than the
    // stored list.
    if (child) {
      children.push_back(child);
    }
  }
  return children;
}

void DUx3DCompositeAnnotation::Regroup(DUx3DAnnotation& base,
                                       const std::vector<DUx3DAnnotation*>& children) {
  const auto release = [this](DUx3DAnnotation* member) {
    // A member that another composite has taken over since keeps its new owner.
    if (member && member->IsCompositeMember() == this) {
      member->SetComposite(nullptr);
    }
  };
  // The old members are let go before the new ones are claimed. The other way round, one that is
  // in both groups would end up without a composite.
  release(GetBaseAnno());
  for (DUx3DAnnotation* child : GetChildAnnos()) {
    release(child);
  }
  base_.Set(&base);
  base.SetComposite(this);
  std::vector<RSeRef<DUx3DAnnotation>> kept;
  for (DUx3DAnnotation* child : children) {
    kept.emplace_back(child);
    child->SetComposite(this);
  }
  children_.Set(std::move(kept));
}

std::vector<DUx3DAnnotation*> DUx3DAnnotationsOf(const RDxFragment& fragment) {
  return fragment.GetNodes().Items<DUx3DAnnotation>();
}

const DUxSubWeldState* DUx3daWeldingSymConstraint::GetSubWelding(int index) const {
  // The pointer leads into the symbol's own list, not to a copy.
  return index >= 0 && index < NumberOfSubWeldings()
             ? &(*subWelds_)[static_cast<std::size_t>(index)]
             : nullptr;
}
