#include "idl/features/finish/mark.h"
#include "dsgmodel/features/finish/mark.h"
#include "features/feature_test.h"
#include "support/solids.h"

namespace {

// A 4 x 2 x 1 block, and a sketch with two lines to mark onto it.
class MarkTest : public FeatureTest {
 protected:
  Late Marks() const { return features_(L"MarkFeatures"); }
  Late Style(const wchar_t* name = L"Engraved") const { return Part()(L"GetMarkStyle", name); }
  Late Geometry() const { return Collection({lines_(L"Item", 1), lines_(L"Item", 2)}); }

  RDxBody* const block_ = AddBlock(part_, 4, 2, 1);
  const Late lines_ = sketch_(L"SketchLines");
};

TEST_F(MarkTest, MarksCurvesWithAnEdgeEachAndIsEditedThroughItsDefinition) {
  const Late definition = Marks()(L"CreateMarkDefinition", Geometry(), Style());
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Count").Integer(), 1);
  EXPECT_EQ(definition(L"Direction").Integer(), kOneWayMarkDirection);
  const Late mark = Marks()(L"Add", definition);
  ASSERT_OK(mark.Result());
  EXPECT_EQ(mark(L"Type").Integer(), kMarkFeatureObject);
  EXPECT_EQ(Marks()(L"Type").Integer(), kMarkFeaturesObject);
  EXPECT_EQ(Marks()(L"Count").Integer(), 1);
  EXPECT_EQ(mark(L"GetEdges")(L"Count").Integer(), 2);
  // A mark touches the body in a way that this host cannot measure.
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));

  const Late live = mark(L"Definition");
  ASSERT_EQ(live(L"Count").Integer(), 1);
  const Late set = live(L"Item", 1);
  EXPECT_EQ(set(L"Style")(L"Name").Text(), L"Engraved");
  EXPECT_EQ(set(L"Geometry")(L"Count").Integer(), 2);
  EXPECT_EQ(mark(L"GetEdges", set)(L"Count").Integer(), 2);
  EXPECT_HR(live(L"Item", 0).Result(), E_INVALIDARG);

  EXPECT_HR(live.Put(L"Direction", LONG{7}), E_INVALIDARG);
  ASSERT_OK(live.Put(L"Direction", LONG{kBothWaysMarkDirection}));
  EXPECT_EQ(live(L"Direction").Integer(), kBothWaysMarkDirection);
  ASSERT_OK(set.Put(L"Style", Style(L"Printed")));
  EXPECT_EQ(set(L"Style")(L"Name").Text(), L"Printed");

  // A second set takes a curve of the same sketch that no set holds yet.
  const Late third = lines_(L"Item", 3);
  EXPECT_HR(live(L"Add", Collection({lines_(L"Item", 1)}), Style())(L"Type").Result(), E_FAIL);
  // A definition whose sets are all deleted marks nothing.
  const Late emptied = Marks()(L"CreateMarkDefinition", Geometry(), Style());
  ASSERT_OK(emptied(L"Item", 1)(L"Delete").Result());
  const Late none = Marks()(L"Add", emptied);
  EXPECT_HR(none.Result(), E_INVALIDARG);
  EXPECT_EQ(none.Description(),
            L"MarkFeatures.Add failed: definition holds no geometry set to mark");
  // An appearance is no mark style: nothing is added, and the failure says why.
  const Late appearance = live(L"Add", Collection({third}), Part()(L"GetAppearance", L"Red"));
  EXPECT_HR(appearance.Result(), E_FAIL);
  EXPECT_EQ(appearance.Description(),
            L"MarkDefinition.Add failed: the style of a geometry set is no mark style");
  EXPECT_EQ(live(L"Count").Integer(), 1);
  const Late added = live(L"Add", Collection({third}), Style());
  ASSERT_OK(added.Result());
  EXPECT_EQ(live(L"Count").Integer(), 2);
  EXPECT_EQ(mark(L"GetEdges")(L"Count").Integer(), 3);
  ASSERT_OK(added(L"Delete").Result());
  EXPECT_HR(added(L"Delete").Result(), E_FAIL);
  EXPECT_EQ(live(L"Count").Integer(), 1);

  // A copy keeps the sets, the direction and the wrapping.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Count").Integer(), 1);
  EXPECT_EQ(copy(L"Direction").Integer(), kBothWaysMarkDirection);
  EXPECT_HR(Marks()(L"Add", live).Result(), E_FAIL);

  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"Count").Integer(), 2);
}

}  // namespace

