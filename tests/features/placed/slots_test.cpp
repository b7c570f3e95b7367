/*
 * Exercises the slot interfaces through late-bound calls, from sketch points or a hole to a
 * placement, from the placement to a definition, and from there through Add to a slot in the part.
 * A definition that stands alone keeps its measures as given, texts or numbers, while the
 * definition of a made slot hands out parameter objects and edits the part. The two also differ in
 * what they refuse and in what a refused call leaves behind, so many tests read the state again
 * after a failure. Bare lengths are in centimetres and parameter angles in radians. The fixture
 * builds a new block, sketch and point for each test.
 */
#include <numbers>

#include "featsvc/feature_service.h"
#include "featsvc/placed/hole_operations.h"
#include "features/feature_test.h"
#include "features/placed/slots_scene.h"
#include "idl/components.h"
#include "idl/features/placed/slots.h"
#include "objpaths/object.h"
#include "support/refusals.h"

namespace {

// Stands for an optional argument left out. It is not the same as an empty variant or a null
// object, and the tests below tell these apart.
const CComVariant kMissing = CComVariant::Missing();

// A block of 4 by 4 by 2 with a sketch on its top face and a point S over (2, 2, 2).
class SlotsTest : public FeaturePartTest {
 protected:
  // Asks the part's features for the collection at each call, so a count read through it is that
  // of the moment.
  Late Slots() const { return features_(L"SlotFeatures"); }

  // Adds the point to the part's one shared sketch, so each call changes the document. The sketch
  // plane lies at z = 2, so AddPoint(1, 3) stands over (1, 3, 2) on the top face.
  Late AddPoint(double x, double y) const { return sketch_(L"SketchPoints")(L"Add", Point2(x, y)); }

  // Leaves out alignment, alignment object, angle and flag, so the placement falls back to
  // kSlotAlignment1. The order of the points matters, because the placement hands them back
  // reversed.
  Late PlacementAt(std::initializer_list<Late> points) const {
    return Slots()(L"CreateSketchSlotPlacementDefinition", Collection(points), kMissing, kMissing,
                   kMissing, kMissing);
  }

  // Makes a new placement and a new definition at each call, so two calls share no state but the
  // point. Nothing is added to the part until the result goes to Add. The width is a number and
  // the length a text, which lets the tests see that each is kept in the form in which it was
  // given.
  Late Definition() const {
    return Slots()(L"CreateSlotDefinition", PlacementAt({point_}), LONG{kSlotEndFillet2}, 0.5,
                   L"20 mm", kMissing, kMissing);
  }

  // Members are initialised in the order of their declaration, and that order is needed here: the
  // sketch is placed at the height of the block's top, and point_ calls AddPoint, which reads
  // sketch_. Moving point_ above sketch_ would use a sketch that is not yet constructed.
  RDxBody* const block_ = AddBlock(part_, 4, 4, 2);
  const Late sketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2})))};
  const Late point_ = AddPoint(2, 2);
};

TEST_F(SlotsTest, DefinitionOverSketchPlacementReadsBack) {
  const Late placement = PlacementAt({point_});
  ASSERT_OK(placement.Result());
  EXPECT_EQ(placement(L"Type").Integer(), kSketchSlotPlacementDefinitionObject);
  // No alignment was given to the placement, so this is the maker's default.
  EXPECT_EQ(placement(L"AlignmentType").Integer(), kSlotAlignment1);
  EXPECT_EQ(Slots()(L"Type").Integer(), kSlotFeaturesObject);

  const Late definition = Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet2}, 0.5,
                                  L"20 mm", kMissing, kMissing);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kSlotDefinitionObject);
  EXPECT_EQ(definition(L"HoleType").Integer(), kPlainSlot);
  EXPECT_EQ(definition(L"ExtentType").Integer(), kThroughAllExtent);
  // The text is stored as it came and not worked out to 2.0. Once the slot is made, the same
  // property gives a parameter object instead.
  EXPECT_EQ(definition(L"Length").Value().vt, VT_BSTR);
  EXPECT_EQ(definition(L"Length").Text(), L"20 mm");
  EXPECT_EQ(definition(L"Width").Number(), 0.5);
  // A through-all extent has no object of its own before the slot exists. A to-extent does have
  // one at this stage, as DefinitionToAPlaneAndForAFastener shows.
  EXPECT_HR(definition(L"Extent").Result(), E_NOTIMPL);
  EXPECT_TRUE(IsSameObject(definition(L"PlacementDefinition").Object(), placement.Object()));
  // The definition is given no sketch; it answers with the one that holds its placement's point.
  EXPECT_TRUE(IsSameObject(definition(L"Sketch").Object(), sketch_.Object()));
  // Parent and Copy belong to the definition of a made slot. One that stands alone has no slot to
  // name or to copy from.
  EXPECT_HR(definition(L"Parent").Result(), E_NOTIMPL);
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);
}

TEST_F(SlotsTest, NewDefinitionHoldsItsDefaults) {
  const Late definition = Slots()(L"CreateSlotDefinition", PlacementAt({point_}),
                                  LONG{kSlotEndFillet1}, 0.5, 2.0, kMissing, kMissing);
  EXPECT_EQ(definition(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_EQ(definition(L"FilletType").Integer(), kSlotEndFillet1);
  EXPECT_EQ(definition(L"AnnotationType").Integer(), kSlotAnnotation1);
  EXPECT_EQ(definition(L"DrillPointType").Integer(), kFlatSlotDrillPoint);
  // An angle that was not given reads as a left-out argument, not as 0, so a caller must look at
  // the variant's type before taking a number from it.
  const CComVariant angle = definition(L"DrillPointAngle").Value();
  EXPECT_EQ(angle.vt, VT_ERROR);
  EXPECT_EQ(angle.scode, DISP_E_PARAMNOTFOUND);
  for (const wchar_t* value :
       {L"Distance", L"CounterboreWidth", L"CounterboreDepth", L"CountersinkWidth",
        L"CountersinkAngle", L"SpotfaceWidth", L"SpotfaceDepth"}) {
    SCOPED_TRACE(value);
    // The type is checked apart from the value: unset measures are real zeros here, whereas in a
    // made slot unused ones such as Distance and CounterboreWidth read as VT_EMPTY.
    EXPECT_EQ(definition(value).Value().vt, VT_R8);
    EXPECT_EQ(definition(value).Number(), 0);
  }
  EXPECT_FALSE(definition(L"IsClearance").Value().boolVal);
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"AffectedOccurrences")(L"Count").Integer(), 0);
}

