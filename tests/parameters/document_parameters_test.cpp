/*
 * Tests what a document keeps around its parameters: settings, name checks, workbook tables,
 * copies from another document and custom groups. Calls go by name through hub_, and As gives the
 * typed interface where a test needs a code such as S_FALSE or a raw argument. Tables read cells
 * of the host's workbook, so SetRow must run before a table is added. Objects held after their
 * table, group or document is gone must answer with an error.
 */
#include "idl/parameters/derived_tables.h"
#include "idl/parameters/tables.h"
#include "parameters/parameter_test.h"
#include "platform/atl/com_safe_array.h"

namespace {

class DocumentParametersTest : public ParameterTest {
 protected:
  // Fills columns A and B of one row, so row 2 goes to A2 and B2. A failed write is recorded and
  // the test goes on.
  void SetRow(const wchar_t* row, const wchar_t* name, const wchar_t* expression) const {
    const Late host(host_);
    EXPECT_OK(host(L"SetWorkbookCell", L"sizes.xlsx", L"A" + std::wstring(row), name).Result());
    EXPECT_OK(
        host(L"SetWorkbookCell", L"sizes.xlsx", L"B" + std::wstring(row), expression).Result());
  }
};

TEST_F(DocumentParametersTest, SettingsReadBack) {
  const auto hub = hub_.As<Parameters>();
  // An unset tolerance is S_FALSE, which is a success code, so a check for failure alone does not
  // tell it from a set one.
  EXPECT_HR(Try(hub, &Parameters::get_LinearTolerance, 2), S_FALSE);
  ASSERT_OK(Try(hub, &Parameters::put_LinearTolerance, 2, L"0.05 mm"));
  EXPECT_THAT(Get(hub, &Parameters::get_LinearTolerance, 2), testing::StartsWith(L"0.05"));
  // Setting the linear tolerance has not set the angular one of the same index.
  EXPECT_HR(Try(hub, &Parameters::get_AngularTolerance, 2), S_FALSE);

  EXPECT_EQ(hub_(L"DimensionDisplayMode").Integer(), kDimensionShowsValue);
  EXPECT_HR(hub_.Put(L"DimensionDisplayMode", 34816), E_INVALIDARG);
  const std::pair<const wchar_t*, LONG> settings[] = {
      {L"DimensionDisplayMode", kDimensionShowsPreciseValue},
      {L"DefaultLinearPrecision", 5},
      {L"DefaultAngularPrecision", 1},
      {L"UseTolerance", VARIANT_TRUE},
      {L"ExportParameters", VARIANT_TRUE},
      {L"ParameterFlag", VARIANT_TRUE},
  };
  for (const auto& [name, value] : settings) {
    // The value must differ from the one in force, or reading it back would prove nothing.
    // VARIANT_TRUE is -1, so the flags are compared with -1 and not 1.
    EXPECT_NE(hub_(name).Integer(), value) << name;
    ASSERT_OK(hub_.Put(name, value)) << name;
    EXPECT_EQ(hub_(name).Integer(), value) << name;
  }
  // A new parameter takes the document's default precision, which the loop has set to 5.
  EXPECT_EQ(Add(L"Width", L"25 mm")(L"Precision").Integer(), 5);
}

TEST_F(DocumentParametersTest, DrawingHasOnlyUserParameters) {
  const TestDocument drawing = NewDrawing();
  const Late hub = HubOf(drawing);
  for (const wchar_t* name : {L"ModelParameters", L"ParameterTables", L"DerivedParameterTables"}) {
    EXPECT_FALSE(hub(name).Object()) << name;
  }
  EXPECT_HR(hub.Put(L"UseTolerance", true), E_FAIL);
  ASSERT_OK(hub(L"UserParameters")(L"AddByValue", L"Margin", 1, L"mm").Result());
  // NamesIn puts a space after every name, the last one included.
  EXPECT_EQ(NamesIn(hub), L"Margin ");

  ASSERT_OK(drawing->Close());
  // The client still holds the hub of a closed document, and a call on it fails with a code.
  EXPECT_HR(hub(L"Count").Result(), E_FAIL);
}

TEST_F(DocumentParametersTest, NamesAreTestedAndTraced) {
  ASSERT_OK(hub_(L"ModelParameters")(L"AddByValue", 1, L"mm", L"Wall").Result());
  ASSERT_OK(Add(L"Rib", L"Wall / 2").Result());
  const auto hub = hub_.As<Parameters>();
  // With AllParameters false the name check looks at user parameters and passes over the model
  // parameter Wall.
  const Late usersOnly = Late(host_)(L"NewNameValueMap");
  ASSERT_OK(usersOnly(L"Add", L"AllParameters", false).Result());

  VARIANT_BOOL taken = VARIANT_FALSE;
  // Wall is found among all parameters, so the answer is S_FALSE with taken set. Below, the same
  // name passes when the check is narrowed to user parameters.
  EXPECT_HR(Try(hub, &Parameters::TestParameterNameEx, L"Wall", &taken, CComVariant()), S_FALSE);
  EXPECT_EQ(taken, VARIANT_TRUE);
  EXPECT_OK(Try(hub, &Parameters::TestParameterName, L"Wall", usersOnly.Object()));
  // The options have to be a name-value map; another object in their place is an invalid argument.
  EXPECT_HR(Try(hub, &Parameters::TestParameterName, L"Wall", users_.Object()), E_INVALIDARG);

  CComSafeArray<BSTR> names;
  // Asks which parameters use Wall. Rib is "Wall / 2", so Rib is listed and Wall itself is not.
  ASSERT_OK(hub->GetParameterNameStrings(CComBSTR(L"Wall"), &names));
  ASSERT_EQ(names.GetCount(), 1u);
  EXPECT_EQ(BstrView(names[0]), L"Rib");
}

TEST_F(DocumentParametersTest, TableGivesTheRowsOfItsWorkbook) {
  SetRow(L"1", L"Depth", L"40 mm");
  SetRow(L"2", L"Height", L"Depth * 2");
  const Late tables = hub_(L"ParameterTables");
  // The table starts at A1, and true links it to the workbook, so it can later be found by the
  // file name.
  const Late table = tables(L"Add", L"sizes.xlsx", L"A1", true);
  const Late rows = table(L"TableParameters");
  const Late depth = rows(L"Item", L"Depth");
  // Values are in centimetres, so 40 mm reads as 4.
  EXPECT_EQ(depth(L"Value").Number(), 4);
  EXPECT_EQ(depth(L"ParameterType").Integer(), kTableParameter);
  EXPECT_TRUE(AreSame(depth(L"Parent"), table));
  EXPECT_TRUE(AreSame(tables(L"Item", L"sizes.xlsx"), table));
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(table.Object())), table.Object()));
  EXPECT_EQ(table(L"ReferencedFileDescriptor")(L"FullFileName").Text(), L"sizes.xlsx");

  // The ending of the whole name counts: copy.xlsx.txt is refused although .xlsx stands inside it,
  // and copy.XLS passes because case does not matter.
  EXPECT_HR(table(L"Export", L"copy.xlsx.txt", kWorkbookTableFormat).Result(), E_INVALIDARG);
  ASSERT_OK(table(L"Export", L"copy.XLS", kWorkbookTableFormat).Result());
  EXPECT_EQ(Late(host_)(L"GetWorkbookCell", L"copy.XLS", L"A2").Text(), L"Height");

  // Conversion takes Depth out of the table but keeps its users: Height is "Depth * 2", so a Depth
  // of 5 makes it 10.
  ASSERT_OK(depth(L"ConvertToUserParameter").Put(L"Value", 5));
  EXPECT_EQ(NamesIn(rows), L"Height ");
  EXPECT_EQ(rows(L"Item", 1)(L"Value").Number(), 10);

  // The command deletes the table and its remaining row, Height. Depth survives because it is a
  // user parameter by now.
  ASSERT_OK(table(L"RunTableCommand").Result());
  EXPECT_EQ(rows(L"Count").Description(), L"TableParameters.Count failed: it is deleted");
  EXPECT_EQ(NamesIn(hub_), L"Depth ");
}

