#include "compmodel/finish.h"
#include "features/feature_test.h"
#include "idl/features/finish/finish.h"
#include "platform/atl/com_safe_array.h"

namespace {

// A 2 x 3 x 4 block B with its top face T, reached as a script reaches them, in a part whose
// finish environment is on.
class FinishTest : public FeaturePartTest {
 protected:
  Late Finishes() const { return features_(L"FinishFeatures"); }
  Late Body() const { return Late(ObjectOf<IDispatch>(part_, block_->GetEntity())); }
  Late Face(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[index]));
  }
  Late Top() const { return Face(1); }

  static bool Holds(const Late& collection, const Late& object) {
    const LONG count = collection(L"Count").Integer();
    for (LONG index = 1; index <= count; ++index) {
      if (IsSameObject(collection(L"Item", index).Object(), object.Object())) {
        return true;
      }
    }
    return false;
  }

  static bool IsDisabled(const Late& definition, const wchar_t* name) {
    return definition(L"IsPropertyDisabled", name).Flag();
  }

  Late Zinc() const {
    return Finishes()(L"CreateDefinition", Collection({Body()}), LONG{kMaterialCoatingFinishType},
                      L"Zinc Plating", CComVariant::Missing());
  }

  static CComVariant Names(std::initializer_list<const wchar_t*> names) {
    CComSafeArray<BSTR> array(static_cast<ULONG>(names.size()));
    ULONG index = 0;
    for (const wchar_t* name : names) {
      array[index++] = CComBSTR(name).Detach();
    }
    return CComVariant(static_cast<SAFEARRAY*>(array));
  }

  RDxBody* const block_ = AddBlock(part_, 2, 3, 4);
};

}  // namespace

