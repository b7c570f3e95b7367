/*
 * Tests parameters as a script client meets them: adding, editing, converting and deleting, then
 * units, dependencies, tolerances, export formats and lists of expressions. Calls go by name
 * through Late, with lengths as numbers in centimetres and texts carrying their own unit. Changes
 * that hold stand beside changes that are refused, often with a check that the former state is
 * kept. Two tests use ParameterScene and seed finish parameters into its part, to have kinds that
 * a client does not add.
 */
#include "parameters/parameter_test.h"

#include <numbers>
#include <string>

#include "idl/parameters/custom_property_format.h"
#include "idl/parameters/expression_list.h"
#include "idl/parameters/object_types.h"
#include "idl/parameters/tolerance.h"
#include "idl/parameters/units.h"
#include "parameters/parameter_scene.h"
#include "platform/atl/com_safe_array.h"

namespace {

TEST_F(ParameterTest, ClientAddsEditsConvertsAndDeletes) {
  const Late width = Add(L"Width", L"25 mm");
  const Late span = Add(L"Span", L"Width * 2 + 1 cm");
  EXPECT_DOUBLE_EQ(width(L"Value").Number(), 2.5);
  EXPECT_EQ(width(L"ParameterType").Integer(), kUserParameter);
  // Twice 2.5 cm and 1 cm more is 6 cm.
  EXPECT_DOUBLE_EQ(span(L"Value").Number(), 6);
  EXPECT_EQ(NamesIn(hub_), L"Width Span ");
  EXPECT_TRUE(AreSame(hub_(L"Item", L"Span"), span));
  // Names are matched with case.
  EXPECT_HR(hub_(L"Item", L"span").Result(), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(span(L"Parent").Object(), part_.Script()));

  EXPECT_EQ(NamesIn(span(L"DrivenBy")), L"Width ");
  ASSERT_OK(width.Put(L"Expression", L"1 in"));
  // Width was added as a length, so an angle does not fit it; the next name is refused because
  // Span has it.
  EXPECT_HR(width.Put(L"Expression", L"30 deg"), E_INVALIDARG);
  EXPECT_HR(width.Put(L"Name", L"Span"), E_INVALIDARG);
  ASSERT_OK(width.Put(L"Name", L"Breadth"));
  // Renaming rewrites the expressions that use the parameter. The same use bars its deletion in
  // the next check.
  EXPECT_EQ(span(L"Expression").Text(), L"Breadth * 2 + 1 cm");
  EXPECT_HR(width(L"Delete").Result(), E_FAIL);

  // Conversion gives a new object for the new kind. The old one no longer stands for the parameter
  // and fails with E_FAIL, whereas an object whose parameter is deleted gives E_UNEXPECTED but
  // still tells its health.
  const Late model = span(L"ConvertToModelParameter");
  EXPECT_EQ(model(L"ParameterType").Integer(), kModelParameter);
  EXPECT_DOUBLE_EQ(model(L"Value").Number(), 6.08);
  EXPECT_HR(span(L"Name").Result(), E_FAIL);
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(model.Object())), model.Object()));

  ASSERT_OK(model(L"Delete").Result());
  EXPECT_EQ(model(L"HealthStatus").Integer(), kDeletedHealth);
  EXPECT_HR(model(L"Name").Result(), E_UNEXPECTED);
  EXPECT_EQ(NamesIn(hub_), L"Breadth ");
}

TEST_F(ParameterTest, UndoneConversionGivesAnObjectOfTheFormerKind) {
  const Late reference = Add(L"Width", L"25 mm")(L"ConvertToReferenceParameter");
  EXPECT_EQ(NamesIn(hub_(L"ReferenceParameters")), L"Width ");
  ASSERT_OK(part_->Undo());

  // After the undo the parameter is a user parameter again, so the lookup gives an object of that
  // kind, the same one from both collections. The object of the reference kind can still read the
  // name.
  const Late user = hub_(L"Item", 1);
  EXPECT_EQ(user(L"Type").Integer(), kUserParameterObject);
  EXPECT_TRUE(AreSame(user, users_(L"Item", 1)));
  EXPECT_EQ(reference(L"Name").Text(), L"Width");
}

