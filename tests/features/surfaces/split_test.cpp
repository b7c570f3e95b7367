/*
 * Checks split features through late-bound calls: what each way of adding one divides, which tools
 * it takes, and how redefinition and undo behave. The tool is a work plane, a work surface, a body
 * or a path from CreatePath, and SplittingToolType tells which. The method that makes a split sets
 * its type, and the type decides which of the two flags can be read. Without a body a split takes
 * the first solid, block_, so the fixture adds a second one, other_, to tell the cases apart.
 */
#include "dsgmodel/features/surfaces/split.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/split.h"
#include "support/refusals.h"

namespace {

// Two blocks, and a sheet that a feature puts out, as a work surface.
class SplitTest : public SketchedFeatureTest {
 protected:
  void SetUp() override {
    part_.Edit([&] {
      RDxFeature* feature = part_.Fragment().Create<RDxFeature>();
      feature->ShowInBrowser();
      part_.Fragment()
          .Create<RDxBody>(MIxMakeSphere({}, 3), /*solid=*/false)
          ->AddDependency(feature);
    });
  }

  Late Splits() const { return features_(L"SplitFeatures"); }
  Late Plane(LONG index = 1) const { return Part()(L"WorkPlanes")(L"Item", index); }
  Late Sheet() const { return Part()(L"WorkSurfaces")(L"Item", 1); }
  Late BodyOf(const RDxBody* body) const {
    return Late(ObjectOf<IDispatch>(part_, body->GetEntity()).p);
  }
  Late Face(const RDxBody* body, std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(body)[index]).p);
  }

  // This initializer runs during construction, once the base class has made part_ and before SetUp
  // adds the sheet. The block adds 1 to the part's volume.
  RDxBody* const other_ = AddBlock(part_, 1, 1, 1);
};

TEST_F(SplitTest, ASplitOnABodyReadsBackAndIsUndone) {
  const Late split = Splits()(L"AddOnBody", Plane(), CComVariant());
  ASSERT_OK(split.Result());
  EXPECT_EQ(split(L"Type").Integer(), kSplitFeatureObject);
  EXPECT_EQ(Splits()(L"Type").Integer(), kSplitFeaturesObject);
  EXPECT_EQ(Splits()(L"Count").Integer(), 1);
  EXPECT_EQ(split(L"SplitType").Integer(), kSplitOnBodyType);
  EXPECT_EQ(split(L"SplittingToolType").Integer(), kWorkPlaneSplitTool);
  EXPECT_TRUE(IsSameObject(split(L"SplittingTool").Object(), Plane().Object()));
  EXPECT_FALSE(split(L"FirstFlag").Flag());
  // This type of split has FirstFlag only, so SecondFlag fails both to read and to write. A split
  // from AddWithFlag has it the other way round.
  EXPECT_HR(split(L"SecondFlag").Result(), E_FAIL);
  EXPECT_HR(split.Put(L"SecondFlag", true), E_FAIL);
  // Without a body it divides the first solid, which it then leaves unmeasured.
  EXPECT_EQ(FeatureBehind(split)->GetAffectedBodies(), RDxBodies{block_});
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // A redefinition is one step.
  ASSERT_OK(split(L"SetOnBody", Sheet(), BodyOf(other_)).Result());
  EXPECT_EQ(split(L"SplittingToolType").Integer(), kWorkSurfaceSplitTool);
  EXPECT_TRUE(IsSameObject(split(L"SplittingTool").Object(), Sheet().Object()));
  EXPECT_EQ(FeatureBehind(split)->GetAffectedBodies(), RDxBodies{other_});
  // Only the tool is written here: block_ becomes the tool of a split that SetOnBody has just
  // moved to other_.
  ASSERT_OK(split.Put(L"SplittingTool", BodyOf(block_)));
  EXPECT_EQ(split(L"SplittingToolType").Integer(), kBodySplitTool);
  EXPECT_TRUE(IsSameObject(split(L"SplittingTool").Object(), BodyOf(block_).Object()));
  // Two undos lead back to the work plane, one for the tool and one for SetOnBody, which changed
  // tool and body together. The third removes the split itself, and both blocks can be measured
  // again: 8 + 1 = 9.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(split(L"SplittingToolType").Integer(), kWorkPlaneSplitTool);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Splits()(L"Count").Integer(), 0);
  EXPECT_HR(split(L"SplitType").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 9, 1e-9);
}

