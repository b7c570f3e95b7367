/*
 * Builds a part that brings in one assembly twice, as a derived assembly and as a shrinkwrap, and
 * returns the documents together with the objects to examine. The source has to be named and
 * filled before the definitions are created, because they look it up by name, and the part has to
 * hold both components before it is placed and wrapped.
 */
#include "components/derived_assembly_scene.h"

#include <string>

#include "compmodel/derived_components.h"
#include "support/late.h"

// A part that derives an assembly of two blocks and shrinkwraps it, each component seen directly
// and through an occurrence, the definitions with their occurrences, and the reference feature of
// an occurrence.
Scene DerivedAssembliesScene() {
  // Counts the calls, so that each scene in a process names its source differently: the first ends
  // in 1, the next in 2.
  static int built = 0;
  const CComBSTR sourceName((L"derived-assemblies-source-" + std::to_wstring(++built)).c_str());
  const TestDocument block = NewPart();
  EXPECT_OK(Late(block.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
  const TestDocument source = NewAssembly();
  EXPECT_OK(source->put_FullFileName(sourceName));
  source.Place(block, 0, 0, 0);
  source.Place(block, 10, 0, 0);
  const TestDocument part = NewPart();
  const Late hub = Late(part.Script())(L"ReferenceComponents");
  const Late components = hub(L"DerivedAssemblyComponents");
  const Late component = components(L"Add", components(L"CreateDefinition", sourceName));
  EXPECT_OK(component.Result());
  const Late shrinkwraps = hub(L"ShrinkwrapComponents");
  const Late shrinkwrap = shrinkwraps(L"Add", shrinkwraps(L"CreateDefinition", sourceName));
  EXPECT_OK(shrinkwrap.Result());
  // Both components are nodes of this one type. The first is the derived assembly and the last the
  // shrinkwrap, in the order they were added.
  auto derived = part.Fragment().GetNodes().Items<RDxDerivedAssembly>();
  EXPECT_EQ(derived.size(), 2U);

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  const CComPtr<IDispatch> proxy = part.Wrap<IDispatch>(derived.front(), occurrence);
  const CComPtr<IDispatch> shrinkwrapProxy = part.Wrap<IDispatch>(derived.back(), occurrence);
  const Late definition = component(L"Definition");
  const Late occurrences = definition(L"Occurrences");
  return {{block, source, part, assembly},
          {components.Object().p, component.Object().p, proxy.p, definition.Object().p,
           occurrences.Object().p, occurrences(L"Item", LONG{1}).Object().p, shrinkwraps.Object().p,
           shrinkwrap.Object().p, shrinkwrapProxy.p, shrinkwrap(L"Definition").Object().p,
           component(L"ReferenceFeatures")(L"Item", LONG{1}).Object().p}};
}
