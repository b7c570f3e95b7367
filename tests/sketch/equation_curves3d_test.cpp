// Curves of 3D sketches that equations give: the shapes they compute, the parameters their
// range is kept in, and how their edits are refused and undone.

#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch3d/equation_curve3.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch3d/codes.h"
#include "idl/sketch3d/equation_curves.h"
#include "platform/atl/com_bstr.h"
#include "sketch/placed_sketch_test.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/transients.h"

namespace {

// Each test starts with an empty 3D sketch made through the script interface. It can reach that
// sketch as a model node, through the service's entity operations or through late-bound calls, so
// what one route changes can be checked by another.
class EquationCurves3DTest : public PartTest {
 protected:
  RDxSketch3d& Sketch() const { return *NodeOf<RDxSketch3d>(sketch_.Object()); }

  IKxSketch3dEntityOperations& Entities() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetSketch3dService).Entities();
  }

  // Gives a straight line through the origin. The model's coordinates are a tenth of what the
  // expressions yield: with scale 1 and t = 1 they give 10, 20 and 20, and the curve ends at (1,
  // 2, 2). Scale 2 doubles that to (2, 4, 4).
  static RDxEquationDefinition3 Line(double scale) {
    const std::wstring factor = std::to_wstring(scale);
    return {RDxEquationCoordinates3::kCartesian, factor + L" * 10 * t", factor + L" * 20 * t",
            factor + L" * 20 * t"};
  }

  // Gives null when the spline is not driven by equations, so tests assert the result before using
  // it.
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
  // From the origin to (1, 2, 2) the length is the root of 1 + 4 + 4, which is 3.
  EXPECT_NEAR(curve->GetSpline3()->length(), 3.0, 1e-6);

  // Scale and range change together: t = 1 gives (2, 4, 4) and t = 2 gives (4, 8, 8), a length of
  // 6. The curve is edited in place, so the equations pointer taken earlier stays in use below.
  ASSERT_OK(Entities().RedefineEquationCurve(*curve, Line(2), L"1", L"2"));
  EXPECT_EQ(equations->GetDefinition().first, Line(2).first);
  EXPECT_THAT(curve->GetSpline3()->startPoint(), IsPoint(2, 4, 4));
  EXPECT_THAT(curve->GetSpline3()->endPoint(), IsPoint(4, 8, 8));
  EXPECT_NEAR(curve->AllocZmGeCurve3d()->length(), 6.0, 1e-6);

  // One undo takes back equations and range as a single step; the second undo removes the curve
  // itself.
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
  // Here the equations are good and only the end of the range cannot be read; that alone is enough
  // to refuse the curve.
  EXPECT_HR(Entities().AddEquationCurve(Sketch(), Line(1), L"0", L"1 +", curve), E_INVALIDARG);
  EXPECT_FALSE(curve);
  // A refused call must leave no half-made curve behind in the sketch.
  EXPECT_TRUE(Sketch().GetGeometries().empty());

  ASSERT_OK(Entities().AddEquationCurve(Sketch(), Line(1), L"0", L"1", curve));
  ASSERT_TRUE(Equations(curve));
  EXPECT_HR(Entities().RedefineEquationCurve(*curve, unreadable, L"0", L"2"), E_INVALIDARG);
  EXPECT_EQ(Equations(curve)->GetEquationCurve()->GetDefinition().first, Line(1).first);
  // The refused call also carried a readable new end of 2. It must not be taken either, so the end
  // stays 1.
  EXPECT_DOUBLE_EQ(Equations(curve)->GetEquationCurve()->GetEndParameter()->GetValue(), 1.0);
  EXPECT_THAT(Equations(curve)->GetSpline3()->endPoint(), IsPoint(1, 2, 2));
}

