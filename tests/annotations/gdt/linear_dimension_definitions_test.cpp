// A client's road to linear dimensions: a definition in memory, its tolerance, Add, and the
// values that follow the model, deletion and undo.

#include <functional>

#include "annosvc/dimension_service.h"
#include "annotations/annotation_test.h"
#include "apikit/object_support.h"
#include "dsgmodel/body.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "objstore/services.h"
#include "support/refusals.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// A 4 x 3 x 2 cm block from the origin; a new part works in millimetres.
class LinearDimensionDefinitionsTest : public AnnotationTest {
 protected:
  // The path is walked from the document at each call, through late binding as a script would do
  // it, so every step also tests that the names resolve.
  Late Linear() const { return Annotations()(L"ModelDimensions")(L"LinearModelDimensions"); }

  Late Intent(const MIxENTITY& entity) const {
    return Document()(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part_, entity)));
  }
  // This gives a definition of a plane lying in the face, not a plane of the document; the
  // dimension gets its annotation plane from it when it is made.
  Late PlaneOn(const MIxFACE& face) const {
    return Annotations()(L"CreateAnnotationPlaneDefinition",
                         Late(ObjectOf<IDispatch>(part_, face)));
  }
  // A null object, as a client passes it for an intent that is not given. The cast settles that
  // the argument is an object and not some other kind of null.
  static Late None() { return Late(static_cast<IDispatch*>(nullptr)); }
  // Points are given in centimetres, the unit of the model, while ModelValue below answers in the
  // part's millimetres.
  static Late At(double x, double y, double z) {
    return Late(Transient<Point>(ZmGePoint3d(x, y, z)));
  }

  // Compares by the geometry library's tolerance, not bit by bit. A point that is no corner gives
  // an empty entity.
  MIxVERTEX VertexAt(const ZmGePoint3d& point) const {
    for (const MIxVERTEX& vertex : PartsOf<MIxVERTEX>(solid_)) {
      if (vertex.Point()->isEqualTo(point)) {
        return vertex;
      }
    }
    return {};
  }
  // The point has only to lie in the face's plane, so a corner will do, and the normal then picks
  // one of the planes that meet there. Either direction of the normal matches, so {0, 0, 1} finds
  // the bottom as well as the top. Faces that are not plane have no plane and are passed over.
  MIxFACE FaceThrough(const ZmGePoint3d& point, const ZmGeVector3d& normal) const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(solid_)) {
      const ZmGePlane* plane = face.Plane();
      if (plane && plane->contains(point) && plane->normal().isParallelTo(normal)) {
        return face;
      }
    }
    return {};
  }

  // The text comes from the host's service and not from the client's object, so it shows what the
  // dimension really holds. The dimension must have been made and still be there, as its node is
  // dereferenced.
  std::wstring Print(const Late& dimension) const {
    const auto* node = NodeOf<DUx3DDimension>(dimension.Object());
    auto* service = KxGetInterface<IKxDimensionService>(&part_.Database());
    std::wstring text;
    EXPECT_OK(service->PrintDimension(*node, text));
    return text;
  }

  // The faces below are searched in this body while the fixture is constructed, so it has to stay
  // declared before them: members are initialised in the order of their declaration.
  RDxBody* const solid_ = AddBlock(part_, 4, 3, 2);
  const MIxFACE top_ = FaceThrough({0, 0, 2}, {0, 0, 1});
  const MIxFACE bottom_ = FaceThrough({0, 0, 0}, {0, 0, 1});
  const MIxFACE side_ = FaceThrough({4, 0, 0}, {1, 0, 0});
};

