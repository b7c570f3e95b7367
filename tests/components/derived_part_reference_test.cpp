/*
 * Checks the whole life of what a derived part component brings: which objects come, where they
 * lie, what they name as their origin, that they refuse edits, and what following, undo,
 * suppressing, replacing and breaking the link do to them. The fixture chains a parameter, a work
 * plane, a sketch and a line in the source, so one changed expression moves them all, and then
 * derives the source into the part. The source and the part each have their own undo, and many
 * tests depend on which of the two is called and in what order. Objects held across such steps
 * show that a copy comes back as the same object.
 */
#include "components/derived_part_test.h"

namespace {

// A source whose sketch on a plane that a parameter lifts 2 cm above XY holds a line from (0, 0)
// to (4, 0), beside a work point at (2, 4, 6); a part that derives it at scale 0.5 and
// mirrored about XY, where the line runs from (0, 0, -1) to (2, 0, -1) and the point is at
// (1, 2, -3).
class DerivedReferenceTest : public DerivedPartTest {
 protected:
  Late AddComponent() const {
    // The definition is filled in before it is added, so the first copies already have the scale
    // and the mirror. Code 0x6B01 turns z over: (2, 4, 6) comes to (1, 2, -3).
    const Late definition = Components()(L"CreateDefinition", L"source");
    EXPECT_OK(definition.Put(L"ScaleFactor", 0.5));
    EXPECT_OK(definition.Put(L"MirrorPlane", LONG{0x6B01}));
    return Components()(L"Add", definition);
  }

  Late Source() const { return Late(source_.Script()); }
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Point3(double x, double y, double z) const { return Late(host_)(L"Point", x, y, z); }
  // Geometry3d gives the place in the model, so the height of the sketch's plane shows in z;
  // coordinates within the sketch would not change when the plane is lifted.
  static Late StartOf(const Late& line) { return line(L"StartSketchPoint")(L"Geometry3d"); }
  static Late EndOf(const Late& line) { return line(L"EndSketchPoint")(L"Geometry3d"); }

  // This asks the component for its sketches, which works only while it has brought some: the
  // collection is null after a break or when sketches are left out. Tests that go on past a break
  // take the objects beforehand.
  Late ReferenceSketch() const { return component_(L"DerivedSketches")(L"Item", LONG{1}); }
  Late ReferenceLine() const { return ReferenceSketch()(L"SketchLines")(L"Item", LONG{1}); }
  Late ReferencePoint() const { return Document()(L"WorkPoints")(L"Item", L"Lookout"); }
  LONG SketchCount() const { return Document()(L"Sketches")(L"Count").Integer(); }

  // The order of these members matters: the plane names the parameter, the sketch lies on the
  // plane, and component_ has to come last to find all of them.
  const Late lift_ =
      Source()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Lift", L"2 cm", L"cm");
  const Late raised_ = Source()(L"WorkPlanes")(
      L"AddByPlaneAndOffset", Source()(L"WorkPlanes")(L"Item", L"XY Plane"), L"Lift");
  const Late sketch_ = Source()(L"Sketches")(L"Add", raised_);
  const Late line_ = sketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(4, 0));
  const Late point_ = [this] {
    const Late point = Source()(L"WorkPoints")(L"AddFixed", Point3(2, 4, 6));
    EXPECT_OK(point.Put(L"Name", L"Lookout"));
    return point;
  }();
  const Late component_ = AddComponent();
};

