// Where annotations are anchored on the geometry that clients name.

#include "annotations/core/anchor_points.h"
#include "annotations/core/qualifier_items.h"

#include <cmath>

#include "idl/geometry_intent.h"
#include "modelquery/fbx_object.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/results.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

using namespace Kx3daUtil;

class AnnotationAnchorPointsTest : public PartTest {
 protected:
  CComPtr<GeometryIntent> Intent(IDispatch* geometry,
                                 const CComVariant& place = CComVariant()) const {
    return CComQIPtr<GeometryIntent>(
        Late(part_.Script())(L"CreateGeometryIntent", geometry, place).Object());
  }
  template <class Handle>
  CComPtr<IDispatch> Object(const Handle& entity) const {
    return ObjectOf<IDispatch>(part_, entity);
  }
  // The anchor of a kind on the geometry, which must be found, off any annotation.
  ZmGePoint3d Anchor(IDispatch* geometry, LONG kind,
                     const CComVariant& place = CComVariant()) const {
    ZmGePoint3d point;
    LONG position = -1;
    EXPECT_OK(ComputeAnchorPoint(Intent(geometry, place), point, position, kind));
    EXPECT_EQ(position, 0);
    return point;
  }

  // A block from the origin to (4, 4, 4).
  const RDxBody* block_ = AddBlock(part_, 4, 4, 4);
};

TEST_F(AnnotationAnchorPointsTest, AFaceIsAnchoredInsideItAndAnEdgeAtItsMiddle) {
  const std::vector<MIxFACE> faces = PartsOf<MIxFACE>(block_);
  // Bottom, top, front, right, back, left.
  const ZmGePoint3d centres[] = {{2, 2, 0}, {2, 2, 4}, {2, 0, 2}, {4, 2, 2}, {2, 4, 2}, {0, 2, 2}};
  ASSERT_EQ(faces.size(), std::size(centres));
  for (size_t index = 0; index < faces.size(); ++index) {
    for (LONG kind : {kLinearDimensionKind, kLeaderNoteKind, kGeneralNoteKind}) {
      EXPECT_THAT(Anchor(Object(faces[index]), kind), IsPoint(centres[index])) << index;
    }
  }
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(block_)) {
    const ZmGePoint3d start = *edge.StartVertex().Point();
    const ZmGePoint3d end = *edge.EndVertex().Point();
    const ZmGePoint3d middle((start.x + end.x) / 2, (start.y + end.y) / 2, (start.z + end.z) / 2);
    // A straight edge has no centre to prefer.
    EXPECT_THAT(Anchor(Object(edge), kLinearDimensionKind), IsPoint(middle));
    EXPECT_THAT(Anchor(Object(edge), kLeaderNoteKind), IsPoint(middle));
    // A place that the intent names wins.
    EXPECT_THAT(Anchor(Object(edge), kLeaderNoteKind, LONG{kEndPointIntent}), IsPoint(end));
    EXPECT_THAT(Anchor(Object(edge), kLeaderNoteKind, 0.25),
                IsPoint(start.x + (end.x - start.x) / 4, start.y + (end.y - start.y) / 4,
                        start.z + (end.z - start.z) / 4));
  }
  for (const MIxVERTEX& vertex : PartsOf<MIxVERTEX>(block_)) {
    EXPECT_THAT(Anchor(Object(vertex), kSurfaceTextureKind), IsPoint(*vertex.Point()));
  }
}

TEST_F(AnnotationAnchorPointsTest, AGivenPointWinsOverTheGeometry) {
  const CComPtr<IDispatch> top = Object(PartsOf<MIxFACE>(block_)[1]);
  const CComVariant given(Late(host_.p)(L"Point", 1.0, 3.0, 4.0).Object());
  EXPECT_THAT(Anchor(top, kGeneralNoteKind, given), IsPoint(1, 3, 4));
  // A code that names no point of a face leaves the face's own.
  EXPECT_THAT(Anchor(top, kGeneralNoteKind, LONG{kCenterPointIntent}), IsPoint(2, 2, 4));
}

