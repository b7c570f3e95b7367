// The evaluator and sampler under equation curves, in as many coordinates as a curve has.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "dsgmodel/sketch/equation_sampling.h"
#include "dsgmodel/sketch3d/equation_coordinates3.h"
#include "paramcore/parameters/param_util.h"
#include "support/points.h"

namespace {

// Reads the texts as lengths of the default unit system, as functions of t.
HRESULT ReadLengths(const std::vector<std::wstring>& texts,
                    std::vector<RDxCoordinateEquation>& equations) {
  // The unit handed over with each text makes a bare number a length, so "10 * t" needs no unit
  // written in it.
  const RDxUnitComplex length =
      RDxParamUtil::GetUnitContext(nullptr).CurrentUnitSystem().InstanceLength();
  std::vector<RDxCoordinateText> read;
  // By reference, because the entries keep the address of each text. A copy made per iteration
  // would be gone by the time the equations are read.
  for (const std::wstring& text : texts) {
    read.push_back({&text, length});
  }
  return RDxReadCoordinateEquations(nullptr, read, L"t", 0, equations);
}

// Takes the three values as x, y and z and ignores the curve parameter passed first.
const RDxPlaceCoordinates<3> kCartesianPlace = [](double, const std::vector<double>& values) {
  return ZmGePoint3d(values[0], values[1], values[2]);
};

TEST(EquationSampling, ThreeCoordinatesGiveTheirCurveInSpace) {
  // One default length in model units. Expected points and lengths are multiples of it, so the
  // cases do not depend on which unit system is current.
  const double unit =
      RDxParamUtil::GetUnitContext(nullptr).CurrentUnitSystem().InstanceLength().Evaluate(1);
  struct Case {
    std::vector<std::wstring> texts;
    double to;
    ZmGePoint3d start;
    ZmGePoint3d end;
    double length;
  };
  const double pi = std::numbers::pi;
  // The second case runs from (5, 1, 0) to (1, 1, 6), a straight line that moves by 4 in x and 6
  // in z, hence hypot(4, 6). For the helix, half a turn of radius 3 covers 3π around while it
  // climbs 4.
  const std::vector<Case> cases = {
      {{L"10 * t", L"20 * t", L"20 * t"},
       1,
       {0, 0, 0},
       {10 * unit, 20 * unit, 20 * unit},
       30 * unit},
      {{L"5 - 2 * t", L"1", L"3 * t"},
       2,
       {5 * unit, unit, 0},
       {unit, unit, 6 * unit},
       std::hypot(4, 6) * unit},
      // Half a turn of a helix of radius 3 that climbs 4 in it; the argument of the
      // circular functions is read in degrees.
      {{L"3 * cos(t)", L"3 * sin(t)", L"4 * t / 180"},
       180,
       {3 * unit, 0, 0},
       {-3 * unit, 0, 4 * unit},
       std::hypot(3 * pi, 4) * unit},
  };
  for (const Case& sample : cases) {
    // Narrowed character by character for the failure message, which works because the texts are
    // plain ASCII.
    const std::string name(sample.texts.front().begin(), sample.texts.front().end());
    std::vector<RDxCoordinateEquation> equations;
    ASSERT_EQ(ReadLengths(sample.texts, equations), S_OK) << name;
    ZmGeNurbCurve3d shape;
    ASSERT_EQ(RDxSampleCoordinateEquations<3>(equations, 0, sample.to, kCartesianPlace, shape),
              S_OK)
        << name;
    EXPECT_THAT(shape.startPoint(), IsPoint(sample.start)) << name;
    EXPECT_THAT(shape.endPoint(), IsPoint(sample.end)) << name;
    // The tolerance is relative, one part in ten thousand, because the lengths differ from case to
    // case.
    EXPECT_NEAR(shape.length(shape.getInterval()), sample.length, 1e-4 * sample.length) << name;
  }
}

TEST(EquationSampling, UnreadableOrDegenerateEquationsAreRefused) {
  std::vector<RDxCoordinateEquation> equations;
  EXPECT_EQ(ReadLengths({L"10 * t", L"20 *", L"t"}, equations), E_INVALIDARG);

  equations.clear();
  // Constants read without error. That the curve shrinks to a point comes out in sampling, so the
  // two results are checked separately.
  ASSERT_EQ(ReadLengths({L"1", L"2", L"3"}, equations), S_OK);
  ZmGeNurbCurve3d shape;
  EXPECT_EQ(RDxSampleCoordinateEquations<3>(equations, 0, 1, kCartesianPlace, shape), E_INVALIDARG);

  equations.clear();
  // The pole at t = 0.5 lies inside the range 0 to 1 and not at an end of it, so evaluating the
  // ends alone would miss it.
  ASSERT_EQ(ReadLengths({L"1 / (t - 0.5)", L"t", L"t"}, equations), S_OK);
  EXPECT_EQ(RDxSampleCoordinateEquations<3>(equations, 0, 1, kCartesianPlace, shape), E_INVALIDARG);
}

TEST(EquationSampling, EachCoordinateSystemInSpaceGivesItsCurve) {
  const double unit =
      RDxParamUtil::GetUnitContext(nullptr).CurrentUnitSystem().InstanceLength().Evaluate(1);
  const double pi = std::numbers::pi;
  struct Case {
    RDxEquationDefinition3 definition;
    double to;
    ZmGePoint3d start;
    ZmGePoint3d end;
    double length;
  };
  // Cylindrical texts are radius, angle and height: at t = 180 the radius 3 points along negative
  // x, at height 4. Spherical texts are radius, angle about z and angle down from z, so t = 0
  // gives (0, 0, 5) and t = 180 gives (0, 0, -5), with a length of 5π between them.
  const std::vector<Case> cases = {
      {{RDxEquationCoordinates3::kCartesian, L"10 * t", L"20 * t", L"20 * t"},
       1,
       {0, 0, 0},
       {10 * unit, 20 * unit, 20 * unit},
       30 * unit},
      // Half a turn of a helix of radius 3 that climbs 4 in it.
      {{RDxEquationCoordinates3::kCylindrical, L"3", L"t", L"4 * t / 180"},
       180,
       {3 * unit, 0, 0},
       {-3 * unit, 0, 4 * unit},
       std::hypot(3 * pi, 4) * unit},
      // Half a great circle of radius 5 from pole to pole, in the plane of the y and z axes.
      {{RDxEquationCoordinates3::kSpherical, L"5", L"90", L"t"},
       180,
       {0, 0, 5 * unit},
       {0, 0, -5 * unit},
       5 * pi * unit},
  };
  for (const Case& sample : cases) {
    const int kind = static_cast<int>(sample.definition.coordinates);
    std::vector<RDxCoordinateEquation> equations;
    // The same coordinate system has to go to the reading here and to the placing below: the first
    // settles how the texts are read, the second how the three values become a point.
    ASSERT_EQ(RDxReadEquations3(nullptr, sample.definition, 0, equations), S_OK) << kind;
    ZmGeNurbCurve3d shape;
    ASSERT_EQ(
        RDxSampleCoordinateEquations<3>(equations, 0, sample.to,
                                        RDxPlaceEquations3(sample.definition.coordinates), shape),
        S_OK)
        << kind;
    EXPECT_THAT(shape.startPoint(), IsPoint(sample.start)) << kind;
    EXPECT_THAT(shape.endPoint(), IsPoint(sample.end)) << kind;
    EXPECT_NEAR(shape.length(shape.getInterval()), sample.length, 1e-4 * sample.length) << kind;
    // The midpoint of the argument lies on the curve where the equations put it.
    const std::vector<double> middle = {equations[0].expression.Evaluate(sample.to / 2)->value,
                                        equations[1].expression.Evaluate(sample.to / 2)->value,
                                        equations[2].expression.Evaluate(sample.to / 2)->value};
    // For the helix, t = 90 gives radius 3, angle 90 degrees and height 2, the point (0, 3, 2).
    // The parameter is passed as 0, so this holds as long as the placing goes by the values alone.
    EXPECT_NEAR(shape.distanceTo(RDxPlaceEquations3(sample.definition.coordinates)(0, middle)), 0,
                1e-9)
        << kind;
  }

  std::vector<RDxCoordinateEquation> equations;
  // A number that names no coordinate system is refused even though its three texts are good.
  EXPECT_EQ(RDxReadEquations3(nullptr, {static_cast<RDxEquationCoordinates3>(1), L"t", L"t", L"t"},
                              0, equations),
            E_INVALIDARG);
  // Two readable texts do not make up for a third that breaks off.
  EXPECT_EQ(RDxReadEquations3(nullptr, {RDxEquationCoordinates3::kSpherical, L"1", L"2", L"2 *"}, 0,
                              equations),
            E_INVALIDARG);
}

}  // namespace
