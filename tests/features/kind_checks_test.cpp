// Every kind of part feature has one check of its values and inputs. What the check refuses where
// a client types it, a parameter or a deletion may still bring: the feature is then not up to
// date, and undo makes it well again.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "features/face_features_test.h"
#include "features/feature_test.h"
#include "features/kind_checks.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/patterns/mirror.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/shell.h"
#include "idl/features/placed/slots.h"
#include "idl/features/placed/thread.h"
#include "idl/features/sketched/emboss.h"
#include "idl/features/surfaces/face_offset.h"
#include "idl/features/surfaces/ruled_surface.h"
#include "support/refusals.h"
#include "support/transients.h"

namespace {

class KindChecksTest;

// A feature of the kind, what its making answered, and for a row of the deletion road what takes
// its input away.
struct Built {
  Built(Late made, std::function<HRESULT()> away = nullptr)
      : feature(std::move(made)), answer(feature.Result()), takeAway(std::move(away)) {}
  // A feature that is made, and then edited by a member that answers `edited`.
  Built(Late made, HRESULT edited) : feature(std::move(made)), answer(edited) {}

  Late feature;
  HRESULT answer;
  std::function<HRESULT()> takeAway;
};

// One road into a kind's check. A row of the parameter road builds its feature on the user
// parameter "V", given first `healthy`; each refused value, given to V before the feature is
// made, is refused with E_INVALIDARG, and given to V after, leaves the feature at `health`. A row
// of the deletion road takes the input away.
struct KindRow {
  // The kind as the table of kinds serves it: its class, without the prefix of the library.
  const char* kind;
  const char* road;
  Built (*build)(const KindChecksTest&);
  const wchar_t* unit;
  const wchar_t* healthy;
  std::vector<const wchar_t*> refused;
  LONG health = kSickHealth;
  // False where the value is typed into another feature, which refuses it.
  bool typedHere = true;
  // What the kind answers for a refused value typed in, where it is other than E_INVALIDARG: a
  // definition that refuses the value is then added without it.
  HRESULT typedAnswer = E_INVALIDARG;
  // Whether the part's volume is known while the feature is well, and must then fail.
  bool measured = false;
  // For a value that no client types as a parameter: the feature's own parameter, which takes the
  // refused values in place of V.
  Late (*ownParameter)(const Late& feature) = nullptr;
};

std::string Narrow(std::wstring_view text) {
  return {text.begin(), text.end()};
}

void PrintTo(const KindRow& row, std::ostream* out) {
  *out << row.kind << ": " << row.road;
}

class KindChecksTest : public FaceFeatureTest, public ::testing::WithParamInterface<KindRow> {
 public:
  Late V() const { return Part()(L"Parameters")(L"UserParameters")(L"Item", L"V"); }
  Late Features(const wchar_t* collection) const { return features_(collection); }

  // On the block's top, a circle of radius 0.5 at (2, 2).
  Late TopSketch() const {
    if (!topSketch_) {
      topSketch_ = std::make_unique<Late>(part_.Wrap<PlanarSketch>(
          KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2}))));
      circle_ = std::make_unique<Late>(
          (*topSketch_)(L"SketchCircles")(L"AddByCenterRadius", Point2(2, 2), 0.5));
    }
    return *topSketch_;
  }
  Late Circle() const {
    TopSketch();
    return *circle_;
  }
  Late CircleProfile() const { return TopSketch()(L"Profiles")(L"AddRegionProfile"); }

  // A new sketch on the XY plane.
  Late FloorSketch() const {
    return Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  }
  // A new solid of the rectangle between the points, 1 cm high.
  Late AddPrism(double x1, double y1, double x2, double y2) const {
    const Late sketch = FloorSketch();
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x1, y1), Point2(x2, y2));
    return Extrusions()(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), 1.0,
                        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  }
  Late Edge(const MIxEDGE& edge) const { return Late(ObjectOf<IDispatch>(part_, edge).p); }

  using FaceFeatureTest::Body;
  using FaceFeatureTest::Collection;
  using FaceFeatureTest::Edges;
  using FaceFeatureTest::Extrusions;
  using FaceFeatureTest::Faces;
  using FaceFeatureTest::Part;
  using FaceFeatureTest::Point2;
  using FaceFeatureTest::Side;
  using FaceFeatureTest::Top;
  using FaceFeatureTest::TopSideEdge;

  const TestDocument& Document() const { return part_; }

  HRESULT Undo() const { return part_->Undo(); }
  void AddSheet() const { AddSheetFeature(); }

 private:
  mutable std::unique_ptr<Late> topSketch_;
  mutable std::unique_ptr<Late> circle_;
};

Late AddShell(const KindChecksTest& test) {
  const Late shells = test.Features(L"ShellFeatures");
  return shells(L"Add", shells(L"CreateDefinition", test.Faces({test.Top()}), L"V",
                               LONG{kInsideShellDirection}));
}

Built Shell(const KindChecksTest& test) {
  return {AddShell(test)};
}

// Four copies of the shell round the Z axis.
Built ShellPattern(const KindChecksTest& test) {
  const Late shell = AddShell(test);
  return {test.Features(L"CircularPatternFeatures")(
      L"Add", test.Collection({shell}), test.Part()(L"WorkAxes")(L"Item", 3), VARIANT_TRUE, LONG{4},
      L"360 deg", VARIANT_TRUE, LONG{kIdenticalPatternCreation})};
}

Built Thicken(const KindChecksTest& test) {
  return {test.Features(L"ThickenFeatures")(L"Add", test.Collection({test.Top()}), L"V",
                                            LONG{kDefaultExtentDirection}, LONG{kJoinOperation},
                                            false, false)};
}

Built DistanceChamfer(const KindChecksTest& test) {
  return {test.Features(L"ChamferFeatures")(L"AddDistanceChamfer", test.Edges({test.TopSideEdge()}),
                                            L"V", false, false, false)};
}

