// The definitions of the part's features, walked by both roads (see support/definition_roads.h).

#include "support/definition_roads.h"
#include "features/face_features_test.h"
#include "features/feature_test.h"
#include "features/sheetmetal/corner_fixture.h"
#include "features/sheetmetal/sheet_face_test.h"
#include "idl/features/finish/finish.h"
#include "idl/features/finish/mark.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/patterns/mirror.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/draft.h"
#include "idl/features/placed/shell.h"
#include "idl/features/placed/slots.h"
#include "idl/features/sketched/rib.h"
#include "idl/features/surfaces/face_offset.h"
#include "idl/features/surfaces/ruled_surface.h"
#include "idl/features/surfaces/unwrap.h"
#include "idl/features/swept/loft.h"
#include "idl/features/swept/sweep.h"
#include "idl/geometry.h"
#include "support/transients.h"

namespace {

// The part's kinds walked in its features: the object of the wrong kind is the part's first work
// plane, and that of another document the first work plane of `other`.
RoadsScene PartScene(const Late& part, const Late& features, const TestDocument& other) {
  // The wrong-kind object is a work plane, so it only counts as wrong for a property that does not
  // accept planes. The other document appears twice: as its first work plane in the braced list,
  // and as its own script object in the last member.
  return {part,
          features,
          CComVariant(part(L"WorkPlanes")(L"Item", 1).Object()),
          {CComVariant(Late(other.Script())(L"WorkPlanes")(L"Item", 1).Object())},
          CComVariant(Late(other.Script()).Object())};
}

// A part with a block, a profile on its base and a circle on its top, from which the kinds are
// made, and a second part, whose work plane is the object of another document.
class DefinitionRoadsTest : public SketchedFeatureTest {
 protected:
  // Wraps a single face in the face collection that definitions taking several faces expect.
  Late Faces(const Late& face) const { return FacesOf({face}); }
  // Goes from the modeller's entity behind `block_` to the script object that the part gives for
  // it, so that the result can be passed to late-bound calls.
  Late Block() const { return Late(ObjectOf<IDispatch>(part_, block_->GetEntity()).p); }
  Late BlockEdge(std::size_t index) const {
    // `index` counts from 0 into the list that PartsOf returns, unlike the script's Item, which
    // counts from 1 here. The list is read anew at each call and the index is not checked, so the
    // block must have more than `index` edges.
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxEDGE>(block_)[index]));
  }
  Late BlockFace(std::size_t index) const {
    // Same zero-based, unchecked lookup as BlockEdge. The face found depends on the order in which
    // PartsOf lists the block's faces.
    return Late(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[index]));
  }
  // Finds the face by its place in the first body's face list, not by its geometry. A change to
  // how the block is built can put another face at 2, and the shell, face offset and linear hole
  // placement would then act on that one.
  Late TopFace() const { return Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces")(L"Item", 2); }
  // The member is a parameter because the collections differ: shell and rib take Add, loft,
  // patterns and path sweep take AddByDefinition, and the solid sweep has a member of its own.
  Late Added(const wchar_t* collection, const wchar_t* member, const Late& definition) const {
    return features_(collection)(member, definition);
  }

  // A circle away from the block, and a line of another sketch along the Z axis to sweep it by.
  Late SweepSketch(LONG plane) const {
    // `plane` counts from 1 in the part's work planes. Each call adds a new sketch, so a caller
    // that draws several things in one sketch must keep the result.
    return Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", plane));
  }

  // Fields are initialised in the order they are declared, and several below read earlier ones:
  // the profile needs its circle, the path its line. Keep that order when adding or moving a
  // field.
  const TestDocument other_ = NewPart();
  const Late sweptSketch_ = SweepSketch(3);
  const Late sweptCircle_ = sweptSketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0);
  // Must follow `sweptCircle_`: the region is found among the curves that the sketch holds at this
  // moment, and an empty sketch has none.
  const Late sweptProfile_ = sweptSketch_(L"Profiles")(L"AddRegionProfile");
  // The path runs 6 units from the origin of a fresh sketch on work plane 1, while the circle it
  // sweeps lies on plane 3. The sketch itself is not kept; the path is what the sweeps use.
  const Late sweepPath_ = features_(L"SweepFeatures")(
      L"CreatePath", SweepSketch(1)(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 6)));
  // Joined to the block, not a body of its own. It is the feature that the patterns and the mirror
  // repeat, and the client feature is defined by it too, so removing or renaming it touches
  // several kinds below.
  const Late pin_ = Extrusions()(L"AddByDistance", circleProfile_, L"1 cm",
                                 LONG{kDefaultExtentDirection}, LONG{kJoinOperation});
  // A method, not a field, so its place among the fields has no effect on their initialisation.
  Late Holes() const { return features_(L"HoleFeatures"); }
  // A point on the block's top, where a hole is drilled.
  const Late holeCentre_ = topSketch_(L"SketchPoints")(L"Add", Point2(3, 1));
  // A line across the block's top, which a mark engraves.
  const Late markLine_ =
      topSketch_(L"SketchLines")(L"AddByTwoPoints", Point2(1, 0.5), Point2(3, 0.5));
  // The points that a pattern driven by a sketch places the pin at.
  const Late patternPoints_ = [this] {
    // One sketch is kept for both points. Calling SweepSketch inside the loop would put each point
    // in a sketch of its own, and the pattern takes a single sketch.
    const Late sketch = SweepSketch(3);
    // Gives points at (2, 1) and (6, 1), 4 apart. The first one matters beyond its position: a
    // pattern given no base point is placed from the sketch's first point.
    for (const double x : {2.0, 6.0}) {
      EXPECT_OK(sketch(L"SketchPoints")(L"Add", Point2(x, 1)).Result());
    }
    return sketch;
  }();
};

