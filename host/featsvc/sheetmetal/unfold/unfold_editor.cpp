/*
 * Makes and edits the features that flatten the bends of a sheet-metal part and those that fold
 * them back. Both kinds share one path, told apart by an UnfoldingKind: the values are checked,
 * the bends are chosen, and only then does a transaction open in which Define writes the states.
 * No link from a refold to an unfold is stored here; which bends a refold may take is worked out
 * on each call from the bend sets of the live features.
 */
#include "unfold_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "paramcore/fragment.h"
#include "sheetmodel/unfolding.h"
#include "sketchsvc/sketches/geometry_copier.h"

namespace {

// How an unfold differs from a refold.
struct UnfoldingKind {
  // Held by reference, so the template must outlive the kind. Redefine compares its guid with that
  // of the feature.
  const RDxTemplate& feature;
  // Names the transaction of a creation and is also what NextName gets for the new node.
  const wchar_t* name;
  bool refold;
};

constexpr UnfoldingKind kUnfoldKind = {MBxUnfold::kTemplate, L"Unfold", false};
constexpr UnfoldingKind kRefoldKind = {MBxRefold::kTemplate, L"Refold", true};

using Records = std::vector<MBxBendRecord*>;

// The bends that the live features of a template hold, but that of `except`.
Records HeldBends(const RDxFragment& part, const UTxGUID& kind, const RDxFeature* except) {
  // A bend held by two features is listed twice, which does no harm because Candidates only asks
  // whether it is there.
  Records held;
  for (const RDxFeature* feature : part.GetNodes().Items<RDxFeature>()) {
    if (feature->IsDeleted() || feature == except || feature->GetTemplateGUID() != kind) {
      continue;
    }
    if (const MBxBendSet* set = feature->GetState(MBxUnfoldingStates::kBends)) {
      const Records bends = set->GetBends();
      held.insert(held.end(), bends.begin(), bends.end());
    }
  }
  return held;
}

// What an unfold may flatten: any bend. What a refold may fold back: those flattened and not yet
// folded back by another refold.
Records Candidates(const RDxFragment& part, bool refold, const RDxFeature* except) {
  // With bends A, B and C, an unfold that holds A and B and a refold that holds A, a new refold
  // may take only B. When that refold is itself redefined it is passed as `except`, so A counts as
  // free again and both A and B may be chosen.
  Records candidates = MBxGetBendRecords(part);
  if (refold) {
    const Records flat = HeldBends(part, MBxUnfold::g_guid, except);
    const Records folded = HeldBends(part, MBxRefold::g_guid, except);
    std::erase_if(candidates, [&](const MBxBendRecord* bend) {
      return std::ranges::count(flat, bend) == 0 || std::ranges::count(folded, bend) != 0;
    });
  }
  return candidates;
}

// A bend keeps two lists of faces, and a face from either one picks it.
bool HasFace(const MBxAPIBend& bend, const MIxENTITY& face) {
  return std::ranges::count(bend.first, face) != 0 || std::ranges::count(bend.second, face) != 0;
}

HRESULT ChooseBends(const RDxFragment& part, const KxUnfoldingValues& values, bool refold,
                    const RDxFeature* except, Records& chosen) {
  // With allBends the faces in `values.bends` are not read, and the refusal of an empty choice
  // below does not apply.
  chosen = Candidates(part, refold, except);
  if (values.allBends) {
    return S_OK;
  }
  // A bend stays if at least one given face lies on it. A face that matches no candidate is passed
  // over so long as another does: one face of A and one flat face give just A, while the flat face
  // alone is refused.
  std::erase_if(chosen, [&](const MBxBendRecord* record) {
    const MBxAPIBend bend = MBxReadBend(*record);
    return std::ranges::none_of(values.bends,
                                [&](const MIxENTITY& face) { return HasFace(bend, face); });
  });
  KX_REQUIRE(!chosen.empty(),
             KxRefuseArgument(E_INVALIDARG, L"bends", KxArgumentFault::kWrongKind,
                              refold ? L"bends that an unfold flattened" : L"bends of the part"));
  return S_OK;
}

HRESULT CheckValues(const RDxFragment& part, const KxUnfoldingValues& values) {
  const RDxBody* body = values.stationaryFace.Body();
  KX_REQUIRE(
      values.stationaryFace.Kind() == MIxKind::kFace,
      KxRefuseArgument(E_INVALIDARG, L"stationaryFace", KxArgumentFault::kWrongKind, L"a face"));
  // This has to come before the fragment test, which reads through the body pointer.
  KX_REQUIRE(body && !body->IsDeleted(),
             KxRefuseArgument(E_INVALIDARG, L"stationaryFace", KxArgumentFault::kGone));
  KX_REQUIRE(body->GetFragment() == &part,
             KxRefuseArgument(E_INVALIDARG, L"stationaryFace", KxArgumentFault::kOtherDocument));
  // A null sketch is reported as gone, like a deleted one. An empty list passes.
  for (const RDxPlanarSketch* sketch : values.sketches) {
    KX_REQUIRE(sketch && !sketch->IsDeleted(),
               KxRefuseArgument(E_INVALIDARG, L"sketches", KxArgumentFault::kGone));
    KX_REQUIRE(sketch->GetFragment() == &part,
               KxRefuseArgument(E_INVALIDARG, L"sketches", KxArgumentFault::kOtherDocument));
  }
  return S_OK;
}

// Works from the sketch set still stored in the feature, so it must run before Define overwrites
// that set. A feature just created has none and nothing is dropped.
HRESULT DropCopies(RDxFeature& feature) {
  const auto* set = feature.GetState(MBxUnfoldingStates::kSketches);
  if (!set) {
    return S_OK;
  }
  for (const RDxPlanarSketch* sketch : set->GetSketches()) {
    if (MBxURCopySketchConstraint* constraint = MBxGetCopyConstraintOf(*sketch, feature)) {
      KX_TRY(constraint->Delete());
    }
  }
  return S_OK;
}

// A copy of each carried sketch, where the sketch stands: this host lays out no flattened sheet.
void CopySketches(RDxFragment& part, RDxFeature& feature,
                  const std::vector<RDxPlanarSketch*>& sketches) {
  for (RDxPlanarSketch* sketch : sketches) {
    RDxPlanarSketch* copy = RDxPlanarSketch::Create(part, sketch->GetTransform()->GetTransform());
    KxGeometryCopier(*copy).CopyAll(sketch->GetGeometries().Items());
    copy->SetName(part.NextName(L"Sketch"));
    copy->ShowInBrowser();
    // This ties the copy to its source and to the feature; DropCopies finds it again by the source
    // sketch and the feature.
    part.Create<MBxURCopySketchConstraint>(feature, *sketch, *copy);
  }
}

// Must run within a transaction, which both callers open. It serves new and existing features
// alike, so it replaces each state rather than adding to it.
HRESULT Define(RDxFragment& part, RDxFeature& feature, const KxUnfoldingValues& values,
               const Records& bends) {
  KX_TRY(DropCopies(feature));
  feature.SetState(MBxUnfoldingStates::kStationaryFace,
                   RDxGeometryOf<RDxFaceId, RDxFace>(part, values.stationaryFace));
  // The fixed place is given by a face here, so an edge stored earlier must not remain beside it.
  feature.ClearState(MBxUnfoldingStates::kStationaryEdge);
  feature.SetState(MBxUnfoldingStates::kBends, part.CreateHelper<MBxBendSet>(bends));
  feature.SetState(MBxUnfoldingStates::kSketches,
                   part.CreateHelper<MBxUnconsumedSketchXformStateSet>(values.sketches));
  CopySketches(part, feature, values.sketches);
  RDxBody* body = values.stationaryFace.Body();
  // The affected bodies are written only when they differ from the one body of the stationary
  // face.
  return feature.GetAffectedBodies() == RDxBodies{body} ? S_OK
                                                        : feature.SetAffectedBodies({&body, 1});
}

template <class Node>
HRESULT Create(RDxFragment& part, const UnfoldingKind& kind, const KxUnfoldingValues& values,
               Node*& made) {
  // The caller's pointer stays null on every failure and is set only once the transaction has
  // succeeded.
  made = nullptr;
  KX_TRY(CheckValues(part, values));
  Records bends;
  KX_TRY(ChooseBends(part, values, kind.refold, nullptr, bends));
  Node* node = nullptr;
  KX_TRY(part.GetContainer()->Transact(kind.name, [&]() -> HRESULT {
    node = part.Create<Node>();
    node->SetName(part.NextName(kind.name));
    node->ShowInBrowser();
    // Under its group, the feature stands after the bodies that it may touch.
    auto* feature = part.Create<RDxFeature>(kind.feature);
    node->SetFeature(*feature);
    return Define(part, *feature, values, bends);
  }));
  made = node;
  return S_OK;
}

HRESULT Redefine(RDxFragment& part, const UnfoldingKind& kind, RDxFeature& feature,
                 const KxUnfoldingValues& values) {
  // A refold handed to RedefineUnfold, or an unfold to RedefineRefold, stops here with E_FAIL.
  KX_REQUIRE(!feature.IsDeleted() && feature.GetTemplateGUID() == kind.feature.guid, E_FAIL);
  KX_TRY(CheckValues(part, values));
  Records bends;
  // The feature leaves itself out of the count, or a refold could not keep the bends it already
  // folds back.
  KX_TRY(ChooseBends(part, values, kind.refold, &feature, bends));
  return feature.Transact(kind.refold ? L"Edit Refold" : L"Edit Unfold",
                          [&] { return Define(part, feature, values, bends); });
}

}  // namespace

HRESULT KxUnfoldEditor::CreateUnfold(const KxUnfoldingValues& values, MBxUnBendFeature*& unfold) {
  return Create(part_, kUnfoldKind, values, unfold);
}

HRESULT KxUnfoldEditor::CreateRefold(const KxUnfoldingValues& values, MBxRefoldFeature*& refold) {
  return Create(part_, kRefoldKind, values, refold);
}

HRESULT KxUnfoldEditor::RedefineUnfold(RDxFeature& feature, const KxUnfoldingValues& values) {
  return Redefine(part_, kUnfoldKind, feature, values);
}

HRESULT KxUnfoldEditor::RedefineRefold(RDxFeature& feature, const KxUnfoldingValues& values) {
  return Redefine(part_, kRefoldKind, feature, values);
}
