/*
 * Tests the scripting interface of drawings laid under a part or an assembly: adding and deleting
 * them, reading layers and blocks, cropping, placing, picking, and seeing them through an
 * occurrence. A test seeds a drawing or uses the fixture's "plan.dwg", creates a definition from
 * the file name, adds it, and compares what late-bound calls return with the seeded records.
 * Placement is changed through the Definition of the added underlay, and Undo shows how many steps
 * a change took. The seeded drawings are shared state outside the fixture, which clears them when
 * a test ends.
 */
#include <algorithm>
#include <functional>
#include <numbers>

#include "apikit/object_support.h"
#include "apikit/transient_values.h"
#include "compmodel/underlays.h"
#include "dwgsvc/geom_object.h"
#include "dwgsvc/seed.h"
#include "geomlib/circ_arc.h"
#include "geomlib/line.h"
#include "geomlib/line_seg.h"
#include "geomlib/plane.h"
#include "idl/assembly/qbind.h"
#include "idl/underlays/dwg.h"
#include "idl/workfeatures/work_planes.h"
#include "idl/workfeatures/work_points.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_safe_array.h"
#include "support/host_test.h"
#include "support/refusals.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A part and the drawing "plan.dwg": a line "L1", a polyline "P1" of a line, a quarter arc and a
// line, and a block reference "R1" that puts the block "Door" (one arc) at (10, 0, 0); the layer
// styles "Walls" and "Doors".
class DwgTest : public PartTest {
 protected:
  // Seeding comes before the test body because CreateDefinition refuses a name that has no seeded
  // drawing, as the first test shows with "other.dwg".
  DwgTest() {
    KxDwgDrawing& drawing = KxSeedDwgDrawing(L"plan.dwg", {L"Walls", L"Doors"});
    auto& root = drawing.Block(KxDwgDrawing::kRootBlock);
    root.push_back(KxDwgLineRecord(L"L1", {0, 0, 0}, {4, 0, 0}));
    // The pieces join end to end: the line ends at (1, 0, 0), the arc about (1, 1, 0) turns from
    // -90 degrees to 0 and ends at (2, 1, 0), and the last line rises to (2, 3, 0). Tests below
    // count on three pieces with the arc second, and on the top at Y 3.
    root.push_back(KxDwgComplexRecord(
        L"P1", KxDwgRecordType::kPolyline,
        {KxDwgLineRecord(L"", {0, 0, 0}, {1, 0, 0}), KxDwgArcRecord(L"", {1, 1, 0}, 1, -kPi / 2, 0),
         KxDwgLineRecord(L"", {2, 1, 0}, {2, 3, 0})}));
    root.push_back(KxDwgBlockReferenceRecord(L"R1", L"Door",
                                             ZmGeMatrix3d::translation(ZmGeVector3d(10, 0, 0))));
    // The arc is stored about the block's own origin. Placed through "R1" it reaches from X 10 to
    // X 11, which gives the range box its largest X.
    drawing.Block(L"Door").push_back(KxDwgArcRecord(L"Swing", {0, 0, 0}, 1, 0, kPi / 2));
  }
  // The seeds are held by KxDwgDrawing and not by the fixture, so without this call a drawing
  // seeded in one test would still be there in the next. It also clears those that test bodies
  // seed.
  ~DwgTest() override { KxDwgDrawing::ForgetAll(); }

  Late Components() const {
    return Late(part_.Script())(L"ReferenceComponents")(L"ImportedComponents");
  }

  // Each call creates a new definition and adds a further underlay of the same drawing. The checks
  // here record a failure without ending the test, so a caller that depends on the result still
  // asserts on what it reads next.
  Late AddPlan() const {
    const Late definition = Components()(L"CreateDefinition", L"plan.dwg");
    EXPECT_OK(definition.Result());
    const Late underlay = Components()(L"Add", definition);
    EXPECT_OK(underlay.Result());
    return underlay;
  }

  // Reads the coordinates out of a transient point object. If the read fails, the failure is
  // recorded and the point is returned as it was constructed.
  static ZmGePoint3d PointOf(const Late& point) {
    ZmGePoint3d value;
    EXPECT_OK(KxReadTransient(point.Object(), value));
    return value;
  }
};

TEST_F(DwgTest, ADrawingIsLaidUnderThePartAndDeletedWithUndo) {
  // The seed is named "plan.dwg", so this also shows that the lookup ignores case.
  const Late definition = Components()(L"CreateDefinition", L"PLAN.DWG");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kImportedDWGComponentDefinitionObject);
  // Before Add there is no underlay that the definition belongs to, and asking for one is a
  // failure, not a null result.
  EXPECT_HR(definition(L"Component").Result(), E_FAIL);
  EXPECT_EQ(definition(L"BodyAction").Integer(), kDWGKeepBodies);
  EXPECT_HR(Components()(L"CreateDefinition", L"other.dwg").Result(), E_INVALIDARG);
  // A drawing that this application saved is translated, and no translator reads one.
  KxSeedDwgDrawing(L"own.dwg").SetSavedByHost(true);
  EXPECT_HR(Components()(L"CreateDefinition", L"own.dwg").Result(), E_FAIL);
  // A BSTR carries its own length. With its dot overwritten the name still has eight characters,
  // though a reader that stops at the null would see just "plan". The name must be refused and not
  // cut short, and the call goes through the typed interface to hand over the string as it is.
  CComBSTR cut(L"plan.dwg");
  cut.m_str[4] = L'\0';
  CComPtr<ImportedComponentDefinition> none;
  EXPECT_HR(Components().As<ImportedComponents>()->CreateDefinition(cut, &none), E_INVALIDARG);

  const Late underlay = Components()(L"Add", definition);
  ASSERT_OK(underlay.Result());
  EXPECT_EQ(underlay(L"Type").Integer(), kImportedDWGComponentObject);
  EXPECT_FALSE(underlay(L"ClassFlag").Flag());
  EXPECT_TRUE(underlay(L"LinkedToFile").Flag());
  EXPECT_EQ(underlay(L"HealthStatus").Integer(), kUpToDateHealth);
  // The collection gives back the same object that Add returned, not a second wrapper of the same
  // underlay.
  EXPECT_EQ(Components()(L"Item", LONG{1}).Object(), underlay.Object());

  // After the deletion the list is empty, and Item 1 gives E_FAIL, where the lists of layers and
  // entities answer a bad index with E_INVALIDARG. A single Undo brings the underlay back, so the
  // deletion is one step.
  ASSERT_OK(underlay(L"Delete").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 0);
  EXPECT_HR(Components()(L"Item", LONG{1}).Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
}