// Describes each kind by how its definition is created and how it is added, lists the differences
// between the client's definition and the made feature's that are accepted, with a reason for
// each, and then expects the walk to list nothing. A new kind needs an entry in `kinds`, and any
// accepted difference of it needs one in `ownDifferences`.
TEST_F(DefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  // An entry holds the kind's name, a function that makes a fresh definition and one that adds it.
  // Sweeps and hole placements carry a fourth string, which for both hole kinds is
  // PlacementDefinition, not the kind's name. Building the table runs none of these functions.
  // They capture by reference, so they may be called only while this test's locals and the fixture
  // live.
  const std::vector<RoadKind> kinds = {
      {L"LoftDefinition",
       [&] {
         // The loft runs between the block's base profile and the circle on its top, and makes a
         // new body instead of joining the block that already fills that space.
         return features_(L"LoftFeatures")(L"CreateLoftDefinition",
                                           Collection({profile_, circleProfile_}),
                                           LONG{kNewBodyOperation});
       },
       [&](const Late& definition) {
         return Added(L"LoftFeatures", L"AddByDefinition", definition);
       }},
      {L"RectangularPatternFeatureDefinition",
       [&] {
         // Repeats the pin along work axis 1 with a count of 2 and a spacing of 5 mm. The second
         // direction is left unset here, though its properties are still walked and have entries
         // in the differences.
         return features_(L"RectangularPatternFeatures")(
             L"CreateDefinition", Collection({pin_}), Part()(L"WorkAxes")(L"Item", 1), VARIANT_TRUE,
             LONG{2}, L"5 mm", LONG{kDefaultRectangularPatternSpacing});
       },
       [&](const Late& definition) {
         return Added(L"RectangularPatternFeatures", L"AddByDefinition", definition);
       }},
      {L"CircularPatternFeatureDefinition",
       [&] {
         // Repeats the pin about work axis 3 with a count of 3 and an angle of 90 deg. No boundary
         // is given, which is what the BoundarySetting entry below rests on.
         return features_(L"CircularPatternFeatures")(L"CreateDefinition", Collection({pin_}),
                                                      Part()(L"WorkAxes")(L"Item", 3), VARIANT_TRUE,
                                                      LONG{3}, L"90 deg", VARIANT_TRUE);
       },
       [&](const Late& definition) {
         return Added(L"CircularPatternFeatures", L"AddByDefinition", definition);
       }},
      {L"MirrorFeatureDefinition",
       [&] {
         // The mirror plane is work plane 1, the same object that PartScene uses as the one of the
         // wrong kind. For MirrorPlane it is therefore a right one, which is why that property's
         // entry below names just the object of another document.
         return features_(L"MirrorFeatures")(L"CreateDefinition", Collection({pin_}),
                                             Part()(L"WorkPlanes")(L"Item", 1),
                                             LONG{kIdenticalPatternCreation});
       },
       [&](const Late& definition) {
         return Added(L"MirrorFeatures", L"AddByDefinition", definition);
       }},
      {L"ShellDefinition",
       [&] {
         return features_(L"ShellFeatures")(L"CreateDefinition", Faces(TopFace()), L"1 mm",
                                            LONG{kInsideShellDirection});
       },
       [&](const Late& definition) { return Added(L"ShellFeatures", L"Add", definition); }},
      {L"RibDefinition",
       [&] {
         // A rib definition is built in three steps: create it from the line, name the body it
         // belongs to, then give its extent. Both later steps are checked, so that a refusal shows
         // here and not as an unclear failure of Add.
         const Late definition = features_(L"RibFeatures")(
             L"CreateRibDefinition", Collection({line_}), false, true, L"2 mm");
         EXPECT_OK(definition.Put(L"Body", Block()));
         EXPECT_OK(definition(L"SetFiniteExtent", L"5 mm").Result());
         return definition;
       },
       [&](const Late& definition) { return Added(L"RibFeatures", L"Add", definition); }},
      {L"ExtrudeDefinition",
       [&] {
         // CreateDefinition sets the profile and the operation but no extent; UseDistance supplies
         // that before the definition is handed on.
         const Late definition =
             Extrusions()(L"CreateDefinition", circleProfile_, LONG{kNewBodyOperation});
         EXPECT_OK(definition(L"UseDistance", 1.0, LONG{kDefaultExtentDirection}).Result());
         return definition;
       },
       [&](const Late& definition) { return Extrusions()(L"Add", definition); }},
      {L"FaceOffsetDefinition",
       [&] {
         return features_(L"FaceOffsetFeatures")(L"CreateDefinition", Faces(TopFace()), L"1 mm",
                                                 false, true, true, 0.1,
                                                 LONG{kOffsetApproximationType2});
       },
       [&](const Late& definition) {
         // Add takes a value ahead of the definition here, so the Added helper, which passes the
         // definition alone, does not fit.
         return features_(L"FaceOffsetFeatures")(L"Add", 0, definition);
       }},
      {L"SweepDefinition",
       [&] {
         // A sweep of the path type: it has no guide rail and no guide surface. The
         // `pathSweepUnguided` reason holds for this type, so choosing another type here would
         // call for its entries to be looked at again.
         return features_(L"SweepFeatures")(L"CreateSweepDefinition", LONG{kPathSweepDefinition},
                                            sweptProfile_, sweepPath_, LONG{kNewBodyOperation});
       },
       [&](const Late& definition) {
         return Added(L"SweepFeatures", L"AddByDefinition", definition);
       },
       L"SweepDefinition"},
      {L"SolidSweepDefinition",
       [&] {
         // Sweeps the block itself as a solid. An empty collection is passed for the list of
         // objects, not a missing argument, and the new-body operation is what makes
         // `noSolidsOfANewBody` apply to this kind as well.
         return features_(L"SweepFeatures")(L"CreateSolidSweepDefinition", Block(), sweepPath_,
                                            LONG{kNewBodyOperation},
                                            Late(host_.p)(L"NewCollection"), false);
       },
       [&](const Late& definition) {
         // Solid sweeps live in the same collection as path sweeps but are added through a member
         // of their own.
         return Added(L"SweepFeatures", L"AddBySolidSweepDefinition", definition);
       },
       L"SolidSweepDefinition"},
      {L"MarkDefinition",
       [&] {
         // The style is looked up by its name in the part, so the part must hold a mark style
         // called Engraved.
         return features_(L"MarkFeatures")(L"CreateMarkDefinition", Collection({markLine_}),
                                           Part()(L"GetMarkStyle", L"Engraved"));
       },
       [&](const Late& definition) { return features_(L"MarkFeatures")(L"Add", definition); }},
      {L"SketchHolePlacementDefinition",
       [&] { return Holes()(L"CreateSketchPlacement", Collection({holeCentre_})); },
       [&](const Late& placement) {
         // A placement is not a feature's definition by itself. It is walked by drilling a 5 mm
         // hole through all with it, and the made side is the placement of that hole.
         return Holes()(L"AddThroughAllHole1", placement, L"5 mm", LONG{kDefaultExtentDirection});
       },
       L"PlacementDefinition"},
      {L"LinearHolePlacementDefinition",
       [&] {
         // The edge list is taken once, so that items 1 and 2 come from the same list and are two
         // different edges of the top face.
         const Late edges = TopFace()(L"Edges");
         // The two distances are given in different forms on purpose of coverage: 1.0 as a plain
         // number and 15 mm as a text with its unit.
         return Holes()(L"CreateLinearPlacement", TopFace(), edges(L"Item", 1), 1.0,
                        edges(L"Item", 2), L"15 mm", Late(host_.p)(L"Point", 1, 1, 2));
       },
       [&](const Late& placement) {
         return Holes()(L"AddThroughAllHole1", placement, L"5 mm", LONG{kDefaultExtentDirection});
       },
       L"PlacementDefinition"},
      {L"ClientFeatureDefinition",
       [&] { return features_(L"ClientFeatures")(L"CreateDefinition", L"Marked", pin_, pin_); },
       [&](const Late& definition) {
         // Add takes a second text beside the definition, so the Added helper does not fit. The
         // definition was made with the pin at both ends and with no consumed objects, which the
         // ConsumedObjects entry below relies on.
         return features_(L"ClientFeatures")(L"Add", definition, L"{an add-in}");
       }},
      {L"SketchDrivenPatternDefinition",
       [&] {
         // The last two arguments are left empty. With no base point the pattern is placed from
         // the sketch's first point, (2, 1), and this is the state that the BasePoint read-back
         // entry describes.
         return features_(L"SketchDrivenPatternFeatures")(
             L"CreateDefinition", Collection({pin_}), patternPoints_, CComVariant(), CComVariant());
       },
       [&](const Late& definition) {
         return features_(L"SketchDrivenPatternFeatures")(L"Add", definition);
       }},
      {L"RuledSurfaceDefinition",
       [&] {
         // The pairs object comes from the feature collection itself and has to be filled before
         // the definition is created from it. One pair is enough: edge 0 of the block with face 0.
         const Late pairs = features_(L"RuledSurfaceFeatures")(L"CreateEdgeFacePairs");
         EXPECT_OK(pairs(L"Add", BlockEdge(0), BlockFace(0)).Result());
         // The type is the one along the first face, so no direction applies, and the angle is
         // left out, so the surface is not turned. The `directionOfItsType` and `unturned` reasons
         // both describe this state.
         return features_(L"RuledSurfaceFeatures")(L"CreateDefinition",
                                                   LONG{kFirstFaceRuledSurfaceType}, pairs, L"1 cm",
                                                   CComVariant::Missing());
       },
       [&](const Late& definition) {
         return features_(L"RuledSurfaceFeatures")(L"Add", definition);
       }},
      {L"UnwrapDefinition",
       [&] {
         // Two faces are collected, 0 and 1 in the block's list. Each Add is checked, since a
         // refused face would otherwise leave a smaller collection without a word.
         const Late faces = Late(host_.p)(L"NewFaceCollection");
         EXPECT_OK(faces(L"Add", BlockFace(0)).Result());
         EXPECT_OK(faces(L"Add", BlockFace(1)).Result());
         // One empty variant stands for the three inputs that the unwrap is not given.
         const CComVariant none;
         return features_(L"UnwrapFeatures")(L"CreateDefinition", faces, none,
                                             LONG{kUnwrapOrientation3}, none, none, true, false);
       },
       [&](const Late& definition) { return features_(L"UnwrapFeatures")(L"Add", definition); }},
  };
  // Covers the weights 0, 1e-7, Empty and 12345 at both ends of the loft. The remaining bad
  // weights, such as -1 and 1e308, have entries of their own with `kCheckedAtAdd`, because there
  // Add does refuse them.
  const std::string freeEnd =
      "a free end takes no weight: the made loft's definition refuses one, while the client's "
      "holds it, and Add leaves it out of the free end that it makes";
  // Used for the circular pattern and the mirror. The rectangular pattern is not among them: its
  // operation is checked by Add and is listed with `kCheckedAtAdd`.
  const std::string operationUnread =
      "Add does not look at the operation, which the client's definition holds unchecked and the "
      "made one refuses but for a join or a new body";
  const std::string pathSweepUnguided =
      "a sweep along a path alone has no guide: the client's definition holds one for another "
      "type of sweep, Add of a path sweep leaves it out, and the made path sweep refuses one";
  // Applies to putting back the value just read. Together with `freeEnd` and `kCheckedAtAdd` it
  // gives each weight three entries, told apart by the cases they name.
  const std::string weightByParameter =
      "a made loft's weight is a parameter of it: the made definition refuses every weight, the "
      "one it reads too, and the parameter is edited instead";
  const std::string flipOfCondition =
      "the client's definition takes a flip of the take-off direction only for a start or end "
      "condition that has one, and refuses even the flip it reads otherwise, while the made "
      "loft keeps it";
  // Shared by the rectangular and the circular pattern, both of which are made above without a
  // boundary.
  const std::string noBoundary =
      "a pattern without a boundary reads a setting with no boundary, and the made definition "
      "copies a setting's boundary, which it refuses to be none; the client's holds what it is "
      "given";
  // Depends on both sweeps being made with `kNewBodyOperation`. If a maker above used a joining
  // operation, the sweep would have solids to act on and this reason would no longer explain what
  // is read.
  const std::string noSolidsOfANewBody =
      "a sweep that makes a new body acts on no solid: the made sweep reads none and refuses an "
      "empty list, while the client's keeps what it held for an empty one";
  // The angle's case 0 is named by two entries, first the one with this reason and then the one
  // with the whole `unchecked` list. This reason is the exact one: 0 passes Add as no angle, where
  // the others are refused.
  const std::string unturned =
      "the made surface's angle put takes only an angle above 0, while Add takes an angle of 0 as "
      "none, a surface that is not turned, as when the angle is left out";
  const std::string directionOfItsType =
      "only a ruled surface along a direction takes one: the made surface's put refuses a "
      "direction (E_FAIL), while the client's definition holds it and Add of a surface along "
      "faces leaves it out";
  const std::string directionOfItsOrientation =
      "only a solid sweep that keeps its direction to an entity takes one: the made sweep's put "
      "refuses a direction entity for any other orientation (E_FAIL), while the client's "
      "definition holds it unchecked and Add of another orientation leaves it out";
  // These texts are the names of cases in the walk, compared as written. A changed word here would
  // stop an entry from covering its case.
  const std::vector<std::string> objects = {"an object of the wrong kind",
                                            "an object of another document"};
  // For properties that hold a code from an enumeration: three numbers that the client's
  // definition stores as they come and that Add is left to judge.
  const std::vector<std::string> codes = {"0", "-1", "12345"};
  // For properties that take a number or an expression, whose client's definition stores even an
  // object. Used for the ruled surface's distance and angle.
  const std::vector<std::string> unchecked = {
      "0", "-1", "1e308", "\"\"", "an object of the wrong kind", "an object of another document"};
  // An entry is the kind and property joined by a dot, the cases it covers, and the reason.
  // `kReadBack` stands for putting back the value that was read. An empty case list is used where
  // the reason concerns the property as a whole, as with `kNotImplemented`. A property may have
  // several entries: LoftDefinition.StartWeight has one for its read-back, one for the free end
  // and one for what Add refuses.
  const OwnDifferences ownDifferences = {
      {"SketchDrivenPatternDefinition.BasePoint",
       {kReadBack},
       "a pattern placed from the sketch's first point reads no base point: the client's "
       "definition refuses none, while the made one takes none as that first point"},
      {"SketchDrivenPatternDefinition.BasePoint", objects, kCheckedAtAdd},
      {"SketchHolePlacementDefinition.CenterPoints", objects, kCheckedAtAdd},
      {"MarkDefinition.Direction", codes, kCheckedAtAdd},
      {"SketchDrivenPatternDefinition.Faces", objects, kCheckedAtAdd},
      {"SketchDrivenPatternDefinition.Sketch", objects, kCheckedAtAdd},
      {"SketchDrivenPatternDefinition.CreationMethod", codes, kCheckedAtAdd},
      {"SketchDrivenPatternDefinition.Operation", codes, kCheckedAtAdd},
      {"RuledSurfaceDefinition.Distance", unchecked, kCheckedAtAdd},
      {"RuledSurfaceDefinition.Angle", {"0"}, unturned},
      {"RuledSurfaceDefinition.Angle", unchecked, kCheckedAtAdd},
      {"RuledSurfaceDefinition.Direction", objects, directionOfItsType},
      {"UnwrapDefinition.Faces", objects, kCheckedAtAdd},
      {"UnwrapDefinition.FirstEdges", objects, kCheckedAtAdd},
      {"UnwrapDefinition.SecondEdges", objects, kCheckedAtAdd},
      {"UnwrapDefinition.SeamEdges", objects, kCheckedAtAdd},
      {"UnwrapDefinition.Vertex", objects, kCheckedAtAdd},
      {"UnwrapDefinition.Orientation", codes, kCheckedAtAdd},
      {"LoftDefinition.StartWeight", {kReadBack}, weightByParameter},
      {"LoftDefinition.EndWeight", {kReadBack}, weightByParameter},
      {"LoftDefinition.StartFlipTakeOffDirection", {kReadBack}, flipOfCondition},
      {"LoftDefinition.EndFlipTakeOffDirection", {kReadBack}, flipOfCondition},
      {"RectangularPatternFeatureDefinition.BoundarySetting", {kReadBack}, noBoundary},
      {"CircularPatternFeatureDefinition.BoundarySetting", {kReadBack}, noBoundary},
      {"SweepDefinition.ParticipatingSolids", {kReadBack}, noSolidsOfANewBody},
      {"SweepDefinition.TaperAngle", {kReadBack}, kParameterOfItself},
      {"SweepDefinition.TwistAngle", {kReadBack}, kParameterOfItself},
      {"LoftDefinition.StartWeight", {"0", "1e-7", "Empty", "12345"}, freeEnd},
      {"LoftDefinition.EndWeight", {"0", "1e-7", "Empty", "12345"}, freeEnd},
      {"CircularPatternFeatureDefinition.Operation", {"0", "-1", "12345"}, operationUnread},
      {"MirrorFeatureDefinition.Operation", {"0", "-1", "12345"}, operationUnread},
      {"LoftDefinition.CentreLine",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"LoftDefinition.StartWeight",
       {"-1", "1e308", "\"\"", "an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"LoftDefinition.EndWeight",
       {"-1", "1e308", "\"\"", "an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"LoftDefinition.Operation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.CreationMethod", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.Operation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionOneCount", {}, kNotImplemented},
      {"RectangularPatternFeatureDefinition.DirectionOneEntity",
       {"an object of another document"},
       kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionOneStartPoint",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionOneSpacing", {}, kNotImplemented},
      {"RectangularPatternFeatureDefinition.DirectionTwoCount", {}, kNotImplemented},
      {"RectangularPatternFeatureDefinition.DirectionTwoEntity",
       {"an object of another document"},
       kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionTwoStartPoint",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"RectangularPatternFeatureDefinition.DirectionTwoSpacing", {}, kNotImplemented},
      {"CircularPatternFeatureDefinition.CreationMethod", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"CircularPatternFeatureDefinition.Angle", {}, kNotImplemented},
      {"CircularPatternFeatureDefinition.OccurrenceCount", {}, kNotImplemented},
      {"CircularPatternFeatureDefinition.PointEntity",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"CircularPatternFeatureDefinition.RotationAxis",
       {"an object of the wrong kind", "an object of another document"},
       kCheckedAtAdd},
      {"MirrorFeatureDefinition.CreationMethod", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"MirrorFeatureDefinition.MirrorPlane", {"an object of another document"}, kCheckedAtAdd},
      {"ShellDefinition.ApproximationType", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"RibDefinition.Angle", {}, kNotImplemented},
      {"RibDefinition.Thickness", {}, kNotImplemented},
      {"FaceOffsetDefinition.ApproximationType", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"SweepDefinition.GuideRail",
       {"an object of the wrong kind", "an object of another document",
        "a parameter of this document", "a parameter of another document", "a deleted parameter"},
       pathSweepUnguided},
      {"SweepDefinition.GuideSurface",
       {"an object of another document", "a parameter of this document",
        "a parameter of another document", "a deleted parameter"},
       pathSweepUnguided},
      {"SweepDefinition.Operation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"SweepDefinition.Orientation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"SweepDefinition.ScaleMode", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"SweepDefinition.SweepType", {}, kNotOffered},
      {"SweepDefinition.TaperAngle", {"1e308"}, kCheckedAtAdd},
      {"SweepDefinition.TwistAngle", {"1e308"}, kCheckedAtAdd},
      {"ClientFeatureDefinition.ConsumedObjects",
       {kReadBack},
       "the client's definition reads none where it was given no consumed objects, and refuses "
       "none, while the made feature reads an empty collection and takes it again"},
      {"SolidSweepDefinition.ParticipatingSolids", {kReadBack}, noSolidsOfANewBody},
      {"SolidSweepDefinition.Operation", codes, kCheckedAtAdd},
      {"SolidSweepDefinition.Orientation", codes, kCheckedAtAdd},
      {"SolidSweepDefinition.TwistAngle", {kReadBack}, kParameterOfItself},
      {"SolidSweepDefinition.TwistAngle", {"1e308"}, kCheckedAtAdd},
      {"SolidSweepDefinition.DirectionEntity", objects, directionOfItsOrientation},
  };
  // The part, its features and the other document are handed over here, and the makers and adders
  // run within this call, while everything they captured is still alive.
  const RoadsWalked walked =
      WalkBothRoads(kinds, PartScene(Part(), features_, other_), ownDifferences);
  // Guards the check below against passing for nothing: a walk that reached few or no properties
  // would also list no difference. Raise it when kinds are added, and look for lost properties if
  // it fails.
  EXPECT_GT(walked.cells, 150u);
  // Comparing text with an empty text, instead of testing a flag, makes a failure print the
  // differences themselves.
  EXPECT_EQ(Listed(walked), "");
}

// The plate of a sheet-metal part, whose edges and a line across it the kinds are made of.
class SheetDefinitionRoadsTest : public SheetFaceTest {
 protected:
  // Shorter than the helper of the same name in DefinitionRoadsTest: the sheet-metal collections
  // walked here all take their definition through Add.
  Late Added(const wchar_t* collection, const Late& definition) const {
    return features_(collection)(L"Add", definition);
  }

  // Finds the plane by name, so the result does not depend on the order of the work planes. Each
  // call adds another sketch.
  Late Sketch(const wchar_t* plane) const {
    return part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", plane));
  }
  // A rectangle beside the plate, of which a face is made.
  Late BesideProfile() const {
    const Late sketch = Sketch(L"XY Plane");
    // The rectangle's left side, x = 10 from y = 0 to 5, lies along the plate's far edge, the one
    // that the flange and the bend take. A change to the plate's size has to be followed here.
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(10, 0), Point2(20, 5));
    return sketch(L"Profiles")(L"AddRegionProfile");
  }
  // A rise at the plate's far end, then a step out: the path that a contour flange is pushed by.
  Late RisePath() const {
    // Both lines must be in one sketch to form one path, so the sketch is kept in a local.
    const Late side = Sketch(L"XZ Plane");
    const Late rise = side(L"SketchLines")(L"AddByTwoPoints", Point2(10, 0), Point2(10, 1));
    // Starts at (10, 1), exactly where the rise ends; the shared point is what joins the two
    // lines. The line's own object is not needed.
    side(L"SketchLines")(L"AddByTwoPoints", Point2(10, 1), Point2(11, 1));
    // Just the rise is passed, and the step is reached through the point they share. The path must
    // therefore be created after both lines are drawn.
    return features_(L"CreatePath", rise);
  }

  // A square inside the plate, which a cut takes out.
  Late HoleProfile() const {
    const Late sketch = Sketch(L"XY Plane");
    // One unit square from (2, 1) to (3, 2), clear of the plate's edges at x = 0 and 10 and y = 0
    // and 5, so that the cut leaves those edges whole for the other kinds.
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(2, 1), Point2(3, 2));
    return sketch(L"Profiles")(L"AddRegionProfile");
  }

  // A path of one line on the plane, at `y` of the plane's sketch.
  Late PathOnPlane(const wchar_t* plane, double y) const {
    // The line runs from (0, y) to (10, y) in a fresh sketch, so two calls give lines of equal
    // length even on different planes.
    return features_(L"CreatePath",
                     Sketch(plane)(L"SketchLines")(L"AddByTwoPoints", Point2(0, y), Point2(10, y)));
  }

  // The base fixture is fully built before these fields, so `part_` and `features_` can be used by
  // the helpers that initialise them. All sketches below are therefore drawn before the test's
  // body starts.
  const TestDocument other_ = NewPart();
  const Late holeProfile_ = HoleProfile();
  // The two paths between which a lofted flange is made, away from the plate.
  const Late loftFrom_ = PathOnPlane(L"XY Plane", -10);
  // Lies on the XZ plane at 5, where the first path lies on the XY plane at -10: equal lines on
  // planes at right angles, with a gap between them for the flange to span.
  const Late loftTo_ = PathOnPlane(L"XZ Plane", 5);
  const Late besideProfile_ = BesideProfile();
  const Late risePath_ = RisePath();
  // Crosses the plate from one long edge to the other at x = 4, leaving 4 units on one side and 6
  // on the other.
  const Late fold_ = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"))(
      L"SketchLines")(L"AddByTwoPoints", Point2(4, 0), Point2(4, 5));
};

