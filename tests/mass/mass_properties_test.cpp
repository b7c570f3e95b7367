/*
 * Measures one 2 by 3 by 4 block, alone and placed in assemblies, and holds what the mass object
 * reports against numbers worked out by hand. The fixture takes its mass object once, before a
 * test edits anything, so later readings show whether that same object follows overrides, undo,
 * deletion and closing. Some calls go through the typed interface and some by name as a script
 * makes them; refusals are checked by their code and, in places, by their exact text. The last two
 * tests look at the cache: which accuracy a reading reports, and which precision is asked of the
 * service that calculates.
 */
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "dsgmodel/component_instance.h"
#include "dsgmodel/mass_attribute.h"
#include "idl/geometry.h"
#include "idl/mass.h"
#include "modelquery/mass_properties.h"
#include "objpaths/path.h"
#include "support/host_test.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// Every approximate check shares this one tolerance; the few exact values below use EXPECT_EQ
// instead.
auto Near(double value) {
  return DoubleNear(value, kTestTolerance);
}

CComPtr<MassProperties> MassOf(const TestDocument& document) {
  return As<MassProperties>(Get(document.Script(), &HostDocument::get_MassProperties));
}

// Measures one occurrence rather than the whole assembly: the occurrence gives its path, and the
// factory makes the mass object from that path.
CComPtr<MassProperties> MassOf(const TestDocument& assembly, ComponentOccurrence* occurrence) {
  FBxPath path;
  EXPECT_OK(As<IKxComponentOccurrence>(occurrence)->GetPath(&path));
  return GetAs<MassProperties>(assembly.Factory(), &_IKxCalvoraPvtFactory::CreateMassProperties,
                               &path.PassiveOccurrencePath(), false);
}

// Calls a member that answers through three doubles and packs them in a vector, so that one
// IsPoint can check moments, radii or angles alike. A failing call is reported here, and the test
// goes on.
ZmGeVector3d Triple(MassProperties* properties,
                    HRESULT (MassProperties::*member)(double*, double*, double*)) {
  ZmGeVector3d values;
  EXPECT_OK((properties->*member)(&values.x, &values.y, &values.z));
  return values;
}

// The order is xx, yy, zz, xy, yz, xz; the expected lists below depend on it.
std::array<double, 6> Tensor(MassProperties* properties) {
  std::array<double, 6> t{};
  EXPECT_OK(properties->XYZMomentsOfInertia(&t[0], &t[1], &t[2], &t[3], &t[4], &t[5]));
  return t;
}

// A block of 2 by 3 by 4 cm, whose 24 g make 50, 40 and 26 g cm² about its axes.
class MassPropertiesTest : public PartTest {
 protected:
  // ASSERT_OK leaves only this function when it fails, so the calling test still runs on.
  void Configure(const TestDocument& document, const RDxMassSettings& settings) {
    ASSERT_OK(RDxMassAttribute::SetSettings(document.Root(), settings));
  }

  // The order of these two fields matters: members are initialised as declared, so the block is in
  // the part before the mass object is taken.
  RDxBody* const block_ = AddBlock(part_, 2, 3, 4);
  const CComPtr<MassProperties> mass_ = MassOf(part_);
};