TEST_F(DwgTest, LayersListTheStylesAndKeepTheirVisibility) {
  const Late layers = AddPlan()(L"Layers");
  ASSERT_OK(layers.Result());
  EXPECT_EQ(layers(L"Count").Integer(), 2);
  // A layer is found by name without regard to case, but its Name reads back as it was seeded.
  const Late walls = layers(L"Item", L"walls");
  EXPECT_EQ(walls(L"Name").Text(), L"Walls");
  EXPECT_TRUE(walls(L"Visible").Flag());
  // The same layer object is read before the change, after it and after the undo. It must
  // therefore answer from the current state and not from a value kept when it was fetched.
  ASSERT_OK(walls.Put(L"Visible", false));
  EXPECT_FALSE(walls(L"Visible").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(walls(L"Visible").Flag());
  // Indexes count from 1, so with two layers 0 and 3 lie just outside the range.
  for (const CComVariant& index : {CComVariant(0), CComVariant(3), CComVariant(L"")})
    EXPECT_HR(layers(L"Item", index).Result(), E_INVALIDARG);
}

// Without layer styles the first call fails and later ones give the empty list.
TEST_F(DwgTest, ADrawingWithoutLayersFailsOnce) {
  KxSeedDwgDrawing(L"bare.dwg");
  const Late underlay = Components()(L"Add", Components()(L"CreateDefinition", L"bare.dwg"));
  ASSERT_OK(underlay.Result());
  // The order of these two reads matters. The first one takes the failure, so another read of
  // Layers placed before it would make this check fail.
  EXPECT_HR(underlay(L"Layers").Result(), E_FAIL);
  EXPECT_EQ(underlay(L"Layers")(L"Count").Integer(), 0);
}

TEST_F(DwgTest, TheBlockTreeGivesEachEntityItsGeometry) {
  const Late root = AddPlan()(L"RootBlockDefinition");
  ASSERT_OK(root.Result());
  EXPECT_TRUE(root(L"IsRoot").Flag());
  EXPECT_EQ(root(L"Type").Integer(), kDWGBlockDefinitionObject);
  const Late line = root(L"Lines")(L"Item", LONG{1});
  EXPECT_EQ(line(L"Type").Integer(), kDWGLineObject);
  EXPECT_THAT(PointOf(line(L"StartPoint")), IsPoint(0, 0, 0));
  EXPECT_THAT(PointOf(line(L"EndPoint")), IsPoint(4, 0, 0));
  // The count covers the line, the polyline and the block reference. The polyline's three pieces
  // and the arc inside "Door" are not counted as entities of the root block.
  EXPECT_EQ(root(L"Entities")(L"Count").Integer(), 3);
  EXPECT_HR(root(L"Reserved").Result(), E_FAIL);

  const Late reference = root(L"BlockReferences")(L"Item", L"r1");
  ASSERT_OK(reference.Result());
  const Late door = reference(L"Definition");
  EXPECT_FALSE(door(L"IsRoot").Flag());
  EXPECT_EQ(door(L"Arcs")(L"Count").Integer(), 1);
  const Late swing = door(L"Arcs")(L"Item", LONG{1});
  // An arc reached through a reference names that reference as its parent, and as the very same
  // object that was used to reach it.
  EXPECT_EQ(swing(L"ParentEntity").Object(), reference.Object());
  // The centre is given in the block's own coordinates: it stays at (0, 0, 0) although the
  // reference puts the block at (10, 0, 0).
  EXPECT_THAT(PointOf(swing(L"Center")), IsPoint(0, 0, 0));
  // Asking twice gives the same list object, so scripts can compare lists by identity.
  EXPECT_EQ(root(L"Lines").Object(), root(L"Lines").Object());
  // The root block holds one line, so 0 and 2 are the nearest indexes on either side of the range.
  for (const CComVariant& index : {CComVariant(0), CComVariant(2), CComVariant(L"")})
    EXPECT_HR(root(L"Lines")(L"Item", index).Result(), E_INVALIDARG);
}

TEST_F(DwgTest, APolylineGivesItsPiecesAsSegments) {
  const Late polyline = AddPlan()(L"RootBlockDefinition")(L"Polylines")(L"Item", LONG{1});
  ASSERT_OK(polyline.Result());
  const Late segments = polyline(L"Segments");
  ASSERT_EQ(segments(L"Count").Integer(), 3);
  EXPECT_EQ(segments(L"Item", LONG{1})(L"Type").Integer(), kDWGEntityLineSegmentObject);
  EXPECT_EQ(segments(L"Item", LONG{2})(L"Type").Integer(), kDWGEntityArcSegmentObject);
  // Text that reads as a number serves as an index. Text that does not, such as "second", is a
  // type mismatch in a later test.
  EXPECT_EQ(segments(L"Item", L"3")(L"Type").Integer(), kDWGEntityLineSegmentObject);
  // A segment's parent is the polyline it is a piece of, not the block.
  EXPECT_EQ(segments(L"Item", LONG{2})(L"Parent").Object(), polyline.Object());
  EXPECT_EQ(polyline(L"Entities")(L"Count").Integer(), 3);

  ZmGeCircArc3d arc;
  ASSERT_OK(KxReadTransient(segments(L"Item", LONG{2})(L"Geometry").Object(), arc));
  // The seeded arc runs from -90 degrees to 0, a quarter turn about (1, 1, 0).
  EXPECT_NEAR(arc.sweepAng(), kPi / 2, kTestTolerance);
  EXPECT_THAT(arc.center(), IsPoint(1, 1, 0));
}

// An arc piece keeps its start and turns the positive way to its end, across the zero angle too.
TEST_F(DwgTest, TheSweepOfAnArcSegmentRunsThePositiveWay) {
  // Where the end angle is smaller than the start, a full turn is added to the difference: from
  // 350 to 10 degrees gives 10 - 350 + 360 = 20, and from 180 to 90 gives 270. The plain
  // differences, -340 and -90, would turn the wrong way.
  const struct {
    double start, end, sweep;
  } kCases[] = {
      {0, kPi / 2, kPi / 2},
      {350 * kPi / 180, 10 * kPi / 180, 20 * kPi / 180},
      {kPi, kPi / 2, 3 * kPi / 2},
  };
  for (const auto& item : kCases) {
    // Each round seeds the same name and reads the first polyline, so the new seed has to take the
    // place of the previous one.
    KxDwgDrawing& drawing = KxSeedDwgDrawing(L"arc.dwg", {L"0"});
    drawing.Block(KxDwgDrawing::kRootBlock)
        .push_back(KxDwgComplexRecord(L"P", KxDwgRecordType::kPolyline,
                                      {KxDwgArcRecord(L"", {0, 0, 0}, 2, item.start, item.end)}));
    const Late underlay = Components()(L"Add", Components()(L"CreateDefinition", L"arc.dwg"));
    const Late segment = underlay(L"RootBlockDefinition")(L"Polylines")(
        L"Item", LONG{1})(L"Segments")(L"Item", LONG{1});
    ZmGeCircArc3d arc;
    ASSERT_OK(KxReadTransient(segment(L"Geometry").Object(), arc));
    EXPECT_NEAR(arc.sweepAng(), item.sweep, kTestTolerance);
    // The underlay goes before the next round seeds its drawing again, so no underlay of the
    // earlier arc is left in the part.
    ASSERT_OK(underlay(L"Delete").Result());
  }
}

TEST_F(DwgTest, ACropIsOneStepOfUndo) {
  const Late underlay = AddPlan();
  // With no crop the region is null, and reading it is not an error in itself.
  EXPECT_EQ(underlay(L"CropRegion").Object(), nullptr);
  const CComPtr<Box2d> region = Transient<Box2d>(ZmGeBoundBlock2d{{0, 0}, {5, 5}});
  ASSERT_OK(underlay(L"Crop", region).Result());
  ZmGeBoundBlock2d read;
  ASSERT_OK(KxReadTransient(underlay(L"CropRegion").Object(), read));
  EXPECT_THAT(read.maxPoint, IsPoint(5, 5));
  const CComPtr<ImportedDWGComponent> component = underlay.As<ImportedDWGComponent>();
  // A null region takes the crop away. The typed interface is used here so that a plain null
  // pointer is what arrives.
  ASSERT_OK(component->Crop(nullptr));
  EXPECT_EQ(underlay(L"CropRegion").Object(), nullptr);
  // With no crop left to remove, the same call fails. It must also leave no undo step behind,
  // because the single Undo below has to bring back the region that the call before it removed.
  EXPECT_HR(component->Crop(nullptr), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_NE(underlay(L"CropRegion").Object(), nullptr);
}

// The box covers the drawing as it is placed, block references included. X ends at 11, where the
// door's arc of radius 1 stands about (10, 0, 0), and Y ends at 3, the top of the polyline. An
// entity read on its own, by contrast, stays in its block's coordinates.
TEST_F(DwgTest, TheRangeBoxHoldsTheEntitiesInModelSpace) {
  ZmGeBoundBlock3d box;
  ASSERT_OK(KxReadTransient(AddPlan()(L"RangeBox").Object(), box));
  EXPECT_THAT(box.minPoint, IsPoint(0, -0.0, 0));
  EXPECT_THAT(box.maxPoint, IsPoint(11, 3, 0));
}

// Replacing the drawing detaches what was read of the old one.
TEST_F(DwgTest, ANewDrawingDetachesTheOldBlocks) {
  KxDwgDrawing& other = KxSeedDwgDrawing(L"site.dwg", {L"Site"});
  other.Block(KxDwgDrawing::kRootBlock).push_back(KxDwgPointRecord(L"Peg", {7, 8, 9}));
  const Late underlay = AddPlan();
  // The root and the line are fetched before the drawing is replaced, so that the test holds
  // objects of the old drawing when the new one arrives.
  const Late oldRoot = underlay(L"RootBlockDefinition");
  const Late oldLine = oldRoot(L"Lines")(L"Item", LONG{1});
  ASSERT_OK(underlay.Put(L"Definition", Components()(L"CreateDefinition", L"site.dwg")));
  // The old objects still exist but fail when read. They must not answer with the old values, nor
  // with those of the new drawing.
  EXPECT_HR(oldRoot(L"Lines").Result(), E_FAIL);
  EXPECT_HR(oldLine(L"StartPoint").Result(), E_FAIL);
  const Late peg = underlay(L"RootBlockDefinition")(L"Points")(L"Item", L"peg");
  EXPECT_THAT(PointOf(peg(L"Position")), IsPoint(7, 8, 9));
  // The list of layers is replaced as well: "plan.dwg" has two styles and "site.dwg" has one.
  EXPECT_EQ(underlay(L"Layers")(L"Count").Integer(), 1);
}

// Blocks that insert one another load once each.
TEST_F(DwgTest, BlocksThatInsertOneAnotherLoad) {
  // The root inserts "First", "First" inserts "Second", and "Second" inserts "First" again.
  // Loading that followed references without noting the blocks already met would not end, so the
  // main point is that the last call returns.
  KxDwgDrawing& loop = KxSeedDwgDrawing(L"loop.dwg", {L"0"});
  loop.Block(KxDwgDrawing::kRootBlock).push_back(KxDwgBlockReferenceRecord(L"A", L"First", {}));
  loop.Block(L"First").push_back(KxDwgBlockReferenceRecord(L"B", L"Second", {}));
  loop.Block(L"Second").push_back(KxDwgBlockReferenceRecord(L"C", L"First", {}));
  const Late underlay = Components()(L"Add", Components()(L"CreateDefinition", L"loop.dwg"));
  ASSERT_OK(underlay(L"RootBlockDefinition").Result());
}

TEST_F(DwgTest, APickOfAPieceGivesItsSegment) {
  const Late underlay = AddPlan();
  auto* generator = NodeOf<RDxDwgUnderlayGenerator>(underlay.Object());
  ASSERT_TRUE(generator);
  // Builds a pick from the path of names that leads to the entity, its type, and the piece that
  // was hit. Pieces count from 0, so piece 1 of "P1" is the arc that Segments gives as item 2. A
  // piece of -1 picks the entity as a whole.
  const auto picked = [&](KxDwgGeomPath path, LONG type, LONG piece) {
    const FBxPathedObject pathed(
        RDxFBxDwgUnderlayGeomObject(generator, std::move(path), type, piece));
    CComPtr<IDispatch> object;
    EXPECT_OK(part_.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&object)));
    return Late(object.p);
  };
  EXPECT_EQ(picked({L"P1"}, kDWGEntityArcSegmentObject, 1)(L"Type").Integer(),
            kDWGEntityArcSegmentObject);
  EXPECT_EQ(picked({L"L1"}, kDWGLineObject, -1)(L"Type").Integer(), kDWGLineObject);
  // An entity inside a block is reached by the name of the reference first and then its own name.
  EXPECT_EQ(picked({L"R1", L"Swing"}, kDWGArcObject, -1)(L"Type").Integer(), kDWGArcObject);
}

}  // namespace

