#include <functional>
#include <string>

#include "features/feature_test.h"
#include "idl/features/codes.h"
#include "idl/workfeatures/work_planes.h"

namespace {

// A sketch on the XY plane with a circle of radius 1 at (0, 8) and its profile, and a line along
// the Y axis, which the circle reaches across.
class FailureReasonsTest : public FeaturePartTest {
 protected:
  Late Origin() const { return Part()(L"WorkPoints")(L"Item", 1); }

  const Late sketch_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0);
  const Late circleProfile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late axis_ = sketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 7), Point2(0, 9));
};

// Whatever member refuses, a client that binds late reads the interface, the member and why in
// the exception, and one that binds early reads the same from the error object that the call
// leaves; the code stays the one that the member gives.
TEST_F(FailureReasonsTest, EveryRoadReadsWhatWasWrong) {
  const Late width =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Width", L"3 cm", L"cm");
  const Late plane =
      Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", Part()(L"WorkPlanes")(L"Item", 3), 1.0);
  const Late point = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 1.0, 2.0, 3.0));
  const Late curves = features_(L"LoftFeatures")(L"CreateMapPointCurves",
                                                 Collection({circleProfile_, circleProfile_}));
  const TestDocument assemblyDocument = NewAssembly();
  const Late assembly = Late(assemblyDocument.Script());
  const TestDocument placed = NewPart();
  const Late otherSketch =
      Late(placed.Script())(L"Sketches")(L"Add", Late(placed.Script())(L"WorkPlanes")(L"Item", 3));
  const Late otherCircle = otherSketch(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 0), 1.0);
  const Late foreignProfile = otherSketch(L"Profiles")(L"AddRegionProfile");
  const Late lineSketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 1));
  const Late line = lineSketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 5));
  const Late openProfile = lineSketch(L"Profiles")(L"AddOpenProfile");
  struct Case {
    const char* what;
    std::function<Late()> call;
    HRESULT code;
    const wchar_t* description;
  };
  const Case cases[] = {
      {"an expression that refers to itself",
       [&] { return width.Assign(L"Expression", L"Width + 1 mm"); }, E_FAIL,
       L"UserParameter.Expression failed: Width refers to itself"},
      {"a plane through one point three times",
       [&] { return Part()(L"WorkPlanes")(L"AddByThreePoints", Origin(), Origin(), Origin()); },
       E_INVALIDARG, L"WorkPlanes.AddByThreePoints failed"},
      {"a plane redefined through one point three times",
       [&] { return plane(L"SetByThreePoints", Origin(), Origin(), Origin()); }, E_INVALIDARG,
       L"WorkPlane.SetByThreePoints failed"},
      {"a fixed point at nothing",
       [&] { return Part()(L"WorkPoints")(L"AddFixed", static_cast<IDispatch*>(nullptr)); },
       E_INVALIDARG, L"WorkPoints.AddFixed failed"},
      {"a point fixed again at nothing",
       [&] { return point(L"SetFixed", static_cast<IDispatch*>(nullptr)); }, E_INVALIDARG,
       L"WorkPoint.SetFixed failed"},
      {"a plane of no such name", [&] { return Part()(L"WorkPlanes")(L"Item", L"Lid"); },
       E_INVALIDARG, L"WorkPlanes.Item failed: no item is named \"Lid\""},
      {"a map point curve past the last", [&] { return curves(L"Item", 99); }, E_INVALIDARG,
       L"MapPointCurves.Item failed: index is out of its range (there is none)"},
      {"a thread of no row",
       [&] {
         return features_(L"HoleFeatures")(L"CreateStandardThreadInfoFromTable", false,
                                           L"ISO Metric", L"M99x9", L"6H", true);
       },
       E_FAIL,
       L"HoleFeatures.CreateStandardThreadInfoFromTable failed: designation \"M99x9\" of class "
       L"\"6H\" is no row of the thread table \"ISO Metric\""},
      {"a part placed into a part",
       [&] { return Part()(L"Place", Late(placed.Script()), 0.0, 0.0, 0.0); }, E_FAIL,
       L"HostDocument.Place failed: only an assembly takes placed documents, and this is none"},
      {"a document placed into itself", [&] { return assembly(L"Place", assembly, 0.0, 0.0, 0.0); },
       E_INVALIDARG, L"HostDocument.Place failed: document is this assembly, or holds it"},
      {"a profile of another document",
       [&] { return Extrusions()(L"CreateDefinition", foreignProfile, LONG{kJoinOperation}); },
       E_INVALIDARG, L"profile is of another document"},
      {"an open profile",
       [&] { return Extrusions()(L"CreateDefinition", openProfile, LONG{kJoinOperation}); }, E_FAIL,
       L"ExtrudeFeatures.CreateDefinition failed: profile is of the wrong kind"},
      {"a revolution about an axis across its profile",
       [&] {
         return features_(L"RevolveFeatures")(L"AddFullSweep", circleProfile_, axis_,
                                              LONG{kNewBodyOperation});
       },
       E_FAIL, L"RevolveFeatures.AddFullSweep failed: nothing can be made of"},
      {"the name of a feature whose making was undone",
       [&] {
         const Late block = AddRoundEndedBlock();
         EXPECT_OK(part_->Undo());
         return block(L"Name");
       },
       E_FAIL, L"ExtrudeFeature.Name failed: it is deleted"},
      {"the value of a deleted parameter",
       [&] {
         const Late depth =
             Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"1 cm", L"cm");
         EXPECT_OK(depth(L"Delete").Result());
         return depth(L"Value");
       },
       E_FAIL, L"UserParameter.Value failed: it is deleted"},
      {"a feature of a kind that the part has none of",
       [&] { return features_(L"ShellFeatures")(L"Item", 1); }, E_INVALIDARG,
       L"ShellFeatures.Item failed: index is out of its range (there is none)"},
      {"a work surface of a part that has none",
       [&] { return Part()(L"WorkSurfaces")(L"Item", 1); }, E_FAIL,
       L"WorkSurfaces.Item failed: index is out of its range (there is none)"},
      {"an item of a collection past its last",
       [&] {
         return Collection({circleProfile_, axis_})(L"Item", 3);
       },
       E_INVALIDARG, L"ObjectCollection.Item failed: index is out of its range (1 to 2)"},
      {"a face of a feature past its last",
       [&] { return AddRoundEndedBlock()(L"Faces")(L"Item", 7); }, E_INVALIDARG,
       L"Faces.Item failed: index is out of its range (1 to 6)"},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.what);
    const Late refused = given.call();
    EXPECT_HR(refused.Result(), given.code);
    EXPECT_THAT(refused.Description(), testing::HasSubstr(given.description));
    EXPECT_EQ(ErrorInfoDescription(), refused.Description());
  }
}

