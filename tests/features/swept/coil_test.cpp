/*
 * Tests coil features through scripts and, where scripts cannot pass a value, through the early
 * bound interface. Most tests start from the same spiral coil, then read it back, change its
 * values or kind, and check what is refused. Two ways of proving that nothing happened recur:
 * counting the coils after refused calls, and counting committed transactions after setters that
 * should be idle.
 */
#include <numbers>

#include "features/feature_test.h"
#include "idl/features/swept/coil.h"
#include "objstore/observer.h"
#include "platform/atl/com_safe_array.h"
#include "support/refusals.h"

namespace {

// Counts the edits that the host carries out, whether they change anything or not.
class EditCount final : public RSeTxnObserver {
 public:
  int Get() const { return count_; }

 private:
  // Only a committed transaction counts; other events leave the number as it is. An edit that
  // commits without changing a value therefore still adds one, which is how the setter test sees
  // it.
  void OnTransaction(RSeDatabase&, RSeTxnEvent event) noexcept override {
    count_ += event == RSeTxnEvent::kCommitted ? 1 : 0;
  }

  int count_ = 0;
};

// A text that is null, which scripts cannot pass.
CComVariant NullText() {
  CComVariant value;
  // The type is set by hand, so that the variant claims to be a text while its pointer is null.
  // SysFreeString ignores null, so the destructor has nothing to release.
  value.vt = VT_BSTR;
  value.bstrVal = nullptr;
  return value;
}

// The shared coil is a spiral with a pitch of 0.5 and 3 revolutions, joined to the part, with both
// flags given as false. The tests below rely on these numbers.
class CoilTest : public SketchedFeatureTest {
 protected:
  Late AddSpiral() const {
    return Coils()(L"AddSpiralCoil", circleProfile_, axis_, 0.5, 3, LONG{kJoinOperation}, false,
                   false);
  }
};

TEST_F(CoilTest, SpiralReadsBackAndFollowsItsValues) {
  const Late coil = AddSpiral();
  ASSERT_OK(coil.Result());
  EXPECT_EQ(coil(L"Type").Integer(), kCoilFeatureObject);
  EXPECT_EQ(coil(L"CoilType").Integer(), kSpiralCoilExtent);
  EXPECT_TRUE(IsSameObject(coil(L"Axis").Object(), axis_.Object()));
  EXPECT_TRUE(IsSameObject(coil(L"Profile").Object(), circleProfile_.Object()));
  EXPECT_EQ(Coils()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Coils()(L"Item", 1).Object(), coil.Object()));

  // The extent is fetched once and kept. It follows the coil's later edits and the undo without
  // being fetched again.
  const Late extent = coil(L"Extent");
  EXPECT_EQ(extent(L"Type").Integer(), kSpiralCoilExtentObject);
  EXPECT_DOUBLE_EQ(extent(L"Pitch")(L"Value").Number(), 0.5);
  EXPECT_DOUBLE_EQ(extent(L"Revolution")(L"Value").Number(), 3);

  // A text carries its own unit, so 8 mm becomes a pitch of 0.8 in centimetres. The bare 4 is a
  // plain number of turns.
  ASSERT_OK(coil(L"SetSpiralCoilValues", L"8 mm", 4).Result());
  EXPECT_DOUBLE_EQ(extent(L"Pitch")(L"Value").Number(), 0.8);
  EXPECT_DOUBLE_EQ(extent(L"Revolution")(L"Value").Number(), 4);

  part_->Undo();
  EXPECT_DOUBLE_EQ(extent(L"Pitch")(L"Value").Number(), 0.5);
}

