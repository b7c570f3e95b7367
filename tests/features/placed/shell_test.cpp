/*
 * Tests shell features through their automation interface, from making a definition to editing,
 * undoing, refusing bad input and reading through an assembly. Two kinds of definition run through
 * the tests: a transient one holds its values in memory until Add makes a shell from it, while the
 * live one, read from a shell, passes its edits on to that shell as undoable steps. The fixture's
 * base supplies the part, the block and helpers for its faces. Plain numbers are centimetres, so
 * "2 mm" reads back as 0.2.
 */
#include "dsgmodel/features/placed/shell.h"
#include "features/face_features_test.h"
#include "features/feature_test.h"
#include "idl/features/placed/shell.h"
#include "support/refusals.h"

namespace {

// A part with the 4 x 4 x 2 block of the placed features, its top T and its side F at x = 4.
class ShellTest : public FaceFeatureTest {
 protected:
  Late Shells() const { return features_(L"ShellFeatures"); }

  // A shell of the block that takes its top away, made from a definition of the client's own.
  Late AddOpenTop() const {
    // The empty thickness leaves the value to the host, and the shell then has 0.254. Callers that
    // depend on the result have to check it themselves.
    const Late definition =
        Shells()(L"CreateDefinition", Faces({Top()}), CComVariant(), LONG{kInsideShellDirection});
    return Shells()(L"Add", definition);
  }
};

// The client's road, steps 6 and 7.
TEST_F(ShellTest, AShellIsMadeFromADefinitionAndItsFaceSetsEdited) {
  const Late definition =
      Shells()(L"CreateDefinition", Faces({Top()}), CComVariant(), LONG{kInsideShellDirection});
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kShellDefinitionObject);
  // With no thickness given, the read succeeds and yields null; it is not an error.
  EXPECT_HR(definition(L"Thickness").Result(), S_OK);
  EXPECT_FALSE(definition(L"Thickness").Object());
  EXPECT_EQ(definition(L"Method").Integer(), kShellMethod1);
  // A transient definition belongs to no feature, so it has no parent, and it cannot be copied.
  // The definition of a shell can do both.
  EXPECT_HR(definition(L"Parent").Result(), E_FAIL);
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);

  const Late shell = Shells()(L"Add", definition);
  ASSERT_OK(shell.Result());
  EXPECT_EQ(shell(L"Type").Integer(), kShellFeatureObject);
  EXPECT_EQ(Shells()(L"Type").Integer(), kShellFeaturesObject);
  EXPECT_EQ(Shells()(L"Count").Integer(), 1);
  const Late live = shell(L"Definition");
  // Repeated reads give the same object, so a client may keep the live definition and compare it
  // by identity.
  EXPECT_TRUE(IsSameObject(live.Object(), shell(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), shell.Object()));
  // No thickness was given above, so this is the default of 0.254, or 2.54 mm.
  EXPECT_NEAR(live(L"Thickness")(L"Value").Number(), 0.254, 1e-12);
  EXPECT_EQ(live(L"InputFaces")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(live(L"InputFaces")(L"Item", 1).Object(), Top().Object()));
  EXPECT_EQ(live(L"AffectedBodies")(L"Count").Integer(), 1);
  EXPECT_EQ(live(L"ApproximationType").Integer(), kOffsetApproximationType2);
  EXPECT_TRUE(live(L"ApproximationAutoTolerance").Flag());
  EXPECT_NEAR(live(L"ApproximationTolerance").Number(), 0.1, 1e-12);
  // It shapes nothing, so the block it hollows cannot be measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // The shell exists already, so this edit is a step of its own for undo.
  const Late set = live(L"AddThicknessFaceSet", Faces({Side()}), 0.5);
  ASSERT_OK(set.Result());
  EXPECT_EQ(set(L"Type").Integer(), kShellThicknessFaceSetObject);
  EXPECT_EQ(live(L"ThicknessFaceSetCount").Integer(), 1);
  EXPECT_NEAR(set(L"Thickness")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_TRUE(IsSameObject(live(L"ThicknessFaceSet", 1).Object(), set.Object()));
  EXPECT_TRUE(IsSameObject(set(L"Faces")(L"Item", 1).Object(), Side().Object()));
  // Indexes run from 1 to the count. With one face set, 0 and 2 are the nearest values outside on
  // either side.
  EXPECT_HR(live(L"ThicknessFaceSet", 0).Result(), E_INVALIDARG);
  EXPECT_HR(live(L"ThicknessFaceSet", 2).Result(), E_INVALIDARG);

  ASSERT_OK(set(L"Delete").Result());
  EXPECT_EQ(live(L"ThicknessFaceSetCount").Integer(), 0);
  // The client still holds the deleted face set, but reads, puts and a second Delete on it fail.
  EXPECT_HR(set(L"Faces").Result(), E_FAIL);
  EXPECT_HR(set(L"Thickness").Result(), E_FAIL);
  EXPECT_HR(set.Put(L"Faces", Faces({Top()})), E_FAIL);
  EXPECT_HR(set(L"Delete").Result(), E_FAIL);

  // The deletion is undone as any edit is, and the face set is there again.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"ThicknessFaceSetCount").Integer(), 1);
  EXPECT_NEAR(set(L"Thickness")(L"Value").Number(), 0.5, 1e-12);
  // The first undo brought the face set back. These two take away its adding and then the shell
  // itself, and the live definition has nothing left to read.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Shells()(L"Count").Integer(), 0);
  EXPECT_HR(live(L"Direction").Result(), E_FAIL);
  // Without the shell the block can be measured again: 4 x 4 x 2 = 32.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
}

