/*
 * Checks core/cavity definitions and the features made from them, on a part with two blocks and a
 * sheet. A definition starts in memory, where its values can be changed; Add turns it into a
 * feature, whose own definition can be read but is altered only by putting an edited copy back.
 * The tests follow that path through undo, refused input, bodies of another part and an
 * occurrence's proxy. A hand-written direction object stands in for a client whose vector fails
 * halfway through being read.
 */
#include "dsgmodel/features/patterns/core_cavity/core_cavity.h"
#include "features/feature_test.h"
#include "idl/collections.h"
#include "idl/features/patterns/core_cavity.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// A part with two extruded blocks and a sheet, which clients see as a work surface.
class CoreCavityTest : public FeatureTest {
 protected:
  // The blocks are already built by the member initialisers, but their results are checked here,
  // where a fatal assertion can stop the test. The sheet has to be added before Sheet() or
  // MakeDefinition() is called, since both rely on there being a first work surface.
  void SetUp() override {
    ASSERT_OK(first_.Result());
    ASSERT_OK(second_.Result());
    AddSheetFeature();
  }

  Late CoreCavities() const { return features_(L"CoreCavityFeatures"); }
  static Late BodyOf(const Late& feature) { return feature(L"SurfaceBodies")(L"Item", 1); }
  Late Sheet() const { return Part()(L"WorkSurfaces")(L"Item", 1); }
  Late Up() const { return Late(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p); }

  Late MakeDefinition() const {
    return CoreCavities()(L"CreateCoreCavityDefinition", BodyOf(first_), BodyOf(second_),
                          Collection({Sheet()}), Up());
  }

  const Late first_ = AddExtrusion(L"2 cm");
  const Late second_ = AddExtrusion(L"1 cm");
};

// A client's direction, on the stack, whose Z cannot be read.
class DirectionWithoutZ final : public KxBoundary<Vector> {
 public:
  // Hands out the pointer without counting a reference, because the object lives on the stack and
  // is never deleted through Release. Whoever declares one must keep it alive longer than the
  // pointers taken from it.
  HRESULT QueryInterface(REFIID iid, void** object) override {
    const bool known = iid == IID_IUnknown || iid == IID_IDispatch || iid == IidOf<Vector>();
    *object = known ? this : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }
  ULONG Release() override { return 1; }
  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  // X reads as 1 where the fixture's Up() has 0, so a direction taken over only in part would show
  // up in a test.
  HRESULT get_X(double* x) override { return Give(1, x); }
  HRESULT get_Y(double* y) override { return Give(0, y); }
  HRESULT get_Z(double*) override { return E_FAIL; }
  HRESULT get_Length(double* length) override { return Give(1, length); }

 private:
  static HRESULT Give(double value, double* out) {
    *out = value;
    return S_OK;
  }
};

}  // namespace

// A direction that cannot be read whole makes no definition and changes none: no component is
// taken from a default.
TEST_F(CoreCavityTest, ADirectionThatCannotBeReadIsRefused) {
  // Declared first so that it is destroyed last, after the interface pointers below have let go.
  DirectionWithoutZ direction;
  const CComQIPtr<CoreCavityFeatures> features(CoreCavities().Object());
  CComPtr<CoreCavityDefinition> made;
  EXPECT_HR(features->CreateCoreCavityDefinition(
                BodyOf(first_).As<SurfaceBody>(), BodyOf(second_).As<SurfaceBody>(),
                Collection({Sheet()}).As<ObjectCollection>(), &direction, &made),
            E_FAIL);
  EXPECT_FALSE(made);

  const Late definition = MakeDefinition();
  const CComQIPtr<CoreCavityDefinition> held(definition.Object());
  EXPECT_HR(held->put_Direction(&direction), E_FAIL);
  // The definition was made with (0, 0, 1). Had the X that was read before Z failed been stored,
  // this would be 1.
  EXPECT_NEAR(definition(L"Direction")(L"X").Number(), 0, 1e-12);
  EXPECT_NEAR(definition(L"Direction")(L"Z").Number(), 1, 1e-12);
}