Built TwoDistancesChamfer(const KindChecksTest& test) {
  return {test.Features(L"ChamferFeatures")(L"AddTwoDistancesChamfer",
                                            test.Edges({test.TopSideEdge()}), test.Top(), L"2 mm",
                                            L"V", false, false)};
}

Built AngleChamfer(const KindChecksTest& test) {
  return {test.Features(L"ChamferFeatures")(L"AddDistanceAndAngleChamfer",
                                            test.Edges({test.TopSideEdge()}), test.Top(), L"2 mm",
                                            L"V", false, false)};
}

// A thread over the lower part of a cylinder of radius 0.5 from z = 0 to z = 2.
Built ThreadOf(const KindChecksTest& test, const wchar_t* length) {
  RDxBody* cylinder = AddSolid(test.Document(), MIxMakeCylinder({{10, 0, 0}, {0, 0, 1}}, 0.5, 2));
  MIxFACE side;
  for (const MIxFACE& face : PartsOf<MIxFACE>(cylinder)) {
    if (face.RoundSurface()) {
      side = face;
    }
  }
  MIxEDGE bottom;
  for (const MIxEDGE& edge : side.Related<MIxEDGE>()) {
    if (edge.Center() && std::abs(edge.Center()->z) < 1e-9) {
      bottom = edge;
    }
  }
  const Late threads = test.Features(L"ThreadFeatures");
  const Late info = threads(L"CreateThreadInfoFromTable", false, false, L"M", L"M10x1.5", L"6g");
  return {threads(L"Add", Late(ObjectOf<IDispatch>(test.Document(), side).p), test.Edge(bottom),
                  info, true, false, length, CComVariant::Missing())};
}

Built Thread(const KindChecksTest& test) {
  return ThreadOf(test, L"V");
}

Built ThreadOfFiveMillimetres(const KindChecksTest& test) {
  return ThreadOf(test, L"5 mm");
}

Late ThreadLength(const Late& thread) {
  return thread(L"ThreadLength");
}

Late ThreadOffset(const Late& thread) {
  return thread(L"ThreadOffset");
}

Built RaisedEmboss(const KindChecksTest& test) {
  return {test.Features(L"EmbossFeatures")(L"AddKind1", test.CircleProfile(), L"V",
                                           LONG{kDefaultExtentDirection}, 0.0, test.Top())};
}

Built SunkEmboss(const KindChecksTest& test) {
  return {test.Features(L"EmbossFeatures")(L"AddKind2", test.CircleProfile(), L"V",
                                           LONG{kDefaultExtentDirection}, 0.0, test.Top())};
}

Built PlaneEmboss(const KindChecksTest& test) {
  return {test.Features(L"EmbossFeatures")(L"AddKind3", test.CircleProfile(), L"V",
                                           LONG{kDefaultExtentDirection}, 0.0)};
}

// Changed to a raised emboss of depth V.
Built ChangedEmboss(const KindChecksTest& test) {
  const Late emboss = test.Features(L"EmbossFeatures")(L"AddKind3", test.CircleProfile(), L"2 mm",
                                                       LONG{kDefaultExtentDirection}, 0.0);
  return {emboss,
          emboss(L"ChangeToKind1", L"V", LONG{kDefaultExtentDirection}, test.Top()).Result()};
}

Built EmbossOfGoneCircle(const KindChecksTest& test) {
  const Late circle = test.Circle();
  return {test.Features(L"EmbossFeatures")(L"AddKind1", test.CircleProfile(), L"2 mm",
                                           LONG{kDefaultExtentDirection}, 0.0, test.Top()),
          [circle] { return circle(L"Delete").Result(); }};
}

Late CoilOf(const KindChecksTest& test, const wchar_t* method, const wchar_t* first,
            const wchar_t* second) {
  return test.Features(L"CoilFeatures")(method, test.CircleProfile(),
                                        test.Part()(L"WorkAxes")(L"Item", 3), first, second,
                                        LONG{kNewBodyOperation}, false, false);
}

Built CoilPitch(const KindChecksTest& test) {
  return {CoilOf(test, L"AddCoil1", L"V", L"3")};
}
Built CoilRevolutions(const KindChecksTest& test) {
  return {CoilOf(test, L"AddCoil2", L"V", L"3 cm")};
}
Built CoilRevolutionsAtAPitch(const KindChecksTest& test) {
  return {CoilOf(test, L"AddCoil1", L"5 mm", L"V")};
}
Built CoilHeight(const KindChecksTest& test) {
  return {CoilOf(test, L"AddCoil3", L"5 mm", L"V")};
}
Built SpiralPitch(const KindChecksTest& test) {
  return {CoilOf(test, L"AddSpiralCoil", L"V", L"3")};
}

// A 2 by 2 square from x = 10 turned about the Y axis.
Late RevolutionSketch(const KindChecksTest& test) {
  const Late sketch = test.FloorSketch();
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", test.Point2(10, 0), test.Point2(12, 2));
  return sketch;
}

Built Revolution(const KindChecksTest& test) {
  const Late sketch = RevolutionSketch(test);
  return {test.Features(L"RevolveFeatures")(
      L"AddByAngle", sketch(L"Profiles")(L"AddRegionProfile"), test.Part()(L"WorkAxes")(L"Item", 2),
      L"V", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})};
}

Built RevolutionWithAngle(const KindChecksTest& test) {
  const Late sketch = RevolutionSketch(test);
  return {
      test.Features(L"RevolveFeatures")(L"AddWithAngle", sketch(L"Profiles")(L"AddRegionProfile"),
                                        test.Part()(L"WorkAxes")(L"Item", 2), L"V",
                                        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})};
}

