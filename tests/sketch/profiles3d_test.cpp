// The profiles of 3D sketches: chains of the sketch's curves over the end points they share, their
// paths and entities, their wires, and how they are deleted, undone and seen through occurrences.

#include <numbers>

#include "dsgmodel/feature.h"
#include "dsgmodel/profile/profile3.h"
#include "idl/sketch3d/points.h"
#include "idl/sketch3d/profiles.h"
#include "objpaths/object.h"
#include "objpaths/pathed_object.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/refusals.h"
#include "support/transients.h"

namespace {

CComVariant At(double x, double y, double z) {
  // The variant takes a reference of its own, so the point outlives the temporary pointer that is
  // released at the end of this statement.
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

CComVariant By(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Vector>(ZmGeVector3d(x, y, z)).p));
}

class Profiles3DTest : public PartTest {
 protected:
  static LONG Count(const Late& collection) { return collection(L"Count").Integer(); }
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  // Two lines of a pipe route, the second going on from the end of the first.
  void DrawRoute() {
    // The lines exist since the fixture was constructed. This checks that both were made, so a
    // test that builds on the route calls it first.
    ASSERT_OK(first_.Result());
    ASSERT_OK(second_.Result());
  }

  const Late model_{part_.Script()};
  // The members below depend on one another in the order of their declaration, from the sketch to
  // its line collection and to the first line, whose end point the second line takes.
  const Late sketch_ = model_(L"Sketches3D")(L"Add");
  const Late lines_ = sketch_(L"SketchLines3D");
  const Late profiles_ = sketch_(L"Profiles3D");
  // Because the lines are drawn at construction, a test that wants a different sketch has to
  // delete them or add a sketch of its own.
  const Late first_ = lines_(L"AddByTwoPoints", At(0, 0, 0), At(3, 4, 0), false);
  const Late second_ = lines_(L"AddByTwoPoints", first_(L"EndSketchPoint"), At(3, 4, 12), false);
};

