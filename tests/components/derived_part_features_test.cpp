/*
 * Checks the reference features and work surfaces that a derived part brings, body by body, and
 * what they do to the part's volume. The fixture's source holds a block of volume 24 and one of
 * volume 1, which makes the sums easy to trace. A test adds a component with a chosen style, then
 * changes its definition, its link, a feature's suppression or the source itself, and reads
 * features, sheets, health and mass properties again. Undo and Redo follow many of these steps,
 * since the derived bodies must return with the state that made them.
 */
#include "components/derived_part_test.h"
#include "idl/common.h"
#include "idl/components/codes.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/reference.h"
#include "objpaths/pathed_object.h"
#include "support/solids.h"

namespace {

// A source with two blocks, 2 by 3 by 4 and 1 by 1 by 1, derived into the part.
class DerivedPartFeaturesTest : public DerivedPartTest {
 protected:
  Late Source() const { return Late(source_.Script()); }
  Late References() const { return Document()(L"PartFeatures")(L"ReferenceFeatures"); }
  // A component with no features of a kind gives null instead of an empty list, so null counts as
  // 0 here.
  LONG CountOf(const Late& enumerator) const {
    return enumerator.Object() ? enumerator(L"Count").Integer() : 0;
  }
  // The style is set on the definition before Add, so the component is made in that style from the
  // start.
  Late AddComponent(LONG style) const {
    const Late definition = Components()(L"CreateDefinition", L"source");
    EXPECT_OK(definition.Put(L"DeriveStyle", style));
    return Components()(L"Add", definition);
  }

  // Fetched anew for each reading, so that a volume describes the part as it stands after the
  // latest change.
  Late Mass() const { return Document()(L"MassProperties"); }
  double Volume() const { return Mass()(L"Volume").Number(); }

