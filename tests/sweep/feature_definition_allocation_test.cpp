/*
 * Builds small sheet-metal and pattern scenes through late-bound script calls, then repeats one
 * typed call on them while its allocations are made to fail. Each test first prepares what the
 * call needs, such as a profile, an edge collection or a finished feature, and takes typed
 * interface pointers to it. It then hands the call to ExpectEachAllocationFailureRefused as a
 * lambda, along with the database of the part. Both fixtures keep the part and the script objects
 * as members, so the scene outlives all the rounds.
 */
#include "features/patterns/element_indices.h"
#include "features/sheetmetal/unfold_scene.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/sheetmetal/bend_feature.h"
#include "idl/features/sheetmetal/face.h"
#include "idl/features/sheetmetal/unfold.h"
#include "idl/sketch/profiles.h"
#include "support/host_test.h"
#include "support/late.h"
#include "sweep/each_allocation.h"
#include "sweep/failing_allocator.h"

namespace {

// A sheet-metal part with one face, whose definitions and bends are read with each allocation
// failing in turn: options or faces that could not be made for want of memory are reported as
// such, and nothing half made is handed out or kept.
class SheetMetalAllocationTest : public HostTest {
 protected:
  // The members are initialised before this body runs, so the sketch already lies on its plane
  // when the rectangle is drawn. The tests take their region profile from this outline.
  SheetMetalAllocationTest() {
    sketch_(L"SketchLines")(L"AddAsTwoPointRectangle", host_(L"Point2d", 0.0, 0.0),
                            host_(L"Point2d", 4.0, 2.0));
  }

