// Sketches of parts, assemblies and drawings: their collections, placement and projection.

#include "basekit/part_representation.h"
#include "compmodel/client_feature.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/assembly_feature.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/feature.h"
#include "idl/sketch/drawing_sketch.h"
#include "paramcore/stop_node.h"
#include "sketch/placed_sketch_test.h"
#include "sketchsvc/sketch_service.h"
#include "sketchsvc/state_operations.h"
#include "support/solids.h"

namespace {

// Works on sketch_, which lies at z = 3 in the part: (1, 2) in it is (1, 2, 3) in the model.
class SketchesTest : public PlacedSketchTest {
 protected:
  RDxPlanarSketch* Node() const { return NodeOf<RDxPlanarSketch>(sketch_.Object()); }
  // Face 2 of a block made by AddBlock is its top, which the height checks below rely on.
  static Late TopOf(const Late& body) { return body(L"Faces")(L"Item", 2); }

  // Adds a feature that depends on the given node, which is how a sketch or one of its curves
  // gains a consumer.
  RDxFeature* AddFeatureOn(RDxNode* input) const {
    auto* feature = part_.Create<RDxFeature>();
    part_.Edit([&] { feature->AddDependency(input); });
    return feature;
  }
};

TEST_F(SketchesTest, AreListedFoundByNameDeletedAndBroughtBack) {
  const Late second = sketches_(L"Add", BasePlane(1));
  // The name is also the position of the other sketch. The number 1 must find that one by position
  // and the text "1" this one by name.
  ASSERT_OK(second.Put(L"Name", L"1"));
  EXPECT_EQ(sketch_(L"Type").Integer(), 0x5009700);
  EXPECT_EQ(sketch_(L"Name").Text(), L"Sketch1");
  EXPECT_TRUE(Same(sketches_(L"Item", 1), sketch_));
  EXPECT_TRUE(Same(sketches_(L"Item", L"1"), second));
  EXPECT_TRUE(Same(sketches_(L"Item", L"SKETCH1"), sketch_));
  EXPECT_TRUE(Same(sketch_(L"Parent")(L"Document"), model_));
  EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(sketch_.Object())), sketch_.Object()));
  EXPECT_HR(sketches_(L"Item", 3).Result(), E_INVALIDARG);
  EXPECT_HR(sketches_(L"Add", BaseAxis(1)).Result(), E_INVALIDARG);
  EXPECT_HR(Late(NewPart().Script())(L"Sketches")(L"Add", plane_).Result(), E_INVALIDARG);

  // A concealed sketch drops out of the count, though it has not been deleted.
  part_.Edit([&] { NodeOf<RDxSketch>(second.Object())->SetConcealed(true); });
  EXPECT_EQ(Count(sketches_), 1);
  ASSERT_OK(sketch_(L"Delete").Result());
  EXPECT_EQ(Count(sketches_), 0);
  EXPECT_HR(sketch_(L"Name").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(InModel(sketch_, 1, 2), IsPoint(1, 2, 3));

  UTxUtil::SetPartRepID(7);
  EXPECT_FALSE(Same(model_(L"Sketches"), sketches_));
}

