/*
 * Creates the export straight in the model within one edit, then reaches it through the assembly's
 * PyrelExports collection; the returned scene holds the assembly, that collection and a new
 * definition which has not been added.
 */
#include "components/exports_scene.h"

#include "compmodel/exports.h"
#include "support/late.h"

// An assembly with a building-model export, and a definition of a new one.
Scene PyrelExportsScene() {
  const TestDocument assembly = NewAssembly();
  assembly.Edit([&] {
    auto* exported = assembly.Fragment().Create<RDxPyrelAssociativeExport>();
    exported->SetName(L"Export:1");
    exported->SetOutputFilePath(L"C:\\out\\site.qbx");
    exported->SetSimplificationSettings(RDxSimplificationSettings());
    exported->ShowInBrowser();
  });
  const Late exports = Late(assembly.Script())(L"PyrelExports");
  EXPECT_OK(exports(L"Item", LONG{1})(L"Definition").Result());
  return {{assembly}, {exports.Object().p, exports(L"CreateDefinition").Object().p}};
}
