#pragma once

#include <memory>
#include <string>
#include <vector>

#include "geomlib/matrix.h"
#include "objstore/ref.h"
#include "paramcore/node.h"
#include "platform/com.h"
#include "platform/export.h"

class RDxDerivedPart;
class RDxPart;

// What a derived part takes from its source and how it places it: a tree of the source's objects
// by folder, each with a state, and the motion. A derived part keeps a copy of it; a definition
// that a client edits holds one of its own, outside the store, so that undo never touches it.
//
// Folders by type: 3 bodies, 4 derived objects, 5 sketch block definitions, 6 sketches (each with
// the blocks that it shows), 7 3D sketches, 9 work features and other objects, 20 others, 10
// interface definitions, 11 parameters.
namespace KxDerivedFolder {
inline constexpr int kBodies = 3;
inline constexpr int kObjects = 4;
inline constexpr int kBlockDefinitions = 5;
inline constexpr int kSketches = 6;
inline constexpr int kSketches3d = 7;
inline constexpr int kOthers = 9;
inline constexpr int kInterfaces = 10;
inline constexpr int kParameters = 11;
inline constexpr int kMore = 20;
}  // namespace KxDerivedFolder

// States, under the mask 15: 0 mixed, 1 included, 2 excluded, 12 as an envelope, 14 as a
// reference; others are kept as given.
namespace KxDerivedState {
inline constexpr int kMixed = 0;
inline constexpr int kIncluded = 1;
inline constexpr int kExcluded = 2;
inline constexpr int kEnvelope = 12;
inline constexpr int kReference = 14;
inline constexpr int kMask = 15;
}  // namespace KxDerivedState

// The kind of source object that a leaf stands for.
namespace KxDerivedKind {
inline constexpr int kNone = 0;
inline constexpr int kBody = 4;
inline constexpr int kBlockDefinition = 5;
inline constexpr int kSketch = 6;
inline constexpr int kSketch3d = 7;
inline constexpr int kBlock = 8;
inline constexpr int kWorkFeature = 9;
inline constexpr int kInterfaceDefinition = 10;
inline constexpr int kParameter = 11;
inline constexpr int kCoordinateSystem = 12;
}  // namespace KxDerivedKind

struct KX_HOST_API KxDerivedNode {
  std::wstring name;
  int folder = 0;  // The folder's type; 0 for a leaf.
  int kind = KxDerivedKind::kNone;
  RDxNodeId source = 0;  // The source object in the source's fragment; 0 for a folder.
  int state = KxDerivedState::kIncluded;
  bool shared = false;
  std::vector<KxDerivedNode> children;

  // A group's state is that of all below it, or mixed (0) when they differ; an object's own
  // state counts among those of what it holds.
  int GetState() const;
  // Whether what the node stands for is brought: unless its own state excludes it, whatever the
  // states of what lies below it (a sketch and its blocks).
  bool IsBrought() const;
  // Passes down to all below; the bits outside the mask are kept. Returns the state now read.
  // Only a body, and a folder of bodies, is brought as an envelope or a reference: any other
  // node keeps its state for those.
  int SetState(int newState, int mask = KxDerivedState::kMask);
};

// Uniform scale about the origin and a mirror (codes 1 to 3 about XY, YZ, ZX), or an explicit
// matrix: general (code 4 mirrors it), or composed from a coordinate system and scales.
struct KX_HOST_API KxDerivedTransform {
  double scale = 1;
  int mirror = 0;
  bool explicitTransform = false;
  bool general = false;
  ZmGeMatrix3d matrix;
  // What a coordinate system composes the matrix from, and reads back: its origin, its unit
  // axes, and a scale along each.
  ZmGePoint3d origin;
  ZmGeVector3d axes[3] = {ZmGeVector3d::alongAxis(0), ZmGeVector3d::alongAxis(1),
                          ZmGeVector3d::alongAxis(2)};
  double scales[3] = {1, 1, 1};

  // The motion of the source's space into the target's; E_FAIL for an unknown mirror code.
  HRESULT GetMotion(ZmGeMatrix3d& motion) const;
  // The mirroring matrix of a code 1 to 3; false for another code.
  static bool MirrorOf(int code, ZmGeMatrix3d& mirror);
};

struct KX_HOST_API KxDerivedPartTree {
  KxDerivedNode root;
  KxDerivedTransform transform;
  // The derive style: the working-body mode wins, then multiple bodies, then merged faces.
  bool workingBody = false;
  bool multipleBodies = true;
  bool mergeFaces = false;
  LONG style = 0x13B03;
  std::wstring designView;
  bool associativeDesignView = false;
  std::wstring levelOfDetail;
  bool rmm = false;
  bool maintainColor = true;
  bool syncSheetMetalStyles = false;
  bool maintainSketchFormatting = false;
  bool useOrientedBoundingBox = false;

  // Null when the tree has no folder of the type.
  KxDerivedNode* Folder(int type);
  const KxDerivedNode* Folder(int type) const;
  void SetStyle(LONG newStyle);

  // The tree of everything in the source, all included.
  static KxDerivedPartTree OfSource(const RDxPart& source);
};

// A tree being edited, with what it derives from and into: made for a definition, freed by it.
struct KX_HOST_API KxDerivationNode {
  KxDerivedPartTree tree;
  RSeRef<RDxPart> target;
  RSeRef<RDxPart> source;
  std::wstring sourceName;
  RSeRef<RDxDerivedPart> collector;  // Null for a derived part still to be made.
  bool canDeriveNonShared = false;
};

namespace KxDerivation {

// The open part of that name, to be derived into `target`: E_FAIL for no open part, for the target
// itself, for a part that derives the target, directly or not, and for one of a newer release.
KX_HOST_API HRESULT OpenSource(RDxPart& target, const std::wstring& fileName,
                               std::unique_ptr<KxDerivationNode>& node);
// The same for an open part of a newer release, which OpenSource refuses: E_FAIL for any other.
KX_HOST_API HRESULT OpenFutureSource(RDxPart& target, const std::wstring& fileName,
                                     std::unique_ptr<KxDerivationNode>& node);
// A node over the tree that a derived part keeps; E_FAIL while its source is not open.
KX_HOST_API HRESULT NodeOf(RDxDerivedPart& derived, std::unique_ptr<KxDerivationNode>& node);

}  // namespace KxDerivation
