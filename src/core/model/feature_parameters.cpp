/*
 * Gathers the parameters of a feature by descending through whatever it collects: children of
 * client and direct features, the generated feature of a sheet-metal parent, and otherwise the
 * inputs in the graph. Results are appended to the caller's list, and the caller's visited set is
 * shared by the whole descent.
 */
#include <algorithm>

#include "apikit/early_return.h"
#include "compmodel/client_feature.h"
#include "core/model/dependencies.h"
#include "core/model/kinds.h"
#include "dsgmodel/features/direct_feature.h"
#include "paramcore/parameters/real.h"
#include "sheetmodel/parent_features.h"

namespace {

// The generated feature that holds a sheet-metal parent's parameters, or null.
const RDxFeature* MainFeatureOf(const MBxParentFeature& parent) {
  if (const auto* unfolding = KxMetaCast<MBxURBaseFeature>(&parent)) {
    return unfolding->GetFeature();
  }
  // A flange without a plate falls through to the lofted test. A null result means that the parent
  // adds no parameters.
  const auto* flange = KxMetaCast<MBxBaseFlangeFeature>(&parent);
  if (flange && flange->GetPlate()) {
    return flange->GetPlate();
  }
  const auto* lofted = KxMetaCast<MBxLoftedFlangeFeature>(&parent);
  return lofted ? lofted->GetLoftedFlangeFeature() : nullptr;
}

// Gathers the parameters of features, each once.
class ParameterWalk {
 public:
  ParameterWalk(std::vector<RDxReal*>& parameters, RDxNodeSet& visited)
      : parameters_(parameters), visited_(visited) {}

  void Walk(const RDxNode& feature) {
    if (const auto* client = KxMetaCast<RDxClientFeature>(&feature)) {
      // Parameters that a client feature names itself are taken without the visibility test that
      // graph inputs must pass, and without touching the visited set.
      for (RDxNode* input : client->GetDependencyObjects()) {
        Add(KxMetaCast<RDxReal>(input));
      }
      WalkChildren<RDxFeature, RDxClientFeature, MBxParentFeature>(*client);
    } else if (const auto* direct = KxMetaCast<RDxDirectFeature>(&feature)) {
      WalkChildren<RDxFeature>(*direct);
    } else if (const auto* parent = KxMetaCast<MBxParentFeature>(&feature)) {
      if (const RDxFeature* generated = MainFeatureOf(*parent)) {
        Walk(*generated);
      }
    } else {
      WalkInputs(feature);
    }
  }

 private:
  template <class... Kinds>
  void WalkChildren(const RDxBrowserCollector& collector) {
    for (const RDxNode* child : collector.GetChildren()) {
      if (KxIsA<Kinds...>(child)) {
        Walk(*child);
      }
    }
  }

  void WalkInputs(const RDxNode& feature) {
    for (RDxNode* input : feature.Dependencies()) {
      // Marked whatever its kind, before it is tested. With one set passed for two features that
      // share an input, only the first walk considers that input.
      if (!visited_.Insert(input)) {
        continue;
      }
      auto* real = KxMetaCast<RDxReal>(input);
      if (KxIsA<RDxClientFeatureCopier>(input)) {
        // A copier is no parameter but stands before some, so the walk goes on through it.
        Walk(*input);
      } else if (real && !real->IsBrowserVisible() && !KxIsInternalUserOrLinkedParameter(*real)) {
        Add(real);
      }
    }
  }

  void Add(RDxReal* parameter) {
    // The search covers what the list held on entry too, so a second call with the same list adds
    // no duplicates even where the visited set is not consulted. Null, from a failed cast, is
    // dropped.
    if (parameter && std::ranges::find(parameters_, parameter) == parameters_.end()) {
      parameters_.push_back(parameter);
    }
  }

  std::vector<RDxReal*>& parameters_;
  RDxNodeSet& visited_;
};

}  // namespace

HRESULT KxCollectFeatureParameters(const RDxNode* feature, std::vector<RDxReal*>& parameters,
                                   RDxNodeSet& visited) {
  KX_REQUIRE(feature, E_INVALIDARG);
  ParameterWalk(parameters, visited).Walk(*feature);
  return S_OK;
}
