#include <cmath>
#include <numbers>

#include <algorithm>

#include "features/feature_test.h"
#include "features/sheetmetal/flange_widths_scene.h"
#include "features/sheetmetal/flanged_part_test.h"
#include "idl/collections.h"
#include "idl/features/extents.h"
#include "idl/features/sheetmetal/edge_set.h"
#include "idl/features/sheetmetal/flange.h"
#include "idl/features/sheetmetal/height_extents.h"
#include "idl/features/sheetmetal/width_extents.h"
#include "idl/mass.h"
#include "idl/parameters/units.h"
#include "objstore/database.h"

namespace {

constexpr double kDefinitionTolerance = 1e-6;

// A sheet-metal part of 1 mm sheet with a bend radius of 2 mm and a face of a 10 by 5 cm
// rectangle whose corner is at the origin; flanges stand on the top edges of its ends.
class FlangeDefinitionTest : public FlangedPartTest {
 protected:
  double Volume() const { return part_(L"MassProperties")(L"Volume").Number(); }

  Late EdgesOf(std::initializer_list<Late> edges) const {
    const Late collection = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    for (const Late& edge : edges) {
      EXPECT_OK(collection(L"Add", edge).Result());
    }
    return collection;
  }

  Late NewDefinition(std::initializer_list<Late> edges) const {
    return Flanges()(L"CreateFlangeDefinition", EdgesOf(edges), L"90 deg", 2.5);
  }

  // A flange of 90 degrees and 2.5 cm on the top edge at x = 10, and its live definition.
  Late AddFlange() const { return Flanges()(L"Add", NewDefinition({right_})); }

  const Late right_ = TopEdge(10);
  const Late left_ = TopEdge(0);
};

TEST_F(FlangeDefinitionTest, LiveDefinitionReadsTheFlange) {
  const Late flange = AddFlange();
  ASSERT_OK(flange.Result());
  const Late definition = flange(L"Definition");
  ASSERT_OK(definition.Result());
  EXPECT_TRUE(IsSameObject(definition.Object(), flange(L"Definition").Object()));
  EXPECT_EQ(definition(L"Type").Integer(), kFlangeDefinitionObject);
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), flange.Object()));
  const CComVariant angle = definition(L"FlangeAngle").Value();
  ASSERT_EQ(angle.vt, VT_DISPATCH);
  EXPECT_NEAR(Late(angle.pdispVal)(L"Value").Number(), std::numbers::pi / 2, kDefinitionTolerance);
  EXPECT_NEAR(definition(L"BendRadius")(L"Value").Number(), 0.2, kDefinitionTolerance);
  EXPECT_NEAR(definition(L"GapSize")(L"Value").Number(), 0.1, kDefinitionTolerance);
  EXPECT_TRUE(definition(L"AutoMiter").Flag());
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12501);
  EXPECT_EQ(definition(L"BendPositionKind").Integer(), 0x1EE01);
  EXPECT_EQ(definition(L"BendPositionSide").Integer(), 0x302);
  EXPECT_EQ(definition(L"HeightExtentType").Integer(), kDistanceHeightExtent);
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kEdgeWidthExtent);
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 1);
  EXPECT_EQ(definition(L"EdgeSet", 1)(L"ExtentType").Integer(), kEdgeWidthExtent);
  EXPECT_EQ(definition(L"EdgeSet", 1)(L"Type").Integer(), kFlangeEdgeSetObject);
  EXPECT_EQ(definition(L"EdgeSet", 0).Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"EdgeSet", 2).Result(), E_INVALIDARG);
  EXPECT_FALSE(definition(L"BendPositionReference").Object());

  const Late width = definition(L"WidthExtent");
  ASSERT_OK(width.Result());
  EXPECT_EQ(width(L"Type").Integer(), kEdgeWidthExtentObject);
  EXPECT_TRUE(IsSameObject(width.Object(), definition(L"WidthExtent").Object()));
  EXPECT_TRUE(IsSameObject(width(L"Edges")(L"Item", 1).Object(), right_.Object()));
  EXPECT_TRUE(IsSameObject(width(L"Parent").Object(), flange.Object()));
}

// Each edit is one step of undo; what the checks refuse changes nothing.
TEST_F(FlangeDefinitionTest, LiveEditsChangeTheFlangeAndUndo) {
  const Late definition = AddFlange()(L"Definition");
  ASSERT_OK(definition.Put(L"FlangeAngle", L"45 deg"));
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 4, 5), kDefinitionTolerance);
  EXPECT_EQ(definition.Put(L"FlangeAngle", L"180 deg"), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"BendRadius", 0.0), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"BendPositionSide", LONG{0x303}), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);
  ASSERT_OK(
      definition(L"SetDistanceHeightExtent", L"3 cm", LONG{kDefaultExtentDirection}, LONG{0x12701})
          .Result());
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 4, 5, 3), kDefinitionTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 5), kDefinitionTolerance);
  EXPECT_NEAR(definition(L"FlangeAngle")(L"Value").Number(), std::numbers::pi / 2,
              kDefinitionTolerance);

  ASSERT_OK(definition.Put(L"BendPositionKind", LONG{0x1EE02}));
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x1250A);
  ASSERT_OK(definition(L"SetBendPosition", LONG{0x1EE03}).Result());
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12502);
  EXPECT_EQ(definition(L"SetBendPosition", LONG{0x1EE04}).Result(), E_INVALIDARG);
}

