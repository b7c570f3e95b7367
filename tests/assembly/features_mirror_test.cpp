#include "assembly/feature_blocks.h"
#include "idl/features/assembly/features.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/elements.h"
#include "idl/features/patterns/mirror.h"
#include "idl/features/sketched/extrude.h"
#include "idl/mass.h"
#include "paramcore/fragment.h"

namespace {

constexpr double kTolerance = 1e-6;
// The two blocks less a bore of radius 0.5 through both.
constexpr double kBored = 64 - 3.14159265358979;

// A bore through both blocks, from the assembly's circle of radius 0.5 at (1, 2), which a mirror
// reflects in a work plane of the assembly at x = 2, across Y and Z.
class AssemblyMirrorTest : public AssemblyBlocksTest {
 protected:
  Late Mirrors() const { return Features()(L"MirrorFeatures"); }
  Late Parents() const {
    const Late parents = Late(host_)(L"NewCollection");
    EXPECT_OK(parents(L"Add", bore_).Result());
    return parents;
  }
  Late Mirror() const { return Mirrors()(L"AddWithFlag", Parents(), plane_, false); }

  const Late plane_ =
      Assembly()(L"WorkPlanes")(L"AddFixed", Late(host_)(L"Point", 2, 0, 0),
                                Late(host_)(L"Vector", 0, 1, 0), Late(host_)(L"Vector", 0, 0, 1));
  const Late sketch_ = Sketch(3);
  const Late circle_ =
      sketch_(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", 1.0, 2.0), 0.5);
  const Late bore_ =
      Features()(L"ExtrudeFeatures")(L"AddThroughAll", sketch_(L"Profiles")(L"AddRegionProfile"),
                                     LONG{kDefaultExtentDirection}, LONG{kCutOperation});
};

TEST_F(AssemblyMirrorTest, AMirrorOfABoreReflectsItAndLeavesItUnmeasured) {
  EXPECT_EQ(Mirrors()(L"Type").Integer(), kMirrorFeaturesObject);
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 0);
  EXPECT_TRUE(Same(Features()(L"MirrorFeatures"), Mirrors()));
  ASSERT_OK(plane_.Result());

