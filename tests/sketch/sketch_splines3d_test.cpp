// What clients do with the splines of 3D sketches and their handles: adding them through fit
// points, editing fit points, method, tension, closure and handles, and seeing them through an
// occurrence.

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "apikit/transient_values.h"
#include "dsgmodel/geometry3_kinds.h"
#include "geomlib/interpolation.h"
#include "geomlib/line_seg.h"
#include "idl/geometry.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch3d/lines.h"
#include "idl/sketch3d/splines.h"
#include "sketch/placed_sketch_test.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// These go to the late-bound calls as plain numbers. The tests hold the first and the last against
// the ZmGeFitSpacing fit of the same name, and the middle one likewise, so a wrong number shows up
// as a wrong length. Any new method needs its pair in both places.
constexpr LONG kCentripetal = 0x6701;
constexpr LONG kChordLength = 0x6702;
constexpr LONG kUniform = 0x6703;

// The cast selects the IDispatch constructor of CComVariant, which takes a reference of its own,
// so the point outlives the temporary that made it.
CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

// A client's own B-spline value, whose counts nothing has checked; it lives on the stack.
class ClientCurve final : public IKxValue<ZmGeNurbCurve3d> {
 public:
  explicit ClientCurve(ZmGeNurbDefinition<3> definition) : curve_(std::move(definition)) {}

  // Answers for IUnknown and the value interface alone. IDispatch is refused too, so such a curve
  // can only be passed through a typed interface pointer, not through a late-bound call.
  HRESULT QueryInterface(REFIID iid, void** object) override {
    const bool known = iid == IidOf<IUnknown>() || iid == IidOf<IKxValue<ZmGeNurbCurve3d>>();
    *object = known ? this : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  // Constant counts: Release never deletes, because the object is a local variable. Nothing may
  // keep a pointer to it beyond the scope of the test that declares it.
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  ZmGeNurbCurve3d GetValue() const override { return curve_; }

 private:
  ZmGeNurbCurve3d curve_;
};

// The B-spline curve of a segment, a client's transient value.
CComPtr<IDispatch> Segment(const ZmGePoint3d& from, const ZmGePoint3d& to) {
  // Degree 1 with two poles takes 2 + 1 + 1 = 4 knots, and doubling the knots 0 and 1 makes the
  // curve start and end exactly on the two poles.
  const ZmGeNurbDefinition<3> line{1, {from, to}, {0, 0, 1, 1}, {}, false};
  return CComPtr<IDispatch>(Transient<BSplineCurve3d>(ZmGeNurbCurve3d(line)).p);
}

// Relabels the pointer without asking the object, so a typed method can be handed something the
// compiler would refuse. On the result only the IUnknown methods may be called; a callee has to
// use QueryInterface before it relies on the type.
template <class Interface>
Interface* Posing(IUnknown* object) {
  return reinterpret_cast<Interface*>(object);
}

// Each test gets a fresh part from PartTest and one new 3D sketch in it. Most calls go late-bound
// through Late, which keeps a failed call's HRESULT for Result() to report; tests switch to the
// typed interfaces where they need null, posing or stack-built arguments.
class SketchSplines3DTest : public PartTest {
 protected:
  // The collection comes from the running host, as a client's would. The check inside is EXPECT
  // because ASSERT can only be used in functions returning void.
  static CComPtr<IDispatch> ListOf(const std::vector<ZmGePoint3d>& points) {
    const Late list = Late(RunningHost())(L"NewCollection");
    for (const ZmGePoint3d& point : points) {
      EXPECT_OK(list(L"Add", At(point.x, point.y, point.z)).Result());
    }
    return list.Object();
  }

  // The length that the model's fitting gives the points, as the reference for clients' values.
  static double FittedLength(const std::vector<ZmGePoint3d>& points, ZmGeFitSpacing spacing) {
    std::vector<ZmGeFitPoint<3>> fit;
    for (const ZmGePoint3d& point : points) {
      fit.push_back({point});
    }
    const auto curve = ZmGeInterpolate<3>(fit, false, spacing);
    // No length is negative, so -1 for a failed fit makes the caller's comparison fail instead of
    // dereferencing an empty result.
    return curve ? curve->length(curve->getInterval()) : -1;
  }

  // Does not check the outcome, so that tests can also use it for refused input; callers look at
  // Result() themselves.
  Late Add(const std::vector<ZmGePoint3d>& points, LONG method = kChordLength) const {
    return splines_(L"Add", ListOf(points), method);
  }

  // The order of declaration matters: splines_ is initialized from sketch_, so sketch_ must stay
  // above it.
  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late splines_ = sketch_(L"SketchSplines3D");
  // The points do not lie on one line, so a curve through them is measurably longer than the
  // polygon, which is sqrt(2) + sqrt(3), about 3.146.
  const std::vector<ZmGePoint3d> road_ = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}};
};

