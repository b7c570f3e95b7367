// Equation curves, as a script uses them.

#include <numbers>

#include "dsgmodel/sketch/spline2.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch/equation_curves.h"
#include "sketch/sketch_test.h"

namespace {

// Plain LONG values, as a script would pass them. The tests also pass numbers outside these, which
// Add has to refuse.
constexpr LONG kParametric = 0x18001;
constexpr LONG kExplicit = 0x18002;
constexpr LONG kCartesian = 0x18101;
constexpr LONG kPolar = 0x18102;
// A null with the type of a text, because a bare nullptr does not say that it stands for one.
constexpr const wchar_t* kNoText = nullptr;

// What GetEquations hands back.
struct Equations {
  EquationCurveFormEnum form{};
  EquationCoordinateSystemEnum coordinates{};
  CComBSTR first;
  CComBSTR second;
  CComPtr<Parameter> start;
  CComPtr<Parameter> end;
};

// Creates curves by name through Late, but reads their equations through the typed interface,
// where the six results come back through out pointers.
class EquationCurvesTest : public SketchTest {
 protected:
  Late Curves() const { return Late(sketch_)(L"SketchEquationCurves"); }

  // Starts from a fresh Equations each time, because the ATL smart pointers expect to be empty
  // when their address is handed out. They then own what they receive and release it with the
  // struct.
  static Equations EquationsOf(const Late& curve) {
    Equations equations;
    EXPECT_OK(curve.As<SketchEquationCurve>()->GetEquations(&equations.form, &equations.coordinates,
                                                            &equations.first, &equations.second,
                                                            &equations.start, &equations.end));
    return equations;
  }

