// What 3D sketches take from elsewhere: tied copies of sketch entities and of edges, that follow
// their sources until the tie is broken, and what refuses to be taken.

#include <numbers>

#include "dsgmodel/body.h"
#include "dsgmodel/sketch3d/references.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "idl/sketch3d/entity.h"
#include "idl/workfeatures/work_axes.h"
#include "sketch/ellipses3d_scene.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/refusals.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

class Include3DTest : public PartTest {
 protected:
  static LONG Count(const Late& collection) { return collection(L"Count").Integer(); }
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  const Late sketches_ = Late(part_.Script())(L"Sketches3D");
  const Late source_ = sketches_(L"Add");
  const Late sketch_ = sketches_(L"Add");
};

TEST_F(Include3DTest, ACopiedLineFollowsItsSourceUntilItsTieIsBroken) {
  const Late line = source_(L"SketchLines3D")(L"AddByTwoPoints", At(0, 0, 0), At(3, 4, 0));
  const Late copy = sketch_(L"Include", line);
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Type").Integer(), 0x500C800);
  EXPECT_TRUE(Same(copy(L"Parent"), sketch_));
  EXPECT_TRUE(copy(L"Linked").Flag());
  EXPECT_TRUE(Same(copy(L"ReferencedEntity"), line));
  EXPECT_DOUBLE_EQ(copy(L"Length").Number(), 5.0);
  EXPECT_EQ(Count(sketch_(L"SketchPoints3D")), 2);

  ASSERT_OK(line(L"EndSketchPoint")(L"MoveTo", At(0, 0, 12)).Result());
  EXPECT_DOUBLE_EQ(copy(L"Length").Number(), 12.0);
  EXPECT_THAT(copy(L"EndSketchPoint")(L"Geometry"), IsPoint(0, 0, 12));
  // While tied, the copy goes where its source is, not where a client puts it.
  EXPECT_HR(copy(L"EndSketchPoint")(L"MoveTo", At(1, 1, 1)).Result(), E_FAIL);

  ASSERT_OK(copy.Put(L"Linked", false));
  EXPECT_FALSE(copy(L"Linked").Flag());
  EXPECT_FALSE(copy(L"ReferencedEntity").Object());
  ASSERT_OK(line(L"EndSketchPoint")(L"MoveTo", At(0, 0, 2)).Result());
  EXPECT_DOUBLE_EQ(copy(L"Length").Number(), 12.0);
  ASSERT_OK(copy(L"EndSketchPoint")(L"MoveTo", At(0, 0, 13)).Result());
  EXPECT_DOUBLE_EQ(copy(L"Length").Number(), 13.0);
  ASSERT_OK(part_->Undo());

  for (int step = 0; step < 3; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_TRUE(copy(L"Linked").Flag());
  EXPECT_DOUBLE_EQ(copy(L"Length").Number(), 5.0);
  // Without its source the copy stays as it was, tied to nothing.
  ASSERT_OK(line(L"Delete").Result());
  EXPECT_DOUBLE_EQ(copy(L"Length").Number(), 5.0);
  CComPtr<IDispatch> source;
  EXPECT_HR(copy.As<SketchEntity3D>()->get_ReferencedEntity(&source), S_FALSE);
  EXPECT_FALSE(source);
  EXPECT_EQ(Count(sketch_(L"SketchLines3D")), 1);
  ASSERT_OK(part_->Undo());

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(sketch_(L"SketchLines3D")), 0);
}