TEST_F(Profiles3DTest, ARouteBecomesOneOpenPathOfItsLines) {
  DrawRoute();
  // The start is moved before the profile is made, so the first step is expected to begin at (3,
  // 0, 0) and not where the line was drawn.
  ASSERT_OK(first_(L"StartSketchPoint")(L"MoveTo", At(3, 0, 0)).Result());
  EXPECT_EQ(profiles_(L"Type").Integer(), 0x500F900);
  EXPECT_EQ(Count(profiles_), 0);
  // Items count from 1, so an empty collection has no valid index and even 1 is an invalid
  // argument.
  EXPECT_HR(profiles_(L"Item", 1).Result(), E_INVALIDARG);

  const Late profile = profiles_(L"AddFromSketch");
  ASSERT_OK(profile.Result());
  EXPECT_EQ(profile(L"Type").Integer(), 0x500FA00);
  EXPECT_EQ(Count(profiles_), 1);
  EXPECT_EQ(Count(profile), 1);
  // Asking again gives the same automation object, not a second wrapper for the same profile.
  EXPECT_TRUE(Same(profiles_(L"Item", 1), profile));
  EXPECT_TRUE(Same(profile(L"Parent"), sketch_));

  const Late path = profile(L"Item", 1);
  EXPECT_EQ(path(L"Type").Integer(), 0x500FB00);
  EXPECT_EQ(Count(path), 2);
  EXPECT_FALSE(path(L"Closed").Flag());
  EXPECT_TRUE(Same(path(L"Parent"), profile));
  EXPECT_TRUE(Same(profile(L"Item", 1), path));
  // The profile holds one path and the path two steps, so these loops try the nearest index on
  // either side of each valid range.
  for (const LONG index : {0, 2}) {
    EXPECT_HR(profile(L"Item", index).Result(), E_INVALIDARG);
  }
  for (const LONG index : {0, 3}) {
    EXPECT_HR(path(L"Item", index).Result(), E_INVALIDARG);
  }

  const Late start = path(L"Item", 1);
  const Late end = path(L"Item", 2);
  EXPECT_EQ(start(L"Type").Integer(), 0x500FC00);
  for (const Late* entity : {&start, &end}) {
    EXPECT_EQ((*entity)(L"CurveType").Integer(), 0x1403);
    // True means that the step runs the way its line was drawn, which holds for both because the
    // second line goes on from the first.
    EXPECT_TRUE((*entity)(L"TraversalFlagClear").Flag());
    EXPECT_TRUE(Same((*entity)(L"Parent"), path));
  }
  EXPECT_TRUE(Same(start(L"SketchEntity"), first_));
  EXPECT_TRUE(Same(end(L"SketchEntity"), second_));
  EXPECT_TRUE(Same(start(L"StartSketchPoint"), first_(L"StartSketchPoint")));
  // Neighbouring steps meet in one sketch point, not in two points at the same position.
  EXPECT_TRUE(Same(start(L"EndSketchPoint"), end(L"StartSketchPoint")));
  EXPECT_THAT(start(L"Curve")(L"StartPoint"), IsPoint(3, 0, 0));
  EXPECT_THAT(end(L"Curve")(L"EndPoint"), IsPoint(3, 4, 12));
  EXPECT_TRUE(Same(path(L"Item", 1), start));

  // The model's own objects lead back to the same automation objects.
  auto* loop = NodeOf<RDxLoop3>(path.Object());
  // The checks below go through the loop, so a null one ends the test here.
  ASSERT_TRUE(loop);
  EXPECT_TRUE(IsSameObject(part_.Wrap<IDispatch>(loop), path.Object()));
  EXPECT_TRUE(IsSameObject(part_.Wrap<IDispatch>(NodeOf<RDxProfile3d>(profile.Object())),
                           profile.Object()));
  EXPECT_TRUE(
      IsSameObject(part_.Wrap<IDispatch>(NodeOf<RDxCurve3Traversal>(end.Object())), end.Object()));
  // This object is built from the loop alone, with no occurrence around it, so the factory has to
  // answer with the part's own path and not with a proxy.
  const FBxPathedObject picked{RDxFBxObject(loop)};
  EXPECT_TRUE(IsSameObject(
      GetAs<IDispatch>(part_.Factory(), &_IKxCalvoraPvtFactory::GetObjectFromPathedObject, picked),
      path.Object()));

  // A key made from an object at each level, whether profile, path or step, has to bind back to
  // that very object in the same part.
  for (const Late* piece : {&profile, &path, &end}) {
    EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(piece->Object())), piece->Object()));
  }

  // The undo takes back the profile and leaves the lines. The path and step held from before then
  // fail, and the path answers again after the redo without being fetched anew.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(profiles_), 0);
  EXPECT_HR(path(L"Count").Result(), E_FAIL);
  EXPECT_HR(start(L"CurveType").Result(), E_FAIL);
  ASSERT_OK(part_->Redo());
  EXPECT_EQ(Count(profiles_), 1);
  EXPECT_EQ(Count(path), 2);
}

