/*
 * Refusals of the automation interface are checked here: calls that must fail are made on small
 * models, and both the HRESULT and the text of the error are compared. The fixtures draw a sketch
 * that the tests share, and a test then adds the features, foreign documents or deleted objects
 * that its cases need. Most tests list their cases as a label, a lambda, a code and a text, and
 * hand them to ExpectRefusals. The lambdas hold the test's locals by reference and act on one
 * part, so a case that adds or deletes something changes what later ones find. Two tests call the
 * typed interface directly instead and read the thread's error object.
 */
#include <string>

#include "features/feature_test.h"
#include "idl/annotations/general_notes.h"
#include "idl/collections.h"
#include "idl/features/codes.h"
#include "idl/features/finish/finish.h"
#include "idl/features/patterns/bend_part.h"
#include "idl/features/patterns/pattern_codes.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/shell.h"
#include "idl/topology.h"
#include "idl/workfeatures/work_planes.h"
#include "support/refusals.h"

namespace {

// A sketch on the XY plane with a circle of radius 1 at (0, 8) and its profile, and a line along
// the Y axis, which the circle reaches across.
class FailureReasonsTest : public FeaturePartTest {
 protected:
  // A live object of this very part that is neither body, axis nor plane. Many cases pass it where
  // another kind is due, so that the refusal is about the kind and not about a missing or foreign
  // object.
  Late Origin() const { return Part()(L"WorkPoints")(L"Item", 1); }

  // Members are built in the order of their declaration, and the three below start from this
  // sketch, so it has to stay first.
  const Late sketch_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0);
  // Taken while the circle is the sketch's sole curve. The line that follows would cut the circle
  // in two, so a region profile asked for after it could come out differently.
  const Late circleProfile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  // From (0, 7) to (0, 9) is the whole diameter of a circle of radius 1 about (0, 8). The line is
  // a sound axis by itself, yet a revolution of the circle about it would sweep the profile
  // through itself, which one case below relies on.
  const Late axis_ = sketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 7), Point2(0, 9));
};

