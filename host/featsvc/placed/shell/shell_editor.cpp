#include "shell_editor.h"

#include <algorithm>
#include <iterator>

#include "annomodel/feature_dimension.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/part.h"
#include "featsvc/surfaces/offset_approximation.h"
#include "paramcore/parameters/real.h"

namespace {

constexpr wchar_t kEditShellName[] = L"Edit Shell";

// The client's codes in the order of the internal values.
constexpr LONG kDirectionCodes[] = {kInsideShellDirection, kOutsideShellDirection,
                                    kBothSidesShellDirection};
constexpr LONG kMethodCodes[] = {kShellMethod1, kShellMethod2};

// The internal value of a code, or -1 for an unknown one.
template <std::size_t kCount>
int ValueOf(const LONG (&codes)[kCount], LONG code) {
  const auto found = std::ranges::find(codes, code);
  return found == std::end(codes) ? -1 : static_cast<int>(found - std::begin(codes));
}

bool IsShell(const RDxFeature& shell) {
  return !shell.IsDeleted() && shell.GetTemplateGUID() == RDxShell::g_guid;
}

// Whether every face lies on a body of the fragment; the first body met goes to `body`.
bool AreFacesOf(const RDxFragment& fragment, const std::vector<MIxFACE>& faces, RDxBody*& body) {
  for (const MIxFACE& face : faces) {
    RDxBody* on = face ? face.Body() : nullptr;
    if (!on || on->IsDeleted() || on->GetFragment() != &fragment) {
      return false;
    }
    if (!body) {
      body = on;
    }
  }
  return true;
}

bool AreSetsOf(const RDxFragment& fragment, const std::vector<KxShellFaceSet>& sets,
               RDxBody*& body) {
  return std::ranges::all_of(
      sets, [&](const KxShellFaceSet& set) { return AreFacesOf(fragment, set.faces, body); });
}

// The fragment of the part that the record's faces and bodies lie in; null for a foreign mix.
RDxFragment* FragmentOf(const KxShellRecord& record) {
  RDxFragment* fragment = nullptr;
  const auto take = [&](const RDxBody* body) {
    if (!body || body->IsDeleted() || (fragment && body->GetFragment() != fragment)) {
      return false;
    }
    fragment = body->GetFragment();
    return true;
  };
  for (const RDxBody* body : record.bodies) {
    if (!take(body)) {
      return nullptr;
    }
  }
  for (const MIxFACE& face : record.inputFaces) {
    if (!face || !take(face.Body())) {
      return nullptr;
    }
  }
  for (const KxShellFaceSet& set : record.faceSets) {
    for (const MIxFACE& face : set.faces) {
      if (!face || !take(face.Body())) {
        return nullptr;
      }
    }
  }
  return fragment && KxIsA<RDxPart>(fragment->GetContainer()) ? fragment : nullptr;
}

HRESULT RefuseFaces(KxArgumentFault fault, std::wstring_view argument = {}) {
  return KxRefuseArgument(E_INVALIDARG, argument, fault);
}

HRESULT RefuseCode(std::wstring_view argument = {}) {
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode);
}

// Within a transaction. The shell's compute judges the thickness.
HRESULT MakeThickness(RDxFeature& shell, const KxFeatureValue& value, RDxReal*& thickness) {
  KX_TRY(RDxParamUtil::MakeModelParameter(*shell.GetFragment(), value.Input(), RDxUnitKind::kLength,
                                          thickness));
  shell.AddAttribute<UCxFeatureDimensionStateAttr>(thickness);
  return S_OK;
}

// The face sets that there are, then `added`; within a transaction.
HRESULT SetFaceSets(RDxFeature& shell, std::vector<RDxThicknessOverride*> overrides,
                    const std::vector<KxShellFaceSet>& added) {
  RDxFragment& fragment = *shell.GetFragment();
  RDxBody* body = nullptr;
  KX_REQUIRE(AreSetsOf(fragment, added, body),
             RefuseFaces(KxArgumentFault::kOtherDocument, L"faces"));
  for (const KxShellFaceSet& set : added) {
    KX_REQUIRE(!set.faces.empty(), RefuseFaces(KxArgumentFault::kEmpty, L"faces"));
    RDxReal* thickness = nullptr;
    KX_TRY(KxNameTheArgument(MakeThickness(shell, set.thickness, thickness), L"thickness"));
    overrides.push_back(fragment.CreateHelper<RDxThicknessOverride>(
        RDxFaceSet::Create(fragment, set.faces), thickness));
  }
  shell.SetState(RDxShell::kOverrides, fragment.CreateHelper<RDxThicknessOverrideSet>(overrides));
  return S_OK;
}

