#include "finish_editor.h"

#include <algorithm>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "asmmodel/features/feature_making.h"
#include "compsvc/finish_util.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "modelquery/entity.h"
#include "modelquery/fbx_object.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"
#include "paramcore/parameters/simple_values.h"

namespace {

constexpr wchar_t kEditFinishName[] = L"Edit Finish";

constexpr unsigned kTextProperties[] = {kFinishAppearance,       kFinishProcess, kFinishDescription,
                                        kFinishShortDescription, kFinishComment, kFinishHardness};
// The lengths, by the definition's properties that give them.
struct LengthProperty {
  unsigned bit;
  const wchar_t* name;
};
constexpr LengthProperty kLengthProperties[] = {{kFinishThickness, L"Thickness"},
                                                {kFinishDepth, L"Depth"}};

bool IsFinish(const RDxNode* node) {
  return KxIsA<CMxFinishConstraint>(node) && !node->IsDeleted();
}

// The body that a covered object is or lies on; null for anything else.
RDxBody* BodyOf(const FBxPathedObject& object) {
  if (const auto* entity = object.As<MIxFBxObject>()) {
    const MIxKind kind = entity->Entity().Kind();
    return kind == MIxKind::kBody || kind == MIxKind::kFace ? entity->Entity().Body() : nullptr;
  }
  return KxMetaCast<RDxBody>(object.StoredObject());
}

// Whether a deletion has taken the body or face, whose reference undo brings back.
bool IsGone(const FBxPathedObject& object) {
  if (const auto* entity = object.As<MIxFBxObject>()) {
    const MIxKind kind = entity->Entity().Kind();
    return (kind == MIxKind::kBody || kind == MIxKind::kFace) && !entity->Entity().Body();
  }
  return !object.IsNull() && !object.StoredObject();
}

// Whether every object is a body, or a face of a body, of the fragment, or in an assembly's one
// of a part that an occurrence places, seen through it. In an edit, one that a deletion has taken
// stays, as the finish's other references do.
bool AreCoverable(const std::vector<FBxPathedObject>& objects, const RDxFragment& fragment,
                  bool keepGone = false) {
  const auto* assembly = KxMetaCast<RDxAssembly>(fragment.GetContainer());
  return std::ranges::all_of(objects, [&](const FBxPathedObject& object) {
    if (keepGone && IsGone(object)) {
      return true;
    }
    const RDxBody* body = BodyOf(object);
    if (!body || body->IsDeleted()) {
      return false;
    }
    return assembly ? KxIsSeenThroughOccurrenceOf(*assembly, object, *body)
                    : body->GetFragment() == &fragment;
  });
}

// A length of the finish, named among the finish parameters; within a transaction.
HRESULT SetLength(RDxFragment& fragment, CMxFinishState& state, unsigned bit,
                  const std::wstring& text) {
  if (RDxReal* present = state.GetReal(bit)) {
    return RDxParamUtil::SetParameter(*present, text);
  }
  const RDxUnitComplex unit =
      RDxParamUtil::GetUnitContext(&fragment).CurrentUnitSystem().Instance(RDxUnitKind::kLength);
  auto* length = fragment.CreateHelper<RDxReal>(0, unit);
  KX_TRY(RDxParamUtil::SetParameter(*length, text));
  KX_TRY(CMxFinishUtil::PublishParameter(*length, CMxFinishParameterType::kThickness));
  state.SetProperty(bit, length);
  return S_OK;
}

// A text of the finish; within a transaction.
void SetText(RDxFragment& fragment, CMxFinishState& state, unsigned bit, const std::wstring& text) {
  if (RDxSimpleString* present = state.GetText(bit)) {
    if (present->GetValue() != text) {
      present->SetValue(text);
    }
    return;
  }
  state.SetProperty(bit, fragment.CreateHelper<RDxSimpleString>(text));
}

// Writes the record into the state: a property that the record disables, and a length that it
// leaves empty, is dropped. Within a transaction.
HRESULT Fill(RDxFragment& fragment, CMxFinishState& state, const CMxFinishData& record,
             bool keepGone) {
  KX_REQUIRE(AreCoverable(record.GetPathedObjects(), fragment, keepGone),
             KxFailBecause(E_INVALIDARG,
                           L"the definition covers what is no body or face of the component"));
  state.SetType(record.GetType());
  // An enabled text is held even when empty; the process only when it has a name.
  for (const unsigned bit : kTextProperties) {
    const bool held = bit == kFinishProcess ? !record.GetText(bit).empty() : record.IsAllowed(bit);
    if (held) {
      SetText(fragment, state, bit, record.GetText(bit));
    } else if (state.GetProperty(bit)) {
      state.SetProperty(bit, nullptr);
    }
  }
  for (const auto& [bit, name] : kLengthProperties) {
    if (record.IsAllowed(bit) && !record.GetText(bit).empty()) {
      KX_TRY(KxNameTheProperty(SetLength(fragment, state, bit, record.GetText(bit)), name));
    } else if (state.GetProperty(bit)) {
      state.SetProperty(bit, nullptr);
    }
  }
  state.SetPathedObjects(record.GetPathedObjects());
  return S_OK;
}

}  // namespace