// Whatever member refuses, a client that binds late reads the interface, the member and why in
// the exception, and one that binds early reads the same from the error object that the call
// leaves; the code stays the one that the member gives.
TEST_F(FailureReasonsTest, EveryRoadReadsWhatWasWrong) {
  // The first case gives this parameter an expression that names the parameter itself, so its name
  // here and the one in that expression have to agree.
  const Late width =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Width", L"3 cm", L"cm");
  // An offset plane of the test's own, because a plane of the origin refuses to be redefined for a
  // different reason, which has its own case further down.
  const Late plane =
      Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", Part()(L"WorkPlanes")(L"Item", 3), 1.0);
  // Used by two cases: one tries to fix it again at nothing, and a later one deletes it. The first
  // needs it alive, so their order in the table matters.
  const Late point = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 1.0, 2.0, 3.0));
  // Made for two sections but given no curve, which is why the refusal of Item 99 speaks of an
  // empty list and not of a range.
  const Late curves = features_(L"LoftFeatures")(L"CreateMapPointCurves",
                                                 Collection({circleProfile_, circleProfile_}));
  // The document stays a local of the test, so that it lives as long as the cases that use its
  // script object.
  const TestDocument assemblyDocument = NewAssembly();
  const Late assembly = Late(assemblyDocument.Script());
  // A second part, which lends the table sound objects of the wrong document: a profile, a work
  // plane and the document itself.
  const TestDocument placed = NewPart();
  const Late otherSketch =
      Late(placed.Script())(L"Sketches")(L"Add", Late(placed.Script())(L"WorkPlanes")(L"Item", 3));
  const Late otherCircle = otherSketch(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 0), 1.0);
  // A closed circle makes this a profile that its own part could extrude. What is wrong with it in
  // the case below is just the document that it belongs to.
  const Late foreignProfile = otherSketch(L"Profiles")(L"AddRegionProfile");
  const Late lineSketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 1));
  const Late line = lineSketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 5));
  // A lone line encloses nothing, so this profile is valid but open. The same line serves as the
  // bend line in the bend case.
  const Late openProfile = lineSketch(L"Profiles")(L"AddOpenProfile");
  const Late patterns = features_(L"CircularPatternFeatures");
  const Late zAxis = Part()(L"WorkAxes")(L"Item", 3);
  // The definition is made with no features in it. An empty collection is refused by Add, not
  // here, so the definition is still good for trying out a wrong Angle.
  const Late pattern = patterns(L"CreateDefinition", Collection({}), zAxis, VARIANT_TRUE, LONG{4},
                                L"360 deg", VARIANT_TRUE);
  // The one real feature that the pattern, mirror, combine and move cases work on. It makes a body
  // of its own because the part has none yet that it could join, and that body is then item 1 of
  // SurfaceBodies.
  const Late pin = Extrusions()(L"AddByDistance", circleProfile_, 1.0,
                                LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  // Holds the direction, the angle of 360 degrees and the fitting fixed, so that a case can spoil
  // one argument and leave the rest good. The count is generic because one case passes a work
  // point in its place.
  const auto circularPattern = [&](const Late& features, const Late& axis, const auto& count,
                                   LONG method) {
    return features_(L"CircularPatternFeatures")(L"Add", features, axis, VARIANT_TRUE, count,
                                                 L"360 deg", VARIANT_TRUE, method);
  };
  // Nothing in these lambdas runs while the table is built. Each entry gives a label, the call,
  // the code that the member keeps and the text to be found.
  const RefusalCase cases[] = {
      {"an expression that refers to itself",
       [&] { return width.Assign(L"Expression", L"Width + 1 mm"); }, E_FAIL,
       L"UserParameter.Expression failed: Width refers to itself"},
      {"a plane through one point three times",
       [&] { return Part()(L"WorkPlanes")(L"AddByThreePoints", Origin(), Origin(), Origin()); },
       E_INVALIDARG, L"WorkPlanes.AddByThreePoints failed: its inputs fix no position for it"},
      {"a plane redefined through one point three times",
       [&] { return plane(L"SetByThreePoints", Origin(), Origin(), Origin()); }, E_FAIL,
       L"WorkPlane.SetByThreePoints failed: its inputs fix no position for it"},
      {"a fixed point at nothing",
       [&] { return Part()(L"WorkPoints")(L"AddFixed", static_cast<IDispatch*>(nullptr)); },
       E_INVALIDARG, L"WorkPoints.AddFixed failed: point is not given"},
      {"a point fixed again at nothing",
       [&] { return point(L"SetFixed", static_cast<IDispatch*>(nullptr)); }, E_FAIL,
       L"WorkPoint.SetFixed failed: point is not given"},
      {"a plane of no such name", [&] { return Part()(L"WorkPlanes")(L"Item", L"Lid"); },
       E_INVALIDARG, L"WorkPlanes.Item failed: no item is named \"Lid\""},
      {"a map point curve past the last", [&] { return curves(L"Item", 99); }, E_FAIL,
       L"MapPointCurves.Item failed: index is out of its range (the list is empty)"},
      {"a thread of no row",
       [&] {
         // The refusal repeats the designation, the class and the table that it was given, so
         // changing one of these arguments means changing the expected text too.
         return features_(L"HoleFeatures")(L"CreateStandardThreadInfoFromTable", false,
                                           L"ISO Metric", L"M99x9", L"6H", true);
       },
       E_FAIL,
       L"HoleFeatures.CreateStandardThreadInfoFromTable failed: designation \"M99x9\" of class "
       L"\"6H\" is no row of the thread table \"ISO Metric\""},
      {"a part placed into a part",
       [&] { return Part()(L"Place", Late(placed.Script()), 0.0, 0.0, 0.0); }, E_FAIL,
       L"HostDocument.Place failed: only an assembly takes placed documents, and this is none"},
      {"a document placed into itself", [&] { return assembly(L"Place", assembly, 0.0, 0.0, 0.0); },
       E_INVALIDARG, L"HostDocument.Place failed: document is this assembly, or holds it"},
      {"a revolution of an assembly that joins",
       [&] {
         // Everything but the operation is sound here: the circle spans y from 7 to 9 and the axis
         // runs along y = 0, so the profile stays clear of it. What is left to refuse is the join,
         // since an assembly takes only a cut.
         const Late sketch =
             assembly(L"Sketches")(L"Add", assembly(L"WorkPlanes")(L"Item", L"XY Plane"));
         sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0);
         return assembly(L"Features")(L"RevolveFeatures")(
             L"AddFullSweep", sketch(L"Profiles")(L"AddRegionProfile"),
             sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(1, 0)),
             LONG{kJoinOperation});
       },
       E_INVALIDARG,
       L"RevolveFeatures.AddFullSweep failed: operation is an unknown code (an assembly takes only "
       L"a cut)"},
      {"a profile of another document",
       [&] { return Extrusions()(L"CreateDefinition", foreignProfile, LONG{kJoinOperation}); },
       E_INVALIDARG, L"profile is of another document"},
      {"an open profile",
       [&] { return Extrusions()(L"CreateDefinition", openProfile, LONG{kJoinOperation}); }, E_FAIL,
       L"ExtrudeFeatures.CreateDefinition failed: profile is of the wrong kind"},
      {"a circular pattern about a point",
       [&] { return circularPattern(Collection({pin}), Origin(), 4, kIdenticalPatternCreation); },
       E_INVALIDARG, L"CircularPatternFeatures.Add failed: axis is of the wrong kind"},
      {"a pattern of nothing",
       [&] { return circularPattern(Collection({}), zAxis, 4, kIdenticalPatternCreation); },
       E_INVALIDARG, L"CircularPatternFeatures.Add failed: features is empty"},
      {"a pattern of a point",
       [&] { return circularPattern(Collection({Origin()}), zAxis, 4, kIdenticalPatternCreation); },
       E_INVALIDARG, L"CircularPatternFeatures.Add failed: features is of the wrong kind"},
      {"a pattern's count that is a point",
       [&] {
         // The point goes in where a number or an expression is due. The features, the axis and
         // the method are good, so the count is the argument that gets named.
         return circularPattern(Collection({pin}), zAxis, Origin(), kIdenticalPatternCreation);
       },
       E_INVALIDARG, L"CircularPatternFeatures.Add failed: count is of the wrong kind"},
      {"a pattern's creation method of no code",
       [&] { return circularPattern(Collection({pin}), zAxis, 4, 99); }, E_INVALIDARG,
       L"CircularPatternFeatures.Add failed: creationMethod is an unknown code"},
      {"a mirror across a plane of another document",
       [&] {
         // Item 1 is a proper work plane, but of the second part. The refusal is therefore about
         // the document and not about the kind of object.
         return features_(L"MirrorFeatures")(L"Add", Collection({pin}),
                                             Late(placed.Script())(L"WorkPlanes")(L"Item", 1),
                                             VARIANT_FALSE, LONG{kIdenticalPatternCreation});
       },
       E_INVALIDARG, L"MirrorFeatures.Add failed: plane is of another document"},
      {"a mirror of no features",
       [&] {
         // An axis is passed as the plane as well, yet the expected text names the features: the
         // missing collection is reported ahead of the second argument.
         return features_(L"MirrorFeatures")(L"Add", static_cast<IDispatch*>(nullptr), zAxis,
                                             VARIANT_FALSE, LONG{kIdenticalPatternCreation});
       },
       E_INVALIDARG, L"MirrorFeatures.Add failed: features is not given"},
      {"a feature made to act on no bodies",
       [&] { return pin(L"SetAffectedBodies", Collection({})); }, E_INVALIDARG,
       L"SetAffectedBodies failed: bodies is empty"},
      {"a body taken from a feature that does not act on it",
       [&] { return pin(L"ApplyObjectOperation", Origin()); }, E_INVALIDARG,
       L"ApplyObjectOperation failed: body is of the wrong kind (a body that the feature acts on)"},
      {"a render style of no source", [&] { return pin(L"SetRenderStyle", LONG{0}); }, E_INVALIDARG,
       L"SetRenderStyle failed: source is an unknown code"},
      {"an extent's direction of no code",
       [&] { return pin(L"GetExtent").Assign(L"Direction", LONG{0}); }, E_INVALIDARG,
       L"DistanceExtent.Direction failed: Direction is an unknown code"},
      {"a point thickened",
       [&] {
         // The text lists what would have been accepted, a work surface or a collection of faces.
         // A single point is neither.
         return features_(L"ThickenFeatures")(L"Add", Origin(), 0.5, LONG{kDefaultExtentDirection},
                                              LONG{kJoinOperation}, false, false);
       },
       E_INVALIDARG,
       L"ThickenFeatures.Add failed: input is of the wrong kind (a work surface or a collection "
       L"of faces)"},
      {"a knit of nothing", [&] { return features_(L"KnitFeatures")(L"Add", Collection({})); },
       E_INVALIDARG, L"KnitFeatures.Add failed: surfaces is empty"},
      {"a combine of no tools",
       [&] {
         // The base is the pin's body and is sound, so the empty collection of tools is what stops
         // the call.
         return features_(L"CombineFeatures")(L"Add", Part()(L"SurfaceBodies")(L"Item", 1),
                                              Collection({}), LONG{kCutOperation}, false);
       },
       E_INVALIDARG, L"CombineFeatures.Add failed: toolBodies is empty"},
      {"a combine whose tools are an axis",
       [&] {
         // The collection is not empty this time, so the check goes on to the kind of its item,
         // and the text says in brackets what kind was due.
         return features_(L"CombineFeatures")(L"Add", Part()(L"SurfaceBodies")(L"Item", 1),
                                              Collection({zAxis}), LONG{kCutOperation}, false);
       },
       E_INVALIDARG, L"CombineFeatures.Add failed: toolBodies is of the wrong kind (a body)"},
      {"a combine whose tools hold its base",
       [&] {
         // The body is fetched once and used as base and as tool, so both arguments hold the same
         // object. A body cannot be cut by itself.
         const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
         return features_(L"CombineFeatures")(L"Add", body, Collection({body}), LONG{kCutOperation},
                                              false);
       },
       E_INVALIDARG, L"CombineFeatures.Add failed: toolBodies holds the base body"},
      {"a bend of no definition type",
       [&] {
         // The line is a usable bend line and both measures are plain numbers. The argument that
         // is marked as missing is an optional one, and the refusal concerns the code of the
         // definition type.
         return features_(L"BendPartFeatures")(L"Add", line, LONG{2}, 1.0, 1.0,
                                               LONG{kDefaultExtentDirection}, false,
                                               CComVariant::Missing(), false);
       },
       E_INVALIDARG, L"BendPartFeatures.Add failed: definitionType is an unknown code"},
      {"a finish of an axis",
       [&] {
         // The axis is a live object of the part, but a finish covers bodies and faces. The text
         // speaks of what the collection holds, since the collection itself is acceptable.
         return features_(L"FinishFeatures")(L"CreateDefinition", Collection({zAxis}),
                                             LONG{kAppearanceFinishType});
       },
       E_INVALIDARG,
       L"FinishFeatures.CreateDefinition failed: objects holds what is neither a body nor a "
       L"face"},
      {"a free drag by an empty text",
       [&] {
         // The definition is made from a real body, so that the refusal comes from the operation
         // added to it. Of the three offsets the first is an empty text and the others are
         // numbers, hence the name xOffset in the message.
         const Late move = features_(L"MoveFeatures")(
             L"CreateMoveDefinition", Collection({Part()(L"SurfaceBodies")(L"Item", 1)}));
         return move(L"AddFreeDragMoveOperation", L"", 1.0, 1.0);
       },
       E_INVALIDARG, L"MoveDefinition.AddFreeDragMoveOperation failed: xOffset is empty"},
      {"a rectangular pattern fitted to the length of an axis",
       [&] {
         // An axis is a good direction for a pattern as long as the spacing is given. Fitting
         // needs a length to divide, and an axis has none, so it is the combination that is
         // refused and not either argument alone.
         return features_(L"RectangularPatternFeatures")(
             L"CreateDefinition", Collection({pin}), zAxis, true, LONG{2}, 1.0,
             LONG{kFitToPathLengthRectangularPatternSpacing});
       },
       E_INVALIDARG,
       L"RectangularPatternFeatures.CreateDefinition failed: spacingTypeOne fits the occurrences "
       L"to a path's length, and a work axis that the pattern follows has no path length to fit"},
      {"a mid-surface of a point",
       [&] { return features_(L"MidSurfaceFeatures")(L"Add", LONG{0}, Collection({Origin()})); },
       E_INVALIDARG, L"MidSurfaceFeatures.Add failed: bodies is of the wrong kind"},
      {"a client feature that starts at a point in space",
       [&] {
         // This point comes from the host and belongs to no part, unlike a work point. It is a
         // bare position, and a client feature cannot begin at it in the model's history.
         return features_(L"ClientFeatures")(L"CreateDefinition", L"Group",
                                             Late(host_)(L"Point", 1.0, 2.0, 3.0));
       },
       E_INVALIDARG, L"ClientFeatures.CreateDefinition failed: startElement is of the wrong kind"},
      {"a revolution about an axis across its profile",
       [&] {
         // The profile and the axis are each valid and lie in one sketch, and a new body needs
         // nothing to join. The failure comes from the geometry, so the code is E_FAIL and not
         // E_INVALIDARG.
         return features_(L"RevolveFeatures")(L"AddFullSweep", circleProfile_, axis_,
                                              LONG{kNewBodyOperation});
       },
       E_FAIL, L"RevolveFeatures.AddFullSweep failed: nothing can be made of"},
      // A shared reader says why without knowing the argument's name, and the member's slot
      // names it: a property's value, the one input, or else any of several.
      {"a property's value that is no expression", [&] { return pattern.Assign(L"Angle", L"abc"); },
       E_INVALIDARG,
       L"CircularPatternFeatureDefinition.Angle failed: Angle is not an expression of its "
       L"measure"},
      {"one of several inputs that is no expression",
       [&] {
         // The same text as in the case before, but as one of six arguments. The member has to say
         // which one it was, and the message also adds that no parameter is named abc.
         return patterns(L"CreateDefinition", Collection({}), zAxis, VARIANT_TRUE, LONG{4}, L"abc",
                         VARIANT_TRUE);
       },
       E_INVALIDARG,
       L"CircularPatternFeatures.CreateDefinition failed: angle is not an expression of its "
       L"measure (no parameter is named abc)"},
      {"the one input refused without a reason",
       [&] { return Collection({})(L"Add", static_cast<IDispatch*>(nullptr)); }, E_INVALIDARG,
       L"ObjectCollection.Add failed: item is not valid"},
      {"the name of a feature whose making was undone",
       [&] {
         // The variable goes on holding the extrusion after Undo has taken its making back, so the
         // call reaches an object that is still there but stands for nothing in the model. The
         // part is left without the block's extrusion.
         const Late block = AddRoundEndedBlock();
         EXPECT_OK(part_->Undo());
         return block(L"Name");
       },
       E_INVALIDARG, L"ExtrudeFeature.Name failed: it is deleted"},
      {"the value of a deleted parameter",
       [&] {
         const Late depth =
             Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"1 cm", L"cm");
         // EXPECT and not ASSERT, because a fatal assertion of GoogleTest leaves its function by a
         // plain return, and this lambda has to return a value.
         EXPECT_OK(depth(L"Delete").Result());
         // A deleted parameter answers E_UNEXPECTED, where the undone feature above answers
         // E_INVALIDARG with the same words. Clients may depend on either code, so they must not
         // be made alike.
         return depth(L"Value");
       },
       E_UNEXPECTED, L"UserParameter.Value failed: it is deleted"},
      {"a feature of a kind that the part has none of",
       [&] { return features_(L"ShellFeatures")(L"Item", 1); }, E_INVALIDARG,
       L"ShellFeatures.Item failed: index is out of its range (the list is empty)"},
      {"a work surface of a part that has none",
       [&] { return Part()(L"WorkSurfaces")(L"Item", 1); }, E_FAIL,
       L"WorkSurfaces.Item failed: index is out of its range (the list is empty)"},
      {"an item of a collection past its last",
       [&] {
         // Indices start at 1, so with two items 3 is the first one past the end, and the message
         // gives the range as 1 to 2.
         return Collection({circleProfile_, axis_})(L"Item", 3);
       },
       E_INVALIDARG, L"ObjectCollection.Item failed: index is out of its range (1 to 2)"},
      {"a suppression of no known condition",
       [&] {
         // The feature is new and the parameter exists, which leaves the code of the condition as
         // the wrong argument. Note that the call adds another block to the part.
         return AddRoundEndedBlock()(L"SetConditionalSuppression",
                                     Part()(L"Parameters")(L"Item", 1), LONG{0}, 1.0);
       },
       E_INVALIDARG,
       L"ExtrudeFeature.SetConditionalSuppression failed: condition is an unknown code"},
      {"a rectangular pattern of more than the most that a pattern places",
       [&] {
         // 10001 is the smallest count above the limit of 10000. The second direction is left out
         // and its count is 1, so the first direction alone breaks the rule.
         return features_(L"RectangularPatternFeatures")(
             L"Add", Collection({pin}), zAxis, VARIANT_TRUE, LONG{10001}, 1.0,
             LONG{kDefaultRectangularPatternSpacing}, CComVariant(), CComVariant(), VARIANT_TRUE,
             LONG{1}, 1.0, LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
             LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
       },
       E_INVALIDARG,
       L"RectangularPatternFeatures.Add failed: the first direction's count is above 10000, the "
       L"most occurrences that a pattern places"},
      {"a rectangular pattern whose second direction places more than the most",
       [&] {
         // Here the first count is 1 and the second is 20000, so the limit has to be checked for
         // both directions, and the message has to tell which of them broke it.
         return features_(L"RectangularPatternFeatures")(
             L"Add", Collection({pin}), zAxis, VARIANT_TRUE, LONG{1}, 1.0,
             LONG{kDefaultRectangularPatternSpacing}, CComVariant(), zAxis, VARIANT_TRUE,
             LONG{20000}, 1.0, LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
             LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
       },
       E_INVALIDARG,
       L"RectangularPatternFeatures.Add failed: the second direction's count is above 10000, the "
       L"most occurrences that a pattern places"},
      {"a spacing of no code by definition",
       [&] {
         // The count and the spacing are good and the code 99 is not. The definition refuses it at
         // once, where a count that is too high gets as far as AddByDefinition in a case below.
         return features_(L"RectangularPatternFeatures")(L"CreateDefinition", Collection({pin}),
                                                         zAxis, true, LONG{2}, 1.0, LONG{99});
       },
       E_INVALIDARG,
       L"RectangularPatternFeatures.CreateDefinition failed: spacingTypeOne is an unknown code"},
      {"a spacing of no code in one call",
       [&] {
         // The same wrong code through the call that takes everything at once. The argument keeps
         // its name, spacingTypeOne, and just the member in the message differs.
         return features_(L"RectangularPatternFeatures")(
             L"Add", Collection({pin}), zAxis, VARIANT_TRUE, LONG{2}, 1.0, LONG{99}, CComVariant(),
             CComVariant(), VARIANT_TRUE, LONG{1}, 1.0, LONG{kDefaultRectangularPatternSpacing},
             CComVariant(), LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
       },
       E_INVALIDARG, L"RectangularPatternFeatures.Add failed: spacingTypeOne is an unknown code"},
      {"a rectangular pattern by definition of more than the most",
       [&] {
         // Making the definition succeeds with a count of 20000; the limit is applied when a
         // feature is made of it. The message then names the property DirectionOneCount, since
         // AddByDefinition has no argument for the count.
         const Late definition = features_(L"RectangularPatternFeatures")(
             L"CreateDefinition", Collection({pin}), zAxis, VARIANT_TRUE, LONG{20000}, 1.0,
             LONG{kDefaultRectangularPatternSpacing});
         return features_(L"RectangularPatternFeatures")(L"AddByDefinition", definition);
       },
       E_INVALIDARG,
       L"RectangularPatternFeatures.AddByDefinition failed: DirectionOneCount is above 10000, the "
       L"most occurrences that a pattern places"},
      {"a circular pattern of more than the most",
       [&] { return circularPattern(Collection({pin}), zAxis, 10001, kIdenticalPatternCreation); },
       E_INVALIDARG,
       L"CircularPatternFeatures.Add failed: its count is above 10000, the most occurrences that "
       L"a pattern places"},
      {"a circular pattern by definition of more than the most",
       [&] {
         // As with the rectangular pattern, the definition takes the high count and the refusal
         // waits for AddByDefinition, which names the property OccurrenceCount.
         const Late definition = patterns(L"CreateDefinition", Collection({pin}), zAxis,
                                          VARIANT_TRUE, LONG{20000}, L"360 deg", VARIANT_TRUE);
         return patterns(L"AddByDefinition", definition);
       },
       E_INVALIDARG,
       L"CircularPatternFeatures.AddByDefinition failed: OccurrenceCount is above 10000, the most "
       L"occurrences that a pattern places"},
      {"a fixed plane of no x axis",
       [&] {
         // A vector of length 0 gives no direction. The origin and the y axis are good, so the
         // message singles out the x axis and says that a vector of some length is due.
         return Part()(L"WorkPlanes")(L"AddFixed", Late(host_)(L"Point", 0.0, 0.0, 0.0),
                                      Late(host_)(L"Vector", 0.0, 0.0, 0.0),
                                      Late(host_)(L"Vector", 0.0, 1.0, 0.0));
       },
       E_INVALIDARG,
       L"WorkPlanes.AddFixed failed: xAxis is of the wrong kind (a vector of some length)"},
      {"a work feature deleted twice",
       [&] {
         // The first deletion must succeed for the second to be the one that is refused. From here
         // on the fixed point is gone, so a case that needs it alive has to stand above this one.
         EXPECT_OK(part_->DeleteWorkFeature(point.Object()));
         return Part()(L"DeleteWorkFeature", point);
       },
       E_FAIL, L"HostDocument.DeleteWorkFeature failed: feature is deleted"},
      {"a work feature of a closed part deleted",
       [&] {
         // The point is taken from its part before that part is closed, and is then offered to
         // another part that is still open. What is refused is the argument's document, not the
         // document that was asked.
         const TestDocument closing = NewPart();
         const Late distant = Late(closing.Script())(L"WorkPoints")(
             L"AddFixed", Late(host_)(L"Point", 1.0, 2.0, 3.0));
         EXPECT_OK(Late(closing.Script())(L"Close").Result());
         return Part()(L"DeleteWorkFeature", distant);
       },
       E_FAIL, L"HostDocument.DeleteWorkFeature failed: feature is of a closed document"},
      {"the sheet-metal style of a plain part", [&] { return Part()(L"ActiveSheetMetalStyle"); },
       E_FAIL,
       L"HostDocument.ActiveSheetMetalStyle failed: the document is not a sheet-metal part"},
      {"the flat pattern of a plain part", [&] { return Part()(L"FlatPattern"); }, E_FAIL,
       L"HostDocument.FlatPattern failed: the document is not a sheet-metal part"},
      {"the occurrence patterns of a part", [&] { return Part()(L"OccurrencePatterns"); }, E_FAIL,
       L"HostDocument.OccurrencePatterns failed: the document is not an assembly"},
      {"the count of a part's assembly constraints",
       [&] { return Part()(L"AssemblyConstraints")(L"Count"); }, E_FAIL,
       L"AssemblyConstraints.Count failed: the document is not an assembly"},
      {"the model states of a drawing",
       [&] {
         const TestDocument drawing = NewDrawing();
         return Late(drawing.Script())(L"ModelStates");
       },
       E_FAIL, L"HostDocument.ModelStates failed: the document is not a part or an assembly"},
      {"an origin plane redefined",
       [&] {
         // Together with the origin the points (1, 0) and (0, 1) do not lie on one line, so they
         // would fix a plane. The refusal therefore comes from what item 1 is, a plane of the
         // origin, and not from its inputs.
         const auto at = [&](double x, double y) {
           return Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", x, y, 0.0));
         };
         return Part()(L"WorkPlanes")(L"Item", 1)(L"SetByThreePoints", Origin(), at(1, 0),
                                                  at(0, 1));
       },
       E_FAIL,
       L"WorkPlane.SetByThreePoints failed: a plane, axis or point of the origin stays where it "
       L"is"},
      {"a shell of no definition",
       [&] { return features_(L"ShellFeatures")(L"Add", static_cast<IDispatch*>(nullptr)); },
       E_FAIL, L"ShellFeatures.Add failed: definition is not given"},
      {"a view added to a part", [&] { return Part()(L"AddView", 0.0, 0.0, 1.0); }, E_FAIL,
       L"HostDocument.AddView failed: the document is not a drawing"},
      {"an export added to a part",
       [&] {
         // A part hands out the collection and even makes a definition. The kind of document is
         // checked by Add, which is why the message names that member.
         const Late exports = Part()(L"PyrelExports");
         return exports(L"Add", exports(L"CreateDefinition"));
       },
       E_FAIL, L"PyrelExports.Add failed: the document is not an assembly"},
      {"a face of a feature past its last",
       [&] { return AddRoundEndedBlock()(L"Faces")(L"Item", 7); }, E_INVALIDARG,
       L"Faces.Item failed: index is out of its range (1 to 6)"},
  };
  // The locals above are used through references, so the cases have to be run before this scope
  // ends.
  ExpectRefusals(cases);
}

// What a path or a loft cannot take says why; each member keeps its code.
TEST_F(FailureReasonsTest, PathsAndLoftsSayWhatTheyCannotTake) {
  // An empty variant, passed for the optional arguments of a loft that are left out.
  const CComVariant omitted;
  // A bare position from the host, in no sketch. It is tried as a curve and as a tangent plane,
  // and it also gives the 3D sketch its point and the end of its line.
  const Late spot = Late(host_)(L"Point", 1.0, 2.0, 3.0);
  const Late sketch3d = Part()(L"Sketches3D")(L"Add");
  const Late point3d = sketch3d(L"SketchPoints3D")(L"Add", spot);
  // A real curve of a 3D sketch. In the cases that use it, the fault then lies with its companion
  // in the collection or with the mixture of the two.
  const Late line3d =
      sketch3d(L"SketchLines3D")(L"AddByTwoPoints", Late(host_)(L"Point", 0.0, 0.0, 0.0), spot);
  const Late lofts = features_(L"LoftFeatures");
  // Makes one and the same loft from a point to the circle, with good sections and conditions, and
  // varies nothing but the rails. A variant is taken so that a case can pass a flag as easily as
  // an object.
  const auto loftAlong = [&](const VARIANT& rails) {
    return lofts(L"Add", Collection({Origin(), circleProfile_}), LONG{kJoinOperation},
                 LONG{kSharpPointLoftCondition}, omitted, omitted, LONG{kFreeLoftCondition},
                 omitted, omitted, false, rails);
  };
  const Late pointed =
      lofts(L"CreateLoftDefinition", Collection({Origin(), circleProfile_}), LONG{kJoinOperation});
  // The start is set to a condition that takes a plane, so that a wrong object for that plane is
  // what gets refused. The end keeps the condition that it has, which takes none, and so one
  // definition serves both cases.
  ASSERT_OK(pointed.Assign(L"StartCondition", LONG{kTangentToPlaneLoftCondition}).Result());
  // A second part with the same circle, so that a loft definition can outlive its document.
  // Whatever is needed from this part has to be fetched before it is closed.
  const TestDocument closing = NewPart();
  const Late closingPart = Late(closing.Script());
  const Late closingSketch =
      closingPart(L"Sketches")(L"Add", closingPart(L"WorkPlanes")(L"Item", L"XY Plane"));
  ASSERT_OK(closingSketch(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0).Result());
  const Late closed = closingPart(L"PartFeatures")(L"LoftFeatures")(
      L"CreateLoftDefinition",
      Collection({closingPart(L"WorkPoints")(L"Item", 1),
                  closingSketch(L"Profiles")(L"AddRegionProfile")}),
      LONG{kJoinOperation});
  ASSERT_OK(closed.Result());
  // The end's condition of this definition was not set either, and it would take no tangent plane.
  // The case expects to hear of the closed document all the same, so that check comes before the
  // one of the condition.
  ASSERT_OK(closingPart(L"Close").Result());
  // The first three cases share one text but not one code: a bare point and a point of a 3D sketch
  // give E_FAIL, a point of a plane sketch gives E_INVALIDARG.
  ExpectRefusals({
      {"a path along a point", [&] { return features_(L"CreatePath", spot); }, E_FAIL,
       L"PartFeatures.CreatePath failed: curve is no curve of a sketch"},
      {"a path along a point of a 3D sketch", [&] { return features_(L"CreatePath", point3d); },
       E_FAIL, L"PartFeatures.CreatePath failed: curve is no curve of a sketch"},
      {"a path along a point of a sketch",
       [&] { return features_(L"CreatePath", sketch_(L"SketchPoints")(L"Add", Point2(5, 5))); },
       E_INVALIDARG, L"PartFeatures.CreatePath failed: curve is no curve of a sketch"},
      {"a path through a point of a 3D sketch",
       [&] {
         // The line alone would make a path. One item that is no curve is enough to refuse the
         // whole collection, and the text speaks of what the collection holds.
         return features_(L"CreatePathFromEntities", Collection({line3d, point3d}));
       },
       E_INVALIDARG,
       L"PartFeatures.CreatePathFromEntities failed: curves holds what is no curve of a sketch"},
      {"a path of a line and a line of a 3D sketch",
       [&] {
         // Both items are proper curves, one of a sketch in a plane and the other of a 3D sketch.
         // The mixture is what is refused, so swapping either for a curve of the other's kind
         // would defeat the case.
         return features_(L"CreatePathFromEntities", Collection({axis_, line3d}));
       },
       E_INVALIDARG,
       L"PartFeatures.CreatePathFromEntities failed: curves holds curves of sketches in a plane "
       L"and of 3D sketches alike"},
      {"a path of nothing", [&] { return features_(L"CreatePathFromEntities", Collection({})); },
       E_INVALIDARG, L"PartFeatures.CreatePathFromEntities failed: curves is empty"},
      {"a loft along rails that are a flag", [&] { return loftAlong(CComVariant(true)); }, E_FAIL,
       L"LoftFeatures.Add failed: rails is of the wrong type (an object)"},
      {"a loft along rails that are a point",
       [&] { return loftAlong(CComVariant(Origin().Object())); }, E_INVALIDARG,
       L"LoftFeatures.Add failed: rails is of the wrong kind (an ObjectCollection)"},
      {"a loft's start tangent to a point",
       [&] { return pointed.Assign(L"StartTangentPlane", spot); }, E_FAIL,
       L"LoftDefinition.StartTangentPlane failed: StartTangentPlane is no work plane or planar "
       L"face"},
      {"a loft's end tangent to a plane",
       [&] { return pointed.Assign(L"EndTangentPlane", Part()(L"WorkPlanes")(L"Item", 1)); },
       E_FAIL,
       L"LoftDefinition.EndTangentPlane failed: the end's condition takes no tangent plane"},
      {"a loft of a closed part given an end tangent plane",
       [&] { return closed.Assign(L"EndTangentPlane", Part()(L"WorkPlanes")(L"Item", 1)); }, E_FAIL,
       L"LoftDefinition.EndTangentPlane failed: its document is closed"},
  });
}

// Where a member's own rule gives a code of its own for what is gone or not given, it answers
// that code and still says why.
TEST_F(FailureReasonsTest, EachMemberKeepsTheCodeOfItsOwnRule) {
  // A typed null pointer, so that it goes in as an object that is not given. A bare nullptr would
  // not say which interface is meant.
  IDispatch* const none = nullptr;
  const Late notes = Part()(L"ModelAnnotations")(L"GeneralNotes");
  const Late note =
      notes(L"Add", notes(L"CreateDefinition", L"Gone", true, LONG{kUpperRightScreenPosition}));
  // The deletion is checked at once: if it failed, the cases on the note would find a live one and
  // tell nothing about the code for a deleted one.
  ASSERT_OK(note(L"Delete").Result());
  const Late depth =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"1 cm", L"cm");
  // The deleted parameter is the counterpart of the deleted note. Both say that they are deleted,
  // but the note answers E_INVALIDARG and the parameter E_UNEXPECTED, for reading and for writing
  // alike.
  ASSERT_OK(depth(L"Delete").Result());
  const Late plane =
      Part()(L"WorkPlanes")(L"AddByPlaneAndOffset", Part()(L"WorkPlanes")(L"Item", 3), 1.0);
  const Late point = Part()(L"WorkPoints")(L"AddFixed", Late(host_)(L"Point", 1.0, 2.0, 3.0));
  const Late curves = features_(L"LoftFeatures")(L"CreateMapPointCurves",
                                                 Collection({circleProfile_, circleProfile_}));
  // One curve is added this time, over two sections. Its positions therefore run from 1 to 2, and
  // the case asks for the third.
  const Late curve = curves(L"Add");
  ExpectRefusals({
      {"a deleted note's name", [&] { return note(L"Name"); }, E_INVALIDARG,
       L"ModelGeneralNote.Name failed: it is deleted"},
      {"a deleted note renamed", [&] { return note.Assign(L"Name", L"Kept"); }, E_INVALIDARG,
       L"ModelGeneralNote.Name failed: it is deleted"},
      {"a deleted note's health", [&] { return note(L"HealthStatus"); }, E_INVALIDARG,
       L"ModelGeneralNote.HealthStatus failed: it is deleted"},
      {"a deleted parameter's name", [&] { return depth(L"Name"); }, E_UNEXPECTED,
       L"UserParameter.Name failed: it is deleted"},
      {"a deleted parameter renamed", [&] { return depth.Assign(L"Name", L"Kept"); }, E_UNEXPECTED,
       L"UserParameter.Name failed: it is deleted"},
      {"a plane fixed again at nothing",
       [&] {
         // The two vectors have a length and are at right angles, so the missing origin is the
         // single thing wrong with the call.
         return plane(L"SetFixed", none, Late(host_)(L"Vector", 1.0, 0.0, 0.0),
                      Late(host_)(L"Vector", 0.0, 1.0, 0.0));
       },
       E_FAIL, L"WorkPlane.SetFixed failed: origin is not given"},
      {"a plane through one line twice",
       [&] {
         // Countless planes pass through one line, so the same axis given twice leaves the plane
         // free to turn about it. Two different lines in one plane would fix it.
         const Late xAxis = Part()(L"WorkAxes")(L"Item", 1);
         return plane(L"SetByTwoLines", xAxis, xAxis);
       },
       E_FAIL, L"WorkPlane.SetByTwoLines failed: its inputs fix no position for it"},
      {"a point at the middle of nothing", [&] { return point(L"SetByMidPoint", none); }, E_FAIL,
       L"WorkPoint.SetByMidPoint failed: edge is not given"},
      {"a point at the centre of no torus", [&] { return point(L"SetByTorusCenterPoint", none); },
       E_INVALIDARG, L"WorkPoint.SetByTorusCenterPoint failed: face is not given"},
      {"a map point past the sections", [&] { return curve(L"GetMapPointPosition", 3); }, E_FAIL,
       L"MapPointCurve.GetMapPointPosition failed: index is out of its range (1 to 2)"},
      {"a chamfer's stretch of none",
       [&] {
         // Builds a chamfer over one edge of a new block, with success checked at each step, so
         // that an empty list of partial edges is a property of a good chamfer and not of a failed
         // one.
         const Late edges = Late(host_)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
         EXPECT_OK(
             edges(L"Add", AddRoundEndedBlock()(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1))
                 .Result());
         const Late chamfer =
             features_(L"ChamferFeatures")(L"AddDistanceChamfer", edges, 0.1, false, false, false);
         EXPECT_OK(chamfer.Result());
         // No partial stretch was asked for, so the chamfer has none and even the first index is
         // out of range.
         return chamfer(L"Definition")(L"GetPartialChamferEdges")(L"Item", 1);
       },
       E_FAIL, L"PartialChamferEdges.Item failed: index is out of its range (the list is empty)"},
  });
}

