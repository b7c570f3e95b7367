#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "apikit/call_boundary.h"
#include "asmmodel/features/body_modifying.h"
#include "idl/features/assembly/features.h"
#include "idl/features/extents.h"
#include "idl/features/sketched/extrude.h"
#include "idl/features/swept/path.h"
#include "idl/geometry.h"
#include "idl/mass.h"
#include "idl/sketch/profiles.h"
#include "objpaths/path.h"
#include "support/host_test.h"
#include "support/late.h"
#include "support/refusals.h"

namespace {

using std::numbers::pi;

constexpr double kTolerance = 1e-9;
constexpr LONG kCut = kCutOperation;

bool Same(const Late& first, const Late& second) {
  return IsSameObject(first.Object(), second.Object());
}

// A part that holds one block of 4 by 4 by 2, placed as A at the origin and as B on top of it; the
// assembly's sketch on its XY plane holds a circle of radius 0.5 at (1, 2).
class AssemblyFeaturesTest : public HostTest {
 protected:
  Late Assembly() const { return Late(assembly_.Script()); }
  Late Features() const { return Assembly()(L"Features"); }
  Late Extrusions() const { return Features()(L"ExtrudeFeatures"); }
  double Volume() const { return Assembly()(L"MassProperties")(L"Volume").Number(); }
  double OccurrenceVolume(const Late& occurrence) const {
    FBxPath path;
    EXPECT_OK(occurrence.As<IKxComponentOccurrence>()->GetPath(&path));
    const auto properties =
        GetAs<MassProperties>(assembly_.Factory(), &_IKxCalvoraPvtFactory::CreateMassProperties,
                              &path.PassiveOccurrencePath(), false);
    return Late(properties)(L"Volume").Number();
  }
  HRESULT VolumeResult() const { return Assembly()(L"MassProperties")(L"Volume").Result(); }
  Late Bore(LONG operation = kCut) const {
    return Extrusions()(L"AddThroughAll", profile_, LONG{kDefaultExtentDirection}, operation);
  }

  Late Sketch() const {
    const Late sketch =
        Late(assembly_.Script())(L"Sketches")(L"Add", Assembly()(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", 1.0, 2.0), 0.5);
    return sketch;
  }

  const TestDocument part_ = NewPart();
  const Late block_ = Late(part_.Script())(L"AddBlock", 4.0, 4.0, 2.0);
  const TestDocument assembly_ = NewAssembly();
  const Late a_{assembly_.Place(part_, 0, 0, 0)};
  const Late b_{assembly_.Place(part_, 0, 0, 2)};
  const Late sketch_ = Sketch();
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
};

// An assembly's model states switch its own features, as a part's switch its features; an
// occurrence is no column.
TEST_F(AssemblyFeaturesTest, AModelStateSuppressesTheAssemblysOwnFeature) {
  const Late bore = Bore();
  const Late states = Assembly()(L"ModelStates");
  const Late state = states(L"Add", L"Whole");
  const Late table = states(L"ModelStateTable");
  ASSERT_OK(table(L"Columns")(L"Add", bore, LONG{0}).Result());
  EXPECT_HR(table(L"Columns")(L"Add", a_, LONG{0}).Result(), E_INVALIDARG);
  EXPECT_EQ(KxFailureReason(E_INVALIDARG), L"object is neither a numeric parameter nor a feature");
  EXPECT_EQ(table(L"Columns")(L"Count").Integer(), 2);
  ASSERT_OK(table(L"Rows")(L"Item", L"Whole")(L"Item", LONG{2}).Put(L"Value", L"Suppressed"));

  ASSERT_OK(state(L"Activate").Result());
  EXPECT_TRUE(bore(L"Suppressed").Flag());
  EXPECT_NEAR(Volume(), 64, kTolerance);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_FALSE(bore(L"Suppressed").Flag());
  EXPECT_NEAR(Volume(), 64 - pi, 1e-6);
}

TEST_F(AssemblyFeaturesTest, ThroughCutDrillsEveryBlockThatItMeets) {
  EXPECT_EQ(Features()(L"Type").Integer(), kAssemblyFeaturesObject);
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), 64, kTolerance);
  EXPECT_HR(Bore(kSurfaceOperation).Result(), E_INVALIDARG);
  EXPECT_HR(Bore(kJoinOperation).Result(), E_INVALIDARG);

