/*
 * Checks base features, which copy bodies or faces into a part, through their collection, their
 * definitions and their proxies. The fixture extrudes one block of volume 16, and the cases follow
 * the copies by the volume and centre of mass of the whole part. Refused calls leave no undo step,
 * so the undos match the features and edits that were made.
 */
#include "dsgmodel/features/patterns/base/base_feature.h"
#include "features/feature_test.h"
#include "idl/features/patterns/base.h"
#include "idl/topology.h"
#include "support/transients.h"

namespace {

// A part with the 4 x 2 x 2 extrusion of the feature tests, whose body base features copy.
class BaseFeatureTest : public FeatureTest {
 protected:
  // The extrusion is made while the fixture is constructed, and this stops a case early if that
  // failed.
  void SetUp() override { ASSERT_OK(extrusion_.Result()); }

  Late Bases() const { return features_(L"BaseFeatures"); }
  Late Body() const { return extrusion_(L"SurfaceBodies")(L"Item", 1); }
  Late Face() const { return extrusion_(L"Faces")(L"Item", 1); }
  double CentreX() const { return Mass()(L"CenterOfMass")(L"X").Number(); }

  // Base classes are constructed before members, so the part that this extrusion goes into exists
  // by then.
  const Late extrusion_ = AddExtrusion();
};

}  // namespace

TEST_F(BaseFeatureTest, ACopyOfABodyIsPlacedAndMeasured) {
  EXPECT_EQ(Bases()(L"Type").Integer(), kBaseFeaturesObject);
  const Late copy = Bases()(L"AddFromBody", Body(), CComVariant());
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Type").Integer(), kBaseFeatureObject);
  EXPECT_EQ(Bases()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Late(Hub())(L"BaseFeature").Object(), copy.Object()));
  EXPECT_TRUE(copy(L"IsSolid").Flag());
  EXPECT_FALSE(copy(L"IsMultiBody").Flag());
  EXPECT_FALSE(copy(L"IsAssociative").Flag());
  EXPECT_EQ(copy(L"StoredBodies")(L"Count").Integer(), 1);
  // The copy stands where the body does, so the centre stays.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
  // Both bodies count in full although they fill the same space, which makes the volume 16 + 16 =
  // 32 and leaves the centre at 2.
  EXPECT_NEAR(CentreX(), 2, 1e-9);

  // Moved 10 along X by a matrix, the copy draws the centre halfway there.
  const CComPtr<Matrix> moved = Transient<Matrix>(ZmGeMatrix3d::translation({10, 0, 0}));
  const Late placed = Bases()(L"AddFromBody", Body(), CComVariant(moved.p));
  ASSERT_OK(placed.Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 48, 1e-9);
  // The three bodies have equal volumes and their centres at 2, 2 and 12, so the common centre is
  // 16 / 3, about 5.33.
  EXPECT_NEAR(CentreX(), (2 + 2 + 12) / 3.0, 1e-9);
  // A matrix that scales is a bad argument, while an object that is no matrix at all fails with
  // E_FAIL.
  const CComPtr<Matrix> stretched = Transient<Matrix>(ZmGeMatrix3d::scaling(2));
  EXPECT_HR(Bases()(L"AddFromBody", Body(), CComVariant(stretched.p)).Result(), E_INVALIDARG);
  EXPECT_HR(Bases()(L"AddFromBody", Body(), CComVariant(Face().Object())).Result(), E_FAIL);

  // One undo for each of the two copies, since the two refused calls made no steps.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Bases()(L"Count").Integer(), 0);
  EXPECT_HR(copy(L"IsSolid").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 16, 1e-9);
  // A body whose extrusion is undone is no body to copy.
  const Late body = Body();
  // The body was fetched before this undo, so the client still holds an object whose body is gone.
  ASSERT_OK(part_->Undo());
  const Late ofDeleted = Bases()(L"AddFromBody", body, CComVariant());
  EXPECT_HR(ofDeleted.Result(), E_FAIL);
  EXPECT_EQ(ofDeleted.Description(),
            L"NonParametricBaseFeatures.AddFromBody failed: body is deleted");
}

TEST_F(BaseFeatureTest, EditsAreStoredAndFaceEditsLeaveTheShapeUnknown) {
  const Late copy = Bases()(L"AddFromBody", Body(), CComVariant());
  ASSERT_OK(copy.Result());
  ASSERT_OK(copy(L"Edit").Result());
  // Edit is stored in the model as a flag on the feature's node; a node without the value counts
  // as not being edited.
  EXPECT_TRUE(FeatureBehind(copy)->GetValue(RDxBaseFeature::kEditing).value_or(false));
  const Late edited = copy(L"EditBody");
  ASSERT_OK(edited.Result());
  // The body to edit is the stored body itself and not another copy of it.
  EXPECT_TRUE(IsSameObject(edited.Object(), copy(L"StoredBodies")(L"Item", 1).Object()));
  ASSERT_OK(copy(L"ExitEdit").Result());
  // The first ExitEdit ended the edit, so there is none left to leave.
  EXPECT_HR(copy(L"ExitEdit").Result(), E_FAIL);
  // Early bound, a face for the body reaches the member, which does not take one.
  const CComQIPtr<NonParametricBaseFeature> early(copy.Object());
  EXPECT_HR(early->ReplaceBody(reinterpret_cast<SurfaceBody*>(Face().Object().p)), E_NOTIMPL);

  const Late faces = Late(host_.p)(L"NewFaceCollection");
  ASSERT_OK(faces(L"Add", edited(L"Faces")(L"Item", 1)).Result());
  ASSERT_OK(copy(L"EditFaces", faces).Result());
  // After the face edit the modeler no longer knows the shape, so measuring fails instead of
  // giving the old volume.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  EXPECT_HR(copy(L"EditFaces", Collection({Body()})).Result(), E_INVALIDARG);
  // One undo takes back the face edit, as the refused one below it left no step, and the part can
  // be measured again.
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);
}

