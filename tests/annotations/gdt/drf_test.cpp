// Datum reference frames as clients see them: made of the datums of tolerance features, with a
// modifier for each and a coordinate system, and rewritten whole by their live definitions.

#include "annomodel/gdt.h"
#include "annotations/annotation_test.h"
#include "annotations/gdt/host_block_entities.h"
#include "annotations/gdt/tolerance_features_scene.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "idl/geometry.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

class DrfTest : public AnnotationTest {
 protected:
  Late Frames() const { return Document()(L"ModelDatumReferenceFrames"); }

  // A tolerance feature of the face, carrying the datum when one is given.
  Late Feature(const ZmGePoint3d& point, const ZmGeVector3d& normal,
               DUx3daDatumCollector* datum) const {
    const Late faces = Late(host_)(L"NewFaceCollection");
    EXPECT_OK(
        faces(L"Add", Late(ObjectOf<IDispatch>(part_, FaceOf(solid_, point, normal)))).Result());
    const Late features = Document()(L"ModelToleranceFeatures");
    const Late definition = features(L"CreateDefinition", LONG{kFirstToleranceFeature}, faces);
    if (datum) {
      EXPECT_OK(definition.Put(L"Datum", Late(part_.Wrap<IDispatch>(datum))));
    }
    return features(L"Add", definition, CComVariant::Missing());
  }

  static Late Identity() { return Late(Transient<Matrix>(ZmGeMatrix3d())); }

  RDxBody* const solid_ = AddBlock(part_, 2, 3, 4);
  const Late featureA_ = Feature({0, 0, 0}, {0, 0, 1}, AddToleranceDatum(part_, L"A"));
  const Late featureB_ = Feature({0, 0, 4}, {0, 0, 1}, AddToleranceDatum(part_, L"B"));
  const Late bare_ = Feature({0, 0, 0}, {1, 0, 0}, nullptr);
};

TEST_F(DrfTest, AFrameIsMadeOfItsDatumsAndListed) {
  EXPECT_EQ(Frames()(L"Type").Integer(), kModelDatumReferenceFramesObject);
  EXPECT_EQ(Frames()(L"Count").Integer(), 0);
  const Late definition = Frames()(L"CreateDefinition", Identity(), featureA_,
                                   CComVariant::Missing(), CComVariant::Missing());
  EXPECT_EQ(definition(L"Type").Integer(), kModelDatumReferenceFrameDefinitionObject);
  const Late frame = Frames()(L"Add", definition, CComVariant::Missing());
  ASSERT_OK(frame.Result());
  EXPECT_EQ(frame(L"Type").Integer(), kModelDatumReferenceFrameObject);
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Frames()(L"Item", LONG{1}).Object(), frame.Object()));
  EXPECT_TRUE(
      IsSameObject(Frames()(L"Item", frame(L"Name").Text().c_str()).Object(), frame.Object()));
  EXPECT_EQ(frame(L"Label").Text(), L"A");
  EXPECT_HR(frame(L"Reserved2").Result(), E_NOTIMPL);

  const Late live = frame(L"Definition");
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), frame.Object()));
  EXPECT_TRUE(IsSameObject(live(L"DatumA").Object(), featureA_.Object()));
  EXPECT_EQ(live(L"ModifierA").Integer(), kNoDatumModifier);
  EXPECT_OK(live(L"DatumB").Result());
  EXPECT_FALSE(live(L"DatumB").Object());
  EXPECT_EQ(live(L"ModifierB").Integer(), kNoDatumModifier);

  // Named by a number, a frame takes its text.
  const Late named = Frames()(L"Add", definition, LONG{7});
  EXPECT_EQ(named(L"Name").Text(), L"7");
  for (const CComVariant& index : {CComVariant(0), CComVariant(3), CComVariant(L"None")}) {
    EXPECT_HR(Frames()(L"Item", index).Result(), E_INVALIDARG);
  }

  ASSERT_OK(frame(L"Delete").Result());
  EXPECT_EQ(Frames()(L"Count").Integer(), 1);
  EXPECT_OK(frame(L"Delete").Result());
  EXPECT_HR(frame(L"Label").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(frame(L"Label").Text(), L"A");
}

