#include <cmath>
#include <numbers>

#include "annomodel/anchors.h"
#include "annosvc/annotation_service.h"
#include "annotations/annotation_test.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/line_seg.h"
#include "idl/geometry_intent.h"
#include "modelquery/primitives.h"
#include "support/solids.h"

namespace {

// A note on the model, attached to the edges and faces of a block of the host's own making.
class AnchorsTest : public AnnotationTest {
 protected:
  Late AddModelNote() const {
    const Late plane = Annotations()(L"CreateAnnotationPlaneDefinition", Top());
    return GeneralNotes()(L"Add",
                          GeneralNotes()(L"CreateDefinition", L"Note", false, LONG{96001}, plane));
  }
  Late Top() const { return block_(L"Faces")(L"Item", LONG{2}); }

  // The id of an entity, and the helper that follows it.
  template <class Id, class Helper>
  std::pair<RDxNode*, Helper*> Follow(const MIxENTITY& entity) const {
    Helper* helper = nullptr;
    part_.Edit([&] { helper = RDxGeometryOf<Id, Helper>(part_.Fragment(), entity); });
    return {helper->Dependencies().front(), helper};
  }

  // Attaches the note by an anchor on the dependencies, after a constraint on the helper.
  template <class Constraint = DUx3DAStartPointConstraint, class... Arguments>
  void Attach(const Late& note, RDxNodes dependencies, RDxNode* helper,
              const Arguments&... arguments) const {
    part_.Edit([&] {
      if (helper) {
        auto* constraint = part_.Create<Constraint>(arguments...);
        constraint->SetDependencies({helper});
        dependencies.push_back(constraint);
      }
      auto* anchor = part_.Create<DUx3daAnchorPoint>(ZmGePoint3d(1, 0, 0));
      anchor->SetDependencies(dependencies);
      NodeOf<DUx3DAnnotation>(note.Object())->AppendAnchor(anchor);
    });
  }