// Volume is 2 · 3 · 4 = 24 and area 2 · (6 + 8 + 12) = 52. The mass is told in kilograms, so 24 g
// read as 0.024.
TEST_F(MassPropertiesTest, MeasuresABlock) {
  EXPECT_EQ(Late(mass_)(L"Type").Integer(), 0x3008700);
  EXPECT_THAT(Late(mass_)(L"Volume").Number(), Near(24));
  EXPECT_THAT(Get(mass_, &MassProperties::get_Area), Near(52));
  EXPECT_THAT(Get(mass_, &MassProperties::get_Mass), Near(0.024));
  EXPECT_THAT(Get(mass_, &MassProperties::get_CenterOfMass), IsPoint(1, 1.5, 2));
  // The moments are about the centre of mass, in kg cm²: 24 / 12 · (3² + 4²) = 50 g cm² gives
  // 0.05. The products vanish because the block lies square to the axes.
  EXPECT_THAT(Tensor(mass_),
              ElementsAre(Near(0.05), Near(0.04), Near(0.026), Near(0), Near(0), Near(0)));
  // Each radius is the root of moment over mass, so grams and kilograms give the same result.
  EXPECT_THAT(Triple(mass_, &MassProperties::RadiusOfGyration),
              IsPoint(std::sqrt(50 / 24.), std::sqrt(40 / 24.), std::sqrt(26 / 24.)));
  EXPECT_THAT(Triple(mass_, &MassProperties::PrincipalAxes), IsPoint(0, 0, 0));
}

// The order of the turn matters: about X first, then Y, then Z. The three angles read back at the
// end, 0.1, -0.2 and 0.3, are those of just this order.
TEST_F(MassPropertiesTest, FindsThePrincipalAxesOfATurnedOccurrence) {
  const auto turn = ZmGeMatrix3d::rotation(0.3, ZmGeVector3d::kZAxis) *
                    ZmGeMatrix3d::rotation(-0.2, ZmGeVector3d::kYAxis) *
                    ZmGeMatrix3d::rotation(0.1, ZmGeVector3d::kXAxis);
  const ZmGeMatrix3d placement = ZmGeMatrix3d::translation({5, 6, 7}) * turn;
  const TestDocument assembly = NewAssembly();
  // An unmoved second block makes sure that only the asked occurrence is measured; the whole
  // assembly would give 48.
  assembly.Place(part_);
  const auto mass = MassOf(assembly, assembly.Place(part_, placement));

  const ZmGePoint3d center = placement * ZmGePoint3d(1, 1.5, 2);
  EXPECT_THAT(Get(mass, &MassProperties::get_Volume), Near(24));
  EXPECT_THAT(Get(mass, &MassProperties::get_CenterOfMass), IsPoint(center.x, center.y, center.z));
  // A rigid move leaves the principal moments as they were, so these are the block's own.
  EXPECT_THAT(Triple(mass, &MassProperties::PrincipalMomentsOfInertia), IsPoint(0.05, 0.04, 0.026));
  EXPECT_THAT(Triple(mass, &MassProperties::PrincipalAxes), IsPoint(0.1, -0.2, 0.3));
}

// A script asks the occurrence itself, and reads the block where the occurrence places it.
TEST_F(MassPropertiesTest, AnOccurrenceHandsOutItsOwnMeasure) {
  const TestDocument assembly = NewAssembly();
  assembly.Place(part_);
  const CComPtr<ComponentOccurrence> moved = assembly.Place(part_, 5, 6, 7);
  // Taken before the deletion below and kept through it, so that one object is seen to work,
  // refuse and work again.
  const Late mass = Late(moved.p)(L"MassProperties");

  EXPECT_EQ(mass(L"Type").Integer(), kMassPropertiesObject);
  EXPECT_THAT(mass(L"Volume").Number(), Near(24));
  EXPECT_THAT(mass(L"Mass").Number(), Near(0.024));
  // The block's centre (1, 1.5, 2) moved by (5, 6, 7).
  EXPECT_THAT(mass(L"CenterOfMass").Object(), IsPoint(6, 7.5, 9));
  EXPECT_THAT(Late(assembly.Script())(L"MassProperties")(L"Volume").Number(), Near(48));

  // Taken before the occurrence was deleted, it says so of every measure until an undo.
  ASSERT_OK(moved->Delete());
  std::vector<RefusalCase> refusals;
  for (const wchar_t* measure : {L"Volume", L"Mass", L"Area", L"CenterOfMass"}) {
    // The lambda copies what it uses, since it runs in ExpectRefusals, after this turn of the loop
    // has ended.
    refusals.push_back({"a measure", [=] { return mass(measure); }, E_FAIL,
                        L"MassProperties." + std::wstring(measure) +
                            L" failed: the occurrence that it measures is deleted"});
  }
  ExpectRefusals(refusals);
  // A deleted occurrence hands out no new mass object either.
  EXPECT_HR(Late(moved.p)(L"MassProperties").Result(), E_FAIL);
  ASSERT_OK(Late(assembly.Script())(L"Undo").Result());
  EXPECT_THAT(mass(L"Volume").Number(), Near(24));
}