std::vector<RDxThicknessOverride*> OverridesOf(const RDxFeature& shell) {
  const RDxThicknessOverrideSet* set = shell.GetState(RDxShell::kOverrides);
  return set ? set->GetOverrides() : std::vector<RDxThicknessOverride*>();
}

// The bodies that the record names, else those of its faces, else the last solid of the part.
RDxBodies BodiesOf(const RDxFragment& fragment, const KxShellRecord& record) {
  RDxBodies bodies = record.bodies;
  if (bodies.empty()) {
    for (const MIxFACE& face : record.inputFaces) {
      bodies.push_back(face.Body());
    }
    for (const KxShellFaceSet& set : record.faceSets) {
      for (const MIxFACE& face : set.faces) {
        bodies.push_back(face.Body());
      }
    }
  }
  if (bodies.empty()) {
    const auto* part = KxMetaCast<RDxPart>(fragment.GetContainer());
    const RDxBodies solids = part ? part->GetSolidBodies() : RDxBodies();
    if (!solids.empty()) {
      bodies.push_back(solids.back());
    }
  }
  return bodies;
}

// Within a transaction.
HRESULT Fill(RDxFeature& shell, const KxShellRecord& record) {
  const int direction = ValueOf(kDirectionCodes, record.direction);
  const int method = ValueOf(kMethodCodes, record.method);
  const int approximation = ValueOf(kOffsetApproximationCodes, record.approximationType);
  KX_REQUIRE(direction >= 0, RefuseCode(L"Direction"));
  KX_REQUIRE(method >= 0, RefuseCode(L"Method"));
  KX_REQUIRE(approximation >= 0, RefuseCode(L"ApproximationType"));
  RDxFragment& fragment = *shell.GetFragment();
  KX_TRY(KxNameTheProperty(
      shell.SetParameter(RDxShell::kThickness, record.thickness.Input(), RDxUnitKind::kLength),
      L"Thickness"));
  shell.SetValue(RDxShell::kDirection, direction);
  shell.SetValue(RDxShell::kMethod, method);
  shell.SetState(RDxShell::kInputFaces, RDxFaceSet::Create(fragment, record.inputFaces));
  KX_TRY(SetFaceSets(shell, {}, record.faceSets));
  shell.SetValue(RDxShell::kApproximation, approximation);
  shell.SetValue(RDxShell::kToleranceChoice, record.autoTolerance ? 0 : 1);
  return shell.SetParameter(RDxShell::kTolerance, record.tolerance * 100, RDxUnitKind::kUnitless);
}

}  // namespace

HRESULT KxShellEditor::AddShell(const KxShellRecord& record, RDxFeature*& shell) {
  shell = nullptr;
  RDxFragment* fragment = FragmentOf(record);
  if (!fragment && record.bodies.empty() && record.inputFaces.empty() && record.faceSets.empty()) {
    return RefuseFaces(KxArgumentFault::kEmpty);
  }
  KX_REQUIRE(fragment, RefuseFaces(KxArgumentFault::kOtherDocument));
  const RDxBodies bodies = BodiesOf(*fragment, record);
  KX_REQUIRE(!bodies.empty(), E_FAIL);
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Shell", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxShell::kTemplate);
    KX_TRY(Fill(*made, record));
    return made->SetAffectedBodies(bodies);
  }));
  shell = made;
  return S_OK;
}

HRESULT KxShellEditor::RedefineShell(RDxFeature& shell, const KxShellRecord& record) {
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  RDxFragment& fragment = *shell.GetFragment();
  RDxBody* body = nullptr;
  KX_REQUIRE(AreFacesOf(fragment, record.inputFaces, body),
             RefuseFaces(KxArgumentFault::kOtherDocument));
  return shell.Transact(kEditShellName, [&] { return Fill(shell, record); });
}

