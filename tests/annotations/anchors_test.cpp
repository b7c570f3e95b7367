#include "annomodel/anchors.h"
#include "annotations/annotation_test.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "idl/geometry_intent.h"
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

}  // namespace