TEST_F(CoreCavityTest, ADefinitionInMemoryKeepsItsValues) {
  const Late definition = MakeDefinition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kCoreCavityDefinitionObject);
  // With no feature behind it, the definition answers Parent with success and a null object, not
  // with an error.
  EXPECT_HR(definition(L"Parent").Result(), S_OK);
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_TRUE(IsSameObject(definition(L"FirstBody").Object(), BodyOf(first_).Object()));
  EXPECT_TRUE(IsSameObject(definition(L"SecondBody").Object(), BodyOf(second_).Object()));
  // A work surface brings each of its bodies.
  EXPECT_EQ(definition(L"FirstSurfaces")(L"Count").Integer(), 1);
  // Compares the underlying bodies, not the client objects, since the definition holds the sheet's
  // body where the caller passed the work surface.
  EXPECT_EQ(NodeOf<RDxBody>(definition(L"FirstSurfaces")(L"Item", 1).Object()),
            NodeOf<RDxBody>(Sheet()(L"SurfaceBodies")(L"Item", 1).Object()));
  EXPECT_EQ(definition(L"SecondSurfaces")(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"ThirdSurfaces")(L"Count").Integer(), 0);
  EXPECT_NEAR(definition(L"Tolerance").Number(), 5e-5, 1e-15);
  EXPECT_NEAR(definition(L"Direction")(L"Z").Number(), 1, 1e-12);

  // Zero is refused as well as negative values, and a refused put leaves the earlier tolerance in
  // place.
  EXPECT_HR(definition.Put(L"Tolerance", 0.0), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"Tolerance", -1.0), E_INVALIDARG);
  EXPECT_NEAR(definition(L"Tolerance").Number(), 5e-5, 1e-15);
  // The first surfaces may not be emptied, whereas the second and third are optional and accept an
  // empty collection.
  EXPECT_HR(definition.Put(L"FirstSurfaces", Collection({})), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"SecondSurfaces", Collection({})));
  ASSERT_OK(definition.Put(L"ThirdSurfaces", Collection({Sheet()})));
  EXPECT_EQ(definition(L"ThirdSurfaces")(L"Count").Integer(), 1);
  ASSERT_OK(definition.Put(L"Direction", Late(Transient<Vector>(ZmGeVector3d(1, 0, 0)).p)));
  EXPECT_NEAR(definition(L"Direction")(L"X").Number(), 1, 1e-12);
  // Only a feature's own definition can be copied; the next test copies one and edits the result.
  EXPECT_HR(definition(L"Copy").Result(), E_FAIL);

  const struct {
    const char* what;
    Late surfaces;
  } refused[] = {{"no surfaces", Collection({})},
                 {"a work plane", Collection({Part()(L"WorkPlanes")(L"Item", 1)})}};
  for (const auto& row : refused) {
    EXPECT_HR(CoreCavities()(L"CreateCoreCavityDefinition", BodyOf(first_), BodyOf(second_),
                             row.surfaces, Up())
                  .Result(),
              E_INVALIDARG)
        << row.what;
  }
  // Early bound, a work surface for a body reaches the member, which refuses it.
  const CComQIPtr<CoreCavityFeatures> features(CoreCavities().Object());
  CComPtr<CoreCavityDefinition> made;
  // The cast changes the static type alone, with no QueryInterface, so the member receives an
  // object that is no body and has to find that out itself.
  EXPECT_HR(features->CreateCoreCavityDefinition(reinterpret_cast<SurfaceBody*>(Sheet().Object().p),
                                                 BodyOf(second_).As<SurfaceBody>(),
                                                 Collection({Sheet()}).As<ObjectCollection>(),
                                                 Up().As<Vector>(), &made),
            E_INVALIDARG);
  EXPECT_FALSE(made);
}

