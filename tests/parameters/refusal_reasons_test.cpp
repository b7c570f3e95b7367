/*
 * Checks that refused calls on parameters, tolerances, groups, units, tables and expression lists
 * report both the expected HRESULT and the exact error text. Most tests first build a small part,
 * then describe each refusal as a printed call, a lambda that makes it, a code and a message, and
 * hand the cases to `ExpectRefusals`. The lambdas capture by reference and share one document, so
 * whatever a case creates, such as a parameter or a workbook cell, is still there for cases that
 * run after it. Calls through an early-bound interface check the returned code directly and then
 * read the description from COM's error info.
 */
#include <limits>
#include <string>

#include "idl/parameters/expression_list.h"
#include "idl/parameters/tolerance.h"
#include "idl/parameters/units.h"
#include "parameters/parameter_test.h"
#include "platform/atl/com_safe_array.h"
#include "platform/atl/com_variant.h"
#include "support/refusals.h"

namespace {

using RefusalReasonsTest = ParameterTest;

// A parameter, a unit or an expression that is refused names the argument, as the interface
// does, and says what is wrong with it, to a client that binds late and to one that binds early;
// the code stays what it was.
TEST_F(RefusalReasonsTest, NameTheArgumentAndWhy) {
  // Many cases lean on this parameter being a length, shown in mm and named Width: `3 deg` is
  // refused with "(mm)" in the message, a second Width is a duplicate, and `Width` is no
  // expression for units `deg`. Changing its name or units changes the expected texts.
  const Late width = Add(L"Width", L"3 cm");
  // Names are shared between the kinds of parameter: `AddByValue` on this collection with the name
  // Width is refused although Width was added as a user parameter.
  const Late models = hub_(L"ModelParameters");
  // Serves two purposes: the target of the unit conversions below, and an object that is no
  // parameter, which `group('Add', units)` must refuse.
  const Late units = Late(part_.Script())(L"UnitsOfMeasure");
  // Stands for an argument that the caller left out. The messages keep this apart from an empty
  // text: `missing` gives "units is not given", while `L""` gives "units is empty".
  const CComVariant missing = CComVariant::Missing();
  // Belongs to Width and so takes lengths. That is why `2 deg` is refused as an angle for `lower`
  // or `value`, depending on which argument carries it.
  const Late tolerance = width(L"Tolerance");
  const Late groups = hub_(L"CustomParameterGroups");
  // Has to exist before the cases run, because the case that adds the same pair again expects a
  // collision. Both names are repeated there, yet the message blames `internalName`, so that is
  // the name the refusal reports as taken.
  const Late group = groups(L"Add", L"Sizes", L"sizes");
  // A second part supplies a genuine parameter that belongs elsewhere. Adding `foreign` to `group`
  // therefore gets past the check of kind, which stops `units` and the work plane, and fails
  // because the parameter is of another document.
  const TestDocument other = NewPart();
  const Late foreign = HubOf(other)(L"UserParameters")(L"AddByExpression", L"Far", L"1 mm", L"mm");
  // Gives the second part the name that the `AddWithParameters` case passes as its file. The file
  // is then known, and the refusal falls on the collection `ours`, which holds Width of this part
  // and not a parameter of "far".
  ASSERT_OK(Late(other.Script()).Put(L"FullFileName", L"far"));
  const Late ours = Late(host_)(L"NewCollection");
  ASSERT_OK(ours(L"Add", width).Result());
  // Building the array calls nothing; each lambda runs when it is invoked, so the locals above
  // must stay alive until `ExpectRefusals` returns. Code and text have to be stated separately,
  // since one does not follow from the other: `group('Add', units)` and the same call with a work
  // plane give the same message, but the first returns `E_FAIL` and the second `E_INVALIDARG`.
  const RefusalCase cases[] = {
      {"hub_('DerivedParameterTables')('AddWithParameters', 'far', ours)",
       [&] { return hub_(L"DerivedParameterTables")(L"AddWithParameters", L"far", ours); },
       E_INVALIDARG,
       L"DerivedParameterTables.AddWithParameters failed: parameters is of the wrong kind (named "
       L"parameters of the document of fileName)"},
      {"width.Assign('Expression', '3 deg')", [&] { return width.Assign(L"Expression", L"3 deg"); },
       E_INVALIDARG,
       L"UserParameter.Expression failed: Expression is not an expression of its measure (mm)"},
      {"width.Assign('Name', 'Width Span')", [&] { return width.Assign(L"Name", L"Width Span"); },
       E_INVALIDARG,
       L"UserParameter.Name failed: Name \"Width Span\" is not formed as the name of a "
       L"parameter"},
      {"width.Assign('Units', 2.5)", [&] { return width.Assign(L"Units", 2.5); }, E_INVALIDARG,
       L"UserParameter.Units failed: Units is of the wrong kind (the text of a unit, or its code)"},
      {"width.Assign('ModelValueType', LONG{99})",
       [&] { return width.Assign(L"ModelValueType", LONG{99}); }, E_INVALIDARG,
       L"UserParameter.ModelValueType failed: ModelValueType is an unknown code"},
      {"width.Assign('NominalValue', std::numeric_limits<double>::infinity())",
       [&] { return width.Assign(L"NominalValue", std::numeric_limits<double>::infinity()); },
       E_FAIL, L"UserParameter.NominalValue failed: NominalValue is not a finite number"},
      {"width.Assign('Value', '2 cm')", [&] { return width.Assign(L"Value", L"2 cm"); },
       E_INVALIDARG,
       L"UserParameter.Value failed: Value is of the wrong kind (a number, as the parameter "
       L"holds)"},
      {"models('AddByExpression', 'Swept', 'cm')",
       [&] { return models(L"AddByExpression", L"Swept", L"cm"); }, E_INVALIDARG,
       L"ModelParameters.AddByExpression failed: expression is not an expression of its measure "
       L"(cm: no parameter is named Swept)"},
      {"models('AddByExpression', '2', '2 cm')",
       [&] { return models(L"AddByExpression", L"2", L"2 cm"); }, E_INVALIDARG,
       L"ModelParameters.AddByExpression failed: units is an unknown code (no unit has that "
       L"name)"},
      {"models('AddByValue', 2.0, 'cm', 'Width')",
       [&] { return models(L"AddByValue", 2.0, L"cm", L"Width"); }, E_INVALIDARG,
       L"ModelParameters.AddByValue failed: name \"Width\" is another parameter's name"},
      {"hub_('UserParameters')('AddByExpression', 'Width', '1 mm', 'mm')",
       [&] { return hub_(L"UserParameters")(L"AddByExpression", L"Width", L"1 mm", L"mm"); },
       E_INVALIDARG,
       L"UserParameters.AddByExpression failed: name \"Width\" is another parameter's name"},
      {"width.Assign('Precision', LONG{100})",
       [&] { return width.Assign(L"Precision", LONG{100}); }, E_INVALIDARG,
       L"UserParameter.Precision failed: Precision is out of its range (0 to 8, or -1 for the "
       L"document's)"},
      {"width.Assign('ToleranceValue', 'zz')",
       [&] { return width.Assign(L"ToleranceValue", L"zz"); }, E_FAIL,
       L"UserParameter.ToleranceValue failed: the parameter is of a kind that keeps no tolerance "
       L"value"},
      {"hub_('TestParameterName', 'a b')", [&] { return hub_(L"TestParameterName", L"a b"); },
       E_INVALIDARG,
       L"Parameters.TestParameterName failed: name \"a b\" is not formed as the name of a "
       L"parameter"},
      {"tolerance('SetToFits', LONG{kDefaultTolerance}, 'H7', 'g6')",
       [&] { return tolerance(L"SetToFits", LONG{kDefaultTolerance}, L"H7", L"g6"); }, E_INVALIDARG,
       L"Tolerance.SetToFits failed: type is an unknown code (a type of fits)"},
      {"tolerance('SetToFits', LONG{kFitsStackedTolerance}, 'H77', '')",
       [&] { return tolerance(L"SetToFits", LONG{kFitsStackedTolerance}, L"H77", L""); },
       E_INVALIDARG,
       L"Tolerance.SetToFits failed: holeFit is of the wrong kind (a hole's fit, as H7)"},
      {"tolerance('SetToSingleFit', LONG{kFitWithLimitsTolerance}, '2 cm')",
       [&] { return tolerance(L"SetToSingleFit", LONG{kFitWithLimitsTolerance}, L"2 cm"); },
       E_INVALIDARG,
       L"Tolerance.SetToSingleFit failed: fit is of the wrong kind (a hole's fit, as H7, or a "
       L"shaft's, as g6)"},
      {"tolerance('SetToDeviation', 0.1, '2 deg')",
       [&] { return tolerance(L"SetToDeviation", 0.1, L"2 deg"); }, E_INVALIDARG,
       L"Tolerance.SetToDeviation failed: lower is an angle where a length is due"},
      {"tolerance('SetToSymmetric', '2 deg')",
       [&] { return tolerance(L"SetToSymmetric", L"2 deg"); }, E_INVALIDARG,
       L"Tolerance.SetToSymmetric failed: value is an angle where a length is due"},
      {"tolerance('SetToDeviation', '', 0.1)",
       [&] { return tolerance(L"SetToDeviation", L"", 0.1); }, E_INVALIDARG,
       L"Tolerance.SetToDeviation failed: upper is empty"},
      {"hub_.Assign('DefaultLinearPrecision', LONG{9})",
       [&] { return hub_.Assign(L"DefaultLinearPrecision", LONG{9}); }, E_INVALIDARG,
       L"Parameters.DefaultLinearPrecision failed: DefaultLinearPrecision is out of its range (0 "
       L"to 8)"},
      {"groups('Add', 'Sizes', 'sizes')", [&] { return groups(L"Add", L"Sizes", L"sizes"); },
       E_INVALIDARG,
       L"CustomParameterGroups.Add failed: internalName \"sizes\" is another group's"},
      {"groups('Add', '', 'other')", [&] { return groups(L"Add", L"", L"other"); }, E_INVALIDARG,
       L"CustomParameterGroups.Add failed: displayName is empty"},
      {"group('Add', units)", [&] { return group(L"Add", units); }, E_FAIL,
       L"CustomParameterGroup.Add failed: parameter is of the wrong kind (a parameter)"},
      {"group('Add', Late(part_.Script())('WorkPlanes')('Item', 1))",
       [&] { return group(L"Add", Late(part_.Script())(L"WorkPlanes")(L"Item", 1)); }, E_INVALIDARG,
       L"CustomParameterGroup.Add failed: parameter is of the wrong kind (a parameter)"},
      {"group('Add', foreign)", [&] { return group(L"Add", foreign); }, E_INVALIDARG,
       L"CustomParameterGroup.Add failed: parameter is of another document"},
      {"hub_('GetValueFromExpression', '2 cm', missing)",
       [&] { return hub_(L"GetValueFromExpression", L"2 cm", missing); }, E_INVALIDARG,
       L"Parameters.GetValueFromExpression failed: units is not given"},
      {"hub_('TestParameterName', '')", [&] { return hub_(L"TestParameterName", L""); },
       E_INVALIDARG, L"Parameters.TestParameterName failed: name is empty"},
      {"models('Add', '2 cm', LONG{kMillimeterUnit})",
       [&] { return models(L"Add", L"2 cm", LONG{kMillimeterUnit}); }, E_INVALIDARG,
       L"ModelParameters.Add failed: value is of the wrong type (a text, which is kept only in "
       L"units kTextUnit; an expression of a measure goes to AddByExpression)"},
      {"models('Add', true, LONG{kMillimeterUnit})",
       [&] { return models(L"Add", true, LONG{kMillimeterUnit}); }, E_INVALIDARG,
       L"ModelParameters.Add failed: value is of the wrong type (a truth value, which is kept "
       L"only in units kBooleanUnit)"},
      {"models('AddByValue', 1.0, missing)", [&] { return models(L"AddByValue", 1.0, missing); },
       E_INVALIDARG, L"ModelParameters.AddByValue failed: units is not given"},
      {"users_('AddByExpression', 'Depth', 'Width', 'deg')",
       [&] { return users_(L"AddByExpression", L"Depth", L"Width", L"deg"); }, E_INVALIDARG,
       L"UserParameters.AddByExpression failed: expression is not an expression of its measure"},
      {"users_('AddByExpression', 'Z1', '1 mm', 'qwe')",
       [&] { return users_(L"AddByExpression", L"Z1", L"1 mm", L"qwe"); }, E_INVALIDARG,
       L"UserParameters.AddByExpression failed: units is an unknown code (no unit has that "
       L"name)"},
      {"users_('AddByExpression', 'Z1', 'Nothere + 1 mm', 'mm')",
       [&] { return users_(L"AddByExpression", L"Z1", L"Nothere + 1 mm", L"mm"); }, E_INVALIDARG,
       L"UserParameters.AddByExpression failed: expression is not an expression of its measure "
       L"(no parameter is named Nothere)"},
      {"users_('AddByExpression', 'Z1', 128 nested parentheses, 'mm')",
       [&] {
         // The pairs balance and hold `1 mm`, which is a length as units `mm` require, so depth is
         // the one reason left to refuse the text. A lower count of parentheses could be accepted
         // and would then add Z1 instead of failing.
         const std::wstring nested = std::wstring(128, L'(') + L"1 mm" + std::wstring(128, L')');
         // The text is a named local so that the pointer from `c_str()` stays valid for the whole
         // call.
         return users_(L"AddByExpression", L"Z1", nested.c_str(), L"mm");
       },
       E_INVALIDARG,
       L"UserParameters.AddByExpression failed: expression is not an expression of its measure "
       L"(it nests deeper than 128 levels)"},
      {"users_('AddByExpression', 'Z1', '1e300 cm * 1e300', 'cm')",
       [&] { return users_(L"AddByExpression", L"Z1", L"1e300 cm * 1e300", L"cm"); }, E_INVALIDARG,
       L"UserParameters.AddByExpression failed: expression is not an expression of its measure "
       L"(its value is not a finite number)"},
      {"a parameter that another uses, deleted",
       [&] {
         // Depth is made here and not in the setup, because an earlier case adds a parameter of
         // that name and expects a refusal for its measure, not for a duplicate. The lambda can
         // succeed just once per document, since a second Depth would itself be refused.
         // `EXPECT_OK` is used because a fatal assertion cannot stand in a lambda that returns a
         // value.
         EXPECT_OK(Add(L"Depth", L"Width * 2").Result());
         // Depth's expression, `Width * 2`, reads Width, so the deletion is refused and the
         // message names the dependent parameter, not the one being deleted.
         return width(L"Delete");
       },
       E_FAIL, L"UserParameter.Delete failed: it is used by Depth"},
      {"users_('AddByExpression', 'Depth', '1', '')",
       [&] { return users_(L"AddByExpression", L"Depth", L"1", L""); }, E_INVALIDARG,
       L"UserParameters.AddByExpression failed: units is empty"},
      {"units('CompatibleUnits', '1 cm', 'cm', '', 'cm')",
       [&] { return units(L"CompatibleUnits", L"1 cm", L"cm", L"", L"cm"); }, E_INVALIDARG,
       L"UnitsOfMeasure.CompatibleUnits failed: expression2 is empty"},
      {"units('ConvertUnits', 1.0, 'cm', 'deg')",
       [&] { return units(L"ConvertUnits", 1.0, L"cm", L"deg"); }, E_INVALIDARG,
       L"UnitsOfMeasure.ConvertUnits failed: toUnit is of the wrong kind (a unit of the measure "
       L"of fromUnit)"},
      {"units('ConvertUnits', 1.0, missing, 'deg')",
       [&] { return units(L"ConvertUnits", 1.0, missing, L"deg"); }, E_INVALIDARG,
       L"UnitsOfMeasure.ConvertUnits failed: fromUnit is not given"},
      {"units('GetValueFromExpression', '2 cm +', 'cm')",
       [&] { return units(L"GetValueFromExpression", L"2 cm +", L"cm"); }, E_FAIL,
       L"UnitsOfMeasure.GetValueFromExpression failed: expression is not an expression of its "
       L"measure"},
      {"units('GetStringFromValue', 1.0, 'furlong')",
       [&] { return units(L"GetStringFromValue", 1.0, L"furlong"); }, E_FAIL,
       L"UnitsOfMeasure.GetStringFromValue failed: unit is an unknown code (no unit has that "
       L"name)"},
      {"units('GetStringFromValue', 1e308, 'mm')",
       [&] { return units(L"GetStringFromValue", 1e308, L"mm"); }, E_FAIL,
       L"UnitsOfMeasure.GetStringFromValue failed: value is out of its range (finite in the "
       L"document's units)"},
      {"units('GetStringFromValue', NaN, 'mm'), as JScript passes it",
       [&] {
         // NaN has a message of its own, unlike the 1e308 of the case before. That number is
         // finite, but values are held in centimetres (`3 cm` reads back as 3), so in mm it would
         // be 1e309, beyond the largest double of about 1.8e308. NaN compares false with
         // everything, so a plain check of bounds need not catch it.
         return units(L"GetStringFromValue", std::numeric_limits<double>::quiet_NaN(), L"mm");
       },
       E_FAIL, L"UnitsOfMeasure.GetStringFromValue failed: value is not a finite number"},
      {"units('GetTypeFromString', 'furlong')",
       [&] { return units(L"GetTypeFromString", L"furlong"); }, E_FAIL,
       L"UnitsOfMeasure.GetTypeFromString failed: unitText is an unknown code (no unit has that "
       L"name)"},
      {"units('GetDatabaseUnitsFromExpression', '2 cm', 'deg')",
       [&] { return units(L"GetDatabaseUnitsFromExpression", L"2 cm", L"deg"); }, E_INVALIDARG,
       L"UnitsOfMeasure.GetDatabaseUnitsFromExpression failed: expression is not an expression "
       L"of its measure"},
      {"a table of no workbook",
       [&] { return hub_(L"ParameterTables")(L"Add", L"nowhere.xlsx", L"A1", true); }, E_FAIL,
       L"ParameterTables.Add failed: no workbook has the name \"nowhere.xlsx\""},
      {"a table from no cell",
       [&] {
         // Setting a cell makes the workbook known to the host. Without it the call would fail as
         // the `nowhere.xlsx` case does, for the name of the workbook, and `startCell` would not
         // be what is reported.
         EXPECT_OK(Late(host_)(L"SetWorkbookCell", L"sizes.xlsx", L"A1", L"Depth").Result());
         // `1A` has the row before the column, the reverse of an address such as `A1`, so it names
         // no cell.
         return hub_(L"ParameterTables")(L"Add", L"sizes.xlsx", L"1A", true);
       },
       E_INVALIDARG,
       L"ParameterTables.Add failed: startCell is of the wrong kind (the address of a cell, as "
       L"B2)"},
      {"units.Assign('LengthUnits', LONG{kDegreeUnit})",
       [&] { return units.Assign(L"LengthUnits", LONG{kDegreeUnit}); }, E_FAIL,
       L"UnitsOfMeasure.LengthUnits failed: LengthUnits is an unknown code (a unit of the measure "
       L"that the property sets)"},
      {"units.Assign('LengthDisplayPrecision', LONG{-1})",
       [&] { return units.Assign(L"LengthDisplayPrecision", LONG{-1}); }, E_INVALIDARG,
       L"UnitsOfMeasure.LengthDisplayPrecision failed: LengthDisplayPrecision is out of its "
       L"range (0 to 8)"},
  };
  ExpectRefusals(cases);
  // The table above calls through `Late`; this repeats a refusal of `ConvertUnits` through the
  // typed interface, to show that a client bound early gets the same code and the same sentence.
  const CComPtr<UnitsOfMeasure> early = units.As<UnitsOfMeasure>();
  // Needed only as the place for the result. Its value after the refused call is not checked.
  double converted = 0;
  EXPECT_HR(early->ConvertUnits(1.0, CComVariant(L"cm"), CComVariant(L"s"), &converted),
            E_INVALIDARG);
  // Read straight after the failing call, because COM keeps a single current error object per
  // thread and a later call may replace or clear it.
  EXPECT_EQ(ErrorInfoDescription(),
            L"UnitsOfMeasure.ConvertUnits failed: toUnit is of the wrong kind (a unit of the "
            L"measure of fromUnit)");
}

// An expression of another measure than its unit says what each measures; a unit given by the
// code that stands for units of no code of their own says that it names none; a number too large
// for a whole number says so; a row of a table's workbook that cannot be read is named, with why.
TEST_F(RefusalReasonsTest, MeasuresCodesNumbersAndRowsSayWhatIsWrong) {
  // Used in two ways: as a length that cannot take units `deg`, and as a name already taken when
  // the workbook `taken.xlsx` has a row called Width.
  const Late width = Add(L"Width", L"3 cm");
  const Late units = Late(part_.Script())(L"UnitsOfMeasure");
  const Late tables = hub_(L"ParameterTables");
  const Late host(host_);
  // A workbook of one row, whose first cell and expression are given.
  const auto workbook = [&](const wchar_t* name, const wchar_t* first, const wchar_t* expression) {
    // The table is read from A1, so column A gives the parameter's name and column B its
    // expression: for `itself.xlsx`, A1 is `Loop` and B1 is `Loop + 1 mm`. Each case uses a
    // workbook name of its own, so cells set for one case cannot affect another.
    EXPECT_OK(host(L"SetWorkbookCell", name, L"A1", first).Result());
    EXPECT_OK(host(L"SetWorkbookCell", name, L"B1", expression).Result());
    // The result is handed back unchecked, so a caller can expect a refusal or, as the case of the
    // workbook added twice does first, success.
    return tables(L"Add", name, L"A1", true);
  };
  // The shared start of several messages, left with its parenthesis open. Each case appends the
  // rest, for example `a length, where deg measures an angle)`. It is a `std::wstring` so that `+`
  // can join it to a literal. The refusals of `GetDisplayStringFromExpression` are written out in
  // full because they begin with another method's name.
  const std::wstring value =
      L"UnitsOfMeasure.GetValueFromExpression failed: expression is not "
      L"an expression of its measure (it is ";
  // The measure of an expression is worked out before it is compared: `5 mm * 5 mm` is an area, so
  // `mm` refuses it. Where the text holds an unknown unit, as `5 furlong` does, there is no
  // measure to report and the message ends without the parenthesis. The two `DISP_E_OVERFLOW`
  // cases pass doubles above 2147483647, the largest `LONG`; 3000000000 would fit 32 bits without
  // a sign, but is still refused.
  const RefusalCase cases[] = {
      {"a length in degrees", [&] { return units(L"GetValueFromExpression", L"5 mm", L"deg"); },
       E_FAIL, value + L"a length, where deg measures an angle)"},
      {"a length in kilograms", [&] { return units(L"GetValueFromExpression", L"5 mm", L"kg"); },
       E_FAIL, value + L"a length, where kg measures a mass)"},
      {"an area in millimetres",
       [&] { return units(L"GetValueFromExpression", L"5 mm * 5 mm", L"mm"); }, E_FAIL,
       value + L"an area, where mm measures a length)"},
      {"a length in millimetres times degrees",
       [&] { return units(L"GetValueFromExpression", L"5 mm", L"mm*deg"); }, E_FAIL,
       value + L"a length, where mm*deg measures length times angle)"},
      {"a length shown in degrees",
       [&] { return units(L"GetDisplayStringFromExpression", L"5 mm", L"deg"); }, E_FAIL,
       L"UnitsOfMeasure.GetDisplayStringFromExpression failed: expression is not an expression "
       L"of its measure (it is a length, where deg measures an angle)"},
      {"an expression of no unit shown",
       [&] { return units(L"GetDisplayStringFromExpression", L"5 furlong", L"mm"); }, E_FAIL,
       L"UnitsOfMeasure.GetDisplayStringFromExpression failed: expression is not an expression "
       L"of its measure"},
      {"a length parameter given degrees", [&] { return width.Assign(L"Units", L"deg"); },
       E_INVALIDARG,
       L"UserParameter.Units failed: Units is of the wrong kind (deg measures an angle, where the "
       L"parameter holds a length)"},
      {"the code of compound units as a type",
       [&] { return units(L"GetStringFromType", LONG{kCompoundUnit}); }, E_FAIL,
       L"UnitsOfMeasure.GetStringFromType failed: type is of the wrong kind (kCompoundUnit stands "
       L"for every unit that has no code of its own, and names none: give the unit as a text)"},
      {"the code of compound units as a unit",
       [&] { return units(L"GetValueFromExpression", L"5 mm", LONG{kCompoundUnit}); }, E_FAIL,
       L"UnitsOfMeasure.GetValueFromExpression failed: unit is of the wrong kind (kCompoundUnit "
       L"stands for every unit that has no code of its own, and names none: give the unit as a "
       L"text)"},
      {"a text of no unit as a value", [&] { return users_(L"Add", L"T", L"5 furlong", L"mm"); },
       E_INVALIDARG,
       L"UserParameters.Add failed: value is of the wrong type (a text, which is kept only in "
       L"units kTextUnit; an expression of a measure goes to AddByExpression)"},
      {"an expression in units of text",
       [&] { return users_(L"AddByExpression", L"T", L"5 mm", L"Text"); }, E_INVALIDARG,
       L"UserParameters.AddByExpression failed: units is of the wrong kind (only Add makes text "
       L"and truth parameters, of a text or a truth value)"},
      {"a unit code beyond 32 bits", [&] { return units(L"GetStringFromValue", 1.0, 1e20); },
       DISP_E_OVERFLOW,
       L"UnitsOfMeasure.GetStringFromValue failed: unit is out of its range (a whole number of "
       L"32 bits)"},
      {"a model state beyond 32 bits",
       [&] { return Late(part_.Script())(L"ModelStates")(L"Item", 3000000000.0); }, DISP_E_OVERFLOW,
       L"ModelStates.Item failed: index is out of its range (a whole number of 32 bits)"},
      {"a workbook's row of a bad name",
       [&] { return workbook(L"bad.xlsx", L"Bad name", L"1 mm"); }, E_INVALIDARG,
       L"ParameterTables.Add failed: the row \"Bad name\" of fileName is not formed as the name of "
       L"a parameter"},
      {"a workbook's row named as a user parameter is",
       [&] { return workbook(L"taken.xlsx", L"Width", L"1 mm"); }, E_INVALIDARG,
       L"ParameterTables.Add failed: the row \"Width\" of fileName names a parameter that the "
       L"document has"},
      {"a workbook added twice",
       [&] {
         // The first addition must succeed, as it is what creates Depth. A failure here would
         // leave the second call with nothing to collide with.
         EXPECT_OK(workbook(L"twice.xlsx", L"Depth", L"40 mm").Result());
         // The same row now finds its own name in the document. The message matches the one for a
         // row named as a user parameter is, so a parameter made by a table blocks the name just
         // as well.
         return tables(L"Add", L"twice.xlsx", L"A1", true);
       },
       E_INVALIDARG,
       L"ParameterTables.Add failed: the row \"Depth\" of fileName names a parameter that the "
       L"document has"},
      {"a workbook's row of no unit",
       [&] { return workbook(L"furlong.xlsx", L"Far", L"40 furlong"); }, E_INVALIDARG,
       L"ParameterTables.Add failed: the row \"Far\" of fileName is not an expression of its "
       L"measure"},
      {"a workbook's row that refers to itself",
       [&] { return workbook(L"itself.xlsx", L"Loop", L"Loop + 1 mm"); }, E_INVALIDARG,
       L"ParameterTables.Add failed: the row \"Loop\" of fileName refers to itself"},
  };
  ExpectRefusals(cases);
}

// A value that no expression of the document's units can hold says so.
TEST_F(RefusalReasonsTest, AValueBeyondEveryExpressionSaysWhy) {
  // The expression is in cm and the units are mm, but `Value` reads 3 below, not 30: the number is
  // in centimetres whatever units the parameter shows.
  const Late width = Add(L"Width", L"3 cm");
  // 1e308 is itself a finite double, so it is not refused as infinity is. Written in the
  // parameter's mm it would be 1e308 * 10 = 1e309, which no double holds.
  ExpectRefusals({
      {"a value of 1e308", [&] { return width.Assign(L"Value", 1e308); }, E_FAIL,
       L"UserParameter.Value failed: Value is out of its range (finite in the document's units)"},
  });
  // A refused assignment must leave the old value in place.
  EXPECT_DOUBLE_EQ(width(L"Value").Number(), 3);

  // One that another parameter doubles leaves that one with no number.
  const Late wide = users_(L"AddByExpression", L"Wide", L"3 cm", L"cm");
  // Wide and Span are in cm so that 1e308 needs no conversion and Wide alone could hold it. In mm
  // the assignment would already be refused for Wide itself, as above, and the effect on Span
  // would not be reached.
  const Late span = users_(L"AddByExpression", L"Span", L"Wide * 2", L"cm");
  // Span would become 1e308 * 2 = 2e308, above the largest double of about 1.8e308. The refusal
  // comes from the dependent parameter, so the message names Span although Wide was assigned, and
  // the code is `E_INVALIDARG` where the value refused on its own account gave `E_FAIL`.
  ExpectRefusals({
      {"a value whose double is infinite", [&] { return wide.Assign(L"Value", 1e308); },
       E_INVALIDARG, L"UserParameter.Value failed: Span would have no finite value of its measure"},
  });
  // Still 3 * 2, so the refused value of Wide did not reach the parameter that depends on it.
  EXPECT_DOUBLE_EQ(span(L"Value").Number(), 6);
}

// The entry that a list selects is named by its index, and the entry itself by the list.
TEST_F(RefusalReasonsTest, AnExpressionListSaysWhatItRefuses) {
  // The typed interface is used because `SetExpressionList` is given a raw safe array here. The
  // smart pointer holds its own reference, so the list outlives the temporary `Late` objects it
  // was reached through.
  const CComPtr<ExpressionList> list =
      Add(L"Width", L"25 mm")(L"ExpressionList").As<ExpressionList>();
  // Two entries with indexes 0 and 1, which is the range that the first refusal quotes.
  CComSafeArray<BSTR> texts(2);
  // The string is written straight into the array's element, which then owns it, so nothing is
  // freed by hand.
  ASSERT_OK(CopyToBstr(L"4 cm", &texts[0]));
  // An angle on purpose, in a list for Width, which is a length. Entry 0 is a valid length, so a
  // refusal depends on which entry is selected.
  ASSERT_OK(CopyToBstr(L"4 deg", &texts[1]));

  // Index 2 is one past the last entry. The unsuitable `4 deg` is in the array as well, yet the
  // message speaks of the index alone, so a bad index is what gets reported when both are wrong.
  EXPECT_HR(list->SetExpressionList(texts.GetSafeArrayPtr(), VARIANT_TRUE, 2), E_INVALIDARG);
  EXPECT_EQ(ErrorInfoDescription(),
            L"ExpressionList.SetExpressionList failed: index is out of its range (0 to 1)");
  // The same array with only the index changed. Index 1 is in range and selects `4 deg`, so the
  // refusal moves from the index to the entry.
  EXPECT_HR(list->SetExpressionList(texts.GetSafeArrayPtr(), VARIANT_TRUE, 1), E_INVALIDARG);
  // The message identifies the entry through both arguments, `list` and `index`, because neither
  // is wrong without the other: index 0 would have selected `4 cm`, a length.
  EXPECT_EQ(ErrorInfoDescription(),
            L"ExpressionList.SetExpressionList failed: the entry of list that index selects is an "
            L"angle where a length is due");
}

}  // namespace
