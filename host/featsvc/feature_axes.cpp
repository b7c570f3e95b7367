/*
 * Recognises axes that stand for a line and supplies that line to a feature. KxFeatureAxisLine
 * validates nothing, so its axis must first pass KxIsFeatureAxis.
 */
#include "featsvc/feature_axes.h"

#include "dsgmodel/work/sketch_sources.h"
#include "worksvc/input_geometry.h"

bool KxIsFeatureAxis(const KxFeatureAxis& axis) {
  return (axis.workAxis && axis.workAxis->IsWorkLine()) || RDxILine2(axis.sketchLine);
}

RDxLine3* KxFeatureAxisLine(RDxFragment& fragment, const KxFeatureAxis& axis) {
  if (axis.workAxis) {
    return axis.workAxis;
  }
  const KxInputGeometry geometry(fragment);
  return geometry.DrivenBy<RDxLine3>(
      fragment.CreateHelper<RDxSketchCurve>(RDxICurve2(axis.sketchLine)));
}
