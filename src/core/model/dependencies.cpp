/*
 * Answers what depends on a node, and what it depends on, in terms of nodes that clients can see.
 * One walk, given either the inputs or the users as its direction, serves the collecting
 * functions, while the lookups of copies and qBinds follow single links step by step. The
 * collecting functions gather into sets, so a node reached by several routes is reported once.
 */
#include "core/model/dependencies.h"

#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "core/exposure.h"
#include "core/model/owners.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/brep_id.h"
#include "paramcore/parameters/equation.h"
#include "paramcore/stop_node.h"

namespace {

using Neighbours = RDxNodes (*)(const RDxNode&, const RDxNodeFilter&);

constexpr Neighbours kInputs = RDxFragment::GetImmediateDependencies;
constexpr Neighbours kUsers = RDxFragment::GetImmediateDependents;

// Depth first among the nodes that pass the filter, going on beyond those that clients cannot see.
RDxNodes NearestExposed(const RDxNode& start, Neighbours neighbours,
                        const RDxNodeFilter& filter = {}) {
  // Hidden nodes and stop nodes are replaced by their own neighbours. If the start has neighbours
  // A, which is hidden, and B, and A leads to C, the stack holds B, A; A is popped and C pushed,
  // so the result is C, B.
  RDxNodes exposed;
  RDxNodes pending;
  const auto goBeyond = [&](const RDxNode& node) {
    const RDxNodes next = neighbours(node, filter);
    // Pushed in reverse, so that the first neighbour is popped first and the graph's order is
    // kept.
    pending.insert(pending.end(), next.rbegin(), next.rend());
  };

  goBeyond(start);
  for (RDxNodeSet met; !pending.empty();) {
    RDxNode* node = pending.back();
    pending.pop_back();
    // Without this test a node with two routes to it would be listed twice, and a cycle of hidden
    // nodes would never end.
    if (!met.Insert(node)) {
      continue;
    }
    if (KxIsHiddenFromApi(node) || KxIsA<RDxStopNode>(node)) {
      goBeyond(*node);
    } else {
      exposed.push_back(node);
    }
  }
  return exposed;
}

// Null unless there is a node, and it has exactly one such neighbour.
template <class Kind>
RDxNode* OnlyOf(Neighbours neighbours, const RDxNode* node) {
  const RDxNodes found = node ? neighbours(*node, RDxFragment::IsKind<Kind>) : RDxNodes();
  return found.size() == 1 ? found.front() : nullptr;
}

}  // namespace

HRESULT KxCollectDependents(const RDxNode* node, RDxNodeSet& dependents) {
  KX_REQUIRE(node, E_INVALIDARG);
  // The filter applies before a node is pushed, so solvers and stop nodes are neither listed nor
  // walked through here.
  const auto counts = [](const RDxNode& user) { return !KxIsA<RDxSolver, RDxStopNode>(&user); };
  for (RDxNode* user : NearestExposed(*node, kUsers, counts)) {
    // A user that belongs to a sheet-metal flange is reported as its browser parent, so several
    // users under one parent become one entry.
    const bool isOfFlange = KxGetParentFlangePlate(KxMetaCast<RDxFeature>(user)) != nullptr;
    dependents.Insert(isOfFlange ? KxGetBrowserParent(user) : user);
  }
  return S_OK;
}

HRESULT KxCollectSketchDependents(const RDxNode* sketch,
                                  const std::function<bool(const RDxNode&)>& isMember,
                                  std::vector<RSeFatTransactedRef>& dependents) {
  RDxNodeSet reached;
  KX_TRY(KxCollectDependents(sketch, reached));
  // The set grows while it is read: dependents of a member are added to it and their turn comes
  // later in this same loop. Hence the index and the size read anew at each step. As the set
  // refuses duplicates, each node is expanded at most once and the loop ends.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    if (isMember(*reached[next])) {
      KX_TRY(KxCollectDependents(reached[next], reached));
    } else {
      dependents.emplace_back(reached[next]);
    }
  }
  return S_OK;
}

HRESULT KxGetWorkFeatureDependencies(const RDxNode* node, RDxNodeSet& dependencies) {
  KX_REQUIRE(node, E_INVALIDARG);
  dependencies.InsertAll(NearestExposed(*node, kInputs));
  return S_OK;
}

HRESULT KxGetCopiedSourceGeometry(const RDxDerivedGeometryCopier& copier, const RDxNode& copy,
                                  RDxNode*& source) {
  RDxGeometry3* original = copier.GetSourceOf(copy);
  source = original;
  KX_REQUIRE(original, E_FAIL);
  // Each round goes one copy further back: if the original is itself fed by a copier, that copier
  // is asked for the source of the original. An original without inputs is left as the source.
  for (RDxNode* input : kInputs(*original, {})) {
    if (const auto* earlier = KxMetaCast<RDxDerivedGeometryCopier>(input)) {
      return KxGetCopiedSourceGeometry(*earlier, *original, source);
    }
    source = input;
  }
  return S_OK;
}

HRESULT KxGetqBindDependencies(const RDxNode* qBind, RDxNode*& component, bool& isPart) {
  component = nullptr;
  isPart = false;
  KX_REQUIRE(qBind, E_INVALIDARG);

  // Every link must be the only one of its kind. OnlyOf passes null on, so a break in the later
  // links ends as a null component and E_FAIL; the id alone is checked at once, because it is
  // dereferenced.
  const RDxNode* geometry = OnlyOf<RDxGeometry>(kInputs, qBind);
  const auto* id = KxMetaCast<RDxBrepId>(OnlyOf<RDxBrepId>(kInputs, geometry));
  KX_REQUIRE(id, E_FAIL);
  const RDxNode* feature = OnlyOf<RDxFeature>(kInputs, id->GetBody());
  if (KxIsA<RDxDerivedOccFeature>(feature)) {
    const RDxNode* collector = OnlyOf<RDxDerivedOccDataCollector>(kUsers, feature);
    component = OnlyOf<RDxDerivedAssembly>(kUsers, collector);
  } else {
    component = OnlyOf<RDxDerivedPart>(kUsers, feature);
    isPart = component != nullptr;
  }
  return component ? S_OK : E_FAIL;
}
