/*
 * Makes the parts from which the tolerance feature and datum reference frame scenes take their
 * objects. Both scenes start from the same struct, whose constructor builds a feature with a datum
 * and then its child, as each step needs the result of the one before. They then place the part in
 * an assembly and wrap a model object with the occurrence to get it as the assembly sees it.
 */
#include "annotations/gdt/tolerance_features_scene.h"

#include "annosvc/gdt_service.h"
#include "annotations/gdt/host_block_entities.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "objstore/services.h"
#include "support/late.h"
#include "support/results.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

// A part with datum A on a tolerance feature of the block's bottom, which has a child feature.
struct ToleranceFeaturePart {
  // The order of the members matters: they are initialised as declared, and both the block and the
  // collection need the part.
  TestDocument part = NewPart();
  RDxBody* solid = AddBlock(part, 2, 3, 4);
  Late features = Late(part.Script())(L"ModelToleranceFeatures");
  // These three hold a null object until the constructor's body fills them.
  Late definition = Late(CComPtr<IDispatch>());
  Late feature = Late(CComPtr<IDispatch>());
  Late child = Late(CComPtr<IDispatch>());

  ToleranceFeaturePart() {
    const Late faces = Late(RunningHost())(L"NewFaceCollection");
    EXPECT_OK(faces(L"Add", Late(ObjectOf<IDispatch>(part, FaceOf(solid, {0, 0, 0}, {0, 0, 1}))))
                  .Result());
    definition = features(L"CreateDefinition", LONG{kFirstToleranceFeature}, faces);
    DUx3daDatumCollector* datum = AddToleranceDatum(part, L"A");
    // The datum goes into the definition before Add, which makes the feature from what the
    // definition holds then.
    EXPECT_OK(definition.Put(L"Datum", Late(part.Wrap<IDispatch>(datum))));
    feature = features(L"Add", definition, L"Base");
    EXPECT_OK(feature.Result());
    // The child has no faces: its definition is created with the argument left out, and it hangs
    // on the parent alone.
    child = features(
        L"AddChild",
        features(L"CreateDefinition", LONG{kFirstToleranceFeature + 1}, CComVariant::Missing()),
        feature, L"Inner");
    EXPECT_OK(child.Result());
  }
};

}  // namespace

DUx3daDatumCollector* AddToleranceDatum(const TestDocument& document, const std::wstring& label) {
  DUx3daDatumIdConstraint* identifier = nullptr;
  EXPECT_OK(KxGetInterface<IKxGdtService>(&document.Database())
                ->CreateDatumIdentifier(document.Root(), {label, {}}, identifier));
  // A failed creation is recorded by the expectation above without stopping the test, so the
  // identifier can still be null here.
  return identifier ? identifier->GetNameState()->GetDatumCollector() : nullptr;
}

Scene ToleranceFeaturesScene() {
  const ToleranceFeaturePart made;
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(made.part, 0, 0, 0);
  // The wrapper needs the model object behind the client's child, and the occurrence gives it the
  // assembly's context.
  const CComPtr<IDispatch> proxy =
      made.part.Wrap<IDispatch>(ModelObjectOf(made.child.Object()), occurrence);
  const Late children = made.feature(L"Definition")(L"ChildFeatures");
  EXPECT_OK(children.Result());
  // A sketched profile, whose entities are what the features are first asked about, as entities
  // that have no tolerance feature.
  const Late script(made.part.Script());
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  EXPECT_OK(
      sketch(L"SketchCircles")(L"AddByCenterRadius", Late(RunningHost())(L"Point2d", 9, 0), 0.5)
          .Result());
  EXPECT_OK(sketch(L"Profiles")(L"AddRegionProfile").Result());
  return {{made.part, assembly},
          {made.features.Object().p, proxy.p, made.definition.Object().p, children.Object().p}};
}

Scene DatumReferenceFramesScene() {
  const ToleranceFeaturePart made;
  const Late frames = Late(made.part.Script())(L"ModelDatumReferenceFrames");
  // The frame stands at the identity matrix and refers to one feature; the two arguments after it
  // are left out.
  const Late definition = frames(L"CreateDefinition", Late(Transient<Matrix>(ZmGeMatrix3d())),
                                 made.feature, CComVariant::Missing(), CComVariant::Missing());
  const Late frame = frames(L"Add", definition, L"Frame A");
  EXPECT_OK(frame.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(made.part, 0, 0, 0);
  const CComPtr<IDispatch> proxy =
      made.part.Wrap<IDispatch>(ModelObjectOf(frame.Object()), occurrence);
  return {{made.part, assembly}, {frames.Object().p, proxy.p, definition.Object().p}};
}
