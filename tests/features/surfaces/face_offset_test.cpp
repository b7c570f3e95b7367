/*
 * Tests face offsets and mid-surfaces through calls by name, and reads the states of the features
 * behind them to see what was really stored. Inputs take three routes for an offset: a direct
 * `Edit`, a definition made in memory and passed to `Add`, and a live definition that edits its
 * feature. Previews take the same inputs but leave the part alone. Refusals are paired with a look
 * at the stored faces or the feature count, and successful edits with an undo. The mid-surface
 * tests also feed known thicknesses to the feature service and read them back as a list.
 */
#include <optional>

#include "dsgmodel/features/surfaces/face_offset.h"
#include "dsgmodel/features/surfaces/mid_surface.h"
#include "featsvc/feature_service.h"
#include "featsvc/surfaces/mid_surface_operations.h"
#include "features/feature_test.h"
#include "features/surfaces/surface_offsets_scene.h"
#include "idl/features/surfaces/face_offset.h"
#include "idl/features/surfaces/mid_surface.h"
#include "paramcore/parameters/real.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

// A 2 x 3 x 4 block, and a face offset of its top.
class FaceOffsetTest : public FeatureTest {
 protected:
  Late Offsets() const { return features_(L"FaceOffsetFeatures"); }
  // The index counts from 0, unlike `Item`. `FaceOf(block_, 1)` is therefore the face that the
  // fixture's offset starts with.
  Late FaceOf(const RDxBody* body, int index) const {
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(body)[index]));
  }
  Late Faces(std::initializer_list<Late> faces) const { return Collection(faces); }
  // Reads the faces from the feature's state and not through the object under test, so a refused
  // edit that had changed something would show here.
  std::vector<MIxFACE> FacesKept() const {
    return offset_->GetState(RDxFaceOffsetStates::kFaces)->GetFaces();
  }

  // Members are initialized in the order they are declared, and each one here uses those above it:
  // the offset needs the block, and `feature_` needs the offset to be listed. Moving one up would
  // read a member that is not yet set.
  RDxBody* const block_ = AddBlock(part_, 2, 3, 4);
  RDxFeature* const offset_ = SeedFaceOffset(part_, {PartsOf<MIxFACE>(block_)[1]}, 0.5);
  const Late feature_ = Offsets()(L"Item", 1);
  // A face of another part.
  const TestDocument other_ = NewPart();
  const Late foreign_ =
      Late(ObjectOf<IDispatch>(other_, PartsOf<MIxFACE>(AddBlock(other_, 1, 1, 1))[0]));
};

TEST_F(FaceOffsetTest, IsListedAndSeenThroughAnOccurrence) {
  ASSERT_OK(feature_.Result());
  EXPECT_EQ(feature_(L"Type").Integer(), kFaceOffsetFeatureObject);
  EXPECT_EQ(Offsets()(L"Type").Integer(), kFaceOffsetFeaturesObject);
  EXPECT_EQ(Offsets()(L"Count").Integer(), 1);
  EXPECT_EQ(FeatureBehind(feature_), offset_);
  EXPECT_HR(Offsets()(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_EQ(feature_(L"ResultBodies")(L"Count").Integer(), 1);

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(feature_.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kFaceOffsetFeatureProxyObject);
  EXPECT_EQ(proxy(L"ResultBodies")(L"Count").Integer(), 1);
}

TEST_F(FaceOffsetTest, HealthNeverSaysBeyondTheMarker) {
  EXPECT_EQ(feature_(L"HealthStatus").Integer(), kUpToDateHealth);
  // The flag operation must not show in the health, which stays up to date. Suppressing the
  // feature does change it.
  ASSERT_OK(feature_(L"ApplyNodeFlagOperation", true).Result());
  EXPECT_EQ(feature_(L"HealthStatus").Integer(), kUpToDateHealth);
  ASSERT_OK(feature_.Put(L"Suppressed", true));
  EXPECT_EQ(feature_(L"HealthStatus").Integer(), kSuppressedHealth);
}

TEST_F(FaceOffsetTest, EditKeepsEveryInputAndUndoes) {
  ASSERT_OK(feature_(L"Edit", Faces({FaceOf(block_, 2), FaceOf(block_, 3)}), L"2 mm", true, false,
                     true, 0.01, LONG{kOffsetApproximationType3})
                .Result());
  // The new faces replace the old one: face 1 is no longer kept, and the two given are stored in
  // the order they were passed.
  EXPECT_EQ(FacesKept(), (std::vector{PartsOf<MIxFACE>(block_)[2], PartsOf<MIxFACE>(block_)[3]}));
  // A text with a unit is converted to the part's centimetres, so "2 mm" is kept as 0.2. The plain
  // number 1.5 in the second edit is taken as it stands.
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kDistance)->GetValue(), 0.2, 1e-12);
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kReverse), true);
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kAutomaticFaceChain), false);
  // The stored number is not the code's own: type 3 is kept as 2 and, further down, type 1 as 0.
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kApproximationType), 2);
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kTolerance)->GetValue(), 0.01, 1e-12);

  ASSERT_OK(feature_(L"Edit", Faces({FaceOf(block_, 4)}), 1.5, false, false, false, L"0.2",
                     LONG{kOffsetApproximationType1})
                .Result());
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kApproximationType), 0);
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kDistance)->GetValue(), 1.5, 1e-12);
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kTolerance)->GetValue(), 0.2, 1e-12);

  // Each `Edit` changes several inputs but counts as one undo step, so two undos are enough to
  // return from faces 4 and then 2 and 3 to the original face 1.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(FacesKept(), std::vector{PartsOf<MIxFACE>(block_)[1]});
}

