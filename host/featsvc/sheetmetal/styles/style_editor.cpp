/*
 * Manages the sheet-metal rule styles, unfold methods and materials of a part, and translates
 * between client codes and model values. Document styles and library styles live in the same
 * fragment and differ by the cached flag of their status: true for the document's, false for the
 * library's. Saving and updating copy values between two styles of the same kind and name. Rule
 * edits pass through EditRule and unfold edits through EditUnfold, which mark the style as edited;
 * EditRule also brings the part's parameters and the body thicknesses into line with the changed
 * style.
 */
#include "style_editor.h"

#include <algorithm>
#include <sstream>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "basekit/whole_file.h"
#include "dsgmodel/body.h"
#include "dsgmodel/features/sheetmetal/face.h"
#include "idl/features/sheetmetal/styles.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"
#include "sheetmodel/styles.h"

namespace {

// The row count is deduced from the array, so adding a row needs no other change. The table only
// points at the rows, which therefore must be arrays of static lifetime like those below.
template <std::size_t kCount>
constexpr KxStyleCodeTable TableOf(const KxStyleCodeRow (&rows)[kCount]) {
  return {rows, kCount};
}

// In this and the following arrays the client's code comes first and the model's value second.
constexpr KxStyleCodeRow kBendReliefRows[] = {
    {1, kTearBendReliefType}, {2, kStraightBendReliefType}, {3, kRoundBendReliefType}};
constexpr KxStyleCodeRow kTransitionRows[] = {{1, kNoBendTransition},
                                              {2, kIntersectionBendTransition},
                                              {3, kStraightLineBendTransition},
                                              {4, kArcBendTransition},
                                              {5, kTrimToBendTransition}};
// Several codes share one model value, and CodeOf returns the first match, so the order of rows is
// a rule here. Codes 1, 7 and 8 are all stored as no relief and read back as 1; 2 and 9 are both
// stored as square and read back as 2. Moving row 7 ahead of row 1 would change what clients read.
constexpr KxStyleCodeRow kTwoBendRows[] = {
    {1, kNoReliefTwoBendIntersection}, {7, kNoReliefTwoBendIntersection},
    {8, kNoReliefTwoBendIntersection}, {2, kSquareTwoBendIntersection},
    {9, kSquareTwoBendIntersection},   {3, kRoundTwoBendIntersection},
    {4, kTearTwoBendIntersection},     {5, kTrimToBendTwoBendIntersection},
    {6, kArcWeldTwoBendIntersection},  {10, kLinearWeldTwoBendIntersection}};
// Options are stored in the same choice slot as the two-bend type, so SetTwoBendOption looks their
// values up in kTwoBendRows too.
constexpr KxStyleCodeRow kTwoBendOptionRows[] = {{7, kTrimTwoBendOption},
                                                 {8, kNoTrimTwoBendOption},
                                                 {1, kPlainTwoBendOption},
                                                 {9, kSquareTrimTwoBendOption},
                                                 {2, kSquarePlainTwoBendOption}};
constexpr KxStyleCodeRow kThreeBendRows[] = {{1, kNoReliefThreeBendIntersection},
                                             {2, kRoundThreeBendIntersection},
                                             {3, kFullRoundThreeBendIntersection},
                                             {4, kTearThreeBendIntersection}};
constexpr KxStyleCodeRow kPunchRows[] = {{1, kFormedPunchRepresentation},
                                         {2, kSketchPunchRepresentation},
                                         {3, kFormedAndCenterMarkPunchRepresentation},
                                         {4, kCenterMarkPunchRepresentation}};
constexpr KxStyleCodeRow kBendAngleRows[] = {
    {0, kUnspecifiedBendAngle}, {1, kOuterBendAngle}, {2, kInnerBendAngle}};
constexpr KxStyleCodeRow kOperatorRows[] = {
    {0, kLessThanOperator}, {1, kLessOrEqualOperator}, {2, kEqualOperator}};
constexpr KxStyleCodeRow kEquationTypeRows[] = {{1, kBendAllowanceEquation},
                                                {2, kKFactorEquation},
                                                {3, kBendDeductionEquation},
                                                {4, kSetbackEquation}};
// These codes come from a scoped enumeration, which does not convert to LONG by itself.
constexpr KxStyleCodeRow kUnfoldTypeRows[] = {
    {static_cast<LONG>(MBxUnfoldStyleType::kLinear), kLinearUnfoldMethod},
    {static_cast<LONG>(MBxUnfoldStyleType::kBendTable), kBendTableUnfoldMethod},
    {static_cast<LONG>(MBxUnfoldStyleType::kCustomEquation), kCustomEquationUnfoldMethod}};

// KxRuleChoiceCodes indexes this array by the value of MBxRuleChoice, so the tables must stand in
// the order of that enumeration, and a new choice needs its table at the matching place.
constexpr KxStyleCodeTable kChoiceTables[kRuleChoiceCount] = {
    TableOf(kBendReliefRows), TableOf(kTransitionRows), TableOf(kTwoBendRows),
    TableOf(kThreeBendRows),  TableOf(kPunchRows),      TableOf(kBendAngleRows)};
constexpr KxStyleCodeTable kTwoBendOptionTable = TableOf(kTwoBendOptionRows);
constexpr KxStyleCodeTable kOperatorTable = TableOf(kOperatorRows);
constexpr KxStyleCodeTable kEquationTypeTable = TableOf(kEquationTypeRows);
constexpr KxStyleCodeTable kUnfoldTypeTable = TableOf(kUnfoldTypeRows);

constexpr wchar_t kBendTableHeader[] = L"bend table";

// Copies the style's status into the caller's object and returns its address, or null when the
// node is neither kind of style. Changing the copy does not touch the style; SetStatusOf has to
// write it back.
MBxStyleStatus* StatusOf(RDxNode& style, MBxStyleStatus& status) {
  if (const auto* rule = KxMetaCast<MBxSheetMetalRuleStyle>(&style)) {
    status = rule->GetStatus();
    return &status;
  }
  if (const auto* unfold = KxMetaCast<MBxSheetMetalUnfoldStyle>(&style)) {
    status = unfold->GetStatus();
    return &status;
  }
  return nullptr;
}

// A node of any other kind is left alone without an error.
void SetStatusOf(RDxNode& style, MBxStyleStatus status) {
  if (auto* rule = KxMetaCast<MBxSheetMetalRuleStyle>(&style)) {
    rule->SetStatus(std::move(status));
  } else if (auto* unfold = KxMetaCast<MBxSheetMetalUnfoldStyle>(&style)) {
    unfold->SetStatus(std::move(status));
  }
}

// A document style once edited differs from the library's of its name.
void MarkEdited(RDxNode& style) {
  MBxStyleStatus status;
  // Library styles are passed over, since the mark tells how a document style stands to the
  // library. The value 2 set here goes back to 0 when the style is saved or updated.
  if (StatusOf(style, status) && status.cached) {
    status.updateStatus = 2;
    SetStatusOf(style, std::move(status));
  }
}

bool IsCached(RDxNode& style) {
  MBxStyleStatus status;
  // False for a library style, and also for a node that is no style; callers that must tell these
  // apart test IsStyle first.
  return StatusOf(style, status) && status.cached;
}

// A new style of the kind of `source`, with its values, held by the document or the library.
RDxNode* MakeCopy(RDxFragment& part, RDxNode& source, const std::wstring& name, bool cached) {
  MBxStyleStatus status;
  // Starting from the source's status carries over fields that are not overwritten below, such as
  // the description.
  StatusOf(source, status);
  status.cached = cached;
  status.updateStatus = 0;
  status.internalName = name;
  // The copy refers to the same unfold style and material as the source; those are not duplicated.
  if (const auto* rule = KxMetaCast<MBxSheetMetalRuleStyle>(&source)) {
    auto* copy = part.Create<MBxSheetMetalRuleStyle>(
        name, rule->GetValues(), rule->GetSheetMetalUnfoldStyle(), rule->GetMaterialStyle());
    copy->SetStatus(std::move(status));
    return copy;
  }
  // The cast is not tested: the source must be one of the two kinds, which the callers establish
  // with IsStyle.
  const auto* unfold = KxMetaCast<MBxSheetMetalUnfoldStyle>(&source);
  auto* copy = part.Create<MBxSheetMetalUnfoldStyle>(name, unfold->GetType(), unfold->GetValues());
  copy->SetStatus(std::move(status));
  return copy;
}

// The values of `from` into `to`, of one kind.
void CopyValues(RDxNode& from, RDxNode& to) {
  // Both nodes must be of the same kind, because the casts of the target are not tested; FindTwin
  // returns only such pairs. The name and status of the target stay as they are, so callers set
  // the status themselves.
  if (const auto* rule = KxMetaCast<MBxSheetMetalRuleStyle>(&from)) {
    auto* target = KxMetaCast<MBxSheetMetalRuleStyle>(&to);
    target->SetValues(rule->GetValues());
    target->SetMaterialStyle(rule->GetMaterialStyle());
    target->SetSheetMetalUnfoldStyle(rule->GetSheetMetalUnfoldStyle());
    return;
  }
  const auto* unfold = KxMetaCast<MBxSheetMetalUnfoldStyle>(&from);
  KxMetaCast<MBxSheetMetalUnfoldStyle>(&to)->SetValues(unfold->GetValues());
}

bool IsStyle(const RDxNode& style) {
  return KxIsA<MBxSheetMetalRuleStyle>(&style) || KxIsA<MBxSheetMetalUnfoldStyle>(&style);
}

std::wstring Trimmed(const std::wstring& text) {
  // The carriage return is among the blanks, so lines of a file with CR LF endings compare equal
  // to plain ones: "bend table" followed by a carriage return still matches the header. Text of
  // blanks alone gives an empty string.
  const auto first = text.find_first_not_of(L" \t\r");
  if (first == std::wstring::npos) {
    return {};
  }
  return text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
}

// The host's bend-table format: a first line "bend table", then a row a line of thickness,
// angle in degrees and bend deduction, in centimetres; lines that start with # are notes.
bool IsBendTable(const std::wstring& text) {
  std::wistringstream lines(text);
  std::wstring line;
  // The header must be the very first line; neither a note nor an empty line may come before it.
  if (!std::getline(lines, line) || Trimmed(line) != kBendTableHeader) {
    return false;
  }
  int rows = 0;
  while (std::getline(lines, line)) {
    line = Trimmed(line);
    if (line.empty() || line.front() == L'#') {
      continue;
    }
    std::wistringstream row(line);
    double thickness = 0;
    double angle = 0;
    double deduction = 0;
    std::wstring rest;
    // The second extraction must fail: a fourth item on the line makes the row wrong. The row "0.1
    // 90 0.18" passes, "0.1 180 0.18" fails because the angle must be below 180, and "0.1 90"
    // fails for want of a deduction. The deduction may be any number, and one wrong row refuses
    // the whole text.
    if (!(row >> thickness >> angle >> deduction) || (row >> rest) || thickness <= 0 ||
        angle <= 0 || angle >= 180) {
      return false;
    }
    ++rows;
  }
  // A header without any row is no table.
  return rows > 0;
}

// Bend tables are a few rows; a larger file is none.
constexpr std::size_t kBendTableSizeLimit = 1 << 20;

// The text of a bend-table file, which is plain ASCII.
bool ReadText(const std::wstring& path, std::wstring& text) {
  std::string bytes;
  // The limit passed is 1 << 20, or 1,048,576 bytes.
  if (!KxReadWholeFile(path, kBendTableSizeLimit, bytes)) {
    return false;
  }
  text.clear();
  for (const char byte : bytes) {
    // Where char is signed, a byte such as 0xC3 is negative and would pass a plain comparison,
    // hence the cast. Refusing such bytes also lets WriteBendTable narrow the text again without
    // loss.
    if (static_cast<unsigned char>(byte) >= 0x80) {
      return false;
    }
    text.push_back(static_cast<wchar_t>(byte));
  }
  return true;
}

}  // namespace