// Follows one definition through accepted and refused puts, in an order that matters: each read
// depends on the last put that was accepted.
TEST_F(SlotsTest, SettersCheckTheirValuesAndKeepWhatTheyRefuse) {
  const Late definition = Definition();
  ASSERT_OK(definition(L"SetCounterbore", L"12 mm", 0.3).Result());
  EXPECT_EQ(definition(L"HoleType").Integer(), kCounterboreSlot);
  // Putting the fillet type that the definition already has leaves the counterbore alone. Changing
  // to kSlotEndFillet1 turns the hole type back to plain, yet the counterbore's width and depth
  // stay stored and can still be read.
  ASSERT_OK(definition.Put(L"FilletType", LONG{kSlotEndFillet2}));
  EXPECT_EQ(definition(L"HoleType").Integer(), kCounterboreSlot);
  ASSERT_OK(definition.Put(L"FilletType", LONG{kSlotEndFillet1}));
  EXPECT_EQ(definition(L"HoleType").Integer(), kPlainSlot);
  EXPECT_EQ(definition(L"CounterboreWidth").Text(), L"12 mm");
  EXPECT_EQ(definition(L"CounterboreDepth").Number(), 0.3);
  EXPECT_HR(definition.Put(L"FilletType", LONG{0x1FE03}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"AnnotationType", LONG{0x20105}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"DrillPointType", LONG{0x20203}), E_INVALIDARG);
  // The symmetric direction is a known code, but this property refuses it. SetDistanceExtent
  // accepts the same code, because there it comes together with a distance.
  EXPECT_HR(definition.Put(L"Direction", LONG{kSymmetricExtentDirection}), E_INVALIDARG);
  EXPECT_EQ(definition(L"Direction").Integer(), kDefaultExtentDirection);

  // A refused measure leaves the one before.
  ASSERT_OK(definition.Put(L"Width", L"6 mm"));
  // The unit decides: "6 deg" is an angle and cannot be a width. A left-out value is refused as
  // well, so a put cannot clear the width.
  EXPECT_HR(definition.Put(L"Width", L"6 deg"), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"Width", kMissing), E_INVALIDARG);
  EXPECT_EQ(definition(L"Width").Text(), L"6 mm");
  ASSERT_OK(definition.Put(L"Distance", 1.5));
  EXPECT_HR(definition.Put(L"Distance", -1.0), E_INVALIDARG);
  EXPECT_EQ(definition(L"Distance").Number(), 1.5);
  // Putting Distance stores the number and no more. The extent stays through all until an extent
  // setter changes its kind.
  EXPECT_EQ(definition(L"ExtentType").Integer(), kThroughAllExtent);
}

// The extent setters store their arguments step by step and do not roll back, so a call that fails
// can still leave a new kind, distance or drill point in the definition. Callers cannot take a
// failure to mean that nothing changed.
TEST_F(SlotsTest, ExtentSettersRecordTheirKindBeforeTheirChecks) {
  const Late definition = Definition();
  ASSERT_OK(definition(L"SetDistanceExtent", 1.0, LONG{kSymmetricExtentDirection},
                       LONG{kAngledSlotDrillPoint}, kMissing)
                .Result());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kDistanceExtent);
  EXPECT_EQ(definition(L"Direction").Integer(), kSymmetricExtentDirection);
  // An angled drill point with its angle left out gets 118 degrees, held as a text. The definition
  // of a made slot takes a right angle in the same case.
  EXPECT_EQ(definition(L"DrillPointAngle").Text(), L"118 deg");

  // An angle of 0 is refused, and the angle of the call before stays in place.
  EXPECT_HR(definition(L"SetDistanceExtent", 2.0, LONG{kReversedExtentDirection},
                       LONG{kAngledSlotDrillPoint}, 0.0)
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"DrillPointAngle").Text(), L"118 deg");
  // The distance is stored before the drill point is examined. This call fails on code 5, yet the
  // distance has become 3.0, and the drill point, angled until now, reads as flat.
  EXPECT_HR(definition(L"SetDistanceExtent", 3.0, LONG{kDefaultExtentDirection}, LONG{5}, kMissing)
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"Distance").Number(), 3.0);
  EXPECT_EQ(definition(L"DrillPointType").Integer(), kFlatSlotDrillPoint);
  ASSERT_OK(definition(L"SetDistanceExtent", 3.0, LONG{kDefaultExtentDirection},
                       LONG{kAngledSlotDrillPoint}, L"100 deg")
                .Result());
  EXPECT_EQ(definition(L"DrillPointAngle").Text(), L"100 deg");
  EXPECT_HR(definition(L"SetDistanceExtent", 3.0, LONG{0x5204}, kMissing, kMissing).Result(),
            E_INVALIDARG);

  // A work axis cannot end a slot, but the kind is recorded before the entity is checked, so the
  // extent reads kToExtent after the failure. A face and a work plane are both accepted below.
  EXPECT_HR(definition(L"SetToExtent", Part()(L"WorkAxes")(L"Item", 1), true, kMissing, kMissing)
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"ExtentType").Integer(), kToExtent);
  const Late face = Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 1);
  ASSERT_OK(definition(L"SetToExtent", face, true, kMissing, kMissing).Result());
  ASSERT_OK(definition(L"SetToExtent", Part()(L"WorkPlanes")(L"Item", 1), false, kMissing, kMissing)
                .Result());
  // A single call brings the definition back from a to-extent to through all, and it takes the
  // reversed direction along with it.
  ASSERT_OK(definition(L"SetThroughAllExtent", LONG{kReversedExtentDirection}).Result());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kThroughAllExtent);
  EXPECT_EQ(definition(L"Direction").Integer(), kReversedExtentDirection);
}

// The last two arguments of the maker, a treatment and a map of its measures, count for
// kSlotEndFillet1. With kSlotEndFillet2 they are passed over without an error.
TEST_F(SlotsTest, FirstEndStyleTakesItsTreatmentFromTheOptions) {
  // The keys are the names of the definition's own properties. The map gives both measures of a
  // counterbore but just the width of a countersink, with no CountersinkAngle; the countersink
  // asked for over this same map below is refused.
  const Late options = Late(host_)(L"NewNameValueMap");
  ASSERT_OK(options(L"Add", L"CounterboreWidth", L"14 mm").Result());
  ASSERT_OK(options(L"Add", L"CounterboreDepth", 0.4).Result());
  ASSERT_OK(options(L"Add", L"CountersinkWidth", 1.2).Result());
  const Late placement = PlacementAt({point_});

  const Late counterbored = Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet1}, 0.5,
                                    2.0, LONG{kCounterboreSlot}, options);
  ASSERT_OK(counterbored.Result());
  EXPECT_EQ(counterbored(L"HoleType").Integer(), kCounterboreSlot);
  EXPECT_EQ(counterbored(L"CounterboreWidth").Text(), L"14 mm");
  EXPECT_EQ(counterbored(L"CounterboreDepth").Number(), 0.4);

  // The same treatment and options as above, with the other fillet type: the call succeeds and the
  // slot stays plain, so success does not tell a caller that the counterbore was taken.
  const Late ignored = Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet2}, 0.5, 2.0,
                               LONG{kCounterboreSlot}, options);
  EXPECT_EQ(ignored(L"HoleType").Integer(), kPlainSlot);
  // A plain treatment needs nothing from the map, and the entries it does not use do no harm.
  EXPECT_OK(Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet1}, 0.5, 2.0,
                    LONG{kPlainSlot}, options)
                .Result());

  // Each row spoils one argument for a call that is otherwise good: a countersink over the map
  // above, a text as treatment, an integer that is refused as a treatment, and a placement where
  // the map of options belongs.
  struct {
    CComVariant treatment;
    CComVariant options;
    HRESULT result;
  } refused[] = {
      {LONG{kCountersinkSlot}, options.Value(), E_INVALIDARG},
      {L"wide", options.Value(), E_INVALIDARG},
      {LONG{0x20005}, options.Value(), E_INVALIDARG},
      {LONG{kCounterboreSlot}, placement.Value(), E_INVALIDARG},
  };
  for (const auto& test : refused) {
    // The trace shows the type of the variant, so it sets the text row apart from the three rows
    // that hold integers.
    SCOPED_TRACE(test.treatment.vt);
    const Late made = Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet1}, 0.5, 2.0,
                              test.treatment, test.options);
    EXPECT_HR(made.Result(), test.result);
  }
  // The unit of a width is checked as soon as the definition is made. Its size is not: "0 mm"
  // passes here and is refused by Add, as a later test shows.
  EXPECT_HR(Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet1}, L"5 deg", 2.0,
                    kMissing, kMissing)
                .Result(),
            E_INVALIDARG);
}