TEST_F(SketchesTest, TakesItsAxisAndOriginFromEntities) {
  EXPECT_TRUE(Same(sketch_(L"PlanarEntity"), plane_));
  EXPECT_HR(Try(sketch_.Object(), &PlanarSketch::get_AxisEntity), S_FALSE);

  // Lies 6 above the sketch plane. The origin is dropped onto the plane, so the sketch starts at
  // (5, 6, 3).
  const Late origin = FixedPoint(5, 6, 9);
  ASSERT_OK(sketch_.Put(L"AxisEntity", BaseAxis(2)));
  ASSERT_OK(sketch_.Put(L"OriginPoint", origin));
  EXPECT_TRUE(Same(sketch_(L"AxisEntity"), BaseAxis(2)));
  EXPECT_TRUE(Same(sketch_(L"OriginPoint"), origin));
  // The sketch's x runs along the model's y, and its y along the model's -x. So (1, 2) lands at x
  // = 5 - 2 = 3 and y = 6 + 1 = 7.
  EXPECT_THAT(InModel(sketch_, 1, 2), IsPoint(3, 7, 3));
  ASSERT_OK(sketch_.Put(L"AxisIsX", false));
  // The entity now gives the y axis, so both axes match the model's: 5 + 1 = 6 and 6 + 2 = 8.
  EXPECT_THAT(InModel(sketch_, 1, 2), IsPoint(6, 8, 3));
  ASSERT_OK(sketch_.Put(L"NaturalAxisDirection", false));
  // Reversing the y axis turns the x axis with it, as the normal stays: 5 - 1 = 4 and 6 - 2 = 4.
  EXPECT_THAT(InModel(sketch_, 1, 2), IsPoint(4, 4, 3));
  EXPECT_THAT(sketch_(L"AxisEntityGeometry")(L"Direction").Object(), IsPoint(0, -1, 0));
  EXPECT_THAT(sketch_(L"ModelToSketchSpace", script_(L"Point", 4, 4, 50)).Object(), IsPoint(1, 2));

  // The third base axis is normal to the sketch plane and so gives no direction in it.
  EXPECT_HR(sketch_.Put(L"AxisEntity", BaseAxis(3)), E_INVALIDARG);
  EXPECT_HR(sketch_.Put(L"AxisEntity", Line(sketch_, 0, 0, 1, 1)), E_FAIL);
  EXPECT_HR(sketch_.Put(L"OriginPoint", plane_), E_INVALIDARG);

  // The sketch leaves plane_ before that plane is deleted. With the origin point gone as well, the
  // origin returns to that of the model, while the reversed axis stays: (1, 2) becomes (-1, -2,
  // 0).
  ASSERT_OK(sketch_.Put(L"PlanarEntity", BasePlane(3)));
  ASSERT_OK(model_(L"DeleteWorkFeature", plane_).Result());
  ASSERT_OK(model_(L"DeleteWorkFeature", origin).Result());
  EXPECT_THAT(InModel(sketch_, 1, 2), IsPoint(-1, -2, 0));
}

TEST_F(SketchesTest, AddWithOrientationIsOneStepOrNone) {
  const Late origin = FixedPoint(5, 6, 0);
  const auto add = [&](const Late& axis) {
    return sketches_(L"AddWithOrientation", plane_, axis, false, true, origin);
  };
  // A point can't serve as axis, and the count shows that the refusal leaves no half-made sketch
  // behind.
  EXPECT_HR(add(origin).Result(), E_INVALIDARG);
  EXPECT_EQ(Count(sketches_), 1);

  // The axis is reversed and taken as x, so one unit along x goes from y = 6 to 5; z comes from
  // the plane, not from the origin point.
  EXPECT_THAT(InModel(add(BaseAxis(2)), 1, 0), IsPoint(5, 5, 3));
  // Adding and orienting form one step, named after the orienting, so a single Undo removes the
  // sketch.
  EXPECT_EQ(part_.Database().UndoName(), L"Edit Sketch Coordinate System");
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Count(sketches_), 1);
}