TEST_F(Profiles3DTest, ClosedAndOpenChainsAndCurvesAlone) {
  // A closed triangle with one side drawn against the others, an open run, a circle and an arc.
  ASSERT_OK(second_(L"Delete").Result());
  const Late& a = first_;
  // This side starts at the end of the first, where the fixture's second line started too. That
  // line was deleted above so that just two sides of the triangle meet there.
  const Late b = lines_(L"AddByTwoPoints", a(L"EndSketchPoint"), At(0, 3, 5), false);
  // It is drawn from (0, 0, 0) to (0, 3, 5), while a path that has gone along the first two sides
  // stands at (0, 3, 5) and has to come back.
  const Late c = lines_(L"AddByTwoPoints", a(L"StartSketchPoint"), b(L"EndSketchPoint"), false);
  const Late run = lines_(L"AddByTwoPoints", At(9, 9, 9), At(9, 9, 12), false);
  const Late circle =
      sketch_(L"SketchCircles3D")(L"AddByCenterRadius", At(0, 0, 20), By(0, 0, 1), 2.0);
  const Late arc =
      sketch_(L"SketchArcs3D")(L"AddByThreePoints", At(1, 0, 30), At(0, 1, 30), At(-1, 0, 30));
  const Late guide = lines_(L"AddByTwoPoints", At(50, 0, 0), At(50, 0, 1), false);
  for (const Late* made : {&a, &b, &c, &run, &circle, &arc, &guide}) {
    ASSERT_OK(made->Result());
  }
  // The flag is set before the profile is made, so the guide, which touches nothing else, does not
  // become a fifth path.
  ASSERT_OK(guide.Put(L"Construction", true));

  const Late profile = profiles_(L"AddFromSketch");
  ASSERT_OK(profile.Result());
  // Of the seven curves the guide is left out, three lines join into the triangle, and the run,
  // the circle and the arc each stand alone. The paths come in the order in which their first
  // curves were drawn.
  ASSERT_EQ(Count(profile), 4);
  const Late triangle = profile(L"Item", 1);
  EXPECT_EQ(Count(triangle), 3);
  EXPECT_TRUE(triangle(L"Closed").Flag());
  // The third side runs against its own direction, back to where the first starts.
  const Late back = triangle(L"Item", 3);
  // The flag is clear because the path goes (0, 0, 0), (3, 4, 0), (0, 3, 5) and back, which takes
  // this line from its end to its start. The step's start point is therefore the line's end point.
  EXPECT_FALSE(back(L"TraversalFlagClear").Flag());
  EXPECT_TRUE(Same(back(L"SketchEntity"), c));
  EXPECT_TRUE(Same(back(L"StartSketchPoint"), c(L"EndSketchPoint")));
  EXPECT_TRUE(Same(back(L"EndSketchPoint"), a(L"StartSketchPoint")));
  // Its curve runs as the path does, from the step's start to its end.
  EXPECT_THAT(back(L"Curve")(L"StartPoint"), IsPoint(0, 3, 5));
  EXPECT_THAT(back(L"Curve")(L"EndPoint"), IsPoint(0, 0, 0));

  const Late open = profile(L"Item", 2);
  // A line whose ends no other curve shares still makes a path, of one step and open.
  EXPECT_EQ(Count(open), 1);
  EXPECT_FALSE(open(L"Closed").Flag());

  const Late round = profile(L"Item", 3)(L"Item", 1);
  // A circle closes on itself, so its path is closed with a single step, and there is no start
  // point to ask for.
  EXPECT_TRUE(profile(L"Item", 3)(L"Closed").Flag());
  EXPECT_EQ(round(L"CurveType").Integer(), 0x1404);
  EXPECT_NEAR(round(L"Curve")(L"Radius").Number(), 2.0, 1e-12);
  EXPECT_HR(round(L"StartSketchPoint").Result(), E_FAIL);

  const Late bow = profile(L"Item", 4)(L"Item", 1);
  EXPECT_EQ(bow(L"CurveType").Integer(), 0x1405);
  EXPECT_THAT(bow(L"Curve")(L"EndPoint"), IsPoint(-1, 0, 30));
  // An arc is a single curve like the circle, but its ends at (1, 0, 30) and (-1, 0, 30) lie
  // apart, so its path stays open.
  EXPECT_FALSE(profile(L"Item", 4)(L"Closed").Flag());

  // One wire for each path.
  EXPECT_EQ(Count(profile(L"Wires")), 4);

  // A curve takes the number of the first profile that holds it; construction takes part in none.
  ASSERT_OK(profiles_(L"AddFromSketch").Result());
  // Two profiles hold this side by now, and the lower number wins.
  EXPECT_EQ(c(L"ProfileNumber").Integer(), 1);
  EXPECT_HR(guide(L"ProfileNumber").Result(), E_FAIL);
  // This takes back the second profile, so the checks below look at the first one alone.
  ASSERT_OK(part_->Undo());

  // A curve that goes leaves its path shorter.
  ASSERT_OK(run(L"Delete").Result());
  // The run was the only step of its path. The held path object stays usable with no steps, and a
  // path without curves gives no wire, which leaves three.
  EXPECT_EQ(Count(open), 0);
  EXPECT_EQ(Count(profile(L"Wires")), 3);
}

