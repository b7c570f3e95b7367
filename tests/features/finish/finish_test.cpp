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