TEST_F(SplitTest, ASplitWithAFlagHasTheSecondFlag) {
  const Late split = Splits()(L"AddWithFlag", Sheet(), true);
  ASSERT_OK(split.Result());
  EXPECT_EQ(split(L"SplitType").Integer(), kSplitWithFlagType);
  EXPECT_HR(split(L"FirstFlag").Result(), E_FAIL);
  EXPECT_TRUE(split(L"SecondFlag").Flag());
  // SecondFlagEx and SecondFlag reach one value: what is written through the first reads back
  // through both.
  ASSERT_OK(split.Put(L"SecondFlagEx", false));
  EXPECT_FALSE(split(L"SecondFlag").Flag());
  EXPECT_FALSE(split(L"SecondFlagEx").Flag());
  ASSERT_OK(split(L"SetWithFlag", Plane(2), true).Result());
  EXPECT_TRUE(split(L"SecondFlag").Flag());
  EXPECT_TRUE(IsSameObject(split(L"SplittingTool").Object(), Plane(2).Object()));
}

TEST_F(SplitTest, TargetsAreFacesOfOneBodyOrABody) {
  // Both faces lie on block_, and the split takes its affected body from them, not from the tool,
  // which is other_.
  const Late faces = Collection({Face(block_, 0), Face(block_, 1)});
  const Late onFaces = Splits()(L"AddOnTarget", BodyOf(other_), false, faces);
  ASSERT_OK(onFaces.Result());
  EXPECT_EQ(onFaces(L"SplitType").Integer(), kSplitOnTargetType);
  EXPECT_FALSE(onFaces(L"FirstFlag").Flag());
  EXPECT_EQ(FeatureBehind(onFaces)->GetAffectedBodies(), RDxBodies{block_});
  EXPECT_EQ(FeatureBehind(onFaces)->GetState(RDxSplit::kTargetFaces)->GetFaces().size(), 2u);

  const Late onBody = Splits()(L"AddOnTarget", Plane(), true, CComVariant());
  ASSERT_OK(onBody.Result());
  // The flag argument says how the target is read, false for faces and true for a body, and comes
  // back as FirstFlag.
  EXPECT_TRUE(onBody(L"FirstFlag").Flag());

  const CComVariant missing;
  // Each row is one call to AddOnTarget. A missing target is accepted for a body, where the first
  // solid stands in, but not for faces. A solid tool gives E_INVALIDARG against that solid, yet
  // the same tool is accepted on the sheet, so the refusal depends on tool and target together.
  const struct {
    const wchar_t* what;
    Late tool;
    bool isBody;
    CComVariant target;
    HRESULT expected;
  } cases[] = {
      {L"faces of two bodies", Plane(), false,
       CComVariant(Collection({Face(block_, 0), Face(other_, 0)}).Object()), E_FAIL},
      {L"no faces", Plane(), false, CComVariant(Collection({}).Object()), E_FAIL},
      {L"no target in face mode", Plane(), false, missing, E_FAIL},
      {L"a plane among the faces", Plane(), false, CComVariant(Collection({Plane()}).Object()),
       E_FAIL},
      {L"a solid tool on the first solid", BodyOf(other_), true, missing, E_INVALIDARG},
      {L"a solid tool on a sheet", BodyOf(other_), true, CComVariant(Sheet().Object()), S_OK},
      {L"a sketch line as tool", line_, true, missing, E_FAIL},
  };
  for (const auto& [what, tool, isBody, target, expected] : cases) {
    EXPECT_HR(Splits()(L"AddOnTarget", tool, isBody, target).Result(), expected) << what;
  }
  // The three splits are onFaces, onBody and the one from the table row that expects S_OK.
  EXPECT_EQ(Splits()(L"Count").Integer(), 3);

  // SetOnTarget can turn a body split into a face split, and it refuses a solid tool on the first
  // solid just as AddOnTarget does.
  ASSERT_OK(onBody(L"SetOnTarget", Sheet(), false, CComVariant(faces.Object())).Result());
  EXPECT_FALSE(onBody(L"FirstFlag").Flag());
  EXPECT_HR(onBody(L"SetOnTarget", BodyOf(other_), true, missing).Result(), E_INVALIDARG);
}

