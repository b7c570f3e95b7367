// A made feature's own definition, handed back to a member that makes or remakes a feature from
// one that a client made, is refused with the code that the member gives, and says why: the same
// words late-bound and from the error object.

#include <string>
#include <vector>

#include "features/client/client_scene.h"
#include "features/direct/simplify_scene.h"
#include "features/feature_test.h"
#include "features/finish/finish_scene.h"
#include "features/finish/marks_scene.h"
#include "features/patterns/circular/circular_scene.h"
#include "features/patterns/core_cavity/core_cavity_scene.h"
#include "features/patterns/face_edits_scene.h"
#include "features/patterns/mirror_scene.h"
#include "features/patterns/moves_scene.h"
#include "features/patterns/rectangular_pattern_scene.h"
#include "features/placed/shell_and_draft_scene.h"
#include "features/placed/slots_scene.h"
#include "features/sheetmetal/bend_feature_scene.h"
#include "features/sheetmetal/contour_flange_scene.h"
#include "features/sheetmetal/corners_scene.h"
#include "features/sheetmetal/cut_scene.h"
#include "features/sheetmetal/face_scene.h"
#include "features/sheetmetal/flange_scene.h"
#include "features/sheetmetal/hem_scene.h"
#include "features/sheetmetal/lofted_flange_scene.h"
#include "features/sheetmetal/rip_scene.h"
#include "features/sketched/extrude_scene.h"
#include "features/sketched/rib_scene.h"
#include "features/surfaces/ruled_surface_scene.h"
#include "features/surfaces/surface_offsets_scene.h"
#include "features/swept/sweeps_scene.h"
#include "underlays/dwg_scene.h"