// Without a height, a definition rises 25 mm in a document of millimetres and 1 in in one of
// inches; a height given as a bare number keeps its number there.
TEST_F(FlangeDefinitionTest, DefaultHeightFollowsTheDocumentsUnit) {
  const auto heightOf = [&](const Late& definition) {
    const Late flange = Flanges()(L"Add", definition);
    EXPECT_OK(flange.Result());
    const double height = flange(L"Definition")(L"HeightExtent")(L"Distance")(L"Value").Number();
    EXPECT_OK(flange(L"ApplyThreeFlagOperation", false, false, false).Result());
    return height;
  };
  const auto withoutHeight = [&] {
    return Flanges()(L"CreateFlangeDefinitionEx", EdgesOf({right_}), LONG{0x1EE01}, L"90 deg",
                     LONG{0x302});
  };
  const Late units = part_(L"UnitsOfMeasure");
  ASSERT_OK(units.Put(L"LengthUnits", LONG{kMillimeterUnit}));
  EXPECT_NEAR(heightOf(withoutHeight()), 2.5, kDefinitionTolerance);
  EXPECT_NEAR(heightOf(Flanges()(L"CreateFlangeDefinition", EdgesOf({right_}), L"90 deg", 1.0)),
              1.0, kDefinitionTolerance);
  ASSERT_OK(units.Put(L"LengthUnits", LONG{kInchUnit}));
  EXPECT_NEAR(heightOf(withoutHeight()), 2.54, kDefinitionTolerance);
  EXPECT_NEAR(heightOf(Flanges()(L"CreateFlangeDefinition", EdgesOf({right_}), L"90 deg", 2.0)),
              2.0, kDefinitionTolerance);
}

// The height extents read the flange's height, and set its direction and datum; a held one
// answers those two after the height has become of another kind, but not its distance.
TEST_F(FlangeDefinitionTest, HeightExtentsReadAndSetTheHeight) {
  const Late definition = AddFlange()(L"Definition");
  const Late distance = definition(L"HeightExtent");
  EXPECT_EQ(distance(L"Type").Integer(), kDistanceHeightExtentObject);
  EXPECT_NEAR(distance(L"Distance")(L"Value").Number(), 2.5, kDefinitionTolerance);
  EXPECT_EQ(distance(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_EQ(distance(L"HeightDatum").Integer(), 0x12701);
  for (const LONG datum : {0x12702, 0x12703, 0x12704, 0x12705, 0x12701}) {
    ASSERT_OK(distance.Put(L"HeightDatum", datum));
    EXPECT_EQ(distance(L"HeightDatum").Integer(), datum);
  }
  EXPECT_EQ(distance.Put(L"Direction", LONG{kSymmetricExtentDirection}), E_INVALIDARG);
  ASSERT_OK(distance.Put(L"Direction", LONG{kReversedExtentDirection}));
  EXPECT_EQ(distance(L"Direction").Integer(), kReversedExtentDirection);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(distance(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 5), kDefinitionTolerance);

  // A legacy height, of a bend at the face's outer side.
  ASSERT_OK(definition.Put(L"BendPosition", LONG{0x12504}));
  ASSERT_OK(definition(L"SetLegacyDistanceHeightExtent", 3.0, LONG{kDefaultExtentDirection},
                       LONG{0x12701})
                .Result());
  const Late legacy = definition(L"HeightExtent");
  EXPECT_EQ(legacy(L"Type").Integer(), kLegacyDistanceHeightExtentObject);
  EXPECT_NEAR(legacy(L"Distance")(L"Value").Number(), 3, kDefinitionTolerance);
  ASSERT_OK(legacy.Put(L"Direction", LONG{kReversedExtentDirection}));
  EXPECT_EQ(legacy(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_EQ(definition(L"HeightExtentType").Integer(), kLegacyDistanceHeightExtent);
  EXPECT_EQ(distance(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_EQ(distance(L"Distance").Result(), E_FAIL);

  // Up to an offset from a vertex, or from a work point; a work plane is neither.
  const Late vertex = left_(L"StartVertex");
  ASSERT_OK(definition(L"SetToHeightExtent", vertex, 0.5).Result());
  const Late to = definition(L"HeightExtent");
  EXPECT_EQ(to(L"Type").Integer(), kToHeightExtentObject);
  EXPECT_NEAR(to(L"ToOffset")(L"Value").Number(), 0.5, kDefinitionTolerance);
  EXPECT_TRUE(IsSameObject(to(L"ToPoint").Object(), vertex.Object()));
  EXPECT_EQ(legacy(L"Distance").Result(), E_FAIL);
  const Late point = part_(L"WorkPoints")(L"AddByPoint", vertex);
  ASSERT_OK(definition(L"SetToHeightExtent", point).Result());
  EXPECT_TRUE(IsSameObject(to(L"ToPoint").Object(), point.Object()));
  EXPECT_NEAR(to(L"ToOffset")(L"Value").Number(), 0, kDefinitionTolerance);
  ASSERT_OK(definition(L"SetToHeightExtent", part_(L"WorkPlanes")(L"Item", L"XY Plane")).Result());
  EXPECT_EQ(to(L"ToPoint").Result(), E_FAIL);
}

// A bend by an offset has a legacy height; a distance height leaves the position unread.
TEST_F(FlangeDefinitionTest, BendByAnOffsetGoesWithALegacyHeight) {
  const Late flange = AddFlange();
  const Late definition = flange(L"Definition");
  ASSERT_OK(definition(L"SetLegacyDistanceHeightExtent", 2.5, LONG{kDefaultExtentDirection},
                       LONG{0x12701})
                .Result());
  ASSERT_OK(definition.Put(L"BendPosition", LONG{0x12505}));
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12505);
  EXPECT_EQ(definition(L"HeightExtentType").Integer(), kLegacyDistanceHeightExtent);
  EXPECT_EQ(definition(L"HeightExtent")(L"Type").Integer(), kLegacyDistanceHeightExtentObject);
  EXPECT_EQ(definition(L"BendPositionKind").Integer(), 0x1EE02);
  EXPECT_EQ(definition(L"BendPositionSide").Integer(), 0x301);
  ASSERT_OK(definition.Put(L"BendPosition", LONG{0x12506}));
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12506);
  EXPECT_EQ(definition(L"BendPositionSide").Integer(), 0x302);
  // A copy takes the legacy height as its distance, and makes the flange again.
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"HeightExtentType").Integer(), kLegacyDistanceHeightExtent);
  EXPECT_EQ(copy(L"BendPosition").Integer(), 0x12506);
  ASSERT_OK(flange.Put(L"Definition", copy));
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12506);
  // Its own live definition is none that a client made.
  const Late own = flange.Assign(L"Definition", definition);
  EXPECT_HR(own.Result(), E_FAIL);
  EXPECT_EQ(own.Description(),
            L"FlangeFeature.Definition failed: Definition is the definition of "
            L"a made feature, where one that a Create member made is needed");
  EXPECT_NEAR(definition(L"HeightExtent")(L"Distance")(L"Value").Number(), 2.5,
              kDefinitionTolerance);
  // Written back, the side composes to the plain position of that kind.
  ASSERT_OK(definition.Put(L"BendPositionSide", LONG{0x301}));
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12503);

  // At an offset with a distance height, no position answers, and the reads of it fail.
  ASSERT_OK(
      definition(L"SetDistanceHeightExtent", 2.5, LONG{kDefaultExtentDirection}, LONG{0x12701})
          .Result());
  ASSERT_OK(definition.Put(L"BendPosition", LONG{0x12505}));
  EXPECT_EQ(definition(L"BendPosition").Result(), E_FAIL);
  EXPECT_EQ(definition(L"BendPositionSide").Result(), E_FAIL);
  EXPECT_EQ(definition.Put(L"BendPositionKind", LONG{0x1EE01}), E_FAIL);
  EXPECT_EQ(definition.Put(L"FlangeAngle", L"45 deg"), E_FAIL);
}