TEST_F(EquationCurves3DTest, ClientsAddReadRedefineAndPlaceThem) {
  const Late curves = sketch_(L"SketchEquationCurves3D");
  EXPECT_EQ(curves(L"Type").Integer(), 0x5020A00);
  EXPECT_EQ(curves(L"Count").Integer(), 0);
  EXPECT_HR(curves(L"Item", 1).Result(), E_INVALIDARG);
  EXPECT_HR(curves(L"Add", 0x18102, L"t", L"t", L"t", 0, 1).Result(), E_INVALIDARG);
  // An end left empty is refused as well, but with E_FAIL where the unaccepted system code above
  // gives E_INVALIDARG.
  EXPECT_HR(curves(L"Add", 0x18101, L"t", L"t", L"t", 0, CComVariant()).Result(), E_FAIL);
  EXPECT_HR(curves(L"Reserved").Result(), E_NOTIMPL);

  const Late curve = curves(L"Add", 0x18103, L"10", L"0", L"30 * t", 0.5, 1);
  ASSERT_OK(curve.Result());
  EXPECT_EQ(curve(L"Type").Integer(), 0x5020900);
  EXPECT_EQ(curves(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(curves(L"Item", 1).Object(), curve.Object()));
  // The model's curve leads back to the same object, and a spline of the sketch is none.
  EXPECT_TRUE(
      IsSameObject(part_.Wrap<IDispatch>(NodeOf<RDxRefSpline3>(curve.Object())), curve.Object()));
  const Late list = Late(RunningHost())(L"NewCollection");
  ASSERT_OK(list(L"Add", Late(RunningHost())(L"Point", 0, 0, 0)).Result());
  ASSERT_OK(list(L"Add", Late(RunningHost())(L"Point", 1, 1, 0)).Result());
  ASSERT_OK(sketch_(L"SketchSplines3D")(L"Add", list, 0x6702).Result());
  EXPECT_EQ(curves(L"Count").Integer(), 1);
  // Over t from 0.5 to 1 only the third value changes, from 15 to 30, which is 1.5 to 3 in the
  // model and so a length of 1.5.
  EXPECT_NEAR(curve(L"Length").Number(), 1.5, 1e-6);
  EXPECT_THAT(curve(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 3));

  CComQIPtr<SketchEquationCurve3D> typed(curve.Object());
  ASSERT_TRUE(typed);
  LONG system = 0;
  CComBSTR first;
  CComBSTR second;
  CComBSTR third;
  CComPtr<Parameter> start;
  CComPtr<Parameter> end;
  ASSERT_OK(typed->GetEquations(&system, &first, &second, &third, &start, &end));
  EXPECT_EQ(system, 0x18103);
  // The expressions come back as the text that was given, while the ends of the range come back as
  // parameters with values.
  EXPECT_STREQ(first, L"10");
  EXPECT_STREQ(second, L"0");
  EXPECT_STREQ(third, L"30 * t");
  EXPECT_DOUBLE_EQ(Late(start)(L"Value").Number(), 0.5);
  EXPECT_DOUBLE_EQ(Late(end)(L"Value").Number(), 1.0);

  // Over t from 0 to 2 the line now runs to (2, 4, 4), a length of 6, and the collection must
  // still hand out the same object.
  ASSERT_OK(curve(L"SetEquations", 0x18101, L"10 * t", L"20 * t", L"20 * t", 0, 2).Result());
  EXPECT_TRUE(IsSameObject(curves(L"Item", 1).Object(), curve.Object()));
  EXPECT_NEAR(curve(L"Length").Number(), 6.0, 1e-6);
  EXPECT_HR(curve(L"SetEquations", 7, L"t", L"t", L"t", 0, 1).Result(), E_INVALIDARG);
  // The refused call just above must add no undo step, so this undo reaches the accepted
  // SetEquations and the length returns to 1.5.
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(curve(L"Length").Number(), 1.5, 1e-6);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(curve.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5020970);
  // The placement adds 10 to the end's x of 1 and leaves the length as it was.
  EXPECT_THAT(proxy(L"Geometry")(L"EndPoint"), IsPoint(11, 0, 3));
  EXPECT_NEAR(proxy(L"Length").Number(), 1.5, 1e-6);

  ASSERT_OK(curve(L"Delete").Result());
  EXPECT_EQ(curves(L"Count").Integer(), 0);
  // The client still holds the object after the deletion, but its shape can no longer be read.
  EXPECT_HR(curve(L"Length").Result(), E_FAIL);
}

}  // namespace
