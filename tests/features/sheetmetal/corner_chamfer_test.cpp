/*
 * Tests corner chamfers on a sheet metal part through late-bound calls, in which members are named
 * by strings and errors come back as HRESULTs. A definition is created from edges and a distance,
 * may be switched to another kind by a setter, and is then passed to Add, which returns a feature.
 * The feature's own Definition reads from the model, so it follows edits and undo and fails once
 * the feature is gone. Lengths given as plain numbers are in centimetres, so 0.1 and "1 mm" are
 * the same distance. The part and the undo script come from the fixture.
 */
#include "idl/features/sheetmetal/corner_chamfer.h"
#include "features/sheetmetal/corner_fixture.h"
#include "idl/features/placed/chamfer.h"
#include "idl/features/sheetmetal/features.h"
#include "sheetmodel/corners.h"

namespace {

class CornerChamferTest : public SheetCornerTest {
 protected:
  // Asks for the collection anew on each call, so counts and items read through it reflect the
  // part at that moment.
  Late Chamfers() const { return features_(L"CornerChamferFeatures"); }
};

TEST_F(CornerChamferTest, NewDefinitionTakesAnEdgeOrACollection) {
  const Late definition = Chamfers()(L"CreateCornerChamferDefinition", CornerEdge(), L"1 mm");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kCornerChamferDefinitionObject);
  EXPECT_EQ(definition(L"ChamferType").Integer(), kDistanceChamfer);
  ASSERT_EQ(definition(L"Edges")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(definition(L"Edges")(L"Item", 1).Object(), CornerEdge().Object()));
  // A definition not yet added belongs to no feature, so it has neither values by kind nor a
  // parent, and Copy is not offered.
  EXPECT_FALSE(definition(L"ChamferDefinition").Object());
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_EQ(definition(L"Copy").Result(), E_NOTIMPL);
  EXPECT_EQ(Chamfers()(L"CreateCornerChamferDefinition", TopFace(), 0.1).Result(), E_INVALIDARG);
  // An angle is refused where a length is expected, even though the string itself is well formed.
  EXPECT_EQ(Chamfers()(L"CreateCornerChamferDefinition", CornerEdge(), L"5 deg").Result(),
            E_INVALIDARG);
}

TEST_F(CornerChamferTest, SettersCheckEverythingBeforeStoring) {
  const Late edges = Edges({TopFrontEdge()});
  const Late definition = Chamfers()(L"CreateCornerChamferDefinition", edges, 0.1);
  // An edge that is not on the face, or a face that is not planar: nothing changes.
  EXPECT_EQ(definition(L"SetTwoDistances", CornerEdge(), TopFace(), 0.1, 0.2).Result(),
            E_INVALIDARG);
  EXPECT_EQ(
      definition(L"SetDistanceAndAngle", Edges({CornerEdge()}), TopFace(), 0.1, L"30 deg").Result(),
      E_INVALIDARG);
  // Here the edge and face do fit; only the unit is wrong, a length in place of an angle.
  EXPECT_EQ(definition(L"SetDistanceAndAngle", edges, TopFace(), 0.1, L"1 mm").Result(),
            E_INVALIDARG);
  // Still the kind set at creation, which shows that the three refused calls left no partial
  // change.
  EXPECT_EQ(definition(L"ChamferType").Integer(), kDistanceChamfer);

  ASSERT_OK(definition(L"SetDistanceAndAngle", edges, TopFace(), 0.1, L"30 deg").Result());
  EXPECT_EQ(definition(L"ChamferType").Integer(), kDistanceAndAngleChamfer);
  // The client's collection becomes the one edge.
  const Late two = Edges({TopFrontEdge(), CornerEdge()});
  ASSERT_OK(definition.Put(L"Edges", two));
  ASSERT_OK(definition(L"SetTwoDistances", TopFrontEdge(), FrontFace(), 0.1, L"2 mm").Result());
  EXPECT_EQ(definition(L"ChamferType").Integer(), kTwoDistancesChamfer);
  // Read through the client's own reference: the definition keeps that very collection, so the
  // setter cuts it from two edges to one.
  EXPECT_EQ(two(L"Count").Integer(), 1);
}