// The flange's edges, unfold method and options, as a client changes them on the definition.
TEST_F(FlangeDefinitionTest, LiveEdgesUnfoldMethodAndOptions) {
  const Late definition = AddFlange()(L"Definition");
  // New edges are taken only while the flange is rolled back, as the stop-node test says.
  EXPECT_EQ(definition.Put(L"Edges", EdgesOf({left_})), E_FAIL);
  EXPECT_EQ(
      definition.Put(L"Edges", Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection})),
      E_FAIL);
  EXPECT_TRUE(IsSameObject(definition(L"Edges")(L"Item", 1).Object(), right_.Object()));

  // A new flange unfolds by the method that was active; then by the part's.
  const Late method = part_(L"ActiveUnfoldMethod");
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_TRUE(IsSameObject(definition(L"UnfoldMethod").Object(), method.Object()));
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  ASSERT_OK(definition.Put(L"UnfoldMethod", method));
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());

  // Options of a client's own are taken; the flange's own are not.
  const Late own = NewDefinition({right_});
  EXPECT_OK(definition.Put(L"BendOptions", own(L"BendOptions")));
  EXPECT_OK(definition.Put(L"CornerOptions", own(L"CornerOptions")));
  EXPECT_EQ(definition.Put(L"BendOptions", definition(L"BendOptions")), E_FAIL);
  EXPECT_EQ(definition.Put(L"CornerOptions", definition(L"CornerOptions")), E_FAIL);
  EXPECT_EQ(definition(L"BendOptions")(L"Type").Integer(), own(L"BendOptions")(L"Type").Integer());
}