// The centres are (11, 1.5, 2) and (13, 5.5, 8), as the pair is itself moved by 10 along x; their
// mean is (12, 3.5, 5).
TEST_F(MassPropertiesTest, SumsNestedOccurrencesAndFollowsTheirChanges) {
  const TestDocument pair = NewAssembly();
  pair.Place(part_);
  const auto second = pair.Place(part_, 2, 4, 6);
  const TestDocument top = NewAssembly();
  top.Place(pair, 10, 0, 0);
  const auto mass = MassOf(top);

  // Each block lies (1, 2, 3) from the common centre.
  EXPECT_THAT(Get(mass, &MassProperties::get_CenterOfMass), IsPoint(12, 3.5, 5));
  // Each moment is twice the block's own plus 0.048 kg times the squared distance from the axis,
  // for xx 2² + 3² = 13. The products carry a minus sign: xy is -0.048 · 1 · 2.
  EXPECT_THAT(Tensor(mass),
              ElementsAre(Near(0.1 + 0.048 * 13), Near(0.08 + 0.048 * 10), Near(0.052 + 0.048 * 5),
                          Near(-0.048 * 2), Near(-0.048 * 6), Near(-0.048 * 3)));

  // The override is put on the part, so both of its placements weigh 1 kg. The assembly only sums
  // them, and its own flag stays false.
  ASSERT_OK(mass_->put_Mass(1));
  EXPECT_THAT(Get(mass, &MassProperties::get_Mass), Near(2));
  EXPECT_FALSE(Get(mass, &MassProperties::get_MassOverridden));

  // Taken while the occurrence still exists, to see it refuse both reading and writing afterwards.
  const auto ofSecond = MassOf(pair, second);
  ASSERT_OK(second->Delete());
  EXPECT_THAT(Get(mass, &MassProperties::get_Area), Near(52));
  EXPECT_HR(Try(ofSecond, &MassProperties::get_Area), E_FAIL);
  EXPECT_HR(ofSecond->put_Mass(1), E_FAIL);

  // Closing the part fails the assembly's measure as well as the part's own: what is left to sum
  // cannot be read.
  ASSERT_OK(part_->Close());
  EXPECT_HR(Try(mass, &MassProperties::get_Area), E_FAIL);
  EXPECT_HR(Try(mass_, &MassProperties::get_Volume), E_FAIL);
}

TEST_F(MassPropertiesTest, OverridesAreIndependentAndCanBeUndone) {
  ASSERT_OK(Late(mass_).Put(L"Mass", 2.4));
  ASSERT_OK(mass_->put_Volume(30));
  EXPECT_THAT(Get(mass_, &MassProperties::get_Mass), Near(2.4));
  EXPECT_THAT(Get(mass_, &MassProperties::get_Volume), Near(30));
  // The moments scale with the overridden mass: 2.4 kg is a hundred times 0.024, so 0.05 becomes
  // 5. The volume override of 30 has no part in this.
  EXPECT_THAT(Triple(mass_, &MassProperties::PrincipalMomentsOfInertia), IsPoint(5, 4, 2.6));

  // Clearing one override leaves the other. The mass returns to 0.024, which comes from the
  // measured 24 cm³ and not from the 30 that still stands.
  ASSERT_OK(mass_->put_MassOverridden(VARIANT_FALSE));
  EXPECT_THAT(Get(mass_, &MassProperties::get_Mass), Near(0.024));
  EXPECT_TRUE(Get(mass_, &MassProperties::get_VolumeOverridden));

  // Undo brings back the mass override of 2.4; clearing the volume's then must not take it away
  // again.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(mass_->put_VolumeOverridden(VARIANT_FALSE));
  EXPECT_TRUE(Get(mass_, &MassProperties::get_MassOverridden));
  EXPECT_THAT(Get(mass_, &MassProperties::get_Volume), Near(24));
}

