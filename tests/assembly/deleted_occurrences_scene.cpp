/*
 * Builds two parts, a subassembly and an assembly that places them, gives the placed occurrences
 * features, a pattern, a mate and a joint, then deletes the chosen occurrences. Most of this goes
 * through late-bound calls, whose results are checked with EXPECT_OK, so a refused step is
 * reported and the build goes on. Order matters: features and face proxies need their occurrences
 * alive, so deletion comes last. The undo and redo at the end run in the document that owns the
 * deleted occurrences.
 */
#include "assembly/deleted_occurrences_scene.h"

#include "idl/assembly/constraints.h"
#include "idl/assembly/joints.h"
#include "idl/features/extents.h"
#include "idl/features/placed/slots.h"
#include "idl/geometry_intent.h"
#include "modelquery/primitives.h"
#include "support/late.h"
#include "support/solids.h"

namespace {

// The pin's round side.
MIxFACE SideOf(const RDxBody* rod) {
  // The last face with a round surface wins. A cylinder has one beside its two flat ends, so the
  // order of the faces does not matter here; a body without one would give back a default MIxFACE.
  MIxFACE side;
  for (const MIxFACE& face : PartsOf<MIxFACE>(rod))
    side = face.RoundSurface() ? face : side;
  return side;
}

}  // namespace

