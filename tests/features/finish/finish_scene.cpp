#include "features/finish/finish_scene.h"

#include "idl/features/finish/finish.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"

Scene FinishScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  RDxBody* block = AddBlock(part, 2, 3, 4);
  const Late host(RunningHost().p);
  const Late objects = host(L"NewCollection");
  const Late excluded = host(L"NewCollection");
  EXPECT_OK(objects(L"Add", ObjectOf<IDispatch>(part, block->GetEntity())).Result());
  EXPECT_OK(excluded(L"Add", ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[1])).Result());
  const Late finishes = script(L"PartFeatures")(L"FinishFeatures");
  const Late definition = finishes(L"CreateDefinitionWithExcludedFaces", objects, excluded,
                                   LONG{kMaterialCoatingFinishType}, L"Zinc Plating",
                                   CComVariant::Missing(), CComVariant::Missing());
  EXPECT_OK(finishes(L"Add", definition).Result());
  const Late transient = finishes(L"CreateDefinition", objects, LONG{kPaintColorFinishType},
                                  L"Powder Coat", CComVariant::Missing());
  EXPECT_OK(transient.Result());
  const TestDocument assembly = NewAssembly();
  assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {transient.Object()}};
}
