/*
 * Exercises ribs through late-bound calls, from a client's own definition to the feature added
 * from it and the bosses on that feature. A definition from CreateRibDefinition is a plain holder
 * of settings, which Add turns into a rib. The definition then read from the rib is live: its
 * settable properties rebuild the feature, and its lengths and angle are parameters with a Value.
 * Tests that undo count their steps exactly, so an extra edit to the part in the middle of one
 * shifts what each later Undo reverts.
 */
#include <numbers>

#include "dsgmodel/features/sketched/rib.h"
#include "features/feature_test.h"
#include "idl/features/sketched/rib.h"
#include "support/refusals.h"

namespace {

// A block with a line on a sketch of its top, from which ribs are made.
class RibTest : public SketchedFeatureTest {
 protected:
  Late Ribs() const { return features_(L"RibFeatures"); }
  Late Block() const { return Late(ObjectOf<IDispatch>(part_, block_->GetEntity()).p); }

  // A definition along the line, 2 mm thick, on the block and 5 mm deep.
  Late Definition() const {
    // The two flags are read back as ProfileDrivesExtent (false) and ExtentReversed (true). The
    // finite extent is set separately, because a new definition starts with the default extent.
    const Late definition =
        Ribs()(L"CreateRibDefinition", Collection({line_}), false, true, L"2 mm");
    EXPECT_OK(definition.Put(L"Body", Block()));
    EXPECT_OK(definition(L"SetFiniteExtent", L"5 mm").Result());
    return definition;
  }

