/*
 * Checks how a part takes in an assembly as a derived component: listing, refusals, link edits,
 * mass and replacement. The fixture's part `cover_` derives the assembly `pump_`, which places
 * `block_` twice, and the tests act through late-bound script calls or, where an exact HRESULT or
 * out parameter matters, through the interface. Most results are read as the part's volume, where
 * one box counts 24 and the whole pump 48. The documents stay open together, so an edit or undo in
 * a source shows in the part unless the link is suppressed or broken.
 */
#include <cmath>

#include "apikit/reference_key.h"
#include "components/derived_assembly_test.h"
#include "idl/components.h"

namespace {

constexpr double kTolerance = 1e-9;

class DerivedAssemblyComponentsTest : public DerivedAssemblyTest {
 protected:
  // An unusable link gives no definition.
  static void ExpectNoDefinition(const Late& component) {
    // S_FALSE is a success code, so a caller who tests for failure alone would go on with a null
    // pointer; hence both the code and the pointer are checked.
    DerivedAssemblyDefinition* definition = nullptr;
    EXPECT_HR(component.As<DerivedAssemblyComponent>()->get_Definition(&definition), S_FALSE);
    EXPECT_EQ(definition, nullptr);
  }
};

TEST_F(DerivedAssemblyComponentsTest, ListsItsKindAloneAndHandsOutOneObjectForEach) {
  EXPECT_EQ(Components()(L"Type").Integer(), kDerivedAssemblyComponentsObject);
  EXPECT_EQ(Shrinkwraps()(L"Type").Integer(), kShrinkwrapComponentsObject);
  ASSERT_OK(Components()(L"Add", Definition()).Result());
  // The source is found whatever the case of its name: the document is called "pump".
  ASSERT_OK(Shrinkwraps()(L"Add", Shrinkwraps()(L"CreateDefinition", L"PUMP")).Result());
  // One component of either kind now stands in the part, so a count of 2 would mean that a
  // collection lists the other's kind too.
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  EXPECT_EQ(Shrinkwraps()(L"Count").Integer(), 1);
  // Indexes start at 1, so with one item both neighbours, 0 and 2, are out of range.
  for (const LONG index : {0, 2}) {
    EXPECT_HR(Components()(L"Item", index).Result(), E_INVALIDARG) << index;
    EXPECT_HR(Shrinkwraps()(L"Item", index).Result(), E_INVALIDARG) << index;
  }
  const Late component = Components()(L"Item", LONG{1});
  // The plain pointers are compared: asking twice must give the very same object, not two wrappers
  // of one component.
  EXPECT_EQ(component.Object(), Components()(L"Item", LONG{1}).Object());
  EXPECT_EQ(component(L"Name").Text(), L"pump:1");
  EXPECT_EQ(component(L"Parent")(L"Type").Integer(), kComponentDefinitionObject);
  EXPECT_EQ(Shrinkwraps()(L"Item", LONG{1})(L"Type").Integer(), kShrinkwrapComponentObject);
  CComPtr<IUnknown> items;
  ASSERT_OK(Components().As<DerivedAssemblyComponents>()->get__NewEnum(&items));
  CComVariant first;
  // COM lets the count of fetched items be null when just one item is asked for.
  ASSERT_EQ(CComQIPtr<IEnumVARIANT>(items)->Next(1, &first, nullptr), S_OK);
  EXPECT_EQ(first.pdispVal, component.Object());

  // Seen through an occurrence, the component is a proxy; seen directly it answers its Proxy
  // interface but no geometry proxy.
  const TestDocument outer = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = outer.Place(cover_, 0, 0, 0);
  const Late proxy(cover_.Wrap<IDispatch>(
      cover_.Fragment().GetNodes().Items<RDxDerivedAssembly>().front(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kDerivedAssemblyComponentProxyObject);
  EXPECT_EQ(proxy(L"NativeObject").Object(), component.Object());
  EXPECT_TRUE(CComQIPtr<IKxGeometryProxy>(proxy.Object()));
  EXPECT_FALSE(CComQIPtr<IKxGeometryProxy>(component.Object()));
  EXPECT_TRUE(CComQIPtr<DerivedAssemblyComponentProxy>(component.Object()));
}

TEST_F(DerivedAssemblyComponentsTest, DerivesNoPartOrAssemblyThatReachesThePartItself) {
  // The part cannot derive itself, in whatever case its name is written.
  EXPECT_HR(Components()(L"CreateDefinition", L"COVER").Result(), E_FAIL);
  EXPECT_HR(Components()(L"CreateDefinition", L"block").Result(), E_FAIL);
  EXPECT_HR(Shrinkwraps()(L"CreateDefinition", L"elsewhere").Result(), E_FAIL);
  const TestDocument outer = NewAssembly();
  EXPECT_OK(outer->put_FullFileName(CComBSTR(L"outer")));
  // Once the outer assembly places the cover, deriving it would make the part its own source
  // through that occurrence.
  outer.Place(cover_, 0, 0, 0);
  EXPECT_HR(Components()(L"CreateDefinition", L"outer").Result(), E_FAIL);
  // The length of 6 keeps the null character and the x after it in the string. The name must be
  // refused as a whole and not be read up to the null as "pump", which would be found.
  const CComBSTR cut(std::wstring_view(L"pump\0x", 6));
  DerivedAssemblyDefinition* definition = nullptr;
  EXPECT_HR(Components().As<DerivedAssemblyComponents>()->CreateDefinition(cut, &definition),
            E_INVALIDARG);
}

TEST_F(DerivedAssemblyComponentsTest, LinkEditsDeleteAndUndoAreTransactionsOfThePart) {
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  // Two boxes of 24 each.
  EXPECT_NEAR(Volume(), 48, kTolerance);
  EXPECT_TRUE(component(L"LinkedToFile").Flag());
  // The bodies come through a feature for each occurrence, and suppressing them suppresses them.
  EXPECT_FALSE(component(L"Suppressed").Flag());
  const Late features = component(L"ReferenceFeatures");
  ASSERT_EQ(features(L"Count").Integer(), 2);
  EXPECT_EQ(features(L"Item", LONG{1})(L"ReferenceComponent").Object(), component.Object());
  ASSERT_OK(component.Put(L"Suppressed", true));
  EXPECT_TRUE(component(L"Suppressed").Flag());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSuppressedHealth);
  EXPECT_NEAR(Volume(), 0, kTolerance);
  // One undo of the part brings back the bodies of both features, so the suppression was a single
  // transaction.
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_FALSE(component(L"Suppressed").Flag());
  EXPECT_NEAR(Volume(), 48, kTolerance);

  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_TRUE(component(L"SuppressLinkToFile").Flag());
  ExpectNoDefinition(component);
  // A suppressed link keeps the shapes that the source had.
  ASSERT_OK(Late(pump_.Script())(L"Undo").Result());
  // The pump has just lost its second box. A live link would show 24 here; the suppressed one
  // keeps 48.
  EXPECT_NEAR(Volume(), 48, kTolerance);
  // The box has to be back before the link goes live again, or the volumes below would count one
  // box less for each live component.
  ASSERT_OK(Late(pump_.Script())(L"Redo").Result());
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));