Scene DeletedOccurrencesScene(DeletedOccurrences deleted) {
  const TestDocument block = NewPart();
  const RDxBody* cube = AddBlock(block, 4, 4, 2);
  const TestDocument pin = NewPart();
  const RDxBody* rod = AddSolid(pin, MIxMakeCylinder({{0, 0, 0}, {0, 0, 1}}, 0.5, 2));
  const TestDocument inner = NewAssembly();
  const Late innermost(inner.Place(block, 0, 0, 0));
  const Late innerPin(inner.Place(pin, 10, 0, 0));
  const TestDocument assembly = NewAssembly();
  const Late first(assembly.Place(block, 0, 0, 0));
  const Late held(assembly.Place(inner, 0, 0, 2));
  const Late last(assembly.Place(pin, 20, 0, 0));
  const Late model(assembly.Script());
  const Late host(RunningHost());
  const Late features = model(L"Features");
  // Turns a part's own face into the same face as seen through an occurrence, which is what the
  // assembly's features take. The occurrence has to be one that places `part`.
  const auto face = [](const TestDocument& part, MIxFACE native, const Late& occurrence) {
    return occurrence(L"CreateGeometryProxy", Late(ObjectOf<IDispatch>(part, native).p));
  };

  // A bore through the blocks, the one inside the subassembly too, a hole beside it, and a slot in
  // the block inside.
  const Late sketch = model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3));
  sketch(L"SketchCircles")(L"AddByCenterRadius", host(L"Point2d", 1.0, 2.0), 0.5);
  const Late bore =
      features(L"ExtrudeFeatures")(L"AddThroughAll", sketch(L"Profiles")(L"AddRegionProfile"),
                                   LONG{kDefaultExtentDirection}, LONG{kCutOperation});
  EXPECT_OK(bore.Result());
  // `innermost` belongs to the inner document, so the outer assembly names it by a proxy made
  // through `held`.
  EXPECT_OK(bore(L"AddParticipant", held(L"CreateGeometryProxy", innermost)).Result());
  // The bore lets go of the first block, which the pattern, the mate and the joint below still
  // use.
  EXPECT_OK(bore(L"RemoveParticipant", first).Result());
  // The hole and the slot are both placed by this one collection, at (3, 3) of the sketch, clear
  // of the bore's circle of radius 0.5 around (1, 2).
  const Late points = host(L"NewCollection");
  EXPECT_OK(points(L"Add", sketch(L"SketchPoints")(L"Add", host(L"Point2d", 3.0, 3.0))).Result());
  const Late holes = features(L"HoleFeatures");
  EXPECT_OK(holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", points), L"5 mm",
                  LONG{kDefaultExtentDirection})
                .Result());
  const Late slots = features(L"SlotFeatures");
  const Late slotDefinition =
      slots(L"CreateSlotDefinition",
            slots(L"CreateSketchSlotPlacementDefinition", points, CComVariant::Missing(),
                  CComVariant::Missing(), CComVariant::Missing(), CComVariant::Missing()),
            LONG{kSlotEndFillet2}, 0.5, 1.0, CComVariant::Missing(), CComVariant::Missing());
  const Late affected = host(L"NewCollection");
  EXPECT_OK(affected(L"Add", held(L"CreateGeometryProxy", innermost)).Result());
  EXPECT_OK(slotDefinition.Put(L"AffectedOccurrences", affected));
  EXPECT_OK(slots(L"Add", slotDefinition).Result());

  // A face offset of the pin's side and its mid-surface.
  const Late offsetFaces = host(L"NewFaceCollection");
  EXPECT_OK(offsetFaces(L"Add", face(pin, SideOf(rod), last)).Result());
  const Late offsets = features(L"FaceOffsetFeatures");
  EXPECT_OK(
      offsets(L"Add", LONG{0},
              offsets(L"CreateDefinition", offsetFaces, 0.1, false, false, true, 0.1, LONG{0xED02}))
          .Result());
  const Late bodies = host(L"NewCollection");
  // A proxy of the whole body, built by hand because `face` takes only a MIxFACE.
  EXPECT_OK(bodies(L"Add",
                   last(L"CreateGeometryProxy", Late(ObjectOf<IDispatch>(pin, rod->GetEntity()).p)))
                .Result());
  EXPECT_OK(features(L"MidSurfaceFeatures")(L"Add", LONG{0}, bodies).Result());

  // The first block repeated along the Y axis.
  const Late components = host(L"NewCollection");
  EXPECT_OK(components(L"Add", first).Result());
  EXPECT_OK(model(L"OccurrencePatterns")(L"AddRectangularPattern", components,
                                         model(L"WorkAxes")(L"Item", L"Y Axis"), true, 6.0, 2)
                .Result());

  // The first block mated with the pin, and joined to it.
  const std::vector<MIxFACE> sides = PartsOf<MIxFACE>(cube);
  // Faces are picked by their index in the cube's list. The mate takes 3 and the joint 1, while
  // the faces kept for the deleted list below take 0, which neither of them names.
  EXPECT_OK(model(L"AssemblyConstraints")(L"AddMate", face(block, sides[3], first),
                                          face(pin, SideOf(rod), last), 1.0,
                                          LONG{kPlanarOrOtherEntity}, LONG{kPlanarOrOtherEntity})
                .Result());
  const Late joints = model(L"AssemblyJoints");
  const auto intent = [&](const Late& entity) {
    return model(L"CreateGeometryIntent", entity, LONG{kCenterPointIntent});
  };
  EXPECT_OK(joints(L"Add", joints(L"CreateAssemblyJointDefinition", LONG{kRigidJointType},
                                  intent(face(block, sides[1], first)),
                                  intent(face(pin, SideOf(rod), last))))
                .Result());

  // Deleted, undone and deleted again, in the document that places them; each held with a face
  // seen through it, where it places a part.
  std::vector<Late> gone;
  // Proxies are made here, while their occurrences still exist. For kAll this gives two faces and
  // three occurrences, since `held` places an assembly and adds no face.
  std::vector<Late> seen;
  if (deleted == DeletedOccurrences::kFirst || deleted == DeletedOccurrences::kAll) {
    gone.push_back(first);
    seen.push_back(face(block, sides[0], first));
  }
  if (deleted == DeletedOccurrences::kAll)
    gone.push_back(held);
  if (deleted == DeletedOccurrences::kLast || deleted == DeletedOccurrences::kAll) {
    gone.push_back(last);
    seen.push_back(face(pin, SideOf(rod), last));
  }
  if (deleted == DeletedOccurrences::kInsideSubassembly) {
    gone.push_back(innermost);
    seen.push_back(face(block, sides[0], innermost));
  }
  // Undo has to be asked of the document where the deletion was made: `innermost` is deleted in
  // the inner assembly, the others in the outer one.
  const Late owner(deleted == DeletedOccurrences::kInsideSubassembly ? inner.Script()
                                                                     : assembly.Script());
  Scene scene{{block, pin, inner, assembly}};
  for (const Late& object : seen)
    scene.deleted.push_back(object.Object().p);
  for (const Late& occurrence : gone) {
    scene.deleted.push_back(occurrence.Object().p);
    EXPECT_OK(occurrence(L"Delete").Result());
  }
  // One Undo for each deletion: kAll needs three. More than that would start to take back the
  // features made above.
  for (size_t step = 0; step < gone.size(); ++step)
    EXPECT_OK(owner(L"Undo").Result());
  // As many redos leave the occurrences deleted again when the scene is returned.
  for (size_t step = 0; step < gone.size(); ++step)
    EXPECT_OK(owner(L"Redo").Result());
  return scene;
}
