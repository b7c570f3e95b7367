// The equations of a curve in space, as the model keeps them.

#include <cmath>

#include "dsgmodel/sketch3d/equation_curve3.h"
#include "parameters/host/parameter_factory_test.h"
#include "support/points.h"

namespace {

// Builds the curve in a single edit: two unitless model parameters for the range 0 to 1, then the
// curve on them, then its definition. The pointer is declared outside the edit so that it can be
// returned afterwards.
class EquationCurve3Test : public ParameterFactoryTest {
 protected:
  RDxEquationCurve3* MakeCurve(const RDxEquationDefinition3& definition) {
    RDxEquationCurve3* curve = nullptr;
    part_.Edit([&] {
      RDxFragment& fragment = part_.Fragment();
      RDxReal* start = nullptr;
      RDxReal* end = nullptr;
      TestDocument::Check(
          RDxParamUtil::MakeModelParameter(fragment, 0.0, RDxUnitKind::kUnitless, start));
      TestDocument::Check(
          RDxParamUtil::MakeModelParameter(fragment, 1.0, RDxUnitKind::kUnitless, end));
      curve = fragment.CreateHelper<RDxEquationCurve3>(definition, start, end);
      TestDocument::Check(curve->SetDefinition(definition));
    });
    return curve;
  }
};

TEST_F(EquationCurve3Test, ShapeFollowsItsEquationsAndTheParametersInThem) {
  RDxReal& scale = Add(L"scale", L"10 mm");
  RDxEquationCurve3* curve =
      MakeCurve({RDxEquationCoordinates3::kCartesian, L"scale * t", L"20 * t", L"20 * t"});
  ASSERT_TRUE(curve);
  // At t = 1 the scale of 10 mm gives x = 1 and the other texts give 20 mm, or 2. The curve is
  // straight, so its length is √(1 + 4 + 4) = 3.
  EXPECT_THAT(curve->GetShape().endPoint(), IsPoint(1, 2, 2));
  EXPECT_NEAR(curve->GetShape().length(curve->GetShape().getInterval()), 3.0, 1e-6);

  // SetValue takes model units, so 4 means 40 mm and moves x alone.
  part_.Edit([&] { TestDocument::Check(scale.SetValue(4)); });
  EXPECT_THAT(curve->GetShape().endPoint(), IsPoint(4, 2, 2));

  // A text that cannot be read changes nothing.
  const RDxEquationDefinition3 before = curve->GetDefinition();
  part_.Edit([&] {
    // Just the second text is bad. The coordinate system and the first text, good in themselves,
    // must not be taken over either.
    EXPECT_EQ(curve->SetDefinition({RDxEquationCoordinates3::kCylindrical, L"t", L"(", L"t"}),
              E_INVALIDARG);
  });
  EXPECT_EQ(curve->GetDefinition().first, before.first);
  EXPECT_EQ(curve->GetDefinition().coordinates, RDxEquationCoordinates3::kCartesian);
  EXPECT_THAT(curve->GetShape().endPoint(), IsPoint(4, 2, 2));
}

}  // namespace
