#pragma once

#include "basekit/exception.h"
#include "dsgmodel/geometry3.h"
#include "paramcore/fragment.h"
#include "worksvc/work_input.h"

// Turns inputs into geometry that a definition can depend on: the input itself where it is such
// geometry, or else a new helper that follows it. For use within a transaction, which an input of
// the wrong kind ends with E_INVALIDARG.
class KxInputGeometry {
 public:
  explicit KxInputGeometry(RDxFragment& fragment) : fragment_(fragment) {}

  RDxPoint3* Point(const KxWorkInput& input) const;
  RDxLine3* Line(const KxWorkInput& input) const;
  RDxPlane* Plane(const KxWorkInput& input) const;
  // A line for a straight input, and a plane for a flat one.
  RDxCurve3* Curve(const KxWorkInput& input) const;
  RDxSurface* Surface(const KxWorkInput& input) const;

  // A helper that `source` gives its value.
  template <class Output>
  Output* DrivenBy(RDxNode* source) const {
    Output* output = fragment_.CreateHelper<Output>();
    output->AddDependency(source);
    return output;
  }

 private:
  RDxFragment& fragment_;
};

// Ends the open transaction with E_INVALIDARG unless the input is there.
template <class Input>
Input KxRequireInput(Input input) {
  if (!input) {
    throw UTxException("A work feature was given an input of the wrong kind.", E_INVALIDARG);
  }
  return input;
}
