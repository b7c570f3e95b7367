/*
 * Builds a part whose 3D sketch holds a helix of constant and one of variable shape, two
 * concentric circles and an arc between two lines, then places the part in an assembly and
 * collects the objects. Constraints are fetched by position, so the order of creation is fixed:
 * each helix brings one constraint, the concentric one is third and the arc's is fourth. The
 * proxies are looked up at the same positions, after the sketch is complete.
 */
#include "sketch/helical_curves3d_scene.h"

#include "dsgmodel/sketch3d/relations3.h"
#include "support/host_test.h"
#include "support/transients.h"

namespace {

// The variant holds its own reference to the point, so the temporary pointer may go.
CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

}  // namespace

Scene HelicalCurves3DScene() {
  const TestDocument part = NewPart();
  const Late sketch = Late(part.Script())(L"Sketches3D")(L"Add");
  const Late helices = sketch(L"HelicalCurves");
  const Late constant = helices(L"CreateConstantShapeDefinition", 0x1C401, At(0, 0, 0), At(0, 0, 1),
                                At(1, 0, 0), 2.0, 0.5, 4.0);
  // The transition is set before the helix is made, so the live definition taken from the coil has
  // it too.
  EXPECT_OK(constant.Put(L"StartTransitionType", 0x1C502));
  const Late coil = helices(L"Add", constant);
  EXPECT_OK(coil.Result());
  const Late live = coil(L"Definition");
  const Late variable = helices(L"CreateVariableShapeDefinition", 0x1C401, At(5, 0, 0), At(5, 0, 1),
                                At(6, 0, 0), 2.0, 1.0, 2.0, 0.0);
  const Late rows = variable(L"Rows");
  // Row 1 is the fixed start; row 2 is the first station with values of its own.
  const Late row = rows(L"Item", 2);
  const Late spring = helices(L"Add", variable);
  EXPECT_OK(spring.Result());
  const Late springDefinition = spring(L"Definition");
  const Late liveRows = springDefinition(L"Rows");
  const Late liveRow = liveRows(L"Item", 2);
  const Late constraints = sketch(L"GeometricConstraints3D");
  const Late helical = constraints(L"Item", 1);

  const CComPtr<Vector> normal = Transient<Vector>(ZmGeVector3d(0, 0, 1));
  const Late circles = sketch(L"SketchCircles3D");
  const Late inner = circles(L"AddByCenterRadius", At(0, 9, 0), normal.p, 1.0);
  const Late outer = circles(L"AddByCenterRadius", At(0, 9, 0), normal.p, 2.0);
  // The concentric constraint is created in the model itself, inside a transaction, so the native
  // nodes behind the script objects are needed first.
  auto* model = NodeOf<RDxSketch3d>(sketch.Object());
  auto* one = NodeOf<RDxGeometry3>(inner.Object());
  auto* two = NodeOf<RDxGeometry3>(outer.Object());
  EXPECT_TRUE(model && one && two);
  EXPECT_OK(model->Transact(L"Concentric", [&] {
    model->GetFragment()->Create<RDxConcentric3>(RDxGeometries3{one, two});
  }));
  const Late concentric = constraints(L"Item", 3);
  const Late lines = sketch(L"SketchLines3D");
  const Late line = lines(L"AddByTwoPoints", At(0, 0, 5), At(10, 0, 5));
  // Passing the end point of the first line makes both lines share the corner at (10, 0, 5), which
  // the arc of radius 2 then rounds.
  const Late next = lines(L"AddByTwoPoints", line(L"EndSketchPoint"), At(10, 10, 5));
  EXPECT_OK(sketch(L"SketchArcs3D")(L"AddBetweenEntities", line, next, 2.0).Result());
  const Late bend = constraints(L"Item", 4);
  const Late radius = sketch(L"DimensionConstraints3D")(L"AddRadius", inner);
  EXPECT_OK(radius.Result());

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // The same sketch seen from the assembly, moved by 10 along X.
  const Late sketchProxy(ProxyOf<IDispatch>(sketch.Object(), occurrence));
  const Late coilProxy = sketchProxy(L"HelicalCurves")(L"Item", 1);
  const Late helicalProxy = sketchProxy(L"GeometricConstraints3D")(L"Item", 1);
  const Late concentricProxy = sketchProxy(L"GeometricConstraints3D")(L"Item", 3);
  const Late bendProxy = sketchProxy(L"GeometricConstraints3D")(L"Item", 4);
  const Late radiusProxy = sketchProxy(L"DimensionConstraints3D")(L"Item", 1);
  return {{part, assembly},
          {helices.Object().p, coil.Object().p, live.Object().p, constant.Object().p,
           variable.Object().p, rows.Object().p, row.Object().p, spring.Object().p,
           springDefinition.Object().p, liveRows.Object().p, liveRow.Object().p, helical.Object().p,
           concentric.Object().p, coilProxy.Object().p, helicalProxy.Object().p,
           concentricProxy.Object().p}};
}
