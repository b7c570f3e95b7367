/*
 * Makes a block and simplifies it through the objects a client would use. The definition is filled
 * in memory before Add is given it, and is returned beside the part as an object of its own.
 */
#include "features/direct/simplify_scene.h"

#include "idl/features/direct/simplify.h"
#include "support/late.h"
#include "support/solids.h"

Scene SimplifyScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const RDxBody* block = AddBlock(part, 2, 3, 4);
  const Late simplifications = script(L"PartFeatures")(L"SimplifyFeatures");
  const Late definition = simplifications(L"CreateDefinition");
  const Late bodies = host(L"NewCollection");
  bodies(L"Add", ObjectOf<IDispatch>(part, block->GetEntity()));
  definition.Put(L"EnvelopeBodies", bodies);
  const Late faces = host(L"NewCollection");
  // The faces are counted from 0, so this is the block's second one.
  faces(L"Add", ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[1]));
  definition.Put(L"PreserveFaces", faces);
  definition.Put(L"RemoveHoles", LONG{kBySizeSimplifyOption});
  simplifications(L"Add", definition);
  return {{part}, {definition.As<IUnknown>()}};
}
