/*
 * Makes the documents and sketches that the figures measure, through the application's own
 * interfaces. Each call starts from CKxApplication::Start or from the part it is given, and the
 * caller owns the reference returned.
 */
#include "measure.h"

#include "idl/sketch/planar_sketch.h"
#include "idl/workfeatures/work_planes.h"
#include "platform/atl/com_variant.h"

CComPtr<HostDocument> NewPart() {
  CComPtr<CKxApplication> application;
  CComPtr<HostDocument> part;
  Check(CKxApplication::Start(application));
  Check(application->NewPart(&part));
  return part;
}

CComPtr<HostDocument> NewAssembly() {
  CComPtr<CKxApplication> application;
  CComPtr<HostDocument> assembly;
  Check(CKxApplication::Start(application));
  Check(application->NewAssembly(&assembly));
  return assembly;
}

CComPtr<PlanarSketch> NewSketchOnXYPlane(HostDocument& part) {
  CComPtr<IDispatch> planes;
  CComPtr<WorkPlane> plane;
  Check(part.get_WorkPlanes(&planes));
  // The plane is looked up by name on each call and nothing is kept between calls, so that timed
  // callers pay for the lookup too.
  Check(CComQIPtr<WorkPlanes>(planes)->get_Item(CComVariant(L"XY Plane"), &plane));
  CComPtr<IDispatch> sketches;
  CComPtr<PlanarSketch> sketch;
  Check(part.get_Sketches(&sketches));
  Check(CComQIPtr<PlanarSketches>(sketches)->Add(plane, VARIANT_FALSE, &sketch));
  return sketch;
}
