/*
 * Gives each test a part with a drilled block and short late-bound calls for putting notes on its
 * hole. The members at the end are built in the order they stand, since each uses those before it:
 * the block, a sketch on its top, the centre, then the hole. Wall and TopEdge search the block
 * afresh on each call, and Definition joins what they find to a text point on the top plane.
 */
#pragma once

#include "annotations/gdt/host_block_entities.h"
#include "app/sketch_builder.h"
#include "geomlibx/surfaces.h"
#include "idl/annotations/gdt/model_notes.h"
#include "idl/features/extents.h"
#include "idl/parameters/units.h"
#include "idl/sketch/planar_sketch.h"
#include "support/host_test.h"
#include "support/transients.h"

// A part in centimetres with a 4 x 3 x 2 block whose top T lies at z = 2, and a 10 mm hole H
// through it at (2, 1.5), whose wall is W.
class HoleNoteTest : public PartTest {
 protected:
  // Runs after the members below are made. The hole is not affected, because its diameter is given
  // as 10 mm with its unit; its notes then print 1.00.
  HoleNoteTest() { EXPECT_OK(Part()(L"UnitsOfMeasure").Put(L"LengthUnits", kCentimeterUnit)); }

  Late Part() const { return Late(part_.Script()); }
  Late Annotations() const { return Part()(L"ModelAnnotations"); }
  Late Notes() const { return Annotations()(L"HoleThreadNotes"); }
  Late Holes() const { return Part()(L"PartFeatures")(L"HoleFeatures"); }

  static Late P(double x, double y, double z) {
    return Late(Transient<Point>(ZmGePoint3d(x, y, z)));
  }
  Late Intent(const MIxENTITY& entity) const {
    return Part()(L"CreateGeometryIntent", Late(ObjectOf<IDispatch>(part_, entity)));
  }
  Late TopPlane() const {
    return Annotations()(L"CreateAnnotationPlaneDefinition",
                         Late(ObjectOf<IDispatch>(part_, FaceOf(block_, {0, 0, 2}, {0, 0, 1}))));
  }
  // The cylindrical face of the block.
  MIxFACE Wall() const {
    for (const MIxFACE& face : PartsOf<MIxFACE>(block_)) {
      const ZmGeRoundSurface* round = face.RoundSurface();
      if (round && round->isKindOf(ZmGeEntityKind::kCylinder)) {
        return face;
      }
    }
    return {};
  }
  // The circular edge of the wall at the top.
  MIxEDGE TopEdge() const {
    for (const MIxEDGE& edge : Wall().Related<MIxEDGE>()) {
      // A through hole leaves a circle at z = 0 and another at z = 2; the height picks the upper
      // one.
      if (edge.IsCircular() && edge.Center() && std::abs(edge.Center()->z - 2) < 1e-9) {
        return edge;
      }
    }
    return {};
  }
  Late Definition(const MIxENTITY& entity) const {
    return Notes()(L"CreateDefinition", Intent(entity), TopPlane(), P(3, 2.5, 2));
  }
  Late AddNote(const MIxENTITY& entity) const { return Notes()(L"Add", Definition(entity)); }
  // Gives H an M10 thread over its full depth.
  void TapHole() const {
    const Late tap = Holes()(L"CreateStandardThreadInfoFromTable", false, L"M", L"M10x1.5", L"6H",
                             true, CComVariant());
    // A failure here leaves only this helper, so the calling test still runs on.
    ASSERT_OK(hole_.Put(L"ThreadInfo", tap));
  }

  RDxBody* const block_ = AddBlock(part_, 4, 3, 2);
  const Late sketch_{
      part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_, ZmGeMatrix3d::translation({0, 0, 2})))};
  const Late center_ = sketch_(L"SketchPoints")(L"Add", Late(host_)(L"Point2d", 2.0, 1.5));
  const Late hole_ = [this] {
    const Late points = Late(host_.p)(L"NewCollection");
    // EXPECT rather than ASSERT, because this lambda returns a value.
    EXPECT_OK(points(L"Add", center_).Result());
    return Holes()(L"AddThroughAllHole1", points, L"10 mm", LONG{kDefaultExtentDirection});
  }();
};
