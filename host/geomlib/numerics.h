#pragma once

#include <array>
#include <vector>

#include "geomlib/curve.h"

// More halvings than this cannot narrow an interval of doubles.
inline constexpr int kMostHalvings = 60;

inline void AppendEqualPieces(const ZmGeInterval& whole, int count,
                              std::vector<ZmGeInterval>& pieces) {
  for (int index = 0; index < count; ++index) {
    pieces.push_back({whole.at(1.0 * index / count), whole.at((index + 1.0) / count)});
  }
}

// Where a function that is negative at just one end of an interval passes through zero.
template <class Function>
double FindSignChange(ZmGeInterval interval, Function function) {
  const bool startsNegative = function(interval.lower) < 0;
  for (int halving = 0; halving < kMostHalvings; ++halving) {
    const double middle = interval.middle();
    ((function(middle) < 0) == startsNegative ? interval.lower : interval.upper) = middle;
  }
  return interval.middle();
}

// Gauss-Legendre quadrature on eight points, which is exact for polynomials up to degree 15.
template <class Function>
auto Integrate(const ZmGeInterval& interval, Function function) {
  struct Node {
    double offset;
    double weight;
  };
  constexpr std::array kNodes{
      Node{0.18343464249564980494, 0.36268378337836198297},
      Node{0.52553240991632898582, 0.31370664587788728734},
      Node{0.79666647741362673959, 0.22238103445337447054},
      Node{0.96028985649753623168, 0.10122853629037625915},
  };
  const double middle = interval.middle();
  const double reach = interval.width() / 2;
  decltype(function(middle)) sum{};
  for (const Node& node : kNodes) {
    const double step = reach * node.offset;
    sum += (function(middle - step) + function(middle + step)) * node.weight;
  }
  return sum * reach;
}
