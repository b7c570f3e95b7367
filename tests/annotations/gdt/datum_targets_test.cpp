// Datum targets as clients see them: a datum's targets at work points, numbered, sized, edited
// through their definitions and undone.

#include <vector>

#include "annosvc/gdt_service.h"
#include "annotations/annotation_test.h"
#include "dsgmodel/geometry3.h"
#include "idl/annotations/gdt/datums.h"
#include "objstore/services.h"
#include "platform/atl/com_safe_array.h"

namespace {

using TargetType = DUxDatumTargetState::EDatumTargetType;

// Packs the numbers as a client would pass them, in a VARIANT holding an array of 32-bit integers.
// Detach leaves the array to the VARIANT, which frees it when cleared.
CComVariant TargetArray(const std::vector<LONG>& values) {
  CComSafeArray<LONG> array;
  EXPECT_OK(array.Assign(values));
  CComVariant held;
  held.vt = VT_ARRAY | VT_I4;
  held.parray = array.Detach();
  return held;
}

// Does the same for doubles; the type flag must match the element type, or the array would be read
// wrongly.
CComVariant TargetSizes(const std::vector<double>& values) {
  CComSafeArray<double> array;
  EXPECT_OK(array.Assign(values));
  CComVariant held;
  held.vt = VT_ARRAY | VT_R8;
  held.parray = array.Detach();
  return held;
}

// The elements of an array that a member hands out, as late binding gives it: of VARIANTs.
template <class Value>
std::vector<Value> TargetValues(const Late& array) {
  // Keeps the array alive while its elements are read. If it is not an array of VARIANTs, the
  // expectation fails and the result is empty, as parray must not be read under another type.
  const CComVariant value = array.Value();
  std::vector<Value> values;
  EXPECT_EQ(value.vt, VT_ARRAY | VT_VARIANT);
  if (value.vt == (VT_ARRAY | VT_VARIANT)) {
    for (const VARIANT& each : SafeArrayElements<VARIANT>(value.parray)) {
      CComVariant converted;
      EXPECT_OK(converted.ChangeType(kElementVarType<Value>, &each));
      // Reads the member of the VARIANT that the conversion filled: lVal for integers, dblVal for
      // doubles. The casts let both branches compile for either element type.
      values.push_back(kElementVarType<Value> == VT_I4 ? static_cast<Value>(converted.lVal)
                                                       : static_cast<Value>(converted.dblVal));
    }
  }
  return values;
}

// A part with work points on the block's top, and a datum A with one point target at the first.
class DatumTargetsTest : public AnnotationTest {
 protected:
  // Runs after the members are initialised, so the first work point already exists and can anchor
  // the target. The target is made through the service because the late-bound Add needs a datum's
  // targets collection, and there is no datum yet.
  DatumTargetsTest() {
    UCx3daDatumTargetUtil util;
    util.placement.plane = ZmGePlane({0, 0, 4}, {1, 0, 0}, {0, 1, 0});
    KxAnchorRecord anchor;
    anchor.point = {1, 1, 4};
    anchor.geometry = NodeOf<RDxPoint3>(first_.Object());
    util.placement.anchor = anchor;
    util.placement.textPosition = ZmGePoint3d(1, 6, 4);
    DUx3daDatumCollector* datum = nullptr;
    // EXPECT and not ASSERT, as the latter returns from the function and cannot be used in a
    // constructor.
    EXPECT_OK(Service().CreateDatumTargets(part_.Root(), L"", {util}, datum));
  }

  IKxGdtService& Service() const { return *KxGetInterface<IKxGdtService>(&part_.Database()); }
  Late Point(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  // Looks up the first datum at each call. The tests depend on the fixture's datum being the first
  // in the collection.
  Late Datum() const { return Annotations()(L"Datums")(L"Item", LONG{1}); }
  Late Targets() const { return Datum()(L"DatumTargets"); }
  Late Plane() const {
    return Annotations()(L"CreateAnnotationPlaneDefinition", block_(L"Faces")(L"Item", LONG{2}));
  }
  // Builds a new host collection in the order given; that order pairs points with text positions,
  // planes and sizes.
  Late List(std::initializer_list<Late> items) const {
    const Late list = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(list(L"Add", item).Result());
    }
    return list;
  }
  // A definition in memory of one target at the second work point, on the block's top.
  Late NewDefinition() const {
    // Starts from the existing target's definition, so the target type and label come along from
    // it. The three lists are then replaced by lists of one entry, which keeps their counts equal,
    // as Add requires.
    const Late copy = Targets()(L"Definition")(L"Copy");
    EXPECT_OK(copy.Put(L"TargetPoints", List({second_})));
    EXPECT_OK(copy.Put(L"TextPositions", List({Point(3, 6, 4)})));
    // A plane of its own, which outlives the targets that lie on the made one.
    EXPECT_OK(copy.Put(L"TargetPlanes", List({Plane()})));
    return copy;
  }