TEST_F(ParameterTest, AddChoosesTheKindOfValue) {
  const Late models = hub_(L"ModelParameters");
  // The unit text chooses the kind of parameter, and its case does not matter.
  EXPECT_EQ(users_(L"Add", L"Hollow", true, L"boolean")(L"Expression").Text(), L"True");
  // A text's expression carries quotation marks; its value does not.
  EXPECT_EQ(users_(L"Add", L"Label", L"abc", kTextUnit)(L"Expression").Text(), L"\"abc\"");
  // The number is in centimetres and the unit is for display, so 3 in inches stays 3 and does not
  // become 7.62.
  EXPECT_NEAR(models(L"Add", 3, kInchUnit)(L"Value").Number(), 3, 1e-7);
  EXPECT_FALSE(models(L"Item", 1)(L"Renamed").Flag());
  // The expression is written in the unit given: 2.5 cm becomes 25.000 mm.
  EXPECT_EQ(hub_(L"ReferenceParameters")(L"AddByValue", 2.5, L"mm", L"Gap")(L"Expression").Text(),
            L"25.000 mm");

  EXPECT_HR(users_(L"Add", L"A", true, L"mm").Result(), E_INVALIDARG);
  // Add takes a text as a value, not as an expression, so "25 mm" does not fit a length.
  EXPECT_HR(users_(L"Add", L"A", L"25 mm", L"mm").Result(), E_INVALIDARG);
  EXPECT_HR(Add(L"A", L"30 deg").Result(), E_INVALIDARG);
  EXPECT_HR(Try(models.Object(), &ModelParameters::Add, true, L"Boolean", L"A", nullptr),
            E_INVALIDARG);
  // The refused calls have left no parameter behind.
  EXPECT_EQ(NamesIn(hub_), L"Hollow Label d0 Gap ");
}

TEST_F(ParameterTest, NumbersAreWrittenToTextsAndTruthValues) {
  const Late label = users_(L"Add", L"Label", L"abc", L"Text");
  const Late hollow = users_(L"Add", L"Hollow", true, L"Boolean");
  // True is -1 as a number, as VARIANT_TRUE is.
  EXPECT_EQ(hollow(L"NominalValue").Number(), -1);

  ASSERT_OK(label.Put(L"NominalValue", 2.5));
  // A number this close to zero counts as false.
  ASSERT_OK(hollow.Put(L"Value", 5e-9));
  // A number written to a text parameter becomes text with six decimals, and its nominal value
  // still reads 0.
  EXPECT_EQ(label(L"Value").Text(), L"2.500000");
  EXPECT_EQ(label(L"NominalValue").Number(), 0);
  EXPECT_FALSE(hollow(L"Value").Flag());

  // A VT_BSTR with a null pointer is refused, while the empty variant below clears the text. The
  // typed interface passes the raw variant as it is.
  VARIANT nullText = {};
  nullText.vt = VT_BSTR;
  EXPECT_HR(label.As<Parameter>()->put_Value(nullText), E_INVALIDARG);
  ASSERT_OK(label.Put(L"Value", CComVariant()));
  EXPECT_EQ(label(L"Value").Text(), L"");
  EXPECT_OK(label.Put(L"Precision", 99));
  EXPECT_FALSE(hollow(L"ExpressionList").Object());

  // The refusal lasts until it is switched off again. The checks between are EXPECT and not
  // ASSERT, since an early return would leave it on for the tests that follow.
  RSe::RefuseEdits(true);
  EXPECT_TRUE(FAILED(label.Put(L"NominalValue", 1.0)));
  EXPECT_TRUE(FAILED(hollow.Put(L"NominalValue", 1.0)));
  RSe::RefuseEdits(false);
}