TEST_F(SketchSplines3DTest, ClientsAddSplinesThroughFitPointsAndPlaceHandles) {
  EXPECT_EQ(splines_(L"Type").Integer(), 0x500D300);
  EXPECT_EQ(splines_(L"Count").Integer(), 0);
  // A number that is no fit method and a list of a single point are bad values, E_INVALIDARG; a
  // point in place of the list is the wrong kind of object, E_FAIL.
  EXPECT_HR(Add(road_, 5).Result(), E_INVALIDARG);
  EXPECT_HR(Add({{1, 1, 1}}).Result(), E_INVALIDARG);
  EXPECT_HR(splines_(L"Add", At(0, 0, 0), kChordLength).Result(), E_FAIL);

  const Late spline = Add(road_);
  ASSERT_OK(spline.Result());
  EXPECT_EQ(spline(L"Type").Integer(), 0x500CF00);
  EXPECT_EQ(splines_(L"Count").Integer(), 1);
  // Items count from 1, and the collection hands back the very object that Add returned, not a
  // second wrapper.
  EXPECT_TRUE(IsSameObject(splines_(L"Item", 1).Object(), spline.Object()));
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 3);
  EXPECT_EQ(spline(L"FitMethod").Integer(), kChordLength);
  EXPECT_FALSE(spline(L"Closed").Flag());
  // Opening a spline that is already open is refused, whereas closing a closed one again succeeds,
  // as the closure test below checks.
  EXPECT_HR(spline.Put(L"Closed", false), E_INVALIDARG);
  EXPECT_THAT(spline(L"StartSketchPoint")(L"Geometry"), IsPoint(0, 0, 0));
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(2, 0, 1));
  const double length = FittedLength(road_, ZmGeFitSpacing::kChordLength);
  EXPECT_NEAR(spline(L"Length").Number(), length, 1e-9);
  // Shows that the reference length is that of a real curve: a polygon, or the -1 of a failed fit,
  // would not pass here.
  EXPECT_GT(length,
            std::sqrt(2.0) + std::sqrt(3.0) + 1e-3);  // Longer than the polygon of its points.
  // The indexes just outside the valid range 1 to 3.
  for (const LONG index : {0, 4}) {
    EXPECT_HR(spline(L"FitPoint", index).Result(), E_INVALIDARG);
  }

  const Late second = spline(L"FitPoint", 2);
  EXPECT_THAT(second(L"Geometry"), IsPoint(1, 1, 0));
  EXPECT_FALSE(spline(L"HasHandle", second).Flag());
  // A missing handle is not an error here: the call gives a null object.
  EXPECT_EQ(spline(L"GetHandle", second).Object(), nullptr);
  ASSERT_OK(spline(L"SetHandle", second, true).Result());
  EXPECT_TRUE(spline(L"HasHandle", second).Flag());
  // Asking again for a handle that is already there succeeds.
  EXPECT_OK(spline(L"SetHandle", second, true).Result());
  // A handle can be used as a line, as the occurrence test shows through SketchLine3D, yet it is
  // not counted among the sketch's lines.
  EXPECT_EQ(sketch_(L"SketchLines3D")(L"Count").Integer(), 0);
  // Nor is its tip among the points, though it is a point of the sketch.
  EXPECT_EQ(sketch_(L"SketchPoints3D")(L"Count").Integer(), 3);
  // The new handle keeps the spline's shape.
  EXPECT_NEAR(spline(L"Length").Number(), length, 1e-6);

  const Late handle = spline(L"GetHandle", second);
  EXPECT_EQ(handle(L"Type").Integer(), 0x5016F00);
  EXPECT_TRUE(IsSameObject(handle(L"Spline").Object(), spline.Object()));
  EXPECT_TRUE(IsSameObject(handle(L"TangentPoint").Object(), second.Object()));
  // The handle starts at the fit point itself, the same object, while its far end is a sketch
  // point of its own.
  EXPECT_TRUE(IsSameObject(handle(L"StartSketchPoint").Object(), second.Object()));
  EXPECT_EQ(handle(L"EndSketchPoint")(L"Type").Integer(), 0x500CA00);
  EXPECT_TRUE(IsSameObject(spline(L"GetHandle", second).Object(), handle.Object()));

  // A point of another spline is no fit point of this one.
  const Late other = Add({{0, 5, 0}, {1, 5, 0}});
  EXPECT_HR(spline(L"HasHandle", other(L"FitPoint", 1)).Result(), E_INVALIDARG);
  EXPECT_HR(spline(L"SetHandle", other(L"FitPoint", 1), true).Result(), E_INVALIDARG);

  // The client's handle object outlives the handle. Its calls fail while the handle is gone, and
  // the same object works again once the undo brings the handle back.
  ASSERT_OK(spline(L"SetHandle", second, false).Result());
  EXPECT_FALSE(spline(L"HasHandle", second).Flag());
  EXPECT_HR(handle(L"Weight").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(spline(L"HasHandle", second).Flag());
  EXPECT_OK(handle(L"Weight").Result());
}

