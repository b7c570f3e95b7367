/*
 * Checks that mates, composites and coordinate systems of a source part come into a part that
 * derives it, moved by the component's scale, mirror or matrix. The fixture builds the source
 * first and derives it last; the tests then edit either side and compare the brought objects with
 * their sources. While the link holds, the copies follow the source and refuse edits of their own,
 * and breaking it turns them into the part's own. Source and part each keep an undo history, so a
 * test has to undo in the document that it edited.
 */
#include "asmmodel/qbind/qbind.h"
#include "components/derived_part_test.h"
#include "dsgmodel/part.h"
#include "idl/assembly/qbind.h"
#include "support/points.h"
#include "support/solids.h"
#include "support/text_array.h"
#include "support/transients.h"

namespace {

// A source with a mate half on a work plane "Seat" that a parameter lifts 2 cm above XY, near
// (2, 4, 6), and a coordinate system at (1, 2, 3); a part that derives it at scale 0.5 and
// mirrored about XY, where the seat lies at z = -1, the half holds near (1, 2, -3) and the system
// stands at (0.5, 1, -1.5).
class DerivedBindingsTest : public DerivedPartTest {
 protected:
  Late Source() const { return Late(source_.Script()); }
  Late Point3(double x, double y, double z) const { return Late(host_)(L"Point", x, y, z); }

  // Lists what the source holds at the time of the call, so the mate and the coordinate system
  // must exist before it runs.
  Late AddComponent() const {
    const Late definition = Components()(L"CreateDefinition", L"source");
    EXPECT_OK(definition.Put(L"ScaleFactor", 0.5));
    EXPECT_OK(definition.Put(L"MirrorPlane", LONG{0x6B01}));
    return Components()(L"Add", definition);
  }

  // Reads the part's own list of halves, whereas the next accessor asks the component for those
  // that it brought.
  Late Halves() const { return Document()(L"qBindDefinitions"); }
  Late Brought() const { return component_(L"DerivedqBindDefinitions")(L"Item", LONG{1}); }
  Late Systems() const { return Document()(L"UserCoordinateSystems"); }
  LONG HalfCount() const { return Halves()(L"Count").Integer(); }
  LONG SystemCount() const { return Systems()(L"Count").Integer(); }
  // The driven parameters of the part, which hold the values of the halves.
  LONG ValueCount() const {
    return Document()(L"Parameters")(L"ReferenceParameters")(L"Count").Integer();
  }
  // Goes past the late-bound object to the model node behind it and reads the point there, in the
  // part's coordinates.
  ZmGePoint3d BiasOf(const Late& half) const {
    return NodeOf<RDxCompInterfaceDefinition>(half.Object())->GetBiasPoint();
  }

