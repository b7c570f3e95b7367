#pragma once

#include <optional>
#include <span>

#include "geomlib/matrix.h"

#include "modelquery/shape.h"
#include "platform/export.h"

// Whether no two of the shapes meet, not even where they touch. False where that cannot be shown:
// the test is cautious, but it costs about as much as the shapes are many, not as their pairs.
KX_HOST_API bool MIxLieApart(std::span<const MIxShape* const> shapes);

// The solids side by side as one, their moments added, under the first one's features. Nothing
// when one of them has no volume, or when they cannot be shown to lie apart.
KX_HOST_API std::optional<MIxShape> MIxJoinApart(std::span<const MIxShape* const> solids);

// A solid with copies of seed solids joined to it: every seed moved by every rigid motion, in
// that order. Nothing when a seed has no volume, a motion is not rigid, or the solid and the
// copies cannot be shown to lie apart.
KX_HOST_API std::optional<MIxShape> MIxJoinCopies(const MIxShape& solid,
                                                  std::span<const MIxShape* const> seeds,
                                                  std::span<const ZmGeMatrix3d> motions);