TEST_F(SketchSplines3DTest, HandlesSteerTheirSplineByTangentAndWeight) {
  // Evenly spaced points on the x axis give known values: length 4 and tangent (1, 0, 0) at the
  // middle point.
  const Late spline = Add({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
  const Late middle = spline(L"FitPoint", 2);
  ASSERT_OK(spline(L"SetHandle", middle, true).Result());
  const Late handle = spline(L"GetHandle", middle);
  EXPECT_THAT(handle(L"TangentVector"), IsPoint(1, 0, 0));
  const double weight = handle(L"Weight").Number();
  EXPECT_GT(weight, 0);
  EXPECT_NEAR(spline(L"Length").Number(), 4, 1e-9);

  // The vector is 3 long on purpose. Only its direction is taken: the tangent reads back as the
  // unit vector (0, 0, 1), and the weight stays as it was, as the comparison after the undo below
  // confirms.
  const CComPtr<Vector> up = Transient<Vector>(ZmGeVector3d(0, 0, 3));
  ASSERT_OK(handle.Put(L"TangentVector", CComVariant(static_cast<IDispatch*>(up))));
  EXPECT_THAT(handle(L"TangentVector"), IsPoint(0, 0, 1));
  // The tangent now stands across the row of points, so the curve has to leave the straight line
  // and grows longer than 4.
  EXPECT_GT(spline(L"Length").Number(), 4.1);
  const CComPtr<Point> point = Transient<Point>(ZmGePoint3d(0, 0, 1));
  const CComQIPtr<SketchSplineHandle3D> typed(handle.Object());
  ASSERT_TRUE(typed);
  // Needs the typed interface: a point posing as a vector is recognized by the call and refused.
  EXPECT_HR(typed->put_TangentVector(Posing<Vector>(point)), E_FAIL);
  EXPECT_HR(handle.Put(L"Weight", -0.1), E_INVALIDARG);
  // Zero is the lowest weight allowed. The tangent then no longer bends the curve, which falls
  // back to the straight length of 4, and the handle shrinks to no length, since its length equals
  // its weight.
  ASSERT_OK(handle.Put(L"Weight", 0.0));
  EXPECT_EQ(handle(L"Weight").Number(), 0.0);
  EXPECT_NEAR(spline(L"Length").Number(), 4, 1e-6);
  EXPECT_NEAR(handle(L"Length").Number(), 0, 1e-12);
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(handle(L"Weight").Number(), weight);
  EXPECT_NEAR(handle(L"Length").Number(), weight, 1e-9);

  // A handle drawn anew as a line keeps the fit point at its start and steers towards its end.
  ASSERT_OK(
      handle.Put(L"Geometry", CComVariant(static_cast<IDispatch*>(
                                  Transient<LineSegment>(ZmGeLineSeg3d({2, 1, 0}, {2, 3, 0})).p))));
  // The line from (2, 1, 0) to (2, 3, 0) sets three things at once: its start moves the fit point,
  // its direction (0, 1, 0) becomes the tangent, and its length 2 becomes the weight.
  EXPECT_THAT(middle(L"Geometry"), IsPoint(2, 1, 0));
  EXPECT_THAT(handle(L"TangentVector"), IsPoint(0, 1, 0));
  EXPECT_DOUBLE_EQ(handle(L"Weight").Number(), 2.0);
  EXPECT_DOUBLE_EQ(handle(L"Length").Number(), 2.0);
  EXPECT_THAT(handle(L"EndSketchPoint")(L"Geometry"), IsPoint(2, 3, 0));
}

TEST_F(SketchSplines3DTest, FitPointsAreInsertedRemovedAndSplitAt) {
  const Late spline = Add(road_);
  // With three fit points the index may run from 0 to 3, so -1 and 4 lie just outside.
  EXPECT_HR(spline(L"AddFitPoint", At(9, 9, 9), -1, false).Result(), E_INVALIDARG);
  EXPECT_HR(spline(L"AddFitPoint", At(9, 9, 9), 4, false).Result(), E_INVALIDARG);
  EXPECT_HR(spline(L"AddFitPoint", spline, 1, false).Result(), E_FAIL);

  // After the first, before the last, and in front.
  const Late after = spline(L"AddFitPoint", At(0.5, 1, 0), 1, false);
  ASSERT_OK(after.Result());
  EXPECT_TRUE(IsSameObject(spline(L"FitPoint", 2).Object(), after.Object()));
  // The last argument chooses the side: true inserts before the given index. Of four points the
  // fourth moves to fifth place, and the new one becomes the fourth.
  const Late before = spline(L"AddFitPoint", At(1.5, 1, 0), 4, true);
  EXPECT_TRUE(IsSameObject(spline(L"FitPoint", 4).Object(), before.Object()));
  // Index 0 with false means in front of all points, which makes the new point the start of the
  // curve.
  const Late front = spline(L"AddFitPoint", At(-1, 0, 0), 0, false);
  EXPECT_TRUE(IsSameObject(spline(L"FitPoint", 1).Object(), front.Object()));
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 6);
  EXPECT_THAT(spline(L"Geometry")(L"StartPoint"), IsPoint(-1, 0, 0));

  // A fit point goes by index or as a point; anything that is no point of a 3D sketch fails.
  ASSERT_OK(spline(L"DeleteFitPoint", 1).Result());
  EXPECT_THAT(spline(L"Geometry")(L"StartPoint"), IsPoint(0, 0, 0));
  // Passed as an object, the point is found wherever it now stands: it was inserted as the fourth,
  // became the fifth when one was added in front, and is the fourth again since the first was
  // deleted.
  ASSERT_OK(spline(L"DeleteFitPoint", before).Result());
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 4);
  EXPECT_HR(spline(L"DeleteFitPoint", spline).Result(), E_FAIL);
  // A transient point with the coordinates of a fit point is still not that fit point; position
  // alone does not identify one.
  EXPECT_HR(spline(L"DeleteFitPoint", At(0, 0, 0)).Result(), E_FAIL);
  EXPECT_HR(spline(L"DeleteFitPoint", 5).Result(), E_INVALIDARG);
  // Brings back the point at (1.5, 1, 0), so that five points remain for the split, with (1, 1, 0)
  // as the third.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 5);

  // Split at the third of five: this one keeps three, the new one takes the last three.
  EXPECT_HR(spline(L"SplitAtFitPoint", At(1, 1, 0)).Result(), E_FAIL);
  // A split at the first point would leave this spline with a single point, so it is refused.
  EXPECT_HR(spline(L"SplitAtFitPoint", 1).Result(), E_INVALIDARG);
  const Late third = spline(L"FitPoint", 3);
  const Late rest = spline(L"SplitAtFitPoint", third);
  ASSERT_OK(rest.Result());
  EXPECT_EQ(rest(L"Type").Integer(), 0x500CF00);
  EXPECT_EQ(splines_(L"Count").Integer(), 2);
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 3);
  EXPECT_EQ(rest(L"FitPointCount").Integer(), 3);
  // Both splines share the sketch point of the split rather than holding copies, which is why five
  // points become three and three.
  EXPECT_TRUE(IsSameObject(spline(L"EndSketchPoint").Object(), third.Object()));
  EXPECT_TRUE(IsSameObject(rest(L"StartSketchPoint").Object(), third.Object()));
  EXPECT_THAT(rest(L"Geometry")(L"EndPoint"), IsPoint(2, 0, 1));
  // The whole split is one undo step: the second spline goes and the first has its five points
  // back.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(splines_(L"Count").Integer(), 1);
  EXPECT_EQ(spline(L"FitPointCount").Integer(), 5);
}