namespace {

TEST_F(MarkTest, WrapsOntoFacesAndCopiesWhatItHolds) {
  const Late definition = Marks()(L"CreateMarkDefinition", Geometry(), Style());
  CComPtr<MarkDefinition> inMemory = definition.As<MarkDefinition>();
  const Late top(ObjectOf<IDispatch>(part_, PartsOf<MIxFACE>(block_)[1]));
  const Late faces = Late(host_.p)(L"NewFaceCollection");
  ASSERT_OK(faces(L"Add", top).Result());

  // In memory: a wrapped mark goes one way, and a copy keeps all.
  ASSERT_OK(inMemory->put_Direction(kBothWaysMarkDirection));
  EXPECT_HR(inMemory->SetWrapping(kWrappedMark, CComVariant(), CComVariant()), E_INVALIDARG);
  ASSERT_OK(inMemory->SetWrapping(kWrappedMark, CComVariant(top.Object()), CComVariant(true)));
  EXPECT_EQ(definition(L"Direction").Integer(), kOneWayMarkDirection);
  ASSERT_OK(inMemory->put_Direction(kReversedMarkDirection));
  const Late copy = definition(L"Copy");
  EXPECT_EQ(copy(L"Count").Integer(), 1);
  EXPECT_EQ(copy(L"Direction").Integer(), kReversedMarkDirection);
  LONG wrapping = 0;
  CComVariant wrapFaces;
  CComVariant chain;
  ASSERT_OK(copy.As<MarkDefinition>()->GetWrapping(&wrapping, &wrapFaces, &chain));
  EXPECT_EQ(wrapping, kWrappedMark);
  EXPECT_EQ(Late(wrapFaces.pdispVal)(L"Count").Integer(), 1);
  EXPECT_EQ(chain.boolVal, VARIANT_TRUE);

  const Late mark = Marks()(L"Add", copy);
  ASSERT_OK(mark.Result());
  const CComPtr<MarkDefinition> live = mark(L"Definition").As<MarkDefinition>();
  LONG direction = 0;
  ASSERT_OK(live->get_Direction(&direction));
  EXPECT_EQ(direction, kReversedMarkDirection);
  const Late bothWays = mark(L"Definition").Assign(L"Direction", LONG{kBothWaysMarkDirection});
  EXPECT_HR(bothWays.Result(), E_INVALIDARG);
  EXPECT_EQ(
      bothWays.Description(),
      L"MarkDefinition.Direction failed: Direction is not both ways while the mark is wrapped");
  wrapFaces.Clear();
  ASSERT_OK(live->GetWrapping(&wrapping, &wrapFaces, &chain));
  EXPECT_EQ(wrapping, kWrappedMark);
  EXPECT_EQ(Late(wrapFaces.pdispVal)(L"Count").Integer(), 1);
  ASSERT_OK(live->SetWrapping(kNotWrappedMark, CComVariant(), CComVariant()));
  ASSERT_OK(live->GetWrapping(&wrapping, nullptr, &chain));
  EXPECT_EQ(wrapping, kNotWrappedMark);
  ASSERT_OK(live->put_Direction(kBothWaysMarkDirection));
  ASSERT_OK(live->get_Direction(&direction));
  EXPECT_EQ(direction, kBothWaysMarkDirection);
  // Wrapped, it goes one way; unwrapped, both again.
  ASSERT_OK(live->SetWrapping(kWrappedMark, CComVariant(faces.Object()), CComVariant()));
  ASSERT_OK(live->get_Direction(&direction));
  EXPECT_EQ(direction, kOneWayMarkDirection);
  ASSERT_OK(live->SetWrapping(kNotWrappedMark, CComVariant(), CComVariant()));
  ASSERT_OK(live->get_Direction(&direction));
  EXPECT_EQ(direction, kBothWaysMarkDirection);

  const TestDocument assembly = NewAssembly();
  const Late proxy(ProxyOf<IDispatch>(mark.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kMarkFeatureProxyObject);
  EXPECT_EQ(proxy(L"GetEdges")(L"Count").Integer(), 2);
}

TEST_F(MarkTest, WhatCannotBeMarkedIsRefused) {
  // A point is kept in memory, and refused when the mark is made.
  const Late point = sketch_(L"SketchPoints")(L"Add", Point2(1, 1));
  const Late withPoint = Marks()(L"CreateMarkDefinition", Collection({point}), Style());
  ASSERT_OK(withPoint.Result());
  EXPECT_HR(Marks()(L"Add", withPoint).Result(), E_FAIL);
  // The same curve twice, and a style that is no mark style.
  EXPECT_HR(Marks()(L"Add", Marks()(L"CreateMarkDefinition",
                                    Collection({lines_(L"Item", 1), lines_(L"Item", 1)}), Style()))
                .Result(),
            E_FAIL);
  EXPECT_HR(Part()(L"GetMarkStyle", L"Steel").Result(), E_INVALIDARG);
  EXPECT_EQ(Marks()(L"Count").Integer(), 0);
  EXPECT_HR(Marks()(L"CreateMarkDefinition", Geometry(), CComVariant()).Result(), E_FAIL);
  // A missing out pointer is an argument fault like the others.
  const CComPtr<MarkFeatures> marks = Marks().As<MarkFeatures>();
  EXPECT_HR(marks->Add(withPoint.As<MarkDefinition>(), nullptr), E_FAIL);
  EXPECT_HR(
      marks->CreateMarkDefinition(Geometry().As<ObjectCollection>(), Style().As<Asset>(), nullptr),
      E_FAIL);
}

}  // namespace

namespace {

// A failed edit is discarded: the next one starts from what the mark holds.
TEST_F(MarkTest, FailedEditLeavesNothingForTheNext) {
  const Late mark = Marks()(L"Add", Marks()(L"CreateMarkDefinition", Geometry(), Style()));
  ASSERT_OK(mark.Result());
  const Late live = mark(L"Definition");
  const Late point = sketch_(L"SketchPoints")(L"Add", Point2(1, 1));
  EXPECT_HR(live(L"Add", Collection({point}), Style()).Result(), E_FAIL);
  EXPECT_EQ(live(L"Count").Integer(), 1);
  ASSERT_OK(live(L"Add", Collection({lines_(L"Item", 3)}), Style(L"Embossed")).Result());
  EXPECT_EQ(live(L"Count").Integer(), 2);
  EXPECT_EQ(live(L"Item", 2)(L"Style")(L"Name").Text(), L"Embossed");

  // A set in memory leaves its definition when deleted.
  const Late inMemory = live(L"Copy");
  const Late first = inMemory(L"Item", 1);
  ASSERT_OK(first(L"Delete").Result());
  EXPECT_HR(first(L"Delete").Result(), E_FAIL);
  EXPECT_EQ(inMemory(L"Count").Integer(), 1);
  ASSERT_OK(mark.Put(L"Definition", inMemory));
  EXPECT_EQ(live(L"Count").Integer(), 1);
  EXPECT_EQ(mark(L"GetEdges")(L"Count").Integer(), 1);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"Count").Integer(), 2);
}

}  // namespace

namespace {

// What the style service refuses is the set's answer, with no style.
TEST_F(MarkTest, StyleThatTheServiceRefusesFails) {
  const Late mark = Marks()(L"Add", Marks()(L"CreateMarkDefinition", Geometry(), Style()));
  ASSERT_OK(mark.Result());
  const Late set = mark(L"Definition")(L"Item", 1);
  ASSERT_OK(set(L"Style").Result());
  const auto* node = KxMetaCast<RDxMarkingFeature>(FeatureBehind(mark));
  ASSERT_TRUE(node);
  part_.Edit([&] { node->GetMarkingStates().front()->SetStyle(L"Steel"); });
  CComPtr<Asset> style;
  EXPECT_HR(set.As<MarkGeometrySet>()->get_Style(&style), E_INVALIDARG);
  EXPECT_FALSE(style);
}

}  // namespace