TEST_F(ParameterTest, UnitsAndDisplayFormat) {
  const Late width = Add(L"Width", L"14.5 in", L"in");
  // The parameter itself is in inches, but the document's length unit is not yet, so the format is
  // refused. Once the document is set to inches an imperial format is taken.
  EXPECT_HR(width.Put(L"DisplayFormat", kFractionalFormat), E_FAIL);

  ASSERT_OK(Late(part_.Script())(L"UnitsOfMeasure").Put(L"LengthUnits", kInchUnit));
  ASSERT_OK(width.Put(L"DisplayFormat", kArchitecturalFormat));
  // 14.5 in is 1 ft and 2.5 in.
  EXPECT_EQ(width(L"Expression").Text(), L"1 ft 2 1/2 in");
  EXPECT_EQ(width(L"DisplayFormat").Integer(), kArchitecturalFormat);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(width(L"DisplayFormat").Integer(), kDecimalFormat);

  ASSERT_OK(width.Put(L"Units", kCentimeterUnit));
  EXPECT_EQ(width(L"Units").Text(), L"cm");
  EXPECT_HR(width.Put(L"Units", 11269.0), E_INVALIDARG);
  // An unknown unit text gives E_FAIL, not E_INVALIDARG.
  EXPECT_HR(width.Put(L"Units", L"cubit"), E_FAIL);
}

TEST_F(ParameterTest, EachKindRefusesItsOwnEdits) {
  const Scene scene = ParameterScene();
  // The scene has a thickness; an area and a description are added because they refuse other edits
  // than it does.
  SeedFinishParameter(scene.documents[0], CMxFinishParameterType::kArea, L"Area");
  SeedFinishParameter(scene.documents[0], CMxFinishParameterType::kDescription, L"Note");
  const Late hub = HubOf(scene.documents[0]);
  // The list goes by kind and not by age: Coat was created before Depth and Bore but stands after
  // them.
  EXPECT_EQ(NamesIn(hub), L"Width Label Hollow Span d0 d1 Depth Bore Coat Area Note ");

  // The rows run in order on one scene, and those with S_OK do change it. The reference d1 refuses
  // a value but takes units, the table's Depth refuses even a comment, and the finish parameter
  // Coat keeps its name but takes a precision.
  const struct {
    const wchar_t* parameter;
    const wchar_t* property;
    CComVariant value;
    HRESULT result;
  } cases[] = {
      {L"d0", L"ToleranceValue", L"fine", S_OK},
      {L"d0", L"DocumentFlag", 2, E_INVALIDARG},
      {L"d0", L"ModelValueType", 31493, E_INVALIDARG},
      {L"Width", L"ToleranceValue", L"fine", E_FAIL},
      {L"d1", L"Value", 1, E_UNEXPECTED},
      {L"d1", L"Units", L"mm", S_OK},
      {L"Depth", L"Value", 1, E_NOTIMPL},
      {L"Depth", L"Comment", L"deep", E_NOTIMPL},
      {L"Bore", L"Units", L"cm", E_UNEXPECTED},
      {L"Bore", L"DocumentFlag", 1, E_INVALIDARG},
      {L"Coat", L"Precision", 2, S_OK},
      {L"Coat", L"Name", L"Paint", E_FAIL},
      {L"Coat", L"ModelFlag", true, E_UNEXPECTED},
      {L"Coat", L"DocumentFlag", 0, E_ACCESSDENIED},
      {L"Note", L"Expression", L"2 mm", S_OK},
      {L"Note", L"Precision", 2, E_ACCESSDENIED},
      {L"Area", L"Value", 1, E_ACCESSDENIED},
  };
  for (const auto& [parameter, property, value, result] : cases) {
    EXPECT_HR(hub(L"Item", parameter).Put(property, value), result) << parameter << property;
  }
}

TEST_F(ParameterTest, BoundingVolumeTakesNoValue) {
  const Late extent = hub_(L"ModelParameters")(L"AddByValue", 1, L"mm", L"Extent");
  // The flag is set on the node behind the script object, so it has to happen inside an edit.
  part_.Edit(
      [&] { NodeOf<RDxScalar>(extent.Object())->SetFlag(RDxScalar::kBoundingVolumeFlag, true); });

  EXPECT_HR(extent.Put(L"Expression", L"2 mm"), E_FAIL);
  EXPECT_HR(extent.Put(L"Name", L"Other"), E_FAIL);
  // Writing the name it already has changes nothing, so it passes where another name fails.
  EXPECT_OK(extent.Put(L"Name", L"Extent"));
  EXPECT_HR(extent(L"ConvertToUserParameter").Result(), E_FAIL);
  EXPECT_HR(extent(L"Delete").Result(), E_FAIL);
}

