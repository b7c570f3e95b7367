/*
 * Builds the derived parts that the reference feature tests work on: a single edit makes the
 * feature and its link, ties them together and hangs the feature under the link in the browser.
 */
#include "features/patterns/reference/reference_scene.h"

DerivedLink AddDerivedPart(const TestDocument& part, const TestDocument& source,
                           const wchar_t* name) {
  DerivedLink made = {};
  part.Edit([&] {
    made.feature = part.Fragment().Create<RDxFeature>(RDxDerivedPartFeature::kTemplate);
    made.feature->SetName(name);
    made.link = part.Fragment().Create<RDxDerivedPart>();
    made.link->SetDependencies({made.feature});
    made.link->SetCompDef(KxMetaCast<RDxComponent>(&source.Root()));
    made.link->ShowInBrowser();
    made.feature->ShowInBrowser(made.link);
  });
  return made;
}

Scene ReferenceFeatureScene() {
  const TestDocument source = NewPart();
  const TestDocument part = NewPart();
  AddDerivedPart(part, source, L"Derived1");
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // The order matters to callers: documents[1] is the deriving part.
  return {{source, part, assembly}, {occurrence}};
}