// A refused input leaves the offset as it was: faces gathered before it are not sent.
TEST_F(FaceOffsetTest, EditRefusesWhatItCannotReadWithoutAnEdit) {
  // In the cases with a bad item, a good face comes first. An edit that sent faces as it read them
  // would have stored face 2 before meeting the bad one, and the check after each call would find
  // it.
  const struct {
    const wchar_t* what;
    Late faces;
    CComVariant distance;
    CComVariant tolerance;
    HRESULT expected;
  } cases[] = {
      {L"a face of another part", Faces({FaceOf(block_, 2), foreign_}), 1.0, 0.1, E_FAIL},
      {L"a work plane", Faces({FaceOf(block_, 2), Part()(L"WorkPlanes")(L"Item", 1)}), 1.0, 0.1,
       E_INVALIDARG},
      {L"no faces", Faces({}), 1.0, 0.1, E_INVALIDARG},
      {L"a tolerance that is no number", Faces({FaceOf(block_, 2)}), 1.0, L"wide",
       DISP_E_TYPEMISMATCH},
  };
  for (const auto& [what, faces, distance, tolerance, expected] : cases) {
    EXPECT_HR(feature_(L"Edit", faces, distance, false, false, false, tolerance,
                       LONG{kOffsetApproximationType1})
                  .Result(),
              expected)
        << what;
    EXPECT_EQ(FacesKept(), std::vector{PartsOf<MIxFACE>(block_)[1]}) << what;
  }
  // A null collection is refused like an empty one, with E_INVALIDARG.
  EXPECT_HR(feature_(L"Edit", static_cast<IDispatch*>(nullptr), 1.0, false, false, false, 0.1,
                     LONG{kOffsetApproximationType1})
                .Result(),
            E_INVALIDARG);
  // A code outside the approximation's table.
  EXPECT_HR(
      feature_(L"Edit", Faces({FaceOf(block_, 2)}), 1.0, false, false, false, 0.1, 2).Result(),
      E_INVALIDARG);
  // Fixes the inputs that are not in question, so that each refusal below can come from the faces
  // or the approximation alone.
  const auto edit = [&](const Late& faces, LONG approximation) {
    return feature_(L"Edit", faces, 1.0, false, false, false, 0.1, approximation);
  };
  // The number 2 is what the feature stores for type 3, but it is no code, so a caller who passes
  // a stored value is refused. The texts also name the argument at fault.
  ExpectRefusals({
      {"a code outside the table", [&] { return edit(Faces({FaceOf(block_, 2)}), 2); },
       E_INVALIDARG, L"FaceOffsetFeature.Edit failed: approximationType is an unknown code"},
      {"a work plane",
       [&] {
         return edit(Faces({FaceOf(block_, 2), Part()(L"WorkPlanes")(L"Item", 1)}),
                     kOffsetApproximationType1);
       },
       E_INVALIDARG,
       L"FaceOffsetFeature.Edit failed: faces is of the wrong kind (faces of bodies)"},
      {"no faces", [&] { return edit(Faces({}), kOffsetApproximationType1); }, E_INVALIDARG,
       L"FaceOffsetFeature.Edit failed: faces is empty"},
  });
  EXPECT_EQ(FacesKept(), std::vector{PartsOf<MIxFACE>(block_)[1]});
}

TEST_F(FaceOffsetTest, ResultsAreUnknown) {
  // 2 x 3 x 4 is 24, the volume of the block alone, so the sheet standing for the offset adds
  // nothing to the mass of the part.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
  // Once the feature is sick its result cannot be relied on, and asking for the bodies fails
  // instead of giving an empty list.
  part_.Edit([&] { offset_->SetHealth(RDxHealth::kSick); });
  EXPECT_HR(feature_(L"ResultBodies").Result(), E_FAIL);
}