  static ZmGePoint3d PointOf(const Late& point) {
    return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
  }

  // The members are initialised in this order, before the constructor's body uses the first one.
  const Late first_ = Document()(L"WorkPoints")(L"AddFixed", Point(1, 1, 4));
  const Late second_ = Document()(L"WorkPoints")(L"AddFixed", Point(3, 1, 4));
};

TEST_F(DatumTargetsTest, ATargetIsNumberedAndEditedAndUndone) {
  EXPECT_EQ(Targets()(L"Type").Integer(), kModelDatumTargetsObject);
  ASSERT_EQ(Targets()(L"Count").Integer(), 1);
  const Late target = Targets()(L"Item", LONG{1});
  EXPECT_EQ(target(L"Type").Integer(), kModelDatumTargetObject);
  EXPECT_EQ(target(L"Index").Integer(), 1);
  EXPECT_TRUE(IsSameObject(target(L"TargetPoint").Object(), first_.Object()));
  EXPECT_THAT(PointOf(target(L"TextPosition")), IsPoint(1, 6, 4));
  EXPECT_TRUE(IsSameObject(target(L"Datum").Object(), Datum().Object()));
  EXPECT_OK(target(L"AnnotationPlane").Result());
  // Item takes a name as well as a number. The text's characters stay valid until the call ends,
  // as the temporary lives to the end of the full expression.
  EXPECT_TRUE(
      IsSameObject(Targets()(L"Item", target(L"Name").Text().c_str()).Object(), target.Object()));

  // Nothing is edited for an index that does not fit.
  EXPECT_HR(target.Put(L"Index", LONG{65537}), E_INVALIDARG);
  EXPECT_HR(target.Put(L"Index", LONG{-1}), E_INVALIDARG);
  EXPECT_EQ(target(L"Index").Integer(), 1);
  ASSERT_OK(target.Put(L"Index", LONG{2}));
  // The new index shows in the targets' definition too, which reads the same target.
  EXPECT_EQ(TargetValues<LONG>(Targets()(L"Definition")(L"TargetIndices")), std::vector<LONG>{2});

  ASSERT_OK(target.Put(L"TargetPoint", second_));
  EXPECT_TRUE(IsSameObject(target(L"TargetPoint").Object(), second_.Object()));
  // An annotation plane is no point, so the target stays where it was.
  EXPECT_HR(target.Put(L"TargetPoint", Plane()), E_INVALIDARG);
  // Undoing goes backwards: first the change of point, then the change of index. The refused puts
  // in between made no steps, so two are enough to return to the start.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_TRUE(IsSameObject(target(L"TargetPoint").Object(), first_.Object()));
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(target(L"Index").Integer(), 1);

  // A point has no area.
  EXPECT_HR(target(L"AreaDiameter").Result(), E_FAIL);
  EXPECT_HR(target(L"AreaWidth").Result(), E_FAIL);

  // The text's position is read at the leader's first node, and moved at its second.
  ASSERT_OK(target.Put(L"TextPosition", Point(2, 7, 4)));
  EXPECT_THAT(PointOf(target(L"TextPosition")), IsPoint(1, 6, 4));
  // A work point is not accepted where a plain point is asked for.
  EXPECT_HR(target.Put(L"TextPosition", first_), E_FAIL);
  ASSERT_OK(target.Put(L"AnnotationPlane", target(L"AnnotationPlane")));
}

// A target at a sketch point leads back to it, so that its datum's definition can be copied.
TEST_F(DatumTargetsTest, ATargetAtASketchPointLeadsBackToIt) {
  const Late sketch =
      Document()(L"Sketches")(L"Add", Document()(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late point = sketch(L"SketchPoints")(L"Add", Late(host_.p)(L"Point2d", 1.0, 1.0));
  // Replacing just the points leaves one text position and one plane, which still match the single
  // sketch point.
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Put(L"TargetPoints", List({point})));
  ASSERT_OK(Targets()(L"Add", definition).Result());
  EXPECT_TRUE(IsSameObject(Targets()(L"Item", LONG{2})(L"TargetPoint").Object(), point.Object()));
  // Copy must find the object behind each target. The copy lists the datum's targets in order, so
  // the work point comes first and the sketch point second.
  const Late copy = Targets()(L"Definition")(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(IsSameObject(copy(L"TargetPoints")(L"Item", LONG{2}).Object(), point.Object()));
}

TEST_F(DatumTargetsTest, ATargetSeenThroughAnOccurrenceIsTheSameTarget) {
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  const Late target = Targets()(L"Item", LONG{1});
  const Late proxy(part_.Wrap<IDispatch>(ModelObjectOf(target.Object()), occurrence));
  // As with other objects seen through an occurrence, the type code is the native one plus 0x70,
  // and the datum reached from the proxy is itself a proxy.
  EXPECT_EQ(proxy(L"Type").Integer(), kModelDatumTargetObject + 0x70);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), target.Object()));
  EXPECT_EQ(proxy(L"Index").Integer(), 1);
  EXPECT_EQ(proxy(L"Datum")(L"Type").Integer(), kModelDatumObject + 0x70);
}