TEST_F(SketchesTest, FollowsItsFaceAndTheEdgesThatItProjects) {
  const Late block = model_(L"AddBlock", 4, 2, 1);
  // The last argument brings the edges of the face in as lines. Four edges share their corners,
  // hence 4 points and not 8.
  const Late sketch = sketches_(L"Add", TopOf(block), true);
  const Late image = sketch(L"SketchLines")(L"Item", 1);
  const Late edge = TopOf(block)(L"Edges")(L"Item", 1);
  EXPECT_TRUE(Same(sketch(L"PlanarEntity"), TopOf(block)));
  EXPECT_EQ(Count(sketch(L"SketchPoints")), 4);
  EXPECT_TRUE(Same(image(L"ReferencedEntity"), edge));
  const double length = image(L"Length").Number();

  RDxBody* body = part_.Fragment().GetNodes().Items<RDxBody>().front();
  // Both sides of the top face double, from 4 by 2 to 8 by 4, so the image must double whichever
  // edge is the first. The height goes from 1 to 5.
  part_.Edit([&] { body->SetShape(MIxMakeBlock({8, 4, 5})); });
  EXPECT_NEAR(sketch(L"OriginPointGeometry")(L"Z").Number(), 5, kTestTolerance);
  EXPECT_NEAR(image(L"Length").Number(), 2 * length, kTestTolerance);

  // With the body gone, the sketch and its line stay but lose their references: the sketch is
  // sick, and neither names an entity any more.
  ASSERT_OK(body->Delete());
  EXPECT_EQ(sketch(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_HR(Try(sketch.Object(), &PlanarSketch::get_PlanarEntity), S_FALSE);
  EXPECT_FALSE(Get(image.Object(), &SketchEntity::get_ReferencedEntity));
}

TEST_F(SketchesTest, ProjectsWorkFeaturesAndOtherSketches) {
  const auto project = [&](const Late& entity) {
    return sketch_(L"AddByProjectingEntity", entity);
  };
  const Late point = FixedPoint(1, 2, 7);
  EXPECT_THAT(project(point)(L"Geometry").Object(), IsPoint(1, 2));
  // The axis is normal to the sketch plane, so it projects to a point. Of the planes below, the
  // first stands across the sketch and can be projected; the third is parallel to it and never
  // meets it.
  EXPECT_EQ(project(BaseAxis(3))(L"Type").Integer(), kSketchPointObject);
  EXPECT_TRUE(Same(project(BasePlane(1))(L"ReferencedEntity"), BasePlane(1)));
  EXPECT_HR(project(BasePlane(3)).Result(), E_INVALIDARG);
  EXPECT_HR(project(sketch_).Result(), E_INVALIDARG);
  EXPECT_HR(project(Late(NewPart().Script())(L"WorkPoints")(L"Item", 1)).Result(), E_FAIL);

  const Late other = sketches_(L"Add", BasePlane(3));
  const Late circle = Circle(other, 1, 1, 2);
  const Late image = project(circle);
  // The image follows its source until Reference is cleared. After that it keeps radius 3 when the
  // source goes to 4.
  ASSERT_OK(circle.Put(L"Radius", 3));
  EXPECT_EQ(image(L"Radius").Number(), 3);
  EXPECT_TRUE(Same(image(L"ReferencedEntity"), circle));
  EXPECT_EQ(Count(other(L"Dependents")), 2);
  EXPECT_HR(Try(circle.Object(), &SketchEntity::get_ReferencedEntity), S_FALSE);

  ASSERT_OK(image.Put(L"Reference", false));
  ASSERT_OK(circle.Put(L"Radius", 4));
  EXPECT_EQ(image(L"Radius").Number(), 3);
}

TEST_F(SketchesTest, ProjectsCurvesOf3DSketchesExactlyAndFollowsThem) {
  const Late route = Late(part_.Script())(L"Sketches3D")(L"Add");
  const auto at = [&](double x, double y, double z) { return script_(L"Point", x, y, z); };
  // Seen along z, the line covers 3 by 4, so its image is 5 long with its middle at (2.5, 4). With
  // the end moved to (7, 10), the middle must be (4, 6).
  const Late line = route(L"SketchLines3D")(L"AddByTwoPoints", at(1, 2, 7), at(4, 6, -3), false);
  ASSERT_OK(line.Result());
  const Late image = sketch_(L"AddByProjectingEntity", line);
  ASSERT_OK(image.Result());
  EXPECT_EQ(image(L"Type").Integer(), kSketchLineObject);
  EXPECT_NEAR(image(L"Length").Number(), 5.0, kTestTolerance);
  EXPECT_THAT(image(L"Geometry")(L"MidPoint").Object(), IsPoint(2.5, 4));
  EXPECT_TRUE(Same(image(L"ReferencedEntity"), line));
  ASSERT_OK(line(L"EndSketchPoint")(L"MoveTo", at(7, 10, 0)).Result());
  EXPECT_THAT(image(L"Geometry")(L"MidPoint").Object(), IsPoint(4, 6));

  const Late ring = route(L"SketchCircles3D")(L"AddByCenterRadius", at(1, 1, 4),
                                              script_(L"Vector", 0, 0, 1), 2.0);
  ASSERT_OK(ring.Result());
  const Late circle = sketch_(L"AddByProjectingEntity", ring);
  ASSERT_OK(circle.Result());
  EXPECT_NEAR(circle(L"Radius").Number(), 2.0, kTestTolerance);
  EXPECT_THAT(circle(L"CenterSketchPoint")(L"Geometry").Object(), IsPoint(1, 1));
  EXPECT_HR(sketch_(L"AddByProjectingEntity", route).Result(), E_INVALIDARG);
}

TEST_F(SketchesTest, ProjectsTheSilhouetteOnTheSideOfAPoint) {
  // The cylinder runs from the origin along x, with radius 2 and length 5. Its silhouette lines
  // lie at y = 2 and y = -2, and the point at y = -9 picks the second, whose middle is (2.5, -2).
  const ZmGePlane base(ZmGePoint3d::kOrigin, ZmGeVector3d::kXAxis);
  const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(AddSolid(part_, MIxMakeCylinder(base, 2, 5)));
  const auto project = [&](const MIxFACE& face) {
    return sketch_(L"AddByProjectingFace", ObjectOf<Face>(part_, face),
                   script_(L"Point", 0, -9, 0));
  };
  const Late line = project(faces.back());
  EXPECT_THAT(line(L"Geometry")(L"MidPoint").Object(), IsPoint(2.5, -2));
  EXPECT_HR(project(faces.front()).Result(), E_INVALIDARG);
}

TEST_F(SketchesTest, SharingAndExportDependOnTheFeaturesThatUseIt) {
  EXPECT_HR(sketch_.Put(L"Shared", true), E_FAIL);
  RDxNode* line = NodeOf<RDxNode>(Line(sketch_, 0, 0, 1, 0).Object());
  const Late other = sketches_(L"Add", plane_);
  // This feature uses an image in another sketch. That does not count as consuming sketch_,
  // although the image refers to its line.
  AddFeatureOn(NodeOf<RDxNode>(
      other(L"AddByProjectingEntity", sketch_(L"SketchLines")(L"Item", 1)).Object()));
  EXPECT_FALSE(sketch_(L"Consumed").Flag());

  // Depending on one line is enough to make the whole sketch consumed.
  AddFeatureOn(line);
  EXPECT_TRUE(sketch_(L"Consumed").Flag());
  // Being consumed is not enough for export: the sketch has to be shared first.
  EXPECT_HR(sketch_.Put(L"Exported", true), E_FAIL);
  ASSERT_OK(sketch_.Put(L"Shared", true));
  ASSERT_OK(sketch_.Put(L"Exported", true));
  EXPECT_TRUE(sketch_(L"Exported").Flag());

  RDxFeature* second = AddFeatureOn(line);
  // Two consumers hold the sharing in place; with one of them deleted it can be given up.
  EXPECT_HR(sketch_.Put(L"Shared", false), E_FAIL);
  ASSERT_OK(second->Delete());
  EXPECT_OK(sketch_.Put(L"Shared", false));
}

TEST_F(SketchesTest, KeepsItsStates) {
  for (const wchar_t* flag : {L"Visible", L"Adaptive", L"DeferUpdates", L"StateFlag"}) {
    const bool before = sketch_(flag).Flag();
    ASSERT_OK(sketch_.Put(flag, !before));
    EXPECT_NE(sketch_(flag).Flag(), before) << flag;
  }
  ASSERT_OK(sketch_.Put(L"DatabaseState", -1));
  EXPECT_EQ(sketch_(L"DatabaseState").Integer(), 2);
  EXPECT_HR(sketch_.Put(L"DatabaseState", 1), E_INVALIDARG);
  EXPECT_HR(sketch_.Put(L"IsFPTransSourceSketch", true), E_FAIL);
  EXPECT_OK(sketch_.Put(L"IsFPTransSourceSketch", false));

  IKxSketchStateOperations& states = part_.Service(&CKxDocument::GetSketchService).States();
  ASSERT_OK(sketch_(L"Edit").Result());
  EXPECT_EQ(states.GetEditedSketch(), Node());
  ASSERT_OK(sketch_(L"ExitEdit").Result());
  EXPECT_EQ(states.GetEditedSketch(), nullptr);

  const LONG empty = sketch_(L"CheckSumValue").Integer();
  // An empty sketch counts as fully constrained. One free line makes it under-constrained and
  // changes the checksum.
  EXPECT_EQ(sketch_(L"ConstraintStatus").Integer(), kFullyConstrained);
  Line(sketch_, 0, 0, 1, 0);
  EXPECT_EQ(sketch_(L"ConstraintStatus").Integer(), kUnderConstrained);
  EXPECT_NE(sketch_(L"CheckSumValue").Integer(), empty);

  ASSERT_OK(sketch_(L"SketchServiceOperation51", 5).Result());
  EXPECT_EQ(Node()->GetOptions().number, 5);
  RSe::RefuseEdits(true);
  EXPECT_HR(sketch_(L"SketchServiceOperation51", 6).Result(), E_FAIL);
}

TEST_F(SketchesTest, ReportsItsHealthAndRefusesToGoWhenItIsNotItsOwn) {
  EXPECT_EQ(sketch_(L"HealthStatus").Integer(), kUpToDateHealth);
  part_.Edit([&] { Node()->SetSuppressed(true); });
  EXPECT_EQ(sketch_(L"HealthStatus").Integer(), kSuppressedHealth);
  part_.Edit([&] { return part_.Fragment().GetStopNode()->MoveBefore(*Node()); });
  EXPECT_EQ(sketch_(L"HealthStatus").Integer(), kBeyondStopNodeHealth);

  auto* owner = part_.Create<RDxClientFeature>();
  part_.Edit([&] { Node()->AddAttribute<RDxBrowserClientFeatureChildAttribute>(owner); });
  EXPECT_TRUE(sketch_(L"HasClientFeatureOwner").Flag());
  EXPECT_HR(sketch_(L"Delete").Result(), E_FAIL);
  // With both conditions present, the reference flag decides the error.
  part_.Edit([&] { Node()->SetFlag(RDxSketch::kReferenceSketchFlag, true); });
  EXPECT_HR(sketch_(L"Delete").Result(), E_UNEXPECTED);
}

TEST_F(SketchesTest, ProxyIsPlacedAndHiddenByItsOccurrence) {
  const TestDocument assembly = NewAssembly();
  const Late first(assembly.Place(part_, 10, 0, 0));
  const Late second(assembly.Place(part_, 0, 20, 0));
  const Late proxy = first(L"CreateGeometryProxy", sketch_);
  EXPECT_EQ(proxy(L"Type").Integer(), 0x5009770);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), sketch_));
  EXPECT_TRUE(Same(proxy(L"PlanarEntity"), first(L"CreateGeometryProxy", plane_)));
  // The occurrence adds 10 along x. The inverse transform therefore carries -10, and -3 for the
  // height of the sketch.
  EXPECT_THAT(InModel(proxy, 1, 2), IsPoint(11, 2, 3));
  EXPECT_THAT(proxy(L"ModelToSketchTransform")(L"Translation").Object(), IsPoint(-10, 0, -3));
  EXPECT_HR(proxy.Put(L"Exported", true), E_NOTIMPL);

  // Visibility through a proxy is kept per occurrence, so the second one still shows the sketch.
  ASSERT_OK(proxy.Put(L"Visible", false));
  EXPECT_FALSE(proxy(L"Visible").Flag());
  EXPECT_TRUE(second(L"CreateGeometryProxy", sketch_)(L"Visible").Flag());

  // The second occurrence puts the point at (1, 21, 1) in the assembly. Seen from the sketch in
  // the first, which sits 10 along x, that is (1 - 10, 21) = (-9, 21).
  const Late neighbour = second(L"CreateGeometryProxy", FixedPoint(1, 1, 1));
  const Late image = proxy(L"AddByProjectingEntity", neighbour);
  EXPECT_THAT(image(L"Geometry").Object(), IsPoint(-9, 21));
  EXPECT_TRUE(Same(image(L"ReferencedEntity"), neighbour));
  EXPECT_HR(Try(image(L"NativeObject").Object(), &SketchEntity::get_ReferencedEntity), S_FALSE);
}