// A width centred on the edge: the flange covers that much of it, and its extent object says so.
TEST_F(FlangeDefinitionTest, WidthOfTheSingleEdge) {
  const Late definition = AddFlange()(L"Definition");
  const Late whole = definition(L"WidthExtent");
  ASSERT_OK(definition(L"SetCenteredWidthExtent", L"4 cm").Result());
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kCenteredWidthExtent);
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 4), kDefinitionTolerance);
  const Late centred = definition(L"WidthExtent");
  ASSERT_OK(centred.Result());
  EXPECT_EQ(centred(L"Type").Integer(), kCenteredWidthExtentObject);
  EXPECT_NEAR(centred(L"Width")(L"Value").Number(), 4, kDefinitionTolerance);
  EXPECT_EQ(centred(L"Edges")(L"Count").Integer(), 1);
  // The extent of the whole edge stands for nothing now.
  EXPECT_EQ(whole(L"Edges").Result(), E_FAIL);
  EXPECT_EQ(definition(L"EdgeSet", 1)(L"ExtentType").Integer(), kCenteredWidthExtent);

  EXPECT_EQ(whole(L"Edges").Description(), L"EdgeWidthExtent.Edges failed: it is deleted");

  // A width not above 0 is refused as the definition in memory refuses it, and keeps the width.
  const Late own = NewDefinition({right_});
  for (const CComVariant& width : {CComVariant(0.0), CComVariant(-1.0), CComVariant(L"0 mm")}) {
    EXPECT_HR(definition(L"SetCenteredWidthExtent", width).Result(), E_INVALIDARG);
    EXPECT_HR(definition(L"EdgeSet", 1)(L"SetCenteredWidthExtent", width).Result(), E_INVALIDARG);
    EXPECT_HR(own(L"SetCenteredWidthExtent", width).Result(), E_INVALIDARG);
  }
  EXPECT_NEAR(definition(L"WidthExtent")(L"Width")(L"Value").Number(), 4, kDefinitionTolerance);

  ASSERT_OK(definition(L"SetEdgeWidthExtent").Result());
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 5), kDefinitionTolerance);
  EXPECT_EQ(centred(L"Width").Result(), E_FAIL);
  EXPECT_EQ(centred(L"Width").Description(), L"CenteredWidthExtent.Width failed: it is deleted");
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kCenteredWidthExtent);
}

// A flange of two edges: one of them takes a width of its own, and takes the flange's again.
TEST_F(FlangeDefinitionTest, WidthOfOneOfSeveralEdges) {
  const Late definition = Flanges()(L"Add", NewDefinition({right_, left_}))(L"Definition");
  ASSERT_OK(definition.Result());
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 10), kDefinitionTolerance);
  EXPECT_EQ(definition(L"SetCenteredWidthExtent", 2.0).Result(), E_FAIL);
  // A width at a reference needs a set of one edge.
  EXPECT_EQ(definition(L"EdgeSet", 1)(L"SetFromToWidthExtent", left_(L"StartVertex"),
                                      left_(L"StopVertex"))
                .Result(),
            E_FAIL);
  ASSERT_OK(definition(L"SetCenteredWidthExtentOfEdge", left_, 2.0).Result());
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 2);
  EXPECT_EQ(definition(L"EdgeSet", 1)(L"Edges")(L"Count").Integer(), 1);

  VARIANT_BOOL own = VARIANT_FALSE;
  LONG kind = 0;
  const CComPtr<FlangeDefinition> typed = As<FlangeDefinition>(definition.Object());
  ASSERT_OK(typed->GetWidthExtentTypeOfEdge(As<IDispatch>(left_.Object()), &own, &kind));
  EXPECT_TRUE(own);
  EXPECT_EQ(kind, kCenteredWidthExtent);
  const Late ofLeft = definition(L"GetWidthExtentOfEdge", left_);
  EXPECT_EQ(ofLeft(L"Type").Integer(), kCenteredWidthExtentObject);
  EXPECT_EQ(definition(L"GetWidthExtentOfEdge", face_(L"Faces")(L"Item", 1)).Result(), E_FAIL);

  ASSERT_OK(definition(L"ResetWidthExtentOfEdge", left_).Result());
  ASSERT_OK(typed->GetWidthExtentTypeOfEdge(As<IDispatch>(left_.Object()), &own, &kind));
  EXPECT_EQ(kind, kEdgeWidthExtent);
  EXPECT_EQ(typed->ResetWidthExtentOfEdge(nullptr), E_FAIL);
}

// Edge sets of the model: added, changed and deleted one edit at a time.
TEST_F(FlangeDefinitionTest, LiveEdgeSets) {
  const Late definition = AddFlange()(L"Definition");
  const Late added = definition(L"AddEdgeSet", EdgesOf({left_}));
  ASSERT_OK(added.Result());
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 2);
  EXPECT_TRUE(IsSameObject(definition(L"EdgeSet", 2).Object(), added.Object()));
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 10), kDefinitionTolerance);

  ASSERT_OK(added(L"SetCenteredWidthExtent", L"1 cm").Result());
  EXPECT_EQ(added(L"ExtentType").Integer(), kCenteredWidthExtent);
  EXPECT_NEAR(added(L"Extent")(L"Width")(L"Value").Number(), 1, kDefinitionTolerance);
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 6), kDefinitionTolerance);

  // A work axis is no reference, and the set keeps its width.
  const Late axis = part_(L"WorkAxes")(L"Item", 1);
  EXPECT_EQ(added(L"SetFromToWidthExtent", axis, left_(L"StopVertex")).Result(), E_INVALIDARG);
  EXPECT_EQ(added(L"ExtentType").Integer(), kCenteredWidthExtent);

  // A set that the model refuses is not listed.
  const CComPtr<FlangeDefinition> typed = As<FlangeDefinition>(definition.Object());
  CComPtr<FlangeEdgeSet> refused;
  EXPECT_EQ(
      typed->AddEdgeSet(As<IDispatch>(EdgesOf({face_(L"Faces")(L"Item", 1)}).Object()), &refused),
      E_INVALIDARG);
  EXPECT_FALSE(refused);
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 2);

  ASSERT_OK(added(L"Delete").Result());
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 1);
  EXPECT_EQ(added(L"Delete").Result(), E_FAIL);
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 5), kDefinitionTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 6), kDefinitionTolerance);
}