TEST_F(Include3DTest, PointsCirclesAndEllipsesAreTakenAsThemselves) {
  const Late point = source_(L"SketchPoints3D")(L"Add", At(1, 2, 3));
  const Late taken = sketch_(L"Include", point);
  ASSERT_OK(taken.Result());
  EXPECT_EQ(taken(L"Type").Integer(), 0x500CA00);
  EXPECT_THAT(taken(L"Geometry"), IsPoint(1, 2, 3));

  const CComPtr<Vector> normal = Transient<Vector>(ZmGeVector3d(0, 0, 1));
  const Late circle = source_(L"SketchCircles3D")(
      L"AddByCenterRadius", At(0, 0, 0), CComVariant(static_cast<IDispatch*>(normal)), 2.0);
  const Late round = sketch_(L"Include", circle);
  ASSERT_OK(round.Result());
  EXPECT_EQ(round(L"Type").Integer(), 0x500D200);
  ASSERT_OK(
      circle.Put(L"Geometry", CComVariant(static_cast<IDispatch*>(
                                  Transient<Circle3d>(ZmGeCircArc3d({0, 0, 1}, {0, 0, 1}, 3)).p))));
  EXPECT_DOUBLE_EQ(round(L"Radius").Number(), 3.0);
  EXPECT_THAT(round(L"Center"), IsPoint(0, 0, 1));
  // While tied, a copy keeps its source's shape, not one that a client gives it.
  const auto circleAt = [](const ZmGeCircArc3d& shape) {
    return CComVariant(static_cast<IDispatch*>(Transient<Circle3d>(shape).p));
  };
  EXPECT_HR(round.Put(L"Geometry", circleAt(ZmGeCircArc3d({5, 0, 0}, {0, 0, 1}, 1))), E_FAIL);
  EXPECT_DOUBLE_EQ(round(L"Radius").Number(), 3.0);
  EXPECT_THAT(round(L"Center"), IsPoint(0, 0, 1));

  auto* node = NodeOf<RDxSketch3d>(source_.Object());
  DrawEllipse3d(*node, ZmGeEllipArc3d({0, 0, 0}, ZmGeVector3d::kXAxis, ZmGeVector3d::kYAxis, 3, 2));
  const Late ellipse = sketch_(L"Include", source_(L"SketchEllipses3D")(L"Item", 1));
  ASSERT_OK(ellipse.Result());
  EXPECT_EQ(ellipse(L"Type").Integer(), 0x500D000);
  EXPECT_DOUBLE_EQ(ellipse(L"Area").Number(), 6 * std::numbers::pi);
  const CComVariant wider(
      static_cast<IDispatch*>(Transient<Ellipse3d>(ZmGeEllipArc3d({0, 0, 0}, ZmGeVector3d::kXAxis,
                                                                  ZmGeVector3d::kYAxis, 5, 2))
                                  .p));
  EXPECT_HR(ellipse.Put(L"Geometry", wider), E_FAIL);
  EXPECT_DOUBLE_EQ(ellipse(L"Area").Number(), 6 * std::numbers::pi);

  // Once the ties are broken, the copies take the shapes they are given.
  ASSERT_OK(round.Put(L"Linked", false));
  ASSERT_OK(round.Put(L"Geometry", circleAt(ZmGeCircArc3d({5, 0, 0}, {0, 0, 1}, 1))));
  EXPECT_DOUBLE_EQ(round(L"Radius").Number(), 1.0);
  ASSERT_OK(ellipse.Put(L"Linked", false));
  ASSERT_OK(ellipse.Put(L"Geometry", wider));
  EXPECT_DOUBLE_EQ(ellipse(L"Area").Number(), 10 * std::numbers::pi);

  // An open arc is taken between two tied points of its own, and follows its source's ends; a
  // work plane is no entity.
  const Late arc =
      source_(L"SketchArcs3D")(L"AddByThreePoints", At(1, 0, 0), At(0, 1, 0), At(-1, 0, 0));
  const Late arcCopy = sketch_(L"Include", arc);
  ASSERT_OK(arcCopy.Result());
  EXPECT_EQ(arcCopy(L"Type").Integer(), arc(L"Type").Integer());
  EXPECT_NEAR(arcCopy(L"Length").Number(), std::numbers::pi, 1e-9);
  EXPECT_THAT(arcCopy(L"EndSketchPoint")(L"Geometry"), IsPoint(-1, 0, 0));
  EXPECT_TRUE(Same(arcCopy(L"ReferencedEntity"), arc));
  EXPECT_EQ(Count(sketch_(L"SketchArcs3D")), 1);
  ASSERT_OK(arc(L"EndSketchPoint")(L"MoveTo", At(0, -1, 0)).Result());
  EXPECT_NEAR(arcCopy(L"Length").Number(), 1.5 * std::numbers::pi, 1e-9);
  EXPECT_THAT(arcCopy(L"EndSketchPoint")(L"Geometry"), IsPoint(0, -1, 0));
  EXPECT_HR(sketch_(L"Include", Late(part_.Script())(L"WorkPlanes")(L"Item", 1)).Result(),
            E_INVALIDARG);
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 6);

  // A work point is taken as a tied point, a work axis as a line over the stretch that it is
  // drawn, which follows that stretch.
  const Late origin = Late(part_.Script())(L"WorkPoints")(L"Item", 1);
  const Late atOrigin = sketch_(L"Include", origin);
  ASSERT_OK(atOrigin.Result());
  EXPECT_EQ(atOrigin(L"Type").Integer(), 0x500CA00);
  EXPECT_THAT(atOrigin(L"Geometry"), IsPoint(0, 0, 0));
  EXPECT_TRUE(Same(atOrigin(L"ReferencedEntity"), origin));
  const Late axis = Late(part_.Script())(L"WorkAxes")(L"Item", 1);
  const Late along = sketch_(L"Include", axis);
  ASSERT_OK(along.Result());
  EXPECT_EQ(along(L"Type").Integer(), 0x500C800);
  EXPECT_TRUE(Same(along(L"ReferencedEntity"), axis));
  CComPtr<Point> from;
  CComPtr<Point> to;
  ASSERT_OK(axis.As<WorkAxis>()->GetEndPoints(&from, &to));
  EXPECT_THAT(along(L"StartSketchPoint")(L"Geometry"), HasCoordinates(CoordinatesOf(from, 3)));
  EXPECT_THAT(along(L"EndSketchPoint")(L"Geometry"), HasCoordinates(CoordinatesOf(to, 3)));
  ASSERT_OK(axis.As<WorkAxis>()->SetEndPoints(Transient<Point>(ZmGePoint3d(-1, 0, 0)),
                                              Transient<Point>(ZmGePoint3d(6, 0, 0))));
  EXPECT_THAT(along(L"StartSketchPoint")(L"Geometry"), IsPoint(-1, 0, 0));
  EXPECT_DOUBLE_EQ(along(L"Length").Number(), 7.0);
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 10);
}