TEST_F(SketchSplines3DTest, MethodTensionClosureAndShapeAreEditedOrRefused) {
  // The gaps between the points are uneven, 1, 5 and about 1.41, so that the fit methods give
  // different curves and a length can tell them apart.
  const std::vector<ZmGePoint3d> points = {{0, 0, 0}, {1, 0, 0}, {1, 5, 0}, {0, 5, 1}};
  const Late spline = Add(points, kCentripetal);
  EXPECT_EQ(spline(L"FitMethod").Integer(), kCentripetal);
  EXPECT_NEAR(spline(L"Length").Number(), FittedLength(points, ZmGeFitSpacing::kCentripetal), 1e-9);
  ASSERT_OK(spline.Put(L"FitMethod", kUniform));
  EXPECT_EQ(spline(L"FitMethod").Integer(), kUniform);
  EXPECT_NEAR(spline(L"Length").Number(), FittedLength(points, ZmGeFitSpacing::kUniform), 1e-9);
  EXPECT_HR(spline.Put(L"FitMethod", 5), E_INVALIDARG);
  // Setting the current method again succeeds and leaves no undo step; the count of undos below
  // depends on it.
  EXPECT_OK(spline.Put(L"FitMethod", kUniform));

  EXPECT_EQ(spline(L"Tension").Integer(), 0);
  ASSERT_OK(spline.Put(L"Tension", 70));
  EXPECT_EQ(spline(L"Tension").Integer(), 70);

  ASSERT_OK(spline.Put(L"Closed", true));
  EXPECT_TRUE(spline(L"Closed").Flag());
  // Closing is seen in the ends: both are then the same sketch point.
  EXPECT_TRUE(
      IsSameObject(spline(L"EndSketchPoint").Object(), spline(L"StartSketchPoint").Object()));
  EXPECT_OK(spline.Put(L"Closed", true));
  // Three undos take back closure, tension and method, in that order. The two repeated settings
  // above must not add steps, or the spline would not be back at the centripetal method here.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(spline(L"FitMethod").Integer(), kCentripetal);
  EXPECT_EQ(spline(L"Tension").Integer(), 0);
  EXPECT_FALSE(spline(L"Closed").Flag());

  // A spline through fit points takes no shape outright; unreadable curves are told apart.
  const ZmGeNurbDefinition<3> line{1, {{0, 0, 0}, {1, 0, 0}}, {0, 0, 1, 1}, {}, false};
  const CComPtr<BSplineCurve3d> sound = Transient<BSplineCurve3d>(ZmGeNurbCurve3d(line));
  EXPECT_HR(spline.Put(L"Geometry", CComVariant(static_cast<IDispatch*>(sound))), E_INVALIDARG);
  // Each entry breaks one count: degree 0, no poles, three knots where 2 + 1 + 1 = 4 are needed,
  // and one weight for two poles.
  const std::vector<ZmGeNurbDefinition<3>> miscounted = {
      {0, {{0, 0, 0}}, {0, 1}, {}, false},
      {1, {}, {0, 1}, {}, false},
      {1, {{0, 0, 0}, {1, 0, 0}}, {0, 0, 1}, {}, false},
      {1, {{0, 0, 0}, {1, 0, 0}}, {0, 0, 1, 1}, {1}, false},
  };
  // ClientCurve has no IDispatch, so the curves below can only go in through the typed interface.
  const CComQIPtr<SketchSpline3D> typed(spline.Object());
  ASSERT_TRUE(typed);
  for (const ZmGeNurbDefinition<3>& definition : miscounted) {
    ClientCurve curve(definition);
    EXPECT_HR(typed->put_Geometry(Posing<BSplineCurve3d>(&curve)), E_FAIL);
  }
  // The control case: the same class with sound counts gets E_INVALIDARG, so the E_FAIL above came
  // from the counts and not from the curve being a client's own object.
  ClientCurve counted(line);
  EXPECT_HR(typed->put_Geometry(Posing<BSplineCurve3d>(&counted)), E_INVALIDARG);
  const CComPtr<Point> point = Transient<Point>(ZmGePoint3d(0, 0, 0));
  EXPECT_HR(typed->put_Geometry(Posing<BSplineCurve3d>(point)), E_INVALIDARG);
}

TEST_F(SketchSplines3DTest, TangentConstraintsGiveTheEndsTheirScales) {
  const Late spline = Add(road_);
  // An end has a scale only while a tangent constraint holds it.
  EXPECT_HR(spline(L"EndTangentScale").Result(), E_FAIL);
  CComQIPtr<SketchSpline3D> typed(spline.Object());
  ASSERT_TRUE(typed);
  EXPECT_HR(typed->get_EndTangentScale(nullptr), E_FAIL);

  // The line starts at the spline's own end point, so the two meet there and the tangency acts on
  // that end; the start stays without a scale, as checked below.
  const Late line =
      sketch_(L"SketchLines3D")(L"AddByTwoPoints", spline(L"EndSketchPoint"), At(4, 0, 1));
  const Late tangent = sketch_(L"GeometricConstraints3D")(L"AddTangent", spline, line);
  ASSERT_OK(tangent.Result());
  // The first reading creates the scale and is an undo step of its own; later readings return the
  // same object.
  const Late scale = spline(L"EndTangentScale");
  ASSERT_OK(scale.Result());
  EXPECT_DOUBLE_EQ(scale(L"Value").Number(), 1.0);
  EXPECT_TRUE(IsSameObject(spline(L"EndTangentScale").Object(), scale.Object()));
  EXPECT_HR(spline(L"StartTangentScale").Result(), E_FAIL);

  // Turning the tangent round turns its scale.
  ASSERT_OK(tangent(L"ReverseDirection").Result());
  EXPECT_DOUBLE_EQ(scale(L"Value").Number(), -1.0);
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(scale(L"Value").Number(), 1.0);
  // Takes back the creation of the scale, not the constraint: the held scale object fails from
  // here on, while the tangent can still be reversed.
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(FAILED(scale(L"Value").Result()));
  ASSERT_OK(tangent(L"ReverseDirection").Result());
  // The direction is kept by the constraint, so a scale created after the reversal starts at -1.
  EXPECT_DOUBLE_EQ(spline(L"EndTangentScale")(L"Value").Number(), -1.0);
}

