/*
 * Translates the raw dependents of a parameter into the nodes a user would recognize. A visible
 * dependent goes through ShownFor, which may replace it with its collector. A hidden one goes
 * through ServedByHidden, which picks a ServedBy overload from a table of kinds. The results meet
 * in one node set.
 */
#include "parameters/parameter/dependents.h"

#include "compmodel/client_feature.h"
#include "dsgmodel/features/suppress_info.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/work/constraint_group.h"
#include "dsgmodel/work/definition.h"
#include "dsgmodel/work/ucs.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/equation.h"

namespace {

// Null in gives null out, so callers can pass a lookup result without testing it.
RDxNode* IfVisible(RDxNode* node) {
  return node && node->IsBrowserVisible() ? node : nullptr;
}

// A collector in the browser stands for its children.
RDxNode* ShownFor(RDxNode& dependent) {
  const auto* child = KxFindAttribute<RDxBrowserCollectorChildAttribute>(&dependent);
  RDxNode* collector = child ? IfVisible(child->GetParent()) : nullptr;
  return collector ? collector : &dependent;
}

RDxNode* ServedBy(const RDxClientFeatureCopier& copier) {
  return copier.GetClientFeature();
}

// The scalar of an equation counts if it is not internal and carries the model flag; an equation
// for any other scalar yields null.
RDxNode* ServedBy(const RDxEquation& equation) {
  RDxScalar* scalar = equation.GetScalar();
  const bool isListed =
      scalar && !scalar->IsInternalParameter() && scalar->Has(RDxScalar::Mark::kModelFlag);
  return isListed ? scalar : nullptr;
}

RDxNode* ServedBy(const RDxConstraint2& constraint) {
  return IfVisible(constraint.GetPlanarSketch());
}

// The first geometry alone is asked for the 3D sketch, and a constraint without geometries serves
// nothing.
RDxNode* ServedBy(const RDxConstraint3& constraint) {
  const auto& geometries = constraint.GetGeometries();
  return geometries.empty() ? nullptr : IfVisible(geometries.front()->GetSketch3d());
}

RDxNode* ServedBy(const RDxPlaneConstraint& definition) {
  return IfVisible(RDxFragment::GetImmediateKindOfSuccessor<RDxPlane>(definition));
}

RDxNode* ServedBy(const RDxUCSPlacement& placement) {
  return placement.GetUCS();
}

RDxNode* ServedBy(const RDxConditionalSuppressInfo& condition) {
  return IfVisible(RDxFragment::GetImmediateKindOfSuccessor<RDxConstraint>(condition));
}

// How to get from one kind of hidden dependent to the object that it serves, or to null.
struct HiddenKind {
  bool (*matches)(const RDxNode& dependent);
  RDxNode* (*served)(const RDxNode& dependent);
};

// Builds a table row for one kind. The cast is valid because served runs after matches has
// accepted the same node, an order that ServedByHidden keeps.
template <class Kind>
constexpr HiddenKind kHidden = {
    RDxFragment::IsKind<Kind>,
    [](const RDxNode& dependent) { return ServedBy(static_cast<const Kind&>(dependent)); },
};

// The first row that matches decides.
constexpr HiddenKind kHiddenKinds[] = {
    kHidden<RDxClientFeatureCopier>,
    kHidden<RDxEquation>,
    kHidden<RDxConstraint2>,
    kHidden<RDxConstraint3>,
    kHidden<RDxPlaneConstraint>,
    kHidden<RDxUCSPlacement>,
    kHidden<RDxConditionalSuppressInfo>,
};

// A matching row ends the search even when it yields null, so later rows are not tried. A hidden
// dependent of a kind outside the table also gives null.
RDxNode* ServedByHidden(const RDxNode& dependent) {
  for (const HiddenKind& kind : kHiddenKinds) {
    if (kind.matches(dependent)) {
      return kind.served(dependent);
    }
  }
  return nullptr;
}

}  // namespace

RDxNodeSet KxFindDrivenNodes(const RDxNode& parameter) {
  RDxNodeSet driven;
  for (RDxNode* dependent : parameter.Dependents()) {
    // Several dependents can lead to one node: two hidden constraints of the same visible planar
    // sketch both yield that sketch.
    driven.Insert(dependent->IsBrowserVisible() ? ShownFor(*dependent)
                                                : ServedByHidden(*dependent));
  }
  return driven;
}