// A value set reads back as the very double passed, and so does the expression written for it,
// whatever the unit shows; a plane's offset stands where its value says.
TEST_F(ParameterTest, AValueSetReadsBackAsPassed) {
  // The values are hard to carry through a text: thirds without a finite decimal form, 1e-9 that a
  // fixed few decimals would lose, very large numbers, and units that need a conversion.
  const struct {
    const wchar_t* units;
    double value;
  } cases[] = {
      {L"mm", 1.0 / 3}, {L"mm", 0.1},     {L"mm", 1e-9},  {L"mm", 123456789.123},
      {L"mm", -2.5e21}, {L"deg", 1},      {L"deg", 0.1},  {L"deg", std::numbers::pi / 7},
      {L"ul", 1.0 / 3}, {L"cm", 2.0 / 3}, {L"ul", 1e300}, {L"in", 1.0 / 3},
      {L"in", 0.1},
  };
  const Late planes = Late(part_.Script())(L"WorkPlanes");
  const Late plane = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 0.0);
  // The plane has made a model parameter for its offset, the first in this part.
  const Late offset = hub_(L"ModelParameters")(L"Item", 1);
  int count = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.value << ' ' << test.units);
    const std::wstring name = L"p" + std::to_wstring(++count);
    const Late added = users_(L"AddByValue", name.c_str(), test.value, test.units);
    // Compared exactly: even a difference in the last bit fails.
    EXPECT_EQ(added(L"Value").Number(), test.value);
    const Late user = Add((name + L"b").c_str(), L"0", test.units);
    ASSERT_OK(user.Put(L"Value", test.value));
    EXPECT_EQ(user(L"Value").Number(), test.value);
    // Writes the parameter's own expression back to it, so the text must hold enough digits to
    // give the same double.
    ASSERT_OK(user.Put(L"Expression", user(L"Expression").Text().c_str()));
    EXPECT_EQ(user(L"Value").Number(), test.value);
    // Takes the mm and cm cases. Angles and plain numbers cannot be an offset, and the inch cases
    // are left out with them.
    if (std::wstring_view(test.units).ends_with(L'm')) {
      ASSERT_OK(offset.Put(L"Value", test.value));
      EXPECT_EQ(offset(L"Value").Number(), test.value);
      EXPECT_EQ(plane(L"Plane")(L"RootPoint")(L"Z").Number(), test.value);
    }
  }
}

TEST_F(ParameterTest, DependenciesLeadToWhatTheUserSees) {
  const Late lift = Add(L"Lift", L"25 mm");
  const Late twice = Add(L"Twice", L"Lift + Lift");
  // DrivenBy lists a parameter once for each use in the expression, while Dependents lists Twice
  // once.
  EXPECT_EQ(NamesIn(twice(L"DrivenBy")), L"Lift Lift ");
  EXPECT_EQ(NamesIn(lift(L"Dependents")), L"Twice ");
  // Clearing this flag takes Twice off the list of dependents, though its expression still uses
  // Lift.
  ASSERT_OK(twice.Put(L"ModelFlag", false));
  EXPECT_EQ(NamesIn(lift(L"Dependents")), L"");

  const Late planes = Late(part_.Script())(L"WorkPlanes");
  const Late plane = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), L"Lift");
  // The plane does not use Lift itself. Its offset is a model parameter with the expression
  // "Lift", so the way from Lift to the plane takes two steps, and DrivesConstraint is true for
  // the offset alone.
  const Late offset = lift(L"Dependents")(L"Item", 1);
  EXPECT_TRUE(AreSame(offset(L"Dependents")(L"Item", 1), plane));
  EXPECT_TRUE(offset(L"DrivesConstraint").Flag());
  EXPECT_FALSE(lift(L"DrivesConstraint").Flag());
  EXPECT_HR(offset(L"ConvertToUserParameter").Result(), E_INVALIDARG);

  ASSERT_OK(lift.Put(L"Expression", L"4 cm"));
  EXPECT_THAT(plane(L"Plane")(L"RootPoint").Object(), IsPoint(0, 0, 4));
}

