// An occurrence mirror pattern's definition walked by both roads: a client's definition in memory
// and a made pattern's own (see support/definition_roads.h).

#include "assembly/patterns_fixture.h"
#include "support/definition_roads.h"

namespace {

// The bolt mirrored in the YZ plane, and a second assembly whose work plane is of another
// document.
class MirrorRoadsTest : public PatternFixture {
 protected:
  Late Mirrors() const { return Patterns()(L"OccurrenceMirrorPatterns"); }

  const TestDocument other_ = NewAssembly();
};

TEST_F(MirrorRoadsTest, BothRoadsAgreeOrTheMadePatternSaysSo) {
  const std::vector<RoadKind> kinds = {
      {L"OccurrenceMirrorPatternDefinition",
       [&] {
         const Late list = Late(host_)(L"NewCollection");
         EXPECT_OK(list(L"Add", Late(bolt_)).Result());
         return Mirrors()(L"CreateDefinition", true, list,
                          Document()(L"WorkPlanes")(L"Item", L"YZ Plane"));
       },
       [&](const Late& definition) { return Mirrors()(L"Add", definition); }},
  };
  const OwnDifferences ownDifferences = {};
  const RoadsWalked walked = WalkBothRoads(
      kinds, WorkPlaneScene(Document(), Mirrors(), ZAxis(), Late(other_.Script())), ownDifferences);
  EXPECT_GT(walked.cells, 10u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace
