#include "apikit/object_support.h"
#include "dsgmodel/features/placed/chamfer.h"
#include "dsgmodel/features/sketched/revolve.h"
#include "dsgmodel/features/sketched/rib.h"
#include "dsgmodel/features/surfaces/sculpt.h"
#include "dsgmodel/features/surfaces/split.h"
#include "dsgmodel/features/surfaces/thicken.h"
#include "dsgmodel/features/surfaces/trim.h"
#include "dsgmodel/features/swept/loft.h"
#include "features/feature_test.h"
#include "idl/features/placed/chamfer.h"
#include "idl/features/sketched/revolve.h"
#include "idl/features/sketched/rib.h"
#include "idl/features/surfaces/sculpt.h"
#include "idl/features/surfaces/split.h"
#include "idl/features/surfaces/thicken.h"
#include "idl/features/surfaces/trim.h"
#include "idl/features/swept/loft.h"

namespace {

class FeatureIdentitiesTest : public FeatureTest {
 protected:
  // The type that an object names for itself to the host.
  static GUID TypeOf(const CComPtr<IDispatch>& object) {
    const CComQIPtr<_IKxObjectSupport> support(object);
    EXPECT_TRUE(support);
    return support ? *support->GetTypeGuid() : GUID{};
  }

  Late FeatureOf(const RDxTemplate& kind) const {
    RDxFeature* feature = part_.Create<RDxFeature>(kind);
    return Late(Hub())(L"Item", feature->GetName().c_str());
  }
};

TEST_F(FeatureIdentitiesTest, FeaturesNameTheirOwnInterface) {
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_);
  const struct {
    const RDxTemplate& kind;
    IID type;
  } kinds[] = {
      {RDxRevolution::kTemplate, IidOf<RevolveFeature>()},
      {RDxLoft::kTemplate, IidOf<LoftFeature>()},
      {RDxRib::kTemplate, IidOf<RibFeature>()},
      {RDxThicken::kTemplate, IidOf<ThickenFeature>()},
      {RDxFillDrain::kTemplate, IidOf<SculptFeature>()},
      {RDxSplit::kTemplate, IidOf<SplitFeature>()},
      {RDxTrim::kTemplate, IidOf<TrimFeature>()},
      {RDxChamfer::kTemplate, IidOf<ChamferFeature>()},
  };
  for (const auto& [kind, type] : kinds) {
    const Late feature = FeatureOf(kind);
    ASSERT_OK(feature.Result()) << kind.stem;
    EXPECT_EQ(TypeOf(feature.Object()), type) << kind.stem;
    EXPECT_EQ(TypeOf(ProxyOf<IDispatch>(feature.Object(), occurrence)), type) << kind.stem;
  }
}

TEST_F(FeatureIdentitiesTest, ValueObjectsStandForNoModelObject) {
  const Late definition = features_(L"RibFeatures")(
      L"CreateRibDefinition", Late(host_.p)(L"NewCollection"), true, true, 0.1);
  const Late surface = features_(L"SculptFeatures")(
      L"CreateSculptSurface", Part()(L"WorkPlanes")(L"Item", 1), LONG{kDefaultExtentDirection});
  EXPECT_EQ(TypeOf(definition.Object()), IidOf<IDispatch>());
  EXPECT_EQ(TypeOf(surface.Object()), IidOf<IDispatch>());
}

}  // namespace
