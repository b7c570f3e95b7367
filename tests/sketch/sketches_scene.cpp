/*
 * Builds two scenes of sketches with projected geometry: one in a part and in an assembly that
 * places it, one in a drawing view. Each returns its documents together with selected objects,
 * single curves being wrapped in a collection by ListOf.
 */
#include "sketch/sketches_scene.h"

#include "dsgmodel/layer.h"
#include "idl/layers.h"
#include "idl/topology.h"
#include "objpaths/pathed_object.h"
#include "sketch/sketch_test.h"

namespace {

// Puts one object into a new collection of the host. The returned pointer owns the collection.
CComPtr<IDispatch> ListOf(const Late& item) {
  const Late list = Late(RunningHost())(L"NewCollection");
  EXPECT_OK(list(L"Add", item).Result());
  return list.Object();
}

}  // namespace

Scene PlacedSketchesScene() {
  const TestDocument part = NewPart();
  const Late model(part.Script());
  const Late block = model(L"AddBlock", 4, 2, 1);
  const Late top = block(L"Faces")(L"Item", 2);
  const Late sketch = model(L"Sketches")(L"AddWithOrientation", top, top(L"Edges")(L"Item", 1),
                                         true, true, model(L"WorkPoints")(L"Item", 1), true);
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", At(1, 1), At(2, 1));
  EXPECT_OK(model(L"Sketches")(L"Add", model(L"WorkPlanes")(L"Item", 3)).Result());

  const TestDocument assembly = NewAssembly();
  const Late occurrence(assembly.Place(part, 10, 0, 0));
  const Late placedTop = occurrence(L"CreateGeometryProxy", top);
  // The assembly's sketch stands on the placed face, so it takes the proxy of the face and not the
  // face of the part.
  const Late own = Late(assembly.Script())(L"Sketches")(L"Add", placedTop);
  const Late image = own(L"AddByProjectingEntity", placedTop(L"Edges")(L"Item", 1));
  // The temporary pointers live until the whole return expression is evaluated, so the raw
  // pointers stay valid while the Scene is built.
  return {{part, assembly}, {ListOf(line).p, ListOf(image).p, At(3, 5).p}};
}

Scene DrawingSketchesScene() {
  const TestDocument part = NewPart();
  const TestDocument drawing = NewDrawing();
  const Late bottom = Late(part.Script())(L"AddBlock", 4, 2, 1)(L"Faces")(L"Item", 1);
  // A parameter of the drawing's own, so that the drawing leads to what the scene added and is
  // the first document tried, by what adds views among the rest.
  EXPECT_OK(Late(drawing.Script())(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Gap",
                                                                     L"2 mm", L"mm")
                .Result());
  const Late view = Late(drawing.Script())(L"AddView", 10, 20, 2);
  const Late curve = view(L"ShowEdge", bottom(L"Edges")(L"Item", 1));
  const Late sketch = view(L"Sketches")(L"Add");
  EXPECT_OK(sketch(L"AddByProjectingEntity", curve).Result());
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", At(1, 1), At(2, 1));
  // The layer is created as a bare node, so it is wrapped as a pathed object first and then turned
  // into the Layer object that the property takes.
  const FBxPathedObject layer(FBxIDedObject(drawing.Create<RDxLayer>()));
  EXPECT_OK(line.Put(
      L"Layer",
      GetAs<Layer>(drawing.Script(), &_IKxTarvelonDocumentSupport::GetAutomationObject, layer)));
  return {{drawing, part}, {view.Object().p, curve.Object().p, ListOf(line).p, At(3, 5).p}};
}