HRESULT KxFinishEditor::CreateFinish(const CMxFinishData& record, CMxFinishConstraint*& finish) {
  finish = nullptr;
  auto* component = KxMetaCast<RDxObject>(record.GetContainingComponent());
  RDxFragment* fragment = component ? component->GetFragment() : nullptr;
  KX_REQUIRE(fragment && !component->IsDeleted(), E_INVALIDARG);
  KX_REQUIRE(AreCoverable(record.GetPathedObjects(), *fragment),
             KxFailBecause(E_INVALIDARG,
                           L"the definition covers what is no body or face of the component"));
  CMxFinishConstraint* made = nullptr;
  KX_TRY(fragment->Transact(L"Finish", [&]() -> HRESULT {
    auto* state = fragment->Create<CMxFinishState>();
    KX_TRY(Fill(*fragment, *state, record, false));
    made = fragment->Create<CMxFinishConstraint>(state);
    made->SetName(fragment->NextName(L"Finish"));
    made->ShowInBrowser();
    return S_OK;
  }));
  finish = made;
  return S_OK;
}

HRESULT KxFinishEditor::EditFinish(const CMxFinishData& record, CMxFinishConstraint& finish) {
  KX_REQUIRE(IsFinish(&finish), E_INVALIDARG);
  CMxFinishState* state = finish.GetFinishState();
  KX_REQUIRE(state, E_FAIL);
  RDxFragment& fragment = *finish.GetFragment();
  return finish.Transact(kEditFinishName, [&] { return Fill(fragment, *state, record, true); });
}

HRESULT KxFinishEditor::RenameFinish(CMxFinishConstraint& finish, const std::wstring& name) {
  KX_REQUIRE(IsFinish(&finish) && !name.empty(), E_INVALIDARG);
  return finish.Transact(L"Rename Finish", [&] {
    finish.SetName(name);
    finish.SetBrowserLabel({});
  });
}

HRESULT KxFinishEditor::SuppressFinishes(const RDxNodes& finishes, bool suppress) {
  KX_REQUIRE(!finishes.empty() && std::ranges::all_of(finishes, IsFinish), E_INVALIDARG);
  return finishes.front()->Transact(suppress ? L"Suppress Finish" : L"Unsuppress Finish", [&] {
    for (RDxNode* finish : finishes) {
      finish->SetSuppressed(suppress);
    }
  });
}

HRESULT KxFinishEditor::DeleteFinishes(const RDxNodes& finishes) {
  KX_REQUIRE(!finishes.empty() && std::ranges::all_of(finishes, IsFinish), E_INVALIDARG);
  return RDxFragment::DeleteNodes(finishes);
}