TEST_F(LinearDimensionDefinitionsTest, AClientsRoadFromADefinitionToValuesThatFollowTheModel) {
  const Late definition =
      Linear()(L"CreateDefinition", Intent(VertexAt({0, 0, 2})), Intent(VertexAt({4, 0, 2})),
               PlaneOn(top_), At(2, 1, 2), LONG{kAlignedLinearDimension});
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kLinearModelDimensionDefinitionObject);
  // A definition in memory belongs to no dimension yet, and the property answers with null instead
  // of failing.
  EXPECT_EQ(definition(L"Dimension").Object(), nullptr);
  const Late tolerance = definition(L"Tolerance");
  ASSERT_OK(tolerance(L"SetToDeviation", 0.02, -0.01).Result());
  EXPECT_EQ(tolerance(L"ToleranceType").Integer(), kDeviationTolerance);
  // A refused call keeps the tolerance.
  EXPECT_HR(tolerance(L"SetToLimits", LONG{kMaxTolerance}, 0.1, 0.1).Result(), E_INVALIDARG);
  EXPECT_EQ(tolerance(L"ToleranceType").Integer(), kDeviationTolerance);
  EXPECT_DOUBLE_EQ(tolerance(L"Lower").Number(), -0.01);

  ASSERT_OK(definition.Put(L"Precision", LONG{3}));
  ASSERT_OK(definition.Put(L"TolerancePrecision", LONG{3}));
  const Late first = Linear()(L"Add", definition);
  ASSERT_OK(first.Result());
  EXPECT_EQ(first(L"Type").Integer(), kLinearModelDimensionObject);
  // The vertices are 4 cm apart and the part works in millimetres, so the value is 40.
  EXPECT_DOUBLE_EQ(first(L"ModelValue").Number(), 40);
  // Both precisions were set to 3. The sides were given in centimetres, so 0.02 prints as +0.200
  // and -0.01 as -0.100 in millimetres.
  EXPECT_EQ(Print(first), L"40.000 +0.200 -0.100");
  const Late made = first(L"Definition");
  // Asking twice gives one object, so a client may hold the definition and compare it by identity.
  EXPECT_TRUE(IsSameObject(first(L"Definition").Object(), made.Object()));
  EXPECT_EQ(made(L"Precision").Integer(), 3);
  EXPECT_EQ(made(L"TolerancePrecision").Integer(), 3);
  // Numbers are read back in the unit they were given in, centimetres, although the text shows
  // millimetres.
  EXPECT_DOUBLE_EQ(made(L"Tolerance")(L"Lower").Number(), -0.01);
  EXPECT_NEAR(made(L"TextPosition")(L"Y").Number(), 1, 1e-12);
  EXPECT_EQ(made(L"Text")(L"PlainText").Text(), L"40.000 +0.200 -0.100");

  // Two parallel faces measure the distance between them, the block's 2 cm of height, on a plane
  // that holds this direction.
  const Late second =
      Linear()(L"Add", Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), PlaneOn(side_),
                                At(4, 1.5, 1), LONG{kAlignedLinearDimension}));
  ASSERT_OK(second.Result());
  EXPECT_DOUBLE_EQ(second(L"ModelValue").Number(), 20);
  EXPECT_EQ(Annotations()(L"ModelDimensions")(L"Count").Integer(), 2);
  // The block grows from 2 to 3 cm in height. The dimension between bottom and top must follow to
  // 30, while the one along the top edge moves up with its vertices and keeps its 40.
  part_.Edit([&] { solid_->SetShape(MIxMakeBlock({4, 3, 3})); });
  EXPECT_DOUBLE_EQ(second(L"ModelValue").Number(), 30);
  EXPECT_DOUBLE_EQ(first(L"ModelValue").Number(), 40);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(second(L"ModelValue").Number(), 20);

  ASSERT_OK(first(L"Delete").Result());
  EXPECT_EQ(Linear()(L"Count").Integer(), 1);
  // The client's object outlives the dimension and fails its calls without bringing anything down.
  // After the undo the same object answers again, so clients need not fetch it anew.
  EXPECT_HR(first(L"ModelValue").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Linear()(L"Count").Integer(), 2);
  EXPECT_DOUBLE_EQ(first(L"ModelValue").Number(), 40);
}

TEST_F(LinearDimensionDefinitionsTest, ADefinitionStartsFromItsDefaultsAndItsCopyKeepsEverything) {
  // The definition takes an incomplete request: no second intent, and a type that is in no table.
  // Neither is judged before Add.
  const Late definition =
      Linear()(L"CreateDefinition", Intent(bottom_), Late(static_cast<IDispatch*>(nullptr)),
               PlaneOn(top_), At(1, 2, 3), LONG{0xEB99});
  EXPECT_EQ(definition(L"LinearDimensionType").Integer(), 0xEB99);
  EXPECT_EQ(definition(L"FirstArrowheadType").Integer(), 0x11901);
  EXPECT_TRUE(definition(L"FirstExtensionLineVisible").Flag());
  EXPECT_TRUE(definition(L"SecondArrowheadInside").Flag());
  EXPECT_FALSE(definition(L"UseOppositeAngle").Flag());
  EXPECT_EQ(definition(L"Precision").Integer(), 2);
  EXPECT_EQ(definition(L"IntentTwo").Object(), nullptr);
  // The first intent cannot be taken away once given, although the second may be missing.
  EXPECT_HR(definition.Put(L"IntentOne", Late(static_cast<IDispatch*>(nullptr))), E_INVALIDARG);
  // In memory there is no measure to test a plane with, so the question is not implemented here;
  // the definition of a made dimension answers it.
  EXPECT_HR(definition(L"IsApplicableOnPlane", Late(static_cast<IDispatch*>(nullptr))).Result(),
            E_NOTIMPL);

  ASSERT_OK(definition.Put(L"SecondExtensionLineVisible", false));
  // Setting a value also turns the override on, which the copy shows below.
  ASSERT_OK(definition.Put(L"Value", 1.5));
  // A side given as text is kept, and copied with the request.
  ASSERT_OK(definition(L"Tolerance")(L"SetToDeviation", L"0.1", -0.05).Result());
  // The upper side is kept as the text it was given as and is not evaluated in memory, so it
  // cannot be read as a number. The lower side, given as a number, can.
  EXPECT_HR(definition(L"Tolerance")(L"Upper").Result(), E_UNEXPECTED);
  const Late copy = definition(L"Copy");
  EXPECT_FALSE(copy(L"SecondExtensionLineVisible").Flag());
  EXPECT_TRUE(copy(L"IsValueOverridden").Flag());
  EXPECT_DOUBLE_EQ(copy(L"Value").Number(), 1.5);
  // The copy refers to the same intent object as the definition; the intents themselves are not
  // duplicated.
  EXPECT_TRUE(IsSameObject(copy(L"IntentOne").Object(), definition(L"IntentOne").Object()));
  EXPECT_HR(copy(L"Tolerance")(L"Upper").Result(), E_UNEXPECTED);
  EXPECT_DOUBLE_EQ(copy(L"Tolerance")(L"Lower").Number(), -0.05);
  EXPECT_NEAR(copy(L"TextPosition")(L"Z").Number(), 3, 1e-12);

  // A type outside the table is skipped; the plane, on which a vertex alone measures nothing,
  // refuses it.
  const Late refused = Linear()(L"Add", definition);
  EXPECT_HR(refused.Result(), E_FAIL);
  EXPECT_EQ(refused.Description(),
            L"LinearModelDimensions.Add failed: the definition's AnnotationPlane is of the wrong "
            L"kind (a plane on which the dimension's length does not vanish)");
  // A refused Add must leave nothing behind, not even a dimension without a value.
  EXPECT_EQ(Linear()(L"Count").Integer(), 0);
}

