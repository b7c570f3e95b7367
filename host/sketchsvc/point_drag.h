#pragma once

#include <deque>
#include <unordered_map>

#include "dsgmodel/sketch/curve2.h"
#include "paramcore/node_set.h"

// Moves points within a transaction, in place of a solver. Lines and fitted splines just follow.
// A rigid curve is shifted by its centre, or turned and scaled about its other end, and drags its
// other points in turn. A spline handle goes along with its fit point. No point moves twice: a
// curve left broken fails the transaction.
class RDxPointDrag {
 public:
  // Each of these points gets exactly where it is sent.
  void Send(RDxPoint2& point, const ZmGePoint2d& position);

  // Has the curves follow. E_FAIL when a projected or derived point had to move.
  HRESULT Finish();

 private:
  void Follow(RDxCurve2& curve);
  ZmGeMatrix2d MotionOf(const RDxCurve2& curve) const;
  ZmGeMatrix2d ShiftOf(const RDxPoint2& point) const;
  ZmGePoint2d OriginOf(const RDxPoint2& point) const;

  std::unordered_map<const RDxPoint2*, ZmGePoint2d> origins_;
  std::deque<RDxPoint2*> pending_;
  RDxNodeSet followed_;
};