TEST_F(SketchesTest, AssemblySketchStandsOnAFaceOfAnOccurrence) {
  const Late top = TopOf(model_(L"AddBlock", 4, 2, 1));
  const TestDocument assembly = NewAssembly();
  const Late occurrence(assembly.Place(part_, 0, 0, 10));
  const Late sketches = Late(assembly.Script())(L"Sketches");
  const Late placedTop = occurrence(L"CreateGeometryProxy", top);
  EXPECT_HR(sketches(L"Add", top).Result(), E_INVALIDARG);

  const Late sketch = sketches(L"Add", placedTop);
  const auto height = [&] { return sketch(L"OriginPointGeometry")(L"Z").Number(); };
  EXPECT_TRUE(NodeOf<RDxAssemblySketch>(sketch.Object()));
  EXPECT_TRUE(Same(sketches(L"Item", L"sketch1"), sketch));
  EXPECT_TRUE(Same(Line(sketch, 0, 0, 1, 0)(L"Parent"), sketch));
  EXPECT_TRUE(Same(sketch(L"PlanarEntity"), placedTop));
  EXPECT_EQ(Count(sketch(L"Dependents")), 0);
  // The block is 1 high, so its top lies at 10 + 1 = 11 in the assembly, and at 21 once the
  // occurrence moves to 20.
  EXPECT_EQ(height(), 11);
  EXPECT_HR(sketch(L"Shared").Result(), E_NOTIMPL);

  auto* instance = NodeOf<RDxComponentInstance>(occurrence.Object());
  assembly.Edit([&] { instance->SetTransform(ZmGeMatrix3d::translation({0, 0, 20})); });
  EXPECT_EQ(height(), 21);
  RDxBody* body = part_.Fragment().GetNodes().Items<RDxBody>().front();
  part_.Edit([&] { body->SetShape(MIxMakeBlock({4, 2, 5})); });
  // Called after the part's body has changed and before the height is read again: 20 + 5 = 25.
  ASSERT_OK(sketch(L"SketchServiceOperation49").Result());
  EXPECT_EQ(height(), 25);

  ASSERT_OK(sketch(L"Delete").Result());
  EXPECT_TRUE(assembly.Fragment().GetNodes().Items<RDxPlanarSketch>().empty());
}