  const Late bore = Bore();
  ASSERT_OK(bore.Result());
  EXPECT_EQ(bore(L"Type").Integer(), kExtrudeFeatureObject);
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Features()(L"Item", 1), bore));
  EXPECT_TRUE(Same(Extrusions()(L"Item", 1), bore));
  EXPECT_EQ(bore(L"GetOperation").Integer(), kCutOperation);
  EXPECT_EQ(bore(L"GetExtentKind").Integer(), kThroughAllExtent);
  EXPECT_EQ(bore(L"GetExtent")(L"Type").Integer(), 0x5008300);
  EXPECT_FALSE(bore(L"GetTwoSided").Flag());
  EXPECT_EQ(bore(L"GetTaperParameter")(L"Value").Number(), 0);

  const Late participants = bore(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(participants(L"Item", 1), a_));
  EXPECT_TRUE(Same(participants(L"Item", 2), b_));
  EXPECT_NEAR(Volume(), 64 - pi, 1e-6);
  EXPECT_NEAR(Late(part_.Script())(L"MassProperties")(L"Volume").Number(), 32, kTolerance);
  EXPECT_NEAR(OccurrenceVolume(b_), 32 - pi / 2, 1e-6);

  // The walls of both holes, each where its occurrence places it.
  const Late box = bore(L"RangeBox");
  EXPECT_THAT(box(L"MinPoint").Object(), IsPoint(0.5, 1.5, 0));
  EXPECT_THAT(box(L"MaxPoint").Object(), IsPoint(1.5, 2.5, 4));
  ASSERT_OK(bore.Put(L"Suppressed", true));
  EXPECT_HR(Try(bore.As<PartFeature>(), &PartFeature::get_RangeBox), S_FALSE);
}

// The assembly numbers the cuts that it makes as a part numbers its extrusions, one by one.
TEST_F(AssemblyFeaturesTest, CutsAreNumberedOneByOne) {
  for (const wchar_t* name : {L"Extrusion1", L"Extrusion2", L"Extrusion3"}) {
    EXPECT_EQ(Bore()(L"Name").Text(), name);
  }
  EXPECT_TRUE(Same(Extrusions()(L"Item", L"Extrusion2"), Extrusions()(L"Item", 2)));
}

