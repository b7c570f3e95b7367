// Curves that a 3D sketch takes from the model while what they stand on cannot give them: the
// sketch is not up to date, and the curves answer no shape of the model as it was.

#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/sketch3d/curves.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// A 4 x 3 block extruded to the user parameter Height ("2 cm"), whose top lies at z = 2, a work
// plane at the user parameter Shift ("2 cm") from the YZ plane, and a 3D sketch.
class GeneratedCurveHealthTest : public PartTest {
 protected:
  Late Part() const { return Late(part_.Script()); }
  static CComVariant Spot(double x, double y, double z) {
    return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
  }
  Late Top() const {
    for (const MIxFACE& face :
         PartsOf<MIxFACE>(NodeOf<RDxFeature>(block_.Object())->GetStartedBody())) {
      const ZmGePlane* plane = face.Plane();
      if (plane && plane->contains({0, 0, 2}) && plane->normal().isParallelTo({0, 0, 1})) {
        return Late(ObjectOf<IDispatch>(part_, face));
      }
    }
    ADD_FAILURE() << "no top";
    return Late(CComPtr<IDispatch>());
  }
  Late Health() const { return sketch_(L"HealthStatus"); }

  // The road takes the curve's inputs away; the curve's made line then answers nothing, nor does
  // a new curve of the same inputs, until undo brings them back.
  void ExpectNothingOld(const Late& curve, const std::function<Late()>& fresh, HRESULT road,
                        const char* what) const {
    ASSERT_OK(road) << what;
    const Late line = curve(L"SketchEntities")(L"Item", LONG{1});
    EXPECT_NE(Health().Integer(), kUpToDateHealth) << what;
    EXPECT_TRUE(FAILED(line(L"Geometry").Result())) << what;
    EXPECT_TRUE(FAILED(line(L"StartSketchPoint")(L"Geometry").Result())) << what;
    EXPECT_TRUE(FAILED(line(L"Length").Result())) << what;
    EXPECT_TRUE(FAILED(fresh().Result())) << what;
    ASSERT_OK(part_->Undo()) << what;
    EXPECT_EQ(Health().Integer(), kUpToDateHealth) << what;
    EXPECT_OK(line(L"Geometry").Result()) << what;
  }

  const Late height_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Height", L"2 cm", L"mm");
  const Late shift_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Shift", L"2 cm", L"mm");
  const Late block_ = ExtrudeBlock(part_, 4, 3, L"Height");
  const Late plane_ = Part()(L"WorkPlanes")(
      L"AddByPlaneAndOffset", Part()(L"WorkPlanes")(L"Item", L"YZ Plane"), L"Shift", false);
  const Late sketch_ = Part()(L"Sketches3D")(L"Add");
};

TEST_F(GeneratedCurveHealthTest, AnIntersectionOffItsFaceOrOnAnUnwellFeatureAnswersNothing) {
  ASSERT_OK(block_.Result());
  ASSERT_OK(plane_.Result());
  const Late curves = sketch_(L"IntersectionCurves");
  const Late top = Top();
  const auto fresh = [&] { return curves(L"Add", plane_, top); };
  const Late curve = fresh();
  ASSERT_OK(curve.Result());
  const Late line = curve(L"SketchEntities")(L"Item", LONG{1});
  EXPECT_THAT(line(L"StartSketchPoint")(L"Geometry"), IsPoint(2, 3, 2));
  EXPECT_THAT(line(L"EndSketchPoint")(L"Geometry"), IsPoint(2, 0, 2));
  EXPECT_EQ(Health().Integer(), kUpToDateHealth);

  ExpectNothingOld(curve, fresh, shift_.Put(L"Expression", L"6 cm"), "the plane off the face");
  ExpectNothingOld(curve, fresh, block_.Put(L"Suppressed", true), "the block suppressed");
  ExpectNothingOld(curve, fresh, height_.Put(L"Expression", L"0 cm"), "the block sick");
  ExpectNothingOld(curve, fresh, block_(L"ApplyThreeFlagOperation").Result(), "the block deleted");
  EXPECT_EQ(curves(L"Count").Integer(), 1);

  // Where the face follows, so does the line.
  ASSERT_OK(height_.Put(L"Expression", L"3 cm"));
  EXPECT_EQ(Health().Integer(), kUpToDateHealth);
  EXPECT_THAT(curve(L"SketchEntities")(L"Item", LONG{1})(L"StartSketchPoint")(L"Geometry"),
              IsPoint(2, 3, 3));
}

TEST_F(GeneratedCurveHealthTest, AProjectionOntoADeletedBlockAnswersNothing) {
  ASSERT_OK(block_.Result());
  const Late raised =
      sketch_(L"SketchLines3D")(L"AddByTwoPoints", Spot(1, 1, 5), Spot(3, 2, 5), false);
  const Late curves = sketch_(L"ProjectToSurfaceCurves");
  const Late top = Top();
  const auto fresh = [&] { return curves(L"Add", top, raised, CComVariant(), CComVariant()); };
  const Late curve = fresh();
  ASSERT_OK(curve.Result());
  EXPECT_THAT(curve(L"SketchEntities")(L"Item", LONG{1})(L"EndSketchPoint")(L"Geometry"),
              IsPoint(3, 2, 2));
  ExpectNothingOld(curve, fresh, block_(L"ApplyThreeFlagOperation").Result(), "the block deleted");
  ExpectNothingOld(curve, fresh, block_.Put(L"Suppressed", true), "the block suppressed");
}

TEST_F(GeneratedCurveHealthTest, AnOnFaceCurveOfAnUnwellBlockAnswersNothing) {
  ASSERT_OK(block_.Result());
  const Late points = sketch_(L"SketchPoints3D");
  const Late given = Late(RunningHost())(L"NewCollection");
  for (const double x : {1.0, 2.0, 3.0}) {
    EXPECT_OK(given(L"Add", points(L"Add", Spot(x, 1 + x / 4, 2))).Result());
  }
  const Late curve = sketch_(L"OnFaceCurves")(L"Add", Top(), given);
  ASSERT_OK(curve.Result());
  const Late spline = curve(L"SketchEntities")(L"Item", LONG{1});
  ASSERT_OK(spline(L"Length").Result());
  for (const bool deleted : {false, true}) {
    ASSERT_OK(deleted ? block_(L"ApplyThreeFlagOperation").Result()
                      : block_.Put(L"Suppressed", true));
    EXPECT_NE(Health().Integer(), kUpToDateHealth) << deleted;
    for (const wchar_t* shape : {L"Geometry", L"Length", L"RangeBox"}) {
      EXPECT_TRUE(FAILED(spline(shape).Result())) << deleted;
    }
    ASSERT_OK(part_->Undo());
    EXPECT_EQ(Health().Integer(), kUpToDateHealth) << deleted;
    EXPECT_OK(spline(L"Length").Result()) << deleted;
  }
}

}  // namespace