namespace {

// A line of the drawing projected into a sketch follows the underlay when it is placed anew.
TEST_F(DwgTest, ASketchProjectsALineOfTheDrawing) {
  const Late underlay = AddPlan();
  const Late script(part_.Script());
  // Work plane 3 is the one whose normal is Z, so the sketch sees the X and Y of the drawing
  // unchanged.
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", LONG{3}));
  ASSERT_OK(sketch.Result());
  const Late line = underlay(L"RootBlockDefinition")(L"Lines")(L"Item", LONG{1});
  const Late image = sketch(L"AddByProjectingEntity", line);
  ASSERT_OK(image.Result());
  EXPECT_THAT(image(L"EndSketchPoint")(L"Geometry").Object(), IsPoint(4, 0));

  const CComPtr<Matrix> moved = Transient<Matrix>(ZmGeMatrix3d::translation(ZmGeVector3d(1, 2, 5)));
  // The line's end goes from (4, 0, 0) to (5, 2, 5). Projection along the sketch's normal drops
  // the 5, which leaves (5, 2) in the sketch without projecting the line anew.
  ASSERT_OK(underlay(L"Definition").Put(L"Transformation", moved));
  EXPECT_THAT(image(L"EndSketchPoint")(L"Geometry").Object(), IsPoint(5, 2));
  // The list of layers is an object of the underlay but not an entity, so there is nothing to
  // project.
  EXPECT_HR(sketch(L"AddByProjectingEntity", underlay(L"Layers")).Result(), E_INVALIDARG);
}

}  // namespace

