#include "components/newer_scene.h"

#include <string>

#include "compmodel/derived_components.h"
#include "compmodel/newer_release.h"
#include "support/late.h"

// A part that derives a part saved by a newer release, seen directly and through an occurrence,
// with the component's definition, a free definition and their bodies.
Scene NewerPartsScene() {
  // Each build's file has a name of its own, since the scene's documents may still be open.
  static int built = 0;
  const std::wstring name = L"newer-parts-source-" + std::to_wstring(++built);
  const TestDocument source = NewPart();
  EXPECT_OK(source->put_FullFileName(CComBSTR(name.c_str())));
  EXPECT_OK(Late(source.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
  FWxOpenFutureCADSupport::MarkFutureVersion(source.Root());

  const TestDocument part = NewPart();
  const Late hub = Late(part.Script())(L"ReferenceComponents");
  const Late components = hub(L"DerivedFuturePartComponents");
  const Late definition = components(L"CreateDefinition", name.c_str());
  const Late component = components(L"Add", definition);
  EXPECT_OK(component.Result());
  auto* derived = part.Fragment().GetNodes().Items<RDxDerivedPart>().front();

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(derived, occurrence);
  const Late kept = component(L"Definition");
  const Late bodies = kept(L"SolidBodyEntities");
  return {
      {source, part, assembly},
      {components.Object().p, proxy.p, definition.Object().p, kept.Object().p, bodies.Object().p,
       bodies(L"Item", LONG{1}).Object().p, definition(L"SurfaceBodyEntities").Object().p}};
}

// A part that derives an assembly saved by a newer release, seen directly and through an
// occurrence, with the component's definition, a free definition and their occurrences.
Scene NewerAssembliesScene() {
  static int built = 0;
  const std::wstring name = L"newer-assemblies-source-" + std::to_wstring(++built);
  const TestDocument block = NewPart();
  EXPECT_OK(Late(block.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
  const TestDocument sub = NewAssembly();
  sub.Place(block, 0, 0, 0);
  const TestDocument source = NewAssembly();
  EXPECT_OK(source->put_FullFileName(CComBSTR(name.c_str())));
  source.Place(block, 0, 0, 0);
  source.Place(sub, 10, 0, 0);
  FWxOpenFutureCADSupport::MarkFutureVersion(source.Root());

  const TestDocument part = NewPart();
  const Late hub = Late(part.Script())(L"ReferenceComponents");
  const Late components = hub(L"DerivedFutureAssemblyComponents");
  const Late definition = components(L"CreateDefinition", name.c_str());
  const Late component = components(L"Add", definition);
  EXPECT_OK(component.Result());
  auto* derived = part.Fragment().GetNodes().Items<RDxDerivedAssembly>().front();

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(derived, occurrence);
  const Late kept = component(L"Definition");
  const Late occurrences = kept(L"Occurrences");
  const Late group = occurrences(L"Item", LONG{2});
  return {{block, sub, source, part, assembly},
          {components.Object().p, proxy.p, definition.Object().p, kept.Object().p,
           occurrences.Object().p, occurrences(L"Item", LONG{1}).Object().p, group.Object().p,
           group(L"SubOccurrences").Object().p,
           definition(L"Occurrences")(L"Item", LONG{1}).Object().p}};
}