TEST_F(ShellTest, SettingsOfTheLiveDefinitionGoToTheShell) {
  const Late shell = AddOpenTop();
  ASSERT_OK(shell.Result());
  const Late live = shell(L"Definition");
  ASSERT_OK(live.Put(L"Direction", LONG{kBothSidesShellDirection}));
  ASSERT_OK(live.Put(L"Method", LONG{kShellMethod2}));
  ASSERT_OK(live.Put(L"ApproximationType", LONG{kOffsetApproximationType4}));
  // The tolerance cannot be set while the automatic one is on, so the flag has to be cleared
  // first. Once it is, 1.0 is accepted as the upper end of the range and a value just above it is
  // refused.
  EXPECT_HR(live.Put(L"ApproximationTolerance", 0.5), E_FAIL);
  ASSERT_OK(live.Put(L"ApproximationAutoTolerance", false));
  ASSERT_OK(live.Put(L"ApproximationTolerance", 1.0));
  EXPECT_HR(live.Put(L"ApproximationTolerance", 1.0000001), E_INVALIDARG);
  ASSERT_OK(live.Put(L"InputFaces", Faces({Side()})));
  EXPECT_EQ(live(L"Direction").Integer(), kBothSidesShellDirection);
  EXPECT_EQ(live(L"Method").Integer(), kShellMethod2);
  EXPECT_EQ(live(L"ApproximationType").Integer(), kOffsetApproximationType4);
  EXPECT_FALSE(live(L"ApproximationAutoTolerance").Flag());
  EXPECT_NEAR(live(L"ApproximationTolerance").Number(), 1.0, 1e-12);
  // Kept in percent.
  EXPECT_NEAR(FeatureBehind(shell)->GetState(RDxShell::kTolerance)->GetValue(), 100, 1e-9);
  EXPECT_TRUE(IsSameObject(live(L"InputFaces")(L"Item", 1).Object(), Side().Object()));
  ExpectRefusals({
      {"a direction of no code", [&] { return live.Assign(L"Direction", LONG{0xA104}); },
       E_INVALIDARG, L"ShellDefinition.Direction failed: Direction is an unknown code"},
      {"a method of no code", [&] { return live.Assign(L"Method", LONG{0x1FD03}); }, E_INVALIDARG,
       L"ShellDefinition.Method failed: Method is an unknown code"},
      {"an approximation of no code", [&] { return live.Assign(L"ApproximationType", LONG{1}); },
       E_INVALIDARG,
       L"ShellDefinition.ApproximationType failed: ApproximationType is an unknown code"},
  });

  // The same value sends nothing, so it is no step to undo.
  ASSERT_OK(live.Put(L"Direction", LONG{kBothSidesShellDirection}));
  // Six puts changed something: direction, method, approximation type, automatic flag, tolerance
  // and input faces. If the repeated direction or a refused put had recorded a step, six undos
  // would stop short of the first put and the direction would still be on both sides.
  for (int step = 0; step < 6; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_EQ(live(L"Direction").Integer(), kInsideShellDirection);
  EXPECT_EQ(live(L"Method").Integer(), kShellMethod1);
  EXPECT_TRUE(live(L"ApproximationAutoTolerance").Flag());

  // The thickness is a parameter of the shell, and its edits show through.
  ASSERT_OK(live(L"Thickness").Put(L"Expression", L"3 mm"));
  EXPECT_NEAR(live(L"Thickness")(L"Value").Number(), 0.3, 1e-12);
}

TEST_F(ShellTest, ATransientDefinitionKeepsItsValues) {
  // The faces are left empty and the body is named instead, so the definition has a solid to work
  // on without any face to take away.
  const Late definition =
      Shells()(L"CreateDefinitionWithBodies", CComVariant(), Collection({Body()}), L"2 mm",
               LONG{kOutsideShellDirection}, LONG{kShellMethod2}, CComVariant());
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Direction").Integer(), kOutsideShellDirection);
  EXPECT_EQ(definition(L"Method").Integer(), kShellMethod2);
  EXPECT_FALSE(definition(L"InputFaces").Object());
  ASSERT_OK(definition.Put(L"ApproximationAutoTolerance", false));
  ASSERT_OK(definition.Put(L"ApproximationTolerance", 0.5));
  // Turning the automatic tolerance on again drops the 0.5 set before it and brings back the
  // default of 0.1.
  ASSERT_OK(definition.Put(L"ApproximationAutoTolerance", true));
  EXPECT_NEAR(definition(L"ApproximationTolerance").Number(), 0.1, 1e-12);

  // A face and the body of the same solid list that body once.
  ASSERT_OK(definition.Put(L"InputFaces", Faces({Top()})));
  const Late first = definition(L"AddThicknessFaceSet", Faces({Side()}), L"1 mm");
  const Late second = definition(L"AddThicknessFaceSet", Faces({Top()}), CComVariant());
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"ThicknessFaceSetCount").Integer(), 2);
  // A transient face set has no parameter to show, so its thickness reads as null although "1 mm"
  // was given. The text is not lost: the shell made below has 0.1 for this set.
  EXPECT_HR(first(L"Thickness").Result(), S_OK);
  EXPECT_FALSE(first(L"Thickness").Object());
  EXPECT_TRUE(IsSameObject(first(L"Faces")(L"Item", 1).Object(), Side().Object()));
  ASSERT_OK(second(L"Delete").Result());
  // In memory a second Delete succeeds and changes nothing, whereas on a face set of a shell it
  // fails.
  ASSERT_OK(second(L"Delete").Result());
  EXPECT_EQ(definition(L"ThicknessFaceSetCount").Integer(), 1);
  // The remaining set is found at index 1.
  EXPECT_TRUE(IsSameObject(definition(L"ThicknessFaceSet", 1).Object(), first.Object()));

  const Late shell = Shells()(L"Add", definition);
  ASSERT_OK(shell.Result());
  const Late live = shell(L"Definition");
  EXPECT_NEAR(live(L"Thickness")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_EQ(live(L"ThicknessFaceSetCount").Integer(), 1);
  EXPECT_NEAR(live(L"ThicknessFaceSet", 1)(L"Thickness")(L"Value").Number(), 0.1, 1e-12);
  // The face set's thickness is a parameter that the shell shows as a dimension.
  EXPECT_EQ(shell(L"FeatureDimensions")(L"Count").Integer(), 3);

  // A copy is in memory, with the thickness as a number; it makes the shell anew.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_HR(copy(L"Parent").Result(), E_FAIL);
  EXPECT_EQ(copy(L"ThicknessFaceSetCount").Integer(), 1);
  // The copy can be edited like any transient definition; the put on the next line carries the
  // change to the shell.
  ASSERT_OK(copy.Put(L"Direction", LONG{kInsideShellDirection}));
  ASSERT_OK(shell.Put(L"Definition", copy));
  // The live definition was read before the put and still follows the shell, so a client need not
  // fetch it again.
  EXPECT_EQ(live(L"Direction").Integer(), kInsideShellDirection);
  EXPECT_NEAR(live(L"Thickness")(L"Value").Number(), 0.2, 1e-12);
  // Its own definition changes nothing.
  ASSERT_OK(shell.Put(L"Definition", live));
}