// The first client's road: a coating from the library, changed to a heat treatment with the top
// left out, refused while the environment is off, deleted and brought back.
TEST_F(FinishTest, AZincCoatingBecomesACaseHardeningWithTheTopLeftOut) {
  EXPECT_EQ(Finishes()(L"Type").Integer(), kFinishFeaturesObject);
  EXPECT_HR(Finishes()(L"CreateDefinition", Collection({Body()}), LONG{kMaterialCoatingFinishType},
                       CComVariant::Missing(), CComVariant::Missing())
                .Result(),
            E_INVALIDARG);

  const Late zinc = Zinc();
  ASSERT_OK(zinc.Result());
  EXPECT_EQ(zinc(L"Type").Integer(), kFinishDefinitionObject);
  EXPECT_EQ(zinc(L"Thickness").Text(), L"0.008 mm");
  EXPECT_TRUE(IsDisabled(zinc, L"Depth"));
  EXPECT_EQ(zinc(L"Appearance")(L"Name").Text(), L"Zinc");

  const Late copy = zinc(L"Copy");
  EXPECT_EQ(copy(L"ProcessName").Text(), L"Zinc Plating");
  EXPECT_EQ(copy(L"FinishType").Integer(), kMaterialCoatingFinishType);
  EXPECT_EQ(copy(L"Thickness").Text(), L"0.008 mm");

  const Late finish = Finishes()(L"Add", zinc);
  ASSERT_OK(finish.Result());
  EXPECT_EQ(finish(L"Type").Integer(), kFinishFeatureObject);
  EXPECT_EQ(finish(L"Name").Text(), L"Finish1");
  EXPECT_EQ(Finishes()(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
  EXPECT_TRUE(IsSameObject(Finishes()(L"Item", 1).Object(), finish.Object()));

  const Late definition = finish(L"Definition");
  EXPECT_TRUE(IsSameObject(finish(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(Holds(definition(L"Objects"), Body()));
  EXPECT_EQ(definition(L"Thickness").Text(), L"0.008 mm");
  ASSERT_OK(definition.Put(L"ExcludedFaces", Collection({Top()})));
  EXPECT_TRUE(Holds(definition(L"ExcludedFaces"), Top()));
  EXPECT_EQ(definition(L"Faces")(L"Count").Integer(), 0);

  ASSERT_OK(definition.Put(L"FinishType", LONG{kHeatTreatmentFinishType}));
  EXPECT_EQ(definition(L"ProcessName").Text(), L"Case Hardening");
  EXPECT_TRUE(IsDisabled(definition, L"Thickness"));
  EXPECT_EQ(definition(L"Hardness").Text(), L"600 HV");
  EXPECT_EQ(definition(L"Depth").Text(), L"0.500 mm");
  EXPECT_TRUE(Holds(definition(L"ExcludedFaces"), Top()));

  ASSERT_OK(definition(L"SetPropertiesDisabled", Names({L"Hardness"}), VARIANT_TRUE).Result());
  EXPECT_HR(definition(L"Hardness").Result(), E_FAIL);
  const Late hardened = definition(L"Copy");
  EXPECT_TRUE(IsDisabled(hardened, L"Hardness"));
  EXPECT_EQ(hardened(L"ProcessName").Text(), L"Case Hardening");
  EXPECT_EQ(hardened(L"Depth").Text(), L"0.500 mm");

  ASSERT_OK(Part().Put(L"FinishEnvironment", VARIANT_FALSE));
  EXPECT_HR(definition(L"Objects").Result(), E_ACCESSDENIED);
  EXPECT_HR(definition(L"Copy").Result(), E_ACCESSDENIED);
  EXPECT_HR(finish(L"Faces").Result(), E_ACCESSDENIED);
  EXPECT_OK(definition.Put(L"ProcessName", L"Nitriding"));
  ASSERT_OK(Part().Put(L"FinishEnvironment", VARIANT_TRUE));
  EXPECT_EQ(definition(L"Depth").Text(), L"0.200 mm");

  ASSERT_OK(
      finish(L"ApplyThreeFlagOperation", VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE).Result());
  EXPECT_EQ(Finishes()(L"Count").Integer(), 0);
  EXPECT_HR(finish(L"Name").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Finishes()(L"Count").Integer(), 1);
  EXPECT_OK(finish(L"Name").Result());
  EXPECT_EQ(definition(L"ProcessName").Text(), L"Nitriding");
}

// Seen through an occurrence, a finish names its proxy, and reads the same state.
TEST_F(FinishTest, AFinishSeenThroughAnOccurrenceIsItsProxy) {
  const Late finish = Finishes()(L"Add", Zinc());
  ASSERT_OK(finish.Result());
  EXPECT_FALSE(As<FinishFeatureProxy>(finish.Object()));
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late seen(ProxyOf<IDispatch>(finish.Object(), occurrence));
  ASSERT_TRUE(As<FinishFeatureProxy>(seen.Object()));
  EXPECT_EQ(seen(L"Type").Integer(), kFinishFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(seen(L"NativeObject").Object(), finish.Object()));
  EXPECT_EQ(seen(L"Definition")(L"ProcessName").Text(), L"Zinc Plating");
  EXPECT_EQ(seen(L"Name").Text(), finish(L"Name").Text());
  EXPECT_FALSE(seen(L"Adaptive").Flag());
}

// What a new definition refuses, and what it takes when it is given less.
TEST_F(FinishTest, NewDefinitionsCheckTheirObjectsAndFillWhatIsLeftOut) {
  const Late plain =
      Finishes()(L"CreateDefinition", Collection({Body()}), LONG{kAppearanceFinishType},
                 CComVariant::Missing(), CComVariant::Missing());
  ASSERT_OK(plain.Result());
  EXPECT_EQ(plain(L"Appearance")(L"Name").Text(), L"Default");
  EXPECT_EQ(plain(L"ProcessName").Text(), L"");
  EXPECT_EQ(plain(L"Hardness").Value().vt, VT_EMPTY);

  EXPECT_HR(Finishes()(L"CreateDefinition", Collection({Body()}), LONG{kMaterialCoatingFinishType},
                       L"Gilding", CComVariant::Missing())
                .Result(),
            E_FAIL);
  EXPECT_HR(Finishes()(L"CreateDefinition", Collection({Body()}), LONG{0x1E806}, L"Zinc Plating",
                       CComVariant::Missing())
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(Finishes()(L"CreateDefinition", Collection({Body(), Top()}),
                       LONG{kMaterialCoatingFinishType}, L"Zinc Plating", CComVariant::Missing())
                .Result(),
            E_INVALIDARG);
  // A body given twice is covered once.
  const Late twice =
      Finishes()(L"Add", Finishes()(L"CreateDefinition", Collection({Body(), Body()}),
                                    LONG{kMaterialCoatingFinishType}, L"Zinc Plating",
                                    CComVariant::Missing()));
  EXPECT_EQ(twice(L"Definition")(L"Objects")(L"Count").Integer(), 1);

  // An excluded face must lie on a covered body, and not be covered on its own.
  const Late withTop = Finishes()(L"CreateDefinitionWithExcludedFaces", Collection({Body()}),
                                  Collection({Top()}), LONG{kMaterialCoatingFinishType},
                                  L"Zinc Plating", CComVariant::Missing(), CComVariant::Missing());
  ASSERT_OK(withTop.Result());
  EXPECT_TRUE(Holds(withTop(L"ExcludedFaces"), Top()));
  EXPECT_HR(Finishes()(L"CreateDefinitionWithExcludedFaces", Collection({Face(2)}),
                       Collection({Top()}), LONG{kMaterialCoatingFinishType}, L"Zinc Plating",
                       CComVariant::Missing(), CComVariant::Missing())
                .Result(),
            E_INVALIDARG);

  // A face alone is finished on its own.
  const Late side = Finishes()(L"CreateDefinition", Collection({Face(2)}),
                               LONG{kPaintColorFinishType}, L"Enamel", CComVariant::Missing());
  ASSERT_OK(side.Result());
  EXPECT_EQ(side(L"Faces")(L"Count").Integer(), 1);
  EXPECT_EQ(side(L"Thickness").Text(), L"0.04 mm");
}

// The transient's own rules: its copy holds every value, a refused process name leaves it as it
// was, and a property that it disables has no value.
TEST_F(FinishTest, ADefinitionToComeKeepsWhatItHeldWhenRefused) {
  const Late zinc = Zinc();
  ASSERT_OK(zinc.Put(L"Comment", L"Outdoor use"));
  ASSERT_OK(zinc.Put(L"Thickness", L"0.01 mm"));
  const Late copy = zinc(L"Copy");
  EXPECT_EQ(copy(L"Comment").Text(), L"Outdoor use");
  EXPECT_EQ(copy(L"Thickness").Text(), L"0.01 mm");
  EXPECT_EQ(copy(L"Appearance")(L"Name").Text(), L"Zinc");

  EXPECT_HR(zinc.Put(L"ProcessName", L"Gilding"), E_FAIL);
  EXPECT_EQ(zinc(L"ProcessName").Text(), L"Zinc Plating");
  EXPECT_EQ(zinc(L"FinishType").Integer(), kMaterialCoatingFinishType);
  EXPECT_EQ(zinc(L"Thickness").Text(), L"0.01 mm");

  EXPECT_HR(zinc(L"SetPropertiesDisabled", Names({L"Comment", L"Colour"}), VARIANT_TRUE).Result(),
            E_FAIL);
  EXPECT_TRUE(IsDisabled(zinc, L"Comment"));
  EXPECT_HR(zinc(L"Comment").Result(), E_FAIL);
  EXPECT_HR(zinc.Put(L"Thickness", L"3 deg"), E_INVALIDARG);

  // With no appearance, the finish is made without one.
  ASSERT_OK(zinc.Put(L"Appearance", CComVariant(static_cast<IDispatch*>(nullptr))));
  const Late finish = Finishes()(L"Add", zinc);
  ASSERT_OK(finish.Result());
  EXPECT_TRUE(IsDisabled(finish(L"Definition"), L"Appearance"));
  EXPECT_TRUE(IsDisabled(finish(L"Definition"), L"Comment"));
  EXPECT_EQ(finish(L"Definition")(L"Thickness").Text(), L"0.010 mm");
  EXPECT_HR(Finishes()(L"Add", finish(L"Definition")).Result(), E_FAIL);
}

// Edits of a live finish: each is one step to undo, an unchanged value makes none, and a value that
// the host refuses changes nothing.
TEST_F(FinishTest, EditsOfAFinishAreStepsOfItsOwn) {
  const Late finish = Finishes()(L"Add", Zinc());
  const Late definition = finish(L"Definition");
  const RDxNode* node = NodeOf<RDxNode>(finish.Object());
  ASSERT_TRUE(node);

  ASSERT_OK(definition.Put(L"Description", L"Bright zinc"));
  EXPECT_EQ(definition(L"Description").Text(), L"Bright zinc");
  EXPECT_OK(definition.Put(L"Description", L"Bright zinc"));
  EXPECT_HR(definition.Put(L"Comment", L"Outdoor"), E_FAIL);
  ASSERT_OK(definition.Put(L"Thickness", 2.5));
  EXPECT_EQ(definition(L"Thickness").Text(), L"2.500 mm");
  EXPECT_HR(definition.Put(L"Thickness", L"2 deg"), E_INVALIDARG);

  ASSERT_OK(finish.Put(L"Name", L"Plating"));
  EXPECT_EQ(finish(L"Name").Text(), L"Plating");
  EXPECT_HR(finish.Put(L"Name", L""), E_INVALIDARG);
  ASSERT_OK(finish.Put(L"Suppressed", VARIANT_TRUE));
  EXPECT_TRUE(finish(L"Suppressed").Flag());
  EXPECT_EQ(finish(L"HealthStatus").Integer(), kSuppressedHealth);

  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(finish(L"Suppressed").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_NE(finish(L"Name").Text(), L"Plating");
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(definition(L"Thickness").Text(), L"0.008 mm");
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(definition(L"Description").Text(), L"Electroplated zinc");

  const Late parameters = finish(L"Parameters");
  EXPECT_EQ(parameters(L"Count").Integer(), 1);
  EXPECT_HR(finish(L"RangeBox").Result(), E_NOTIMPL);
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), finish.Object()));
}

// Replacing the objects keeps the excluded faces whose bodies stay; the faces alone drop them.
TEST_F(FinishTest, ReplacedObjectsKeepOnlyTheExclusionsThatStillApply) {
  const Late finish = Finishes()(
      L"Add", Finishes()(L"CreateDefinitionWithExcludedFaces", Collection({Body()}),
                         Collection({Top()}), LONG{kMaterialCoatingFinishType}, L"Zinc Plating",
                         CComVariant::Missing(), CComVariant::Missing()));
  const Late definition = finish(L"Definition");
  ASSERT_OK(definition.Put(L"Objects", Collection({Body()})));
  EXPECT_TRUE(Holds(definition(L"ExcludedFaces"), Top()));
  EXPECT_HR(definition.Put(L"ExcludedFaces", Collection({Body()})), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"Faces", Collection({Face(2), Face(3)})));
  EXPECT_EQ(definition(L"Objects")(L"Count").Integer(), 2);
  EXPECT_EQ(definition(L"ExcludedFaces")(L"Count").Integer(), 0);
  EXPECT_EQ(finish(L"Faces")(L"Count").Integer(), 2);
  EXPECT_HR(definition.Put(L"ExcludedFaces", Collection({Top()})), E_INVALIDARG);
}

// A definition applied to a finish replaces all that it holds; a list that is no list of names is
// refused.
TEST_F(FinishTest, AFinishTakesAnotherDefinitionWhole) {
  const Late finish = Finishes()(L"Add", Zinc());
  ASSERT_OK(finish.Result());
  EXPECT_TRUE(
      IsSameObject(Finishes()(L"Item", finish(L"Name").Text().c_str()).Object(), finish.Object()));
  const Late paint =
      Finishes()(L"CreateDefinition", Collection({Face(2)}), LONG{kPaintColorFinishType},
                 L"Powder Coat", CComVariant::Missing());
  ASSERT_OK(finish.Put(L"Definition", paint));
  const Late definition = finish(L"Definition");
  EXPECT_EQ(definition(L"ProcessName").Text(), L"Powder Coat");
  EXPECT_EQ(definition(L"FinishType").Integer(), kPaintColorFinishType);
  EXPECT_EQ(definition(L"ShortDescription").Text(), L"PC");
  EXPECT_EQ(definition(L"Objects")(L"Count").Integer(), 1);
  EXPECT_EQ(finish(L"Faces")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"Appearance")(L"Name").Text(), L"Powder Coat Black");

  // Late binding turns numbers into texts; bound early, they are refused.
  CComSafeArray<LONG> numbers(1);
  EXPECT_HR(definition.As<FinishDefinition>()->SetPropertiesDisabled(numbers, VARIANT_TRUE),
            E_INVALIDARG);
  EXPECT_HR(definition(L"IsPropertyDisabled", L"Colour").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(definition(L"ProcessName").Text(), L"Zinc Plating");
}

// A property enabled on a finish of no library type is held, empty until it is given a value.
TEST_F(FinishTest, AnEnabledPropertyOfAPlainFinishIsHeldEmpty) {
  const Late finish = Finishes()(
      L"Add", Finishes()(L"CreateDefinition", Collection({Body()}), LONG{kAppearanceFinishType},
                         CComVariant::Missing(), CComVariant::Missing()));
  ASSERT_OK(finish.Result());
  const Late definition = finish(L"Definition");
  EXPECT_EQ(definition(L"Appearance")(L"Name").Text(), L"Default");
  EXPECT_HR(definition(L"ProcessName").Result(), E_FAIL);
  ASSERT_OK(definition(L"SetPropertiesDisabled", Names({L"Comment"}), VARIANT_TRUE).Result());
  EXPECT_HR(definition.Put(L"Comment", L"Matt"), E_FAIL);
  ASSERT_OK(definition(L"SetPropertiesDisabled", Names({L"Comment"}), VARIANT_FALSE).Result());
  EXPECT_FALSE(IsDisabled(definition, L"Comment"));
  ASSERT_OK(definition.Put(L"Comment", L"Matt"));
  EXPECT_EQ(definition(L"Comment").Text(), L"Matt");
}