TEST_F(AnnotationAnchorPointsTest, ACircleGivesItsCentreToLinearAndAngularDimensionsOnly) {
  const RDxBody* cylinder =
      AddSolid(part_, MIxMakeCylinder(ZmGePlane({10, 0, 0}, {0, 0, 1}), 2, 3));
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(cylinder)) {
    if (!edge.IsCircular()) {
      continue;
    }
    const double height = edge.Center()->z;
    EXPECT_THAT(Anchor(Object(edge), kLinearDimensionKind), IsPoint(10, 0, height));
    EXPECT_THAT(Anchor(Object(edge), kAngularDimensionKind), IsPoint(10, 0, height));
    for (LONG kind : {kRadiusDimensionKind, kDiameterDimensionKind, kLeaderNoteKind}) {
      const ZmGePoint3d on = Anchor(Object(edge), kind);
      EXPECT_NEAR(std::hypot(on.x - 10, on.y), 2, 1e-9);
      EXPECT_NEAR(on.z, height, 1e-9);
    }
  }
  // A flat end of the cylinder is anchored at its centre.
  for (const MIxFACE& face : PartsOf<MIxFACE>(cylinder)) {
    if (const ZmGePlane* plane = face.Plane()) {
      const ZmGePoint3d on = Anchor(Object(face), kGeneralNoteKind);
      EXPECT_THAT(on, IsPoint(10, 0, plane->pointOnPlane().z));
    }
  }
}

TEST_F(AnnotationAnchorPointsTest, WorkGeometryAndRefusals) {
  const Late document(part_.Script());
  // The origin's point, and the principal axes and planes through it.
  EXPECT_THAT(Anchor(document(L"WorkPoints")(L"Item", LONG{1}).Object(), kLeaderNoteKind),
              IsPoint(0, 0, 0));
  EXPECT_THAT(Anchor(document(L"WorkAxes")(L"Item", LONG{1}).Object(), kLeaderNoteKind),
              IsPoint(0, 0, 0));
  EXPECT_THAT(Anchor(document(L"WorkPlanes")(L"Item", LONG{3}).Object(), kLeaderNoteKind),
              IsPoint(0, 0, 0));

  ZmGePoint3d point;
  LONG position = -1;
  EXPECT_HR(ComputeAnchorPoint(nullptr, point, position, kLeaderNoteKind), E_FAIL);
}

TEST_F(AnnotationAnchorPointsTest, SketchGeometryInTheModelsSpace) {
  const Late document(part_.Script());
  // On the XY plane, so that sketch and model coordinates agree.
  const Late sketch = document(L"Sketches")(L"Add", document(L"WorkPlanes")(L"Item", LONG{3}));
  const auto at = [](double x, double y) { return Transient<Point2d>(ZmGePoint2d(x, y)); };
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", at(1, 1), at(3, 2));
  EXPECT_THAT(Anchor(line.Object(), kLeaderNoteKind), IsPoint(2, 1.5, 0));
  EXPECT_THAT(Anchor(line(L"StartSketchPoint").Object(), kLeaderNoteKind), IsPoint(1, 1, 0));
  const Late circle = sketch(L"SketchCircles")(L"AddByCenterRadius", at(5, 5), 2.0);
  EXPECT_THAT(Anchor(circle.Object(), kAngularDimensionKind), IsPoint(5, 5, 0));
  const ZmGePoint3d on = Anchor(circle.Object(), kRadiusDimensionKind);
  EXPECT_NEAR(std::hypot(on.x - 5, on.y - 5), 2, 1e-9);
  EXPECT_NEAR(on.z, 0, 1e-9);
}

