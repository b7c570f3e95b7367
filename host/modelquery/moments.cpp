#include "modelquery/moments.h"

MIxMoments MIxMoments::AboutZAxis(double total, double height_moment, double radial, double axial) {
  return {total, {0, 0, height_moment}, {{{radial, 0, 0}, {0, radial, 0}, {0, 0, axial}}}};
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
  return {total * factor,
          first * factor,
          {second[0] * factor, second[1] * factor, second[2] * factor}};
}

MIxMoments MIxMoments::Moved(const ZmGeMatrix3d& rigid_motion) const {
  const ZmGeVector3d step = rigid_motion.origin().fromOrigin();
  const ZmGeVector3d turned_first = rigid_motion * first;
  MIxMoments moved{total, turned_first + step * total, {}};
  for (int row = 0; row < 3; ++row) {
    for (int axis = 0; axis < 3; ++axis) {
      moved.second[row] += (rigid_motion * second[axis]) * rigid_motion(row, axis);
    }
    moved.second[row] += step * turned_first[row] + moved.first * step[row];
  }
  return moved;
}