  static double LengthOf(const Late& curve) { return curve(L"Length").Number(); }
};

TEST_F(EquationCurvesTest, ParametricCurveFollowsItsEquationsAndRange) {
  // Millimetres and degrees: a circle of radius 2 cm, halfway round.
  const Late curve =
      Curves()(L"Add", kParametric, kCartesian, L"20 * cos(t)", L"20 * sin(t)", 0, L"180");

  EXPECT_EQ(curve(L"Type").Integer(), 0x5020700);
  EXPECT_EQ(Curves()(L"Type").Integer(), 0x5020800);
  // Half the circumference of a circle of radius 2 is 2π.
  EXPECT_NEAR(LengthOf(curve), 2 * std::numbers::pi, 1e-4);
  EXPECT_THAT(PositionOf(StartOf(curve.Object())), IsPoint(2, 0));
  EXPECT_THAT(PositionOf(EndOf(curve.Object())), IsPoint(-2, 0));
  EXPECT_THAT(curve(L"Geometry3d")(L"EndPoint").Object(), IsPoint(-2, 0, 3));

  const Equations equations = EquationsOf(curve);
  EXPECT_EQ(equations.form, kParametric);
  EXPECT_EQ(equations.coordinates, kCartesian);
  EXPECT_EQ(equations.first, L"20 * cos(t)");
  EXPECT_EQ(equations.second, L"20 * sin(t)");
  // The range may be given as a number or as a text. Either way it becomes a parameter: the number
  // 0 reads back as the expression "0", the text "180" as the value 180.
  EXPECT_EQ(Late(equations.start)(L"Expression").Text(), L"0");
  EXPECT_EQ(Late(equations.end)(L"Value").Number(), 180);

  // The range parameter is live: writing it reshapes the curve without a call to SetEquations. A
  // full turn has length 4π and ends where it began, at (2, 0).
  ASSERT_OK(Late(equations.end).Put(L"Expression", L"360"));
  EXPECT_NEAR(LengthOf(curve), 4 * std::numbers::pi, 1e-4);
  EXPECT_THAT(PositionOf(EndOf(curve.Object())), IsPoint(2, 0));
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(LengthOf(curve), 2 * std::numbers::pi, 1e-4);
}

TEST_F(EquationCurvesTest, ExplicitCurveIgnoresTheCoordinateSystem) {
  const Late curve = Curves()(L"Add", kExplicit, 12345, L"x ^ 2 / 10", kNoText, 0, 10);
  // At x = 10 the equation gives 100 / 10 = 10, both in millimetres, so the end lies at (1, 1) in
  // centimetres.
  EXPECT_THAT(PositionOf(EndOf(curve.Object())), IsPoint(1, 1));

  const Equations equations = EquationsOf(curve);
  EXPECT_EQ(equations.form, kExplicit);
  // The 12345 passed in is neither refused nor kept; the curve reports Cartesian coordinates.
  EXPECT_EQ(equations.coordinates, kCartesian);
  EXPECT_EQ(equations.first, L"x ^ 2 / 10");
  EXPECT_FALSE(equations.second.m_str);

  ASSERT_OK(curve(L"SetEquations", kParametric, kPolar, L"t / 18", L"t", 0, 90).Result());
  // In polar coordinates the first text is the radius and the second the angle. At t = 90 the
  // radius is 90 / 18 = 5 mm and the angle 90 degrees, which gives (0, 0.5).
  EXPECT_THAT(PositionOf(EndOf(curve.Object())), IsPoint(0, 0.5));
  EXPECT_EQ(EquationsOf(curve).coordinates, kPolar);
  EXPECT_EQ(CountOf(Curves().Object()), 1);
}

TEST_F(EquationCurvesTest, BadEquationsAreRefusedWithNothingCreated) {
  // The way Automation marks an optional argument that the caller left out.
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  const struct {
    LONG form;
    LONG coordinates;
    const wchar_t* first;
    const wchar_t* second;
    CComVariant start;
    HRESULT result;
  } cases[] = {
      {kParametric, kCartesian, L"t", nullptr, CComVariant(0), E_INVALIDARG},
      {kParametric, 0x18103, L"t", L"t", CComVariant(0), E_INVALIDARG},
      {0x18003, kCartesian, L"t", L"t", CComVariant(0), E_INVALIDARG},
      {kExplicit, kCartesian, nullptr, nullptr, CComVariant(0), E_INVALIDARG},
      {kParametric, kCartesian, L"t", L"t", missing, E_FAIL},
      {kParametric, kCartesian, L"t", L"t", CComVariant(), E_FAIL},
      {kParametric, kCartesian, L"t", L"2 * (", CComVariant(0), E_INVALIDARG},
      {kParametric, kCartesian, L"t", L"1 / (t - 5)", CComVariant(0), E_INVALIDARG},
      {kParametric, kCartesian, L"t", L"3 deg", CComVariant(0), E_INVALIDARG},
      {kParametric, kCartesian, L"1", L"2", CComVariant(0), E_INVALIDARG},
  };
  // Some texts read well and fail on the range 0 to 10: "1 / (t - 5)" has a pole at 5, and the
  // constants "1" and "2" shrink the curve to a point. "3 deg" is an angle where a length is
  // wanted. A start that is missing or empty gives E_FAIL, not E_INVALIDARG.
  for (const auto& [form, coordinates, first, second, start, result] : cases) {
    // A null text stays a null BSTR here, so Add sees an absent equation and not an empty one.
    const CComBSTR firstText(first);
    const CComBSTR secondText(second);
    CComPtr<SketchEquationCurve> curve;
    EXPECT_HR(Curves().As<SketchEquationCurves>()->Add(
                  static_cast<EquationCurveFormEnum>(form),
                  static_cast<EquationCoordinateSystemEnum>(coordinates), firstText, secondText,
                  start, CComVariant(10), &curve),
              result)
        << (second ? second : L"");
    EXPECT_FALSE(curve);
  }
  EXPECT_EQ(CountOf(Curves().Object()), 0);
  EXPECT_EQ(CountOf(Points()), 0);
  EXPECT_HR(Curves().As<SketchEquationCurves>()->Reserved(), E_NOTIMPL);

  const Late curve = Curves()(L"Add", kParametric, kCartesian, L"t", L"t", 0, 10);
  // The logarithm has no value at t = 0, where the range starts. The refused edit leaves the
  // earlier second equation in place.
  EXPECT_HR(curve(L"SetEquations", kParametric, kCartesian, L"t", L"ln(t)", 0, 10).Result(),
            E_INVALIDARG);
  EXPECT_EQ(EquationsOf(curve).second, L"t");
}

TEST_F(EquationCurvesTest, CurveIsFoundFromItsNodeAndSeenThroughAnOccurrence) {
  const Late native = Curves()(L"Add", kParametric, kCartesian, L"t", L"2 * t", 0, 10);
  EXPECT_TRUE(IsSameObject(part_.Wrap<SketchEquationCurve>(NodeOf<RDxRefSpline>(native.Object())),
                           native.Object()));

  const TestDocument assembly = NewAssembly();
  const auto occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy =
      Late(ProxyOf<IDispatch>(sketch_, occurrence))(L"SketchEquationCurves")(L"Item", 1);
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5020770);
  EXPECT_TRUE(proxy.As<SketchEquationCurveProxy>());
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), native.Object()));
  EXPECT_EQ(EquationsOf(proxy).second, L"2 * t");
  // At t = 10 the curve ends at (1, 2) in the sketch; the occurrence adds 10 along x and the
  // sketch plane lies at z = 3.
  EXPECT_THAT(proxy(L"Geometry3d")(L"EndPoint").Object(), IsPoint(11, 2, 3));
}

TEST_F(EquationCurvesTest, DeletedCurveTakesItsRangeAlong) {
  const Late parameters = Late(part_.Script())(L"Parameters")(L"ModelParameters");
  const LONG before = CountOf(parameters.Object());
  const Late curve = Curves()(L"Add", kParametric, kCartesian, L"t", L"2 * t", 0, 10);
  // The start and the end of the range are one model parameter each.
  EXPECT_EQ(CountOf(parameters.Object()), before + 2);
  // The curve and its two end points.
  EXPECT_EQ(CountOf(Late(sketch_)(L"SketchEntities").Object()), 3);

  ASSERT_OK(curve(L"Delete").Result());
  EXPECT_EQ(CountOf(Curves().Object()), 0);
  EXPECT_EQ(CountOf(parameters.Object()), before);
  // The object outlives its curve and fails until the undo below brings the curve back; then the
  // same reference measures it again, from (0, 0) to (1, 2).
  EXPECT_HR(curve(L"Length").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(LengthOf(curve), std::sqrt(5.0), kTestTolerance);
}

}  // namespace