TEST_F(Profiles3DTest, DeleteIsRefusedWhileAFeatureFollowsTheWires) {
  DrawRoute();
  const Late profile = profiles_(L"AddFromSketch");
  ASSERT_OK(profile.Result());
  auto* node = NodeOf<RDxProfile3d>(profile.Object());
  ASSERT_TRUE(node && node->GetWireSet());
  // The profile and its wire set refer to each other, so a feature that depends on the wires can
  // be traced back to the profile.
  EXPECT_EQ(node->GetWireSet()->GetProfile(), node);

  auto* feature = part_.Create<RDxFeature>();
  // The feature depends on the wire set and not on the profile itself, yet that is enough for
  // Delete to be refused. The refusal leaves the collection as it was.
  part_.Edit([&] { feature->AddDependency(node->GetWireSet()); });
  EXPECT_HR(profile(L"Delete").Result(), E_FAIL);
  EXPECT_EQ(Count(profiles_), 1);

  // With the dependency gone nothing holds the profile any longer, and the same call goes through.
  part_.Edit([&] { feature->RemoveDependency(node->GetWireSet()); });
  // The path is fetched while the profile still exists, to see later how an object held through
  // the deletion answers.
  const Late path = profile(L"Item", 1);
  ASSERT_OK(profile(L"Delete").Result());
  EXPECT_EQ(Count(profiles_), 0);
  EXPECT_HR(profile(L"Delete").Result(), E_FAIL);
  EXPECT_HR(profile(L"Count").Result(), E_FAIL);
  EXPECT_HR(path(L"Closed").Result(), E_FAIL);
  // Type still answers for a deleted profile, while Count and a second Delete fail.
  EXPECT_EQ(profile(L"Type").Integer(), 0x500FA00);

  // The undo revives the objects held from before, so neither the profile nor its path has to be
  // fetched again.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(profiles_), 1);
  EXPECT_EQ(Count(path), 2);

  // The sketch takes its profiles along.
  ASSERT_OK(sketch_(L"Delete").Result());
  EXPECT_HR(path(L"Count").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(path), 2);
}

// A route that loses a line inside its path leaves what is left in two: a profile made anew
// has two paths, and one held from before says that it is stale until an undo joins it again.
TEST_F(Profiles3DTest, AProfileWhosePathLosesAnInnerCurveIsStale) {
  DrawRoute();
  // The route now has three lines end to end, which makes the second an inner one: without it,
  // nothing joins (3, 4, 0) to (3, 4, 12).
  ASSERT_OK(lines_(L"AddByTwoPoints", second_(L"EndSketchPoint"), At(9, 4, 12), false).Result());
  const Late held = profiles_(L"AddFromSketch");
  const Late path = held(L"Item", 1);
  ASSERT_EQ(Count(path), 3);
  ASSERT_OK(second_(L"Delete").Result());
  const Late fresh = profiles_(L"AddFromSketch");
  ASSERT_OK(fresh.Result());
  // The first and the third line share no point, so each becomes a path of its own.
  EXPECT_EQ(Count(fresh), 2);
  // Each refusal is expected to be the name of the method called followed by this text, so the two
  // have to match word for word.
  const std::wstring stale =
      L"failed: the profile is stale: a curve inside one of its paths is deleted, which leaves a "
      L"gap; add the profile anew";
  ExpectRefusals({
      {"the paths of the held profile", [&] { return held(L"Count"); }, E_FAIL,
       L"Profile3D.Count " + stale},
      {"a path of the held profile", [&] { return held(L"Item", 1); }, E_FAIL,
       L"Profile3D.Item " + stale},
      {"the steps of its path", [&] { return path(L"Count"); }, E_FAIL,
       L"ProfilePath3D.Count " + stale},
  });
  // Two steps are undone, the latest first: the fresh profile, then the deletion of the second
  // line, which closes the gap in the held path.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(held), 1);
  EXPECT_EQ(Count(path), 3);
}

