#pragma once

#include "paramcore/node.h"
#include "paramcore/node_set.h"

// One deletion: works out which nodes go, then takes them out of the graph and the browser.
class RDxDeletion {
 public:
  explicit RDxDeletion(const RDxNodes& nodes);

  HRESULT Run();

 private:
  void Doom(RDxNode* node);
  void DoomCompanionsOf(const RDxNode& node);
  bool HasSurvivingDependent(const RDxNode& node) const;
  bool IsRefused(const RDxNode& node) const;
  void ReleaseSurvivorsOf(RDxNode& node) const;
  static void Remove(RDxNode& node);

  RDxNodeSet doomed_;
};
