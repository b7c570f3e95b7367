/*
 * Follows a body's A-side through adding, lookup, deletion and undo, and compares the client's
 * object with the model's constraint. The fixture makes one face feature, and the tests pass
 * single faces of it to the part's A-side collection. Object identity matters throughout: a
 * repeated Add, a lookup by index and a wrap of the model's constraint must all give the same
 * object.
 */
#include "idl/features/sheetmetal/aside.h"
#include "features/feature_test.h"
#include "sheetmodel/aside.h"

namespace {

// A sheet-metal part with a face of a 10 by 5 cm rectangle, whose body has no A-side yet.
class ASideDefinitionsTest : public HostTest {
 protected:
  Late AddFace() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 0.0, 0.0),
                           Late(host_)(L"Point2d", 10.0, 5.0));
    const Late faces = part_(L"PartFeatures")(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
  }

  Late ASides() const { return part_(L"ASideDefinitions"); }

  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  // Declared after part_, because AddFace() builds in that part.
  const Late face_ = AddFace();
};

TEST_F(ASideDefinitionsTest, FaceGivesItsBodyAnASideOnce) {
  EXPECT_EQ(ASides()(L"Type").Integer(), kASideDefinitionsObject);
  EXPECT_EQ(ASides()(L"Count").Integer(), 0);
  const Late side = ASides()(L"Add", face_(L"Faces")(L"Item", 1));
  ASSERT_OK(side.Result());
  EXPECT_EQ(side(L"Type").Integer(), kASideDefinitionObject);
  EXPECT_EQ(side(L"HealthStatus").Integer(), kHealthyASide);
  EXPECT_EQ(side(L"Faces")(L"Count").Integer(), 1);
  // Compares only the kind of object, not its identity.
  EXPECT_EQ(side(L"Face")(L"Type").Integer(), face_(L"Faces")(L"Item", 1)(L"Type").Integer());
  EXPECT_OK(side(L"Parent").Result());
  EXPECT_EQ(ASides()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(ASides()(L"Item", 1).Object(), side.Object()));

  // The body has its A-side already: another face of it changes nothing.
  const Late again = ASides()(L"Add", face_(L"Faces")(L"Item", 2));
  EXPECT_TRUE(IsSameObject(again.Object(), side.Object()));
  EXPECT_EQ(ASides()(L"Count").Integer(), 1);

  // A name is refused with E_FAIL even though an item exists; a bad index gives E_INVALIDARG
  // instead.
  EXPECT_EQ(ASides()(L"Item", L"A").Result(), E_FAIL);
  CComBSTR name(L"A");
  VARIANT byReference = {};
  byReference.vt = VT_BYREF | VT_BSTR;
  // The variant only borrows the string: name owns it and must outlive the call.
  byReference.pbstrVal = &name.m_str;
  CComPtr<ASideDefinition> none;
  EXPECT_EQ(ASides().As<ASideDefinitions>()->get_Item(byReference, &none), E_FAIL);
  // Indices start at 1, so with one A-side both 0 and 2 lie just outside the range.
  EXPECT_EQ(ASides()(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_EQ(ASides()(L"Item", 2).Result(), E_INVALIDARG);
  // face_ is the feature, not one of its faces, so it cannot carry an A-side.
  EXPECT_EQ(ASides()(L"Add", face_).Result(), E_FAIL);

  // The model's A-side constraint stands for the same A-side.
  const TestDocument document(part_.As<HostDocument>());
  // The A-side object resolves to a face node, and the constraint is then looked up from that
  // face.
  const auto* face = NodeOf<RDxFace>(side.Object());
  ASSERT_TRUE(face);
  MBxASideConstraint* constraint = MBxGetASideOfFace(*face);
  ASSERT_TRUE(constraint);
  EXPECT_TRUE(IsSameObject(document.Wrap<IDispatch>(constraint), side.Object()));
}

TEST_F(ASideDefinitionsTest, DeletedASideFailsUntilUndone) {
  const Late side = ASides()(L"Add", face_(L"Faces")(L"Item", 1));
  ASSERT_OK(side(L"Delete").Result());
  EXPECT_EQ(ASides()(L"Count").Integer(), 0);
  // Health can still be read after deletion, while the other members, a second Delete included,
  // fail.
  EXPECT_EQ(side(L"HealthStatus").Integer(), kNoASideFace);
  EXPECT_EQ(side(L"Faces").Result(), E_FAIL);
  EXPECT_EQ(side(L"Face").Result(), E_FAIL);
  EXPECT_EQ(side(L"Delete").Result(), E_FAIL);

  ASSERT_OK(part_(L"Undo").Result());
  // The same client object works again after the undo, without being fetched anew.
  EXPECT_EQ(side(L"HealthStatus").Integer(), kHealthyASide);
  EXPECT_EQ(ASides()(L"Count").Integer(), 1);
}

}  // namespace
