/*
 * Builds a part with one closed circular profile and gathers the extent objects of extrusions made
 * from it into a Scene. The constructor prepares the part, the feature hub and the profile.
 * Extrude turns that profile into a new body on each successful call, and ExtentsScene switches
 * the extrusions to other extents before asking for their extent objects. When the first extrusion
 * fails, the scene holds the part and an empty object list.
 */
#include "features/extents_scene.h"

#include "app/sketch_builder.h"
#include "geomlib/point.h"
#include "idl/features/extents.h"
#include "idl/features/part_features.h"
#include "idl/sketch/planar_sketch.h"
#include "support/transients.h"

// Members are initialized in the order of their declaration, and both features and profile read
// part, so part must stay declared before them.
ExtrudedPart::ExtrudedPart()
    : part(NewPart()),
      features(part.Collection<PartFeatures>(&_IKxCalvoraPvtFactory::GetPartFeatures)),
      profile([&] {
        const Late sketch(part.Wrap<PlanarSketch>(KxSeedPlanarSketch(part)));
        const CComPtr<Point2d> center = Transient<Point2d>(ZmGePoint2d(1, 1));
        EXPECT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", center, 0.5).Result());
        return sketch(L"Profiles")(L"AddRegionProfile");
      }()) {}

Late ExtrudedPart::Extrude(const wchar_t* distance) const {
  const Late extrusions = features(L"ExtrudeFeatures");
  const Late definition = extrusions(L"CreateDefinition", profile, LONG{kNewBodyOperation});
  const Late used = definition(L"UseDistance", distance, LONG{kDefaultExtentDirection});
  // A refused distance is handed back as it is, so the caller finds the failure in Result() and
  // nothing is added.
  if (FAILED(used.Result())) {
    return used;
  }
  return extrusions(L"Add", definition);
}

Scene ExtentsScene() {
  const ExtrudedPart extruded;
  std::vector<CComPtr<IUnknown>> objects;
  const Late feature = extruded.Extrude(L"2 cm");
  if (SUCCEEDED(feature.Result())) {
    objects.push_back(feature(L"GetExtent").As<IUnknown>());
    objects.push_back(feature(L"FeatureDimensions").As<IUnknown>());
    EXPECT_OK(feature(L"UseThroughAll", LONG{kDefaultExtentDirection}).Result());
    // The feature now has another kind of extent, so this object joins the distance extent already
    // in the list, which no longer fits its feature.
    objects.push_back(feature(L"GetExtent").As<IUnknown>());

    // One extrusion for each extent that ends on something, so that each stays in use.
    const Late planes = Late(extruded.part.Script())(L"WorkPlanes");
    const Late nearPlane = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 1.0, false);
    const Late farPlane = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 4.0, false);
    const Late to = extruded.Extrude(L"1 cm");
    EXPECT_OK(to(L"UseTo", nearPlane, false).Result());
    const Late fromTo = extruded.Extrude(L"1 cm");
    EXPECT_OK(fromTo(L"UseFromTo", nearPlane, false, farPlane, false).Result());
    const Late toNext = extruded.Extrude(L"1 cm");
    EXPECT_OK(toNext(L"UseToNextUnbounded", LONG{kReversedExtentDirection}).Result());
    const Late fromFace = extruded.Extrude(L"1 cm");
    EXPECT_OK(fromFace(L"Definition")(L"UseDistanceFromFace", nearPlane, false,
                                      LONG{kDefaultExtentDirection}, 1.5, true, 0.5)
                  .Result());
    for (const Late& ending : {to, fromTo, toNext, fromFace})
      objects.push_back(ending(L"GetExtent").As<IUnknown>());
  }
  return {{extruded.part}, objects};
}