TEST_F(SplitTest, ASplitOnABodyRefusesASolidTool) {
  const TestDocument foreign = NewPart();
  const RDxBody* elsewhere = AddBlock(foreign, 1, 1, 1);
  EXPECT_HR(Splits()(L"AddOnBody", BodyOf(other_), CComVariant()).Result(), E_INVALIDARG);
  EXPECT_HR(Splits()(L"AddOnBodyWithFlag", BodyOf(other_), CComVariant(), true).Result(),
            E_INVALIDARG);
  EXPECT_HR(
      Splits()(L"AddOnBody", Plane(), Late(ObjectOf<IDispatch>(foreign, elsewhere->GetEntity()).p))
          .Result(),
      E_INVALIDARG);
  EXPECT_HR(Splits()(L"AddOnBody", sketch_, CComVariant()).Result(), E_FAIL);
  // These rows also check the error text, which names the method, the argument and the reason. The
  // calls sit in lambdas so that they run inside ExpectRefusals and not while the list is built.
  ExpectRefusals({
      {"a body of another part",
       [&] {
         return Splits()(L"AddOnBody", Plane(),
                         Late(ObjectOf<IDispatch>(foreign, elsewhere->GetEntity()).p));
       },
       E_INVALIDARG, L"SplitFeatures.AddOnBody failed: body is of another document"},
      {"a plane as body", [&] { return Splits()(L"AddOnBody", Sheet(), Plane()); }, E_INVALIDARG,
       L"SplitFeatures.AddOnBody failed: body is of the wrong kind (a body)"},
  });
  EXPECT_OK(Splits()(L"AddOnBody", Sheet(), BodyOf(other_)).Result());
  // Only the last call succeeded, so the refused ones left no split behind.
  EXPECT_EQ(Splits()(L"Count").Integer(), 1);
}

TEST_F(SplitTest, APathSplitsAlongTheCurvesOfItsSketch) {
  const Late path = Splits()(L"CreatePath", line_);
  ASSERT_OK(path.Result());
  const Late split = Splits()(L"AddOnBody", path, CComVariant());
  ASSERT_OK(split.Result());
  EXPECT_EQ(split(L"SplittingToolType").Integer(), kPathSplitTool);
  const Late tool = split(L"SplittingTool");
  ASSERT_EQ(tool(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(tool(L"Item", 1)(L"SketchEntity").Object(), line_.Object()));
  // The path that the split follows is the model's, and goes with the split.
  ASSERT_OK(split.Put(L"SplittingTool", Plane()));
  EXPECT_EQ(split(L"SplittingToolType").Integer(), kWorkPlaneSplitTool);
  // Undo has to bring back the path with its curve, not just the tool type.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(split(L"SplittingTool")(L"Count").Integer(), 1);
}

// A path over curves of a 3D sketch splits too, and reads back over the same curve; a path in a
// plane takes its place, and the edit undone brings it back.
TEST_F(SplitTest, APathOfASketchInSpaceIsKeptApart) {
  const Late host(host_.p);
  const Late line = Part()(L"Sketches3D")(L"Add")(L"SketchLines3D")(
      L"AddByTwoPoints", host(L"Point", -5.0, 0.0, 0.5), host(L"Point", 5.0, 0.0, 0.5), false);
  const Late split = Splits()(L"AddOnBody", Splits()(L"CreatePath", line), CComVariant());
  ASSERT_OK(split.Result());
  EXPECT_EQ(split(L"SplittingToolType").Integer(), kPathSplitTool);
  EXPECT_TRUE(
      IsSameObject(split(L"SplittingTool")(L"Item", 1)(L"SketchEntity").Object(), line.Object()));
  const RDxFeature* node = FeatureBehind(split);
  // The model keeps a path in space and a path in a plane in separate states. Only one may be
  // filled at a time, so replacing the tool below has to clear kPathTool3.
  EXPECT_TRUE(node->GetState(RDxSplit::kPathTool3));
  EXPECT_FALSE(node->GetState(RDxSplit::kPathTool));

  ASSERT_OK(split.Put(L"SplittingTool", Splits()(L"CreatePath", line_)));
  EXPECT_TRUE(
      IsSameObject(split(L"SplittingTool")(L"Item", 1)(L"SketchEntity").Object(), line_.Object()));
  EXPECT_FALSE(node->GetState(RDxSplit::kPathTool3));
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(
      IsSameObject(split(L"SplittingTool")(L"Item", 1)(L"SketchEntity").Object(), line.Object()));
}

TEST_F(SplitTest, ThroughAnOccurrence) {
  const Late split = Splits()(L"AddOnBody", Plane(), CComVariant());
  const TestDocument assembly = NewAssembly();
  // The proxy has a type of its own, while the tool type comes through unchanged from the split in
  // the part.
  const Late proxy(ProxyOf<IDispatch>(split.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kSplitFeatureProxyObject);
  EXPECT_EQ(proxy(L"SplittingToolType").Integer(), kWorkPlaneSplitTool);
}

}  // namespace
