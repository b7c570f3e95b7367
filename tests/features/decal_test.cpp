/*
 * Tests decals from two sides: through the script's collection, which reads and edits a decal
 * seeded into the part, and through the host's decal operations, which make one from a sketch. The
 * fixture seeds its decal in the constructor, so each test starts with a count of 1 and a decal
 * made later is item 2. Undo shows how far one step reaches.
 */
#include "dsgmodel/features/decal.h"
#include "apikit/document_support.h"
#include "dsgmodel/brep_id.h"
#include "featsvc/decal_operations.h"
#include "featsvc/feature_creator.h"
#include "features/emboss_fixture.h"
#include "idl/topology.h"

namespace {

// Sketch images are not there yet, so a decal is seeded without its picture.
class DecalTest : public SketchedFeatureTest {
 protected:
  // Both flags start false and the face is the one at index 1, which the first test relies on when
  // it reads them back.
  DecalTest() {
    part_.Edit([&] {
      decal_ = part_.Fragment().Create<RDxFeature>(RDxDecal::kTemplate);
      decal_->SetState(RDxDecal::kFace,
                       RDxGeometryOf<RDxFaceId, RDxFace>(part_.Fragment(), Face(1)));
      decal_->SetValue(RDxDecal::kOption, false);
      decal_->SetValue(RDxDecal::kExtendToAdjacentFaces, false);
    });
  }

  // The index counts from 0, while the script's Item above is asked for the first decal with 1.
  MIxFACE Face(std::size_t index) const { return PartsOf<MIxFACE>(block_)[index]; }

  RDxFeature* decal_ = nullptr;
};

TEST_F(DecalTest, ReadsAndEditsItsFaceAndFlags) {
  const Late decal = Decals()(L"Item", 1);
  ASSERT_OK(decal.Result());
  EXPECT_EQ(decal(L"Type").Integer(), kDecalFeatureObject);
  EXPECT_TRUE(IsSameObject(decal(L"Face").Object(), ObjectOf<IDispatch>(part_, Face(1))));
  ASSERT_OK(decal.Put(L"Face", ObjectOf<IDispatch>(part_, Face(2))));
  EXPECT_TRUE(IsSameObject(decal(L"Face").Object(), ObjectOf<IDispatch>(part_, Face(2))));
  // A sketch circle is an object but no face, so the put is refused.
  EXPECT_HR(decal.Put(L"Face", circle_), E_FAIL);

  for (const wchar_t* flag : {L"DecalOption", L"ExtendToAdjacentFaces"}) {
    EXPECT_FALSE(decal(flag).Flag());
    ASSERT_OK(decal.Put(flag, true));
    EXPECT_TRUE(decal(flag).Flag());
  }
  // Each put is a step of its own: one undo takes back the last flag, and the flag put before it
  // stays true.
  part_->Undo();
  EXPECT_FALSE(decal(L"ExtendToAdjacentFaces").Flag());
  EXPECT_TRUE(decal(L"DecalOption").Flag());
}

TEST_F(DecalTest, WhatNeedsSketchImagesWaitsForThem) {
  const Late decal = Decals()(L"Item", 1);
  EXPECT_HR(decal(L"Image").Result(), E_FAIL);
  const CComPtr<IDispatch> face = ObjectOf<IDispatch>(part_, Face(1));
  // With a good face the call gets as far as the image and fails with a code of its own. With a
  // circle for the face it fails with E_FAIL instead, and neither call leaves a decal behind.
  EXPECT_HR(Decals()(L"AddDecal", circle_, face, false, false).Result(), 0x80040FFF);
  EXPECT_HR(Decals()(L"AddDecal", circle_, circle_, false, false).Result(), E_FAIL);
  EXPECT_EQ(Decals()(L"Count").Integer(), 1);
}

TEST_F(DecalTest, FaceThatIsGoneFails) {
  const Late decal = Decals()(L"Item", 1);
  // Deleting the block takes the face away but leaves the decal in place, so its face can be read
  // again after the undo.
  part_.Edit([&] { return block_->Delete(); });
  EXPECT_HR(decal(L"Face").Result(), E_FAIL);
  part_->Undo();
  EXPECT_OK(decal(L"Face").Result());
}

// The host's own road, which the collection takes once sketch images are there.
TEST_F(DecalTest, HostMakesADecalThatOnlyMarksItsBody) {
  IKxDecalOperations& decals =
      part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureCreator).Decals();
  RDxNode* picture = KxSeedPlanarSketch(part_);
  RDxFeature* made = nullptr;
  // The picture and the face are each left out in turn, so that both checks are seen to refuse by
  // themselves.
  EXPECT_HR(decals.CreateDecal(nullptr, Face(3), false, true, made), E_INVALIDARG);
  EXPECT_HR(decals.CreateDecal(picture, MIxFACE(), false, true, made), E_INVALIDARG);
  ASSERT_OK(decals.CreateDecal(picture, Face(3), false, true, made));
  EXPECT_EQ(made->GetAffectedBodies(), RDxBodies{block_});

  const Late decal = Decals()(L"Item", 2);
  EXPECT_TRUE(decal(L"DecalOption").Flag());
  EXPECT_TRUE(IsSameObject(decal(L"Face").Object(), ObjectOf<IDispatch>(part_, Face(3))));
  // The volume read after the decal is made is 8, so the decal is not counted as material.
  EXPECT_DOUBLE_EQ(Late(part_.Script())(L"MassProperties")(L"Volume").Number(), 8);
  part_->Undo();
  EXPECT_EQ(Decals()(L"Count").Integer(), 1);
}

}  // namespace