// A change of a set that the model refuses is not kept, to be sent again with the next one.
TEST_F(FlangeDefinitionTest, RefusedChangeOfASetIsNotKept) {
  const Late definition = AddFlange()(L"Definition");
  const Late set = definition(L"EdgeSet", 1);
  RSe::RefuseEdits(true);
  EXPECT_TRUE(FAILED(set(L"SetCenteredWidthExtent", 2.0).Result()));
  RSe::RefuseEdits(false);
  ASSERT_OK(set.Put(L"Edges", EdgesOf({right_})));
  EXPECT_EQ(set(L"ExtentType").Integer(), kEdgeWidthExtent);
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 5), kDefinitionTolerance);
}

// A width from one vertex to a work plane: its extent gives both back.
TEST_F(FlangeDefinitionTest, WidthBetweenReferences) {
  const Late definition = AddFlange()(L"Definition");
  const Late plane =
      part_(L"WorkPlanes")(L"AddByPlaneAndOffset", part_(L"WorkPlanes")(L"Item", L"XZ Plane"), 2.0);
  const Late vertex = right_(L"StartVertex");
  ASSERT_OK(definition(L"SetFromToWidthExtent", vertex, plane).Result());
  const Late extent = definition(L"WidthExtent");
  ASSERT_OK(extent.Result());
  EXPECT_EQ(extent(L"Type").Integer(), kFromToWidthExtentObject);
  EXPECT_TRUE(IsSameObject(extent(L"FromEntity").Object(), vertex.Object()));
  EXPECT_TRUE(IsSameObject(extent(L"ToEntity").Object(), plane.Object()));
}

// A width placed by what can place none, of an edge that the definition does not hold, or a bend
// position of no kind says which argument and why, in a client's definition and the flange's own.
TEST_F(FlangeDefinitionTest, RefusedWidthsAndPositionsSayWhy) {
  const Late clients = NewDefinition({right_});
  const Late live = AddFlange()(L"Definition");
  const LONG position = live(L"BendPosition").Integer();
  const Late point = Late(host_.p)(L"Point", 1.0, 2.0, 3.0);
  const Late plane = part_(L"WorkPlanes")(L"Item", L"XZ Plane");
  const Late other = Late(host_)(L"NewSheetMetalPart");
  constexpr wchar_t kNoPlacement[] =
      L" is of the wrong kind (a work plane, work point, face or vertex)";
  struct Case {
    Late refused;
    std::wstring description;
  };
  const Case cases[] = {
      {clients(L"SetFromToWidthExtent", point, plane),
       std::wstring(L"FlangeDefinition.SetFromToWidthExtent failed: from") + kNoPlacement},
      {live(L"SetOffsetWidthExtent", plane, 1.0, point, 1.0),
       std::wstring(L"FlangeDefinition.SetOffsetWidthExtent failed: secondReference") +
           kNoPlacement},
      {live(L"SetToHeightExtent", point, CComVariant::Missing()),
       std::wstring(L"FlangeDefinition.SetToHeightExtent failed: to") + kNoPlacement},
      {clients(L"SetCenteredWidthExtentOfEdge", left_, 1.0),
       L"FlangeDefinition.SetCenteredWidthExtentOfEdge failed: edge is of the wrong kind (an edge "
       L"of the definition)"},
      {Flanges()(L"CreateFlangeDefinitionEx", EdgesOf({right_}), LONG{0}, L"90 deg"),
       L"FlangeFeatures.CreateFlangeDefinitionEx failed: kind is an unknown code"},
      {clients.Assign(L"BendPositionSide", LONG{7}),
       L"FlangeDefinition.BendPositionSide failed: BendPositionSide is an unknown code"},
      {live.Assign(L"BendPosition", LONG{0x999}),
       L"FlangeDefinition.BendPosition failed: BendPosition is an unknown code"},
      // Every road refuses a side or kind of no code, which would compose another position.
      {live.Assign(L"BendPositionSide", LONG{7}),
       L"FlangeDefinition.BendPositionSide failed: BendPositionSide is an unknown code"},
      {live.Assign(L"BendPositionKind", LONG{0x999}),
       L"FlangeDefinition.BendPositionKind failed: BendPositionKind is an unknown code"},
      {live(L"SetBendPosition", LONG{0x999}, CComVariant::Missing(), CComVariant::Missing()),
       L"FlangeDefinition.SetBendPosition failed: kind is an unknown code"},
      {clients(L"SetBendPosition", LONG{0x1EE01}, CComVariant::Missing(), LONG{7}),
       L"FlangeDefinition.SetBendPosition failed: side is an unknown code"},
      {live.Assign(L"HasUnfoldMethod", true),
       L"FlangeDefinition.HasUnfoldMethod failed: HasUnfoldMethod is out of its range (False "
       L"alone)"},
      {live(L"SetCenteredWidthExtentOfEdge", left_, 1.0),
       L"FlangeDefinition.SetCenteredWidthExtentOfEdge failed: edge is of the wrong kind (an edge "
       L"of the feature)"},
      // A plane along the edge, which the edge never meets.
      {live(L"SetWidthOffsetWidthExtent", 1.0, 0.5, part_(L"WorkPlanes")(L"Item", L"YZ Plane"),
            true),
       L"FlangeDefinition.SetWidthOffsetWidthExtent failed: an argument is of the wrong kind (a "
       L"reference that the edge meets)"},
      {live(L"SetWidthOffsetWidthExtent", 1.0, 0.5, other(L"WorkPlanes")(L"Item", L"XZ Plane"),
            true),
       L"FlangeDefinition.SetWidthOffsetWidthExtent failed: an argument is of another document"},
      {live(L"SetDistanceHeightExtent", 1.0, LONG{2}, LONG{0x12701}),
       L"FlangeDefinition.SetDistanceHeightExtent failed: direction is an unknown code"},
      {clients(L"SetDistanceHeightExtent", 1.0, LONG{2}, LONG{0x12701}),
       L"FlangeDefinition.SetDistanceHeightExtent failed: direction is an unknown code"},
      {live(L"SetDistanceHeightExtent", 1.0, LONG{kDefaultExtentDirection}, LONG{3}),
       L"FlangeDefinition.SetDistanceHeightExtent failed: measure is an unknown code"},
      {live(L"SetToHeightExtent", face_(L"Faces")(L"Item", 1), CComVariant::Missing()),
       L"FlangeDefinition.SetToHeightExtent failed: to is of the wrong kind (a work point or a "
       L"vertex)"},
      {live(L"SetToHeightExtent", other(L"WorkPoints")(L"Item", 1), CComVariant::Missing()),
       L"FlangeDefinition.SetToHeightExtent failed: to is of another document"},
      {Flanges()(L"CreateFlangeDefinition", EdgesOf({right_}), static_cast<IDispatch*>(nullptr),
                 2.5),
       L"FlangeFeatures.CreateFlangeDefinition failed: angleOrReference is not given"},
      {Flanges()(L"Add", clients),
       L"FlangeFeatures.Add failed: edges is of the wrong kind (edges that no other flange stands "
       L"on)"},
  };
  for (const Case& given : cases) {
    EXPECT_HR(given.refused.Result(), E_INVALIDARG);
    EXPECT_EQ(given.refused.Description(), given.description);
  }
  EXPECT_EQ(live(L"BendPosition").Integer(), position);
}

