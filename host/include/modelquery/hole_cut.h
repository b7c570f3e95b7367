#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "geomlib/plane.h"
#include "modelquery/shape.h"
#include "platform/export.h"

// Drilling holes into a solid. A hole is a solid of revolution about its axis: a mouth (a bore
// or a countersink), its wall of full diameter down to its depth, and a flat end or the cone of a
// drill point beyond it. It enters through a planar face, along that face's inward normal.

enum class MIxHoleMouth { kPlain, kBore, kSink };
enum class MIxHoleEnd { kDistance, kThroughAll, kToPlane };

struct MIxHole {
  std::uint32_t feature = 0;  // Names the faces that it makes.
  std::vector<ZmGePoint3d> centers;
  // The line along which it is drilled, when given; it is cut only across its entry face.
  std::optional<ZmGeVector3d> direction;
  double radius = 0;
  MIxHoleMouth mouth = MIxHoleMouth::kPlain;
  double mouthRadius = 0;  // Of a bore or a countersink.
  double mouthDepth = 0;   // Of a bore.
  double mouthAngle = 0;   // The full angle of a countersink.
  MIxHoleEnd end = MIxHoleEnd::kDistance;
  double depth = 0;                  // To the end of the full diameter, for a distance.
  ZmGePlane toPlane = {};            // Where it ends, parallel to the entry face.
  std::optional<double> pointAngle;  // The full angle of the drill point; a flat end when missing.
};

// What a cut keeps of how it drilled its holes, so that one more can be cut into its shape.
struct MIxDrilling;

struct MIxHoleCut {
  // Missing when a hole is beyond this modeler: off a planar face, not wholly inside the solid,
  // touching its boundary elsewhere than where it enters and where it ends on a face across its
  // axis, or meeting another hole.
  std::optional<MIxShape> shape;
  // For each hole, the depth to the end of its full diameter at its first centre; missing for a
  // hole that is not cut at every centre.
  std::vector<std::optional<double>> depths;
  // Kept with the shape.
  std::shared_ptr<MIxDrilling> drilling;
};

// Each centre of each hole cut out of the solid, which keeps its faces, each face that a hole
// enters or leaves with a loop more. The moments are the solid's less each hole's, exactly.
// The holes are tested against the faces of the solid and against one another in a grid, not in
// pairs, so that the work grows with their number and no faster. The shape is built in the memory
// of `room`, a shape that is done with: a plate of many holes is cut again after every edit, and
// fresh memory for all its elements costs more than filling it.
KX_HOST_API MIxHoleCut MIxCutHoles(const MIxShape& solid, std::span<const MIxHole> holes,
                                   MIxShape room = MIxShape());

// The same cut of all the holes, made from an earlier cut of the same solid with all of them but
// the last: the last one is cut into the earlier shape, which gives the very shape, element order,
// names and numbers that a cut of all of them gives, at a cost that does not grow with the holes
// cut before. The earlier cut is of the others as they are now; where the last hole meets another,
// or the earlier cut kept no shape, all of them are cut from the solid.
KX_HOST_API MIxHoleCut MIxCutOneHoleMore(const MIxShape& solid, std::span<const MIxHole> holes,
                                         MIxHoleCut earlier);

// Whether a planar face of the solid holds the point, so that a hole centred there can enter the
// solid through it: one centred anywhere else is beyond this modeler.
KX_HOST_API bool MIxHasEntryFace(const MIxShape& solid, const ZmGePoint3d& center);