namespace {

// The placement's planes, axes and origin are work geometry that follows the underlay.
TEST_F(DwgTest, ThePlacementsWorkGeometryFollowsTheUnderlay) {
  const Late underlay = AddPlan();
  const Late definition = underlay(L"Definition");
  // The matrix on the right acts first: the drawing is turned about Z and then moved. The origin
  // therefore lands at (1, 2, 3) and the X axis points along Y. In the other order the origin
  // would be turned as well and land at (-2, 1, 3).
  const CComPtr<Matrix> moved =
      Transient<Matrix>(ZmGeMatrix3d::translation(ZmGeVector3d(1, 2, 3)) *
                        ZmGeMatrix3d::rotation(kPi / 2, ZmGeVector3d::kZAxis));
  ASSERT_OK(definition.Put(L"Transformation", moved));
  EXPECT_THAT(underlay(L"OriginPoint")(L"Point").Object(), IsPoint(1, 2, 3));
  EXPECT_TRUE(underlay(L"XAxis")(L"DependsOnBaseOrDwgGeometry").Flag());
  ZmGeLine3d axis;
  ASSERT_OK(KxReadTransient(underlay(L"XAxis")(L"Line").Object(), axis));
  EXPECT_THAT(axis.direction(), IsPoint(0, 1, 0));
  ZmGePlane plane;
  ASSERT_OK(KxReadTransient(underlay(L"XYPlane")(L"Plane").Object(), plane));
  // A turn about Z leaves the direction of Z as it was, so the XY plane keeps its normal.
  EXPECT_THAT(plane.normal(), IsPoint(0, 0, 1));
  // Setting the transformation is one step, and undoing it puts the work geometry back at the
  // part's origin, where the underlay was first placed.
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(underlay(L"OriginPoint")(L"Point").Object(), IsPoint(0, 0, 0));
}

}  // namespace

namespace {

// A record's geometry is read only as its own kind; a record of another kind fails.
TEST_F(DwgTest, AnEntityOfTheWrongGeometryFails) {
  KxDwgDrawing& drawing = KxSeedDwgDrawing(L"odd.dwg", {L"0"});
  // The record is built as a line and then relabelled, which leaves its type and its geometry in
  // disagreement.
  KxDwgRecord arc = KxDwgLineRecord(L"NotAnArc", {0, 0, 0}, {1, 0, 0});
  arc.type = KxDwgRecordType::kArc;
  drawing.Block(KxDwgDrawing::kRootBlock).push_back(arc);
  const Late underlay = Components()(L"Add", Components()(L"CreateDefinition", L"odd.dwg"));
  const Late odd = underlay(L"RootBlockDefinition")(L"Arcs")(L"Item", LONG{1});
  // The record is listed by its type, so it can be found among the arcs. The mismatch shows when a
  // property needs the geometry.
  ASSERT_OK(odd.Result());
  EXPECT_HR(odd(L"Center").Result(), E_FAIL);
  EXPECT_HR(odd(L"PlaneXAxis").Result(), E_FAIL);
}

TEST_F(DwgTest, IndexesThatNameNothingFail) {
  const Late underlay = AddPlan();
  const Late root = underlay(L"RootBlockDefinition");
  CComSafeArray<BSTR> names(1);
  // The element takes over the new string without a copy, and Detach hands the array to the
  // variant, which frees both when it goes out of scope. The text inside names a real line, so the
  // refusal is due to the array and not to an unknown name.
  names[0] = SysAllocString(L"L1");
  CComVariant array;
  array.vt = VT_ARRAY | VT_BSTR;
  array.parray = names.Detach();
  CComPtr<DWGLine> line;
  EXPECT_HR(root(L"Lines").As<DWGLinesEnumerator>()->get_Item(array, &line), DISP_E_TYPEMISMATCH);
  const Late segments = root(L"Polylines")(L"Item", LONG{1})(L"Segments");
  EXPECT_HR(segments(L"Item", L"second").Result(), DISP_E_TYPEMISMATCH);
  // The polyline has three segments, so 4 is the first index past the end.
  EXPECT_HR(segments(L"Item", LONG{4}).Result(), E_INVALIDARG);

  auto* generator = NodeOf<RDxDwgUnderlayGenerator>(underlay.Object());
  // A pick can name a piece that the polyline does not have, here 9 of three. Looking it up must
  // fail and leave the output null.
  const FBxPathedObject pathed(
      RDxFBxDwgUnderlayGeomObject(generator, {L"P1"}, kDWGEntityArcSegmentObject, 9));
  CComPtr<IDispatch> object;
  EXPECT_HR(part_.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&object)), E_FAIL);
  EXPECT_FALSE(object);
}

// Once the underlay is gone, its definition changes nothing and says so.
TEST_F(DwgTest, ADeletedUnderlaysDefinitionFails) {
  const Late underlay = AddPlan();
  // The definition is fetched while the underlay still exists, so the script holds an object whose
  // underlay is then deleted.
  const Late definition = underlay(L"Definition");
  ASSERT_OK(underlay(L"Delete").Result());
  const CComPtr<Matrix> moved = Transient<Matrix>(ZmGeMatrix3d::translation(ZmGeVector3d(1, 0, 0)));
  EXPECT_HR(definition.Put(L"Transformation", moved), E_FAIL);
  EXPECT_HR(underlay(L"RootBlockDefinition").Result(), E_FAIL);
}

// Breaking the link keeps the underlay and leaves no drawing to read.
TEST_F(DwgTest, BreakingTheLinkDetachesTheDrawing) {
  const Late underlay = AddPlan();
  // The line is fetched before the link is broken. This covers an object already in a script's
  // hands, while the last check covers a fresh read of the root block.
  const Late line = underlay(L"RootBlockDefinition")(L"Lines")(L"Item", LONG{1});
  ASSERT_OK(underlay(L"BreakLinkToFile").Result());
  EXPECT_FALSE(underlay(L"LinkedToFile").Flag());
  // The text names the class and the member that failed and says why, so a script's user can tell
  // a detached drawing from a faulty one.
  ExpectRefusals({
      {"a line of the detached drawing", [&] { return line(L"StartPoint"); }, E_FAIL,
       L"DWGLine.StartPoint failed: the drawing that it was read from is no longer the "
       L"underlay's"},
  });
  EXPECT_HR(underlay(L"RootBlockDefinition").Result(), E_FAIL);
}

}  // namespace