// What a feature cannot be made of says why, by what its input shows; the code stays.
TEST_F(FailureReasonsTest, WhatCannotBeMadeSaysWhy) {
  const Late moves = features_(L"MoveFeatures");
  // The definition is left as it was made. The last case relies on the tolerance being automatic
  // from the start, so nothing may clear ApproximationAutoTolerance in between.
  const Late shell =
      features_(L"ShellFeatures")(L"CreateDefinition", Late(host_)(L"NewFaceCollection"),
                                  CComVariant(), LONG{kInsideShellDirection});
  ExpectRefusals({
      {"a move of no bodies",
       [&] { return moves(L"Add", moves(L"CreateMoveDefinition", Collection({}))); }, E_INVALIDARG,
       L"MoveFeatures.Add failed: definition holds no body to move"},
      {"a move given no bodies",
       [&] {
         // The definition can be made with no bodies, but setting BodiesToMove to an empty
         // collection is refused at once with E_FAIL. The case before this one gets E_INVALIDARG
         // from Add for a definition that is just as empty.
         return moves(L"CreateMoveDefinition", Collection({}))
             .Assign(L"BodiesToMove", Collection({}));
       },
       E_FAIL, L"MoveDefinition.BodiesToMove failed: BodiesToMove is empty (no body to move)"},
      {"a cut of a part with no body",
       [&] {
         // Needs a part that has no body at all. The fixture's sketch gives none, so the case
         // holds as long as nothing listed above it makes one.
         return Extrusions()(L"AddByDistance", circleProfile_, 1.0, LONG{kDefaultExtentDirection},
                             LONG{kCutOperation});
       },
       E_FAIL, L"ExtrudeFeatures.AddByDistance failed: there is no body before it to cut"},
      {"an intersection of a part with no body",
       [&] {
         // The same lack of a body reached through another member and another operation. The end
         // of the message changes with the operation, from cut to intersect.
         return Extrusions()(L"AddThroughAll", circleProfile_, LONG{kDefaultExtentDirection},
                             LONG{kIntersectOperation});
       },
       E_FAIL, L"ExtrudeFeatures.AddThroughAll failed: there is no body before it to intersect"},
      {"a feature of no name",
       [&] {
         // This makes the first body of the part, so it has to come after the two cases that need
         // a part without one. The extrusion itself is good, and just its renaming to an empty
         // text is refused.
         return Extrusions()(L"AddByDistance", circleProfile_, 1.0, LONG{kDefaultExtentDirection},
                             LONG{kNewBodyOperation})
             .Assign(L"Name", L"");
       },
       E_INVALIDARG, L"ExtrudeFeature.Name failed: Name is empty"},
      {"a shell's tolerance while it is automatic",
       [&] { return shell.Assign(L"ApproximationTolerance", 0.5); }, E_FAIL,
       L"ShellDefinition.ApproximationTolerance failed: the tolerance is automatic while "
       L"ApproximationAutoTolerance is set: clear it first"},
  });
}