// Returns the code of the first row with this value, or 0 if there is none. In the bend-angle and
// operator tables 0 is a code as well, so 0 alone does not prove a miss.
LONG KxStyleCodeTable::CodeOf(LONG model) const {
  for (std::size_t row = 0; row < count; ++row) {
    if (rows[row].model == model) {
      return rows[row].code;
    }
  }
  return 0;
}

// On an unknown code it returns false and leaves `model` untouched, so callers refuse the input
// rather than use the value.
bool KxStyleCodeTable::ModelOf(LONG code, LONG& model) const {
  for (std::size_t row = 0; row < count; ++row) {
    if (rows[row].code == code) {
      model = rows[row].model;
      return true;
    }
  }
  return false;
}

const KxStyleCodeTable& KxRuleChoiceCodes(MBxRuleChoice choice) {
  // The index is not checked; the choice must be one of those that have a table.
  return kChoiceTables[static_cast<int>(choice)];
}

const KxStyleCodeTable& KxTwoBendOptionCodes() {
  return kTwoBendOptionTable;
}

const KxStyleCodeTable& KxEquationOperatorCodes() {
  return kOperatorTable;
}

const KxStyleCodeTable& KxEquationTypeCodes() {
  return kEquationTypeTable;
}

const KxStyleCodeTable& KxUnfoldTypeCodes() {
  return kUnfoldTypeTable;
}

