// What Add of a client's definition says when it refuses a value that the definition stored: the
// property or the argument that gave the value, and why, never the definition or a node that the
// part does not show.

#include "features/feature_test.h"
#include "features/sheetmetal/corner_fixture.h"
#include "features/sheetmetal/sheet_face_test.h"
#include "idl/collections.h"
#include "idl/features/extents.h"
#include "idl/features/finish/finish.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/shell.h"
#include "idl/features/surfaces/face_offset.h"
#include "support/refusals.h"

namespace {

// The block with a pin on its top, which the patterns copy, and a line there that a rib stands on.
class DefinitionAddReasonsTest : public SketchedFeatureTest {
 protected:
  // The face is looked up by its place in the first body at every call, so the result follows the
  // body as it is at that moment. A change to the order of faces would change what the offsets and
  // shells stand on.
  Late TopFace() const { return Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 2); }
  // Gives a definition only, of three pins about the third work axis. Nothing is judged here: a
  // case passes a bad angle in, or puts a bad count later, and AddCircular brings out the refusal.
  Late Circular(const CComVariant& angle = CComVariant(L"90 deg")) const {
    return features_(L"CircularPatternFeatures")(L"CreateDefinition", Collection({pin_}),
                                                 Part()(L"WorkAxes")(L"Item", 3), VARIANT_TRUE,
                                                 LONG{3}, angle, VARIANT_TRUE);
  }
  // The counterpart along the first work axis, with two pins 5 mm apart unless a case passes
  // another spacing.
  Late Rectangular(const CComVariant& spacing = CComVariant(L"5 mm")) const {
    return features_(L"RectangularPatternFeatures")(
        L"CreateDefinition", Collection({pin_}), Part()(L"WorkAxes")(L"Item", 1), VARIANT_TRUE,
        LONG{2}, spacing, LONG{kDefaultRectangularPatternSpacing});
  }
  // Add of a definition after the put of one of its properties.
  static Late AddAfterPut(const Late& definition, const wchar_t* property, const CComVariant& value,
                          const std::function<Late(const Late&)>& add) {
    // The put has to succeed, since the tests are about values that a definition stores without
    // complaint and Add refuses afterwards. A put that failed would leave the good value in place
    // and Add would have nothing to refuse.
    EXPECT_OK(definition.Put(property, value));
    return add(definition);
  }
  Late AddCircular(const Late& definition) const {
    return features_(L"CircularPatternFeatures")(L"AddByDefinition", definition);
  }
  Late AddRectangular(const Late& definition) const {
    return features_(L"RectangularPatternFeatures")(L"AddByDefinition", definition);
  }
  // Makes the definition and adds it in one go, so a case has just the distance to vary and the
  // result it gets is that of Add.
  Late Offset(const CComVariant& distance) const {
    const Late offsets = features_(L"FaceOffsetFeatures");
    return offsets(L"Add", 0,
                   offsets(L"CreateDefinition", FacesOf({TopFace()}), distance, false, true, true,
                           0.1, LONG{kOffsetApproximationType2}));
  }
  // Works as Offset does, with the top face as the one given to the shell and the thickness as the
  // value under test.
  Late Shell(const CComVariant& thickness) const {
    const Late shells = features_(L"ShellFeatures");
    return shells(L"Add", shells(L"CreateDefinition", FacesOf({TopFace()}), thickness,
                                 LONG{kInsideShellDirection}));
  }

  // Initialised after the base fixture is built, which it needs for the circle's profile and the
  // collection of extrusions. It is joined to the block, so the part keeps the pin as a feature
  // that both patterns can take as their seed.
  const Late pin_ = Extrusions()(L"AddByDistance", circleProfile_, L"1 cm",
                                 LONG{kDefaultExtentDirection}, LONG{kJoinOperation});
};

