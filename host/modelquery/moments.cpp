#include "modelquery/moments.h"

MIxMoments MIxMoments::AboutZAxis(double total, double heightMoment, double radial, double axial) {
  return {total, {0, 0, heightMoment}, {{{radial, 0, 0}, {0, radial, 0}, {0, 0, axial}}}};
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
    moved.second[row] += step * turnedFirst[row] + moved.first * step[row];
  }
  return moved;
}