// The sheet that stands for the offset has the block's faces, but nothing of it is measured: not
// in the part, and not as an occurrence places it.
TEST_F(FaceOffsetTest, ItsSheetTellsNoGeometry) {
  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(feature_.Object(), assembly.Place(part_)));
  // The feature and its occurrence in an assembly go through the same questions, since the refusal
  // to measure must hold on both ways to the sheet.
  for (const Late& seen : {feature_, proxy}) {
    const Late sheet = seen(L"ResultBodies")(L"Item", 1);
    ASSERT_OK(sheet.Result());
    EXPECT_OK(sheet(L"Name").Result());
    // Structure is answered and measures are not: the sheet has the six faces of the block, and
    // its faces tell their type, while their area and geometry fail.
    EXPECT_EQ(sheet(L"Faces")(L"Count").Integer(), 6);
    EXPECT_HR(sheet(L"RangeBox").Result(), E_FAIL);
    const Late face = sheet(L"Faces")(L"Item", 1);
    EXPECT_OK(face(L"Type").Result());
    for (const wchar_t* question : {L"Area", L"Geometry", L"SurfaceType"}) {
      EXPECT_HR(face(question).Result(), E_FAIL) << question;
    }
    EXPECT_HR(sheet(L"Edges")(L"Item", 1)(L"Geometry").Result(), E_FAIL);
    EXPECT_HR(sheet(L"Vertices")(L"Item", 1)(L"Point").Result(), E_FAIL);
  }
  // The block it stands on is measured as before.
  EXPECT_NEAR(FaceOf(block_, 1)(L"Area").Number(),
              PartsOf<MIxFACE>(block_)[0].Element()->area.value(), 1e-12);
  EXPECT_OK(FaceOf(block_, 1)(L"SurfaceBody")(L"RangeBox").Result());
}

// A tolerance left out is the default one, as in a definition.
TEST_F(FaceOffsetTest, EditTakesAMissingToleranceAsTheDefault) {
  ASSERT_OK(feature_(L"Edit", Faces({FaceOf(block_, 2)}), 1.0, false, false, false,
                     CComVariant::Missing(), LONG{kOffsetApproximationType1})
                .Result());
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kTolerance)->GetValue(), 0.1, 1e-12);
}

// Definitions of face offsets: in memory, made into a feature, and read from one.
class FaceOffsetDefinitionTest : public FaceOffsetTest {
 protected:
  // Definitions take the host's collection of faces, which is a different type from the general
  // collection that `Edit` is given through `Faces`.
  Late FaceSet(std::initializer_list<Late> faces) const {
    const Late collection = Late(host_.p)(L"NewFaceCollection");
    for (const Late& face : faces) {
      EXPECT_OK(collection(L"Add", face).Result());
    }
    return collection;
  }
  // By default the distance is left out, which lets the tests see how a missing one is treated.
  // The flags after it are reverse off, face chaining on and the default tolerance on.
  Late NewDefinition(const CComVariant& distance = CComVariant::Missing()) const {
    return Offsets()(L"CreateDefinition", FaceSet({FaceOf(block_, 3)}), distance, false, true, true,
                     0.1, LONG{kOffsetApproximationType2});
  }
};

TEST_F(FaceOffsetDefinitionTest, InMemoryItKeepsWhatItIsGiven) {
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kFaceOffsetDefinitionObject);
  CComPtr<IDispatch> parent;
  // The interface is called directly here to see both halves of the answer: S_FALSE, which is a
  // success code, and a parent pointer that stays null. A definition in memory belongs to no
  // feature.
  EXPECT_HR(definition.As<FaceOffsetDefinition>()->get_Parent(&parent), S_FALSE);
  EXPECT_FALSE(parent);
  EXPECT_OK(definition(L"Distance").Result());
  EXPECT_TRUE(definition(L"AutomaticFaceChain").Flag());
  EXPECT_EQ(definition(L"InputFaces")(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"ApproximationType").Integer(), kOffsetApproximationType2);
  // While the default tolerance is in use, a valid value is refused with E_FAIL. The 1.5 on the
  // next line gets E_INVALIDARG even so, which shows that the range is judged before the flag.
  EXPECT_HR(definition.Put(L"ApproximationTolerance", 0.5), E_FAIL);
  EXPECT_HR(definition.Put(L"ApproximationTolerance", 1.5), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"UseDefaultTolerance", false));
  ASSERT_OK(definition.Put(L"ApproximationTolerance", 0.25));
  EXPECT_NEAR(definition(L"ApproximationTolerance").Number(), 0.25, 1e-12);
  // Switching the default back on discards the 0.25 and reads as 0.1 again, so the flag wins over
  // a value set earlier.
  ASSERT_OK(definition.Put(L"UseDefaultTolerance", true));
  EXPECT_NEAR(definition(L"ApproximationTolerance").Number(), 0.1, 1e-12);
  // Copying is for definitions read from a feature; one in memory answers that it is not
  // implemented.
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"InputFaces", static_cast<IDispatch*>(nullptr)), E_INVALIDARG);

  // An empty text is kept, and is no distance to Add, as the made feature's distance refuses it.
  const Late empty = NewDefinition(CComVariant(L""));
  ASSERT_OK(empty.Result());
  const LONG count = Offsets()(L"Count").Integer();
  // The empty text passes when the definition is created and is judged when a feature is to be
  // made of it. The count before and after shows that nothing was left in the part.
  const Late refused = Offsets()(L"Add", 0, empty);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_EQ(refused.Description(), L"FaceOffsetFeatures.Add failed: distance is empty");
  EXPECT_EQ(Offsets()(L"Count").Integer(), count);
  const Late offset = Offsets()(L"Add", 0, NewDefinition());
  EXPECT_HR(offset(L"Definition")(L"Distance").Put(L"Expression", L""), E_INVALIDARG);

  // A collection of another kind is no set of faces.
  const CComPtr<IDispatch> other = Collection({FaceOf(block_, 3)}).Object();
  CComPtr<FaceOffsetDefinition> made;
  // The call goes through the typed interface with a cast pointer, because the wrong kind of
  // collection has to reach the method itself. The method must recognise it, refuse it and leave
  // the result null.
  EXPECT_HR(Offsets().As<FaceOffsetFeatures>()->CreateDefinition(
                reinterpret_cast<FaceCollection*>(other.p), CComVariant(1.0), VARIANT_FALSE,
                VARIANT_FALSE, VARIANT_TRUE, CComVariant(0.1), kOffsetApproximationType2, &made),
            E_INVALIDARG);
  EXPECT_FALSE(made);
}