TEST_F(DefinitionAddReasonsTest, EachRefusalNamesWhatGaveTheValue) {
  const auto addCircular = [&](const Late& definition) { return AddCircular(definition); };
  const auto addRectangular = [&](const Late& definition) { return AddRectangular(definition); };
  // Shared by both patterns, so the expected texts differ only in the collection and the property
  // that they name.
  const std::wstring aboveTheMost = L" is above 10000, the most occurrences that a pattern places";
  std::vector<RefusalCase> cases;
  // A count beyond 32 bits is judged as given, not as the count that it would wrap to.
  for (const double count : {3000000000.0, 4294967297.0, 1e308}) {
    // The case holds a call that runs when ExpectRefusals is reached, after this loop has ended.
    // That is why count is captured by value, while the adders and the fixture, which outlive the
    // loop, are captured by reference. For example, 4294967297 is 2 to the power 32 plus 1 and
    // would wrap to 1, a count that looks harmless, and 3000000000 would wrap to a negative
    // number.
    cases.push_back(
        {"a circular count beyond 32 bits",
         [&, count] {
           return AddAfterPut(Circular(), L"OccurrenceCount", CComVariant(count), addCircular);
         },
         E_INVALIDARG,
         L"CircularPatternFeatures.AddByDefinition failed: OccurrenceCount" + aboveTheMost});
    // The same three counts go to the other pattern, whose count has a different property name,
    // DirectionOneCount.
    cases.push_back(
        {"a rectangular count beyond 32 bits",
         [&, count] {
           return AddAfterPut(Rectangular(), L"DirectionOneCount", CComVariant(count),
                              addRectangular);
         },
         E_INVALIDARG,
         L"RectangularPatternFeatures.AddByDefinition failed: DirectionOneCount" + aboveTheMost});
  }
  // A parameter that is made just to be deleted. The script object is still held afterwards, so
  // the cases can hand over a reference to something that the part no longer has.
  const Late gone =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Gone", L"1 mm", L"mm");
  // The deletion must succeed before the cases run, or they would be refused for another reason,
  // or not at all.
  ASSERT_OK(gone(L"Delete").Result());
  const Late rib = features_(L"RibFeatures");
  cases.insert(
      cases.end(),
      {
          {"a spacing of 0", [&] { return AddRectangular(Rectangular(L"0 mm")); }, E_INVALIDARG,
           L"RectangularPatternFeatures.AddByDefinition failed: DirectionOneSpacing is 0, which "
           L"lays an occurrence on its seed"},
          {"an angle of 0", [&] { return AddCircular(Circular(L"0 deg")); }, E_INVALIDARG,
           L"CircularPatternFeatures.AddByDefinition failed: Angle is 0, which lays an "
           L"occurrence on its seed"},
          {"a deleted parameter as the direction",
           [&] {
             // The put accepts the deleted parameter and Add reports it with E_FAIL. The same
             // object given as a shell's thickness further down is also called deleted, but with
             // DISP_E_TYPEMISMATCH.
             return AddAfterPut(Rectangular(), L"DirectionOneEntity", CComVariant(gone.Object()),
                                addRectangular);
           },
           E_FAIL,
           L"RectangularPatternFeatures.AddByDefinition failed: DirectionOneEntity is deleted"},
          {"a rib of no profile curves",
           [&] {
             // The definition starts from a proper line, so that creating it succeeds and the
             // curves put next are the one thing wrong with it.
             const Late definition =
                 rib(L"CreateRibDefinition", Collection({line_}), false, true, L"2 mm");
             // An empty collection is stored without an error. Add then answers as it would for
             // curves of the wrong kind, since there is no curve from which a sketch could be
             // told.
             EXPECT_OK(definition.Put(L"ProfileCurves", Late(host_.p)(L"NewCollection")));
             return rib(L"Add", definition);
           },
           E_INVALIDARG,
           L"RibFeatures.Add failed: ProfileCurves is of the wrong kind (curves of one sketch of "
           L"a part)"},
      });
  // A length that no feature is made of names what gave it, not the parameter that would hold it.
  for (const auto& [size, text] : {std::pair{1e31, L"1e+31"}, std::pair{1e-7, L"1e-07"}}) {
    // The two sizes lie just outside the range on either side: 1e31 is above 1e30, and 1e-7 is
    // below 1e-6 without being 0. The text starts with a comma because it follows the name
    // directly, as in "Thickness, 1e+31 cm, is not 0".
    const std::wstring beyond = std::wstring(L", ") + text +
                                L" cm, is not 0 and not of a size that can be measured (1e-06 cm "
                                L"to 1e+30 cm)";
    cases.push_back(
        {"a rib's thickness beyond the sizes measured",
         [&, size] {
           // The size goes in as a bare number, which the expected text reads in centimetres.
           return rib(L"Add", rib(L"CreateRibDefinition", Collection({line_}), false, true, size));
         },
         E_INVALIDARG, L"RibFeatures.Add failed: Thickness" + beyond});
    // The face offset names its argument, distance, where the rib names its property, Thickness.
    // The rest of the text is the same.
    cases.push_back({"a face offset's distance beyond the sizes measured",
                     [&, size] { return Offset(CComVariant(size)); }, E_INVALIDARG,
                     L"FaceOffsetFeatures.Add failed: distance" + beyond});
  }
  // These cases go through the ways in which one value can be wrong: its measure, its expression,
  // its magnitude, its type and its existence. 1e308 still fits a double, whose largest value is
  // about 1.8e308, but a factor of 10 would take it past that.
  cases.insert(
      cases.end(),
      {
          {"a face offset's distance of an angle", [&] { return Offset(L"5 deg"); }, E_INVALIDARG,
           L"FaceOffsetFeatures.Add failed: distance is an angle where a length is due"},
          {"a face offset's distance of no expression", [&] { return Offset(L"abc"); },
           E_INVALIDARG,
           L"FaceOffsetFeatures.Add failed: distance is not an expression of its measure (no "
           L"parameter is named abc)"},
          {"a face offset's distance of 1e308", [&] { return Offset(CComVariant(1e308)); },
           E_INVALIDARG, L"FaceOffsetFeatures.Add failed: distance is not a finite number"},
          {"a shell's thickness of 1e308", [&] { return Shell(CComVariant(1e308)); }, E_INVALIDARG,
           L"ShellFeatures.Add failed: Thickness is not a finite number"},
          {"a shell's thickness of an object",
           [&] { return Shell(CComVariant(Part()(L"WorkPlanes")(L"Item", 1).Object())); },
           DISP_E_TYPEMISMATCH,
           L"ShellFeatures.Add failed: Thickness is an object where a number or a text is due"},
          {"a shell's thickness of a deleted parameter",
           [&] { return Shell(CComVariant(gone.Object())); }, DISP_E_TYPEMISMATCH,
           L"ShellFeatures.Add failed: Thickness is deleted"},
      });
  // This shell is made while the cases above are still waiting in the list, so all of them run on
  // a part that has already been shelled. Moving ExpectRefusals above this line would change the
  // body that they see.
  const Late shell = Shell(L"1 mm");
  ASSERT_OK(shell.Result());
  // The thicknesses are wrapped in CComVariant so that texts and a number can share one list.
  for (const auto& [thickness, why] :
       {std::pair{CComVariant(L"5 deg"), L"is an angle where a length is due"},
        std::pair{CComVariant(L"abc"),
                  L"is not an expression of its measure (no parameter is named abc)"},
        std::pair{CComVariant(1e308), L"is not a finite number"}}) {
    cases.push_back(
        {"a made shell's face set of a thickness it cannot take",
         [&, thickness] {
           // Here the definition belongs to a feature that exists, and the call itself refuses the
           // value. The expected text therefore names ShellDefinition.AddThicknessFaceSet and not
           // an Add of the collection.
           return shell(L"Definition")(L"AddThicknessFaceSet", FacesOf({TopFace()}), thickness);
         },
         E_INVALIDARG,
         std::wstring(L"ShellDefinition.AddThicknessFaceSet failed: thickness ") + why});
  }
  ExpectRefusals(cases);
}

