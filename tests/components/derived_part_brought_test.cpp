/*
 * Checks what a derived part reports about the things it brought into the part that derives it.
 * The fixture adds one derived part through the script interface and keeps both its wrapper and
 * its node. The tests create sketches as a script would, turn them into reference sketches by
 * editing their nodes inside part_.Edit, and read the answers back through late-bound calls.
 */
#include "components/derived_part_test.h"
#include "dsgmodel/sketch/sketch.h"
#include "support/transients.h"

namespace {

// What a derived part brought answers for it: a reference sketch names the component and the
// sketch of the source that it came from, until the source is closed.
class DerivedPartBroughtTest : public DerivedPartTest {
 protected:
  DerivedPartBroughtTest() {
    EXPECT_OK(component_.Result());
    // Member initialisers run before this body, so component_ has already added its node and
    // front() has one to return.
    derived_ = part_.Fragment().GetNodes().Items<RDxDerivedPart>().front();
  }

  // A sketch on the XY plane of the document.
  static Late AddSketch(const Late& document) {
    return document(L"Sketches")(L"Add", document(L"WorkPlanes")(L"Item", L"XY Plane"));
  }

  const Late component_ = Components()(L"Add", Components()(L"CreateDefinition", L"source"));
  RDxDerivedPart* derived_ = nullptr;
};

TEST_F(DerivedPartBroughtTest, AReferenceSketchNamesItsComponentAndSource) {
  const Late original = AddSketch(Late(source_.Script()));
  const Late sketch = AddSketch(Document());
  // An ordinary sketch came from nowhere.
  EXPECT_OK(sketch(L"ReferenceComponent").Result());
  EXPECT_EQ(sketch(L"ReferenceComponent").Object(), nullptr);

  auto* node = NodeOf<RDxPlanarSketch>(sketch.Object());
  part_.Edit([&] {
    // The flag makes it a reference sketch, the dependency ties it to the derived part, and
    // SetSourceOf pairs it with the sketch it stands for.
    node->SetFlag(RDxSketch::kReferenceSketchFlag, true);
    node->AddDependency(derived_);
    derived_->SetSourceOf(*node, *NodeOf<RDxPlanarSketch>(original.Object()));
  });
  EXPECT_EQ(sketch(L"ReferenceComponent").Object(), component_.Object());
  EXPECT_EQ(NodeOf<RDxPlanarSketch>(sketch(L"SourceSketch").Object()),
            NodeOf<RDxPlanarSketch>(original.Object()));
  ASSERT_OK(Late(source_.Script())(L"Close").Result());
  // With the source closed the call still succeeds but gives null. The component stays known,
  // because it belongs to the deriving part.
  EXPECT_OK(sketch(L"SourceSketch").Result());
  EXPECT_EQ(sketch(L"SourceSketch").Object(), nullptr);
  EXPECT_EQ(sketch(L"ReferenceComponent").Object(), component_.Object());
}

TEST_F(DerivedPartBroughtTest, TheComponentListsWhatItBrought) {
  for (const wchar_t* name :
       {L"DerivedSketches", L"DerivedSketches3D", L"DerivedSketchBlockDefinitions",
        L"DerivedFolder9Objects", L"SurfaceReferenceFeatures", L"DerivedqBindDefinitions"}) {
    EXPECT_OK(component_(name).Result()) << name;
    EXPECT_EQ(component_(name).Object(), nullptr) << name;
  }
  // Block instances differ from the lists above: with none there is still a collection, and its
  // count is 0.
  EXPECT_EQ(component_(L"DerivedSketchBlocks")(L"Count").Integer(), 0);

  const Late sketch = AddSketch(Document());
  const Late sketch3d = Document()(L"Sketches3D")(L"Add");
  part_.Edit([&] {
    // No SetSourceOf here: the flag and the dependency are enough to be listed and to name the
    // component.
    for (IDispatch* object : {sketch.Object().p, sketch3d.Object().p}) {
      auto* node = NodeOf<RDxSketch>(object);
      node->SetFlag(RDxSketch::kReferenceSketchFlag, true);
      node->AddDependency(derived_);
    }
  });
  EXPECT_EQ(component_(L"DerivedSketches")(L"Count").Integer(), 1);
  EXPECT_EQ(component_(L"DerivedSketches")(L"Item", LONG{1}).Object(), sketch.Object());
  EXPECT_EQ(component_(L"DerivedSketches3D")(L"Type").Integer(), kSketches3DEnumeratorObject);
  EXPECT_EQ(component_(L"DerivedSketches3D")(L"Item", LONG{1}).Object(), sketch3d.Object());
  EXPECT_EQ(sketch3d(L"ReferenceComponent").Object(), component_.Object());
  const Late solids = component_(L"SolidReferenceFeatures");
  EXPECT_EQ(solids(L"Type").Integer(), kReferenceFeaturesEnumeratorObject);
  // This one feature comes from adding the component, not from the edit above.
  EXPECT_EQ(solids(L"Count").Integer(), 1);
  EXPECT_EQ(component_(L"DerivedSolidFeature").Object(), solids(L"Item", LONG{1}).Object());
  EXPECT_EQ(component_(L"DerivedSolidFeature")(L"ReferenceComponent").Object(),
            component_.Object());
  EXPECT_EQ(component_(L"SurfaceReferenceFeatures").Object(), nullptr);
}

}  // namespace
