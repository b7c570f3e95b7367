#pragma once

#include <memory>
#include <vector>

#include "dsgmodel/sketch/views.h"

// Curves of a sketch in the order in which they follow each other, all running the way of the one
// that the chain was started with.
class KxCurveChain {
 public:
  explicit KxCurveChain(const RDxICurve2& first);

  // Takes in every curve that continues the chain, at either end, where no other does. Each is
  // removed from the candidates.
  void Grow(std::vector<RDxICurve2>& candidates);

  const std::vector<RDxICurve2>& Curves() const { return curves_; }
  const std::vector<std::unique_ptr<ZmGeCurve2d>>& Shapes() const { return shapes_; }

 private:
  bool GrowAtEnd(std::vector<RDxICurve2>& candidates);
  void Reverse();

  std::vector<RDxICurve2> curves_;
  std::vector<std::unique_ptr<ZmGeCurve2d>> shapes_;
};
