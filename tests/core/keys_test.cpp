#include <random>

#include "dsgmodel/feature.h"
#include "dsgmodel/mesh.h"
#include "factory_test.h"

namespace {

using Key = std::vector<BYTE>;

constexpr LONG kMeshFace = 0x5029400;

class KeysTest : public FactoryTest {
 protected:
  using Maker = HRESULT (PvtFactory::*)(const FBxObject*, ULONG*, BYTE**);

  Key MakeKey(const FBxObject& object,
              Maker maker = &PvtFactory::GetReferenceKeyOfPathedObject) const {
    KxOwnedKey key;
    EXPECT_OK(Try(factory_, maker, &object, key.SizeOut(), key.BytesOut()));
    return {key.Bytes().begin(), key.Bytes().end()};
  }

  HRESULT Bind(const Key& key) {
    return factory_->BindReferenceKey(key.size(), key.data(), &part_.Database(), 0, &bound_);
  }

  HRESULT BindMesh(const Key& key) {
    return factory_->GetMeshObjectFromKey(key.size(), key.data(), &part_.Database(), &bound_);
  }

  FBxPathedObject bound_;
  const RDxMeshSelection selection_ = {{7, 8, 9}, {1, 2, 3}, 0.5};
  RDxMeshBody* const mesh_ = part_.Create<RDxMeshBody>();
  const Key meshKey_ =
      MakeKey(RDxMeshFBxObject(mesh_, selection_, kMeshFace), &PvtFactory::GetMeshPickKey);
};

TEST_F(KeysTest, AKeyBindsToItsObjectExceptWhileThatIsDeleted) {
  const auto generic = part_.Wrap<GenericObject>(splitNode_);
  const Key key = MakeKey(RDxFBxObject(splitNode_));
  ASSERT_OK(Bind(key));
  EXPECT_EQ(Wrap<GenericObject>(bound_), generic);
  EXPECT_FALSE(NewPart().Bind(key));

  ASSERT_OK(splitNode_->Delete());
  EXPECT_HR(Bind(key), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(part_.Bind(key), generic));
}

TEST_F(KeysTest, AKeyRemembersTheAspectWhereTheObjectCanHaveIt) {
  RDxNode* feature = part_.Create<RDxFeature>();
  RDxNode* constraint = part_.Create<RDxConstraint>();
  const auto typeAfterBinding = [&](RDxNode* node, LONG type) {
    EXPECT_OK(Bind(MakeKey(RDxFBxObject(node, type))));
    return bound_.Object()->Type();
  };

  EXPECT_EQ(typeAfterBinding(feature, 0x500B700), 0x500B700);
  EXPECT_EQ(typeAfterBinding(constraint, 0x3013A00), 0x3013A00);
  EXPECT_EQ(typeAfterBinding(constraint, 0x500B700), constraint->GetTypeCode());
  EXPECT_EQ(typeAfterBinding(constraint, 0x500F700), constraint->GetTypeCode());
}

TEST_F(KeysTest, AMeshPickComesBackWhole) {
  EXPECT_EQ(meshKey_.size(), 68 + MakeKey(RDxFBxObject(mesh_)).size());
  EXPECT_THAT(Key(meshKey_.begin(), meshKey_.begin() + 5),
              testing::ElementsAre(22, 1, 0, 0, meshKey_.size() - 8));

  ASSERT_OK(BindMesh(meshKey_));
  EXPECT_EQ(bound_.StoredObject(), mesh_);
  EXPECT_EQ(bound_.Object()->Type(), kMeshFace);
  EXPECT_EQ(bound_.As<RDxMeshFBxObject>()->GetSelection(), selection_);
}

TEST_F(KeysTest, AKeyOfTheWrongLengthIsRefused) {
  for (const bool isMesh : {false, true}) {
    const Key whole = isMesh ? meshKey_ : MakeKey(RDxFBxObject(block_));
    for (std::size_t size = 1; size < whole.size() + 4; ++size) {
      Key key = whole;
      key.resize(size);
      EXPECT_HR(isMesh ? BindMesh(key) : Bind(key), size == whole.size() ? S_OK : E_INVALIDARG)
          << size;
    }
  }
}

TEST_F(KeysTest, ACountThatRunsPastTheBlockIsRefused) {
  const std::size_t bodyKeySize = 8, triangleCount = 12 + meshKey_[bodyKeySize];
  for (const std::size_t offset :
       {bodyKeySize, bodyKeySize + 3, triangleCount, triangleCount + 7}) {
    Key key = meshKey_;
    key[offset] = 0xC0;
    EXPECT_HR(BindMesh(key), E_INVALIDARG) << offset;
  }
}

TEST_F(KeysTest, AKeyOfAWholeDatabaseNamesNoObject) {
  Key key = MakeKey(RDxFBxObject(block_));
  std::fill_n(key.begin() + 8, 4, 0);
  EXPECT_TRUE(KxRSe::IsDatabaseKey(key));
  EXPECT_HR(Bind(key), E_FAIL);
}

TEST_F(KeysTest, RandomBytesBehindASoundHeaderNeverBind) {
  std::mt19937 random(1);
  for (int round = 0; round < 500; ++round) {
    Key key(12 + random() % 80);
    std::ranges::generate(key, [&] { return random() % 2 ? 0 : random(); });
    const Key header = {Key{1, 2, 22}[round % 3], 1, key[2], 0, BYTE(key.size() - 8), 0, 0, 0};
    std::ranges::copy(header, key.begin());
    key.back() = 0xFF;

    EXPECT_FALSE(part_.Bind(key));
    EXPECT_TRUE(FAILED(BindMesh(key)));
  }
}

TEST_F(KeysTest, AqBindKeyMustHaveItsKindItsVersionAndRoomForItsGuid) {
  const auto bind = [&](BYTE form, BYTE version, std::size_t size) {
    Key key = {form, 0, version};
    key.resize(size);
    KxKeyMatch match = KxKeyMatch::kNone;
    std::vector<FBxPathedObject> candidates;
    return factory_->BindqBindReferenceKey(size, key.data(), &part_.Database(), &bound_, &match,
                                           &candidates);
  };

  EXPECT_HR(bind(5, 1, 12), E_FAIL);
  EXPECT_HR(bind(4, 1, 23), E_INVALIDARG);
  EXPECT_HR(bind(4, 2, 24), E_INVALIDARG);
}

}  // namespace