// What a definition in memory or a feature's collection cannot take says which argument and why:
// an object that it never held, nothing where an object is needed, an edge of no one direction, an
// object of the wrong kind, a face set of a shell not yet made, a document that is closed.
TEST_F(FailureReasonsTest, WhatADefinitionCannotTakeSaysWhy) {
  IDispatch* const none = nullptr;
  // A block with round ends is needed because its edges include arcs, which the draft case tries
  // as a direction.
  const Late block = AddRoundEndedBlock();
  const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
  const Late faces = Late(host_)(L"NewFaceCollection");
  EXPECT_OK(faces(L"Add", body(L"Faces")(L"Item", 1)).Result());
  const Late edges = body(L"Edges");
  // Starts at the first edge so that the variable holds a valid edge in any case; the loop then
  // puts an edge of the right kind in its place.
  Late arc = edges(L"Item", 1);
  // Edges are counted from 1, hence the comparison with the count included. The loop does not stop
  // at a match, so the last circular edge wins, and any of them would do.
  for (LONG index = 1; index <= edges(L"Count").Integer(); ++index) {
    if (edges(L"Item", index)(L"CurveType").Integer() == kCircleCurve) {
      arc = edges(L"Item", index);
    }
  }
  // If no circular edge had been found, the variable would still hold edge 1. A straight edge is
  // an accepted direction for a draft, so the case below would then test nothing.
  ASSERT_EQ(arc(L"CurveType").Integer(), kCircleCurve);
  // Made with no start element and given no dependency, so the origin point offered for removal
  // later is certain not to be among them.
  const Late client = features_(L"ClientFeatures")(L"CreateDefinition", L"Group");
  const Late shell = features_(L"ShellFeatures")(L"CreateDefinition", faces, CComVariant(),
                                                 LONG{kInsideShellDirection});
  // The set belongs to a shell definition that is not turned into a feature. It is a live object
  // that answers calls but has no faces in the model behind it.
  const Late unmade = shell(L"AddThicknessFaceSet", faces, 0.5);
  ASSERT_OK(unmade.Result());
  ExpectRefusals({
      {"a dependency removed that was never added",
       [&] { return client(L"RemoveDependency", Origin()); }, E_FAIL,
       L"ClientFeatureDefinition.RemoveDependency failed: object is not among the definition's "
       L"dependencies"},
      {"a free move of no transformation",
       [&] {
         // The definition is good and is made anew from a real face. The refusal comes from
         // SetFreeMove, whose transformation is null.
         return features_(L"MoveFaceFeatures")(L"CreateMoveFaceDefinition", faces)(L"SetFreeMove",
                                                                                   none);
       },
       E_FAIL, L"MoveFaceDefinition.SetFreeMove failed: transformation is not given"},
      {"a constant fillet of an edge that is no collection",
       [&] {
         // An edge is passed where a collection of edges is due, even for a single one. The radius
         // of 0.1 is good, so the kind of the first argument is reported.
         return features_(L"FilletFeatures")(L"CreateDefinition")(L"AppendConstantEdgeSet",
                                                                  edges(L"Item", 1), 0.1);
       },
       E_FAIL,
       L"FilletDefinition.AppendConstantEdgeSet failed: edges is of the wrong kind (an edge "
       L"collection)"},
      {"a draft along an arc",
       [&] {
         // The direction of an arc changes along its length, so it gives no single direction to
         // pull in. The faces and the angle are good.
         return features_(L"FaceDraftFeatures")(L"AddByDirection", faces, L"1 deg", arc, false);
       },
       E_INVALIDARG,
       L"FaceDraftFeatures.AddByDirection failed: direction is of the wrong kind (a face, a "
       L"straight edge, a work plane or a work axis)"},
      {"a mirror about a face set of a shell not yet made",
       [&] {
         // The block is a proper feature to mirror. The set is refused not for its type but for
         // its state: the shell that it belongs to has not been made.
         return features_(L"MirrorFeatures")(L"AddWithFlag", Collection({block}), unmade, true);
       },
       E_FAIL,
       L"MirrorFeatures.AddWithFlag failed: plane is a thickness face set of a shell not yet made, "
       L"which stands for nothing in the model"},
      {"a freeform of a closed part",
       [&] {
         // The collection and the body are fetched while the part is open, so that closing it
         // leaves Add as the call that is refused.
         const TestDocument closing = NewPart();
         AddBlock(closing, 1, 1, 1);
         const Late closed(closing.Script());
         const Late freeforms = closed(L"PartFeatures")(L"SkaldFreeformFeatures");
         const Late closedBody = closed(L"SurfaceBodies")(L"Item", 1);
         EXPECT_OK(closed(L"Close").Result());
         return freeforms(L"Add", closedBody);
       },
       E_FAIL, L"SkaldFreeformFeatures.Add failed: its document is closed"},
      {"a freeform of what is no body, in a closed part",
       [&] {
         const TestDocument closing = NewPart();
         const Late closed(closing.Script());
         const Late freeforms = closed(L"PartFeatures")(L"SkaldFreeformFeatures");
         EXPECT_OK(closed(L"Close").Result());
         // The host is passed where a body is due, and the part is closed too. The message still
         // gives the closed document as the reason, but the code is E_INVALIDARG, where a real
         // body in the case above gives E_FAIL.
         return freeforms(L"Add", host_.p);
       },
       E_INVALIDARG, L"SkaldFreeformFeatures.Add failed: its document is closed"},
  });
}

