/*
 * Tests the operations that keep a feature's edges in sets, where each set has one kind of width.
 * The fixture makes a face for its real edges and a bare feature, the keeper, to hold the sets.
 * Tests write a starting state straight into the keeper, call the operations on it, and list the
 * sets again to compare. Edges are also looked up one by one, to check the model extents that
 * stand behind the records.
 */
#include "dsgmodel/geometry3.h"
#include "dsgmodel/work/point_definitions.h"
#include "featsvc/sheetmetal/edge_set_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/feature_test.h"
#include "sheetmodel/flange_extents.h"
#include "sheetmodel/parent_features.h"
#include "support/points.h"

namespace {

// A sheet-metal part with a face of a 10 by 5 cm rectangle of 1 mm sheet, and a feature after it
// that keeps edge sets on the face's edges, as a flange's plate does.
class EdgeSetOperationsTest : public HostTest {
 protected:
  Late AddFace() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 0.0, 0.0),
                           Late(host_)(L"Point2d", 10.0, 5.0));
    const Late faces = part_(L"PartFeatures")(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  }

  RDxFeature& FacePlate() const {
    auto* face = NodeOf<MBxFaceFeature>(face_.Object());
    EXPECT_TRUE(face && face->GetPlate());
    return *face->GetPlate();
  }

  RDxFeature& Plate() const { return *keeper_; }

  RDxFeature* AddKeeper() const {
    RDxFeature* keeper = nullptr;
    // The new feature is created inside an edit of the document, and the captured pointer brings
    // it out of the lambda. Nothing is written to it here, so it starts without edge sets.
    document_.Edit([&] { keeper = document_.Fragment().Create<RDxFeature>(); });
    return keeper;
  }

  IKxEdgeSetOperations& Operations() const {
    return document_.Service(&_IKxTarvelonDocumentSupport::GetSheetMetalFeatureService).EdgeSets();
  }

  // The top edge of the plate that lies along x = `x` (0 or 10), or along y = `y` (0 or 5).
  MIxEDGE TopEdge(std::optional<double> x, std::optional<double> y = {}) const {
    // Both ends must lie at z = 0.1, the top of the 1 mm sheet, and on the line asked for.
    // TopEdge(10.0) finds the edge from (10, 0, 0.1) to (10, 5, 0.1). When `x` is given `y` is
    // ignored; without `x`, `y` must have a value, since it is then read unchecked.
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(FacePlate().GetOutputBody())) {
      const ZmGePoint3d& start = *edge.StartVertex().Point();
      const ZmGePoint3d& end = *edge.EndVertex().Point();
      const auto on = [](double a, double b) { return std::abs(a - b) < kTestTolerance; };
      if (on(start.z, 0.1) && on(end.z, 0.1) &&
          (x ? on(start.x, *x) && on(end.x, *x) : on(start.y, *y) && on(end.y, *y))) {
        return edge;
      }
    }
    // Reached when nothing matched: the test is marked as failed and gets an empty edge.
    ADD_FAILURE() << "no such edge";
    return {};
  }

  static FlangeWidthExtentData Record(std::vector<MIxEDGE> edges, ULONG kind = kEdgeWidthExtent,
                                      KxFeatureValue width = {}) {
    FlangeWidthExtentData record;
    record.Edges = std::move(edges);
    record.ExtentType = kind;
    record.Width = std::move(width);
    return record;
  }

  // Sets up the sets directly, without the operations under test. The pointers refer to the
  // caller's records, which have to live until the edit is done.
  void Write(const std::vector<FlangeWidthExtentData>& records) const {
    std::vector<const FlangeWidthExtentData*> pointers;
    for (const FlangeWidthExtentData& record : records) {
      pointers.push_back(&record);
    }
    document_.Edit([&] { return KxWriteEdgeSets(Plate(), pointers); });
  }

  KxFlangeWidthRecords List() const {
    KxFlangeWidthRecords records;
    EXPECT_OK(Operations().ListEdgeSets(Plate(), nullptr, records));
    return records;
  }

  // An edge that is in no set is not an error: the call succeeds, `found` is false and the result
  // is null. Tests use that to show that an edge has left its set.
  MBxFlangeExtent* ExtentOf(const MIxEDGE& edge) const {
    MBxFlangeExtent* extent = nullptr;
    bool found = false;
    EXPECT_OK(Operations().GetEdgeFlangeExtent(Plate(), edge, extent, found));
    EXPECT_EQ(found, extent != nullptr);
    return extent;
  }

  // The order of declaration is the order of construction, and it matters here: the face needs the
  // part, the keeper needs the document, and the three edges are searched on the plate of the
  // finished face.
  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late face_ = AddFace();
  const TestDocument document_{part_.As<HostDocument>()};
  RDxFeature* const keeper_ = AddKeeper();
  const MIxEDGE right_ = TopEdge(10.0);
  const MIxEDGE left_ = TopEdge(0.0);
  const MIxEDGE front_ = TopEdge({}, 0.0);
};

