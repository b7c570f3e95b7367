#pragma once

#include <optional>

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
