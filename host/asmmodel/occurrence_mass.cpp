#include "asmmodel/occurrence_mass.h"

#include "apikit/call_boundary.h"
#include "asmmodel/features/body_modifying.h"
#include "asmmodel/mass_sum.h"
#include "dsgmodel/occurrence_path.h"
#include "objstore/services.h"

namespace {

// The last instance of the path when the features of the assembly that places it change it;
// null otherwise.
const RDxComponentInstance* ChangedInstance(const FBxPath& path) {
  const RDxComponentInstance* instance =
      RDxOccurrenceUtil::GetInstance(RDxOccurrenceUtil::GetPath(path));
  return instance && AssemblyFeatureUtils::IsChangedByFeatures(*instance) ? instance : nullptr;
}

}  // namespace

bool AmKxOccurrenceUtil::IsMassPropertiesAvailable(const FBxPath& path,
                                                   const MIxMassPropRequestor& request) {
  const auto* service = KxGetInterface<IFxMassProp>(path.End());
  return service && service->IsAvailable(request) && !ChangedInstance(path) &&
         AssemblyFeatureUtils::WhyUnknownWithin(RDxOccurrenceUtil::GetPath(path)).empty();
}

std::wstring AmKxOccurrenceUtil::WhyUnknownInOccurrence(const FBxPath& path) {
  const RDxComponentInstance* changed = ChangedInstance(path);
  return changed ? AssemblyFeatureUtils::WhyUnknownInOccurrence(*changed) : std::wstring();
}

MIxMassPropState AmKxOccurrenceUtil::GetMassProperties(const FBxPath& path,
                                                       const MIxMassPropRequestor& request) {
  auto* service = KxGetInterface<IFxMassProp>(path.End());
  ZmGeMatrix3d transform;
  if (!service || FAILED(RDxOccurrenceUtil::GetNetTransform(path, transform))) {
    return {.invalid = true};
  }
  // What an assembly along the path changes inside a placed one is not measured, as the
  // assembly's own mass is not.
  if (const std::wstring why =
          AssemblyFeatureUtils::WhyUnknownWithin(RDxOccurrenceUtil::GetPath(path));
      !why.empty()) {
    KxFailBecause(E_FAIL, why);
    return {.invalid = true};
  }
  const RDxComponentInstance* changed = ChangedInstance(path);
  MIxMassPropState state = changed ? MassSum::InOccurrence(*changed) : service->Calculate(request);
  if (state.distribution) {
    state.distribution = state.distribution->Moved(transform);
  }
  return state;
}
