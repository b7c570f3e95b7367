// A client's way with datums: one born with its identifier, one with a target at a work point,
// each taking the next free label, redefined and undone.

#include "annomodel/gdt.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "platform/atl/com_safe_array.h"
#include "support/host_test.h"

namespace {

// Both members are made by late-bound calls on the base class's part, which exists before they are
// initialised. The block is declared before the work point and so is made first.
class DatumRoadTest : public PartTest {
 protected:
  Late Document() const { return Late(part_.Script()); }
  Late Datums() const { return Document()(L"ModelAnnotations")(L"Datums"); }
  Late At(double x, double y, double z) const { return Late(host_.p)(L"Point", x, y, z); }
  // The block's faces are its bottom, top, front (y = 0), right, back and left.
  Late Face(LONG index) const { return block_(L"Faces")(L"Item", index); }
  // Takes the face itself, not its index, so that callers can pass what Face returns.
  Late PlaneOf(const Late& face) const {
    return Document()(L"ModelAnnotations")(L"CreateAnnotationPlaneDefinition", face);
  }
  // Wraps one item in a new host collection, the form in which the datum definitions take their
  // points and planes, even for a single target.
  Late Collection(const Late& item) const {
    const Late collection = Late(host_.p)(L"NewCollection");
    EXPECT_OK(collection(L"Add", item).Result());
    return collection;
  }

  const Late block_ = Document()(L"AddBlock", 4.0, 3.0, 2.0);
  // The block is 2 high, so z = 2 puts the work point on its top face.
  const Late workPoint_ = Document()(L"WorkPoints")(L"AddFixed", At(1, 1, 2));
};

TEST_F(DatumRoadTest, DatumsAreBornWithAnIdentifierOrTargetsAndTakeTheNextLabel) {
  ASSERT_EQ(Datums()(L"GetNextDatumLabel").Text(), L"A");
  // The point (2, 1.5, 0) is the middle of the 4 by 3 bottom face.
  const Late bottom = Document()(L"CreateGeometryIntent", Face(1), At(2, 1.5, 0));
  const Late identifierDefinition =
      Datums()(L"CreateDatumIdentifierDefinition", bottom, PlaneOf(Face(1)), At(2, -1, 0));
  // Returns the datum, not the identifier that was made with it; the identifier is reached through
  // DatumIdentifier.
  const Late first = Datums()(L"AddFromDefinition", identifierDefinition);
  ASSERT_OK(first.Result());
  EXPECT_EQ(first(L"Type").Integer(), kModelDatumObject);
  EXPECT_TRUE(first(L"HasDatumIdentifier").Flag());
  EXPECT_EQ(first(L"DatumIdentifier")(L"Definition")(L"DatumLabel").Text(), L"A");
  EXPECT_EQ(Datums()(L"Count").Integer(), 1);
  EXPECT_EQ(Datums()(L"GetNextDatumLabel").Text(), L"B");

  // No text positions are given, so the definition works them out: for the work point (1, 1, 2)
  // the text stands at (1, 6, 2), five units along y. Its label is already filled in as B, the
  // next free one, before anything is added.
  const Late definition =
      Datums()(L"CreateDefinition", Collection(workPoint_), Collection(PlaneOf(Face(2))));
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"TargetType").Integer(), kPointDatumTarget);
  EXPECT_EQ(definition(L"DatumLabel").Text(), L"B");
  EXPECT_THAT(definition(L"TextPositions")(L"Item", LONG{1}), IsPoint(1, 6, 2));
  const Late second = Datums()(L"Add", definition);
  ASSERT_OK(second.Result());
  EXPECT_EQ(second(L"Definition")(L"DatumLabel").Text(), L"B");
  // A datum made from targets has no identifier, so callers must ask HasDatumIdentifier first.
  EXPECT_FALSE(second(L"HasDatumIdentifier").Flag());
  EXPECT_EQ(Datums()(L"Count").Integer(), 2);
  const Late target = second(L"DatumTargets")(L"Item", LONG{1});
  EXPECT_EQ(target(L"Type").Integer(), kModelDatumTargetObject);
  EXPECT_EQ(target(L"Index").Integer(), 1);
  EXPECT_TRUE(IsSameObject(target(L"TargetPoint").Object(), workPoint_.Object()));
  EXPECT_TRUE(IsSameObject(target(L"Datum").Object(), second.Object()));

  // 65537 is 65536 + 1, so cut to 16 bits it would become 1, the index the target already has. It
  // must be refused by its full value.
  EXPECT_HR(target.Put(L"Index", LONG{65537}), E_INVALIDARG);
  ASSERT_OK(target.Put(L"Index", LONG{2}));
  const Late indices = second(L"Definition")(L"TargetIndices");
  // Late binding hands the indices out as an array of VARIANTs, whatever the type of the numbers
  // in it.
  EXPECT_EQ(CComVariant(indices.Value()).vt, VT_ARRAY | VT_VARIANT);

  // The first Undo takes back the index 2, the second the datum itself. The refused index made no
  // step of its own, or two would not be enough.
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Datums()(L"Count").Integer(), 1);
  // The datum object is still held here, but what it stood for is gone, so reading its label
  // fails.
  EXPECT_HR(second(L"Definition")(L"DatumLabel").Result(), E_FAIL);
}

