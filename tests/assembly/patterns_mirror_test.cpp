/*
 * Checks occurrence mirror patterns from their definition to their undoing. Define gathers cube B
 * and the YZ plane into a definition, Add turns it into a pattern, and the results are read from
 * the pattern's elements, the assembly's mass and the mirror collection's count. A definition is
 * free until it is added, while the one read from a pattern is live and edits that pattern. A cube
 * weighs 8 g and the fixture's bolt 2 g, so a cube more or less shows in the mass.
 */
#include "assembly/patterns_fixture.h"

namespace {

// Mirrors of a 2 cm cube B, placed at (5, 0, 0) beside A at the origin, in the YZ plane.
class MirrorTest : public PatternFixture {
 protected:
  MirrorTest() { EXPECT_OK(a_->put_Grounded(VARIANT_TRUE)); }

  Late Mirrors() const { return Patterns()(L"OccurrenceMirrorPatterns"); }

  // Leaves the options map out altogether when no option is named, and otherwise passes a map with
  // that one entry. The result is not checked here, so a caller must look at it or at what Add
  // makes of it.
  Late Define(bool pattern, const wchar_t* option = nullptr, bool value = true) const {
    const Late list = Late(host_)(L"NewCollection");
    EXPECT_OK(list(L"Add", Late(b_)).Result());
    const Late plane = Document()(L"WorkPlanes")(L"Item", L"YZ Plane");
    if (!option)
      return Mirrors()(L"CreateDefinition", pattern, list, plane);
    const Late map = Late(host_)(L"NewNameValueMap");
    EXPECT_OK(map(L"Add", option, value).Result());
    return Mirrors()(L"CreateDefinition", pattern, list, plane, map);
  }

  const TestDocument cube_ = NewPart();
  // Hides the fixture's block_, the body of the bolt; within MirrorTest the name means the cube's
  // body.
  RDxBody* const block_ = AddBlock(cube_, 2, 2, 2);
  const CComPtr<ComponentOccurrence> a_ = assembly_.Place(cube_, 0, 0, 0);
  const CComPtr<ComponentOccurrence> b_ = assembly_.Place(cube_, 5, 0, 0);
};

TEST_F(MirrorTest, AMirrorPatternPlacesAGroundedImageOfItsSource) {
  const Late definition = Define(true, L"GroundNewComponents");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kOccurrenceMirrorPatternDefinitionObject);
  EXPECT_EQ(definition(L"MirrorComponents")(L"Count").Integer(), 1);
  // A definition made by hand belongs to no pattern yet; the one that the made pattern hands out
  // below has that pattern as its parent.
  EXPECT_EQ(definition(L"Parent").Object(), nullptr);
  EXPECT_TRUE(definition(L"GroundNewComponents").Flag());
  EXPECT_TRUE(definition(L"MirrorRelationships").Flag());

  const Late pattern = Mirrors()(L"Add", definition);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kOccurrenceMirrorPatternObject);
  EXPECT_TRUE(pattern(L"Definition")(L"GroundNewComponents").Flag());
  EXPECT_TRUE(IsSameObject(pattern(L"Definition")(L"Parent").Object(), pattern.Object()));
  // A mirror pattern is counted in its own collection and not among the occurrence patterns.
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Mirrors()(L"Item", 1).Object(), pattern.Object()));
  // An index that cannot be copied gives the copy's reason.
  VARIANT broken{};
  broken.vt = 0x7F;
  CComPtr<OccurrenceMirrorPattern> none;
  EXPECT_HR(Mirrors().As<OccurrenceMirrorPatterns>()->get_Item(broken, &none), DISP_E_BADVARTYPE);
  EXPECT_EQ(none, nullptr);
  EXPECT_HR(Mirrors()(L"Item", L"").Result(), E_INVALIDARG);

  const Late image = pattern(L"OccurrencePatternElements")(L"Item", 2);
  EXPECT_TRUE(image(L"Occurrences")(L"Item", 1)(L"Grounded").Flag());
  EXPECT_THAT(PlaceOf(image), IsPoint(-5, 0, 0));
  // The transform holds a true reflection: the point 2 cm along B's x stands at 7 and its image at
  // -7, where a copy merely shifted to -5 would show -3.
  EXPECT_THAT(PlaceOf(image, {2, 0, 0}), IsPoint(-7, 0, 0));
  EXPECT_THAT(PlaceOf(image, {0, 2, 1}), IsPoint(-5, 2, 1));
  EXPECT_NEAR(Mass(), 0.024 + 0.002, 1e-12);

  // The image follows its source.
  ASSERT_OK(b_->put_Grounded(VARIANT_FALSE));
  ASSERT_OK(Late(b_).Put(L"Transformation", Late(host_)(L"Matrix", Late(host_)(L"Point", 6, 0, 0),
                                                        Late(host_)(L"Vector", 1, 0, 0),
                                                        Late(host_)(L"Vector", 0, 1, 0))));
  EXPECT_THAT(PlaceOf(image), IsPoint(-6, 0, 0));

  // One undo for each edit since the definition was made: the move, the ungrounding and the adding
  // of the pattern. A, B and the bolt are left.
  ASSERT_OK(assembly_->Undo());
  ASSERT_OK(assembly_->Undo());
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass(), 0.016 + 0.002, 1e-12);
}