// A distance left out is "0.1 in"; the feature lists, reads back and undoes.
TEST_F(FaceOffsetDefinitionTest, AddMakesAFeatureOfTheDefinition) {
  const Late made = Offsets()(L"Add", 0, NewDefinition());
  ASSERT_OK(made.Result());
  EXPECT_EQ(made(L"Type").Integer(), kFaceOffsetFeatureObject);
  EXPECT_EQ(Offsets()(L"Count").Integer(), 2);
  const Late live = made(L"Definition");
  // "0.1 in" is 0.1 x 2.54 = 0.254 in the part's centimetres.
  EXPECT_NEAR(live(L"Distance")(L"Value").Number(), 0.254, 1e-12);
  // A live definition has its feature as parent, where one in memory has none.
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), made.Object()));
  EXPECT_TRUE(live(L"AutomaticFaceChain").Flag());
  EXPECT_TRUE(live(L"UseDefaultTolerance").Flag());
  EXPECT_EQ(live(L"ApproximationType").Integer(), kOffsetApproximationType2);
  EXPECT_EQ(made(L"ResultBodies")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(live(L"InputFaces")(L"Item", 1).Object(), FaceOf(block_, 3).Object()));

  // Making the feature and storing its inputs is one undo step, which leaves the fixture's own
  // offset as the one listed.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Offsets()(L"Count").Integer(), 1);
}

TEST_F(FaceOffsetDefinitionTest, AddRefusesWhatIsNoDefinitionInMemory) {
  // Creating these definitions does not judge what is in them. The foreign face and the tolerance
  // "wide" are found when `Add` reads them, and the table below expects the codes from there.
  const Late elsewhere = Offsets()(L"CreateDefinition", FaceSet({FaceOf(block_, 2), foreign_}), 1.0,
                                   false, false, true, 0.1, LONG{kOffsetApproximationType2});
  const Late plane = Offsets()(L"CreateDefinition", FaceSet({FaceOf(block_, 2)}), 1.0, false, false,
                               false, L"wide", LONG{kOffsetApproximationType2});
  const CComPtr<FaceOffsetFeatures> offsets = Offsets().As<FaceOffsetFeatures>();
  const struct {
    const wchar_t* what;
    CComPtr<FaceOffsetDefinition> definition;
    HRESULT expected;
  } cases[] = {
      {L"a feature's definition", feature_(L"Definition").As<FaceOffsetDefinition>(), E_INVALIDARG},
      {L"another object", reinterpret_cast<FaceOffsetDefinition*>(offsets.p), E_FAIL},
      {L"a face of another part", elsewhere.As<FaceOffsetDefinition>(), E_FAIL},
      {L"a tolerance that is no number", plane.As<FaceOffsetDefinition>(), DISP_E_TYPEMISMATCH},
      {L"none", nullptr, E_INVALIDARG},
  };
  for (const auto& [what, definition, expected] : cases) {
    CComPtr<FaceOffsetFeature> made;
    EXPECT_HR(offsets->Add(0, definition, &made), expected) << what;
    // The result pointer has to stay null on each refusal, so that a caller who looks at it does
    // not take it for a feature.
    EXPECT_FALSE(made) << what;
  }
  EXPECT_EQ(Offsets()(L"Count").Integer(), 1);
}

