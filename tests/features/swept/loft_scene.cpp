/*
 * Builds a part by late-bound calls and makes three lofts in it, then places the part in an
 * assembly and returns both documents with a list of objects taken along the way. The two square
 * profiles sit in one collection that the rail loft, the centre-line loft and the map point curves
 * share; the third loft borrows its first item. The part is finished before it is placed, and the
 * order of the returned objects matters to callers that pick them by index.
 */
#include "features/swept/loft_scene.h"

#include "idl/features/swept/loft.h"
#include "support/late.h"
#include "support/solids.h"
#include "support/test_document.h"

Scene LoftScene() {
  const TestDocument part = NewPart();
  const Late script(part.Script());
  const Late host(RunningHost().p);
  const Late planes = script(L"WorkPlanes");
  // Returns the region profile and not the sketch, since profiles are what the section collection
  // holds.
  const auto square = [&](const Late& plane) {
    const Late sketch = script(L"Sketches")(L"Add", plane);
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                           host(L"Point2d", 2.0, 2.0));
    return sketch(L"Profiles")(L"AddRegionProfile");
  };
  const Late sections = host(L"NewCollection");
  sections(L"Add", square(planes(L"Item", L"XY Plane")));
  // The offset of 5 equals the length of the line drawn below, which serves as rail and as centre
  // line.
  sections(L"Add", square(planes(L"AddByPlaneAndOffset", planes(L"Item", L"XY Plane"), 5.0)));
  const Late railSketch = script(L"Sketches")(L"Add", planes(L"Item", L"YZ Plane"));
  const Late line = railSketch(L"SketchLines")(L"AddByTwoPoints", host(L"Point2d", 0.0, 0.0),
                                               host(L"Point2d", 0.0, 5.0));
  const Late rail = railSketch(L"Profiles")(L"AddOpenProfile");
  const Late lofts = script(L"PartFeatures")(L"LoftFeatures");

  const Late railed = lofts(L"CreateLoftDefinition", sections, LONG{kNewBodyOperation});
  railed(L"Rails")(L"Add", rail);
  const Late railLoft = lofts(L"AddByDefinition", railed);
  const Late centred = lofts(L"CreateLoftDefinition", sections, LONG{kNewBodyOperation});
  // The centre line is the sketch line itself, while the rail above is the open profile made from
  // it.
  centred.Put(L"CentreLine", line);
  const Late station = centred(L"SectionDimensions")(L"AddDriving", 0.5, 2.0, false, true);
  const Late centreLoft = lofts(L"AddByDefinition", centred);
  // The loop of a block's top as the last section.
  const RDxBody* block = AddBlock(part, 2, 2, 1);
  // PartsOf counts from 0 and Item from 1, so [1] is the second face of the block.
  const Late top(ObjectOf<IDispatch>(part, PartsOf<MIxFACE>(block)[1]));
  const Late ofEdges = host(L"NewCollection");
  ofEdges(L"Add", sections(L"Item", 1));
  ofEdges(L"Add", top(L"EdgeLoops")(L"Item", 1));
  const Late toEdges = lofts(L"CreateLoftDefinition", ofEdges, LONG{kNewBodyOperation});
  toEdges.Put(L"EndCondition", LONG{kSmoothLoftCondition});
  lofts(L"AddByDefinition", toEdges);
  const Late curves = lofts(L"CreateMapPointCurves", sections);
  const Late curve = curves(L"Add");

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly},
          {occurrence, railed.As<IUnknown>(), railed(L"Rails")(L"Item", 1).As<IUnknown>(),
           station.As<IUnknown>(), railLoft(L"Definition").As<IUnknown>(),
           railLoft(L"Rails")(L"Item", 1).As<IUnknown>(),
           centreLoft(L"Definition")(L"SectionDimensions").As<IUnknown>(),
           centreLoft(L"Definition")(L"SectionDimensions")(L"Item", 1).As<IUnknown>(),
           curves.As<IUnknown>(), curve.As<IUnknown>()}};
}
