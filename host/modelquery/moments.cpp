/*
 * Computes, adds, scales and moves a solid's total, first moments and second moments about the
 * origin. Addition is term by term, so both operands must share one frame; a part described in its
 * own frame goes through Moved first.
 */
#include "modelquery/moments.h"

#include "geomlib/angle.h"

MIxMoments MIxMoments::AboutZAxis(double total, double heightMoment, double radial, double axial) {
  return {total, {0, 0, heightMoment}, {{{radial, 0, 0}, {0, radial, 0}, {0, 0, axial}}}};
}

// Radius a lies at z = 0 and b at z = height. Nothing divides by a - b, so a cylinder works too:
// all sizes 1 give volume pi.
MIxMoments MIxMoments::OfFrustum(double a, double b, double height) {
  const double scale = kPi * height;
  const double fourth =
      a * a * a * a + a * a * a * b + a * a * b * b + a * b * b * b + b * b * b * b;
  return AboutZAxis(scale * (a * a + a * b + b * b) / 3,
                    scale * height * (a * a + 2 * a * b + 3 * b * b) / 12, scale * fourth / 20,
                    scale * height * height * (a * a + 3 * a * b + 6 * b * b) / 30);
}

MIxMoments& MIxMoments::operator+=(const MIxMoments& other) {
  total += other.total;
  first += other.first;
  for (int row = 0; row < 3; ++row) {
    second[row] += other.second[row];
  }
  return *this;
}

MIxMoments MIxMoments::Scaled(double factor) const {
  return {
      total * factor, first * factor, {second[0] * factor, second[1] * factor, second[2] * factor}};
}

MIxMoments MIxMoments::Moved(const ZmGeMatrix3d& rigidMotion) const {
  const ZmGeVector3d step = rigidMotion.origin().fromOrigin();
  const ZmGeVector3d turnedFirst = rigidMotion * first;
  MIxMoments moved{total, turnedFirst + step * total, {}};
  for (int row = 0; row < 3; ++row) {
    for (int axis = 0; axis < 3; ++axis) {
      moved.second[row] += (rigidMotion * second[axis]) * rigidMotion(row, axis);
    }
    // moved.first already includes step * total: total 2, first 0 and step 3 along X add 6 * 3 =
    // 18, the full parallel-axis term.
    moved.second[row] += step * turnedFirst[row] + moved.first * step[row];
  }
  return moved;
}