TEST_F(DerivedReferenceTest, TheSourcesSketchAndWorkFeaturesComeMovedByTheDefinition) {
  EXPECT_OK(component_.Result());
  EXPECT_EQ(SketchCount(), 1);
  const Late sketch = ReferenceSketch();
  EXPECT_TRUE(IsSameObject(Document()(L"Sketches")(L"Item", LONG{1}).Object(), sketch.Object()));
  // The plane at 2 cm is halved to 1 and mirrored to -1.
  EXPECT_THAT(StartOf(ReferenceLine()).Object(), IsPoint(0, 0, -1));
  EXPECT_THAT(EndOf(ReferenceLine()).Object(), IsPoint(2, 0, -1));
  EXPECT_NEAR(ReferenceLine()(L"Length").Number(), 2, 1e-12);
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(1, 2, -3));
  // The copy of the plane has the name of its source, which is how the part's collection finds it.
  const Late plane = Document()(L"WorkPlanes")(L"Item", raised_(L"Name").Text().c_str());
  EXPECT_THAT(plane(L"Plane")(L"RootPoint").Object(), IsPoint(0, 0, -1));

  // Each names the component that brought it and what it came from.
  EXPECT_TRUE(sketch(L"Reference").Flag());
  EXPECT_EQ(sketch(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_TRUE(IsSameObject(sketch(L"SourceSketch").Object(), sketch_.Object()));
  EXPECT_TRUE(ReferenceLine()(L"Derived").Flag());
  EXPECT_EQ(ReferenceLine()(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_TRUE(IsSameObject(ReferenceLine()(L"ReferencedEntity").Object(), line_.Object()));
  EXPECT_EQ(ReferencePoint()(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_TRUE(IsSameObject(ReferencePoint()(L"SourceObject").Object(), point_.Object()));
  // The two are the lifted plane and Lookout.
  EXPECT_EQ(component_(L"DerivedFolder9Objects")(L"Count").Integer(), 2);
  // A kind of which nothing was brought gives a null collection, not an empty one.
  EXPECT_EQ(component_(L"DerivedSketchBlockDefinitions").Object(), nullptr);

  // They are read-only: the next follow would overwrite an edit.
  EXPECT_HR(sketch(L"Delete").Result(), E_UNEXPECTED);
  EXPECT_HR(ReferencePoint()(L"SetFixed", Point3(0, 0, 0)).Result(), E_FAIL);
  EXPECT_HR(sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 1)).Result(), E_FAIL);
  EXPECT_HR(ReferenceLine().Put(L"Construction", true), E_FAIL);
  // A refused call must leave nothing behind: still one line, and not a construction line.
  EXPECT_EQ(sketch(L"SketchLines")(L"Count").Integer(), 1);
  EXPECT_FALSE(ReferenceLine()(L"Construction").Flag());
}

TEST_F(DerivedReferenceTest, ReferenceObjectsFollowTheirSourcesWhileTheLinkIsLive) {
  ASSERT_OK(lift_.Put(L"Expression", L"3 cm"));
  EXPECT_THAT(EndOf(line_).Object(), IsPoint(4, 0, 3));
  // The height 3 is halved and mirrored to -1.5; x does not depend on the parameter and stays.
  EXPECT_THAT(StartOf(ReferenceLine()).Object(), IsPoint(0, 0, -1.5));
  EXPECT_THAT(EndOf(ReferenceLine()).Object(), IsPoint(2, 0, -1.5));
  ASSERT_OK(point_(L"SetFixed", Point3(4, 4, 4)).Result());
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(2, 2, -2));
  // Only the last step of the source, the move of the point, is taken back; the lift stays at 3
  // cm.
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(1, 2, -3));

  // A suppressed link keeps them as they were, until it is live again.
  ASSERT_OK(component_.Put(L"SuppressLinkToFile", true));
  ASSERT_OK(lift_.Put(L"Expression", L"4 cm"));
  // A live link would have put the line at -2 here.
  EXPECT_THAT(EndOf(ReferenceLine()).Object(), IsPoint(2, 0, -1.5));
  ASSERT_OK(component_.Put(L"SuppressLinkToFile", false));
  // Making the link live catches up with the change missed meanwhile, with no new edit of the
  // source: 4 cm gives -2.
  EXPECT_THAT(EndOf(ReferenceLine()).Object(), IsPoint(2, 0, -2));

  // A broken link leaves them, even once the source is closed.
  const Late sketch = ReferenceSketch();
  // The line is taken before the break, since the component no longer lists it afterwards.
  const Late line = ReferenceLine();
  ASSERT_OK(component_(L"BreakLinkToFile").Result());
  ASSERT_OK(lift_.Put(L"Expression", L"5 cm"));
  // At 5 cm a live link would give -2.5.
  EXPECT_THAT(EndOf(line).Object(), IsPoint(2, 0, -2));
  ASSERT_OK(Source()(L"Close").Result());
  EXPECT_THAT(EndOf(line).Object(), IsPoint(2, 0, -2));
  EXPECT_EQ(sketch(L"SourceSketch").Object(), nullptr);
}

TEST_F(DerivedReferenceTest, BreakingTheLinkLeavesThemPlainObjectsOfThePartTillUndo) {
  const Late lines3d = Source()(L"Sketches3D")(L"Add")(L"SketchLines3D");
  ASSERT_OK(lines3d(L"AddByTwoPoints", Point3(2, 4, 6), Point3(4, 0, 2)).Result());
  const Late definition = component_(L"Definition");
  // The 3D sketch was added after the component, so it comes only with the definition applied
  // again.
  ASSERT_OK(definition.Put(L"Sketches3DInclusion", LONG{0x6A01}));
  ASSERT_OK(component_.Put(L"Definition", definition));
  const Late sketch = ReferenceSketch();
  const Late line = ReferenceLine();
  const Late point = ReferencePoint();
  const Late sketch3d = component_(L"DerivedSketches3D")(L"Item", LONG{1});
  const Late line3d = sketch3d(L"SketchLines3D")(L"Item", LONG{1});
  // The part's parameter is looked up on each call, so each check reads it as the latest undo or
  // redo left it.
  const auto lift = [&] { return Document()(L"Parameters")(L"Item", L"Lift"); };
  ASSERT_OK(component_(L"BreakLinkToFile").Result());

  // Each is the part's own: it names no component nor source, and takes edits.
  EXPECT_FALSE(sketch(L"Reference").Flag());
  EXPECT_FALSE(line(L"Derived").Flag());
  for (const Late& object : {sketch, line, point, sketch3d, line3d})
    EXPECT_EQ(object(L"ReferenceComponent").Object(), nullptr);
  EXPECT_EQ(sketch(L"SourceSketch").Object(), nullptr);
  EXPECT_EQ(line(L"ReferencedEntity").Object(), nullptr);
  EXPECT_EQ(point(L"SourceObject").Object(), nullptr);
  EXPECT_EQ(sketch3d(L"SourceSketch").Object(), nullptr);
  EXPECT_EQ(line3d(L"ReferencedEntity").Object(), nullptr);
  for (const wchar_t* name : {L"DerivedSketches", L"DerivedSketches3D", L"DerivedParameters"})
    EXPECT_EQ(component_(name).Object(), nullptr) << name;
  EXPECT_EQ(lift()(L"ParameterType").Integer(), 11524);
  // Parameters are not scaled: Lift is still 2 although lengths in the part are halved.
  EXPECT_NEAR(lift()(L"Value").Number(), 2, 1e-12);
  // This is the first of five edits, each one undo step of the part. With the break before them
  // they make six, the count of the undo and redo loops below; another edit here would have to
  // raise it.
  ASSERT_OK(lift().Put(L"Expression", L"6 cm"));
  ASSERT_OK(sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 1)).Result());
  ASSERT_OK(line.Put(L"Construction", true));
  ASSERT_OK(point(L"SetFixed", Point3(0, 0, 0)).Result());
  ASSERT_OK(line3d(L"EndSketchPoint").Put(L"Geometry", Point3(9, 9, 9)));
  EXPECT_EQ(sketch(L"SketchLines")(L"Count").Integer(), 2);
  EXPECT_THAT(point(L"Point").Object(), IsPoint(0, 0, 0));
  // They follow nothing.
  ASSERT_OK(lift_.Put(L"Expression", L"5 cm"));
  // Following the source would have put the line at -2.5.
  EXPECT_THAT(EndOf(line).Object(), IsPoint(2, 0, -1));
  // The source goes back to 2 cm before the part restores the link, so the copies that undo brings
  // back match it again.
  ASSERT_OK(Source()(L"Undo").Result());

  // The break is one step: undoing it brings the live link and the reference objects back.
  for (int step = 0; step < 6; ++step)
    ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_TRUE(component_(L"LinkedToFile").Flag());
  EXPECT_TRUE(sketch(L"Reference").Flag());
  EXPECT_TRUE(line(L"Derived").Flag());
  for (const Late& object : {sketch, line, point, sketch3d, line3d})
    EXPECT_EQ(object(L"ReferenceComponent").Object(), component_.Object());
  // The objects held since before the break are the ones that become references again; none of
  // them is fetched anew.
  EXPECT_TRUE(IsSameObject(line(L"ReferencedEntity").Object(), line_.Object()));
  // The line added after the break is gone with its step.
  EXPECT_EQ(sketch(L"SketchLines")(L"Count").Integer(), 1);
  EXPECT_THAT(point(L"Point").Object(), IsPoint(1, 2, -3));
  EXPECT_EQ(component_(L"DerivedParameters")(L"Item", LONG{1})(L"Name").Text(), L"Lift");
  EXPECT_HR(line.Put(L"Construction", true), E_FAIL);
  // Redo breaks it again, with the edits made since.
  for (int step = 0; step < 6; ++step)
    ASSERT_OK(Document()(L"Redo").Result());
  EXPECT_FALSE(component_(L"LinkedToFile").Flag());
  EXPECT_FALSE(sketch(L"Reference").Flag());
  for (const Late& object : {sketch, line, point, sketch3d, line3d})
    EXPECT_EQ(object(L"ReferenceComponent").Object(), nullptr);
  EXPECT_EQ(sketch(L"SketchLines")(L"Count").Integer(), 2);
  EXPECT_THAT(point(L"Point").Object(), IsPoint(0, 0, 0));
  EXPECT_EQ(lift()(L"ParameterType").Integer(), 11524);
  // This is the value the part gave its own parameter, not the source's 2.
  EXPECT_NEAR(lift()(L"Value").Number(), 6, 1e-12);
  // The link is live once more after these steps, and the edit below shows that it really follows:
  // 3 cm moves the line to -1.5, and the parameter's copy reads 3, unscaled.
  for (int step = 0; step < 6; ++step)
    ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(lift_.Put(L"Expression", L"3 cm"));
  EXPECT_THAT(EndOf(line).Object(), IsPoint(2, 0, -1.5));
  EXPECT_NEAR(component_(L"DerivedParameters")(L"Item", LONG{1})(L"Value").Number(), 3, 1e-12);
}

