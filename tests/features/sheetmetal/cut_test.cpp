/*
 * Exercises cut definitions and the cuts made from them, on a sheet-metal part with one face.
 * Definitions are changed freely while they are the client's own; once added, the cut's live
 * definition gives its extent as an object and refuses most changes. Several tests also check that
 * a refused call leaves the definition as it was. The last test reads cuts through an assembly
 * occurrence and in the flat pattern, using the shared cut scene.
 */
#include <functional>

#include "basekit/part_representation.h"
#include "features/feature_test.h"
#include "features/sheetmetal/cut_scene.h"
#include "idl/features/sheetmetal/cut.h"

namespace {

// A sheet-metal part of 1 mm sheet with a face of a 10 by 5 cm rectangle, and the profile of a
// smaller rectangle inside it for the cuts.
class CutTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Cuts() const { return features_(L"CutFeatures"); }
  Late Plane() const { return part_(L"WorkPlanes")(L"Item", L"XY Plane"); }

  Late Profile(double x0, double y0, double x1, double y1) const {
    const Late sketch = part_(L"Sketches")(L"Add", Plane());
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x0, y0), Point2(x1, y1));
    return sketch(L"Profiles")(L"AddRegionProfile");
  }

  Late AddFace() const {
    const Late faces = features_(L"FaceFeatures");
    return faces(L"Add", faces(L"CreateFaceFeatureDefinition", Profile(0, 0, 10, 5)));
  }

  // Every call gives a fresh definition on the same profile, so changes made to one do not reach
  // the next.
  Late Definition() const { return Cuts()(L"CreateCutDefinition", profile_); }

  // These are initialised in the order of declaration, and each one calls helpers that read the
  // ones before it: AddFace needs both part_ and features_, and Profile needs part_. Reordering
  // them would use members that are not yet constructed.
  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late face_ = AddFace();
  const Late profile_ = Profile(2, 1, 4, 2);
};

TEST_F(CutTest, NewDefinitionCutsAsDeepAsTheSheet) {
  EXPECT_EQ(Cuts()(L"Type").Integer(), kCutFeaturesObject);
  const Late definition = Definition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kCutDefinitionObject);
  EXPECT_EQ(definition(L"ExtentType").Integer(), kDistanceExtent);
  EXPECT_FALSE(definition(L"CutAcrossBends").Flag());
  EXPECT_FALSE(definition(L"CutNormal").Flag());
  // Before the add, asking for the extent succeeds but yields no object, and there is no parent
  // either. Both appear only on the live definition of a cut.
  EXPECT_OK(definition(L"Extent").Result());
  EXPECT_FALSE(definition(L"Extent").Object());
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_TRUE(IsSameObject(definition(L"Profile").Object(), profile_.Object()));

  const Late cut = Cuts()(L"Add", definition);
  ASSERT_OK(cut.Result());
  EXPECT_EQ(cut(L"Type").Integer(), kCutFeatureObject);
  EXPECT_EQ(Cuts()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Cuts()(L"Item", 1).Object(), cut.Object()));
  const Late live = cut(L"Definition");
  EXPECT_EQ(live(L"Type").Integer(), kCutDefinitionObject);
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), cut.Object()));
  EXPECT_TRUE(IsSameObject(live(L"Profile").Object(), profile_.Object()));
  const Late extent = live(L"Extent");
  EXPECT_EQ(extent(L"Type").Integer(), kDistanceExtentObject);
  // No distance was set, so the cut takes the sheet's thickness: 1 mm, which is 0.1 in the
  // centimetres that the API counts in.
  EXPECT_NEAR(extent(L"Distance")(L"Value").Number(), 0.1, 1e-12);
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_TRUE(IsSameObject(live(L"Extent").Object(), extent.Object()));
  // It shapes nothing: the body that it cuts has no mass that can be measured.
  EXPECT_EQ(part_(L"MassProperties")(L"Volume").Result(), E_FAIL);

  // A definition serves several adds; undone, the cut is gone.
  ASSERT_OK(Cuts()(L"Add", definition).Result());
  EXPECT_EQ(Cuts()(L"Count").Integer(), 2);
  // Each add is its own undo step, so two undos take away the two cuts.
  ASSERT_OK(part_(L"Undo").Result());
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Cuts()(L"Count").Integer(), 0);
  // The whole plate is back and can be measured again: 10 x 5 x 0.1 = 5 cubic centimetres.
  EXPECT_NEAR(part_(L"MassProperties")(L"Volume").Number(), 5, 1e-9);
}

