/*
 * Exercises fillets the way a script client meets them: a definition is created, filled with edge
 * sets or face groups and handed to AddFromDefinition, after which the feature offers a live
 * definition of its own. The fixture supplies a block and helpers that wrap its edges and faces in
 * collections. A recurring question is when bad input is refused, while the definition is being
 * filled or only when the fillet is added, and whether the definition and the feature count are
 * then left alone. Lengths given as plain numbers are centimetres, so the text "1 mm" reads back
 * as 0.1.
 */
#include <algorithm>
#include <cmath>

#include "dsgmodel/features/placed/fillet.h"
#include "featsvc/common_operations.h"
#include "featsvc/feature_creator.h"
#include "features/feature_test.h"
#include "features/placed/fillet_scene.h"
#include "idl/collections.h"
#include "idl/features/placed/fillet.h"
#include "support/refusals.h"

namespace {

// A part with a 4 x 4 x 2 block, as scripts reach it.
class FilletTest : public FeaturePartTest {
 protected:
  Late Fillets() const { return features_(L"FilletFeatures"); }

  Late Edge(const MIxEDGE& edge) const { return Late(ObjectOf<IDispatch>(part_, edge).p); }
  // The index counts from 0 in the body's own order, while Item on the script collections counts
  // from 1. Tests name faces by these positions, so they depend on AddBlock giving its faces in a
  // steady order.
  Late Face(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[index]).p);
  }

  // The block's edges that meet at a corner, in the body's order.
  std::vector<MIxEDGE> EdgesAt(const ZmGePoint3d& corner) const {
    std::vector<MIxEDGE> found;
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(block_)) {
      // Both ends are tried, since the corner may be an edge's start or its end. An edge with both
      // ends at the corner would be listed twice; a block's straight edges have two distinct ends.
      for (const MIxVERTEX& end : {edge.StartVertex(), edge.EndVertex()}) {
        // The point is checked before it is used, so a vertex that has none is passed over.
        if (end.Point() && end.Point()->isEqualTo(corner)) {
          found.push_back(edge);
        }
      }
    }
    return found;
  }

  // The kind is fixed when the collection is made and matters later: it decides the selection
  // modes of a constant set and whether a variable set may span several edges.
  Late Edges(const std::vector<MIxEDGE>& edges,
             EdgeCollectionEnum kind = kPlainEdgeCollection) const {
    const Late collection = Late(host_.p)(L"NewEdgeCollection", LONG{kind});
    for (const MIxEDGE& edge : edges) {
      // EXPECT is used because the helper returns a value; the ASSERT macros return nothing and
      // only compile in void functions. A failed Add therefore marks the test but still hands back
      // a shorter collection.
      EXPECT_OK(collection(L"Add", Edge(edge)).Result());
    }
    return collection;
  }
  Late Faces(std::initializer_list<std::size_t> indices) const {
    const Late collection = Late(host_.p)(L"NewFaceCollection");
    for (std::size_t index : indices) {
      EXPECT_OK(collection(L"Add", Face(index)).Result());
    }
    return collection;
  }

  // Leaves the five creation flags off, for the tests that are not about them. The result is not
  // checked here, so a caller can look for success or for a particular failure.
  Late AddFrom(const Late& definition) const {
    return Fillets()(L"AddFromDefinition", definition, false, false, false, false, false);
  }

  // Automation marks an omitted optional argument with VT_ERROR and DISP_E_PARAMNOTFOUND. That is
  // different from a default CComVariant, which is VT_EMPTY, a value that was given but is empty.
  static CComVariant Missing() {
    CComVariant missing;
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    return missing;
  }

  // The initializer runs while the fixture is being constructed, so part_ must be usable once the
  // base constructors are done, and the block already stands when SetUp starts. Its volume, 4 x 4
  // x 2 = 32, is what the mass checks look for.
  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
};

// The client's road: a constant fillet on the three edges at the origin.
TEST_F(FilletTest, ConstantFilletOfThreeEdgesAtACorner) {
  const Late definition = Fillets()(L"CreateDefinition");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kFilletDefinitionObject);
  const std::vector<MIxEDGE> corner = EdgesAt(ZmGePoint3d::kOrigin);
  // Later counts rest on this: three edges give one setback vertex with three setbacks.
  ASSERT_EQ(corner.size(), 3u);
  const Late set = definition(L"AppendConstantEdgeSet", Edges(corner), 0.2);
  ASSERT_OK(set.Result());
  EXPECT_EQ(set(L"Type").Integer(), kFilletConstantRadiusEdgeSetObject);
  // The vertex is there as soon as the set is appended, before any fillet exists, so a client can
  // set distances ahead of adding.
  ASSERT_EQ(definition(L"GetSetbackVertexCount").Integer(), 1);
  const Late vertex = definition(L"GetSetbackVertex", 1);
  EXPECT_EQ(vertex(L"GetSetbackCount").Integer(), 3);
  EXPECT_EQ(vertex(L"Type").Integer(), kFilletSetbackVertexObject);

  const Late fillet = AddFrom(definition);
  ASSERT_OK(fillet.Result());
  EXPECT_EQ(fillet(L"Type").Integer(), kFilletFeatureObject);
  EXPECT_EQ(Fillets()(L"Type").Integer(), kFilletFeaturesObject);
  EXPECT_EQ(Fillets()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Fillets()(L"Item", 1).Object(), fillet.Object()));
  // The feature's definition is a lasting object of its own: asking twice gives the same one, and
  // it is not the one the client filled. Editing one therefore does not edit the other.
  const Late live = fillet(L"Definition");
  EXPECT_TRUE(IsSameObject(live.Object(), fillet(L"Definition").Object()));
  EXPECT_FALSE(IsSameObject(live.Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(live(L"GetParentFeature").Object(), fillet.Object()));
  EXPECT_EQ(live(L"GetFilletKind").Integer(), kEdgeFilletDefinition);
  ASSERT_EQ(live(L"GetEdgeSetCount").Integer(), 1);
  const Late liveSet = live(L"GetEdgeSet", 1);
  EXPECT_TRUE(IsSameObject(liveSet.Object(), live(L"GetEdgeSet", 1).Object()));
  EXPECT_NEAR(liveSet(L"GetRadius")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_EQ(liveSet(L"GetEdges")(L"Count").Integer(), 3);
  EXPECT_EQ(liveSet(L"GetContinuity").Integer(), kTangentFilletContinuity);
  // A set of a placed fillet refuses the change to smooth, though a set in a client's definition
  // accepts it.
  EXPECT_HR(liveSet(L"SetContinuity", LONG{kSmoothFilletContinuity}).Result(), E_FAIL);
  EXPECT_HR(live(L"GetEdgeSet", 2).Result(), E_FAIL);
  // Its corner is offered for setbacks, which are off.
  ASSERT_EQ(live(L"GetSetbackVertexCount").Integer(), 1);
  // Setbacks that are off still have their three slots, and a slot without a distance reads as
  // VT_EMPTY, not as zero.
  const Late liveVertex = live(L"GetSetbackVertex", 1);
  EXPECT_FALSE(liveVertex(L"GetHasSetbacks").Flag());
  EXPECT_EQ(liveVertex(L"GetSetbackCount").Integer(), 3);
  EXPECT_EQ(liveVertex(L"GetVertex")(L"Point")(L"X").Number(), 0);
  EXPECT_EQ(liveVertex(L"GetSetback", 1)(L"GetDistance").Value().vt, VT_EMPTY);

  // It keeps its inputs and shapes nothing: the block cannot be measured while it is there.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // The radius is a parameter of the feature, and an edit shows through.
  ASSERT_EQ(fillet(L"FeatureDimensions")(L"Count").Integer(), 1);
  // The edit is one undo step. The first Undo brings the radius from 0.3 back to 0.2 and leaves
  // the fillet in place; the second takes away the fillet itself.
  ASSERT_OK(liveSet(L"GetRadius").Put(L"Expression", L"3 mm"));
  EXPECT_NEAR(live(L"GetEdgeSet", 1)(L"GetRadius")(L"Value").Number(), 0.3, 1e-12);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(liveSet(L"GetRadius")(L"Value").Number(), 0.2, 1e-12);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Fillets()(L"Count").Integer(), 0);
  // The client still holds these objects although their feature is gone. Each call has to answer
  // with E_FAIL and must not reach for the removed feature.
  EXPECT_HR(live(L"GetFilletKind").Result(), E_FAIL);
  EXPECT_HR(liveSet(L"GetContinuity").Result(), E_FAIL);
  EXPECT_HR(liveSet(L"GetInverted").Result(), E_FAIL);
  EXPECT_HR(liveSet(L"GetEdges").Result(), E_FAIL);
  EXPECT_HR(fillet(L"StateFlag2").Result(), E_FAIL);
  // With the fillet undone the block measures again: 4 x 4 x 2 = 32.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  // The client's definition is left as it was, and makes the fillet again.
  ASSERT_OK(AddFrom(definition).Result());
  EXPECT_EQ(Fillets()(L"Count").Integer(), 1);
}