// An elliptical arc is taken between two tied points of its own, and follows its source's ends.
TEST_F(Include3DTest, AnEllipticalArcIsTakenWithItsEnds) {
  const ZmGeEllipArc3d piece({0, 0, 1}, ZmGeVector3d::kXAxis, ZmGeVector3d::kZAxis, 3, 2, 0, 2);
  DrawEllipticalArc3d(*NodeOf<RDxSketch3d>(source_.Object()), piece);
  const Late arc = source_(L"SketchEllipticalArcs3D")(L"Item", 1);
  const Late copy = sketch_(L"Include", arc);
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Type").Integer(), 0x500D100);
  EXPECT_EQ(Count(sketch_(L"SketchEllipticalArcs3D")), 1);
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 3);
  EXPECT_TRUE(Same(copy(L"ReferencedEntity"), arc));
  EXPECT_NEAR(copy(L"Length").Number(), piece.length(), 1e-9);
  EXPECT_THAT(copy(L"StartSketchPoint")(L"Geometry"), IsPoint(piece.startPoint()));
  EXPECT_THAT(copy(L"EndSketchPoint")(L"Geometry"), IsPoint(piece.endPoint()));

  // The source's end swung to a quarter turn: the copy ends there too, as long as its source.
  ASSERT_OK(arc(L"EndSketchPoint")(L"MoveTo", At(0, 0, 5)).Result());
  EXPECT_THAT(copy(L"EndSketchPoint")(L"Geometry"), IsPoint(0, 0, 3));
  EXPECT_NEAR(copy(L"Length").Number(), arc(L"Length").Number(), 1e-9);
  EXPECT_THAT(copy(L"StartSketchPoint")(L"Geometry"), IsPoint(3, 0, 1));

  // Undone, the copy's end goes back with its source's, then the copy goes with its points.
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(copy(L"EndSketchPoint")(L"Geometry"), IsPoint(piece.endPoint()));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 0);
}