TEST_F(ParameterTest, ToleranceChangesWhollyOrNotAtAll) {
  const Late width = Add(L"Width", L"25 mm");
  const Late tolerance = width(L"Tolerance");
  // A text brings its unit and a number is in centimetres: 0.1 mm is 0.01, and -0.02 stays as it
  // is.
  ASSERT_OK(tolerance(L"SetToDeviation", L"0.1 mm", -0.02).Result());
  // The first bound is good and the second is an angle. Neither may change, so Upper still reads
  // 0.01 below.
  EXPECT_HR(tolerance(L"SetToDeviation", L"5 mm", L"1 deg").Result(), E_INVALIDARG);
  EXPECT_HR(tolerance(L"SetToLimits", kDeviationTolerance, 1, 1).Result(), E_INVALIDARG);
  EXPECT_EQ(tolerance(L"ToleranceType").Integer(), kDeviationTolerance);
  EXPECT_DOUBLE_EQ(tolerance(L"Upper").Number(), 0.01);
  EXPECT_DOUBLE_EQ(tolerance(L"Lower").Number(), -0.02);

  ASSERT_OK(hub_(L"ExecuteParameterCommand2").Result());
  EXPECT_EQ(width(L"ModelValueType").Integer(), kUpperModelValue);
  // The command has moved the model to the upper bound: 2.5 + 0.01 = 2.51.
  EXPECT_DOUBLE_EQ(width(L"ModelValue").Number(), 2.51);

  // The small letter marks a shaft, so the hole tolerance stays empty.
  ASSERT_OK(tolerance(L"SetToSingleFit", kFitWithLimitsTolerance, L"g6").Result());
  EXPECT_EQ(tolerance(L"ShaftTolerance").Text(), L"g6");
  EXPECT_EQ(tolerance(L"HoleTolerance").Text(), L"");
  // One undo takes back the whole call.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(tolerance(L"ShaftTolerance").Text(), L"");

  // A text has a tolerance object too, which can be read but not set.
  const Late ofText = users_(L"Add", L"Label", L"abc", L"Text")(L"Tolerance");
  EXPECT_EQ(ofText(L"ToleranceType").Integer(), kDefaultTolerance);
  EXPECT_HR(ofText(L"SetToMax").Result(), E_UNEXPECTED);
}

TEST_F(ParameterTest, ToleranceOfATemperatureIsADifference) {
  const Late tolerance = Add(L"Oven", L"180", L"C")(L"Tolerance");

  // A difference of 9 F is 5 C. Converted as a temperature, with its offset of 32, it would be
  // about -12.8.
  ASSERT_OK(tolerance(L"SetToDeviation", L"9 F", -2.0).Result());
  EXPECT_DOUBLE_EQ(tolerance(L"Upper").Number(), 5);
  EXPECT_DOUBLE_EQ(tolerance(L"Lower").Number(), -2);

  // The bare 3 takes the parameter's unit, and the lower bound is its negative.
  ASSERT_OK(tolerance(L"SetToSymmetric", L"3").Result());
  EXPECT_DOUBLE_EQ(tolerance(L"Lower").Number(), -3);
}

TEST_F(ParameterTest, ExportFormatFitsItsParameter) {
  const Late width = Add(L"Width", L"25 mm");
  const Late slope = Add(L"Slope", L"30 deg", L"deg");
  // The format object exists only while the parameter is exported.
  EXPECT_FALSE(width(L"CustomPropertyFormat").Object());
  ASSERT_OK(width.Put(L"Exported", true));
  ASSERT_OK(slope.Put(L"Exported", true));

  const Late length = width(L"CustomPropertyFormat");
  EXPECT_EQ(length(L"Precision").Integer(), kExportDecimals3);
  ASSERT_OK(length.Put(L"Units", kInchUnit));
  ASSERT_OK(length.Put(L"Precision", kExportFraction16));
  ASSERT_OK(length.Put(L"ShowUnitsString", false));
  EXPECT_HR(length.Put(L"Units", L"deg"), E_FAIL);
  // Minutes suit angles and not lengths. Neither refusal touches the inches and sixteenths set
  // before.
  EXPECT_HR(length.Put(L"Precision", kExportMinutes), E_INVALIDARG);
  EXPECT_EQ(length(L"Units").Text(), L"in");
  EXPECT_EQ(length(L"Precision").Integer(), kExportFraction16);
  EXPECT_FALSE(length(L"ShowUnitsString").Flag());
  EXPECT_TRUE(length(L"ShowLeadingZeros").Flag());

  const Late angle = slope(L"CustomPropertyFormat");
  ASSERT_OK(angle.Put(L"Precision", kExportSeconds4));
  EXPECT_EQ(angle(L"Precision").Integer(), kExportSeconds4);
  ASSERT_OK(slope.Put(L"Exported", false));
  // Ending the export ends the format too; the object the client still holds answers with an
  // error.
  EXPECT_HR(angle(L"Precision").Result(), E_FAIL);
}