// A made feature whose body is deleted keeps standing, and its definition says what it lost.
TEST_F(FailureReasonsTest, AFeatureWhoseBodyIsDeletedSaysSo) {
  // The pointer is kept beside the script objects because the body is deleted through it further
  // down, behind the back of the rib's definition.
  RDxBody* const ribbed = AddBlock(part_, 4, 2, 1);
  const Late ribs = features_(L"RibFeatures");
  const Late rim = sketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 3), Point2(4, 3));
  const Late rib =
      ribs(L"Add", ribs(L"CreateRibDefinition", Collection({rim}), false, true, L"2 mm"));
  ASSERT_OK(rib.Result());
  // The definition is read from the finished rib before the body goes, so that the cases see what
  // an existing definition says of its loss.
  const Late ribDefinition = rib(L"Definition");
  RDxBody* const swept = AddBlock(part_, 1, 1, 1);
  const Late sweeps = features_(L"SweepFeatures");
  const Late along = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"YZ Plane"));
  const Late path =
      sweeps(L"CreatePath", along(L"SketchLines")(L"AddByTwoPoints", Point2(13, 0), Point2(13, 6)));
  // Item 2 is the second block, which means that the rib above joined the first block and made no
  // body of its own. The same body is the one deleted through its pointer later.
  const Late sweep =
      sweeps(L"AddBySolidSweepDefinition",
             sweeps(L"CreateSolidSweepDefinition", Part()(L"SurfaceBodies")(L"Item", 2), path,
                    LONG{kJoinOperation}, Collection({}), false));
  ASSERT_OK(sweep.Result());
  const Late sweepDefinition = sweep(L"SolidSweepDefinition");
  AddBlock(part_, 1, 1, 1);
  // A third body that stays alive, fetched while the other two are still there because the
  // deletions below would shift its index. It is a sound body to offer, so the refusals are about
  // what the features lost.
  const Late other = Part()(L"SurfaceBodies")(L"Item", 3);
  ASSERT_OK(other.Result());
  // Reading the body has to work before the deletion. Otherwise the failure expected later would
  // prove nothing about it.
  ASSERT_OK(ribDefinition(L"Body").Result());
  // Both bodies are deleted after the features were made from them, each in an edit of its own.
  // The rib loses the body that it joined and the sweep the body that it moved.
  part_.Edit([&] { return ribbed->Delete(); });
  part_.Edit([&] { return swept->Delete(); });
  ExpectRefusals({
      {"the rib's body", [&] { return ribDefinition(L"Body"); }, E_FAIL,
       L"RibDefinition.Body failed: the rib joins no body: it had none, or that body is deleted"},
      {"another body for the rib", [&] { return ribDefinition.Assign(L"Body", other); }, E_FAIL,
       L"RibDefinition.Body failed: the rib joins no body: it had none, or that body is deleted"},
      {"another body to sweep", [&] { return sweepDefinition.Assign(L"SweptBody", other); }, E_FAIL,
       L"SolidSweepDefinition.SweptBody failed: the sweep moves no body: the body that it moved "
       L"is deleted"},
  });
}