TEST_F(DatumTargetsTest, TheLiveDefinitionReadsTheTargetsAndRenumbersThem) {
  const Late definition = Targets()(L"Definition");
  EXPECT_TRUE(IsSameObject(Targets()(L"Definition").Object(), definition.Object()));
  EXPECT_EQ(definition(L"Type").Integer(), kModelDatumTargetsDefinitionObject);
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), Targets().Object()));
  EXPECT_EQ(definition(L"TargetType").Integer(), kPointDatumTarget);
  EXPECT_EQ(definition(L"DatumLabel").Text(), L"A");
  EXPECT_TRUE(
      IsSameObject(definition(L"TargetPoints")(L"Item", LONG{1}).Object(), first_.Object()));
  EXPECT_EQ(definition(L"TargetPlanes")(L"Count").Integer(), 1);
  EXPECT_THAT(PointOf(definition(L"TextPositions")(L"Item", LONG{1})), IsPoint(1, 6, 4));
  // A live definition allows its indices and label to be changed, but not its points or its target
  // type. The codes differ: replacing the points is not implemented, while changing the type
  // fails.
  EXPECT_HR(definition.Put(L"TargetPoints", List({second_})), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"TargetType", LONG{kCircularAreaDatumTarget}), E_FAIL);
  // The target is a point, so there are no widths to read.
  EXPECT_HR(definition(L"AreaWidths").Result(), E_FAIL);

  // The live definition checks the range at once, and the index stays 1. A definition in memory
  // accepts the same array and is refused later, by Add.
  EXPECT_HR(definition.Put(L"TargetIndices", TargetArray({65537})), E_INVALIDARG);
  EXPECT_EQ(TargetValues<LONG>(definition(L"TargetIndices")), std::vector<LONG>{1});
  ASSERT_OK(definition.Put(L"TargetIndices", TargetArray({7})));
  // The definition's put renumbers the target itself, without an Add.
  EXPECT_EQ(Targets()(L"Item", LONG{1})(L"Index").Integer(), 7);
  // The label belongs to the datum, so a put through the targets' definition renames the datum,
  // and one Undo restores it.
  ASSERT_OK(definition.Put(L"DatumLabel", L"C"));
  EXPECT_EQ(Datum()(L"DatumTargets")(L"Definition")(L"DatumLabel").Text(), L"C");
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(definition(L"DatumLabel").Text(), L"A");
}

TEST_F(DatumTargetsTest, TargetsAreAddedFromADefinitionInMemoryAndDeletedTogether) {
  const Late added = NewDefinition();
  EXPECT_EQ(added(L"Type").Integer(), kModelDatumTargetsDefinitionObject);
  EXPECT_OK(added(L"Parent").Result());
  EXPECT_EQ(added(L"Parent").Object(), nullptr);
  // An index of 0 is accepted and not kept as it is: the target made from it reads 1.
  ASSERT_OK(added.Put(L"TargetIndices", TargetArray({0})));
  ASSERT_OK(Targets()(L"Add", added).Result());
  ASSERT_EQ(Targets()(L"Count").Integer(), 2);
  const Late target = Targets()(L"Item", LONG{2});
  EXPECT_TRUE(IsSameObject(target(L"TargetPoint").Object(), second_.Object()));
  EXPECT_EQ(target(L"Index").Integer(), 1);
  EXPECT_THAT(PointOf(target(L"TextPosition")), IsPoint(3, 6, 4));
  // The live definition of the targets is refused by Add, which wants one in memory. The
  // identifiers' Add differs in this and takes a live one.
  EXPECT_HR(Targets()(L"Add", Targets()(L"Definition")).Result(), E_INVALIDARG);

  ASSERT_OK(Targets()(L"Delete").Result());
  EXPECT_EQ(Targets()(L"Count").Integer(), 0);
  EXPECT_HR(target(L"Index").Result(), E_FAIL);
  // Deleting from an empty collection succeeds and leaves no step to undo, so the single Undo
  // below brings back both targets removed by the first Delete.
  ASSERT_OK(Targets()(L"Delete").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Targets()(L"Count").Integer(), 2);
}

