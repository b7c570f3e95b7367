#pragma once

#include "compmodel/imports.h"
#include "idl/components/imported.h"
#include "idl/components/reference_components.h"
#include "support/host_test.h"

// A model of another application, seeded as a part file "frame.ntx" that the generic translator
// reads: a body "Beam", a surface that no entity stands for, a group "Bolts" of two bodies, and
// an occurrence "Hinge:1", which a part's tree takes as a leaf.
inline void SeedFrame(const std::wstring& name = L"frame.ntx",
                      LONG documentKind = RDxForeignFile::kPartKind) {
  CMxMultiDerivedNode& root = RDxForeignFile::Seed(name, documentKind).Root();
  root.AddLeaf(L"Beam", CMxBaseDerivedNode::kBody).SetSrcInfo(L"#12");
  root.AddLeaf(L"Skin", CMxBaseDerivedNode::kSurface);
  CMxMultiDerivedNode& bolts = root.AddGroup(L"Bolts", CMxBaseDerivedNode::kGroup);
  bolts.SetGroupNode(true);
  bolts.AddLeaf(L"Bolt:1", CMxBaseDerivedNode::kBody).SetSrcInfo(L"#20");
  bolts.AddLeaf(L"Bolt:2", CMxBaseDerivedNode::kBody).SetSrcInfo(L"#21");
  root.AddLeaf(L"Hinge:1", CMxBaseDerivedNode::kOccurrence).SetSrcInfo(L"#30");
}

// A building model "hall.qbx" with two views of its own beside the whole.
inline void SeedHall(const std::wstring& name = L"hall.qbx") {
  RDxForeignFile& file = RDxForeignFile::Seed(name, RDxForeignFile::kAssemblyKind);
  file.Root().AddLeaf(L"Wall", CMxBaseDerivedNode::kBody).SetSrcInfo(L"#1");
  file.AddView(L"Structure", 7);
  file.AddView(L"Ducts", 9);
}

// An item of the data-exchange service.
inline RDxExchangeItem& SeedItem(const std::wstring& urn = L"urn:item:42") {
  RDxExchangeItem& item = RDxExchangeItem::Seed(urn);
  item.cookie = L"v3";
  item.originName = L"Pump room";
  return item;
}

// Imports of seeded files into a part; the seeded files are forgotten after each test.
class ImportedTest : public PartTest {
 protected:
  ImportedTest() { SeedFrame(); }
  ~ImportedTest() override {
    RDxForeignFile::ForgetAll();
    RDxExchangeItem::ForgetAll();
  }

  static Late ImportsOf(const TestDocument& document) {
    return Late(document.Script())(L"ReferenceComponents")(L"ImportedComponents");
  }
  Late Imports() const { return ImportsOf(part_); }

  // A component imported from the file as a client imports it.
  Late Import(const wchar_t* fileName = L"frame.ntx") const {
    const Late definition = Imports()(L"CreateDefinition", fileName);
    EXPECT_OK(definition.Result());
    return Imports()(L"Add", definition);
  }

  RDxAssociativeImportedCollector* CollectorOf(const Late& component) const {
    return NodeOf<RDxAssociativeImportedCollector>(component.Object());
  }

  static Late Entity(const Late& definition, const wchar_t* name) {
    return definition(L"ModelEntities")(L"Item", name);
  }
};