TEST_F(Profiles3DTest, ASketchWithoutCurvesHasNothingToProfile) {
  // The fixture's own sketch already holds two lines, so an empty one has to be added.
  const Late empty = model_(L"Sketches3D")(L"Add");
  const Late profiles = empty(L"Profiles3D");
  EXPECT_HR(profiles(L"AddFromSketch").Result(), E_FAIL);
  ASSERT_OK(empty(L"SketchPoints3D")(L"Add", At(1, 2, 3)).Result());
  // A sketch point is not a curve, so the sketch still has nothing to make a path of. The refused
  // calls leave no empty profile behind.
  EXPECT_HR(profiles(L"AddFromSketchInPart").Result(), E_FAIL);
  EXPECT_EQ(Count(profiles), 0);

  DrawRoute();
  // This call adds to the same collection as AddFromSketch and joins the two lines into one path
  // in the same way.
  const Late profile = profiles_(L"AddFromSketchInPart");
  ASSERT_OK(profile.Result());
  EXPECT_EQ(Count(profile(L"Item", 1)), 2);
  EXPECT_EQ(Count(profiles_), 1);
}

TEST_F(Profiles3DTest, ThroughAnOccurrenceProfilesAreMovedIntoPlace) {
  DrawRoute();
  const Late native = profiles_(L"AddFromSketch");
  ASSERT_OK(native.Result());
  const TestDocument assembly = NewAssembly();
  // The occurrence shifts the part by 10 along x. The first line, from (0, 0, 0) to (3, 4, 0), is
  // therefore seen from (10, 0, 0) to (13, 4, 0).
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(sketch_.Object(), occurrence));

  // The profile is reached through the sketch's proxy, so it and what is taken from it belong to
  // the occurrence, while NativeObject leads back to the part's own object at each level.
  const Late profile = proxy(L"Profiles3D")(L"Item", 1);
  EXPECT_EQ(profile(L"Type").Integer(), 0x500FA70);
  EXPECT_TRUE(Same(profile(L"Parent"), proxy));
  EXPECT_TRUE(Same(profile(L"NativeObject"), native));
  EXPECT_TRUE(Same(profile(L"ContainingOccurrence"), Late(occurrence)));

  const Late path = profile(L"Item", 1);
  EXPECT_EQ(path(L"Type").Integer(), 0x500FB70);
  EXPECT_TRUE(Same(path(L"NativeObject"), native(L"Item", 1)));
  const Late entity = path(L"Item", 1);
  EXPECT_EQ(entity(L"Type").Integer(), 0x500FC70);
  EXPECT_TRUE(Same(entity(L"NativeObject"), native(L"Item", 1)(L"Item", 1)));
  EXPECT_THAT(entity(L"Curve")(L"StartPoint"), IsPoint(10, 0, 0));
  EXPECT_THAT(entity(L"Curve")(L"EndPoint"), IsPoint(13, 4, 0));
  EXPECT_EQ(entity(L"StartSketchPoint")(L"Type").Integer(), 0x500CA70);
  EXPECT_EQ(entity(L"SketchEntity")(L"Type").Integer(), 0x500C870);

  // A native object does not offer the proxy interface, so the query gives a null pointer; the
  // step reached through the occurrence does.
  EXPECT_FALSE(CComQIPtr<Profile3DProxy>(native.Object()));
  EXPECT_FALSE(CComQIPtr<ProfileEntity3DProxy>(native(L"Item", 1)(L"Item", 1).Object()));
  EXPECT_TRUE(CComQIPtr<ProfileEntity3DProxy>(entity.Object()));
}

}  // namespace
