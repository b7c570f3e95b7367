#include <array>

#include "asmmodel/features/body_modifying.h"
#include "assembly/features_scene.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "dsgmodel/features/placed/fillet.h"
#include "idl/features/assembly/features.h"
#include "idl/features/placed/chamfer.h"
#include "idl/features/placed/fillet.h"
#include "idl/mass.h"
#include "modelquery/smooth_edges.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/solids.h"

namespace {

constexpr double kTolerance = 1e-9;

bool Same(const Late& first, const Late& second) {
  return IsSameObject(first.Object(), second.Object());
}

// A part that holds one block of 4 by 4 by 2, placed as A at the origin and as B on top of it.
class AssemblyChamferTest : public HostTest {
 protected:
  Late Assembly() const { return Late(assembly_.Script()); }
  Late Features() const { return Assembly()(L"Features"); }
  Late Chamfers() const { return Features()(L"ChamferFeatures"); }
  HRESULT VolumeResult() const { return Assembly()(L"MassProperties")(L"Volume").Result(); }

  Late PartEdge(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(block_)[index]).p);
  }
  // An edge of the block as B places it.
  Late EdgeOfB(std::size_t index) const { return b_(L"CreateGeometryProxy", PartEdge(index)); }
  Late EdgeOfA(std::size_t index) const { return a_(L"CreateGeometryProxy", PartEdge(index)); }
  // A face of the block that the edge bounds, as the occurrence places it.
  Late FaceAt(const Late& occurrence, std::size_t edge) const {
    const MIxFACE face = PartsOf<MIxEDGE>(block_)[edge].Related<MIxFACE>().front();
    return occurrence(L"CreateGeometryProxy", Late(ObjectOf<IDispatch>(part_, face).p));
  }
  // Where an edge starts, as the object shows it.
  static std::array<double, 3> StartOf(const Late& edge) {
    const Late point = edge(L"StartVertex")(L"Point");
    return {point(L"X").Number(), point(L"Y").Number(), point(L"Z").Number()};
  }
  Late Edges(std::initializer_list<Late> items) const {
    const Late edges = Late(host_.p)(L"NewEdgeCollection");
    for (const Late& item : items) {
      EXPECT_OK(edges(L"Add", item).Result());
    }
    return edges;
  }

  const TestDocument part_ = NewPart();
  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
  const TestDocument assembly_ = NewAssembly();
  const Late a_{assembly_.Place(part_, 0, 0, 0)};
  const Late b_{assembly_.Place(part_, 0, 0, 2)};
};

// The host does not keep the edges of a part in an assembly, so the chamfer of these tests is
// seeded as the feature service would make it, with an empty set of edges.
class SeededAssemblyChamferTest : public AssemblyChamferTest {
 protected:
  Late Seed(RDxChamferTypeEnum type, bool smoothChain, bool option) const {
    return Late(SeedAssemblyChamfer(assembly_, b_.Object(), type, smoothChain, option));
  }
  void SetType(const Late& chamfer, RDxChamferTypeEnum type) const {
    auto* feature = NodeOf<RDxBodyModifyingFeature>(chamfer.Object());
    ASSERT_TRUE(feature);
    assembly_.Edit([&] { feature->GetPrimitive()->SetValue(RDxChamfer::kType, type); });
  }
};

