#include "components/reference_components_scene.h"

#include "compmodel/derived_components.h"
#include "support/late.h"

Scene ReferenceComponentsScene() {
  const TestDocument source = NewPart();
  const TestDocument part = NewPart();
  RDxDerivedPart* derived = nullptr;
  part.Edit([&] {
    derived = part.Fragment().Create<RDxDerivedPart>();
    derived->SetName(L"source:1");
    derived->SetCompDef(KxMetaCast<RDxComponent>(&source.Root()));
    derived->SetSourcePath(L"source");
    derived->ShowInBrowser();
  });
  const Late hub = Late(part.Script())(L"ReferenceComponents");
  const Late components = hub(L"DerivedPartComponents");
  EXPECT_OK(components(L"Item", LONG{1}).Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(derived, occurrence);
  return {{source, part, assembly}, {hub.Object().p, components.Object().p, proxy.p}};
}
