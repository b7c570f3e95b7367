#pragma once

#include <optional>
#include <variant>

#include "geomlib/matrix.h"
#include "geomlib/point.h"
#include "geomlib/vector.h"
#include "platform/export.h"

// What a relation between occurrences is judged over, in the space of the assembly. Each has an
// anchor: the point about which the least motion turns it.

// A planar face or a work plane; the anchor lies on it (a face's centre).
struct KxRelationPlane {
  ZmGePoint3d anchor;
  ZmGeVector3d normal;  // Of unit length.
};

// A linear edge, a work axis, or the axis of a cylindrical face or of a circular edge.
struct KxRelationLine {
  ZmGePoint3d anchor;
  ZmGeVector3d direction;  // Of unit length.
  double radius = 0;       // Of the cylinder or circle whose axis it is.
  bool isCylinder = false;
};

// A vertex, a circle's centre or a work point.
struct KxRelationPoint {
  ZmGePoint3d anchor;
};

using KxRelationEntity = std::variant<KxRelationPlane, KxRelationLine, KxRelationPoint>;

// The relations that are judged. The value is a length in centimetres or an angle in radians.
enum class KxRelationKind { kMate, kFlush, kAngle, kInsert, kTangent, kSymmetry };

struct KxRelation {
  KxRelationKind kind = KxRelationKind::kMate;
  KxRelationEntity first;
  KxRelationEntity second;
  double value = 0;
  // Insert: the axes point against each other. Tangent: the one lies inside the other.
  bool flag = false;
  std::optional<KxRelationPlane> mirror = std::nullopt;  // Of a symmetry.
};

// How near a relation must hold.
inline constexpr double kRelationTolerance = 1e-8;

// Whether the relation holds; nothing when it is not one that can be judged between these kinds.
KX_HOST_API std::optional<bool> KxRelationHolds(const KxRelation& relation);

// The least rigid motion of one side, in the space of the assembly, after which the relation
// holds: the smallest rotation about the side's anchor, then the shortest translation. Nothing
// where no such motion is known, or where the relation would not hold after it.
KX_HOST_API std::optional<ZmGeMatrix3d> KxLeastMotion(const KxRelation& relation, bool moveSecond);

// The smallest rotation about `pivot` that turns the unit direction `from` onto `to`.
KX_HOST_API ZmGeMatrix3d KxSmallestTurn(const ZmGeVector3d& from, const ZmGeVector3d& to,
                                        const ZmGePoint3d& pivot);

// Each of these moves an entity rigidly.
KX_HOST_API KxRelationEntity KxMoveEntity(const KxRelationEntity& entity,
                                          const ZmGeMatrix3d& motion);
