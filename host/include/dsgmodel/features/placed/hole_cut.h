#pragma once

#include <optional>
#include <vector>

#include "dsgmodel/features/placed/hole.h"
#include "modelquery/hole_cut.h"

class RDxBody;

// The hole as the modeler drills it, from its states: nothing for one beyond the modeler (drilled
// outwards or both ways, a drill point other than flat or angled, a centre it cannot find, a to-end
// that is not a plane).
KX_HOST_API std::optional<MIxHole> RDxHoleCutOf(const RDxHole& hole);

// Where the hole stands, whether or not the modeler can drill it: its centres, and the line along
// which its placement drills it, where the placement gives one. Nothing for a centre it cannot
// find.
struct RDxHoleStand {
  std::vector<ZmGePoint3d> centers;
  std::optional<ZmGeVector3d> direction;
};
KX_HOST_API std::optional<RDxHoleStand> RDxHoleStandOf(const RDxHole& hole);

// A linear placement's centre: where the two straight edges, each moved by its distance within
// the plane one way or the other, cross nearest the placement point. Nothing for an edge that is
// not straight, or for edges that do not cross.
KX_HOST_API std::optional<ZmGePoint3d> RDxLinearHoleCenter(
    const ZmGePlane& plane, const ZmGeLine3d& first, double firstDistance, const ZmGeLine3d& second,
    double secondDistance, const ZmGePoint3d& placementPoint);

// Where the centre of a hole placed by a linear or concentric constraint lies, as its inputs put it
// now. Nothing for a point placement, or where its inputs give no centre.
KX_HOST_API std::optional<ZmGePoint3d> RDxPlacedHoleCenter(const RDxHolePlacementState& state);
