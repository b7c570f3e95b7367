#pragma once

#include <optional>
#include <tuple>

#include "dsgmodel/geometry3.h"
#include "paramcore/constraint.h"

// How a work feature stands in the dependency graph, each depending on what is to its left:
//
//   inputs <- definition <- work feature
//
// The definition is a helper that solves for the feature's geometry. An input is another work
// feature, or helper geometry that follows a sketch (sketch_sources.h) or a body (brep_id.h).

// What gives its dependents their geometry, unless they are grounded.
class KX_HOST_API RDxWorkDefinition : public RDxConstraint {
  RSE_OBJECT(RDxWorkDefinition, RDxConstraint);

 protected:
  // E_INVALIDARG when the inputs have no solution.
  template <class Output, class Value>
  HRESULT Drive(void (Output::*set)(const Value&), const std::optional<Value>& solution) const {
    if (!solution) {
      return E_INVALIDARG;
    }
    for (Output* output : Dependents().Items<Output>()) {
      if (!output->IsGrounded()) {
        (output->*set)(*solution);
      }
    }
    return S_OK;
  }
};

// The definition of a plane.
class KX_HOST_API RDxPlaneConstraint : public RDxWorkDefinition {
  RSE_OBJECT(RDxPlaneConstraint, RDxWorkDefinition);

 protected:
  using Solution = std::optional<ZmGePlane>;

  virtual Solution Solve() const = 0;
  HRESULT Compute() override { return Drive(&RDxPlane::SetPlane, Solve()); }
};

// The definition of a line.
class KX_HOST_API RDxLineConstraint : public RDxWorkDefinition {
  RSE_OBJECT(RDxLineConstraint, RDxWorkDefinition);

 protected:
  using Solution = std::optional<ZmGeLine3d>;

  virtual Solution Solve() const = 0;
  HRESULT Compute() override { return Drive(&RDxLine3::SetLine3, Solve()); }
};

// The definition of a point.
class KX_HOST_API RDxPointConstraint : public RDxWorkDefinition {
  RSE_OBJECT(RDxPointConstraint, RDxWorkDefinition);

 protected:
  using Solution = std::optional<ZmGePoint3d>;

  virtual Solution Solve() const = 0;
  HRESULT Compute() override { return Drive(&RDxPoint3::SetPoint, Solve()); }
};

// Gives a definition its inputs. They never change, and it is deleted with any of them.
template <class Base, class... Kinds>
class RDxDefinedBy : public Base {
 public:
  explicit RDxDefinedBy(Kinds*... inputs) : inputs_(inputs...) {
    (this->AddDependency(inputs), ...);
  }

 protected:
  template <std::size_t kIndex>
  auto* Input() const {
    return std::get<kIndex>(inputs_);
  }

 private:
  const std::tuple<Kinds*...> inputs_;
};
