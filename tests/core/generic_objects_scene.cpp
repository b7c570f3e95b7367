#include "core/generic_objects_scene.h"

#include "apikit/geometry_intent.h"
#include "apikit/make_object.h"
#include "browsetree/entry.h"
#include "idl/collections.h"
#include "idl/generic_object.h"
#include "idl/simulation.h"
#include "objpaths/passive_occ_path.h"
#include "objpaths/pathed_object.h"
#include "support/solids.h"

Scene GenericObjectsScene() {
  using Factory = _IKxCalvoraPvtFactory;
  const TestDocument part = NewPart();
  RDxBody* block = AddBlock(part, 2, 3, 4);
  const MIxFACE face = PartsOf<MIxFACE>(block).front();
  const RDxPassiveOccPath direct;
  const auto definition = Get(part.Script(), &IKxComponentDocument::GetComponentDefinition);
  RDxNode* marker = part.Create<RDxNode>();
  part.Edit([&] {
    marker->SetName(L"Marker");
    marker->ShowInBrowser();
  });
  const FBxPathedObject entry(FBxIDedObject(marker->BrowserEntries().front()));

  return {{part},
          {Get(part.Factory(), &Factory::CreateCachedGenericObject, face, direct, 0),
           Get(part.Factory(), &Factory::CreateInactiveGenericObject, face, direct,
               ZmGePoint3d(1, 2, 3), block, false),
           Get(part.Factory(), &Factory::GetSimulationManager, definition),
           GetAs<IDispatch>(part.Factory(), &Factory::GetObjectFromPathedObject, entry),
           As<IDispatch>(KxNew<CKxGeometryIntent>(ObjectOf<Edge>(part, face.Related<MIxEDGE>()[0]),
                                                  CComVariant(0.5)))}};
}