// The five flags follow the definition in the call, and each shows up in one property of the
// feature. The values are mixed so that most swaps of two flags would show.
TEST_F(FilletTest, TheCreationFlagsAreKept) {
  const Late definition = Fillets()(L"CreateDefinition");
  ASSERT_OK(
      definition(L"AppendConstantEdgeSet", Edges({PartsOf<MIxEDGE>(block_)[0]}), L"1 mm").Result());
  const Late fillet = Fillets()(L"AddFromDefinition", definition, true, false, true, true, false);
  ASSERT_OK(fillet.Result());
  EXPECT_TRUE(fillet(L"StateFlag2").Flag());
  EXPECT_FALSE(fillet(L"StateFlag8").Flag());
  EXPECT_TRUE(fillet(L"StateFlag3").Flag());
  // This property reads the opposite of its flag: the fourth flag was passed as true, so it is
  // false here.
  EXPECT_FALSE(fillet(L"InvertedStateFlag4").Flag());
  EXPECT_FALSE(fillet(L"StateFlag5").Flag());
  EXPECT_NEAR(fillet(L"Definition")(L"GetEdgeSet", 1)(L"GetRadius")(L"Value").Number(), 0.1, 1e-12);

  // The second flag is an edge fillet's only: fillets of faces leave it off.
  const Late faces = Fillets()(L"CreateDefinition");
  ASSERT_OK(faces(L"AssignFaceSet", Faces({1}), Faces({3}), 0.2, false, Missing(), false, false)
                .Result());
  const Late round = Fillets()(L"CreateDefinition");
  ASSERT_OK(round(L"AssignFullRoundSet", Faces({2}), Faces({1}), Faces({4}), false).Result());
  // All five flags go in as true, so a false StateFlag8 shows that the second one was dropped and
  // did not merely keep a default. Both fillets are made before the first check runs. They both
  // use face 1, which is allowed between fillets, though not between the groups of one full round.
  for (const Late& made : {Fillets()(L"AddFromDefinition", faces, true, true, true, true, true),
                           Fillets()(L"AddFromDefinition", round, true, true, true, true, true)}) {
    ASSERT_OK(made.Result());
    EXPECT_TRUE(made(L"StateFlag2").Flag());
    EXPECT_FALSE(made(L"StateFlag8").Flag());
    EXPECT_TRUE(made(L"StateFlag5").Flag());
  }
}

