/*
 * Builds scenes of documents and loose COM objects for a sweep to visit. The import scene seeds
 * its files first, since the definitions name them, then adds components, places their documents
 * in a top assembly and wraps each component through its occurrence. The Skald scene makes its
 * component directly as a node. A failed step is reported by EXPECT_OK, but building goes on.
 */
#include "components/imported_scene.h"

#include "compmodel/derived_components.h"
#include "components/imported_test.h"
#include "support/late.h"

namespace {

// Each document has its own collection, so a definition made for the site assembly comes from the
// site's and not from the part's.
Late ImportsOf(const TestDocument& document) {
  return Late(document.Script())(L"ReferenceComponents")(L"ImportedComponents");
}

}  // namespace

// A part with a generic import and a building model, an assembly with an item of the
// data-exchange service, each seen through an occurrence too, and a free definition of each kind.
Scene ImportedComponentsScene() {
  SeedFrame();
  SeedHall();
  SeedItem();
  const TestDocument part = NewPart();
  const Late imports = ImportsOf(part);
  const Late generic = imports(L"Add", imports(L"CreateDefinition", L"frame.ntx"));
  const Late building = imports(L"Add", imports(L"CreateDefinition", L"hall.qbx"));
  EXPECT_OK(generic(L"Definition")(L"ModelEntities")(L"Item", L"Bolts")(L"Children").Result());
  EXPECT_OK(building(L"Definition").Result());

  const TestDocument site = NewAssembly();
  const Late siteImports = ImportsOf(site);
  // This is the item that SeedItem seeds by default. The definition of urn:item:7 below names one
  // that is not seeded here, and it is created but not added.
  const Late exchange =
      siteImports(L"Add", siteImports(L"CreateDataExchangeDefinition", L"urn:item:42"));
  EXPECT_OK(exchange(L"Definition").Result());

  const TestDocument top = NewAssembly();
  const CComPtr<ComponentOccurrence> partOccurrence = top.Place(part);
  const CComPtr<ComponentOccurrence> siteOccurrence = top.Place(site);
  // Finds the component's collector node and wraps it in the context of an occurrence. The
  // document must be the one that owns the component and the occurrence must place that same
  // document: part with partOccurrence, site with siteOccurrence.
  const auto proxy = [](const TestDocument& document, const Late& component,
                        ComponentOccurrence* occurrence) {
    return document.Wrap<IUnknown>(NodeOf<RDxAssociativeImportedCollector>(component.Object()),
                                   occurrence);
  };
  // The documents come first, then the free definitions and the proxies, which are passed as raw
  // pointers.
  return {{part, site, top},
          {imports(L"CreateDefinition", L"frame.ntx").Object().p,
           imports(L"CreateDefinition", L"hall.qbx").Object().p,
           siteImports(L"CreateDataExchangeDefinition", L"urn:item:7").Object().p,
           proxy(part, generic, partOccurrence).p, proxy(part, building, partOccurrence).p,
           proxy(site, exchange, siteOccurrence).p}};
}

// A part with a freeform-surface component.
Scene SkaldComponentsScene() {
  const TestDocument part = NewPart();
  // The node is created inside an Edit and not through a client's Add, so the name and source path
  // are set by hand.
  part.Edit([&] {
    auto* collector = part.Fragment().Create<RDxSkaldCollector>();
    collector->SetName(L"Shell:1");
    collector->SetSourcePath(L"shell.skd");
    collector->ShowInBrowser();
  });
  const Late components = Late(part.Script())(L"ReferenceComponents")(L"DerivedSkaldComponents");
  // Checks that the hand-made node is offered to clients as item 1 of the collection.
  EXPECT_OK(components(L"Item", LONG{1}).Result());
  return {{part}};
}
