/*
 * Tests two things that sketches derive from other geometry: the outlines where the sketch plane
 * cuts solids, and colour fills bounded by a profile. The cut tests work on part sketches and
 * compare areas, lookup, and what becomes of the lines when a cut is deleted or dissolved. The
 * fill tests work on a drawing sketch with one circle, whose region profile bounds the fills. Undo
 * and redo are used throughout to check that one call makes one step.
 */
#include "geomlib/circ_arc.h"
#include "idl/color.h"
#include "idl/sketch/fill_regions.h"
#include "sketch_test.h"
#include "support/solids.h"

namespace {

class ProjectedCutsTest : public SketchTest {
 protected:
  const Late cuts_ = Late(sketch_)(L"ProjectedCuts");
};

TEST_F(ProjectedCutsTest, SectionOutlinesTheSolid) {
  // A round hole of radius 0.5, with area pi / 4, goes through a 4 by 2 plate, so a level section
  // measures 8 - pi / 4.
  MIxProfileLoop hole;
  hole.loop.append(ZmGeCircArc2d({1, 1}, 0.5));
  const MIxProfileLoop outline{ZmGeLoop2d::polygon({{0, 0}, {4, 0}, {4, 2}, {0, 2}})};
  const auto plate = MIxMakePrism({ZmGePlane(), {MIxRegion{outline, hole}}, 0, 5});
  const auto level = [](double z) { return ZmGeMatrix3d::translation({0, 0, z}); };
  // Turned 45 degrees about x, the plane passes through the block's edge on the x axis and climbs
  // as fast as it goes across. Over a depth of 2 it is 2 * sqrt(2) wide, which times 4 gives 8 *
  // sqrt(2).
  const ZmGeMatrix3d tilted = ZmGeMatrix3d::rotation(kPi / 4, ZmGeVector3d::kXAxis);

  const struct {
    const char* name;
    std::optional<MIxShape> solid;
    ZmGeMatrix3d plane;
    // No value means that the cut is expected to fail: the plane at 6 lies above the plate, which
    // ends at 5, while the tilted plane meets the round hole and the last plane meets a sphere.
    std::optional<double> area;
  } cases[] = {
      {"across", plate, level(3), 8 - kPi / 4},
      {"bottom", plate, level(0), 8 - kPi / 4},
      {"top", plate, level(5), 8 - kPi / 4},
      {"through an edge", MIxMakeBlock({4, 2, 5}), tilted, 8 * std::sqrt(2)},
      {"miss", plate, level(6), {}},
      {"tilted hole", plate, tilted, {}},
      {"sphere", MIxMakeSphere({}, 2), level(1), {}},
  };
  for (const auto& [name, solid, plane, area] : cases) {
    SCOPED_TRACE(name);
    // A new part for each case keeps the solids of earlier cases out of the section.
    const TestDocument part = NewPart();
    AddSolid(part, solid);
    const Late sketch(part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part, plane)));
    EXPECT_HR(sketch(L"ProjectedCuts")(L"Add").Result(), area ? S_OK : E_FAIL);
    if (area) {
      // The area is measured on a region profile, so the outline has to close and the hole has to
      // count as a hole.
      const Late region = sketch(L"Profiles")(L"AddRegionProfile")(L"RegionProperties");
      EXPECT_NEAR(region(L"Area").Number(), *area, kTestTolerance);
    }
  }
}

TEST_F(ProjectedCutsTest, AddGivesTheNewCutWhichIsFoundByItsExactName) {
  // In an empty list even index 1 gives E_FAIL, whereas an index past the end of a filled list
  // gives E_INVALIDARG, as the last check shows.
  EXPECT_HR(cuts_(L"Item", 1).Result(), E_FAIL);
  AddBlock(part_, 4, 2, 5);
  ASSERT_OK(cuts_(L"Add").Result());
  const Late second = cuts_(L"Add");
  ASSERT_OK(second.Put(L"Name", L"Waist"));

  EXPECT_TRUE(IsSameObject(cuts_(L"Item", 2).Object(), second.Object()));
  EXPECT_TRUE(IsSameObject(cuts_(L"Item", L"Waist").Object(), second.Object()));
  // A key taken from the cut must lead back to the same object.
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(second.Object())), second.Object()));
  // Names are compared with their case, and an unknown name is E_FAIL, not E_INVALIDARG.
  EXPECT_HR(cuts_(L"Item", L"waist").Result(), E_FAIL);
  EXPECT_HR(cuts_(L"Item", 3).Result(), E_INVALIDARG);
}