// A spline is taken as a spline of its shape, which follows its source's fit points.
TEST_F(Include3DTest, SplinesAreTakenWithTheirShape) {
  const Late fit = Late(host_)(L"NewCollection");
  for (const CComVariant& point : {At(0, 0, 0), At(1, 1, 0), At(2, 0, 1)}) {
    ASSERT_OK(fit(L"Add", point).Result());
  }
  const Late spline = source_(L"SketchSplines3D")(L"Add", fit, LONG{0x6702});
  ASSERT_OK(spline.Result());
  const Late copy = sketch_(L"Include", spline);
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Type").Integer(), 0x500CF00);
  EXPECT_TRUE(Same(copy(L"ReferencedEntity"), spline));
  EXPECT_NEAR(copy(L"Length").Number(), spline(L"Length").Number(), 1e-9);
  EXPECT_EQ(Count(sketch_(L"SketchSplines3D")), 1);

  ASSERT_OK(spline(L"FitPoint", 3)(L"MoveTo", At(4, 0, 3)).Result());
  EXPECT_NEAR(copy(L"Length").Number(), spline(L"Length").Number(), 1e-9);
  EXPECT_GT(copy(L"Length").Number(), 5.0);
}

TEST_F(Include3DTest, LinesOfA2DSketchAreTakenWhereTheSketchPlacesThem) {
  const Late script(host_);
  const Late model(part_.Script());
  const Late plane =
      model(L"WorkPlanes")(L"AddByPlaneAndOffset", model(L"WorkPlanes")(L"Item", 3), 3.0);
  const Late flat = model(L"Sketches")(L"Add", plane);
  const Late line = flat(L"SketchLines")(L"AddByTwoPoints", script(L"Point2d", 1.0, 2.0),
                                         script(L"Point2d", 4.0, 6.0));
  ASSERT_OK(line.Result());
  const Late copy = sketch_(L"Include", line);
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Type").Integer(), 0x500C800);
  EXPECT_THAT(copy(L"StartSketchPoint")(L"Geometry"), IsPoint(1, 2, 3));
  EXPECT_THAT(copy(L"EndSketchPoint")(L"Geometry"), IsPoint(4, 6, 3));
  EXPECT_TRUE(Same(copy(L"ReferencedEntity"), line));

  ASSERT_OK(plane(L"SetByPlaneAndOffset", model(L"WorkPlanes")(L"Item", 3), 5.0).Result());
  EXPECT_THAT(copy(L"EndSketchPoint")(L"Geometry"), IsPoint(4, 6, 5));

  // Through an occurrence too; a line that is gone is a bad argument to `Include`, and a failure
  // to `IncludeInOccurrence`.
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const CComPtr<IDispatch> lineProxy = ProxyOf<IDispatch>(line.Object(), occurrence);
  const Late seen(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  const Late proxyCopy = sketch_(L"IncludeInOccurrence", lineProxy, occurrence);
  ASSERT_OK(proxyCopy.Result());
  EXPECT_THAT(proxyCopy(L"EndSketchPoint")(L"Geometry"), IsPoint(4, 6, 5));
  ASSERT_OK(line(L"Delete").Result());
  EXPECT_HR(sketch_(L"IncludeInOccurrence", lineProxy, occurrence).Result(), E_FAIL);
  EXPECT_HR(seen(L"Include", lineProxy).Result(), E_INVALIDARG);
  EXPECT_HR(sketch_(L"Include", line).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(sketch_(L"SketchLines3D")), 2);
}

TEST_F(Include3DTest, EdgesOfABodyAreTakenAndRefusedAcrossDocuments) {
  const RDxBody* block = AddBlock(part_, 2, 3, 4);
  const std::vector<MIxEDGE> edges = PartsOf<MIxEDGE>(block);
  ASSERT_FALSE(edges.empty());
  const CComPtr<Edge> edge = ObjectOf<Edge>(part_, edges[0]);
  const Late copy = sketch_(L"Include", edge);
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Type").Integer(), 0x500C800);
  const ZmGeCurve3d* curve = edges[0].Curve();
  ASSERT_TRUE(curve);
  EXPECT_NEAR(copy(L"Length").Number(), curve->length(), 1e-12);
  EXPECT_THAT(copy(L"StartSketchPoint")(L"Geometry"), IsPoint(curve->startPoint()));
  EXPECT_TRUE(IsSameObject(copy(L"ReferencedEntity").Object(), edge));

  // A vertex is taken as a tied point.
  const std::vector<MIxVERTEX> vertices = PartsOf<MIxVERTEX>(block);
  ASSERT_FALSE(vertices.empty());
  const CComPtr<IDispatch> vertex = ObjectOf<IDispatch>(part_, vertices[0]);
  const Late corner = sketch_(L"Include", vertex);
  ASSERT_OK(corner.Result());
  EXPECT_EQ(corner(L"Type").Integer(), 0x500CA00);
  EXPECT_THAT(corner(L"Geometry"), IsPoint(*vertices[0].Point()));
  EXPECT_TRUE(corner(L"Linked").Flag());
  EXPECT_TRUE(IsSameObject(corner(L"ReferencedEntity").Object(), vertex));

  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"Sketches3D")(L"Add");
  const Late elsewhere = foreign(L"SketchPoints3D")(L"Add", At(0, 0, 0));
  EXPECT_HR(sketch_(L"Include", elsewhere).Result(), E_INVALIDARG);

  // Through an occurrence: a proxy of the sketch's own part is taken, a plain sketch refuses it.
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const CComPtr<IDispatch> edgeProxy = ProxyOf<IDispatch>(edge, occurrence);
  EXPECT_HR(sketch_(L"Include", edgeProxy).Result(), E_INVALIDARG);
  const Late seen(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  const Late proxyCopy = seen(L"Include", edgeProxy);
  ASSERT_OK(proxyCopy.Result());
  EXPECT_EQ(proxyCopy(L"Type").Integer(), 0x500C870);
  EXPECT_THAT(proxyCopy(L"StartSketchPoint")(L"Geometry"),
              IsPoint(curve->startPoint() + ZmGeVector3d(10, 0, 0)));
  // What the sketch's own part holds is taken as it stands there.
  const Late plainCopy = seen(L"Include", edge);
  ASSERT_OK(plainCopy.Result());
  EXPECT_THAT(plainCopy(L"StartSketchPoint")(L"Geometry"),
              IsPoint(curve->startPoint() + ZmGeVector3d(10, 0, 0)));
  EXPECT_HR(sketch_(L"IncludeInOccurrence", edge, occurrence).Result(), E_FAIL);
  const Late ownCopy = sketch_(L"IncludeInOccurrence", edgeProxy, occurrence);
  ASSERT_OK(ownCopy.Result());
  EXPECT_THAT(ownCopy(L"StartSketchPoint")(L"Geometry"), IsPoint(curve->startPoint()));
}

// An assembly that places the sketch's part at (10, 0, 0), a second part at (0, 5, 0), and the
// sketch's part again at (0, 0, 20): what one occurrence shows is taken into a sketch seen through
// another, where the sketch's occurrence sees it.
TEST_F(Include3DTest, WhatAnotherOccurrenceShowsIsTakenWhereTheSketchSeesIt) {
  const TestDocument other = NewPart();
  const Late foreign = Late(other.Script())(L"Sketches3D")(L"Add");
  const Late point = foreign(L"SketchPoints3D")(L"Add", At(1, 2, 3));
  const Late line = foreign(L"SketchLines3D")(L"AddByTwoPoints", At(0, 0, 0), At(0, 0, 4));
  const Late own = source_(L"SketchLines3D")(L"AddByTwoPoints", At(1, 0, 0), At(4, 0, 0));
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> sketchAt = assembly.Place(part_, 10, 0, 0);
  const CComPtr<ComponentOccurrence> otherAt = assembly.Place(other, 0, 5, 0);
  const CComPtr<ComponentOccurrence> againAt = assembly.Place(part_, 0, 0, 20);
  const Late seen(ProxyOf<IDispatch>(sketch_.Object(), sketchAt));

  // A point of the other part: (1, 7, 3) in the assembly, (-9, 7, 3) in the sketch's part.
  const CComPtr<IDispatch> pointProxy = ProxyOf<IDispatch>(point.Object(), otherAt);
  const Late taken = sketch_(L"IncludeInOccurrence", pointProxy, sketchAt);
  ASSERT_OK(taken.Result());
  EXPECT_THAT(taken(L"Geometry"), IsPoint(-9, 7, 3));
  EXPECT_TRUE(taken(L"Linked").Flag());
  EXPECT_TRUE(IsSameObject(taken(L"ReferencedEntity").Object(), pointProxy));
  const Late takenSeen(ProxyOf<IDispatch>(taken.Object(), sketchAt));
  EXPECT_THAT(takenSeen(L"Geometry"), IsPoint(1, 7, 3));

  // A line of the other part, through the sketch seen in the assembly.
  const Late lineCopy = seen(L"Include", ProxyOf<IDispatch>(line.Object(), otherAt));
  ASSERT_OK(lineCopy.Result());
  EXPECT_THAT(lineCopy(L"StartSketchPoint")(L"Geometry"), IsPoint(0, 5, 0));
  EXPECT_THAT(lineCopy(L"EndSketchPoint")(L"Geometry"), IsPoint(0, 5, 4));
  const Late lineNative = sketch_(L"SketchLines3D")(L"Item", 1);
  EXPECT_THAT(lineNative(L"EndSketchPoint")(L"Geometry"), IsPoint(-10, 5, 4));

  // An edge of the other part's body, named back as that occurrence sees it.
  const RDxBody* block = AddBlock(other, 2, 3, 4);
  const std::vector<MIxEDGE> edges = PartsOf<MIxEDGE>(block);
  ASSERT_FALSE(edges.empty());
  const CComPtr<IDispatch> edgeProxy = ProxyOf<IDispatch>(ObjectOf<Edge>(other, edges[0]), otherAt);
  const Late edgeTaken = sketch_(L"IncludeInOccurrence", edgeProxy, sketchAt);
  ASSERT_OK(edgeTaken.Result());
  EXPECT_THAT(edgeTaken(L"StartSketchPoint")(L"Geometry"),
              IsPoint(edges[0].Curve()->startPoint() + ZmGeVector3d(-10, 5, 0)));
  const Late edgeCopy = seen(L"Include", edgeProxy);
  ASSERT_OK(edgeCopy.Result());
  EXPECT_THAT(edgeCopy(L"StartSketchPoint")(L"Geometry"),
              IsPoint(edges[0].Curve()->startPoint() + ZmGeVector3d(0, 5, 0)));
  EXPECT_TRUE(IsSameObject(edgeCopy(L"ReferencedEntity").Object(), edgeProxy));
  const MIxVERTEX vertex = PartsOf<MIxVERTEX>(block).front();
  const CComPtr<IDispatch> vertexProxy =
      ProxyOf<IDispatch>(ObjectOf<IDispatch>(other, vertex), otherAt);
  const Late corner = sketch_(L"IncludeInOccurrence", vertexProxy, sketchAt);
  ASSERT_OK(corner.Result());
  EXPECT_THAT(corner(L"Geometry"), IsPoint(*vertex.Point() + ZmGeVector3d(-10, 5, 0)));
  EXPECT_TRUE(IsSameObject(corner(L"ReferencedEntity").Object(), vertexProxy));

  // The other document's changes reach the copies when the sketch is computed again; that is
  // one step, undone as such.
  ASSERT_OK(point(L"MoveTo", At(2, 2, 3)).Result());
  EXPECT_THAT(taken(L"Geometry"), IsPoint(-9, 7, 3));
  ASSERT_OK(sketch_(L"Update").Result());
  EXPECT_THAT(taken(L"Geometry"), IsPoint(-8, 7, 3));
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(taken(L"Geometry"), IsPoint(-9, 7, 3));

  // The sketch's own part seen through its other occurrence: (1, 0, 20) in the assembly, and
  // a copy that follows its source at once, since both are of one document.
  const Late again =
      sketch_(L"IncludeInOccurrence", ProxyOf<IDispatch>(own.Object(), againAt), sketchAt);
  ASSERT_OK(again.Result());
  EXPECT_THAT(again(L"StartSketchPoint")(L"Geometry"), IsPoint(-9, 0, 20));
  ASSERT_OK(own(L"EndSketchPoint")(L"MoveTo", At(4, 3, 0)).Result());
  EXPECT_THAT(again(L"EndSketchPoint")(L"Geometry"), IsPoint(-6, 3, 20));

  // An occurrence of another assembly leads nowhere from this one.
  const TestDocument second = NewAssembly();
  const CComPtr<IDispatch> farProxy =
      ProxyOf<IDispatch>(point.Object(), second.Place(other, 0, 0, 0));
  ExpectRefusals({
      {"through an occurrence", [&] { return sketch_(L"IncludeInOccurrence", farProxy, sketchAt); },
       E_INVALIDARG,
       L"Sketch3D.IncludeInOccurrence failed: entity is of another document (seen in another "
       L"assembly than the sketch)"},
  });
  EXPECT_HR(seen(L"Include", farProxy).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(sketch_(L"SketchEntities3D")), 14);

  // Without its source the copy stays where it was, and stands for nothing.
  ASSERT_OK(point(L"Delete").Result());
  ASSERT_OK(sketch_(L"Update").Result());
  EXPECT_THAT(taken(L"Geometry"), IsPoint(-9, 7, 3));
  EXPECT_HR(taken.As<SketchEntity3D>()->get_ReferencedEntity(nullptr), E_INVALIDARG);
  CComPtr<IDispatch> gone;
  EXPECT_HR(taken.As<SketchEntity3D>()->get_ReferencedEntity(&gone), S_FALSE);
}

// What ties a copy to its source goes with the last copy on it, with the copy's sketch too, and
// comes back with the copy on undo, which then follows its source again.
TEST_F(Include3DTest, DeletedCopiesLeaveNoTieBehind) {
  const auto ties = [this] { return part_.Fragment().GetNodes().Items<RDxReferenceTie3>().size(); };
  const Late line = source_(L"SketchLines3D")(L"AddByTwoPoints", At(0, 0, 0), At(3, 4, 0));
  const Late copy = sketch_(L"Include", line);
  ASSERT_OK(copy.Result());
  const Late point = sketch_(L"Include", line(L"StartSketchPoint"));
  ASSERT_OK(point.Result());
  EXPECT_EQ(ties(), 2u);
  ASSERT_OK(copy(L"Delete").Result());
  EXPECT_EQ(ties(), 1u);
  EXPECT_EQ(Count(sketch_(L"SketchPoints3D")), 1);
  ASSERT_OK(sketch_(L"Delete").Result());
  EXPECT_EQ(ties(), 0u);
  EXPECT_HR(point(L"Geometry").Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(ties(), 2u);
  ASSERT_OK(line(L"EndSketchPoint")(L"MoveTo", At(0, 0, 12)).Result());
  EXPECT_DOUBLE_EQ(copy(L"Length").Number(), 12.0);
}

// Copies of an edge and a vertex outlive their body, which they name again once it is back.
TEST_F(Include3DTest, CopiesOfABodyThatGoesNameNothing) {
  RDxBody* block = AddBlock(part_, 2, 3, 4);
  const MIxEDGE edge = PartsOf<MIxEDGE>(block).front();
  const Late copy = sketch_(L"Include", ObjectOf<Edge>(part_, edge));
  const Late corner = sketch_(L"Include", ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[0]));
  ASSERT_OK(copy.Result());
  ASSERT_OK(corner.Result());
  const double length = edge.Curve()->length();
  ASSERT_OK(block->Delete());
  for (const Late& taken : {copy, corner}) {
    const Late source = taken(L"ReferencedEntity");
    EXPECT_HR(source.Result(), S_OK);
    EXPECT_FALSE(source.Object());
  }
  EXPECT_DOUBLE_EQ(copy(L"Length").Number(), length);
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(copy(L"ReferencedEntity").Object());
  EXPECT_TRUE(corner(L"ReferencedEntity").Object());
}

}  // namespace
