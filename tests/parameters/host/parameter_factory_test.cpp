/*
 * Tests the host's parameter factory directly, without the script layer. Tests build parameters
 * with Add, in mm unless another unit is given, change them through factory_ and read values in
 * centimetres, so "25" is 2.5. A change that succeeds is one step of the part's undo, and one that
 * is refused must leave the parameter and its dependents as they were.
 */
#include "parameter_factory_test.h"

#include "annosvc/unit_util.h"
#include "paramcore/constraint.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/units/unit_manager.h"

namespace {

TEST_F(ParameterFactoryTest, DependentsFollowEditsRenamesAndUndo) {
  RDxReal& width = Add(L"Width", L"25");
  // The bare 10 takes the unit of Span: 2 * 2.5 cm + 10 mm is 6 cm.
  RDxReal& span = Add(L"Span", L"Width*2+10");
  EXPECT_EQ(span.GetValue(), 6);

  ASSERT_OK(factory_.SetExpression(width, L"1 in"));
  ASSERT_OK(factory_.RenameParameter(width, L"W"));
  // One inch is 2.54 cm, so Span is 2 * 2.54 + 1 = 6.08.
  EXPECT_DOUBLE_EQ(span.GetValue(), 6.08);
  EXPECT_EQ(TextOf(span), L"W * 2 + 10 mm");
  EXPECT_FALSE(Find(L"Width"));

  // The first undo takes back the rename, the second the expression.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(span.GetValue(), 6);
  EXPECT_EQ(Find(L"Width"), &width);
}

TEST_F(ParameterFactoryTest, RefusedEditChangesNothing) {
  RDxReal& count = Add(L"Count", L"4", L"ul");
  RDxReal& pitch = Add(L"Pitch", L"8 cm / Count");
  // The exponent depends on Count: 4 gives cm^3, as the unit asks, while 3 would give an area.
  Add(L"Volume", L"2 cm ^ (Count - 1)", L"cm^3");

  // The first two would make Count depend on itself, the second by way of Pitch, and give E_FAIL.
  // The others are a wrong unit, an unknown name, a division by zero in Pitch, a Volume that is no
  // volume, and an overflow.
  const std::pair<const wchar_t*, HRESULT> kRefusals[] = {
      {L"Count + 1 - 1", E_FAIL},    {L"Pitch / 5 mm", E_FAIL}, {L"30 deg", E_INVALIDARG},
      {L"Unknown", E_INVALIDARG},    {L"0", E_INVALIDARG},      {L"3", E_INVALIDARG},
      {L"1e308 * 10", E_INVALIDARG},
  };
  for (const auto& [expression, result] : kRefusals) {
    SCOPED_TRACE(testing::PrintToString(expression));
    EXPECT_HR(factory_.SetExpression(count, expression), result);
    EXPECT_EQ(TextOf(count), L"4");
    EXPECT_EQ(pitch.GetValue(), 2);
  }
  // In turn: a name in use, an empty one, a leading digit, a blank inside, a blank in front, a
  // function and a constant.
  for (const wchar_t* name : {L"Pitch", L"", L"2nd", L"a b", L" a", L"sin", L"true"}) {
    EXPECT_HR(factory_.RenameParameter(count, name), E_INVALIDARG);
  }
  EXPECT_HR(factory_.SetUnits(pitch, L"deg"), E_INVALIDARG);
}

TEST_F(ParameterFactoryTest, ParameterInUseCannotBeDeleted) {
  RDxReal& width = Add(L"Width", L"25");
  RDxReal& span = Add(L"Span", L"Width + Width");
  EXPECT_HR(factory_.DeleteParameter(width), E_FAIL);

  ASSERT_OK(factory_.SetExpression(span, L"1"));
  ASSERT_OK(factory_.DeleteParameter(width));
  EXPECT_FALSE(Find(L"Width"));

  // Undo brings Width back first and then Span's use of it, so Span follows Width again: 3 + 3 =
  // 6.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  ASSERT_OK(factory_.SetExpression(width, L"30"));
  EXPECT_EQ(span.GetValue(), 6);
}

TEST_F(ParameterFactoryTest, LongChainRecomputes) {
  constexpr int kLength = 10'000;
  RDxReal& first = Add(L"p0", L"0", L"ul");
  RDxReal* last = &first;
  for (int index = 1; index <= kLength; ++index) {
    // Each parameter reads the one before it, so a recompute that called itself for every link
    // would go 10,000 calls deep.
    last = &Add(L"p" + std::to_wstring(index), last->GetName() + L" + 1", L"ul");
  }
  ASSERT_OK(factory_.SetExpression(first, L"5"));
  EXPECT_EQ(last->GetValue(), kLength + 5);
  // The loop closes through the whole chain and must still be found.
  EXPECT_HR(factory_.SetExpression(first, last->GetName()), E_FAIL);
}

TEST_F(ParameterFactoryTest, ParameterShadowsAUnitOnlyWhereANameCanStand) {
  Add(L"s", L"4", L"ul");
  // With blanks around the slash a name can follow, so s is the parameter: 8 cm / 4 is 2.
  EXPECT_EQ(Add(L"Quarter", L"8 cm / s").GetValue(), 2);
  // Written as cm/s, the s belongs to the unit, and the value stays 8 although a parameter s
  // exists.
  EXPECT_EQ(Add(L"Speed", L"8 cm/s", L"m/s").GetValue(), 8);
}

TEST_F(ParameterFactoryTest, ModelParameterLivesWithItsUsers) {
  // Takes the name d0, so the name generated below has to be d1.
  Add(L"d0", L"1");
  RDxUnitManager& units = RDxDesignUnit::Of(&part_.Fragment())->GetUnitManager();
  // With inches as the document's length unit the bare "2" below means 2 in, which is 5.08 cm.
  ASSERT_OK(units.ReplaceUnit(RDxBaseQuantity::kLength, *RDxUnitSimple::Find(L"in")));
  RDxReal* offset = nullptr;
  RDxConstraint* owner = nullptr;
  part_.Edit([&] {
    KX_TRY(RDxParamUtil::MakeModelParameter(part_.Fragment(), L"2", RDxUnitKind::kLength, offset));
    owner = part_.Fragment().Create<RDxConstraint>();
    // The constraint now uses the parameter, which bars both deletion and conversion.
    owner->AddDependency(offset);
    return S_OK;
  });
  EXPECT_EQ(offset->GetName(), L"d1");
  EXPECT_EQ(offset->GetValue(), 5.08);
  EXPECT_HR(factory_.DeleteParameter(*offset), E_FAIL);
  EXPECT_HR(factory_.ConvertParameter(*offset, RDxParameterRole::kUser), E_FAIL);

  RDxReal& twice = Add(L"Twice", L"d1 * 2");
  // The parameter would go with its constraint, but Twice still reads it. Once Twice is deleted
  // nothing uses d1, and it goes without a call of its own.
  ASSERT_OK(owner->Delete());
  EXPECT_FALSE(offset->IsDeleted());
  ASSERT_OK(factory_.DeleteParameter(twice));
  EXPECT_FALSE(Find(L"d1"));
}

TEST_F(ParameterFactoryTest, ToleranceGivesTheModelItsValue) {
  RDxReal& bore = Add(L"Bore", L"20");
  RDxReal& radius = Add(L"Radius", L"Bore / 2");
  ASSERT_OK(factory_.SetUpperTolerance(bore, L"2"));
  ASSERT_OK(factory_.SetLowerTolerance(bore, L"2"));
  ASSERT_OK(factory_.SetToleranceType(bore, RDxToleranceDisplayType::kSymmetric));

  // The model takes the lower bound, 20 mm - 2 mm = 18 mm, so Radius is 0.9 cm. The nominal value
  // of Bore stays 2.
  ASSERT_OK(factory_.ExecuteParameterCommand(RDxComputeType::kLower));
  EXPECT_EQ(bore.GetNominalValue(), 2);
  EXPECT_DOUBLE_EQ(radius.GetValue(), 0.9);

  // Holes are written with a capital letter and shafts with a small one, so g6 is no hole fit; a
  // bare g lacks its grade.
  EXPECT_HR(factory_.SetHoleFit(bore, L"g6"), E_INVALIDARG);
  EXPECT_HR(factory_.SetShaftFit(bore, L"g"), E_INVALIDARG);
  ASSERT_OK(factory_.SetHoleFit(bore, L"H7"));
  ASSERT_OK(factory_.SetToleranceType(bore, RDxToleranceDisplayType::kFitsStacked));
  EXPECT_EQ(bore.GetHoleSym(), L"H7");
  EXPECT_EQ(radius.GetValue(), 1);
}

TEST_F(ParameterFactoryTest, ImperialFormatsKeepTheValue) {
  using enum RDxEnglishLengthDisplay;
  const RDxExprNumeric length = *Add(L"Length", L"-14.3 in").GetExpression().AsNumeric();
  EXPECT_EQ(UCxUnitUtil::ConvertValueFormat({}, length, kDecimal), L"-14.3 in");
  EXPECT_EQ(UCxUnitUtil::ConvertValueFormat({}, length, kFractional), L"-14 3/10 in");
  // 14.3 in is 1 ft and 2.3 in, and the sign is written once, in front.
  EXPECT_EQ(UCxUnitUtil::ConvertValueFormat({}, length, kArchitectural), L"-1 ft 2 3/10 in");
}

}  // namespace