  RDxBody* const solid_ = AddSolid(part_, *MIxMakeBlock({2, 3, 4}));
  const MIxEDGE edge_ = PartsOf<MIxEDGE>(solid_)[0];
  const MIxFACE face_ = PartsOf<MIxFACE>(solid_)[1];
};

TEST_F(AnchorsTest, AnAnchorGivesItsGeometryAndWhereOnIt) {
  const Late note = AddModelNote();
  EXPECT_EQ(note(L"Definition")(L"Intent").Object(), nullptr);

  const auto [id, helper] = Follow<RDxEdgeId, RDxEdge>(edge_);
  Attach<DUx3DAEndPointConstraint>(note, {id}, helper);
  const Late intent = note(L"Definition")(L"Intent");
  EXPECT_TRUE(IsSameObject(intent(L"Geometry").Object(), ObjectOf<IDispatch>(part_, edge_)));
  EXPECT_EQ(intent(L"Intent").Integer(), 0xE202);
}

TEST_F(AnchorsTest, AFractionAlongAnEdgeAndAnAnchorBetweenTwoGeometries) {
  const Late along = AddModelNote();
  const auto [id, helper] = Follow<RDxEdgeId, RDxEdge>(edge_);
  Attach<DUx3DAParametricPointConstraint>(along, {id}, helper, 0.25);
  EXPECT_DOUBLE_EQ(along(L"Definition")(L"Intent")(L"Intent").Number(), 0.25);

  const Late between = AddModelNote();
  const auto [faceId, faceHelper] = Follow<RDxFaceId, RDxFace>(face_);
  Attach(between, {id, faceId}, nullptr);
  const Late intent = between(L"Definition")(L"Intent");
  EXPECT_TRUE(IsSameObject(intent(L"Geometry").Object(), ObjectOf<IDispatch>(part_, edge_)));
  EXPECT_TRUE(IsSameObject(intent(L"Intent").Object(), ObjectOf<IDispatch>(part_, face_)));
}

// An anchor on another annotation gives that annotation, and its point as a point object.
TEST_F(AnchorsTest, AnAnchorOnAnotherAnnotationGivesItAndThePoint) {
  const Late note = AddModelNote();
  const Late other = AddModelNote();
  part_.Edit([&] {
    auto* anchor = part_.Create<DUx3daAnchorPoint>(ZmGePoint3d(1, 2, 4));
    anchor->SetAnnotationOfPoint(NodeOf<DUx3DAnnotation>(other.Object()));
    NodeOf<DUx3DAnnotation>(note.Object())->AppendAnchor(anchor);
  });
  const Late intent = note(L"Definition")(L"Intent");
  EXPECT_EQ(intent(L"Geometry").Object(), other.Object());
  const Late point = intent(L"Intent");
  EXPECT_DOUBLE_EQ(point(L"Y").Number(), 2);
  EXPECT_DOUBLE_EQ(point(L"Z").Number(), 4);
}

// A helper plane that follows a face is no geometry that clients are shown.
TEST_F(AnchorsTest, AnAnchorOnAHelperPlaneIsNotShown) {
  const Late note = AddModelNote();
  const auto [id, plane] = Follow<RDxFacePlaneId, RDxPlane>(face_);
  Attach(note, {plane}, nullptr);
  EXPECT_HR(note(L"Definition")(L"Intent").Result(), E_NOTIMPL);
}

// The first face of a solid that is not planar, or its first face when all are.
MIxFACE CurvedFaceOf(const RDxBody* solid) {
  for (const MIxFACE& face : PartsOf<MIxFACE>(solid)) {
    if (!face.Plane()) {
      return face;
    }
  }
  return PartsOf<MIxFACE>(solid)[0];
}

// A point on a face gives back where on its surface it lies, as a 2D point (u, v): the distances
// along a plane's axes, or the angle about the axis from its perpendicular (here the X axis),
// then the height along it, the latitude, or the angle about a torus's tube.
TEST_F(AnchorsTest, AnAnchorOnAFaceGivesWhereOnItsSurface) {
  using std::numbers::pi;
  const double r = std::sqrt(0.5);
  MIxProfileLoop ellipse;
  ellipse.loop.append(ZmGeEllipArc2d({}, ZmGeVector2d::kXAxis, 3, 2));
  const struct Case {
    const char* name;
    std::optional<MIxShape> shape;
    ZmGePoint3d point;
    std::optional<ZmGePoint2d> parameters;
  } cases[] = {
      // On a plane, the point is taken half along its x axis and one and a half along its y.
      {"plane", MIxMakeBlock({2, 3, 4}), {}, {{0.5, 1.5}}},
      {"cylinder", MIxMakeCylinder(ZmGePlane(), 2, 5), {0, 2, 3}, {{pi / 2, 3}}},
      {"cone", MIxMakeFrustum(ZmGePlane(), 2, 1, 2), {-1.5, 0, 1}, {{pi, 1}}},
      {"sphere", MIxMakeSphere({}, 2), {0, -2 * r, 2 * r}, {{3 * pi / 2, pi / 4}}},
      {"torus", MIxMakeTorus(ZmGePlane(), 3, 1), {4 * r, 4 * r, 0}, {{pi / 4, 0}}},
      {"inside of the torus", MIxMakeTorus(ZmGePlane(), 3, 1), {2, 0, 0}, {{0, pi}}},
      {"elliptical prism", MIxMakePrism({ZmGePlane(), {{ellipse}}, 0, 1}), {3, 0, 0.5}, {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const MIxFACE face = CurvedFaceOf(AddSolid(part_, row.shape));
    const Late note = AddModelNote();
    auto* symbol = NodeOf<DUx3DSymbol>(note.Object());
    KxAnchorRecord anchor;
    anchor.point = row.point;
    if (const ZmGePlane* plane = face.Plane()) {
      anchor.point = plane->pointOnPlane() + plane->xAxis() * 0.5 + plane->yAxis() * 1.5;
    }
    anchor.entity = face;
    ASSERT_OK(part_.Service(&_IKxTarvelonDocumentSupport::GetAnnotationService)
                  .SetSymbolAnchor(*symbol, anchor));

    const Late intent = note(L"Definition")(L"Intent");
    if (!row.parameters) {
      EXPECT_HR(intent.Result(), E_FAIL);
      continue;
    }
    EXPECT_TRUE(IsSameObject(intent(L"Geometry").Object(), ObjectOf<IDispatch>(part_, face)));
    const Late where = intent(L"Intent");
    EXPECT_NEAR(where(L"X").Number(), row.parameters->x, 1e-9);
    EXPECT_NEAR(where(L"Y").Number(), row.parameters->y, 1e-9);
  }
}

}  // namespace