TEST_F(DrfTest, ANewDefinitionTakesOnlyToleranceFeaturesWithDatums) {
  EXPECT_HR(Frames()(L"CreateDefinition", Identity(), bare_, CComVariant::Missing(),
                     CComVariant::Missing())
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(
      Frames()(L"CreateDefinition", Identity(), featureA_, bare_, CComVariant::Missing()).Result(),
      E_INVALIDARG);
  EXPECT_HR(Frames()(L"CreateDefinition", Identity(), featureA_, Document(), CComVariant::Missing())
                .Result(),
            E_INVALIDARG);

  const Late definition =
      Frames()(L"CreateDefinition", Identity(), featureA_, featureB_, CComVariant::Missing());
  EXPECT_TRUE(IsSameObject(definition(L"DatumB").Object(), featureB_.Object()));
  EXPECT_FALSE(definition(L"Parent").Object());
  // In memory, datum A may be cleared and a modifier keeps what it is given.
  EXPECT_HR(definition.Put(L"CoDatumA", bare_), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"ModifierB", LONG{0x1BE09}));
  EXPECT_EQ(definition(L"ModifierB").Integer(), 0x1BE09);
  ASSERT_OK(definition.Put(L"CoModifierC", LONG{kMaximumMaterialDatumModifier}));
  const Late copy = definition(L"Copy");
  EXPECT_EQ(copy(L"ModifierB").Integer(), 0x1BE09);
  EXPECT_EQ(copy(L"CoModifierC").Integer(), kMaximumMaterialDatumModifier);
  EXPECT_TRUE(IsSameObject(copy(L"DatumB").Object(), featureB_.Object()));
  CComPtr<ModelDatumReferenceFrameDefinition> held =
      definition.As<ModelDatumReferenceFrameDefinition>();
  ASSERT_OK(held->put_DatumA(nullptr));
  EXPECT_FALSE(definition(L"DatumA").Object());
  EXPECT_HR(held->put_Ucs(nullptr), E_INVALIDARG);
}

TEST_F(DrfTest, ALiveDefinitionRewritesTheWholeFrame) {
  const Late definition = Frames()(L"CreateDefinition", Identity(), featureA_,
                                   CComVariant::Missing(), CComVariant::Missing());
  const Late frame = Frames()(L"Add", definition, L"Frame");
  const Late live = frame(L"Definition");
  auto* drf = NodeOf<DUx3daDRF>(frame.Object());
  ASSERT_TRUE(drf);

  ASSERT_OK(live.Put(L"DatumB", featureB_));
  ASSERT_OK(live.Put(L"ModifierB", LONG{kLeastMaterialDatumModifier}));
  EXPECT_EQ(drf->GetModifier(2), 3);
  EXPECT_EQ(frame(L"Label").Text(), L"A|B");
  EXPECT_EQ(live(L"ModifierB").Integer(), kLeastMaterialDatumModifier);
  // A modifier that is none of the four is stored as none.
  ASSERT_OK(live.Put(L"CoModifierB", LONG{0x1BE09}));
  EXPECT_EQ(live(L"CoModifierB").Integer(), kNoDatumModifier);
  EXPECT_HR(live.Put(L"DatumC", bare_), E_FAIL);
  CComPtr<ModelDatumReferenceFrameDefinition> held = live.As<ModelDatumReferenceFrameDefinition>();
  EXPECT_HR(held->put_DatumA(nullptr), E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(live(L"DatumA").Object(), featureA_.Object()));

  // Its coordinate system is read back as a new matrix.
  const CComPtr<Matrix> moved = Transient<Matrix>(ZmGeMatrix3d::translation({1, 2, 3}));
  ASSERT_OK(live.Put(L"Ucs", Late(moved)));
  EXPECT_EQ(drf->GetMatrix(), ZmGeMatrix3d::translation({1, 2, 3}));
  ASSERT_OK(live(L"Ucs").Result());

  // A copy holds what the frame holds; given back, it changes nothing.
  const Late copy = live(L"Copy");
  EXPECT_TRUE(IsSameObject(copy(L"DatumB").Object(), featureB_.Object()));
  EXPECT_EQ(copy(L"ModifierB").Integer(), kLeastMaterialDatumModifier);
  ASSERT_OK(held->put_DatumB(nullptr));
  EXPECT_EQ(frame(L"Label").Text(), L"A");
  ASSERT_OK(frame.Put(L"Definition", copy));
  EXPECT_EQ(frame(L"Label").Text(), L"A|B");
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(frame(L"Label").Text(), L"A");
  EXPECT_EQ(frame(L"Name").Text(), L"Frame");

  // A datum whose feature was deleted is gone from the frame, which can still be edited.
  ASSERT_OK(live.Put(L"DatumB", featureB_));
  ASSERT_OK(featureB_(L"Delete").Result());
  EXPECT_FALSE(live(L"DatumB").Object());
  ASSERT_OK(live.Put(L"ModifierA", LONG{kDatumModifier1}));
  EXPECT_EQ(live(L"ModifierA").Integer(), kDatumModifier1);
}

TEST_F(DrfTest, AFrameSeenThroughAnOccurrenceGivesItsDatumsThere) {
  const Late frame = Frames()(L"Add",
                              Frames()(L"CreateDefinition", Identity(), featureA_,
                                       CComVariant::Missing(), CComVariant::Missing()),
                              CComVariant::Missing());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 0, 0, 0);
  const Late proxy(part_.Wrap<IDispatch>(ModelObjectOf(frame.Object()), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kModelDatumReferenceFrameObject + 0x70);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), frame.Object()));
  const Late datum = proxy(L"Definition")(L"DatumA");
  EXPECT_EQ(datum(L"Type").Integer(), kModelToleranceFeatureObject + 0x70);
  EXPECT_TRUE(IsSameObject(datum(L"NativeObject").Object(), featureA_.Object()));
}

}  // namespace