// Looks at a definition that no feature stands behind. It stores what it is given, and some of its
// getters have nothing to answer with until a fillet is made.
TEST_F(FilletTest, AClientsDefinitionKeepsItsSets) {
  const Late definition = Fillets()(L"CreateDefinition");
  EXPECT_EQ(definition(L"GetFilletKind").Integer(), kEdgeFilletDefinition);
  EXPECT_EQ(definition(L"GetEdgeSetCount").Integer(), 0);
  EXPECT_EQ(definition(L"GetSetbackVertexCount").Integer(), 0);
  // A set that is absent is no error: the call succeeds and the object is null. Callers have to
  // test the object, not only the result.
  EXPECT_OK(definition(L"GetFaceSet").Result());
  EXPECT_FALSE(definition(L"GetFaceSet").Object());
  {
    // Early bound, where S_FALSE shows.
    const CComQIPtr<FilletDefinition> early(definition.Object());
    ASSERT_TRUE(early);
    CComPtr<IDispatch> parent;
    EXPECT_HR(early->GetParentFeature(&parent), S_FALSE);
    EXPECT_FALSE(parent);
  }

  // Only an edge collection makes a constant set; its kind gives the selection modes.
  const Late top = Edges({PartsOf<MIxEDGE>(block_)[0]});
  // The edge itself is good and only its container is wrong. The refusal comes at the append, and
  // the count after it shows that no set was left behind.
  EXPECT_HR(
      definition(L"AppendConstantEdgeSet", Collection({Edge(PartsOf<MIxEDGE>(block_)[0])}), 0.1)
          .Result(),
      E_FAIL);
  EXPECT_EQ(definition(L"GetEdgeSetCount").Integer(), 0);
  const struct {
    EdgeCollectionEnum kind;
    bool modeA;
    bool modeB;
  } kinds[] = {{kSelectionModeAEdgeCollection, true, false},
               {kSelectionModeBEdgeCollection, false, true},
               {kChainEdgeCollection, false, false}};
  // The index picks the row and a block edge together, so each set gets an edge of its own. A
  // chain collection turns on neither selection mode.
  for (std::size_t index = 0; index < std::size(kinds); ++index) {
    const Late set = definition(L"AppendConstantEdgeSet",
                                Edges({PartsOf<MIxEDGE>(block_)[index]}, kinds[index].kind), 0.1);
    ASSERT_OK(set.Result());
    EXPECT_EQ(set(L"GetSelectionModeA").Flag(), kinds[index].modeA) << index;
    EXPECT_EQ(set(L"GetSelectionModeB").Flag(), kinds[index].modeB) << index;
    const CComQIPtr<FilletConstantRadiusEdgeSet> early(set.Object());
    ASSERT_TRUE(early);
    CComPtr<IDispatch> unread;
    // A client's set hands out no radius or edges, and says so with S_FALSE. The one pointer
    // serves both calls because each leaves it null; CComPtr asserts in debug builds when the
    // address of a filled pointer is taken.
    EXPECT_HR(early->GetRadius(&unread), S_FALSE);
    EXPECT_HR(early->GetEdges(&unread), S_FALSE);
  }
  ASSERT_EQ(definition(L"GetEdgeSetCount").Integer(), 3);
  // Indexes below 1 are read as 1, so 0 and -5 both give the first set. There is no such leniency
  // at the upper end: with three sets, 4 fails.
  for (LONG index : {0, -5, 1}) {
    EXPECT_TRUE(IsSameObject(definition(L"GetEdgeSet", index).Object(),
                             definition(L"GetEdgeSet", 1).Object()));
  }
  EXPECT_HR(definition(L"GetEdgeSet", 4).Result(), E_FAIL);
  const Late first = definition(L"GetEdgeSet", 1);
  ExpectRefusals({{"a continuity of no code", [&] { return first(L"SetContinuity", LONG{0xF203}); },
                   E_INVALIDARG, L"SetContinuity failed: continuity is an unknown code"}});
  // The refused code above does no lasting harm; the same set still takes a known continuity and
  // reports it back.
  ASSERT_OK(first(L"SetContinuity", LONG{kSmoothFilletContinuity}).Result());
  EXPECT_EQ(first(L"GetContinuity").Integer(), kSmoothFilletContinuity);

  // A variable set takes any object, and radii between its ends.
  const Late variable = definition(L"AppendVariableEdgeSet", top, 0.1, 0.2);
  ASSERT_OK(variable.Result());
  EXPECT_EQ(variable(L"Type").Integer(), kFilletVariableRadiusEdgeSetObject);
  // Both radii name the same edge and the same position, 0.5. The definition keeps them as two
  // entries and does not compare them, hence the count of 2.
  for (double radius : {0.15, 0.17}) {
    ASSERT_OK(variable(L"AppendIntermediateRadius", Edge(PartsOf<MIxEDGE>(block_)[0]), radius, 0.5)
                  .Result());
  }
  EXPECT_EQ(variable(L"GetIntermediateRadiusCount").Integer(), 2);
  ExpectRefusals(
      {{"edges for an edge", [&] { return variable(L"AppendIntermediateRadius", top, 0.15, 0.5); },
        E_INVALIDARG,
        L"FilletVariableRadiusEdgeSet.AppendIntermediateRadius failed: edge is of the "
        L"wrong kind (an edge)"}});
  // Radii are numbered as sets are: 0 is read as 1, and with two radii 3 is past the end.
  EXPECT_TRUE(IsSameObject(variable(L"GetIntermediateRadius", 0).Object(),
                           variable(L"GetIntermediateRadius", 1).Object()));
  EXPECT_HR(variable(L"GetIntermediateRadius", 3).Result(), E_FAIL);
  // A client can set the position but not read it back here; it becomes readable on the definition
  // of a fillet that has been made.
  EXPECT_HR(variable(L"GetIntermediateRadius", 1)(L"GetPosition").Result(), E_FAIL);
}

