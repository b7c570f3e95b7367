#pragma once

#include <string>
#include <vector>

#include "dsgmodel/features/surfaces/ruled_surface.h"
#include "dsgmodel/profile/loop3.h"
#include "modelquery/entity.h"
#include "objpaths/pathed_object.h"

class RDxPart;

// An edge that a ruled surface leaves, with the face that it is left from.
struct KxRuledSurfaceEdge {
  MIxEDGE edge;
  MIxFACE face;
};

// What a ruled surface leaves: edge-face pairs, or else the chain of a path of sketch curves.
struct KxRuledSurfaceEdges {
  std::vector<KxRuledSurfaceEdge> pairs;
  const RDxLoop3* path = nullptr;
};

// All that makes a ruled surface. The direction is a face, a straight edge, a work plane, a work
// axis or a sketch line, and counts only for the direction type.
struct KxRuledSurfaceInputs {
  RDxRuledSurfaceTypeEnum type = RDxRuledSurfaceTypeEnum::kFirstFace;
  KxRuledSurfaceEdges edges;
  FBxPathedObject direction;
  std::wstring distance;
  std::wstring angle;  // None for a surface that does not turn.
  bool alternateSide = false;
  bool option = false;
};

// Makes and edits ruled surfaces. E_INVALIDARG for edges or faces of another part, for no edges
// and no path, for a path of curves of more than one sketch, for a direction of another kind, and
// for a distance that is no length above zero or an angle that is no angle.
class IKxRuledSurfaceOperations {
 public:
  virtual ~IKxRuledSurfaceOperations() = default;

  virtual HRESULT CreateRuledSurface(RDxPart& part, const KxRuledSurfaceInputs& inputs,
                                     RDxFeature*& feature) = 0;
  virtual HRESULT SetRuledSurfaceDistance(RDxFeature& surface, const std::wstring& distance) = 0;
  // An empty text gives an angle of zero.
  virtual HRESULT SetRuledSurfaceAngle(RDxFeature& surface, const std::wstring& angle) = 0;
  virtual HRESULT SetRuledSurfaceEdges(RDxFeature& surface, const KxRuledSurfaceEdges& edges) = 0;
  virtual HRESULT SetRuledSurfaceAlternateSide(RDxFeature& surface, bool alternateSide) = 0;
  // E_INVALIDARG for a surface that is not of the direction type.
  virtual HRESULT SetRuledSurfaceDirection(RDxFeature& surface,
                                           const FBxPathedObject& direction) = 0;
  virtual HRESULT SetRuledSurfaceFirstFaceType(RDxFeature& surface,
                                               const KxRuledSurfaceEdges& edges,
                                               const std::wstring& distance,
                                               bool alternateSide) = 0;
  virtual HRESULT SetRuledSurfaceSecondFaceType(RDxFeature& surface,
                                                const KxRuledSurfaceEdges& edges,
                                                const std::wstring& distance,
                                                bool alternateSide) = 0;
  virtual HRESULT SetRuledSurfaceDirectionType(RDxFeature& surface,
                                               const KxRuledSurfaceEdges& edges,
                                               const FBxPathedObject& direction,
                                               const std::wstring& distance,
                                               bool alternateSide) = 0;
};
