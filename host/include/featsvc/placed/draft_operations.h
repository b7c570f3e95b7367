#pragma once

#include <vector>

#include "dsgmodel/features/placed/draft.h"
#include "dsgmodel/profile/loop3.h"
#include "featsvc/feature_value.h"
#include "modelquery/entity.h"

// What a face draft tilts from: at most one of these is set.
struct KxDraftDirection {
  MIxFACE face;
  MIxEDGE edge;
  RDxPlane* workPlane = nullptr;
  RDxLine3* workAxis = nullptr;

  bool IsGiven() const { return face || edge || workPlane || workAxis; }
};

// The plane of a draft from a plane: a planar face or a work plane.
struct KxDraftPlane {
  MIxFACE face;
  RDxPlane* workPlane = nullptr;

  bool IsGiven() const { return face || workPlane; }
};

// The tool of a draft from a tool: a chain of sketch curves, a work surface or a work plane.
struct KxDraftTool {
  const RDxLoop3* path = nullptr;
  RDxBody* surface = nullptr;
  RDxPlane* workPlane = nullptr;

  bool IsGiven() const { return path || surface || workPlane; }
};

// All the values of a face draft, as a definition holds them.
struct KxFaceDraftValues {
  bool firstFlag = true;
  bool secondFlag = true;
  bool thirdFlag = true;
  LONG type = kDirectionFaceDraft;
  KxFeatureValue angle;
  LONG subtype = kFaceDraftSubtype1;
  KxFeatureValue secondAngle;
  std::vector<MIxEDGE> edges;
  std::vector<MIxFACE> faces;
  KxDraftTool tool;
  KxDraftPlane plane;
  KxDraftDirection direction;
  bool fourthFlag = false;
};

// The values of a face draft as it keeps them: the parameters of its angles and what it tilts from.
// An angle's own name, given back as its text, leaves it unchanged.
struct KxFaceDraftReading {
  bool firstFlag = true;
  bool secondFlag = true;
  bool thirdFlag = true;
  LONG type = kDirectionFaceDraft;
  RDxReal* angle = nullptr;
  LONG subtype = kFaceDraftSubtype1;
  RDxReal* secondAngle = nullptr;
  // Those that their names find now.
  std::vector<MIxEDGE> edges;
  std::vector<MIxFACE> faces;
  RDxPath* toolPath = nullptr;
  RDxPath3* toolPath3 = nullptr;
  RDxBody* toolSurface = nullptr;
  RDxPlane* toolPlane = nullptr;
  MIxFACE planeFace;
  RDxPlane* planeWorkPlane = nullptr;
  MIxFACE directionFace;
  MIxEDGE directionEdge;
  RDxPlane* directionWorkPlane = nullptr;
  RDxLine3* directionWorkAxis = nullptr;
  bool fourthFlag = false;
};

// Makes and edits face drafts. A draft with edges is made from RDxTaperEdge, any other from
// RDxTaperShadow. E_INVALIDARG for no faces, faces or edges of another part, an unknown code, a
// draft about no edges from a direction, one from a plane without a plane or from a tool without a
// tool, and an angle that is no angle.
class IKxFaceDraftOperations {
 public:
  virtual ~IKxFaceDraftOperations() = default;

  virtual HRESULT AddFaceDraft(const KxFaceDraftValues& values, RDxFeature*& draft) = 0;
  // Keeps the kind of the draft: one made about edges takes edges again, and any other none.
  virtual HRESULT SetFaceDraftValues(RDxFeature& draft, const KxFaceDraftValues& values) = 0;
  // What the last call stored.
  virtual HRESULT GetFaceDraftValues(const RDxFeature& draft, KxFaceDraftReading& values) = 0;
};