// A made dimension's definition says which of what it shows it refuses, and why.
TEST_F(LinearDimensionDefinitionsTest, AMadeDimensionSaysWhyItRefusesABox) {
  const Late made =
      Linear()(L"Add", Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), PlaneOn(side_),
                                At(4, 1, 1), LONG{kAlignedLinearDimension}));
  ASSERT_OK(made.Result());
  // Setters on this definition act on the made dimension at once, so a value out of range is
  // refused here, where a definition in memory would keep it until Add.
  const Late live = made(L"Definition");
  // 9 is the first precision past the accepted 0 to 8. A symmetric tolerance is one amount used
  // both ways, so it cannot be below 0.
  ExpectRefusals({
      {"a precision of 9", [&] { return live.Assign(L"Precision", LONG{9}); }, E_INVALIDARG,
       L".Precision failed: Precision is out of its range (0 to 8)"},
      {"a symmetric tolerance below 0",
       [&] { return live(L"Tolerance")(L"SetToSymmetric", -0.01); }, E_INVALIDARG,
       L".SetToSymmetric failed: value is out of its range (0 or more, for a symmetric "
       L"tolerance)"},
  });
}

// A definition in memory keeps what it is given, but no dimension is made, nor made again, of
// what the made dimension's own setters refuse; those refuse it alike.
TEST_F(LinearDimensionDefinitionsTest, AStateThatAMadeDimensionRefusesIsNotMadeFromADefinition) {
  // Each case starts from a new definition, so that a refused value of one case cannot be the
  // reason for the refusal of the next.
  const auto definition = [&] {
    return Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), PlaneOn(side_), At(4, 1, 1),
                    LONG{kAlignedLinearDimension});
  };
  const Late made = Linear()(L"Add", definition());
  ASSERT_OK(made.Result());
  const Late live = made(L"Definition");
  // Each entry puts one bad value and is applied three ways: to a definition in memory, which
  // keeps it, to the dimension through that definition, and to the live definition directly.
  const struct {
    const wchar_t* name;
    std::function<HRESULT(const Late&)> put;
  } kRefused[] = {
      {L"precision 99", [](const Late& d) { return d.Put(L"Precision", LONG{99}); }},
      {L"tolerance precision -5",
       [](const Late& d) { return d.Put(L"TolerancePrecision", LONG{-5}); }},
      {L"symmetric -0.05",
       [](const Late& d) { return d(L"Tolerance")(L"SetToSymmetric", -0.05).Result(); }},
      {L"deviation 1e300",
       [](const Late& d) { return d(L"Tolerance")(L"SetToDeviation", 1e300, -0.01).Result(); }},
      {L"lower -1e300",
       [](const Late& d) { return d(L"Tolerance")(L"SetToLimitsStacked", 0.1, -1e300).Result(); }},
  };
  for (const auto& refused : kRefused) {
    const Late given = definition();
    ASSERT_OK(refused.put(given)) << refused.name;
    EXPECT_HR(Linear()(L"Add", given).Result(), E_INVALIDARG) << refused.name;
    // Making the existing dimension again from the bad definition is refused with the same code as
    // Add, so it is no way round the range checks.
    EXPECT_HR(made.Put(L"Definition", given), E_INVALIDARG) << refused.name;
    EXPECT_HR(refused.put(live), E_INVALIDARG) << refused.name;
  }
  // Only the dimension made at the start is there. It still prints 20.00, without a tolerance, so
  // none of the refused edits was written in part.
  EXPECT_EQ(Linear()(L"Count").Integer(), 1);
  EXPECT_EQ(Print(made), L"20.00");
  // What may be held is made.
  const Late held = definition();
  ASSERT_OK(held(L"Tolerance")(L"SetToSymmetric", 0.05).Result());
  ASSERT_OK(held.Put(L"TolerancePrecision", LONG{3}));
  // 0.05 cm is 0.5 mm, printed with the tolerance's 3 places, while the value keeps its default 2.
  EXPECT_EQ(Print(Linear()(L"Add", held)), L"20.00 \u00B10.500");
}

// A side given as a text with its unit is read in it by both roads, a plain number as it is; a
// text that is neither is refused by both, naming the side.
TEST_F(LinearDimensionDefinitionsTest, AToleranceTextCarriesItsOwnUnitByEitherRoad) {
  const auto definition = [&] {
    return Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), PlaneOn(side_), At(4, 1, 1),
                    LONG{kAlignedLinearDimension});
  };
  const Late given = definition();
  // One side has a unit and one has none, to show both readings: 0.05 mm becomes 0.005 in the
  // model's centimetres, and the bare -0.02 is taken in them as it stands.
  ASSERT_OK(given(L"Tolerance")(L"SetToDeviation", L"0.05 mm", L"-0.02").Result());
  const Late added = Linear()(L"Add", given);
  ASSERT_OK(added.Result());
  const Late made = Linear()(L"Add", definition());
  const Late live = made(L"Definition")(L"Tolerance");
  ASSERT_OK(live(L"SetToDeviation", L"0.05 mm", L"-0.02").Result());
  // The first dimension got its texts through Add, the second through its live tolerance; the
  // stored numbers have to be the same.
  for (const Late& dimension : {added, made}) {
    const Late tolerance = dimension(L"Definition")(L"Tolerance");
    EXPECT_NEAR(tolerance(L"Upper").Number(), 0.005, 1e-12);
    EXPECT_NEAR(tolerance(L"Lower").Number(), -0.02, 1e-12);
  }

  const Late wrong = definition();
  // An angle is no measure for a length, but in memory the text is merely kept, so this call
  // succeeds and the fault appears in Add.
  ASSERT_OK(wrong(L"Tolerance")(L"SetToSymmetric", L"0.05 deg").Result());
  const Late refused = Linear()(L"Add", wrong);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_EQ(refused.Description(),
            L"LinearModelDimensions.Add failed: the tolerance's upper is not a number (nor an "
            L"expression of its measure)");
  const Late refusedLive = live(L"SetToSymmetric", L"0.05 deg");
  // The live tolerance evaluates the text at once and refuses it itself. The code differs from
  // that of Add, E_FAIL in place of E_INVALIDARG, though the reason is worded alike.
  EXPECT_HR(refusedLive.Result(), E_FAIL);
  EXPECT_EQ(refusedLive.Description(),
            L"Tolerance.SetToSymmetric failed: upper is not a number (nor an expression of its "
            L"measure)");
}