TEST_F(MirrorTest, WithoutThePatternFlagTheImageStandsAlone) {
  const Late definition = Define(false);
  const Late made = Mirrors()(L"Add", definition);
  ASSERT_OK(made.Result());
  // Add succeeds and yet hands back no object, so success has to be read from the result and the
  // mass: the image is there, but no pattern holds it.
  EXPECT_EQ(made.Object(), nullptr);
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass(), 0.024 + 0.002, 1e-12);
  EXPECT_FALSE(definition(L"GroundNewComponents").Flag());
}

TEST_F(MirrorTest, TheHostMakesNoNewAssemblyAndKeepsTheTextsItIsGiven) {
  const Late definition = Define(true, L"CreateNewAssembly");
  EXPECT_TRUE(definition(L"CreateNewAssembly").Flag());
  // The option is accepted into the definition and refused only when the definition is added.
  EXPECT_HR(Mirrors()(L"Add", definition).Result(), E_NOTIMPL);
  // A text that names a file is kept and reaches no file.
  ASSERT_OK(definition.Put(L"TextSettingOne", L"..\\\\elsewhere\\\\Mirror.iam"));
  EXPECT_EQ(definition(L"TextSettingOne").Text(), L"..\\\\elsewhere\\\\Mirror.iam");

  // A definition needs a component.
  EXPECT_HR(Mirrors()(L"CreateDefinition", true, Late(host_)(L"NewCollection"),
                      Document()(L"WorkPlanes")(L"Item", 1))
                .Result(),
            E_INVALIDARG);

  // A script passes its map by reference; a plain number is no map.
  const Late list = Late(host_)(L"NewCollection");
  ASSERT_OK(list(L"Add", Late(b_)).Result());
  const Late plane = Document()(L"WorkPlanes")(L"Item", L"YZ Plane");
  const Late map = Late(host_)(L"NewNameValueMap");
  ASSERT_OK(map(L"Add", L"GroundNewComponents", true).Result());
  CComVariant held(map.Object());
  VARIANT byReference;
  // held owns the map and must live through the call, as byReference merely points to it.
  byReference.vt = VT_BYREF | VT_VARIANT;
  byReference.pvarVal = &held;
  const Late referred = Mirrors()(L"CreateDefinition", true, list, plane, byReference);
  ASSERT_OK(referred.Result());
  EXPECT_TRUE(referred(L"GroundNewComponents").Flag());
  EXPECT_HR(Mirrors()(L"CreateDefinition", true, list, plane, 5).Result(), E_INVALIDARG);
  // Options that are no Booleans are passed over.
  const Late numbers = Late(host_)(L"NewNameValueMap");
  // A LONG of 1 goes into the map as a number, so the flag stays false although 1 might pass for
  // true.
  ASSERT_OK(numbers(L"Add", L"GroundNewComponents", LONG{1}).Result());
  EXPECT_FALSE(
      Mirrors()(L"CreateDefinition", true, list, plane, numbers)(L"GroundNewComponents").Flag());

  const Late component = definition(L"MirrorComponents")(L"Item", 1);
  EXPECT_EQ(component(L"Choice").Integer(), 1);
  ASSERT_OK(component.Put(L"Choice", 3));
  EXPECT_EQ(component(L"Choice").Integer(), 3);
  EXPECT_HR(component.Put(L"Choice", 8), E_INVALIDARG);
  EXPECT_HR(component.Put(L"FlagSettingOne", false), E_INVALIDARG);
  ASSERT_OK(component.Put(L"FlagSettingOne", true));
  EXPECT_TRUE(component(L"FlagSettingOne").Flag());
  EXPECT_TRUE(IsSameObject(component(L"SourceObject").Object(), Late(b_).Object()));
  EXPECT_EQ(component(L"ChildComponents")(L"Count").Integer(), 0);

  // A copy goes its own way; a deleted component fails from then on.
  const Late copy = definition(L"Copy");
  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(definition(L"MirrorComponents")(L"Count").Integer(), 0);
  EXPECT_HR(component(L"Choice").Result(), E_FAIL);
  EXPECT_EQ(copy(L"MirrorComponents")(L"Count").Integer(), 1);
  EXPECT_EQ(copy(L"MirrorComponents")(L"Item", 1)(L"Choice").Integer(), 3);
  EXPECT_TRUE(
      Mirrors()(L"CheckMirrorInputs", Late(a_), Document()(L"WorkPlanes")(L"Item", 1)).Flag());
  // A work plane can mirror, a work axis cannot.
  EXPECT_FALSE(Mirrors()(L"CheckMirrorInputs", Late(a_), ZAxis()).Flag());
}

}  // namespace

