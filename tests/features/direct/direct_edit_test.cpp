/*
 * Seeds direct edits straight into a part's model, then reads and changes them through late-bound
 * properties, checking both what a client gets back and the state of the nodes behind it. The
 * fixture gathers its two extrusions and a transformation into one group, so an extrusion's node
 * is reachable both from the extrusion object and as an operation of the edit. Changes made on the
 * group are expected to reach its operations, and Undo to bring the earlier state back. Objects
 * are often kept across a deletion to show how they answer while their node is gone.
 */
#include "idl/features/direct/direct_edit.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/features/direct_feature.h"
#include "dsgmodel/part.h"
#include "features/direct/direct_scene.h"
#include "features/feature_test.h"

namespace {

// Two extrusions gathered as the face move and the scaling of a direct edit, with a
// transformation as its third operation.
class DirectEditTest : public TwoExtrusionsTest {
 protected:
  // Asks for the collection anew at each call, so a count after a deletion or an undo is read from
  // the part as it then is.
  Late Edits() const { return features_(L"DirectEditFeatures"); }
  Late Operations() const { return edit_(L"Operations"); }

  // Members are initialized in the order of declaration: the three nodes must exist before group_
  // gathers them, and edit_ can find item 1 only after group_ has been seeded.
  RDxFeature* const moved_ = FeatureBehind(first_);
  RDxFeature* const scaled_ = FeatureBehind(second_);
  RDxFeature* const transformation_ = SeedOperationFeature(part_, true);
  // The order of the pairs is the order of the operations: the move is Item 1, the scaling Item 2
  // and the transformation Item 3.
  RDxDirectFeature* const group_ = SeedDirectEdit(part_, L"Direct Edit1",
                                                  {{moved_, RDxDirectType::kMoveFaces},
                                                   {scaled_, RDxDirectType::kScale},
                                                   {transformation_, RDxDirectType::kMoveBodies}});
  const Late edit_ = Edits()(L"Item", 1);
};

TEST_F(DirectEditTest, IsListedWithItsOperations) {
  EXPECT_EQ(Edits()(L"Type").Integer(), kDirectEditFeaturesObject);
  EXPECT_EQ(Edits()(L"Count").Integer(), 1);
  EXPECT_EQ(edit_(L"Type").Integer(), kDirectEditFeatureObject);
  EXPECT_EQ(edit_(L"Name").Text(), L"Direct Edit1");
  // Names are matched without regard to case, here for the edit and below for an operation.
  EXPECT_TRUE(IsSameObject(Edits()(L"Item", L"direct edit1").Object(), edit_.Object()));
  EXPECT_EQ(NodeOf<RDxDirectFeature>(edit_.Object()), group_);
  EXPECT_TRUE(IsSameObject(Operations().Object(), edit_(L"Operations").Object()));
  // Once gathered, the two extrusions no longer count among the part's own extrusions.
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 0);

  EXPECT_EQ(Operations()(L"Type").Integer(), kDirectEditOperationsObject);
  EXPECT_EQ(Operations()(L"Count").Integer(), 3);
  const Late move = Operations()(L"Item", 1);
  EXPECT_EQ(move(L"Type").Integer(), kDirectEditMoveOperationObject);
  EXPECT_EQ(move(L"OperationType").Integer(), kMoveDirectEditOperation);
  // An operation keeps the name its feature had before it was gathered.
  EXPECT_EQ(move(L"Name").Text(), L"Extrusion1");
  EXPECT_TRUE(IsSameObject(move(L"Parent").Object(), edit_.Object()));
  EXPECT_TRUE(IsSameObject(Operations()(L"Item", L"EXTRUSION1").Object(), move.Object()));
  EXPECT_TRUE(IsSameObject(Operations()(L"Item", 1).Object(), move.Object()));
  EXPECT_EQ(Operations()(L"Item", 2)(L"Type").Integer(), kDirectEditScaleOperationObject);
  // Moving bodies and moving faces are two kinds in the model but share one operation type for the
  // client.
  EXPECT_EQ(Operations()(L"Item", 3)(L"OperationType").Integer(), kMoveDirectEditOperation);
  // Indices run from 1 to 3 here, so 0 and 4 lie just outside; an unknown name fails with the same
  // code.
  for (const CComVariant& index : {CComVariant(0), CComVariant(4), CComVariant(L"Extrusion9")}) {
    EXPECT_HR(Operations()(L"Item", index).Result(), E_INVALIDARG);
  }
  // Wrapping the node directly, without going through the collection, also gives the operation's
  // class and not that of an extrusion.
  EXPECT_EQ(Late(part_.Wrap<IDispatch>(moved_))(L"Type").Integer(), kDirectEditMoveOperationObject);
}

