/*
 * Checks how a part lists its work surfaces, how their states are set and undone, and what a proxy
 * in an assembly allows. The fixture starts with one surface, which the tests reach both as a body
 * node and as a scripted object.
 */
#include "dsgmodel/feature.h"
#include "idl/workfeatures/work_surfaces.h"
#include "support/host_test.h"
#include "support/solids.h"
#include "workfeatures/definition_scene.h"

namespace {

// A part with one work surface.
class WorkSurfaceTest : public PartTest {
 protected:
  // Must stay ahead of the members below, since item 1 exists once this body does.
  RDxBody* const body_ = AddWorkSurface(part_);
  const Late surfaces_ = Late(part_.Script())(L"WorkSurfaces");
  const Late surface_ = surfaces_(L"Item", 1);
};

TEST_F(WorkSurfaceTest, SheetsOfFeaturesAreListedOnce) {
  RDxFeature* sinker = part_.Create<RDxFeature>(RDxTemplate{.sinksSurfaces = true});
  part_.Edit([&] {
    body_->AddDependency(part_.Create<RDxFeature>());
    // The block rests on a feature of the sheet but is not listed for it. The two bodies made
    // next, one sheet and one solid, both hang on the surface-sinking feature and are listed,
    // which gives three with the first surface.
    AddBlock(part_, 1, 1, 1)->AddDependency(body_->GetFeatures().front());
    part_.Create<RDxBody>(std::nullopt, /*solid=*/false)->AddDependency(sinker);
    part_.Create<RDxBody>(std::nullopt, /*solid=*/true)->AddDependency(sinker);
  });
  EXPECT_EQ(surfaces_(L"Count").Integer(), 3);
  EXPECT_TRUE(IsSameObject(surfaces_(L"Item", L"SURFACE1").Object(), surface_.Object()));

  const Late shapeless = surfaces_(L"Item", 2);
  EXPECT_EQ(shapeless(L"SurfaceBodies")(L"Count").Integer(), 0);
  EXPECT_HR(shapeless(L"Visible").Result(), E_FAIL);
  // Suppressing the feature takes both of its surfaces off the list, yet an object fetched earlier
  // still answers and says that it is suppressed.
  part_.Edit([&] { sinker->SetSuppressed(true); });
  EXPECT_EQ(surfaces_(L"Count").Integer(), 1);
  EXPECT_TRUE(shapeless(L"Suppressed").Flag());
}

TEST_F(WorkSurfaceTest, StatesAreKeptAndUndone) {
  EXPECT_TRUE(IsSameObject(surface_(L"SurfaceBody").Object(),
                           surface_(L"SurfaceBodies")(L"Item", 1).Object()));
  for (const wchar_t* state : {L"Visible", L"SurfaceFlag", L"Exported"}) {
    const bool before = surface_(state).Flag();
    ASSERT_OK(surface_.Put(state, !before));
    // Setting the same value again must add no undo step; otherwise the single undo below would
    // not bring back the first state.
    ASSERT_OK(surface_.Put(state, !before));
    EXPECT_NE(surface_(state).Flag(), before) << state;
    ASSERT_OK(part_->Undo());
    EXPECT_EQ(surface_(state).Flag(), before) << state;
  }
}

TEST_F(WorkSurfaceTest, ProxyLeadsBackAndCannotExport) {
  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(surface_.Object(), assembly.Place(part_)));

  EXPECT_EQ(proxy(L"Type").Integer(), kWorkSurfaceProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), surface_.Object()));
  EXPECT_TRUE(IsSameObject(assembly.Bind(KeyOf(proxy.Object())), proxy.Object()));
  // Asks for the opposite of the current value, so the refusal concerns a real change. Reading the
  // state through the proxy works.
  EXPECT_HR(proxy.Put(L"Exported", !proxy(L"Exported").Flag()), E_NOTIMPL);
}

}  // namespace