HRESULT KxShellEditor::SetShellDirection(RDxFeature& shell, LONG direction) {
  const int value = ValueOf(kDirectionCodes, direction);
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  KX_REQUIRE(value >= 0, RefuseCode());
  return shell.Transact(kEditShellName, [&] { shell.SetValue(RDxShell::kDirection, value); });
}

HRESULT KxShellEditor::SetShellInputFaces(RDxFeature& shell, const std::vector<MIxFACE>& faces) {
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  RDxFragment& fragment = *shell.GetFragment();
  RDxBody* body = nullptr;
  KX_REQUIRE(AreFacesOf(fragment, faces, body), RefuseFaces(KxArgumentFault::kOtherDocument));
  return shell.Transact(kEditShellName, [&] {
    shell.SetState(RDxShell::kInputFaces, RDxFaceSet::Create(fragment, faces));
  });
}

HRESULT KxShellEditor::AddShellThicknessFaceSets(RDxFeature& shell,
                                                 const std::vector<KxShellFaceSet>& sets) {
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  return shell.Transact(kEditShellName,
                        [&] { return SetFaceSets(shell, OverridesOf(shell), sets); });
}

HRESULT KxShellEditor::SetShellThicknessFaceSetFaces(RDxFeature& shell, std::size_t index,
                                                     const std::vector<MIxFACE>& faces) {
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  std::vector<RDxThicknessOverride*> overrides = OverridesOf(shell);
  KX_REQUIRE(index < overrides.size(), E_INVALIDARG);
  KX_REQUIRE(!faces.empty(), RefuseFaces(KxArgumentFault::kEmpty));
  RDxFragment& fragment = *shell.GetFragment();
  RDxBody* body = nullptr;
  KX_REQUIRE(AreFacesOf(fragment, faces, body), RefuseFaces(KxArgumentFault::kOtherDocument));
  return shell.Transact(kEditShellName, [&] {
    RDxThicknessOverride*& changed = overrides[index];
    changed = fragment.CreateHelper<RDxThicknessOverride>(RDxFaceSet::Create(fragment, faces),
                                                          changed->GetThickness());
    shell.SetState(RDxShell::kOverrides, fragment.CreateHelper<RDxThicknessOverrideSet>(overrides));
  });
}

HRESULT KxShellEditor::DeleteShellThicknessFaceSet(RDxFeature& shell, std::size_t index) {
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  std::vector<RDxThicknessOverride*> overrides = OverridesOf(shell);
  KX_REQUIRE(index < overrides.size(), E_INVALIDARG);
  overrides.erase(overrides.begin() + static_cast<std::ptrdiff_t>(index));
  RDxFragment& fragment = *shell.GetFragment();
  return shell.Transact(kEditShellName, [&] {
    shell.SetState(RDxShell::kOverrides, fragment.CreateHelper<RDxThicknessOverrideSet>(overrides));
  });
}

HRESULT KxShellEditor::SetShellApproximationType(RDxFeature& shell, LONG type) {
  const int value = ValueOf(kOffsetApproximationCodes, type);
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  KX_REQUIRE(value >= 0, RefuseCode());
  return shell.Transact(kEditShellName, [&] { shell.SetValue(RDxShell::kApproximation, value); });
}

HRESULT KxShellEditor::SetShellApproximationAutoTolerance(RDxFeature& shell, bool automatic) {
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  return shell.Transact(kEditShellName,
                        [&] { shell.SetValue(RDxShell::kToleranceChoice, automatic ? 0 : 1); });
}

HRESULT KxShellEditor::SetShellApproximationTolerance(RDxFeature& shell, double percent) {
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  return shell.Transact(kEditShellName, [&] {
    return shell.SetParameter(RDxShell::kTolerance, percent, RDxUnitKind::kUnitless);
  });
}

HRESULT KxShellEditor::SetShellMethod(RDxFeature& shell, LONG method) {
  const int value = ValueOf(kMethodCodes, method);
  KX_REQUIRE(IsShell(shell), E_INVALIDARG);
  KX_REQUIRE(value >= 0, RefuseCode());
  return shell.Transact(kEditShellName, [&] { shell.SetValue(RDxShell::kMethod, value); });
}