// Made of 90 deg, then given the angle V.
Built RevolutionExtentSet(const KindChecksTest& test) {
  const Late sketch = RevolutionSketch(test);
  const Late revolution = test.Features(L"RevolveFeatures")(
      L"AddByAngle", sketch(L"Profiles")(L"AddRegionProfile"), test.Part()(L"WorkAxes")(L"Item", 2),
      L"90 deg", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  return {revolution, revolution(L"SetAngleExtent", L"V", LONG{kDefaultExtentDirection}).Result()};
}

// A patch over a 2 by 2 square, its four lines or its profile, the first line of which goes.
Built PatchOfBrokenSquare(const KindChecksTest& test, bool asProfile) {
  const Late sketch = test.FloorSketch();
  const Late lines = sketch(L"SketchLines");
  lines(L"AddAsTwoPointRectangle", test.Point2(10, 0), test.Point2(12, 2));
  const Late square = asProfile ? sketch(L"Profiles")(L"AddRegionProfile")
                                : test.Collection({lines(L"Item", 1), lines(L"Item", 2),
                                                   lines(L"Item", 3), lines(L"Item", 4)});
  const Late patches = test.Features(L"BoundaryPatchFeatures");
  const Late definition = patches(L"CreateBoundaryPatchDefinition");
  definition(L"GetLoops")(L"Add", square);
  const Late line = lines(L"Item", 1);
  return {patches(L"Add", definition), [line] { return line(L"Delete").Result(); }};
}

Built PatchOfBrokenLines(const KindChecksTest& test) {
  return PatchOfBrokenSquare(test, false);
}

Built PatchOfBrokenProfile(const KindChecksTest& test) {
  return PatchOfBrokenSquare(test, true);
}

// A block cut by a cube that lies apart from it, then the cube's feature deleted.
Built CombineOfGoneTool(const KindChecksTest& test) {
  const Late block = test.AddPrism(10, 0, 12, 1);
  const Late cube = test.AddPrism(20, 0, 21, 1);
  const Late combine = test.Features(L"CombineFeatures")(
      L"Add", block(L"SurfaceBodies")(L"Item", 1),
      test.Collection({cube(L"SurfaceBodies")(L"Item", 1)}), LONG{kCutOperation}, true);
  return {combine,
          [cube] { return cube(L"ApplyThreeFlagOperation", false, false, false).Result(); }};
}

// Ruled from the edge where the top meets the side, along the top.
Built RuledSurface(const KindChecksTest& test) {
  const Late surfaces = test.Features(L"RuledSurfaceFeatures");
  const Late pairs = surfaces(L"CreateEdgeFacePairs");
  pairs(L"Add", test.TopSideEdge(), test.Top());
  return {surfaces(L"Add", surfaces(L"CreateDefinition", LONG{kFirstFaceRuledSurfaceType}, pairs,
                                    L"V", CComVariant(DISP_E_PARAMNOTFOUND, VT_ERROR)))};
}

// A new solid V high of the circle on the block's top.
Built Extrusion(const KindChecksTest& test) {
  return {test.Extrusions()(L"AddByDistance", test.CircleProfile(), L"V",
                            LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})};
}

// Through the block from a sketch point on its top, V wide.
Built Hole(const KindChecksTest& test) {
  const Late point = test.TopSketch()(L"SketchPoints")(L"Add", test.Point2(1, 1));
  return {test.Features(L"HoleFeatures")(L"AddThroughAllHole1", test.Collection({point}), L"V",
                                         LONG{kDefaultExtentDirection})};
}

// 5 mm wide and V deep, from a sketch point on the block's top.
Built DistanceHole(const KindChecksTest& test) {
  const Late point = test.TopSketch()(L"SketchPoints")(L"Add", test.Point2(1, 1));
  return {test.Features(L"HoleFeatures")(L"AddDistanceHoleFlag1", test.Collection({point}), L"5 mm",
                                         L"V", LONG{kDefaultExtentDirection}, true)};
}

// A 5 mm hole through the block, then counterbored 8 mm wide and V deep.
Built CounterboredHole(const KindChecksTest& test) {
  const Late point = test.TopSketch()(L"SketchPoints")(L"Add", test.Point2(1, 1));
  const Late hole = test.Features(L"HoleFeatures")(L"AddThroughAllHole1", test.Collection({point}),
                                                   L"5 mm", LONG{kDefaultExtentDirection});
  return {hole, hole(L"SetCounterbore", L"8 mm", L"V").Result()};
}

Built Slot(const KindChecksTest& test) {
  const Late point = test.TopSketch()(L"SketchPoints")(L"Add", test.Point2(1, 1));
  const Late slots = test.Features(L"SlotFeatures");
  const CComVariant missing = CComVariant::Missing();
  const Late placement = slots(L"CreateSketchSlotPlacementDefinition", test.Collection({point}),
                               missing, missing, missing, missing);
  return {slots(L"Add", slots(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet2}, L"V",
                              L"20 mm", missing, missing))};
}

// Along a line on the block's top, V thick and 5 mm high.
Built Rib(const KindChecksTest& test) {
  const Late line =
      test.TopSketch()(L"SketchLines")(L"AddByTwoPoints", test.Point2(0, 1), test.Point2(4, 1));
  const Late ribs = test.Features(L"RibFeatures");
  const Late definition = ribs(L"CreateRibDefinition", test.Collection({line}), false, true, L"V");
  // Its definition is where a thickness is typed.
  if (FAILED(definition.Result())) {
    return {definition};
  }
  definition.Put(L"Body", test.Body());
  definition(L"SetFiniteExtent", L"5 mm");
  return {ribs(L"Add", definition)};
}