TEST_F(DatumTargetsTest, AreasTakeTheirSizesAsParameters) {
  // The type must be set before the sizes: the copy starts as a point definition, which refuses
  // diameters until it is made circular.
  const Late circles = NewDefinition();
  EXPECT_HR(circles.Put(L"AreaDiameters", TargetSizes({0.5})), E_FAIL);
  ASSERT_OK(circles.Put(L"TargetType", LONG{kCircularAreaDatumTarget}));
  ASSERT_OK(circles.Put(L"AreaDiameters", TargetSizes({0.5})));
  EXPECT_EQ(TargetValues<double>(circles(L"AreaDiameters")), std::vector<double>{0.5});
  // Removing the point target first makes the circle the first item. The definition has its own
  // plane, so it can still be added afterwards.
  ASSERT_OK(Targets()(L"Delete").Result());
  ASSERT_OK(Targets()(L"Add", circles).Result());
  const Late circle = Targets()(L"Item", LONG{1});
  // The size is an object with a Value, not a plain number.
  EXPECT_DOUBLE_EQ(circle(L"AreaDiameter")(L"Value").Number(), 0.5);
  EXPECT_HR(circle(L"AreaWidth").Result(), E_FAIL);

  const Late live = Targets()(L"Definition");
  EXPECT_EQ(live(L"TargetType").Integer(), kCircularAreaDatumTarget);
  // For a circle one value is enough and becomes the diameter; zero is refused and leaves the 0.8
  // in place.
  ASSERT_OK(live(L"SetAreaSize", 0.8).Result());
  EXPECT_EQ(TargetValues<double>(live(L"AreaDiameters")), std::vector<double>{0.8});
  EXPECT_HR(live(L"SetAreaSize", 0.0).Result(), E_INVALIDARG);
  ASSERT_OK(live.Put(L"AreaDiameters", TargetSizes({0.3})));
  // The circle was fetched before the put, so its parameter itself was changed and no new target
  // made.
  EXPECT_DOUBLE_EQ(circle(L"AreaDiameter")(L"Value").Number(), 0.3);

  // A rectangle's second value is a number; a text is refused.
  const Late rectangles = live(L"Copy");
  // The copy carries the size 0.3 from the live definition, though it is about to become a
  // rectangle.
  EXPECT_EQ(TargetValues<double>(rectangles(L"AreaDiameters")), std::vector<double>{0.3});
  // The copied planes lie with the targets deleted below, so the copy gets a plane of its own
  // first.
  ASSERT_OK(rectangles.Put(L"TargetPlanes", List({Plane()})));
  ASSERT_OK(rectangles.Put(L"TargetType", LONG{kRectangularAreaDatumTarget}));
  ASSERT_OK(rectangles.Put(L"AreaWidths", TargetSizes({0.2})));
  ASSERT_OK(rectangles.Put(L"AreaHeights", TargetSizes({0.4})));
  EXPECT_HR(rectangles(L"SetAreaSize", 0.6, L"1").Result(), E_INVALIDARG);
  // The first value is the width and the second the height: 0.6 and 0.7 replace the 0.2 and 0.4
  // put before, and the made rectangle has them.
  ASSERT_OK(rectangles(L"SetAreaSize", 0.6, 0.7).Result());
  EXPECT_EQ(TargetValues<double>(rectangles(L"AreaHeights")), std::vector<double>{0.7});
  ASSERT_OK(Targets()(L"Delete").Result());
  ASSERT_OK(Targets()(L"Add", rectangles).Result());
  const Late rectangle = Targets()(L"Item", LONG{1});
  EXPECT_DOUBLE_EQ(rectangle(L"AreaWidth")(L"Value").Number(), 0.6);
  EXPECT_DOUBLE_EQ(rectangle(L"AreaHeight")(L"Value").Number(), 0.7);
}

