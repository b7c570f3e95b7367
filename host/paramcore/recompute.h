#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "objstore/database.h"
#include "paramcore/node.h"
#include "paramcore/node_set.h"

// Brings stale nodes and all their dependents up to date, each once and after its inputs.
class RDxRecompute {
 public:
  static HRESULT Update(std::span<const RSeStaleObject> stale);

  // The nodes and all their dependents in compute order. False when they hold a cycle. The nodes
  // that show a node reached of which only some readers were taken go to `narrowed`, when given.
  static bool OrderWithDependents(const RDxNodes& nodes, RDxNodes& order,
                                  RDxNodes* narrowed = nullptr);

  // Whether the running update has yet to bring the node up to date: until then what it gives
  // stands for its inputs as they were before the edit.
  static bool IsAwaitingUpdate(const RDxNode& node) { return node.awaitingUpdate_; }
  // Changes whenever a node begins or ends awaiting the running update, so that what is read
  // without the nodes that await it can be kept while the same ones still do.
  static std::uint64_t AwaitingRevision() { return awaitingRevision_; }
  // What the updates under way have yet to bring up to date, one list for each, and with it
  // what they have listed but not yet begun to await: every node that awaits an update is there.
  static std::vector<std::span<RDxNode* const>> AwaitingNodes();

 private:
  RDxRecompute();
  ~RDxRecompute();

  // `passOver` leaves out the dependents of nodes whose dependents take only their state.
  static bool Ordered(const RDxNodes& nodes, bool passOver, RDxNodes& order, RDxNodes* narrowed);
  static bool Order(const RDxNodes& nodes, bool withReaders, bool passOver, RDxNodes& order,
                    RDxNodes* narrowed);
  static HRESULT RefuseJoinedCycle(const RDxNodes& nodes);
  static bool TakesOtherState(RDxNode& node);
  HRESULT Run(const RDxNodes& nodes, const RDxNodeSet& touched);
  static HRESULT UpdateNode(RDxNode& node, bool touched);
  static void Stamp(RDxNode& node);
  static RDxHealth HealthOfInputs(const RDxNode& node);

  RDxNodes order_;
  // The first of `order_` that still awaits it, and the update that began before it and is still
  // under way, if any.
  std::size_t next_ = 0;
  RDxRecompute* outer_ = nullptr;
  static inline RDxRecompute* innermost_ = nullptr;
  // Whether it leaves out the readers that a change of a node shown elsewhere keeps as they were.
  bool narrowing_ = true;
  static inline std::uint64_t awaitingRevision_ = 0;
};