TEST_F(FaceOffsetDefinitionTest, ALiveDefinitionEditsTheFeature) {
  const Late live = feature_(L"Definition");
  EXPECT_TRUE(IsSameObject(live.Object(), feature_(L"Definition").Object()));
  // "5 mm" is 0.5, the value the offset was seeded with, but now there is an expression behind it.
  // The later check on that text can then tell an untouched distance from one that was written
  // back as a number.
  ASSERT_OK(feature_(L"Edit", Faces({FaceOf(block_, 1)}), L"5 mm", false, true, true, 0.1,
                     LONG{kOffsetApproximationType3})
                .Result());
  ASSERT_OK(live.Put(L"Reverse", true));
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kReverse), true);
  // The edit above left the default tolerance on, so the live definition refuses a tolerance just
  // as one in memory does, until the flag is switched off.
  EXPECT_HR(live.Put(L"ApproximationTolerance", 0.25), E_FAIL);
  ASSERT_OK(live.Put(L"UseDefaultTolerance", false));
  ASSERT_OK(live.Put(L"ApproximationTolerance", 0.25));
  EXPECT_NEAR(live(L"ApproximationTolerance").Number(), 0.25, 1e-12);
  EXPECT_HR(live.Put(L"ApproximationTolerance", 1.5), E_INVALIDARG);
  ASSERT_OK(live.Put(L"ApproximationType", LONG{kOffsetApproximationType4}));
  EXPECT_EQ(live(L"ApproximationType").Integer(), kOffsetApproximationType4);
  ASSERT_OK(live.Put(L"InputFaces", FaceSet({FaceOf(block_, 2), FaceOf(block_, 4)})));
  EXPECT_EQ(FacesKept(), (std::vector{PartsOf<MIxFACE>(block_)[2], PartsOf<MIxFACE>(block_)[4]}));
  // The distance keeps its expression through every edit of another input.
  EXPECT_NEAR(offset_->GetState(RDxFaceOffsetStates::kDistance)->GetValue(), 0.5, 1e-12);
  EXPECT_EQ(live(L"Distance")(L"Expression").Text(), L"5 mm");

  // A face of another part sends nothing.
  EXPECT_HR(live.Put(L"InputFaces", FaceSet({FaceOf(block_, 1), foreign_})), E_FAIL);
  // The foreign face came second in its set, after a good one. The count staying at 2 shows that
  // the set was refused as a whole.
  EXPECT_EQ(FacesKept().size(), 2u);

  // A copy keeps every input, the chaining of faces too, and puts back what it read.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(copy(L"AutomaticFaceChain").Flag());
  EXPECT_TRUE(copy(L"Reverse").Flag());
  EXPECT_NEAR(copy(L"ApproximationTolerance").Number(), 0.25, 1e-12);
  // Putting a copy back must not lose an input: chaining is still on, and the approximation is
  // still 1, the stored value for type 4.
  ASSERT_OK(feature_.Put(L"Definition", copy));
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kAutomaticFaceChain), true);
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kApproximationType), 1);
  // The feature's own live definition is accepted as well, while an object of another type is
  // refused with E_FAIL.
  ASSERT_OK(feature_.Put(L"Definition", live));
  const CComPtr<IDispatch> offsets = Offsets().Object();
  EXPECT_HR(feature_.As<FaceOffsetFeature>()->put_Definition(
                reinterpret_cast<FaceOffsetDefinition*>(offsets.p)),
            E_FAIL);
}

// The feature keeps a value for each code, and a live definition reads it back as its code.
TEST_F(FaceOffsetDefinitionTest, TheApproximationIsKeptAsItsValueAndReadAsItsCode) {
  ASSERT_OK(feature_(L"Edit", Faces({FaceOf(block_, 1)}), 1.0, false, false, true, 0.1,
                     LONG{kOffsetApproximationType3})
                .Result());
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kApproximationType), 2);
  const Late live = feature_(L"Definition");
  // The order of the codes is not that of the stored values: types 2 and 4 have changed places,
  // with type 4 kept as 1 and type 2 as 3. Converting by a simple offset would give wrong answers
  // for both.
  const struct {
    LONG code;
    int value;
  } table[] = {{kOffsetApproximationType1, 0},
               {kOffsetApproximationType4, 1},
               {kOffsetApproximationType3, 2},
               {kOffsetApproximationType2, 3}};
  // The two loops test one direction each. This one writes the stored value and reads the code,
  // through the live definition and through a copy, and the next one puts the code and looks at
  // the value.
  for (const auto& [code, value] : table) {
    part_.Edit([&] { offset_->SetValue(RDxFaceOffsetStates::kApproximationType, value); });
    EXPECT_EQ(live(L"ApproximationType").Integer(), code) << value;
    EXPECT_EQ(live(L"Copy")(L"ApproximationType").Integer(), code) << value;
  }
  for (const auto& [code, value] : table) {
    ASSERT_OK(live.Put(L"ApproximationType", code));
    EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kApproximationType), value) << code;
    EXPECT_EQ(live(L"ApproximationType").Integer(), code) << value;
  }
  // The last row of the table leaves the feature at type 2, stored as 3. That is the code the new
  // feature must have, and the value that the refusals below must leave unchanged.
  ASSERT_OK(Offsets()(L"Add", 0, live(L"Copy")).Result());
  EXPECT_EQ(Offsets()(L"Item", 2)(L"Definition")(L"ApproximationType").Integer(),
            kOffsetApproximationType2);

  // A code outside the table is refused, and a value outside it is read as no code.
  EXPECT_HR(live.Put(L"ApproximationType", LONG{0xED05}), E_INVALIDARG);
  // 3 is the stored value of type 2 and not a code, so it is refused although the feature holds
  // that very number.
  EXPECT_HR(live.Put(L"ApproximationType", LONG{3}), E_INVALIDARG);
  EXPECT_EQ(offset_->GetValue(RDxFaceOffsetStates::kApproximationType), 3);
  const Late wrong = NewDefinition();
  // The definition in memory accepts a code outside the table without complaint. `Add` is where it
  // is refused, and the count stays at 2.
  ASSERT_OK(wrong.Put(L"ApproximationType", LONG{0xED00}));
  EXPECT_HR(Offsets()(L"Add", 0, wrong).Result(), E_INVALIDARG);
  EXPECT_EQ(Offsets()(L"Count").Integer(), 2);
  // The stored values run from 0 to 3, and these are the neighbours on either side. Reading them
  // must fail, as there is no code to give back.
  for (const int value : {4, -1}) {
    part_.Edit([&] { offset_->SetValue(RDxFaceOffsetStates::kApproximationType, value); });
    EXPECT_HR(live(L"ApproximationType").Result(), E_FAIL) << value;
  }
}

