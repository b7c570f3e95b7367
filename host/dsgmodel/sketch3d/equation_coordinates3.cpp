/*
 * Reads the three equations of a curve in space and turns their values at a parameter into a
 * point. The kind of coordinates decides twice: in RDxReadEquations3 which unit each equation is
 * read in, and in RDxPlaceEquations3 how the three values make x, y and z, so both switches have
 * to agree on the order of the values.
 */
#include "dsgmodel/sketch3d/equation_coordinates3.h"

#include <cmath>

#include "apikit/early_return.h"
#include "paramcore/parameters/param_util.h"

HRESULT RDxReadEquations3(const RDxFragment* fragment, const RDxEquationDefinition3& definition,
                          double probe, std::vector<RDxCoordinateEquation>& equations) {
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(fragment);
  const RDxUnitSystem& system = context.CurrentUnitSystem();
  const RDxUnitComplex length = system.InstanceLength();
  const RDxUnitComplex angle = system.InstanceAngle();
  std::vector<RDxCoordinateText> texts;
  switch (definition.coordinates) {
    case RDxEquationCoordinates3::kCartesian:
      texts = {
          {&definition.first, length}, {&definition.second, length}, {&definition.third, length}};
      break;
    case RDxEquationCoordinates3::kCylindrical:
      texts = {
          {&definition.first, length}, {&definition.second, angle}, {&definition.third, length}};
      break;
    case RDxEquationCoordinates3::kSpherical:
      texts = {
          {&definition.first, length}, {&definition.second, angle}, {&definition.third, angle}};
      break;
    // An unknown kind stops here, before the default of RDxPlaceEquations3 could take its values
    // as x, y and z.
    default:
      return E_INVALIDARG;
  }
  return RDxReadCoordinateEquations(fragment, texts, L"t", probe, equations);
}

RDxPlaceCoordinates<3> RDxPlaceEquations3(RDxEquationCoordinates3 coordinates) {
  switch (coordinates) {
    case RDxEquationCoordinates3::kCylindrical:
      return [](double, const std::vector<double>& values) {
        return ZmGePoint3d(values[0] * std::cos(values[1]), values[0] * std::sin(values[1]),
                           values[2]);
      };
    case RDxEquationCoordinates3::kSpherical:
      // The third value is the angle from the z axis, the second the turn about it: 2, 0 and pi/2
      // give across = 2 and the point (2, 0, 0).
      return [](double, const std::vector<double>& values) {
        const double across = values[0] * std::sin(values[2]);
        return ZmGePoint3d(across * std::cos(values[1]), across * std::sin(values[1]),
                           values[0] * std::cos(values[2]));
      };
    default:
      return [](double, const std::vector<double>& values) {
        return ZmGePoint3d(values[0], values[1], values[2]);
      };
  }
}
