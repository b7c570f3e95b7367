/*
 * Builds the tree of what a derived part can bring from its source part, and the nodes through
 * which a derivation is edited. OfSource creates the folders first, then fills them with leaves
 * that refer to source objects by node id. OpenSource and OpenFutureSource find a source part and
 * share the checks in OpenPart, while NodeOf starts from an existing derived part and lays its
 * stored states over a tree freshly read from the source. Folder states are worked out from the
 * children on each read, and SetState pushes a change down to them.
 */
#include "compmodel/derived_part_tree.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "app/file_names.h"
#include "compmodel/derived_components.h"
#include "compmodel/derived_reference_bindings.h"
#include "compmodel/newer_release.h"
#include "dsgmodel/body.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/part.h"
#include "dsgmodel/sketch/block.h"
#include "paramcore/parameters/param_util.h"

namespace {

// OfSource adds the folders to the root in this order. A type missing here would make Folder
// return null, and the code that fills the tree dereferences that result unchecked.
constexpr int kFolderTypes[] = {
    KxDerivedFolder::kBodies,     KxDerivedFolder::kObjects,    KxDerivedFolder::kBlockDefinitions,
    KxDerivedFolder::kSketches,   KxDerivedFolder::kSketches3d, KxDerivedFolder::kOthers,
    KxDerivedFolder::kInterfaces, KxDerivedFolder::kParameters, KxDerivedFolder::kMore,
};

KxDerivedNode Leaf(std::wstring name, int kind, const RDxNode& source) {
  KxDerivedNode leaf;
  leaf.name = std::move(name);
  leaf.kind = kind;
  leaf.source = source.GetNodeId();
  leaf.shared = source.IsShared();
  return leaf;
}

// Whether `part` derives `other`, directly or through the parts that it derives.
bool Derives(const RDxPart& part, const RDxPart& other) {
  const RDxFragment* fragment = part.GetFragment();
  if (!fragment) {
    return false;
  }
  for (const RDxDerivedPart* derived : fragment->GetNodes().Items<RDxDerivedPart>()) {
    const auto* source = KxMetaCast<RDxPart>(derived->GetCompDef());
    // The walk keeps no record of visited parts, so it ends only while derivations form no loop;
    // OpenPart tests for one before it makes a node.
    if (source && (source == &other || Derives(*source, other))) {
      return true;
    }
  }
  return false;
}

// The states that `stored` gave to what the source still has, leaf by leaf and folder by folder.
void KeepStates(KxDerivedNode& fresh, const KxDerivedNode& stored) {
  fresh.state = stored.state;
  for (KxDerivedNode& child : fresh.children) {
    // Folders match by their type and leaves by their source id, so an object renamed in the
    // source keeps its state. A child with no match, such as a body added since, keeps the state
    // it was built with.
    const auto same = std::ranges::find_if(stored.children, [&](const KxDerivedNode& old) {
      return old.folder == child.folder && old.source == child.source;
    });
    if (same != stored.children.end()) {
      KeepStates(child, *same);
    }
  }
}

// A work plane, axis or point that the source's user made, outside a 3D sketch and a coordinate
// system.
bool IsOwnWorkFeature(const RDxGeometry3& feature) {
  if (!feature.IsWorkFlagOn(RDxWorkFlag::kWork) || feature.IsBaseGeometry() ||
      feature.GetSketch3d() || feature.IsHelper() || !feature.GetBrowserParents().empty()) {
    return false;
  }
  return KxIsA<RDxPlane>(&feature) || KxIsA<RDxLine3>(&feature) || KxIsA<RDxPoint3>(&feature);
}

// The source's work features, block definitions, sketches with the blocks that they show, and 3D
// sketches, in the order of creation.
void AddReferenceObjects(const RDxFragment& fragment, KxDerivedPartTree& tree) {
  // This reference and those below stay valid because only the folders' own children grow here.
  // Adding a folder to the root could move them all.
  KxDerivedNode& features = *tree.Folder(KxDerivedFolder::kOthers);
  for (const RDxGeometry3* feature : fragment.GetNodes().Items<RDxGeometry3>()) {
    if (IsOwnWorkFeature(*feature))
      features.children.push_back(Leaf(feature->GetName(), KxDerivedKind::kWorkFeature, *feature));
  }
  KxDerivedNode& definitions = *tree.Folder(KxDerivedFolder::kBlockDefinitions);
  KxDerivedNode& sketches = *tree.Folder(KxDerivedFolder::kSketches);
  for (const RDxPlanarSketch* sketch : fragment.GetNodes().Items<RDxPlanarSketch>()) {
    // Block definitions turn up among the planar sketches, so they are sorted out here and never
    // listed as sketches too.
    if (KxIsA<RDxSketchRigidSetDef>(sketch)) {
      definitions.children.push_back(
          Leaf(sketch->GetName(), KxDerivedKind::kBlockDefinition, *sketch));
      continue;
    }
    KxDerivedNode leaf = Leaf(sketch->GetName(), KxDerivedKind::kSketch, *sketch);
    for (const RDxNode* block : sketch->GetSketchBlockInstances()) {
      leaf.children.push_back(Leaf(block->GetName(), KxDerivedKind::kBlock, *block));
    }
    sketches.children.push_back(std::move(leaf));
  }
  KxDerivedNode& sketches3d = *tree.Folder(KxDerivedFolder::kSketches3d);
  for (const RDxSketch3d* sketch : fragment.GetNodes().Items<RDxSketch3d>()) {
    sketches3d.children.push_back(Leaf(sketch->GetName(), KxDerivedKind::kSketch3d, *sketch));
  }
}

}  // namespace