TEST_F(LinearDimensionDefinitionsTest, ANewDefinitionTakesThePrecisionsOfTheKindsStyle) {
  DUxDimensionStyle* style = DUxDimensionStyleOf(part_.Fragment(), L"LinearDimension");
  ASSERT_NE(style, nullptr);
  // The style has to be changed before the definition is created, for this test reads the
  // precisions from the new definition and not from the style.
  part_.Edit([&] { style->SetPrecisions(4, 1); });
  const Late definition = Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_),
                                   PlaneOn(side_), At(4, 1, 1), LONG{kAlignedLinearDimension});
  EXPECT_EQ(definition(L"Precision").Integer(), 4);
  EXPECT_EQ(definition(L"TolerancePrecision").Integer(), 1);
  // 20 mm with the style's 4 places. No tolerance is set, so its precision of 1 shows nowhere in
  // the text.
  EXPECT_EQ(Print(Linear()(L"Add", definition)), L"20.0000");
}

TEST_F(LinearDimensionDefinitionsTest, AMadeDimensionsTextKeepsItsTagAndPrintsTheValue) {
  const Late dimension =
      Linear()(L"Add", Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), PlaneOn(side_),
                                At(4, 1, 1), LONG{kAlignedLinearDimension}));
  const Late text = dimension(L"Definition")(L"Text");
  // The value stands in the text as a tag and not as digits. That is what lets the plain text
  // follow the model from 20.00 to 30.00 below without a further edit.
  EXPECT_EQ(text(L"FormattedText").Text(), L"<DimensionValue/>");
  ASSERT_OK(text.Put(L"FormattedText", L"H = <DimensionValue/>"));
  ASSERT_OK(text.Put(L"TextFactor1", 1.0));
  EXPECT_DOUBLE_EQ(text(L"TextFactor1").Number(), 1.0);
  EXPECT_EQ(text(L"PlainText").Text(), L"H = 20.00");
  part_.Edit([&] { solid_->SetShape(MIxMakeBlock({4, 3, 3})); });
  EXPECT_EQ(text(L"PlainText").Text(), L"H = 30.00");
  ASSERT_OK(dimension(L"Definition").Put(L"HasSecondText", true));
  // With a second text switched on, the plain text no longer has the value in it, only the words
  // around the tag.
  EXPECT_EQ(text(L"PlainText").Text(), L"H = ");
}

// A copy of a made definition, and the dimension made again from it, keep its text; a value
// that no longer stands in place of the measure is not copied.
TEST_F(LinearDimensionDefinitionsTest, AMadeDefinitionsCopyKeepsItsTextButNoValueLeftBehind) {
  const Late dimension =
      Linear()(L"Add", Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), PlaneOn(side_),
                                At(4, 1, 1), LONG{kAlignedLinearDimension}));
  const Late made = dimension(L"Definition");
  const Late text = made(L"Text");
  ASSERT_OK(text.Put(L"FormattedText", L"H = <DimensionValue/>"));
  ASSERT_OK(text.Put(L"LineSpacing", 2.0));
  ASSERT_OK(made.Put(L"Value", 15.0));
  // The 15 is still stored but no longer stands in for the measure. Copying it would turn the
  // override on again in the copy, so the copy must read 0.
  ASSERT_OK(made.Put(L"IsValueOverridden", false));
  const Late copy = made(L"Copy");
  EXPECT_FALSE(copy(L"IsValueOverridden").Flag());
  EXPECT_DOUBLE_EQ(copy(L"Value").Number(), 0);
  EXPECT_EQ(copy(L"Text")(L"FormattedText").Text(), L"H = <DimensionValue/>");
  EXPECT_DOUBLE_EQ(copy(L"Text")(L"LineSpacing").Number(), 2.0);
  // The dimension made from the copy prints the measured 20.00, not the 15 left behind, and in the
  // copied text.
  EXPECT_EQ(Print(Linear()(L"Add", copy)), L"H = 20.00");
  // The dimension is made again from its own definition. The text must not be lost by being
  // written over itself, so it is read again afterwards.
  ASSERT_OK(dimension.Put(L"Definition", made));
  EXPECT_EQ(text(L"PlainText").Text(), L"H = 20.00");
  EXPECT_DOUBLE_EQ(text(L"LineSpacing").Number(), 2.0);

  // The text stands on the dimension's plane; it has no position of its own, and a line
  // spacing of 0 fails its edit.
  ASSERT_OK(made.Put(L"TextPosition", At(6, 1.5, 1)));
  EXPECT_NEAR(made(L"TextPosition")(L"X").Number(), 4, 1e-12);
  EXPECT_NEAR(made(L"TextPosition")(L"Y").Number(), 1.5, 1e-12);
  // A point too far off to be taken onto the plane is refused, and the text stays.
  const Late distant = made.Assign(L"TextPosition", At(1e308, 0, 0));
  EXPECT_HR(distant.Result(), E_INVALIDARG);
  EXPECT_EQ(distant.Description(),
            L"LinearModelDimensionDefinition.TextPosition failed: TextPosition is out of its range "
            L"(a point that can be taken onto the dimension's plane)");
  EXPECT_NEAR(made(L"TextPosition")(L"X").Number(), 4, 1e-12);
  EXPECT_NEAR(made(L"TextPosition")(L"Y").Number(), 1.5, 1e-12);
  EXPECT_HR(text(L"Position").Result(), E_FAIL);
  EXPECT_HR(text.Put(L"Position", At(1, 1, 1)), E_FAIL);
  EXPECT_HR(text.Put(L"LineSpacing", 0.0), E_FAIL);
  EXPECT_DOUBLE_EQ(text(L"LineSpacing").Number(), 2.0);

  // Both a made tolerance and the diameters stand for no object of the model.
  for (const Late& object :
       {made(L"Tolerance"), Annotations()(L"ModelDimensions")(L"DiameterModelDimensions")}) {
    KxObjectHandle handle;
    // The call succeeds with an empty handle, so a client can tell an object without a counterpart
    // in the model from a call that failed.
    ASSERT_OK(As<_IKxObjectSupport>(object.Object())->GetObject(&handle));
    EXPECT_FALSE(handle);
  }
}