namespace {

// How the definition of the first feature of a collection (or of `item`) goes back: to a property
// of the feature, to a method of the feature, to the collection's member, or to the collection's
// member after a first argument of options or before one of the client's id.
enum class Road { kPut, kCall, kAdd, kAddAfterOptions, kAddBeforeId };

// One hand-back: the feature numbered `item` in `collection` gives its definition through
// `getter`, and that goes to `member` by `road`. The member belongs to the feature for kPut and
// kCall, and to the collection for the other roads.
struct HandBack {
  const wchar_t* collection;
  Road road;
  const wchar_t* member;
  // The code that the refusal must carry. The text of the refusal is the same for both codes, so
  // only this field tells an E_FAIL member from an E_INVALIDARG one.
  HRESULT code = E_FAIL;
  // The sweeps name theirs because one collection is read through two properties. The rows are
  // filled by position, so a row that names a getter must also spell out the code, even when it is
  // the default.
  const wchar_t* getter = L"Definition";
  // Counted from 1. The solid sweep rows take 5, so SweepsScene must keep a feature with a
  // SolidSweepDefinition in fifth place.
  LONG item = 1;
};

// A scene, and the roads by which the definitions of its features go back.
struct KindsOfScene {
  const char* name;
  // A pointer to the maker rather than a made scene: the table is filled before any test runs, and
  // the documents are made only when the test calls it.
  Scene (*scene)();
  // The entries run in order on one scene, so a feature that a later entry needs must outlast the
  // earlier refusals.
  std::vector<HandBack> handBacks;
};

// GoogleTest finds this by the argument's namespace and prints the name for a parameter. Without
// it, the struct would be shown as raw bytes.
void PrintTo(const KindsOfScene& kinds, std::ostream* out) {
  *out << kinds.name;
}

// Begins with a space because it follows the argument's name directly, as in
// "FlangeFeature.Definition failed: Definition is the definition of a made feature, ...".
constexpr wchar_t kWhy[] =
    L" is the definition of a made feature, where one that a Create member made is needed";

// The names become the endings of test names, so each must be unique and hold only letters, digits
// or underscores. Every collection listed needs at least one made feature in its scene, or the
// item that the entry asks for does not exist.
const KindsOfScene kKinds[] = {
    {"Flanges",
     FlangeScene,
     {{L"FlangeFeatures", Road::kPut, L"Definition"}, {L"FlangeFeatures", Road::kAdd, L"Add"}}},
    {"ContourFlanges",
     ContourFlangeScene,
     {{L"ContourFlangeFeatures", Road::kPut, L"Definition"},
      {L"ContourFlangeFeatures", Road::kAdd, L"Add"}}},
    {"Faces", FaceScene, {{L"FaceFeatures", Road::kAdd, L"Add"}}},
    {"HemsAndFolds",
     HemsAndFoldsScene,
     {{L"HemFeatures", Road::kAdd, L"Add"},
      {L"FoldFeatures", Road::kPut, L"Definition"},
      {L"FoldFeatures", Road::kAdd, L"Add"}}},
    {"Bends", BendFeaturesScene, {{L"BendFeatures", Road::kAdd, L"Add"}}},
    {"Corners",
     CornersScene,
     {{L"CornerFeatures", Road::kAdd, L"Add"},
      {L"CornerRoundFeatures", Road::kAdd, L"Add"},
      {L"CornerChamferFeatures", Road::kAdd, L"Add"}}},
    {"Cuts", CutScene, {{L"CutFeatures", Road::kAdd, L"Add"}}},
    {"LoftedFlanges",
     LoftedFlangeScene,
     {{L"LoftedFlangeFeatures", Road::kPut, L"Definition"},
      {L"LoftedFlangeFeatures", Road::kAdd, L"Add"}}},
    {"Rips",
     RipScene,
     {{L"RipFeatures", Road::kPut, L"Definition"}, {L"RipFeatures", Road::kAdd, L"Add"}}},
    {"CircularPatterns",
     CircularPatternScene,
     {{L"CircularPatternFeatures", Road::kAdd, L"AddByDefinition"}}},
    {"RectangularPatterns",
     RectangularPatternScene,
     {{L"RectangularPatternFeatures", Road::kAdd, L"AddByDefinition"}}},
    {"Mirrors",
     MirrorScene,
     {{L"MirrorFeatures", Road::kPut, L"Definition"},
      {L"MirrorFeatures", Road::kAdd, L"AddByDefinition"}}},
    {"SketchDrivenPatterns",
     SketchDrivenPatternScene,
     {{L"SketchDrivenPatternFeatures", Road::kAdd, L"Add"}}},
    {"Moves",
     MovesScene,
     {{L"MoveFeatures", Road::kPut, L"Definition"}, {L"MoveFeatures", Road::kAdd, L"Add"}}},
    {"MoveFaces",
     MoveFacesScene,
     {{L"MoveFaceFeatures", Road::kPut, L"Definition"}, {L"MoveFaceFeatures", Road::kAdd, L"Add"}}},
    {"CoreCavities",
     CoreCavityScene,
     {{L"CoreCavityFeatures", Road::kPut, L"Definition", E_INVALIDARG}}},
    {"Finishes", FinishScene, {{L"FinishFeatures", Road::kAdd, L"Add"}}},
    {"MarksAndUnwraps",
     MarksScene,
     {{L"MarkFeatures", Road::kPut, L"Definition"},
      {L"MarkFeatures", Road::kAdd, L"Add"},
      {L"UnwrapFeatures", Road::kPut, L"Definition"},
      {L"UnwrapFeatures", Road::kAdd, L"Add", E_INVALIDARG}}},
    {"SurfaceOffsets",
     SurfaceOffsetsScene,
     {{L"FaceOffsetFeatures", Road::kAddAfterOptions, L"Add", E_INVALIDARG}}},
    {"RuledSurfaces", RuledSurfaceScene, {{L"RuledSurfaceFeatures", Road::kAdd, L"Add"}}},
    {"Simplifications", SimplifyScene, {{L"SimplifyFeatures", Road::kAdd, L"Add"}}},
    {"ClientFeatures", ClientFeaturesScene, {{L"ClientFeatures", Road::kAddBeforeId, L"Add"}}},
    {"Shells", ShellScene, {{L"ShellFeatures", Road::kAdd, L"Add", E_INVALIDARG}}},
    {"Slots",
     SlotsScene,
     {{L"SlotFeatures", Road::kPut, L"Definition"}, {L"SlotFeatures", Road::kAdd, L"Add"}}},
    {"Extrusions",
     ExtrudeScene,
     {{L"ExtrudeFeatures", Road::kCall, L"SetDefinition"},
      {L"ExtrudeFeatures", Road::kAdd, L"Add"}}},
    {"Ribs",
     RibScene,
     {{L"RibFeatures", Road::kPut, L"Definition"},
      {L"RibFeatures", Road::kAdd, L"Add", E_INVALIDARG}}},
    {"Sweeps",
     SweepsScene,
     {{L"SweepFeatures", Road::kPut, L"SweepDefinition", E_FAIL, L"SweepDefinition"},
      {L"SweepFeatures", Road::kAdd, L"AddByDefinition", E_FAIL, L"SweepDefinition"},
      {L"SweepFeatures", Road::kPut, L"SolidSweepDefinition", E_FAIL, L"SolidSweepDefinition", 5},
      {L"SweepFeatures", Road::kAdd, L"AddBySolidSweepDefinition", E_FAIL, L"SolidSweepDefinition",
       5}}},
};

// Holds no state, only the parameter. The plain TEST further down shares the suite's name but does
// not derive from this class, and so has no GetParam.
class HandedBackDefinitionsTest : public ::testing::TestWithParam<KindsOfScene> {};

TEST_P(HandedBackDefinitionsTest, AreRefusedAndSayWhy) {
  const Scene scene = GetParam().scene();
  const Late features = Late(scene.documents[0].Script())(L"PartFeatures");
  for (const HandBack& given : GetParam().handBacks) {
    const std::wstring collectionName = given.collection;
    SCOPED_TRACE(std::string(collectionName.begin(), collectionName.end()));
    const Late collection = features(given.collection);
    const Late feature = collection(L"Item", given.item);
    const Late definition = feature(given.getter);
    // A failure here ends the whole test, so the remaining entries of the scene are not tried. The
    // object is checked apart from the code because a getter can succeed and hand out null, and
    // the refusal would then not be about a made definition.
    ASSERT_OK(definition.Result());
    ASSERT_TRUE(definition.Object());
    // Drops the plural's last letter to get the name that the feature's own messages begin with:
    // "RibFeatures" gives "RibFeature". A collection whose name does not end in a single "s" would
    // need another rule.
    const std::wstring featureName = collectionName.substr(0, collectionName.size() - 1);
    const auto refusal = [&](const std::wstring& where, const std::wstring& argument) {
      return where + L"." + given.member + L" failed: " + argument + kWhy;
    };
    // Called on the spot, so that the result of whichever road is taken can be const.
    const Late refused = [&] {
      switch (given.road) {
        case Road::kPut:
          return feature.Assign(given.member, definition);
        case Road::kCall:
          return feature(given.member, definition);
        case Road::kAdd:
          return collection(given.member, definition);
        case Road::kAddAfterOptions:
          return collection(given.member, LONG{0}, definition);
        case Road::kAddBeforeId:
          return collection(given.member, definition, L"Add-in");
      }
      // Reached only by a value outside the enumerators. The switch has no default, which lets a
      // compiler warn when a new Road lacks a case.
      return Late(feature);
    }();
    EXPECT_HR(refused.Result(), given.code);
    const bool onFeature = given.road == Road::kPut || given.road == Road::kCall;
    // A property put names the property as its argument, while a method names its parameter. So a
    // sweep's put gives "SweepFeature.SweepDefinition failed: SweepDefinition is ...", and an
    // extrusion's call gives "ExtrudeFeature.SetDefinition failed: definition is ...".
    EXPECT_EQ(refused.Description(),
              onFeature
                  ? refusal(featureName, given.road == Road::kPut ? given.member : L"definition")
                  : refusal(collectionName, L"definition"));
    // COM keeps one error object for each thread, and a later call may replace it. Keep calls on
    // the model from coming between the refused one and this read.
    EXPECT_EQ(ErrorInfoDescription(), refused.Description());
  }
}

// The scene's name ends the test's name, as in
// Kinds/HandedBackDefinitionsTest.AreRefusedAndSayWhy/Flanges, so one kind can be run by a filter.
INSTANTIATE_TEST_SUITE_P(Kinds, HandedBackDefinitionsTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// A face definition's bend takes one that a client made, not a bend feature's own; an underlay
// takes a drawing's definition that the client made, and says what else it is given.
TEST(HandedBackDefinitionsTest, OfADefinitionsPartAndOfAnUnderlay) {
  {
    const Scene scene = BendFeaturesScene();
    const Late features = Late(scene.documents[0].Script())(L"PartFeatures");
    const Late face = features(L"FaceFeatures")(L"Item", 1)(L"Definition");
    const Late bend = features(L"BendFeatures")(L"Item", 1)(L"Definition");
    // The receiver is itself a definition and not a feature, which is why the message starts with
    // FaceFeatureDefinition and is written out here.
    const Late refused = face.Assign(L"BendDefinition", bend);
    EXPECT_HR(refused.Result(), E_INVALIDARG);
    EXPECT_EQ(refused.Description(),
              std::wstring(L"FaceFeatureDefinition.BendDefinition failed: BendDefinition") + kWhy);
  }
  const Scene scene = DwgUnderlaysScene();
  const Late part(scene.documents[0].Script());
  const Late underlay = part(L"ReferenceComponents")(L"ImportedComponents")(L"Item", 1);
  // The underlay gets back the very definition that it has just handed out.
  const Late own = underlay.Assign(L"Definition", underlay(L"Definition"));
  EXPECT_HR(own.Result(), E_FAIL);
  // Only the end is compared, which leaves open the name that the message begins with. The wstring
  // is needed because two character arrays cannot be joined with +.
  EXPECT_THAT(own.Description(), testing::EndsWith(std::wstring(L"Definition") + kWhy));
  // A work plane is no definition at all. The code is the same as for the underlay's own
  // definition, so only the words show which check refused it.
  const Late other = underlay.Assign(L"Definition", part(L"WorkPlanes")(L"Item", 1));
  EXPECT_HR(other.Result(), E_FAIL);
  EXPECT_THAT(other.Description(), testing::EndsWith(L"Definition is of the wrong kind"));
}

}  // namespace