int KxDerivedNode::GetState() const {
  if (children.empty()) {
    return state;
  }
  // An object that holds others (a sketch and its blocks) is one of its group: it reads as mixed
  // while it is brought and some of them are not, and as excluded while it is not.
  const bool object = kind != KxDerivedKind::kNone;
  if (object && !IsBrought()) {
    return state;
  }
  // A folder takes its first child's state as the one to compare with, and its own stored state
  // goes unread. A brought sketch compares with its own state, so with two blocks, one of them
  // excluded, it reads as mixed.
  const int first = object ? state : children.front().GetState();
  for (const KxDerivedNode& child : children) {
    if (child.GetState() != first) {
      return KxDerivedState::kMixed;
    }
  }
  return first;
}

bool KxDerivedNode::IsBrought() const {
  return (state & KxDerivedState::kMask) != KxDerivedState::kExcluded;
}

int KxDerivedNode::SetState(int newState, int mask) {
  const int masked = newState & mask & KxDerivedState::kMask;
  const bool shaped = masked == KxDerivedState::kEnvelope || masked == KxDerivedState::kReference;
  // Envelope and reference states apply only to bodies and their folder. Any other node refuses
  // them, leaves itself and its children unchanged and returns its present state.
  if (shaped && kind != KxDerivedKind::kBody && folder != KxDerivedFolder::kBodies) {
    return GetState();
  }
  // Only the bits in the mask change: state 0101 with mask 0011 and new state 0010 becomes 0110.
  state = (state & ~mask) | (newState & mask);
  for (KxDerivedNode& child : children) {
    child.SetState(newState, mask);
  }
  return GetState();
}

