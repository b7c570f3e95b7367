/*
 * Prepares the named documents that tests of derived assemblies share, with short ways to the
 * cover part's collections and mass. Each accessor starts again from the part's script object, so
 * a test can call it after an edit instead of holding on to an earlier result.
 */
#pragma once

#include "compmodel/derived_components.h"
#include "idl/components/derived_assemblies.h"
#include "support/host_test.h"

// An open assembly "pump" that places a 2 by 3 by 4 block at (0, 0, 0) and at (10, 0, 0), and a
// part "cover" that derives nothing yet.
class DerivedAssemblyTest : public HostTest {
 protected:
  DerivedAssemblyTest() {
    EXPECT_OK(block_->put_FullFileName(CComBSTR(L"block")));
    EXPECT_OK(Late(block_.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
    EXPECT_OK(pump_->put_FullFileName(CComBSTR(L"pump")));
    EXPECT_OK(cover_->put_FullFileName(CComBSTR(L"cover")));
    first_ = pump_.Place(block_, 0, 0, 0);
    second_ = pump_.Place(block_, 10, 0, 0);
  }

  Late Cover() const { return Late(cover_.Script()); }
  Late Components() const { return Cover()(L"ReferenceComponents")(L"DerivedAssemblyComponents"); }
  Late Shrinkwraps() const { return Cover()(L"ReferenceComponents")(L"ShrinkwrapComponents"); }
  Late Mass() const { return Cover()(L"MassProperties"); }
  double Volume() const { return Mass()(L"Volume").Number(); }
  // Each call creates another definition, found by the name that the constructor gave the
  // assembly.
  Late Definition() const { return Components()(L"CreateDefinition", L"pump"); }
  // A part "slab" with a 1 by 2 by 5 block.
  static TestDocument NewSlab() {
    TestDocument slab = NewPart();
    EXPECT_OK(slab->put_FullFileName(CComBSTR(L"slab")));
    EXPECT_OK(Late(slab.Script())(L"AddBlock", 1.0, 2.0, 5.0).Result());
    return slab;
  }
  // Wraps the items in the host's own collection object, which pattern and mirror calls take as
  // their argument.
  Late Collection(std::initializer_list<IDispatch*> items) const {
    const Late collection = Late(host_)(L"NewCollection");
    for (IDispatch* item : items)
      EXPECT_OK(collection(L"Add", item).Result());
    return collection;
  }

  // The documents are initialized before the constructor's body runs, which names and fills them.
  const TestDocument block_ = NewPart();
  const TestDocument pump_ = NewAssembly();
  const TestDocument cover_ = NewPart();
  CComPtr<ComponentOccurrence> first_;
  CComPtr<ComponentOccurrence> second_;
};
