#pragma once

#include <array>
#include <vector>

#include "dsgmodel/features/placed/fillet.h"
#include "featsvc/feature_value.h"
#include "modelquery/entity.h"

// Edges rounded with one radius.
struct KxConstantFilletSet {
  std::vector<MIxEDGE> edges;
  KxFeatureValue radius;
  bool selectionModeA = false;
  bool selectionModeB = false;
  bool smooth = false;
  bool inverted = false;
};

// A radius on one edge of a variable set, at a position from 0 to 1 along it.
struct KxIntermediateFilletRadius {
  MIxEDGE edge;
  KxFeatureValue radius;
  KxFeatureValue position;
};

struct KxVariableFilletSet {
  std::vector<MIxEDGE> edges;
  KxFeatureValue start;
  KxFeatureValue end;
  std::vector<KxIntermediateFilletRadius> between;
  bool smooth = false;
};

// A corner whose setbacks are on: its vertex, and a distance for each of its edges.
struct KxFilletCorner {
  MIxVERTEX vertex;
  std::vector<MIxEDGE> edges;
  std::vector<KxFeatureValue> distances;
};

// The creation flags as the client gave them, first to fifth.
using KxFilletFlags = std::array<bool, 5>;

struct KxEdgeFilletInput {
  std::vector<KxConstantFilletSet> constant;
  std::vector<KxVariableFilletSet> variable;
  std::vector<KxFilletCorner> corners;
  KxFilletFlags flags = {};
};

struct KxFaceFilletInput {
  std::vector<MIxFACE> left;
  bool leftFlag = false;
  std::vector<MIxFACE> right;
  bool rightFlag = false;
  KxFeatureValue radius;
  bool option = false;
  RDxFilletHelpPoint help;
  KxFilletFlags flags = {};  // The second is not read.
};

struct KxFullRoundFilletInput {
  std::vector<MIxFACE> left;
  std::vector<MIxFACE> center;
  std::vector<MIxFACE> right;
  bool option = false;
  KxFilletFlags flags = {};  // The second is not read.
};

// Makes and edits fillets. Radii and setbacks are lengths above 0, positions from 0 to 1; each
// is a parameter of the fillet shown as its dimension.
class IKxFilletOperations {
 public:
  virtual ~IKxFilletOperations() = default;

  // E_INVALIDARG for no edges, an edge of another part or in two sets, a variable set whose
  // edges do not run smoothly one into the next, a corner that does not join its edges, or a
  // value that cannot be. E_FAIL for a run whose smoothness the modeler cannot tell.
  virtual HRESULT CreateEdgeFillet(RDxFragment& fragment, const KxEdgeFilletInput& input,
                                   RDxFeature*& fillet) = 0;
  // E_INVALIDARG for an empty group, groups that share a face or lie in other parts.
  virtual HRESULT CreateFaceFillet(RDxFragment& fragment, const KxFaceFilletInput& input,
                                   RDxFeature*& fillet) = 0;
  virtual HRESULT CreateFullRoundFillet(RDxFragment& fragment, const KxFullRoundFilletInput& input,
                                        RDxFeature*& fillet) = 0;

  // Turns the setbacks of a corner of an edge fillet on, with a distance for each of the edges
  // that meet there, or off.
  virtual HRESULT SetVertexSetbacks(RDxFeature& fillet, bool on, const KxFilletCorner& corner) = 0;
  // Of a corner whose setbacks are on, counted from 0 among those.
  virtual HRESULT GetVertexOption(const RDxFeature& fillet, std::size_t corner, bool& option) = 0;
  virtual HRESULT SetVertexOption(RDxFeature& fillet, std::size_t corner, bool option) = 0;
  virtual HRESULT SetSetbackDistance(RDxFeature& fillet, std::size_t corner, std::size_t setback,
                                     const KxFeatureValue& distance) = 0;
};