bool KxDerivedTransform::MirrorOf(int code, ZmGeMatrix3d& mirror) {
  static constexpr ZmGeVector3d kNormals[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  if (code < 1 || code > 3) {
    return false;
  }
  // The plane passes through the origin. Code 2 picks the normal (1, 0, 0), so the point (5, 1, 2)
  // goes to (-5, 1, 2). A code outside 1 to 3 has returned before this and left the matrix
  // untouched.
  mirror = ZmGeMatrix3d::reflection(ZmGePoint3d::kOrigin, kNormals[code - 1]);
  return true;
}

HRESULT KxDerivedTransform::GetMotion(ZmGeMatrix3d& motion) const {
  // An explicit matrix replaces scale and mirror altogether; neither is read then.
  if (explicitTransform) {
    motion = matrix;
    return motion.isFinite() ? S_OK : E_FAIL;
  }
  motion = ZmGeMatrix3d::scaling(scale);
  if (mirror != 0) {
    ZmGeMatrix3d reflection;
    KX_REQUIRE(MirrorOf(mirror, reflection), E_FAIL);
    motion = motion * reflection;
  }
  return S_OK;
}

// Returns null for a type the tree lacks. The pointer leads into the root's children, so it holds
// only until that list changes.
KxDerivedNode* KxDerivedPartTree::Folder(int type) {
  const auto found = std::ranges::find(root.children, type, &KxDerivedNode::folder);
  return found == root.children.end() ? nullptr : &*found;
}

const KxDerivedNode* KxDerivedPartTree::Folder(int type) const {
  return const_cast<KxDerivedPartTree*>(this)->Folder(type);
}

// At most one of the three flags is set afterwards, and any other style clears them all.
// BringReferenceFeatures reads workingBody to choose between solids and surfaces.
void KxDerivedPartTree::SetStyle(LONG newStyle) {
  style = newStyle;
  workingBody = newStyle == 0x13B04;
  multipleBodies = newStyle == 0x13B03;
  mergeFaces = newStyle == 0x13B02;
}

KxDerivedPartTree KxDerivedPartTree::OfSource(const RDxPart& source) {
  KxDerivedPartTree tree;
  for (const int type : kFolderTypes) {
    KxDerivedNode folder;
    folder.folder = type;
    tree.root.children.push_back(std::move(folder));
  }
  KxDerivedNode& bodies = *tree.Folder(KxDerivedFolder::kBodies);
  int number = 0;
  for (const RDxBody* body : source.GetSolidBodies()) {
    // Named bodies count too, so an unnamed body, "Rib" and another unnamed one are listed as
    // Solid1, Rib and Solid3.
    ++number;
    std::wstring name =
        body->GetName().empty() ? L"Solid" + std::to_wstring(number) : body->GetName();
    bodies.children.push_back(Leaf(std::move(name), KxDerivedKind::kBody, *body));
  }
  if (const RDxFragment* fragment = source.GetFragment()) {
    AddReferenceObjects(*fragment, tree);
    RDxKxUtil::AddBindingLeaves(*fragment, tree);
    KxDerivedNode& parameters = *tree.Folder(KxDerivedFolder::kParameters);
    for (const RDxScalar* parameter : RDxParamUtil::GetUserParameters(*fragment, false)) {
      parameters.children.push_back(
          Leaf(parameter->GetName(), KxDerivedKind::kParameter, *parameter));
    }
  }
  return tree;
}

namespace {

HRESULT OpenPart(RDxPart& target, RDxPart* source, std::unique_ptr<KxDerivationNode>& node) {
  // Null covers both a file for which no root was found and a root that is not a part. This must
  // come first, as the later checks dereference the source.
  KX_REQUIRE(source, E_FAIL);
  KX_REQUIRE(source != &target, KxFailBecause(E_FAIL, L"a part cannot derive itself"));
  // If A derives B, opening A as a source for B stops here, since each would then need the other.
  // The node is made only after the checks, so a refusal leaves the caller's pointer null.
  KX_REQUIRE(!Derives(*source, target),
             KxFailBecause(E_FAIL, L"a part cannot derive a part that derives it"));
  node = std::make_unique<KxDerivationNode>();
  node->tree = KxDerivedPartTree::OfSource(*source);
  node->target = &target;
  node->source = source;
  node->sourceName = KxFileNameOf(*source);
  return S_OK;
}

}  // namespace

HRESULT KxDerivation::OpenSource(RDxPart& target, const std::wstring& fileName,
                                 std::unique_ptr<KxDerivationNode>& node) {
  node.reset();
  // Files of a newer release are turned away before any lookup; OpenFutureSource finds those parts
  // by another route.
  KX_REQUIRE(!FWxOpenFutureCADSupport::IsFutureVersionFile(fileName), E_FAIL);
  return OpenPart(target, KxMetaCast<RDxPart>(KxFindRootByFileName(fileName)), node);
}

HRESULT KxDerivation::OpenFutureSource(RDxPart& target, const std::wstring& fileName,
                                       std::unique_ptr<KxDerivationNode>& node) {
  node.reset();
  return OpenPart(target, FWxOpenFutureCADSupport::FindPart(fileName), node);
}

HRESULT KxDerivation::NodeOf(RDxDerivedPart& derived, std::unique_ptr<KxDerivationNode>& node) {
  node.reset();
  auto* source = KxMetaCast<RDxPart>(derived.GetCompDef());
  auto* target = KxMetaCast<RDxPart>(RDxComponentOf(&derived));
  KX_REQUIRE(source && target, E_FAIL);
  node = std::make_unique<KxDerivationNode>();
  const KxDerivedPartTree& stored = derived.GetTree();
  node->tree = KxDerivedPartTree::OfSource(*source);
  KeepStates(node->tree.root, stored.root);
  // The fresh root is set aside because the next assignment overwrites the whole tree. The result
  // has the stored options, such as the style, with leaves that match the source as it is now.
  KxDerivedNode root = std::move(node->tree.root);
  node->tree = stored;
  node->tree.root = std::move(root);
  node->target = target;
  node->source = source;
  node->sourceName = derived.GetSourcePath();
  // Set only here, so a node made by OpenPart does not point to a derived part.
  node->collector = &derived;
  return S_OK;
}