// A made dimension is one to inspect only in a frame that the host knows; one in memory keeps
// any. A dimension that is gone takes no definition.
TEST_F(LinearDimensionDefinitionsTest, AMadeDimensionIsOneToInspectOnlyInAKnownFrame) {
  const Late definition = Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_),
                                   PlaneOn(side_), At(4, 1, 1), LONG{kAlignedLinearDimension});
  const Late dimension = Linear()(L"Add", definition);
  const Late made = dimension(L"Definition");
  // A code that is no named shape. The host refuses it on a made dimension, while a definition in
  // memory just stores it.
  const auto unknown = static_cast<InspectionDimensionShapeEnum>(0x13604);
  InspectionDimensionShapeEnum shape{};
  CComBSTR label;
  CComBSTR rate;
  const CComPtr<ModelDimensionDefinition> live = made.As<ModelDimensionDefinition>();
  EXPECT_HR(live->GetInspectionDimension(&shape, &label, &rate), E_FAIL);
  EXPECT_HR(live->SetInspectionDimension(unknown, CComBSTR(L"A"), CComBSTR(L"1/4")), E_UNEXPECTED);
  // The refused call above must not have switched the inspection on halfway, with the label and
  // rate but no shape.
  EXPECT_FALSE(made(L"IsInspectionDimension").Flag());
  ASSERT_OK(live->SetInspectionDimension(kNoneInspectionShape, CComBSTR(L"A"), CComBSTR(L"1/4")));
  // Having no frame is a shape of its own: the dimension is one to inspect all the same, and its
  // label and rate are kept.
  EXPECT_TRUE(made(L"IsInspectionDimension").Flag());
  ASSERT_OK(live->GetInspectionDimension(&shape, &label, &rate));
  EXPECT_EQ(shape, kNoneInspectionShape);
  EXPECT_EQ(std::wstring(label), L"A");
  EXPECT_EQ(std::wstring(rate), L"1/4");
  const CComPtr<ModelDimensionDefinition> copy = made(L"Copy").As<ModelDimensionDefinition>();
  // The copy holds shape, label and rate itself, so switching the inspection off on the dimension
  // below does not reach it.
  ASSERT_OK(copy->GetInspectionDimension(&shape, &label, &rate));
  EXPECT_EQ(shape, kNoneInspectionShape);
  EXPECT_EQ(std::wstring(rate), L"1/4");
  ASSERT_OK(made.Put(L"IsInspectionDimension", false));
  // With the flag off there is nothing to read, so the getter fails as it did before the
  // inspection was set.
  EXPECT_HR(live->GetInspectionDimension(&shape, &label, &rate), E_FAIL);
  // The copy in memory stores any shape, and Add makes no dimension of one that no frame has.
  ASSERT_OK(copy->SetInspectionDimension(unknown, nullptr, nullptr));
  ASSERT_OK(copy->GetInspectionDimension(&shape, &label, &rate));
  EXPECT_EQ(shape, unknown);
  EXPECT_EQ(std::wstring(label), L"");
  const LONG count = Linear()(L"Count").Integer();
  const Late unframed = Linear()(L"Add", copy);
  EXPECT_HR(unframed.Result(), E_INVALIDARG);
  EXPECT_EQ(unframed.Description(),
            L"LinearModelDimensions.Add failed: shape is an unknown code (as "
            L"SetInspectionDimension stored it)");
  EXPECT_EQ(Linear()(L"Count").Integer(), count);

  EXPECT_HR(made.Put(L"Precision", LONG{9}), E_INVALIDARG);
  ASSERT_OK(dimension(L"Delete").Result());
  // The definition is a good one, from which a dimension was made above; the refusal is due to the
  // dimension alone, which is deleted.
  EXPECT_HR(dimension.Put(L"Definition", definition), E_NOTIMPL);
}

