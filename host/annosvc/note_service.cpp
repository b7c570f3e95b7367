/*
 * Makes, edits and reads the hole and thread notes of one document, and registers the service for
 * this when a part or assembly is seeded. Creating and editing share one path: Qualify checks the
 * anchor and finds the hole type, then Write fills the note inside a transaction. The smaller
 * setters read the note's state, change some fields and store it again, while Write builds that
 * state anew from the record. Calls that take a model object first check through Owns that it is a
 * live one of this document.
 */
#include "annosvc/note_service.h"

#include "annomodel/anchors.h"
#include "annosvc/anchor_nodes.h"
#include "annosvc/note_seed.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/placed/hole.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"

namespace note_service {

constexpr wchar_t kEditNote[] = L"Edit Hole Note";

class HoleNoteService final : public IKxHoleNoteService {
 public:
  explicit HoleNoteService(const KxDocumentContent& content)
      : database_(content.database), units_(content.unitManager), root_(content.root) {}

  HRESULT AddHoleNote(RDxComplexTemplate& component, const KxHoleNoteRecord& record,
                      DUx3DDimension*& note) override {
    // Cleared first and set only after the transaction succeeds, so a failed call leaves the
    // caller a null note.
    note = nullptr;
    KX_REQUIRE(Owns(component), KxFailGone(E_INVALIDARG));
    RDxFragment* fragment = component.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    int holeType = 0;
    // Done before the transaction, so an anchor without the wanted hole or thread is refused
    // before a note is created.
    KX_TRY(Qualify(*fragment, record, holeType));
    DUx3DDimension* made = nullptr;
    KX_TRY(component.Transact(L"Create Hole Note", [&] {
      if (record.threadNote) {
        made = fragment->Create<DUx3daThreadNote>();
        made->SetName(fragment->NextName(L"Thread Note"));
        made->SetStyle(DUxDimensionStyleOf(*fragment, L"ThreadNote"));
      } else {
        made = fragment->Create<DUx3daHoleNote>();
        made->SetName(fragment->NextName(L"Hole Note"));
        made->SetStyle(DUxDimensionStyleOf(*fragment, L"HoleNote"));
      }
      made->ShowInBrowser();
      return Write(*made, record, holeType);
    }));
    note = made;
    return S_OK;
  }

  HRESULT EditHoleNote(DUx3DDimension& note, const KxHoleNoteRecord& record) override {
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    // A record cannot turn one kind of note into the other. With threadNote false, a dimension of
    // some other kind passes the first test, as false equals false, so the second has to refuse
    // it.
    KX_REQUIRE(KxIsA<DUx3daThreadNote>(&note) == record.threadNote &&
                   (record.threadNote || KxIsA<DUx3daHoleNote>(&note)),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                L"a definition of the note's kind"));
    int holeType = 0;
    KX_TRY(Qualify(*note.GetFragment(), record, holeType));
    return note.Transact(kEditNote, [&] {
      // Write appends an anchor, so the old ones go first; otherwise an edit would add one more.
      KX_TRY(KxDeleteAnchors(note));
      return Write(note, record, holeType);
    });
  }

  HRESULT ApplyHoleNoteStyle(DUx3daHoleNote& note, const DUxHoleStyle& style,
                             const std::wstring& formatTemplate) override {
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    return note.Transact(kEditNote, [&] {
      // Starting from the note's own state keeps its hole type and leader point.
      DUxHoleNoteState state = note.GetHoleNoteState();
      state.style = style;
      state.formatTemplate = DUxPlainHoleFormat(formatTemplate);
      note.SetHoleNoteState(std::move(state));
      return S_OK;
    });
  }

  HRESULT SetUseCustomDesignation(DUx3daThreadNote& note, bool custom) override {
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    return note.Transact(kEditNote, [&] {
      DUxThreadNoteState state = note.GetThreadNoteState();
      state.useCustomDesignation = custom;
      note.SetThreadNoteState(state);
      return S_OK;
    });
  }

  HRESULT SetLeaderPoint(DUx3DDimension& note, const ZmGePoint3d& point) override {
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    return note.Transact(kEditNote, [&] {
      if (auto* hole = KxMetaCast<DUx3daHoleNote>(&note)) {
        DUxHoleNoteState state = hole->GetHoleNoteState();
        state.leaderPoint = point;
        hole->SetHoleNoteState(std::move(state));
        return S_OK;
      }
      auto* thread = KxMetaCast<DUx3daThreadNote>(&note);
      KX_REQUIRE(thread, KxFailGone(E_INVALIDARG));
      DUxThreadNoteState state = thread->GetThreadNoteState();
      state.leaderPoint = point;
      thread->SetThreadNoteState(state);
      return S_OK;
    });
  }

  HRESULT PrintNote(const DUx3DDimension& note, std::wstring& text) const override {
    KX_REQUIRE(Owns(note) && units_, KxFailGone(E_INVALIDARG));
    KX_TRY(RefuseUnwell(note));
    // An absent result is a failure, not an empty note, and leaves the caller's text unchanged.
    std::optional<std::wstring> printed = DUxPrintHoleNote(note, *units_);
    KX_REQUIRE(printed, E_FAIL);
    text = std::move(*printed);
    return S_OK;
  }

