#include "idl/tabledriven/factory_options.h"
#include "paramcore/parameters/design_unit.h"
#include "tabledriven/model_states_test.h"
#include "tablemodel/model_states.h"

namespace {

class FactoryOptionsTest : public ModelStatesTest {
 protected:
  RDxDeselTable* OwnTable() const {
    return RDxDeselTable::Of(RDxDesignUnit::Of(&part_.Fragment()));
  }

  CComPtr<FactoryOptions> Options() const {
    CComPtr<FactoryOptions> options;
    EXPECT_OK(part_.Factory()->GetFactoryOptions(OwnTable(), KX_IID_AND_OUT(&options)));
    return options;
  }
};

TEST_F(FactoryOptionsTest, GuardedSettersKeepTheSchemeAsItIs) {
  const Late options = Late(Options());
  EXPECT_EQ(options(L"Type").Integer(), kFactoryOptionsObject);
  EXPECT_EQ(Options(), Options());
  CComPtr<FactoryOptions> none;
  EXPECT_HR(part_.Factory()->GetFactoryOptions(nullptr, KX_IID_AND_OUT(&none)), E_INVALIDARG);

  // While members are named from their rows, the primary numbering stays as it is.
  EXPECT_EQ(options(L"PrimaryMode").Integer(), kPrimaryNamingFromRow);
  ASSERT_OK(options.Put(L"PrimaryDigits", LONG{12}));
  EXPECT_EQ(options(L"PrimaryDigits").Integer(), 2);
  ASSERT_OK(options.Put(L"PrimaryNumbered", true));
  EXPECT_FALSE(options(L"PrimaryNumbered").Flag());
  EXPECT_HR(options.Put(L"SecondaryMode", LONG{kSecondaryNamingFollowsPrimary}), E_FAIL);

  ASSERT_OK(options.Put(L"PrimaryMode", LONG{kPrimaryNamingCustom}));
  EXPECT_HR(options.Put(L"SecondaryMode", LONG{kSecondaryNamingFollowsPrimary}), E_INVALIDARG);
  ASSERT_OK(options.Put(L"PrimaryNumbered", true));
  EXPECT_HR(options.Put(L"PrimaryDigits", LONG{12}), E_INVALIDARG);
  ASSERT_OK(options.Put(L"PrimaryDigits", LONG{3}));
  EXPECT_EQ(options(L"PrimaryDigits").Integer(), 3);

  // Following the primary numbering, the secondary one cannot be edited; leaving it turns the
  // secondary numbering on.
  ASSERT_OK(options.Put(L"SecondaryMode", LONG{kSecondaryNamingFollowsPrimary}));
  ASSERT_OK(options.Put(L"SecondaryDigits", LONG{12}));
  EXPECT_EQ(options(L"SecondaryDigits").Integer(), 2);
  ASSERT_OK(options.Put(L"PrimaryNumbered", false));
  EXPECT_EQ(options(L"SecondaryMode").Integer(), kSecondaryNamingNumbered);
  EXPECT_HR(options.Put(L"SecondaryDigits", LONG{12}), E_INVALIDARG);
  ASSERT_OK(options.Put(L"SecondaryCustomText", L"kept"));
  EXPECT_EQ(options(L"SecondaryCustomText").Text(), L"");
  EXPECT_HR(options.Put(L"PrimaryMode", LONG{7}), E_INVALIDARG);

  // Editing the scheme is no edit of the model.
  const std::uint64_t before = part_.Database().TransactionId();
  ASSERT_OK(options.Put(L"PrimaryText", L"Size-"));
  EXPECT_EQ(part_.Database().TransactionId(), before);
}

TEST_F(FactoryOptionsTest, ApplyNamesTheStatesByTheScheme) {
  AddLongState();
  ASSERT_OK(States()(L"Add", L"Other").Result());
  const Late options = Late(Options());
  ASSERT_OK(options.Put(L"PrimaryMode", LONG{kPrimaryNamingCustom}));
  ASSERT_OK(options.Put(L"PrimaryNumbered", true));
  ASSERT_OK(options.Put(L"PrimaryText", L"Size-"));
  ASSERT_OK(options.Put(L"PrimaryStart", LONG{5}));
  ASSERT_OK(options.Put(L"PrimaryIncrement", LONG{5}));
  ASSERT_OK(options(L"Apply").Result());
  EXPECT_EQ(States()(L"Item", LONG{2})(L"Name").Text(), L"Size-05");
  EXPECT_EQ(States()(L"Item", LONG{3})(L"Name").Text(), L"Size-10");
  EXPECT_EQ(States()(L"Item", LONG{1})(L"Name").Text(), L"Master");
}

TEST_F(FactoryOptionsTest, TheFactoryLeadsBetweenStatesAndTheirRows) {
  const Late state = AddLongState();
  UFKxFactoryRow* row = nullptr;
  ASSERT_OK(part_.Factory()->GetLODRowOfModelState(state.Object(), &row));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->GetMemberName(), L"Long");
  CComPtr<ModelState> back;
  ASSERT_OK(part_.Factory()->GetModelStateOfLODRow(row, &back));
  EXPECT_EQ(CComQIPtr<IDispatch>(back), state.Object());
  EXPECT_HR(part_.Factory()->GetModelStateOfLODRow(row, nullptr), E_FAIL);
  EXPECT_HR(part_.Factory()->GetLODRowOfModelState(Part().Object(), &row), E_FAIL);
  EXPECT_HR(part_.Factory()->GetModelStateOfLODRow(nullptr, &back), E_INVALIDARG);
  // A state of another document, though its id is that of one here.
  const TestDocument assembly = NewAssembly();
  const Late open = Late(assembly.Script())(L"ModelStates")(L"Add", L"Open");
  ASSERT_OK(open.Result());
  EXPECT_HR(part_.Factory()->GetLODRowOfModelState(open.Object(), &row), E_FAIL);
  EXPECT_FALSE(row);

  CComPtr<ModelStateTableRow> tableRow;
  ASSERT_OK(part_.Factory()->GetModelStateTableRow(L"Long", KX_IID_AND_OUT(&tableRow)));
  EXPECT_EQ(CComQIPtr<IDispatch>(tableRow), Table()(L"Rows")(L"Item", LONG{2}).Object());
  // A name that no row bears is a missing row, whatever the rows answer for it.
  for (const wchar_t* name : {L"Short", L""}) {
    CComPtr<ModelStateTableRow> none;
    EXPECT_HR(part_.Factory()->GetModelStateTableRow(name, KX_IID_AND_OUT(&none)), E_FAIL) << name;
    EXPECT_FALSE(none);
  }
}

}  // namespace
