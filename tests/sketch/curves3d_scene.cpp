/*
 * Builds a part with one 3D sketch and an assembly that places this part 10 along x. The sketch
 * gets an intersection curve of two work planes, a line projected along a direction, and a curve
 * through points on a face of a block. Constraints and a dimension then tie sketch geometry to
 * that face. The steps depend on each other: the block gives the face, the lines feed the
 * projection, and the constraints pick points by their place in the sketch's list.
 */
#include "sketch/curves3d_scene.h"

#include "geomlibx/surfaces.h"
#include "idl/sketch3d/codes.h"
#include "support/host_test.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

}  // namespace

Scene Curves3DScene() {
  const TestDocument part = NewPart();
  const Late planes = Late(part.Script())(L"WorkPlanes");
  const RDxBody* block = AddBlock(part, 4, 2, 3);
  // Faces are picked by index. This one has to be the face at z = 3 on which the points for the
  // on-face curve lie.
  const CComPtr<IDispatch> top = ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[1]);

  const Late sketch = Late(part.Script())(L"Sketches3D")(L"Add");
  const Late crossing =
      sketch(L"IntersectionCurves")(L"Add", planes(L"Item", 3), planes(L"Item", 2));
  EXPECT_OK(crossing.Result());

  const Late lines = sketch(L"SketchLines3D");
  const Late raised = lines(L"AddByTwoPoints", At(0, 0, 5), At(3, 4, 5), false);
  // This line gives the projection its direction, (0, 1, 1), and is not itself projected.
  const Late slant = lines(L"AddByTwoPoints", At(10, 0, 0), At(10, 1, 1), false);
  const Late projected = sketch(L"ProjectToSurfaceCurves")(L"Add", planes(L"Item", 3), raised,
                                                           kProjectAlongDirection, slant);
  EXPECT_OK(projected.Result());

  const Late points = sketch(L"SketchPoints3D");
  const Late given = Late(RunningHost())(L"NewCollection");
  for (const CComVariant& at : {At(1, 1, 3), At(2, 1.5, 3), At(3, 0.5, 3)}) {
    // The transient positions first become points of the sketch, and it is those sketch points
    // that are collected for the curve.
    EXPECT_OK(given(L"Add", points(L"Add", at)).Result());
  }
  const Late onFace = sketch(L"OnFaceCurves")(L"Add", top, given);
  EXPECT_OK(onFace.Result());

  // The first two points of the sketch are meant, whatever made them, so drawing something earlier
  // above can change what is constrained here.
  const Late lying = sketch(L"GeometricConstraints3D")(L"AddOnFace", points(L"Item", 1), top);
  EXPECT_OK(lying.Result());
  const Late flush = sketch(L"GeometricConstraints3D")(L"AddParallel", raised, top);
  EXPECT_OK(flush.Result());
  const Late height =
      sketch(L"DimensionConstraints3D")(L"AddPointAndPlaneDistance", points(L"Item", 2), top);
  EXPECT_OK(height.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // The native curves come first, then the same curves and the sketch through the occurrence, then
  // two of the constraints. The parallel constraint exists in the part but is not listed.
  return {{part, assembly},
          {crossing.Object().p, projected.Object().p, onFace.Object().p,
           ProxyOf<IDispatch>(crossing.Object(), occurrence).p,
           ProxyOf<IDispatch>(projected.Object(), occurrence).p,
           ProxyOf<IDispatch>(onFace.Object(), occurrence).p,
           ProxyOf<IDispatch>(sketch.Object(), occurrence).p, lying.Object().p, height.Object().p,
           ProxyOf<IDispatch>(lying.Object(), occurrence).p}};
}