  HRESULT GetNoteFaces(const DUx3DDimension& note, std::vector<MIxFACE>& faces) const override {
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    KX_TRY(RefuseUnwell(note));
    faces = DUxHoleNoteFaces(note);
    // No faces counts as a failure, though the caller's list has already been overwritten with the
    // empty one.
    return faces.empty() ? E_FAIL : S_OK;
  }

 private:
  // What a note that was not computed would print is what its hole or thread was.
  static HRESULT RefuseUnwell(const DUx3DDimension& note) {
    return note.IsHealthy()
               ? S_OK
               : KxFailBecause(E_FAIL,
                               L"the note is not up to date with the hole or thread it prints");
  }

  // The type of the anchor's hole; E_FAIL for a hole note on no cut hole, or a thread note on no
  // thread.
  static HRESULT Qualify(const RDxFragment& fragment, const KxHoleNoteRecord& record,
                         int& holeType) {
    const DUxHoleNoteAnchor anchor = DUxQualifyHoleNoteAnchor(fragment, record.anchor.entity);
    KX_REQUIRE(record.threadNote ? anchor.thread != nullptr : anchor.hole != nullptr, E_FAIL);
    // A thread note needs no hole. Without one the type is 0, which Write does not use for thread
    // notes.
    holeType = anchor.hole ? DUxStyleHoleTypeOf(*anchor.hole) : 0;
    return S_OK;
  }

  // A note prints its hole or thread, so it stands on the feature that makes it: a thread that
  // a feature puts on a face is not among what the face's id follows.
  static void StandOnPrintedFeature(DUx3DDimension& note, const KxHoleNoteRecord& record) {
    const DUxHoleNoteAnchor on =
        DUxQualifyHoleNoteAnchor(*note.GetFragment(), record.anchor.entity);
    RDxNode* printed = record.threadNote ? on.thread : static_cast<RDxNode*>(on.hole);
    // Only features are exchanged; inputs of other kinds are left out of the list. They are
    // gathered first and replaced in one call, so the dependencies do not change while they are
    // walked.
    RDxNodes former;
    for (RDxNode* input : note.Dependencies()) {
      if (KxIsA<RDxFeature>(input)) {
        former.push_back(input);
      }
    }
    note.ReplaceDependencies(former, printed ? RDxNodes{printed} : RDxNodes{});
  }

  // Serves both a new note and one whose anchors were just deleted. Both callers run it in a
  // transaction after Qualify has accepted the anchor, and it returns early if the anchor's
  // dependencies cannot be made.
  static HRESULT Write(DUx3DDimension& note, const KxHoleNoteRecord& record, int holeType) {
    RDxFragment& fragment = *note.GetFragment();
    note.SetString(record.string);
    note.SetAnnotationPlane(
        fragment.CreateHelper<DUx3daOrientedPlaneConstraint>(record.plane, record.rotation));
    DUxDimState state = note.GetState();
    state.firstArrowType = record.arrowType;
    state.secondArrowType = record.arrowType;
    note.SetState(state);
    // Without a text position in the record, the text goes to the leader point.
    note.SetTextPosition(record.textPosition.value_or(record.leaderPoint));
    RDxNodes dependencies;
    KX_TRY(KxMakeAnchorDependencies(fragment, record.anchor, dependencies));
    auto* anchor = fragment.CreateHelper<DUx3daAnchorPoint>(record.anchor.point);
    anchor->SetDependencies(dependencies);
    note.AppendAnchor(anchor);
    StandOnPrintedFeature(note, record);
    if (auto* thread = KxMetaCast<DUx3daThreadNote>(&note)) {
      thread->SetThreadNoteState({record.useCustomDesignation, record.leaderPoint});
      return S_OK;
    }
    DUxHoleNoteState hole;
    hole.holeType = holeType;
    hole.style = record.style;
    // A note that leaves its default format prints what its text says, nothing for an empty
    // one, as the text put on a made note does.
    hole.formatTemplate = record.style.useDefaultFormat ? DUxDefaultHoleFormat(holeType)
                                                        : DUxPlainHoleFormat(record.formatTemplate);
    hole.leaderPoint = record.leaderPoint;
    // The cast holds because AddHoleNote makes, and EditHoleNote accepts, only the two note kinds,
    // and thread notes have returned above.
    static_cast<DUx3daHoleNote&>(note).SetHoleNoteState(std::move(hole));
    return S_OK;
  }

  bool Owns(const RSeIDed& object) const {
    return object.Database() == &database_ && !object.IsDeleted();
  }

  // These refer to the content's members instead of copying them, so a unit manager set later is
  // seen, and the content must outlive the service.
  const RSeDatabase& database_;
  RDxUnitManager* const& units_;
  RDxComplexTemplate* const& root_;
};

}  // namespace note_service

HRESULT KxSeedHoleNotes(KxDocumentType type, KxDocumentContent& content) {
  // Other document types get no note services, and that counts as success.
  if (type != KxDocumentType::kPart && type != KxDocumentType::kAssembly) {
    return S_OK;
  }
  content.database.Interfaces().Add<IKxHoleNoteService>(
      std::make_shared<note_service::HoleNoteService>(content));
  content.database.Interfaces().Add<IKxNoteTextService>(KxMakeNoteTextService());
  return S_OK;
}
