#pragma once

#include <memory>

#include "dsgmodel/geometry3.h"
#include "platform/export.h"

// A straight line of a 3D sketch between two of its points, which it may share with other
// curves. Its endless line follows the points, so what reads lines reads it too.
class KX_HOST_API RDxSketchLine3 : public RDxLine3 {
  RSE_OBJECT(RDxSketchLine3, RDxLine3);

  RDxSketchLine3(RDxPoint3* start, RDxPoint3* end) : start_(this, start), end_(this, end) {}

  LONG GetTypeCode() const override;

  RDxPoint3* GetStartPoint() const override { return start_; }
  RDxPoint3* GetEndPoint() const override { return end_; }

  // Puts `replacement` where this line uses `former`.
  void ReplacePoint(const RDxPoint3& former, RDxPoint3& replacement);
  void SetPoints(RDxPoint3& start, RDxPoint3& end);

  std::unique_ptr<ZmGeCurve3d> AllocZmGeCurve3d() const override;

 private:
  // E_INVALIDARG while both ends stand on one position.
  HRESULT Compute() override;

  RDxLink<RDxPoint3> start_;
  RDxLink<RDxPoint3> end_;
};
