// 3D sketches of a part: their collection, their states and how they are seen through occurrences.

#include "apikit/color.h"
#include "basekit/part_representation.h"
#include "compmodel/client_feature.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"
#include "idl/sketch3d/sketch3d.h"
#include "paramcore/stop_node.h"
#include "sketch/placed_sketch_test.h"

namespace {

// Keeps the late-bound model and its 3D sketch collection for the tests. model_ is declared first
// because sketches_ is read from it during construction.
class Sketches3DTest : public PartTest {
 protected:
  static LONG Count(const Late& collection) { return collection(L"Count").Integer(); }
  static bool Same(const Late& a, const Late& b) { return IsSameObject(a.Object(), b.Object()); }

  RDxSketch3d* Node(const Late& sketch) const { return NodeOf<RDxSketch3d>(sketch.Object()); }

  // Asks the enumerator for up to three items and returns how many it delivered, so a collection
  // of more than three would still read as 3. With no enumerator the expectation fails and the
  // result is 0.
  LONG Enumerated() const {
    CComVariant items[3];
    ULONG fetched = 0;
    const auto enumerator =
        As<IEnumVARIANT>(Get(As<Sketches3D>(sketches_.Object()), &Sketches3D::get__NewEnum));
    EXPECT_TRUE(enumerator);
    if (enumerator) {
      enumerator->Next(3, items, &fetched);
    }
    return static_cast<LONG>(fetched);
  }

  const Late model_{part_.Script()};
  const Late sketches_ = model_(L"Sketches3D");
};

TEST_F(Sketches3DTest, AreAddedFoundByNameDeletedAndBroughtBack) {
  EXPECT_EQ(Count(sketches_), 0);
  EXPECT_EQ(sketches_(L"Type").Integer(), 0x500C500);
  EXPECT_EQ(Enumerated(), 0);
  EXPECT_HR(sketches_(L"Item", 1).Result(), E_INVALIDARG);

  const Late sketch = sketches_(L"Add");
  EXPECT_EQ(sketch(L"Type").Integer(), 0x500C400);
  EXPECT_EQ(sketch(L"Name").Text(), L"3D Sketch1");
  EXPECT_EQ(Count(sketches_), 1);
  ASSERT_OK(sketch.Put(L"Name", L"Route"));
  const Late second = sketches_(L"Add");
  // The name equals the sketch's position, so the text "2" and the number 2.0 below must both lead
  // to it.
  ASSERT_OK(second.Put(L"Name", L"2"));

  EXPECT_TRUE(Same(sketches_(L"Item", L"ROUTE"), sketch));
  EXPECT_TRUE(Same(sketches_(L"Item", L"2"), second));
  EXPECT_TRUE(Same(sketches_(L"Item", 2.0), second));
  EXPECT_TRUE(Same(sketches_(L"Item", 1), sketch));
  EXPECT_EQ(Enumerated(), 2);
  // Two sketches leave 1 and 2 as valid positions; 0, 3 and an unknown name are refused alike.
  for (const CComVariant& index : {CComVariant(0), CComVariant(3), CComVariant(L"Other")}) {
    EXPECT_HR(sketches_(L"Item", index).Result(), E_INVALIDARG);
  }
  EXPECT_HR(sketch.Put(L"Name", L""), E_INVALIDARG);
  EXPECT_TRUE(Same(sketch(L"Parent")(L"Document"), model_));
  // The key leads back to the very same object, not to a second wrapper.
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(sketch.Object())), sketch.Object()));

  ASSERT_OK(sketch(L"Delete").Result());
  EXPECT_EQ(Count(sketches_), 1);
  // The wrapper outlives the deletion: Name and Edit fail with E_FAIL, while Type still answers.
  // Undo brings the sketch back behind the same wrapper, name included.
  EXPECT_HR(sketch(L"Name").Result(), E_FAIL);
  EXPECT_HR(sketch(L"Edit").Result(), E_FAIL);
  EXPECT_EQ(sketch(L"Type").Integer(), 0x500C400);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(sketch(L"Name").Text(), L"Route");
  EXPECT_EQ(Count(sketches_), 2);
}

TEST_F(Sketches3DTest, AreFoundByLabelBeforeName) {
  const Late first = sketches_(L"Add");
  const Late second = sketches_(L"Add");
  part_.Edit([&] {
    // The second sketch is labelled with the first one's default name. Looking up "3d sketch1"
    // must then give the second, since labels are tried before names; "3D SKETCH2" matches no
    // label and falls back to the name.
    Node(first)->SetBrowserLabel(L"Route");
    Node(second)->SetBrowserLabel(L"3D Sketch1");
  });
  EXPECT_EQ(first(L"Name").Text(), L"Route");
  EXPECT_TRUE(Same(sketches_(L"Item", L"ROUTE"), first));
  EXPECT_TRUE(Same(sketches_(L"Item", L"3d sketch1"), second));
  EXPECT_TRUE(Same(sketches_(L"Item", L"3D SKETCH2"), second));

  // Another part rep ID gives a separate collection object over the same two sketches. Going back
  // to kNoPartRepID gives the earlier object again.
  UTxUtil::SetPartRepID(7);
  const Late other = model_(L"Sketches3D");
  EXPECT_FALSE(Same(other, sketches_));
  EXPECT_EQ(Count(other), 2);
  UTxUtil::SetPartRepID(kNoPartRepID);
  EXPECT_TRUE(Same(model_(L"Sketches3D"), sketches_));
}