// The part's undo of a follow leaves the copies behind their source, and says so, until the
// source changes again, the part redoes the follow or applies a definition again.
TEST_F(DerivedReferenceTest, CopiesThatUndoLeavesBehindTheirSourceAreOutOfDate) {
  const auto health = [&] { return component_(L"HealthStatus").Integer(); };
  const auto copied = [&] { return ReferencePoint()(L"Point").Object(); };
  EXPECT_EQ(health(), kUpToDateHealth);
  ASSERT_OK(point_(L"SetFixed", Point3(4, 4, 4)).Result());
  EXPECT_THAT(copied(), IsPoint(2, 2, -2));
  EXPECT_EQ(health(), kUpToDateHealth);
  // A follow is a named undo step of the part, so the part can take it back while the source stays
  // as it is.
  EXPECT_EQ(part_.Database().UndoName(), L"Update Derived Part");

  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(copied(), IsPoint(1, 2, -3));
  // The copy is back at (1, 2, -3) while the source is at (4, 4, 4), which calls for (2, 2, -2).
  EXPECT_EQ(health(), kOutOfDateHealth);
  ASSERT_OK(Document()(L"Redo").Result());
  EXPECT_THAT(copied(), IsPoint(2, 2, -2));
  EXPECT_EQ(health(), kUpToDateHealth);

  // The source's undo back to what the copies are, and its redo to what the part's redo made.
  ASSERT_OK(Document()(L"Undo").Result());
  // Both documents are now one step back and agree, so the copies count as up to date although no
  // new follow was needed.
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_THAT(copied(), IsPoint(1, 2, -3));
  EXPECT_EQ(health(), kUpToDateHealth);
  // The part can still redo, so the source's undo above left its redo step in place. The redo puts
  // the copy ahead of the source, which is out of date too.
  ASSERT_OK(Document()(L"Redo").Result());
  EXPECT_THAT(copied(), IsPoint(2, 2, -2));
  EXPECT_EQ(health(), kOutOfDateHealth);
  // The source reaches (4, 4, 4) again, which is what the copy already shows.
  ASSERT_OK(Source()(L"Redo").Result());
  EXPECT_EQ(health(), kUpToDateHealth);

  // A change of the source that moves none of its copies brings them all the same, and so does
  // the definition applied again.
  ASSERT_OK(Document()(L"Undo").Result());
  // The part's undo left the copy at (1, 2, -3). The block has nothing to do with the point, yet
  // the follow it sets off brings the point to (2, 2, -2) as well.
  ASSERT_OK(Source()(L"AddBlock", 1.0, 1.0, 1.0).Result());
  EXPECT_THAT(copied(), IsPoint(2, 2, -2));
  EXPECT_EQ(health(), kUpToDateHealth);
  // This takes back the follow that the block set off, and the copy is behind once more.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(health(), kOutOfDateHealth);
  // The definition is applied just as it was read; applying it is enough to bring the copies
  // level.
  ASSERT_OK(component_.Put(L"Definition", component_(L"Definition")));
  EXPECT_THAT(copied(), IsPoint(2, 2, -2));
  EXPECT_EQ(health(), kUpToDateHealth);
}