TEST_F(AnnotationAnchorPointsTest, AnItemHoldsItsAnchorAndTakesTheRecipeOfItsGeometry) {
  const RDxBody* cylinder =
      AddSolid(part_, MIxMakeCylinder(ZmGePlane({10, 0, 0}, {0, 0, 1}), 2, 3));
  MIxEDGE circle;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(cylinder)) {
    circle = edge.IsCircular() ? edge : circle;
  }
  ASSERT_TRUE(circle);
  const CComPtr<IDispatch> top = Object(PartsOf<MIxFACE>(block_)[1]);
  const CComPtr<IDispatch> edge = Object(PartsOf<MIxEDGE>(block_)[0]);
  const CComPtr<IDispatch> vertex = Object(PartsOf<MIxVERTEX>(block_)[0]);
  const CComPtr<IDispatch> round = Object(circle);
  const Late document(part_.Script());
  const CComPtr<IDispatch> axis = document(L"WorkAxes")(L"Item", LONG{1}).Object();
  const CComPtr<IDispatch> plane = document(L"WorkPlanes")(L"Item", LONG{3}).Object();
  struct Row {
    IDispatch* geometry;
    LONG kind;
    DUx3daItemRecipe recipe;
  };
  const Row rows[] = {
      {top, kLeaderNoteKind, DUx3daItemRecipe::kPointOnFace},
      {edge, kLinearDimensionKind, DUx3daItemRecipe::kPointOnEdge},
      {round, kLinearDimensionKind, DUx3daItemRecipe::kEdgeCenter},
      {round, kAngularDimensionKind, DUx3daItemRecipe::kEdgeCenter},
      {round, kDiameterDimensionKind, DUx3daItemRecipe::kPointOnEdge},
      {vertex, kSurfaceTextureKind, DUx3daItemRecipe::kVertex},
      {axis, kLeaderNoteKind, DUx3daItemRecipe::kWorkAxis},
      {plane, kGeneralNoteKind, DUx3daItemRecipe::kWorkPlane},
  };
  for (const Row& row : rows) {
    DUx3daItemRecipe recipe = DUx3daItemRecipe::kNone;
    EXPECT_OK(GetIntentItemRecipe(Intent(row.geometry), row.kind, recipe));
    EXPECT_EQ(recipe, row.recipe);
    recipe = DUx3daItemRecipe::kNone;
    EXPECT_OK(GetObjectItemRecipe(row.geometry, row.kind, recipe));
    EXPECT_EQ(recipe, row.recipe);
  }

  std::shared_ptr<UCx3DADimQualifierItem> item;
  ASSERT_OK(CreateQualifierItem(Intent(round), item, kLinearDimensionKind));
  EXPECT_THAT(item->GetSelectedPoint(), IsPoint(*circle.Center()));
  EXPECT_EQ(item->GetPositionOnAnno(), 0);
  ASSERT_TRUE(item->GetGeometry().As<MIxFBxObject>());
  EXPECT_EQ(item->GetGeometry().As<MIxFBxObject>()->Entity(), circle);
  ASSERT_OK(CreateAnnotationQualifierItem(Intent(top), item));
  EXPECT_THAT(item->GetSelectedPoint(), IsPoint(2, 2, 4));
  EXPECT_EQ(item->GetActiveKind(), kGeneralNoteKind);
  EXPECT_EQ(item->GetActiveRecipe(), DUx3daItemRecipe::kPointOnFace);

  DUx3daItemRecipe recipe = DUx3daItemRecipe::kNone;
  EXPECT_HR(CreateAnnotationQualifierItem(nullptr, item), E_INVALIDARG);
  EXPECT_HR(CreateQualifierItem(nullptr, item, kLeaderNoteKind), E_FAIL);
  EXPECT_FALSE(item);
  EXPECT_HR(GetIntentItemRecipe(nullptr, kLeaderNoteKind, recipe), E_FAIL);
  // An object that is not the model's geometry.
  const CComVariant given(Late(host_.p)(L"Point", 1.0, 3.0, 7.0).Object());
  EXPECT_HR(GetObjectItemRecipe(given.pdispVal, kLeaderNoteKind, recipe), E_FAIL);
}

TEST_F(AnnotationAnchorPointsTest, PointCodesOnAnAnnotation) {
  struct Row {
    CComVariant code;
    HRESULT result;
    LONG position;
  };
  const Row rows[] = {
      {LONG{0xE20D}, S_OK, 3}, {LONG{0xE20F}, S_OK, 3},
      {LONG{0xE210}, S_OK, 5}, {LONG{0xE212}, S_OK, 5},
      {LONG{0xE213}, S_OK, 6}, {LONG{0xE214}, S_OK, 4},
      {LONG{0xE201}, S_OK, 0}, {CComVariant(), E_FAIL, 0},
      {2.0, E_FAIL, 0},        {CComVariant(L"57875"), E_FAIL, 0},
  };
  for (const Row& row : rows) {
    CComVariant code(row.code);
    LONG position = -1;
    EXPECT_HR(ToPositionOnAnnotation(position, code), row.result);
    EXPECT_EQ(position, row.position);
  }
}

}  // namespace