// A placement takes sketch points of its own document. It stores them last to first, and a refused
// put leaves the list as it was.
TEST_F(SlotsTest, SketchPlacementKeepsItsPointsReversedAndOnlyOfThisDocument) {
  const Late a = AddPoint(1, 1);
  const Late b = AddPoint(2, 1);
  const Late c = AddPoint(3, 1);
  const Late placement = PlacementAt({a, b, c});
  const Late points = placement(L"Points");
  ASSERT_EQ(points(L"Count").Integer(), 3);
  // Given a, b, c, the placement answers c, b, a: item 1 is the last point given and item 3 the
  // first.
  EXPECT_TRUE(IsSameObject(points(L"Item", 1).Object(), c.Object()));
  EXPECT_TRUE(IsSameObject(points(L"Item", 3).Object(), a.Object()));

  const Late workPoint = Part()(L"WorkPoints")(L"Item", 1);
  // A work point is not a sketch point. The whole collection is refused for it, including the good
  // point a, and the three earlier points stay. The put that follows replaces the list and does
  // not add to it, so the count falls from 3 to 1.
  EXPECT_HR(placement.Put(L"Points", Collection({a, workPoint})), E_FAIL);
  EXPECT_EQ(placement(L"Points")(L"Count").Integer(), 3);
  ASSERT_OK(placement.Put(L"Points", Collection({b})));
  EXPECT_EQ(placement(L"Points")(L"Count").Integer(), 1);

  // This point is of the right kind but lies in another part, so its refusal can come just from
  // the document. It gives E_INVALIDARG, as an empty collection does, while a point of the wrong
  // kind gives E_FAIL.
  const TestDocument other = NewPart();
  const Late otherSketch{other.Wrap<PlanarSketch>(KxSeedPlanarSketch(other))};
  const Late foreign = otherSketch(L"SketchPoints")(L"Add", Point2(1, 1));
  EXPECT_HR(PlacementAt({foreign}).Result(), E_INVALIDARG);
  EXPECT_HR(PlacementAt({}).Result(), E_INVALIDARG);
  EXPECT_HR(PlacementAt({workPoint}).Result(), E_FAIL);
}

// Before the slot exists, a placement's alignment is fixed by the maker's arguments. Its angle and
// flag can still be put.
TEST_F(SlotsTest, DetachedPlacementKeepsItsAlignment) {
  const Late placement = Slots()(L"CreateSketchSlotPlacementDefinition", Collection({point_}),
                                 LONG{kSlotAlignment2}, kMissing, L"15 deg", 1);
  ASSERT_OK(placement.Result());
  EXPECT_EQ(placement(L"AlignmentType").Integer(), kSlotAlignment2);
  EXPECT_EQ(placement(L"Angle").Text(), L"15 deg");
  // The maker takes the integer 1 for true. The direct put below does not: a VARIANT_BOOL of 1
  // differs from VARIANT_TRUE, which is -1, and it clears the flag.
  EXPECT_TRUE(placement(L"PlacementFlag").Value().boolVal);
  // Having no alignment object is not an error: the read succeeds and gives null, so a caller must
  // test the object as well as the result.
  ASSERT_OK(placement(L"AlignmentObject").Result());
  EXPECT_FALSE(placement(L"AlignmentObject").Object());
  // Both ways of changing the alignment fail while the placement stands alone. On the placement of
  // a made slot the same calls succeed.
  EXPECT_HR(placement(L"SetAlignment", LONG{kSlotAlignment1}, kMissing).Result(), E_FAIL);
  EXPECT_HR(placement.Put(L"AlignmentObject", Part()(L"WorkAxes")(L"Item", 1)), E_FAIL);

  // Only VARIANT_TRUE sets the flag.
  ASSERT_OK(placement.As<SketchSlotPlacementDefinition>()->put_PlacementFlag(1));
  EXPECT_FALSE(placement(L"PlacementFlag").Value().boolVal);
  ASSERT_OK(placement.Put(L"PlacementFlag", true));
  EXPECT_TRUE(placement(L"PlacementFlag").Value().boolVal);
  // The angle is kept as it is given, number or text, and a length is refused for it. In a made
  // slot it is a parameter object and cannot be put.
  ASSERT_OK(placement.Put(L"Angle", 0.25));
  EXPECT_EQ(placement(L"Angle").Number(), 0.25);
  EXPECT_HR(placement.Put(L"Angle", L"2 mm"), E_INVALIDARG);

  const Late axis = Part()(L"WorkAxes")(L"Item", 1);
  const Late aligned = Slots()(L"CreateSketchSlotPlacementDefinition", Collection({point_}),
                               LONG{kSlotAlignedWithObject}, axis, kMissing, kMissing);
  ASSERT_OK(aligned.Result());
  EXPECT_TRUE(IsSameObject(aligned(L"AlignmentObject").Object(), axis.Object()));
  // Aligning with an object needs that object. An argument left out and a null one come as
  // different variants, and both are refused.
  for (const CComVariant& object : {kMissing, CComVariant(static_cast<IDispatch*>(nullptr))}) {
    EXPECT_HR(Slots()(L"CreateSketchSlotPlacementDefinition", Collection({point_}),
                      LONG{kSlotAlignedWithObject}, object, kMissing, kMissing)
                  .Result(),
              E_INVALIDARG);
  }
  EXPECT_HR(Slots()(L"CreateSketchSlotPlacementDefinition", Collection({point_}), LONG{0x1FF04},
                    kMissing, kMissing, kMissing)
                .Result(),
            E_INVALIDARG);
}

// The maker of a hole placement stores what it is given, here a work axis, and succeeds. The fault
// comes to light one step later, when a slot definition is made over the placement and the hole's
// values are needed.
TEST_F(SlotsTest, HolePlacementHoldsItsHoleUnexamined) {
  const Late hole = Part()(L"WorkAxes")(L"Item", 1);
  const Late placement =
      Slots()(L"CreateHoleSlotPlacementDefinition", hole, kMissing, kMissing, kMissing, kMissing);
  ASSERT_OK(placement.Result());
  EXPECT_EQ(placement(L"Type").Integer(), kHoleSlotPlacementDefinitionObject);
  EXPECT_HR(placement.Put(L"HoleFeature", hole), E_NOTIMPL);
  const Late definition = Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet2}, 0.5,
                                  2.0, kMissing, kMissing);
  // Only the failure is checked here, not which code it carries.
  EXPECT_FALSE(SUCCEEDED(definition.Result()));
}