std::vector<MBxSheetMetalRuleStyle*> KxStyleEditor::GetRuleStyles(bool library) {
  std::vector<MBxSheetMetalRuleStyle*> styles;
  for (MBxSheetMetalRuleStyle* style : part_.GetNodes().Items<MBxSheetMetalRuleStyle>()) {
    // The comparison picks one side: with `library` true it keeps the styles whose cached flag is
    // false, with `library` false those whose flag is true.
    if (!style->IsDeleted() && style->GetStatus().cached != library) {
      styles.push_back(style);
    }
  }
  return styles;
}

std::vector<MBxSheetMetalUnfoldStyle*> KxStyleEditor::GetUnfoldStyles(bool library) {
  std::vector<MBxSheetMetalUnfoldStyle*> styles;
  for (MBxSheetMetalUnfoldStyle* style : part_.GetNodes().Items<MBxSheetMetalUnfoldStyle>()) {
    // The same choice of side as in GetRuleStyles.
    if (!style->IsDeleted() && style->GetStatus().cached != library) {
      styles.push_back(style);
    }
  }
  return styles;
}

// Materials are not split by document and library: all live ones of the part are listed.
std::vector<MBxMaterialStyle*> KxStyleEditor::GetMaterials() {
  std::vector<MBxMaterialStyle*> materials;
  for (MBxMaterialStyle* material : part_.GetNodes().Items<MBxMaterialStyle>()) {
    if (!material->IsDeleted()) {
      materials.push_back(material);
    }
  }
  return materials;
}

