/*
 * Tests the styles and unfold methods of a sheet-metal part, and the library that styles are saved
 * to, mainly through script calls by name. A test starts from the new part of the fixture, changes
 * a style or method, and checks the error code of what is refused along with the values that must
 * have stayed. Volumes stand in for thickness where a face is built, and undo shows what counted
 * as a step. Where scripting does not reach, a test goes to the typed interfaces or to the stored
 * nodes.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "apikit/keys.h"
#include "apikit/reference_key.h"
#include "apikit/sheet_metal_factory.h"
#include "features/feature_test.h"
#include "idl/appearances.h"
#include "idl/features/sheetmetal/styles.h"
#include "idl/mass.h"
#include "platform/text.h"
#include "sheetmodel/styles.h"
#include "support/points.h"

namespace {

// A new sheet-metal part, whose style makes sheet of 1 mm with a bend radius of 1 mm, unfolded
// by a K-factor of 0.44.
class SheetMetalStylesTest : public HostTest {
 protected:
  Late Styles() const { return part_(L"SheetMetalStyles"); }
  Late Methods() const { return part_(L"UnfoldMethods"); }
  // Asked of the part at each use and not kept, so it gives the style that is active now, even
  // after another was activated or a step undone.
  Late Active() const { return part_(L"ActiveSheetMetalStyle"); }

  // A face of a 10 by 5 cm rectangle, its corner at x on the X axis.
  Late AddFace(double x = 0) const {
    // Each face has a sketch of its own. With x = 20 the plate runs from 20 to 30, clear of the
    // one from 0 to 10.
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", x, 0.0),
                           Late(host_)(L"Point2d", x + 10, 5.0));
    const Late faces = part_(L"PartFeatures")(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  }

  // In cubic centimetres: the 10 by 5 plate in sheet of 1 mm has 10 * 5 * 0.1 = 5.
  double Volume() const { return part_(L"MassProperties")(L"Volume").Number(); }

  // GoogleTest builds the fixture anew for each test, so edits and undo steps of one test are not
  // seen by the next.
  const Late part_ = Late(host_)(L"NewSheetMetalPart");
};

TEST_F(SheetMetalStylesTest, PartStartsWithOneStyleAndOneUnfoldMethod) {
  EXPECT_EQ(Styles()(L"Type").Integer(), kSheetMetalStylesObject);
  EXPECT_EQ(Styles()(L"Count").Integer(), 1);
  // Found by place, by name and as the active one, the style must be one and the same object.
  EXPECT_TRUE(IsSameObject(Styles()(L"Item", 1).Object(), Active().Object()));
  EXPECT_TRUE(IsSameObject(Styles()(L"Item", L"Default").Object(), Active().Object()));
  // Places count from 1, so 0 and 2 are both outside a count of 1. They give E_INVALIDARG, as does
  // an empty name, while a name that no style has gives E_FAIL.
  EXPECT_EQ(Styles()(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_EQ(Styles()(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_EQ(Styles()(L"Item", L"None").Result(), E_FAIL);
  EXPECT_EQ(Styles()(L"Item", L"").Result(), E_INVALIDARG);

  EXPECT_EQ(Active()(L"Type").Integer(), kSheetMetalStyleObject);
  EXPECT_EQ(Active()(L"StyleType").Integer(), kSheetMetalStyleType);
  EXPECT_EQ(Active()(L"Thickness").Text(), L"1 mm");
  EXPECT_EQ(Active()(L"BendRadius").Text(), L"1 mm");
  EXPECT_EQ(Active()(L"StyleLocation").Integer(), kLocalStyleLocation);
  EXPECT_TRUE(Active()(L"InUse").Flag());
  EXPECT_TRUE(Active()(L"UpToDate").Flag());
  // The two reserved members refuse in different ways, so their codes must not be merged: E_FAIL
  // for one, E_NOTIMPL for the other.
  EXPECT_EQ(Active()(L"Reserved").Result(), E_FAIL);
  EXPECT_EQ(Active()(L"ReservedMethod").Result(), E_NOTIMPL);
  EXPECT_TRUE(IsSameObject(Active()(L"Parent").Object(), Styles().Object()));

  const Late method = part_(L"ActiveUnfoldMethod");
  EXPECT_EQ(method(L"Type").Integer(), kUnfoldMethodObject);
  EXPECT_EQ(method(L"StyleType").Integer(), kUnfoldMethodStyleType);
  EXPECT_EQ(method(L"UnfoldMethodType").Integer(), kLinearUnfoldMethod);
  EXPECT_EQ(method(L"KFactor").Text(), L"0.44");
  // The part, the style and the collection all have to lead to the same method object.
  EXPECT_TRUE(IsSameObject(Active()(L"UnfoldMethod").Object(), method.Object()));
  EXPECT_TRUE(IsSameObject(Methods()(L"Item", 1).Object(), method.Object()));
  EXPECT_EQ(Methods()(L"Type").Integer(), kUnfoldMethodsObject);
}

// A style of either kind has a key, but no transient key or revision, and its key names IDispatch.
TEST_F(SheetMetalStylesTest, StylesHaveKeysOnly) {
  for (const Late& style : {Active(), part_(L"ActiveUnfoldMethod")}) {
    const CComQIPtr<IKxReferenceKey> keyed(style.Object());
    // Asserted, since the calls that follow go through this pointer.
    ASSERT_TRUE(keyed);
    GUID type{};
    ASSERT_OK(keyed->get_ObjectType(&type));
    // Both kinds answer with the same type, so the type does not tell a sheet-metal style from an
    // unfold method.
    EXPECT_TRUE(type == IidOf<IDispatch>());
    KxOwnedKey key;
    EXPECT_OK(keyed->get_Key(0, key.SizeOut(), key.BytesOut()));
    ULONG number = 0;
    EXPECT_EQ(keyed->get_TransientKey(&number), E_NOTIMPL);
    GUID revision{};
    EXPECT_EQ(keyed->get_RevisionId(&revision), E_NOTIMPL);
  }
}

// A length must be a length, above zero, or from zero on for the remnant and the relief depth.
TEST_F(SheetMetalStylesTest, LengthsAreCheckedTexts) {
  // Set before the copy is made, so that 2 mm in the copy proves that it took the source's value
  // and not the 1 mm of a new part.
  ASSERT_OK(Active().Put(L"BendRadius", L"2 mm"));
  EXPECT_EQ(Active()(L"BendRadius").Text(), L"2 mm");
  // Three different mistakes, a length of zero, an angle and an empty text, share one code.
  EXPECT_EQ(Active().Put(L"Thickness", L"0 mm"), E_INVALIDARG);
  EXPECT_EQ(Active().Put(L"Thickness", L"30 deg"), E_INVALIDARG);
  EXPECT_EQ(Active().Put(L"Thickness", L""), E_INVALIDARG);
  // Beyond the sizes that the sheet's measure holds.
  for (const wchar_t* size : {L"1e-9 mm", L"1e31 cm"}) {
    // 1e-9 mm is 1e-10 cm, under the least size of 1e-06 cm, and 1e31 cm is over the greatest of
    // 1e+30 cm. Assign is used here because its result carries the description as well as the
    // code.
    const Late put = Active().Assign(L"Thickness", size);
    EXPECT_EQ(put.Result(), E_INVALIDARG);
    EXPECT_EQ(put.Description(),
              L"SheetMetalStyle.Thickness failed: Thickness is out of its range (1e-06 cm to 1e+30 "
              L"cm)");
  }
  // None of the refused texts was stored.
  EXPECT_EQ(Active()(L"Thickness").Text(), L"1 mm");

  const Late thin = Styles()(L"Add", Active(), L"Thin");
  ASSERT_OK(thin.Result());
  EXPECT_EQ(thin(L"StyleLocation").Integer(), kLocalStyleLocation);
  EXPECT_FALSE(thin(L"InUse").Flag());
  EXPECT_EQ(Styles()(L"Count").Integer(), 2);
  // For a style an empty name gives E_FAIL, the same as a taken one. The unfold methods differ:
  // there an empty name is E_INVALIDARG.
  EXPECT_EQ(Styles()(L"Add", Active(), L"").Result(), E_FAIL);
  EXPECT_EQ(Styles()(L"Add", Active(), L"Thin").Result(), E_FAIL);
  EXPECT_EQ(thin.Put(L"MinimumRemnant", L"0 mm"), S_OK);
  // A zero may come without a unit here. The relief width has to be above zero, so it refuses 0
  // mm.
  EXPECT_EQ(thin.Put(L"BendReliefDepth", L"0"), S_OK);
  EXPECT_EQ(thin.Put(L"BendReliefWidth", L"0 mm"), E_INVALIDARG);
  EXPECT_EQ(thin(L"MinimumRemnant").Text(), L"0 mm");
  // The copy has the values of its source, and its own from then on.
  EXPECT_EQ(thin(L"BendRadius").Text(), L"2 mm");
  EXPECT_EQ(Active()(L"MinimumRemnant").Text(), L"2 mm");
}

TEST_F(SheetMetalStylesTest, ChoicesMapToTheirCodes) {
  EXPECT_EQ(Active()(L"BendReliefType").Integer(), kTearBendReliefType);
  ASSERT_OK(Active().Put(L"BendReliefType", LONG{kRoundBendReliefType}));
  EXPECT_EQ(Active()(L"BendReliefType").Integer(), kRoundBendReliefType);
  // A code for bend transitions is none of the relief types, and it is refused, not stored.
  EXPECT_EQ(Active().Put(L"BendReliefType", LONG{kNoBendTransition}), E_INVALIDARG);
  EXPECT_EQ(Active()(L"BendAngleRepresentationType").Integer(), kUnspecifiedBendAngle);

  // A style's material is one the part has; another style may take it, or none.
  const Late steel = Active()(L"Material");
  EXPECT_EQ(steel(L"Type").Integer(), kMaterialAsset);
  EXPECT_EQ(steel(L"Name").Text(), L"Steel");
  const Late other = Styles()(L"Add", Active(), L"Other");
  // Three objects that are no material have three outcomes: the part gives E_FAIL, a style gives
  // E_INVALIDARG, and the units of measure succeed and clear the material.
  EXPECT_EQ(other.Put(L"Material", part_.Object()), E_FAIL);
  // A style is no material; the units of measure stand for nothing of the model, so for none.
  EXPECT_EQ(other.Put(L"Material", other), E_INVALIDARG);
  // The two refusals left the material alone. It is the very object that the source has, so
  // copying a style shares the material and does not duplicate it.
  EXPECT_TRUE(IsSameObject(other(L"Material").Object(), steel.Object()));
  ASSERT_OK(other.Put(L"Material", part_(L"UnitsOfMeasure")));
  EXPECT_FALSE(other(L"Material").Object());
  ASSERT_OK(other.Put(L"Material", steel));
  EXPECT_TRUE(IsSameObject(other(L"Material").Object(), steel.Object()));

  EXPECT_EQ(Active()(L"TwoBendIntersectionType").Integer(), kNoReliefTwoBendIntersection);
  EXPECT_EQ(Active()(L"TwoBendIntersectionOption").Integer(), kPlainTwoBendOption);
  ASSERT_OK(Active().Put(L"TwoBendIntersectionOption", LONG{kTrimTwoBendOption}));
  EXPECT_EQ(Active()(L"TwoBendIntersectionOption").Integer(), kTrimTwoBendOption);
  // Setting the option does not move the type, though the type decides which options are accepted.
  EXPECT_EQ(Active()(L"TwoBendIntersectionType").Integer(), kNoReliefTwoBendIntersection);
  // An option of square reliefs is none of a relief without one.
  EXPECT_EQ(Active().Put(L"TwoBendIntersectionOption", LONG{kSquareTrimTwoBendOption}),
            E_INVALIDARG);
  ASSERT_OK(Active().Put(L"TwoBendIntersectionType", LONG{kRoundTwoBendIntersection}));
  // With a round relief the trim option, accepted a moment ago, is refused, and even reading the
  // option fails. Both give E_FAIL, where an option that did not suit the type gave E_INVALIDARG.
  EXPECT_EQ(Active().Put(L"TwoBendIntersectionOption", LONG{kTrimTwoBendOption}), E_FAIL);
  EXPECT_EQ(Active()(L"TwoBendIntersectionOption").Result(), E_FAIL);
}

// The face stands on the part's thickness, which follows the active style: edited, replaced
// by another, and undone.
TEST_F(SheetMetalStylesTest, FaceFollowsTheActiveStyle) {
  AddFace();
  // The area is 50, so the volume tells the thickness: 5 for 1 mm, 10 for 2 mm and 15 for 3 mm.
  EXPECT_NEAR(Volume(), 5, kTestTolerance);
  const Late thick = Styles()(L"Add", Active(), L"Thick");
  ASSERT_OK(thick.Put(L"Thickness", L"3 mm"));
  // An edit to a style that is not active leaves the plate as it is; the plate changes on
  // Activate.
  EXPECT_NEAR(Volume(), 5, kTestTolerance);
  ASSERT_OK(thick(L"Activate").Result());
  EXPECT_TRUE(IsSameObject(Active().Object(), thick.Object()));
  EXPECT_NEAR(Volume(), 15, kTestTolerance);
  ASSERT_OK(thick.Put(L"Thickness", L"2 mm"));
  EXPECT_NEAR(Volume(), 10, kTestTolerance);
  EXPECT_EQ(part_(L"Parameters")(L"Item", L"Thickness")(L"Expression").Text(), L"2 mm");

  // The first undo takes back the edit to 2 mm, from 10 to 15, and the second the activation, from
  // 15 to 5. The earlier edit to 3 mm is not undone here, but it no longer shows, as the first
  // style is active again.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Volume(), 15, kTestTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Volume(), 5, kTestTolerance);
  EXPECT_EQ(Active()(L"Name").Text(), L"Default");
}

// A style in use stays; one that nothing uses goes, and comes back on undo.
TEST_F(SheetMetalStylesTest, OnlyAStyleThatIsNotUsedIsDeleted) {
  // The one style and the one method of a new part are both active and so in use.
  EXPECT_EQ(Active()(L"Delete").Result(), E_FAIL);
  EXPECT_EQ(part_(L"ActiveUnfoldMethod")(L"Delete").Result(), E_FAIL);
  const Late spare = Styles()(L"Add", Active(), L"Spare");
  ASSERT_OK(spare(L"Delete").Result());
  EXPECT_EQ(Styles()(L"Count").Integer(), 1);
  // The script object outlasts the deletion: it fails while the style is gone and works again
  // after Undo, without a new lookup.
  EXPECT_EQ(spare(L"Thickness").Result(), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(spare(L"Thickness").Text(), L"1 mm");

  ASSERT_OK(spare.Put(L"Name", L"Kept"));
  // A new name changes Name alone; InternalName keeps the one that the style was made with.
  EXPECT_EQ(Styles()(L"Item", L"Kept")(L"InternalName").Text(), L"Spare");
  EXPECT_EQ(spare.Put(L"Name", L"Default"), E_FAIL);

  // A sheet-metal style may lose its name, an unfold method not; a missing out pointer fails.
  ASSERT_OK(spare.Put(L"Name", L""));
  // Read through the typed interface, where a null string can be told from an empty one: a name
  // that was taken away comes out as null.
  const auto named = spare.As<SheetMetalStyle>();
  ASSERT_TRUE(named);
  CComBSTR name;
  ASSERT_OK(named->get_Name(&name));
  EXPECT_FALSE(name.m_str);
  EXPECT_EQ(named->get_Name(nullptr), E_FAIL);
  EXPECT_EQ(part_(L"ActiveUnfoldMethod").Put(L"Name", L""), E_INVALIDARG);
}

// The library starts empty: a style saved there is found in both places and can be brought
// up to date again after an edit; one of the library's is copied into the document.
TEST_F(SheetMetalStylesTest, LibraryKeepsWhatIsSavedThere) {
  const Late style = Styles()(L"Add", Active(), L"Shared");
  // There is nothing to update from until the first save puts a style of this name in the library.
  EXPECT_EQ(style(L"UpdateFromGlobal").Result(), E_FAIL);
  ASSERT_OK(style(L"SaveToGlobal").Result());
  EXPECT_EQ(style(L"StyleLocation").Integer(), kBothStyleLocation);
  EXPECT_TRUE(style(L"UpToDate").Flag());
  // Saving again with nothing changed is refused, while an update that has nothing to bring
  // succeeds.
  EXPECT_EQ(style(L"SaveToGlobal").Result(), E_FAIL);
  ASSERT_OK(style(L"UpdateFromGlobal").Result());

  // The edit reaches the document's style only. The library still holds 0.5 mm, which the update
  // writes over the 3 mm.
  ASSERT_OK(style.Put(L"GapSize", L"3 mm"));
  EXPECT_FALSE(style(L"UpToDate").Flag());
  ASSERT_OK(style(L"UpdateFromGlobal").Result());
  EXPECT_EQ(style(L"GapSize").Text(), L"0.5 mm");
  EXPECT_TRUE(style(L"UpToDate").Flag());
  // The style is in the document already, so there is nothing for the library to copy in.
  EXPECT_EQ(style(L"CopyToDocument").Result(), E_FAIL);

  // The unfold method is one of the values that are saved and taken back.
  const Late soft = Methods()(L"AddLinearUnfoldMethod", L"Soft", L"0.3");
  // The library gets the soft method, and then the document's style goes back to the first one, so
  // that the update has a difference to bring back.
  ASSERT_OK(style.Put(L"UnfoldMethod", soft));
  ASSERT_OK(style(L"SaveToGlobal").Result());
  ASSERT_OK(style.Put(L"UnfoldMethod", part_(L"ActiveUnfoldMethod")));
  ASSERT_OK(style(L"UpdateFromGlobal").Result());
  // What returns is the document's own soft method, not a second one like it.
  EXPECT_TRUE(IsSameObject(style(L"UnfoldMethod").Object(), soft.Object()));

  ASSERT_OK(style(L"Delete").Result());
  EXPECT_EQ(Styles()(L"Count").Integer(), 1);
  // Deleting the document's style leaves the library's. A new style of the same name is matched
  // with it, so the update replaces 4 mm with the saved 0.5 mm.
  const Late library = Styles()(L"Add", Active(), L"Shared");
  ASSERT_OK(library.Result());
  ASSERT_OK(library.Put(L"GapSize", L"4 mm"));
  ASSERT_OK(library(L"UpdateFromGlobal").Result());
  EXPECT_EQ(library(L"GapSize").Text(), L"0.5 mm");
}

// A length given the text that it holds changes nothing and is no step: the style stays as the
// library's, and the redo list is kept. Another text makes it differ from the library's.
TEST_F(SheetMetalStylesTest, ALengthGivenTheTextItHoldsIsNoStep) {
  const Late style = Styles()(L"Add", Active(), L"Shared");
  ASSERT_OK(style(L"SaveToGlobal").Result());
  // An edit that is undone leaves one entry to redo. A redo count that stays at 1 in the loop then
  // shows that no new step was made.
  ASSERT_OK(style.Put(L"MinimumRemnant", L"3 mm"));
  ASSERT_OK(part_(L"Undo").Result());
  const std::wstring remnant = style(L"MinimumRemnant").Text();
  // Wraps the part of the fixture to get at the undo and redo counts of its database.
  const TestDocument document(part_.As<HostDocument>());
  const std::size_t steps = document.Database().UndoCount();
  for (const wchar_t* name : {L"Thickness", L"GapSize", L"BendRadius", L"MinimumRemnant"}) {
    // Gives each length exactly the text that it returns, so the loop does not depend on what the
    // values are.
    ASSERT_OK(style.Put(name, style(name).Text().c_str())) << name;
    EXPECT_EQ(document.Database().UndoCount(), steps) << name;
    EXPECT_EQ(document.Database().RedoCount(), 1u) << name;
    EXPECT_TRUE(style(L"UpToDate").Flag()) << name;
  }
  // The kept entry can still be used, not just counted: it brings back the 3 mm.
  ASSERT_OK(part_(L"Redo").Result());
  EXPECT_NE(style(L"MinimumRemnant").Text(), remnant);
  ASSERT_OK(style.Put(L"BendRadius", L"2 mm"));
  EXPECT_FALSE(style(L"UpToDate").Flag());
}

// Styles, materials, unfold methods and faces of another part are refused, as is an unfold method
// that is gone; nothing changes.
TEST_F(SheetMetalStylesTest, ObjectsOfAnotherPartAreRefused) {
  // The other part is made by the same call and starts with the same values, so a refusal rests on
  // where an object belongs and not on what it holds.
  const Late other = Late(host_)(L"NewSheetMetalPart");
  const Late foreign = other(L"ActiveSheetMetalStyle");
  EXPECT_EQ(Styles()(L"Add", foreign, L"Foreign").Result(), E_INVALIDARG);
  EXPECT_EQ(Styles()(L"Count").Integer(), 1);
  const Late material = Active().Assign(L"Material", foreign(L"Material"));
  EXPECT_EQ(material.Result(), E_INVALIDARG);
  EXPECT_EQ(material.Description(),
            L"SheetMetalStyle.Material failed: Material is of another document");
  const Late method = Active().Assign(L"UnfoldMethod", other(L"ActiveUnfoldMethod"));
  EXPECT_EQ(method.Result(), E_INVALIDARG);
  EXPECT_EQ(method.Description(),
            L"SheetMetalStyle.UnfoldMethod failed: UnfoldMethod is of another document");
  EXPECT_EQ(Active()(L"Material")(L"Name").Text(), L"Steel");
  EXPECT_TRUE(
      IsSameObject(Active()(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));

  const Late spare = Methods()(L"AddLinearUnfoldMethod", L"Spare", L"0.3");
  // No style uses this method, so it can be deleted. The script object stays at hand and stands
  // for a method that is gone.
  ASSERT_OK(spare(L"Delete").Result());
  const Late gone = Active().Assign(L"UnfoldMethod", spare);
  // A deleted method gives E_FAIL and a foreign one E_INVALIDARG, so the codes alone tell the two
  // apart.
  EXPECT_EQ(gone.Result(), E_FAIL);
  EXPECT_EQ(gone.Description(), L"SheetMetalStyle.UnfoldMethod failed: UnfoldMethod is deleted");
  EXPECT_TRUE(
      IsSameObject(Active()(L"UnfoldMethod").Object(), part_(L"ActiveUnfoldMethod").Object()));

  // With a body in this part too, the refusal of the A-side rests on the foreign face and not on
  // the lack of a body.
  AddFace();
  const Late sketch = other(L"Sketches")(L"Add", other(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 0.0, 0.0),
                         Late(host_)(L"Point2d", 4.0, 2.0));
  const Late faces = other(L"PartFeatures")(L"FaceFeatures");
  const Late face = faces(
      L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  EXPECT_EQ(part_(L"ASideDefinitions")(L"Add", face(L"Faces")(L"Item", 1)).Result(), E_INVALIDARG);
  EXPECT_EQ(part_(L"ASideDefinitions")(L"Count").Integer(), 0);
}

// A style that only the library holds is read, but neither edited nor deleted there; it is
// brought into the document under its name, once.
TEST_F(SheetMetalStylesTest, LibraryStyleIsCopiedIntoTheDocument) {
  // Saved and then deleted from the document, this style is left in the library alone. Its gap of
  // 3 mm marks it off from a plain copy of the active style, which has 0.5 mm.
  const Late shared = Styles()(L"Add", Active(), L"Shared");
  ASSERT_OK(shared.Put(L"GapSize", L"3 mm"));
  ASSERT_OK(shared(L"SaveToGlobal").Result());
  ASSERT_OK(shared(L"Delete").Result());
  const TestDocument document(part_.As<HostDocument>());
  MBxSheetMetalRuleStyle* kept = nullptr;
  for (MBxSheetMetalRuleStyle* style :
       document.Fragment().GetNodes().Items<MBxSheetMetalRuleStyle>()) {
    // Picks a node that is neither deleted nor flagged as cached; among several the last would be
    // kept. The location and the gap of 3 mm read further on confirm that it is the library's
    // style.
    if (!style->IsDeleted() && !style->GetStatus().cached) {
      kept = style;
    }
  }
  ASSERT_TRUE(kept);
  CComPtr<_IKxSheetMetalPvtFactory> sheetMetal;
  // The factory gives the scripting object for a node that was found directly, so the rest of the
  // test can go on by script calls.
  ASSERT_OK(document.Factory()->CreateSheetMetalPvtFactory(&sheetMetal));
  CComPtr<SheetMetalStyle> found;
  ASSERT_OK(sheetMetal->GetStyleObject(kept, KX_IID_AND_OUT(&found)));
  const Late library(found);
  EXPECT_EQ(library(L"StyleLocation").Integer(), kLibraryStyleLocation);
  EXPECT_EQ(library(L"GapSize").Text(), L"3 mm");
  EXPECT_EQ(library(L"Delete").Result(), E_FAIL);
  EXPECT_EQ(library(L"SaveToGlobal").Result(), E_FAIL);
  EXPECT_EQ(library.Put(L"Name", L"Renamed"), E_FAIL);

  const Late copy = library(L"CopyToDocument");
  ASSERT_OK(copy.Result());
  // The copy is now held in both places, and it is up to date at once, having just been taken from
  // the library.
  EXPECT_EQ(copy(L"StyleLocation").Integer(), kBothStyleLocation);
  EXPECT_EQ(copy(L"Name").Text(), L"Shared");
  EXPECT_EQ(copy(L"GapSize").Text(), L"3 mm");
  EXPECT_TRUE(copy(L"UpToDate").Flag());
  // Counts the active style and the copy, but not the library's own object.
  EXPECT_EQ(Styles()(L"Count").Integer(), 2);
  // The document holds the style now, so a second copy under the same name is refused.
  EXPECT_EQ(library(L"CopyToDocument").Result(), E_FAIL);
}

TEST_F(SheetMetalStylesTest, UnfoldMethodsOfThreeKinds) {
  const Late linear = Methods()(L"AddLinearUnfoldMethod", L"Soft", L"0.3");
  ASSERT_OK(linear.Result());
  EXPECT_EQ(linear(L"KFactor").Text(), L"0.3");
  EXPECT_EQ(linear(L"EquationCount").Integer(), 0);
  // A linear method has no equations, so place 1 is already out of range.
  EXPECT_EQ(linear(L"DeleteEquation", 1).Result(), E_INVALIDARG);
  EXPECT_EQ(linear(L"BendAngleType").Integer(), kUnspecifiedBendAngle);
  // The call succeeds but has no effect: a linear method goes on reporting an unspecified bend
  // angle. Success here does not mean that the value was kept.
  ASSERT_OK(linear.Put(L"BendAngleType", LONG{kOuterBendAngle}));
  EXPECT_EQ(linear(L"BendAngleType").Integer(), kUnspecifiedBendAngle);
  EXPECT_EQ(linear(L"ExportBendTable", L"table.txt").Result(), E_FAIL);
  EXPECT_EQ(Methods()(L"AddLinearUnfoldMethod", L"Soft", L"0.4").Result(), E_FAIL);
  EXPECT_EQ(Methods()(L"AddLinearUnfoldMethod", L"", L"0.4").Result(), E_INVALIDARG);
  EXPECT_EQ(Methods()(L"AddLinearUnfoldMethod", L"Hard", L"").Result(), E_INVALIDARG);
  // A name that is taken is refused before an empty K-factor.
  EXPECT_EQ(Methods()(L"AddLinearUnfoldMethod", L"Soft", L"").Result(), E_FAIL);
  // The method that the part began with and Soft; the refused calls added nothing.
  EXPECT_EQ(Methods()(L"Count").Integer(), 2);

  // A style takes the method; the method is then in use.
  ASSERT_OK(Active().Put(L"UnfoldMethod", linear));
  // The part's active method is the one of its active style, so giving that style another method
  // changes what the part reports.
  EXPECT_TRUE(IsSameObject(part_(L"ActiveUnfoldMethod").Object(), linear.Object()));
  EXPECT_TRUE(linear(L"InUse").Flag());
  EXPECT_EQ(linear(L"Delete").Result(), E_FAIL);

  // The name carries the random seed of the test run, and with no folder given the file lies in
  // the working directory.
  const std::string table =
      "bend_table_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".txt";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // method reads it. A row holds thickness, angle and deduction, as in 0.1 90 0.17.
  std::ofstream(table) << "bend table\n# thickness angle deduction\n0.1 90 0.17\n0.2 90 0.35\n";
  const std::wstring tableName(table.begin(), table.end());
  const Late bent = Methods()(L"AddBendTableUnfoldMethod", L"Table", tableName.c_str());
  ASSERT_OK(bent.Result());
  EXPECT_EQ(bent(L"UnfoldMethodType").Integer(), kBendTableUnfoldMethod);
  const std::wstring copyName = tableName + L".out";
  ASSERT_OK(bent(L"ExportBendTable", copyName.c_str()).Result());
  // The name has only ASCII letters, so narrowing it letter by letter loses nothing.
  std::ifstream copy(std::string(copyName.begin(), copyName.end()));
  std::string line;
  ASSERT_TRUE(std::getline(copy, line));
  EXPECT_EQ(line, "bend table");
  // Overwrites the file with one that lacks the first line of a bend table and has commas. The
  // path is still good, so the content is what is refused, with the same code as for a missing
  // file.
  std::ofstream(table) << "thickness,angle\n0.1,90\n";
  EXPECT_EQ(Methods()(L"AddBendTableUnfoldMethod", L"Other", tableName.c_str()).Result(),
            E_INVALIDARG);
  EXPECT_EQ(Methods()(L"AddBendTableUnfoldMethod", L"Other", L"missing.txt").Result(),
            E_INVALIDARG);
  std::remove(table.c_str());
  std::remove(std::string(copyName.begin(), copyName.end()).c_str());
}

// A bend table's file is the one that its name names, whatever letters the name has; what is no
// regular file is neither read nor replaced.
TEST_F(SheetMetalStylesTest, BendTableFilesAreTheNamedOnes) {
  const std::string seed = std::to_string(::testing::UnitTest::GetInstance()->random_seed());
  // Has an underscore where the real name has an accented letter, as a conversion that loses the
  // letter might give. Its text is no table, so the Add would fail if it read this file instead.
  const std::string lookalike = "b_nd_" + seed + ".txt";
  const std::wstring tableName = L"b\u00e9nd_" + std::wstring(seed.begin(), seed.end()) + L".txt";
  // The test's own streams use the converted path, while the script calls get the wide name
  // itself.
  const std::filesystem::path table = ToPath(tableName);
  std::ofstream(table) << "bend table\n0.1 90 0.17\n";
  std::ofstream(lookalike) << "not a table\n";
  const Late bent = Methods()(L"AddBendTableUnfoldMethod", L"Table", tableName.c_str());
  ASSERT_OK(bent.Result());

  const std::wstring copyName = L"c\u00f3py_" + std::wstring(seed.begin(), seed.end()) + L".txt";
  const std::filesystem::path copy = ToPath(copyName);
  ASSERT_OK(bent(L"ExportBendTable", copyName.c_str()).Result());
  std::ifstream written(copy);
  std::string line;
  ASSERT_TRUE(std::getline(written, line));
  EXPECT_EQ(line, "bend table");
  std::ifstream untouched(lookalike);
  // The lookalike still has its own line, so neither the reading nor the export wrote to it.
  ASSERT_TRUE(std::getline(untouched, line));
  EXPECT_EQ(line, "not a table");
  // Closed before the removals at the end, because Windows does not remove a file that a stream
  // like this holds open.
  written.close();
  untouched.close();

  // The dot names the working directory, which exists but is no regular file. Reading from it is a
  // bad argument, writing to it a plain failure, and the count stays at 2.
  EXPECT_EQ(Methods()(L"AddBendTableUnfoldMethod", L"Other", L".").Result(), E_INVALIDARG);
  EXPECT_EQ(bent(L"ExportBendTable", L".").Result(), E_FAIL);
  EXPECT_EQ(Methods()(L"Count").Integer(), 2);
  std::filesystem::remove(table);
  std::remove(lookalike.c_str());
  std::filesystem::remove(copy);
}

// Equations: tags and names in, symbols stored; bad arguments change nothing.
TEST_F(SheetMetalStylesTest, CustomEquationsAreSetAndReadBack) {
  const Late method = Methods()(L"AddCustomEquationUnfoldMethod", L"Eq");
  ASSERT_OK(method.Result());
  EXPECT_EQ(method(L"UnfoldMethodType").Integer(), kCustomEquationUnfoldMethod);
  EXPECT_EQ(method(L"EquationCount").Integer(), 0);
  // Equations go through the typed interface, which takes the operators as enum values and hands
  // the parts of an equation out through pointers.
  const auto equations = method.As<UnfoldMethod>();
  ASSERT_TRUE(equations);

  // Holds for 0 < Angle <= 90: the variable stands between its two bounds, each with an operator
  // of its own.
  ASSERT_OK(equations->SetEquation(1, kBendAllowanceEquation, CComBSTR(L"<Angle> * <Thickness>"),
                                   CComBSTR(L"0"), kLessThanOperator, CComBSTR(L"Angle"),
                                   CComBSTR(L"90"), kLessOrEqualOperator));
  EXPECT_EQ(method(L"EquationCount").Integer(), 1);
  EXPECT_EQ(method(L"EquationType").Integer(), kBendAllowanceEquation);
  const auto* style = NodeOf<MBxSheetMetalUnfoldStyle>(method.Object());
  ASSERT_TRUE(style);
  // The tags are stored as symbols, beta for the angle and mu for the thickness. GetEquation turns
  // them back, so a caller sees the tags that it put in.
  EXPECT_EQ(style->GetValues().equations.front().equation, L"\u03b2 * \u03bc");

  CComBSTR equation, first, variable, last;
  EquationOperatorEnum firstOperator = {}, lastOperator = {};
  ASSERT_OK(equations->GetEquation(1, &equation, &first, &firstOperator, &variable, &last,
                                   &lastOperator));
  EXPECT_EQ(equation.View(), L"<Angle> * <Thickness>");
  EXPECT_EQ(first.View(), L"0");
  EXPECT_EQ(firstOperator, kLessThanOperator);
  EXPECT_EQ(variable.View(), L"Angle");
  EXPECT_EQ(last.View(), L"90");
  EXPECT_EQ(lastOperator, kLessOrEqualOperator);

  // Refused before anything is written: the type stays as it was.
  EXPECT_EQ(equations->SetEquation(1, kSetbackEquation, CComBSTR(L"<Radius>"), CComBSTR(L"0"),
                                   static_cast<EquationOperatorEnum>(60423), CComBSTR(L"Angle"),
                                   CComBSTR(L"90"), kEqualOperator),
            E_INVALIDARG);
  EXPECT_EQ(
      equations->SetEquation(1, kSetbackEquation, CComBSTR(L""), CComBSTR(L"0"), kEqualOperator,
                             CComBSTR(L"Angle"), CComBSTR(L"90"), kEqualOperator),
      E_INVALIDARG);
  // Both refused calls asked for the setback type. Had either written the type before checking the
  // rest, it would show here.
  EXPECT_EQ(method(L"EquationType").Integer(), kBendAllowanceEquation);

  // Beyond the count adds after the last; the place replaces.
  ASSERT_OK(equations->SetEquation(5, kBendAllowanceEquation, CComBSTR(L"<Pi> * <Radius>"),
                                   CComBSTR(L"90"), kLessThanOperator, CComBSTR(L"Angle"),
                                   CComBSTR(L"180"), kLessThanOperator));
  ASSERT_OK(equations->SetEquation(1, kKFactorEquation, CComBSTR(L"<Thickness>"), CComBSTR(L"0"),
                                   kEqualOperator, CComBSTR(L"Thickness"), CComBSTR(L"1"),
                                   kEqualOperator));
  // Place 5 beside a single equation became place 2, and the call for place 1 replaced what was
  // there, which makes 2 and not 3. The type is read from the method, not from a place, and is
  // that of the last successful call.
  EXPECT_EQ(method(L"EquationCount").Integer(), 2);
  EXPECT_EQ(method(L"EquationType").Integer(), kKFactorEquation);
  ASSERT_OK(equations->GetEquation(2, &equation, &first, &firstOperator, &variable, &last,
                                   &lastOperator));
  EXPECT_EQ(equation.View(), L"<Pi> * <Radius>");
  EXPECT_EQ(
      equations->GetEquation(3, &equation, &first, &firstOperator, &variable, &last, &lastOperator),
      E_INVALIDARG);
  // The failed read also cleared the text that the good read before it had left here.
  EXPECT_FALSE(equation.m_str);

  // An operator that has no code hands out nothing at all.
  const TestDocument document(part_.As<HostDocument>());
  // SetEquation refuses an operator that it does not know, so the test writes one straight into
  // the stored values. The edit is one step, which the Undo after the checks takes back.
  auto* stored = NodeOf<MBxSheetMetalUnfoldStyle>(method.Object());
  document.Edit([&] {
    MBxUnfoldStyleValues values = stored->GetValues();
    values.equations.back().lastOperator = 7;
    stored->SetValues(std::move(values));
  });
  // Given a value beforehand, so that the 0 found after the call shows that the call itself
  // cleared it.
  firstOperator = kEqualOperator;
  EXPECT_EQ(
      equations->GetEquation(2, &equation, &first, &firstOperator, &variable, &last, &lastOperator),
      E_FAIL);
  EXPECT_FALSE(equation.m_str || first.m_str || variable.m_str || last.m_str);
  EXPECT_EQ(firstOperator, 0);
  EXPECT_EQ(lastOperator, 0);
  ASSERT_OK(part_(L"Undo").Result());

  // Undo has made the second equation readable again. Deleting the first is a step of its own, so
  // one more Undo restores the count of 2.
  ASSERT_OK(method(L"DeleteEquation", 1).Result());
  EXPECT_EQ(method(L"EquationCount").Integer(), 1);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(method(L"EquationCount").Integer(), 2);
}

// A face that starts its body may take a style of its own, whose sheet it then is.
TEST_F(SheetMetalStylesTest, FaceTakesAStyleOfItsOwn) {
  const Late face = AddFace();
  const Late thick = Styles()(L"Add", Active(), L"Thick");
  ASSERT_OK(thick.Put(L"Thickness", L"4 mm"));
  const Late definition = face(L"Definition");
  ASSERT_OK(definition.Put(L"SheetMetalStyle", thick));
  // Giving the face a style turns its use of the default off, and the style counts as in use
  // though it was never activated.
  EXPECT_FALSE(definition(L"UseDefaultSheetMetalStyle").Flag());
  EXPECT_TRUE(IsSameObject(definition(L"SheetMetalStyle").Object(), thick.Object()));
  EXPECT_TRUE(thick(L"InUse").Flag());
  // 50 * 0.4 = 20, and after the edit 50 * 0.2 = 10. The active style still says 1 mm, so the
  // plate follows the face's own style.
  EXPECT_NEAR(Volume(), 20, kTestTolerance);
  ASSERT_OK(thick.Put(L"Thickness", L"2 mm"));
  EXPECT_NEAR(Volume(), 10, kTestTolerance);

  // A face that joins the body is as thick as the body's style says.
  const Late joined = AddFace(20);
  // The second plate does not touch the first, yet it joins the same body and takes its 2 mm: 10 +
  // 10 = 20. At the active style's 1 mm the sum would be 15.
  EXPECT_EQ(joined(L"Definition")(L"Operation").Integer(), kJoinOperation);
  EXPECT_TRUE(IsSameObject(joined(L"Definition")(L"SheetMetalStyle").Object(), thick.Object()));
  EXPECT_NEAR(Volume(), 20, kTestTolerance);
  // Takes the second face away, so that the volumes that follow are those of the first alone.
  ASSERT_OK(part_(L"Undo").Result());

  // Back on the default, the face has the active style's 1 mm, which gives 5. Undo returns it to
  // its own style of 2 mm, which gives 10.
  ASSERT_OK(definition.Put(L"UseDefaultSheetMetalStyle", true));
  EXPECT_TRUE(definition(L"UseDefaultSheetMetalStyle").Flag());
  EXPECT_NEAR(Volume(), 5, kTestTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(Volume(), 10, kTestTolerance);
}

}  // namespace