// A preview judges its inputs as an edit does.
TEST_F(FaceOffsetDefinitionTest, APreviewRefusesWhatAnEditRefuses) {
  const Late preview = Offsets()(L"CreatePreview");
  ASSERT_OK(preview.Result());
  const struct {
    const wchar_t* what;
    Late faces;
    CComVariant distance;
    CComVariant tolerance;
    HRESULT expected;
  } cases[] = {
      {L"a face of another part", FaceSet({FaceOf(block_, 2), foreign_}), 1.0, 0.1, E_FAIL},
      {L"a missing distance", FaceSet({FaceOf(block_, 2)}), CComVariant::Missing(), 0.1, E_FAIL},
      {L"a distance that is no number", FaceSet({FaceOf(block_, 2)}),
       CComVariant(CComPtr<IDispatch>(FaceOf(block_, 2).Object())), 0.1, DISP_E_TYPEMISMATCH},
      {L"a tolerance that is no number", FaceSet({FaceOf(block_, 2)}), 1.0, L"wide",
       DISP_E_TYPEMISMATCH},
      {L"a tolerance above 1", FaceSet({FaceOf(block_, 2)}), 1.0, 1.5, E_INVALIDARG},
  };
  for (const auto& [what, faces, distance, tolerance, expected] : cases) {
    const Late bodies =
        preview(L"GetPreviewBodies", faces, distance, false, false, false, tolerance, 0);
    EXPECT_HR(bodies.Result(), expected) << what;
  }
}

// A preview gives one placeholder sheet for each body of its faces, which is no body of the part:
// the part, its features and its undo stay as they were. The sheets last while they are held,
// and are gone once the part closes.
TEST_F(FaceOffsetDefinitionTest, APreviewGivesASheetForEachBodyAndChangesNothing) {
  RDxBody* const second = AddBlock(part_, 1, 1, 1);
  const Late bodiesOfPart = Part()(L"SurfaceBodies");
  // The undo steps, bodies and nodes are counted after the second block is made and before the
  // preview, so that a difference later could come from the preview alone.
  const std::size_t undoSteps = part_.Database().UndoCount();
  const LONG partBodies = bodiesOfPart(L"Count").Integer();
  const std::size_t nodes = part_.Fragment().GetNodes().size();

  // The three faces come from two bodies, and the two faces of `block_` are not next to each
  // other. Two sheets are expected, so faces are gathered by body and not by runs in the list.
  const Late bodies = Offsets()(L"CreatePreview")(
      L"GetPreviewBodies", FaceSet({FaceOf(block_, 2), FaceOf(second, 0), FaceOf(block_, 3)}), 1.0,
      false, false, true, 0.1, LONG{kOffsetApproximationType2});
  ASSERT_OK(bodies.Result());
  EXPECT_EQ(bodies(L"Type").Integer(), kSurfaceBodiesObject);
  ASSERT_EQ(bodies(L"Count").Integer(), 2);
  const Late sheet = bodies(L"Item", 1);
  // The sheet stands for the whole body: it has all six faces of the block, although two of them
  // were given to the preview.
  EXPECT_EQ(sheet(L"Faces")(L"Count").Integer(), 6);
  EXPECT_OK(sheet(L"Name").Result());
  EXPECT_HR(sheet(L"RangeBox").Result(), E_FAIL);
  EXPECT_HR(sheet(L"Faces")(L"Item", 1)(L"Area").Result(), E_FAIL);
  EXPECT_HR(sheet(L"Faces")(L"Item", 1)(L"Geometry").Result(), E_FAIL);
  EXPECT_EQ(bodies(L"Item", 2)(L"Faces")(L"Count").Integer(), 6);

  EXPECT_EQ(part_.Database().UndoCount(), undoSteps);
  // The sheets exist as objects that can be asked for faces and names, but they add no node to the
  // part and nothing that could be undone.
  EXPECT_EQ(part_.Fragment().GetNodes().size(), nodes);
  EXPECT_EQ(bodiesOfPart(L"Count").Integer(), partBodies);
  EXPECT_EQ(Offsets()(L"Count").Integer(), 1);

  // The client still holds `sheet` at this point. Closing the part makes it fail with an error,
  // even for its name, which it told before.
  ASSERT_OK(Part()(L"Close").Result());
  EXPECT_HR(sheet(L"Name").Result(), E_FAIL);
}

