/*
 * Checks the document's private sheet-metal factory: which objects it hands out, what it answers
 * to null arguments and how it keeps a host. Objects from the factory are compared by identity
 * with those reached through the part's script interface, so an equal but separate wrapper would
 * fail. The last test changes the model's settings inside an edit and then asks the factory which
 * unfold method is active.
 */
#include "apikit/sheet_metal_factory.h"
#include "features/sheetmetal/sheet_face_test.h"
#include "idl/features/sheetmetal/aside.h"
#include "idl/features/sheetmetal/styles.h"
#include "sheetmodel/parent_features.h"
#include "sheetmodel/styles.h"

namespace {

// The sheet-metal service object of a new sheet-metal part with a face, as the host and the
// library's objects reach it.
class SheetMetalPrivateFactoryTest : public SheetFaceTest {
 protected:
  // Asks the document's factory anew on each call, which lets a test compare two answers. A
  // function that returns a value cannot use a fatal assertion, so a failure is only recorded here
  // and the caller may get a null pointer.
  CComPtr<_IKxSheetMetalPvtFactory> SheetMetal() const {
    CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
    EXPECT_OK(document_.Factory()->CreateSheetMetalPvtFactory(&sheetMetal));
    return sheetMetal;
  }
};

TEST_F(SheetMetalPrivateFactoryTest, OneFactoryKeepsOneOfEachCollection) {
  const CComPtr<_IKxSheetMetalPvtFactory> sheetMetal = SheetMetal();
  ASSERT_TRUE(sheetMetal);
  // A second request gives the same object, so what one caller sets on it, such as the host, is
  // there for the next caller too.
  EXPECT_TRUE(IsSameObject(sheetMetal, SheetMetal()));

  CComPtr<SheetMetalStyles> styles, again;
  ASSERT_OK(sheetMetal->GetSheetMetalStyles(&styles));
  ASSERT_OK(sheetMetal->GetSheetMetalStyles(&again));
  EXPECT_TRUE(IsSameObject(styles, again));
  EXPECT_TRUE(IsSameObject(styles, part_(L"SheetMetalStyles").Object()));
  CComPtr<UnfoldMethods> methods;
  ASSERT_OK(sheetMetal->GetUnfoldMethods(&methods));
  EXPECT_TRUE(IsSameObject(methods, part_(L"UnfoldMethods").Object()));
  CComPtr<ASideDefinitions> asides;
  ASSERT_OK(sheetMetal->GetASideDefinitions(&asides));
  EXPECT_TRUE(IsSameObject(asides, part_(L"ASideDefinitions").Object()));

  EXPECT_EQ(sheetMetal->GetSheetMetalStyles(nullptr), E_INVALIDARG);
  EXPECT_EQ(sheetMetal->GetActiveUnfoldMethod(nullptr), E_INVALIDARG);
  // The calls with this pointer and with the style below pass a good place for the result, so
  // their refusal is due to the null model object.
  CComPtr<UnfoldMethod> method;
  EXPECT_EQ(sheetMetal->GetUnfoldMethodOfState(nullptr, KX_IID_AND_OUT(&method)), E_INVALIDARG);
  CComPtr<SheetMetalStyle> style;
  EXPECT_EQ(sheetMetal->GetFeatureSheetMetalStyle(nullptr, &style), E_INVALIDARG);
  EXPECT_EQ(sheetMetal->GetBodySheetMetalStyle(nullptr, &style), E_INVALIDARG);
  EXPECT_EQ(sheetMetal->GetASideDefinitionObject(nullptr, nullptr), E_INVALIDARG);
}

TEST_F(SheetMetalPrivateFactoryTest, HostIsAskedOnlyOnceItIsSet) {
  const CComPtr<_IKxSheetMetalPvtFactory> sheetMetal = SheetMetal();
  CComPtr<IUnknown> host;
  // The request itself is well formed, so E_FAIL stands for a host not yet set. Leaving out the
  // place for the result is a different error, E_INVALIDARG.
  EXPECT_EQ(sheetMetal->QueryHost(KX_IID_AND_OUT(&host)), E_FAIL);
  EXPECT_FALSE(host);
  EXPECT_EQ(sheetMetal->QueryHost(IidOf<IUnknown>(), nullptr), E_INVALIDARG);
  EXPECT_EQ(sheetMetal->SetHost(nullptr), E_INVALIDARG);

  // Once set, the host is asked as by QueryInterface: an interface it has gives the same object,
  // and one it lacks gives E_NOINTERFACE, which a caller can tell from the E_FAIL of a host not
  // set.
  ASSERT_OK(sheetMetal->SetHost(document_.Script()));
  CComPtr<HostDocument> asked;
  ASSERT_OK(sheetMetal->QueryHost(KX_IID_AND_OUT(&asked)));
  EXPECT_TRUE(IsSameObject(asked, document_.Script()));
  CComPtr<SheetMetalStyles> refused;
  EXPECT_EQ(sheetMetal->QueryHost(KX_IID_AND_OUT(&refused)), E_NOINTERFACE);
}

// A feature or body without a style of its own has the active one; the part unfolds by the
// active style's method, whatever method the settings keep of their own.
TEST_F(SheetMetalPrivateFactoryTest, StylesAndMethodsFollowThePartsSettings) {
  const CComPtr<_IKxSheetMetalPvtFactory> sheetMetal = SheetMetal();
  // The factory's style calls take features and bodies of the model, not API objects, so the test
  // goes from the face to its node and plate.
  const auto* face = NodeOf<MBxFaceFeature>(face_.Object());
  ASSERT_TRUE(face && face->GetPlate());
  CComPtr<SheetMetalStyle> active, ofFeature, ofBody;
  ASSERT_OK(sheetMetal->GetActiveSheetMetalStyle(&active));
  EXPECT_TRUE(IsSameObject(active, part_(L"ActiveSheetMetalStyle").Object()));
  ASSERT_OK(sheetMetal->GetFeatureSheetMetalStyle(face->GetPlate(), &ofFeature));
  EXPECT_TRUE(IsSameObject(ofFeature, active));
  ASSERT_OK(sheetMetal->GetBodySheetMetalStyle(face->GetPlate()->GetOutputBody(), &ofBody));
  EXPECT_TRUE(IsSameObject(ofBody, active));

  const Late other = part_(L"UnfoldMethods")(L"AddCustomEquationUnfoldMethod", L"Eq");
  auto* own = NodeOf<MBxSheetMetalUnfoldStyle>(other.Object());
  MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(document_.Fragment());
  // The flag that makes the part use the rule style's unfold method has to be on. With it off, the
  // method set below could rightly become the active one and the comparison would show nothing.
  ASSERT_TRUE(own && settings && settings->UseRuleStyleUnfoldStyle());
  document_.Edit([&] { settings->SetSheetMetalUnfoldStyle(own); });
  CComPtr<UnfoldMethod> method;
  ASSERT_OK(sheetMetal->GetActiveUnfoldMethod(&method));
  // The settings now hold two candidates, the method of the active style and `other`. The first
  // comparison shows which one wins, the second that the two really differ.
  EXPECT_TRUE(IsSameObject(method, Late(active)(L"UnfoldMethod").Object()));
  EXPECT_FALSE(IsSameObject(method, other.Object()));

  // A style object of each kind; a material is neither.
  CComPtr<UnfoldMethod> byStyle;
  ASSERT_OK(sheetMetal->GetStyleObject(own, KX_IID_AND_OUT(&byStyle)));
  EXPECT_TRUE(IsSameObject(byStyle, other.Object()));
  CComPtr<SheetMetalStyle> rule;
  ASSERT_OK(sheetMetal->GetStyleObject(settings->GetSheetMetalRuleStyle(), KX_IID_AND_OUT(&rule)));
  EXPECT_TRUE(IsSameObject(rule, active));
  // The material is taken from the rule style itself, so it is a real style node of this part. The
  // factory still has no style object for it: the call fails and leaves the pointer null.
  MBxMaterialStyle* material = settings->GetSheetMetalRuleStyle()->GetMaterialStyle();
  ASSERT_TRUE(material);
  CComPtr<IDispatch> none;
  EXPECT_EQ(sheetMetal->GetStyleObject(material, KX_IID_AND_OUT(&none)), E_FAIL);
  EXPECT_FALSE(none);
}

}  // namespace