// A plane on which the dimension's length vanishes is refused by the made dimension's
// definition as Add refuses it, and the dimension keeps its plane and its value.
TEST_F(LinearDimensionDefinitionsTest, NoRoadTakesAPlaneOnWhichTheLengthVanishes) {
  // Only the plane varies, so a difference between the cases below can come from nothing else.
  const auto define = [&](const Late& plane) {
    return Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), plane, At(4, 1, 1),
                    LONG{kAlignedLinearDimension});
  };
  // Bottom and top are apart along z, which is the normal of the top face. Laid onto that plane,
  // the 2 cm shrink to 0.
  const Late vanishing = Linear()(L"Add", define(PlaneOn(top_)));
  EXPECT_HR(vanishing.Result(), E_FAIL);
  EXPECT_EQ(vanishing.Description(),
            L"LinearModelDimensions.Add failed: the definition's AnnotationPlane is of the wrong "
            L"kind (a plane on which the dimension's length does not vanish)");
  EXPECT_EQ(Linear()(L"Count").Integer(), 0);
  const Late dimension = Linear()(L"Add", define(PlaneOn(side_)));
  ASSERT_OK(dimension.Result());
  const double height = dimension(L"ModelValue").Number();
  // The text of the refusal matters as well as the code, for the client has to learn that the
  // plane is at fault and not the intents.
  const Late refused = dimension(L"Definition").Assign(L"AnnotationPlaneDefinition", PlaneOn(top_));
  EXPECT_HR(refused.Result(), E_FAIL);
  EXPECT_THAT(refused.Description(),
              testing::HasSubstr(L"a plane on which the dimension's length does not vanish"));
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), height);
  // Made again from a definition on that plane, it says the same.
  const Late redefined = dimension.Assign(L"Definition", define(PlaneOn(top_)));
  EXPECT_HR(redefined.Result(), E_FAIL);
  EXPECT_THAT(redefined.Description(),
              testing::HasSubstr(L"failed: the definition's AnnotationPlane is of the wrong kind"));
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), height);
}

TEST_F(LinearDimensionDefinitionsTest, AnchorsWithoutAClosedFormMakeNoDimension) {
  // The bottom and the side face stand at right angles, so there is no constant distance between
  // them to measure, on this plane or another.
  const Late definition = Linear()(L"CreateDefinition", Intent(bottom_), Intent(side_),
                                   PlaneOn(top_), At(1, 1, 2), LONG{kAlignedLinearDimension});
  const Late added = Linear()(L"Add", definition);
  EXPECT_HR(added.Result(), E_FAIL);
  EXPECT_THAT(added.Description(), testing::HasSubstr(L"failed: the definition's AnnotationPlane"));
  EXPECT_EQ(Linear()(L"Count").Integer(), 0);
}

// A plane is one for a dimension when what it measures does not vanish on it; on any other no
// dimension is made, nor one made again.
TEST_F(LinearDimensionDefinitionsTest, AMadeDefinitionTellsThePlanesThatItsAnchorsMeasureOn) {
  // The plane y = 0 holds both x and z, so it serves for the height along z and also for the width
  // along x.
  const Late height = Linear()(L"Add", Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_),
                                                PlaneOn(FaceThrough({0, 0, 0}, {0, 1, 0})),
                                                At(2, 0, 1), LONG{kAlignedLinearDimension}));
  const Late width = Linear()(L"Add", Linear()(L"CreateDefinition", Intent(VertexAt({0, 0, 2})),
                                               Intent(VertexAt({4, 0, 2})), PlaneOn(top_),
                                               At(2, 1, 2), LONG{kAlignedLinearDimension}));
  const Late definition = height(L"Definition");
  EXPECT_TRUE(definition(L"IsApplicableOnPlane", definition(L"AnnotationPlane")).Flag());
  // The other dimension's plane is the top, whose normal is z. The height vanishes there, while
  // the width, in the next line, may move to the height's plane.
  EXPECT_FALSE(definition(L"IsApplicableOnPlane", width(L"Definition")(L"AnnotationPlane")).Flag());
  EXPECT_TRUE(width(L"Definition")(L"IsApplicableOnPlane", definition(L"AnnotationPlane")).Flag());
  // Two faces and two vertices, both apart along z alone, so that the rule is seen to depend on
  // the direction measured and not on the kind of anchor.
  for (const Late& onTop :
       {Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), PlaneOn(top_), At(2, 1, 2),
                 LONG{kAlignedLinearDimension}),
        Linear()(L"CreateDefinition", Intent(VertexAt({0, 0, 0})), Intent(VertexAt({0, 0, 2})),
                 PlaneOn(top_), At(2, 1, 2), LONG{kAlignedLinearDimension})}) {
    EXPECT_HR(Linear()(L"Add", onTop).Result(), E_FAIL);
    EXPECT_HR(height.Put(L"Definition", onTop), E_FAIL);
  }
  EXPECT_EQ(Linear()(L"Count").Integer(), 2);
  // Both refused definitions were also put on this dimension; its value shows that it kept its
  // anchors and its plane.
  EXPECT_DOUBLE_EQ(height(L"ModelValue").Number(), 20);
  ASSERT_OK(height(L"Delete").Result());
  // The question is answered by measuring the dimension on the plane, so it fails once the
  // dimension is deleted.
  EXPECT_HR(definition(L"IsApplicableOnPlane", width(L"Definition")(L"AnnotationPlane")).Result(),
            E_FAIL);
}