TEST_F(EdgeSetOperationsTest, SetsReadBackWithTheirEdgesWidthsAndModelExtents) {
  Write({Record({right_, left_}), Record({front_}, kCenteredWidthExtent, {0, L"2 cm"})});
  const KxFlangeWidthRecords records = List();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->ExtentType, ULONG{kEdgeWidthExtent});
  EXPECT_EQ(records[0]->Edges, (std::vector<MIxEDGE>{right_, left_}));
  // The model keeps one extent for each edge, so a set of two edges has two.
  ASSERT_EQ(records[0]->EdgeExtents.size(), 2u);
  EXPECT_EQ(records[1]->ExtentType, ULONG{kCenteredWidthExtent});
  EXPECT_FALSE(records[1]->Width.text.empty());
  // The width was given as the text "2 cm" with the number 0, and reads back as the number 2,
  // worked out from the text.
  EXPECT_NEAR(records[1]->Width.number, 2, kTestTolerance);

  const auto* width = KxMetaCast<MBxFlangeWidthExtent>(ExtentOf(front_));
  ASSERT_TRUE(width && width->GetWidth());
  EXPECT_TRUE(width->IsCentered());
  EXPECT_NEAR(width->GetWidth()->GetValue(), 2, kTestTolerance);
  EXPECT_EQ(ExtentOf(left_)->GetType(), MBxFlangeExtentType::kEdge);
  // An edge's own extent names that edge alone, though its set also holds right_.
  EXPECT_EQ(ExtentOf(left_)->GetEdge()->GetEdges(), std::vector<MIxEDGE>{left_});
  // The edge along y = 5 was put in no set.
  EXPECT_FALSE(ExtentOf(TopEdge({}, 5.0)));

  MBxFlangeExtent* first = nullptr;
  ASSERT_OK(Operations().GetFlangeExtent(Plate(), first));
  // The feature's extent is that of the first edge in the first set.
  EXPECT_EQ(first, ExtentOf(right_));
  EXPECT_FALSE(Operations().HasSingleEdgeSet(Plate()));
}

// Each edit is one step of undo, and an edge is in one set only.
TEST_F(EdgeSetOperationsTest, AddUpdateRemoveAndUndo) {
  Write({Record({right_, left_})});
  // left_ is already in the first set, so adding it to a second one moves it: {right_, left_}
  // becomes {right_}, and the new set is {left_, front_}.
  ASSERT_OK(Operations().AddEdgeSet(Plate(), nullptr,
                                    Record({left_, front_}, kCenteredWidthExtent, {3, L""})));
  KxFlangeWidthRecords records = List();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->Edges, std::vector<MIxEDGE>{right_});
  EXPECT_EQ(records[1]->Edges, (std::vector<MIxEDGE>{left_, front_}));
  EXPECT_NEAR(records[1]->Width.number, 3, kTestTolerance);

  // The set is found by the model extent of its first edge.
  MBxFlangeExtent* second = records[1]->EdgeExtents.front();
  // The new record replaces the whole set. left_ is not in it and so ends up in no set, and the
  // width kind becomes the default of Record.
  ASSERT_OK(Operations().UpdateEdgeSet(Plate(), nullptr, second, Record({front_})));
  // The sets are listed again because the removal below finds its set by the current extent of its
  // first edge.
  records = List();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]->Edges, std::vector<MIxEDGE>{front_});
  EXPECT_EQ(records[1]->ExtentType, ULONG{kEdgeWidthExtent});
  EXPECT_FALSE(ExtentOf(left_));

  ASSERT_OK(
      Operations().RemoveEdgeSet(Plate(), nullptr, records[1]->EdgeExtents.front(), *records[1]));
  EXPECT_EQ(List().size(), 1u);
  // A feature keeps one set at least.
  records = List();
  EXPECT_EQ(
      Operations().RemoveEdgeSet(Plate(), nullptr, records[0]->EdgeExtents.front(), *records[0]),
      E_FAIL);

  // The refused removal left no undo step. The first undo therefore brings back the removed set,
  // and the second reverts the update, which gives the set {left_, front_} with its centred width.
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  records = List();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[1]->Edges, (std::vector<MIxEDGE>{left_, front_}));
  EXPECT_EQ(records[1]->ExtentType, ULONG{kCenteredWidthExtent});
}