TEST_F(SlotsTest, ClearanceNeedsThreeTextsAndAnIntegerFit) {
  // Each pair spoils one argument: an empty size with the fit left out, then a good size with the
  // fit given as a text where an integer is needed.
  for (const auto& [size, fit] :
       {std::pair{CComVariant(L""), kMissing}, std::pair{CComVariant(L"M6"), CComVariant(L"1")}}) {
    EXPECT_HR(Slots()(L"CreateHoleClearanceInfo", L"ISO", L"Hex Bolt", size, fit).Result(),
              E_INVALIDARG);
  }
  // Add wants a slot definition. A placement is an object too, but of another type, so the
  // mismatch is reported before anything is made.
  EXPECT_HR(Slots()(L"Add", PlacementAt({point_})).Result(), DISP_E_TYPEMISMATCH);
}

// What a slot's definition refuses of its extent and alignment names the argument and says why,
// before the slot is made and after.
TEST_F(SlotsTest, RefusalsNameTheArgument) {
  // The slot below is made from a second definition, so the calls on this one and the calls on the
  // made slot do not touch each other.
  const Late definition = Definition();
  const Late slot = Slots()(L"Add", Definition());
  ASSERT_OK(slot.Result());
  const Late live = slot(L"Definition");
  const Late axis = Part()(L"WorkAxes")(L"Item", 1);
  const Late placement = live(L"PlacementDefinition");
  // Each case holds a label, the call, its result and the full description, which reads as the
  // type and member, "failed:", the argument and the reason. The calls capture by reference, so
  // the objects above must live until ExpectRefusals has run. Cases that share the detached
  // definition leave traces in it, and each is therefore built to fail by its own argument.
  const RefusalCase cases[] = {
      {"an end at a work axis",
       [&] { return definition(L"SetToExtent", axis, true, kMissing, kMissing); }, E_INVALIDARG,
       L"SlotDefinition.SetToExtent failed: entity is of the wrong kind (a face or a work plane)"},
      {"a made slot's end at a work axis",
       [&] { return live(L"SetToExtent", axis, true, kMissing, kMissing); }, E_INVALIDARG,
       L"SlotDefinition.SetToExtent failed: entity is of the wrong kind (a face or a work plane)"},
      {"a drill point of no code",
       [&] {
         return definition(L"SetDistanceExtent", 3.0, LONG{kDefaultExtentDirection}, LONG{5},
                           kMissing);
       },
       E_INVALIDARG, L"SlotDefinition.SetDistanceExtent failed: drillPointType is an unknown code"},
      {"a made slot's drill point of no code",
       [&] {
         // The made slot gives the same words as the detached definition, although its setters
         // work on the part.
         return live(L"SetDistanceExtent", 3.0, LONG{kDefaultExtentDirection}, LONG{5}, kMissing);
       },
       E_INVALIDARG, L"SlotDefinition.SetDistanceExtent failed: drillPointType is an unknown code"},
      {"a drill point that opens no angle",
       [&] {
         // The range of the angle leaves out its lower end: 0 is refused. A distance may be 0, and
         // there it takes a negative number to fail.
         return definition(L"SetDistanceExtent", 2.0, LONG{kReversedExtentDirection},
                           LONG{kAngledSlotDrillPoint}, 0.0);
       },
       E_INVALIDARG,
       L"SlotDefinition.SetDistanceExtent failed: drillPointAngle is out of its range (above 0)"},
      {"a direction of no code",
       [&] { return definition(L"SetDistanceExtent", 3.0, LONG{0x5204}, kMissing, kMissing); },
       E_INVALIDARG, L"SlotDefinition.SetDistanceExtent failed: direction is an unknown code"},
      {"a direction put of no code", [&] { return definition.Assign(L"Direction", LONG{0}); },
       E_INVALIDARG, L"SlotDefinition.Direction failed: Direction is an unknown code"},
      {"a fillet of no code", [&] { return definition.Assign(L"FilletType", LONG{0}); },
       E_INVALIDARG, L"SlotDefinition.FilletType failed: FilletType is an unknown code"},
      {"a drill point put of no code",
       [&] { return definition.Assign(L"DrillPointType", LONG{0}); }, E_INVALIDARG,
       L"SlotDefinition.DrillPointType failed: DrillPointType is an unknown code"},
      {"an alignment of no code", [&] { return placement(L"SetAlignment", LONG{0}); }, E_INVALIDARG,
       L"SketchSlotPlacementDefinition.SetAlignment failed: type is an unknown code"},
      {"an alignment with nothing",
       [&] { return placement(L"SetAlignment", LONG{kSlotAlignedWithObject}); }, E_INVALIDARG,
       L"SketchSlotPlacementDefinition.SetAlignment failed: object is not given"},
      {"an alignment with a point",
       [&] { return placement.Assign(L"AlignmentObject", Late(host_)(L"Point", 1, 1, 1)); },
       E_INVALIDARG,
       L"SketchSlotPlacementDefinition.AlignmentObject failed: AlignmentObject is of the wrong "
       L"kind "
       L"(an object of the model)"},
      {"a distance below zero",
       [&] {
         return definition(L"SetDistanceExtent", -1.0, LONG{kDefaultExtentDirection}, kMissing,
                           kMissing);
       },
       E_INVALIDARG,
       L"SlotDefinition.SetDistanceExtent failed: distance is out of its range (0 or more)"},
      {"a slot at no placement",
       [&] {
         // A null object is reported as not given, the same words that an alignment gets when its
         // object is left out.
         return Slots()(L"CreateSlotDefinition", static_cast<IDispatch*>(nullptr),
                        LONG{kSlotEndFillet1}, 0.5, 1.0, kMissing, kMissing);
       },
       E_INVALIDARG, L"SlotFeatures.CreateSlotDefinition failed: placement is not given"},
      {"a placement at no points",
       [&] { return Slots()(L"CreateSketchSlotPlacementDefinition", Collection({})); },
       E_INVALIDARG, L"SlotFeatures.CreateSketchSlotPlacementDefinition failed: points is empty"},
      {"a placement at no hole",
       [&] {
         return Slots()(L"CreateHoleSlotPlacementDefinition", static_cast<IDispatch*>(nullptr));
       },
       E_INVALIDARG, L"SlotFeatures.CreateHoleSlotPlacementDefinition failed: hole is not given"},
      {"a clearance of no standard",
       [&] { return Slots()(L"CreateHoleClearanceInfo", L"", L"Hex Bolt", L"M6", kMissing); },
       E_INVALIDARG, L"SlotFeatures.CreateHoleClearanceInfo failed: standard is empty"},
  };
  ExpectRefusals(cases);
  // The refused calls on the made slot left it as it was. A detached definition, by contrast,
  // records the new extent kind even when the call fails.
  EXPECT_EQ(live(L"ExtentType").Integer(), kThroughAllExtent);
}

