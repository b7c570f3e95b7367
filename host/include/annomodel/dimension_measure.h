#pragma once

#include <array>
#include <optional>
#include <vector>

#include "annomodel/dimensions.h"

// What a dimension measures, in database units (centimetres, radians), in a closed form of its
// anchors' geometry as the model is now; nothing where the host has no such form (ellipses,
// splines, cones, free-form faces, planes or lines that are not parallel) or an anchor is gone.
//   Linear: between two points, a point and a plane or line, two parallel planes or lines, or
//     along one straight edge; aligned in the dimension's plane, or along its X or Y axis.
//   Diameter and radius: of a circular edge or a cylindrical face.
//   Angular: between two planes, two lines, or a plane and a line, or at the first of three
//     points; its supplement when the state says opposite.
KX_HOST_API std::optional<double> DUxMeasureDimension(const DUx3DDimension& dimension);

// The two sides of an angle, each as the points that it is drawn through in the space of the
// part: the vertex and the point of each side, or the ends of a straight edge, or a work axis's
// root and one centimetre along it; a plane's side has none. Empty lists for a dimension of
// another kind or one that cannot be measured.
KX_HOST_API std::array<std::vector<ZmGePoint3d>, 2> DUxAngleSides(const DUx3DDimension& dimension);

// Kinds of dimension as bits of a mask, as a qualifier of anchors recognises them; a hole or
// thread note takes a round anchor as a diameter does.
enum DUxDimensionKindBits : unsigned {
  kLinearKindBit = 1,
  kAngularKindBit = 2,
  kRadiusKindBit = 4,
  kDiameterKindBit = 8,
  kHoleNoteKindBits = 0x70,
};

// Whether the annotation's anchors give a dimension of one of the kinds on the plane: a length
// that does not vanish on it, an angle between sides that are not parallel, turning about the
// plane's normal, or a round's size.
KX_HOST_API bool DUxQualifiesOnPlane(const DUx3DAnnotation& annotation, unsigned kinds,
                                     const ZmGePlane& plane);

// What a linear dimension measures along when it is moved onto the plane: along its one straight
// edge where that edge lies in the plane, else aligned; nothing when it measures nothing there.
KX_HOST_API std::optional<DUxDimState::LinearType> DUxLinearTypeOnPlane(
    const DUx3DDimension& dimension, const ZmGePlane& plane);