TEST_F(ParameterTest, ExpressionListIsEnabledOnlyByAnArrayThatItTakes) {
  const Late width = Add(L"Width", L"25 mm");
  const Late list = width(L"ExpressionList");
  // Enables the list and selects the entry at the index in one call; the array may hold any
  // element type, so that a wrong one can be tried.
  const auto set = [&](auto& array, LONG index) {
    return list.As<ExpressionList>()->SetExpressionList(array.GetSafeArrayPtr(), VARIANT_TRUE,
                                                        index);
  };
  CComSafeArray<double> numbers(2);
  // The lower bound of 5 shows that the index counts from the first entry: 1 selects the second,
  // and 2 is out of range.
  CComSafeArray<BSTR> texts(2, 5);
  ASSERT_OK(CopyToBstr(L"4 cm", &texts[1]));

  EXPECT_HR(set(numbers, 0), E_INVALIDARG);
  EXPECT_HR(set(texts, 2), E_INVALIDARG);
  EXPECT_FALSE(list(L"ValueListEnabled").Flag());

  ASSERT_OK(set(texts, 1));
  EXPECT_TRUE(list(L"ValueListEnabled").Flag());
  // Item counts from one, so this is the first entry, which was never filled and reads as empty.
  EXPECT_EQ(list(L"Item", 1).Text(), L"");
  EXPECT_HR(list(L"Item", 3).Result(), E_INVALIDARG);
  EXPECT_EQ(width(L"Value").Number(), 4);

  ASSERT_OK(list(L"Clear").Result());
  // A cleared list gives an array of texts with no entries, not a missing array.
  ASSERT_OK(list.As<ExpressionList>()->GetExpressionList(&texts));
  EXPECT_TRUE(IsSafeArrayVector(texts, VT_BSTR));
  EXPECT_EQ(texts.GetCount(), 0u);
}

TEST_F(ParameterTest, ExpressionListSelectsNoValueThatItsParameterRefuses) {
  const Scene scene = ParameterScene();
  const TestDocument& part = scene.documents[0];
  const Late hub = HubOf(part);
  SeedFinishParameter(part, CMxFinishParameterType::kArea, L"Area");
  const Late extent = hub(L"ModelParameters")(L"AddByValue", 1, L"mm", L"Extent");
  part.Edit(
      [&] { NodeOf<RDxScalar>(extent.Object())->SetFlag(RDxScalar::kBoundingVolumeFlag, true); });
  CComSafeArray<BSTR> texts(1);
  ASSERT_OK(CopyToBstr(L"9 cm", &texts[0]));

  // Selecting an entry would set the value, and these parameters refuse that for different
  // reasons. The code and the text are the same for all five.
  for (const wchar_t* name : {L"d1", L"Depth", L"Bore", L"Area", L"Extent"}) {
    const auto list = hub(L"Item", name)(L"ExpressionList").As<ExpressionList>();
    EXPECT_HR(list->SetExpressionList(texts.GetSafeArrayPtr(), VARIANT_TRUE, 0), E_FAIL) << name;
    EXPECT_EQ(ErrorInfoDescription(),
              L"ExpressionList.SetExpressionList failed: its parameter is measured, copied, read "
              L"from a table or governed by a finish feature, so no entry of a list sets it")
        << name;
  }
}

}  // namespace
