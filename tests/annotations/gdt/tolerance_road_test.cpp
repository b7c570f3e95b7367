// A client's way to a datum reference frame: datums born with an identifier and with a target,
// a tolerance feature of the bottom face that carries datum A, and a frame of that feature.

#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "support/host_test.h"

namespace {

class ToleranceRoadTest : public PartTest {
 protected:
  Late Document() const { return Late(part_.Script()); }
  Late Datums() const { return Document()(L"ModelAnnotations")(L"Datums"); }
  Late At(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  Late Along(double x, double y, double z) const { return Late(host_.p)(L"Vector", x, y, z); }
  // The block's faces are its bottom, top, front (y = 0), right, back and left.
  Late Face(LONG index) const { return block_(L"Faces")(L"Item", index); }
  Late PlaneOf(const Late& face) const {
    return Document()(L"ModelAnnotations")(L"CreateAnnotationPlaneDefinition", face);
  }
  Late Collection(const wchar_t* kind, const Late& item) const {
    const Late collection = Late(host_.p)(kind);
    EXPECT_OK(collection(L"Add", item).Result());
    return collection;
  }

  const Late block_ = Document()(L"AddBlock", 4.0, 3.0, 2.0);
  const Late workPoint_ = Document()(L"WorkPoints")(L"AddFixed", At(1, 1, 2));
};

TEST_F(ToleranceRoadTest, ADatumOfAToleranceFeatureMakesADatumReferenceFrame) {
  const Late bottom = Document()(L"CreateGeometryIntent", Face(1), At(2, 1.5, 0));
  const Late datumA = Datums()(
      L"AddFromDefinition",
      Datums()(L"CreateDatumIdentifierDefinition", bottom, PlaneOf(Face(1)), At(2, -1, 0)));
  ASSERT_OK(datumA.Result());
  const Late datumB =
      Datums()(L"Add", Datums()(L"CreateDefinition", Collection(L"NewCollection", workPoint_),
                                Collection(L"NewCollection", PlaneOf(Face(2)))));
  ASSERT_OK(datumB.Result());
  ASSERT_EQ(Datums()(L"Count").Integer(), 2);

  const Late features = Document()(L"ModelToleranceFeatures");
  const Late definition = features(L"CreateDefinition", LONG{kFirstToleranceFeature},
                                   Collection(L"NewFaceCollection", Face(1)));
  ASSERT_OK(definition.Put(L"Datum", datumA));
  const Late feature = features(L"Add", definition, L"Base");
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"Type").Integer(), kModelToleranceFeatureObject);
  EXPECT_EQ(feature(L"DatumFeature")(L"Label").Text(), L"A");
  // Datum A has a parent feature now, and stands as its datum feature.
  EXPECT_EQ(Datums()(L"Count").Integer(), 1);
  EXPECT_EQ(Document()(L"ModelDatumFeatures")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(features(L"GetToleranceFeature", Face(1)).Object(), feature.Object()));

  const Late frames = Document()(L"ModelDatumReferenceFrames");
  const Late identity = Late(host_.p)(L"Matrix", At(0, 0, 0), Along(1, 0, 0), Along(0, 1, 0));
  const Late frame = frames(L"Add",
                            frames(L"CreateDefinition", identity, feature, CComVariant::Missing(),
                                   CComVariant::Missing()),
                            CComVariant::Missing());
  ASSERT_OK(frame.Result());
  EXPECT_EQ(frame(L"Type").Integer(), kModelDatumReferenceFrameObject);
  const Late live = frame(L"Definition");
  EXPECT_TRUE(IsSameObject(live(L"DatumA").Object(), feature.Object()));
  EXPECT_EQ(live(L"ModifierA").Integer(), kNoDatumModifier);
  EXPECT_OK(live(L"DatumB").Result());
  EXPECT_FALSE(live(L"DatumB").Object());
  EXPECT_EQ(frame(L"Label").Text(), L"A");

  // Undone, the frame goes; then the feature, and datum A stands by itself again.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(frames(L"Count").Integer(), 0);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(features(L"Count").Integer(), 0);
  EXPECT_EQ(Datums()(L"Count").Integer(), 2);
  EXPECT_EQ(Document()(L"ModelDatumFeatures")(L"Count").Integer(), 0);
}

}  // namespace