// A tap whose depth is too large for the document's unit is taken, and refused by the hole.
TEST_F(DefinitionAddReasonsTest, ATapOfNoFiniteDepthIsRefusedSayingSo) {
  const Late holes = features_(L"HoleFeatures");
  const Late centre = topSketch_(L"SketchPoints")(L"Add", Point2(3, 1));
  // A plain hole right through the block, with no thread yet, so that HasThread can show at the
  // end whether the refused tap left a trace.
  const Late hole =
      holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", Collection({centre})), L"5 mm",
            LONG{kDefaultExtentDirection});
  // The thread itself is an ordinary M10x1.5. Only the depth, the last argument, is out of bounds,
  // and creating the tap does not object to it.
  const Late tap =
      holes(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H", false, 1e308);
  ASSERT_OK(tap.Result());
  ExpectRefusals({{"the tap", [&] { return hole.Assign(L"ThreadInfo", tap); }, E_INVALIDARG,
                   L"HoleFeature.ThreadInfo failed: ThreadInfo's thread depth is not a finite "
                   L"length"}});
  // The refusal must leave the hole as it was, without half of the thread applied.
  EXPECT_FALSE(hole(L"HasThread").Flag());
}

// A made finish keeps every digit of a large number that it is given.
TEST_F(DefinitionAddReasonsTest, AFinishKeepsLargeNumbersWhole) {
  const Late finishes = features_(L"FinishFeatures");
  const Late finish = finishes(
      L"Add", finishes(L"CreateDefinition", Collection({Part()(L"SurfaceBodies")(L"Item", 1)}),
                       LONG{kMaterialCoatingFinishType}, L"Zinc Plating", CComVariant::Missing()));
  ASSERT_OK(finish.Result());
  for (const wchar_t* property : {L"Thickness", L"Hardness"}) {
    // The put goes to the definition of a finish that is already made, and the value is read back
    // through a newly fetched definition, so it has to come from the feature.
    ASSERT_OK(finish(L"Definition").Put(property, 1e300)) << property;
    const std::wstring text = finish(L"Definition")(property).Text();
    // 1e300 is a 1 followed by 300 zeros, which is 301 digits, so the point stands at index 301
    // when counted from 0. Text in exponent form, or cut short, would have it elsewhere.
    EXPECT_EQ(text.find(L'.'), 301u) << property;
    EXPECT_EQ(text.substr(0, 2), L"10") << property;
    // 301 digits and the point make 302 characters, which leaves six after the point.
    EXPECT_EQ(text.size(), 308u) << property;
  }
}

