#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "dsgmodel/profile/loop.h"
#include "modelquery/wire.h"
#include "platform/export.h"

// A chain of curves in space for a feature to follow. The host keeps a chain for a feature outside
// the model and outside undo: it is made for a client, or lent the steps of a loop of a sketch. A
// loop of a 3D profile is made and undone with its profile. It holds its steps by reference and
// does without those that are gone; they are curves of sketches in a plane or in space.
class KX_HOST_API RDxLoop3 : public RDxObject {
  RSE_OBJECT(RDxLoop3, RDxObject);

  RDxLoop3();
  // With steps of its own over the chain, which stand apart from the model.
  explicit RDxLoop3(const RDxCurveChain& chain);
  explicit RDxLoop3(std::vector<std::unique_ptr<RDxCurveTraversal>> steps);
  // A loop of a 3D profile, over steps of the model.
  explicit RDxLoop3(const std::vector<RDxCurveTraversal*>& steps);
  ~RDxLoop3() override;

  LONG GetTypeCode() const override;

  void AddTraversal(RDxCurveTraversal& traversal);
  // Its first use of the step.
  void RemoveTraversal(const RDxCurveTraversal& traversal);
  // The steps that are still there, in order, of either kind.
  std::vector<RDxCurveTraversal*> GetSteps() const;
  // Those of them that follow curves of sketches in a plane.
  RDxTraversals GetTraversals() const;

  bool IsClosed() const;
  // Whether a step that is gone has left two of those still there apart, one not ending where the
  // next starts: what is left is no chain, and a profile made anew runs over it otherwise.
  bool HasGap() const;
  // Whether one of its curves meets another anywhere but where one follows the other, or comes
  // twice: exactly for lines and arcs of one sketch, and by subdivision to a tolerance otherwise.
  bool IsSelfIntersecting() const;
  // Its curves in the space of the component; nothing when a step is gone.
  std::optional<MIxWire> GetWire() const;

 private:
  std::vector<std::unique_ptr<RDxCurveTraversal>> own_;
  std::vector<RSeRef<RDxCurveTraversal>> traversals_;
  const bool ofProfile_ = false;
};
