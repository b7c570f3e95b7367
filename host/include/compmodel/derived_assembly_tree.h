#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compmodel/derived_part_tree.h"
#include "objpaths/passive_occ_path.h"
#include "objpaths/pathed_object.h"

class RDxAssembly;
class RDxDerivedAssembly;

// What a derived assembly or shrinkwrap takes from its source assembly: a tree of the source's
// occurrences, each with a state, the folders of its other objects, the motion and the
// simplifications. A derived assembly keeps a copy; a definition holds one of its own, outside the
// store.
//
// Occurrence states, under the mask 15: 10 included, 2 excluded, 11 to 14 further inclusions (the
// reference host derives them as included), 0 mixed.
namespace KxDerivedOccurrenceState {
inline constexpr int kMixed = 0;
inline constexpr int kExcluded = 2;
inline constexpr int kIncluded = 10;
inline constexpr int kLastIncluded = 14;
}  // namespace KxDerivedOccurrenceState

struct KX_HOST_API KxDerivedOccurrence {
  std::wstring name;
  RDxPassiveOccPath path;  // Empty for the folder of all occurrences.
  bool assembly = false;
  int state = KxDerivedOccurrenceState::kIncluded;
  // Whether a client chose its state, which a shrinkwrap's lists read back.
  bool keepState = false;
  std::vector<KxDerivedOccurrence> children;

  // A group's state is that of all below it, or mixed (0) when they differ.
  int GetState() const;
  // Passes down to all below; the bits outside the mask are kept.
  void SetState(int newState, int mask = KxDerivedState::kMask);
  // Whether it is an occurrence without children whose bodies are derived.
  bool IsIncludedLeaf() const {
    const int own = state & KxDerivedState::kMask;
    return children.empty() && own >= KxDerivedOccurrenceState::kIncluded &&
           own <= KxDerivedOccurrenceState::kLastIncluded;
  }
  // The node of the path in this one or below; null for none.
  KxDerivedOccurrence* Find(const RDxPassiveOccPath& target);
  const KxDerivedOccurrence* Find(const RDxPassiveOccPath& target) const;
  // Every node below, depth first.
  template <class Visit>
  void ForEach(Visit&& visit) {
    for (KxDerivedOccurrence& child : children) {
      visit(child);
      child.ForEach(visit);
    }
  }
  template <class Visit>
  void ForEach(Visit&& visit) const {
    for (const KxDerivedOccurrence& child : children) {
      visit(child);
      child.ForEach(visit);
    }
  }
};

// Whether features of a kind are taken away, all of them or up to a size.
struct KxRemoval {
  bool remove = false;
  bool all = false;
};

struct KX_HOST_API KxDerivedAssemblyTree {
  KxDerivedOccurrence bodies;
  // Folders of sketches (6), others (9), connection definitions (10) and parameters (11).
  KxDerivedNode others;
  KxDerivedTransform transform;
  LONG style = 0x13B02;
  bool mergeFaces = true;
  std::wstring designView;
  bool associativeDesignView = false;
  // The source's positional representation by its name and by its id, which places the
  // occurrences also once it is renamed; 0 for the master.
  std::wstring positional;
  ULONG positionalId = 0;
  // The source's level of detail, which leaves out the occurrences that it suppresses; empty for
  // the master.
  std::wstring levelOfDetail;
  bool rmm = false;
  bool copyBodyOnJoinFail = false;
  bool removeInternalVoids = false;
  bool maintainColor = true;
  bool maintainSketchFormatting = false;
  bool useOrientedBoundingBox = false;
  // Hole patching: all external holes, or those whose perimeter lies in the range.
  bool patchHoles = false;
  bool patchAllHoles = false;
  double minHolePerimeter = 0;
  double maxHolePerimeter = 0;
  // Leaves out the parts whose box diagonal is below the ratio of that of the whole.
  bool removeBySize = false;
  double smallPartRatio = 0;
  bool removeByVisibility = false;
  bool wholePartsOnly = false;
  bool ignoreSurfaces = false;
  double visibilityPercent = 0;

  // A shrinkwrap's own settings.
  bool shrinkwrap = false;
  bool breakLink = false;
  KxRemoval chamfers;
  KxRemoval fillets;
  KxRemoval pockets;
  KxRemoval embosses;
  KxRemoval tunnels;
  double maxChamferDistance = 0;
  double maxFilletRadius = 0;
  double maxPocketDepth = 0;
  double maxEmbossHeight = 0;
  double maxCutLoopPerimeter = 0;
  int envelopingType = 0;
  // Leaves out the parts whose box diagonal is below the limit, remembering the states they had.
  bool partSizeByDiagonal = false;
  double boxDiagonal = 0;
  std::vector<std::pair<RDxPassiveOccPath, int>> removedBySize;
  std::wstring renamePrefix;
  // The faces to keep through the simplification, each seen through an occurrence of the source.
  std::vector<FBxPathedObject> preserved;

  // Null when the tree has no folder of the type.
  KxDerivedNode* Folder(int type);
  const KxDerivedNode* Folder(int type) const;
  void SetStyle(LONG newStyle);
  // Whether it asks for a simplification that the reference host does not make.
  bool SimplifiesBeyondSize() const;

  // The tree of every occurrence of the source, all included.
  static KxDerivedAssemblyTree OfSource(const RDxAssembly& source);
};

// A tree being edited, with what it derives from and into: made for a definition, freed by it.
struct KX_HOST_API KxAssemblyDerivationNode {
  KxDerivedAssemblyTree tree;
  RSeRef<RDxPart> target;
  RSeRef<RDxAssembly> source;
  std::wstring sourceName;
  std::wstring targetName;
  RSeRef<RDxDerivedAssembly> collector;  // Null for one still to be made.
};

namespace KxDerivation {

// The open assembly of that name, to be derived into `target`: E_FAIL for no open assembly and for
// one that places or derives the target, directly or not.
KX_HOST_API HRESULT OpenAssemblySource(RDxPart& target, const std::wstring& fileName,
                                       std::unique_ptr<KxAssemblyDerivationNode>& node);
// The same of an assembly of a newer release, which no other derivation may open.
KX_HOST_API HRESULT OpenFutureAssemblySource(RDxPart& target, const std::wstring& fileName,
                                             std::unique_ptr<KxAssemblyDerivationNode>& node);
// The source's occurrences as a tree made now lists them, with the states that `stored` gave to
// those that the source still has: one that it gained since is included.
KX_HOST_API KxDerivedOccurrence OccurrencesNow(const RDxAssembly& source,
                                               const KxDerivedOccurrence& stored);
// A node over the tree that a derived assembly keeps; E_FAIL while its source is not open.
KX_HOST_API HRESULT NodeOf(RDxDerivedAssembly& derived,
                           std::unique_ptr<KxAssemblyDerivationNode>& node);
// Gives back the states that the removal by size took.
KX_HOST_API void RollBackRemovalBySize(KxAssemblyDerivationNode& node);
// Gives them back, and removes by size again where the tree asks for it.
KX_HOST_API void ReapplyRemovalBySize(KxAssemblyDerivationNode& node);

}  // namespace KxDerivation