TEST_F(CornerChamferTest, AddedChamfersAreReadByKindAndCopied) {
  struct Case {
    LONG type;
    double second;  // The angle in radians, or the second distance.
    LONG valuesType;
    // The getter of the first distance, whose name differs for the two-distance kind.
    const wchar_t* distance;
  };
  // The passes share one part, so each must end with no chamfers for Item 1 and the count of 2 to
  // hold in the next.
  for (const Case& kind :
       {Case{kDistanceChamfer, 0, kDistanceChamferDefObject, L"GetDistance"},
        Case{kDistanceAndAngleChamfer, 0.5, kDistanceAndAngleChamferDefObject, L"GetDistance"},
        Case{kTwoDistancesChamfer, 0.2, kTwoDistancesChamferDefObject, L"GetDistanceOne"}}) {
    const Late definition =
        Chamfers()(L"CreateCornerChamferDefinition", Edges({TopFrontEdge()}), L"1 mm");
    // The plain distance kind needs no setter, as creation already yields it.
    if (kind.type == kDistanceAndAngleChamfer) {
      ASSERT_OK(definition(L"SetDistanceAndAngle", Edges({TopFrontEdge()}), TopFace(), L"1 mm",
                           kind.second)
                    .Result());
    } else if (kind.type == kTwoDistancesChamfer) {
      ASSERT_OK(
          definition(L"SetTwoDistances", TopFrontEdge(), TopFace(), L"1 mm", kind.second).Result());
    }
    const Late chamfer = Chamfers()(L"Add", definition);
    ASSERT_OK(chamfer.Result());
    EXPECT_EQ(chamfer(L"Type").Integer(), kCornerChamferFeatureObject);
    EXPECT_TRUE(IsSameObject(Chamfers()(L"Item", 1).Object(), chamfer.Object()));
    // The volume cannot be measured while an unsuppressed chamfer is in the part.
    EXPECT_EQ(Mass()(L"Volume").Result(), E_FAIL);

    const Late live = chamfer(L"Definition");
    EXPECT_EQ(live(L"ChamferType").Integer(), kind.type);
    EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), chamfer.Object()));
    EXPECT_TRUE(IsSameObject(live(L"Edges")(L"Item", 1).Object(), TopFrontEdge().Object()));
    const Late values = live(L"ChamferDefinition");
    ASSERT_OK(values.Result());
    EXPECT_EQ(values(L"Type").Integer(), kind.valuesType);
    // Reading the values twice gives the same object as long as the kind stays the same.
    EXPECT_TRUE(IsSameObject(live(L"ChamferDefinition").Object(), values.Object()));
    EXPECT_NEAR(values(kind.distance)(L"Value").Number(), 0.1, 1e-12);
    // The definition of an added feature is read-only here: both the property and the setter are
    // refused.
    EXPECT_EQ(live.Put(L"Edges", Edges({CornerEdge()})), E_NOTIMPL);
    EXPECT_EQ(live(L"SetDistance", Edges({CornerEdge()}), 0.1).Result(), E_NOTIMPL);

    // The copy is detached from the feature, so it can be passed to Add as a definition of its
    // own.
    const Late copy = live(L"Copy");
    ASSERT_OK(copy.Result());
    EXPECT_EQ(copy(L"ChamferType").Integer(), kind.type);
    EXPECT_EQ(copy(L"Edges")(L"Count").Integer(), 1);
    ASSERT_OK(Chamfers()(L"Add", copy).Result());
    EXPECT_EQ(Chamfers()(L"Count").Integer(), 2);
    // One undo for each Add: first the copy's chamfer goes, then the original.
    ASSERT_OK(script_(L"Undo").Result());
    ASSERT_OK(script_(L"Undo").Result());
    EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
    // The client still holds the definition, but its feature has been undone, so reading it fails.
    EXPECT_EQ(live(L"ChamferType").Result(), E_FAIL);
  }
}

// The values by kind follow the chamfer's kind in the model: another kind, another object.
TEST_F(CornerChamferTest, ValuesByKindAreMadeAnewWhenTheKindChanges) {
  const Late chamfer = Chamfers()(
      L"Add", Chamfers()(L"CreateCornerChamferDefinition", Edges({TopFrontEdge()}), 0.1));
  ASSERT_OK(chamfer.Result());
  const Late live = chamfer(L"Definition");
  const Late distance = live(L"ChamferDefinition");
  EXPECT_EQ(distance(L"Type").Integer(), kDistanceChamferDefObject);
  // The live definition refuses changes, so the test reaches the model node beneath the object and
  // changes the kind there.
  auto* feature = NodeOf<RDxFeature>(chamfer.Object());
  ASSERT_TRUE(feature);
  part_.Edit([&] { feature->SetValue(MBxChamfer::kType, RDxChamferTypeEnum::kTwoDistances); });
  EXPECT_EQ(live(L"ChamferType").Integer(), kTwoDistancesChamfer);
  const Late two = live(L"ChamferDefinition");
  EXPECT_EQ(two(L"Type").Integer(), kTwoDistancesChamferDefObject);
  EXPECT_FALSE(IsSameObject(two.Object(), distance.Object()));
  // The edit was a single undo step, so one undo brings back the distance kind.
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(live(L"ChamferDefinition")(L"Type").Integer(), kDistanceChamferDefObject);
}

// A corner is named, suppressed and deleted as every feature is; then the body is measured again.
TEST_F(CornerChamferTest, ChamferIsNamedSuppressedAndDeleted) {
  const Late chamfer = Chamfers()(
      L"Add", Chamfers()(L"CreateCornerChamferDefinition", Edges({TopFrontEdge()}), 0.1));
  ASSERT_OK(chamfer.Result());
  ASSERT_OK(chamfer.Put(L"Name", L"Cut Corner"));
  // Lookup by name ignores case.
  EXPECT_TRUE(IsSameObject(Chamfers()(L"Item", L"cut corner").Object(), chamfer.Object()));
  ASSERT_OK(chamfer.Put(L"Suppressed", true));
  // With the chamfer suppressed, the volume is that of the plain sheet, 5, and can be measured
  // again.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, 1e-9);
  ASSERT_OK(chamfer.Put(L"Suppressed", false));
  EXPECT_EQ(Mass()(L"Volume").Result(), E_FAIL);
  ASSERT_OK(chamfer(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, 1e-9);
  EXPECT_EQ(chamfer(L"Definition")(L"ChamferType").Result(), E_FAIL);
}

TEST_F(CornerChamferTest, AddTakesStraightEdgesOnly) {
  // A face of a cylinder has a circular edge, which a definition takes and Add refuses.
  RDxBody* cylinder = AddSolid(part_, MIxMakeCylinder(ZmGePlane(), 1, 2));
  // Stays null unless a circular edge is found, which the assertion after the loop checks. If
  // several match, the last one is kept; any of them serves.
  MIxEDGE circle;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(cylinder)) {
    if (edge.IsCircular()) {
      circle = edge;
    }
  }
  ASSERT_TRUE(circle);
  const Late definition =
      Chamfers()(L"CreateCornerChamferDefinition", Late(ObjectOf<IDispatch>(part_, circle).p), 0.1);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(Chamfers()(L"Add", definition).Result(), E_INVALIDARG);
  // The refused Add leaves no feature behind.
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
}

}  // namespace
