#pragma once

#include "dsgmodel/geometry3.h"
#include "platform/export.h"

class RDxDwgUnderlayGenerator;

// The work geometry of an underlay's placement, which depends on the underlay and moves with it.
// `which` counts the drawing's axes: the planes face along the axis of that number (Z, Y, X),
// an axis runs along it.
class KX_HOST_API RDxDwgUnderlayPlane : public RDxPlane {
  RSE_OBJECT(RDxDwgUnderlayPlane, RDxPlane);

  explicit RDxDwgUnderlayPlane(int which = 0) : which_(this, which) {}

 private:
  HRESULT Compute() override;

  RSeField<int> which_;
};

class KX_HOST_API RDxDwgUnderlayAxis : public RDxLine3 {
  RSE_OBJECT(RDxDwgUnderlayAxis, RDxLine3);

  explicit RDxDwgUnderlayAxis(int which = 0) : which_(this, which) {}

 private:
  HRESULT Compute() override;

  RSeField<int> which_;
};

class KX_HOST_API RDxDwgUnderlayPoint : public RDxPoint3 {
  RSE_OBJECT(RDxDwgUnderlayPoint, RDxPoint3);

 private:
  HRESULT Compute() override;
};