// Along one straight edge, a dimension moved onto a plane that holds the edge measures along it;
// one between two points that measured along an edge is aligned again.
TEST_F(LinearDimensionDefinitionsTest, ANewPlaneGivesALinearDimensionTheTypeThatItMeasuresAlong) {
  using enum DUxDimState::LinearType;
  MIxEDGE along;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(solid_)) {
    const ZmGeCurve3d& curve = *edge.Curve();
    // An edge of the bottom that runs along x. Two edges match, at y = 0 and y = 3, and the last
    // one found is taken, so the code below reads y from the edge instead of assuming it.
    if (curve.startPoint().z == 0 && curve.endPoint().z == 0 &&
        curve.startPoint().y == curve.endPoint().y) {
      along = edge;
    }
  }
  const ZmGePoint3d start = along.Curve()->startPoint();
  // With one edge and no second intent the length of the edge itself is measured, here 4 cm. The
  // plane is the upright one through the edge.
  const Late edge = Linear()(L"Add", Linear()(L"CreateDefinition", Intent(along), None(),
                                              PlaneOn(FaceThrough(start, {0, 1, 0})),
                                              At(2, start.y, 1), LONG{kAlignedLinearDimension}));
  ASSERT_OK(edge.Result());
  const auto* node = NodeOf<DUx3DDimension>(edge.Object());
  EXPECT_EQ(node->GetState().linearType, kAligned);
  ASSERT_OK(edge(L"Definition").Put(L"AnnotationPlaneDefinition", PlaneOn(bottom_)));
  // The type changes through the new plane alone; the client has set no type. The bottom holds the
  // edge, so measuring along it still gives the full length.
  EXPECT_EQ(node->GetState().linearType, kAlignedToEdge);
  EXPECT_TRUE(node->GetAnnotationPlane()->GetPlane().isCoplanarTo(*bottom_.Plane()));
  // On a plane across the edge it would measure nothing: the plane is refused, and its type, its
  // plane and its value stay.
  EXPECT_HR(edge(L"Definition").Put(L"AnnotationPlaneDefinition", PlaneOn(side_)), E_FAIL);
  EXPECT_EQ(node->GetState().linearType, kAlignedToEdge);
  EXPECT_TRUE(node->GetAnnotationPlane()->GetPlane().isCoplanarTo(*bottom_.Plane()));
  EXPECT_DOUBLE_EQ(edge(L"ModelValue").Number(), 40);

  const Late points = Linear()(L"Add", Linear()(L"CreateDefinition", Intent(VertexAt({0, 0, 2})),
                                                Intent(VertexAt({4, 3, 2})), PlaneOn(top_),
                                                At(2, 1, 2), LONG{kAlignedLinearDimension}));
  auto* pointsNode = NodeOf<DUx3DDimension>(points.Object());
  DUxDimState state = pointsNode->GetState();
  // The state is written through the host's service, to set up a dimension between two points that
  // measures along an edge; the client's calls in this test do not lead there.
  state.linearType = kAlignedToEdge;
  ASSERT_OK(KxGetInterface<IKxDimensionService>(&part_.Database())
                ->SetDimensionState(*pointsNode, state));
  ASSERT_OK(points(L"Definition").Put(L"AnnotationPlaneDefinition", PlaneOn(bottom_)));
  EXPECT_EQ(pointsNode->GetState().linearType, kAligned);
  // The vertices differ by 4 cm in x and 3 cm in y, so the aligned length is 5 cm, or 50 in
  // millimetres. A measure along x or y would give 40 or 30.
  EXPECT_DOUBLE_EQ(points(L"ModelValue").Number(), 50);
}

// A type outside the table makes a dimension and leaves the way a made one measures as it was,
// also the one that a script gets from "&HEB06" without its "&"; the arc length alone is refused.
// One made again while it measures along an edge keeps measuring along it.
TEST_F(LinearDimensionDefinitionsTest, ATypeOutsideTheTableIsSkippedAndOneAlongAnEdgeIsKept) {
  using enum DUxDimState::LinearType;
  const auto definition = [&](LONG type) {
    return Linear()(L"CreateDefinition", Intent(VertexAt({0, 0, 2})), Intent(VertexAt({4, 0, 2})),
                    PlaneOn(top_), At(2, 1, 2), type);
  };
  // Vertical is chosen because it is not the type that a new dimension starts with, so a type that
  // is skipped can be told from one that is reset.
  const Late dimension = Linear()(L"Add", definition(kVerticalLinearDimension));
  ASSERT_OK(dimension.Result());
  auto* node = NodeOf<DUx3DDimension>(dimension.Object());
  EXPECT_EQ(node->GetState().linearType, kVertical);
  // The last code is 0xEB06 read as a signed number of 16 bits and widened: 60166 - 65536 = -5370,
  // which is 0xFFFFEB06 in 32 bits.
  for (const LONG type : {LONG{0xEB07}, LONG{0xEB09}, LONG{0}, LONG(0xFFFFEB06)}) {
    EXPECT_EQ(definition(type)(L"LinearDimensionType").Integer(), type);
    const Late made = Linear()(L"Add", definition(type));
    ASSERT_OK(made.Result()) << type;
    // A new dimension measures as the host starts one.
    EXPECT_EQ(NodeOf<DUx3DDimension>(made.Object())->GetState().linearType, kAligned) << type;
    EXPECT_OK(dimension.Put(L"Definition", definition(type))) << type;
    EXPECT_EQ(node->GetState().linearType, kVertical) << type;
  }
  // The first dimension and one for each of the four skipped types.
  EXPECT_EQ(Linear()(L"Count").Integer(), 5);
  const Late arc = Linear()(L"Add", definition(kArcLengthLinearDimension));
  EXPECT_HR(arc.Result(), E_INVALIDARG);
  EXPECT_EQ(arc.Description(),
            L"LinearModelDimensions.Add failed: LinearDimensionType is the arc length, a type "
            L"that this builder does not make");
  // The arc length is refused on both roads, unlike the unknown codes, which are skipped. Quietly
  // making another type of a known one would mislead the client.
  EXPECT_HR(dimension.Put(L"Definition", definition(kArcLengthLinearDimension)), E_INVALIDARG);
  EXPECT_EQ(Linear()(L"Count").Integer(), 5);
  EXPECT_EQ(node->GetState().linearType, kVertical);
  // A type of the table is applied, which shows that the earlier calls kept vertical because of
  // their codes and not because a made dimension cannot change its type.
  ASSERT_OK(dimension.Put(L"Definition", definition(kAlignedLinearDimension)));
  EXPECT_EQ(node->GetState().linearType, kAligned);
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);

  DUxDimState state = node->GetState();
  state.linearType = kAlignedToEdge;
  ASSERT_OK(
      KxGetInterface<IKxDimensionService>(&part_.Database())->SetDimensionState(*node, state));
  ASSERT_OK(dimension.Put(L"Definition", definition(kHorizontalLinearDimension)));
  // Here a type of the table is not applied: the dimension measures along an edge, and that is
  // kept when it is made again.
  EXPECT_EQ(node->GetState().linearType, kAlignedToEdge);
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);
  // Without a first intent there is nothing to measure from.
  EXPECT_HR(Linear()(L"Add", Linear()(L"CreateDefinition", None(), Intent(top_), PlaneOn(side_),
                                      At(4, 1, 1), LONG{kAlignedLinearDimension}))
                .Result(),
            E_FAIL);
}

