// What a derived part takes of its source besides the bodies: copies of the parameters that its
// tree includes, and the reference objects, brought again whenever it follows the source.

#include <cstdint>

#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/part.h"
#include "paramcore/fragment.h"
#include "partmodel/derived_parameters.h"

namespace {

// The source's parameters that the tree includes, in its order.
RDxScalars IncludedParameters(const RDxPart& source, const KxDerivedPartTree& tree) {
  RDxScalars parameters;
  const KxDerivedNode* folder = tree.Folder(KxDerivedFolder::kParameters);
  if (!folder || !source.GetFragment()) {
    return parameters;
  }
  for (const KxDerivedNode& leaf : folder->children) {
    auto* parameter = KxMetaCast<RDxScalar>(source.GetFragment()->GetNode(leaf.source));
    if (parameter && leaf.GetState() == KxDerivedState::kIncluded) {
      parameters.push_back(parameter);
    }
  }
  return parameters;
}

// Leaves the derived part a copy of each parameter that its tree includes, with the value that
// the source gives it now.
HRESULT BringParameters(RDxDerivedPart& derived, const RDxPart& source) {
  const RDxScalars parameters = IncludedParameters(source, derived.GetTree());
  RDxDerivedCopier* copier = derived.GetDerivedPartCopier();
  if (!copier && !parameters.empty()) {
    copier = derived.GetFragment()->Create<RDxDerivedCopier>();
    copier->AddDependency(&derived);
    derived.SetDerivedPartCopier(copier);
  }
  return copier ? copier->CopyParameters(derived.GetSourcePath(), parameters) : S_OK;
}

}  // namespace

HRESULT RDxKxUtil::FollowSource(RDxDerivedPart& derived) {
  const auto* source = KxMetaCast<RDxPart>(derived.GetCompDef());
  KX_REQUIRE(source, S_OK);
  const std::uint64_t changes = derived.Database()->ChangeCount();
  KX_TRY(BringParameters(derived, *source));
  KX_TRY(BringReferenceObjects(derived));
  NoteBrought(derived, derived.Database()->ChangeCount() != changes);
  return S_OK;
}