TEST_F(MassPropertiesTest, RefusesWhatIsNoOverride) {
  for (const double value : {-1.0, -7777777.0, -9999999.0, std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_HR(mass_->put_Volume(value), E_INVALIDARG) << value;
    // Dividing keeps the sign, the infinity and the NaN, so each value is as unfit for a mass as
    // for a volume.
    EXPECT_HR(mass_->put_Mass(value / 1000), E_INVALIDARG) << value;
  }
  // The flag can be cleared but not set by itself: an override needs a value, which only put_Mass
  // or put_Volume gives.
  EXPECT_HR(mass_->put_MassOverridden(VARIANT_TRUE), E_INVALIDARG);
  EXPECT_HR(mass_->put_VolumeOverridden(VARIANT_TRUE), E_INVALIDARG);

  // While cosmetics are included, an override can be neither set nor cleared. The code is E_FAIL
  // here, as the state is refused and not the argument.
  ASSERT_OK(mass_->put_IncludeCosmetic(VARIANT_TRUE));
  EXPECT_HR(mass_->put_Mass(1), E_FAIL);
  EXPECT_HR(mass_->put_MassOverridden(VARIANT_FALSE), E_FAIL);
}

// With density 2 the block weighs 48 g. The part's quantity of 3 counts only once the assembly is
// asked for quantities.
TEST_F(MassPropertiesTest, AddsCosmeticsAndCountsQuantitiesOnRequest) {
  Configure(part_, {.density = 2, .quantity = 3, .cosmeticVolume = 1, .cosmeticArea = 8});
  const TestDocument assembly = NewAssembly();
  assembly.Place(part_);
  const auto mass = MassOf(assembly);
  // The volume override must not reach the mass, which stays 24 cm³ · 2 g = 0.048 kg.
  ASSERT_OK(mass->put_Volume(5));
  EXPECT_THAT(Get(mass, &MassProperties::get_Mass), Near(0.048));

  ASSERT_OK(mass->put_QuantityValues(VARIANT_TRUE));
  ASSERT_OK(mass->put_IncludeCosmetic(VARIANT_TRUE));
  // The quantity multiplies the block but not the cosmetics: three times 0.048 kg, plus 1 cm³ at
  // density 2, which is 0.002 kg. The area follows the same rule.
  EXPECT_THAT(Get(mass, &MassProperties::get_Mass), Near(3 * 0.048 + 0.002));
  EXPECT_THAT(Get(mass, &MassProperties::get_Area), Near(3 * 52 + 8));
  // The overridden 5 is not multiplied by the quantity, but the cosmetic volume is still added to
  // it.
  EXPECT_THAT(Get(mass, &MassProperties::get_Volume), Near(5 + 1));

  // A part refuses to read the setting as well as to write it. The text checked is that of the
  // last call, the write.
  EXPECT_HR(Try(mass_, &MassProperties::get_QuantityValues), E_FAIL);
  EXPECT_HR(mass_->put_QuantityValues(VARIANT_TRUE), E_FAIL);
  EXPECT_EQ(ErrorInfoDescription(),
            L"MassProperties.QuantityValues failed: only an assembly counts "
            L"its occurrences by quantity");
}

// An empty part has a true volume of 0 but no centre, since there is no mass to divide by. A
// drawing has no volume at all, which is a failure and not a 0.
TEST_F(MassPropertiesTest, FailsRatherThanMakeUpANumber) {
  const auto ofNothing = MassOf(NewPart());
  EXPECT_EQ(Get(ofNothing, &MassProperties::get_Volume), 0);
  EXPECT_HR(Try(ofNothing, &MassProperties::get_CenterOfMass), E_FAIL);
  EXPECT_HR(Try(MassOf(NewDrawing()), &MassProperties::get_Volume), E_FAIL);

  // A body without a shape makes the sums unknown; counting it as 0 would pass for a real result.
  part_.Edit([&] { block_->SetShape(std::nullopt); });
  EXPECT_HR(Try(mass_, &MassProperties::get_Volume), E_FAIL);
  EXPECT_HR(Try(mass_, &MassProperties::get_Area), E_FAIL);
  // An overridden mass needs no geometry and can be read, but it cannot supply the missing centre.
  ASSERT_OK(mass_->put_Mass(3));
  EXPECT_EQ(Get(mass_, &MassProperties::get_Mass), 3);
  EXPECT_HR(Try(mass_, &MassProperties::get_CenterOfMass), E_FAIL);
}

// The moments are summed about the origin: a block placed so far away that they overflow tells
// its volume, but neither its moments nor, where its first moments overflow too, its centre, and
// each says why, with the code of a measure that is not available.
TEST_F(MassPropertiesTest, AMassWhoseMomentsOverflowSaysSo) {
  const std::wstring kFar =
      L" failed: the mass lies so far from the origin that its moments are "
      L"beyond the largest number, so ";
  const std::wstring kNoCentre = kFar + L"its centre cannot be computed";
  const std::wstring kNoMoments = kFar + L"they cannot be computed";
  // The members take different numbers of arguments; wrapping each in a function of one signature
  // lets a single loop check them all.
  struct Member {
    const wchar_t* name;
    std::function<HRESULT(MassProperties*)> call;
  };
  const Member members[] = {
      {L"CenterOfMass",
       [](MassProperties* mass) {
         CComPtr<Point> centre;
         return mass->get_CenterOfMass(&centre);
       }},
      {L"XYZMomentsOfInertia",
       [](MassProperties* mass) {
         double xx, yy, zz, xy, yz, xz;
         return mass->XYZMomentsOfInertia(&xx, &yy, &zz, &xy, &yz, &xz);
       }},
      {L"PrincipalMomentsOfInertia",
       [](MassProperties* mass) {
         ZmGeVector3d values;
         return mass->PrincipalMomentsOfInertia(&values.x, &values.y, &values.z);
       }},
      {L"RadiusOfGyration",
       [](MassProperties* mass) {
         ZmGeVector3d values;
         return mass->RadiusOfGyration(&values.x, &values.y, &values.z);
       }},
      {L"PrincipalAxes",
       [](MassProperties* mass) {
         ZmGeVector3d values;
         return mass->PrincipalAxes(&values.x, &values.y, &values.z);
       }},
  };
  // At 1E160 only the squares overflow; at 1E308 the first moments as well.
  for (const double x : {1e160, 1e308}) {
    const TestDocument assembly = NewAssembly();
    assembly.Place(part_, x, 0, 0);
    const auto mass = MassOf(assembly);
    EXPECT_THAT(Get(mass, &MassProperties::get_Volume), Near(24)) << x;
    for (const Member& member : members) {
      // Only the nearer placement still knows its centre, and the bound of 1E300 lies between the
      // two. Comparing with a std::wstring compares the text, not the pointers.
      const bool centreKnown = x < 1e300 && member.name == std::wstring(L"CenterOfMass");
      const HRESULT result = member.call(mass);
      if (centreKnown) {
        EXPECT_OK(result);
        continue;
      }
      EXPECT_HR(result, E_FAIL) << x;
      // Read straight after the failing call, before another call can replace the error text.
      EXPECT_EQ(ErrorInfoDescription(),
                L"MassProperties." + std::wstring(member.name) +
                    (member.name == std::wstring(L"CenterOfMass") ? kNoCentre : kNoMoments));
    }
  }
}

TEST_F(MassPropertiesTest, ReportsTheAccuracyOfCachedResultsOnly) {
  EXPECT_EQ(Get(mass_, &MassProperties::get_Accuracy), kLowMassAccuracy);
  EXPECT_HR(mass_->put_Accuracy(kUnknownMassAccuracy), E_INVALIDARG);
  EXPECT_HR(mass_->get_CacheResults(nullptr), E_FAIL);

  // With caching off, even a successful reading leaves the achieved accuracy unknown.
  ASSERT_OK(mass_->put_CacheResults(VARIANT_FALSE));
  ASSERT_OK(Try(mass_, &MassProperties::get_Volume));
  EXPECT_EQ(Get(mass_, &MassProperties::get_AchievedAccuracy), kUnknownMassAccuracy);

  ASSERT_OK(mass_->put_CacheResults(VARIANT_TRUE));
  ASSERT_OK(mass_->put_Accuracy(kHighMassAccuracy));
  // The precision that high accuracy requires is the yardstick for the cases below. The bound is
  // exclusive: half of it achieves high, but exactly that much only medium.
  const double high = Get(mass_, &MassProperties::get_RequiredPrecision);
  for (const auto& [precision, achieved] : {std::pair(0.0, kVeryHighMassAccuracy),
                                            {high / 2, kHighMassAccuracy},
                                            {high, kMediumMassAccuracy},
                                            {0.5, kLowMassAccuracy}}) {
    // Works on a copy, since a shape takes effect only when it is set on the body within an edit.
    MIxShape shape = *block_->GetShape();
    shape.SetPrecision(precision);
    part_.Edit([&] { block_->SetShape(shape); });
    // The edit has dropped the cached result, so the accuracy is unknown until GetPrecisions
    // measures again. Swapping these readings would hide that.
    EXPECT_EQ(Get(mass_, &MassProperties::get_AchievedAccuracy), kUnknownMassAccuracy);
    double area = 0;
    EXPECT_EQ(Get(mass_, &MassProperties::GetPrecisions, &area), precision);
    EXPECT_EQ(Get(mass_, &MassProperties::get_AchievedAccuracy), achieved);
  }
}

// Achieves a coarse area, whatever is asked of it.
struct CoarseService : IFxMassProp {
  // Tells whether a result is held; the test turns the flag off to play a lost cache.
  bool IsAvailable(const MIxMassPropRequestor&) const override { return cached; }
  // Notes each precision asked for, in order, which is what the test compares.
  MIxMassPropState Calculate(const MIxMassPropRequestor& request) override {
    asked.push_back(request.areaPrecision);
    return {.areaPrecision = 0.25};
  }

  bool cached = true;
  std::vector<double> asked;
};

// Once 0.25 is known to be the best on offer, asking for the finer precision again would calculate
// in vain, so the second request asks for 0.25. Setting the accuracy or losing the cached result
// brings back the required precision.
TEST_F(MassPropertiesTest, AsksForACoarsePrecisionAgainWhileItIsCached) {
  const auto service = std::make_shared<CoarseService>();
  part_.Database().Interfaces().Add<IFxMassProp>(service);
  // Read at the default accuracy, which is low, so setting low accuracy later leaves this number
  // as it is and only starts the asking anew.
  const double required = Get(mass_, &MassProperties::get_RequiredPrecision);
  const auto compute = [&] { ASSERT_OK(Try(mass_, &MassProperties::get_Area)); };

  compute();
  compute();
  ASSERT_OK(mass_->put_Accuracy(kLowMassAccuracy));
  compute();
  service->cached = false;
  compute();

  EXPECT_THAT(service->asked, ElementsAre(required, 0.25, required, required));
}

}  // namespace