  // The members from here on are initialized in the order they are declared, and each needs those
  // above it: the parameter lifts the plane, the mate stands on the plane, and the component
  // derives them all. Moving one up would use a member that does not exist yet.
  const Late lift_ =
      Source()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Lift", L"2 cm", L"cm");
  // The lambda runs at once, so the plane already has its name when the component copies it; the
  // tests find the copy by that name.
  const Late seat_ = [this] {
    const Late plane = Source()(L"WorkPlanes")(
        L"AddByPlaneAndOffset", Source()(L"WorkPlanes")(L"Item", L"XY Plane"), L"Lift");
    EXPECT_OK(plane.Put(L"Name", L"Seat"));
    return plane;
  }();
  const Late mate_ =
      Source()(L"qBindDefinitions")(L"AddMateDefinition", seat_, 0.5, LONG{0x6101}, Point3(2, 4, 6),
                                    L"Stand", TextArray({L"top", L"front"}));
  const Late system_ = [this] {
    const Late systems = Source()(L"UserCoordinateSystems");
    const Late definition = systems(L"CreateDefinition");
    EXPECT_OK(definition.Put(L"Transformation",
                             Transient<IDispatch>(ZmGeMatrix3d::translation({1, 2, 3}))));
    return systems(L"Add", definition);
  }();
  const Late component_ = AddComponent();
};

TEST_F(DerivedBindingsTest, HalvesAndSystemsComeMovedNameTheirSourcesAndRefuseEdits) {
  ASSERT_OK(mate_.Result());
  ASSERT_OK(component_.Result());
  // The definition lists them, included.
  const Late definition = component_(L"Definition");
  EXPECT_TRUE(definition(L"IncludeqBindDefinitions").Flag());
  EXPECT_EQ(definition(L"qBindDefinitionsInclusion").Integer(), 0x6A01);
  // The entity in the definition points back at the source's mate, not at the copy in the part.
  const Late entity = definition(L"qBindDefinitionEntities")(L"Item", L"Stand");
  EXPECT_TRUE(IsSameObject(entity(L"ReferencedEntity").Object(), mate_.Object()));
  EXPECT_EQ(definition(L"Folder9Entities")(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(
      definition(L"Folder9Entities")(L"Item", system_(L"Name").Text().c_str())(L"ReferencedEntity")
          .Object(),
      system_.Object()));

  // The part has the half, which the component lists and names as its own.
  EXPECT_EQ(HalfCount(), 1);
  const Late halves = component_(L"DerivedqBindDefinitions");
  EXPECT_EQ(halves(L"Type").Integer(), kqBindDefinitionsEnumeratorObject);
  EXPECT_EQ(halves(L"Count").Integer(), 1);
  const Late half = Brought();
  // The component's list and the part's give the same object, not two that stand for one half.
  EXPECT_EQ(half.Object(), Halves()(L"Item", LONG{1}).Object());
  EXPECT_EQ(half(L"Type").Integer(), kMateqBindDefinitionObject);
  EXPECT_EQ(half(L"Name").Text(), L"Stand");
  EXPECT_EQ(half(L"GeometryType").Integer(), 0x6101);
  EXPECT_TRUE(half(L"Derived").Flag());
  EXPECT_TRUE(IsSameObject(half(L"ReferencedDefinition").Object(), mate_.Object()));
  EXPECT_EQ(half(L"ReferenceComponent").Object(), component_.Object());
  // The source's mate is the other end of the link: it reads as not derived and names neither a
  // source nor a component.
  EXPECT_FALSE(mate_(L"Derived").Flag());
  EXPECT_EQ(mate_(L"ReferencedDefinition").Object(), nullptr);
  EXPECT_EQ(mate_(L"ReferenceComponent").Object(), nullptr);
  // It stands on the seat's copy, and holds near the moved point.
  const Late seat = Document()(L"WorkPlanes")(L"Item", L"Seat");
  EXPECT_TRUE(IsSameObject(half(L"Entity").Object(), seat.Object()));
  // The seat lies at z = 2 in the source; half scale makes that 1 and the mirror turns it to -1.
  EXPECT_THAT(seat(L"Plane")(L"RootPoint").Object(), IsPoint(0, 0, -1));
  // The point (2, 4, 6) halves to (1, 2, 3), and the mirror about XY changes the sign of z alone.
  EXPECT_THAT(BiasOf(half), IsPoint(1, 2, -3));
  const CComVariant strings = half(L"StringList").Value();
  // The type has to be certain before the array is taken out of the variant, since another type
  // would leave something else in that place.
  ASSERT_EQ(strings.vt, VT_ARRAY | VT_VARIANT);
  CComSafeArray<VARIANT> read;
  ASSERT_OK(read.CopyFrom(strings.parray));
  ASSERT_EQ(read.GetCount(), 2u);
  // Index 1 is the second string, so the list counts from zero and keeps the source's order.
  EXPECT_STREQ(read[1].bstrVal, L"front");

  // The coordinate system, with its planes, axes and origin.
  EXPECT_EQ(SystemCount(), 1);
  const Late system = Systems()(L"Item", LONG{1});
  EXPECT_THAT(system(L"Transformation")(L"Translation").Object(), IsPoint(0.5, 1, -1.5));
  EXPECT_THAT(system(L"XYPlane")(L"Plane")(L"RootPoint").Object(), IsPoint(0.5, 1, -1.5));
  // The mirror turns the Z axis over, while the scale leaves its direction at unit length.
  EXPECT_THAT(system(L"ZAxis")(L"Line")(L"Direction").Object(), IsPoint(0, 0, -1));
  EXPECT_EQ(system(L"XAxis")(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_EQ(component_(L"DerivedFolder9Objects")(L"Count").Integer(), 2);

  // They follow their sources, so they take no edit of their own.
  EXPECT_HR(half.Put(L"Name", L"Other"), E_FAIL);
  EXPECT_HR(half.Put(L"IntegerValue", LONG{4}), E_FAIL);
  EXPECT_HR(half.Put(L"StateFlag", true), E_FAIL);
  EXPECT_HR(half.Put(L"StringList", TextArray({L"one"})), E_FAIL);
  EXPECT_HR(half(L"Delete").Result(), E_FAIL);
  // Its value is the source's, not scaled, and driven: the part reads it and cannot set it.
  const Late offset = half(L"Offset");
  // Scaling by 0.5 would have made this 0.25.
  EXPECT_DOUBLE_EQ(offset(L"Value").Number(), 0.5);
  // The value is a driven parameter, so setting its expression fails with another code than an
  // edit of the half itself.
  EXPECT_HR(offset.Put(L"Expression", L"2 cm"), E_UNEXPECTED);
  EXPECT_HR(offset(L"Delete").Result(), E_FAIL);
  EXPECT_DOUBLE_EQ(half(L"Offset")(L"Value").Number(), 0.5);
  EXPECT_EQ(half(L"Name").Text(), L"Stand");
  EXPECT_EQ(HalfCount(), 1);
  EXPECT_HR(system.Put(L"Transformation", Transient<IDispatch>(ZmGeMatrix3d())), E_FAIL);
  EXPECT_THAT(system(L"Transformation")(L"Translation").Object(), IsPoint(0.5, 1, -1.5));
}

// Holds on to one half through a chain of edits to the source, then through changes to the
// definition and the component. The expected values build on earlier steps, so the name Foot and
// the offset of 3 set near the top are still looked for near the end.
TEST_F(DerivedBindingsTest, TheyFollowTheSourceAndGoWithTheDefinitionAndTheComponent) {
  const Late half = Brought();
  ASSERT_OK(half.Result());
  // No definition is put again here: changes to a half that is already brought come across by
  // themselves.
  ASSERT_OK(mate_.Put(L"Name", L"Foot"));
  ASSERT_OK(mate_.Put(L"IntegerValue", LONG{7}));
  EXPECT_EQ(half(L"Name").Text(), L"Foot");
  EXPECT_EQ(half(L"IntegerValue").Integer(), 7);
  ASSERT_OK(mate_(L"Offset").Put(L"Expression", L"3 cm"));
  EXPECT_DOUBLE_EQ(half(L"Offset")(L"Value").Number(), 3);
  // And its limits, which it takes no edit of.
  ASSERT_OK(mate_(L"Limits").Put(L"MaximumEnabled", true));
  const Late limits = half(L"Limits");
  EXPECT_TRUE(limits(L"MaximumEnabled").Flag());
  EXPECT_FALSE(limits(L"MinimumEnabled").Flag());
  // The limit reads 3, the offset just set in the source, and like the offset it is not scaled.
  EXPECT_DOUBLE_EQ(limits(L"Maximum")(L"Value").Number(), 3);
  EXPECT_HR(limits.Put(L"MaximumEnabled", false), E_FAIL);
  EXPECT_HR(limits(L"Maximum").Put(L"Expression", L"1 cm"), E_UNEXPECTED);
  // One step back in the source withdraws the limit alone: the offset of 3 remains, and the
  // maximum is no longer an object.
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_FALSE(limits(L"MaximumEnabled").Flag());
  EXPECT_EQ(limits(L"Maximum").Object(), nullptr);
  ASSERT_OK(lift_.Put(L"Expression", L"4 cm"));
  // A lift of 4 halves to 2 and is mirrored to -2.
  EXPECT_THAT(half(L"Entity")(L"Plane")(L"RootPoint").Object(), IsPoint(0, 0, -2));
  ASSERT_OK(
      system_.Put(L"Transformation", Transient<IDispatch>(ZmGeMatrix3d::translation({2, 2, 2}))));
  EXPECT_THAT(Systems()(L"Item", LONG{1})(L"Transformation")(L"Translation").Object(),
              IsPoint(1, 1, -1));
  // Takes back the system's move and leaves the lift at 4.
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_THAT(Systems()(L"Item", LONG{1})(L"Transformation")(L"Translation").Object(),
              IsPoint(0.5, 1, -1.5));
  // After all these edits the half is still the same object, so a client may keep hold of it.
  EXPECT_EQ(Brought().Object(), half.Object());

  // Left out by the definition, and back by undo.
  const Late definition = component_(L"Definition");
  ASSERT_OK(definition.Put(L"IncludeqBindDefinitions", false));
  ASSERT_OK(definition(L"Folder9Entities")(L"Item", system_(L"Name").Text().c_str())
                .Put(L"IncludeEntity", false));
  // Both choices take effect with this single put, so one undo brings both back.
  ASSERT_OK(component_.Put(L"Definition", definition));
  EXPECT_EQ(HalfCount(), 0);
  EXPECT_EQ(SystemCount(), 0);
  // The driven parameter that held the offset goes with its half and does not stay behind in the
  // part.
  EXPECT_EQ(ValueCount(), 0);
  // With no half brought, reading the list succeeds and gives a null object, whereas the half held
  // from before fails when asked for its name.
  EXPECT_OK(component_(L"DerivedqBindDefinitions").Result());
  EXPECT_EQ(component_(L"DerivedqBindDefinitions").Object(), nullptr);
  EXPECT_HR(half(L"Name").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(HalfCount(), 1);
  EXPECT_EQ(SystemCount(), 1);
  // The object held from before the change works again after the undo, with the source's later
  // name and offset.
  EXPECT_EQ(half(L"Name").Text(), L"Foot");
  EXPECT_DOUBLE_EQ(half(L"Offset")(L"Value").Number(), 3);

  // A half that the source adds comes with the next definition; one that it deletes goes.
  const Late other = Source()(L"qBindDefinitions")(L"AddFlushDefinition", seat_, 0.0,
                                                   Point3(0, 0, 0), L"Spare", CComVariant());
  // The new half is not yet in the component's definition, so the count stays until the definition
  // is read and put again. The deletion below needs no such step.
  EXPECT_EQ(HalfCount(), 1);
  ASSERT_OK(component_.Put(L"Definition", component_(L"Definition")));
  EXPECT_EQ(HalfCount(), 2);
  ASSERT_OK(other(L"Delete").Result());
  EXPECT_EQ(HalfCount(), 1);

  // They go with the component, and come back with it.
  ASSERT_OK(component_(L"Delete").Result());
  EXPECT_EQ(HalfCount(), 0);
  EXPECT_EQ(SystemCount(), 0);
  EXPECT_EQ(ValueCount(), 0);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(HalfCount(), 1);
  EXPECT_EQ(SystemCount(), 1);
  EXPECT_EQ(Brought()(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_DOUBLE_EQ(Brought()(L"Offset")(L"Value").Number(), 3);
}

// The part has the source's bodies but none of their faces or edges, so a half on one stands on
// nothing in the part; it still joins as its source does.
TEST_F(DerivedBindingsTest, AHalfOnTheSourcesBodyHasNoEntityButKeepsItsKind) {
  // Takes an edge straight from the source's first solid body, for a mate that stands on the body
  // and not on a work plane.
  const RDxBody* body = KxMetaCast<RDxPart>(&source_.Root())->GetSolidBodies().front();
  const CComPtr<IDispatch> edge = ObjectOf<IDispatch>(source_, PartsOf<MIxEDGE>(body)[0]);
  ASSERT_OK(Source()(L"qBindDefinitions")(L"AddMateDefinition", CComVariant(edge), 0.0,
                                          LONG{0x6102}, Point3(0, 0, 0), L"Rim", CComVariant())
                .Result());
  // The mate was added after the component, so the definition has to be read and put again to
  // bring it.
  ASSERT_OK(component_.Put(L"Definition", component_(L"Definition")));
  const Late rim = component_(L"DerivedqBindDefinitions")(L"Item", LONG{2});
  EXPECT_EQ(rim(L"Name").Text(), L"Rim");
  // Asking for the entity fails instead of giving null, while the geometry type still reads as the
  // source's.
  EXPECT_HR(rim(L"Entity").Result(), E_FAIL);
  EXPECT_EQ(rim(L"GeometryType").Integer(), 0x6102);
}

// A matrix that turns x onto y and stretches y by 2 and z by 3, from (10, 0, 0): the bias point
// (2, 4, 6) lands at (6, 4, 18); the system at (1, 2, 3) at (8, 2, 9), its axes turned, its YZ
// plane facing y.
TEST_F(DerivedBindingsTest, UnderAMatrixTheyLandWhereItTakesThem) {
  const Late transform = Components()(L"CreateTransformDef", L"source");
  // The arguments are the origin and then the images of x, y and z. For (2, 4, 6) that gives x =
  // 10 - 4 = 6, y = 2 * 2 = 4 and z = 6 * 3 = 18.
  ASSERT_OK(transform(L"SetTransformMatrix",
                      Transient<Matrix>(ZmGeMatrix3d({10, 0, 0}, {0, 2, 0}, {-1, 0, 0}, {0, 0, 3})),
                      false)
                .Result());
  const Late other = Components()(L"Add", transform);
  ASSERT_OK(other.Result());
  EXPECT_THAT(BiasOf(other(L"DerivedqBindDefinitions")(L"Item", LONG{1})), IsPoint(6, 4, 18));
  // The fixture's component already brought the first system, so this component's is the second.
  const Late system = Systems()(L"Item", LONG{2});
  EXPECT_THAT(system(L"Transformation")(L"Translation").Object(), IsPoint(8, 2, 9));
  // The matrix takes x to (0, 2, 0), but the axis reports a unit direction without the stretch.
  EXPECT_THAT(system(L"XAxis")(L"Line")(L"Direction").Object(), IsPoint(0, 1, 0));
  EXPECT_THAT(system(L"YAxis")(L"Line")(L"Direction").Object(), IsPoint(-1, 0, 0));
  EXPECT_THAT(system(L"YZPlane")(L"Plane")(L"Normal").Object(), IsPoint(0, 1, 0));
}

TEST_F(DerivedBindingsTest, ABrokenLinkLeavesThemThePartsOwn) {
  const Late half = Brought();
  const Late system = Systems()(L"Item", LONG{1});
  // The objects fetched above remain usable after the break; what changes is that they no longer
  // name a source or a component.
  ASSERT_OK(component_(L"BreakLinkToFile").Result());
  EXPECT_FALSE(half(L"Derived").Flag());
  EXPECT_EQ(half(L"ReferencedDefinition").Object(), nullptr);
  EXPECT_EQ(half(L"ReferenceComponent").Object(), nullptr);
  EXPECT_EQ(system(L"XAxis")(L"ReferenceComponent").Object(), nullptr);
  EXPECT_EQ(component_(L"DerivedqBindDefinitions").Object(), nullptr);
  ASSERT_OK(half.Put(L"Name", L"Other"));
  ASSERT_OK(half(L"Offset").Put(L"Expression", L"2 cm"));
  EXPECT_DOUBLE_EQ(half(L"Offset")(L"Value").Number(), 2);
  // A system that the part placed has no offsets of its own to edit.
  EXPECT_HR(system.Put(L"Transformation", Transient<IDispatch>(ZmGeMatrix3d())), E_FAIL);
  // With the link broken, neither a new name nor a move in the source reaches the part.
  ASSERT_OK(mate_.Put(L"Name", L"Source"));
  ASSERT_OK(system_.Put(L"Transformation", Transient<IDispatch>(ZmGeMatrix3d())));
  EXPECT_EQ(half(L"Name").Text(), L"Other");
  EXPECT_THAT(system(L"Transformation")(L"Translation").Object(), IsPoint(0.5, 1, -1.5));

  // Three steps in the part were accepted: the break, the new name and the new offset. The refused
  // edit of the system left none to undo.
  for (int step = 0; step < 3; ++step)
    ASSERT_OK(Document()(L"Undo").Result());
  // The source's two edits are undone in its own history, so that the restored link finds the
  // values that the fixture gave.
  ASSERT_OK(Source()(L"Undo").Result());
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_TRUE(half(L"Derived").Flag());
  EXPECT_DOUBLE_EQ(half(L"Offset")(L"Value").Number(), 0.5);
  EXPECT_TRUE(FAILED(half(L"Offset").Put(L"Expression", L"2 cm")));
  EXPECT_EQ(half(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_EQ(system(L"XAxis")(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_HR(half.Put(L"Name", L"Other"), E_FAIL);
  EXPECT_THAT(system(L"Transformation")(L"Translation").Object(), IsPoint(0.5, 1, -1.5));
}

TEST_F(DerivedBindingsTest, ThroughAnOccurrenceTheHalfIsSeenInIt) {
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  // Wraps the derived part's node in the occurrence, which gives the component as the assembly
  // sees it.
  const Late proxy(part_.Wrap<IDispatch>(
      part_.Fragment().GetNodes().Items<RDxDerivedPart>().front(), occurrence));
  const Late seen = proxy(L"DerivedqBindDefinitions")(L"Item", LONG{1});
  EXPECT_EQ(seen(L"Type").Integer(), kMateqBindDefinitionProxyObject);
  EXPECT_TRUE(IsSameObject(seen(L"NativeObject").Object(), Brought().Object()));
  // From within the assembly the half names the component's proxy, not the component in the part;
  // the native object leads back to the part's own half.
  EXPECT_EQ(seen(L"ReferenceComponent").Object(), proxy.Object());
  EXPECT_TRUE(seen(L"Derived").Flag());
}

TEST_F(DerivedBindingsTest, ACompositeHoldsTheCopiesOfItsBroughtMembers) {
  const Late members = Late(host_)(L"NewCollection");
  ASSERT_OK(members(L"Add", mate_).Result());
  ASSERT_OK(
      Source()(L"qBindDefinitions")(L"AddCompositeDefinition", members, L"Pair", CComVariant())
          .Result());
  // The composite was added after the component, so it needs the definition put again; it then
  // comes second, after the mate.
  ASSERT_OK(component_.Put(L"Definition", component_(L"Definition")));
  const Late pair = component_(L"DerivedqBindDefinitions")(L"Item", LONG{2});
  EXPECT_EQ(pair(L"Type").Integer(), kCompositeqBindDefinitionObject);
  EXPECT_EQ(pair(L"Count").Integer(), 1);
  // The member is the part's copy of the mate and not the source's.
  EXPECT_EQ(pair(L"Item", LONG{1}).Object(), Brought().Object());

  // A member that the definition leaves out leaves the composite too.
  const Late definition = component_(L"Definition");
  ASSERT_OK(definition(L"qBindDefinitionEntities")(L"Item", L"Stand").Put(L"IncludeEntity", false));
  ASSERT_OK(component_.Put(L"Definition", definition));
  // The one half left is the composite itself, which stays in the part even with no members.
  EXPECT_EQ(HalfCount(), 1);
  EXPECT_EQ(pair(L"Count").Integer(), 0);
}

}  // namespace