namespace {

// Gives the direction of a work axis, read through its transient line. A failed read is recorded,
// and the direction of the line as constructed is returned.
ZmGeVector3d DirectionOf(const Late& axis) {
  ZmGeLine3d line;
  EXPECT_OK(KxReadTransient(axis(L"Line").Object(), line));
  return line.direction();
}

// On a base plane the drawing's Z axis is the plane's normal, and a rotation turns it about that.
TEST_F(DwgTest, ADrawingStandsOnABasePlaneAndTurnsOnIt) {
  const Late script(part_.Script());
  const Late xz = script(L"WorkPlanes")(L"Item", LONG{2});
  const Late definition = Components()(L"CreateDefinition", L"plan.dwg");
  // The base plane is set before the definition is added, and takes effect when Add places the
  // drawing.
  ASSERT_OK(definition.Put(L"BasePlane", xz));
  const Late underlay = Components()(L"Add", definition);
  ASSERT_OK(underlay.Result());
  // Work plane 2 has its normal along Y, so the drawing's Z axis points along Y.
  EXPECT_THAT(DirectionOf(underlay(L"ZAxis")), IsPoint(0, 1, 0));

  const Late live = underlay(L"Definition");
  // The Definition of the added underlay reads back the base plane that was set on the one passed
  // to Add, as the same object.
  EXPECT_EQ(live(L"BasePlane").Object(), xz.Object());
  EXPECT_HR(live(L"RotationAngle").Result(), S_OK);
  ASSERT_OK(live.Put(L"RotationAngle", L"90 deg"));
  // The turn is a model parameter, which turns the drawing as it changes.
  const Late turn = live(L"RotationAngle");
  EXPECT_EQ(turn(L"Expression").Text(), L"90 deg");
  // The turn is about the normal, which is Y here. By the right-hand rule 90 degrees take X to -Z,
  // and 180 degrees take it to -X.
  EXPECT_THAT(DirectionOf(underlay(L"XAxis")), IsPoint(0, 0, -1));
  ASSERT_OK(turn.Put(L"Expression", L"180 deg"));
  EXPECT_THAT(DirectionOf(underlay(L"XAxis")), IsPoint(-1, 0, 0));
  // The two undos take back the new expression and then the first setting of the angle, which
  // leaves the drawing unturned with its X axis along X.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(DirectionOf(underlay(L"XAxis")), IsPoint(1, 0, 0));

  const CComPtr<Matrix> moved = Transient<Matrix>(ZmGeMatrix3d::translation(ZmGeVector3d(0, 0, 7)));
  // A transformation given outright replaces the placement on the plane: BasePlane becomes null,
  // and the origin goes exactly where the matrix puts it.
  ASSERT_OK(live.Put(L"Transformation", moved));
  EXPECT_EQ(live(L"BasePlane").Object(), nullptr);
  EXPECT_THAT(underlay(L"OriginPoint")(L"Point").Object(), IsPoint(0, 0, 7));

  // The added underlay refuses an object of the wrong kind at once. A definition not yet added
  // accepts it and fails when it is passed to Add, so the place where the error appears differs.
  // The count shows that the failed Add left nothing behind.
  EXPECT_HR(live.Put(L"BasePlane", underlay(L"Layers")), E_INVALIDARG);
  const Late another = Components()(L"CreateDefinition", L"plan.dwg");
  ASSERT_OK(another.Put(L"Origin", underlay(L"Layers")));
  EXPECT_HR(Components()(L"Add", another).Result(), E_INVALIDARG);
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
}

// A drawing stands on a flat face, a planar sketch or a circle of a sketch, at a vertex, a point
// of a sketch or a place on an edge or a face that an intent names, and follows what it stands on.
TEST_F(DwgTest, ADrawingStandsOnFacesSketchesAndTheirPointsAndFollowsThem) {
  const Late script(part_.Script());
  // The block is 1 high, so its top face lies at Z 1. The face, edge and vertex indexes used below
  // rely on the order in which the body lists its parts.
  RDxBody* block = AddBlock(part_, 4, 2, 1);
  const Late top(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]));
  const Late front(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[2]));
  // The corner and the middle of the edge are read from the body at each use, because SetShape
  // gives it a new shape. Values stored before that would be out of date.
  const auto corner = [&] { return *PartsOf<MIxVERTEX>(block)[5].Point(); };
  const auto middleOfEdge = [&] { return PartsOf<MIxEDGE>(block)[0].Curve()->midPoint(); };
  const Late vertex(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[5]));
  const Late underlay = AddPlan();
  const Late live = underlay(L"Definition");
  const auto origin = [&] { return PointOf(underlay(L"OriginPoint")(L"Point")); };

  ASSERT_OK(live(L"SetBasePlaneAndOrigin", top, vertex).Result());
  EXPECT_EQ(live(L"BasePlane")(L"Type").Integer(), kFaceObject);
  EXPECT_EQ(live(L"Origin")(L"Type").Integer(), kVertexObject);
  EXPECT_THAT(DirectionOf(underlay(L"ZAxis")), IsPoint(0, 0, 1));
  EXPECT_THAT(origin(), IsPoint(corner().x, corner().y, 1));
  // The height goes from 1 to 5 and the corner moves with the new width and depth. The drawing has
  // to follow both the face and the vertex without being placed again.
  part_.Edit([&] { block->SetShape(MIxMakeBlock({6, 3, 5})); });
  EXPECT_THAT(origin(), IsPoint(corner().x, corner().y, 5));

  // A place on an edge is kept as a fraction of its length; one on a face, by the face.
  const Late edge(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(block)[0]));
  ASSERT_OK(live.Put(L"Origin", script(L"CreateGeometryIntent", edge, 0.5)));
  // X and Y come from the middle of the edge, but Z is that of the top face: the origin is brought
  // onto the base plane, which here is 5 high.
  EXPECT_THAT(origin(), IsPoint(middleOfEdge().x, middleOfEdge().y, 5));
  part_.Edit([&] { block->SetShape(MIxMakeBlock({8, 3, 5})); });
  EXPECT_THAT(origin(), IsPoint(middleOfEdge().x, middleOfEdge().y, 5));
  // The point (1, 0, 2) lies on the front face at height 2. Brought onto the top face it becomes
  // (1, 0, 5).
  const Late onFront =
      script(L"CreateGeometryIntent", front, Late(Transient<Point>(ZmGePoint3d(1, 0, 2)).p));
  ASSERT_OK(live.Put(L"Origin", onFront));
  // Origin reads back as the face that the intent refers to, not as the intent.
  EXPECT_EQ(live(L"Origin")(L"Type").Integer(), kFaceObject);
  EXPECT_THAT(origin(), IsPoint(1, 0, 5));

  // On a sketch, or a circle of it, which stands for the sketch, at one of its points.
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", LONG{2}));
  const Late point = sketch(L"SketchPoints")(L"Add", Transient<Point2d>(ZmGePoint2d(2, 3)).p);
  const Late circle =
      sketch(L"SketchCircles")(L"AddByCenterRadius", Transient<Point2d>(ZmGePoint2d(1, 1)).p, 1.0);
  // Both are set in one call, which makes one step of undo. The second Undo below relies on that.
  ASSERT_OK(live(L"SetBasePlaneAndOrigin", circle, point).Result());
  EXPECT_EQ(live(L"BasePlane").Object(), sketch.Object());
  EXPECT_EQ(live(L"Origin").Object(), point.Object());
  // The sketch's normal may point either way along Y, so the size of the component is compared and
  // not its sign.
  EXPECT_NEAR(std::abs(DirectionOf(underlay(L"ZAxis")).y), 1, 1e-12);
  const ZmGePoint3d before = origin();
  ASSERT_OK(point(L"MoveTo", Transient<Point2d>(ZmGePoint2d(5, 3)).p).Result());
  // The point moves from (2, 3) to (5, 3) in the sketch. The distance of 3 is checked and not a
  // position, so the test does not depend on how the sketch's axes lie in the part.
  EXPECT_NEAR(origin().distanceTo(before), 3, 1e-9);
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(origin(), IsPoint(before));
  // The first Undo took back the move of the point. This one takes back the base plane and origin
  // together, so the drawing stands on the block's top face again with its origin taken from the
  // front face.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"BasePlane")(L"Type").Integer(), kFaceObject);

  // A curved face gives nothing to stand on, and a place off a sketch circle is no place on it;
  // nothing changes.
  const std::vector<MIxFACE> drum = PartsOf<MIxFACE>(AddSolid(part_, MIxMakeCylinder({}, 2, 5)));
  // A cylinder has flat ends and one curved side, and the side is the face that gives no plane.
  // The iterator points into the vector of faces, which is why that vector is kept in a variable.
  const auto round = std::ranges::find_if(drum, [](const MIxFACE& face) { return !face.Plane(); });
  ASSERT_NE(round, drum.end());
  const Late side(ObjectOf<IDispatch>(part_, *round));
  EXPECT_HR(live.Put(L"BasePlane", side), E_INVALIDARG);
  const Late offCircle =
      script(L"CreateGeometryIntent", circle, Late(Transient<Point>(ZmGePoint3d(9, 9, 9)).p));
  // The intent itself is refused, because (9, 9, 9) is not on the circle. The origin set earlier
  // therefore stays.
  EXPECT_HR(offCircle.Result(), E_INVALIDARG);
  EXPECT_EQ(live(L"Origin")(L"Type").Integer(), kFaceObject);

  // A definition not yet added stands the new drawing the same way.
  const Late definition = Components()(L"CreateDefinition", L"plan.dwg");
  ASSERT_OK(definition(L"SetBasePlaneAndOrigin", top, vertex).Result());
  const Late second = Components()(L"Add", definition);
  ASSERT_OK(second.Result());
  EXPECT_EQ(second(L"Definition")(L"BasePlane")(L"Type").Integer(), kFaceObject);
  EXPECT_THAT(PointOf(second(L"OriginPoint")(L"Point")), IsPoint(corner().x, corner().y, 5));
  // One whose base plane gives nothing to stand on adds nothing.
  const Late curved = Components()(L"CreateDefinition", L"plan.dwg");
  // The definition takes the curved face without complaint, and the refusal comes with Add. The
  // count stays at 2, for the first underlay and the second one.
  ASSERT_OK(curved(L"SetBasePlaneAndOrigin", side, vertex).Result());
  EXPECT_HR(Components()(L"Add", curved).Result(), E_INVALIDARG);
  EXPECT_EQ(Components()(L"Count").Integer(), 2);
}

}  // namespace

