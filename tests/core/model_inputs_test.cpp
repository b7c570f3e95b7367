// From definitions back to the objects that clients gave, and whether given curves are closed.

#include "apikit/object_collection.h"
#include "core/factory/private_factory.h"
#include "core/factory_test.h"
#include "core/model/closed_inputs.h"
#include "core/model/curve_inputs.h"
#include "core/model/matching.h"
#include "core/model/reference_objects.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/work/directions.h"
#include "dsgmodel/work/point_definitions.h"
#include "dsgmodel/work/sketch_sources.h"
#include "idl/geometry_intent.h"
#include "modelquery/fbx_object.h"
#include "sketch/sketch_test.h"
#include "support/transients.h"

namespace {

class ModelInputsTest : public SketchTest {
 protected:
  using PointReader = HRESULT (*)(RDxGeometry3*, CCalvoraPvtFactory&, IKxComponentOccurrence*,
                                  IDispatch**);

  template <class Output>
  Output* On(std::initializer_list<RDxNode*> inputs) const {
    auto* output = part_.Create<Output>();
    part_.Edit([&] { output->SetDependencies(inputs); });
    return output;
  }

  CComPtr<IDispatch> Read(PointReader reader, RDxNode* source, IUnknown* context = nullptr) const {
    return ReadPoint(reader, On<RDxPoint3>({source}), context);
  }

  CComPtr<IDispatch> ReadPoint(PointReader reader, RDxPoint3* point,
                               IUnknown* context = nullptr) const {
    CComPtr<IDispatch> object;
    EXPECT_OK(reader(point, factory_, As<IKxComponentOccurrence>(context), &object));
    return object;
  }

  CComPtr<IDispatch> DirectionOn(std::initializer_list<RDxNode*> inputs) const {
    CComPtr<IDispatch> object;
    KxGetDirectionReferenceObject(On<RDxVector3>(inputs), factory_, &object);
    return object;
  }

  CComPtr<IDispatch> Object(const MIxENTITY& entity) const {
    return ObjectOf<IDispatch>(part_, entity);
  }

  void EmptyBlock() const {
    part_.Edit([&] { block_->SetShape(MIxShape()); });
  }