// Each kind of extent is made as the definition says, and read back as the extent of that kind.
TEST_F(CutTest, EachExtentIsMadeAndReadBack) {
  const Late top = face_(L"Faces")(L"Item", 1);
  // `set` gives a fresh definition its extent, `kind` is what ExtentType must then say, and
  // `extentType` is the type of the extent object read from the added cut.
  struct Case {
    std::function<HRESULT(const Late&)> set;
    PartFeatureExtentEnum kind;
    LONG extentType;
  };
  const std::vector<Case> cases = {
      {[](const Late& d) { return d(L"SetDistanceExtent", 0.3, kDefaultExtentDirection).Result(); },
       kDistanceExtent, kDistanceExtentObject},
      {[](const Late& d) { return d(L"SetToNextExtent", kDefaultExtentDirection).Result(); },
       kToNextExtent, kToNextExtentObject},
      {[](const Late& d) { return d(L"SetThroughAllExtent", kSymmetricExtentDirection).Result(); },
       kThroughAllExtent, kThroughAllExtentObject},
      {[&](const Late& d) { return d(L"SetToExtent", Plane(), true).Result(); }, kToExtent,
       kToExtentObject},
      {[&](const Late& d) { return d(L"SetFromToExtent", Plane(), false, top, false).Result(); },
       kFromToExtent, kFromToExtentObject},
      {[](const Late& d) { return d(L"SetCutAcrossBendsExtent", L"0.5 mm").Result(); },
       kCutAcrossBendsExtent, kCutAcrossBendsExtentObject},
  };
  // The cuts are added in the order of the table, and the checks after the loop find them by that
  // position, counted from 1. A case put in the middle would shift them: Item 3 is the through-all
  // cut, Item 6 the one across bends.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const Late definition = Definition();
    ASSERT_OK(c.set(definition));
    EXPECT_EQ(definition(L"ExtentType").Integer(), c.kind);
    const Late cut = Cuts()(L"Add", definition);
    ASSERT_OK(cut.Result());
    const Late live = cut(L"Definition");
    EXPECT_EQ(live(L"ExtentType").Integer(), c.kind);
    EXPECT_EQ(live(L"CutAcrossBends").Flag(), c.kind == kCutAcrossBendsExtent);
    const Late extent = live(L"Extent");
    EXPECT_EQ(extent(L"Type").Integer(), c.extentType);
    EXPECT_TRUE(IsSameObject(live(L"Extent").Object(), extent.Object()));
    EXPECT_TRUE(IsSameObject(extent(L"Parent").Object(), cut.Object()));
  }
  // What the extents read of the cuts.
  const Late distance = Cuts()(L"Item", 1)(L"Definition")(L"Extent");
  EXPECT_NEAR(distance(L"Distance")(L"Value").Number(), 0.3, 1e-12);
  EXPECT_EQ(distance(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_EQ(Cuts()(L"Item", 3)(L"Definition")(L"Extent")(L"Direction").Integer(),
            kSymmetricExtentDirection);
  const Late to = Cuts()(L"Item", 4)(L"Definition")(L"Extent");
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), Plane().Object()));
  EXPECT_FALSE(to(L"ToSurface").Flag());
  EXPECT_FALSE(to(L"Reversed").Flag());
  // The live extent lets the flag be read but refuses to have it set.
  EXPECT_EQ(to.Put(L"Reversed", true), E_FAIL);
  const Late fromTo = Cuts()(L"Item", 5)(L"Definition")(L"Extent");
  EXPECT_TRUE(IsSameObject(fromTo(L"FromEntity").Object(), Plane().Object()));
  // A work plane comes back as itself, but a face comes back inside a collection, here with the
  // one face that was given.
  EXPECT_EQ(fromTo(L"ToEntity")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(fromTo(L"ToEntity")(L"Item", 1).Object(), top.Object()));
  const Late across = Cuts()(L"Item", 6)(L"Definition")(L"Extent");
  // The text "0.5 mm" is read as 0.05 cm.
  EXPECT_NEAR(across(L"Distance")(L"Value").Number(), 0.05, 1e-12);
  EXPECT_OK(Cuts()(L"Item", 2)(L"Definition")(L"Extent")(L"TerminatingBody").Result());
}

TEST_F(CutTest, CutNormalAndAcrossBendsExcludeEachOther) {
  const Late normal = Definition();
  ASSERT_OK(normal.Put(L"CutNormal", true));
  // The refusal must not leave a half-made change: the extent stays the distance that a new
  // definition starts with. The same holds the other way round below, where CutNormal stays false.
  EXPECT_EQ(normal(L"SetCutAcrossBendsExtent", 0.05).Result(), E_FAIL);
  EXPECT_EQ(normal(L"ExtentType").Integer(), kDistanceExtent);
  const Late across = Definition();
  ASSERT_OK(across(L"SetCutAcrossBendsExtent", 0.05).Result());
  EXPECT_EQ(across.Put(L"CutNormal", true), E_FAIL);
  EXPECT_FALSE(across(L"CutNormal").Flag());

  // Live, only the flag can be changed, and not on a cut across bends.
  const Late live = Cuts()(L"Add", Definition())(L"Definition");
  ASSERT_OK(live.Put(L"CutNormal", true));
  EXPECT_TRUE(live(L"CutNormal").Flag());
  // Setting the flag was a step of its own, so one undo reverts it and leaves the cut in place,
  // with `live` still readable.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_FALSE(live(L"CutNormal").Flag());
  EXPECT_EQ(Cuts()(L"Add", across)(L"Definition").Put(L"CutNormal", true), E_FAIL);
  EXPECT_EQ(live(L"SetThroughAllExtent", kDefaultExtentDirection).Result(), E_NOTIMPL);
  EXPECT_EQ(live.Put(L"Profile", profile_), E_NOTIMPL);
  // A missing end is reported as a bad argument, although a well-formed extent change on a live
  // definition gives E_NOTIMPL.
  EXPECT_EQ(live(L"SetToExtent", static_cast<IDispatch*>(nullptr), false).Result(), E_INVALIDARG);
}