  const Late second_ = Source()(L"AddBlock", 1.0, 1.0, 1.0);
  // Adding a block leaves the order of the earlier ones alone, so item 1 is still the 2 by 3 by 4
  // block from the shared fixture, and its feature comes first in the tests below.
  const Late first_ = Source()(L"SurfaceBodies")(L"Item", LONG{1});
};

TEST_F(DerivedPartFeaturesTest, AFeatureStandsForEachIncludedBody) {
  const Late component = AddComponent(kDeriveAsMultipleBodies);
  ASSERT_OK(component.Result());
  const Late solids = component(L"SolidReferenceFeatures");
  // Two bodies give two features, in the order of the source's bodies.
  ASSERT_EQ(CountOf(solids), 2);
  EXPECT_EQ(component(L"SurfaceReferenceFeatures").Object(), nullptr);
  const Late feature = component(L"DerivedSolidFeature");
  EXPECT_EQ(feature(L"Type").Integer(), kReferenceFeatureObject);
  EXPECT_TRUE(IsSameObject(feature.Object(), solids(L"Item", LONG{1}).Object()));
  EXPECT_TRUE(IsSameObject(feature(L"ReferencedEntity").Object(), first_.Object()));
  EXPECT_TRUE(
      IsSameObject(solids(L"Item", LONG{2})(L"ReferencedEntity").Object(), second_.Object()));
  EXPECT_TRUE(IsSameObject(feature(L"ReferenceComponent").Object(), component.Object()));

  // The part's reference features list them, and they answer as features do.
  ASSERT_EQ(References()(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(References()(L"Item", LONG{1}).Object(), feature.Object()));
  EXPECT_TRUE(IsSameObject(References()(L"Item", feature(L"Name").Text().c_str()).Object(),
                           feature.Object()));
  EXPECT_HR(feature(L"ApplyThreeFlagOperation", false, false, false).Result(), E_UNEXPECTED);
  EXPECT_EQ(feature(L"HealthStatus").Integer(), 0x2E02);
  EXPECT_OK(feature(L"Faces").Result());
  // Asking for the faces or bodies of a feature that has none succeeds, but there is no box around
  // nothing. RangeBox therefore fails, and its message carries the feature's own name.
  const Late box = feature(L"RangeBox");
  EXPECT_HR(box.Result(), E_FAIL);
  EXPECT_EQ(box.Description(), L"ReferenceFeature.RangeBox failed: " + feature(L"Name").Text() +
                                   L" starts or changes no body of this part, so it has no faces "
                                   L"to give the box of");
  EXPECT_OK(feature(L"SurfaceBodies").Result());
  EXPECT_EQ(feature(L"SurfaceBodies").Object(), nullptr);
  // Measured where the source has them, they add no body of the part's own.
  EXPECT_EQ(Document()(L"SurfaceBodies")(L"Count").Integer(), 0);
  EXPECT_EQ(Document()(L"WorkSurfaces")(L"Count").Integer(), 0);

  // Once the link is suppressed they lead nowhere, and come back with it.
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_OK(feature(L"ReferenceComponent").Result());
  // The feature itself remains while the link is suppressed. Its references succeed and give null,
  // so a caller has to check the object and not just the result.
  EXPECT_EQ(feature(L"ReferenceComponent").Object(), nullptr);
  EXPECT_EQ(feature(L"ReferencedEntity").Object(), nullptr);
  EXPECT_HR(feature(L"ApplyThreeFlagOperation", false, false, false).Result(), E_UNEXPECTED);
  ASSERT_OK(component.Put(L"SuppressLinkToFile", false));
  EXPECT_TRUE(IsSameObject(feature(L"ReferenceComponent").Object(), component.Object()));
  // A disabled link still leads there.
  auto* derived = part_.Fragment().GetNodes().Items<RDxDerivedPart>().front();
  part_.Edit([&] { derived->SetLinkDisabled(true); });
  EXPECT_TRUE(IsSameObject(feature(L"ReferenceComponent").Object(), component.Object()));
  EXPECT_TRUE(IsSameObject(feature(L"ReferencedEntity").Object(), first_.Object()));
}

TEST_F(DerivedPartFeaturesTest, TheTreeDecidesWhichComeAndUndoTakesThemBack) {
  const Late component = AddComponent(kDeriveAsMultipleBodies);
  const Late definition = component(L"Definition");
  // IncludeBody speaks for the first body here, so the one feature left is that of the second
  // block.
  ASSERT_OK(definition.Put(L"IncludeBody", false));
  ASSERT_OK(component.Put(L"Definition", definition));
  const Late solids = component(L"SolidReferenceFeatures");
  ASSERT_EQ(CountOf(solids), 1);
  EXPECT_TRUE(
      IsSameObject(solids(L"Item", LONG{1})(L"ReferencedEntity").Object(), second_.Object()));
  EXPECT_EQ(References()(L"Count").Integer(), 1);

  // Included again, the first body's feature is the first.
  const Late included = component(L"Definition");
  ASSERT_OK(included.Put(L"IncludeBody", true));
  ASSERT_OK(component.Put(L"Definition", included));
  EXPECT_TRUE(IsSameObject(component(L"DerivedSolidFeature")(L"ReferencedEntity").Object(),
                           first_.Object()));
  // Each put of a definition is one step. This Undo takes back the inclusion, and the next one
  // takes back the exclusion, which brings both features back.
  ASSERT_OK(part_->Undo());

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(CountOf(component(L"SolidReferenceFeatures")), 2);
  const Late excluded = component(L"Definition");
  ASSERT_OK(excluded(L"ExcludeAll").Result());
  ASSERT_OK(component.Put(L"Definition", excluded));
  // With all bodies excluded the component stays, but its list of solids is null and no longer a
  // collection.
  EXPECT_EQ(component(L"SolidReferenceFeatures").Object(), nullptr);
  EXPECT_EQ(component(L"DerivedSolidFeature").Object(), nullptr);
  EXPECT_EQ(References()(L"Count").Integer(), 0);
  ASSERT_OK(part_->Undo());

  // They go with the derived part, and come back with it.
  const Late feature = component(L"DerivedSolidFeature");
  ASSERT_OK(component(L"Delete").Result());
  EXPECT_EQ(References()(L"Count").Integer(), 0);
  // The wrapper was taken before the deletion, and its feature is gone.
  EXPECT_TRUE(FAILED(feature(L"Name").Result()));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(References()(L"Count").Integer(), 2);
  EXPECT_TRUE(
      IsSameObject(References()(L"Item", LONG{1})(L"ReferencedEntity").Object(), first_.Object()));

  // Another source's bodies replace them.
  const TestDocument other = NewPart();
  // Replace looks its source up by document name, so the new part needs one first.
  ASSERT_OK(other->put_FullFileName(CComBSTR(L"other")));
  const Late body = Late(other.Script())(L"AddBlock", 5.0, 5.0, 5.0);
  ASSERT_OK(Components()(L"Item", LONG{1})(L"Replace", L"other").Result());
  // The new source has a single block, so the two old features give way to one.
  ASSERT_EQ(References()(L"Count").Integer(), 1);
  EXPECT_TRUE(
      IsSameObject(References()(L"Item", LONG{1})(L"ReferencedEntity").Object(), body.Object()));
}

// As work surfaces, each body comes as a sheet of its faces, moved by the definition.
TEST_F(DerivedPartFeaturesTest, WorkSurfacesComeWithSurfaceFeatures) {
  const Late definition = Components()(L"CreateDefinition", L"source");
  ASSERT_OK(definition.Put(L"DeriveStyle", LONG{kDeriveAsWorkSurface}));
  ASSERT_OK(definition.Put(L"MirrorPlane", LONG{0x6B01}));
  const Late component = Components()(L"Add", definition);
  ASSERT_OK(component.Result());
  // The style decides which list is filled: work surfaces fill the surface list and leave the
  // solid ones null, the reverse of the multiple-body style.
  EXPECT_EQ(component(L"SolidReferenceFeatures").Object(), nullptr);
  EXPECT_EQ(component(L"DerivedSolidFeature").Object(), nullptr);
  const Late surfaces = component(L"SurfaceReferenceFeatures");
  ASSERT_EQ(CountOf(surfaces), 2);
  const Late feature = surfaces(L"Item", LONG{1});
  EXPECT_TRUE(IsSameObject(feature(L"ReferencedEntity").Object(), first_.Object()));

  const Late sheets = Document()(L"WorkSurfaces");
  // One sheet stands for each source body, in the same order as the features.
  ASSERT_EQ(sheets(L"Count").Integer(), 2);
  const Late sheet = sheets(L"Item", LONG{1});
  EXPECT_TRUE(IsSameObject(sheet(L"ReferenceComponent").Object(), component.Object()));
  EXPECT_TRUE(sheet(L"LinkedToSource").Flag());
  // The feature and the sheet share one body; the feature does not make a second one.
  EXPECT_TRUE(IsSameObject(feature(L"SurfaceBodies")(L"Item", LONG{1}).Object(),
                           sheet(L"SurfaceBody").Object()));
  EXPECT_EQ(feature(L"Faces")(L"Count").Integer(), 6);
  const Late faces = sheet(L"SurfaceBody")(L"Faces");
  EXPECT_EQ(faces(L"Count").Integer(), 6);
  // The block mirrored about XY: 2 by 3 by 4 below it.
  EXPECT_NEAR(sheet(L"SurfaceBody")(L"RangeBox")(L"MinPoint")(L"Z").Number(), -4, 1e-12);
  // Mirroring about XY turns the height from 0 to 4 into -4 to 0 and leaves Y alone, so its
  // maximum is still 3.
  EXPECT_NEAR(sheet(L"SurfaceBody")(L"RangeBox")(L"MaxPoint")(L"Y").Number(), 3, 1e-12);

  // A face of a sheet names the feature's component and the source's body.
  RDxBody* body = nullptr;
  // The derived sheets are the bodies here that are not solid. Testing body first keeps the first
  // match, and the check after the loop guards the face lookup against finding none.
  for (RDxBody* candidate : part_.Fragment().GetNodes().Items<RDxBody>()) {
    if (!body && !candidate->IsSolid())
      body = candidate;
  }
  ASSERT_NE(body, nullptr);
  const MIxFACE face = PartsOf<MIxFACE>(body)[0];
  const CComPtr<_IKxCalvoraPvtFactory> factory = part_.Factory();
  CComPtr<IDispatch> owner;
  ASSERT_OK(factory->GetReferenceComponentOfFace(&face, &owner));
  EXPECT_TRUE(IsSameObject(owner, component.Object()));
  FBxPathedObject pathed;
  ASSERT_OK(factory->GetReferenceFeatureSourceOfFace(&face, &pathed));

  // Back to solids, the sheets go and solid features come.
  const Late solid = component(L"Definition");
  ASSERT_OK(solid.Put(L"DeriveStyle", LONG{kDeriveAsMultipleBodies}));
  ASSERT_OK(component.Put(L"Definition", solid));
  // The collection was fetched before the change and still answers for the part as it is now.
  EXPECT_EQ(sheets(L"Count").Integer(), 0);
  EXPECT_EQ(CountOf(component(L"SolidReferenceFeatures")), 2);
  EXPECT_EQ(component(L"SurfaceReferenceFeatures").Object(), nullptr);
  // Going from sheets to solids was a single step, so one Undo brings back both the sheets and
  // their features.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(sheets(L"Count").Integer(), 2);
  EXPECT_EQ(CountOf(component(L"SurfaceReferenceFeatures")), 2);
}

// Under a uniform scale a sheet's faces are scaled, their areas by its square; under a scale
// that differs by axis its shape is not known.
TEST_F(DerivedPartFeaturesTest, ASheetIsScaledWithItsFaces) {
  const Late definition = Components()(L"CreateDefinition", L"source");
  ASSERT_OK(definition.Put(L"DeriveStyle", LONG{kDeriveAsWorkSurface}));
  const Late component = Components()(L"Add", definition);
  const Late sheets = Document()(L"WorkSurfaces");
  ASSERT_EQ(sheets(L"Count").Integer(), 2);
  // Adds up the areas of a sheet's faces, whose items count from 1.
  const auto areaOf = [](const Late& sheet) {
    const Late faces = sheet(L"SurfaceBody")(L"Faces");
    double area = 0;
    for (LONG index = 1; index <= faces(L"Count").Integer(); ++index) {
      area += faces(L"Item", index)(L"Area").Number();
    }
    return area;
  };
  // A block of 2 by 3 by 4 has the area 2 * (6 + 8 + 12) = 52.
  EXPECT_NEAR(areaOf(sheets(L"Item", LONG{1})), 52, 1e-12);
  const Late scaled = component(L"Definition");
  ASSERT_OK(scaled.Put(L"ScaleFactor", 0.5));
  ASSERT_OK(component.Put(L"Definition", scaled));
  ASSERT_EQ(sheets(L"Count").Integer(), 2);
  const Late first = sheets(L"Item", LONG{1});
  EXPECT_EQ(first(L"SurfaceBody")(L"Faces")(L"Count").Integer(), 6);
  // Lengths are halved, so areas shrink to a quarter: 52 becomes 13, and the unit block's 6
  // becomes 1.5.
  EXPECT_NEAR(areaOf(first), 13, 1e-12);
  EXPECT_NEAR(areaOf(sheets(L"Item", LONG{2})), 1.5, 1e-12);
  const Late box = first(L"SurfaceBody")(L"RangeBox");
  // Lengths follow the factor itself, so the corner at 2, 3, 4 moves to 1, 1.5, 2.
  EXPECT_NEAR(box(L"MaxPoint")(L"X").Number(), 1, 1e-12);
  EXPECT_NEAR(box(L"MaxPoint")(L"Y").Number(), 1.5, 1e-12);
  EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number(), 2, 1e-12);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(areaOf(sheets(L"Item", LONG{1})), 52, 1e-12);

  // The first component has to go, or its two sheets would be counted along with those of the next
  // one.
  ASSERT_OK(component(L"Delete").Result());
  const Late stretched = Components()(L"CreateCoordinateSystemDef", L"source");
  ASSERT_OK(stretched.Put(L"DeriveStyle", LONG{kDeriveAsWorkSurface}));
  // The coordinate system kind of definition takes a factor for each axis, and these three differ
  // on purpose.
  ASSERT_OK(stretched(L"SetScaleFactors", 1.0, 2.0, 3.0).Result());
  ASSERT_OK(stretched(L"IncludeAll").Result());
  ASSERT_OK(Components()(L"Add", stretched).Result());
  // There is still a sheet for each body, but it holds no surface body, as its faces cannot be
  // worked out.
  ASSERT_EQ(sheets(L"Count").Integer(), 2);
  EXPECT_EQ(sheets(L"Item", LONG{1})(L"SurfaceBodies")(L"Count").Integer(), 0);
}

// Suppressing a body's feature leaves that body out and the others in, one merged body too, whose
// boxes need no longer lie apart; the component is suppressed only with all of them.
TEST_F(DerivedPartFeaturesTest, ASuppressedFeatureLeavesItsBodyAloneOut) {
  struct Row {
    LONG style;
    bool merged;
  };
  for (const Row row :
       {Row{kDeriveAsMultipleBodies, false}, Row{kDeriveAsSingleBodyNoSeams, true}}) {
    SCOPED_TRACE(row.style);
    const Late component = AddComponent(row.style);
    const Late solids = component(L"SolidReferenceFeatures");
    ASSERT_EQ(CountOf(solids), 2);
    const Late large = solids(L"Item", LONG{1});
    const Late small = solids(L"Item", LONG{2});
    // Kept as separate bodies, the blocks simply add up to 24 + 1 = 25. Merged into one, no volume
    // can be given while both are in, so the reading has to fail instead of giving a wrong sum.
    if (row.merged) {
      EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
    } else {
      EXPECT_NEAR(Volume(), 25, 1e-9);
    }

    ASSERT_OK(small.Put(L"Suppressed", true));
    EXPECT_TRUE(small(L"Suppressed").Flag());
    EXPECT_FALSE(large(L"Suppressed").Flag());
    EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
    EXPECT_EQ(small(L"HealthStatus").Integer(), kSuppressedHealth);
    // With the small block out, one body is left and nothing has to be merged, so both styles
    // measure 24.
    EXPECT_NEAR(Volume(), 24, 1e-9);
    ASSERT_OK(large.Put(L"Suppressed", true));
    EXPECT_EQ(component(L"HealthStatus").Integer(), kSuppressedHealth);
    // With both bodies out the volume is a real 0, not a failure.
    EXPECT_NEAR(Volume(), 0, 1e-9);
    // Each suppression is a step of its own: this brings the large block back while the small one
    // stays out. Redo takes it out again, and the two undos further down restore both.
    ASSERT_OK(part_->Undo());
    EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
    EXPECT_NEAR(Volume(), 24, 1e-9);
    ASSERT_OK(part_->Redo());
    EXPECT_NEAR(Volume(), 0, 1e-9);
    ASSERT_OK(part_->Undo());
    ASSERT_OK(part_->Undo());
    EXPECT_FALSE(small(L"Suppressed").Flag());
    // With both blocks back the merged body cannot be measured again, so the failure depends on
    // the present state and is not left over.
    EXPECT_HR(Mass()(L"Volume").Result(), row.merged ? E_FAIL : S_OK);
    // Leaves the part without components for the next row, whose first and second solids must be
    // its own.
    ASSERT_OK(component(L"Delete").Result());
  }
}

// The shapes that a suppressed or broken link keeps are those of every included body, so
// suppressing a feature still leaves its body out, once the source is closed too.
TEST_F(DerivedPartFeaturesTest, AFrozenLinkKeepsEveryBodyForItsFeatures) {
  const Late component = AddComponent(kDeriveAsMultipleBodies);
  const Late small = component(L"SolidReferenceFeatures")(L"Item", LONG{2});
  // The small block is left out before the link is frozen. Its shape must be kept all the same, or
  // the later reading of 25 could not come about.
  ASSERT_OK(small.Put(L"Suppressed", true));
  ASSERT_OK(component.Put(L"SuppressLinkToFile", true));
  EXPECT_NEAR(Volume(), 24, 1e-9);
  ASSERT_OK(small.Put(L"Suppressed", false));
  EXPECT_NEAR(Volume(), 25, 1e-9);
  // The first Undo leaves the small block out again, and the second lets the link follow the
  // source once more. The block is then put back in, so the break below begins with both bodies
  // present.
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(Volume(), 24, 1e-9);
  ASSERT_OK(part_->Undo());
  ASSERT_OK(small.Put(L"Suppressed", false));

  ASSERT_OK(component(L"BreakLinkToFile").Result());
  // From here on the volumes can come only from the shapes that the part kept for itself.
  ASSERT_OK(Source()(L"Close").Result());
  EXPECT_NEAR(Volume(), 25, 1e-9);
  // Suppression still works body by body on a broken link: 25 less 1 gives 24, and Undo restores
  // it.
  ASSERT_OK(small.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), 24, 1e-9);
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(Volume(), 25, 1e-9);
}

