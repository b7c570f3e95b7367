#include "tabledriven/model_states_scene.h"

#include "idl/tabledriven/factory_options.h"
#include "paramcore/parameters/design_unit.h"
#include "support/late.h"
#include "tablemodel/model_states.h"

// A part of two states whose table has a column for a parameter; its rows, cells and the
// options of its naming, which only the factory hands out.
Scene ModelStatesScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  const Late length =
      document(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Len", L"20 mm", L"mm");
  const Late states = document(L"ModelStates");
  EXPECT_OK(states(L"Add", L"Long").Result());
  const Late table = states(L"ModelStateTable");
  EXPECT_OK(table(L"Columns")(L"Add", length, LONG{0}).Result());
  const Late cell = table(L"Rows")(L"Item", LONG{2})(L"Item", LONG{2});
  EXPECT_OK(cell.Result());

  CComPtr<FactoryOptions> options;
  RDxDeselTable* own = RDxDeselTable::Of(RDxDesignUnit::Of(&part.Fragment()));
  EXPECT_OK(part.Factory()->GetFactoryOptions(own, KX_IID_AND_OUT(&options)));
  return {{part}, {states.Object().p, cell.Object().p, options.p}};
}