RDxNode* KxStyleEditor::FindTwin(const RDxNode& style) {
  // The cast serves IsCached, which takes a non-const node but only reads its status.
  auto& node = const_cast<RDxNode&>(style);
  if (!IsStyle(style) || style.IsDeleted()) {
    return nullptr;
  }
  // The style's own cached flag is passed as the side to search, which selects the opposite one: a
  // document style looks among the library's, a library style among the document's. The style
  // itself is therefore not in the list.
  const bool library = IsCached(node);
  if (KxIsA<MBxSheetMetalRuleStyle>(&style)) {
    for (MBxSheetMetalRuleStyle* other : GetRuleStyles(library)) {
      if (other->GetName() == style.GetName()) {
        return other;
      }
    }
    return nullptr;
  }
  for (MBxSheetMetalUnfoldStyle* other : GetUnfoldStyles(library)) {
    if (other->GetName() == style.GetName()) {
      return other;
    }
  }
  return nullptr;
}

bool KxStyleEditor::IsOfPart(const RDxNode& node) const {
  // Deletion is tested here too, so callers that use this need no test of their own for it.
  return !node.IsDeleted() && node.GetFragment() == &part_;
}

bool KxStyleEditor::IsNameTaken(const RDxNode& kind, const std::wstring& name, bool library) {
  // `kind` only chooses whether rule styles or unfold methods are searched; a rule style and an
  // unfold method may thus share a name.
  if (KxIsA<MBxSheetMetalRuleStyle>(&kind)) {
    for (const MBxSheetMetalRuleStyle* other : GetRuleStyles(library)) {
      if (other->GetName() == name) {
        return true;
      }
    }
    return false;
  }
  for (const MBxSheetMetalUnfoldStyle* other : GetUnfoldStyles(library)) {
    if (other->GetName() == name) {
      return true;
    }
  }
  return false;
}

HRESULT KxStyleEditor::FollowActiveStyle() {
  // Copies three lengths of the active rule style into the part's own parameters. Callers run it
  // inside their transaction and after the style or the settings have changed, because it reads
  // both afresh.
  MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(part_);
  KX_REQUIRE(settings, E_FAIL);
  const MBxSheetMetalRuleStyle* style = settings->GetSheetMetalRuleStyle();
  KX_REQUIRE(style, E_FAIL);
  // Pairs a parameter of the settings with the length of the style that it follows; a further
  // length that should follow needs only another entry in the list below.
  struct Follower {
    RDxStateSlot<RDxReal> slot;
    MBxRuleLength length;
  };
  for (const Follower& follower :
       {Follower{MBxUserSettingsAttribute::kThickness, MBxRuleLength::kThickness},
        Follower{MBxUserSettingsAttribute::kBendRadius, MBxRuleLength::kBendRadius},
        Follower{MBxUserSettingsAttribute::kTransitionRadius, MBxRuleLength::kTransitionRadius}}) {
    RDxReal* parameter = settings->GetState(follower.slot);
    // A missing parameter ends the call with an error after earlier ones may have been set, which
    // is why this belongs inside a transaction.
    KX_REQUIRE(parameter, E_FAIL);
    KX_TRY(RDxParamUtil::SetParameter(*parameter, style->GetLength(follower.length)));
  }
  return S_OK;
}

HRESULT KxStyleEditor::EditRule(MBxSheetMetalRuleStyle& style, const auto& edit) {
  return style.Transact(L"Edit Sheet Metal Style", [&]() -> HRESULT {
    // The edit runs first, since everything below reads the style's new values; if it fails, the
    // style is not marked and nothing follows.
    KX_TRY(edit());
    MarkEdited(style);
    const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(part_);
    // The part's parameters follow only the active style, so editing another one leaves them
    // alone.
    if (settings && settings->GetSheetMetalRuleStyle() == &style) {
      KX_TRY(FollowActiveStyle());
    }
    // Bodies with a style of their own have a separate thickness parameter, which
    // FollowActiveStyle does not reach. Each one that uses this style is set here, whether or not
    // the style is active.
    for (const MBxBodyStyle& entry :
         settings ? settings->GetBodyStyles() : std::vector<MBxBodyStyle>{}) {
      if (entry.style.get() == &style && entry.thickness.get()) {
        KX_TRY(RDxParamUtil::SetParameter(*entry.thickness.get(), style.GetThickness()));
      }
    }
    return S_OK;
  });
}

void KxStyleEditor::SetSheetOfBody(const RDxBody& body, RDxReal& thickness) {
  // Points every live plate whose output is this body at the given parameter. The plate refers to
  // the parameter, so a later change of its value needs no second call.
  for (MBxPlate* plate : part_.GetNodes().Items<MBxPlate>()) {
    if (!plate->IsDeleted() && plate->GetOutputBody() == &body) {
      plate->SetState(MBxPlate::kThickness, &thickness);
    }
  }
}