TEST_F(AssemblyChamferTest, AChamferKeepsTheEdgesOfItsOccurrences) {
  EXPECT_EQ(Chamfers()(L"Type").Integer(), kChamferFeaturesObject);
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
  EXPECT_TRUE(Same(Features()(L"ChamferFeatures"), Chamfers()));
  // An edge of the part itself belongs to another document.
  EXPECT_HR(
      Chamfers()(L"AddDistanceChamfer", Edges({PartEdge(0)}), 0.2, true, false, true).Result(),
      E_FAIL);

  const Late chamfer =
      Chamfers()(L"AddDistanceChamfer", Edges({EdgeOfA(1), EdgeOfB(0)}), 0.2, true, false, true);
  ASSERT_OK(chamfer.Result());
  EXPECT_EQ(chamfer(L"Type").Integer(), kChamferFeatureObject);
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Chamfers()(L"Item", 1), chamfer));
  EXPECT_EQ(chamfer(L"DefinitionType").Integer(), kDistanceChamfer);
  EXPECT_NEAR(chamfer(L"Definition")(L"GetDistance")(L"Value").Number(), 0.2, kTolerance);
  const Late participants = chamfer(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(participants(L"Item", 1), a_));
  EXPECT_TRUE(Same(participants(L"Item", 2), b_));

  // Each edge comes back as its occurrence shows it.
  const Late edges = chamfer(L"ChamferedEdges");
  ASSERT_EQ(edges(L"Count").Integer(), 2);
  EXPECT_EQ(StartOf(edges(L"Item", 1)), StartOf(EdgeOfA(1)));
  EXPECT_EQ(StartOf(edges(L"Item", 2)), StartOf(EdgeOfB(0)));
  EXPECT_NE(StartOf(EdgeOfA(0)), StartOf(EdgeOfB(0)));
  EXPECT_HR(VolumeResult(), E_FAIL);
  // Its definition edits its values and keeps its edges, which it lists as the chamfer does.
  const Late definition = chamfer(L"Definition");
  ASSERT_OK(definition(L"SetOptionFlag", false).Result());
  EXPECT_FALSE(definition(L"GetOptionFlag").Flag());
  EXPECT_HR(definition(L"SetEdges", Edges({EdgeOfB(1)})).Result(), E_FAIL);
  ASSERT_EQ(definition(L"GetEdges")(L"Count").Integer(), 2);
  EXPECT_EQ(StartOf(definition(L"GetEdges")(L"Item", 2)), StartOf(EdgeOfB(0)));
  EXPECT_EQ(chamfer(L"ChamferedEdges")(L"Count").Integer(), 2);

  // Seen through an occurrence of an assembly that places this one, within that occurrence.
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", chamfer);
  ASSERT_EQ(proxy(L"ChamferedEdges")(L"Count").Integer(), 2);
  const std::array<double, 3> inB = StartOf(EdgeOfB(0));
  EXPECT_EQ(StartOf(proxy(L"ChamferedEdges")(L"Item", 2)),
            (std::array<double, 3>{inB[0] + 10, inB[1], inB[2]}));

  // The edit of its definition, then its making, are each one step back.
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 1);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
  EXPECT_NEAR(Assembly()(L"MassProperties")(L"Volume").Number(), 64, kTolerance);
}

// Each kind is made of edges and a face as the occurrences show them, in one reading: a face of A
// bounds no edge of B, though the part's face bounds the part's edge.
// A chamfer refused for its size names the distance that gave it, where it is given, not the
// part feature that would shape it.
TEST_F(AssemblyChamferTest, AChamferRefusedForItsSizeIsNamed) {
  const Late refused =
      Chamfers()(L"AddDistanceChamfer", Edges({EdgeOfA(1)}), 1e40, true, false, true);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_EQ(refused.Description(),
            L"ChamferFeatures.AddDistanceChamfer failed: distance, 1e+40 cm, is not 0 and not of "
            L"a size that can be measured (1e-06 cm to 1e+30 cm)");
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
}

TEST_F(AssemblyChamferTest, EveryKindTakesTheEdgesAndFacesOfAnOccurrence) {
  const struct {
    const wchar_t* member;
    LONG type;
  } kinds[] = {
      {L"AddDistanceAndAngleChamfer", kDistanceAndAngleChamfer},
      {L"AddTwoDistancesChamfer", kTwoDistancesChamfer},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.member);
    EXPECT_HR(Chamfers()(kind.member, Edges({EdgeOfB(0)}), FaceAt(a_, 0), 0.2, 0.3, false, false)
                  .Result(),
              E_FAIL);
    const Late chamfer =
        Chamfers()(kind.member, Edges({EdgeOfB(0)}), FaceAt(b_, 0), 0.2, 0.3, false, false);
    ASSERT_OK(chamfer.Result());
    EXPECT_EQ(chamfer(L"DefinitionType").Integer(), kind.type);
    ASSERT_EQ(chamfer(L"Participants")(L"Count").Integer(), 1);
    EXPECT_TRUE(Same(chamfer(L"Participants")(L"Item", 1), b_));
    EXPECT_EQ(StartOf(chamfer(L"ChamferedEdges")(L"Item", 1)), StartOf(EdgeOfB(0)));
  }
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 2);
}