TEST_F(ShellTest, ArgumentsAreChecked) {
  // This definition starts with no faces, bodies or thickness, and serves as the target of the
  // refused puts in the table.
  const Late definition =
      Shells()(L"CreateDefinition", CComVariant(), CComVariant(), LONG{kInsideShellDirection});
  ExpectRefusals({
      {"a direction of no code",
       [&] { return Shells()(L"CreateDefinition", CComVariant(), CComVariant(), LONG{0xA104}); },
       E_INVALIDARG, L"ShellFeatures.CreateDefinition failed: direction is an unknown code"},
      {"faces in a plain collection",
       [&] {
         return Shells()(L"CreateDefinition", Collection({Top()}), CComVariant(),
                         LONG{kInsideShellDirection});
       },
       E_INVALIDARG,
       L"ShellFeatures.CreateDefinition failed: faces is of the wrong kind (a face collection)"},
      {"options that are no map",
       [&] {
         return Shells()(L"CreateDefinitionWithBodies", CComVariant(), CComVariant(), CComVariant(),
                         LONG{kInsideShellDirection}, LONG{kShellMethod1}, Collection({}));
       },
       E_INVALIDARG,
       L"ShellFeatures.CreateDefinitionWithBodies failed: options is of the wrong kind (a "
       L"name-value map)"},
      {"a method of no code",
       [&] {
         return Shells()(L"CreateDefinitionWithBodies", CComVariant(), CComVariant(), CComVariant(),
                         LONG{kInsideShellDirection}, LONG{0}, CComVariant());
       },
       E_INVALIDARG, L"ShellFeatures.CreateDefinitionWithBodies failed: method is an unknown code"},
      {"a face for a body",
       [&] { return definition.Assign(L"AffectedBodies", Collection({Top()})); }, E_INVALIDARG,
       L"ShellDefinition.AffectedBodies failed: AffectedBodies is of the wrong kind (bodies)"},
      {"a direction put of no code", [&] { return definition.Assign(L"Direction", LONG{0xA100}); },
       E_INVALIDARG, L"ShellDefinition.Direction failed: Direction is an unknown code"},
      {"a thickness that is no length",
       [&] {
         // The wrong unit is reported by Add and not by CreateDefinition, so the thickness text is
         // judged only when the shell is made.
         return Shells()(L"Add", Shells()(L"CreateDefinition", Faces({Top()}), L"1 deg",
                                          LONG{kInsideShellDirection}));
       },
       E_INVALIDARG, L"ShellFeatures.Add failed: Thickness is an angle where a length is due"},
      {"a tolerance out of its range",
       [&] { return definition.Assign(L"ApproximationTolerance", 1.5); }, E_INVALIDARG,
       L"ShellDefinition.ApproximationTolerance failed: ApproximationTolerance is out of its range "
       L"(0 to 1)"},
  });
  // The refused put left the list of bodies as empty as it was. With no face sets, even index 1 is
  // out of range.
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 0);
  EXPECT_HR(definition(L"ThicknessFaceSet", 1).Result(), E_INVALIDARG);

  // One of another class is refused, and so is a shell's own definition.
  const Late shell = AddOpenTop();
  ASSERT_OK(shell.Result());
  EXPECT_HR(Shells()(L"Add", shell(L"Definition")).Result(), E_INVALIDARG);
  {
    // The typed interface is called directly here, with a face collection passed as the
    // definition. The expected code is E_FAIL, unlike the E_INVALIDARG of the late-bound call
    // above.
    const CComQIPtr<ShellFeatures> shells(Shells().Object());
    const CComQIPtr<IDispatch> foreign(Faces({Top()}).Object());
    CComPtr<ShellFeature> made;
    EXPECT_HR(shells->Add(reinterpret_cast<ShellDefinition*>(foreign.p), &made), E_FAIL);
  }
  const Late other = AddOpenTop();
  // A shell takes its own live definition as no change, but refuses one that belongs to another
  // shell.
  EXPECT_HR(shell.Put(L"Definition", other(L"Definition")), E_FAIL);

  // The host refuses a thickness that is no length, or not above zero.
  for (const CComVariant& thickness : {CComVariant(L"3 deg"), CComVariant(0.0)}) {
    const Late refused =
        Shells()(L"CreateDefinition", Faces({Top()}), thickness, LONG{kInsideShellDirection});
    EXPECT_HR(Shells()(L"Add", refused).Result(), E_INVALIDARG);
  }
  // Only the two shells from AddOpenTop are counted, so no refused Add left a feature behind.
  EXPECT_EQ(Shells()(L"Count").Integer(), 2);
}

TEST_F(ShellTest, AFaceThatIsGoneListsNoFaces) {
  const Late shell = AddOpenTop();
  ASSERT_OK(shell.Result());
  // Swapping the block for a sphere takes away the top face that the shell refers to, while the
  // shell itself stays.
  part_.Edit([&] { block_->SetShape(MIxMakeSphere({}, 1)); });
  const Late faces = shell(L"Definition")(L"InputFaces");
  // The lost face gives a successful read of null, just as a definition without input faces does.
  EXPECT_HR(faces.Result(), S_OK);
  EXPECT_FALSE(faces.Object());
}

TEST_F(ShellTest, ThroughAnOccurrence) {
  const Late shell = AddOpenTop();
  const TestDocument assembly = NewAssembly();
  // The proxy stands for the shell as seen through the placed part. It has a type code of its own,
  // reads the same default thickness, and leads back to the original through NativeObject.
  const Late proxy(ProxyOf<IDispatch>(shell.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kShellFeatureProxyObject);
  EXPECT_NEAR(proxy(L"Definition")(L"Thickness")(L"Value").Number(), 0.254, 1e-12);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), shell.Object()));
}

}  // namespace