TEST_F(CoreCavityTest, TheFeatureKeepsItsInputsAndTwoResults) {
  // The blocks differ only in their extents, 2 cm and 1 cm, so 24 is 16 + 8 over a profile of area
  // 8. The sheet adds no volume.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
  const Late feature = CoreCavities()(L"Add", MakeDefinition());
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"Type").Integer(), kCoreCavityFeatureObject);
  EXPECT_EQ(CoreCavities()(L"Type").Integer(), kCoreCavityFeaturesObject);
  EXPECT_EQ(CoreCavities()(L"Count").Integer(), 1);
  ASSERT_OK(feature(L"FirstResultBody").Result());
  ASSERT_OK(feature(L"SecondResultBody").Result());
  EXPECT_FALSE(
      IsSameObject(feature(L"FirstResultBody").Object(), feature(L"SecondResultBody").Object()));
  // The host splits no bodies, so the part cannot be measured.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  const Late live = feature(L"Definition");
  // Repeated reads give the same object, so the checks further down can go on using this one after
  // the feature changes.
  EXPECT_TRUE(IsSameObject(live.Object(), feature(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), feature.Object()));
  EXPECT_TRUE(IsSameObject(live(L"FirstBody").Object(), BodyOf(first_).Object()));
  EXPECT_EQ(live(L"FirstSurfaces")(L"Count").Integer(), 1);
  EXPECT_NEAR(live(L"Tolerance").Number(), 5e-5, 1e-15);
  // The same puts succeed on a definition in memory; on the feature's own they fail with E_FAIL,
  // and putting that definition back on its feature is refused as an invalid argument.
  EXPECT_HR(live.Put(L"FirstSurfaces", Collection({Sheet()})), E_FAIL);
  EXPECT_HR(live.Put(L"Tolerance", 1.0), E_FAIL);
  EXPECT_HR(feature.Put(L"Definition", live), E_INVALIDARG);

  // This is the way to change a feature: copy its definition, edit the copy, then put the copy on
  // the feature. The definition read earlier shows the new values without being fetched again.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  ASSERT_OK(copy.Put(L"Tolerance", 0.001));
  ASSERT_OK(copy.Put(L"FirstBody", BodyOf(second_)));
  ASSERT_OK(feature.Put(L"Definition", copy));
  EXPECT_NEAR(live(L"Tolerance").Number(), 0.001, 1e-15);
  EXPECT_TRUE(IsSameObject(live(L"FirstBody").Object(), BodyOf(second_).Object()));

  // The first undo takes back the put and the second the Add. The edits to the copy take no undo
  // step of their own, as it lives in memory.
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(live(L"Tolerance").Number(), 5e-5, 1e-15);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(CoreCavities()(L"Count").Integer(), 0);
  // The client still holds the object, but the feature behind it is gone, so reading a value
  // fails.
  EXPECT_HR(live(L"Tolerance").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 24, 1e-9);
}

// A definition may name the bodies of another part; the part's own collection refuses them, and
// neither part gains a feature.
TEST_F(CoreCavityTest, BodiesOfAnotherPartMakeNoFeature) {
  const TestDocument other = NewPart();
  const Late first(other.Wrap<IDispatch>(AddBlock(other, 1, 1, 1)));
  const Late second(other.Wrap<IDispatch>(AddBlock(other, 2, 2, 2)));
  // A plain body serves as the surface here, so the collection is not limited to work surfaces.
  // Making the definition succeeds; ownership is judged only when it is added.
  const Late foreign =
      CoreCavities()(L"CreateCoreCavityDefinition", first, second, Collection({first}), Up());
  ASSERT_OK(foreign.Result());
  EXPECT_HR(CoreCavities()(L"Add", foreign).Result(), E_INVALIDARG);
  EXPECT_EQ(CoreCavities()(L"Count").Integer(), 0);
  EXPECT_EQ(Late(other.Script())(L"PartFeatures")(L"CoreCavityFeatures")(L"Count").Integer(), 0);
}

TEST_F(CoreCavityTest, ThroughAnOccurrenceItIsAProxy) {
  const Late feature = CoreCavities()(L"Add", MakeDefinition());
  ASSERT_OK(feature.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late seen(ProxyOf<IDispatch>(feature.Object(), occurrence));
  EXPECT_EQ(seen(L"Type").Integer(), kCoreCavityFeatureProxyObject);
  // Its occurrence form declares nothing of its own.
  EXPECT_HR(seen(L"NativeObject").Result(), DISP_E_UNKNOWNNAME);
  ASSERT_OK(seen(L"FirstResultBody").Result());
}