TEST_F(CutTest, RefusesWhatIsNoEndOrNoProfile) {
  const Late definition = Definition();
  // A profile is no end for a cut, and a cut to the next face cannot go both ways. After these
  // three refusals the definition still has its distance extent.
  EXPECT_EQ(definition(L"SetToExtent", profile_, false).Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"SetFromToExtent", Plane(), false, profile_, false).Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"SetToNextExtent", kSymmetricExtentDirection).Result(), E_INVALIDARG);
  EXPECT_EQ(definition(L"ExtentType").Integer(), kDistanceExtent);
  // An object that is no profile, passed early-bound, leaves the profile that it had.
  const CComPtr<IDispatch> plane = Plane().Object();
  // The pointer is typed as a profile but points at a work plane, so it may only be handed to
  // calls that check what they get; no Profile method may be called through it. The leading `::`
  // is needed because inside the fixture the plain name means the helper method.
  const auto notProfile = reinterpret_cast<::Profile*>(plane.p);
  EXPECT_EQ(definition.As<CutDefinition>()->put_Profile(notProfile), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(definition(L"Profile").Object(), profile_.Object()));
  const Late other = Profile(5, 1, 6, 2);
  ASSERT_OK(definition.Put(L"Profile", other));
  EXPECT_TRUE(IsSameObject(definition(L"Profile").Object(), other.Object()));

  // A distance as a text, or as a number in centimetres.
  ASSERT_OK(definition(L"SetDistanceExtent", L"2 mm", kDefaultExtentDirection).Result());
  // 2 mm is read back as 0.2 cm.
  EXPECT_NEAR(Cuts()(L"Add", definition)(L"Definition")(L"Extent")(L"Distance")(L"Value").Number(),
              0.2, 1e-12);
  CComPtr<CutDefinition> none;
  EXPECT_EQ(Cuts().As<CutFeatures>()->CreateCutDefinition(notProfile, &none), E_INVALIDARG);
  // A failed create must leave the caller's pointer null.
  EXPECT_FALSE(none);
}

// A cut across bends is for the folded part: a definition made while the API works in the flat
// pattern refuses it, whichever representation the API is in when it is asked.
TEST_F(CutTest, CutAcrossBendsIsForTheFoldedPart) {
  // Made before the switch to the flat pattern, this definition stays one for the folded part and
  // accepts the extent even while the API is in the flat pattern.
  const Late folded = Definition();
  UTxUtil::SetPartRepID(kFlatPatternRepID);
  const Late flat = Definition();
  ASSERT_OK(flat.Result());
  EXPECT_EQ(flat(L"SetCutAcrossBendsExtent", 0.05).Result(), E_FAIL);
  EXPECT_OK(folded(L"SetCutAcrossBendsExtent", 0.05).Result());
  // The representation is set through a static call and not on the part, so it has to be put back.
  // The second refusal then shows that `flat` keeps the representation it was made in.
  UTxUtil::SetPartRepID(kNoPartRepID);
  EXPECT_EQ(flat(L"SetCutAcrossBendsExtent", 0.05).Result(), E_FAIL);
  EXPECT_EQ(flat(L"ExtentType").Integer(), kDistanceExtent);
  EXPECT_EQ(folded(L"ExtentType").Integer(), kCutAcrossBendsExtent);
}

TEST(CutSceneTest, ShowsTheCutThroughTheOccurrence) {
  const Scene scene = CutScene();
  const auto occurrence = As<ComponentOccurrence>(scene.objects[2]);
  const Late cut(ProxyOf<IDispatch>(scene.objects[0], occurrence));
  EXPECT_TRUE(As<CutFeatureProxy>(cut.Object()));
  EXPECT_EQ(cut(L"Type").Integer(), kCutFeatureProxyObject);
  EXPECT_EQ(cut(L"Definition")(L"ExtentType").Integer(), kDistanceExtent);
  // The flat pattern counts the plain cut and the one across bends. The scene's third definition
  // was never added, so it is not among them.
  EXPECT_EQ(
      Late(scene.documents[0].Script())(L"FlatPattern")(L"PartFeatures")(L"CutFeatures")(L"Count")
          .Integer(),
      2);
  EXPECT_EQ(Late(scene.objects[3])(L"Type").Integer(), kCutAcrossBendsExtentObject);
}

}  // namespace