// Each refused case appends without complaint and fails only in AddFromDefinition, because a
// definition checks little while it is being filled. The feature count is checked afterwards to
// show that the failed attempts left nothing in the part.
TEST_F(FilletTest, EdgeSetsThatCannotBeFilletedAreRefused) {
  const MIxEDGE first = PartsOf<MIxEDGE>(block_)[0];
  const MIxEDGE second = PartsOf<MIxEDGE>(block_)[1];
  {
    const Late definition = Fillets()(L"CreateDefinition");
    ASSERT_OK(definition(L"AppendConstantEdgeSet", Edges({first}), 0.1).Result());
    // The first edge is now in two sets of one definition, and an edge can be filleted by one set
    // only.
    ASSERT_OK(definition(L"AppendConstantEdgeSet", Edges({first, second}), 0.1).Result());
    EXPECT_HR(AddFrom(definition).Result(), E_FAIL);
  }
  {
    const Late definition = Fillets()(L"CreateDefinition");
    // The collection is a plain one. A variable set over more than one edge needs a chain
    // collection, since the radius has to run from one edge into the next.
    ASSERT_OK(definition(L"AppendVariableEdgeSet", Edges({first, second}), 0.1, 0.2).Result());
    EXPECT_HR(AddFrom(definition).Result(), E_FAIL);
  }
  {
    // A set of no edges is kept, and makes no fillet.
    const Late definition = Fillets()(L"CreateDefinition");
    ASSERT_OK(definition(L"AppendConstantEdgeSet", Edges({}), 0.1).Result());
    EXPECT_EQ(definition(L"GetEdgeSetCount").Integer(), 1);
    EXPECT_EQ(definition(L"GetSetbackVertexCount").Integer(), 0);
    EXPECT_HR(AddFrom(definition).Result(), E_FAIL);
  }
  for (const CComVariant& radius : {CComVariant(0.0), CComVariant(L"no length")}) {
    // A radius of no length, or one that is no length, is refused.
    const Late definition = Fillets()(L"CreateDefinition");
    ASSERT_OK(definition(L"AppendConstantEdgeSet", Edges({first}), radius).Result());
    EXPECT_HR(AddFrom(definition).Result(), E_FAIL);
  }
  EXPECT_EQ(Fillets()(L"Count").Integer(), 0);

  {
    // Edges of a chain must run smoothly one into the next; a block's meet at corners.
    const Late definition = Fillets()(L"CreateDefinition");
    // The collection has the right kind this time, so it is the sharp corner between the edges
    // that is refused.
    ASSERT_OK(definition(L"AppendVariableEdgeSet", Edges(EdgesAt({4, 4, 2}), kChainEdgeCollection),
                         0.1, 0.2)
                  .Result());
    EXPECT_HR(AddFrom(definition).Result(), E_FAIL);
  }
  EXPECT_EQ(Fillets()(L"Count").Integer(), 0);

  // Over one edge, a variable set is made whatever its collection, and the sets are numbered
  // constant ones first.
  const Late definition = Fillets()(L"CreateDefinition");
  ASSERT_OK(definition(L"AppendVariableEdgeSet", Edges({first}), 0.1, 0.2).Result());
  ASSERT_OK(
      definition(L"AppendConstantEdgeSet", Edges({PartsOf<MIxEDGE>(block_)[5]}), 0.1).Result());
  const Late fillet = AddFrom(definition);
  ASSERT_OK(fillet.Result());
  const Late live = fillet(L"Definition");
  // The variable set was appended first and still comes second here, after the constant one. The
  // order of appending therefore does not tell a set's number in the live definition.
  ASSERT_EQ(live(L"GetEdgeSetCount").Integer(), 2);
  EXPECT_EQ(live(L"GetEdgeSet", 1)(L"Type").Integer(), kFilletConstantRadiusEdgeSetObject);
  const Late variable = live(L"GetEdgeSet", 2);
  EXPECT_EQ(variable(L"Type").Integer(), kFilletVariableRadiusEdgeSetObject);
  EXPECT_NEAR(variable(L"GetStartRadius")(L"Value").Number(), 0.1, 1e-12);
  EXPECT_NEAR(variable(L"GetEndRadius")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_EQ(variable(L"GetEdges")(L"Count").Integer(), 1);
  // No radius was added between the ends, and asking for the enumerator is then a failure, not an
  // empty enumeration.
  EXPECT_HR(variable(L"EnumIntermediateRadii").Result(), E_FAIL);
}

// Follows one corner from the client's definition, where distances are kept as given, to the live
// one, where each distance is a parameter of the feature.
TEST_F(FilletTest, SetbacksOfACornerFollowTheClient) {
  const Late definition = Fillets()(L"CreateDefinition");
  ASSERT_OK(
      definition(L"AppendConstantEdgeSet", Edges(EdgesAt(ZmGePoint3d::kOrigin)), 0.2).Result());
  const Late vertex = definition(L"GetSetbackVertex", 1);
  // Held from before any distance is set, so the later check through it shows that fetching
  // setback 1 again reaches the same state.
  const Late setback = vertex(L"GetSetback", 1);
  EXPECT_EQ(setback(L"GetDistance").Value().vt, VT_EMPTY);
  EXPECT_FALSE(vertex(L"GetHasSetbacks").Flag());
  for (LONG index : {1, 2, 3}) {
    ASSERT_OK(vertex(L"GetSetback", index)(L"SetDistance", L"1 mm").Result());
  }
  EXPECT_EQ(setback(L"GetDistance").Text(), L"1 mm");
  // Nobody called SetHasSetbacks: giving distances was enough to turn the setbacks on.
  EXPECT_TRUE(vertex(L"GetHasSetbacks").Flag());

  const Late fillet = AddFrom(definition);
  ASSERT_OK(fillet.Result());
  const Late live = fillet(L"Definition")(L"GetSetbackVertex", 1);
  EXPECT_TRUE(live(L"GetHasSetbacks").Flag());
  // The client's setback gave back the text "1 mm"; the live one gives a parameter whose value is
  // 0.1.
  EXPECT_NEAR(live(L"GetSetback", 2)(L"GetDistance")(L"Value").Number(), 0.1, 1e-12);
  ASSERT_OK(live(L"GetSetback", 2)(L"SetDistance", L"2 mm").Result());
  EXPECT_NEAR(live(L"GetSetback", 2)(L"GetDistance")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_FALSE(live(L"GetVertexOption").Flag());
  ASSERT_OK(live(L"SetVertexOption", true).Result());
  EXPECT_TRUE(live(L"GetVertexOption").Flag());
  // The setbacks are already on, so this must change nothing. The distances are still there
  // afterwards: one radius and three distances make 4 dimensions.
  ASSERT_OK(live(L"SetHasSetbacks", true).Result());
  // The radius and the three distances are its dimensions; the distances go with the setbacks.
  EXPECT_EQ(fillet(L"FeatureDimensions")(L"Count").Integer(), 4);
  // Turning the setbacks off removes their three parameters, which takes the dimensions from 4 to
  // 1 and leaves the distances empty. It is a single undo step, so one Undo brings the flag and
  // all three back.
  ASSERT_OK(live(L"SetHasSetbacks", false).Result());
  EXPECT_FALSE(live(L"GetHasSetbacks").Flag());
  EXPECT_EQ(fillet(L"FeatureDimensions")(L"Count").Integer(), 1);
  EXPECT_EQ(live(L"GetSetback", 1)(L"GetDistance").Value().vt, VT_EMPTY);
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(live(L"GetHasSetbacks").Flag());
  EXPECT_EQ(fillet(L"FeatureDimensions")(L"Count").Integer(), 4);
}

TEST_F(FilletTest, FaceAndFullRoundFillets) {
  const Late definition = Fillets()(L"CreateDefinition");
  // Faces of one group must run smoothly into each other; a refusal keeps what was there.
  ASSERT_OK(definition(L"AssignFaceSet", Faces({1}), Faces({3}), 0.2, false, Missing(), true, false)
                .Result());
  // The definition already holds a good face set when these calls fail, so the checks that follow
  // can tell whether a refused call overwrote any of it.
  ExpectRefusals({
      {"faces that do not run into each other",
       [&] {
         // Faces 1 and 3 do not run smoothly into each other, so they cannot form one group. This
         // is found at the assignment, unlike a face shared between two groups.
         return definition(L"AssignFaceSet", Faces({1, 3}), Faces({2}), 0.2, false, Missing(),
                           false, false);
       },
       E_INVALIDARG,
       L"FilletDefinition.AssignFaceSet failed: leftFaces is of the wrong kind (one face, or faces "
       L"that run smoothly into each other)"},
      {"no center faces",
       [&] {
         // The cast gives the null an interface type, so the argument arrives as an object that is
         // not there.
         return definition(L"AssignFullRoundSet", Faces({1}), static_cast<IDispatch*>(nullptr),
                           Faces({2}), false);
       },
       E_INVALIDARG, L"FilletDefinition.AssignFullRoundSet failed: centerFaces is not given"},
  });
  // A full round was tried last, but its refusal did not switch the kind away from the face
  // fillet.
  EXPECT_EQ(definition(L"GetFilletKind").Integer(), kFaceFilletDefinition);
  const Late set = definition(L"GetFaceSet");
  ASSERT_TRUE(set.Object());
  EXPECT_EQ(set(L"Type").Integer(), kFilletConstantRadiusFaceSetObject);
  EXPECT_TRUE(set(L"GetLeftFlag").Flag());
  // The client's set gives no radius object although 0.2 was assigned; the set of the finished
  // fillet does.
  EXPECT_FALSE(set(L"GetRadius").Object());
  EXPECT_OK(set(L"GetHelpPoint").Result());
  EXPECT_FALSE(set(L"GetHelpPoint").Object());

  const Late fillet = AddFrom(definition);
  ASSERT_OK(fillet.Result());
  const Late live = fillet(L"Definition");
  EXPECT_EQ(live(L"GetFilletKind").Integer(), kFaceFilletDefinition);
  EXPECT_EQ(live(L"GetEdgeSetCount").Integer(), 0);
  const Late liveSet = live(L"GetFaceSet");
  EXPECT_TRUE(IsSameObject(liveSet(L"GetLeftFaces")(L"Item", 1).Object(), Face(1).Object()));
  EXPECT_TRUE(IsSameObject(liveSet(L"GetRightFaces")(L"Item", 1).Object(), Face(3).Object()));
  EXPECT_NEAR(liveSet(L"GetRadius")(L"Value").Number(), 0.2, 1e-12);
  // The last two arguments of AssignFaceSet were true and false, and they come back as the left
  // and the right flag in that order.
  EXPECT_TRUE(liveSet(L"GetLeftFlag").Flag());
  EXPECT_FALSE(liveSet(L"GetRightFlag").Flag());
  // A definition of one kind answers for another kind's set with a null object.
  EXPECT_FALSE(live(L"GetFullRoundSet").Object());

  // Groups that share a face make no fillet.
  const Late overlapping = Fillets()(L"CreateDefinition");
  ASSERT_OK(overlapping(L"AssignFullRoundSet", Faces({1}), Faces({3}), Faces({1}), false).Result());
  // Face 1 serves as both the left and the right group here. The assignment accepts that and sets
  // the kind; the overlap is found only when the fillet is added.
  EXPECT_EQ(overlapping(L"GetFilletKind").Integer(), kFullRoundFilletDefinition);
  EXPECT_HR(AddFrom(overlapping).Result(), E_FAIL);
  const Late round = Fillets()(L"CreateDefinition");
  ASSERT_OK(round(L"AssignFullRoundSet", Faces({2}), Faces({1}), Faces({4}), true).Result());
  const Late made = AddFrom(round);
  ASSERT_OK(made.Result());
  const Late roundSet = made(L"Definition")(L"GetFullRoundSet");
  EXPECT_EQ(roundSet(L"Type").Integer(), kFilletFullRoundSetObject);
  // The center group is the second argument, between left and right: 2, 1, 4 makes face 1 the
  // center.
  EXPECT_TRUE(IsSameObject(roundSet(L"GetCenterFaces")(L"Item", 1).Object(), Face(1).Object()));
  EXPECT_TRUE(roundSet(L"GetOptionFlag").Flag());
  // These are the face fillet and the full round; the overlapping definition added nothing.
  EXPECT_EQ(Fillets()(L"Count").Integer(), 2);
}

// Edges may be left out only when a flag says which ones to take instead. The first flag after the
// radius asks for the inward edges and the second for the outward ones.
TEST_F(FilletTest, AddFromEdgesTakesTheEdgesOrAllConvexOnes) {
  CComVariant none;
  // With no edges and neither flag set there is nothing to fillet, which counts as a bad argument.
  EXPECT_HR(
      Fillets()(L"AddFromEdges", none, 0.1, false, false, false, false, false, false).Result(),
      E_INVALIDARG);
  const Late some = Fillets()(L"AddFromEdges", Edges({PartsOf<MIxEDGE>(block_)[0]}), L"2 mm", false,
                              false, false, false, false, false);
  ASSERT_OK(some.Result());
  EXPECT_NEAR(some(L"Definition")(L"GetEdgeSet", 1)(L"GetRadius")(L"Value").Number(), 0.2, 1e-12);
  // Takes the first fillet away, so that the next call starts from the plain block.
  ASSERT_OK(part_->Undo());
  // Every edge of a block bends outward, and none inward.
  const Late convex =
      Fillets()(L"AddFromEdges", none, 0.1, false, true, false, false, false, false);
  ASSERT_OK(convex.Result());
  // A block has 12 edges, 4 around the top, 4 around the bottom and 4 upright, and they all land
  // in a single set.
  EXPECT_EQ(convex(L"Definition")(L"GetEdgeSet", 1)(L"GetEdges")(L"Count").Integer(), 12);
  // The block has no inward edge, so the selection comes out empty. Only failure is asked for,
  // which leaves the exact code open.
  EXPECT_TRUE(FAILED(
      Fillets()(L"AddFromEdges", none, 0.1, true, false, false, false, false, false).Result()));
}

}  // namespace

namespace {

// Built on the plain host fixture, because the scene makes its own part and assembly and needs no
// block from FilletTest.
class FilletSceneTest : public HostTest {};

// Relies on the order in which the scene is built: the fillets are numbered edge, face, full
// round, the part is the first document and the occurrence is the first object.
TEST_F(FilletSceneTest, HoldsEachKindOfFilletAndShowsItThroughTheOccurrence) {
  const Scene scene = FilletScene();
  const Late fillets = Late(scene.documents[0].Script())(L"PartFeatures")(L"FilletFeatures");
  ASSERT_EQ(fillets(L"Count").Integer(), 3);
  for (const CComPtr<IUnknown>& object : scene.objects) {
    EXPECT_TRUE(object);
  }
  const Late edge = fillets(L"Item", 1);
  const Late definition = edge(L"Definition");
  EXPECT_EQ(definition(L"GetEdgeSetCount").Integer(), 2);
  EXPECT_TRUE(definition(L"GetSetbackVertex", 1)(L"GetHasSetbacks").Flag());
  // Constant sets are numbered first, so the scene's variable set is number 2.
  const Late variable = definition(L"GetEdgeSet", 2);
  ASSERT_EQ(variable(L"GetIntermediateRadiusCount").Integer(), 1);
  const Late between = variable(L"GetIntermediateRadius", 1);
  // On a placed fillet the radius and the position between the ends are both parameters, read
  // through Value.
  EXPECT_NEAR(between(L"GetRadius")(L"Value").Number(), 0.15, 1e-12);
  EXPECT_NEAR(between(L"GetPosition")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_OK(between(L"GetEdge").Result());
  {
    // Enumerated twice, the radii between are the same objects.
    const CComQIPtr<FilletVariableRadiusEdgeSet> early(variable.Object());
    ASSERT_TRUE(early);
    CComPtr<IUnknown> first;
    CComPtr<IUnknown> second;
    ASSERT_OK(early->EnumIntermediateRadii(&first));
    ASSERT_OK(early->EnumIntermediateRadii(&second));
    CComVariant a;
    CComVariant b;
    // The count of fetched elements may be null because exactly one is asked for; IEnumVARIANT
    // allows that for a request of one and no more.
    ASSERT_OK(CComQIPtr<IEnumVARIANT>(first)->Next(1, &a, nullptr));
    ASSERT_OK(CComQIPtr<IEnumVARIANT>(second)->Next(1, &b, nullptr));
    EXPECT_TRUE(IsSameObject(a.pdispVal, b.pdispVal));
  }
  EXPECT_EQ(fillets(L"Item", 2)(L"Definition")(L"GetFilletKind").Integer(), kFaceFilletDefinition);
  EXPECT_EQ(fillets(L"Item", 3)(L"Definition")(L"GetFilletKind").Integer(),
            kFullRoundFilletDefinition);
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);
  ASSERT_TRUE(occurrence);
  // The proxy stands for the part's fillet as seen in the assembly. NativeObject leads back to the
  // very object in the part, which ties the two together.
  const Late proxy(ProxyOf<IDispatch>(edge.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kFilletFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), edge.Object()));
  EXPECT_EQ(proxy(L"Definition")(L"GetFilletKind").Integer(), kEdgeFilletDefinition);
  // Its edges are seen through the occurrence too.
  const Late seen = proxy(L"Definition")(L"GetEdgeSet", 1)(L"GetEdges")(L"Item", 1);
  const Late own = definition(L"GetEdgeSet", 1)(L"GetEdges")(L"Item", 1);
  ASSERT_OK(seen.Result());
  // An edge reached through the proxy must be a different object from the part's own edge, as it
  // belongs to the occurrence. Getting the part's edge here would mean that the context was lost
  // on the way through the definition and its set.
  EXPECT_FALSE(IsSameObject(seen.Object(), own.Object()));
}

// A fillet whose kind is none that the library knows.
TEST_F(FilletTest, AnUnknownKindIsAFailureAndMakesNothing) {
  const Late definition = Fillets()(L"CreateDefinition");
  ASSERT_OK(
      definition(L"AppendConstantEdgeSet", Edges({PartsOf<MIxEDGE>(block_)[0]}), 0.1).Result());
  const Late fillet = AddFrom(definition);
  ASSERT_OK(fillet.Result());
  // The definition's calls offer no setter for the kind, so the value is written straight into the
  // feature, inside an edit of the part.
  part_.Edit([&] {
    FeatureBehind(fillet)->SetValue(RDxFillet::kFilletType, static_cast<RDxFilletTypeEnum>(5));
  });
  const Late live = fillet(L"Definition");
  // The getters that depend on the kind fail outright. An edge count of 0 or a null face set would
  // pass for a proper answer about another kind of fillet.
  EXPECT_HR(live(L"GetFilletKind").Result(), E_FAIL);
  EXPECT_HR(live(L"GetEdgeSetCount").Result(), E_FAIL);
  EXPECT_HR(live(L"GetFaceSet").Result(), E_FAIL);
  // The live definition is offered as the source of a second fillet. The count stays at 1, the
  // altered fillet itself, so the attempt added nothing.
  EXPECT_HR(AddFrom(live).Result(), E_FAIL);
  EXPECT_EQ(Fillets()(L"Count").Integer(), 1);
}

// An appended set whose corners cannot be found is taken out again.
TEST_F(FilletTest, AnAppendThatFailsLeavesTheDefinitionAsItWas) {
  const Late definition = Fillets()(L"CreateDefinition");
  ASSERT_OK(
      definition(L"AssignFaceSet", Faces({1}), Faces({3}), 0.2, false, Missing(), false, false)
          .Result());
  const Late edge = Edges({PartsOf<MIxEDGE>(block_)[0]});
  // Both calls fail at the append. An object that is no parameter is turned down as a radius at
  // once, whereas a text that is no length is kept and fails only when the fillet is added.
  ExpectRefusals({
      {"faces as edges", [&] { return definition(L"AppendVariableEdgeSet", Faces({2}), 0.1, 0.2); },
       E_FAIL,
       L"FilletDefinition.AppendVariableEdgeSet failed: edges is of the wrong kind (edges of the "
       L"model)"},
      {"faces as a radius",
       [&] { return definition(L"AppendVariableEdgeSet", edge, 0.1, Faces({2})); },
       DISP_E_TYPEMISMATCH,
       L"FilletDefinition.AppendVariableEdgeSet failed: endRadius is of the wrong kind (a number, "
       L"a text or a parameter)"},
  });
  // An appended edge set would have switched the kind to the edge fillet, so the unchanged kind
  // shows that neither refused set stayed behind.
  EXPECT_EQ(definition(L"GetFilletKind").Integer(), kFaceFilletDefinition);
  ASSERT_OK(
      definition(L"AppendConstantEdgeSet", Edges({PartsOf<MIxEDGE>(block_)[0]}), 0.1).Result());
  // Counts the good set alone; a leftover from the refused appends would make it more.
  EXPECT_EQ(definition(L"GetEdgeSetCount").Integer(), 1);
  // The face set is still held, though an edge fillet is what the definition now makes.
  EXPECT_FALSE(definition(L"GetFaceSet").Object());
  ASSERT_OK(AddFrom(definition).Result());
  EXPECT_EQ(Fillets()(L"Item", 1)(L"Definition")(L"GetFilletKind").Integer(),
            kEdgeFilletDefinition);
}

}  // namespace

