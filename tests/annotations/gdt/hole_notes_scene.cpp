/*
 * Builds a part with a drilled block and a separate threaded cylinder, puts a note on each, and
 * places the part in an assembly so that both notes can also be reached through an occurrence. The
 * two definitions are made in memory first and then added, which leaves each kind in two forms:
 * the definition passed in and the one the note holds. The documents are returned together with
 * the objects taken from them.
 */
#include "annotations/gdt/hole_notes_scene.h"

#include "annomodel/annotations.h"
#include "annotations/gdt/host_block_entities.h"
#include "app/sketch_builder.h"
#include "featsvc/feature_service.h"
#include "featsvc/placed/thread_operations.h"
#include "geomlibx/surfaces.h"
#include "idl/annotations/gdt/model_notes.h"
#include "idl/features/extents.h"
#include "idl/parameters/units.h"
#include "idl/sketch/planar_sketch.h"
#include "modelquery/primitives.h"
#include "objstore/services.h"
#include "support/late.h"
#include "support/results.h"
#include "support/transients.h"
#include "topomatch/thread_database.h"

namespace {

// The wall of the hole about the centre.
MIxFACE HoleNoteSceneWall(RDxBody& block, double x) {
  for (const MIxFACE& face : PartsOf<MIxFACE>(&block)) {
    const ZmGeRoundSurface* round = face.RoundSurface();
    // The kind is tested before the cast, which is valid only for a cylinder. Only the x of the
    // axis is compared, so two holes with the same x could not be told apart.
    if (round && round->isKindOf(ZmGeEntityKind::kCylinder) &&
        std::abs(static_cast<const ZmGeCylinder&>(*round).origin().x - x) < 1e-9) {
      return face;
    }
  }
  return {};
}

}  // namespace

Scene HoleNotesScene() {
  const TestDocument part = NewPart();
  const Late document = Late(part.Script());
  EXPECT_OK(document(L"UnitsOfMeasure").Put(L"LengthUnits", kCentimeterUnit));
  RDxBody* block = AddBlock(part, 4, 3, 2);
  const Late sketch{
      part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part, ZmGeMatrix3d::translation({0, 0, 2})))};
  const Late holes = document(L"PartFeatures")(L"HoleFeatures");
  // Each call starts a new collection, so a hole gets just the one centre at (x, 1.5) and not
  // those of earlier calls.
  const auto drill = [&](double x) {
    const Late points = Late(RunningHost().p)(L"NewCollection");
    EXPECT_OK(
        points(L"Add", sketch(L"SketchPoints")(L"Add", Late(RunningHost())(L"Point2d", x, 1.5)))
            .Result());
    return holes(L"AddThroughAllHole1", points, L"10 mm", LONG{kDefaultExtentDirection});
  };
  // The hole itself is not kept; its wall is found again later by the same x of 1.
  drill(1);
  const MIxFACE threaded = AddThreadedCylinder(part);

  const Late annotations = document(L"ModelAnnotations");
  const Late notes = annotations(L"HoleThreadNotes");
  const Late plane =
      annotations(L"CreateAnnotationPlaneDefinition",
                  Late(ObjectOf<IDispatch>(part, FaceOf(block, {0, 0, 2}, {0, 0, 1}))));
  const auto definition = [&](const MIxENTITY& entity) {
    return notes(L"CreateDefinition",
                 document(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part, entity))), plane,
                 Late(Transient<Point>(ZmGePoint3d(2, 2.5, 2))));
  };
  const Late holeDefinition = definition(HoleNoteSceneWall(*block, 1));
  const Late threadDefinition = definition(threaded);
  const Late holeNote = notes(L"Add", holeDefinition);
  const Late threadNote = notes(L"Add", threadDefinition);
  EXPECT_OK(holeNote.Result());
  EXPECT_OK(threadNote.Result());
  // The first tolerance comes from the definition that the added note holds, the second from the
  // definition in memory that it was made from.
  const Late liveTolerance = holeNote(L"Definition")(L"Tolerance", LONG{kHoleDiameterHoleProperty});
  const Late transientTolerance = holeDefinition(L"Tolerance", LONG{kHoleDiameterHoleProperty});
  // Set on the definition in memory after the note was added, giving +0.02 and -0.01.
  EXPECT_OK(transientTolerance(L"SetToDeviation", 0.02, -0.01).Result());

  const TestDocument assembly = NewAssembly();
  // Placed without an offset, so points have the same coordinates in the part and in the assembly.
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 0, 0, 0);
  // Wrapping the note's node together with the occurrence gives the note as seen in the assembly,
  // not the native one.
  const CComPtr<IDispatch> holeProxy =
      part.Wrap<IDispatch>(NodeOf<DUx3DAnnotation>(holeNote.Object()), occurrence);
  const CComPtr<IDispatch> threadProxy =
      part.Wrap<IDispatch>(NodeOf<DUx3DAnnotation>(threadNote.Object()), occurrence);
  return {{part, assembly},
          {notes.Object().p, holeProxy.p, threadProxy.p, holeDefinition.Object().p,
           threadDefinition.Object().p, liveTolerance.Object().p, transientTolerance.Object().p}};
}

MIxFACE AddThreadedCylinder(const TestDocument& part) {
  // The cylinder starts at z = 5, well above the block's top at z = 2, so the two bodies do not
  // touch.
  RDxBody* cylinder = AddSolid(part, MIxMakeCylinder({{0, 0, 5}, {0, 0, 1}}, 0.5, 2));
  MIxFACE side;
  for (const MIxFACE& face : PartsOf<MIxFACE>(cylinder)) {
    // The flat ends have no round surface and leave the earlier choice standing, so the side is
    // kept whatever the order of the faces.
    side = face.RoundSurface() ? face : side;
  }
  const NMxThreadRow* row = KxGetStaticInterface<IFxThreadDatabase>()->FindThreadRow(
      L"ISO Metric", L"M10x1.5", L"", true);
  EXPECT_TRUE(row);
  // The expectation above only records the failure. Returning here keeps the missing row from
  // being dereferenced, and the caller gets the side without a thread.
  if (!row) {
    return side;
  }
  const std::unique_ptr<NMxThreadInfo> record = NMxThreadInfo::make(*row, true);
  KxThreadInput input;
  input.face = side;
  // The input borrows this pointer, so the record must live until AddThread has returned.
  input.record = record.get();
  input.fullLength = true;
  RDxFeature* thread = nullptr;
  EXPECT_OK(part.Service(&_IKxTarvelonDocumentSupport::GetFeatureService)
                .Threads()
                .AddThread(input, thread));
  return side;
}