  // The order of these members matters: each Late below is made from one above it, the sketch from
  // the plane and the plane from the script. They are destroyed in reverse, so the part goes last.
  const TestDocument part_ = NewSheetMetalPart();
  const Late script_ = Late(part_.Script());
  const Late host_ = Late(RunningHost().p);
  const Late plane_ = script_(L"WorkPlanes")(L"Item", L"XY Plane");
  const Late sketch_ = script_(L"Sketches")(L"Add", plane_);
  const Late features_ = script_(L"PartFeatures");
  const Late faces_ = features_(L"FaceFeatures");
  // Holds a bare pointer to the database that belongs to `part_`, so it must not outlive that
  // member.
  const std::vector<RSeDatabase*> databases_{&part_.Database()};
};

// Tries three calls in turn: a new face definition, a new bend definition and the copy of a bend's
// definition. The later ones need what is built between the rounds.
TEST_F(SheetMetalAllocationTest, NewDefinitionsReportExhaustedMemory) {
  if (!FailingAllocator::IsPresent())
    GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  // Typed pointers are fetched before the lambda, so the failing allocations fall in the call
  // itself and not in the late-bound lookup by name.
  const CComPtr<Profile> profile = sketch_(L"Profiles")(L"AddRegionProfile").As<Profile>();
  const CComPtr<FaceFeatures> faces = faces_.As<FaceFeatures>();
  ExpectEachAllocationFailureRefused(databases_, [&] {
    // Declared inside the lambda, so that each attempt starts with a null pointer and releases
    // what it was given before the next one.
    CComPtr<FaceFeatureDefinition> made;
    return faces->CreateFaceFeatureDefinition(profile, &made);
  });
  // The face is now added for good, since the part needs a body before an edge can be collected
  // for the bend.
  const Late face = faces_(L"Add", faces_(L"CreateFaceFeatureDefinition", Late(profile)));
  const Late edges = host_(L"NewEdgeCollection");
  edges(L"Add", script_(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1));
  const Late bendsLate = features_(L"BendFeatures");
  const CComPtr<BendFeatures> bends = bendsLate.As<BendFeatures>();
  const CComPtr<EdgeCollection> given = edges.As<EdgeCollection>();
  ExpectEachAllocationFailureRefused(databases_, [&] {
    CComPtr<BendDefinition> made;
    return bends->CreateBendDefinition(given, &made);
  });
  // The definition copied below is that of a bend already added, not one just created from edges.
  const Late bend = bendsLate(L"Add", bendsLate(L"CreateBendDefinition", edges));
  const CComPtr<BendDefinition> definition = bend(L"Definition").As<BendDefinition>();
  ExpectEachAllocationFailureRefused(databases_, [&] {
    CComPtr<BendDefinition> copy;
    return definition->Copy(&copy);
  });
}

TEST_F(SheetMetalAllocationTest, RefoldBendsWhoseFacesCannotBeListedAreRefused) {
  if (!FailingAllocator::IsPresent())
    GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  const Late face = faces_(
      L"Add", faces_(L"CreateFaceFeatureDefinition", sketch_(L"Profiles")(L"AddRegionProfile")));
  // Must come before the unfold feature is added, as the first bend of that feature is what the
  // refold is given.
  SeedBend(part_, face.Object(), 1, 2);
  const Late stationary = face(L"Faces")(L"Item", 1);
  const Late unfold = features_(L"UnfoldFeatures")(L"Add", stationary, CComVariant());
  const Late bends = host_(L"NewCollection");
  bends(L"Add", unfold(L"Bends")(L"Item", 1));
  const CComPtr<RefoldFeature> refold =
      features_(L"RefoldFeatures")(L"Add", stationary, bends).As<RefoldFeature>();
  // Drops its list on return, so the first round leaves none behind. The status is passed back for
  // the caller to judge.
  const auto list = [&] {
    CComPtr<BendsEnumerator> listed;
    return refold->get_Bends(&listed);
  };
  // Once with bends to be made, once with the bend already held, whose faces are read to find it.
  ExpectEachAllocationFailureRefused(databases_, list);
  // This list stays alive through the second round. The checks after it show that the failures did
  // not damage it: it still counts one bend, and the faces of that bend can still be read.
  const Late listed = Late(refold)(L"Bends");
  ExpectEachAllocationFailureRefused(databases_, list);
  ASSERT_EQ(listed(L"Count").Integer(), 1);
  EXPECT_OK(listed(L"Item", LONG{1})(L"FirstFaces").Result());
}

// A copy of a pattern's definition whose direction cannot be read for want of memory is refused,
// not handed out without that direction.
class PatternCopyAllocationTest : public HostTest {
 protected:
  const TestDocument part_ = NewPart();
  const Late script_ = Late(part_.Script());
  const Late host_ = Late(RunningHost().p);
};

// Both directions are filled in, three elements 2 cm apart along one axis and two elements 3 cm
// apart along another, so the copy has two directions to read.
TEST_F(PatternCopyAllocationTest, ACopyThatCannotReadADirectionIsRefused) {
  if (!FailingAllocator::IsPresent())
    GTEST_SKIP() << "allocations fail on purpose in the Linux build only";
  const Late sketch = script_(L"Sketches")(L"Add", script_(L"WorkPlanes")(L"Item", 3));
  sketch(L"SketchCircles")(L"AddByCenterRadius", host_(L"Point2d", 5, 0), 0.5);
  const Late features = script_(L"PartFeatures");
  const Late pin =
      features(L"ExtrudeFeatures")(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                   L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late patterned = host_(L"NewCollection");
  patterned(L"Add", pin);
  const Late axes = script_(L"WorkAxes");
  const Late pattern = features(L"RectangularPatternFeatures")(
      L"Add", patterned, axes(L"Item", 1), VARIANT_TRUE, LONG{3}, L"2 cm",
      LONG{kDefaultRectangularPatternSpacing}, CComVariant(), axes(L"Item", 2).Value(),
      VARIANT_TRUE, LONG{2}, L"3 cm", LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
      LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
  const Late live = pattern(L"Definition");
  // An element spaced on its own is copied too.
  ASSERT_OK(live(L"DirectionOneIrregularDistributionSet")(L"Add", Indices({2}), L"3 cm").Result());
  // The same object as `live`, so the element added to its irregular set above is part of what
  // gets copied.
  const CComPtr<RectangularPatternFeatureDefinition> definition =
      live.As<RectangularPatternFeatureDefinition>();
  ExpectEachAllocationFailureRefused({&part_.Database()}, [&] {
    CComPtr<RectangularPatternFeatureDefinition> copy;
    return definition->Copy(&copy);
  });
}

}  // namespace