// A slot that cannot be made says what of the slot is wrong, in a slot's words.
TEST_F(SlotsTest, ASlotThatCannotBeMadeSaysWhyInItsOwnWords) {
  // A width of 0 is a valid length, so the definition is made. It is Add that finds no slot
  // possible, and the count below shows that the failed attempt leaves none in the part.
  const Late narrow = Slots()(L"CreateSlotDefinition", PlacementAt({point_}), LONG{kSlotEndFillet2},
                              L"0 mm", L"20 mm", kMissing, kMissing);
  ASSERT_OK(narrow.Result());
  const Late refused = Slots()(L"Add", narrow);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_EQ(refused.Description(),
            L"SlotFeatures.Add failed: no slot can be made: its width is not above 0");
  EXPECT_EQ(Slots()(L"Count").Integer(), 0);
}

// The second client's road, steps 2 and 3.
TEST_F(SlotsTest, AddedSlotReadsBackAndTakesACopyOfItsDefinition) {
  const Late slot = Slots()(L"Add", Definition());
  ASSERT_OK(slot.Result());
  EXPECT_EQ(Slots()(L"Count").Integer(), 1);
  EXPECT_EQ(slot(L"Type").Integer(), kSlotFeatureObject);
  EXPECT_TRUE(IsSameObject(Slots()(L"Item", 1).Object(), slot.Object()));
  const Late live = slot(L"Definition");
  // The slot hands out the same definition object at each read. It cannot be added again, since it
  // already belongs to a slot; a copy is what a caller may change and hand over.
  EXPECT_TRUE(IsSameObject(slot(L"Definition").Object(), live.Object()));
  EXPECT_HR(Slots()(L"Add", live).Result(), E_FAIL);

  // The measures are parameters now: "20 mm" has become an object whose value is 2.0. Measures
  // that the slot does not use are empty, not 0.
  EXPECT_EQ(live(L"Length").Value().vt, VT_DISPATCH);
  EXPECT_DOUBLE_EQ(live(L"Length")(L"Value").Number(), 2.0);
  EXPECT_DOUBLE_EQ(live(L"Width")(L"Value").Number(), 0.5);
  EXPECT_EQ(live(L"HoleType").Integer(), kPlainSlot);
  EXPECT_EQ(live(L"ExtentType").Integer(), kThroughAllExtent);
  EXPECT_EQ(live(L"FilletType").Integer(), kSlotEndFillet2);
  EXPECT_EQ(live(L"Distance").Value().vt, VT_EMPTY);
  EXPECT_EQ(live(L"DrillPointAngle").Value().vt, VT_EMPTY);
  EXPECT_EQ(live(L"CounterboreWidth").Value().vt, VT_EMPTY);
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), slot.Object()));
  EXPECT_TRUE(IsSameObject(live(L"Sketch").Object(), sketch_.Object()));
  // The width of a made slot is not put directly. The way to change it is to copy the definition,
  // put the width on the copy and hand the copy to the slot.
  EXPECT_HR(live.Put(L"Width", 0.8), E_NOTIMPL);

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  // The copy holds the name of the slot's length parameter, not its number. Handed back with just
  // the width changed to 0.8, it leaves the length at 2.0.
  EXPECT_EQ(copy(L"Length").Text(), live(L"Length")(L"Name").Text());
  ASSERT_OK(copy.Put(L"Width", 0.8));
  ASSERT_OK(slot.Put(L"Definition", copy));
  // The definition object taken before the edit shows the new width, so it need not be fetched
  // again.
  EXPECT_DOUBLE_EQ(live(L"Width")(L"Value").Number(), 0.8);
  EXPECT_DOUBLE_EQ(live(L"Length")(L"Value").Number(), 2.0);
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  EXPECT_HR(slot.Put(L"Definition", live), E_FAIL);

  ASSERT_OK(live(L"SetCounterbore", L"9 mm", 0.25).Result());
  EXPECT_EQ(live(L"HoleType").Integer(), kCounterboreSlot);
  EXPECT_DOUBLE_EQ(live(L"CounterboreDepth")(L"Value").Number(), 0.25);
  ASSERT_OK(live(L"SetDistanceExtent", 1.0, LONG{kReversedExtentDirection},
                 LONG{kAngledSlotDrillPoint}, kMissing)
                .Result());
  EXPECT_EQ(live(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_DOUBLE_EQ(live(L"Distance")(L"Value").Number(), 1.0);
  // The angle was left out and becomes a right angle, pi / 2 in radians, not the 118 degrees of a
  // detached definition.
  EXPECT_NEAR(live(L"DrillPointAngle")(L"Value").Number(), std::numbers::pi / 2, 1e-12);
  ASSERT_OK(live.Put(L"AnnotationType", LONG{kSlotAnnotation3}));
  EXPECT_EQ(live(L"AnnotationType").Integer(), kSlotAnnotation3);
  ASSERT_OK(live.Put(L"Direction", LONG{kDefaultExtentDirection}));
  EXPECT_EQ(live(L"Direction").Integer(), kDefaultExtentDirection);
  // A slot cannot be declared a clearance while it has no fastener's information to follow. The
  // read below then gives null with S_FALSE, which still counts as success, so the pointer has to
  // be tested; the direct call makes that code visible.
  EXPECT_HR(live.Put(L"IsClearance", true), E_FAIL);
  HoleClearanceInfo* info = nullptr;
  EXPECT_HR(live.As<SlotDefinition>()->get_ClearanceInfo(&info), S_FALSE);
  EXPECT_FALSE(info);

  // The placement of the slot itself.
  const Late placement = live(L"PlacementDefinition");
  ASSERT_OK(placement.Result());
  EXPECT_EQ(placement(L"Type").Integer(), kSketchSlotPlacementDefinitionObject);
  EXPECT_EQ(placement(L"AlignmentType").Integer(), kSlotAlignment1);
  EXPECT_EQ(placement(L"Angle").Value().vt, VT_DISPATCH);
  EXPECT_HR(placement.Put(L"Angle", 0.5), E_FAIL);
  ASSERT_OK(placement.Put(L"PlacementFlag", true));
  EXPECT_TRUE(placement(L"PlacementFlag").Value().boolVal);
  ASSERT_OK(placement(L"SetAlignment", LONG{kSlotAlignment2}, kMissing).Result());
  EXPECT_EQ(placement(L"AlignmentType").Integer(), kSlotAlignment2);
  // Changing the alignment works on a made slot, but aligning with an object still needs the
  // object.
  EXPECT_HR(placement(L"SetAlignment", LONG{kSlotAlignedWithObject}, kMissing).Result(),
            E_INVALIDARG);
  ASSERT_OK(placement.Put(L"Points", Collection({point_, AddPoint(1, 3)})));
  EXPECT_EQ(placement(L"Points")(L"Count").Integer(), 2);
  const Late kept = Definition().Assign(L"PlacementDefinition", placement);
  EXPECT_HR(kept.Result(), E_FAIL);
  EXPECT_EQ(kept.Description(),
            L"SlotDefinition.PlacementDefinition failed: placement is that of a "
            L"made slot, which keeps it");

  // After this call the slot is gone from the collection, and the definition held from before
  // fails with E_FAIL instead of giving old values.
  ASSERT_OK(slot(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Slots()(L"Count").Integer(), 0);
  EXPECT_HR(live(L"HoleType").Result(), E_FAIL);
  // The placement of a slot that is gone is refused no more.
  EXPECT_OK(Definition().Put(L"PlacementDefinition", placement));
  // Undo brings the slot back, and the definition object that failed a moment ago reads it again,
  // with the counterbore set before the slot went.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Slots()(L"Count").Integer(), 1);
  EXPECT_EQ(live(L"HoleType").Integer(), kCounterboreSlot);
}

}  // namespace

namespace {

// Seen through the occurrence, a slot is a twin whose definition reads the same slot.
TEST(SlotsSceneTest, ShowsTheSlotThroughTheOccurrence) {
  const Scene scene = SlotsScene();
  const Late slots = Late(scene.documents[0].Script())(L"PartFeatures")(L"SlotFeatures");
  // Index 4 is the occurrence's place in the list that SlotsScene returns; a change of order there
  // has to be followed here.
  const auto occurrence = As<ComponentOccurrence>(scene.objects[4]);
  ASSERT_EQ(slots(L"Count").Integer(), 1);
  const Late slot = slots(L"Item", 1);
  const Late proxy(ProxyOf<IDispatch>(slot.Object(), occurrence));
  EXPECT_EQ(slot(L"Type").Integer(), kSlotFeatureObject);
  EXPECT_EQ(proxy(L"Type").Integer(), kSlotFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), slot.Object()));
  // The scene makes its plain definition into a slot, so the length is 1.5 and the fillet
  // kSlotEndFillet1, not the values of the counterbored one.
  EXPECT_DOUBLE_EQ(proxy(L"Definition")(L"Length")(L"Value").Number(), 1.5);
  EXPECT_EQ(proxy(L"Definition")(L"FilletType").Integer(), kSlotEndFillet1);
  // The sketch reached through the twin is a twin as well, and its native object is the slot's own
  // sketch.
  EXPECT_TRUE(IsSameObject(proxy(L"Definition")(L"Sketch")(L"NativeObject").Object(),
                           slot(L"Definition")(L"Sketch").Object()));
}

}  // namespace