// What a definition in memory refuses leaves what it held; what the builder refuses makes
// nothing.
TEST_F(DatumTargetsTest, RefusedValuesAndDefinitionsLeaveEverythingAsItWas) {
  const Late definition = NewDefinition();
  // A single object is not accepted in place of a collection, for points or for text positions;
  // the lists held before are still there afterwards.
  EXPECT_HR(definition.Put(L"TargetPoints", first_), E_FAIL);
  EXPECT_HR(definition.Put(L"TextPositions", Point(1, 1, 1)), E_FAIL);
  EXPECT_TRUE(
      IsSameObject(definition(L"TargetPoints")(L"Item", LONG{1}).Object(), second_.Object()));
  EXPECT_EQ(definition(L"TextPositions")(L"Count").Integer(), 1);

  struct Case {
    const char* what;
    const wchar_t* member;
    // Owns the array, or holds a reference to the collection, so the value outlives the
    // temporaries it was made from.
    CComVariant value;
  } cases[] = {
      {"an index past 65535", L"TargetIndices", TargetArray({65537})},
      {"more points than positions", L"TargetPoints",
       CComVariant(List({first_, second_}).Object())},
  };
  for (const Case& each : cases) {
    // A new definition for each case, so that a bad value from one cannot cause the refusal of the
    // next. The put itself succeeds; counts and ranges are checked when Add builds the targets.
    const Late refused = NewDefinition();
    ASSERT_OK(refused.Put(each.member, each.value)) << each.what;
    EXPECT_HR(Targets()(L"Add", refused).Result(), E_INVALIDARG) << each.what;
  }
  // Two targets with one diameter between them.
  const Late shortSizes = NewDefinition();
  // Points, positions and planes are all lengthened to two, so that the single diameter is the
  // only mismatch.
  ASSERT_OK(shortSizes.Put(L"TargetPoints", List({first_, second_})));
  ASSERT_OK(shortSizes.Put(L"TextPositions", List({Point(3, 6, 4), Point(4, 6, 4)})));
  ASSERT_OK(shortSizes.Put(L"TargetPlanes", List({Plane(), Plane()})));
  ASSERT_OK(shortSizes.Put(L"TargetType", LONG{kCircularAreaDatumTarget}));
  ASSERT_OK(shortSizes.Put(L"AreaDiameters", TargetSizes({0.5})));
  EXPECT_HR(Targets()(L"Add", shortSizes).Result(), E_INVALIDARG);
  // The count is still the fixture's one: a refusal does not leave the first of two targets
  // behind.
  EXPECT_EQ(Targets()(L"Count").Integer(), 1);
  // The refused definition can be completed and used: one target from before and two new ones make
  // three.
  ASSERT_OK(shortSizes.Put(L"AreaDiameters", TargetSizes({0.5, 0.6})));
  ASSERT_OK(Targets()(L"Add", shortSizes).Result());
  EXPECT_EQ(Targets()(L"Count").Integer(), 3);

  // A datum's definition is built the same way: nothing is made of it either.
  const Late datums = Annotations()(L"Datums");
  // Taken from the datum's definition, not from that of its targets. It has to be changed in the
  // same four lists to describe two circles.
  const Late circles = Datum()(L"Definition")(L"Copy");
  ASSERT_OK(circles.Put(L"TargetPoints", List({first_, second_})));
  ASSERT_OK(circles.Put(L"TextPositions", List({Point(3, 6, 4), Point(4, 6, 4)})));
  ASSERT_OK(circles.Put(L"TargetPlanes", List({Plane(), Plane()})));
  ASSERT_OK(circles.Put(L"TargetType", LONG{kCircularAreaDatumTarget}));
  ASSERT_OK(circles.Put(L"AreaDiameters", TargetSizes({0.5})));
  // E is a free label, so a successful Add would make a second datum rather than join A, and the
  // count at the end would show it.
  ASSERT_OK(circles.Put(L"DatumLabel", L"E"));
  EXPECT_HR(datums(L"Add", circles).Result(), E_INVALIDARG);
  // The diameters are now complete, so the refusal below comes from the second index. The first
  // index, 1, is valid, but one bad entry refuses the whole definition.
  ASSERT_OK(circles.Put(L"AreaDiameters", TargetSizes({0.5, 0.6})));
  ASSERT_OK(circles.Put(L"TargetIndices", TargetArray({1, 65537})));
  EXPECT_HR(datums(L"Add", circles).Result(), E_INVALIDARG);
  EXPECT_EQ(datums(L"Count").Integer(), 1);
}

}  // namespace
