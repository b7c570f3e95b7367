/*
 * Tests decals, pictures laid onto a face, both through the script collection and through the host
 * operation beneath it. The fixture writes one decal without an image straight into the model, so
 * counts start at 1 and the first decal a test adds is item 2. Many tests end on the count, which
 * shows that a refused call leaves nothing behind, or use Undo to show what makes up one step.
 */
#include "dsgmodel/features/sketched/decal.h"
#include "apikit/document_support.h"
#include "dsgmodel/brep_id.h"
#include "featsvc/feature_creator.h"
#include "featsvc/sketched/decal_operations.h"
#include "features/feature_test.h"
#include "idl/features/sketched/decal.h"
#include "idl/sketch/images.h"
#include "idl/topology.h"
#include "support/picture_file.h"
#include "support/refusals.h"

namespace {

// A decal is seeded without its picture; the block's top face carries it. The sketch on the top
// holds a picture whose middle lies over the middle of the top.
class DecalTest : public SketchedFeatureTest {
 protected:
  // The body runs after the member initialisers, so the sketch already holds its image when the
  // decal is made. Both flags are written as false, which lets a test see them change to true.
  DecalTest() {
    part_.Edit([&] {
      decal_ = part_.Fragment().Create<RDxFeature>(RDxDecal::kTemplate);
      decal_->SetState(RDxDecal::kFace,
                       RDxGeometryOf<RDxFaceId, RDxFace>(part_.Fragment(), Face(1)));
      decal_->SetValue(RDxDecal::kOption, false);
      decal_->SetValue(RDxDecal::kExtendToAdjacentFaces, false);
    });
  }

  // Counts from 0, unlike the Item calls, and without a range check. The faces are read from the
  // block on every call, and Face(1) is its top.
  MIxFACE Face(std::size_t index) const { return PartsOf<MIxFACE>(block_)[index]; }
  CComPtr<IDispatch> FaceObject(const MIxFACE& face) const {
    return ObjectOf<IDispatch>(part_, face);
  }
  // Its frame is 10 by 10, so that its middle lies at (2, 1) of the sketch.
  Late AddImage(double x = -3, double y = -4) const {
    // The point is the frame's lower corner, so the middle lies at (x + 5, y + 5): the defaults
    // give (-3 + 5, -4 + 5) = (2, 1).
    return topSketch_(L"SketchImages")(L"Add", file_.Name(), Point2(x, y), true);
  }