TEST_F(SketchSplines3DTest, ADimensionMeasuresTheLengthOfASplineThroughFitPoints) {
  const Late spline = Add(road_);
  const Late dimensions = sketch_(L"DimensionConstraints3D");
  const Late length = dimensions(L"AddSplineLength", spline, CComVariant(), true);
  ASSERT_OK(length.Result());
  EXPECT_EQ(length(L"Type").Integer(), 0x502DD00);
  EXPECT_TRUE(IsSameObject(length(L"Spline").Object(), spline.Object()));
  EXPECT_TRUE(length(L"Driven").Flag());
  EXPECT_EQ(length(L"HealthStatus").Integer(), 0x2E02);
  EXPECT_NEAR(length(L"Parameter")(L"Value").Number(), spline(L"Length").Number(), 1e-9);
  EXPECT_THAT(length(L"TextPoint"), IsPoint(0, 0, 0));
  // The dimension also counts as a constraint of the spline.
  EXPECT_EQ(spline(L"Constraints")(L"Count").Integer(), 1);

  // A driven length follows the spline.
  ASSERT_OK(spline(L"AddFitPoint", At(3, 3, 3), 3, false).Result());
  // Inserted after the third point, (3, 3, 3) becomes the new end; the expected length is fitted
  // afresh through all four points.
  const double longer =
      FittedLength({{0, 0, 0}, {1, 1, 0}, {2, 0, 1}, {3, 3, 3}}, ZmGeFitSpacing::kChordLength);
  EXPECT_NEAR(length(L"Parameter")(L"Value").Number(), longer, 1e-9);

  const Late line = sketch_(L"SketchLines3D")(L"AddByTwoPoints", At(0, 0, 0), At(1, 0, 0));
  const Late fixed = sketch_(L"SketchFixedSplines3D")(L"Add", Segment({0, 0, 0}, {0, 1, 0}));
  // A line and a fixed spline have lengths too, but this dimension accepts neither.
  for (const Late& other : {line, fixed}) {
    EXPECT_HR(dimensions(L"AddSplineLength", other).Result(), E_INVALIDARG);
  }
}

TEST_F(SketchSplines3DTest, AnOccurrenceShowsSplinesAndHandlesInItsSpace) {
  const Late spline = Add(road_);
  const Late second = spline(L"FitPoint", 2);
  ASSERT_OK(spline(L"SetHandle", second, true).Result());
  const Late handle = spline(L"GetHandle", second);
  // Read in the part's own space, to compare with what the occurrence shows.
  const ZmGeVector3d tangent =
      ZmGeVector3d(handle(L"TangentVector")(L"X").Number(), handle(L"TangentVector")(L"Y").Number(),
                   handle(L"TangentVector")(L"Z").Number());

  const TestDocument assembly = NewAssembly();
  // The part is moved by 10 along x without being turned, so points shift, as (2, 0, 1) does to
  // (12, 0, 1), while lengths and directions stay the same.
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(spline.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x500CF70);
  EXPECT_THAT(proxy(L"Geometry")(L"EndPoint"), IsPoint(12, 0, 1));
  EXPECT_NEAR(proxy(L"Length").Number(), spline(L"Length").Number(), 1e-9);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), spline.Object()));

  // The fit point is fetched through the proxy as well, so both the call and its argument belong
  // to the occurrence.
  const Late handleProxy = proxy(L"GetHandle", proxy(L"FitPoint", 2));
  EXPECT_EQ(handleProxy(L"Type").Integer(), 0x5016F70);
  EXPECT_EQ(handleProxy(L"Spline")(L"Type").Integer(), 0x500CF70);
  EXPECT_THAT(handleProxy(L"StartSketchPoint")(L"Geometry"), IsPoint(11, 1, 0));
  EXPECT_THAT(handleProxy(L"TangentVector"), IsPoint(tangent.x, tangent.y, tangent.z));
  const CComQIPtr<SketchLine3D> line(handleProxy.Object());
  EXPECT_TRUE(line);
  // The handle's proxy can be used as a line but does not offer the line's proxy interface; it has
  // one of its own instead.
  const CComQIPtr<SketchLine3DProxy> lineProxy(handleProxy.Object());
  EXPECT_FALSE(lineProxy);
  EXPECT_TRUE(CComQIPtr<SketchSplineHandle3DProxy>(handleProxy.Object()));

  // Deleting the spline takes its handle along. The held objects then fail on calls that need the
  // model, though the spline still tells its type.
  ASSERT_OK(spline(L"Delete").Result());
  EXPECT_EQ(splines_(L"Count").Integer(), 0);
  EXPECT_HR(spline(L"FitPointCount").Result(), E_FAIL);
  EXPECT_HR(handle(L"Weight").Result(), E_FAIL);
  EXPECT_EQ(spline(L"Type").Integer(), 0x500CF00);
}