  // Another definition's tree is not this component's.
  ASSERT_OK(Components()(L"Add", Definition()).Result());
  const Late other = Components()(L"Item", LONG{2})(L"Definition");
  // The definition handed over belongs to the second component, so the first refuses it.
  EXPECT_HR(component.Put(L"Definition", other), E_FAIL);

  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 1);
  // The script object outlives its component: it fails while the component is deleted and, as the
  // checks after the undo show, answers again once it is back.
  EXPECT_HR(component(L"HealthStatus").Result(), E_FAIL);
  EXPECT_HR(component(L"Name").Result(), E_FAIL);
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_EQ(Components()(L"Count").Integer(), 2);
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);

  ASSERT_OK(component(L"BreakLinkToFile").Result());
  EXPECT_FALSE(component(L"LinkedToFile").Flag());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  ExpectNoDefinition(component);
  // The broken component reads sick yet still weighs its 48, and the second, still linked, adds
  // another 48.
  EXPECT_NEAR(Volume(), 96, kTolerance);
}

// A derived assembly whose link is only disabled still names its document, not its file.
TEST_F(DerivedAssemblyComponentsTest, ADisabledLinkNamesTheDocumentButNotTheFile) {
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  // The flag is set on the database node itself, within an edit of the part, to get a link that is
  // disabled but not broken.
  cover_.Edit([&] {
    cover_.Fragment().GetNodes().Items<RDxDerivedAssembly>().front()->SetLinkDisabled(true);
  });
  EXPECT_FALSE(component(L"LinkedToFile").Flag());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_EQ(component(L"ReferencedDocumentDescriptor")(L"FullFileName").Text(), L"pump");
  IDispatch* file = nullptr;
  // A missing file is no error here: the call succeeds and hands out null, so a caller must test
  // the pointer.
  EXPECT_HR(component.As<DerivedAssemblyComponent>()->get_ReferencedFileDescriptor(&file), S_OK);
  EXPECT_EQ(file, nullptr);
  EXPECT_HR(component.As<DerivedAssemblyComponent>()->put_SuppressLinkToFile(VARIANT_TRUE),
            S_FALSE);
}

