/*
 * Builds a part with one block, moves the block by a feature of three steps and places the part in
 * an assembly. The steps are written into a definition in memory, and adding that definition makes
 * the feature, which then yields a definition of its own. Both definitions go into the scene with
 * the occurrence and their steps, so that the two can be looked at side by side.
 */
#include "features/patterns/moves_scene.h"

#include "idl/collections.h"
#include "idl/features/patterns/move.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"

Scene MovesScene() {
  const TestDocument part = NewPart();
  RDxBody* const block = AddBlock(part, 4, 4, 2);
  const Late host(RunningHost().p);
  const Late body(part.Wrap<IDispatch>(block));
  const Late edge(ObjectOf<IDispatch>(part, PartsOf<MIxEDGE>(block)[0]).p);
  const Late axis = Late(part.Script())(L"WorkAxes")(L"Item", 3);
  const Late bodies = host(L"NewCollection");
  EXPECT_OK(bodies(L"Add", body).Result());

  const Late moves = Late(part.Script())(L"PartFeatures")(L"MoveFeatures");
  const Late definition = moves(L"CreateMoveDefinition", bodies);
  EXPECT_OK(definition(L"AddFreeDragMoveOperation", 1.0, L"2 mm", 0.0).Result());
  EXPECT_OK(definition(L"AddMoveAlongRayMoveOperation", edge, VARIANT_TRUE, L"3 mm").Result());
  EXPECT_OK(
      definition(L"AddRotateAboutLineMoveOperation", axis, VARIANT_FALSE, L"30 deg").Result());
  const Late move = moves(L"Add", definition);
  EXPECT_OK(move.Result());
  const Late live = move(L"Definition");

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  Scene scene = {{part, assembly}, {occurrence, definition.As<IUnknown>(), live.As<IUnknown>()}};
  // MoveOperation counts from 1, so the bounds match the three steps added above; the steps of the
  // two definitions alternate in the list.
  for (LONG index = 1; index <= 3; ++index) {
    scene.objects.push_back(definition(L"MoveOperation", index).As<IUnknown>());
    scene.objects.push_back(live(L"MoveOperation", index).As<IUnknown>());
  }
  return scene;
}