// A definition of a label that a datum has joins that datum, by every road that makes datums:
// no second datum has the label. Only a relabelling is refused a taken label, as it would merge two
// datums.
TEST_F(DatumRoadTest, ADefinitionOfATakenLabelJoinsItsDatum) {
  const Late bottom = Document()(L"CreateGeometryIntent", Face(1), At(2, 1.5, 0));
  // Makes a new definition at each call, so the label put on one leaves the other without.
  const auto identifier = [&] {
    return Datums()(L"CreateDatumIdentifierDefinition", bottom, PlaneOf(Face(1)), At(2, -1, 0));
  };
  const Late first = Datums()(L"AddFromDefinition", identifier());
  ASSERT_OK(first.Result());
  const Late labelled = identifier();
  ASSERT_OK(labelled.Put(L"DatumLabel", L"A"));
  const Late targets = Datums()(L"CreateDatumTargetsDefinition", Collection(workPoint_));
  ASSERT_OK(targets.Put(L"DatumLabel", L"A"));
  const Late definition = Datums()(L"CreateDefinition", Collection(workPoint_));
  ASSERT_OK(definition.Put(L"DatumLabel", L"A"));
  // Three kinds of definition, all labelled A: an identifier's, a targets' and a datum's own, the
  // last through Add. The first datum must come back from each of them as the same object.
  const Late made[] = {Datums()(L"AddFromDefinition", labelled),
                       Datums()(L"AddFromDefinition", targets), Datums()(L"Add", definition)};
  for (const Late& joined : made) {
    ASSERT_OK(joined.Result());
    EXPECT_TRUE(IsSameObject(joined.Object(), first.Object()));
  }
  // One datum now holds two identifiers, its first and the labelled one, and two targets, one from
  // each of the other definitions.
  EXPECT_EQ(Datums()(L"Count").Integer(), 1);
  EXPECT_EQ(Document()(L"ModelAnnotations")(L"DatumIdentifiers")(L"Count").Integer(), 2);
  EXPECT_EQ(first(L"DatumTargets")(L"Count").Integer(), 2);

  // The definition can be changed and added again after its first use. B is free, so this time it
  // makes a second datum.
  ASSERT_OK(labelled.Put(L"DatumLabel", L"B"));
  const Late second = Datums()(L"AddFromDefinition", labelled);
  ASSERT_OK(second.Result());
  EXPECT_EQ(Datums()(L"Count").Integer(), 2);
  // Assign is used where the error's description is checked as well as its code.
  const Late relabelled = second(L"DatumIdentifier")(L"Definition").Assign(L"DatumLabel", L"A");
  EXPECT_HR(relabelled.Result(), E_INVALIDARG);
  EXPECT_EQ(relabelled.Description(),
            L"ModelDatumIdentifierDefinition.DatumLabel failed: DatumLabel \"A\" is the label of "
            L"another datum");
}