  // Members are initialised in the order they are declared, and AddImage reads the file's name, so
  // file_ has to stand before image_.
  const PictureFile file_;
  const Late image_ = AddImage();
  RDxFeature* decal_ = nullptr;
};

TEST_F(DecalTest, ReadsAndEditsItsFaceAndFlags) {
  const Late decal = Decals()(L"Item", 1);
  ASSERT_OK(decal.Result());
  EXPECT_EQ(decal(L"Type").Integer(), kDecalFeatureObject);
  EXPECT_TRUE(IsSameObject(decal(L"Face").Object(), ObjectOf<IDispatch>(part_, Face(1))));
  ASSERT_OK(decal.Put(L"Face", ObjectOf<IDispatch>(part_, Face(2))));
  EXPECT_TRUE(IsSameObject(decal(L"Face").Object(), ObjectOf<IDispatch>(part_, Face(2))));
  EXPECT_HR(decal.Put(L"Face", circle_), E_FAIL);

  for (const wchar_t* flag : {L"DecalOption", L"ExtendToAdjacentFaces"}) {
    EXPECT_FALSE(decal(flag).Flag());
    ASSERT_OK(decal.Put(flag, true));
    EXPECT_TRUE(decal(flag).Flag());
  }
  // Each Put is an undo step of its own. This one takes back only the flag set last, so
  // DecalOption stays true.
  part_->Undo();
  EXPECT_FALSE(decal(L"ExtendToAdjacentFaces").Flag());
  EXPECT_TRUE(decal(L"DecalOption").Flag());
}

TEST_F(DecalTest, AddDecalLaysTheImageOntoTheFace) {
  // The third argument asks for the touch test and is not stored; the fourth becomes DecalOption.
  // ExtendToAdjacentFaces stays false although both are given as true.
  const Late decal = Decals()(L"AddDecal", image_, FaceObject(Face(1)), true, true);
  ASSERT_OK(decal.Result());
  EXPECT_EQ(decal(L"Type").Integer(), kDecalFeatureObject);
  EXPECT_EQ(Decals()(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(Decals()(L"Item", 2).Object(), decal.Object()));
  EXPECT_TRUE(IsSameObject(decal(L"Image").Object(), image_.Object()));
  EXPECT_TRUE(IsSameObject(decal(L"Face").Object(), FaceObject(Face(1))));
  EXPECT_TRUE(decal(L"DecalOption").Flag());
  EXPECT_FALSE(decal(L"ExtendToAdjacentFaces").Flag());
  // The block counts as affected, yet its volume is still 8: a decal marks a body without adding
  // or removing material.
  EXPECT_EQ(NodeOf<RDxFeature>(decal.Object())->GetAffectedBodies(), RDxBodies{block_});
  EXPECT_DOUBLE_EQ(Late(part_.Script())(L"MassProperties")(L"Volume").Number(), 8);

  part_->Undo();
  EXPECT_EQ(Decals()(L"Count").Integer(), 1);
  // The script object outlives the undone feature, and reading from it fails instead of giving the
  // old face.
  EXPECT_HR(decal(L"Face").Result(), E_FAIL);
}

// The sketch lies on the top, its normal up; a face must face up, and touch the sketch under the
// middle of the picture when that is asked.
TEST_F(DecalTest, AddDecalTestsTheFaceAgainstTheImagesSketch) {
  // The middle of this picture is at (15, 15), far off the top. Only the touch test minds that;
  // without it the direction of the face is enough.
  const Late farImage = AddImage(10, 10);
  // A face that does not face up fails either way, but the code differs: E_FAIL without the touch
  // test, E_INVALIDARG with it.
  const struct {
    const Late* image;
    std::size_t face;
    bool tangent;
    HRESULT expected;
  } cases[] = {
      {&image_, 1, false, S_OK},   {&image_, 1, true, S_OK},
      {&farImage, 1, false, S_OK}, {&farImage, 1, true, E_INVALIDARG},
      {&image_, 0, false, E_FAIL}, {&image_, 0, true, E_INVALIDARG},
      {&image_, 2, false, E_FAIL}, {&image_, 3, true, E_INVALIDARG},
  };
  // Starts at 1 for the seeded decal. Three rows succeed, so the count ends at 4.
  LONG made = 1;
  for (const auto& test : cases) {
    const Late decal =
        Decals()(L"AddDecal", *test.image, FaceObject(Face(test.face)), test.tangent, false);
    EXPECT_HR(decal.Result(), test.expected) << test.face << (test.tangent ? " tangent" : "");
    made += SUCCEEDED(test.expected) ? 1 : 0;
  }
  EXPECT_EQ(Decals()(L"Count").Integer(), made);
}

// What a decal refuses names the argument and says why.
TEST_F(DecalTest, RefusalsNameTheArgument) {
  const Late farImage = AddImage(10, 10);
  const CComPtr<IDispatch> nothing;
  // The calls sit in lambdas, so building the table runs none of them. The expected text names the
  // argument as the member spells it: face for AddDecal, Face for the property.
  const RefusalCase cases[] = {
      {"no face", [&] { return Decals()(L"AddDecal", image_, nothing, true, false); }, E_INVALIDARG,
       L"DecalFeatures.AddDecal failed: face is not given"},
      {"a face far from the image",
       [&] { return Decals()(L"AddDecal", farImage, FaceObject(Face(1)), true, false); },
       E_INVALIDARG,
       L"DecalFeatures.AddDecal failed: face is of the wrong kind (a face that touches the plane "
       L"of the image's sketch)"},
      {"a made decal on no face", [&] { return Decals()(L"Item", 1).Assign(L"Face", nothing); },
       E_INVALIDARG, L"DecalFeature.Face failed: Face is not given"},
      {"a made decal on a face of another part",
       [&] {
         // The face is a real one, so only its document can be the reason for the refusal. The
         // other part is a local of the lambda and lives until the assignment has returned.
         const TestDocument other = NewPart();
         RDxBody* const block = AddBlock(other, 1, 1, 1);
         return Decals()(L"Item", 1)
             .Assign(L"Face", ObjectOf<IDispatch>(other, PartsOf<MIxFACE>(block)[0]));
       },
       E_INVALIDARG, L"DecalFeature.Face failed: Face is of another document"},
  };
  ExpectRefusals(cases);
  EXPECT_EQ(Decals()(L"Count").Integer(), 1);
}

TEST_F(DecalTest, TangencyOnARoundFaceIsWhereItTouchesTheSketch) {
  // Lying along X, its highest line is the sketch's line y = 1.
  RDxBody* const roller =
      AddSolid(part_, MIxMakeCylinder(ZmGePlane(ZmGePoint3d{0, 1, 0}, ZmGeVector3d::kXAxis), 1, 4));
  // A cylinder also has two flat ends, so the round face is picked by its surface. The handle
  // stays empty if there is none, and the assertion then ends the test.
  MIxFACE side;
  for (const MIxFACE& face : PartsOf<MIxFACE>(roller)) {
    side = face.RoundSurface() ? face : side;
  }
  ASSERT_TRUE(side);
  // The middle of image_, (2, 1), lies on the touching line y = 1. The picture added next has its
  // middle at (2, 2), one unit beside the line, and is refused although the face is the same.
  EXPECT_OK(Decals()(L"AddDecal", image_, FaceObject(side), true, false).Result());
  EXPECT_HR(Decals()(L"AddDecal", AddImage(-3, -3), FaceObject(side), true, false).Result(),
            E_INVALIDARG);
  EXPECT_EQ(Decals()(L"Count").Integer(), 2);
}

TEST_F(DecalTest, RefusesWhatStandsForNoImageOrFace) {
  // The typed interface is called directly for the nulls, as a script call gives no way to leave
  // out the place for the result.
  const CComPtr<DecalFeatures> decals = Decals().As<DecalFeatures>();
  const CComPtr<SketchImage> image = image_.As<SketchImage>();
  const CComPtr<IDispatch> top = FaceObject(Face(1));
  CComPtr<DecalFeature> made;
  EXPECT_HR(decals->AddDecal(nullptr, top, VARIANT_FALSE, VARIANT_FALSE, &made), E_INVALIDARG);
  EXPECT_HR(decals->AddDecal(image, nullptr, VARIANT_FALSE, VARIANT_FALSE, &made), E_INVALIDARG);
  EXPECT_HR(decals->AddDecal(image, top, VARIANT_FALSE, VARIANT_FALSE, nullptr), E_INVALIDARG);
  // The image parameter has its own interface type, so another object is a type mismatch. The face
  // is passed as a plain IDispatch, and the method itself answers E_FAIL for one that stands for
  // no face.
  EXPECT_HR(Decals()(L"AddDecal", circle_, top, false, false).Result(), DISP_E_TYPEMISMATCH);
  EXPECT_HR(Decals()(L"AddDecal", image_, circle_, false, false).Result(), E_FAIL);
  const Late gone = AddImage(0, 0);
  // Deleting one line of its boundary is enough to make an image unusable. The object is still
  // held, so the answer is E_FAIL and not the E_INVALIDARG of a null.
  ASSERT_OK(gone(L"BoundaryGeometry")(L"Item", 1)(L"Delete").Result());
  EXPECT_HR(Decals()(L"AddDecal", gone, top, false, false).Result(), E_FAIL);
  EXPECT_EQ(Decals()(L"Count").Integer(), 1);
}

TEST_F(DecalTest, ImageIsReadAndReplaced) {
  const Late seeded = Decals()(L"Item", 1);
  // A decal without an image fails on reading; it does not hand back null.
  EXPECT_HR(seeded(L"Image").Result(), E_FAIL);
  ASSERT_OK(seeded.Put(L"Image", image_));
  EXPECT_TRUE(IsSameObject(seeded(L"Image").Object(), image_.Object()));

  const Late other = AddImage(0, 0);
  ASSERT_OK(seeded.Put(L"Image", other));
  EXPECT_TRUE(IsSameObject(seeded(L"Image").Object(), other.Object()));
  ASSERT_OK(other(L"BoundaryGeometry")(L"Item", 1)(L"Delete").Result());
  EXPECT_HR(seeded.Put(L"Image", other), E_FAIL);
  EXPECT_HR(seeded(L"Image").Result(), E_FAIL);
  EXPECT_HR(Try(seeded.As<DecalFeature>(), &DecalFeature::put_Image, nullptr), E_INVALIDARG);
  // The refused Puts leave no undo step. The first Undo therefore brings back the deleted boundary
  // line, and with it the other image; the second takes back the Put that replaced image_.
  part_->Undo();
  EXPECT_TRUE(IsSameObject(seeded(L"Image").Object(), other.Object()));
  part_->Undo();
  EXPECT_TRUE(IsSameObject(seeded(L"Image").Object(), image_.Object()));
}

TEST_F(DecalTest, FaceThatIsGoneFails) {
  const Late decal = Decals()(L"Item", 1);
  // The decal keeps its reference while the body is gone, so the same script object finds the face
  // again after Undo.
  part_.Edit([&] { return block_->Delete(); });
  EXPECT_HR(decal(L"Face").Result(), E_FAIL);
  part_->Undo();
  EXPECT_OK(decal(L"Face").Result());
}

// The host's own road, which the collection takes.
TEST_F(DecalTest, HostMakesADecalThatOnlyMarksItsBody) {
  // This path takes model objects, a picture node and a face, where the collection takes script
  // objects.
  IKxDecalOperations& decals =
      part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Decals();
  RDxPicture* picture = NodeOf<RDxPicture>(image_.Object());
  RDxFeature* made = nullptr;
  EXPECT_HR(decals.CreateDecal(nullptr, Face(3), false, true, made), E_INVALIDARG);
  EXPECT_HR(decals.CreateDecal(picture, MIxFACE(), false, true, made), E_INVALIDARG);
  // Face(3) does not face up, yet it is accepted: the face's direction is not tested on this path.
  ASSERT_OK(decals.CreateDecal(picture, Face(3), false, true, made));
  EXPECT_EQ(made->GetAffectedBodies(), RDxBodies{block_});

  const Late decal = Decals()(L"Item", 2);
  EXPECT_TRUE(decal(L"DecalOption").Flag());
  EXPECT_TRUE(IsSameObject(decal(L"Face").Object(), ObjectOf<IDispatch>(part_, Face(3))));
  EXPECT_DOUBLE_EQ(Late(part_.Script())(L"MassProperties")(L"Volume").Number(), 8);
  part_->Undo();
  EXPECT_EQ(Decals()(L"Count").Integer(), 1);
}

}  // namespace