// A body that cannot be computed in the source leaves the derived part sick and unmeasured, as
// long as the link follows it.
TEST_F(DerivedPartFeaturesTest, ASickSourceBodyLeavesTheComponentSick) {
  // Naming the depth as a parameter lets the test spoil the body later by changing one expression.
  const Late depth =
      Source()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"2 cm", L"mm");
  const Late sketch = Source()(L"Sketches")(L"Add", Source()(L"WorkPlanes")(L"Item", L"XY Plane"));
  // The rectangle runs from (5, 0) to (7, 2), so it is 2 by 2, and at a depth of 2 cm its body has
  // the volume 8.
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 5.0, 0.0),
                         Late(host_)(L"Point2d", 7.0, 2.0));
  // As a new body it joins the two blocks as a third one to derive, which makes 24 + 1 + 8 = 33.
  ASSERT_OK(Source()(L"PartFeatures")(L"ExtrudeFeatures")(
                L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), L"Depth",
                LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})
                .Result());
  const Late component = AddComponent(kDeriveAsMultipleBodies);
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(Volume(), 24 + 1 + 8, 1e-9);

  // With no depth the extrusion has no body to give. The change is made in the source alone, and
  // the component shows it without being updated by hand.
  ASSERT_OK(depth.Put(L"Expression", L"0 cm"));
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  // The volume fails as a whole; it does not fall back to the 25 of the two healthy blocks.
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
  // Undo and Redo run on the source document, and the component's health follows them both ways.
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(Volume(), 24 + 1 + 8, 1e-9);
  ASSERT_OK(Source()(L"Redo").Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
}

}  // namespace