// A datum's targets are made anew from a definition in memory, which its copy may give.
TEST_F(DatumRoadTest, ADatumIsRedefinedFromACopyOfItsDefinition) {
  const Late datum = Datums()(
      L"Add", Datums()(L"CreateDefinition", Collection(workPoint_), Collection(PlaneOf(Face(2)))));
  ASSERT_OK(datum.Result());
  const Late live = datum(L"Definition");
  // The datum's own live definition is refused as its new one; a copy in memory is needed, even
  // when nothing is to change.
  const Late itself = datum.Assign(L"Definition", live);
  EXPECT_HR(itself.Result(), E_INVALIDARG);
  EXPECT_EQ(itself.Description(),
            L"ModelDatum.Definition failed: Definition is of the wrong kind (a definition in "
            L"memory, as Copy or CreateDefinition makes)");
  // The copy keeps label A, unlike the copy of an identifier's live definition, so putting it back
  // leaves the datum's label alone.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"DatumLabel").Text(), L"A");
  EXPECT_EQ(copy(L"TargetPoints")(L"Count").Integer(), 1);
  // The type is changed before the diameters are put, as a point target has no area to size.
  ASSERT_OK(copy.Put(L"TargetType", LONG{kCircularAreaDatumTarget}));
  CComSafeArray<double> diameters;
  ASSERT_OK(diameters.Assign(std::vector<double>{0.5}));
  // Detach gives up the array to the VARIANT, which then owns it and frees it when cleared. The
  // type must say array of doubles to match what parray holds.
  CComVariant sizes;
  sizes.vt = VT_ARRAY | VT_R8;
  sizes.parray = diameters.Detach();
  ASSERT_OK(copy.Put(L"AreaDiameters", sizes));
  ASSERT_OK(copy.Put(L"DatumGeometry", Document()(L"WorkPlanes")(L"Item", L"XY Plane")));

  ASSERT_OK(datum.Put(L"Definition", copy));
  // The live definition was fetched before the change and reads the new type, so it follows the
  // datum and is no snapshot.
  EXPECT_EQ(live(L"TargetType").Integer(), kCircularAreaDatumTarget);
  EXPECT_DOUBLE_EQ(datum(L"DatumTargets")(L"Item", LONG{1})(L"AreaDiameter")(L"Value").Number(),
                   0.5);
  EXPECT_TRUE(live(L"DatumGeometry").Object());
  // The old target was replaced, not joined by another.
  EXPECT_EQ(datum(L"DatumTargets")(L"Count").Integer(), 1);
  // One Undo brings back the target type and removes the datum geometry together, so the
  // redefinition is a single step.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(live(L"TargetType").Integer(), kPointDatumTarget);
  EXPECT_FALSE(live(L"DatumGeometry").Object());
}

}  // namespace

namespace {

// Options are named without regard to case; an unknown name is refused.
TEST_F(DatumRoadTest, ATargetsDefinitionTakesItsOptionsByName) {
  // The map is empty at first and gives the defaults: point targets and the next free label, A.
  // Options are then added to the same map, and later calls see them all.
  const Late map = Late(host_.p)(L"NewNameValueMap");
  const Late plain = Datums()(L"CreateDatumTargetsDefinition", Collection(workPoint_), map);
  ASSERT_OK(plain.Result());
  EXPECT_EQ(plain(L"Type").Integer(), kModelDatumTargetsDefinitionObject);
  EXPECT_EQ(plain(L"DatumLabel").Text(), L"A");
  EXPECT_EQ(plain(L"TargetType").Integer(), kPointDatumTarget);

  ASSERT_OK(map(L"Add", L"datumtargettype", LONG{kRectangularAreaDatumTarget}).Result());
  ASSERT_OK(map(L"Add", L"DatumText", L"K").Result());
  const Late named = Datums()(L"CreateDatumTargetsDefinition", Collection(workPoint_), map);
  ASSERT_OK(named.Result());
  EXPECT_EQ(named(L"TargetType").Integer(), kRectangularAreaDatumTarget);
  // A label given by option need not be the next free one: K is taken while A is free.
  EXPECT_EQ(named(L"DatumLabel").Text(), L"K");
  EXPECT_EQ(named(L"AreaHeights").Value().vt, VT_ARRAY | VT_VARIANT);
  const Late datum = Datums()(L"AddFromDefinition", named);
  ASSERT_OK(datum.Result());
  EXPECT_EQ(datum(L"Definition")(L"DatumLabel").Text(), L"K");
  EXPECT_EQ(datum(L"Definition")(L"TargetType").Integer(), kRectangularAreaDatumTarget);

  // The two good options are still in the map, so one unknown name is enough to refuse the whole
  // call.
  ASSERT_OK(map(L"Add", L"DatumColour", L"red").Result());
  EXPECT_HR(Datums()(L"CreateDatumTargetsDefinition", Collection(workPoint_), map).Result(),
            E_INVALIDARG);
  // An object that is not a name-value map is refused, not ignored.
  EXPECT_HR(Datums()(L"CreateDatumTargetsDefinition", Collection(workPoint_), At(0, 0, 0)).Result(),
            E_INVALIDARG);
  // AddFromDefinition takes an identifier's or a targets' definition; a datum's own definition is
  // refused here and goes through Add.
  const Late definition = Datums()(L"CreateDefinition", Collection(workPoint_));
  EXPECT_HR(Datums()(L"AddFromDefinition", definition).Result(), E_INVALIDARG);
}

}  // namespace