  const Late mirror = Mirror();
  ASSERT_OK(mirror.Result());
  EXPECT_EQ(mirror(L"Type").Integer(), kMirrorFeatureObject);
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Mirrors()(L"Item", 1), mirror));
  EXPECT_EQ(Features()(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(Features()(L"Item", 2), mirror));
  EXPECT_EQ(mirror(L"CreationMethod").Integer(), kIdenticalPatternCreation);
  EXPECT_FALSE(mirror(L"AlternateCreationMethod").Flag());
  EXPECT_TRUE(Same(mirror(L"MirrorPlane"), plane_));
  const Late copied = mirror(L"PatternedFeatures");
  ASSERT_EQ(copied(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(copied(L"Item", 1), bore_));
  const Late participants = mirror(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(participants(L"Item", 1), a_));
  EXPECT_TRUE(Same(participants(L"Item", 2), b_));
  // The flag makes it adjust to the model.
  const Late flagged = Mirrors()(L"AddWithFlag", Parents(), plane_, true);
  ASSERT_OK(flagged.Result());
  EXPECT_EQ(flagged(L"CreationMethod").Integer(), kAdjustToModelPatternCreation);
  EXPECT_TRUE(flagged(L"AlternateCreationMethod").Flag());
  ASSERT_OK(flagged(L"ApplyThreeFlagOperation", false, false, false).Result());

  // Its elements: the bore and its image, reflected in the plane at x = 2.
  const Late elements = mirror(L"PatternElements");
  EXPECT_TRUE(Same(elements, mirror(L"PatternElements")));
  ASSERT_EQ(elements(L"Count").Integer(), 2);
  const Late image = elements(L"Item", 2)(L"Transform");
  ASSERT_OK(image.Result());
  EXPECT_NEAR(image(L"Cell", 1, 1).Number(), -1, kTolerance);
  EXPECT_NEAR(image(L"Cell", 1, 4).Number(), 4, kTolerance);
  EXPECT_NEAR(image(L"Cell", 2, 2).Number(), 1, kTolerance);
  EXPECT_TRUE(Same(mirror(L"Definition"), mirror(L"Definition")));
  EXPECT_TRUE(Same(mirror(L"Definition")(L"MirrorPlane"), plane_));

  // The host makes no image, so the volume is unknown until the mirror is suppressed; it keeps
  // what it was made with.
  EXPECT_HR(VolumeResult(), E_FAIL);
  ASSERT_OK(mirror.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), kBored, kTolerance);
  ASSERT_OK(mirror.Put(L"Suppressed", false));
  EXPECT_HR(mirror.Put(L"MirrorPlane", Assembly()(L"WorkPlanes")(L"Item", 1)), E_NOTIMPL);
  EXPECT_HR(mirror(L"MirroredObjects").Result(), E_NOTIMPL);
  // What a part's mirror tells of the bodies and surfaces that it makes, an assembly's has not.
  for (const wchar_t* flag : {L"SurfaceBodiesFlag", L"SurfaceFeaturesFlag", L"CreateNewSolids"}) {
    EXPECT_HR(mirror(flag).Result(), E_NOTIMPL) << flag;
    EXPECT_HR(mirror.Put(flag, false), E_NOTIMPL) << flag;
  }
  EXPECT_HR(mirror.Put(L"PatternedFeatures", Parents()), E_NOTIMPL);
  EXPECT_HR(mirror.Put(L"CreationMethod", LONG{kIdenticalPatternCreation}), E_NOTIMPL);
  EXPECT_HR(mirror.Put(L"Definition", Mirrors()(L"CreateDefinition", Parents(), plane_,
                                                LONG{kIdenticalPatternCreation})),
            E_NOTIMPL);
  ASSERT_OK(mirror(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Mirrors()(L"Count").Integer(), 0);
  EXPECT_NEAR(Volume(), kBored, kTolerance);
  ASSERT_OK(assembly_->Undo());
  EXPECT_TRUE(Same(Mirrors()(L"Item", 1), mirror));
}

TEST_F(AssemblyMirrorTest, ADefinitionMakesAMirrorAndAPlaneThatIsGoneIsNone) {
  EXPECT_HR(Mirrors()(L"CreateDefinition", Parents(), static_cast<IDispatch*>(nullptr),
                      LONG{kIdenticalPatternCreation})
                .Result(),
            E_INVALIDARG);
  const Late definition =
      Mirrors()(L"CreateDefinition", Parents(), plane_, LONG{kAdjustToModelPatternCreation});
  ASSERT_OK(definition.Result());
  const Late mirror = Mirrors()(L"AddByDefinition", definition);
  ASSERT_OK(mirror.Result());
  EXPECT_EQ(mirror(L"CreationMethod").Integer(), kAdjustToModelPatternCreation);
  EXPECT_EQ(mirror(L"Participants")(L"Count").Integer(), 2);

  // Seen through an occurrence of an assembly that places this one.
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", mirror);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kMirrorFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), mirror));
  EXPECT_TRUE(Same(proxy(L"MirrorPlane"), placed(L"CreateGeometryProxy", plane_)));
  EXPECT_EQ(proxy(L"PatternElements")(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(proxy(L"Definition"), proxy(L"Definition")));

  // Its plane taken away, the mirror has none, directly and through the occurrence.
  RDxNode* const node = NodeOf<RDxNode>(plane_.Object());
  ASSERT_TRUE(node);
  ASSERT_OK(RDxFragment::DeleteNodes({node}));
  for (const Late& seen : {mirror, proxy}) {
    const Late plane = seen(L"MirrorPlane");
    EXPECT_OK(plane.Result());
    EXPECT_FALSE(plane.Object());
  }
}

}  // namespace