TEST_F(DocumentParametersTest, EmbeddedTableIsFoundByItsEmbeddingName) {
  SetRow(L"1", L"Depth", L"40 mm");
  const Late tables = hub_(L"ParameterTables");
  const Late table = tables(L"Add", L"sizes.xlsx", L"A1", false);

  // An embedded table refers to no file, so it is looked up by its embedding name, and case
  // matters there.
  EXPECT_TRUE(AreSame(tables(L"Item", L"Embedding 1"), table));
  EXPECT_HR(tables(L"Item", L"embedding 1").Result(), E_INVALIDARG);
  EXPECT_FALSE(table(L"ReferencedFileDescriptor").Object());
  EXPECT_HR(table.Put(L"StartCell", L""), E_FAIL);
}

// A list of objects that breaks when it is walked.
class BrokenList final : public KxHostObject<IEnumUnknown> {
 public:
  HRESULT Next(ULONG, IUnknown**, ULONG*) override { return E_ABORT; }
  HRESULT Skip(ULONG) override { return E_ABORT; }
  // Reset succeeds, so a caller that rewinds the list first still gets as far as Next and fails
  // there.
  HRESULT Reset() override { return S_OK; }
  HRESULT Clone(IEnumUnknown**) override { return E_ABORT; }
};

TEST_F(DocumentParametersTest, CopierBringsChosenParametersOfAnotherDocument) {
  const TestDocument source = NewPart();
  const Late originals = HubOf(source)(L"UserParameters");
  const Late bore = originals(L"AddByValue", L"Bore", 1, L"mm");
  ASSERT_OK(originals(L"AddByValue", L"Stroke", 2, L"mm").Result());
  // The copier looks its source up by this name, so it has to be set before the Add below.
  ASSERT_OK(Late(source.Script()).Put(L"FullFileName", L"engine"));

  const Late table = hub_(L"DerivedParameterTables")(L"Add", L"engine");
  const Late copies = table(L"DerivedParameters");
  const Late copy = copies(L"Item", L"Bore");
  EXPECT_TRUE(AreSame(copy(L"SourceParameter"), bore));
  EXPECT_TRUE(AreSame(copy(L"Parent"), table));
  EXPECT_FALSE(table(L"FromComponent").Flag());
  EXPECT_EQ(KeyOf(table.Object())[2], 3);
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(table.Object())), table.Object()));

  const Late chosen = table(L"CopiedParameters");
  // Items count from one, so this drops Stroke and leaves Bore. The table takes the change when
  // the list is handed to SetCopiedParameters.
  ASSERT_OK(chosen(L"Remove", 2).Result());
  ASSERT_OK(bore.Put(L"Value", 3));
  ASSERT_OK(bore.Put(L"Units", L"in"));
  ASSERT_OK(table(L"SetCopiedParameters", chosen).Result());
  // Handing the list over also refreshes the copies that stay: the object held since before the
  // edit shows the new units and value. The value stays 3, since units do not change the
  // centimetres stored.
  EXPECT_EQ(copy(L"Units").Text(), L"in");
  EXPECT_EQ(copy(L"Value").Number(), 3);

  // The list now holds a collection beside Bore. One unfit entry refuses the whole list, and the
  // copies stay as they were.
  ASSERT_OK(chosen(L"Add", copies).Result());
  EXPECT_HR(table(L"SetCopiedParameters", chosen).Result(), E_FAIL);
  const auto broken = As<IUnknown>(KxNew<BrokenList>());
  // The list's own E_ABORT comes back unchanged, which tells its failure from a refusal by the
  // table.
  EXPECT_HR(table.As<DerivedParameterTable>()->SetCopiedParameters(broken), E_ABORT);
  EXPECT_EQ(NamesIn(copies), L"Bore ");

  // An update that names no parameters copies all of the source again, so Stroke returns.
  ASSERT_OK(table(L"UpdateCopier", L"engine").Result());
  EXPECT_EQ(NamesIn(copies), L"Bore Stroke ");
  ASSERT_OK(table(L"RunCopierCommand").Result());
  EXPECT_HR(copies(L"Count").Result(), E_FAIL);
}

