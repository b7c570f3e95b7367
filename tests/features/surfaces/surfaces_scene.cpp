/*
 * Builds one part holding many kinds of surface feature, mostly through scripted calls, with host
 * edits where a sheet, an extend or a trim has to be put in directly. A rectangle sketch comes
 * first, since the boundary patches take their profile and curves from it. The two sheets must
 * exist before the knit, thicken and split calls that fetch them by position, and the block before
 * the calls that use its face or entity. The finished scene carries the part and six objects
 * picked up on the way.
 */
#include "features/surfaces/surfaces_scene.h"

#include "dsgmodel/features/surfaces/extend.h"
#include "dsgmodel/features/surfaces/trim.h"
#include "dsgmodel/part.h"
#include "idl/features/extents.h"
#include "idl/features/surfaces/boundary_patch.h"
#include "modelquery/primitives.h"
#include "support/late.h"
#include "support/solids.h"

namespace {

// A feature that puts out a sheet, as a knit takes it.
void AddSurfaceFeature(const TestDocument& part) {
  // The dependency ties the sheet to the feature, so that the sheet counts as its result.
  part.Edit([&] {
    RDxFeature* feature = part.Fragment().Create<RDxFeature>();
    feature->ShowInBrowser();
    part.Fragment().Create<RDxBody>(MIxMakeSphere({}, 3), /*solid=*/false)->AddDependency(feature);
  });
}

}  // namespace

Scene SurfacesScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 4.0, 2.0));
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late curves = host(L"NewCollection");
  // Items count from one and a rectangle has four lines, so 1 to 4 gathers the whole closed
  // outline.
  for (LONG index = 1; index <= 4; ++index) {
    curves(L"Add", sketch(L"SketchLines")(L"Item", index));
  }
  const Late features = script(L"PartFeatures");

  const Late patches = features(L"BoundaryPatchFeatures");
  const Late ofProfile = patches(L"CreateBoundaryPatchDefinition");
  ofProfile(L"GetLoops")(L"Add", profile);
  patches(L"Add", ofProfile);
  const Late ofCurves = patches(L"CreateBoundaryPatchDefinition");
  const Late clientLoop = ofCurves(L"GetLoops")(L"Add", curves);
  // The condition is set while the definition is still the client's own, so that the Add below
  // takes it in.
  clientLoop(L"SetCondition", sketch(L"SketchLines")(L"Item", 1), LONG{kTangentCondition});
  const Late patch = patches(L"Add", ofCurves);
  const Late liveDefinition = patch(L"GetDefinition");
  const Late liveLoop = liveDefinition(L"GetLoops")(L"Item", 1);

  // Two sheets are needed, because the knit below joins work surfaces 1 and 2.
  AddSurfaceFeature(part);
  AddSurfaceFeature(part);
  const Late surfaces = host(L"NewCollection");
  surfaces(L"Add", script(L"WorkSurfaces")(L"Item", 1));
  surfaces(L"Add", script(L"WorkSurfaces")(L"Item", 2));
  features(L"KnitFeatures")(L"Add", surfaces);
  features(L"ThickenFeatures")(L"Add", script(L"WorkSurfaces")(L"Item", 1), L"2 mm",
                               LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation}, false,
                               false);

  const Late sculpts = features(L"SculptFeatures");
  const Late limit = sculpts(L"CreateSculptSurface", script(L"WorkPlanes")(L"Item", 1),
                             LONG{kDefaultExtentDirection});
  const Late limits = host(L"NewCollection");
  limits(L"Add", limit);
  sculpts(L"Add", limits, false);

  const RDxBody* block = AddBlock(part, 1, 2, 3);
  const Late splits = features(L"SplitFeatures");
  splits(L"AddOnBody", script(L"WorkPlanes")(L"Item", 2), CComVariant());
  splits(L"AddWithFlag", script(L"WorkSurfaces")(L"Item", 1), true);
  const Late faces = host(L"NewCollection");
  // PartsOf is indexed from zero, unlike the scripted Item, so this is the block's second face.
  faces(L"Add", ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[1]));
  splits(L"AddOnTarget", script(L"WorkPlanes")(L"Item", 3), false, faces);
  const Late pathSketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XZ Plane"));
  const Late pathLine = pathSketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                                   host(L"Point2d", 1.0, 1.0));
  splits(L"AddOnBody", splits(L"CreatePath", pathLine), CComVariant());

  part.Create<RDxFeature>(RDxExtend::kTemplate);
  part.Create<RDxFeature>(RDxTrim::kTemplate);
  features(L"SkaldFreeformFeatures")(L"Add", ObjectOf<IDispatch>(part, block->GetEntity()));

  // Both kinds of patch definition go along: the one the client made, and the one read back from
  // the finished patch.
  return {{part},
          {ofCurves.As<IUnknown>(), clientLoop.As<IUnknown>(), liveDefinition.As<IUnknown>(),
           liveLoop.As<IUnknown>(), curves.As<IUnknown>(), limit.As<IUnknown>()}};
}
