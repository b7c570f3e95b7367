/*
 * Makes sculpt features limited by planes and sheet bodies, and edits their limits, flag and
 * operation. ReadLimits pairs each entity with its direction and checks that they all lie in the
 * fragment of one part; SetLimits then stores the pairs inside a transaction. Both ways of adding
 * a sculpt go through Create. The writers share one rule: the primary flag may be on only while
 * the sculpt adds material.
 */
#include "sculpt_editor.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/part.h"
#include "idl/features/extents.h"

namespace {

constexpr wchar_t kEditSculptName[] = L"Edit Sculpt";

// The client's direction codes in the order of the internal values.
constexpr std::array<LONG, 3> kDirectionCodes = {kSymmetricExtentDirection, kDefaultExtentDirection,
                                                 kReversedExtentDirection};

bool IsSculpt(const RDxFeature& sculpt) {
  return !sculpt.IsDeleted() && sculpt.GetTemplateGUID() == RDxFillDrain::g_guid;
}

// A limit as the model keeps it.
struct Limit {
  RDxNode* entity = nullptr;
  // An index into kDirectionCodes, not the client's code.
  int direction = 0;
};

// The fragment of a part that holds every limit; null when they are not all fit to limit.
RDxFragment* ReadLimits(const std::vector<RSeIDed*>& entities, const std::vector<LONG>& directions,
                        std::vector<Limit>& limits) {
  // Refusing an empty list also makes sure that the loop has set the fragment by the time its
  // container is read.
  if (entities.empty() || entities.size() != directions.size()) {
    return nullptr;
  }
  RDxFragment* fragment = nullptr;
  for (std::size_t index = 0; index < entities.size(); ++index) {
    auto* node = KxMetaCast<RDxNode>(entities[index]);
    const auto* sheet = KxMetaCast<RDxBody>(node);
    const bool fits = KxIsA<RDxPlane>(node) || (sheet && !sheet->IsSolid());
    const auto* code = std::ranges::find(kDirectionCodes, directions[index]);
    // The test of fits comes first, so the node is asked for more only if it is a plane or a
    // sheet. The first entity sets the fragment that the later ones must share.
    if (!fits || node->IsDeleted() || code == kDirectionCodes.end() ||
        (fragment && node->GetFragment() != fragment)) {
      return nullptr;
    }
    fragment = node->GetFragment();
    // Filled as the loop goes, so after a null result the list may be partial and must not be
    // used.
    limits.push_back({node, static_cast<int>(code - kDirectionCodes.begin())});
  }
  return KxIsA<RDxPart>(fragment->GetContainer()) ? fragment : nullptr;
}

// Within a transaction.
void SetLimits(RDxFeature& sculpt, const std::vector<Limit>& limits) {
  RDxFragment& fragment = *sculpt.GetFragment();
  std::vector<RDxFillDrainLimitEntity*> nodes;
  for (const Limit& limit : limits) {
    nodes.push_back(fragment.CreateHelper<RDxFillDrainLimitEntity>(limit.entity, limit.direction));
  }
  sculpt.SetState(RDxFillDrain::kLimits, fragment.CreateHelper<RDxFillDrainLimitEntitySet>(nodes));
}

HRESULT Create(const std::vector<RSeIDed*>& entities, const std::vector<LONG>& directions,
               bool primaryFlag, LONG operation, RDxBody* body, RDxFeature*& sculpt) {
  sculpt = nullptr;
  std::vector<Limit> limits;
  RDxFragment* fragment = ReadLimits(entities, directions, limits);
  KX_REQUIRE(fragment, E_INVALIDARG);
  KX_REQUIRE(!body || (!body->IsDeleted() && body->GetFragment() == fragment), E_INVALIDARG);
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Sculpt", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxFillDrain::kTemplate);
    SetLimits(*made, limits);
    // A cut adds no material, so the flag stays off even if the caller asks for it.
    made->SetValue(RDxFillDrain::kPrimaryFlag, primaryFlag && operation != kCutOperation);
    made->SetValue(RDxFillDrain::kAddsMaterial, operation != kCutOperation);
    RDxBody* const bodies[] = {body};
    // Without a body the operation gets an empty span, not a span that holds a null.
    return made->SetOperation(operation, body ? std::span(bodies) : std::span<RDxBody* const>());
  }));
  sculpt = made;
  return S_OK;
}

}  // namespace

HRESULT KxSculptEditor::AddSculpt(const std::vector<RSeIDed*>& limits,
                                  const std::vector<LONG>& directions, bool primaryFlag,
                                  RDxFeature*& sculpt) {
  return Create(limits, directions, primaryFlag, kJoinOperation, nullptr, sculpt);
}

HRESULT KxSculptEditor::AddSculptWithBody(const std::vector<RSeIDed*>& limits,
                                          const std::vector<LONG>& directions, LONG option,
                                          RDxBody* body, RDxFeature*& sculpt) {
  return Create(limits, directions, false, option, body, sculpt);
}

HRESULT KxSculptEditor::SetSculptSurfaces(RDxFeature& sculpt, const std::vector<RSeIDed*>& limits,
                                          const std::vector<LONG>& directions) {
  KX_REQUIRE(IsSculpt(sculpt), E_INVALIDARG);
  std::vector<Limit> read;
  // One comparison covers two refusals: unfit limits give null, and limits from elsewhere give
  // another fragment.
  KX_REQUIRE(ReadLimits(limits, directions, read) == sculpt.GetFragment(), E_INVALIDARG);
  return sculpt.Transact(kEditSculptName, [&] { SetLimits(sculpt, read); });
}

HRESULT KxSculptEditor::SetSculptPrimaryFlag(RDxFeature& sculpt, bool flag) {
  KX_REQUIRE(IsSculpt(sculpt), E_INVALIDARG);
  // The flag can be turned off on any sculpt. Turning it on needs one that adds material, and a
  // missing value counts as not adding.
  KX_REQUIRE(!flag || sculpt.GetValue(RDxFillDrain::kAddsMaterial).value_or(false), E_FAIL);
  return sculpt.Transact(kEditSculptName,
                         [&] { sculpt.SetValue(RDxFillDrain::kPrimaryFlag, flag); });
}

HRESULT KxSculptEditor::SetSculptOperation(RDxFeature& sculpt, LONG operation) {
  KX_REQUIRE(IsSculpt(sculpt), E_INVALIDARG);
  return sculpt.Transact(kEditSculptName, [&]() -> HRESULT {
    // Comes first because it can fail, and the values below must match an operation that was
    // accepted.
    KX_TRY(sculpt.SetOperation(operation));
    const bool addsMaterial = operation != kCutOperation;
    sculpt.SetValue(RDxFillDrain::kAddsMaterial, addsMaterial);
    if (!addsMaterial) {
      // A later change back from a cut does not restore the flag; it stays off until it is set
      // again.
      sculpt.SetValue(RDxFillDrain::kPrimaryFlag, false);
    }
    return S_OK;
  });
}
