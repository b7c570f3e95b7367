#pragma once

#include "compmodel/derived_components.h"
#include "idl/components/derived_parts.h"
#include "support/host_test.h"

// An open part "source" with a block, and a part that derives nothing yet.
class DerivedPartTest : public PartTest {
 protected:
  DerivedPartTest() {
    EXPECT_OK(source_->put_FullFileName(CComBSTR(L"source")));
    EXPECT_OK(Late(source_.Script())(L"AddBlock", 2.0, 3.0, 4.0).Result());
  }

  Late Document() const { return Late(part_.Script()); }
  Late Components() const { return Document()(L"ReferenceComponents")(L"DerivedPartComponents"); }

  // A derived part of the source, as the host keeps one.
  RDxDerivedPart* SeedDerivedPart(const wchar_t* name = L"source:1") const {
    RDxDerivedPart* derived = nullptr;
    part_.Edit([&] {
      derived = part_.Fragment().Create<RDxDerivedPart>();
      derived->SetName(name);
      derived->SetCompDef(KxMetaCast<RDxComponent>(&source_.Root()));
      derived->SetSourcePath(L"source");
      derived->ShowInBrowser();
    });
    return derived;
  }

  const TestDocument source_ = NewPart();
};