// A stretch of a chamfer's own edge is taken; the same edge of the other occurrence is not the
// chamfer's.
TEST_F(AssemblyChamferTest, PartialEdgesTakeTheChamfersOwnEdges) {
  const Late chamfer =
      Chamfers()(L"AddDistanceChamfer", Edges({EdgeOfB(0), EdgeOfB(1)}), 0.2, false, false, false);
  ASSERT_OK(chamfer.Result());
  const Late partial = chamfer(L"Definition")(L"CreatePartialChamferEdges");
  ASSERT_OK(partial.Result());
  EXPECT_HR(partial(L"Add", EdgeOfA(0), 1.0, 0.5).Result(), E_INVALIDARG);
  const Late stretch = partial(L"Add", EdgeOfB(0), 1.0, 0.5);
  ASSERT_OK(stretch.Result());
  const double length = mix::edge_length(PartsOf<MIxEDGE>(block_)[0]);
  EXPECT_NEAR(stretch(L"StopLength2").Number(), length - 1.5, kTolerance);
  // An edge in a collection is read as one alone.
  ASSERT_OK(partial(L"Add", Edges({EdgeOfB(1)}), 1.0, 0.5).Result());
  EXPECT_HR(partial(L"Add", Edges({EdgeOfB(0)}), 1.0, 0.5).Result(), E_INVALIDARG);
  EXPECT_EQ(partial(L"Count").Integer(), 2);
}

TEST_F(SeededAssemblyChamferTest, ChamferReadsItsPrimitive) {
  const Late chamfer = Seed(RDxChamferTypeEnum::kDistance, true, false);
  ASSERT_TRUE(chamfer.Object());
  EXPECT_EQ(chamfer(L"Type").Integer(), kChamferFeatureObject);
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 1);
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Chamfers()(L"Item", 1), chamfer));
  const std::wstring name = chamfer(L"Name").Text();
  EXPECT_TRUE(Same(Chamfers()(L"Item", name.c_str()), chamfer));
  EXPECT_TRUE(Same(Features()(L"Item", 1), chamfer));
  EXPECT_EQ(chamfer(L"DefinitionType").Integer(), kDistanceChamfer);
  EXPECT_TRUE(chamfer(L"StateFlag5").Flag());
  EXPECT_FALSE(chamfer(L"StateFlag9").Flag());
  EXPECT_TRUE(Same(chamfer(L"Participants")(L"Item", 1), b_));
  // An empty set of edges is an empty collection.
  const Late edges = chamfer(L"ChamferedEdges");
  ASSERT_OK(edges.Result());
  EXPECT_EQ(edges(L"Count").Integer(), 0);

  const Late definition = chamfer(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kDistanceChamferDefObject);
  EXPECT_TRUE(Same(chamfer(L"Definition"), definition));
  EXPECT_TRUE(Same(definition(L"GetParentFeature"), chamfer));
  EXPECT_NEAR(definition(L"GetDistance")(L"Value").Number(), 0.2, kTolerance);

  // A definition of another kind gives way when the chamfer's kind changes.
  SetType(chamfer, RDxChamferTypeEnum::kTwoDistances);
  EXPECT_EQ(chamfer(L"DefinitionType").Integer(), kTwoDistancesChamfer);
  const Late two = chamfer(L"Definition");
  EXPECT_EQ(two(L"Type").Integer(), kTwoDistancesChamferDefObject);
  EXPECT_FALSE(Same(two, definition));
  EXPECT_TRUE(Same(chamfer(L"Definition"), two));

  // Seen through an occurrence of an assembly that places this one.
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", chamfer);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kChamferFeatureProxyObject);
  EXPECT_EQ(proxy(L"DefinitionType").Integer(), kTwoDistancesChamfer);
  EXPECT_TRUE(proxy(L"StateFlag5").Flag());
  EXPECT_EQ(proxy(L"ChamferedEdges")(L"Count").Integer(), 0);
  EXPECT_EQ(proxy(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(proxy(L"Definition")(L"GetParentFeature"), proxy));
}