// Its health is judged against the end of features of the assembly's own browser.
TEST_F(SketchesTest, AssemblySketchHealthFollowsTheAssemblysEndOfFeatures) {
  const TestDocument assembly = NewAssembly();
  const Late occurrence(assembly.Place(part_, 0, 0, 0));
  const Late sketch = Late(assembly.Script())(L"Sketches")(
      L"Add", occurrence(L"CreateGeometryProxy", TopOf(model_(L"AddBlock", 4, 2, 1))));
  auto* feature = NodeOf<RDxAssemblySketch>(sketch.Object());
  ASSERT_TRUE(feature);
  EXPECT_EQ(feature->GetOwner(), KxMetaCast<RDxAssembly>(RDxComponentOf(feature)));
  EXPECT_EQ(AssemblyFeatureUtils::FindStopNode(*feature->GetOwner()),
            assembly.Fragment().GetStopNode());

  EXPECT_EQ(sketch(L"HealthStatus").Integer(), kUpToDateHealth);
  // Suppression is set on the inner sketch, while the stop node moves before the assembly feature
  // that holds it. Health has to take both into account.
  assembly.Edit([&] { feature->GetSketch()->SetSuppressed(true); });
  EXPECT_EQ(sketch(L"HealthStatus").Integer(), kSuppressedHealth);
  assembly.Edit([&] { return assembly.Fragment().GetStopNode()->MoveBefore(*feature); });
  EXPECT_EQ(sketch(L"HealthStatus").Integer(), kBeyondStopNodeHealth);
}