// The plate of a sheet-metal part, whose edges the flanges and hems stand on.
class SheetAddReasonsTest : public SheetFaceTest {
 protected:
  // The default height is a good one, so cases that spoil another property can call this without
  // an argument. The edge asked for runs from (10, 0) to (10, 5).
  Late Flange(const CComVariant& height = CComVariant(L"1 cm")) const {
    return features_(L"FlangeFeatures")(L"CreateFlangeDefinition", Edges({TopEdgeAt(10, 0, 10, 5)}),
                                        L"90 deg", height);
  }
  Late AddFlange(const Late& definition) const {
    return features_(L"FlangeFeatures")(L"Add", definition);
  }
  // Uses the edge from (0, 0) to (0, 5), at the other end from the flange's. The gap and length
  // are left to the caller, who sets them with SetSingleHem.
  Late Hem() const {
    return features_(L"HemFeatures")(L"CreateHemDefinition", Edges({TopEdgeAt(0, 0, 0, 5)}));
  }
  // Draws a new 1 by 1 square sketch at each call, so the cases do not share a profile, and then
  // takes the cut all the way to Add.
  Late Cut(const CComVariant& distance) const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(2, 1), Point2(3, 2));
    const Late cuts = features_(L"CutFeatures");
    const Late definition = cuts(L"CreateCutDefinition", sketch(L"Profiles")(L"AddRegionProfile"));
    // The extent must be taken whatever the distance is, so that the refusal comes from Add. This
    // holds for an angle, for a text that is no expression and for an object alike.
    EXPECT_OK(definition(L"SetDistanceExtent", distance, LONG{kDefaultExtentDirection}).Result());
    return cuts(L"Add", definition);
  }
};