namespace {

// The slot's wrapper goes away at the end of the inner block, and a definition is all that the
// client still holds. Width, parent and placement each have to be reached from it alone.
TEST_F(SlotsTest, DefinitionHeldAloneKeepsItsSlotAlive) {
  CComPtr<IDispatch> live;
  {
    const Late slot = Slots()(L"Add", Definition());
    live = slot(L"Definition").Object();
  }
  EXPECT_DOUBLE_EQ(Late(live)(L"Width")(L"Value").Number(), 0.5);
  EXPECT_EQ(Late(live)(L"Parent")(L"Type").Integer(), kSlotFeatureObject);
  EXPECT_EQ(Late(live)(L"PlacementDefinition")(L"Points")(L"Count").Integer(), 1);
}

}  // namespace

namespace {

TEST_F(SlotsTest, SlotTakesAFastenersClearanceAndGivesItUp) {
  const Late info =
      Slots()(L"CreateHoleClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", kMissing);
  ASSERT_OK(info.Result());
  EXPECT_EQ(info(L"Size").Text(), L"M8");
  // The fit was left out, and the information still reports a definite code for it.
  EXPECT_EQ(info(L"FitType").Integer(), 0x502D6A3);

  const Late slot = Slots()(L"Add", Definition());
  const Late live = slot(L"Definition");
  EXPECT_FALSE(live(L"IsClearance").Value().boolVal);
  // Putting the information makes the slot a clearance by itself; IsClearance need not be put. The
  // information read back then has the slot as its parent.
  ASSERT_OK(live.Put(L"ClearanceInfo", info));
  EXPECT_TRUE(live(L"IsClearance").Value().boolVal);
  EXPECT_EQ(live(L"ClearanceInfo")(L"Size").Text(), L"M8");
  EXPECT_TRUE(IsSameObject(live(L"ClearanceInfo")(L"Parent").Object(), slot.Object()));
  // The width follows the fastener's diameter for a normal fit.
  EXPECT_DOUBLE_EQ(live(L"Width")(L"Value").Number(), 0.9);

  // The maker of the information does not look the size up, so M99 is refused when it is put on
  // the slot. A made slot keeps its M8; a detached definition would hold on to the refused one.
  const Late unknown =
      Slots()(L"CreateHoleClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M99", kMissing);
  EXPECT_HR(live.Put(L"ClearanceInfo", unknown), E_INVALIDARG);
  EXPECT_EQ(live(L"ClearanceInfo")(L"Size").Text(), L"M8");
  ASSERT_OK(live.Put(L"IsClearance", false));
  EXPECT_FALSE(live(L"IsClearance").Value().boolVal);
}

// A client that holds only a slot's clearance information still reads it from its slot.
TEST_F(SlotsTest, ClearanceHeldAloneKeepsItsSlotAlive) {
  CComPtr<IDispatch> held;
  {
    const Late slot = Slots()(L"Add", Definition());
    const Late live = slot(L"Definition");
    ASSERT_OK(live.Put(L"ClearanceInfo", Slots()(L"CreateHoleClearanceInfo", L"ISO",
                                                 L"Socket Head Cap Screw", L"M8", kMissing)));
    // Taken from the made slot, not from the maker, so its parent is the slot whose wrappers end
    // with this block.
    held = live(L"ClearanceInfo").Object();
  }
  ASSERT_TRUE(held);
  EXPECT_EQ(Late(held)(L"Size").Text(), L"M8");
  EXPECT_EQ(Late(held)(L"Parent")(L"Type").Integer(), kSlotFeatureObject);
}

}  // namespace
namespace {

// Shows that the order of steps decides which width wins. A placement put on a finished definition
// overwrites the width, the extent and the treatment with those of the hole, while the maker
// applies its own width after the placement.
TEST_F(SlotsTest, DefinitionAtAHoleTakesTheHolesValues) {
  const Late hole = features_(L"HoleFeatures")(L"AddThroughAllHole1", Collection({AddPoint(1, 1)}),
                                               L"10 mm", LONG{kDefaultExtentDirection});
  ASSERT_OK(hole.Result());
  ASSERT_OK(hole(L"SetCounterbore", L"16 mm", 0.5).Result());
  const Late placement =
      Slots()(L"CreateHoleSlotPlacementDefinition", hole, kMissing, kMissing, kMissing, kMissing);
  EXPECT_TRUE(IsSameObject(placement(L"HoleFeature").Object(), hole.Object()));
  // The width given to the maker comes after the placement.
  EXPECT_EQ(Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet2}, 0.5, 2.0, kMissing,
                    kMissing)(L"Width")
                .Number(),
            0.5);
  const Late definition = Definition();
  ASSERT_OK(definition.Put(L"PlacementDefinition", placement));
  // Definition() gave a width of 0.5, and the put replaced it with the expression of the hole's
  // diameter. The texts are compared, so the value is carried as an expression and not as a bare
  // number.
  EXPECT_EQ(definition(L"Width").Text(), hole(L"HoleDiameter")(L"Expression").Text());
  EXPECT_EQ(definition(L"ExtentType").Integer(), kThroughAllExtent);
  EXPECT_EQ(definition(L"HoleType").Integer(), kCounterboreSlot);
  EXPECT_EQ(definition(L"CounterboreWidth").Text(),
            hole(L"CounterboreDiameter")(L"Expression").Text());
}

}  // namespace

