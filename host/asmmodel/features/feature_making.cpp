/*
 * Makes an assembly feature as a pair: a primitive that holds the shape, and a body modifying
 * feature over it that carries the name and the browser place. One overrider per participating
 * occurrence ties the feature to what it changes. KxMakeAssemblyFeature checks the given paths,
 * then does the rest in one transaction, with the shape left to the caller's `make`. The path
 * predicates answer whether an assembly sees an occurrence, and the creation code uses the first
 * of them as its guard.
 */
#include "asmmodel/features/feature_making.h"

#include <unordered_set>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "browsetree/entry.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/occurrence_path.h"
#include "idl/features/codes.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"

namespace {

// The unsuppressed occurrences that the assembly places itself, in browser order. The browser's
// top level is walked, not every node of the assembly, which grows with its features.
std::vector<RDxComponentInstance*> TopLevelInstancesOf(const RDxFragment& fragment) {
  std::vector<RDxComponentInstance*> instances;
  std::unordered_set<const RDxComponentInstance*> met;
  for (const BKxEntry* entry : fragment.RootEntry().Children()) {
    auto* instance = KxMetaCast<RDxComponentInstance>(entry->Subject());
    // The set is asked last, so it records just the instances that passed the other tests. An
    // instance with a second browser entry keeps its first position.
    if (instance && !instance->IsDeleted() && instance->IsUnsuppressed() &&
        met.insert(instance).second) {
      instances.push_back(instance);
    }
  }
  return instances;
}

}  // namespace

bool KxIsOccurrencePathOf(const RDxAssembly& assembly, const RDxOccurrencePath& path) {
  if (path.IsEmpty() || !path.IsValid()) {
    return false;
  }
  const RDxComponent* within = &assembly;
  for (const auto& instance : path.GetInstances()) {
    // For a path of A then B, A must lie in the assembly's own fragment, and B in the fragment of
    // the component that A places. A path that starts deeper in the tree fails at its first
    // instance.
    if (instance->GetFragment() != within->GetFragment()) {
      return false;
    }
    within = instance->GetComponent();
  }
  return true;
}

bool KxIsSeenThroughOccurrenceOf(const RDxAssembly& assembly, const FBxPathedObject& object,
                                 const RDxBody& body) {
  const RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(object.Path());
  return KxIsOccurrencePathOf(assembly, path) &&
         RDxOccurrenceUtil::GetComponent(path) == body.GetFragment()->GetContainer();
}

const RDxAssembly* KxAssemblyShowing(const FBxPathedObject& object, const RDxBody& body) {
  if (object.Path().IsNull()) {
    return nullptr;
  }
  const RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(object.Path());
  const RDxComponentInstance* first = path.IsEmpty() ? nullptr : path.GetInstances().front().get();
  const auto* assembly =
      first ? KxMetaCast<RDxAssembly>(first->GetFragment()->GetContainer()) : nullptr;
  // The first instance only suggests an assembly; the full check still has to confirm the rest of
  // the path and that it ends at the body's part.
  return assembly && KxIsSeenThroughOccurrenceOf(*assembly, object, body) ? assembly : nullptr;
}

HRESULT KxMakeAssemblyFeature(RDxAssembly& assembly, const wchar_t* action,
                              RDxAssemblyFeatureKind kind, const wchar_t* stem,
                              const std::vector<RDxOccurrencePath>& participants,
                              const std::function<HRESULT(RDxFragment&, RDxFeature*&)>& make,
                              RDxBodyModifyingFeature*& feature) {
  feature = nullptr;
  for (const RDxOccurrencePath& path : participants) {
    // Checked before the transaction opens, so a path of another assembly is refused with nothing
    // made.
    KX_REQUIRE(KxIsOccurrencePathOf(assembly, path), E_INVALIDARG);
  }
  RDxFragment& fragment = *assembly.GetFragment();
  RDxBodyModifyingFeature* made = nullptr;
  KX_TRY(assembly.Transact(action, [&]() -> HRESULT {
    RDxFeature* primitive = nullptr;
    KX_TRY(make(fragment, primitive));
    KX_REQUIRE(primitive, E_FAIL);
    primitive->RemoveFromBrowser();
    // A primitive made of its template took the next name of the stem already: the feature takes
    // it over, so that the assembly numbers its features as a part does.
    std::wstring name = primitive->GetName();
    if (!name.starts_with(stem)) {
      name = fragment.NextName(stem);
    }
    // Cleared only after the name was copied above, and before the feature takes it, so the two do
    // not hold it at once.
    primitive->SetName({});
    made = fragment.Create<RDxBodyModifyingFeature>(kind, primitive);
    made->SetName(name);
    made->ShowInBrowser();
    if (!participants.empty()) {
      for (const RDxOccurrencePath& path : participants) {
        // A path listed twice gets one overrider: A, B, A gives two participants.
        if (!made->FindParticipant(path)) {
          fragment.Create<RDxBodyOverrider>(made, path);
        }
      }
      return S_OK;
    }
    // Reached only without a list. The tool must have its shape by now, which is why `make` runs
    // first. When it meets nothing, the feature is still made, without participants.
    for (RDxComponentInstance* instance :
         AssemblyFeatureUtils::InstancesMetByTool(*primitive, TopLevelInstancesOf(fragment))) {
      RDxOccurrencePath path;
      path.Append(instance);
      fragment.Create<RDxBodyOverrider>(made, std::move(path));
    }
    return S_OK;
  }));
  // Handed out only once the transaction has succeeded; on a failure the caller keeps the null set
  // at the start.
  feature = made;
  return S_OK;
}

HRESULT KxRequireAssemblyCut(LONG operation) {
  KX_REQUIRE(operation == kCutOperation,
             KxRefuseArgument(E_INVALIDARG, L"operation", KxArgumentFault::kUnknownCode,
                              L"an assembly takes only a cut"));
  return S_OK;
}
