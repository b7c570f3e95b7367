// Curves of 3D sketches that equations give: the shapes they compute, the parameters their
// range is kept in, and how their edits are refused and undone.

#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch3d/equation_curve3.h"
#include "idl/sketch3d/codes.h"
#include "sketch/placed_sketch_test.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "support/points.h"

namespace {

class EquationCurves3DTest : public PartTest {
 protected:
  RDxSketch3d& Sketch() const { return *NodeOf<RDxSketch3d>(sketch_.Object()); }

  IKxSketch3dEntityOperations& Entities() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetSketch3dService).Entities();
  }

  static RDxEquationDefinition3 Line(double scale) {
    const std::wstring factor = std::to_wstring(scale);
    return {RDxEquationCoordinates3::kCartesian, factor + L" * 10 * t", factor + L" * 20 * t",
            factor + L" * 20 * t"};
  }

  static RDxEquationSpline3* Equations(RDxRefSpline3* curve) {
    return KxMetaCast<RDxEquationSpline3>(curve);
  }

  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
};

TEST_F(EquationCurves3DTest, FollowsItsEquationsOverItsRangeAndUndoesItsEdits) {
  RDxRefSpline3* made = nullptr;
  ASSERT_OK(Entities().AddEquationCurve(Sketch(), Line(1), L"0", L"1", made));
  RDxEquationSpline3* curve = Equations(made);
  ASSERT_TRUE(curve);
  EXPECT_TRUE(curve->IsEquationDrivenCurve());
  EXPECT_EQ(curve->GetTypeCode(), kSketchEquationCurve3DObject);
  EXPECT_EQ(curve->GetSketch3d(), &Sketch());
  const std::vector<RDxGeometry3*> geometries = Sketch().GetGeometries();
  ASSERT_EQ(geometries.size(), 1u);
  EXPECT_EQ(geometries[0], curve);

  RDxEquationCurve3* equations = curve->GetEquationCurve();
  ASSERT_TRUE(equations && equations->GetStartParameter() && equations->GetEndParameter());
  EXPECT_DOUBLE_EQ(equations->GetStartParameter()->GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(equations->GetEndParameter()->GetValue(), 1.0);
  ASSERT_TRUE(curve->GetSpline3());
  EXPECT_THAT(curve->GetSpline3()->startPoint(), IsPoint(0, 0, 0));
  EXPECT_THAT(curve->GetSpline3()->endPoint(), IsPoint(1, 2, 2));
  EXPECT_NEAR(curve->GetSpline3()->length(), 3.0, 1e-6);

  ASSERT_OK(Entities().RedefineEquationCurve(*curve, Line(2), L"1", L"2"));
  EXPECT_EQ(equations->GetDefinition().first, Line(2).first);
  EXPECT_THAT(curve->GetSpline3()->startPoint(), IsPoint(2, 4, 4));
  EXPECT_THAT(curve->GetSpline3()->endPoint(), IsPoint(4, 8, 8));
  EXPECT_NEAR(curve->AllocZmGeCurve3d()->length(), 6.0, 1e-6);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(equations->GetDefinition().first, Line(1).first);
  EXPECT_DOUBLE_EQ(equations->GetEndParameter()->GetValue(), 1.0);
  EXPECT_THAT(curve->GetSpline3()->endPoint(), IsPoint(1, 2, 2));
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(Sketch().GetGeometries().empty());
}

TEST_F(EquationCurves3DTest, RefusesEquationsAndRangesThatGiveNoCurve) {
  RDxRefSpline3* curve = nullptr;
  const RDxEquationDefinition3 unreadable{RDxEquationCoordinates3::kCartesian, L"t +", L"t", L"t"};
  EXPECT_HR(Entities().AddEquationCurve(Sketch(), unreadable, L"0", L"1", curve), E_INVALIDARG);
  EXPECT_HR(Entities().AddEquationCurve(Sketch(), Line(1), L"0", L"1 +", curve), E_INVALIDARG);
  EXPECT_FALSE(curve);
  EXPECT_TRUE(Sketch().GetGeometries().empty());

  ASSERT_OK(Entities().AddEquationCurve(Sketch(), Line(1), L"0", L"1", curve));
  ASSERT_TRUE(Equations(curve));
  EXPECT_HR(Entities().RedefineEquationCurve(*curve, unreadable, L"0", L"2"), E_INVALIDARG);
  EXPECT_EQ(Equations(curve)->GetEquationCurve()->GetDefinition().first, Line(1).first);
  EXPECT_DOUBLE_EQ(Equations(curve)->GetEquationCurve()->GetEndParameter()->GetValue(), 1.0);
  EXPECT_THAT(Equations(curve)->GetSpline3()->endPoint(), IsPoint(1, 2, 2));
}

}  // namespace