// Works as the test of the same name above, on the sheet-metal kinds. Most differences accepted
// here concern putting back a value that was read, because a made sheet-metal feature often
// refuses inputs that the client's definition stores.
TEST_F(SheetDefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const std::vector<RoadKind> kinds = {
      {L"FlangeDefinition",
       [&] {
         // Takes the edge at x = 10. The bend below takes the same edge, while the hem takes the
         // opposite one at x = 0.
         return features_(L"FlangeFeatures")(L"CreateFlangeDefinition",
                                             Edges({TopEdgeAt(10, 0, 10, 5)}), L"90 deg", L"1 cm");
       },
       [&](const Late& definition) { return Added(L"FlangeFeatures", definition); }},
      {L"HemDefinition",
       [&] {
         return features_(L"HemFeatures")(L"CreateHemDefinition", Edges({TopEdgeAt(0, 0, 0, 5)}));
       },
       [&](const Late& definition) { return Added(L"HemFeatures", definition); }},
      {L"FoldDefinition",
       [&] { return features_(L"FoldFeatures")(L"CreateFoldDefinition", fold_, L"90 deg"); },
       [&](const Late& definition) { return Added(L"FoldFeatures", definition); }},
      {L"FaceFeatureDefinition",
       [&] { return features_(L"FaceFeatures")(L"CreateFaceFeatureDefinition", besideProfile_); },
       [&](const Late& definition) { return Added(L"FaceFeatures", definition); }},
      {L"BendDefinition",
       [&] {
         return features_(L"BendFeatures")(L"CreateBendDefinition",
                                           Edges({TopEdgeAt(10, 0, 10, 5)}));
       },
       [&](const Late& definition) { return Added(L"BendFeatures", definition); }},
      {L"ContourFlangeDefinition",
       [&] {
         // The edges are left out and the flange is made from the path alone. That is why a width
         // has to be set as a distance below, and why BendExtent needs the
         // `bendExtentWithoutEdges` reason.
         const Late definition = features_(L"ContourFlangeFeatures")(
             L"CreateContourFlangeDefinition", risePath_, CComVariant::Missing());
         EXPECT_OK(definition(L"SetDistanceExtent", 2.0, LONG{kDefaultExtentDirection}).Result());
         return definition;
       },
       [&](const Late& definition) { return Added(L"ContourFlangeFeatures", definition); }},
      {L"LoftedFlangeDefinition",
       [&] {
         return features_(L"LoftedFlangeFeatures")(L"CreateLoftedFlangeDefinition", loftFrom_,
                                                   loftTo_);
       },
       [&](const Late& definition) { return Added(L"LoftedFlangeFeatures", definition); }},
      {L"CutDefinition",
       [&] { return features_(L"CutFeatures")(L"CreateCutDefinition", holeProfile_); },
       [&](const Late& definition) { return Added(L"CutFeatures", definition); }},
      {L"RipDefinition",
       [&] {
         // Rips the first face in the list of the plate feature's own faces, not of the whole
         // body.
         return features_(L"RipFeatures")(L"CreateRipDefinition", face_(L"Faces")(L"Item", 1));
       },
       [&](const Late& definition) { return Added(L"RipFeatures", definition); }},
  };
  // Covers the edges of the flange and of the hem. Putting back the very edges that were read is
  // refused as well, so this is no sign of a wrong value.
  const std::string bodyInputs =
      "a made feature's edges are edges of the body before it, taken only while the end of the "
      "features stands above the feature: the made definition refuses them, even those it reads";
  // Shared by four properties of the bend: its edges, its aligned extension, its connection type
  // and its fixed-edge choice.
  const std::string faceFeatureBends =
      "a bend feature's own definition does not edit these: only the bend of a face feature does "
      "(E_NOTIMPL), while the client's definition stores them";
  const std::string secondOptionAsMade =
      "a made fold keeps the second option it was made with: its put answers E_FAIL, as the "
      "client is told";
  const std::string unfoldMethodRead =
      "the client's definition reads that it holds the part's unfold method, which neither "
      "definition takes back (only False is taken), while the made bend reads that it has none";
  // Tied to the contour flange's maker above, which gives no edges. With edges of a distance
  // extent the client's definition would take the value.
  const std::string bendExtentWithoutEdges =
      "the client's definition takes a bend extent only once it has edges of a distance extent, "
      "and refuses even the one it reads before, while the made flange keeps it";
  // The same form as in the first test. FlangeAngle shows two entries side by side: putting back
  // the read value is explained by the angle being a parameter, while 1e308 is refused by Add.
  const OwnDifferences ownDifferences = {
      {"FlangeDefinition.BendOptions", {kReadBack}, kOtherOptions},
      {"FlangeDefinition.CornerOptions", {kReadBack}, kOtherOptions},
      {"FlangeDefinition.Edges", {kReadBack}, bodyInputs},
      {"FlangeDefinition.FlangeAngle", {kReadBack}, kParameterOfItself},
      {"HemDefinition.BendOptions", {kReadBack}, kOtherOptions},
      {"HemDefinition.Edges", {kReadBack}, bodyInputs},
      {"FoldDefinition.FoldAngle", {}, kNotImplemented},
      {"FoldDefinition.BendOptions", {kReadBack}, kOtherOptions},
      {"FoldDefinition.SecondFoldOption", {kReadBack}, secondOptionAsMade},
      {"BendDefinition.Edges", {kReadBack}, faceFeatureBends},
      {"BendDefinition.BendExtendAligned", {kReadBack}, faceFeatureBends},
      {"BendDefinition.ConnectionType", {kReadBack}, faceFeatureBends},
      {"BendDefinition.FixedEdgeAsSelected", {kReadBack}, faceFeatureBends},
      {"BendDefinition.BendOptions", {kReadBack}, kOtherOptions},
      {"BendDefinition.HasUnfoldMethod", {kReadBack}, unfoldMethodRead},
      {"ContourFlangeDefinition.AutoMiter", {kReadBack}, kNotOffered},
      {"ContourFlangeDefinition.BendOptions", {kReadBack}, kOtherOptions},
      {"ContourFlangeDefinition.CornerOptions", {kReadBack}, kNotOffered},
      {"ContourFlangeDefinition.Path", {kReadBack}, kNotOffered},
      {"ContourFlangeDefinition.BendExtendAligned", {kReadBack}, kNotOffered},
      {"ContourFlangeDefinition.AffectedBodies", {kReadBack}, kNotOffered},
      {"ContourFlangeDefinition.BendExtent", {kReadBack}, bendExtentWithoutEdges},
      {"CutDefinition.Profile", {kReadBack}, kNotOffered},
      {"LoftedFlangeDefinition.BendRadius", {}, kNotOffered},
      {"LoftedFlangeDefinition.Operation", {}, kNotOffered},
      {"LoftedFlangeDefinition.Bodies", {}, kNotOffered},
      {"LoftedFlangeDefinition.TypeOption",
       {kReadBack},
       "a made lofted flange whose type is set keeps its type option: its put answers E_FAIL, "
       "while the client's stores it"},
      {"FlangeDefinition.BendPositionReference", {"an object of another document"}, kCheckedAtAdd},
      {"FoldDefinition.BendRadius", {}, kNotImplemented},
      {"FaceFeatureDefinition.OffsetDirection", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"FaceFeatureDefinition.Operation", {"0", "-1", "12345"}, kCheckedAtAdd},
      {"BendDefinition.BendRadius", {}, kNotOffered},
      {"ContourFlangeDefinition.BendRadius", {}, kNotOffered},
      {"ContourFlangeDefinition.GapSize", {}, kNotOffered},
      {"ContourFlangeDefinition.Operation", {}, kNotOffered},
      {"FlangeDefinition.BendRadius", {"1e308"}, kCheckedAtAdd},
      {"FlangeDefinition.FlangeAngle", {"1e308"}, kCheckedAtAdd},
      {"FlangeDefinition.GapSize", {"1e308"}, kCheckedAtAdd},
  };
  const RoadsWalked walked =
      WalkBothRoads(kinds, PartScene(part_, features_, other_), ownDifferences);
  // A lower floor than in the first test, for the same purpose: an empty list of differences means
  // something only if enough properties were walked.
  EXPECT_GT(walked.cells, 30u);
  EXPECT_EQ(Listed(walked), "");
}

