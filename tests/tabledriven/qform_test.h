#pragma once

#include "app/family_builder.h"
#include "idl/tabledriven/qform.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/real.h"
#include "support/host_test.h"

// A family's factory made by the model builder: a part with user parameter `Len` and a table
// "Member", "Len" with rows "Bolt-20" at 20 mm and "Bolt-30" at 30 mm; a standard factory.
class QFormTest : public PartTest {
 protected:
  Late Part() const { return Late(part_.Script()); }
  Late Factory() const { return Part()(L"qFormFactory"); }
  Late Rows() const { return Factory()(L"TableRows"); }
  Late Columns() const { return Factory()(L"TableColumns"); }
  Late Cell(LONG row, LONG column) const { return Rows()(L"Item", row)(L"Item", column); }

  RDxReal* Parameter(const wchar_t* name) const {
    const RDxDesignUnit* unit = RDxDesignUnit::Of(&part_.Fragment());
    return unit ? KxMetaCast<RDxReal>(unit->FindParameter(name)) : nullptr;
  }

  RDxFamilyTable* MakeFactory(bool custom = false) const {
    return KxSeedFamilyFactory(part_, {Parameter(L"Len")},
                               {{L"Bolt-20", {L"20 mm"}}, {L"Bolt-30", {L"30 mm"}}}, custom);
  }

  const Late length_ =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Len", L"20 mm", L"mm");
};