TEST_F(SketchSplines3DTest, FixedSplinesTakeTheirShapeAndEndsFromClients) {
  const Late fixed = sketch_(L"SketchFixedSplines3D");
  EXPECT_EQ(fixed(L"Type").Integer(), 0x5013100);
  const Late origin = Late(part_.Script())(L"WorkPoints")(L"Item", 1);
  const Late spline = fixed(L"Add", Segment({0, 0, 0}, {3, 4, 0}), origin);
  ASSERT_OK(spline.Result());
  EXPECT_EQ(spline(L"Type").Integer(), 0x5013200);
  EXPECT_EQ(fixed(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(fixed(L"Item", 1).Object(), spline.Object()));
  EXPECT_EQ(splines_(L"Count").Integer(), 0);
  EXPECT_DOUBLE_EQ(spline(L"Length").Number(), 5.0);
  EXPECT_FALSE(spline(L"Closed").Flag());
  EXPECT_FALSE(spline(L"IsUnlinkedReference").Flag());
  EXPECT_HR(spline(L"LinkTo", origin).Result(), E_FAIL);
  EXPECT_THAT(spline(L"EndSketchPoint")(L"Geometry"), IsPoint(3, 4, 0));
  // The start is tied to the work point it was sent to.
  EXPECT_EQ(spline(L"StartSketchPoint")(L"Constraints")(L"Count").Integer(), 1);

  // A point of the sketch becomes the end itself; transient points name no end.
  const Late point = sketch_(L"SketchPoints3D")(L"Add", At(9, 9, 9));
  // The empty variant leaves the start unnamed, so only the end is tied to a given point.
  const Late second = fixed(L"Add", Segment({1, 1, 1}, {2, 2, 2}), CComVariant(), point);
  ASSERT_OK(second.Result());
  EXPECT_TRUE(IsSameObject(second(L"EndSketchPoint").Object(), point.Object()));
  // The shape wins over the point: it moves from (9, 9, 9) to the end of the segment.
  EXPECT_THAT(point(L"Geometry"), IsPoint(2, 2, 2));
  EXPECT_HR(fixed(L"Add", Segment({0, 0, 0}, {1, 0, 0}), At(0, 0, 0)).Result(), E_INVALIDARG);
  EXPECT_HR(fixed(L"Add", Segment({0, 0, 0}, {1, 0, 0}), spline).Result(), E_INVALIDARG);
  // Work points are accepted as ends only from the sketch's own part; one from another document is
  // refused both on adding and on reshaping.
  const TestDocument otherPart = NewPart();
  const Late elsewhere = Late(otherPart.Script())(L"WorkPoints")(L"Item", 1);
  EXPECT_HR(fixed(L"Add", Segment({0, 0, 0}, {1, 0, 0}), elsewhere).Result(), E_INVALIDARG);
  EXPECT_HR(spline(L"SetGeometry", Segment({0, 0, 0}, {1, 0, 0}), elsewhere).Result(),
            E_INVALIDARG);
  EXPECT_EQ(fixed(L"Count").Integer(), 2);
  // Neither fixed splines nor equation curves are among the splines through fit points.
  ASSERT_OK(
      sketch_(L"SketchEquationCurves3D")(L"Add", 0x18101, L"t", L"2 * t", L"0", 0, 1).Result());
  EXPECT_EQ(splines_(L"Count").Integer(), 0);
  EXPECT_EQ(fixed(L"Count").Integer(), 2);

  // Curves that are not B-splines, or whose counts make none, reach no host.
  const CComQIPtr<SketchFixedSplines3D> typed(fixed.Object());
  ASSERT_TRUE(typed);
  CComPtr<SketchFixedSpline3D> made;
  const CComPtr<Point> transient = Transient<Point>(ZmGePoint3d(0, 0, 0));
  // COM's marker for an omitted optional argument. Late-bound calls simply leave the argument out;
  // typed calls must pass it.
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  EXPECT_HR(typed->Add(Posing<BSplineCurve3d>(transient), missing, missing, &made), E_FAIL);
  ClientCurve miscounted({1, {{0, 0, 0}, {1, 0, 0}}, {0, 0, 1}, {}, false});
  EXPECT_HR(typed->Add(Posing<BSplineCurve3d>(&miscounted), missing, missing, &made), E_FAIL);
  // The refused calls left the out pointer null. That also allows its reuse, since taking the
  // address of a CComPtr asserts in debug builds that it is empty.
  EXPECT_FALSE(made);
  EXPECT_EQ(fixed(L"Count").Integer(), 2);

  // No body lives apart from a document, so no edge is one of a transient body.
  EXPECT_HR(fixed(L"AddFromTransientEdge", origin).Result(), E_INVALIDARG);
  EXPECT_HR(typed->AddFromTransientEdge(nullptr, &made), E_INVALIDARG);

  ASSERT_OK(spline(L"SetGeometry", Segment({0, 0, 0}, {0, 0, 2})).Result());
  EXPECT_DOUBLE_EQ(spline(L"Length").Number(), 2.0);
  EXPECT_THAT(spline(L"EndSketchPoint")(L"Geometry"), IsPoint(0, 0, 2));
  ASSERT_OK(spline.Put(L"Geometry", Segment({0, 0, 0}, {0, 6, 8})));
  EXPECT_DOUBLE_EQ(spline(L"Length").Number(), 10.0);
  // SetGeometry and setting Geometry are one undo step each, so two undos lead from length 10 past
  // 2 back to 5, and the end point returns with the shape.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_DOUBLE_EQ(spline(L"Length").Number(), 5.0);
  EXPECT_THAT(spline(L"EndSketchPoint")(L"Geometry"), IsPoint(3, 4, 0));
}

TEST_F(SketchSplines3DTest, AFixedSplineBecomesASplineThroughPointsAlongItsShape) {
  const Late fixed = sketch_(L"SketchFixedSplines3D");
  const Late spline = fixed(L"Add", Segment({0, 0, 0}, {4, 0, 0}));
  const Late converted = spline(L"ConvertToSpline");
  ASSERT_OK(converted.Result());
  EXPECT_EQ(converted(L"Type").Integer(), 0x500CF00);
  EXPECT_EQ(fixed(L"Count").Integer(), 0);
  EXPECT_EQ(splines_(L"Count").Integer(), 1);
  // The straight segment gets three fit points: its two ends and (2, 0, 0) halfway.
  EXPECT_EQ(converted(L"FitPointCount").Integer(), 3);
  EXPECT_EQ(converted(L"FitMethod").Integer(), kChordLength);
  EXPECT_THAT(converted(L"FitPoint", 2)(L"Geometry"), IsPoint(2, 0, 0));
  EXPECT_NEAR(converted(L"Length").Number(), 4.0, 1e-9);
  // One undo reverses the replacement, and the object held for the fixed spline works again.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(fixed(L"Count").Integer(), 1);
  EXPECT_EQ(splines_(L"Count").Integer(), 0);
  EXPECT_DOUBLE_EQ(spline(L"Length").Number(), 4.0);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(spline.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5013270);
  EXPECT_THAT(proxy(L"Geometry")(L"EndPoint"), IsPoint(14, 0, 0));
  // A new shape through the occurrence stays in the sketch's own space.
  ASSERT_OK(proxy(L"SetGeometry", Segment({0, 0, 0}, {1, 0, 0})).Result());
  // The segment's end (1, 0, 0) was taken in sketch space and appears at (11, 0, 0) in the
  // assembly. Read as assembly space, it would have put the sketch's end at (-9, 0, 0).
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 0));
  EXPECT_THAT(proxy(L"Geometry")(L"EndPoint"), IsPoint(11, 0, 0));
}