// An extrusion made sick by the deletion of a line of its profile knows no faces, and says why.
TEST_F(FailureReasonsTest, AFeatureMadeSickSaysWhyItsFacesAreUnknown) {
  // A sketch of its own, so that the fixture's circle adds no region that could keep the profile
  // closed.
  const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XZ Plane"));
  const Late lines = sketch(L"SketchLines");
  ASSERT_OK(lines(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(2, 1)).Result());
  const Late block = Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                                  LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  ASSERT_OK(block.Result());
  // Three of the rectangle's four sides remain. They bound no region, so the extrusion stays in
  // the model but has no profile to be made from.
  ASSERT_OK(lines(L"Item", 1)(L"Delete").Result());
  // The cases below depend on the extrusion being sick and not deleted, which would give another
  // message, so the test stops here if it is not.
  ASSERT_EQ(block(L"HealthStatus").Integer(), kSickHealth);
  ExpectRefusals({
      {"the faces of the sick extrusion", [&] { return block(L"Faces"); }, E_FAIL,
       L"ExtrudeFeature.Faces failed: its faces are unknown: its profile bounds nothing"},
      {"the box of the sick extrusion", [&] { return block(L"RangeBox"); }, E_FAIL,
       L"ExtrudeFeature.RangeBox failed: its faces are unknown: its profile bounds nothing"},
  });
}