// Adds a drawing with a view at (10, 20) of scale 2. The members build on one another, so their
// order matters: drawing, view, then a sketch in the view.
class DrawingSketchesTest : public PlacedSketchTest {
 protected:
  const TestDocument drawing_ = NewDrawing();
  const Late view_ = Late(drawing_.Script())(L"AddView", 10, 20, 2);
  const Late notes_ = view_(L"Sketches")(L"Add");
};

TEST_F(DrawingSketchesTest, BelongToTheirView) {
  const Late sketches = view_(L"Sketches");
  const Late second = sketches(L"Add");
  drawing_.Edit([&] { NodeOf<RDxNode>(notes_.Object())->SetName({}); });
  ASSERT_OK(second.Put(L"Name", L"Title"));
  EXPECT_TRUE(Same(sketches(L"Item", L"TITLE"), second));
  EXPECT_HR(sketches(L"Item", L"").Result(), E_INVALIDARG);
  EXPECT_TRUE(Same(second(L"Parent"), view_));
  EXPECT_HR(second.Put(L"Visible", false), E_FAIL);
  // Sketch coordinates are scaled and then shifted to the view: 10 + 2 * 1 = 12 and 20 + 2 * 2 =
  // 24.
  EXPECT_THAT(second(L"SketchToDrawingSpace", At(1, 2)).Object(), IsPoint(12, 24));
  EXPECT_THAT(second(L"DrawingToSketchSpace", At(12, 24)).Object(), IsPoint(1, 2));
  EXPECT_HR(Late(drawing_.Script())(L"Sketches").Result(), E_UNEXPECTED);

  // Writing -1 reads back as 18, the sum of the accepted values 16 and 2, where a part's sketch
  // reads 2.
  for (const auto& [given, read] : {std::pair(16, 16), {-1, 18}, {2, 2}, {0, 0}}) {
    ASSERT_OK(second.Put(L"DatabaseState", given));
    EXPECT_EQ(second(L"DatabaseState").Integer(), read);
  }
  EXPECT_HR(second.Put(L"DatabaseState", 4), E_INVALIDARG);

  ASSERT_OK(view_(L"Delete").Result());
  // The collection outlives its view: it reads as empty and refuses to add.
  EXPECT_EQ(Count(sketches), 0);
  EXPECT_HR(sketches(L"Add").Result(), E_FAIL);
}

