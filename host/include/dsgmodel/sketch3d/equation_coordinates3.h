#pragma once

#include <string>
#include <vector>

#include "dsgmodel/sketch/equation_sampling.h"
#include "platform/export.h"

class RDxFragment;

// What the three equations of a curve in space are. The values are those that the model keeps.
enum class RDxEquationCoordinates3 {
  kCartesian = 0,    // x, y and z, lengths
  kCylindrical = 2,  // the distance from the z axis, a length; the angle about it from the x
                     // axis; and z, a length
  kSpherical = 3,    // the distance from the origin, a length; the angle about the z axis from
                     // the x axis; and the angle from the z axis
};

// The three equations of a curve in space, as they were entered; each a function of t.
struct RDxEquationDefinition3 {
  RDxEquationCoordinates3 coordinates = RDxEquationCoordinates3::kCartesian;
  std::wstring first;
  std::wstring second;
  std::wstring third;
};

// Reads the three equations, each in the unit that its coordinate has, probed at `probe`;
// E_INVALIDARG for a text that cannot be read or a kind of coordinates that there is not.
KX_HOST_API HRESULT RDxReadEquations3(const RDxFragment* fragment,
                                      const RDxEquationDefinition3& definition, double probe,
                                      std::vector<RDxCoordinateEquation>& equations);

// The point that the values of the three equations give in the definition's coordinates.
KX_HOST_API RDxPlaceCoordinates<3> RDxPlaceEquations3(RDxEquationCoordinates3 coordinates);