TEST_F(CoilTest, DeletingTheCoilLeavesTheOtherFeatures) {
  const LONG before = features_(L"Count").Integer();
  const Late coil = AddSpiral();
  EXPECT_EQ(features_(L"Count").Integer(), before + 1);
  // This call removes the coil, called here without its three flags. The feature count must fall
  // back to where it was before the coil, so nothing else may go with it.
  ASSERT_OK(coil(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Coils()(L"Count").Integer(), 0);
  EXPECT_EQ(features_(L"Count").Integer(), before);
  // The script object outlives the coil, and reading from it fails.
  EXPECT_HR(coil(L"CoilType").Result(), E_FAIL);
}

TEST_F(CoilTest, ChangingTheKindReplacesTheExtent) {
  const Late coil = AddSpiral();
  const Late spiral = coil(L"Extent");
  // Setting the values of another kind turns the spiral into a coil of pitch and revolution. The
  // old extent object dies with the old kind, so the new one has to be fetched from the coil.
  ASSERT_OK(coil(L"SetCoil1Values", 0.25, 8, 0.1).Result());
  EXPECT_EQ(coil(L"CoilType").Integer(), kPitchAndRevolutionCoilExtent);
  EXPECT_HR(spiral(L"Pitch").Result(), E_FAIL);
  const Late helix = coil(L"Extent");
  EXPECT_EQ(helix(L"Type").Integer(), kPitchAndRevolutionCoilExtentObject);
  EXPECT_DOUBLE_EQ(helix(L"ThirdValue")(L"Value").Number(), 0.1);

  // The third value is left out here and reads back as 0, not as the 0.1 set before.
  ASSERT_OK(coil(L"SetCoil3Values", 0.25, 2).Result());
  const Late byHeight = coil(L"Extent");
  EXPECT_EQ(byHeight(L"Type").Integer(), kPitchAndHeightCoilExtentObject);
  EXPECT_DOUBLE_EQ(byHeight(L"Height")(L"Value").Number(), 2);
  EXPECT_DOUBLE_EQ(byHeight(L"ThirdValue")(L"Value").Number(), 0);
}

TEST_F(CoilTest, HelixTakesItsOptionalValues) {
  // An error variant with this code is how COM marks an optional argument as left out.
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  // The height is given as text and the first optional value after the third flag is left out,
  // while the second is 0.5. The last flag is false, so the two values after it are not used.
  const Late coil = Coils()(L"AddCoil2", circleProfile_, axis_, 5, L"3 cm", LONG{kNewBodyOperation},
                            true, true, missing, true, missing, 0.5, false, CComBSTR(), missing);
  ASSERT_OK(coil.Result());
  EXPECT_EQ(coil(L"Operation").Integer(), kNewBodyOperation);
  EXPECT_DOUBLE_EQ(coil(L"Extent")(L"Height")(L"Value").Number(), 3);
  // With FlagC on, the value left out falls back to a quarter turn in radians. ValueD1 below stays
  // 0, because its flag is off.
  EXPECT_DOUBLE_EQ(coil(L"ValueC1")(L"Value").Number(), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(coil(L"ValueC2")(L"Value").Number(), 0.5);
  EXPECT_DOUBLE_EQ(coil(L"ValueD1")(L"Value").Number(), 0);
  EXPECT_TRUE(coil(L"FlagA").Flag());
  EXPECT_FALSE(coil(L"FlagB").Flag());  // Stored as given, read as its opposite.
  EXPECT_TRUE(coil(L"FlagC").Flag());
  EXPECT_FALSE(coil(L"FlagD").Flag());
}

TEST_F(CoilTest, AddsRefuseBadInputsAndMakeNothing) {
  const CComVariant missing(DISP_E_PARAMNOTFOUND, VT_ERROR);
  // The calls run while the table is being filled, and the loop afterwards only compares their
  // results.
  const struct {
    const char* what;
    Late result;
    HRESULT expected;
  } cases[] = {
      {"not a number",
       Coils()(L"AddSpiralCoil", circleProfile_, axis_, circle_, 3, LONG{kJoinOperation}, false,
               false),
       DISP_E_TYPEMISMATCH},
      {"axis of no kind",
       Coils()(L"AddSpiralCoil", circleProfile_, circle_, 0.5, 3, LONG{kJoinOperation}, false,
               false),
       E_INVALIDARG},
      {"unknown operation",
       Coils()(L"AddSpiralCoil", circleProfile_, axis_, 0.5, 3, LONG{0x5009}, false, false),
       E_INVALIDARG},
      {"bad expression",
       Coils()(L"AddSpiralCoil", circleProfile_, axis_, L"8 kg", 3, LONG{kJoinOperation}, false,
               false),
       E_INVALIDARG},
  };
  // An object where a number belongs is a type mismatch, whereas "8 kg" is a text that can be read
  // but is no length, and so an invalid argument.
  for (const auto& test : cases) {
    EXPECT_HR(test.result.Result(), test.expected) << test.what;
  }
  // The early bound interface is used from here on, to hand over variants exactly as they are
  // built.
  const auto coils = Coils().As<CoilFeatures>();
  const auto profile = circleProfile_.Object();
  const auto axis = axis_.Object();
  CComPtr<CoilFeature> made;
  EXPECT_HR(coils->AddSpiralCoil(profile, axis, NullText(), CComVariant(3), kJoinOperation,
                                 VARIANT_FALSE, VARIANT_FALSE, &made),
            E_INVALIDARG);
  // An array of texts is no text.
  CComSafeArray<BSTR> texts(1);
  // A plain VARIANT only borrows the array, which texts owns and frees. A CComVariant would free
  // it a second time.
  VARIANT array{};
  array.vt = VT_ARRAY | VT_BSTR;
  array.parray = texts;
  EXPECT_HR(coils->AddSpiralCoil(profile, axis, array, CComVariant(3), kJoinOperation,
                                 VARIANT_FALSE, VARIANT_FALSE, &made),
            DISP_E_TYPEMISMATCH);
  // The third flag is on here, so the null text after it is read and refused. The next call passes
  // the same null text with the flag off and succeeds.
  EXPECT_HR(coils->AddCoil1(profile, axis, CComVariant(1), CComVariant(2), kJoinOperation,
                            VARIANT_FALSE, VARIANT_FALSE, missing, VARIANT_TRUE, NullText(),
                            missing, VARIANT_FALSE, missing, missing, &made),
            E_INVALIDARG);
  // Values that their flag leaves unread are not refused.
  ASSERT_OK(coils->AddCoil1(profile, axis, CComVariant(1), CComVariant(2), kJoinOperation,
                            VARIANT_FALSE, VARIANT_FALSE, missing, VARIANT_FALSE, NullText(),
                            NullText(), VARIANT_FALSE, NullText(), missing, &made));
  EXPECT_DOUBLE_EQ(Late(made)(L"ValueC1")(L"Value").Number(), 0);
  // This removes the one coil that was made. Had any refused call left a coil behind, the count
  // below would not be zero.
  ASSERT_OK(made->ApplyThreeFlagOperation(VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE));
  EXPECT_EQ(Coils()(L"Count").Integer(), 0);
}

// What a coil refuses of its profile and axis names the argument and says why.
TEST_F(CoilTest, RefusalsNameTheArgument) {
  const Late coil = AddSpiral();
  ASSERT_OK(coil.Result());
  // A null object is reported as not given, and an object of the wrong type as being of the wrong
  // kind. The cases below cover both, on adding and on assigning.
  const CComPtr<IDispatch> nothing;
  const RefusalCase cases[] = {
      {"an axis of no kind",
       [&] {
         return Coils()(L"AddSpiralCoil", circleProfile_, circle_, 0.5, 3, LONG{kJoinOperation},
                        false, false);
       },
       E_INVALIDARG,
       L"CoilFeatures.AddSpiralCoil failed: axis is of the wrong kind (a work axis or a sketch "
       L"line)"},
      {"no profile",
       [&] {
         return Coils()(L"AddSpiralCoil", nothing, axis_, 0.5, 3, LONG{kJoinOperation}, false,
                        false);
       },
       E_INVALIDARG, L"CoilFeatures.AddSpiralCoil failed: profile is not given"},
      {"a circle as profile",
       [&] {
         return Coils()(L"AddSpiralCoil", circle_, axis_, 0.5, 3, LONG{kJoinOperation}, false,
                        false);
       },
       E_INVALIDARG,
       L"CoilFeatures.AddSpiralCoil failed: profile is of the wrong kind (a profile)"},
      {"a made coil about a circle", [&] { return coil.Assign(L"Axis", circle_); }, E_INVALIDARG,
       L"CoilFeature.Axis failed: Axis is of the wrong kind (a work axis or a sketch line)"},
      {"a made coil of no profile", [&] { return coil.Assign(L"Profile", nothing); }, E_INVALIDARG,
       L"CoilFeature.Profile failed: Profile is not given"},
  };
  ExpectRefusals(cases);
  // The coil made at the start is still the only one, so no refused addition left anything.
  EXPECT_EQ(Coils()(L"Count").Integer(), 1);
}

TEST_F(CoilTest, SketchLineServesAsAxis) {
  // The optional arguments at the end are simply not passed. A sketch line serves as axis just as
  // a work axis does, and either can replace the other later.
  const Late coil =
      Coils()(L"AddCoil1", circleProfile_, line_, 1, 2, LONG{kJoinOperation}, false, false);
  ASSERT_OK(coil.Result());
  EXPECT_TRUE(IsSameObject(coil(L"Axis").Object(), line_.Object()));
  ASSERT_OK(coil.Put(L"Axis", axis_));
  EXPECT_TRUE(IsSameObject(coil(L"Axis").Object(), axis_.Object()));
  EXPECT_HR(coil.Put(L"Axis", circle_), E_INVALIDARG);
}

TEST_F(CoilTest, SettersSkipWhatIsUnchanged) {
  const Late coil = AddSpiral();
  // The counter is made after the coil, so that adding the coil is not counted.
  const EditCount edits;
  ASSERT_OK(coil.Put(L"FlagA", false));
  ASSERT_OK(coil.Put(L"FlagB", true));  // The stored false reads as true.
  ASSERT_OK(coil.Put(L"Operation", LONG{kJoinOperation}));
  EXPECT_EQ(edits.Get(), 0);
  ASSERT_OK(coil.Put(L"FlagD", false));  // Sent even so.
  EXPECT_EQ(edits.Get(), 1);
  ASSERT_OK(coil.Put(L"FlagC", true));
  ASSERT_OK(coil.Put(L"FlagD", true));
  ASSERT_OK(coil.Put(L"FlagD", true));
  // Three in all: FlagD set to the false it already had, FlagC to true, and FlagD to true. The
  // second true for FlagD changes nothing and is not sent, unlike the equal false before it.
  EXPECT_EQ(edits.Get(), 3);
  EXPECT_TRUE(coil(L"FlagC").Flag());
  EXPECT_TRUE(coil(L"FlagD").Flag());
}

TEST_F(CoilTest, OperationFollowsTheBodyItStarts) {
  const Late coil = AddSpiral();
  EXPECT_EQ(coil(L"Operation").Integer(), kJoinOperation);
  ASSERT_OK(coil.Put(L"Operation", LONG{kNewBodyOperation}));
  EXPECT_EQ(coil(L"Operation").Integer(), kNewBodyOperation);
  // Once the coil starts a body of its own, the volume of the part can no longer be measured.
  EXPECT_HR(Late(part_.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);
  ASSERT_OK(coil.Put(L"Profile", OtherProfile()));
  EXPECT_HR(coil.Put(L"Profile", circle_), E_INVALIDARG);
}

TEST_F(CoilTest, WorkAxisOfAnotherPartIsRefused) {
  const TestDocument other = NewPart();
  const Late planes = Late(other.Script())(L"WorkPlanes");
  // This axis is of the right kind and fails only because it belongs to another part. It is
  // refused both when a coil is added and when a made coil is given a new axis.
  const Late foreign =
      Late(other.Script())(L"WorkAxes")(L"AddByTwoPlanes", planes(L"Item", 1), planes(L"Item", 2));
  EXPECT_HR(
      Coils()(L"AddSpiralCoil", circleProfile_, foreign, 0.5, 3, LONG{kJoinOperation}, false, false)
          .Result(),
      E_INVALIDARG);
  const Late coil = AddSpiral();
  EXPECT_HR(coil.Put(L"Axis", foreign), E_INVALIDARG);
}

}  // namespace