// An item of a client's collection that is deleted is named as the argument's, not taken for the
// member's own object.
TEST_F(FailureReasonsTest, ADeletedItemIsTheArgumentsFault) {
  // The finish goes on this first block, which stays. The second block is the one that will be
  // deleted.
  AddBlock(part_, 2, 3, 4);
  RDxBody* const coated = AddBlock(part_, 1, 1, 1);
  const Late finishes = features_(L"FinishFeatures");
  const Late finish = finishes(
      L"Add", finishes(L"CreateDefinition", Collection({Part()(L"SurfaceBodies")(L"Item", 1)}),
                       LONG{kMaterialCoatingFinishType}, L"Zinc Plating", CComVariant::Missing()));
  ASSERT_OK(finish.Result());
  // A definition in memory for the second body, which is not made into a feature. It can therefore
  // go on holding a body that no longer exists.
  const Late paint =
      finishes(L"CreateDefinition", Collection({Part()(L"SurfaceBodies")(L"Item", 2)}),
               LONG{kPaintColorFinishType}, L"Powder Coat", CComVariant::Missing());
  ASSERT_OK(paint.Result());
  // Deletes the body that the loose definition holds, while the finish and its own body stay
  // whole. The message must blame the argument Definition; its item 1 is the place in that
  // definition's collection, not the body's number in the part.
  part_.Edit([&] { return coated->Delete(); });
  ExpectRefusals({
      {"a definition of a deleted body", [&] { return finish.Assign(L"Definition", paint); },
       E_FAIL,
       L"FinishFeature.Definition failed: Definition is deleted (its item "
       L"1)"},
  });
}

// A member called through its slot leaves the error object, which names the interface and the
// member as the exception would; the object says so for each interface that it answers.
TEST_F(FailureReasonsTest, AnEarlyBoundCallLeavesAnErrorObject) {
  // The typed interface is asked for, so that the calls below go through its slots and come back
  // as an HRESULT with no exception to carry the text.
  const CComPtr<WorkPlanes> planes = Part()(L"WorkPlanes").As<WorkPlanes>();
  ASSERT_TRUE(planes);
  EXPECT_HR(Try(planes, &WorkPlanes::get_Item, CComVariant(99)), E_INVALIDARG);
  CComPtr<IErrorInfo> error;
  // Reading the error object also takes it away from the thread, and a further call could replace
  // it. It has to be fetched right after the failure, and all that is wanted of it is read from
  // this one pointer.
  ASSERT_EQ(GetErrorInfo(0, &error), S_OK);
  CComBSTR description;
  CComBSTR source;
  GUID iid{};
  ASSERT_OK(error->GetDescription(&description));
  ASSERT_OK(error->GetSource(&source));
  ASSERT_OK(error->GetGUID(&iid));
  // A new part has three work planes, so 99 is out of a range that ends at 3. A plane added by the
  // fixture would change this text.
  EXPECT_EQ(description.View(), L"WorkPlanes.Item failed: index is out of its range (1 to 3)");
  EXPECT_EQ(source.View(), L"Calvora");
  // The error object carries the identity of the interface that refused, which lets a client make
  // sure that the text belongs to the call that it made.
  EXPECT_TRUE(iid == IidOf<WorkPlanes>());
  // The thread forgets it once read, and a call that succeeds leaves none.
  EXPECT_EQ(ErrorInfoDescription(), L"");
  // A call that succeeds comes next, to show that it does not leave a text behind that a client
  // could take for a failure.
  EXPECT_OK(Try(planes, &WorkPlanes::get_Item, CComVariant(1)));
  EXPECT_EQ(ErrorInfoDescription(), L"");

  // A client has to ask for this interface before it relies on the error object, since an error
  // object could also stem from some other call on the thread.
  const CComPtr<ISupportErrorInfo> support = As<ISupportErrorInfo>(planes);
  ASSERT_TRUE(support);
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IidOf<WorkPlanes>()), S_OK);
  // S_FALSE is a success code in COM, so the answer is compared by value; a check for mere success
  // would accept a yes as well as a no.
  EXPECT_EQ(support->InterfaceSupportsErrorInfo(IidOf<IConnectionPoint>()), S_FALSE);
  // The helper interface has to lead back to the same object, as COM demands of every interface
  // that QueryInterface gives out.
  EXPECT_TRUE(IsSameObject(support, planes));
}