HRESULT KxStyleEditor::SetBodyStyle(const std::vector<RDxBody*>& bodies,
                                    MBxSheetMetalRuleStyle* style) {
  MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(part_);
  KX_REQUIRE(settings && !bodies.empty(), E_FAIL);
  // A null style is allowed and takes the bodies back to the active thickness. A given one must be
  // a live document style of this part.
  KX_REQUIRE(!style || (IsOfPart(*style) && style->GetStatus().cached), E_INVALIDARG);
  RDxReal* active = settings->GetState(MBxUserSettingsAttribute::kThickness);
  KX_REQUIRE(active, E_FAIL);
  return part_.GetContainer()->Transact(L"Body Style", [&]() -> HRESULT {
    // The list is rebuilt: entries of other bodies are kept, while those of the bodies named in
    // the call and those whose body is gone fall away. With entries for A and B, giving a style to
    // B and C yields A, B and C; giving null to B leaves A alone.
    std::vector<MBxBodyStyle> entries;
    for (const MBxBodyStyle& entry : settings->GetBodyStyles()) {
      if (entry.body.get() &&
          std::find(bodies.begin(), bodies.end(), entry.body.get()) == bodies.end()) {
        entries.push_back(entry);
      }
    }
    for (RDxBody* body : bodies) {
      KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
      // Without a style the plates share the part's own thickness parameter and the body gets no
      // entry.
      RDxReal* thickness = active;
      if (style) {
        // Each body receives a new parameter, even when several get the same style in one call;
        // the entry keeps it so that EditRule can find it later.
        KX_TRY(RDxParamUtil::MakeModelParameter(part_, style->GetThickness(), RDxUnitKind::kLength,
                                                thickness));
        entries.push_back({body, style, thickness});
      }
      SetSheetOfBody(*body, *thickness);
    }
    settings->SetBodyStyles(std::move(entries));
    return S_OK;
  });
}

HRESULT KxStyleEditor::EditUnfold(MBxSheetMetalUnfoldStyle& style, const auto& edit) {
  return style.Transact(L"Edit Unfold Method", [&]() -> HRESULT {
    // The edit works on a copy of the values, which is written back only if it succeeds; a refused
    // edit leaves the style unmarked and unchanged.
    MBxUnfoldStyleValues values = style.GetValues();
    KX_TRY(edit(values));
    style.SetValues(std::move(values));
    MarkEdited(style);
    return S_OK;
  });
}

HRESULT KxStyleEditor::Activate(MBxSheetMetalRuleStyle& style) {
  // Only a document style can be active; a library style has to be copied into the document first.
  KX_REQUIRE(!style.IsDeleted() && style.GetStatus().cached, E_FAIL);
  MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(part_);
  KX_REQUIRE(settings, E_FAIL);
  return style.Transact(L"Activate Sheet Metal Style", [&]() -> HRESULT {
    // The settings must name the style before FollowActiveStyle runs, as that reads the active
    // style from them. Activation is no edit, so the style is not marked.
    settings->SetSheetMetalRuleStyle(&style);
    return FollowActiveStyle();
  });
}

HRESULT KxStyleEditor::ActivateUnfoldStyle(MBxSheetMetalUnfoldStyle& style) {
  KX_REQUIRE(!style.IsDeleted() && style.GetStatus().cached, E_FAIL);
  MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(part_);
  KX_REQUIRE(settings, E_FAIL);
  // Unlike the activation of a rule style, no parameter of the part is set here.
  return style.Transact(L"Activate Unfold Method",
                        [&] { settings->SetSheetMetalUnfoldStyle(&style); });
}

HRESULT KxStyleEditor::DeleteStyle(RDxNode& style) {
  KX_REQUIRE(IsStyle(style) && !style.IsDeleted() && IsCached(style), E_FAIL);
  // A style that is still used stays; its users have to be moved to another one first.
  KX_REQUIRE(MBxStyleUseCount(style) == 0, E_FAIL);
  return style.Transact(L"Delete Style", [&] { return style.Delete(); });
}

HRESULT KxStyleEditor::SaveStyleToGlobal(RDxNode& style) {
  KX_REQUIRE(IsStyle(style) && !style.IsDeleted() && IsCached(style), E_FAIL);
  return style.Transact(L"Save Style", [&]() -> HRESULT {
    // The library's style of the same name is overwritten in place, so whatever refers to it keeps
    // its target. Only when there is none is a new library style made, with cached false.
    if (RDxNode* twin = FindTwin(style)) {
      CopyValues(style, *twin);
    } else {
      MakeCopy(part_, style, style.GetName(), false);
    }
    MBxStyleStatus status;
    // The status is read again, and only its update mark is reset, because the style now agrees
    // with the library's.
    StatusOf(style, status);
    status.updateStatus = 0;
    SetStatusOf(style, std::move(status));
    return S_OK;
  });
}

HRESULT KxStyleEditor::UpdateStyleFromGlobal(RDxNode& style) {
  KX_REQUIRE(IsStyle(style) && !style.IsDeleted() && IsCached(style), E_FAIL);
  // Without a library style of the same kind and name there is nothing to take the values from,
  // and the call fails before the transaction.
  RDxNode* twin = FindTwin(style);
  KX_REQUIRE(twin, E_FAIL);
  return style.Transact(L"Update Style", [&]() -> HRESULT {
    // The reverse direction of SaveStyleToGlobal: the library's values replace those of the
    // document's style.
    CopyValues(*twin, style);
    MBxStyleStatus status;
    StatusOf(style, status);
    status.updateStatus = 0;
    SetStatusOf(style, std::move(status));
    const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(part_);
    // The new values may include the lengths that the part's parameters follow, so an active style
    // has to pass them on.
    if (settings && settings->GetSheetMetalRuleStyle() == &style) {
      KX_TRY(FollowActiveStyle());
    }
    return S_OK;
  });
}