// Every kind with a class, and one without.
TEST_F(FeatureTest, EachKindOfOperationHasItsClass) {
  // Rows stand in the order in which the operations are seeded, so row index - 1 describes Item
  // index. Seven kinds share five type codes, since faces and bodies are told apart neither for
  // moves nor for rotations.
  const struct {
    RDxDirectType type;
    LONG typeCode;
    LONG operationType;
  } kinds[] = {
      {RDxDirectType::kMoveFaces, kDirectEditMoveOperationObject, kMoveDirectEditOperation},
      {RDxDirectType::kRotateFaces, kDirectEditRotateOperationObject, kRotateDirectEditOperation},
      {RDxDirectType::kSize, kDirectEditSizeOperationObject, kSizeDirectEditOperation},
      {RDxDirectType::kMoveBodies, kDirectEditMoveOperationObject, kMoveDirectEditOperation},
      {RDxDirectType::kRotateBodies, kDirectEditRotateOperationObject, kRotateDirectEditOperation},
      {RDxDirectType::kDelete, kDirectEditDeleteOperationObject, kDeleteDirectEditOperation},
      {RDxDirectType::kScale, kDirectEditScaleOperationObject, kScaleDirectEditOperation},
  };
  std::vector<std::pair<RDxFeature*, RDxDirectType>> operations;
  for (const auto& kind : kinds) {
    operations.emplace_back(SeedOperationFeature(part_), kind.type);
  }
  // This value matches no row of the table. It goes last, at place 8, so the seven others keep
  // indices that match their rows.
  operations.emplace_back(SeedOperationFeature(part_), static_cast<RDxDirectType>(6));
  SeedDirectEdit(part_, L"Direct Edit1", operations);
  const Late all = features_(L"DirectEditFeatures")(L"Item", 1)(L"Operations");

  // The operation without a class is still counted: 7 + 1 = 8.
  EXPECT_EQ(all(L"Count").Integer(), 8);
  for (LONG index = 1; index <= 7; ++index) {
    const auto& kind = kinds[index - 1];
    EXPECT_EQ(all(L"Item", index)(L"Type").Integer(), kind.typeCode) << index;
    EXPECT_EQ(all(L"Item", index)(L"OperationType").Integer(), kind.operationType) << index;
  }
  // The index is in range but no object can be made for it, hence E_FAIL and not the E_INVALIDARG
  // that a wrong index gives.
  EXPECT_HR(all(L"Item", 8).Result(), E_FAIL);
  // One operation without a class fails the enumeration as a whole, though the other seven can be
  // read by index.
  EXPECT_HR(all(L"_NewEnum").Result(), E_FAIL);
}