TEST_F(Sketches3DTest, KeepTheirStatesUntilUndone) {
  const Late sketch = sketches_(L"Add");
  EXPECT_TRUE(sketch(L"Visible").Flag());
  ASSERT_OK(sketch.Put(L"Visible", false));
  EXPECT_FALSE(sketch(L"Visible").Flag());
  // A null result pointer is answered with E_FAIL.
  EXPECT_HR(Try(As<Sketch3D>(sketch.Object()), &Sketch3D::get_Visible, nullptr), E_FAIL);

  EXPECT_EQ(sketch(L"DocumentState").Integer(), 0);
  EXPECT_HR(sketch.Put(L"DocumentState", 1), E_INVALIDARG);
  // Writing -1 is accepted but reads back as 2, while 1 is refused.
  ASSERT_OK(sketch.Put(L"DocumentState", -1));
  EXPECT_EQ(sketch(L"DocumentState").Integer(), 2);

  EXPECT_TRUE(sketch(L"SketchFlag").Flag());
  ASSERT_OK(sketch.Put(L"SketchFlag", false));
  EXPECT_FALSE(sketch(L"SketchFlag").Flag());
  ASSERT_OK(sketch.Put(L"DeferUpdate", true));
  EXPECT_TRUE(sketch(L"DeferUpdate").Flag());
  ASSERT_OK(sketch.Put(L"PartFlag", true));
  EXPECT_TRUE(Node(sketch)->IsPartFlagOn());
  ASSERT_OK(sketch(L"Update").Result());
  ASSERT_OK(sketch(L"Edit").Result());
  ASSERT_OK(sketch(L"ExitEdit").Result());

  EXPECT_EQ(sketch(L"HealthStatus").Integer(), 0x2E02);
  EXPECT_FALSE(sketch(L"Reference").Flag());
  EXPECT_FALSE(sketch(L"OwnedByFeature").Flag());
  EXPECT_HR(sketch(L"SourceSketch").Result(), S_OK);
  EXPECT_EQ(sketch(L"CheckSum").Integer(), Node(sketch)->GetCheckSumValue());
  EXPECT_EQ(sketch(L"SketchEllipses3D")(L"Type").Integer(), 0x500D400);

  // Five steps undo the five accepted changes above: Visible, DocumentState, SketchFlag,
  // DeferUpdate and PartFlag. The refused write, Update, Edit and ExitEdit must leave no step of
  // their own, or the loop would stop short of Visible.
  for (int step = 0; step < 5; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_TRUE(sketch(L"Visible").Flag());
  EXPECT_EQ(sketch(L"DocumentState").Integer(), 0);
  EXPECT_TRUE(sketch(L"SketchFlag").Flag());
  EXPECT_FALSE(sketch(L"DeferUpdate").Flag());
  EXPECT_FALSE(Node(sketch)->IsPartFlagOn());
}

TEST_F(Sketches3DTest, TakeAColourOfTheirOwnAndGiveItBack) {
  const Late sketch = sketches_(L"Add");
  EXPECT_HR(sketch(L"Color").Result(), S_OK);
  EXPECT_FALSE(sketch(L"Color").Object());
  // Clearing a colour that was never set must not record a step. The Undo that follows therefore
  // takes back the adding of the sketch, and the count drops to 0.
  ASSERT_OK(sketch.Put(L"Color", CComPtr<IDispatch>()));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(sketches_), 0);

  const Late again = sketches_(L"Add");
  const CComPtr<Color> blue = KxNew<CKxColor>(GKxColor::FromBytes(0, 0, 255));
  ASSERT_OK(again.Put(L"Color", blue));
  EXPECT_EQ(again(L"Color")(L"Blue").Integer(), 255);
  part_.Edit([&] { Node(again)->SetColor(GKxColor{1.0F, 0.5F, 0.0F, 1.0F}); });
  const Late color = again(L"Color");
  EXPECT_EQ(color(L"Red").Integer(), 255);
  // 0.5 * 255 is 127.5, and the fraction is cut off, not rounded up.
  EXPECT_EQ(color(L"Green").Integer(), 127);
  EXPECT_EQ(color(L"Blue").Integer(), 0);
  // Here there is a colour to clear, so this is a step of its own and Undo restores the colour.
  ASSERT_OK(again.Put(L"Color", CComPtr<IDispatch>()));
  EXPECT_FALSE(again(L"Color").Object());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(again(L"Color").Object());
}