  static std::vector<CComPtr<IDispatch>> Enumerate(const Late& collection) {
    std::vector<CComPtr<IDispatch>> items;
    // The enumerator arrives as an IUnknown inside a variant and has to be queried for
    // IEnumVARIANT. If the query gives null, the loop is skipped and the result is empty.
    const auto enumerator = As<IEnumVARIANT>(collection(L"_NewEnum").Value().punkVal);
    CComVariant item;
    while (enumerator && enumerator->Next(1, &item, nullptr) == S_OK) {
      // The smart pointer takes its own reference, so clearing the variant releases only the one
      // that Next handed out. Without the Clear, the following Next would overwrite the variant
      // and leak that reference.
      items.emplace_back(item.pdispVal);
      item.Clear();
    }
    return items;
  }
};

// What a rib's definition refuses names the argument and says why.
TEST_F(RibTest, RefusalsNameTheArgument) {
  const Late definition = Definition();
  // Each call starts from a fresh definition, so one extreme value can't spoil another case.
  // Reading the value back shows that the put itself accepts it and that the refusal comes later,
  // from Add.
  const auto Given = [&](const wchar_t* property, double value) {
    const Late given = Definition();
    EXPECT_OK(given.Put(property, value));
    EXPECT_EQ(given(property).Number(), value);
    return given;
  };
  // Boss sets exist only on the definition of an added rib, so the cases about them need this one
  // in place.
  const Late rib = Ribs()(L"Add", Definition());
  ASSERT_OK(rib.Result());
  const Late sets = rib(L"Definition")(L"BossSets");
  const CComPtr<IDispatch> nothing;
  // The calls are lambdas that capture by reference and run only inside ExpectRefusals, so the
  // definition, the sets and the null pointer must outlive the table. The 1e308 case is finite as
  // given, but 1e308 cm is 1e309 mm, beyond the largest double of about 1.8e308.
  const RefusalCase cases[] = {
      {"a side of no code", [&] { return definition.Assign(L"ThicknessSide", LONG{1}); },
       E_INVALIDARG, L"RibDefinition.ThicknessSide failed: ThicknessSide is an unknown code"},
      {"no body", [&] { return definition.Assign(L"Body", nothing); }, E_INVALIDARG,
       L"RibDefinition.Body failed: Body is not given"},
      {"a boss set before the first", [&] { return sets(L"Item", 0); }, E_INVALIDARG,
       L"BossSets.Item failed: index is out of its range (from 1)"},
      {"bosses at no points",
       [&] { return sets(L"Add", Late(host_)(L"NewCollection"), 0.0, 1.0, 1.0, 1.0); },
       E_INVALIDARG, L"BossSets.Add failed: points is empty"},
      {"bosses at a plane",
       [&] {
         return sets(L"Add", Collection({Part()(L"WorkPlanes")(L"Item", 1)}), 0.0, 1.0, 1.0, 1.0);
       },
       E_INVALIDARG, L"BossSets.Add failed: points is of the wrong kind (points of a sketch)"},
      {"bosses at a line of a sketch",
       [&] { return sets(L"Add", Collection({line_}), 0.0, 1.0, 1.0, 1.0); }, E_INVALIDARG,
       L"BossSets.Add failed: points is of the wrong kind (points of a sketch)"},
      // The definition stores them as given, and Add refuses them naming the property.
      {"a thickness with no finite value in the document's unit",
       [&] { return Ribs()(L"Add", Given(L"Thickness", 1e308)); }, E_INVALIDARG,
       L"RibFeatures.Add failed: Thickness is not a finite number (in its unit)"},
      {"an angle with no finite value in the document's unit",
       [&] { return Ribs()(L"Add", Given(L"Angle", -1e308)); }, E_INVALIDARG,
       L"RibFeatures.Add failed: Angle is not a finite number (in its unit)"},
      {"a thickness of no value given to a new definition",
       [&] { return Ribs()(L"CreateRibDefinition", Collection({line_}), true, false, -1.0); },
       E_INVALIDARG,
       L"RibFeatures.CreateRibDefinition failed: thickness is out of its range (above 0)"},
  };
  ExpectRefusals(cases);
  // The one rib is the one added before the table; the refused Add calls left none behind.
  EXPECT_EQ(Ribs()(L"Count").Integer(), 1);
}

TEST_F(RibTest, ANewDefinitionHoldsWhatItWasGiven) {
  const Late definition =
      Ribs()(L"CreateRibDefinition", Collection({Part()(L"WorkPlanes")(L"Item", 1), line_}), true,
             false, L"2 mm");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kRibDefinitionObject);
  EXPECT_EQ(definition(L"ExtentType").Integer(), kRibDefaultExtent);
  EXPECT_EQ(definition(L"ThicknessSide").Integer(), kSymmetricExtentDirection);
  EXPECT_TRUE(definition(L"FlagOption").Flag());
  EXPECT_EQ(definition(L"ModeOption").Integer(), kRibModeOption1);
  // An angle that was never given reads as a plain double of 0, while the thickness further down
  // reads back as the text it was given.
  EXPECT_EQ(definition(L"Angle").Value().vt, VT_R8);
  EXPECT_EQ(definition(L"Angle").Number(), 0);
  // Body and Parent succeed with a null object here: no body has been put, and no rib owns the
  // definition yet.
  EXPECT_FALSE(definition(L"Body").Object());
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_TRUE(definition(L"ProfileDrivesExtent").Flag());
  EXPECT_FALSE(definition(L"ExtentReversed").Flag());
  EXPECT_EQ(definition(L"Thickness").Text(), L"2 mm");
  // Of the plane and the line, only the line is a sketch curve.
  const Late curves = definition(L"ProfileCurves");
  ASSERT_EQ(curves(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(curves(L"Item", 1).Object(), line_.Object()));

  // Copy works on the definition of an added rib, not on one that the client already owns.
  EXPECT_HR(definition(L"Copy").Result(), E_FAIL);
  EXPECT_HR(definition(L"BossSets").Result(), E_NOTIMPL);
  // An unsupported mode gives E_NOTIMPL, whereas an unknown side gives E_INVALIDARG.
  EXPECT_HR(definition.Put(L"ModeOption", LONG{3}), E_NOTIMPL);
  ASSERT_OK(definition.Put(L"ModeOption", LONG{kRibModeOption2}));
  EXPECT_EQ(definition(L"ModeOption").Integer(), kRibModeOption2);
  EXPECT_HR(definition.Put(L"ThicknessSide", LONG{0x5200}), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"ThicknessSide", LONG{kReversedExtentDirection}));
  EXPECT_EQ(definition(L"ThicknessSide").Integer(), kReversedExtentDirection);
  // Zero is refused as well as negative numbers, and the refused put must leave the earlier "2 mm"
  // untouched.
  EXPECT_HR(definition.Put(L"Thickness", 0.0), E_INVALIDARG);
  EXPECT_HR(definition(L"SetFiniteExtent", -1.0).Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"Thickness").Text(), L"2 mm");
  // A refused item keeps the curves held.
  EXPECT_HR(definition.Put(L"ProfileCurves", line_), E_FAIL);
  EXPECT_EQ(definition(L"ProfileCurves")(L"Count").Integer(), 1);

  EXPECT_HR(Ribs()(L"CreateRibDefinition", Collection({line_}), true, false, 0.0).Result(),
            E_INVALIDARG);
  // A bare line is not a collection and fails with E_FAIL, unlike the bad thickness above, which
  // is E_INVALIDARG.
  EXPECT_HR(Ribs()(L"CreateRibDefinition", line_, true, false, 0.1).Result(), E_FAIL);
}

