#include <gmock/gmock.h>

#include "apikit/module_counts.h"
#include "core/cache.h"
#include "core/child.h"

namespace {

// An owner that keeps objects like itself in every way there is.
class Family final : public KxObject {
 public:
  using KxObject::KxObject;

  KxCache<int, Family> inUse;
  KxCache<int, Family, KxKeep::kWhileOwnerLives> kept;
  KxChild<Family> child;
  CComPtr<Family> sibling;
  int state = 0;
};

class LifetimeTest : public testing::Test {
 protected:
  void TearDown() override {
    root_.Release();
    EXPECT_EQ(Alive(), 0U);
  }

  std::size_t Alive() const { return XLayerObjectCount() - others_; }

  const std::size_t others_ = XLayerObjectCount();
  CComPtr<Family> root_ = KxNew<Family>(nullptr);
};

TEST_F(LifetimeTest, AnObjectInUseIsSharedAndGoesWithItsLastClient) {
  auto first = root_->inUse.GetOrCreate(1, root_.p);
  auto second = root_->inUse.GetOrCreate(1, root_.p);
  EXPECT_EQ(first.p, second.p);

  first.Release();
  EXPECT_EQ(root_->inUse.Size(), 1U);
  second.Release();
  EXPECT_EQ(root_->inUse.Size(), 0U);
  EXPECT_EQ(Alive(), 1U);
}

TEST_F(LifetimeTest, AKeptObjectOutlivesItsClientsWithoutHoldingItsOwner) {
  root_->child.GetOrCreate(root_.p)->state = 7;

  EXPECT_EQ(root_->PrivateRefCount(), 1U);
  EXPECT_EQ(root_->child.GetOrCreate(root_.p)->state, 7);
}

TEST_F(LifetimeTest, OneClientHoldsTheWholeChainOfOwners) {
  auto leaf = root_->child.GetOrCreate(root_.p);
  leaf = leaf->inUse.GetOrCreate(1, leaf.p);
  leaf = leaf->kept.GetOrCreate(1, leaf.p);
  leaf = KxNew<Family>(leaf.p);

  root_.Release();
  EXPECT_EQ(Alive(), 5U);
  leaf.Release();
  EXPECT_EQ(Alive(), 0U);
}

TEST_F(LifetimeTest, AnErasedObjectKeepsItsOwnerAndLeavesItsSuccessorAlone) {
  auto erased = root_->inUse.GetOrCreate(1, root_.p);
  root_->inUse.Erase(1);
  const auto successor = root_->inUse.GetOrCreate(1, root_.p);
  EXPECT_EQ(root_->PrivateRefCount(), 3U);

  erased.Release();
  EXPECT_EQ(root_->inUse.Find(1).p, successor.p);
}

TEST_F(LifetimeTest, ALeavingObjectMayTakeItsNeighbourWithIt) {
  auto first = root_->inUse.GetOrCreate(1, root_.p);
  first->sibling = root_->inUse.GetOrCreate(2, root_.p);
  root_.Release();

  first.Release();
  EXPECT_EQ(Alive(), 0U);
}

}  // namespace