namespace {

// On a base plane the arc's centre that locates the drawing lies at the plane's origin.
TEST_F(DwgTest, AnArcLocatesTheDrawingOnItsBasePlane) {
  const Late script(part_.Script());
  const Late underlay = AddPlan();
  const Late live = underlay(L"Definition");
  // Work plane 3 has its normal along Z, so the drawing stays flat in X and Y and the shift below
  // is along X alone.
  ASSERT_OK(live.Put(L"BasePlane", script(L"WorkPlanes")(L"Item", LONG{3})));
  const Late root = underlay(L"RootBlockDefinition");
  const Late swing =
      root(L"BlockReferences")(L"Item", LONG{1})(L"Definition")(L"Arcs")(L"Item", LONG{1});
  // Through "R1" the arc's centre lies at (10, 0, 0) in the model. Bringing it to the plane's
  // origin moves the whole drawing by -10 along X, and the range box from X 0 to 11 becomes X -10
  // to 1.
  ASSERT_OK(live.Put(L"LocateEntity", swing));
  EXPECT_EQ(live(L"LocateEntity").Object(), swing.Object());
  const Late line = root(L"Lines")(L"Item", LONG{1});
  // A line has no centre to locate the drawing by and is refused. The box is read after this, so
  // it also shows that the refusal left the arc in force.
  EXPECT_HR(live.Put(L"LocateEntity", line), E_INVALIDARG);
  ZmGeBoundBlock3d box;
  ASSERT_OK(KxReadTransient(underlay(L"RangeBox").Object(), box));
  EXPECT_THAT(box.minPoint, IsPoint(-10, 0, 0));
  EXPECT_THAT(box.maxPoint, IsPoint(1, 3, 0));
}

}  // namespace