TEST_F(ProjectedCutsTest, GeometryGoesWithItsCutUnlessThatIsDissolved) {
  const RDxBody* block = AddBlock(part_, 4, 2, 5);
  const Late cut = cuts_(L"Add");
  const Late line = Late(Lines())(L"Item", 1);
  // A rectangular section has four lines and four corner points.
  EXPECT_EQ(cut(L"SketchEntities")(L"Count").Integer(), 8);
  EXPECT_TRUE(IsSameObject(line(L"ReferencedEntity").Object(),
                           ObjectOf<Face>(part_, PartsOf<MIxFACE>(block)[2])));
  // As long as the cut owns the line, the line cannot be turned into ordinary geometry on its own.
  EXPECT_HR(line.Put(L"Reference", false), E_FAIL);

  ASSERT_OK(cut(L"Delete").Result());
  EXPECT_EQ(Late(sketch_)(L"SketchEntities")(L"Count").Integer(), 0);
  // Brings the cut and its lines back, so that the same objects can be used for the other way of
  // ending a cut.
  ASSERT_OK(part_->Undo());

  // This call removes the cut from the list but keeps what it drew: the line is no longer a
  // reference, and its start point can be moved.
  ASSERT_OK(cut(L"SketchServiceOperation56").Result());
  EXPECT_EQ(cuts_(L"Count").Integer(), 0);
  EXPECT_FALSE(line(L"Reference").Flag());
  EXPECT_OK(line(L"StartSketchPoint")(L"MoveTo", At(-1, -1)).Result());
}

class FillRegionsTest : public HostTest {
 protected:
  // Makes a new view with its own sketch on every call. The fixture uses it for the sketch under
  // test, and one test calls it again to get a sketch that the profile does not belong to.
  Late AddSketch() const {
    const Late sketch = Late(drawing_.Script())(L"AddView", 0, 0)(L"Sketches")(L"Add");
    EXPECT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", At(0, 0), 1).Result());
    return sketch;
  }

  Late Red(ColorSourceTypeEnum source) const {
    const Late color = Late(host_)(L"Color", 255, 0, 0);
    EXPECT_OK(color.Put(L"ColorSourceType", LONG{source}));
    return color;
  }

  // Must be declared before sketch_, because AddSketch uses the drawing while the members are
  // being initialized.
  const TestDocument drawing_ = NewDrawing();
  const Late sketch_ = AddSketch();
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late fills_ = sketch_(L"SketchFillRegions");
};

TEST_F(FillRegionsTest, FillsAClosedProfileOfItsOwnSketchAndGoesWithIt) {
  const Late fill = fills_(L"Add", profile_, Red(kInheritedColorSource));
  EXPECT_TRUE(IsSameObject(fills_(L"Item", 1).Object(), fill.Object()));
  EXPECT_TRUE(IsSameObject(fill(L"BoundaryProfile").Object(), profile_.Object()));
  // The colour was handed over as inherited, but giving a colour to Add makes the fill's colour
  // explicit.
  EXPECT_EQ(fill(L"Color")(L"ColorSourceType").Integer(), kExplicitColorSource);

  // An open profile and a profile from another sketch are invalid arguments. An object that is no
  // colour at all fails with E_FAIL instead.
  EXPECT_HR(fills_(L"Add", sketch_(L"Profiles")(L"AddOpenProfile")).Result(), E_INVALIDARG);
  EXPECT_HR(AddSketch()(L"SketchFillRegions")(L"Add", profile_).Result(), E_INVALIDARG);
  EXPECT_HR(fills_(L"Add", profile_, sketch_).Result(), E_FAIL);

  ASSERT_OK(fill(L"Delete").Result());
  EXPECT_HR(fill(L"Color").Result(), E_FAIL);
  ASSERT_OK(drawing_->Undo());
  EXPECT_EQ(fills_(L"Count").Integer(), 1);
  // The fill depends on its profile, so deleting the profile removes it too.
  ASSERT_OK(profile_(L"Delete").Result());
  EXPECT_EQ(fills_(L"Count").Integer(), 0);
}

TEST_F(FillRegionsTest, ColorKeepsItsSourceAndTheSameColorIsNoEdit) {
  const Late fill = fills_(L"Add", profile_);
  const auto source = [&] { return fill(L"Color")(L"ColorSourceType").Integer(); };
  // Without a colour argument the fill starts out inherited.
  EXPECT_EQ(source(), kInheritedColorSource);

  for (const auto wanted : {kExplicitColorSource, kAutomaticColorSource}) {
    const LONG before = source();
    ASSERT_OK(fill.Put(L"Color", Red(wanted)));
    // Setting the same colour again must not be recorded. If it were, the single undo below would
    // still find the wanted source and not the one before.
    ASSERT_OK(fill.Put(L"Color", Red(wanted)));
    EXPECT_EQ(source(), wanted);
    // Red comes through for an explicit colour, while an automatic one reads 0 although red was
    // passed in.
    EXPECT_EQ(fill(L"Color")(L"Red").Integer(), wanted == kExplicitColorSource ? 255 : 0);
    ASSERT_OK(drawing_->Undo());
    EXPECT_EQ(source(), before);
    // Redo keeps the new source, so the second round starts from explicit and its undo has to
    // return there.
    ASSERT_OK(drawing_->Redo());
  }
  EXPECT_HR(fill.Put(L"Color", Red(kDefaultBackgroundColorSource)), E_INVALIDARG);
  // A null colour is accepted and puts the fill back to inherited.
  ASSERT_OK(fill.As<SketchFillRegion>()->put_Color(nullptr));
  EXPECT_EQ(source(), kInheritedColorSource);
}

}  // namespace