TEST_F(DocumentParametersTest, GroupListsParametersWithoutOwningThem) {
  const Late groups = hub_(L"CustomParameterGroups");
  const Late group = groups(L"Add", L"Main Sizes", L"sizes", L"client");
  // The second argument of Add is the key of the group; the first, its display name, finds
  // nothing.
  EXPECT_TRUE(AreSame(groups(L"Item", L"sizes"), group));
  EXPECT_HR(groups(L"Item", L"Main Sizes").Result(), E_INVALIDARG);
  EXPECT_EQ(group(L"ClientId").Text(), L"client");

  ASSERT_OK(group(L"Add", Add(L"Width", L"25 mm")).Result());
  ASSERT_OK(group(L"Add", Add(L"Depth", L"40 mm")).Result());
  EXPECT_HR(group(L"Add", groups).Result(), E_FAIL);
  ASSERT_OK(group(L"Remove", 1).Result());
  EXPECT_EQ(NamesIn(group), L"Depth ");

  ASSERT_OK(group.Put(L"DeleteProtected", -1));
  // Any nonzero number counts as true, so -1 reads back as 1.
  EXPECT_EQ(group(L"DeleteProtected").Integer(), 1);
  EXPECT_HR(group(L"Delete").Result(), E_FAIL);
  ASSERT_OK(group.Put(L"DeleteProtected", 0));
  // With true the group deletes the parameters it lists as well. Depth goes, while Width had been
  // taken off the list and stays.
  ASSERT_OK(group(L"Delete", true).Result());
  EXPECT_HR(group(L"Count").Result(), E_FAIL);
  EXPECT_EQ(NamesIn(hub_), L"Width ");
}

}  // namespace