TEST_F(BaseFeatureTest, ADefinitionHoldsFacesOrBodies) {
  const Late definition = Bases()(L"CreateDefinition");
  ASSERT_OK(definition.Result());
  EXPECT_TRUE(definition(L"Option").Flag());
  EXPECT_FALSE(definition(L"IsAssociativeCopy").Flag());
  EXPECT_EQ(definition(L"OutputType").Integer(), kBaseFeatureOutputType3);
  // A new definition has no entities, and reading them fails instead of giving an empty
  // collection.
  EXPECT_HR(definition(L"Entities").Result(), E_FAIL);

  ASSERT_OK(definition.Put(L"Entities", Collection({Body()})));
  // Faces and bodies cannot be mixed. The refused collection does not replace the earlier one, so
  // the count below is still 1.
  EXPECT_HR(definition.Put(L"Entities", Collection({Body(), Face()})), E_INVALIDARG);
  EXPECT_EQ(definition(L"Entities")(L"Count").Integer(), 1);
  const Late copy = Bases()(L"AddFromDefinition", definition);
  ASSERT_OK(copy.Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 32, 1e-9);

  ASSERT_OK(definition.Put(L"OutputType", LONG{kBaseFeatureOutputType1}));
  ASSERT_OK(definition.Put(L"Entities", Collection({Body(), copy(L"SurfaceBodies")(L"Item", 1)})));
  // The definition accepted the output type and the two bodies one after the other; that they do
  // not go together is found when the feature is made.
  EXPECT_HR(Bases()(L"AddFromDefinition", definition).Result(), E_INVALIDARG);
  // An associative copy needs what it copies seen through an occurrence, and a context.
  ASSERT_OK(definition.Put(L"Entities", Collection({Body()})));
  ASSERT_OK(definition.Put(L"IsAssociativeCopy", true));
  EXPECT_HR(Bases()(L"AddFromDefinition", definition).Result(), E_INVALIDARG);

  // Faces copy no shape that this modeler can tell.
  const Late faces = Bases()(L"CreateDefinition");
  ASSERT_OK(faces.Put(L"Entities", Collection({Face()})));
  ASSERT_OK(Bases()(L"AddFromDefinition", faces).Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // The two are the copy of the body and the one of faces. The refused definitions in between made
  // nothing.
  EXPECT_EQ(Bases()(L"Count").Integer(), 2);
}

TEST_F(BaseFeatureTest, ThroughAnOccurrenceItIsAProxy) {
  const Late copy = Bases()(L"AddFromBody", Body(), CComVariant());
  ASSERT_OK(copy.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late seen(ProxyOf<IDispatch>(copy.Object(), occurrence));
  EXPECT_EQ(seen(L"Type").Integer(), kBaseFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(seen(L"NativeObject").Object(), copy.Object()));
  EXPECT_EQ(seen(L"StoredBodies")(L"Count").Integer(), 1);

  // A body seen through the occurrence is copied where the occurrence puts it.
  const TestDocument other = NewPart();
  // Fetched while the part is open, because it is used once more after the part is closed.
  const Late moved(ProxyOf<IDispatch>(Body().Object(), occurrence));
  const Late placed =
      Late(other.Script())(L"PartFeatures")(L"BaseFeatures")(L"AddFromBody", moved, CComVariant());
  ASSERT_OK(placed.Result());
  // The body's centre at 2 and the occurrence's offset of 10 give 12 in the other part.
  EXPECT_NEAR(Late(other.Script())(L"MassProperties")(L"CenterOfMass")(L"X").Number(), 12, 1e-9);

  // Once this part is closed, neither its body nor the body seen through the occurrence is copied.
  const Late body = Body();
  ASSERT_OK(part_.Script()->Close());
  for (const Late& given : {body, moved}) {
    const Late refused = Late(other.Script())(L"PartFeatures")(L"BaseFeatures")(
        L"AddFromBody", given, CComVariant());
    EXPECT_HR(refused.Result(), E_FAIL);
    EXPECT_EQ(refused.Description(),
              L"NonParametricBaseFeatures.AddFromBody failed: body is of a closed document");
  }
}