TEST_F(EdgeSetOperationsTest, RefusedRecordsChangeNothing) {
  Write({Record({right_})});
  FlangeWidthExtentData offsets = Record({left_}, kOffsetWidthExtent);
  struct Case {
    FlangeWidthExtentData record;
    HRESULT expected;
  };
  // In the last case the kind is fine but the width is an angle, where a length is needed.
  const Case cases[] = {
      {Record({}), E_INVALIDARG},                        // No edges.
      {Record({left_}, kDistanceExtent), E_INVALIDARG},  // No width kind.
      {offsets, E_INVALIDARG},                           // Without its references.
      {Record({left_}, kCenteredWidthExtent, {0, L"2 deg"}), E_INVALIDARG},
  };
  for (const Case& refused : cases) {
    EXPECT_EQ(Operations().AddEdgeSet(Plate(), nullptr, refused.record), refused.expected);
  }
  // Only the set written at the start is left after the four refusals.
  EXPECT_EQ(List().size(), 1u);
  // A feature that keeps no sets.
  EXPECT_EQ(Operations().AddEdgeSet(*AddKeeper(), nullptr, Record({left_})), E_FAIL);
}

// One edge takes a width of its own, and goes back to the first set's.
TEST_F(EdgeSetOperationsTest, EdgeWidthOfItsOwnAndReset) {
  Write({Record({right_, left_}, kCenteredWidthExtent, {0, L"4 cm"})});
  // The edge is passed on its own, so the record may be without edges here, though AddEdgeSet
  // refuses such a record. left_ is split off into a second set with the plain edge width.
  ASSERT_OK(Operations().SetEdgeWidthExtent(Plate(), nullptr, left_, Record({})));
  KxFlangeWidthRecords records = List();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->Edges, std::vector<MIxEDGE>{right_});
  EXPECT_EQ(records[1]->Edges, std::vector<MIxEDGE>{left_});
  EXPECT_EQ(records[1]->ExtentType, ULONG{kEdgeWidthExtent});
  // front_ is in none of the feature's sets, so it cannot be given a width.
  EXPECT_EQ(Operations().SetEdgeWidthExtent(Plate(), nullptr, front_, Record({})), E_INVALIDARG);

  // The reset moves left_ back behind right_ in the first set, and its own set, now empty,
  // disappears. It takes on the 4 cm width again.
  ASSERT_OK(Operations().ResetEdgeWidthExtent(Plate(), nullptr, left_));
  records = List();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->Edges, (std::vector<MIxEDGE>{right_, left_}));
  EXPECT_EQ(KxMetaCast<MBxFlangeWidthExtent>(ExtentOf(left_))->GetWidth()->GetValue(), 4);
  EXPECT_TRUE(Operations().HasSingleEdgeSet(Plate()));

  // The feature's width for all its edges at once.
  ASSERT_OK(Operations().SetWidthExtent(Plate(), nullptr, Record({})));
  records = List();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->ExtentType, ULONG{kEdgeWidthExtent});
  EXPECT_EQ(records[0]->Edges, (std::vector<MIxEDGE>{right_, left_}));
}

// A width placed by a vertex starts there; one placed by a plane, where the edge meets it.
TEST_F(EdgeSetOperationsTest, ReferencesBecomePointsOnTheEdge) {
  Write({Record({right_})});
  FlangeWidthExtentData record = Record({right_}, kFromToWidthExtent);
  record.Reference1.entity = right_.StartVertex();
  // The offset plane lies at y = 2 and crosses the right edge, which runs from y = 0 to y = 5.
  const Late plane =
      part_(L"WorkPlanes")(L"AddByPlaneAndOffset", part_(L"WorkPlanes")(L"Item", L"XZ Plane"), 2.0);
  ASSERT_OK(plane.Result());
  record.Reference2.plane = NodeOf<RDxPlane>(plane.Object());
  ASSERT_TRUE(record.Reference2.plane);
  // One reference is a vertex and the other a plane, so a single call covers both ways of placing
  // an end of the width.
  ASSERT_OK(Operations().SetWidthExtent(Plate(), nullptr, record));

  const auto* extent = KxMetaCast<MBxFlangeOffsetExtent>(ExtentOf(right_));
  ASSERT_TRUE(extent && extent->GetRefPoint1() && extent->GetRefPoint2());
  EXPECT_EQ(extent->GetType(), MBxFlangeExtentType::kFromTo);
  const ZmGePoint3d& start = extent->GetRefPoint1()->GetPoint();
  EXPECT_NEAR(start.distanceTo(*right_.StartVertex().Point()), 0, kTestTolerance);
  // The right edge has x = 10 and z = 0.1 along its whole length, so it meets the plane at (10, 2,
  // 0.1).
  const ZmGePoint3d& meeting = extent->GetRefPoint2()->GetPoint();
  EXPECT_NEAR(meeting.x, 10, kTestTolerance);
  EXPECT_NEAR(meeting.y, 2, kTestTolerance);
  EXPECT_NEAR(meeting.z, 0.1, kTestTolerance);
}

}  // namespace