namespace {

// A name that another of the document's styles or unfold methods of the same kind holds.
HRESULT RefuseTakenName(const std::wstring& name) {
  return KxFailBecause(E_FAIL, L"\"" + name + L"\" is the name of another of its kind");
}

}  // namespace

HRESULT KxStyleEditor::CopyStyleToDocument(RDxNode& style, RDxNode*& copy) {
  copy = nullptr;
  // Only a library style is accepted; CopyStyle is the call that also duplicates a document style.
  KX_REQUIRE(IsStyle(style) && !style.IsDeleted() && !IsCached(style), E_FAIL);
  // Names are unique per kind among the document's styles, and the copy keeps its name, so a style
  // already copied once is refused.
  KX_REQUIRE(!IsNameTaken(style, style.GetName(), false), RefuseTakenName(style.GetName()));
  // The copy is marked cached, which is what makes it a document style; the library's own style
  // stays as it is.
  return style.Transact(L"Copy Style To Document",
                        [&] { copy = MakeCopy(part_, style, style.GetName(), true); });
}

HRESULT KxStyleEditor::CopyStyle(RDxNode& source, const std::wstring& name, RDxNode*& copy) {
  copy = nullptr;
  // A style of another document would bring along its unfold method and material.
  KX_REQUIRE(IsStyle(source),
             KxRefuseArgument(E_INVALIDARG, L"source", KxArgumentFault::kWrongKind, L"a style"));
  // This also refuses a deleted source, because IsOfPart tests for it.
  KX_REQUIRE(IsOfPart(source),
             KxRefuseArgument(E_INVALIDARG, L"source", KxArgumentFault::kOtherDocument));
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kEmpty));
  // The name is compared with the document's styles even when the source is a library style, since
  // the copy goes into the document.
  KX_REQUIRE(!IsNameTaken(source, name, false), RefuseTakenName(name));
  return source.Transact(L"Copy Style", [&] { copy = MakeCopy(part_, source, name, true); });
}

HRESULT KxStyleEditor::RenameStyle(RDxNode& style, const std::wstring& name) {
  KX_REQUIRE(IsStyle(style) && !style.IsDeleted() && IsCached(style), E_FAIL);
  // Runs against the document's styles of the same kind; a name held only by a library style is
  // free.
  KX_REQUIRE(!IsNameTaken(style, name, false), RefuseTakenName(name));
  return style.Transact(L"Rename Style", [&] {
    // FindTwin pairs styles by name, so after a rename the style belongs to the library style of
    // the new name, if there is one.
    style.SetName(name);
    MarkEdited(style);
  });
}

HRESULT KxStyleEditor::SetRuleLength(MBxSheetMetalRuleStyle& style, MBxRuleLength length,
                                     const std::wstring& text) {
  KX_REQUIRE(!text.empty(), E_INVALIDARG);
  // The text that it holds changes nothing, and is no edit of the style.
  KX_REQUIRE(style.GetValues().lengths[static_cast<int>(length)] != text, S_OK);
  return EditRule(style, [&]() -> HRESULT {
    MBxRuleStyleValues values = style.GetValues();
    values.lengths[static_cast<int>(length)] = text;
    style.SetValues(std::move(values));
    return S_OK;
  });
}