// Reference splines: a helix's own spline is one of the splines, and keeps no fit points; one tied
// to nothing is a fixed spline, and takes no shape outright.
TEST_F(SketchSplines3DTest, ReferenceSplinesHaveShapesButNoFitPoints) {
  const Late definition =
      sketch_(L"HelicalCurves")(L"CreateConstantShapeDefinition", 0x1C401, At(0, 0, 0), At(0, 0, 1),
                                At(1, 0, 0), 2.0, 0.5, 4.0);
  ASSERT_OK(definition.Put(L"TaperAngle", 0.0));
  ASSERT_OK(sketch_(L"HelicalCurves")(L"Add", definition).Result());
  ASSERT_EQ(splines_(L"Count").Integer(), 1);
  const Late coil = splines_(L"Item", 1);
  // Four turns of radius 1, each rising 0.5: a turn is hypot(2 pi, 0.5), about 6.303 long, so the
  // coil is about 25.21 long and ends 4 * 0.5 = 2 above its start.
  EXPECT_NEAR(coil(L"Length").Number(), 4 * std::hypot(2 * std::numbers::pi, 0.5), 1e-3);
  EXPECT_FALSE(coil(L"Closed").Flag());
  EXPECT_THAT(coil(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 2));
  const Late end = coil(L"EndSketchPoint");
  // All calls run while the list is built and each Late keeps its own result, so the loop only
  // reads them.
  for (const Late& refused :
       {coil(L"FitPointCount"), coil(L"FitMethod"), coil(L"Tension"), coil(L"FitPoint", 1),
        coil(L"AddFitPoint", At(5, 5, 5), 0, false), coil(L"DeleteFitPoint", 1),
        coil(L"SplitAtFitPoint", 1), coil(L"HasHandle", end), coil(L"EndTangentScale")}) {
    EXPECT_HR(refused.Result(), E_FAIL);
  }
  for (const HRESULT refused :
       {coil.Put(L"Closed", true), coil.Put(L"FitMethod", kUniform), coil.Put(L"Tension", 1)}) {
    EXPECT_HR(refused, E_FAIL);
  }

  auto* model = NodeOf<RDxSketch3d>(sketch_.Object());
  ASSERT_TRUE(model);
  // The spline is created directly in the model, inside a transaction, because the test needs a
  // reference spline that is tied to no source.
  ASSERT_OK(model->Transact(L"Untied Reference Spline", [&] {
    model->GetFragment()->Create<RDxRefSpline3>()->SetSketch3d(model);
  }));
  const Late fixed = sketch_(L"SketchFixedSplines3D");
  ASSERT_EQ(fixed(L"Count").Integer(), 1);
  EXPECT_EQ(splines_(L"Count").Integer(), 1);
  const Late untied = fixed(L"Item", 1);
  EXPECT_TRUE(untied(L"IsUnlinkedReference").Flag());
  EXPECT_HR(untied(L"SetGeometry", Segment({0, 0, 0}, {1, 0, 0})).Result(), E_FAIL);
  EXPECT_HR(untied(L"ConvertToSpline").Result(), E_FAIL);
}

// A vertex stands for its position in its own part; one of another part is no point of the sketch.
TEST_F(SketchSplines3DTest, VerticesOfAnotherPartAreRefusedAsFitPointsAndEnds) {
  // Both parts get a block of the same size, so a refusal further down comes from the part a
  // vertex belongs to, not from its position.
  const RDxBody* block = AddBlock(part_, 2, 3, 4);
  const Late corner(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[0]));
  const ZmGePoint3d at = *PartsOf<MIxVERTEX>(block)[0].Point();
  const TestDocument other = NewPart();
  const Late foreign(ObjectOf<IDispatch>(other, PartsOf<MIxVERTEX>(AddBlock(other, 2, 3, 4))[0]));

  const Late spline = Add({{0, 0, 9}, {1, 1, 9}, {2, 0, 9}});
  const Late added = spline(L"AddFitPoint", corner, 0, false);
  ASSERT_OK(added.Result());
  EXPECT_THAT(added(L"Geometry"), IsPoint(at));
  // After the insertion the spline has four points, so index 4 is valid and the refusal is due to
  // the vertex alone.
  EXPECT_HR(spline(L"AddFitPoint", foreign, 4, false).Result(), E_INVALIDARG);
  const Late list = Late(RunningHost())(L"NewCollection");
  // The collection itself accepts the foreign vertex; it is refused only when the spline is added,
  // and no spline is left behind.
  ASSERT_OK(list(L"Add", foreign).Result());
  ASSERT_OK(list(L"Add", At(5, 5, 5)).Result());
  EXPECT_HR(splines_(L"Add", list, kChordLength).Result(), E_INVALIDARG);
  EXPECT_EQ(splines_(L"Count").Integer(), 1);

  const Late fixed = sketch_(L"SketchFixedSplines3D");
  ASSERT_OK(fixed(L"Add", Segment({0, 0, 0}, {1, 0, 0}), corner).Result());
  EXPECT_HR(fixed(L"Add", Segment({0, 0, 0}, {1, 0, 0}), foreign).Result(), E_INVALIDARG);
  EXPECT_EQ(fixed(L"Count").Integer(), 1);
}