TEST_F(DerivedAssemblyComponentsTest, ClosingTheSourceLeavesNoShapeUnlessTheLinkWasBroken) {
  const Late kept = Components()(L"Add", Definition());
  ASSERT_OK(kept(L"BreakLinkToFile").Result());
  const Late followed = Components()(L"Add", Definition());
  ASSERT_OK(followed.Result());
  // 48 from the broken link's own shapes and 48 from the live one.
  EXPECT_NEAR(Volume(), 96, kTolerance);
  ASSERT_OK(Late(pump_.Script())(L"Close").Result());
  EXPECT_EQ(followed(L"HealthStatus").Integer(), kSickHealth);
  // One component without shapes makes the volume of the whole part unknown, though the other
  // still has its own; the part does not report a partial sum.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  ASSERT_OK(followed(L"Delete").Result());
  EXPECT_NEAR(Volume(), 48, kTolerance);
}

// The placed part's document closed, the part's mass names the occurrence, as the assembly does.
TEST_F(DerivedAssemblyComponentsTest, AClosedPlacedPartIsNamedByThePartsMass) {
  const Late component = Components()(L"Add", Definition());
  ASSERT_OK(component.Result());
  // The name is taken while the block is still open, for the message expected below.
  const std::wstring name = Late(first_)(L"Name").Text();
  ASSERT_OK(Late(block_.Script())(L"Close").Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  const Late volume = Mass()(L"Volume");
  EXPECT_HR(volume.Result(), E_FAIL);
  EXPECT_EQ(volume.Description(),
            L"MassProperties.Volume failed: the measure is unknown: "
            L"occurrence " +
                name + L", which " + component(L"Name").Text() +
                L" takes, is of a closed document");
  // The pump itself is open, but it places the closed part as well, so its mass fails too.
  EXPECT_HR(Late(pump_.Script())(L"MassProperties")(L"Volume").Result(), E_FAIL);
}

// The one body of a merged style is known while the boxes lie apart; a body each is always known.
TEST_F(DerivedAssemblyComponentsTest, MergedStylesKnowTheMassOfBoxesThatLieApartOnly) {
  // This third box touches or overlaps one already placed, which is what makes the merged styles
  // unanswerable.
  pump_.Place(block_, 1, 0, 0);
  struct Row {
    LONG style;
    bool known;
  };
  constexpr Row kRows[] = {{kDeriveAsSingleBodyWithSeams, false},
                           {kDeriveAsSingleBodyNoSeams, false},
                           {kDeriveAsMultipleBodies, true},
                           {kDeriveAsWorkSurface, true}};
  for (const Row& row : kRows) {
    const Late definition = Definition();
    ASSERT_OK(definition.Put(L"DeriveStyle", row.style));
    const Late component = Components()(L"Add", definition);
    ASSERT_OK(component.Result());
    if (row.known) {
      // Three boxes of 24 make 72 even where they overlap, since separate bodies are summed; a
      // work surface encloses no volume and weighs 0.
      EXPECT_NEAR(Volume(), row.style == kDeriveAsWorkSurface ? 0 : 72, kTolerance) << row.style;
    } else {
      const Late volume = Mass()(L"Volume");
      EXPECT_HR(volume.Result(), E_FAIL) << row.style;
      EXPECT_EQ(volume.Description(),
                L"MassProperties.Volume failed: the bodies that " + component(L"Name").Text() +
                    L" merges into one touch or overlap, and this modeler unites no solids");
    }
    EXPECT_EQ(component(L"Definition")(L"DeriveStyle").Integer(), row.style);
    // The component goes before the next row, as its bodies would otherwise enter that row's
    // volume.
    ASSERT_OK(component(L"Delete").Result());
  }
}

TEST_F(DerivedAssemblyComponentsTest, AMirrorAndAScaleMoveTheCentreOfEveryOccurrence) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"MirrorPlane", LONG{kDerivedMirrorPlaneYZ}));
  ASSERT_OK(definition.Put(L"ScaleFactor", 2.0));
  ASSERT_OK(Components()(L"Add", definition).Result());
  // Doubling every length multiplies the volume by 2 cubed: 48 * 8 = 384.
  EXPECT_NEAR(Volume(), 384, kTolerance);
  const Late centre = Mass()(L"CenterOfMass");
  // The mirror in the YZ plane flips the sign of X alone and the scale doubles both coordinates,
  // so the pump's own centre at X = 6, Y = 1.5 comes out at -12 and 3.
  EXPECT_NEAR(centre(L"X").Number(), -12, kTolerance);
  EXPECT_NEAR(centre(L"Y").Number(), 3, kTolerance);
  // The source's change is seen at once.
  second_.Release();
  ASSERT_OK(Late(pump_.Script())(L"Undo").Result());
  // One box is left in the pump: 24 * 8 = 192.
  EXPECT_NEAR(Volume(), 192, kTolerance);
}

