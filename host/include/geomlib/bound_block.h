#pragma once

#include <algorithm>
#include <limits>

#include "geomlib/matrix.h"

// A box along the axes. It starts empty, so that the first point added sets both corners.
template <int N>
struct ZmGeBoundBlock {
  using Point = ZmGePoint<N>;

  Point minPoint = Point() + diagonal(std::numeric_limits<double>::max());
  Point maxPoint = Point() - diagonal(std::numeric_limits<double>::max());

  constexpr bool isEmpty() const { return minPoint.x > maxPoint.x; }
  constexpr Point center() const { return minPoint.midwayTo(maxPoint); }

  constexpr ZmGeBoundBlock& add(const Point& point) { return add(ZmGeBoundBlock{point, point}); }
  constexpr ZmGeBoundBlock& add(const ZmGeBoundBlock& other) {
    for (int axis = 0; axis < N; ++axis) {
      minPoint[axis] = std::min(minPoint[axis], other.minPoint[axis]);
      maxPoint[axis] = std::max(maxPoint[axis], other.maxPoint[axis]);
    }
    return *this;
  }

  // Moves every side outwards; a negative distance shrinks the box.
  constexpr ZmGeBoundBlock& swell(double distance) {
    minPoint -= diagonal(distance);
    maxPoint += diagonal(distance);
    return *this;
  }

  constexpr bool contains(const Point& point) const { return overlaps({point, point}); }
  constexpr bool overlaps(const ZmGeBoundBlock& other) const {
    for (int axis = 0; axis < N; ++axis) {
      if (other.maxPoint[axis] < minPoint[axis] || maxPoint[axis] < other.minPoint[axis]) {
        return false;
      }
    }
    return true;
  }

  // Whether the line through the point along the direction, both ways, meets the box.
  constexpr bool meetsLine(const Point& point, const ZmGeVector<N>& direction) const {
    double low = -std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::max();
    for (int axis = 0; axis < N && !isEmpty(); ++axis) {
      if (direction[axis] == 0) {
        if (point[axis] < minPoint[axis] || maxPoint[axis] < point[axis]) {
          return false;
        }
        continue;
      }
      const double first = (minPoint[axis] - point[axis]) / direction[axis];
      const double second = (maxPoint[axis] - point[axis]) / direction[axis];
      low = std::max(low, std::min(first, second));
      high = std::min(high, std::max(first, second));
    }
    return !isEmpty() && low <= high;
  }

  // Becomes the box around its own transformed corners.
  constexpr ZmGeBoundBlock& transformBy(const ZmGeMatrix<N>& matrix) {
    if (isEmpty()) {
      return *this;
    }
    ZmGeBoundBlock moved;
    for (int index = 0; index < (1 << N); ++index) {
      moved.add(matrix * corner(index));
    }
    return *this = moved;
  }

 private:
  static constexpr ZmGeVector<N> diagonal(double size) {
    ZmGeVector<N> vector;
    for (int axis = 0; axis < N; ++axis) {
      vector[axis] = size;
    }
    return vector;
  }

  constexpr Point corner(int highAxes) const {
    Point point;
    for (int axis = 0; axis < N; ++axis) {
      point[axis] = (highAxes & (1 << axis)) != 0 ? maxPoint[axis] : minPoint[axis];
    }
    return point;
  }
};