namespace {

// An id is given once in a document's life: a component held through the undo of its adding
// stands for nothing, whatever is added after.
TEST_F(MirrorTest, AComponentHeldThroughAnUndoNeverStandsForAnother) {
  const Late pattern = Mirrors()(L"Add", Define(true));
  ASSERT_OK(pattern.Result());
  const Late components = pattern(L"Definition")(L"MirrorComponents");
  const Late added = components(L"Add", Late(a_));
  ASSERT_OK(added.Put(L"Choice", 5));
  EXPECT_EQ(components(L"Count").Integer(), 2);
  // Two undos, one for the choice and one for the adding; the component that came with the
  // definition remains.
  ASSERT_OK(assembly_->Undo());
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(components(L"Count").Integer(), 1);
  EXPECT_HR(added(L"Choice").Result(), E_FAIL);

  // The bare pointers stay valid because the fixture holds both occurrences. A comes second, so
  // the very occurrence of the undone component is added again, and even then the new component
  // starts at Choice 1 and not at 5.
  for (IUnknown* occurrence : {As<IUnknown>(bolt_).p, As<IUnknown>(a_).p}) {
    const Late another = components(L"Add", Late(occurrence));
    ASSERT_OK(another.Result());
    EXPECT_FALSE(IsSameObject(another.Object(), added.Object()));
    EXPECT_EQ(another(L"Choice").Integer(), 1);
    EXPECT_HR(added(L"Choice").Result(), E_FAIL);
  }
  EXPECT_EQ(components(L"Count").Integer(), 3);
}

TEST_F(MirrorTest, SwitchingTheLivePatternFlagOffDissolvesThePatternAndKeepsItsImage) {
  const Late pattern = Mirrors()(L"Add", Define(true));
  ASSERT_OK(pattern.Result());
  const Late definition = pattern(L"Definition");
  const Late component = definition(L"MirrorComponents")(L"Item", 1);
  // definition was read from the pattern, so the edit reaches the pattern at once: a definition
  // read anew shows the 2.
  ASSERT_OK(component.Put(L"Choice", 2));
  EXPECT_EQ(pattern(L"Definition")(L"MirrorComponents")(L"Item", 1)(L"Choice").Integer(), 2);

  // Clearing the flag is a single step that ends the pattern: the objects held from it fail, while
  // the image and its mass stay. One undo revives them, with Choice still 2.
  ASSERT_OK(definition.Put(L"PatternFlag", false));
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 0);
  EXPECT_HR(pattern(L"Definition").Result(), E_FAIL);
  EXPECT_HR(component(L"Choice").Result(), E_FAIL);
  EXPECT_NEAR(Mass(), 0.024 + 0.002, 1e-12);
  ASSERT_OK(assembly_->Undo());
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 1);
  EXPECT_EQ(component(L"Choice").Integer(), 2);
}

}  // namespace