namespace {

// A generic wrapper of a spline stands for nothing that the model can refer to.
TEST_F(DwgTest, AGenericSplineIsNoEntityOfTheModel) {
  // The seed has to come before AddPlan, which creates its definition from the same name.
  KxDwgDrawing& drawing = KxSeedDwgDrawing(L"plan.dwg", {L"Walls"});
  drawing.Block(KxDwgDrawing::kRootBlock)
      .push_back(KxDwgSplineRecord(L"S1", {{1, 0, 0}, {2, 1, 0}, {3, 0, 0}}));
  const Late entities = AddPlan()(L"RootBlockDefinition")(L"Entities");
  // The spline is taken from the list of entities of mixed kinds and not from Splines, since the
  // wrapper that this list gives is the one under test. It was pushed last, so the count is its
  // index.
  const Late spline = entities(L"Item", entities(L"Count").Integer());
  ASSERT_EQ(spline(L"Name").Text(), L"S1");
  const Late halves =
      Late(part_.Collection<qBindDefinitions>(&_IKxCalvoraPvtFactory::GetqBindDefinitions).p);
  ExpectRefusals({
      {"a half on a spline", [&] { return halves(L"AddFlushDefinition", spline, 0.0); }, E_FAIL,
       L"qBindDefinitions.AddFlushDefinition failed: entity is of the wrong kind (an entity of a "
       L"drawing that is no point, arc, elliptical arc or line stands for nothing in the model)"},
  });
}

// Through an occurrence the kinds answer their twins' types; only splines and segments move into
// the occurrence's space.
TEST_F(DwgTest, ThroughAnOccurrenceOnlySplinesAndSegmentsMove) {
  KxDwgDrawing& drawing = KxSeedDwgDrawing(L"plan.dwg", {L"Walls"});
  auto& records = drawing.Block(KxDwgDrawing::kRootBlock);
  records.push_back(KxDwgLineRecord(L"L1", {0, 0, 0}, {4, 0, 0}));
  records.push_back(KxDwgSplineRecord(L"S1", {{1, 0, 0}, {2, 1, 0}, {3, 0, 0}}));
  records.push_back(KxDwgComplexRecord(L"P1", KxDwgRecordType::kPolyline2D,
                                       {KxDwgLineRecord(L"", {0, 0, 0}, {1, 0, 0})}));
  const Late underlay = AddPlan();
  CComPtr<IDispatch> descriptor;
  // With no descriptor to give, the call answers S_FALSE and a null pointer, which is a success
  // code and not a failure.
  EXPECT_HR(underlay.As<ImportedDWGComponent>()->get_ReferencedFileDescriptor(&descriptor),
            S_FALSE);
  EXPECT_FALSE(descriptor);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 5);
  // The occurrence stands 5 up in the assembly, so a value moved into its space has 5 added to its
  // Z.
  const Late proxy(
      part_.Wrap<IDispatch>(NodeOf<RDxDwgUnderlayGenerator>(underlay.Object()), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kImportedDWGComponentProxyObject);
  const Late root = proxy(L"RootBlockDefinition");
  const Late line = root(L"Lines")(L"Item", LONG{1});
  EXPECT_EQ(line(L"Type").Integer(), kDWGLineProxyObject);
  // The line's end stays at (4, 0, 0), although the line is of the proxy type. The spline's start
  // below goes from (1, 0, 0) to (1, 0, 5), and the end of the polyline's segment does the same.
  EXPECT_THAT(PointOf(line(L"EndPoint")), IsPoint(4, 0, 0));
  // The parent of a line seen through the occurrence is the underlay in the part, not its proxy,
  // and the line gives no native object.
  EXPECT_EQ(line(L"Parent").Object(), underlay.Object());
  EXPECT_HR(line(L"NativeObject").Result(), E_FAIL);
  EXPECT_THAT(PointOf(root(L"Splines")(L"Item", LONG{1})(L"StartPoint")), IsPoint(1, 0, 5));
  const Late polyline = root(L"Polylines2D")(L"Item", LONG{1});
  EXPECT_EQ(polyline(L"Type").Integer(), kDWGPolyline2DProxyObject);
  // The proxy of a 2D polyline has its own type and does not answer to the plain polyline's
  // interface.
  EXPECT_FALSE(polyline.As<DWGPolyline>());
  ZmGeLineSeg3d segment;
  ASSERT_OK(
      KxReadTransient(polyline(L"Segments")(L"Item", LONG{1})(L"Geometry").Object(), segment));
  EXPECT_THAT(segment.endPoint(), IsPoint(1, 0, 5));
}

// Through an occurrence, what a drawing stands on is shown as that occurrence shows it.
TEST_F(DwgTest, ThroughAnOccurrenceTheBasePlaneAndOriginAreSeenInIt) {
  const Late script(part_.Script());
  RDxBody* block = AddBlock(part_, 4, 2, 1);
  const Late top(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]));
  const Late vertex(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[5]));
  const Late xz = script(L"WorkPlanes")(L"Item", LONG{2});
  const Late centre = script(L"WorkPoints")(L"Item", LONG{1});
  const Late underlay = AddPlan();
  const Late live = underlay(L"Definition");
  ASSERT_OK(live(L"SetBasePlaneAndOrigin", xz, centre).Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 5);
  // This definition is taken through the occurrence once and kept. It is read again after the
  // placement changes below, so it has to show the new state.
  const Late seen = Late(part_.Wrap<IDispatch>(NodeOf<RDxDwgUnderlayGenerator>(underlay.Object()),
                                               occurrence))(L"Definition");
  const Late plane = seen(L"BasePlane");
  EXPECT_EQ(plane(L"Type").Integer(), kWorkPlaneProxyObject);
  // The proxy leads back to the very work plane that was set in the part.
  EXPECT_EQ(plane(L"NativeObject").Object(), xz.Object());
  const Late point = seen(L"Origin");
  EXPECT_EQ(point(L"Type").Integer(), kWorkPointProxyObject);
  EXPECT_EQ(point(L"NativeObject").Object(), centre.Object());

  // The block's top and corner are at height 1 in the part, 6 in the assembly.
  ASSERT_OK(live(L"SetBasePlaneAndOrigin", top, vertex).Result());
  EXPECT_EQ(live(L"BasePlane")(L"Type").Integer(), kFaceObject);
  EXPECT_NEAR(PointOf(live(L"Origin")(L"Point")).z, 1, 1e-12);
  // The occurrence adds its 5 to the height of 1, for the vertex here and for the face's root
  // point below.
  EXPECT_NEAR(PointOf(seen(L"Origin")(L"Point")).z, 6, 1e-12);
  EXPECT_NEAR(PointOf(seen(L"BasePlane")(L"Geometry")(L"RootPoint")).z, 6, 1e-12);
}

}  // namespace

namespace {

// In an assembly the drawing keeps its transformation and body action, but takes no base plane,
// origin, entity or turn of its own.
TEST_F(DwgTest, InAnAssemblyOnlyTheTransformationAndBodyActionChange) {
  const TestDocument assembly = NewAssembly();
  const Late script(assembly.Script());
  const Late components = script(L"ReferenceComponents")(L"ImportedComponents");
  const Late underlay = components(L"Add", components(L"CreateDefinition", L"plan.dwg"));
  ASSERT_OK(underlay.Result());
  const Late live = underlay(L"Definition");
  const Late plane = script(L"WorkPlanes")(L"Item", LONG{3});
  const Late origin = script(L"WorkPoints")(L"Item", LONG{1});
  // The arc is an entity that a part's underlay would accept, so the refusal below comes from the
  // assembly and not from the kind of entity.
  const Late swing = underlay(L"RootBlockDefinition")(L"BlockReferences")(
      L"Item", LONG{1})(L"Definition")(L"Arcs")(L"Item", LONG{1});
  EXPECT_HR(live.Put(L"BasePlane", plane), E_FAIL);
  EXPECT_HR(live.Put(L"Origin", origin), E_FAIL);
  EXPECT_HR(live.Put(L"LocateEntity", swing), E_FAIL);
  EXPECT_HR(live.Put(L"PlanarOrigin", Transient<Point2d>(ZmGePoint2d(10, 0))), E_FAIL);
  EXPECT_HR(live.Put(L"RotationAngle", L"90 deg"), E_FAIL);
  // The refused settings must leave no trace, so there is still no base plane.
  EXPECT_EQ(live(L"BasePlane").Object(), nullptr);

  ASSERT_OK(live.Put(L"BodyAction", LONG{kDWGNewBodies}));
  EXPECT_EQ(live(L"BodyAction").Integer(), kDWGNewBodies);
  // Set together in one call, the same plane and origin are accepted, and the plane reads back.
  // Put one at a time above, they failed.
  ASSERT_OK(live(L"SetBasePlaneAndOrigin", plane, origin).Result());
  EXPECT_EQ(live(L"BasePlane").Object(), plane.Object());
  const CComPtr<Matrix> moved = Transient<Matrix>(ZmGeMatrix3d::translation(ZmGeVector3d(0, 0, 7)));
  // The transformation is set after the base plane, and the origin lies exactly where the matrix
  // puts it.
  ASSERT_OK(live.Put(L"Transformation", moved));
  EXPECT_THAT(underlay(L"OriginPoint")(L"Point").Object(), IsPoint(0, 0, 7));
}

}  // namespace

