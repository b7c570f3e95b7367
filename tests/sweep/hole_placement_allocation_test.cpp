#include "features/placed/holes_scene.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/hole_placement.h"
#include "support/host_test.h"
#include "support/late.h"
#include "sweep/each_allocation.h"
#include "sweep/failing_allocator.h"

namespace {

// A hole is given a placement in memory with each allocation failing in turn: a call that fails
// leaves the hole and the placement as they were, so that the same placement is taken after.
class HolePlacementAllocationTest : public HostTest {};

TEST_F(HolePlacementAllocationTest, AConcentricPlacementIsTakenAfterAFailedAttempt) {
  if (!FailingAllocator::IsPresent())
    GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  for (LONG index = 1; index <= 4; ++index) {
    SCOPED_TRACE(index);
    const Scene scene = HolesScene();
    const Late holes = Late(scene.documents.front().Script())(L"PartFeatures")(L"HoleFeatures");
    const CComQIPtr<HolePlacementDefinition> concentric(scene.objects.at(1));
    ASSERT_TRUE(concentric);
    const CComPtr<HoleFeature> hole = holes(L"Item", index).As<HoleFeature>();
    ExpectEachAllocationFailureRefused({&scene.documents.front().Database()},
                                       [&] { return hole->put_PlacementDefinition(concentric); });
  }
}

}  // namespace