// Undo of an edit of the part itself leaves the copies as the source is; a link that was
// suppressed while the source changed is behind once undo makes it live again.
TEST_F(DerivedReferenceTest, UndoOfThePartsOwnEditsKeepsTheCopiesUpToDate) {
  const auto health = [&] { return component_(L"HealthStatus").Integer(); };
  const Late definition = component_(L"Definition");
  ASSERT_OK(definition.Put(L"ScaleFactor", 1.0));
  ASSERT_OK(component_.Put(L"Definition", definition));
  // At scale 1 only the mirror is left: (2, 4, 6) comes to (2, 4, -6).
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(2, 4, -6));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(1, 2, -3));
  // The source has not changed since the copies were made at scale 0.5, so after undo they still
  // match it.
  EXPECT_EQ(health(), kUpToDateHealth);

  ASSERT_OK(component_.Put(L"SuppressLinkToFile", true));
  ASSERT_OK(point_(L"SetFixed", Point3(4, 4, 4)).Result());
  // While the link is suppressed, a change of the source does not make the copies count as out of
  // date.
  EXPECT_EQ(health(), kUpToDateHealth);
  // The part's last step is the suppressing itself, because the source's change made no step here.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_FALSE(component_(L"SuppressLinkToFile").Flag());
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(1, 2, -3));
  // Undo makes the link live but does not bring the missed change; the copy is behind until
  // something else does.
  EXPECT_EQ(health(), kOutOfDateHealth);
  ASSERT_OK(Document()(L"Redo").Result());
  // Setting the flag, unlike undoing it, does fetch the change: (4, 4, 4) comes to (2, 2, -2).
  ASSERT_OK(component_.Put(L"SuppressLinkToFile", false));
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(2, 2, -2));
  EXPECT_EQ(health(), kUpToDateHealth);
}