// A face or vertex of a preview sheet keeps the sheet when nothing else of the preview is held,
// and each preview gives sheets of its own. Once the part closes, every call on them fails, and
// so does a preview asked for after it.
TEST_F(FaceOffsetDefinitionTest, APreviewSheetLastsWhileAnyOfItIsHeld) {
  const Late preview = Offsets()(L"CreatePreview");
  const auto previewOf = [&](const Late& faces) {
    return preview(L"GetPreviewBodies", faces, 1.0, false, false, true, 0.1,
                   LONG{kOffsetApproximationType2});
  };
  const Late faces = FaceSet({FaceOf(block_, 2)});
  // These are declared outside the scope and filled inside it, so that the face and the vertex
  // outlive the sheet and the collection they came from.
  std::optional<Late> face;
  std::optional<Late> vertex;
  {
    const Late sheet = previewOf(faces)(L"Item", 1);
    ASSERT_OK(sheet.Result());
    face.emplace(sheet(L"Faces")(L"Item", 2));
    vertex.emplace(sheet(L"Vertices")(L"Item", 1));
    // The same faces previewed again give another sheet object, so two previews never share one,
    // even while the first is held.
    EXPECT_FALSE(IsSameObject(previewOf(faces)(L"Item", 1).Object(), sheet.Object()));
  }
  EXPECT_OK(face->Result());
  // From the face alone the way leads back to its sheet and all six faces, which works just
  // because the face keeps the sheet alive.
  EXPECT_EQ((*face)(L"SurfaceBody")(L"Faces")(L"Count").Integer(), 6);
  EXPECT_OK((*face)(L"EdgeLoops")(L"Item", 1)(L"Face").Result());
  EXPECT_OK((*vertex)(L"Type").Result());
  // A sheet's face is in no document, so no offset is made of it.
  EXPECT_HR(previewOf(FaceSet({*face})).Result(), E_FAIL);
  // The same face is tried through a definition too. Creating the definition takes it, and `Add`
  // then fails, leaving the seeded offset as the single one.
  EXPECT_HR(Offsets()(L"Add", 0,
                      Offsets()(L"CreateDefinition", FaceSet({*face}), 1.0, false, false, true, 0.1,
                                LONG{kOffsetApproximationType2}))
                .Result(),
            E_FAIL);
  EXPECT_EQ(Offsets()(L"Count").Integer(), 1);

  ASSERT_OK(Part()(L"Close").Result());
  for (const wchar_t* question : {L"SurfaceBody", L"EdgeLoops", L"Area", L"Geometry"}) {
    EXPECT_HR((*face)(question).Result(), E_FAIL) << question;
  }
  EXPECT_HR((*vertex)(L"Point").Result(), E_FAIL);
  // The test asks for a failure here and leaves the exact code open.
  EXPECT_NE(previewOf(faces).Result(), S_OK);
}

// A 1 x 4 x 4 plate and a thinner one, and a mid-surface of the first.
class MidSurfaceTest : public FeatureTest {
 protected:
  Late MidSurfaces() const { return features_(L"MidSurfaceFeatures"); }
  Late BodyOf(const RDxBody* body) const {
    return Late(ObjectOf<IDispatch>(part_, body->GetEntity()));
  }
  // Reads the input bodies from the feature's state, so the tests compare with what is stored and
  // not with what the object reports.
  RDxBodies Inputs() const {
    return midSurface_->GetState(RDxMidSurfaceStates::kInputs)->GetBodies();
  }

  RDxBody* const plate_ = AddBlock(part_, 1, 4, 4);
  RDxBody* const thinner_ = AddBlock(part_, 0.5, 4, 4);
  RDxFeature* const midSurface_ = SeedMidSurface(part_, {plate_});
  const Late feature_ = MidSurfaces()(L"Item", 1);
};

TEST_F(MidSurfaceTest, ReadsItsBodiesAndIsSeenThroughAnOccurrence) {
  ASSERT_OK(feature_.Result());
  EXPECT_EQ(feature_(L"Type").Integer(), kMidSurfaceFeatureObject);
  EXPECT_EQ(MidSurfaces()(L"Type").Integer(), kMidSurfaceFeaturesObject);
  EXPECT_EQ(MidSurfaces()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(feature_(L"InputBodies")(L"Item", 1).Object(), BodyOf(plate_).Object()));
  EXPECT_EQ(feature_(L"ResultBodies")(L"Count").Integer(), 1);

  // A sick mid-surface can still name the bodies it was made from, since they are inputs. Its
  // results fail, as they do for a face offset.
  part_.Edit([&] { midSurface_->SetHealth(RDxHealth::kSick); });
  EXPECT_EQ(feature_(L"InputBodies")(L"Count").Integer(), 1);
  EXPECT_HR(feature_(L"ResultBodies").Result(), E_FAIL);

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(feature_.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kMidSurfaceFeatureProxyObject);
}

TEST_F(MidSurfaceTest, SetInputBodiesChecksEveryItemFirst) {
  const Late face(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(thinner_)[0]));
  EXPECT_HR(feature_(L"SetInputBodies", Collection({})).Result(), E_INVALIDARG);
  // The valid body comes first and the face second. The inputs must still be the plate alone
  // afterwards, so nothing may be stored before the whole collection has been read.
  EXPECT_HR(feature_(L"SetInputBodies", Collection({BodyOf(thinner_), face})).Result(),
            E_INVALIDARG);
  EXPECT_EQ(Inputs(), RDxBodies{plate_});

  ASSERT_OK(feature_(L"SetInputBodies", Collection({BodyOf(thinner_), BodyOf(plate_)})).Result());
  // The new bodies replace the old ones in the order given, which is why the thinner plate now
  // comes first. One undo restores the single plate.
  EXPECT_EQ(Inputs(), (RDxBodies{thinner_, plate_}));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Inputs(), RDxBodies{plate_});
}