// A corner seam of the two edges through the sheet at its front corners.
class CornerDefinitionRoadsTest : public SheetCornerTest {
 protected:
  const TestDocument other_ = NewPart();
};

// The accepted differences are few enough to be written straight into the call. The forms and the
// final checks are those of the tests above.
TEST_F(CornerDefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const Late corners = features_(L"CornerFeatures");
  const std::vector<RoadKind> kinds = {
      {L"CornerDefinition",
       [&] {
         // The seam is made from two edges, given together as one collection. The chamfer below
         // takes a single edge, passed as it is.
         return corners(L"CreateCornerDefinition", Edges({CornerEdge(), OtherCornerEdge()}), false);
       },
       [&](const Late& definition) { return corners(L"Add", definition); }},
      {L"CornerChamferDefinition",
       [&] {
         return features_(L"CornerChamferFeatures")(L"CreateCornerChamferDefinition", CornerEdge(),
                                                    L"1 mm");
       },
       [&](const Late& definition) {
         return features_(L"CornerChamferFeatures")(L"Add", definition);
       }},
  };
  // PercentOverlap names two numbers beside the read-back, because the client's definition refuses
  // any overlap while its overlap type is another, whatever the number is.
  const RoadsWalked walked = WalkBothRoads(
      kinds, PartScene(script_, features_, other_),
      {{"CornerDefinition.PercentOverlap",
        {"0", "1e-7", kReadBack},
        "the client's definition takes an overlap only once its overlap type is one; the made "
        "corner keeps it for that type"},
       {"CornerDefinition.GapSize", {kReadBack}, kParameterOfItself},
       {"CornerDefinition.AllowSingleEdge",
        {kReadBack},
        "a made corner keeps the edges it was made of: its single-edge put answers E_FAIL, as the "
        "client is told"},
       {"CornerDefinition.BendOptions", {kReadBack}, kOtherOptions},
       {"CornerDefinition.CornerOptions", {kReadBack}, kOtherOptions},
       {"CornerChamferDefinition.Edges", {kReadBack}, kNotOffered}});
  EXPECT_GT(walked.cells, 10u);
  EXPECT_EQ(Listed(walked), "");
}