TEST_F(SeededAssemblyChamferTest, MeasureOfAChamferedOccurrenceIsMissing) {
  ASSERT_OK(VolumeResult());
  const Late chamfer = Seed(RDxChamferTypeEnum::kDistanceAndAngle, false, true);
  EXPECT_TRUE(chamfer(L"StateFlag9").Flag());
  // The host does not shape a chamfer.
  EXPECT_HR(VolumeResult(), E_FAIL);
  ASSERT_OK(chamfer.Put(L"Suppressed", true));
  EXPECT_NEAR(Assembly()(L"MassProperties")(L"Volume").Number(), 64, kTolerance);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_HR(VolumeResult(), E_FAIL);
  ASSERT_OK(chamfer(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
  EXPECT_HR(chamfer(L"DefinitionType").Result(), E_FAIL);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(chamfer(L"DefinitionType").Integer(), kDistanceAndAngleChamfer);
}

// A fillet rounds edges of one occurrence, which it keeps by their names there.
TEST_F(AssemblyChamferTest, AFilletRoundsEdgesOfOneOccurrence) {
  const Late fillets = Features()(L"FilletFeatures");
  EXPECT_EQ(fillets(L"Type").Integer(), kFilletFeaturesObject);
  EXPECT_EQ(fillets(L"Count").Integer(), 0);
  const auto add = [&](const Late& edges) {
    return fillets(L"AddFromEdges", edges, 0.2, false, false, false, false, false, false);
  };
  EXPECT_HR(add(Edges({EdgeOfA(0), EdgeOfB(1)})).Result(), E_INVALIDARG);
  EXPECT_EQ(fillets(L"Count").Integer(), 0);

  const Late fillet = add(Edges({EdgeOfB(0), EdgeOfB(1)}));
  ASSERT_OK(fillet.Result());
  EXPECT_EQ(fillet(L"Type").Integer(), kFilletFeatureObject);
  EXPECT_EQ(fillets(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Features()(L"Item", 1), fillet));
  ASSERT_EQ(fillet(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(fillet(L"Participants")(L"Item", 1), b_));
  ASSERT_OK(fillet(L"Definition").Result());
  EXPECT_HR(VolumeResult(), E_FAIL);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(fillets(L"Count").Integer(), 0);
  ASSERT_OK(VolumeResult());
}

// A fillet reads its flags and its definition from its primitive.
TEST_F(AssemblyChamferTest, FilletReadsItsPrimitive) {
  const Late fillets = Features()(L"FilletFeatures");

  const Late fillet(SeedAssemblyFeature(assembly_, b_.Object(), RDxAssemblyFeatureKind::kFillet,
                                        RDxFillet::kTemplate, [](RDxFeature& states) {
                                          states.SetValue(RDxFillet::kFilletType,
                                                          RDxFilletTypeEnum::kFace);
                                          states.SetValue(RDxFillet::kFlag2, true);
                                          states.SetValue(RDxFillet::kFlag3, false);
                                          states.SetValue(RDxFillet::kFlag4, false);
                                          states.SetValue(RDxFillet::kFlag5, true);
                                        }));
  EXPECT_EQ(fillet(L"Type").Integer(), kFilletFeatureObject);
  EXPECT_EQ(fillets(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(fillets(L"Item", 1), fillet));
  EXPECT_EQ(Chamfers()(L"Count").Integer(), 0);
  EXPECT_TRUE(fillet(L"StateFlag2").Flag());
  EXPECT_FALSE(fillet(L"StateFlag3").Flag());
  EXPECT_TRUE(fillet(L"InvertedStateFlag4").Flag());
  EXPECT_TRUE(fillet(L"StateFlag5").Flag());
  // A flag that the primitive does not hold is a missing state.
  EXPECT_HR(fillet(L"StateFlag8").Result(), E_FAIL);
  const Late definition = fillet(L"Definition");
  ASSERT_OK(definition.Result());
  EXPECT_TRUE(Same(fillet(L"Definition"), definition));
  EXPECT_HR(VolumeResult(), E_FAIL);
  const TestDocument top = NewAssembly();
  const Late proxy = Late(top.Place(assembly_, 10, 0, 0))(L"CreateGeometryProxy", fillet);
  EXPECT_EQ(proxy(L"Type").Integer(), kFilletFeatureProxyObject);
  EXPECT_TRUE(proxy(L"InvertedStateFlag4").Flag());
}

}  // namespace
