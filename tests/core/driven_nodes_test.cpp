/*
 * Checks which nodes are reported as driven by a parameter when its direct dependents stand for
 * something else. Five nodes depend on the width, and three owners come out, in no fixed order.
 */
#include "app/sketch_builder.h"
#include "compmodel/client_feature.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/point2.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter/dependents.h"
#include "support/host_test.h"

namespace {

using DrivenNodesTest = PartTest;

TEST_F(DrivenNodesTest, HiddenAndCollectedDependentsStandForTheirOwners) {
  RDxNode* width = part_.Create<RDxReal>();
  RDxPlanarSketch* sketch = KxSeedPlanarSketch(part_);
  auto* collector = part_.Create<RDxBrowserCollector>();
  auto* clientFeature = part_.Create<RDxClientFeature>();
  const auto drive = [&](RDxNode* node) {
    node->AddDependency(width);
    return node;
  };
  part_.Edit([&] {
    RDxFragment& fragment = part_.Fragment();
    const RDxConstraint2::Operands point = {sketch->Add<RDxPoint2>(ZmGePoint2d())};
    // Both internal constraints act on a point of the sketch, so they stand for the sketch, which
    // is listed once.
    drive(fragment.Create<RDxConstraint2>(RDxConstraintKind2::kInternal, point));
    drive(fragment.Create<RDxConstraint2>(RDxConstraintKind2::kInternal, point));
    // This constraint has no owner to stand for it and is missing from the result, unlike the
    // collected one below, which yields its collector.
    drive(fragment.Create<RDxConstraint>());
    drive(fragment.Create<RDxClientFeatureCopier>())->AddDependency(clientFeature);
    collector->ShowInBrowser();
    collector->Collect(*drive(fragment.Create<RDxConstraint>()));
  });

  EXPECT_THAT(KxFindDrivenNodes(*width).Items(),
              testing::UnorderedElementsAre(sketch, clientFeature, collector));
}

}  // namespace