// A member refused a null pointer for what it hands out says which, by its name in the interface.
TEST_F(FailureReasonsTest, ANullOutArgumentIsNamed) {
  const CComPtr<WorkPlanes> planes = Part()(L"WorkPlanes").As<WorkPlanes>();
  ASSERT_TRUE(planes);
  // Called directly, because the null pointer for the result has to be passed by hand. The index 1
  // is valid, so the out argument is the one thing wrong.
  EXPECT_HR(planes->get_Item(CComVariant(1), nullptr), E_INVALIDARG);
  EXPECT_EQ(ErrorInfoDescription(), L"WorkPlanes.Item failed: plane is a null pointer");
  // The three points are null as well, yet the message names the result: the place for the answer
  // is checked before the inputs.
  EXPECT_HR(planes->AddByThreePoints(nullptr, nullptr, nullptr, VARIANT_FALSE, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(ErrorInfoDescription(),
            L"WorkPlanes.AddByThreePoints failed: result is a null pointer");
}

// A block with a circle on its top: a measure of the wrong kind that a member takes beside other
// arguments is named as the interface names it.
class MeasureReasonsTest : public SketchedFeatureTest {
 protected:
  // Builds an edge collection from any number of edges, none included, which the fillet of no
  // edges makes use of. A failed Add is reported here, so it is not mistaken for the refusal under
  // test.
  Late Edges(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewEdgeCollection", LONG{kPlainEdgeCollection});
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }
  // The first edge of the block. The refused calls do not depend on which edge it is, just on its
  // being a real one.
  Late Edge() const { return Part()(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1); }
};

TEST_F(MeasureReasonsTest, AWrongMeasureIsNamed) {
  // A real feature for the two pattern cases to repeat, so that the wrong measure is what they
  // fail on.
  const Late pin = Extrusions()(L"AddByDistance", circleProfile_, 1.0,
                                LONG{kDefaultExtentDirection}, LONG{kJoinOperation});
  // The definition is shared and good; the move case tries to add an operation to it that is
  // refused.
  const Late moves = features_(L"MoveFeatures")(L"CreateMoveDefinition",
                                                Collection({Part()(L"SurfaceBodies")(L"Item", 1)}));
  // A text such as "5 deg" is a valid expression, unlike "abc", so it gets past the reading of the
  // text and fails on its measure. Each message names the argument and says which measure came and
  // which was due.
  const RefusalCase cases[] = {
      {"an extrusion's distance in degrees",
       [&] {
         return Extrusions()(L"AddByDistance", circleProfile_, L"5 deg",
                             LONG{kDefaultExtentDirection}, LONG{kJoinOperation});
       },
       E_INVALIDARG,
       L"ExtrudeFeatures.AddByDistance failed: distance is an angle where a length is due"},
      {"a fillet's radius in degrees",
       [&] {
         // The collection holds a good edge, so the radius is what gets refused, with
         // E_INVALIDARG.
         return features_(L"FilletFeatures")(L"AddFromEdges", Edges({Edge()}), L"5 deg", false,
                                             false, false, false, false, false);
       },
       E_INVALIDARG,
       L"FilletFeatures.AddFromEdges failed: radius is an angle where a length is due"},
      {"a fillet of no edges",
       [&] {
         // The reverse of the case before: the radius is good and the collection is empty. The
         // code changes to E_FAIL with it.
         return features_(L"FilletFeatures")(L"AddFromEdges", Edges({}), 0.1, false, false, false,
                                             false, false, false);
       },
       E_FAIL, L"FilletFeatures.AddFromEdges failed: edges is empty"},
      {"a chamfer's distance in degrees",
       [&] {
         return features_(L"ChamferFeatures")(L"AddDistanceChamfer", Edges({Edge()}), L"5 deg",
                                              false, false, false);
       },
       E_INVALIDARG,
       L"ChamferFeatures.AddDistanceChamfer failed: distance is an angle where a length is due"},
      {"a revolution's angle in mm",
       [&] {
         // The opposite mistake, a length where an angle is due. The check has to work in both
         // directions and not just turn angles away.
         return features_(L"RevolveFeatures")(L"AddByAngle", circleProfile_, line_, L"5 mm",
                                              LONG{kDefaultExtentDirection}, LONG{kJoinOperation});
       },
       E_INVALIDARG, L"RevolveFeatures.AddByAngle failed: angle is a length where an angle is due"},
      {"a coil's pitch in degrees",
       [&] {
         // The pitch is an angle, while the 3 after it is a plain number of turns and needs no
         // unit.
         return Coils()(L"AddSpiralCoil", circleProfile_, line_, L"5 deg", 3, LONG{kJoinOperation},
                        false, false);
       },
       E_INVALIDARG, L"CoilFeatures.AddSpiralCoil failed: pitch is an angle where a length is due"},
      {"an emboss's depth in degrees",
       [&] {
         return Embosses()(L"AddKind1", circleProfile_, L"5 deg", LONG{kDefaultExtentDirection});
       },
       E_INVALIDARG, L"EmbossFeatures.AddKind1 failed: depth is an angle where a length is due"},
      {"a rectangular pattern's spacing in degrees",
       [&] {
         // The second direction is left out with a count of 1, so of the two spacings the first is
         // wrong and the message says spacingOne.
         return features_(L"RectangularPatternFeatures")(
             L"Add", Collection({pin}), line_, VARIANT_TRUE, LONG{2}, L"5 deg",
             LONG{kDefaultRectangularPatternSpacing}, CComVariant(), CComVariant(), VARIANT_TRUE,
             LONG{1}, 1.0, LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
             LONG{kIdenticalPatternCreation}, LONG{kIdenticalPatternOrientation});
       },
       E_INVALIDARG,
       L"RectangularPatternFeatures.Add failed: spacingOne is an angle where a length is due"},
      {"a circular pattern's angle in mm",
       [&] {
         // The angle of this pattern takes no length. The features, the axis and the count of 3
         // are good, so nothing else can be named.
         return features_(L"CircularPatternFeatures")(L"Add", Collection({pin}), line_,
                                                      VARIANT_TRUE, LONG{3}, L"5 mm", VARIANT_TRUE,
                                                      LONG{kIdenticalPatternCreation});
       },
       E_INVALIDARG,
       L"CircularPatternFeatures.Add failed: angle is a length where an angle is due"},
      {"a move's offset in degrees",
       [&] { return moves(L"AddFreeDragMoveOperation", 1.0, L"1 deg", 0.0); }, E_INVALIDARG,
       L"MoveDefinition.AddFreeDragMoveOperation failed: yOffset is an angle where a length is "
       L"due"},
  };
  ExpectRefusals(cases);
}

// What is not given, and a thread whose pitch is no number above 0, say so.
TEST_F(MeasureReasonsTest, WhatIsMissingOrOfNoSizeSaysWhy) {
  // An object argument that is given as null, as distinct from the empty variant below, which is
  // passed for optional arguments that are left out.
  const auto nothing = static_cast<IDispatch*>(nullptr);
  const CComVariant none;
  // Makes a thread that differs in the text of its pitch alone and reads the pitch back as a
  // number. Making it accepts any of the texts tried; the refusal comes from NumericPitch, which
  // has to turn the text into a number above 0.
  const auto pitchOf = [&](const wchar_t* pitch) {
    return features_(L"HoleFeatures")(L"CreateStandardThreadInfo", true, true, true, L"10", pitch,
                                      L"6H", LONG{0x5503}, true, L"", none, none, none, none, none,
                                      none, none, none)(L"NumericPitch");
  };
  // The pitches cover three ways to fail: 0 is the limit itself and is not allowed, -1 is a number
  // but below it, and the empty text is no number at all. The message quotes the text as it was
  // given, even when that is empty.
  const RefusalCase cases[] = {
      {"a chamfer along no face",
       [&] {
         // The edge and both distances are good. Two different distances need a face to tell which
         // side gets which, and that face is not given.
         return features_(L"ChamferFeatures")(L"AddTwoDistancesChamfer", Edges({Edge()}), nothing,
                                              0.1, 0.2, false, false);
       },
       E_FAIL, L"ChamferFeatures.AddTwoDistancesChamfer failed: face is not given"},
      {"a thread of pitch 0", [&] { return pitchOf(L"0"); }, E_FAIL,
       L"HoleTapInfo.NumericPitch failed: the thread's pitch \"0\" is no number above 0"},
      {"a thread of pitch -1", [&] { return pitchOf(L"-1"); }, E_FAIL,
       L"HoleTapInfo.NumericPitch failed: the thread's pitch \"-1\" is no number above 0"},
      {"a thread of no pitch", [&] { return pitchOf(L""); }, E_FAIL,
       L"HoleTapInfo.NumericPitch failed: the thread's pitch \"\" is no number above 0"},
  };
  ExpectRefusals(cases);
}

}  // namespace