// A member called through its slot leaves the error object, which names the interface and the
// member as the exception would; the object says so for each interface that it answers.
TEST_F(FailureReasonsTest, AnEarlyBoundCallLeavesAnErrorObject) {
  const CComPtr<WorkPlanes> planes = Part()(L"WorkPlanes").As<WorkPlanes>();
  ASSERT_TRUE(planes);
  EXPECT_HR(Try(planes, &WorkPlanes::get_Item, CComVariant(99)), E_INVALIDARG);
  CComPtr<IErrorInfo> error;
  ASSERT_EQ(GetErrorInfo(0, &error), S_OK);
  CComBSTR description;
  CComBSTR source;
  GUID iid{};
  ASSERT_OK(error->GetDescription(&description));
  ASSERT_OK(error->GetSource(&source));
  ASSERT_OK(error->GetGUID(&iid));
  EXPECT_EQ(description.View(), L"WorkPlanes.Item failed: index is out of its range (1 to 3)");
  EXPECT_EQ(source.View(), L"Calvora");
  EXPECT_TRUE(iid == IidOf<WorkPlanes>());
  // The thread forgets it once read, and a call that succeeds leaves none.
  EXPECT_EQ(ErrorInfoDescription(), L"");
  EXPECT_OK(Try(planes, &WorkPlanes::get_Item, CComVariant(1)));
  EXPECT_EQ(ErrorInfoDescription(), L"");

  const CComPtr<ISupportErrorInfo> support = As<ISupportErrorInfo>(planes);
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IidOf<WorkPlanes>()), S_OK);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IidOf<IConnectionPoint>()), S_FALSE);
  EXPECT_TRUE(IsSameObject(support, planes));
}

}  // namespace