// A reference given again from an object of another kind is that object alone.
TEST_F(FlangeDefinitionTest, ClientsReferenceIsTheLastOneGiven) {
  const Late definition = NewDefinition({right_});
  const Late set = definition(L"EdgeSet", 1);
  const Late plane =
      part_(L"WorkPlanes")(L"AddByPlaneAndOffset", part_(L"WorkPlanes")(L"Item", L"XZ Plane"), 2.0);
  ASSERT_OK(set(L"SetFromToWidthExtent", right_(L"StartVertex"), right_(L"StopVertex")).Result());
  ASSERT_OK(set(L"SetFromToWidthExtent", plane, right_(L"StopVertex")).Result());
  const Late flange = Flanges()(L"Add", definition);
  ASSERT_OK(flange.Result());
  const Late extent = flange(L"Definition")(L"WidthExtent");
  EXPECT_EQ(extent(L"Type").Integer(), kFromToWidthExtentObject);
  EXPECT_TRUE(IsSameObject(extent(L"FromEntity").Object(), plane.Object()));
}

// A copy of a flange whose bend is placed by a reference takes that reference with it.
TEST_F(FlangeDefinitionTest, CopyKeepsTheBendReference) {
  const Late flange = AddFlange();
  const Late definition = flange(L"Definition");
  const Late plane =
      part_(L"WorkPlanes")(L"AddByPlaneAndOffset", part_(L"WorkPlanes")(L"Item", L"YZ Plane"), 9.0);
  ASSERT_OK(definition(L"SetBendPosition", LONG{0x1EE04}, plane, LONG{0x302}).Result());
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12507);
  EXPECT_TRUE(IsSameObject(definition(L"BendPositionReference").Object(), plane.Object()));
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(IsSameObject(copy(L"BendPositionReference").Object(), plane.Object()));
  EXPECT_OK(flange.Put(L"Definition", copy));

  // A planar face places it too; given as the reference alone, a face waits for a roll-back.
  const Late side = face_(L"Faces")(L"Item", 3);
  ASSERT_OK(definition(L"SetBendPosition", LONG{0x1EE04}, side).Result());
  EXPECT_EQ(definition(L"BendPosition").Integer(), 0x12508);
  EXPECT_TRUE(IsSameObject(definition(L"BendPositionReference").Object(), side.Object()));
  EXPECT_EQ(definition.Put(L"BendPositionReference", side), E_FAIL);
  EXPECT_OK(definition.Put(L"BendPositionReference", plane));
  EXPECT_EQ(definition.Put(L"BendPositionReference", right_), E_INVALIDARG);
}