TEST_F(SheetAddReasonsTest, EachRefusalNamesWhatGaveTheValue) {
  std::vector<RefusalCase> cases;
  // Each property is spoiled on a fresh definition, so one bad value cannot hide another. The name
  // serves both as the property to put and as the word expected in the refusal.
  for (const wchar_t* property : {L"BendRadius", L"GapSize", L"FlangeAngle"}) {
    cases.push_back(
        {"a flange's value of 1e308",
         [&, property] {
           const Late definition = Flange();
           EXPECT_OK(definition.Put(property, 1e308));
           return AddFlange(definition);
         },
         E_INVALIDARG,
         std::wstring(L"FlangeFeatures.Add failed: ") + property + L" is not a finite number"});
  }
  const Late hems = features_(L"HemFeatures");
  const Late rips = features_(L"RipFeatures");
  // Fetched once, before the cases run, and given to the rip twice: to its definition and to the
  // point that it starts from.
  const Late plate = face_(L"Faces")(L"Item", 1);
  cases.insert(
      cases.end(),
      {
          {"a flange's height of 1e308", [&] { return AddFlange(Flange(1e308)); }, E_INVALIDARG,
           L"FlangeFeatures.Add failed: height is not a finite number"},
          {"a flange's height below 0", [&] { return AddFlange(Flange(-1.0)); }, E_INVALIDARG,
           L"FlangeFeatures.Add failed: height is out of its range (above 0)"},
          {"a flange's height set below 0",
           [&] {
             // Starts from a good height and replaces it through SetDistanceHeightExtent. The
             // expected text is the same as when -1 is given on creation, so the refusal does not
             // depend on the route the value took.
             const Late definition = Flange();
             EXPECT_OK(definition(L"SetDistanceHeightExtent", -1.0, LONG{kDefaultExtentDirection},
                                  LONG{0x12701})
                           .Result());
             return AddFlange(definition);
           },
           E_INVALIDARG, L"FlangeFeatures.Add failed: height is out of its range (above 0)"},
          {"a hem's gap of 1e308",
           [&] {
             // The bad number is the first argument here and the second in the next case, with a
             // good value beside it each time. The refusal has to tell Gap from Length.
             const Late definition = Hem();
             EXPECT_OK(definition(L"SetSingleHem", 1e308, L"5 mm").Result());
             return hems(L"Add", definition);
           },
           E_INVALIDARG, L"HemFeatures.Add failed: Gap is not a finite number"},
          {"a hem's length of 1e308",
           [&] {
             const Late definition = Hem();
             EXPECT_OK(definition(L"SetSingleHem", L"1 mm", 1e308).Result());
             return hems(L"Add", definition);
           },
           E_INVALIDARG, L"HemFeatures.Add failed: Length is not a finite number"},
          {"a rip's gap of 1e308",
           [&] {
             const Late definition = rips(L"CreateRipDefinition", plate);
             const Late sketch =
                 part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
             // The point at (5, 2) and the plate are valid, which leaves the gap as the one value
             // that Add can refuse.
             EXPECT_OK(definition(L"SetSinglePointRip", plate,
                                  sketch(L"SketchPoints")(L"Add", Point2(5, 2)), 1e308,
                                  LONG{kDefaultExtentDirection})
                           .Result());
             return rips(L"Add", definition);
           },
           E_INVALIDARG, L"RipFeatures.Add failed: Gap is not a finite number"},
          {"a cut's distance of an angle", [&] { return Cut(L"5 deg"); }, E_INVALIDARG,
           L"CutFeatures.Add failed: distance is an angle where a length is due"},
          {"a cut's distance of no expression", [&] { return Cut(L"abc"); }, E_INVALIDARG,
           L"CutFeatures.Add failed: distance is not an expression of its measure (no parameter "
           L"is named abc)"},
          {"a cut's distance of 1e308", [&] { return Cut(1e308); }, E_INVALIDARG,
           L"CutFeatures.Add failed: distance is not a finite number"},
          {"a cut's distance of an object",
           [&] { return Cut(CComVariant(part_(L"WorkPlanes")(L"Item", 1).Object())); },
           DISP_E_TYPEMISMATCH,
           L"CutFeatures.Add failed: distance is an object where a number or a text is due"},
      });
  ExpectRefusals(cases);
}

// A made flange's height put below 0 names the height, not the flange's plate.
TEST_F(SheetAddReasonsTest, AMadeFlangeRefusesAHeightBelowZero) {
  const Late flange = AddFlange(Flange());
  ASSERT_OK(flange.Result());
  ExpectRefusals({{"a height below 0",
                   [&] {
                     // On a definition not yet added this call succeeds and Add refuses later. On
                     // the definition of a made flange the call refuses at once, and so the text
                     // names FlangeDefinition.SetDistanceHeightExtent.
                     return flange(L"Definition")(L"SetDistanceHeightExtent", -1.0,
                                                  LONG{kDefaultExtentDirection}, LONG{0x12701});
                   },
                   E_INVALIDARG,
                   L"FlangeDefinition.SetDistanceHeightExtent failed: height is out of its range "
                   L"(above 0)"}});
}

class CornerAddReasonsTest : public SheetCornerTest {};

TEST_F(CornerAddReasonsTest, AChamferDistanceOfAParameterIsNamed) {
  const Late chamfers = features_(L"CornerChamferFeatures");
  // The parameter is live and holds a proper length, 1 mm. It is refused for being an object, with
  // DISP_E_TYPEMISMATCH, and not for its value.
  const Late parameter =
      script_(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Chamfer", L"1 mm", L"mm");
  ExpectRefusals({{"a parameter as the distance",
                   [&] {
                     return chamfers(L"Add", chamfers(L"CreateCornerChamferDefinition",
                                                      CornerEdge(), parameter));
                   },
                   DISP_E_TYPEMISMATCH,
                   L"CornerChamferFeatures.Add failed: distance is an object where a number or a "
                   L"text is due"}});
}

}  // namespace