// What the part brought of one source stays known after it derives another: undo back to the
// first finds the copies as that source is, and they are behind it once it changed meanwhile.
TEST_F(DerivedReferenceTest, UndoOfReplaceFindsTheCopiesAsTheFormerSourceIs) {
  const auto health = [&] { return component_(L"HealthStatus").Integer(); };
  const TestDocument other = NewPart();
  ASSERT_OK(other->put_FullFileName(CComBSTR(L"other")));
  // This point has the same name as the fixture's, so ReferencePoint finds whichever source the
  // part derives at the time. At (6, 6, 6) its copy is at (3, 3, -3).
  const Late beacon = Late(other.Script())(L"WorkPoints")(L"AddFixed", Point3(6, 6, 6));
  ASSERT_OK(beacon.Put(L"Name", L"Lookout"));
  ASSERT_OK(component_(L"Replace", L"other").Result());
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(3, 3, -3));
  EXPECT_EQ(health(), kUpToDateHealth);

  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(1, 2, -3));
  EXPECT_EQ(health(), kUpToDateHealth);
  ASSERT_OK(Document()(L"Redo").Result());
  EXPECT_EQ(health(), kUpToDateHealth);
  // The part derives the other document now, so this change makes no step in it, and the undo
  // below still takes back the replacement.
  ASSERT_OK(point_(L"SetFixed", Point3(4, 4, 4)).Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(1, 2, -3));
  // The copy is restored from when the first source had its point at (2, 4, 6); that point is now
  // at (4, 4, 4).
  EXPECT_EQ(health(), kOutOfDateHealth);
}

