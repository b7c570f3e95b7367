/*
 * Moves simplify settings between a caller's record and a simplify feature. Creating and editing
 * share one path: CheckRecord validates the whole record before a transaction opens, then Write
 * stores it inside the transaction. Reading goes the other way and fills the record from the
 * states of the feature. The record also carries the feature itself, which creation sets and
 * editing requires.
 */
#include "simplify_editor.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "apikit/property_of_argument.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"

namespace {

using Settings = RDxPartSimplifySettings;

constexpr wchar_t kEditName[] = L"Edit Simplify";

bool IsSimplify(const RDxFeature& feature) {
  return !feature.IsDeleted() && feature.GetTemplateGUID() == RDxSimplify::g_guid;
}

template <class Enum>
bool IsWithin(Enum value, Enum last) {
  // Both ends are included: the number of `last` passes and one above it does not. The test is on
  // numbers because an enum variable can hold a value that has no enumerator.
  return static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(last);
}

bool AreValid(const Settings::Values& values) {
  const auto isRemoval = [](Settings::EFeatureRemovalOption option) {
    return IsWithin(option, Settings::EFeatureRemovalOption::kAll);
  };
  return IsWithin(values.level, Settings::EEnvelopingLevel::kLevel6) &&
         IsWithin(values.type, Settings::EEnvelopingType::kType3) &&
         std::ranges::all_of(values.removals, isRemoval);
}

// E_INVALIDARG for a size below 0, which says which size it is (kSimplifyLimitNames).
HRESULT CheckLimits(const Settings::Values& values) {
  // The index selects both the length and its name, so kSimplifyLimitNames needs an entry for each
  // length, in the same order. Lengths {2, 0, -1} pass at 0 and 1 and are refused at 2 with the
  // name at 2; zero is allowed.
  for (std::size_t group = 0; group < values.lengths.size(); ++group) {
    KX_REQUIRE(values.lengths[group] >= 0,
               KxFailBecauseOf(E_INVALIDARG, kSimplifyLimitNames[group], L" is below 0"));
  }
  KX_REQUIRE(values.maxDiagonal >= 0,
             KxFailBecauseOf(E_INVALIDARG, kSimplifyDiagonalName, L" is below 0"));
  return S_OK;
}

bool AreBodiesOf(const RDxFragment& fragment, const RDxBodies& bodies) {
  // An empty list passes, so a record may leave out any of its body lists. A null body is refused
  // before it is dereferenced.
  return std::ranges::all_of(bodies, [&](const RDxBody* body) {
    return body && !body->IsDeleted() && body->GetFragment() == &fragment;
  });
}

// The part's fragment, once every input of the record is found to be of it.
HRESULT CheckRecord(const PMxPartSimplifyData& record, RDxFragment*& fragment) {
  // Null until the part is found. A later check can still fail after it is set, so callers go by
  // the HRESULT, not by the pointer.
  fragment = nullptr;
  RDxPart* part = record.GetContainingPart();
  KX_REQUIRE(part && !part->IsDeleted() && part->GetFragment(), E_INVALIDARG);
  fragment = part->GetFragment();
  KX_REQUIRE(AreValid(record.GetValues()), E_INVALIDARG);
  KX_TRY(CheckLimits(record.GetValues()));
  KX_REQUIRE(AreBodiesOf(*fragment, record.GetEnvelopeBodies()) &&
                 AreBodiesOf(*fragment, record.GetExcludedBodies()) &&
                 AreBodiesOf(*fragment, record.GetPreserveBodies()),
             E_INVALIDARG);
  for (const MIxFACE& face : record.GetPreserveFaces()) {
    // The body that the part finds for the face must be the face's own body, which rules out faces
    // of other parts. The null test comes first because the comparison calls into the face.
    KX_REQUIRE(face && part->GetBody(face) == face.Body(), E_INVALIDARG);
  }
  return S_OK;
}

// Within a transaction.
void Write(RDxFeature& simplify, const PMxPartSimplifyData& record) {
  RDxFragment& fragment = *simplify.GetFragment();
  const Settings* present = simplify.GetState(RDxSimplify::kSettings);
  // Settings that are equal to the stored ones keep their present helper; the four sets below are
  // replaced by new ones on each write.
  if (!present || present->GetValues() != record.GetValues()) {
    simplify.SetState(RDxSimplify::kSettings, fragment.CreateHelper<Settings>(record.GetValues()));
  }
  simplify.SetState(RDxSimplify::kExcludedBodies,
                    fragment.CreateHelper<RDxBodyStateSet>(record.GetExcludedBodies()));
  simplify.SetState(RDxSimplify::kEnvelopeBodies,
                    fragment.CreateHelper<RDxBodyStateSet>(record.GetEnvelopeBodies()));
  simplify.SetState(RDxSimplify::kPreservedFaces,
                    RDxFaceSet::Create(fragment, record.GetPreserveFaces()));
  simplify.SetState(RDxSimplify::kPreservedBodies,
                    fragment.CreateHelper<RDxBodyStateSet>(record.GetPreserveBodies()));
}

RDxBodies BodiesAt(const RDxFeature& simplify, RDxStateSlot<RDxBodyStateSet> slot) {
  // A slot that holds no set reads as an empty list.
  const RDxBodyStateSet* set = simplify.GetState(slot);
  return set ? set->GetBodies() : RDxBodies();
}

}  // namespace