// A fixed spline keeps its shape and its ends: where an end point goes, the shape is turned and
// scaled about the other end.
TEST_F(SketchSplines3DTest, AFixedSplineTurnsAndScalesAboutTheEndThatStays) {
  // Degree 2 with three poles takes 3 + 2 + 1 = 6 knots. The chord is 4 long on the x axis, and
  // the middle pole stands 2 above its middle.
  const ZmGeNurbDefinition<3> arch{
      2, {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}}, {0, 0, 0, 1, 1, 1}, {}, false};
  const CComPtr<IDispatch> shape(Transient<BSplineCurve3d>(ZmGeNurbCurve3d(arch)).p);
  const Late spline = sketch_(L"SketchFixedSplines3D")(L"Add", shape);
  ASSERT_OK(spline.Result());
  const double length = spline(L"Length").Number();

  // The chord turns from x to z and grows from 4 to 8, so everything doubles about the start: the
  // middle pole (2, 2, 0) becomes (4, 4, 0) and, turned, (0, 4, 4).
  ASSERT_OK(spline(L"EndSketchPoint")(L"MoveTo", At(0, 0, 8)).Result());
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(0, 0, 8));
  EXPECT_THAT(spline(L"Geometry")(L"Pole", 2), IsPoint(0, 4, 4));
  EXPECT_NEAR(spline(L"Length").Number(), 2 * length, 1e-9);
  // Now the end at (0, 0, 8) stays and the chord halves to 4. Seen from there the middle pole goes
  // from (0, 4, -4) to (0, 2, -2), which is (0, 2, 6).
  ASSERT_OK(spline(L"StartSketchPoint")(L"MoveTo", At(0, 0, 4)).Result());
  EXPECT_THAT(spline(L"Geometry")(L"StartPoint"), IsPoint(0, 0, 4));
  EXPECT_THAT(spline(L"Geometry")(L"Pole", 2), IsPoint(0, 2, 6));
  EXPECT_NEAR(spline(L"Length").Number(), length, 1e-9);

  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(spline(L"Geometry")(L"Pole", 2), IsPoint(2, 2, 0));
  EXPECT_THAT(spline(L"EndSketchPoint")(L"Geometry"), IsPoint(4, 0, 0));
  // Ends that meet fix no turn, so the spline has no shape until they part again.
  ASSERT_OK(spline(L"EndSketchPoint")(L"MoveTo", At(0, 0, 0)).Result());
  // The move itself succeeds; only reading the shape fails, and the undo restores it in full.
  EXPECT_HR(spline(L"Length").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(spline(L"Length").Number(), length, 1e-9);
}

// A spline object that a client holds across an undo can stand again on a fixed or a control-point
// spline. Edits of fit points would take its ends off its shape or leave its polygon behind.
TEST_F(SketchSplines3DTest, FitPointEditsLeaveFixedAndControlPointSplinesAsTheyAre) {
  const Late fixed = sketch_(L"SketchFixedSplines3D")(L"Add", Segment({0, 0, 0}, {4, 0, 0}));
  const Late polygon = sketch_(L"SketchControlPointSplines3D")(
      L"Add", ListOf({{0, 2, 0}, {1, 4, 0}, {3, 4, 0}, {4, 2, 0}}));
  const Late fromFixed = fixed(L"ConvertToSpline");
  const Late fromPolygon = polygon(L"ConvertToSpline");
  ASSERT_OK(fromFixed.Result());
  ASSERT_OK(fromPolygon.Result());
  // Both conversions are undone, yet the two spline objects they returned are still held and now
  // stand on the restored fixed and control-point splines.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());

  for (const Late& spline : {fromFixed, fromPolygon}) {
    EXPECT_HR(spline(L"AddFitPoint", At(9, 9, 9), 1, false).Result(), E_FAIL);
    EXPECT_HR(spline(L"DeleteFitPoint", 2).Result(), E_FAIL);
    EXPECT_HR(spline(L"SplitAtFitPoint", 2).Result(), E_FAIL);
    EXPECT_HR(spline.Put(L"Closed", true), E_FAIL);
    EXPECT_HR(spline.Put(L"FitMethod", kCentripetal), E_FAIL);
    EXPECT_HR(spline(L"SetHandle", spline(L"FitPoint", 1), true).Result(), E_FAIL);
  }
  // The refused edits must have left no trace: the counts, the end points and the open shape are
  // those from before the conversions.
  EXPECT_EQ(sketch_(L"SketchFixedSplines3D")(L"Count").Integer(), 1);
  EXPECT_THAT(fixed(L"EndSketchPoint")(L"Geometry"), IsPoint(4, 0, 0));
  EXPECT_FALSE(fixed(L"Closed").Flag());
  EXPECT_EQ(sketch_(L"SketchControlPointSplines3D")(L"Count").Integer(), 1);
  EXPECT_EQ(polygon(L"ControlPointCount").Integer(), 4);
  EXPECT_THAT(polygon(L"ControlLine", 3)(L"EndSketchPoint")(L"Geometry"), IsPoint(4, 2, 0));
  // Four control points are joined by three control lines, and unlike spline handles these are
  // counted among the sketch's lines.
  EXPECT_EQ(sketch_(L"SketchLines3D")(L"Count").Integer(), 3);
  EXPECT_EQ(splines_(L"Count").Integer(), 0);
}

}  // namespace
