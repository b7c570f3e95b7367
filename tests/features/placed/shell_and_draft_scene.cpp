/*
 * Builds two scenes, one of shells and one of face drafts, each on a fresh block placed in an
 * assembly. Both follow the same road: a definition is made and filled in memory, handed to Add,
 * and the feature's own definition is then read back. The scenes return the transient definition
 * along with the live one, so that both kinds are at hand.
 */
#include "features/placed/shell_and_draft_scene.h"

#include "idl/collections.h"
#include "idl/features/placed/draft.h"
#include "idl/features/placed/shell.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"

namespace {

// The block, its top and its side, and a way to make a collection of its faces or edges.
struct Block {
  // Members are initialised in the order of declaration, so the part has to stand before the body
  // that is built in it.
  TestDocument part = NewPart();
  RDxBody* body = AddBlock(part, 4, 4, 2);
  Late host = Late(RunningHost().p);

  // The index counts from 0 in the body's list of faces, unlike the automation collections, whose
  // Item counts from 1.
  Late Face(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(body)[index]).p);
  }
  Late Edge(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part, PartsOf<MIxEDGE>(body)[index]).p);
  }
  Late Faces(const Late& face) const {
    const Late collection = host(L"NewFaceCollection");
    // A fatal gtest assertion returns no value and so cannot stand in a function that returns one;
    // a failure here is recorded and the scene goes on.
    EXPECT_OK(collection(L"Add", face).Result());
    return collection;
  }
  Late Edges(const Late& edge) const {
    const Late collection = host(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    EXPECT_OK(collection(L"Add", edge).Result());
    return collection;
  }
  Late Features() const { return Late(part.Script())(L"PartFeatures"); }
};

}  // namespace

Scene ShellScene() {
  const Block block;
  const Late shells = block.Features()(L"ShellFeatures");
  const Late definition =
      shells(L"CreateDefinition", block.Faces(block.Face(1)), L"2 mm", LONG{kInsideShellDirection});
  // Added before Add is called, so the shell is made with this face set already in it.
  EXPECT_OK(definition(L"AddThicknessFaceSet", block.Faces(block.Face(2)), L"1 mm").Result());
  const Late shell = shells(L"Add", definition);
  EXPECT_OK(shell.Result());
  const Late live = shell(L"Definition");
  // This set goes to the shell that exists, not to the transient definition, which keeps its
  // single set. The number 0.3 means 3 mm.
  const Late set = live(L"AddThicknessFaceSet", block.Faces(block.Face(3)), 0.3);
  EXPECT_OK(set.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(block.part, 10, 0, 0);
  return {{block.part, assembly},
          {occurrence, definition.As<IUnknown>(), definition(L"ThicknessFaceSet", 1).As<IUnknown>(),
           live.As<IUnknown>(), set.As<IUnknown>()}};
}

Scene FaceDraftScene() {
  const Block block;
  const Late drafts = block.Features()(L"FaceDraftFeatures");
  const Late definition = drafts(L"CreateDefinition");
  EXPECT_OK(definition(L"SetPlaneDraft", block.Faces(block.Face(2)), block.Face(1), L"3 deg",
                       LONG{kFaceDraftSubtype1}, CComVariant(), true)
                .Result());
  const Late draft = drafts(L"Add", definition);
  EXPECT_OK(draft.Result());
  const Late axis = Late(block.part.Script())(L"WorkAxes")(L"Item", 3);
  // This draft is made by a direct call, without a definition of the client's, so its definition
  // is read from the feature below.
  const Late edged = drafts(L"AddByDirectionWithEdges", block.Faces(block.Face(3)),
                            block.Edges(block.Edge(0)), L"2 deg", axis, false);
  EXPECT_OK(edged.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(block.part, 10, 0, 0);
  return {{block.part, assembly},
          {occurrence, definition.As<IUnknown>(), draft(L"Definition").As<IUnknown>(),
           edged(L"Definition").As<IUnknown>()}};
}