TEST_F(DirectEditTest, SuppressionRenameAndDeletionTakeTheWholeGroup) {
  ASSERT_OK(edit_.Put(L"Suppressed", true));
  EXPECT_TRUE(edit_(L"Suppressed").Flag());
  // Suppressing the group must reach the nodes it gathers.
  EXPECT_FALSE(moved_->IsUnsuppressed());
  EXPECT_EQ(edit_(L"HealthStatus").Integer(), kSuppressedHealth);
  // Putting the value it already has succeeds but must add no undo step. If it did, the Undo below
  // would take back only that step and the edit would still read as suppressed.
  ASSERT_OK(edit_.Put(L"Suppressed", true));
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(edit_(L"Suppressed").Flag());
  EXPECT_TRUE(moved_->IsUnsuppressed());

  ASSERT_OK(edit_.Put(L"Name", L"Tweak"));
  EXPECT_EQ(edit_(L"Name").Text(), L"Tweak");
  // Adaptive and Shared can be read, as false, but setting them is not implemented.
  EXPECT_FALSE(edit_(L"Adaptive").Flag());
  EXPECT_HR(edit_.Put(L"Adaptive", true), E_NOTIMPL);
  EXPECT_FALSE(edit_(L"Shared").Flag());
  EXPECT_HR(edit_.Put(L"Shared", true), E_NOTIMPL);
  EXPECT_HR(edit_(L"SetAffectedBodies", Collection({})).Result(), E_NOTIMPL);

  // Kept from before the deletion, to see how a collection answers once its edit is gone.
  const Late operations = Operations();
  // With all three flags false the call deletes the edit together with the features it gathered.
  ASSERT_OK(edit_(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Edits()(L"Count").Integer(), 0);
  EXPECT_TRUE(moved_->IsDeleted());
  // The edit's own object fails, while the collection kept above reads as empty, so that its Item
  // 1 is merely out of range.
  EXPECT_HR(edit_(L"Name").Result(), E_FAIL);
  EXPECT_EQ(operations(L"Count").Integer(), 0);
  EXPECT_HR(operations(L"Item", 1).Result(), E_INVALIDARG);
  // The deletion is a single step: one Undo brings back the group with its three operations.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Edits()(L"Count").Integer(), 1);
  EXPECT_EQ(Operations()(L"Count").Integer(), 3);
}

TEST_F(DirectEditTest, AnOperationGoesAloneAndItsObjectThenFails) {
  // Kept across the deletion and the undo; the object is not fetched again.
  const Late scale = Operations()(L"Item", 2);
  // Deleting one operation leaves the edit in place with the other two.
  ASSERT_OK(scale(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Operations()(L"Count").Integer(), 2);
  EXPECT_EQ(Edits()(L"Count").Integer(), 1);
  // Its name is asked of nothing, an invalid argument; the rest fail.
  for (const auto& [member, code] :
       {std::pair{L"Name", E_INVALIDARG}, std::pair{L"OperationType", E_FAIL},
        std::pair{L"Faces", E_FAIL}}) {
    SCOPED_TRACE(testing::Message() << member);
    const Late read = scale(member);
    EXPECT_HR(read.Result(), code);
    // The text must end the same way for each member, whichever code it fails with.
    EXPECT_TRUE(read.Description().ends_with(L" failed: it is deleted")) << read.Description();
  }
  ASSERT_OK(part_->Undo());
  // After the undo the same object finds its feature again.
  EXPECT_EQ(scale(L"Name").Text(), L"Extrusion2");
}

TEST_F(DirectEditTest, SeenThroughAnOccurrence) {
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_);
  const Late proxy(ProxyOf<IDispatch>(edit_.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kDirectEditFeatureProxyObject);
  // Operations reached through the edit's proxy are proxies too, in the same occurrence, and each
  // leads back to the operation in the part.
  const Late scale = proxy(L"Operations")(L"Item", 2);
  EXPECT_EQ(scale(L"Type").Integer(), kDirectEditScaleOperationProxyObject);
  EXPECT_TRUE(As<DirectEditOperationProxy>(scale.Object()));
  EXPECT_TRUE(As<DirectEditScaleOperationProxy>(scale.Object()));
  EXPECT_TRUE(IsSameObject(scale(L"NativeObject").Object(), Operations()(L"Item", 2).Object()));
  EXPECT_TRUE(IsSameObject(scale(L"ContainingOccurrence").Object(), occurrence));
  // The part's own operation must not offer the proxy interface, or clients could not tell the two
  // apart by it.
  EXPECT_FALSE(As<DirectEditOperationProxy>(Operations()(L"Item", 2).Object()));
}

// An operation that makes no body of its own stands on the part's stored solid.
TEST_F(DirectEditTest, SurfaceBodyIsTheOneThatAllOperationsShare) {
  // The two extrusions have a body each, so there is none that all share. That is no error: the
  // call succeeds with a null object.
  EXPECT_HR(edit_(L"SurfaceBody").Result(), S_OK);
  EXPECT_FALSE(edit_(L"SurfaceBody").Object());

  const Late third = AddExtrusion(L"3 cm");
  const Late body = third(L"SurfaceBody");
  // With a single operation there is nothing to disagree with, and the edit shows that extrusion's
  // body.
  const Late own = Late(part_.Wrap<IDispatch>(
      SeedDirectEdit(part_, L"Direct Edit2", {{FeatureBehind(third), RDxDirectType::kSize}})));
  EXPECT_TRUE(IsSameObject(own(L"SurfaceBody").Object(), body.Object()));

  // The stored solid is fetched from the model's part node and wrapped, so that it can be compared
  // with what the client gets.
  const auto* part = KxMetaCast<RDxPart>(part_.Fragment().GetContainer());
  const Late stored(ObjectOf<IDispatch>(part_, part->GetStoredSolidBody()->GetEntity()));
  const Late onStored = Late(part_.Wrap<IDispatch>(SeedDirectEdit(
      part_, L"Direct Edit3", {{SeedOperationFeature(part_), RDxDirectType::kDelete}})));
  EXPECT_TRUE(IsSameObject(onStored(L"SurfaceBody").Object(), stored.Object()));
}

TEST_F(DirectEditTest, AppearanceMustBeOfTheDocument) {
  const TestDocument other = NewPart();
  // Another document's appearance bears the same name as the one accepted below, so it is the
  // document that decides and not the name.
  const Late foreign = Late(other.Script())(L"GetAppearance", L"Red");
  EXPECT_HR(edit_.Put(L"Appearance", foreign), E_INVALIDARG);
  // A null appearance fails with another code than a foreign one.
  EXPECT_HR(edit_.As<PartFeature>()->put_Appearance(nullptr), E_FAIL);
  ASSERT_OK(edit_.Put(L"Appearance", Late(part_.Script())(L"GetAppearance", L"Red")));
  EXPECT_EQ(moved_->GetName(), L"Extrusion1");
}

}  // namespace

namespace {

// The faces, bodies and range of a direct edit are its operations' prisms, 4 x 2 and 2 and 1 high.
TEST_F(DirectEditTest, FacesBodiesAndRangeAreTheOperationsPrisms) {
  // Each prism has six faces and the transformation adds none: 6 + 6 + 0 = 12.
  EXPECT_EQ(edit_(L"Faces")(L"Count").Integer(), 12);
  const Late box = edit_(L"RangeBox");
  EXPECT_NEAR(box(L"MinPoint")(L"X").Number(), 0, 1e-9);
  EXPECT_NEAR(box(L"MaxPoint")(L"X").Number(), 4, 1e-9);
  EXPECT_NEAR(box(L"MaxPoint")(L"Y").Number(), 2, 1e-9);
  // The range encloses both prisms, so its top is that of the higher one, 2 and not 1.
  EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number(), 2, 1e-9);
  EXPECT_EQ(edit_(L"SurfaceBodies")(L"Count").Integer(), 2);
  EXPECT_EQ(Operations()(L"Item", 2)(L"Faces")(L"Count").Integer(), 6);

  const TestDocument assembly = NewAssembly();
  // The occurrence stands 10 along X, so the proxy's range begins at 0 + 10 = 10.
  const Late proxy(ProxyOf<IDispatch>(edit_.Object(), assembly.Place(part_, 10, 0, 0)));
  EXPECT_NEAR(proxy(L"RangeBox")(L"MinPoint")(L"X").Number(), 10, 1e-9);

  // An edit whose operation has no faces gives an empty collection, and a null range box in place
  // of an empty one.
  const Late empty = Late(part_.Wrap<IDispatch>(SeedDirectEdit(
      part_, L"Direct Edit2", {{SeedOperationFeature(part_), RDxDirectType::kDelete}})));
  EXPECT_EQ(empty(L"Faces")(L"Count").Integer(), 0);
  EXPECT_FALSE(empty(L"RangeBox").Object());
}

TEST_F(DirectEditTest, AppearanceIsWhatTheOperationsAgreeOn) {
  const Late document(part_.Script());
  // Nothing has been set yet, so both extrusions take their appearance from the body and the edit
  // can report that source.
  EXPECT_EQ(edit_(L"AppearanceSourceType").Integer(), kAppearanceFromBody);
  ASSERT_OK(edit_.Put(L"Appearance", document(L"GetAppearance", L"Red")));
  EXPECT_EQ(edit_(L"Appearance")(L"Name").Text(), L"Red");
  EXPECT_EQ(edit_(L"AppearanceSourceType").Integer(), kOwnAppearance);
  // The extrusion object shows the colour too, as the group's appearance is written to its
  // operations.
  EXPECT_EQ(first_(L"Appearance")(L"Name").Text(), L"Red");

  // Now the first extrusion is blue and the second still red. With no common answer, the
  // appearance, its source and the render style all fail to read.
  ASSERT_OK(first_.Put(L"Appearance", document(L"GetAppearance", L"Blue")));
  EXPECT_HR(edit_(L"Appearance").Result(), E_FAIL);
  EXPECT_HR(edit_(L"AppearanceSourceType").Result(), E_FAIL);
  StyleSourceTypeEnum source = {};
  CComPtr<Asset> style;
  EXPECT_HR(edit_.As<PartFeature>()->GetRenderStyle(&source, &style), E_FAIL);

  // Writing a source to the whole group makes the operations agree again, whatever each had
  // before.
  ASSERT_OK(edit_.Put(L"AppearanceSourceType", LONG{kAppearanceFromPart}));
  EXPECT_EQ(edit_(L"AppearanceSourceType").Integer(), kAppearanceFromPart);
  ASSERT_OK(edit_.As<PartFeature>()->SetRenderStyle(
      kOwnStyle, CComVariant(document(L"GetAppearance", L"Blue").Object())));
  ASSERT_OK(edit_.As<PartFeature>()->GetRenderStyle(&source, &style));
  EXPECT_EQ(source, kOwnStyle);
  EXPECT_EQ(Late(style)(L"Name").Text(), L"Blue");
  // SetRenderStyle changes source and appearance in one step, so a single Undo returns to the
  // part's appearance.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(edit_(L"AppearanceSourceType").Integer(), kAppearanceFromPart);
}

// Transformations carry no appearance of their own.
TEST_F(FeatureTest, DirectEditOfTransformationsShowsThePartsAppearance) {
  const Late edit = Late(part_.Wrap<IDispatch>(SeedDirectEdit(
      part_, L"Direct Edit1", {{SeedOperationFeature(part_, true), RDxDirectType::kMoveBodies}})));
  EXPECT_EQ(edit(L"AppearanceSourceType").Integer(), kAppearanceFromPart);
  // Having no appearance of its own reads as success with a null object, unlike operations that
  // disagree, where the read fails.
  EXPECT_HR(edit(L"Appearance").Result(), S_OK);
  EXPECT_FALSE(edit(L"Appearance").Object());
}

}  // namespace