namespace {

// A proxy entity is picked by one of its pieces, never as a whole.
TEST_F(DwgTest, AProxyEntityIsPickedByItsPiecesOnly) {
  KxDwgDrawing& drawing = KxSeedDwgDrawing(L"proxy.dwg", {L"0"});
  drawing.Block(KxDwgDrawing::kRootBlock)
      .push_back(KxDwgComplexRecord(L"X1", KxDwgRecordType::kPloxSupportedProxy,
                                    {KxDwgLineRecord(L"", {0, 0, 0}, {1, 0, 0})}));
  const Late underlay = Components()(L"Add", Components()(L"CreateDefinition", L"proxy.dwg"));
  ASSERT_OK(underlay.Result());
  auto* generator = NodeOf<RDxDwgUnderlayGenerator>(underlay.Object());
  ASSERT_TRUE(generator);
  // The result code is returned and not checked here, because one of the two picks is meant to
  // fail.
  const auto pick = [&](LONG piece, CComPtr<IDispatch>& object) {
    const FBxPathedObject pathed(
        RDxFBxDwgUnderlayGeomObject(generator, {L"X1"}, kDWGPloxSupportedProxyObject, piece));
    return part_.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&object));
  };
  CComPtr<IDispatch> segment;
  // Piece 0 is the line inside the proxy entity, and it comes back as a line segment.
  ASSERT_OK(pick(0, segment));
  EXPECT_EQ(Late(segment.p)(L"Type").Integer(), kDWGEntityLineSegmentObject);
  CComPtr<IDispatch> whole;
  // A piece of -1 stands for the entity as a whole, which works for a line or an arc but fails for
  // this kind. The output stays null.
  EXPECT_HR(pick(-1, whole), E_FAIL);
  EXPECT_EQ(whole, nullptr);
}

}  // namespace

namespace {

// A block reference re-paths an entity of the block it inserts, and no entity of another
// underlay of the same drawing.
TEST_F(DwgTest, ABlockReferenceTakesOnlyEntitiesOfItsOwnDrawing) {
  const Late first = AddPlan();
  // Both underlays come from the same drawing, so their arcs have equal names and paths. Telling
  // them apart takes the underlay that each belongs to.
  const Late second = AddPlan();
  const Late reference = first(L"RootBlockDefinition")(L"BlockReferences")(L"Item", LONG{1});
  const Late own = reference(L"Definition")(L"Arcs")(L"Item", LONG{1});
  const Late other = second(L"RootBlockDefinition")(L"BlockReferences")(
      L"Item", LONG{1})(L"Definition")(L"Arcs")(L"Item", LONG{1});
  // Reads the path of names that an entity's object carries. An object that is no pick of a
  // drawing underlay gives an empty path.
  const auto pathOf = [](const Late& entity) {
    FBxPathedObject pathed;
    EXPECT_OK(CComQIPtr<_IKxObjectSupport>(entity.Object())->GetPathedObject(&pathed));
    const auto* pick = dynamic_cast<const RDxFBxDwgUnderlayGeomObject*>(pathed.Object());
    return pick ? pick->GetGeomPath() : KxDwgGeomPath();
  };
  const KxDwgGeomPath before = pathOf(other);
  EXPECT_HR(reference(L"GetEntityInReference", other).Result(), E_FAIL);
  // The refused call must not have changed the path of the entity it was given.
  EXPECT_EQ(pathOf(other), before);
  // The entity's own reference returns the same object, with a path that runs through the
  // reference to the arc.
  EXPECT_EQ(reference(L"GetEntityInReference", own).Object(), own.Object());
  EXPECT_EQ(pathOf(own), (KxDwgGeomPath{L"R1", L"Swing"}));
  // The underlay is not an entity inside a block, so it is refused like the foreign arc.
  EXPECT_HR(reference(L"GetEntityInReference", first).Result(), E_FAIL);
}

}  // namespace

namespace {

// What an edit of the placement replaces goes with the edit, and its undo brings it back: a
// thousand edits leave the part's nodes and parameters as the first left them.
TEST_F(DwgTest, RepeatedPlacementEditsLeaveNothingBehind) {
  const Late script(part_.Script());
  RDxBody* block = AddBlock(part_, 4, 2, 1);
  const Late top(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[1]));
  const Late front(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block)[2]));
  const Late edge(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(block)[0]));
  const Late underlay = AddPlan();
  const Late live = underlay(L"Definition");
  // Counts the nodes of the part and its model parameters. A replaced turn, plane or origin that
  // stayed behind would raise one of the two.
  const auto counts = [&] {
    return std::pair(part_.Fragment().GetNodes().size(),
                     script(L"Parameters")(L"ModelParameters")(L"Count").Integer());
  };
  // The edits choose their value by whether the round is odd or even, so two rounds in a row
  // differ and each has something to replace.
  const struct {
    const char* edit;
    std::function<HRESULT(int)> apply;
  } kEdits[] = {
      {"turn",
       [&](int round) { return live.Put(L"RotationAngle", round % 2 ? L"30 deg" : L"0.5"); }},
      {"base plane", [&](int round) { return live.Put(L"BasePlane", round % 2 ? top : front); }},
      {"origin on an edge",
       [&](int round) {
         return live.Put(L"Origin", script(L"CreateGeometryIntent", edge, round % 2 ? 0.5 : 0.25));
       }},
      {"origin on a face",
       [&](int round) {
         // The point lies at X 1 or 2 on the front face, at half the block's height of 1.
         const Late at(Transient<Point>(ZmGePoint3d(1 + round % 2, 0, 0.5)).p);
         return live.Put(L"Origin", script(L"CreateGeometryIntent", front, at));
       }},
      {"both",
       [&](int round) {
         const Late corner(ObjectOf<IDispatch>(part_, PartsOf<MIxVERTEX>(block)[round % 2]));
         return live(L"SetBasePlaneAndOrigin", top, corner).Result();
       }},
  };
  for (const auto& [edit, apply] : kEdits) {
    // The first edit may add what the placement needs from then on, such as a parameter for the
    // turn, so the counts to compare with are taken after it. Each kind of edit starts from the
    // placement that the previous kind left.
    ASSERT_OK(apply(0)) << edit;
    const auto first = counts();
    // With round 0 above, this makes a thousand edits. The last is round 999, an odd one.
    for (int round = 1; round < 1000; ++round)
      ASSERT_OK(apply(round)) << edit;
    EXPECT_EQ(counts(), first) << edit;
    const ZmGePoint3d origin = PointOf(underlay(L"OriginPoint")(L"Point"));
    // Round 0 is even and so differs from round 999, which makes this a real change to undo. Undo
    // must then restore both the counts and the origin that was read just before.
    ASSERT_OK(apply(0)) << edit;
    ASSERT_OK(part_->Undo());
    EXPECT_EQ(counts(), first) << edit;
    EXPECT_THAT(PointOf(underlay(L"OriginPoint")(L"Point")), IsPoint(origin)) << edit;
  }
}

}  // namespace