// A body listed twice is sent twice, and the host reads it once.
TEST_F(MidSurfaceTest, AddReadsBodiesOfThePart) {
  const Late made = MidSurfaces()(L"Add", LONG{0},
                                  Collection({BodyOf(thinner_), BodyOf(plate_), BodyOf(thinner_)}));
  ASSERT_OK(made.Result());
  EXPECT_EQ(made(L"Type").Integer(), kMidSurfaceFeatureObject);
  EXPECT_EQ(MidSurfaces()(L"Count").Integer(), 2);
  const RDxFeature* feature = FeatureBehind(made);
  EXPECT_EQ(feature->GetState(RDxMidSurfaceStates::kInputs)->GetBodies(),
            (RDxBodies{thinner_, plate_}));
  // Two different bodies give two result bodies; the repeated one adds no third.
  EXPECT_EQ(made(L"ResultBodies")(L"Count").Integer(), 2);
  // The plates have 1 x 4 x 4 = 16 and 0.5 x 4 x 4 = 8, together 24. The mid-surfaces add no
  // volume to that.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);

  const Late face(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(plate_)[0]));
  EXPECT_HR(MidSurfaces()(L"Add", LONG{0}, Collection({})).Result(), E_INVALIDARG);
  EXPECT_HR(MidSurfaces()(L"Add", LONG{0}, Collection({BodyOf(plate_), face})).Result(),
            E_INVALIDARG);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(MidSurfaces()(L"Count").Integer(), 1);
}

// What the modeler is told of the plate; the list follows an edit of the bodies, and what was
// handed out before keeps its values.
TEST_F(MidSurfaceTest, ThicknessesAreReadFaceByFaceAndFollowEdits) {
  auto& service = part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService).MidSurfaces();
  const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(plate_);
  // Each entry is a face with its thickness and second thickness. The two entries of the plate
  // differ in the second value, 0.5 and 0.25, so a mix-up of positions would be noticed.
  service.SetKnownMidSurfaceThicknesses(*plate_, {{faces[0], 1.0, 0.5}, {faces[1], 1.0, 0.25}});
  // The thinner plate is known to the service but is no input yet, so the list below counts 2 and
  // not 3.
  service.SetKnownMidSurfaceThicknesses(*thinner_, {{PartsOf<MIxFACE>(thinner_)[0], 0.5, 0.125}});
  const Late thicknesses = feature_(L"Thicknesses");
  ASSERT_OK(thicknesses.Result());
  EXPECT_EQ(thicknesses(L"Type").Integer(), kMidSurfaceThicknessesObject);
  EXPECT_EQ(thicknesses(L"Count").Integer(), 2);
  const Late second = thicknesses(L"Item", 2);
  EXPECT_EQ(second(L"Type").Integer(), kMidSurfaceThicknessObject);
  EXPECT_NEAR(second(L"Thickness").Number(), 1.0, 1e-12);
  EXPECT_NEAR(second(L"SecondThickness").Number(), 0.25, 1e-12);
  EXPECT_TRUE(
      IsSameObject(second(L"Face").Object(), Late(ObjectOf<IDispatch>(part_, faces[1])).Object()));
  EXPECT_HR(thicknesses(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(thicknesses(L"Item", 3).Result(), E_INVALIDARG);
  CComPtr<IUnknown> enumerator;
  // The list has no enumerator and has to be walked with `Count` and `Item`.
  EXPECT_HR(thicknesses.As<MidSurfaceThicknesses>()->get__NewEnum(&enumerator), E_NOTIMPL);

  ASSERT_OK(feature_(L"SetInputBodies", Collection({BodyOf(thinner_)})).Result());
  // The same list object is asked again without being fetched anew. It now describes the thinner
  // plate, with its one entry and second thickness of 0.125.
  EXPECT_EQ(thicknesses(L"Count").Integer(), 1);
  EXPECT_NEAR(thicknesses(L"Item", 1)(L"SecondThickness").Number(), 0.125, 1e-12);
  // `second` was taken while the plate was the input and still answers 0.25. An entry holds the
  // values read at the time, while the list reads the present inputs.
  EXPECT_NEAR(second(L"SecondThickness").Number(), 0.25, 1e-12);

  // A mid-surface of bodies that the modeler was told nothing of lists none.
  ASSERT_OK(feature_(L"SetInputBodies", Collection({BodyOf(plate_)})).Result());
  // Giving an empty set takes away what was known of the plate. The new mid-surface then has a
  // list that exists and counts 0, which is not an error.
  service.SetKnownMidSurfaceThicknesses(*plate_, {});
  EXPECT_EQ(MidSurfaces()(L"Add", LONG{0}, Collection({BodyOf(plate_)}))(L"Thicknesses")(L"Count")
                .Integer(),
            0);
}

}  // namespace