// The widths placed by references hand out their parameters and references.
TEST_F(FlangeDefinitionTest, WidthsAtReferencesReadBack) {
  const Late definition = AddFlange()(L"Definition");
  const Late vertex = right_(L"StopVertex");
  ASSERT_OK(definition(L"SetWidthOffsetWidthExtent", 1.0, 0.5, vertex, true).Result());
  const Late atOffset = definition(L"WidthExtent");
  EXPECT_EQ(atOffset(L"Type").Integer(), kWidthOffsetWidthExtentObject);
  EXPECT_NEAR(atOffset(L"Width")(L"Value").Number(), 1, kDefinitionTolerance);
  EXPECT_NEAR(atOffset(L"Offset")(L"Value").Number(), 0.5, kDefinitionTolerance);
  EXPECT_TRUE(IsSameObject(atOffset(L"OffsetEntity").Object(), vertex.Object()));
  EXPECT_TRUE(atOffset(L"ReverseDirection").Flag());
  const CComPtr<WidthOffsetWidthExtent> typed = As<WidthOffsetWidthExtent>(atOffset.Object());
  EXPECT_EQ(typed->get_Edges(nullptr), E_FAIL);
  EXPECT_EQ(typed->get_Width(nullptr), E_INVALIDARG);

  const Late plane =
      part_(L"WorkPlanes")(L"AddByPlaneAndOffset", part_(L"WorkPlanes")(L"Item", L"XZ Plane"), 1.0);
  ASSERT_OK(definition(L"SetOffsetWidthExtent", plane, 0.5, vertex, 0.25).Result());
  const Late offsets = definition(L"WidthExtent");
  EXPECT_EQ(offsets(L"Type").Integer(), kOffsetWidthExtentObject);
  EXPECT_NEAR(offsets(L"Offset1")(L"Value").Number(), 0.5, kDefinitionTolerance);
  EXPECT_NEAR(offsets(L"Offset2")(L"Value").Number(), 0.25, kDefinitionTolerance);
  EXPECT_TRUE(IsSameObject(offsets(L"Offset1Entity").Object(), plane.Object()));
  EXPECT_TRUE(IsSameObject(offsets(L"Offset2Entity").Object(), vertex.Object()));
  EXPECT_EQ(definition(L"SetOffsetWidthExtent", plane, 0.5, part_(L"WorkAxes")(L"Item", 1), 0.25)
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"WidthExtentType").Integer(), kOffsetWidthExtent);
}

// A client's edge sets: one edge of a set takes a width of its own, and goes back.
TEST_F(FlangeDefinitionTest, ClientsEdgeSetsSplitAndReset) {
  const Late definition = NewDefinition({right_, left_});
  ASSERT_OK(definition.Result());
  const Late first = definition(L"EdgeSet", 1);
  EXPECT_EQ(first(L"Extent").Result(), E_NOTIMPL);
  EXPECT_EQ(first(L"SetCenteredWidthExtent", 0.0).Result(), E_INVALIDARG);
  EXPECT_EQ(first(L"ExtentType").Integer(), kEdgeWidthExtent);

  ASSERT_OK(definition(L"SetCenteredWidthExtentOfEdge", left_, 2.0).Result());
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 2);
  EXPECT_EQ(first(L"Edges")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"EdgeSet", 2)(L"ExtentType").Integer(), kCenteredWidthExtent);
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 2);
  // A set of one edge takes the new width itself; a bare number counts by its value.
  ASSERT_OK(definition(L"SetCenteredWidthExtentOfEdge", left_, 3.0).Result());
  EXPECT_EQ(definition(L"EdgeSetCount").Integer(), 2);
  const Late flange = Flanges()(L"Add", definition);
  ASSERT_OK(flange.Result());
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 8), kDefinitionTolerance);

  // The edge takes the whole-edge width again, in the sets that the flange is made of.
  ASSERT_OK(definition(L"ResetWidthExtentOfEdge", left_).Result());
  EXPECT_EQ(definition(L"EdgeSet", 2)(L"ExtentType").Integer(), kEdgeWidthExtent);
  ASSERT_OK(flange.Put(L"Definition", definition));
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 10), kDefinitionTolerance);
  EXPECT_EQ(definition(L"SetCenteredWidthExtentOfEdge", face_(L"Faces")(L"Item", 1), 2.0).Result(),
            E_INVALIDARG);
}

// A copy of a flange of the model holds its values and its edge sets, and makes it again.
TEST_F(FlangeDefinitionTest, CopyOfTheLiveDefinition) {
  const Late flange = AddFlange();
  const Late definition = flange(L"Definition");
  ASSERT_OK(definition(L"SetCenteredWidthExtent", L"4 cm").Result());
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_FALSE(copy(L"Parent").Object());
  EXPECT_EQ(copy(L"EdgeSetCount").Integer(), 1);
  EXPECT_EQ(copy(L"EdgeSet", 1)(L"ExtentType").Integer(), kCenteredWidthExtent);
  EXPECT_EQ(copy(L"BendPosition").Integer(), 0x12501);
  ASSERT_OK(copy.Put(L"FlangeAngle", L"45 deg"));
  ASSERT_OK(flange.Put(L"Definition", copy));
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 4, 4), kDefinitionTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 4), kDefinitionTolerance);
}