namespace {

// A help point has to lie on one of the faces of its set, and that is checked when the fillet is
// added, not when the point is assigned.
TEST_F(FilletTest, AHelpPointPicksItsFace) {
  const Late host(host_.p);
  const Late definition = Fillets()(L"CreateDefinition");
  // The block reaches from the origin to (4, 4, 2), so (2, 2, 2) is the middle of its top face.
  // The fillet is made, so the top is one of the two faces given.
  ASSERT_OK(definition(L"AssignFaceSet", Faces({1}), Faces({3}), 0.2, false,
                       host(L"Point", 2.0, 2.0, 2.0), false, false)
                .Result());
  EXPECT_EQ(definition(L"GetFaceSet")(L"GetHelpPoint")(L"Z").Number(), 2);
  const Late fillet = AddFrom(definition);
  ASSERT_OK(fillet.Result());
  // The point comes back from the feature itself, which shows that it was stored with the fillet
  // and not only in the client's definition.
  const Late point = fillet(L"Definition")(L"GetFaceSet")(L"GetHelpPoint");
  ASSERT_OK(point.Result());
  EXPECT_EQ(point(L"X").Number(), 2);
  EXPECT_EQ(point(L"Z").Number(), 2);

  // A point on neither group, or a help point that is no point, makes no fillet.
  ASSERT_OK(definition(L"AssignFaceSet", Faces({1}), Faces({3}), 0.2, false,
                       host(L"Point", 1.0, 1.0, 1.0), false, false)
                .Result());
  // The point (1, 1, 1) is inside the block, at a distance of 1 from the nearest faces, so it lies
  // on neither group.
  ExpectRefusals({{"a point on neither group", [&] { return AddFrom(definition); }, E_INVALIDARG,
                   L"FilletFeatures.AddFromDefinition failed: helpPoint is out of its range (on a "
                   L"face of the set)"}});
  // The definition is passed where a point is due. An object of the wrong kind is refused at the
  // assignment, earlier than a point in the wrong place.
  EXPECT_HR(
      definition(L"AssignFaceSet", Faces({1}), Faces({3}), 0.2, false, definition, false, false)
          .Result(),
      DISP_E_TYPEMISMATCH);
  // Only the first fillet is there. Assigning new faces to the client's definition and failing
  // with it did not touch the feature already made from it.
  EXPECT_EQ(Fillets()(L"Count").Integer(), 1);
}

// The volume serves as the probe: it fails while a fillet takes part in the body and reads 32 when
// it does not. Suppressing, rolling back and deleting are each checked this way, and each is then
// reversed.
TEST_F(FilletTest, ASuppressedOrDeletedFilletLeavesTheBodyMeasurable) {
  const Late fillet = Fillets()(L"AddFromEdges", Edges({PartsOf<MIxEDGE>(block_)[0]}), 0.1, false,
                                false, false, false, false, false);
  ASSERT_OK(fillet.Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  ASSERT_OK(fillet.Put(L"Suppressed", true));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  ASSERT_OK(fillet.Put(L"Suppressed", false));
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // Rolled back behind the end of the features, it changes nothing either.
  IKxCommonFeatureOperations& common =
      part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Common();
  // The end of the features is moved ahead of the fillet, which still exists but no longer counts.
  // One Undo moves the end back, and measuring fails again.
  ASSERT_OK(common.MoveEndOfFeatures(*FeatureBehind(fillet), true));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  ASSERT_OK(part_->Undo());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // This call deletes the fillet, as the count of 0 shows. The Undo at the end brings it back.
  ASSERT_OK(fillet(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Fillets()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Fillets()(L"Count").Integer(), 1);
}

}  // namespace

namespace {

// The foreign objects are good ones of their own part, and the collections take them. Only making
// the fillet shows that they do not belong to this part.
TEST_F(FilletTest, InputsOfAnotherPartMakeNoFillet) {
  const TestDocument other = NewPart();
  const RDxBody* elsewhere = AddBlock(other, 1, 1, 1);
  const Late foreignEdges = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
  ASSERT_OK(foreignEdges(L"Add", Late(ObjectOf<IDispatch>(other, PartsOf<MIxEDGE>(elsewhere)[0]).p))
                .Result());
  // AddFromEdges fills and adds in one call, so the refusal comes here at once.
  EXPECT_HR(Fillets()(L"AddFromEdges", foreignEdges, 0.1, false, false, false, false, false, false)
                .Result(),
            E_FAIL);
  const Late foreignFaces = Late(host_.p)(L"NewFaceCollection");
  ASSERT_OK(foreignFaces(L"Add", Late(ObjectOf<IDispatch>(other, PartsOf<MIxFACE>(elsewhere)[0]).p))
                .Result());
  const Late definition = Fillets()(L"CreateDefinition");
  // One group is foreign and the other is the part's own. The definition accepts the pair, and the
  // mismatch surfaces in AddFromDefinition.
  ASSERT_OK(
      definition(L"AssignFaceSet", foreignFaces, Faces({3}), 0.2, false, Missing(), false, false)
          .Result());
  EXPECT_HR(AddFrom(definition).Result(), E_FAIL);
  EXPECT_EQ(Fillets()(L"Count").Integer(), 0);
}

}  // namespace

namespace {

TEST_F(FilletTest, ASetThatAClientHoldsKeepsItsDefinitionAndFillet) {
  // The lambda lets go of the fillet and its definition when it returns, so from here on the set
  // is the only one of these objects the client holds. It must keep working on its own.
  const Late set = [&] {
    const Late fillet = Fillets()(L"AddFromEdges", Edges({PartsOf<MIxEDGE>(block_)[0]}), 0.1, false,
                                  false, false, false, false, false);
    return fillet(L"Definition")(L"GetEdgeSet", 1);
  }();
  ASSERT_OK(set.Result());
  EXPECT_NEAR(set(L"GetRadius")(L"Value").Number(), 0.1, 1e-12);
  EXPECT_EQ(set(L"GetEdges")(L"Count").Integer(), 1);
  // Walking down again from the collection has to arrive at the same set object, not at a second
  // one for the same edges.
  EXPECT_TRUE(
      IsSameObject(Fillets()(L"Item", 1)(L"Definition")(L"GetEdgeSet", 1).Object(), set.Object()));
}

}  // namespace

namespace {

// A second body beside the block, whose top edges run on smoothly from the back to the front.
class SmoothRunFilletTest : public FilletTest {
 protected:
  void SetUp() override {
    const Late extrusion = AddRoundEndedBlock();
    ASSERT_OK(extrusion.Result());
    const RDxBody* body = FeatureBehind(extrusion)->GetStartedBody();
    ASSERT_TRUE(body);
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(body)) {
      const ZmGePoint3d* start = edge.StartVertex().Point();
      const ZmGePoint3d* end = edge.EndVertex().Point();
      // Keeps only edges lying in the top plane, z = 3. Edges that lack an end point are skipped
      // first, since the heights are read through those points.
      if (!start || !end || std::abs(start->z - 3) > 1e-9 || std::abs(end->z - 3) > 1e-9) {
        continue;
      }
      // Sorts the top edges by shape: the circular one is the arc, and a straight one with equal y
      // at both ends is the back if that y is 2, otherwise the front. A straight edge running
      // along y matches neither and is left out.
      if (edge.IsCircular()) {
        arc_ = edge;
      } else if (std::abs(start->y - end->y) < 1e-9) {
        (std::abs(start->y - 2) < 1e-9 ? back_ : front_) = edge;
      }
    }
    // An edge that was not found is still empty and tests false, so a change in the shape of the
    // body stops the test here and not later with an empty edge.
    ASSERT_TRUE(arc_ && back_ && front_);
  }

  // Empty until SetUp finds them. The chain runs back_, arc_, front_, with the arc joining the two
  // straight edges.
  MIxEDGE arc_;
  MIxEDGE back_;
  MIxEDGE front_;
};

// A variable radius runs from one end of its chain to the other, so only a chain given in the
// order in which its edges run on smoothly makes a fillet.
TEST_F(SmoothRunFilletTest, AVariableSetRunsAlongASmoothChainInItsOrder) {
  // The same three edges as below in another order: after back_ comes front_, which does not
  // continue it, because the arc lies between them. Nothing reorders them, so the fillet is
  // refused.
  const Late refused = Fillets()(L"CreateDefinition");
  ASSERT_OK(refused(L"AppendVariableEdgeSet", Edges({back_, front_, arc_}, kChainEdgeCollection),
                    0.1, 0.2)
                .Result());
  EXPECT_HR(AddFrom(refused).Result(), E_FAIL);
  EXPECT_EQ(Fillets()(L"Count").Integer(), 0);

  const Late definition = Fillets()(L"CreateDefinition");
  const Late set = definition(L"AppendVariableEdgeSet",
                              Edges({back_, arc_, front_}, kChainEdgeCollection), 0.1, 0.2);
  ASSERT_OK(set.Result());
  // The radius goes from 0.1 at the start of the chain to 0.2 at its end and is 0.15 halfway along
  // the arc.
  ASSERT_OK(set(L"AppendIntermediateRadius", Edge(arc_), 0.15, 0.5).Result());
  const Late fillet = AddFrom(definition);
  ASSERT_OK(fillet.Result());
  const Late live = fillet(L"Definition")(L"GetEdgeSet", 1);
  EXPECT_EQ(live(L"Type").Integer(), kFilletVariableRadiusEdgeSetObject);
  EXPECT_EQ(live(L"GetEdges")(L"Count").Integer(), 3);
  EXPECT_TRUE(
      IsSameObject(live(L"GetIntermediateRadius", 1)(L"GetEdge").Object(), Edge(arc_).Object()));
}

}  // namespace

namespace {

// A script passes its variables by reference: the definition keeps their values, not the
// variables, which may change or be gone by the time the fillet is made.
TEST_F(FilletTest, ValuesPassedByReferenceAreKeptAsTheyWere) {
  const Late definition = Fillets()(L"CreateDefinition");
  const CComQIPtr<FilletDefinition> early(definition.Object());
  ASSERT_TRUE(early);
  double radius = 0.2;
  CComVariant byReference;
  // The variant holds only the address of radius. A definition that copied the variant as it is
  // would follow later changes to the variable.
  byReference.vt = VT_BYREF | VT_R8;
  byReference.pdblVal = &radius;
  CComPtr<IDispatch> set;
  ASSERT_OK(early->AppendConstantEdgeSet(Edges({PartsOf<MIxEDGE>(block_)[0]}).Object(), byReference,
                                         &set));
  CComBSTR first(L"1 mm");
  CComBSTR second(L"3 mm");
  // A plain BSTR that borrows the text owned by the CComBSTR, so it can be pointed at another text
  // later. Clearing a VT_BYREF variant does not free what it refers to, so each text is freed
  // once, by its owner.
  BSTR distance = first;
  CComVariant textByReference;
  textByReference.vt = VT_BYREF | VT_BSTR;
  textByReference.pbstrVal = &distance;
  const Late corner = Fillets()(L"CreateDefinition");
  ASSERT_OK(corner(L"AppendConstantEdgeSet", Edges(EdgesAt(ZmGePoint3d::kOrigin)), 0.2).Result());
  const CComQIPtr<FilletSetback> setback(corner(L"GetSetbackVertex", 1)(L"GetSetback", 1).Object());
  ASSERT_TRUE(setback);
  ASSERT_OK(setback->SetDistance(textByReference));
  // Both variables change after they were handed over and before anything is read. Kept references
  // would now give 0.5 and "3 mm"; the copied values give 0.2 and "1 mm".
  radius = 0.5;
  distance = second;

  // The setback is read from the client's definition, without a fillet, so the copy must have been
  // taken when the distance was set.
  EXPECT_EQ(Late(setback.p)(L"GetDistance").Text(), L"1 mm");
  const Late fillet = AddFrom(definition);
  ASSERT_OK(fillet.Result());
  EXPECT_NEAR(fillet(L"Definition")(L"GetEdgeSet", 1)(L"GetRadius")(L"Value").Number(), 0.2, 1e-12);
}

// A client's edge set whose radius is no length, or none at all, is kept until the fillet is
// added, which then says which set and why.
TEST_F(FilletTest, AnEdgeSetOfNoRadiusIsRefusedWhenAdded) {
  const std::vector<MIxEDGE> corner = EdgesAt(ZmGePoint3d::kOrigin);
  // Builds a fresh definition for each radius, so one refusal cannot affect the next. The append
  // is expected to succeed, which leaves the add as the only step that can refuse.
  const auto withRadius = [&](const CComVariant& radius) {
    const Late definition = Fillets()(L"CreateDefinition");
    EXPECT_OK(definition(L"AppendConstantEdgeSet", Edges(corner), radius).Result());
    return AddFrom(definition);
  };
  // The set's number in the messages counts from 1, as GetEdgeSet does, so a client can look up
  // the set that was at fault. An angle is a proper quantity, and is told apart from a radius that
  // is missing.
  ExpectRefusals({
      {"an empty radius", [&] { return withRadius(CComVariant(L"")); }, E_FAIL,
       L"FilletFeatures.AddFromDefinition failed: the radius of edge set 1 is empty"},
      {"no radius", [&] { return withRadius(CComVariant()); }, E_FAIL,
       L"FilletFeatures.AddFromDefinition failed: the radius of edge set 1 is not given"},
      {"a radius that is an angle", [&] { return withRadius(CComVariant(L"5 deg")); }, E_FAIL,
       L"FilletFeatures.AddFromDefinition failed: the radius of edge set 1 is an angle where a "
       L"length is due"},
  });
}

}  // namespace