  const CComPtr<PvtFactory> hub_ = part_.Factory();
  CCalvoraPvtFactory& factory_ = static_cast<CCalvoraPvtFactory&>(*hub_);
  RDxBody* const block_ = AddBlock(part_, 2, 3, 4);
  const MIxFACE face_ = PartsOf<MIxFACE>(block_)[1];
  const MIxEDGE edge_ = PartsOf<MIxEDGE>(block_)[2];
  const MIxVERTEX vertex_ = PartsOf<MIxVERTEX>(block_)[3];
  const TestDocument assembly_ = NewAssembly();
  const CComPtr<ComponentOccurrence> placed_ = assembly_.Place(part_, 5, 0, 0);
};

TEST_F(ModelInputsTest, StoredNamesAreMatchedWhileTheirEntityLasts) {
  const auto* faceId = part_.Create<RDxFaceId>(face_);
  const auto* vertexId = part_.Create<RDxVertexPointId>(vertex_);
  FBxPathedObject found;
  ASSERT_OK(KxGetFacePathedObjectByName(faceId, placed_, found));
  EXPECT_EQ(found.As<MIxFBxObject>()->Entity(), face_);
  EXPECT_EQ(found.Path().Start(), &assembly_.Database());
  EXPECT_HR(KxGetEdgePathedObjectByName(faceId, nullptr, found), E_FAIL);

  RDxBody* const bodies[] = {nullptr, block_};
  MIxENTITY entity;
  ASSERT_OK(KxMatchEntityByName(bodies, edge_.Name(), kEdgeObject, entity));
  EXPECT_EQ(entity, edge_);
  EXPECT_HR(KxMatchEntityByName(bodies, edge_.Name(), kEdgeLoopObject, entity), E_INVALIDARG);

  auto* surface = On<RDxNurbSurface>({part_.Create<RDxFaceSurfaceId>(face_)});
  EXPECT_TRUE(IsSameObject(part_.Wrap<Face>(surface), Object(face_)));

  EmptyBlock();
  CComPtr<IDispatch> object;
  EXPECT_HR(KxGetVertexObjectByName(vertexId, factory_, nullptr, &object), E_FAIL);
  EXPECT_HR(KxGetFacePathedObjectByName(faceId, nullptr, found), E_FAIL);
  EXPECT_HR(KxMatchEntityByName(bodies, edge_.Name(), kEdgeObject, entity), E_FAIL);
}

TEST_F(ModelInputsTest, StoredEntityLeadsBackToTheClientsObject) {
  auto* edgeId = part_.Create<RDxEdgeLineId>(edge_);
  CComPtr<IDispatch> object;
  ASSERT_OK(KxGetEntityObjectByName(edgeId, factory_, nullptr, &object));
  EXPECT_TRUE(IsSameObject(object, Object(edge_)));
  EXPECT_HR(KxGetEntityObjectByName(nullptr, factory_, nullptr, &object), E_INVALIDARG);

  // Only ids of the kinds asked for count, and the first that still matches wins.
  auto* surface = On<RDxNurbSurface>({edgeId, part_.Create<RDxFaceSurfaceId>(face_)});
  ASSERT_OK(KxGetDependencyObjectByName<RDxFaceSurfaceId>(surface, factory_, placed_, &object));
  EXPECT_TRUE(IsSameObject(object, ProxyOf<IDispatch>(Object(face_), placed_)));
  ASSERT_OK(KxGetDependencyObjectByName<RDxFaceId, RDxEdgeId>(surface, factory_, nullptr, &object));
  EXPECT_TRUE(IsSameObject(object, Object(edge_)));
  EXPECT_HR(KxGetDependencyObjectByName<RDxVertexPointId>(surface, factory_, nullptr, &object),
            E_FAIL);
  EXPECT_HR(
      KxGetDependencyObjectByName<RDxFaceId>(part_.Create<RDxPoint3>(), factory_, nullptr, &object),
      S_FALSE);
  EXPECT_FALSE(object);

  EmptyBlock();
  EXPECT_HR(KxGetEntityObjectByName(edgeId, factory_, nullptr, &object), E_FAIL);
  EXPECT_HR(KxGetDependencyObjectByName<RDxFaceSurfaceId>(surface, factory_, nullptr, &object),
            E_FAIL);
  EXPECT_FALSE(object);
}

TEST_F(ModelInputsTest, AFindFurtherOffOutlastsAFruitlessSearch) {
  RDxNode* onVertex = On<RDxPoint3>({part_.Create<RDxVertexPointId>(vertex_)});
  RDxNode* barren = part_.Create<RDxPoint3>();
  MIxENTITY entity;
  ASSERT_OK(KxMatchEdgeOrVertexByName(On<RDxPlane>({onVertex, barren}), entity));
  EXPECT_EQ(entity, vertex_);
  RDxNode* edgeId = part_.Create<RDxEdgeLineId>(edge_);
  ASSERT_OK(KxMatchEdgeOrVertexByName(On<RDxPlane>({edgeId, onVertex}), entity));
  EXPECT_EQ(entity, edge_);
  EXPECT_HR(KxMatchEdgeOrVertexByName(On<RDxPlane>({barren}), entity), S_FALSE);
}

TEST_F(ModelInputsTest, DirectionIsFoundByKindBeforeOrder) {
  const auto plane = Late(part_.Script())(L"WorkPlanes")(L"Item", 1).Object();
  const auto axis = Late(part_.Script())(L"WorkAxes")(L"Item", 1).Object();
  RDxNode* ofSketch = part_.Create<RDxSketchToVectorAdapter>(node_);
  RDxNode* ofEdge = part_.Create<RDxEdgeVectorId>(edge_);
  RDxNode* ofAxis = part_.Create<RDxLineVectorId>(NodeOf<RDxLine3>(axis));
  RDxNode* ofPlane = part_.Create<RDxPlaneToVectorAdapter>(NodeOf<RDxPlane>(plane));
  RDxNode* ofFace = part_.Create<RDxFaceVectorId>(face_);

  EXPECT_TRUE(IsSameObject(DirectionOn({ofSketch}), sketch_));
  EXPECT_TRUE(IsSameObject(DirectionOn({ofSketch, ofEdge}), Object(edge_)));
  EXPECT_TRUE(IsSameObject(DirectionOn({ofEdge, ofAxis}), axis));
  EXPECT_TRUE(IsSameObject(DirectionOn({ofAxis, ofPlane}), plane));
  EXPECT_TRUE(IsSameObject(DirectionOn({ofPlane, ofFace}), Object(face_)));
  EXPECT_FALSE(DirectionOn({part_.Create<RDxLineVectorId>(part_.Create<RDxLine3>())}));
}

TEST_F(ModelInputsTest, PointLeadsBackToWhatItWasPlacedOn) {
  const auto origin = Late(part_.Script())(L"WorkPoints")(L"Item", 1).Object();
  const auto sketchPoint = AddPoint(1, 2);
  RDxNode* vertexId = part_.Create<RDxVertexPointId>(vertex_);
  RDxNode* inSketch = part_.Create<RDxSketchPoint>(RDxIPoint2(NodeOf<RDxPoint2>(sketchPoint)));
  RDxNode* copy = part_.Create<RDxPointCopyPoint>(On<RDxPoint3>({vertexId}));
  RDxPoint3* onEdge = On<RDxPoint3>({part_.Create<RDxEdgePointId>(edge_, 0.25)});
  const PointReader plain = KxGetPointReferenceObject;

  EXPECT_TRUE(IsSameObject(ReadPoint(plain, NodeOf<RDxPoint3>(origin)), origin));
  EXPECT_TRUE(IsSameObject(Read(plain, inSketch), sketchPoint));
  EXPECT_TRUE(IsSameObject(Read(plain, copy), Object(vertex_)));
  EXPECT_TRUE(
      IsSameObject(Read(plain, vertexId, placed_), ProxyOf<Vertex>(Object(vertex_), placed_)));
  EXPECT_TRUE(As<GenericObject>(Read(plain, part_.Create<RDxPointCopyPoint>(onEdge))));
  EXPECT_TRUE(IsSameObject(ReadPoint(plain, onEdge), Object(edge_)));
  EmptyBlock();
  EXPECT_FALSE(ReadPoint(plain, onEdge));
}

// A GD&T symbol's anchor must lead somewhere: a point whose edge is gone fails.
TEST_F(ModelInputsTest, APointThatMustLeadSomewhereFailsOnceItsGeometryIsGone) {
  const auto origin = Late(part_.Script())(L"WorkPoints")(L"Item", 1).Object();
  RDxPoint3* onEdge = On<RDxPoint3>({part_.Create<RDxEdgePointId>(edge_, 0.25)});
  CComPtr<IDispatch> object;
  ASSERT_OK(KxGetPoint3Object(NodeOf<RDxPoint3>(origin), &factory_, nullptr, &object));
  EXPECT_TRUE(IsSameObject(object, origin));
  ASSERT_OK(KxGetPoint3Object(onEdge, &factory_, nullptr, &object));
  EXPECT_TRUE(IsSameObject(object, Object(edge_)));
  EXPECT_HR(KxGetPoint3Object(nullptr, &factory_, nullptr, &object), E_INVALIDARG);
  EXPECT_HR(KxGetPoint3Object(onEdge, &factory_, nullptr, nullptr), E_INVALIDARG);
  EmptyBlock();
  EXPECT_HR(KxGetPoint3Object(onEdge, &factory_, nullptr, &object), E_FAIL);
  EXPECT_FALSE(object);
}

TEST_F(ModelInputsTest, ObjectOfAComponentIsSeenThroughItsOccurrence) {
  const auto origin = Late(part_.Script())(L"WorkPoints")(L"Item", 1).Object();
  RDxOccurrencePath path;
  path.Append(NodeOf<RDxComponentInstance>(placed_));
  const CComPtr<PvtFactory> hub = assembly_.Factory();
  CComPtr<IDispatch> object;
  ASSERT_OK(KxGetObjectThroughOccurrence(
      NodeOf<RDxPoint3>(origin), static_cast<CCalvoraPvtFactory&>(*hub), nullptr, path, &object));
  EXPECT_TRUE(IsSameObject(object, ProxyOf<IDispatch>(origin, placed_)));
}

TEST_F(ModelInputsTest, PatternPointTellsWhereOnItsGeometryItLies) {
  const auto intentOf = [&](RDxNode* source) {
    return Late(Read(KxGetPatternPointReferenceObject, source));
  };
  const Late onEdge = intentOf(part_.Create<RDxEdgePointId>(edge_, 0.25));
  EXPECT_TRUE(IsSameObject(onEdge(L"Geometry").Object(), Object(edge_)));
  EXPECT_EQ(onEdge(L"Intent").Number(), 0.25);

  const MIxEDGE rim = PartsOf<MIxEDGE>(AddSolid(part_, MIxMakeCylinder({}, 1, 2)))[0];
  EXPECT_EQ(intentOf(part_.Create<RDxEdgePointId>(rim, 0, true))(L"Intent").Integer(),
            kCenterPointIntent);
  const Late onFace = intentOf(part_.Create<RDxFacePointId>(face_, ZmGePoint3d(1, 1, 4)));
  EXPECT_THAT(onFace(L"Intent").Object(), IsPoint(1, 1, 4));

  const auto line = AddLine(0, 0, 2, 0);
  RDxNode* midpoint = part_.Create<RDxSketchMidpoint>(RDxICurve2(NodeOf<RDxCurve2>(line)));
  EXPECT_TRUE(IsSameObject(intentOf(midpoint)(L"Geometry").Object(), line));
  const RDxPoint3* halfway = On<RDxPoint3>({midpoint});
  part_.Edit([&] { midpoint->Touch(); });
  EXPECT_THAT(halfway->GetPoint(), IsPoint(1, 0, 3));
}

TEST_F(ModelInputsTest, CurvesAreClosedOrConnectedInTheOrderGiven) {
  const auto bottom = AddLine(0, 0, 4, 0);
  const auto right = AddLine(4, 3, 4, 0);
  const auto top = AddLine(4, 3, 0, 3);
  const auto left = AddLine(0, 3, 0, 0);
  const auto diagonal = AddLine(4, 3, 0, 0);
  const auto nearly = AddLine(4 + 5e-7, 3, 0, 5e-7);
  const struct {
    const char* name;
    KxObjectList curves;
    bool closed;
    bool connected;
  } cases[] = {
      {"nothing", {}, false, false},
      {"one line", {bottom}, false, true},
      {"corner", {bottom, right}, false, true},
      {"apart", {bottom, top}, false, false},
      {"rectangle", {bottom, right, top, left}, true, true},
      {"out of order", {bottom, top, right, left}, false, false},
      {"closed too early", {bottom, right, diagonal, left}, false, true},
      {"within the resolution", {bottom, right, nearly}, true, false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const auto curves = KxNew<CKxObjectCollection>(row.curves);
    bool answer = !row.closed;
    ASSERT_OK(KxIsClosedLoopInput(As<IUnknown>(curves), answer));
    EXPECT_EQ(answer, row.closed);
    ASSERT_OK(KxIsClosedLoopInputList(As<ObjectCollection>(curves), answer));
    EXPECT_EQ(answer, row.connected);
  }
}

TEST_F(ModelInputsTest, CurvesOfA3DSketchCloseByTheirSharedEnds) {
  const Late sketch = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late lines = sketch(L"SketchLines3D");
  const auto at = [](double x, double y, double z) {
    return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
  };
  const Late first = lines(L"AddByTwoPoints", at(0, 0, 0), at(1, 0, 0));
  const Late second = lines(L"AddByTwoPoints", first(L"EndSketchPoint"), at(0, 1, 1));
  const Late third =
      lines(L"AddByTwoPoints", second(L"EndSketchPoint"), first(L"StartSketchPoint"));
  const Late circle = sketch(L"SketchCircles3D")(
      L"AddByCenterRadius", at(0, 0, 0),
      CComVariant(static_cast<IDispatch*>(Transient<Vector>(ZmGeVector3d(0, 0, 1)).p)), 1.0);
  bool closed = true;
  ASSERT_OK(KxIsClosedCurveInput(first.Object(), closed));
  EXPECT_FALSE(closed);
  ASSERT_OK(KxIsClosedCurveInput(circle.Object(), closed));
  EXPECT_TRUE(closed);
  const auto isClosed = [](KxObjectList curves) {
    bool answer = false;
    EXPECT_OK(KxIsClosedLoopInput(As<IUnknown>(KxNew<CKxObjectCollection>(curves)), answer));
    return answer;
  };
  EXPECT_TRUE(isClosed({first.Object(), second.Object(), third.Object()}));
  EXPECT_FALSE(isClosed({first.Object(), second.Object()}));

  // A profile of the triangle and the circle is closed; an open run makes it open.
  const Late profiles = sketch(L"Profiles3D");
  ASSERT_OK(KxIsClosedLoopInput(profiles(L"AddFromSketch").Object(), closed));
  EXPECT_TRUE(closed);
  ASSERT_OK(lines(L"AddByTwoPoints", at(5, 5, 5), at(5, 5, 6)).Result());
  ASSERT_OK(KxIsClosedLoopInput(profiles(L"AddFromSketch").Object(), closed));
  EXPECT_FALSE(closed);
}

TEST_F(ModelInputsTest, ProfileIsClosedWhenAllItsPathsAre) {
  const Late profiles = Late(sketch_)(L"Profiles");
  bool closed = false;
  AddRectangle(0, 0, 1, 1);
  ASSERT_OK(KxIsClosedLoopInput(profiles(L"AddRegionProfile").Object(), closed));
  EXPECT_TRUE(closed);
  AddLine(5, 0, 6, 0);
  ASSERT_OK(KxIsClosedLoopInput(profiles(L"AddOpenProfile").Object(), closed));
  EXPECT_FALSE(closed);

  const Late circles = Late(sketch_)(L"SketchCircles");
  ASSERT_OK(KxIsClosedCurveInput(circles(L"AddByCenterRadius", At(9, 9), 1.0).Object(), closed));
  EXPECT_TRUE(closed);
}

TEST_F(ModelInputsTest, EdgesAndLoopsOfABodyMayBeClosed) {
  const auto isClosed = [](IUnknown* input) {
    bool closed = false;
    EXPECT_OK(KxIsClosedLoopInput(input, closed));
    return closed;
  };
  const auto listOf = [&](const std::vector<MIxEDGE>& edges) {
    KxObjectList objects;
    for (const MIxEDGE& edge : edges) {
      objects.push_back(Object(edge));
    }
    return As<IUnknown>(KxNew<CKxObjectCollection>(objects));
  };
  const MIxEDGE rim = PartsOf<MIxEDGE>(AddSolid(part_, MIxMakeCylinder({}, 1, 2)))[0];
  const std::vector<MIxEDGE> sides = face_.Related<MIxEDGE>();

  EXPECT_TRUE(isClosed(Object(face_.Related<MIxLOOP>()[0])));
  EXPECT_TRUE(isClosed(listOf(sides)));
  EXPECT_TRUE(isClosed(listOf({sides[0], rim})));
  EXPECT_FALSE(isClosed(listOf({rim, sides[0]})));
  EXPECT_FALSE(isClosed(listOf({sides[0], sides[2], rim})));
  EXPECT_FALSE(isClosed(Object(face_)));
  bool closed = false;
  EXPECT_HR(KxIsClosedCurveInput(Object(face_), closed), E_INVALIDARG);
  EXPECT_HR(KxIsClosedCurveInput(AddPoint(0, 0), closed), E_FAIL);
}

TEST_F(ModelInputsTest, CurveInputsAreSeenThroughTheirOccurrence) {
  const auto context = As<IKxComponentOccurrence>(placed_);
  CComPtr<Edge> edge;
  ASSERT_OK(KxGetEdgeObject(factory_, Get(context, &IKxComponentOccurrence::GetPath), edge_,
                            nullptr, &edge));
  EXPECT_TRUE(IsSameObject(edge, ProxyOf<Edge>(Object(edge_), placed_)));
  EXPECT_HR(KxGetEdgeObject(factory_, {}, {}, nullptr, &edge), E_FAIL);

  const ZmGeNurbCurve3d spline(
      {.degree = 1, .poles = {{0, 0, 0}, {1, 2, 3}}, .knots = {0, 0, 1, 1}, .weights = {}});
  CComPtr<Point> end;
  ASSERT_OK(KxGetSplineEndPoint(&spline, factory_, context, KxCurveEnd::kEnd, &end));
  EXPECT_THAT(end, IsPoint(6, 2, 3));
  EXPECT_HR(KxGetSplineEndPoint(edge_.Curve(), factory_, nullptr, KxCurveEnd::kEnd, &end),
            E_INVALIDARG);
}

}  // namespace