// The extrusion of the circle on the block's top, copied V times round the Z axis, or twice
// along X and Y, V apart along X.
Built CircularCount(const KindChecksTest& test) {
  const Late pin = test.Extrusions()(L"AddByDistance", test.CircleProfile(), L"1 cm",
                                     LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  return {test.Features(L"CircularPatternFeatures")(
      L"Add", test.Collection({pin}), test.Part()(L"WorkAxes")(L"Item", 3), VARIANT_TRUE, L"V",
      L"360 deg", VARIANT_TRUE, LONG{kIdenticalPatternCreation})};
}

Built RectangularSpacing(const KindChecksTest& test) {
  const Late pin = test.Extrusions()(L"AddByDistance", test.CircleProfile(), L"1 cm",
                                     LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late axes = test.Part()(L"WorkAxes");
  return {test.Features(L"RectangularPatternFeatures")(
      L"Add", test.Collection({pin}), axes(L"Item", 1), VARIANT_TRUE, LONG{2}, L"V",
      LONG{kDefaultRectangularPatternSpacing}, CComVariant(),
      CComVariant(axes(L"Item", 2).Object()), VARIANT_TRUE, LONG{2}, L"3 cm",
      LONG{kDefaultRectangularPatternSpacing}, CComVariant(), LONG{kIdenticalPatternCreation},
      LONG{kIdenticalPatternOrientation})};
}

// A core and cavity of two blocks by a sheet, of a tolerance of its own; the second block's
// feature may go.
Built CoreCavity(const KindChecksTest& test) {
  test.AddSheet();
  const auto body = [](const Late& feature) { return feature(L"SurfaceBodies")(L"Item", 1); };
  const Late first = test.AddPrism(10, 0, 12, 1);
  const Late second = test.AddPrism(20, 0, 21, 1);
  const Late cavities = test.Features(L"CoreCavityFeatures");
  return {cavities(L"Add", cavities(L"CreateCoreCavityDefinition", body(first), body(second),
                                    test.Collection({test.Part()(L"WorkSurfaces")(L"Item", 1)}),
                                    Late(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p))),
          [second] { return second(L"ApplyThreeFlagOperation", false, false, false).Result(); }};
}

// A block of its own, as a new body, and a feature that takes that body; the block's feature may
// go.
Built OfGoneBlock(const KindChecksTest& test, const std::function<Late(const Late&)>& make) {
  const Late block = test.AddPrism(10, 0, 12, 1);
  return {make(block(L"SurfaceBodies")(L"Item", 1)),
          [block] { return block(L"ApplyThreeFlagOperation", false, false, false).Result(); }};
}

// Dragged 2 cm along Y.
Built MoveOfGoneBlock(const KindChecksTest& test) {
  return OfGoneBlock(test, [&](const Late& body) {
    const Late moves = test.Features(L"MoveFeatures");
    const Late definition = moves(L"CreateMoveDefinition", test.Collection({body}));
    definition(L"AddFreeDragMoveOperation", 0.0, L"20 mm", 0.0);
    return moves(L"Add", definition);
  });
}

Built MidSurfaceOfGoneBlock(const KindChecksTest& test) {
  return OfGoneBlock(test, [&](const Late& body) {
    return test.Features(L"MidSurfaceFeatures")(L"Add", LONG{0}, test.Collection({body}));
  });
}

Late OnlyParameter(const Late& feature) {
  const Late parameters = feature(L"Parameters");
  EXPECT_EQ(parameters(L"Count").Integer(), 1);
  return parameters(L"Item", 1);
}

// The second of its parameters: a tolerance, after the value that sizes it.
Late SecondParameter(const Late& feature) {
  return feature(L"Parameters")(L"Item", 2);
}

// Two sheets, each the output of a feature, knit together.
Built Knit(const KindChecksTest& test) {
  test.AddSheet();
  test.AddSheet();
  const Late surfaces = test.Part()(L"WorkSurfaces");
  return {test.Features(L"KnitFeatures")(
      L"Add", test.Collection({surfaces(L"Item", 1), surfaces(L"Item", 2)}))};
}

Built ShellOfTwoMillimetres(const KindChecksTest& test) {
  const Late shells = test.Features(L"ShellFeatures");
  return {shells(L"Add", shells(L"CreateDefinition", test.Faces({test.Top()}), L"2 mm",
                                LONG{kInsideShellDirection}))};
}

Built ThickenOfTwoMillimetres(const KindChecksTest& test) {
  return {test.Features(L"ThickenFeatures")(L"Add", test.Collection({test.Top()}), L"2 mm",
                                            LONG{kDefaultExtentDirection}, LONG{kJoinOperation},
                                            false, false)};
}

// An offset of the block's side by 2 mm.
Built FaceOffset(const KindChecksTest& test) {
  const Late offsets = test.Features(L"FaceOffsetFeatures");
  return {offsets(L"Add", 0,
                  offsets(L"CreateDefinition", test.Faces({test.Side()}), L"2 mm", false, true,
                          true, 0.1, LONG{kOffsetApproximationType2}))};
}

// A circle of radius 1 at (0, 8) swept along a line of the YZ plane, the line of which goes.
Built SweepOfGoneLine(const KindChecksTest& test) {
  const Late planes = test.Part()(L"WorkPlanes");
  const Late circleSketch = test.Part()(L"Sketches")(L"Add", planes(L"Item", 3));
  circleSketch(L"SketchCircles")(L"AddByCenterRadius", test.Point2(0, 8), 1.0);
  const Late lineSketch = test.Part()(L"Sketches")(L"Add", planes(L"Item", 1));
  const Late line =
      lineSketch(L"SketchLines")(L"AddByTwoPoints", test.Point2(0, 0), test.Point2(0, 6));
  const Late sweeps = test.Features(L"SweepFeatures");
  return {sweeps(L"Add", circleSketch(L"Profiles")(L"AddRegionProfile"),
                 sweeps(L"CreatePath", line), LONG{kNewBodyOperation}),
          [line] { return line(L"Delete").Result(); }};
}

// Two squares 5 apart lofted along a rail, a line of the lower square of which goes.
// A 2 by 2 square on the XY plane and on a plane `offset` above it.
struct LoftSquares {
  Late bottom;
  Late top;
};

LoftSquares SquaresApart(const KindChecksTest& test, const CComVariant& offset) {
  const Late planes = test.Part()(L"WorkPlanes");
  const auto squareOn = [&](const Late& plane) {
    const Late sketch = test.Part()(L"Sketches")(L"Add", plane);
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", test.Point2(20, 0), test.Point2(22, 2));
    return sketch;
  };
  return {squareOn(planes(L"Item", 3)),
          squareOn(planes(L"AddByPlaneAndOffset", planes(L"Item", 3), offset))};
}

Late LoftOf(const KindChecksTest& test, const Late& first, const Late& second) {
  const Late lofts = test.Features(L"LoftFeatures");
  return lofts(L"AddByDefinition", lofts(L"CreateLoftDefinition", test.Collection({first, second}),
                                         LONG{kNewBodyOperation}));
}

Built LoftOfBrokenSquare(const KindChecksTest& test) {
  const LoftSquares squares = SquaresApart(test, 5.0);
  const Late line = squares.bottom(L"SketchLines")(L"Item", 1);
  return {LoftOf(test, squares.bottom(L"Profiles")(L"AddRegionProfile"),
                 squares.top(L"Profiles")(L"AddRegionProfile")),
          [line] { return line(L"Delete").Result(); }};
}

// Between squares V apart.
Built LoftOfSquaresApart(const KindChecksTest& test) {
  const LoftSquares squares = SquaresApart(test, CComVariant(L"V"));
  return {LoftOf(test, squares.bottom(L"Profiles")(L"AddRegionProfile"),
                 squares.top(L"Profiles")(L"AddRegionProfile"))};
}

// The edge where the top meets the side rounded, of radius V.
Built Fillet(const KindChecksTest& test) {
  const Late fillets = test.Features(L"FilletFeatures");
  const Late definition = fillets(L"CreateDefinition");
  definition(L"AppendConstantEdgeSet", test.Edges({test.TopSideEdge()}), L"V");
  return {fillets(L"AddFromDefinition", definition, false, false, false, false, false)};
}

// A block over x from 1 to 3 mirrored about the plane x = V.
Built Mirror(const KindChecksTest& test) {
  const Late block = test.AddPrism(1, 10, 3, 11);
  const Late planes = test.Part()(L"WorkPlanes");
  const Late plane = planes(L"AddByPlaneAndOffset", planes(L"Item", 1), L"V");
  return {test.Features(L"MirrorFeatures")(L"Add", test.Collection({block}), plane, VARIANT_FALSE,
                                           LONG{kIdenticalPatternCreation})};
}

// A pin of radius 0.5 at (25, 0) copied onto two points of a sketch; the pin's feature may go.
Built SketchDrivenOfGonePin(const KindChecksTest& test) {
  const Late pinSketch = test.FloorSketch();
  pinSketch(L"SketchCircles")(L"AddByCenterRadius", test.Point2(25, 0), 0.5);
  const Late pin =
      test.Extrusions()(L"AddByDistance", pinSketch(L"Profiles")(L"AddRegionProfile"), L"1 cm",
                        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late points = test.FloorSketch();
  points(L"SketchPoints")(L"Add", test.Point2(25, 0));
  points(L"SketchPoints")(L"Add", test.Point2(25, 3));
  const Late patterns = test.Features(L"SketchDrivenPatternFeatures");
  return {patterns(L"Add", patterns(L"CreateDefinition", test.Collection({pin}), points,
                                    CComVariant(), CComVariant())),
          [pin] { return pin(L"ApplyThreeFlagOperation", false, false, false).Result(); }};
}

KindRow Row(const char* kind, const char* road, Built (*build)(const KindChecksTest&),
            const wchar_t* unit, const wchar_t* healthy, std::vector<const wchar_t*> refused) {
  return {kind, road, build, unit, healthy, std::move(refused)};
}

// A row whose value is typed into another feature, which refuses it; this one is then at `health`.
KindRow OfWhatItStandsOn(KindRow row, LONG health) {
  row.health = health;
  row.typedHere = false;
  return row;
}

// A row whose refused values go to the feature's own parameter.
KindRow OnOwnParameter(const char* kind, const char* road, Built (*build)(const KindChecksTest&),
                       std::vector<const wchar_t*> refused, Late (*parameter)(const Late&)) {
  KindRow row = Row(kind, road, build, nullptr, nullptr, std::move(refused));
  row.typedHere = false;
  row.ownParameter = parameter;
  return row;
}

// A row of a kind that answers a refused value typed in other than with E_INVALIDARG.
KindRow AnsweringWhenTyped(KindRow row, HRESULT answer) {
  row.typedAnswer = answer;
  return row;
}

// A row whose feature is measured while it is well.
KindRow Measured(KindRow row) {
  row.measured = true;
  return row;
}

const KindRow kRows[] = {
    Row("ShellFeature", "its thickness", Shell, L"mm", L"2 mm",
        {L"0 mm", L"-1 mm", L"1e-9 mm", L"1e200 cm"}),
    OfWhatItStandsOn(Row("CircularPatternFeature", "the thickness of the shell it copies",
                         ShellPattern, L"mm", L"2 mm", {L"0 mm", L"-1 mm"}),
                     kComatoseHealth),
    Row("ThickenFeature", "its distance", Thicken, L"mm", L"2 mm",
        {L"0 mm", L"-1 cm", L"1e-9 mm", L"1e200 cm"}),
    Row("ChamferFeature", "its distance", DistanceChamfer, L"mm", L"2 mm",
        {L"0 mm", L"-1 mm", L"1e-9 mm", L"1e200 cm"}),
    Row("ChamferFeature", "its second distance", TwoDistancesChamfer, L"mm", L"2 mm",
        {L"0 mm", L"-1 mm"}),
    Row("ChamferFeature", "its angle", AngleChamfer, L"deg", L"45 deg",
        {L"0 deg", L"-10 deg", L"180 deg"}),
    Row("ThreadFeature", "its length", Thread, L"mm", L"5 mm",
        {L"0 mm", L"-1 mm", L"25 mm", L"1e-9 mm"}),
    OnOwnParameter("ThreadFeature", "its ThreadLength parameter", ThreadOfFiveMillimetres,
                   {L"0 mm", L"-1 mm", L"25 mm"}, ThreadLength),
    OnOwnParameter("ThreadFeature", "its ThreadOffset parameter", ThreadOfFiveMillimetres,
                   {L"-1 mm", L"16 mm"}, ThreadOffset),
    Row("EmbossFeature", "the depth of a raised one", RaisedEmboss, L"mm", L"2 mm",
        {L"0 mm", L"-1 mm", L"1e-9 mm", L"1e200 cm"}),
    Row("EmbossFeature", "the depth of a sunk one", SunkEmboss, L"mm", L"2 mm",
        {L"0 mm", L"-1 mm"}),
    Row("EmbossFeature", "the depth of one from its sketch's plane", PlaneEmboss, L"mm", L"2 mm",
        {L"0 mm", L"-1 mm"}),
    Row("EmbossFeature", "the depth it is changed to", ChangedEmboss, L"mm", L"2 mm",
        {L"0 mm", L"-1 mm"}),
    Row("EmbossFeature", "its only circle deleted", EmbossOfGoneCircle, nullptr, nullptr, {}),
    Row("CoilFeature", "its pitch", CoilPitch, L"mm", L"5 mm",
        {L"0 mm", L"-1 mm", L"1e-9 mm", L"1e200 cm"}),
    Row("CoilFeature", "its revolutions", CoilRevolutions, L"ul", L"3", {L"0", L"-1", L"1e308"}),
    Row("CoilFeature", "its revolutions at a pitch", CoilRevolutionsAtAPitch, L"ul", L"3",
        {L"1e308"}),
    Row("CoilFeature", "its height", CoilHeight, L"mm", L"3 cm", {L"0 mm", L"-1 mm", L"1e-9 mm"}),
    Row("CoilFeature", "the pitch of a spiral", SpiralPitch, L"mm", L"5 mm", {L"0 mm", L"-1 mm"}),
    Measured(
        Row("RevolveFeature", "its angle", Revolution, L"rad", L"1 rad", {L"0 rad", L"-1 rad"})),
    Row("RevolveFeature", "its angle, added with it", RevolutionWithAngle, L"rad", L"1 rad",
        {L"-1 rad"}),
    Row("RevolveFeature", "the angle its extent is set to", RevolutionExtentSet, L"rad", L"1 rad",
        {L"0 rad", L"-1 rad"}),
    Row("BoundaryPatchFeature", "a line of its square deleted", PatchOfBrokenLines, nullptr,
        nullptr, {}),
    Row("BoundaryPatchFeature", "a line of its square's profile deleted", PatchOfBrokenProfile,
        nullptr, nullptr, {}),
    Measured(
        Row("CombineFeature", "its only tool deleted", CombineOfGoneTool, nullptr, nullptr, {})),
    // What the reader passes and the modeler refuses fails E_FAIL, as the creator's refusals do.
    AnsweringWhenTyped(Row("RuledSurfaceFeature", "its distance", RuledSurface, L"mm", L"1 cm",
                           {L"0 mm", L"-1 mm", L"1e-9 mm", L"1e200 cm"}),
                       E_FAIL),
    Measured(Row("ExtrudeFeature", "its distance", Extrusion, L"mm", L"1 cm",
                 {L"0 mm", L"-1 mm", L"1e-9 mm", L"1e200 cm"})),
    Row("HoleFeature", "its diameter", Hole, L"mm", L"5 mm",
        {L"0 mm", L"-1 mm", L"10 cm", L"1e-10 cm"}),
    Row("HoleFeature", "its depth", DistanceHole, L"mm", L"5 mm", {L"1e-9 cm"}),
    Row("HoleFeature", "its counterbore's depth", CounterboredHole, L"mm", L"2 mm", {L"1e-9 cm"}),
    Row("SlotFeature", "its width", Slot, L"mm", L"5 mm", {L"0 mm", L"1e-9 mm"}),
    Row("RibFeature", "its thickness", Rib, L"mm", L"2 mm",
        {L"0 mm", L"-2 mm", L"1e-9 mm", L"1e200 cm"}),
    Row("CircularPatternFeature", "its count", CircularCount, L"ul", L"4", {L"0", L"-3"}),
    Row("RectangularPatternFeature", "its spacing", RectangularSpacing, L"mm", L"2 cm",
        {L"0 mm", L"1e-9 mm", L"1e200 cm"}),
    OnOwnParameter("CoreCavityFeature", "its tolerance", CoreCavity, {L"0", L"-1"}, OnlyParameter),
    Row("CoreCavityFeature", "its second body deleted", CoreCavity, nullptr, nullptr, {}),
    Measured(Row("SweepFeature", "its path's line deleted", SweepOfGoneLine, nullptr, nullptr, {})),
    AnsweringWhenTyped(
        Row("FilletFeature", "its radius", Fillet, L"mm", L"2 mm", {L"0 mm", L"-2 mm"}), E_FAIL),
    Measured(Row("MirrorFeature", "its plane through the middle of its block", Mirror, L"mm",
                 L"50 mm", {L"20 mm"})),
    Row("SketchDrivenPatternFeature", "what it copies deleted", SketchDrivenOfGonePin, nullptr,
        nullptr, {}),
    Row("LoftFeature", "a line of a section deleted", LoftOfBrokenSquare, nullptr, nullptr, {}),
    Row("LoftFeature", "the distance between its sections", LoftOfSquaresApart, L"mm", L"5 cm",
        {L"0 mm", L"1e-9 mm"}),
    Row("MoveFeature", "the only body it moves deleted", MoveOfGoneBlock, nullptr, nullptr, {}),
    Row("MidSurfaceFeature", "the only body it is the middle of deleted", MidSurfaceOfGoneBlock,
        nullptr, nullptr, {}),
    OnOwnParameter("KnitFeature", "its tolerance", Knit, {L"-1 mm"}, OnlyParameter),
    OnOwnParameter("FaceOffsetFeature", "its tolerance", FaceOffset, {L"-1 mm", L"2 cm"},
                   SecondParameter),
    OnOwnParameter("ShellFeature", "its tolerance", ShellOfTwoMillimetres, {L"-1", L"101"},
                   SecondParameter),
    OnOwnParameter("ThickenFeature", "its tolerance", ThickenOfTwoMillimetres, {L"-1", L"101"},
                   SecondParameter),
};

TEST_P(KindChecksTest, WhatTheCheckRefusesIsRefusedWhenTypedAndMakesItUnwellWhenItComes) {
  const KindRow& row = GetParam();
  if (row.unit) {
    ASSERT_OK(
        Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"V", row.healthy, row.unit)
            .Result());
  }
  const bool typed = row.unit && row.typedHere;
  for (const wchar_t* value : typed ? row.refused : std::vector<const wchar_t*>()) {
    SCOPED_TRACE("typed " + Narrow(value));
    ASSERT_OK(V().Put(L"Expression", value));
    const Built refused = row.build(*this);
    const HRESULT answer = refused.answer;
    EXPECT_TRUE(answer == E_INVALIDARG || answer == row.typedAnswer) << std::hex << answer;
    if (FAILED(refused.feature.Result())) {
      const std::wstring& description = refused.feature.Description();
      EXPECT_NE(description.find(L"failed: "), std::wstring::npos) << Narrow(description);
      EXPECT_FALSE(description.ends_with(L"an argument is not valid")) << Narrow(description);
    }
    ASSERT_OK(V().Put(L"Expression", row.healthy));
  }
  const Built built = row.build(*this);
  ASSERT_OK(built.answer);
  ASSERT_TRUE(built.feature.Object());
  const auto health = [&] { return built.feature(L"HealthStatus").Integer(); };
  ASSERT_EQ(health(), kUpToDateHealth);
  const auto volume = [&] { return Mass()(L"Volume"); };
  const double before = row.measured ? volume().Number() : 0;
  if (row.measured) {
    ASSERT_OK(volume().Result());
  }
  const auto expectUnwellAndUndone = [&](HRESULT spoiled) {
    ASSERT_OK(spoiled);
    EXPECT_EQ(health(), row.health);
    if (row.measured) {
      EXPECT_TRUE(FAILED(volume().Result()));
    }
    ASSERT_OK(Undo());
    EXPECT_EQ(health(), kUpToDateHealth);
    if (row.measured) {
      EXPECT_NEAR(volume().Number(), before, 1e-9);
    }
  };
  if (!row.ownParameter && built.takeAway) {
    expectUnwellAndUndone(built.takeAway());
  }
  const Late parameter = row.ownParameter ? row.ownParameter(built.feature) : V();
  for (const wchar_t* value : row.refused) {
    SCOPED_TRACE("brought " + Narrow(value));
    expectUnwellAndUndone(parameter.Put(L"Expression", value));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindChecksTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<KindRow>& info) {
                           return std::string(info.param.kind) + "_" + std::to_string(info.index);
                         });

class KindChecksTypedTest : public KindChecksTest {};

// A value that is typed as nothing is read as 0, and refused as 0 is.
TEST_F(KindChecksTypedTest, NothingTypedIsReadAsZeroAndRefused) {
  const Late embosses = Features(L"EmbossFeatures");
  const Late coils = Features(L"CoilFeatures");
  const Late axis = Part()(L"WorkAxes")(L"Item", 3);
  const LONG direction = kDefaultExtentDirection;
  const struct {
    const char* what;
    std::function<Late()> add;
  } forms[] = {
      {"a raised emboss",
       [&] { return embosses(L"AddKind1", CircleProfile(), L"", direction, 0.0, Top()); }},
      {"an emboss from its sketch's plane",
       [&] { return embosses(L"AddKind3", CircleProfile(), L"", direction, 0.0); }},
      {"a coil's pitch as a text",
       [&] {
         return coils(L"AddCoil1", CircleProfile(), axis, L"", L"3", LONG{kNewBodyOperation}, false,
                      false);
       }},
      {"a coil's pitch as Empty",
       [&] {
         return coils(L"AddCoil1", CircleProfile(), axis, CComVariant(), L"3",
                      LONG{kNewBodyOperation}, false, false);
       }},
  };
  for (const auto& form : forms) {
    SCOPED_TRACE(form.what);
    EXPECT_HR(form.add().Result(), E_INVALIDARG);
  }
  EXPECT_EQ(features_(L"Count").Integer(), 0);
  const Late emboss = embosses(L"AddKind3", CircleProfile(), L"2 mm", direction, 0.0);
  EXPECT_HR(emboss(L"ChangeToKind1", L"", direction, Top()).Result(), E_INVALIDARG);
  EXPECT_EQ(emboss(L"EmbossType").Integer(), kSketchPlaneEmboss);
}

// A length beyond the sizes that a measure holds is refused for that reason, whether it comes as a
// number in cm or as a text in any unit; the unit's factor loses no finite value on the way.
TEST_F(KindChecksTypedTest, OneBoundOnLengthsByEveryRoad) {
  const CComVariant lengths[] = {CComVariant(1e306), CComVariant(L"1e307 mm"),
                                 CComVariant(L"1e306 cm"), CComVariant(L"1e-9 mm")};
  for (const CComVariant& length : lengths) {
    const Late extrusion = Extrusions()(L"AddByDistance", CircleProfile(), length,
                                        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
    EXPECT_HR(extrusion.Result(), E_INVALIDARG);
    EXPECT_NE(extrusion.Description().find(
                  L"is not 0 and not of a size that can be measured (1e-06 cm to 1e+30 cm)"),
              std::wstring::npos)
        << Narrow(extrusion.Description());
  }
  EXPECT_EQ(features_(L"Count").Integer(), 0);
  const Late distant =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Far", L"1e307 mm", L"mm");
  ASSERT_OK(distant.Result());
  EXPECT_NEAR(distant(L"Value").Number(), 1e306, 1e291);
}

// Sections in one plane bound nothing between them, one profile taken twice among them.
TEST_F(KindChecksTypedTest, LoftOfSectionsInOnePlaneIsRefused) {
  const LoftSquares squares = SquaresApart(*this, 0.0);
  const Late square = squares.bottom(L"Profiles")(L"AddRegionProfile");
  const wchar_t* const reason =
      L"LoftFeatures.AddByDefinition failed: nothing can be made of Loft1: two sections after one "
      L"another lie in one plane";
  ExpectRefusals({
      {"two planes in one",
       [&] { return LoftOf(*this, square, squares.top(L"Profiles")(L"AddRegionProfile")); },
       E_INVALIDARG, reason},
      {"one profile twice", [&] { return LoftOf(*this, square, square); }, E_INVALIDARG, reason},
  });
  EXPECT_EQ(features_(L"Count").Integer(), 0);
}

// Kinds whose check refuses no value that a parameter can bring, and why. An input that goes
// makes them sick, as it makes every feature.
struct KindWithoutRoad {
  const char* kind;
  const char* reason;
};

const KindWithoutRoad kWithoutRoad[] = {
    {"PmClientFeature", "a group of other features, which judge their own values"},
    {"DirectEditFeature", "a group of operations, each a feature of its own kind"},
    {"PmFinishFeature", "its values are texts that any parameter's value prints"},
    {"BaseFeature", "a shape that a client gave, with no values or inputs"},
    {"DecalFeature", "an image on faces, with no value that a parameter drives"},
    {"ExtendFeature", "an extension of edges whose values its setters take whatever they are"},
    {"SkaldFreeformFeature", "a freeform shape of its own points, driven by no parameter"},
    {"SplitFeature", "its tool and faces only, with no value that a parameter drives"},
    {"SculptFeature", "its surfaces only, with no value that a parameter drives"},
    {"TrimFeature", "its cutting tool and faces only, with no value that a parameter drives"},
    {"FaceDraftFeature", "its angles take any value that its setters take"},
    {"MoveFaceFeature", "its distance takes any value, 0 included"},
    {"DeleteFaceFeature", "its faces only, with no value that a parameter drives"},
    {"ReplaceFaceFeature", "its faces only, with no value that a parameter drives"},
    {"BossFeature", "kept for the client, with no value that this host drives"},
    {"GrillFeature", "kept for the client, with no value that this host drives"},
    {"LipFeature", "kept for the client, with no value that this host drives"},
    {"RestFeature", "kept for the client, with no value that this host drives"},
    {"RuleFilletFeature", "kept for the client, with no value that this host drives"},
    {"SnapFitFeature", "kept for the client, with no value that this host drives"},
    {"BendPartFeature", "its radius, angle and arc length take any value its setters take"},
    {"FreeformFeature", "a freeform body of its own, driven by no parameter"},
    {"UnwrapFeature", "its faces only, with no value that a parameter drives"},
    {"MarkFeature", "its texts and sketch, with no value that a parameter drives"},
    {"qStamp", "its parameters are the inputs of its template, which judges none of them"},
    {"SimplifyFeature", "its bodies only, with no value that a parameter drives"},
    {"ReferenceFeature", "a feature of a derived part, as its source has it"},
    {"UnfoldFeature", "its face that stays, its bends and sketches, with no value to drive"},
    {"RefoldFeature", "its face that stays, its bends and sketches, with no value to drive"},
    {"ContourRollFeature", "read only: clients cannot make one, and it has no value of its own"},
    {"CosmeticBendFeature", "read only: clients cannot make one, and it has no value of its own"},
};

// The classes that the table of kinds names, as the rows do: without the library's prefix.
std::set<std::string> KindsOfTheTable() {
  namespace fs = std::filesystem;
  const fs::path table = fs::path("src") / "features" / "hub" / "feature_kinds.cpp";
  fs::path folder = fs::current_path();
  while (!fs::exists(folder / table) && folder.has_parent_path() &&
         folder != folder.parent_path()) {
    folder = folder.parent_path();
  }
  std::ifstream in(folder / table);
  std::stringstream text;
  text << in.rdbuf();
  // Without its comments, which show how a row is written.
  const std::string source = std::regex_replace(text.str(), std::regex("//[^\n]*"), "");
  const std::regex named(R"((?:kKind<|KxMakeFeatureOf<)CKx(\w+))");
  std::set<std::string> kinds;
  for (auto match = std::sregex_iterator(source.begin(), source.end(), named);
       match != std::sregex_iterator(); ++match) {
    kinds.insert((*match)[1].str());
  }
  return kinds;
}

TEST(KindChecksCompleteness, EveryKindOfTheTableHasARowOrSaysWhyItNeedsNone) {
  const std::set<std::string> kinds = KindsOfTheTable();
  ASSERT_GT(kinds.size(), 50u) << "the table of kinds is read from the source tree; run the "
                                  "tests from within it";
  std::set<std::string> answered;
  for (const KindRow& row : kRows) {
    answered.insert(row.kind);
  }
  answered.merge(SheetMetalKindsOfTheRows());
  for (const KindWithoutRoad& kind : kWithoutRoad) {
    answered.insert(kind.kind);
  }
  for (const std::string& kind : kinds) {
    EXPECT_TRUE(answered.contains(kind)) << kind << " has no row and no reason to need none";
  }
  for (const std::string& kind : answered) {
    EXPECT_TRUE(kinds.contains(kind)) << kind << " is no kind of the table";
  }
}

}  // namespace