TEST_F(DerivedReferenceTest, A3DSketchComesWithItsPointsAndLinesAndFollows) {
  const Late sketch = Source()(L"Sketches3D")(L"Add");
  const Late line = sketch(L"SketchLines3D")(L"AddByTwoPoints", Point3(2, 4, 6), Point3(4, 0, 2));
  ASSERT_OK(line.Result());
  // The sketch is younger than the applied definition and has not come yet; a definition read now
  // lists it, but brings it only once it is put back.
  EXPECT_EQ(component_(L"DerivedSketches3D").Object(), nullptr);
  const Late again = component_(L"Definition");
  EXPECT_EQ(again(L"Sketch3DEntities")(L"Count").Integer(), 1);
  EXPECT_EQ(again(L"Sketches3DInclusion").Integer(), 0x6A01);
  ASSERT_OK(component_.Put(L"Definition", again));

  const Late copy = component_(L"DerivedSketches3D")(L"Item", LONG{1});
  EXPECT_TRUE(IsSameObject(Document()(L"Sketches3D")(L"Item", LONG{1}).Object(), copy.Object()));
  EXPECT_EQ(copy(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_TRUE(IsSameObject(copy(L"SourceSketch").Object(), sketch.Object()));
  const Late brought = copy(L"SketchLines3D")(L"Item", LONG{1});
  EXPECT_EQ(brought(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_TRUE(IsSameObject(brought(L"ReferencedEntity").Object(), line.Object()));
  // The ends (2, 4, 6) and (4, 0, 2) are halved and then mirrored in z.
  EXPECT_THAT(brought(L"StartSketchPoint")(L"Geometry").Object(), IsPoint(1, 2, -3));
  EXPECT_THAT(brought(L"EndSketchPoint")(L"Geometry").Object(), IsPoint(2, 0, -1));
  EXPECT_HR(copy(L"SketchLines3D")(L"AddByTwoPoints", Point3(0, 0, 0), Point3(1, 0, 0)).Result(),
            E_FAIL);
  EXPECT_HR(brought(L"EndSketchPoint").Put(L"Geometry", Point3(9, 9, 9)), E_FAIL);
  EXPECT_EQ(copy(L"SketchLines3D")(L"Count").Integer(), 1);
  EXPECT_THAT(brought(L"EndSketchPoint")(L"Geometry").Object(), IsPoint(2, 0, -1));

  ASSERT_OK(line(L"EndSketchPoint").Put(L"Geometry", Point3(6, 2, 4)));
  // The copy held from before moves with its source: (6, 2, 4) comes to (3, 1, -2).
  EXPECT_THAT(brought(L"EndSketchPoint")(L"Geometry").Object(), IsPoint(3, 1, -2));
  const Late definition = component_(L"Definition");
  // This code leaves out every sketch of the kind, so the part's count falls to 0 rather than to
  // an empty sketch.
  ASSERT_OK(definition.Put(L"Sketches3DInclusion", LONG{0x6A02}));
  ASSERT_OK(component_.Put(L"Definition", definition));
  EXPECT_EQ(Document()(L"Sketches3D")(L"Count").Integer(), 0);
}

TEST_F(DerivedReferenceTest, BlocksComeWithTheirDefinitions) {
  const Late definition = Source()(L"SketchBlockDefinitions")(L"Add", L"Bolt");
  ASSERT_OK(definition(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(1, 0)).Result());
  const Late block = sketch_(L"SketchBlocks")(L"Add", definition, Point2(1, 1));
  ASSERT_OK(block.Result());
  // The block and its definition were added after the component, so they are first checked in the
  // definition read here and come with the Put below.
  const Late edited = component_(L"Definition");
  EXPECT_EQ(edited(L"SketchBlockDefinitionEntities")(L"Count").Integer(), 1);
  EXPECT_EQ(edited(L"SketchBlockEntities")(L"Count").Integer(), 1);
  ASSERT_OK(component_.Put(L"Definition", edited));

  const Late copied = component_(L"DerivedSketchBlockDefinitions")(L"Item", LONG{1});
  EXPECT_TRUE(IsSameObject(copied(L"SourceSketch").Object(), definition.Object()));
  EXPECT_EQ(copied(L"ReferenceComponent").Object(), component_.Object());
  const Late blocks = component_(L"DerivedSketchBlocks");
  // The block is taken through its sketch as well as through the component's own list, and both
  // ways must name the component.
  const Late inSketch = ReferenceSketch()(L"SketchBlocks")(L"Item", LONG{1});
  EXPECT_EQ(inSketch(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_EQ(blocks(L"Count").Integer(), 1);
  EXPECT_EQ(blocks(L"Item", LONG{1})(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_TRUE(IsSameObject(blocks(L"Item", LONG{1})(L"ReferencedEntity").Object(), block.Object()));
  EXPECT_EQ(ReferenceSketch()(L"SketchBlocks")(L"Count").Integer(), 1);
  EXPECT_HR(copied(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 1)).Result(), E_FAIL);
  EXPECT_EQ(copied(L"SketchLines")(L"Count").Integer(), 1);

  // A block follows its source's place, scaled and mirrored as its sketch is.
  ASSERT_OK(block.Put(L"Position", Point2(4, 2)));
  // Within the sketch only the scale shows: (4, 2) comes to (2, 1), since a mirror about XY leaves
  // x and y alone.
  EXPECT_THAT(inSketch(L"Position").Object(), IsPoint(2, 1));

  // A broken link leaves the definition and the block the part's own; undo takes that back.
  ASSERT_OK(component_(L"BreakLinkToFile").Result());
  EXPECT_EQ(copied(L"ReferenceComponent").Object(), nullptr);
  EXPECT_EQ(copied(L"SourceSketch").Object(), nullptr);
  EXPECT_EQ(inSketch(L"ReferenceComponent").Object(), nullptr);
  EXPECT_EQ(component_(L"DerivedSketchBlockDefinitions").Object(), nullptr);
  ASSERT_OK(copied(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 1)).Result());
  // The first undo takes back the added line, the second the break.
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(copied(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_EQ(inSketch(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_EQ(copied(L"SketchLines")(L"Count").Integer(), 1);

  // A block left out leaves its sketch, and its definition, in: the sketch reads as mixed.
  const Late without = component_(L"Definition");
  // Only the block is switched off here; its sketch and its definition stay switched on, as the
  // checks below read them.
  ASSERT_OK(without(L"SketchBlockEntities")(L"Item", LONG{1}).Put(L"IncludeEntity", false));
  ASSERT_OK(component_.Put(L"Definition", without));
  EXPECT_EQ(ReferenceSketch()(L"SketchBlocks")(L"Count").Integer(), 0);
  EXPECT_EQ(component_(L"DerivedSketchBlockDefinitions")(L"Count").Integer(), 1);
  const Late read = component_(L"Definition");
  EXPECT_TRUE(read(L"SketchEntities")(L"Item", LONG{1})(L"IncludeEntity").Flag());
  // The code read back differs from the 0x6A01 of a definition that takes everything, although the
  // sketch itself is still included.
  EXPECT_EQ(read(L"SketchesInclusion").Integer(), 0x6A04);
  EXPECT_FALSE(read(L"SketchBlockEntities")(L"Item", LONG{1})(L"IncludeEntity").Flag());
}

TEST_F(DerivedReferenceTest, TheDefinitionChoosesWhatComesAndUndoTakesItBack) {
  const Late definition = component_(L"Definition");
  EXPECT_EQ(definition(L"SketchesInclusion").Integer(), 0x6A01);
  EXPECT_EQ(definition(L"Folder9Inclusion").Integer(), 0x6A01);
  EXPECT_EQ(definition(L"SketchEntities")(L"Count").Integer(), 1);
  EXPECT_TRUE(
      IsSameObject(definition(L"SketchEntities")(L"Item", LONG{1})(L"ReferencedEntity").Object(),
                   sketch_.Object()));
  EXPECT_EQ(definition(L"Folder9Entities")(L"Count").Integer(), 2);
  EXPECT_EQ(definition(L"SketchBlockEntities")(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"Sketch3DEntities")(L"Count").Integer(), 0);

  // Neither change touches the part until the definition is put back, and that Put is one step: a
  // single undo restores the sketch and the point together.
  ASSERT_OK(definition.Put(L"SketchesInclusion", LONG{0x6A02}));
  ASSERT_OK(definition(L"Folder9Entities")(L"Item", L"Lookout").Put(L"IncludeEntity", false));
  ASSERT_OK(component_.Put(L"Definition", definition));
  EXPECT_EQ(SketchCount(), 0);
  EXPECT_EQ(component_(L"DerivedSketches").Object(), nullptr);
  // Lookout is left out, so the lifted plane is the one that remains.
  EXPECT_EQ(component_(L"DerivedFolder9Objects")(L"Count").Integer(), 1);
  EXPECT_EQ(component_(L"Definition")(L"SketchesInclusion").Integer(), 0x6A02);

  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(SketchCount(), 1);
  EXPECT_THAT(ReferencePoint()(L"Point").Object(), IsPoint(1, 2, -3));

  // Deleting the component takes all that it brought; undo brings it back.
  ASSERT_OK(component_(L"Delete").Result());
  EXPECT_EQ(SketchCount(), 0);
  // The name no longer finds anything, so the copy is gone from the part and not merely cut off
  // from its component.
  EXPECT_HR(Document()(L"WorkPoints")(L"Item", L"Lookout").Result(), E_INVALIDARG);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(SketchCount(), 1);
  EXPECT_THAT(EndOf(ReferenceLine()).Object(), IsPoint(2, 0, -1));
}

TEST_F(DerivedReferenceTest, WhatAClientBuildsOnReferenceObjectsWasNotBrought) {
  // The plane is a copy, and both the sketch and the second plane are built on it by the part
  // itself.
  const Late plane = Document()(L"WorkPlanes")(L"Item", raised_(L"Name").Text().c_str());
  const Late own = Document()(L"Sketches")(L"Add", plane);
  const Late offset = Document()(L"WorkPlanes")(L"AddByPlaneAndOffset", plane, L"1 cm");
  ASSERT_OK(own.Result());
  ASSERT_OK(offset.Result());
  // A new object in the source and the definition applied again make the component bring its
  // objects anew while the part's own ones stand on them.
  const Late sketch3d = Source()(L"Sketches3D")(L"Add");
  ASSERT_OK(
      sketch3d(L"SketchLines3D")(L"AddByTwoPoints", Point3(0, 0, 0), Point3(1, 0, 0)).Result());
  ASSERT_OK(component_.Put(L"Definition", component_(L"Definition")));

  EXPECT_EQ(component_(L"DerivedSketches")(L"Count").Integer(), 1);
  // The two are still the lifted plane and Lookout; the offset plane, though it depends on a copy,
  // is not counted.
  EXPECT_EQ(component_(L"DerivedFolder9Objects")(L"Count").Integer(), 2);
  EXPECT_EQ(own(L"ReferenceComponent").Object(), nullptr);
  EXPECT_EQ(offset(L"ReferenceComponent").Object(), nullptr);
}

TEST_F(DerivedReferenceTest, TheSourcesUndoBringsBackWhatItsEditTookFromThePart) {
  const Late planes = Document()(L"WorkPlanes");
  const Late own =
      planes(L"AddByPlaneAndOffset", planes(L"Item", raised_(L"Name").Text().c_str()), L"1 cm");
  ASSERT_OK(own.Result());
  const std::wstring name = own(L"Name").Text();
  // Name, height, count and undo steps are noted before anything is deleted, so that each return
  // can be compared with the first state.
  const double height = own(L"Plane")(L"RootPoint")(L"Z").Number();
  const LONG count = planes(L"Count").Integer();
  const std::size_t steps = part_.Database().UndoCount();

  // The second round shows that the first left nothing over that would change the outcome.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // The source's plane goes, and with its copy the plane built on the copy.
    ASSERT_OK(source_->DeleteWorkFeature(raised_.Object()));
    EXPECT_EQ(planes(L"Count").Integer(), count - 2);
    EXPECT_HR(planes(L"Item", name.c_str()).Result(), E_INVALIDARG);

    // The source's undo alone brings both back as they were.
    ASSERT_OK(Source()(L"Undo").Result());
    EXPECT_EQ(planes(L"Count").Integer(), count);
    EXPECT_EQ(own(L"Name").Text(), name);
    EXPECT_DOUBLE_EQ(own(L"Plane")(L"RootPoint")(L"Z").Number(), height);
    EXPECT_EQ(component_(L"HealthStatus").Integer(), kUpToDateHealth);
    // The part has as many steps as before the deletion: the follow was taken back rather than
    // answered by a second one.
    EXPECT_EQ(part_.Database().UndoCount(), steps);

    // Its redo takes them again, and its undo brings them back again.
    ASSERT_OK(Source()(L"Redo").Result());
    // The plane held here fails while it is deleted and answers again after the undo below, so it
    // is the same object that returns.
    EXPECT_HR(own(L"Name").Result(), E_FAIL);
    ASSERT_OK(Source()(L"Undo").Result());
    EXPECT_EQ(own(L"Name").Text(), name);
  }

  // A part edited since the follow keeps its edit; the copy comes back new, as the source has it.
  ASSERT_OK(source_->DeleteWorkFeature(raised_.Object()));
  // This step of the part's own lies on top of the follow that deleted the planes.
  ASSERT_OK(Document()(L"WorkPoints")(L"AddFixed", Point3(0, 0, 0)).Result());
  ASSERT_OK(Source()(L"Undo").Result());
  // One plane is missing against the start: the copy is made anew, but the plane that was built on
  // the old copy does not return.
  EXPECT_EQ(planes(L"Count").Integer(), count - 1);
  EXPECT_THAT(planes(L"Item", raised_(L"Name").Text().c_str())(L"Plane")(L"RootPoint").Object(),
              IsPoint(0, 0, -1));
  EXPECT_EQ(component_(L"HealthStatus").Integer(), kUpToDateHealth);
}

TEST_F(DerivedReferenceTest, AnEntityNamesTheBodyOrBlockOfTheSourceThatItStandsFor) {
  const Late definition = Source()(L"SketchBlockDefinitions")(L"Add", L"Bolt");
  ASSERT_OK(definition(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(1, 0)).Result());
  const Late block = sketch_(L"SketchBlocks")(L"Add", definition, Point2(1, 1));
  // The definition is only read and never applied; its entities can name the source's objects
  // before any copy of them exists.
  const Late edited = component_(L"Definition");
  const Late entity = edited(L"SketchBlockEntities")(L"Item", LONG{1});
  // The result is checked first, so that a failed call shows up as such and not as a wrong object.
  EXPECT_OK(entity(L"ReferencedEntity").Result());
  EXPECT_TRUE(IsSameObject(entity(L"ReferencedEntity").Object(), block.Object()));
  const Late body = edited(L"BodyEntities")(L"Item", LONG{1})(L"ReferencedEntity");
  EXPECT_OK(body.Result());
  EXPECT_EQ(body(L"Type").Integer(), kSurfaceBodyObject);
  EXPECT_TRUE(
      IsSameObject(edited(L"Folder9Entities")(L"Item", L"Lookout")(L"ReferencedEntity").Object(),
                   point_.Object()));
  EXPECT_TRUE(IsSameObject(
      edited(L"SketchBlockDefinitionEntities")(L"Item", LONG{1})(L"ReferencedEntity").Object(),
      definition.Object()));
}

TEST_F(DerivedReferenceTest, AReferenceWorkPlaneKeepsItsPlace) {
  const Late plane = Document()(L"WorkPlanes")(L"Item", raised_(L"Name").Text().c_str());
  const Late xy = Document()(L"WorkPlanes")(L"Item", L"XY Plane");
  EXPECT_TRUE(FAILED(plane(L"SetByPlaneAndOffset", xy, L"5 cm").Result()));
  // These three points would stand the plane upright through the origin, so a change that slipped
  // through would show in the root point below.
  EXPECT_TRUE(FAILED(
      plane(L"SetByThreePoints", Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 0, 1)).Result()));
  EXPECT_THAT(plane(L"Plane")(L"RootPoint").Object(), IsPoint(0, 0, -1));
}

}  // namespace