// A redefinition keeps the width of each of its sets: the first set's does not spread to the rest.
TEST_F(FlangeDefinitionTest, RedefinitionKeepsTheWidthOfEachSet) {
  const Late flange = AddFlange();
  const Late redefined = NewDefinition({right_});
  ASSERT_OK(redefined(L"AddEdgeSet", EdgesOf({left_})).Result());
  ASSERT_OK(redefined(L"EdgeSet", 1)(L"SetCenteredWidthExtent", 2.0).Result());
  ASSERT_OK(flange.Put(L"Definition", redefined.Object()));
  EXPECT_NEAR(Volume(), Folded(std::numbers::pi / 2, 2) + Folded(std::numbers::pi / 2, 5) - 5,
              kDefinitionTolerance);
  EXPECT_EQ(flange(L"Definition")(L"EdgeSetCount").Integer(), 2);
}

// A copy of a flange whose width is placed by references takes them: a flange added from it, once
// its edge bears no other, or made again from it, stands on them too.
TEST_F(FlangeDefinitionTest, CopyKeepsTheReferencesOfTheWidth) {
  const Late flange = AddFlange();
  const Late definition = flange(L"Definition");
  const Late plane =
      part_(L"WorkPlanes")(L"AddByPlaneAndOffset", part_(L"WorkPlanes")(L"Item", L"XZ Plane"), 1.0);
  const Late vertex = right_(L"StopVertex");
  ASSERT_OK(definition(L"SetFromToWidthExtent", plane, vertex).Result());
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"WidthExtentType").Integer(), kFromToWidthExtent);
  EXPECT_HR(Flanges()(L"Add", copy).Result(), E_INVALIDARG);
  ASSERT_OK(flange(L"ApplyThreeFlagOperation", false, false, false).Result());
  const Late added = Flanges()(L"Add", copy);
  ASSERT_OK(added.Result());
  const Late extent = added(L"Definition")(L"WidthExtent");
  EXPECT_EQ(extent(L"Type").Integer(), kFromToWidthExtentObject);
  EXPECT_TRUE(IsSameObject(extent(L"FromEntity").Object(), plane.Object()));
  EXPECT_TRUE(IsSameObject(extent(L"ToEntity").Object(), vertex.Object()));

  ASSERT_OK(added(L"Definition")(L"SetWidthOffsetWidthExtent", 1.0, 0.5, vertex, false).Result());
  const Late atOffset = added(L"Definition")(L"Copy");
  ASSERT_OK(atOffset.Result());
  ASSERT_OK(atOffset.Put(L"FlangeAngle", L"45 deg"));
  ASSERT_OK(added.Put(L"Definition", atOffset));
  const Late width = added(L"Definition")(L"WidthExtent");
  EXPECT_EQ(width(L"Type").Integer(), kWidthOffsetWidthExtentObject);
  EXPECT_NEAR(width(L"Width")(L"Value").Number(), 1, kDefinitionTolerance);
  EXPECT_NEAR(width(L"Offset")(L"Value").Number(), 0.5, kDefinitionTolerance);
  EXPECT_FALSE(width(L"ReverseDirection").Flag());
  EXPECT_TRUE(IsSameObject(width(L"OffsetEntity").Object(), vertex.Object()));
}

}  // namespace

namespace {

// The scene's flanges hand out an extent of each width kind.
TEST(FlangeWidthsSceneTest, EachWidthKindIsReached) {
  const Scene scene = FlangeWidthsScene();
  const Late flanges = Late(scene.documents[0].Script())(L"PartFeatures")(L"FlangeFeatures");
  ASSERT_EQ(flanges(L"Count").Integer(), 2);
  std::vector<LONG> kinds;
  for (LONG f = 1; f <= 2; ++f) {
    const Late definition = flanges(L"Item", f)(L"Definition");
    for (LONG s = 1; s <= definition(L"EdgeSetCount").Integer(); ++s) {
      const Late extent = definition(L"EdgeSet", s)(L"Extent");
      ASSERT_OK(extent.Result());
      kinds.push_back(extent(L"Type").Integer());
    }
  }
  std::ranges::sort(kinds);
  EXPECT_EQ(kinds, (std::vector<LONG>{kEdgeWidthExtentObject, kCenteredWidthExtentObject,
                                      kWidthOffsetWidthExtentObject, kOffsetWidthExtentObject,
                                      kFromToWidthExtentObject}));
  const Late own(scene.objects[0].p);
  EXPECT_EQ(own(L"EdgeSetCount").Integer(), 2);

  // Seen through the occurrence, the flange's definition and its widths answer alike.
  const auto occurrence = As<ComponentOccurrence>(scene.objects[1]);
  const Late seen(ProxyOf<IDispatch>(flanges(L"Item", 1).Object(), occurrence));
  EXPECT_EQ(seen(L"Type").Integer(), kFlangeFeatureProxyObject);
  const Late definition = seen(L"Definition");
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), seen.Object()));
  EXPECT_EQ(definition(L"EdgeSet", 2)(L"Extent")(L"Type").Integer(), kCenteredWidthExtentObject);
  EXPECT_EQ(definition(L"EdgeSet", 2)(L"Extent")(L"Edges")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(definition(L"WidthExtent")(L"Parent").Object(), seen.Object()));
}

}  // namespace