// Replacing derives from another open assembly, keeping the states of occurrences of the same name.
TEST_F(DerivedAssemblyComponentsTest, ReplaceDerivesAnotherAssemblyKeepingStatesByName) {
  const Late definition = Definition();
  ASSERT_OK(definition(L"Occurrences")(L"Item", LONG{1})
                .Put(L"InclusionOption", LONG{kDerivedExcludeAll}));
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  EXPECT_NEAR(Volume(), 24, kTolerance);
  const TestDocument other = NewAssembly();
  EXPECT_OK(other->put_FullFileName(CComBSTR(L"other")));
  other.Place(block_, 0, 0, 0);
  other.Place(block_, 5, 0, 0);
  other.Place(block_, 10, 0, 0);
  EXPECT_HR(component(L"Replace", L"").Result(), E_INVALIDARG);
  // The rule against a part deriving itself holds for a replacement as well as for a new
  // definition.
  EXPECT_HR(component(L"Replace", L"cover").Result(), E_FAIL);
  ASSERT_OK(component(L"Replace", L"Other").Result());
  // The new source has three boxes, and the one whose name matches the excluded occurrence stays
  // out: 2 * 24 = 48. Had the state been lost, this would read 72.
  EXPECT_NEAR(Volume(), 48, kTolerance);
  ASSERT_OK(Cover()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 24, kTolerance);
}

// A suppressed link stays suppressed when it takes another source, and keeps that source's shapes
// until it is live again.
TEST_F(DerivedAssemblyComponentsTest, ReplacingTheSourceOfASuppressedLinkKeepsItFrozen) {
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"DeriveStyle", LONG{kDeriveAsMultipleBodies}));
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  const TestDocument slab = NewSlab();
  const TestDocument bench = NewAssembly();
  EXPECT_OK(bench->put_FullFileName(CComBSTR(L"bench")));
  bench.Place(slab, 0, 0, 0);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  ASSERT_OK(component(L"Replace", L"bench").Result());
  EXPECT_TRUE(component(L"SuppressLinkToFile").Flag());
  EXPECT_EQ(component(L"ReferenceFeatures")(L"Count").Integer(), 1);
  // The shapes are taken from the new source at the moment of the replacement, though the link is
  // suppressed: the slab weighs 10.
  EXPECT_NEAR(Volume(), 10, kTolerance);
  ASSERT_OK(Late(slab.Script())(L"AddBlock", 1.0, 1.0, 1.0).Result());
  // The slab has grown by 1 to 11, and the frozen link does not follow.
  EXPECT_NEAR(Volume(), 10, kTolerance);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  EXPECT_NEAR(Volume(), 11, kTolerance);
  ASSERT_OK(Cover()(L"Undo").Result());
  // Undoing the release of the link restores the frozen shapes, not the slab's present ones, which
  // still weigh 11.
  EXPECT_NEAR(Volume(), 10, kTolerance);
  ASSERT_OK(Cover()(L"Undo").Result());
  // The second undo takes back the replacement. The slab's edit lies between the two steps in time
  // but belongs to another document, so the part's undo passes it by.
  EXPECT_NEAR(Volume(), 48, kTolerance);
}

}  // namespace