TEST_F(AssemblyFeaturesTest, ParticipantsComeAndGoInOneEditEach) {
  const Late bore = Bore();
  ASSERT_OK(bore(L"RemoveParticipant", b_).Result());
  EXPECT_EQ(bore(L"Participants")(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 64 - pi / 2, 1e-6);
  ExpectRefusals({{"no participant", [&] { return bore(L"RemoveParticipant", b_); }, E_INVALIDARG,
                   L"ExtrudeFeature.RemoveParticipant failed: occurrence is no participant of the "
                   L"feature"}});

  ASSERT_OK(bore(L"AddParticipant", b_).Result());
  EXPECT_EQ(bore(L"Participants")(L"Count").Integer(), 2);
  const auto revision = assembly_.Fragment().Database()->Revision();
  ASSERT_OK(bore(L"AddParticipant", b_).Result());
  EXPECT_EQ(assembly_.Fragment().Database()->Revision(), revision);
  EXPECT_NEAR(Volume(), 64 - pi, 1e-6);

  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(bore(L"Participants")(L"Count").Integer(), 1);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(bore(L"Participants")(L"Count").Integer(), 2);

  // An occurrence of another assembly is none of this one's.
  const TestDocument other = NewAssembly();
  const Late elsewhere(other.Place(part_, 0, 0, 0));
  EXPECT_HR(bore(L"AddParticipant", elsewhere).Result(), E_INVALIDARG);
  EXPECT_HR(bore(L"RemoveParticipant", elsewhere).Result(), E_INVALIDARG);
  EXPECT_EQ(bore(L"Participants")(L"Count").Integer(), 2);
}

TEST_F(AssemblyFeaturesTest, NameSuppressionAndDeletionAreEditsOfTheAssembly) {
  const Late bore = Bore();
  EXPECT_HR(bore.Put(L"Name", L""), E_INVALIDARG);
  ASSERT_OK(bore.Put(L"Name", L"Bore"));
  EXPECT_EQ(bore(L"Name").Text(), L"Bore");
  EXPECT_TRUE(Same(Features()(L"Item", L"bore"), bore));
  EXPECT_TRUE(Same(Extrusions()(L"Item", L"BORE"), bore));

  ASSERT_OK(bore.Put(L"Suppressed", true));
  EXPECT_EQ(bore(L"HealthStatus").Integer(), kSuppressedHealth);
  EXPECT_NEAR(Volume(), 64, kTolerance);
  ASSERT_OK(bore.Put(L"Suppressed", true));
  ASSERT_OK(bore.Put(L"Suppressed", false));
  EXPECT_EQ(bore(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_HR(bore.Put(L"Adaptive", true), E_INVALIDARG);
  ASSERT_OK(bore.Put(L"Adaptive", false));
  // Never shared, and refused as such whatever the value.
  EXPECT_FALSE(bore(L"Shared").Flag());
  EXPECT_HR(bore.Put(L"Shared", false), E_FAIL);
  EXPECT_HR(bore.Put(L"Shared", true), E_FAIL);
  EXPECT_FALSE(bore.As<ExtrudeFeatureProxy>());

  ASSERT_OK(bore(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Features()(L"Count").Integer(), 0);
  EXPECT_HR(bore(L"Name").Result(), E_FAIL);
  EXPECT_NEAR(Volume(), 64, kTolerance);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_TRUE(Same(Features()(L"Item", 1), bore));
  EXPECT_EQ(bore(L"Name").Text(), L"Bore");
  EXPECT_NEAR(Volume(), 64 - pi, 1e-6);
}

// An edit of the profile reaches every participant; the marker rolls the cut back.
TEST_F(AssemblyFeaturesTest, EditsOfItsInputsReachEveryParticipant) {
  const Late bore = Bore();
  ASSERT_OK(sketch_(L"SketchCircles")(L"Item", 1).Put(L"Radius", 0.25));
  EXPECT_NEAR(Volume(), 64 - pi / 4, 1e-6);
  EXPECT_NEAR(OccurrenceVolume(a_), 32 - pi / 8, 1e-6);

  ASSERT_OK(bore(L"ApplyNodeFlagOperation", true).Result());
  EXPECT_EQ(bore(L"HealthStatus").Integer(), kBeyondStopNodeHealth);
  EXPECT_NEAR(Volume(), 64, kTolerance);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(bore(L"HealthStatus").Integer(), kUpToDateHealth);

  // A truncation, which only fixtures make, wins over suppression.
  auto* feature = NodeOf<RDxBodyModifyingFeature>(bore.Object());
  ASSERT_TRUE(feature);
  assembly_.Edit([&] { feature->SetTruncated(true); });
  ASSERT_OK(bore.Put(L"Suppressed", true));
  EXPECT_EQ(bore(L"HealthStatus").Integer(), 0x2E09);
}

// A definition names the participants that the new feature is to have, and only occurrences.
TEST_F(AssemblyFeaturesTest, DefinitionChoosesTheParticipants) {
  const Late definition = Extrusions()(L"CreateDefinition", profile_, kCut);
  ASSERT_OK(definition(L"UseThroughAll", LONG{kDefaultExtentDirection}).Result());
  const Late chosen = Late(host_)(L"NewCollection");
  ASSERT_OK(chosen(L"Add", b_).Result());
  ASSERT_OK(definition(L"SetOccurrences", chosen).Result());
  EXPECT_TRUE(Same(definition(L"GetOccurrences")(L"Item", 1), b_));
  // A refused collection leaves those taken before its first item that is no occurrence.
  const Late refused = Late(host_)(L"NewCollection");
  for (const Late& item : {a_, profile_, b_}) {
    ASSERT_OK(refused(L"Add", item).Result());
  }
  EXPECT_HR(definition(L"SetOccurrences", refused).Result(), E_NOINTERFACE);
  ASSERT_EQ(definition(L"GetOccurrences")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(definition(L"GetOccurrences")(L"Item", 1), a_));
  ASSERT_OK(definition(L"SetOccurrences", chosen).Result());

  const Late bore = Extrusions()(L"Add", definition);
  ASSERT_OK(bore.Result());
  ASSERT_EQ(bore(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(bore(L"Participants")(L"Item", 1), b_));
  EXPECT_NEAR(Volume(), 64 - pi / 2, 1e-6);
  EXPECT_NEAR(OccurrenceVolume(a_), 32, kTolerance);
}

// A distance keeps what remains of it after the run to the face where it enters; the circle's
// new diameter reaches every participant.
TEST_F(AssemblyFeaturesTest, DistanceCutRunsOnThroughTheBlocks) {
  const Late cut =
      Extrusions()(L"AddByDistance", profile_, 3.0, LONG{kDefaultExtentDirection}, kCut);
  ASSERT_OK(cut.Result());
  EXPECT_EQ(cut(L"Participants")(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 64 - pi * 0.25 * 3, 1e-6);
  EXPECT_HR(Extrusions()(L"AddByDistance", profile_, 3.0, LONG{0x5204}, kCut).Result(),
            E_INVALIDARG);

  // Against the normal it starts beside both blocks, and meets neither.
  const Late away =
      Extrusions()(L"AddByDistance", profile_, 3.0, LONG{kReversedExtentDirection}, kCut);
  ASSERT_OK(away.Result());
  EXPECT_EQ(away(L"Participants")(L"Count").Integer(), 0);
  EXPECT_EQ(away(L"Faces")(L"Count").Integer(), 0);
  EXPECT_EQ(away(L"GetFacesType2")(L"Count").Integer(), 0);
  // Its walls in both blocks, and its flat end in B.
  EXPECT_EQ(cut(L"Faces")(L"Count").Integer(), 3);
  EXPECT_EQ(cut(L"GetFacesType2")(L"Count").Integer(), 2);
  EXPECT_EQ(cut(L"GetFacesType1")(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 64 - pi * 0.25 * 3, 1e-6);
}

// A cut to the next face is the part's alone: both of its members fail and change nothing, and
// a definition that ends there is refused until it ends elsewhere.
TEST_F(AssemblyFeaturesTest, ToNextIsRefusedOnEveryRoad) {
  const auto revision = assembly_.Fragment().Database()->Revision();
  EXPECT_HR(Extrusions()(L"AddToNext", profile_, LONG{kDefaultExtentDirection}, kCut).Result(),
            E_FAIL);
  EXPECT_HR(
      Extrusions()(L"AddToNextWithTerminator", profile_, LONG{kDefaultExtentDirection}, a_, kCut)
          .Result(),
      E_FAIL);
  // Even with no place for a result.
  const auto extrusions = Extrusions().As<ExtrudeFeatures>();
  const auto profile = profile_.As<Profile>();
  EXPECT_HR(Try(extrusions, &ExtrudeFeatures::AddToNext, profile.p, kDefaultExtentDirection,
                kCutOperation, CComVariant(), static_cast<ExtrudeFeature**>(nullptr)),
            E_FAIL);
  EXPECT_HR(
      Try(extrusions, &ExtrudeFeatures::AddToNextWithTerminator, profile.p, kDefaultExtentDirection,
          a_.Object(), kCutOperation, CComVariant(), static_cast<ExtrudeFeature**>(nullptr)),
      E_FAIL);
  EXPECT_EQ(assembly_.Fragment().Database()->Revision(), revision);

  const Late definition = Extrusions()(L"CreateDefinition", profile_, kCut);
  ASSERT_OK(definition(L"UseToNext", LONG{kDefaultExtentDirection}, a_).Result());
  EXPECT_HR(Extrusions()(L"Add", definition).Result(), E_FAIL);
  // A join is refused first, for what it is.
  const Late join = Extrusions()(L"CreateDefinition", profile_, LONG{kJoinOperation});
  ASSERT_OK(join(L"UseToNext", LONG{kDefaultExtentDirection}, a_).Result());
  EXPECT_HR(Extrusions()(L"Add", join).Result(), E_INVALIDARG);
  EXPECT_EQ(Extrusions()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), 64, kTolerance);
  ASSERT_OK(definition(L"UseThroughAll", LONG{kDefaultExtentDirection}).Result());
  ASSERT_OK(Extrusions()(L"Add", definition).Result());
  EXPECT_NEAR(Volume(), 64 - pi, 1e-6);
}

// What this host cannot cut exactly leaves the volume unknown, a tapered tool or one that runs
// both ways through all, and each question that needs the shape names the cut and the first
// occurrence that it leaves so, the occurrence's own mass too.
TEST_F(AssemblyFeaturesTest, ToolBeyondTheHoleCutLeavesNoVolume) {
  const auto tapered = [&] {
    return Extrusions()(L"AddThroughAll", profile_, LONG{kDefaultExtentDirection}, kCut, L"5 deg");
  };
  const auto symmetric = [&] {
    return Extrusions()(L"AddThroughAll", profile_, LONG{kSymmetricExtentDirection}, kCut);
  };
  for (const auto& make : {std::function<Late()>(tapered), std::function<Late()>(symmetric)}) {
    const Late cut = make();
    ASSERT_OK(cut.Result());
    const std::wstring why = L"the shape that " + cut(L"Name").Text() + L" leaves of " +
                             a_(L"Name").Text() + L" is beyond this modeler";
    const auto measure = [&](const Late& of, const wchar_t* name) -> RefusalCase {
      const Late mass = of(L"MassProperties");
      return {"a measure", [=] { return mass(name); }, E_FAIL,
              L"MassProperties." + std::wstring(name) + L" failed: the measure is unknown: " + why};
    };
    ExpectRefusals({
        measure(Assembly(), L"Volume"),
        measure(Assembly(), L"Area"),
        measure(Assembly(), L"Mass"),
        measure(Assembly(), L"CenterOfMass"),
        measure(a_, L"Volume"),
        measure(a_, L"Area"),
        measure(a_, L"Mass"),
        measure(a_, L"CenterOfMass"),
        {"its box", [&] { return cut(L"RangeBox"); }, E_FAIL,
         L"ExtrudeFeature.RangeBox failed: " + why},
        {"its faces", [&] { return cut(L"Faces"); }, E_FAIL,
         L"ExtrudeFeature.Faces failed: " + why},
    });
    ASSERT_OK(cut.Put(L"Suppressed", true));
    EXPECT_NEAR(Volume(), 64, kTolerance);
    ASSERT_OK(cut(L"ApplyThreeFlagOperation", false, false, false).Result());
  }
}

// A second cut where the first ran meets no planar face across it, so what the two leave of each
// block is unknown, and each occurrence's measure says so as the assembly's does.
TEST_F(AssemblyFeaturesTest, TwoCutsAtOnePlaceLeaveEachOccurrenceUnmeasured) {
  ASSERT_OK(Bore().Result());
  ASSERT_OK(Bore().Result());
  std::vector<RefusalCase> refusals;
  for (const Late& occurrence : {a_, b_}) {
    const std::wstring why =
        L" failed: the measure is unknown: the shape that Extrusion2 leaves of " +
        occurrence(L"Name").Text() + L" is beyond this modeler";
    for (const wchar_t* measure : {L"Volume", L"Area", L"Mass"}) {
      refusals.push_back({"a measure", [=] { return occurrence(L"MassProperties")(measure); },
                          E_FAIL, L"MassProperties." + std::wstring(measure) + why});
    }
  }
  refusals.push_back({"the assembly's", [&] { return Assembly()(L"MassProperties")(L"Volume"); },
                      E_FAIL, refusals.front().description});
  ExpectRefusals(refusals);
}

// Through an occurrence of an assembly that places this one, the feature is its Proxy.
TEST_F(AssemblyFeaturesTest, FeatureThroughAnOccurrenceIsItsProxy) {
  const Late bore = Bore();
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", bore);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kExtrudeFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), bore));
  EXPECT_EQ(proxy(L"Participants")(L"Count").Integer(), 2);
  EXPECT_THAT(proxy(L"RangeBox")(L"MaxPoint").Object(), IsPoint(11.5, 2.5, 4));
  EXPECT_TRUE(Same(proxy(L"GetProfile")(L"Parent"), placed(L"CreateGeometryProxy", sketch_)));
}

// The live definition reads the primitive that every participant shares, and gives a new profile
// back to all of them in one edit.
TEST_F(AssemblyFeaturesTest, LiveDefinitionReadsAndRedefinesTheSharedCut) {
  const Late bore = Bore();
  const Late definition = bore(L"Definition");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kExtrudeDefinitionObject);
  EXPECT_TRUE(Same(bore(L"Definition"), definition));
  EXPECT_TRUE(Same(definition(L"Parent"), bore));
  EXPECT_EQ(definition(L"GetOperation").Integer(), kCutOperation);
  EXPECT_EQ(definition(L"GetExtentKind").Integer(), kThroughAllExtent);
  EXPECT_EQ(definition(L"GetExtent")(L"Type").Integer(), 0x5008300);
  EXPECT_FALSE(definition(L"GetTwoSided").Flag());
  EXPECT_TRUE(Same(definition(L"GetProfile"), profile_));
  EXPECT_EQ(definition(L"GetBodies")(L"Count").Integer(), 0);
  // The extent stays as the cut was made; a second distance needs a distance.
  EXPECT_HR(definition(L"UseThroughAll", LONG{kReversedExtentDirection}).Result(), E_NOTIMPL);
  EXPECT_HR(definition(L"UseSecondDistance", 1.0).Result(), E_FAIL);

  const Late copy = definition(L"CopyToTransient");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"GetExtentKind").Integer(), kThroughAllExtent);
  EXPECT_EQ(copy(L"GetOperation").Integer(), kCutOperation);
  EXPECT_TRUE(Same(copy(L"GetProfile"), profile_));

  // A smaller circle of another sketch, through both blocks.
  const Late other =
      Late(assembly_.Script())(L"Sketches")(L"Add", Assembly()(L"WorkPlanes")(L"Item", 3));
  other(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", 2.0, 2.0), 0.25);
  const Late smaller = other(L"Profiles")(L"AddRegionProfile");
  ASSERT_OK(definition(L"SetProfile", smaller).Result());
  EXPECT_TRUE(Same(bore(L"GetProfile"), smaller));
  EXPECT_EQ(bore(L"Participants")(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 64 - pi / 4, 1e-6);
  EXPECT_THAT(bore(L"RangeBox")(L"MinPoint").Object(), IsPoint(1.75, 1.75, 0));
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_TRUE(Same(definition(L"GetProfile"), profile_));
  EXPECT_NEAR(Volume(), 64 - pi, 1e-6);

  // The feature's own setter goes through the same definition.
  ASSERT_OK(bore(L"SetProfile", smaller).Result());
  EXPECT_NEAR(Volume(), 64 - pi / 4, 1e-6);

  // Through an occurrence the definition's profile is seen there too.
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late seen = placed(L"CreateGeometryProxy", bore)(L"Definition");
  ASSERT_OK(seen.Result());
  EXPECT_TRUE(Same(seen(L"GetProfile"), placed(L"CreateGeometryProxy", smaller)));

  ASSERT_OK(bore(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_HR(definition(L"GetExtentKind").Result(), E_FAIL);
  EXPECT_HR(definition(L"SetProfile", profile_).Result(), E_FAIL);
}

// Paths of the assembly's sketches: a lone line, and two lines that meet end to end.
TEST_F(AssemblyFeaturesTest, PathsFollowTheCurvesOfItsSketches) {
  const Late lines = sketch_(L"SketchLines");
  const Late first = lines(L"AddByTwoPoints", Late(host_)(L"Point2d", 5.0, 0.0),
                           Late(host_)(L"Point2d", 5.0, 3.0));
  const Late second = lines(L"AddByTwoPoints", Late(host_)(L"Point2d", 5.0, 3.0),
                            Late(host_)(L"Point2d", 7.0, 3.0));
  const Late path = Features()(L"CreatePath", first);
  ASSERT_OK(path.Result());
  EXPECT_EQ(path(L"Type").Integer(), kPathObject);
  ASSERT_EQ(path(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(path(L"Item", 1)(L"SketchEntity"), first));
  EXPECT_TRUE(Same(path(L"Item", 2)(L"SketchEntity"), second));
  EXPECT_NEAR(path(L"Wires")(L"Item", 1)(L"Length").Number(), 5, 1e-9);

  const Late chosen = Late(host_)(L"NewCollection");
  ASSERT_OK(chosen(L"Add", second).Result());
  const Late one = Features()(L"CreatePathFromEntities", chosen);
  ASSERT_OK(one.Result());
  EXPECT_EQ(one(L"Count").Integer(), 1);
  EXPECT_HR(Features()(L"CreatePath", profile_).Result(), E_FAIL);
  // The assembly fails what is no curve of its sketch, where a part refuses it.
  EXPECT_HR(Features()(L"CreatePath", first(L"StartSketchPoint")).Result(), E_FAIL);
  EXPECT_HR(
      Try(Features().As<::Features>(), &::Features::CreatePath, static_cast<IDispatch*>(nullptr)),
      E_INVALIDARG);
  ASSERT_OK(chosen(L"Add", profile_).Result());
  EXPECT_HR(Features()(L"CreatePathFromEntities", chosen).Result(), E_INVALIDARG);
}

// The dimensions of a cut are those of its primitive's values, and stand for them in every
// participant; through an occurrence they are seen there.
TEST_F(AssemblyFeaturesTest, DimensionsGiveThePrimitivesParameters) {
  const Late cut =
      Extrusions()(L"AddByDistance", profile_, 3.0, LONG{kDefaultExtentDirection}, kCut);
  const Late dimensions = cut(L"FeatureDimensions");
  ASSERT_OK(dimensions.Result());
  EXPECT_TRUE(Same(cut(L"FeatureDimensions"), dimensions));
  ASSERT_EQ(dimensions(L"Count").Integer(), 2);
  const Late distance = dimensions(L"Item", 1);
  EXPECT_TRUE(Same(distance(L"GetParameter"), cut(L"GetExtent")(L"Distance")));
  ASSERT_OK(distance(L"GetParameter").Put(L"Expression", L"2 cm"));
  EXPECT_NEAR(Volume(), 64 - pi * 0.25 * 2, 1e-6);
  EXPECT_EQ(cut(L"Parameters")(L"Count").Integer(), 2);

  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late seen = placed(L"CreateGeometryProxy", cut)(L"FeatureDimensions");
  ASSERT_OK(seen.Result());
  EXPECT_EQ(seen(L"Count").Integer(), 2);
  EXPECT_FALSE(Same(seen, dimensions));
}

// A cut that reaches into an occurrence inside a subassembly leaves the assembly's volume unknown,
// and so the volume of the subassembly's occurrence and of the one inside, and its faces and box;
// each failure names the cut and the occurrence that it reaches into, until that occurrence is
// deleted.
TEST_F(AssemblyFeaturesTest,
       ACutOfAnOccurrenceInsideASubassemblyNamesItselfAsWhyTheVolumeIsUnknown) {
  const TestDocument inner = NewAssembly();
  const Late innermost(inner.Place(part_, 0, 0, 0));
  const Late held(assembly_.Place(inner, 0, 0, 4));
  const Late bore = Bore();
  ASSERT_OK(VolumeResult());
  const Late seen = held(L"CreateGeometryProxy", innermost);
  EXPECT_NEAR(held(L"MassProperties")(L"Volume").Number(), 32, kTolerance);
  ASSERT_OK(bore(L"AddParticipant", seen).Result());
  const std::wstring why = L"what Extrusion1 changes inside Assembly:1 is beyond this modeler";
  ExpectRefusals({
      {"the assembly's volume", [&] { return Assembly()(L"MassProperties")(L"Volume"); }, E_FAIL,
       L"MassProperties.Volume failed: " + why},
      {"the subassembly's", [&] { return held(L"MassProperties")(L"Volume"); }, E_FAIL,
       L"MassProperties.Volume failed: " + why},
      {"its mass", [&] { return held(L"MassProperties")(L"Mass"); }, E_FAIL,
       L"MassProperties.Mass failed: " + why},
      {"the one cut inside", [&] { return seen(L"MassProperties")(L"Area"); }, E_FAIL,
       L"MassProperties.Area failed: " + why},
      {"the cut's faces", [&] { return bore(L"Faces"); }, E_FAIL,
       L"ExtrudeFeature.Faces failed: " + why},
      {"its box", [&] { return bore(L"RangeBox"); }, E_FAIL,
       L"ExtrudeFeature.RangeBox failed: " + why},
  });
  EXPECT_NEAR(OccurrenceVolume(a_), 32 - pi / 2, 1e-6);
  // The occurrence deleted inside, the cut reaches no further than the blocks placed here, and
  // lists no participant that leads nowhere; undoing the delete brings the failure back.
  ASSERT_OK(innermost(L"Delete").Result());
  EXPECT_EQ(bore(L"Participants")(L"Count").Integer(), 2);
  EXPECT_NEAR(Volume(), 64 - pi, 1e-6);
  EXPECT_NEAR(held(L"MassProperties")(L"Volume").Number(), 0, kTolerance);
  EXPECT_EQ(bore(L"Faces")(L"Count").Integer(), 2);
  const Late box = bore(L"RangeBox");
  EXPECT_NEAR(box(L"MinPoint")(L"Z").Number(), 0, 1e-9);
  EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number(), 4, 1e-9);
  ASSERT_OK(Late(inner.Script())(L"Undo").Result());
  EXPECT_HR(VolumeResult(), E_FAIL);
  EXPECT_HR(held(L"MassProperties")(L"Volume").Result(), E_FAIL);
  EXPECT_EQ(KxFailureReason(E_FAIL), why);
}

}  // namespace