HRESULT KxStyleEditor::SetRuleChoice(MBxSheetMetalRuleStyle& style, MBxRuleChoice choice,
                                     LONG code) {
  LONG model = 0;
  // The code is translated before the transaction opens, so an unknown one leaves the style alone.
  KX_REQUIRE(KxRuleChoiceCodes(choice).ModelOf(code, model),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  // The model's value is stored, not the code. Codes that share a value are therefore not told
  // apart afterwards: a two-bend type set as 8 reads back as 1.
  return EditRule(style, [&]() -> HRESULT {
    MBxRuleStyleValues values = style.GetValues();
    values.choices[static_cast<int>(choice)] = model;
    style.SetValues(std::move(values));
    return S_OK;
  });
}

HRESULT KxStyleEditor::SetTwoBendOption(MBxSheetMetalRuleStyle& style, LONG code) {
  LONG model = 0;
  KX_REQUIRE(KxTwoBendOptionCodes().ModelOf(code, model),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  // Type and option share this one slot: the current value is read from it, and the option
  // overwrites it below.
  const auto slot = static_cast<int>(MBxRuleChoice::kTwoBendIntersectionType);
  // Both the stored value and the option's value are turned into type codes by the same table, and
  // so compared by the first row that each one matches.
  const LONG type = KxRuleChoiceCodes(MBxRuleChoice::kTwoBendIntersectionType)
                        .CodeOf(style.GetValues().choices[slot]);
  const LONG optionType = KxRuleChoiceCodes(MBxRuleChoice::kTwoBendIntersectionType).CodeOf(model);
  // An option belongs to the relief that it cuts: one without relief, or a square one.
  KX_REQUIRE(type == optionType, E_INVALIDARG);
  return EditRule(style, [&]() -> HRESULT {
    MBxRuleStyleValues values = style.GetValues();
    values.choices[slot] = model;
    style.SetValues(std::move(values));
    return S_OK;
  });
}

HRESULT KxStyleEditor::SetRuleUnfoldStyle(MBxSheetMetalRuleStyle& style,
                                          MBxSheetMetalUnfoldStyle* unfold) {
  // Null is allowed and takes the unfold style away from the rule.
  KX_REQUIRE(!unfold || IsOfPart(*unfold),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  // Only a document unfold method may be attached; one of the library must be copied first.
  KX_REQUIRE(!unfold || unfold->GetStatus().cached, E_INVALIDARG);
  return EditRule(style, [&]() -> HRESULT {
    style.SetSheetMetalUnfoldStyle(unfold);
    return S_OK;
  });
}

HRESULT KxStyleEditor::SetRuleMaterial(MBxSheetMetalRuleStyle& style, MBxMaterialStyle* material) {
  // Null takes the material away; a deleted material is refused like one from another document.
  KX_REQUIRE(!material || IsOfPart(*material),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  return EditRule(style, [&]() -> HRESULT {
    style.SetMaterialStyle(material);
    return S_OK;
  });
}

namespace {

// The flat pattern develops a bend by the K-factor's number, so a text that is none is refused.
HRESULT RequireKFactor(const std::wstring& text, std::wstring_view argument) {
  // Only whether the text can be read matters here; callers store the text itself, not the number.
  return MBxReadKFactor(text)
             ? S_OK
             : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kNotNumber, L"a K-factor");
}

}  // namespace

HRESULT KxStyleEditor::AddLinearUnfoldStyle(const std::wstring& name, const std::wstring& kFactor,
                                            MBxSheetMetalUnfoldStyle*& style) {
  style = nullptr;
  // All checks precede the transaction, so a refusal leaves `style` null and adds nothing to the
  // part.
  KX_REQUIRE(!name.empty() && !kFactor.empty(), E_INVALIDARG);
  KX_TRY(RequireKFactor(kFactor, L"kFactor"));
  MBxUnfoldStyleValues values;
  values.kFactor = kFactor;
  return part_.GetContainer()->Transact(L"Add Unfold Method", [&] {
    style = part_.Create<MBxSheetMetalUnfoldStyle>(name, MBxUnfoldStyleType::kLinear, values);
    // cached is true from the start, so the method belongs to the document and can be activated or
    // edited at once.
    style->SetStatus({.cached = true, .updateStatus = 0, .internalName = name, .description = {}});
  });
}

HRESULT KxStyleEditor::AddBendTableUnfoldStyle(const std::wstring& name, const std::wstring& path,
                                               MBxSheetMetalUnfoldStyle*& style) {
  style = nullptr;
  KX_REQUIRE(!name.empty() && !path.empty(), E_INVALIDARG);
  MBxUnfoldStyleValues values;
  // The file is read before it is judged, and both failures give the same refusal. The text is
  // kept in the style's values, so the file is not needed afterwards.
  KX_REQUIRE(ReadText(path, values.bendTable) && IsBendTable(values.bendTable),
             KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kWrongKind,
                              L"a file that holds a bend table"));
  // A bend-table method carries a K-factor as well, here 0.44 until SetKFactor replaces it.
  values.kFactor = L"0.44";
  // Angles start as outer ones; SetBendAngleType switches this flag for bend-table methods.
  values.outerAngle = true;
  return part_.GetContainer()->Transact(L"Add Unfold Method", [&] {
    style = part_.Create<MBxSheetMetalUnfoldStyle>(name, MBxUnfoldStyleType::kBendTable, values);
    style->SetStatus({.cached = true, .updateStatus = 0, .internalName = name, .description = {}});
  });
}

HRESULT KxStyleEditor::AddCustomEquationUnfoldStyle(const std::wstring& name,
                                                    MBxSheetMetalUnfoldStyle*& style) {
  style = nullptr;
  KX_REQUIRE(!name.empty(), E_INVALIDARG);
  MBxUnfoldStyleValues values;
  // The same starting K-factor as for bend tables; the equations are added one by one through
  // SetEquation.
  values.kFactor = L"0.44";
  return part_.GetContainer()->Transact(L"Add Unfold Method", [&] {
    style =
        part_.Create<MBxSheetMetalUnfoldStyle>(name, MBxUnfoldStyleType::kCustomEquation, values);
    style->SetStatus({.cached = true, .updateStatus = 0, .internalName = name, .description = {}});
  });
}

bool KxStyleEditor::WriteBendTable(const MBxSheetMetalUnfoldStyle& style,
                                   const std::wstring& path) {
  // Methods of the other types hold no table to write, so they give false without a file being
  // touched.
  if (style.IsDeleted() || style.GetType() != MBxUnfoldStyleType::kBendTable || path.empty()) {
    return false;
  }
  std::string text;
  for (const wchar_t letter : style.GetValues().bendTable) {
    // Each character is cut to one byte. Text that came in through ReadText is all below 0x80, so
    // it goes out as it came in.
    text.push_back(static_cast<char>(letter));
  }
  return SUCCEEDED(KxWriteWholeFile(path, text));
}

HRESULT KxStyleEditor::SetKFactor(MBxSheetMetalUnfoldStyle& style, const std::wstring& text) {
  KX_REQUIRE(!text.empty(), E_INVALIDARG);
  // The same test as in AddLinearUnfoldStyle, so an edit cannot bring in a text that creation
  // would have refused.
  KX_TRY(RequireKFactor(text, L"KFactor"));
  return EditUnfold(style, [&](MBxUnfoldStyleValues& values) -> HRESULT {
    values.kFactor = text;
    return S_OK;
  });
}

HRESULT KxStyleEditor::SetSplineFactor(MBxSheetMetalUnfoldStyle& style, const std::wstring& text) {
  // Only emptiness is tested; the text is stored as given, without being read as a number.
  KX_REQUIRE(!text.empty(), E_INVALIDARG);
  return EditUnfold(style, [&](MBxUnfoldStyleValues& values) -> HRESULT {
    values.splineFactor = text;
    return S_OK;
  });
}

HRESULT KxStyleEditor::SetBendAngleType(MBxSheetMetalUnfoldStyle& style, LONG code) {
  // The unspecified angle has a row in kBendAngleRows but is refused here, since the result is
  // stored as a flag with two states.
  KX_REQUIRE(code == kOuterBendAngle || code == kInnerBendAngle, E_INVALIDARG);
  const MBxUnfoldStyleType type = style.GetType();
  // A linear method has no angle flag that this call could set.
  KX_REQUIRE(type != MBxUnfoldStyleType::kLinear, E_FAIL);
  // Bend tables and custom equations keep separate flags, so the style's type decides which one is
  // written; true means the outer angle.
  return EditUnfold(style, [&](MBxUnfoldStyleValues& values) -> HRESULT {
    (type == MBxUnfoldStyleType::kCustomEquation ? values.customEquationOuterAngle
                                                 : values.outerAngle) = code == kOuterBendAngle;
    return S_OK;
  });
}

HRESULT KxStyleEditor::DeleteEquation(MBxSheetMetalUnfoldStyle& style, LONG place) {
  KX_REQUIRE(style.GetType() == MBxUnfoldStyleType::kCustomEquation, E_FAIL);
  // The place counts from zero. The sign is tested before the cast, because a negative number
  // would turn into a huge unsigned one.
  KX_REQUIRE(place >= 0 && static_cast<std::size_t>(place) < style.GetValues().equations.size(),
             E_INVALIDARG);
  return EditUnfold(style, [&](MBxUnfoldStyleValues& values) -> HRESULT {
    values.equations.erase(values.equations.begin() + place);
    return S_OK;
  });
}

HRESULT KxStyleEditor::SetEquation(MBxSheetMetalUnfoldStyle& style, bool replace, LONG place,
                                   LONG equationType, const KxBoundedEquation& equation) {
  KX_REQUIRE(style.GetType() == MBxUnfoldStyleType::kCustomEquation, E_FAIL);
  LONG type = 0;
  // A separate copy takes the translated operators, so the client's codes in `equation` are still
  // intact when they are looked up. The copy holds model values and is what goes into the style.
  MBxBoundedEquation stored = equation;
  KX_REQUIRE(KxEquationTypeCodes().ModelOf(equationType, type) &&
                 KxEquationOperatorCodes().ModelOf(equation.firstOperator, stored.firstOperator) &&
                 KxEquationOperatorCodes().ModelOf(equation.lastOperator, stored.lastOperator),
             E_INVALIDARG);
  // The operators and the equation type are already known to be valid here; an equation also needs
  // its text, its variable and both bounds.
  KX_REQUIRE(!equation.equation.empty() && !equation.firstNumber.empty() &&
                 !equation.variable.empty() && !equation.lastNumber.empty(),
             E_INVALIDARG);
  const auto count = static_cast<LONG>(style.GetValues().equations.size());
  // Replacing needs an existing place, while inserting goes after the given place and so also
  // accepts -1 for the front. With three equations, 2 appends at the end and -1 inserts at index
  // 0; with none, only -1 inserts and nothing can be replaced.
  KX_REQUIRE(replace ? place >= 0 && place < count : place >= -1 && place < count, E_INVALIDARG);
  return EditUnfold(style, [&](MBxUnfoldStyleValues& values) -> HRESULT {
    // The equation type belongs to the method as a whole, so setting one equation changes the type
    // for those already stored too.
    values.customEquationType = type;
    if (replace) {
      values.equations[place] = stored;
    } else {
      // One is added because insert places the new element before its position: place -1 gives
      // begin(), and the last place gives end().
      values.equations.insert(values.equations.begin() + place + 1, stored);
    }
    return S_OK;
  });
}
