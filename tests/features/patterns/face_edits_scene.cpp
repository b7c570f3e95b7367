/*
 * Builds three scenes that edit the faces of a block by moving, deleting or replacing them. Each
 * starts from a fresh Block, which wraps the part and looks up faces, collections and work points
 * for the late-bound calls. Each ends in WithAssembly, which places the edited part and returns
 * the scene's objects with the occurrence.
 */
#include "features/patterns/face_edits_scene.h"

#include "idl/collections.h"
#include "idl/features/patterns/delete_face.h"
#include "idl/features/patterns/move_face.h"
#include "idl/features/patterns/replace_face.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"

namespace {

// The block, its faces, and a way to make a collection of them.
struct Block {
  // Members are initialised in the order they are declared, so the part must stay above the body
  // that is added to it.
  TestDocument part = NewPart();
  RDxBody* body = AddBlock(part, 4, 4, 2);
  Late host = Late(RunningHost().p);

  Late Part() const { return Late(part.Script()); }
  // The index counts from zero over the faces the body has at the time of the call, so a number
  // may mean another face once a feature has changed the body.
  Late Face(std::size_t index) const {
    return Late(ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(body)[index]).p);
  }
  Late Faces(const Late& face) const {
    const Late collection = host(L"NewFaceCollection");
    EXPECT_OK(collection(L"Add", face).Result());
    return collection;
  }
  Late Features() const { return Part()(L"PartFeatures"); }
  Late WorkPoint(double x, double y, double z) const {
    return Part()(L"WorkPoints")(L"AddFixed", host(L"Point", x, y, z));
  }

  // Call this last, when the part's features are in place. The list is taken by value and the
  // occurrence goes at its end, so the caller's objects keep their positions.
  Scene WithAssembly(std::vector<CComPtr<IUnknown>> objects) const {
    const TestDocument assembly = NewAssembly();
    const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
    objects.push_back(occurrence.p);
    return {{part, assembly}, std::move(objects)};
  }
};

}  // namespace

Scene MoveFacesScene() {
  const Block block;
  const Late moves = block.Features()(L"MoveFaceFeatures");
  const Late lift = moves(L"CreateMoveFaceDefinition", block.Faces(block.Face(1)));
  EXPECT_OK(
      lift(L"SetDirectionAndDistanceMove", L"5 mm", block.Part()(L"WorkAxes")(L"Item", 3), false)
          .Result());
  const Late lifted = moves(L"Add", lift);
  EXPECT_OK(lifted.Result());
  const Late slide = moves(L"CreateMoveFaceDefinition", block.Faces(block.Face(2)));
  // The two points differ by (1, 0, 0), so the slide is one unit along X, within the third work
  // plane.
  EXPECT_OK(slide(L"SetPlanarMove", block.WorkPoint(0, 0, 2), block.WorkPoint(1, 0, 2),
                  block.Part()(L"WorkPlanes")(L"Item", 3))
                .Result());
  const Late slid = moves(L"Add", slide);
  EXPECT_OK(slid.Result());
  // No move is set on this definition before it is added, and Add is still expected to succeed.
  const Late free = moves(L"CreateMoveFaceDefinition", block.Faces(block.Face(3)));
  const Late freed = moves(L"Add", free);
  EXPECT_OK(freed.Result());
  return block.WithAssembly({lift.As<IUnknown>(), free.As<IUnknown>(),
                             lifted(L"Definition")(L"GetMoveDefinition").As<IUnknown>(),
                             slid(L"Definition")(L"GetMoveDefinition").As<IUnknown>(),
                             freed(L"Definition")(L"GetMoveDefinition").As<IUnknown>()});
}

Scene DeleteFacesScene() {
  const Block block;
  const Late deletions = block.Features()(L"DeleteFaceFeatures");
  EXPECT_OK(deletions(L"Add", block.Faces(block.Face(1)), false).Result());
  // Face(2) is looked up after the first deletion, so it counts over what that deletion left.
  EXPECT_OK(deletions(L"Add", block.Faces(block.Face(2)), true).Result());
  return block.WithAssembly({});
}

Scene ReplaceFacesScene() {
  const Block block;
  const Late replacements = block.Features()(L"ReplaceFaceFeatures");
  const Late planes = block.host(L"NewCollection");
  EXPECT_OK(planes(L"Add", block.Part()(L"WorkPlanes")(L"Item", 3)).Result());
  const Late definition =
      replacements(L"CreateReplaceFaceDefinition", block.Faces(block.Face(1)), planes);
  const Late replacement = replacements(L"Add", definition);
  EXPECT_OK(replacement.Result());
  // Returns both the definition the client made and the one the feature gives back.
  return block.WithAssembly({definition.As<IUnknown>(), replacement(L"Definition").As<IUnknown>()});
}