TEST_F(DrawingSketchesTest, ProjectTheCurvesOfViewsAndAreCopied) {
  const Late edge = model_(L"AddBlock", 4, 4, 1)(L"Faces")(L"Item", 1)(L"Edges")(L"Item", 1);
  const Late detail = Late(drawing_.Script())(L"AddView", 0, 0, 6);
  const Late curve = detail(L"ShowEdge", edge);
  const Late image = notes_(L"AddByProjectingEntity", curve);
  // The edge is 4 long and shown as 24 in the view of scale 6. The sketch is in a view of scale 2,
  // so its image measures 24 / 2 = 12.
  EXPECT_NEAR(image(L"Length").Number(), 12, kTestTolerance);
  EXPECT_TRUE(Same(image(L"ReferencedEntity"), curve));
  EXPECT_TRUE(Same(notes_(L"DrawingServiceOperation")(L"Item", 1), curve));
  EXPECT_HR(notes_(L"AddByProjectingEntity", edge).Result(), E_INVALIDARG);

  RSeIDed* node = ModelObjectOf(image.Object());
  EXPECT_TRUE(IsSameObject(drawing_.Wrap<IDispatch>(node), image.Object()));
  EXPECT_HR(TryAs<IDispatch>(drawing_.Factory(), &_IKxCalvoraPvtFactory::GetSketchEntityObject,
                             sketch_.Object(), node),
            E_INVALIDARG);

  // With a view given, the copy goes there with its line; with none, it goes into the sketch's own
  // view.
  const Late copy = notes_(L"DrawingServiceOperationWithObject", detail);
  EXPECT_TRUE(Same(copy(L"Parent"), detail));
  EXPECT_EQ(Count(copy(L"SketchLines")), 1);
  EXPECT_TRUE(Same(notes_(L"DrawingServiceOperationWithObject")(L"Parent"), view_));
}

}  // namespace
