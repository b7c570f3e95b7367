/*
 * Checks how surfaces are joined by knit features: which inputs Add accepts, which defaults it
 * fills in, and how later edits are stored and undone. The fixture puts three sheets into the
 * part, each under a feature of its own, and the tests pick them by their index among the work
 * surfaces and hand them over in a collection. The undo counts in the tests depend on which calls
 * make a step, so an added edit needs an Undo of its own.
 */
#include "dsgmodel/features/surfaces/knit.h"
#include "features/feature_test.h"
#include "idl/features/surfaces/knit.h"
#include "modelquery/primitives.h"

namespace {

// A part with three features that each put out a sheet.
class KnitTest : public FeatureTest {
 protected:
  // A feature with a sheet of its own; `Body` may make one of several lumps.
  template <class Body = RDxBody>
  RDxBody* AddSurfaceFeature() const {
    RDxBody* sheet = nullptr;
    part_.Edit([&] {
      RDxFeature* feature = part_.Fragment().Create<RDxFeature>();
      feature->ShowInBrowser();
      sheet = part_.Fragment().Create<Body>(MIxMakeSphere({}, 3), /*solid=*/false);
      // The dependency ties the sheet to the feature made just above, so two calls give sheets of
      // two different features, as a knit of single sheets needs.
      sheet->AddDependency(feature);
    });
    return sheet;
  }

  Late Knits() const { return features_(L"KnitFeatures"); }
  Late Surface(LONG index) const { return Late(part_.Script())(L"WorkSurfaces")(L"Item", index); }

  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }

  // Members are initialized in the order they are declared, and the tests count on three surfaces
  // being there before their own: a fourth one is Surface(4).
  RDxBody* const first_ = AddSurfaceFeature();
  RDxBody* const second_ = AddSurfaceFeature();
  RDxBody* const third_ = AddSurfaceFeature();
};

TEST_F(KnitTest, AddJoinsSurfacesWithTheDefaults) {
  const Late knit = Knits()(L"Add", Collection({Surface(1), Surface(2)}));
  ASSERT_OK(knit.Result());
  EXPECT_EQ(knit(L"Type").Integer(), kKnitFeatureObject);
  EXPECT_EQ(Knits()(L"Type").Integer(), kKnitFeaturesObject);
  EXPECT_EQ(Knits()(L"Count").Integer(), 1);
  EXPECT_NEAR(knit(L"GetTolerance").Number(), 0.0254, 1e-12);
  EXPECT_FALSE(knit(L"GetKnitOption").Flag());
  const Late surfaces = knit(L"GetSurfaces");
  ASSERT_EQ(surfaces(L"Count").Integer(), 2);
  EXPECT_TRUE(IsSameObject(surfaces(L"Item", 2).Object(), Surface(2).Object()));

  // The tolerance is a parameter, and edits of it show through.
  const Late tolerance = knit(L"Parameters")(L"Item", 1);
  ASSERT_OK(tolerance.Put(L"Expression", L"2 mm"));
  // Lengths read back in centimetres, so 2 mm gives 0.2. The edit is a step apart from Add, which
  // is why two Undo calls follow before the count is 0.
  EXPECT_NEAR(knit(L"GetTolerance").Number(), 0.2, 1e-12);
  ASSERT_OK(part_->Undo());

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Knits()(L"Count").Integer(), 0);
}

TEST_F(KnitTest, InputsMustBeSheetsOfTwoFeatures) {
  // This has to come before the table, whose entries look up Surface(4) while it is being built.
  RDxBody* lumps = AddSurfaceFeature<RDxMultiBody>();
  const struct {
    const wchar_t* what;
    Late surfaces;
    HRESULT expected;
  } cases[] = {
      {L"nothing", Collection({}), E_INVALIDARG},
      {L"a sketch line", Collection({sketch_(L"SketchLines")(L"Item", 1)}), E_INVALIDARG},
      {L"one sheet", Collection({Surface(1)}), E_FAIL},
      {L"one sheet twice", Collection({Surface(1), Surface(1)}), E_FAIL},
      {L"one body of several lumps", Collection({Surface(4)}), S_OK},
      {L"a sheet and a surface body", Collection({Surface(1), Surface(2)(L"SurfaceBody")}), S_OK},
  };
  for (const auto& [what, surfaces, expected] : cases) {
    EXPECT_HR(Knits()(L"Add", surfaces).Result(), expected) << what;
  }
  // The two S_OK cases each leave a knit in the part, and the refused ones leave nothing behind.
  EXPECT_EQ(Knits()(L"Count").Integer(), 2);
  EXPECT_TRUE(lumps);
}

TEST_F(KnitTest, OptionsAndSurfacesAreEditedAndUndone) {
  const Late knit = Knits()(L"AddWithOptions", Collection({Surface(1), Surface(2)}), 0.1, true);
  ASSERT_OK(knit.Result());
  EXPECT_TRUE(knit(L"GetKnitOption").Flag());
  EXPECT_NEAR(knit(L"GetTolerance").Number(), 0.1, 1e-12);

  // What changes nothing is no step of its own.
  ASSERT_OK(knit(L"SetTolerance", 0.1 + 1e-17).Result());
  // Near 0.1 doubles lie about 1.39e-17 apart, so adding 1e-17 above rounds to the next double and
  // not back to 0.1. So small a difference must still count as no change, and so must setting the
  // option to the true it already has.
  ASSERT_OK(knit(L"SetKnitOption", true).Result());
  ASSERT_OK(knit(L"SetKnitOption", false).Result());
  ASSERT_OK(knit(L"SetTolerance", 0.2).Result());
  ASSERT_OK(knit(L"SetSurfaces", Collection({Surface(2), Surface(3)})).Result());
  EXPECT_FALSE(knit(L"GetKnitOption").Flag());
  EXPECT_NEAR(knit(L"GetTolerance").Number(), 0.2, 1e-12);
  EXPECT_TRUE(IsSameObject(knit(L"GetSurfaces")(L"Item", 1).Object(), Surface(2).Object()));

  // Three edits made a step: the option, the tolerance and the surfaces. The fourth Undo below
  // must therefore reach the Add; had the calls without a change made steps too, the count would
  // still be 1.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(knit(L"GetKnitOption").Flag());
  EXPECT_NEAR(knit(L"GetTolerance").Number(), 0.1, 1e-12);
  EXPECT_TRUE(IsSameObject(knit(L"GetSurfaces")(L"Item", 1).Object(), Surface(1).Object()));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Knits()(L"Count").Integer(), 0);
  // The script object outlives its feature, and then answers with an error.
  EXPECT_HR(knit(L"GetTolerance").Result(), E_FAIL);
}

TEST_F(KnitTest, ThroughAnOccurrence) {
  const Late knit = Knits()(L"Add", Collection({Surface(1), Surface(2)}));
  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(knit.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kKnitFeatureProxyObject);
  EXPECT_EQ(proxy(L"GetSurfaces")(L"Count").Integer(), 2);
}

}  // namespace