TEST_F(RibTest, ARibIsAddedReadAndRebuilt) {
  const Late rib = Ribs()(L"Add", Definition());
  ASSERT_OK(rib.Result());
  EXPECT_EQ(rib(L"Type").Integer(), kRibFeatureObject);
  EXPECT_EQ(Ribs()(L"Type").Integer(), kRibFeaturesObject);
  EXPECT_EQ(Ribs()(L"Count").Integer(), 1);
  // It shapes nothing, so the block that it joins cannot be measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  const Late definition = rib(L"Definition");
  // Reading Definition twice must give the same object, so a client can hold it and compare
  // identities.
  EXPECT_TRUE(IsSameObject(rib(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), rib.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Body").Object(), Block().Object()));
  EXPECT_FALSE(definition(L"ProfileDrivesExtent").Flag());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kRibFiniteExtent);
  // Value is in centimetres whatever unit the text used: "5 mm" reads as 0.5 and "2 mm" as 0.2.
  EXPECT_NEAR(definition(L"ExtentDistance")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_NEAR(definition(L"Thickness")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_EQ(definition(L"ThicknessSide").Integer(), kSymmetricExtentDirection);
  EXPECT_TRUE(definition(L"ExtentReversed").Flag());
  EXPECT_TRUE(IsSameObject(definition(L"ProfileCurves")(L"Item", 1).Object(), line_.Object()));
  // The live definition refuses a new thickness; the way to change it is to copy the definition,
  // edit the copy and put that on the rib, as done below.
  EXPECT_HR(definition.Put(L"Thickness", 0.3), E_NOTIMPL);

  // Each setting is the whole rib rebuilt, one step to undo.
  ASSERT_OK(definition.Put(L"ThicknessSide", LONG{kReversedExtentDirection}));
  EXPECT_EQ(definition(L"ThicknessSide").Integer(), kReversedExtentDirection);
  ASSERT_OK(definition.Put(L"ProfileDrivesExtent", true));
  EXPECT_TRUE(definition(L"ProfileDrivesExtent").Flag());
  // The rebuild for one setting has to carry the others over, including the side changed just
  // before.
  EXPECT_NEAR(definition(L"ExtentDistance")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_NEAR(definition(L"Thickness")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_EQ(definition(L"ThicknessSide").Integer(), kReversedExtentDirection);
  ASSERT_OK(definition(L"SetDefaultExtent").Result());
  // With the default extent there is no distance to read, so the property fails instead of giving
  // a stale 0.5.
  EXPECT_HR(definition(L"ExtentDistance").Result(), E_FAIL);
  // Three undos match the three edits: the side, the profile flag and the default extent.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(definition(L"ProfileDrivesExtent").Flag());
  EXPECT_EQ(definition(L"ThicknessSide").Integer(), kSymmetricExtentDirection);

  // Only a definition of the client's own rebuilds it, and it can do so again.
  EXPECT_HR(rib.Put(L"Definition", definition), E_FAIL);
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Thickness").Text(), L"2 mm");
  ASSERT_OK(copy.Put(L"Thickness", L"4 mm"));
  ASSERT_OK(rib.Put(L"Definition", copy));
  // The definition held since the start shows the new 0.4 cm, so it follows the rib and not the
  // settings it was first read with.
  EXPECT_NEAR(definition(L"Thickness")(L"Value").Number(), 0.4, 1e-12);
  EXPECT_HR(Ribs()(L"Add", definition).Result(), E_INVALIDARG);

  // The first undo takes back the put of the copy and the second the Add itself. The held
  // definition then has no rib to read and fails, and the block measures 4 × 2 × 1 = 8 again.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Ribs()(L"Count").Integer(), 0);
  EXPECT_HR(definition(L"ExtentType").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 8, 1e-9);
}

TEST_F(RibTest, APlainNumberIsALengthInTheDocumentUnit) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"Thickness", 0.5));
  const Late rib = Ribs()(L"Add", definition);
  ASSERT_OK(rib.Result());
  const Late thickness = rib(L"Definition")(L"Thickness");
  // The number 0.5 comes back as 0.5 cm, and its expression is written as "5 mm".
  EXPECT_NEAR(thickness(L"Value").Number(), 0.5, 1e-12);
  EXPECT_EQ(thickness(L"Expression").Text(), L"5 mm");
}

// A negative angle keeps its sign whether it is given as a number or as a text.
TEST_F(RibTest, ANegativeAngleKeepsItsSign) {
  // Both forms must give -0.05, which also shows that a plain number is taken as radians.
  for (const CComVariant& angle : {CComVariant(-0.05), CComVariant(L"-0.05 rad")}) {
    const Late definition = Definition();
    ASSERT_OK(definition.Put(L"Angle", angle));
    const Late rib = Ribs()(L"Add", definition);
    ASSERT_OK(rib.Result());
    EXPECT_NEAR(rib(L"Definition")(L"Angle")(L"Value").Number(), -0.05, 1e-12);
  }
}

TEST_F(RibTest, BossesStandAtSketchPoints) {
  const Late rib = Ribs()(L"Add", Definition());
  const Late sets = rib(L"Definition")(L"BossSets");
  ASSERT_OK(sets.Result());
  EXPECT_EQ(sets(L"Type").Integer(), kBossSetsObject);
  // With no bosses, Count is 0, yet item 1 can still be fetched and enumeration yields one set.
  // Code that loops up to Count and code that enumerates therefore see different things. Indexes
  // start at 1, so 0 is refused.
  EXPECT_EQ(sets(L"Count").Integer(), 0);
  EXPECT_HR(sets(L"Item", 0).Result(), E_INVALIDARG);
  const Late empty = sets(L"Item", 1);
  EXPECT_EQ(empty(L"Type").Integer(), kBossSetObject);
  EXPECT_EQ(empty(L"BossPoints")(L"Count").Integer(), 0);
  EXPECT_EQ(Enumerate(sets).size(), 1u);
  EXPECT_HR(sets(L"Add", Collection({}), CComVariant(), L"3 mm", L"1 mm", L"10 deg").Result(),
            E_INVALIDARG);
  EXPECT_HR(sets(L"Add", Collection({line_}), CComVariant(), L"3 mm", L"1 mm", L"10 deg").Result(),
            E_INVALIDARG);

  const Late point = topSketch_(L"SketchPoints")(L"Add", Point2(1, 3));
  const Late set = sets(L"Add", Collection({point}), CComVariant(), L"3 mm", L"1 mm", L"10 deg");
  ASSERT_OK(set.Result());
  EXPECT_EQ(sets(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(set(L"Parent").Object(), rib(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(set(L"BossPoints")(L"Item", 1).Object(), point.Object()));
  EXPECT_NEAR(set(L"PrimaryLength")(L"Value").Number(), 0.3, 1e-12);
  EXPECT_NEAR(set(L"SecondaryLength")(L"Value").Number(), 0.1, 1e-12);
  // 10 degrees is 10 × π / 180 = π / 18, about 0.1745 radians.
  EXPECT_NEAR(set(L"Angle")(L"Value").Number(), std::numbers::pi / 18, 1e-12);
  // The set made before reads the same rib.
  EXPECT_EQ(empty(L"BossPoints")(L"Count").Integer(), 1);

  // The text must be a length, so one in degrees is refused, while the plain 0.4 is read as
  // centimetres.
  EXPECT_HR(set.Put(L"PrimaryLength", L"3 deg"), E_INVALIDARG);
  ASSERT_OK(set.Put(L"PrimaryLength", 0.4));
  EXPECT_NEAR(set(L"PrimaryLength")(L"Value").Number(), 0.4, 1e-12);
  // An empty collection is refused by Add but accepted here, where it removes the bosses and
  // brings Count to 0. A single undo restores them.
  ASSERT_OK(set.Put(L"BossPoints", Collection({})));
  EXPECT_EQ(sets(L"Count").Integer(), 0);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(sets(L"Count").Integer(), 1);
}

TEST_F(RibTest, ThroughAnOccurrence) {
  const Late rib = Ribs()(L"Add", Definition());
  const TestDocument assembly = NewAssembly();
  // The proxy is the rib as seen through its occurrence in the assembly. It reports a type code of
  // its own but still reaches the rib's definition.
  const Late proxy(ProxyOf<IDispatch>(rib.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kRibFeatureProxyObject);
  EXPECT_EQ(proxy(L"Definition")(L"ExtentType").Integer(), kRibFiniteExtent);
}

}  // namespace
