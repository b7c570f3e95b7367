/*
 * Implements the curve interface for a straight segment, whose parameter runs from 0 at the start
 * to 1 at the end. One gentle piece covers it, and the nearest point and the length have closed
 * forms in place of the general searches.
 */
#include "geomlib/line_seg.h"

template <int N>
ZmGeEntityKind ZmGeLineSeg<N>::type() const {
  return N == 2 ? ZmGeEntityKind::kLineSeg2d : ZmGeEntityKind::kLineSeg3d;
}

template <int N>
bool ZmGeLineSeg<N>::isValid() const {
  return ZmGeIsSize(length());
}

template <int N>
void ZmGeLineSeg<N>::transformBy(const ZmGeMatrix<N>& matrix) {
  start_.transformBy(matrix);
  end_.transformBy(matrix);
}

template <int N>
bool ZmGeLineSeg<N>::isSameAs(const ZmGeCurve<N>& other) const {
  const auto* same = other.type() == type() ? static_cast<const ZmGeLineSeg*>(&other) : nullptr;
  return same && ZmGeIsSame(start_, same->start_) && ZmGeIsSame(end_, same->end_);
}

template <int N>
ZmGeInterval ZmGeLineSeg<N>::getInterval() const {
  return {0, 1};
}

template <int N>
ZmGePoint<N> ZmGeLineSeg<N>::pointAt(double param) const {
  return start_.towards(end_, param);
}

template <int N>
ZmGeVector<N> ZmGeLineSeg<N>::derivativeAt(double /*param*/) const {
  return end_ - start_;
}

template <int N>
std::vector<ZmGeInterval> ZmGeLineSeg<N>::gentlePieces() const {
  return {getInterval()};
}

template <int N>
double ZmGeLineSeg<N>::nearestParam(const Point& point) const {
  const Vector run = end_ - start_;
  // Projects onto the run and clamps: for a segment from (0, 0) to (4, 0) and the point (3, 5)
  // this is 12 / 16 = 0.75. A zero run would divide zero by zero.
  return run.isZeroLength() ? 0 : getInterval().clamp((point - start_).dot(run) / run.dot(run));
}

template <int N>
double ZmGeLineSeg<N>::length(const ZmGeInterval& piece) const {
  // The speed is constant, so a share of the parameter is the same share of the length.
  return start_.distanceTo(end_) * piece.width();
}

template <int N>
std::unique_ptr<ZmGeCurve<N>> ZmGeLineSeg<N>::clone() const {
  return std::make_unique<ZmGeLineSeg>(*this);
}

template <int N>
void ZmGeLineSeg<N>::reverseParam() {
  std::swap(start_, end_);
}

template <int N>
void ZmGeLineSeg<N>::trimTo(const ZmGeInterval& piece) {
  *this = {pointAt(piece.lower), pointAt(piece.upper)};
}

template class ZmGeLineSeg<2>;
template class ZmGeLineSeg<3>;
