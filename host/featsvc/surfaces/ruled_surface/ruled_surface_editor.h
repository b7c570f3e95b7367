/*
 * Declares an editor without fields, so a call works from its arguments alone. The setters of a
 * single property leave the rest of the definition as it is, while the three setters of a type
 * write edges, distance, side and direction along with it.
 */
#pragma once

#include "featsvc/surfaces/ruled_surface_operations.h"

// Makes and edits the ruled surfaces of a part.
class KxRuledSurfaceEditor final : public IKxRuledSurfaceOperations {
 public:
  HRESULT CreateRuledSurface(RDxPart& part, const KxRuledSurfaceInputs& inputs,
                             RDxFeature*& feature) override;
  HRESULT SetRuledSurfaceDistance(RDxFeature& surface, const std::wstring& distance) override;
  // Empty text sets an angle of zero.
  HRESULT SetRuledSurfaceAngle(RDxFeature& surface, const std::wstring& angle) override;
  HRESULT SetRuledSurfaceEdges(RDxFeature& surface, const KxRuledSurfaceEdges& edges) override;
  HRESULT SetRuledSurfaceAlternateSide(RDxFeature& surface, bool alternateSide) override;
  // Refused unless the surface already has the direction type; SetRuledSurfaceDirectionType
  // changes to it.
  HRESULT SetRuledSurfaceDirection(RDxFeature& surface, const FBxPathedObject& direction) override;
  HRESULT SetRuledSurfaceFirstFaceType(RDxFeature& surface, const KxRuledSurfaceEdges& edges,
                                       const std::wstring& distance, bool alternateSide) override;
  HRESULT SetRuledSurfaceSecondFaceType(RDxFeature& surface, const KxRuledSurfaceEdges& edges,
                                        const std::wstring& distance, bool alternateSide) override;
  HRESULT SetRuledSurfaceDirectionType(RDxFeature& surface, const KxRuledSurfaceEdges& edges,
                                       const FBxPathedObject& direction,
                                       const std::wstring& distance, bool alternateSide) override;
};