TEST_F(LinearDimensionDefinitionsTest, AMadeTextWithoutTheValuesTagGetsItInFront) {
  const Late text = Linear()(
      L"Add", Linear()(L"CreateDefinition", Intent(bottom_), Intent(top_), PlaneOn(side_),
                       At(4, 1, 1), LONG{kAlignedLinearDimension}))(L"Definition")(L"Text");
  // The text is put without the tag that stands for the value. The tag is added in front, so the
  // dimension goes on showing its measure and following it.
  ASSERT_OK(text.Put(L"FormattedText", L" high"));
  EXPECT_EQ(text(L"FormattedText").Text(), L"<DimensionValue/> high");
  EXPECT_EQ(text(L"PlainText").Text(), L"20.00 high");
  ASSERT_OK(text.Put(L"TextFactor1", 1.0));
  EXPECT_DOUBLE_EQ(text(L"TextFactor1").Number(), 1.0);
  ASSERT_OK(text.Put(L"TextFactor1", 2.5));
  EXPECT_DOUBLE_EQ(text(L"TextFactor1").Number(), 2.5);
}

}  // namespace

namespace {

// What keeps a definition from making a dimension names the property that holds it: a tolerance
// out of the host's range, and one intent given twice; a made dimension that is none to inspect
// says so.
TEST_F(LinearDimensionDefinitionsTest, RefusalsOfAddNameWhatHoldsTheFault) {
  // An intent is created for each argument at each call, so giving the same face twice makes two
  // requests for an intent on one entity, not one object passed twice.
  const auto definition = [&](const MIxENTITY& one, const MIxENTITY& two) {
    return Linear()(L"CreateDefinition", Intent(one), Intent(two), PlaneOn(side_), At(4, 1, 1),
                    LONG{kAlignedLinearDimension});
  };
  // The definition in memory takes the bad tolerance, which the EXPECT_OK confirms, so the refusal
  // that is returned comes from Add.
  const auto tolerated = [&](double tolerance) {
    const Late given = definition(bottom_, top_);
    EXPECT_OK(given(L"Tolerance")(L"SetToSymmetric", tolerance).Result());
    return Linear()(L"Add", given);
  };
  const wchar_t* const kOneIntent =
      L"LinearModelDimensions.Add failed: IntentOne and IntentTwo are one intent, so there is no "
      L"length to measure";
  const Late twice = definition(bottom_, top_);
  // Here the very same object is both intents; the last case below gives one face through two
  // calls. Both are refused with one message, so the check goes by what the intents refer to.
  ASSERT_OK(twice.Put(L"IntentTwo", twice(L"IntentOne")));
  // The tolerance is held to a range on both sides: -1 is below what a symmetric one allows, and
  // 20000 is over the limit of 10000 each way.
  ExpectRefusals({
      {"a symmetric tolerance below 0", [&] { return tolerated(-1); }, E_INVALIDARG,
       L"LinearModelDimensions.Add failed: Tolerance is out of its range (0 or more, for a "
       L"symmetric tolerance)"},
      {"a symmetric tolerance of 20000", [&] { return tolerated(20000); }, E_INVALIDARG,
       L"LinearModelDimensions.Add failed: Tolerance is out of its range (a tolerance of at most "
       L"10000 each way)"},
      {"one intent given twice", [&] { return Linear()(L"Add", twice); }, E_FAIL, kOneIntent},
      {"the same face twice", [&] { return Linear()(L"Add", definition(top_, top_)); }, E_FAIL,
       kOneIntent},
  });
  const Late made = Linear()(L"Add", definition(bottom_, top_))(L"Definition");
  InspectionDimensionShapeEnum shape{};
  CComBSTR label;
  CComBSTR rate;
  EXPECT_HR(made.As<ModelDimensionDefinition>()->GetInspectionDimension(&shape, &label, &rate),
            E_FAIL);
  // The description is read right after the failing call, because COM keeps one error object for
  // the thread and a later call may replace it.
  EXPECT_EQ(ErrorInfoDescription(),
            L"LinearModelDimensionDefinition.GetInspectionDimension failed: the dimension is none "
            L"to inspect");
}

}  // namespace
