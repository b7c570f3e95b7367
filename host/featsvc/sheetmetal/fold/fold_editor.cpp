/*
 * Creates folds on a line of a part and edits them afterwards. WriteFold writes a full set of
 * values and serves both creation and redefinition, while the single setters change one value;
 * WriteLine is shared by WriteFold and SetFoldLine. These writers open no transaction themselves:
 * CreateFold opens one on the part, and EditFold opens one on the fold after testing that it is a
 * live fold. Callers' type codes and the type numbers stored in the fold are translated through
 * the position in one table.
 */
#include "fold_editor.h"

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "paramcore/fragment.h"

namespace {

constexpr wchar_t kEditFoldName[] = L"Edit Fold";

// The position in this table is the number that the fold stores, so reordering the rows changes
// the meaning of stored folds: kSecondFoldType is stored as 1.
constexpr LONG kFoldTypeCodes[] = {kFirstFoldType, kSecondFoldType, kThirdFoldType};

bool IsFold(const RDxFeature& fold) {
  return !fold.IsDeleted() && fold.GetTemplateGUID() == MBxFold::g_guid;
}

// The part of a line that is there, or null.
RDxPart* PartOf(const RDxLine2* line) {
  return line && !line->IsDeleted() ? KxMetaCast<RDxPart>(line->GetFragment()->GetContainer())
                                    : nullptr;
}

// Within a transaction.
HRESULT WriteLine(RDxFeature& fold, RDxLine2& line) {
  RDxPart* part = PartOf(&line);
  // The line must lie in the fold's own fragment. PartOf has already turned a null or deleted line
  // into a null part.
  KX_REQUIRE(part && line.GetFragment() == fold.GetFragment(), E_INVALIDARG);
  // The fold bends the last sheet of the part that comes before it.
  std::vector<RDxBody*> bodies = part->GetSolidBodies();
  // The body that the fold itself started must not be picked as the sheet to bend. With solid
  // bodies A, B and the fold's own C, B is left as the last one.
  std::erase(bodies, fold.GetStartedBody());
  KX_REQUIRE(!bodies.empty(), E_INVALIDARG);
  fold.SetState(MBxFold::kLine, &line);
  // The span views the last element of the local vector, so it is good only for the length of this
  // call.
  return fold.SetAffectedBodies(std::span(&bodies.back(), 1));
}

// Within a transaction: every value of the fold, which the fold's own check then judges.
HRESULT WriteFold(RDxFeature& fold, const KxFoldValues& values) {
  const std::optional<int> foldType = KxFoldTypeOfCode(values.foldType);
  // The code, the line pointer and the style are tested ahead of the first write. A null style
  // passes and is stored as null; a deleted one is refused.
  KX_REQUIRE(foldType && values.line, E_INVALIDARG);
  KX_REQUIRE(!values.unfoldStyle || !values.unfoldStyle->IsDeleted(), E_INVALIDARG);
  KX_TRY(WriteLine(fold, *values.line));
  KX_TRY(fold.SetParameter(MBxFold::kAngle, values.angle.Input(), RDxUnitKind::kAngle));
  KX_TRY(KxNameTheProperty(
      fold.SetParameter(MBxFold::kBendRadius, values.bendRadius.Input(), RDxUnitKind::kLength),
      L"BendRadius"));
  fold.SetValue(MBxFold::kFoldType, *foldType);
  fold.SetValue(MBxFold::kFirstOption, values.firstOption);
  // The fold keeps the second option as its definition gives it; a made fold's definition reads
  // its negation.
  fold.SetValue(MBxFold::kSecondOption, values.secondOption);
  fold.SetState(MBxFold::kUnfoldStyle, values.unfoldStyle);
  KX_TRY(KxWriteBendOptions(fold, values.bendOptions));
  return fold.RefuseWhatMakesNothing();
}

// The edit may return an HRESULT or nothing; the callers below pass both kinds to Transact.
HRESULT EditFold(RDxFeature& fold, const auto& edit) {
  KX_REQUIRE(IsFold(fold), E_INVALIDARG);
  return fold.Transact(kEditFoldName, edit);
}

}  // namespace

// The result is the row's position, so kThirdFoldType gives 2; an unknown code gives no value,
// which callers turn into E_INVALIDARG.
std::optional<int> KxFoldTypeOfCode(LONG code) {
  for (int value = 0; value < static_cast<int>(std::size(kFoldTypeCodes)); ++value) {
    if (kFoldTypeCodes[value] == code) {
      return value;
    }
  }
  return std::nullopt;
}

// Inverse of KxFoldTypeOfCode. A number outside 0 to 2 gives 0 instead of reading past the table.
LONG KxCodeOfFoldType(int foldType) {
  return foldType >= 0 && foldType < static_cast<int>(std::size(kFoldTypeCodes))
             ? kFoldTypeCodes[foldType]
             : 0;
}

HRESULT KxFoldEditor::CreateFold(const KxFoldValues& values, RDxFeature*& fold) {
  fold = nullptr;
  RDxPart* part = PartOf(values.line);
  // This also covers a null or deleted line, so the dereference that follows depends on it.
  KX_REQUIRE(part, E_INVALIDARG);
  RDxFragment& fragment = *values.line->GetFragment();
  RDxFeature* made = nullptr;
  KX_TRY(part->Transact(L"Fold", [&]() -> HRESULT {
    made = fragment.Create<RDxFeature>(MBxFold::kTemplate);
    return WriteFold(*made, values);
  }));
  // Handed out only once the transaction has succeeded; on failure the caller keeps the null set
  // at the start.
  fold = made;
  return S_OK;
}

HRESULT KxFoldEditor::RedefineFold(RDxFeature& fold, const KxFoldValues& values) {
  return EditFold(fold, [&] { return WriteFold(fold, values); });
}

HRESULT KxFoldEditor::SetFoldLine(RDxFeature& fold, RDxLine2& line) {
  return EditFold(fold, [&] { return WriteLine(fold, line); });
}

HRESULT KxFoldEditor::SetFirstOption(RDxFeature& fold, bool option) {
  return EditFold(fold, [&] { fold.SetValue(MBxFold::kFirstOption, option); });
}

HRESULT KxFoldEditor::SetFoldType(RDxFeature& fold, LONG foldType) {
  const std::optional<int> value = KxFoldTypeOfCode(foldType);
  // The code is translated before EditFold, so an unknown one opens no transaction.
  KX_REQUIRE(value, E_INVALIDARG);
  return EditFold(fold, [&] { fold.SetValue(MBxFold::kFoldType, *value); });
}

HRESULT KxFoldEditor::SetUnfoldStyle(RDxFeature& fold, MBxSheetMetalUnfoldStyle* style) {
  KX_REQUIRE(!style || !style->IsDeleted(), E_INVALIDARG);
  return EditFold(fold, [&] { fold.SetState(MBxFold::kUnfoldStyle, style); });
}