namespace {

TEST_F(SlotsTest, SlotAtAHoleStandsAtItsPoints) {
  const Late hole = features_(L"HoleFeatures")(L"AddThroughAllHole1", Collection({AddPoint(1, 1)}),
                                               L"10 mm", LONG{kDefaultExtentDirection});
  const Late placement =
      Slots()(L"CreateHoleSlotPlacementDefinition", hole, kMissing, kMissing, kMissing, kMissing);
  // The slot takes its position from the hole, which stands at one point. The hole itself stays in
  // the part: afterwards there are one slot and one hole, and the slot's placement has one point.
  const Late slot = Slots()(L"Add", Slots()(L"CreateSlotDefinition", placement,
                                            LONG{kSlotEndFillet2}, 0.5, 2.0, kMissing, kMissing));
  ASSERT_OK(slot.Result());
  EXPECT_EQ(Slots()(L"Count").Integer(), 1);
  EXPECT_EQ(features_(L"HoleFeatures")(L"Count").Integer(), 1);
  EXPECT_EQ(slot(L"Definition")(L"PlacementDefinition")(L"Points")(L"Count").Integer(), 1);
}

}  // namespace

namespace {

// Before the slot exists, a to-extent is a snapshot of the definition, and a fastener's
// clearance fills in the measures that the host's table gives.
TEST_F(SlotsTest, DefinitionToAPlaneAndForAFastener) {
  const Late definition = Definition();
  const Late planes = Part()(L"WorkPlanes");
  const Late floor = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 0.5, false);
  ASSERT_OK(definition(L"SetToExtent", floor, true, kMissing, kMissing).Result());
  // Unlike a through-all extent, this one can be read before the slot exists. It names the same
  // plane object that was given, not a copy of it.
  const Late to = definition(L"Extent");
  ASSERT_OK(to.Result());
  EXPECT_EQ(to(L"Type").Integer(), kToExtentObject);
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), floor.Object()));
  EXPECT_TRUE(to(L"ToSurface").Flag());
  EXPECT_EQ(to(L"Direction").Integer(), kDefaultExtentDirection);

  const Late info =
      Slots()(L"CreateHoleClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M8", kMissing);
  ASSERT_OK(definition.Put(L"ClearanceInfo", info));
  EXPECT_TRUE(definition(L"IsClearance").Flag());
  EXPECT_EQ(definition(L"ClearanceInfo")(L"Size").Text(), L"M8");
  // The table's measures come in as texts with their unit. The 0.5 of the definition has become
  // "0.9 cm" for an M8, and widths are filled in for all three treatments although the slot is
  // plain.
  EXPECT_EQ(definition(L"Width").Text(), L"0.9 cm");
  EXPECT_EQ(definition(L"CounterboreWidth").Text(), L"1.5 cm");
  EXPECT_EQ(definition(L"SpotfaceWidth").Text(), L"1.5 cm");
  EXPECT_EQ(definition(L"CountersinkWidth").Text(), L"1.5 cm");
  EXPECT_EQ(definition(L"CounterboreDepth").Text(), L"0.86 cm");
  // The table has no angle: the countersink's stays.
  EXPECT_EQ(definition(L"CountersinkAngle").Value().vt, VT_R8);

  // A fastener that the table lacks is refused, and still held.
  const Late unknown =
      Slots()(L"CreateHoleClearanceInfo", L"ISO", L"Socket Head Cap Screw", L"M99", kMissing);
  EXPECT_HR(definition.Put(L"ClearanceInfo", unknown), E_INVALIDARG);
  EXPECT_TRUE(definition(L"IsClearance").Flag());
  EXPECT_EQ(definition(L"ClearanceInfo")(L"Size").Text(), L"M99");
  // The refused M99 has replaced the information but not the measures, so the width is still that
  // of the M8. The information and the width therefore do not agree until another fastener is put
  // or the information is cleared.
  EXPECT_EQ(definition(L"Width").Text(), L"0.9 cm");
  ASSERT_OK(definition.As<SlotDefinition>()->put_ClearanceInfo(nullptr));
  EXPECT_FALSE(definition(L"IsClearance").Flag());

  // The host makes the slot to the plane, a clearance for the fastener.
  ASSERT_OK(definition.Put(L"ClearanceInfo", info));
  const Late slot = Slots()(L"Add", definition);
  ASSERT_OK(slot.Result());
  const Late live = slot(L"Definition");
  EXPECT_EQ(live(L"ExtentType").Integer(), kToExtent);
  EXPECT_TRUE(IsSameObject(live(L"Extent")(L"ToEntity").Object(), floor.Object()));
  EXPECT_TRUE(live(L"IsClearance").Flag());
  EXPECT_EQ(live(L"ClearanceInfo")(L"Size").Text(), L"M8");
  EXPECT_DOUBLE_EQ(live(L"Width")(L"Value").Number(), 0.9);
}

// A slot's extent is kept while its kind holds; a copy carries the end and the fastener.
TEST_F(SlotsTest, LiveExtentAndACopyOfAnEndAndAClearance) {
  const Late slot = Slots()(L"Add", Definition());
  const Late live = slot(L"Definition");
  const Late through = live(L"Extent");
  ASSERT_OK(through.Result());
  EXPECT_EQ(through(L"Type").Integer(), kThroughAllExtentObject);
  // Two reads give one object while the extent stays through all. After SetDistanceExtent the read
  // gives another object, so a client must fetch the extent again when its kind has changed.
  EXPECT_TRUE(IsSameObject(live(L"Extent").Object(), through.Object()));
  EXPECT_TRUE(IsSameObject(through(L"Parent").Object(), slot.Object()));
  ASSERT_OK(
      live(L"SetDistanceExtent", 1.0, LONG{kDefaultExtentDirection}, kMissing, kMissing).Result());
  const Late distance = live(L"Extent");
  EXPECT_EQ(distance(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_FALSE(IsSameObject(distance.Object(), through.Object()));
  EXPECT_DOUBLE_EQ(distance(L"Distance")(L"Value").Number(), 1.0);

  const Late planes = Part()(L"WorkPlanes");
  const Late floor = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 0.5, false);
  ASSERT_OK(live(L"SetToExtent", floor, false, kMissing, kMissing).Result());
  EXPECT_EQ(live(L"Extent")(L"Type").Integer(), kToExtentObject);
  EXPECT_TRUE(IsSameObject(live(L"Extent")(L"ToEntity").Object(), floor.Object()));
  ASSERT_OK(live.Put(L"ClearanceInfo", Slots()(L"CreateHoleClearanceInfo", L"ISO",
                                               L"Socket Head Cap Screw", L"M6", kMissing)));

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"ExtentType").Integer(), kToExtent);
  EXPECT_TRUE(IsSameObject(copy(L"Extent")(L"ToEntity").Object(), floor.Object()));
  EXPECT_TRUE(copy(L"IsClearance").Flag());
  const Late copied = copy(L"ClearanceInfo");
  EXPECT_EQ(copied(L"Size").Text(), L"M6");
  // The fastener's information is duplicated for the copy, whereas the plane that ends the slot is
  // shared by both.
  EXPECT_FALSE(IsSameObject(copied.Object(), live(L"ClearanceInfo").Object()));
  EXPECT_EQ(copy(L"Width").Text(), live(L"Width")(L"Name").Text());
  // Handed back, the copy changes nothing.
  ASSERT_OK(slot.Put(L"Definition", copy));
  EXPECT_EQ(live(L"ExtentType").Integer(), kToExtent);
  // 0.66 is the width that the M6 gave the slot. The copy names the width parameter, so handing it
  // back does not alter the value.
  EXPECT_DOUBLE_EQ(live(L"Width")(L"Value").Number(), 0.66);
}

}  // namespace