HRESULT KxSimplifyEditor::CreateSimplifyFeature(PMxPartSimplifyData& record) {
  RDxFragment* fragment = nullptr;
  KX_TRY(CheckRecord(record, fragment));
  // Assigned inside the transaction and used only after KX_TRY has let success through.
  RDxFeature* made = nullptr;
  KX_TRY(fragment->GetContainer()->Transact(L"Simplify", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxSimplify::kTemplate);
    Write(*made, record);
    // The feature starts its body after Write, when its inputs are in place; a failure here is the
    // result of the transaction's body.
    return made->StartBody(true);
  }));
  // Set last, so a failed creation leaves the record's feature as it was.
  record.SetFeature(made);
  return S_OK;
}

HRESULT KxSimplifyEditor::EditSimplifyFeature(const PMxPartSimplifyData& record) {
  RDxFeature* simplify = record.GetFeature();
  KX_REQUIRE(simplify && IsSimplify(*simplify), E_INVALIDARG);
  RDxFragment* fragment = nullptr;
  KX_TRY(CheckRecord(record, fragment));
  // The record must still name the part that holds the feature; an edit cannot carry a
  // simplification over to another part.
  KX_REQUIRE(simplify->GetFragment() == fragment, E_INVALIDARG);
  return simplify->Transact(kEditName, [&] { Write(*simplify, record); });
}

HRESULT KxSimplifyEditor::ReadSimplifyFeatureData(RDxFeature& simplify,
                                                  PMxPartSimplifyData& record) {
  KX_REQUIRE(IsSimplify(simplify), E_INVALIDARG);
  const Settings* settings = simplify.GetState(RDxSimplify::kSettings);
  const RDxFaceSet* faces = simplify.GetState(RDxSimplify::kPreservedFaces);
  // Checked before the record is touched, so this failure leaves it unchanged. Missing body sets
  // are tolerated, unlike these two.
  KX_REQUIRE(settings && faces, E_FAIL);
  record.SetFeature(&simplify);
  record.SetValues(settings->GetValues());
  record.SetExcludedBodies(BodiesAt(simplify, RDxSimplify::kExcludedBodies));
  record.SetEnvelopeBodies(BodiesAt(simplify, RDxSimplify::kEnvelopeBodies));
  record.SetPreserveBodies(BodiesAt(simplify, RDxSimplify::kPreservedBodies));
  std::vector<MIxFACE> found;
  for (const MIxFACE& face : faces->GetFaces()) {
    // Entries without a face are dropped, so {A, null, B} reads back as {A, B}. CheckRecord would
    // refuse a null face if the record were later used for an edit.
    if (face) {
      found.push_back(face);
    }
  }
  record.SetPreserveFaces(std::move(found));
  return S_OK;
}
