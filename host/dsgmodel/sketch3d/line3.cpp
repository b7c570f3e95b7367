#include "dsgmodel/sketch3d/line3.h"

#include "geomlib/line_seg.h"
#include "idl/sketch3d/codes.h"

RSE_DEFINE_OBJECT(RDxSketchLine3);

LONG RDxSketchLine3::GetTypeCode() const {
  return GetSketch3d() ? kSketchLine3DObject : RDxLine3::GetTypeCode();
}

void RDxSketchLine3::ReplacePoint(const RDxPoint3& former, RDxPoint3& replacement) {
  if (start_.Get() == &former) {
    start_.Set(&replacement);
  }
  if (end_.Get() == &former) {
    end_.Set(&replacement);
  }
  Touch();
}

void RDxSketchLine3::SetPoints(RDxPoint3& start, RDxPoint3& end) {
  if (start_.Get() != &start) {
    start_.Set(&start);
  }
  if (end_.Get() != &end) {
    end_.Set(&end);
  }
  Touch();
}

std::unique_ptr<ZmGeCurve3d> RDxSketchLine3::AllocZmGeCurve3d() const {
  if (!start_ || !end_) {
    return nullptr;
  }
  return std::make_unique<ZmGeLineSeg3d>(start_->GetPoint(), end_->GetPoint());
}

HRESULT RDxSketchLine3::Compute() {
  if (!start_ || !end_) {
    return E_FAIL;
  }
  const ZmGePoint3d& start = start_->GetPoint();
  const ZmGePoint3d& end = end_->GetPoint();
  // A length that cannot be held is no line either.
  if (start.isEqualTo(end) || !ZmGeLineSeg3d(start, end).isValid()) {
    return E_INVALIDARG;
  }
  SetLine3(ZmGeLine3d(start, end));
  return S_OK;
}
