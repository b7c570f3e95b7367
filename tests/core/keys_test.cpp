#include <cstring>
#include <random>

#include "app/sketch_builder.h"
#include "core/factory/private_factory.h"
#include "core/node_object.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/mesh.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/point2.h"
#include "factory_test.h"

namespace {

using Key = std::vector<BYTE>;

constexpr LONG kMeshFace = 0x5029400;

// The least that an object with a key, or its proxy, can be.
class Keyed final : public KxNodeObject {
 public:
  using KxNodeObject::KxNodeObject;

 private:
  HRESULT GetNativeObject(IKxReferenceKey** result) override {
    return KxCreate<Keyed>(result, *Factory(), NodeRef().GetTarget());
  }
};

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
  EXPECT_TRUE(bound_.Path().IsNull());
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

TEST_F(KeysTest, AProxysKeyBindsThroughItsNestedOccurrences) {
  const TestDocument sub = NewAssembly(), top = NewAssembly();
  const auto inner = sub.Place(part_);
  top.Place(sub);
  const auto nested = ProxyOf<ComponentOccurrence>(inner, top.Place(sub));
  CComPtr<IKxReferenceKey> proxy;
  ASSERT_OK(KxCreate<Keyed>(&proxy, static_cast<CCalvoraPvtFactory&>(*factory_), block_,
                            As<IKxComponentOccurrence>(nested)));
  const Key key = KeyOf(proxy);

  EXPECT_EQ(top.Bind(key), part_.Wrap<IDispatch>(block_, nested));
  EXPECT_FALSE(sub.Bind(key));
  EXPECT_FALSE(top.Bind(KxKeyBytes(key).first(key.size() - 1)));

  ASSERT_OK(inner->Delete());
  EXPECT_FALSE(top.Bind(key));
  ASSERT_OK(sub->Undo());
  EXPECT_TRUE(top.Bind(key));
}

TEST_F(KeysTest, ASketchItemsKeyKeepsItsBlockInstances) {
  RDxPlanarSketch* sketch = KxSeedPlanarSketch(part_);
  auto* definition = part_.Create<RDxSketchRigidSetDef>(part_.Create<RDxTransform>());
  auto* point = part_.Create<RDxPoint2>(*definition, ZmGePoint2d(1, 2));
  auto* instance = part_.Create<RDxRigidSetInstance2>(*sketch, definition, ZmGeMatrix2d());
  const RDxSketchOccPath path(RDxSketchOccPath::Instances{instance});
  const Key key = MakeKey(RDxFBxSketchOccPathObject(point, path, point->GetTypeCode()));

  ASSERT_OK(Bind(key));
  EXPECT_EQ(bound_.StoredObject(), point);
  EXPECT_TRUE(bound_.As<RDxFBxSketchOccPathObject>()->GetSketchOccPath() == path);
  ASSERT_OK(Bind(MakeKey(RDxFBxObject(point))));
  EXPECT_TRUE(bound_.As<RDxFBxSketchOccPathObject>()->GetSketchOccPath().empty());

  ASSERT_OK(instance->Delete());
  EXPECT_HR(Bind(key), E_FAIL);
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

// The key of a text gives the text back, in its own database alone; a count of characters that
// runs past the block is refused.
TEST_F(KeysTest, ATextsKeyGivesItsTextBackInItsOwnDatabase) {
  KxOwnedKey owned;
  ASSERT_OK(
      KxRSe::MakeTextKey(part_.Database(), 0x600B500, L"Long", owned.SizeOut(), owned.BytesOut()));
  const Key whole(owned.Bytes().begin(), owned.Bytes().end());
  ASSERT_OK(Bind(whole));
  const FBxStrIDObject* named = bound_.Object()->FBxStrIDObj();
  ASSERT_TRUE(named);
  EXPECT_EQ(named->ID(), L"Long");
  EXPECT_EQ(named->Type(), 0x600B500);

  Key longer = whole;
  longer[8 + sizeof(RSeObjID) + sizeof(std::int32_t)] = 0xC0;
  EXPECT_HR(Bind(longer), E_INVALIDARG);
  const TestDocument other = NewPart();
  EXPECT_HR(factory_->BindReferenceKey(static_cast<ULONG>(whole.size()), whole.data(),
                                       &other.Database(), 0, &bound_),
            E_FAIL);
}

// The key of an id gives the id back, in its own database alone; a key cut short or grown long
// is refused.
TEST_F(KeysTest, AnIdsKeyGivesItsIdBackInItsOwnDatabase) {
  KxOwnedKey owned;
  ASSERT_OK(
      KxRSe::MakeIntegerKey(part_.Database(), 0x600B200, 7, owned.SizeOut(), owned.BytesOut()));
  const Key whole(owned.Bytes().begin(), owned.Bytes().end());
  ASSERT_OK(Bind(whole));
  const FBxIntIDObject* numbered = bound_.Object()->FBxIntIDObj();
  ASSERT_TRUE(numbered);
  EXPECT_EQ(numbered->ID(), 7u);
  EXPECT_EQ(numbered->Type(), 0x600B200);

  for (const int change : {-4, 4}) {
    Key resized = whole;
    resized.resize(whole.size() + change);
    const auto body = static_cast<std::uint32_t>(resized.size() - 8);
    std::memcpy(resized.data() + 4, &body, sizeof body);
    EXPECT_HR(Bind(resized), E_INVALIDARG) << change;
  }
  const TestDocument other = NewPart();
  EXPECT_HR(factory_->BindReferenceKey(static_cast<ULONG>(whole.size()), whole.data(),
                                       &other.Database(), 0, &bound_),
            E_FAIL);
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