// The 4 x 4 x 2 block, whose side a draft tilts, whose body a finish coats and a move moves, a
// slot sunk at the middle of its top, and which a simplification envelops.
class FaceDefinitionRoadsTest : public FaceFeatureTest {
 protected:
  const TestDocument other_ = NewPart();
  // A sketch moved up by 2 along Z, which is the block's height, so it lies in the plane of the
  // top face.
  const Late topSketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2})))};
  // (2, 2) is the middle of the 4 x 4 top, which leaves equal room for the slot on all sides.
  const Late slotCentre_ = topSketch_(L"SketchPoints")(L"Add", Point2(2, 2));
};

// Walks six kinds on the block. Their differences partly follow a pattern of property names, so
// the table is begun as a list and completed by the loops below it.
TEST_F(FaceDefinitionRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const Late drafts = features_(L"FaceDraftFeatures");
  const Late finishes = features_(L"FinishFeatures");
  const Late moves = features_(L"MoveFeatures");
  const Late slots = features_(L"SlotFeatures");
  const Late simplifications = features_(L"SimplifyFeatures");
  const std::vector<RoadKind> kinds = {
      {L"FaceDraftDefinition",
       [&] {
         // CreateDefinition gives a definition with nothing set; SetPlaneDraft then supplies the
         // face, the plane, the angle and the subtype at once. A draft set this way has no edges,
         // which the FaceDraftDefinition.Edges entry explains.
         const Late definition = drafts(L"CreateDefinition");
         EXPECT_OK(definition(L"SetPlaneDraft", Faces({Side()}), Top(), L"3 deg",
                              LONG{kFaceDraftSubtype1}, CComVariant(), true)
                       .Result());
         return definition;
       },
       [&](const Late& definition) { return drafts(L"Add", definition); }},
      {L"FinishDefinition",
       [&] {
         // Made with no appearance or further argument beyond the coating's name. Texts that this
         // finish does not hold are refused by the made definition, which is what `notHeld`
         // covers.
         return finishes(L"CreateDefinition", Collection({Body()}),
                         LONG{kMaterialCoatingFinishType}, L"Zinc Plating", CComVariant::Missing());
       },
       [&](const Late& definition) { return finishes(L"Add", definition); }},
      {L"MoveDefinition",
       [&] {
         // The definition starts with the body and no operation, and the free drag is then added
         // to it. The offsets mix plain numbers with a text, 20 mm, so both forms pass through the
         // definition.
         const Late definition = moves(L"CreateMoveDefinition", Collection({Body()}));
         EXPECT_OK(definition(L"AddFreeDragMoveOperation", 1.0, L"20 mm", 0.0).Result());
         return definition;
       },
       [&](const Late& definition) { return moves(L"Add", definition); }},
      {L"SlotDefinition",
       [&] {
         // Stands for the optional arguments left out in both calls below, four for the placement
         // and two for the slot.
         const CComVariant missing = CComVariant::Missing();
         // The placement is a definition of its own and must exist before the slot's definition,
         // which takes it as its first argument.
         const Late placement =
             slots(L"CreateSketchSlotPlacementDefinition", Collection({slotCentre_}), missing,
                   missing, missing, missing);
         return slots(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet2}, 0.5, L"20 mm",
                      missing, missing);
       },
       [&](const Late& definition) { return slots(L"Add", definition); }},
      {L"ReplaceFaceDefinition",
       [&] {
         // The top face is replaced by work plane 3. The new face goes in as a general collection,
         // since a work plane is no face of the body.
         return features_(L"ReplaceFaceFeatures")(L"CreateReplaceFaceDefinition", Faces({Top()}),
                                                  Collection({Part()(L"WorkPlanes")(L"Item", 3)}));
       },
       [&](const Late& definition) {
         return features_(L"ReplaceFaceFeatures")(L"Add", definition);
       }},
      {L"SimplifyDefinition", [&] { return simplifications(L"CreateDefinition"); },
       [&](const Late& definition) { return simplifications(L"Add", definition); }},
  };
  // Given with an empty case list for both angles, since the made definition refuses any value and
  // not just bad ones.
  const std::string angleByParameter =
      "the made draft's definition refuses every angle, as its interface says (only in memory): "
      "the draft's angle parameter is edited instead";
  const std::string notHeld =
      "the made finish refuses a text that its finish holds none of (E_FAIL), while the client's "
      "definition holds the text it is given and Add makes the finish with it";
  const std::string hardnessAsText =
      "the client's definition takes a hardness only as an expression of the hardness unit, while "
      "the made finish stores the text as given, and an unchanged empty one is no edit";
  // Applied by the first loop below to the slot's measures and to its placement.
  const std::string slotShape =
      "a made slot's shape is read-only through its definition (E_NOTIMPL): its Set members, a "
      "new definition or a copy change it, while the client's stores it";
  const std::string noClearance =
      "a slot that is no clearance slot reads no clearance, which the made slot's put refuses, "
      "while the client's holds what it reads";
  // Both roads end in the same answer, E_NOTIMPL, but at different times: at the put for the made
  // feature, at Add for the client's definition.
  const std::string unmappedCode =
      "the made simplification maps a code to the host's and answers E_NOTIMPL for one outside "
      "the map, while the client's stores it unchecked and Add answers E_NOTIMPL";
  const std::vector<std::string> codes = {"0", "-1", "12345"};
  // Not const, unlike the tables of the tests above, because the loops below append to it.
  OwnDifferences ownDifferences = {
      {"SlotDefinition.ClearanceInfo", {kReadBack}, noClearance},
      {"SimplifyDefinition.EnvelopingType", codes, unmappedCode},
      {"FaceDraftDefinition.Angle", {}, angleByParameter},
      {"FaceDraftDefinition.SecondAngle", {}, angleByParameter},
      {"FaceDraftDefinition.Edges",
       {kReadBack},
       "a draft from a plane has no edges: the client's definition reads none and refuses none, "
       "while the made draft reads an empty list and takes it"},
      {"FinishDefinition.Comment", {"\"\"", "\"abc\"", "a text of the wrong measure"}, notHeld},
      {"FinishDefinition.Depth", {"\"\""}, notHeld},
      {"FinishDefinition.Hardness",
       {"\"\"", "\"abc\"", "a text of the wrong measure"},
       hardnessAsText},
  };
  // Gives entries such as SlotDefinition.Length with no named case, since the put is refused
  // whatever the value. A slot property that becomes writable has to be taken out of this list.
  for (const char* shape : {"Distance", "Length", "Width", "DrillPointAngle", "CounterboreWidth",
                            "CounterboreDepth", "CountersinkWidth", "CountersinkAngle",
                            "SpotfaceWidth", "SpotfaceDepth", "PlacementDefinition"}) {
    ownDifferences.push_back({std::string("SlotDefinition.") + shape, {}, slotShape});
  }
  // The removal choices are codes like EnvelopingType, so they share its cases and reason:
  // SimplifyDefinition.RemoveHoles is covered for 0, -1 and 12345.
  for (const char* removal : {"RemoveHoles", "RemoveChamfers", "RemoveFillets", "RemovePockets",
                              "RemoveEmbosses", "RemoveTunnels"}) {
    ownDifferences.push_back({std::string("SimplifyDefinition.") + removal, codes, unmappedCode});
  }
  // For the size limits just a negative value differs: the client's definition stores -1 and Add
  // refuses it.
  for (const char* limit : {"MaxDiagonal", "MaxHoleDiameter", "MaxChamferDistance",
                            "MaxFilletRadius", "MaxPocketDepth", "MaxEmbossHeight"}) {
    ownDifferences.push_back({std::string("SimplifyDefinition.") + limit, {"-1"}, kCheckedAtAdd});
  }
  // Width already has an entry from the first loop. This one adds the case of 12345, where the
  // difference lies in what Add reports.
  ownDifferences.push_back({"SlotDefinition.Width", {"12345"}, kAddNamesNoProperty});
  const RoadsWalked walked =
      WalkBothRoads(kinds, PartScene(Part(), features_, other_), ownDifferences);
  EXPECT_GT(walked.cells, 100u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace

namespace {

// Two extruded blocks and a sheet, which a core and cavity split.
class CoreCavityRoadsTest : public FeatureTest {
 protected:
  // Runs after the fixture's fields are initialised, so the sheet comes after both extrusions in
  // the part. The test relies on it for work surface 1.
  void SetUp() override { AddSheetFeature(); }

  // Takes the first body of the feature, which suffices for an extrusion of one block.
  static Late BodyOf(const Late& feature) { return feature(L"SurfaceBodies")(L"Item", 1); }

  const TestDocument other_ = NewPart();
  // The two blocks differ in height, 2 cm and 1 cm, and are made in this order.
  const Late first_ = AddExtrusion(L"2 cm");
  const Late second_ = AddExtrusion(L"1 cm");
};

// One kind only, but one whose made definition refuses all its inputs, so the table of differences
// is built from the list of its properties.
TEST_F(CoreCavityRoadsTest, BothRoadsAgreeOrTheMadeFeatureSaysSo) {
  const Late splits = features_(L"CoreCavityFeatures");
  const std::vector<RoadKind> kinds = {
      {L"CoreCavityDefinition",
       [&] {
         // Takes the two blocks' bodies, the sheet as the splitting surface and the Z axis as the
         // direction. The second and third sets of surfaces are not given, yet they are properties
         // of the definition and appear in the list below.
         return splits(L"CreateCoreCavityDefinition", BodyOf(first_), BodyOf(second_),
                       Collection({Part()(L"WorkSurfaces")(L"Item", 1)}),
                       Late(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p));
       },
       [&](const Late& definition) { return splits(L"Add", definition); }},
  };
  OwnDifferences ownDifferences;
  for (const char* property : {"FirstBody", "FirstSurfaces", "SecondSurfaces", "ThirdSurfaces",
                               "SecondBody", "Direction", "Tolerance"}) {
    // Just the read-back is accepted for these seven properties, since even the value that was
    // read is refused by the made definition.
    ownDifferences.push_back(
        {std::string("CoreCavityDefinition.") + property,
         {kReadBack},
         "a made core and cavity takes none of its inputs through its own definition (each put "
         "answers E_FAIL and changes nothing): it is given a new definition instead"});
  }
  // A second entry for the tolerance: 1e308, 1e31 and 1e-7 are all above 0, so the client's
  // definition takes them, while the made one refuses them as it does any other.
  ownDifferences.push_back({"CoreCavityDefinition.Tolerance",
                            {"1e308", "1e31", "1e-7"},
                            "the client's definition takes any tolerance above 0, which the made "
                            "one takes through no put of its own"});
  const RoadsWalked walked =
      WalkBothRoads(kinds, PartScene(Part(), features_, other_), ownDifferences);
  // The floor is low because a single kind with few properties is walked.
  EXPECT_GT(walked.cells, 10u);
  EXPECT_EQ(Listed(walked), "");
}

}  // namespace