namespace {

// The host keeps the object that a slot is aligned with, through edits, copies and undo.
TEST_F(SlotsTest, SlotAlignedWithAnObjectKeepsIt) {
  const Late axis = Part()(L"WorkAxes")(L"Item", 1);
  const Late placement = Slots()(L"CreateSketchSlotPlacementDefinition", Collection({point_}),
                                 LONG{kSlotAlignedWithObject}, axis, kMissing, kMissing);
  ASSERT_OK(placement.Result());
  const Late slot = Slots()(L"Add", Slots()(L"CreateSlotDefinition", placement,
                                            LONG{kSlotEndFillet2}, 0.5, 2.0, kMissing, kMissing));
  ASSERT_OK(slot.Result());
  const Late live = slot(L"Definition")(L"PlacementDefinition");
  EXPECT_EQ(live(L"AlignmentType").Integer(), kSlotAlignedWithObject);
  EXPECT_TRUE(IsSameObject(live(L"AlignmentObject").Object(), axis.Object()));

  // Taken while the slot is aligned with the first axis. The copy keeps that axis through the
  // changes below and can bring it back at the end.
  const Late copy = slot(L"Definition")(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"PlacementDefinition")(L"AlignmentType").Integer(), kSlotAlignedWithObject);
  EXPECT_TRUE(
      IsSameObject(copy(L"PlacementDefinition")(L"AlignmentObject").Object(), axis.Object()));

  // Another alignment type lets go of the object, which then reads as null. Undo restores the
  // object together with the type.
  ASSERT_OK(live(L"SetAlignment", LONG{kSlotAlignment2}, kMissing).Result());
  EXPECT_EQ(live(L"AlignmentType").Integer(), kSlotAlignment2);
  EXPECT_FALSE(live(L"AlignmentObject").Object());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(live(L"AlignmentObject").Object(), axis.Object()));

  const Late other = Part()(L"WorkAxes")(L"Item", 2);
  ASSERT_OK(live.Put(L"AlignmentObject", other));
  EXPECT_TRUE(IsSameObject(live(L"AlignmentObject").Object(), other.Object()));
  // A collection is an object, but not one of the model, so a slot cannot be aligned with it.
  EXPECT_HR(
      live(L"SetAlignment", LONG{kSlotAlignedWithObject}, Late(host_)(L"NewCollection")).Result(),
      E_INVALIDARG);
  // Handed back, the copy aligns the slot with the first axis again.
  ASSERT_OK(slot.Put(L"Definition", copy));
  EXPECT_TRUE(IsSameObject(live(L"AlignmentObject").Object(), axis.Object()));
}

}  // namespace

namespace {

// A slot at a hole placed without a sketch stands by the hole's placement.
TEST_F(SlotsTest, SlotAtAHoleWithoutASketch) {
  // The hole is made through the feature service directly and not through HoleFeatures, so that it
  // can be placed by a work point with no sketch involved.
  IKxHoleOperations& operations =
      part_.Service(&_IKxTarvelonDocumentSupport::GetFeatureService).Holes();
  const Late workPoint = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 2, 2, 2));
  auto* point = NodeOf<RDxNode>(workPoint.Object());
  ASSERT_TRUE(point);
  KxHoleInputs inputs;
  inputs.placement.kind = 3;
  inputs.placement.inputs.point = FBxPathedObject(RDxFBxObject(point));
  // The same work point serves as both the point and the axis input of the placement.
  inputs.placement.inputs.axis = FBxPathedObject(RDxFBxObject(point));
  inputs.diameter.number = 0.5;
  RDxFeature* made = nullptr;
  ASSERT_OK(operations.CreateHole(part_.Fragment(), inputs, made));
  const Late hole = features_(L"HoleFeatures")(L"Item", 1);
  const Late placement =
      Slots()(L"CreateHoleSlotPlacementDefinition", hole, kMissing, kMissing, kMissing, kMissing);
  const Late slot = Slots()(L"Add", Slots()(L"CreateSlotDefinition", placement,
                                            LONG{kSlotEndFillet2}, 0.5, 2.0, kMissing, kMissing));
  ASSERT_OK(slot.Result());
  EXPECT_EQ(Slots()(L"Count").Integer(), 1);
  EXPECT_EQ(features_(L"HoleFeatures")(L"Count").Integer(), 1);
  CComPtr<PlanarSketch> sketch;
  // With no sketch behind the hole the read gives null and S_FALSE. That is a success code, so a
  // caller has to test the pointer too.
  EXPECT_HR(slot(L"Definition").As<SlotDefinition>()->get_Sketch(&sketch), S_FALSE);
  EXPECT_FALSE(sketch);
  // The slot's placement state refers to the very node of the hole's work point, so the two
  // features share one point and the slot has no copy of its own.
  const auto* state = NodeOf<RDxFeature>(slot.Object())->GetState(RDxHole::kPlacement);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->GetInputPoint(), point);
}

}  // namespace

namespace {

// Each call empties the list first; an item that is no body ends it, keeping those before.
TEST_F(SlotsTest, AffectedBodiesKeepThoseBeforeARefusedItem) {
  const Late definition = Definition();
  const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
  // The same body given twice is kept once.
  ASSERT_OK(definition.Put(L"AffectedBodies", Collection({body, body})));
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 1);
  // Here the body comes first and is kept, so the failed call leaves a count of 1. In the next
  // call the point comes first: the list has already been emptied and nothing was added before the
  // refusal, which leaves 0.
  EXPECT_HR(definition.Put(L"AffectedBodies", Collection({body, point_})), E_INVALIDARG);
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 1);
  EXPECT_HR(definition.Put(L"AffectedBodies", Collection({point_, body})), E_INVALIDARG);
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 0);
  ASSERT_OK(definition.Put(L"AffectedBodies", Collection({body})));
  // An empty collection is accepted and clears the list, whereas a placement refuses an empty
  // collection of points.
  ASSERT_OK(definition.Put(L"AffectedBodies", Collection({})));
  EXPECT_EQ(definition(L"AffectedBodies")(L"Count").Integer(), 0);
}

}  // namespace

namespace {

// Once the part is closed, a placement's points cannot be read, and it says why.
TEST_F(SlotsTest, ThePlacementOfAClosedPartSaysThatItIsClosed) {
  const Late placement = PlacementAt({point_});
  // Read once while the part is open, so that the failure after Close can come just from the
  // closing and not from a placement that never had points.
  ASSERT_EQ(placement(L"Points")(L"Count").Integer(), 1);
  ASSERT_OK(part_.Script()->Close());
  EXPECT_HR(placement(L"Points").Result(), E_FAIL);
  EXPECT_EQ(placement(L"Points").Description(),
            L"SketchSlotPlacementDefinition.Points failed: its document is closed");
}

}  // namespace