TEST_F(Sketches3DTest, AreSharedOnlyWithConsumers) {
  const Late sketch = sketches_(L"Add");
  EXPECT_HR(sketch.Put(L"Shared", true), E_INVALIDARG);
  EXPECT_FALSE(sketch(L"Consumed").Flag());
  EXPECT_EQ(Count(sketch(L"Dependents")), 0);

  // One dependent feature makes the sketch consumed, after which sharing is accepted.
  auto* feature = part_.Create<RDxFeature>();
  part_.Edit([&] { feature->AddDependency(Node(sketch)); });
  EXPECT_TRUE(sketch(L"Consumed").Flag());
  ASSERT_OK(sketch.Put(L"Shared", false));
  ASSERT_OK(sketch.Put(L"Shared", true));
  EXPECT_TRUE(sketch(L"Shared").Flag());

  auto* other = part_.Create<RDxFeature>();
  part_.Edit([&] { other->AddDependency(Node(sketch)); });
  // Two features now use the sketch, so it can't stop being shared; with one, the same write
  // succeeded.
  EXPECT_HR(sketch.Put(L"Shared", false), E_FAIL);
  EXPECT_HR(sketch.Put(L"Exported", true), S_OK);
  EXPECT_TRUE(sketch(L"Exported").Flag());
}

TEST_F(Sketches3DTest, AreSeenThroughOccurrences) {
  const Late sketch = sketches_(L"Add");
  EXPECT_FALSE(As<Sketch3DProxy>(sketch.Object()));
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(ProxyOf<IDispatch>(sketch.Object(), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), 0x500C470);
  EXPECT_TRUE(As<Sketch3DProxy>(proxy.Object()));
  EXPECT_TRUE(Same(proxy(L"NativeObject"), sketch));
  EXPECT_TRUE(IsSameObject(proxy(L"ContainingOccurrence").Object(), occurrence));
  EXPECT_EQ(proxy(L"Name").Text(), L"3D Sketch1");
  EXPECT_HR(proxy.Put(L"Exported", true), E_NOTIMPL);

  EXPECT_TRUE(proxy(L"Visible").Flag());
  // Hiding the proxy concerns the occurrence alone: the native sketch stays visible.
  ASSERT_OK(proxy.Put(L"Visible", false));
  EXPECT_FALSE(proxy(L"Visible").Flag());
  EXPECT_TRUE(sketch(L"Visible").Flag());

  // Asked of an assembly, the collection is refused with E_UNEXPECTED.
  EXPECT_HR(Late(assembly.Script())(L"Sketches3D").Result(), E_UNEXPECTED);
}

TEST_F(Sketches3DTest, ReportTheirHealthAndRefuseToGoWhenNotTheirOwn) {
  const Late sketch = sketches_(L"Add");
  part_.Edit([&] { Node(sketch)->SetSuppressed(true); });
  EXPECT_EQ(sketch(L"HealthStatus").Integer(), kSuppressedHealth);
  // The sketch is still suppressed here, so lying beyond the stop node takes precedence over
  // suppression.
  part_.Edit([&] { return part_.Fragment().GetStopNode()->MoveBefore(*Node(sketch)); });
  EXPECT_EQ(sketch(L"HealthStatus").Integer(), kBeyondStopNodeHealth);

  auto* owner = part_.Create<RDxClientFeature>();
  part_.Edit([&] { Node(sketch)->AddAttribute<RDxBrowserClientFeatureChildAttribute>(owner); });
  EXPECT_TRUE(sketch(L"OwnedByFeature").Flag());
  EXPECT_HR(sketch(L"Delete").Result(), E_FAIL);
  // The owner attribute is still there, so the changed error shows that the reference flag
  // outranks ownership.
  part_.Edit([&] { Node(sketch)->SetFlag(RDxSketch::kReferenceSketchFlag, true); });
  EXPECT_TRUE(sketch(L"Reference").Flag());
  EXPECT_HR(sketch(L"Delete").Result(), E_UNEXPECTED);
  // No derived part brought it, so it names no source and no component.
  EXPECT_OK(sketch(L"SourceSketch").Result());
  EXPECT_FALSE(sketch(L"SourceSketch").Object());
  EXPECT_FALSE(sketch(L"ReferenceComponent").Object());
  EXPECT_EQ(Count(sketches_), 1);
}

TEST_F(Sketches3DTest, AnswerTheWorkFeaturesThatStandInThem) {
  const Late sketch = sketches_(L"Add");
  const Late point =
      model_(L"WorkPoints")(L"AddFixed", Transient<Point>(ZmGePoint3d(1, 2, 3)), false);
  EXPECT_FALSE(point(L"Sketch3D").Object());
  // The link is set on the node, inside an edit, and the point's Sketch3D must lead to the
  // existing wrapper.
  part_.Edit([&] { NodeOf<RDxGeometry3>(point.Object())->SetSketch3d(Node(sketch)); });
  EXPECT_TRUE(Same(point(L"Sketch3D"), sketch));
}

}  // namespace
