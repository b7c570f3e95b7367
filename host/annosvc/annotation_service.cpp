/*
 * Creates, edits and groups the annotations of one document, and seeds its drafting standard. A
 * request is checked first, for ownership and for the ranges its record must keep, and is then
 * carried out in a named transaction, mostly by the free Write functions, which replace anchors,
 * leaders and note symbols with new ones. A new annotation reaches the caller's out parameter only
 * after the transaction succeeds. GiveLanding must run after the leader is written, since it sets
 * the landing on the leader that it finds.
 */
#include "annosvc/annotation_service.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "annomodel/anchors.h"
#include "annosvc/anchor_nodes.h"
#include "annosvc/gdt_service.h"
#include "annosvc/seed.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "geomlib/matrix.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "paramcore/deletion.h"
#include "paramcore/fragment.h"

namespace {

constexpr wchar_t kEditAnnotation[] = L"Edit Annotation";
constexpr wchar_t kEditLeader[] = L"Edit Leader";
// Landings shorter than this, and points nearer than this, are taken as none and as one.
constexpr double kLandingTolerance = 1e-10;

// A helper that follows the face or edge, or else the work geometry itself; null for neither.
RDxNode* FollowGeometry(RDxFragment& fragment, const KxAssociatedGeometry& geometry) {
  // The entity wins when both are given, and the other geometry is then ignored.
  return geometry.entity ? KxFollowEntity(fragment, geometry.entity) : geometry.geometry;
}

// A plane of the fragment that lies and turns as this one does, or else a new one, taken from
// what the references name.
DUx3daOrientedPlaneConstraint* SharePlane(RDxFragment& fragment, const ZmGePlane& plane,
                                          double rotation,
                                          const KxPlaneReferences& references = {}) {
  // The rotation and the references are not compared: they serve only a plane that is made new. A
  // plane found here may carry other annotations, so a later change to it reaches them too.
  for (auto* existing : fragment.GetNodesOfKind<DUx3daOrientedPlaneConstraint>()) {
    const ZmGePlane& own = existing->GetPlane();
    // Coplanar planes can still face opposite ways or be turned within the plane, so the normal
    // and the x axis are compared as well.
    if (own.isCoplanarTo(plane) && own.normal().isEqualTo(plane.normal()) &&
        own.xAxis().isEqualTo(plane.xAxis())) {
      return existing;
    }
  }
  auto* made = fragment.CreateHelper<DUx3daOrientedPlaneConstraint>(plane, rotation);
  // Without references both calls get null, and the plane then follows nothing.
  made->SetRefPlane(FollowGeometry(fragment, references.planar));
  made->SetHorizontal(FollowGeometry(fragment, references.horizontal));
  return made;
}

// The symbol lets go of its associated geometry; the helpers that follow an entity go, with
// their ids.
HRESULT DeleteAssociatedGeometries(DUx3DSymbol& symbol) {
  RDxNodes doomed;
  for (RDxNode* geometry : symbol.GetAssociatedGeometries()) {
    // Work geometry adds nothing here, so the symbol lets go of it and it stays in the model.
    DUx3daAppendFollower(geometry, doomed);
  }
  // The list is emptied before the deletion, so the symbol does not name nodes that are gone.
  symbol.SetAssociatedGeometries({});
  return doomed.empty() ? S_OK : RDxDeletion(doomed).Run();
}

// The anchor replaces those of the annotation.
HRESULT WriteAnchor(DUx3DAnnotation& annotation, const KxAnchorRecord& record) {
  RDxFragment& fragment = *annotation.GetFragment();
  RDxNodes dependencies;
  // The new dependencies come before the old anchors are deleted, so an anchor that is refused
  // leaves the old ones in place.
  KX_TRY(KxMakeAnchorDependencies(fragment, record, dependencies));
  KX_TRY(KxDeleteAnchors(annotation));
  auto* anchor = fragment.CreateHelper<DUx3daAnchorPoint>(record.point);
  anchor->SetDependencies(dependencies);
  annotation.AppendAnchor(anchor);
  return S_OK;
}

// The faces, edges and vertices are followed through ids of their own; the work geometry must be
// of the symbol's part.
HRESULT WriteAssociatedGeometries(DUx3DSymbol& symbol,
                                  const std::vector<KxAssociatedGeometry>& geometries) {
  RDxFragment* fragment = symbol.GetFragment();
  // The old helpers go before the new geometry is checked, so this must run inside a transaction,
  // as its callers do.
  KX_TRY(DeleteAssociatedGeometries(symbol));
  std::vector<RDxNode*> kept;
  for (const KxAssociatedGeometry& geometry : geometries) {
    RDxNode* node = FollowGeometry(*fragment, geometry);
    KX_REQUIRE(node, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kGone));
    // A helper made for an entity is created in this fragment; the test matters for work geometry,
    // which the caller picks.
    KX_REQUIRE(node->GetFragment() == fragment,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
    // Collected apart from the symbol, which gets the list only when each geometry has passed.
    kept.push_back(node);
  }
  symbol.SetAssociatedGeometries(kept);
  return S_OK;
}

HRESULT WriteLeader(DUx3DSymbol& symbol, const std::vector<ZmGePoint3d>& points, int arrowType);

// Writes only the parts that the record gives, so an edit keeps the plane, anchor, faces, leader
// or position that it leaves out. The symbol state is the exception: it is replaced each time.
HRESULT WriteSurfaceTexture(DUx3daSurfTxtConstraint& symbol, const KxSurfaceTextureRecord& record) {
  if (record.plane) {
    // The plane comes before the position, because the position is converted with the symbol's
    // matrix.
    symbol.SetAnnotationPlane(
        SharePlane(*symbol.GetFragment(), *record.plane, record.rotation, record.planeReferences));
  }
  if (record.anchor) {
    KX_TRY(WriteAnchor(symbol, *record.anchor));
  }
  if (record.faces) {
    KX_TRY(WriteAssociatedGeometries(symbol, *record.faces));
  }
  if (record.leaderPoints) {
    KX_TRY(WriteLeader(symbol, *record.leaderPoints, record.arrowType));
  }
  if (record.position) {
    // The record gives the position in model space, while the origin is kept in the symbol's own
    // coordinates, so the inverse matrix takes it there.
    symbol.SetOrigin(symbol.GetSymbolMatrix().inverse() * *record.position);
  }
  symbol.SetSymbolState(record.state);
  return S_OK;
}

// The refusals below are said of the argument that the member is about, which gave the record.

// A leader is a line that the host draws, with an arrowhead of a code that it knows.
HRESULT CheckLeader(std::size_t points, int arrowType) {
  KX_REQUIRE(points >= 2, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                                           L"two leader points at least"));
  // Both ends of the range are allowed.
  KX_REQUIRE(arrowType >= kFirstLeaderArrowType && arrowType <= kLastLeaderArrowType,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  return S_OK;
}

// Run before the plane reaches SharePlane, which compares it with existing planes and takes it as
// it is. An infinite or NaN rotation is refused.
HRESULT CheckPlane(const ZmGePlane& plane, double rotation) {
  KX_REQUIRE(plane.isValid(),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"a plane"));
  KX_REQUIRE(std::isfinite(rotation),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
  return S_OK;
}

// A symbol's leader, when one is given, is a line that the host draws.
HRESULT CheckSurfaceTextureLeader(const KxSurfaceTextureRecord& record) {
  return record.leaderPoints ? CheckLeader(record.leaderPoints->size(), record.arrowType) : S_OK;
}

// Run before the transaction opens, so a bad record changes nothing. WriteLeaderNote relies on it
// when it takes the first leader point without looking at the count.
HRESULT CheckLeaderNoteRecord(const KxLeaderNoteRecord& record) {
  KX_TRY(CheckLeader(record.leaderPoints.size(), record.arrowType));
  return CheckPlane(record.plane, record.rotation);
}

// The symbol's leader is made anew: the old one goes with all its nodes.
HRESULT WriteLeader(DUx3DSymbol& symbol, const std::vector<ZmGePoint3d>& points, int arrowType) {
  // Gathers the nodes of all the symbol's leaders, then each tree, while the leaders can still be
  // reached through the symbol.
  RDxNodes doomed;
  for (int index = 0; index < symbol.GetNumLeaders(); ++index) {
    DUxLeaderNodeTree* leader = symbol.GetLeader(index);
    for (DUxLeaderNode* node : leader->GetNodes()) {
      doomed.push_back(node);
    }
    doomed.push_back(leader);
  }
  // After this the symbol no longer names the old leaders, and only the gathered list does.
  symbol.ReleaseLeaders();
  if (!doomed.empty()) {
    KX_TRY(RDxFragment::DeleteNodes(doomed));
  }
  DUxLeaderNodeTree* leader = DUxMakeLeader(*symbol.GetFragment(), points);
  // DUxMakeLeader gives null for fewer than two points. CheckLeader has the same limit, but this
  // function can also be reached from a note's symbol, so it keeps its own test.
  KX_REQUIRE(leader, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                                      L"two leader points at least"));
  leader->SetArrowType(arrowType);
  symbol.AddLeader(*leader);
  return S_OK;
}

// WriteWeldingSymbol reads the first leader point without a test, so this has to pass first.
HRESULT CheckWeldingSymbolRecord(const KxWeldingSymbolRecord& record) {
  KX_TRY(CheckLeader(record.leaderPoints.size(), record.arrowType));
  return CheckPlane(record.plane, record.rotation);
}

HRESULT WriteWeldingSymbol(DUx3daWeldingSymConstraint& symbol,
                           const KxWeldingSymbolRecord& record) {
  // The edit starts from no welds, so the records have to add each weld and select it before they
  // set its values: AddSubWeld 0, SubWeldIndex 0, then the keys.
  std::vector<DUxSubWeldState> welds;
  KX_TRY(DUxApplyWeldEdit(welds, record.welds));
  // Records that add nothing, or an empty list, would leave a symbol without a weld, which is
  // refused.
  KX_REQUIRE(!welds.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  symbol.SetSubWeldings(std::move(welds));
  KX_TRY(WriteAnchor(symbol, record.anchor));
  KX_TRY(WriteLeader(symbol, record.leaderPoints, record.arrowType));
  // Without a landing point of its own the symbol lands on the leader's root, the first point.
  symbol.SetLandingPoint(record.landingPoint.value_or(record.leaderPoints.front()));
  symbol.SetAnnotationPlane(SharePlane(*symbol.GetFragment(), record.plane, record.rotation));
  return S_OK;
}

// The note's leader is made anew: the old one goes with all its nodes.
HRESULT WriteLeaderNote(DUx3daLeaderTextConstraint& note, const KxLeaderNoteRecord& record) {
  RDxFragment& fragment = *note.GetFragment();
  // A note keeps its anchor and associated geometry when the record leaves them out. The leader,
  // text and plane have no such choice and are replaced each time.
  if (record.anchor) {
    KX_TRY(WriteAnchor(note, *record.anchor));
  }
  if (record.associated) {
    KX_TRY(WriteAssociatedGeometries(note, *record.associated));
  }
  KX_TRY(WriteLeader(note, record.leaderPoints, record.arrowType));
  // The first point exists because CheckLeaderNoteRecord asked for two before the transaction.
  note.SetLandingPoint(record.landingPoint.value_or(record.leaderPoints.front()));
  note.SetString(record.string);
  note.SetAnnotationPlane(SharePlane(fragment, record.plane, record.rotation));
  return S_OK;
}

// A new frame for a note's text, whose lines are written as those of every frame are.
HRESULT MakeNoteFrame(RDxFragment& fragment, const std::vector<DUx3daGDTLineData>& lines,
                      DUx3DSymbol*& made) {
  // Checked before the frame is made, so too many lines leave no node behind.
  KX_REQUIRE(
      lines.size() <= DUx3daGDTConstraint::kMaxLines,
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange,
                       L"up to " + std::to_wstring(DUx3daGDTConstraint::kMaxLines) + L" lines"));
  // The lines go through the same service that writes other frames, so its own checks apply here
  // too, and their refusal is passed on.
  auto* service = KxGetInterface<IKxGdtService>(&fragment);
  KX_REQUIRE(service, E_FAIL);
  UCx3daGDTUtil util;
  for (const DUx3daGDTLineData& data : lines) {
    // Each line becomes a row of its own, in the given order.
    util.AddDataRow(UCx3daGDTDataRow())->data = data;
  }
  auto* frame = fragment.Create<DUx3daGDTConstraint>();
  frame->SetName(fragment.NextName(L"Feature Control Frame"));
  // Marked before the data is applied, so the service meets the frame as part of a note.
  frame->SetUnderGeneralNote(true);
  KX_TRY(service->ApplyGdtData(*frame, util));
  // Set last, so the caller's pointer changes only when the whole frame is written.
  made = frame;
  return S_OK;
}

// A new symbol for a note's text, which has no plane, anchor or position of its own.
HRESULT MakeNoteSymbol(RDxFragment& fragment, const KxNoteSymbolRecord& record,
                       DUx3DSymbol*& made) {
  const KxSurfaceTextureRecord& texture = record.surfaceTexture;
  // The note carries plane, anchor, position and leader for its symbols, so a record that gives
  // one of them is refused before anything is made. This holds for frames as well, since it comes
  // before the branch.
  KX_REQUIRE(!texture.plane && !texture.anchor && !texture.position && !texture.leaderPoints,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                              L"a symbol without plane, anchor, position or leader"));
  if (record.IsFrame()) {
    return MakeNoteFrame(fragment, record.frameLines, made);
  }
  auto* symbol = fragment.Create<DUx3daSurfTxtConstraint>();
  symbol->SetName(fragment.NextName(L"Surface Texture Symbol"));
  symbol->SetUnderGeneralNote(true);
  // With the other parts refused above, this writes the state and, when given, the faces.
  KX_TRY(WriteSurfaceTexture(*symbol, texture));
  made = symbol;
  return S_OK;
}

// The symbols of the note's text, made anew; those it had go.
HRESULT WriteNoteSymbols(DUx3daGeneralNoteConstraint& note,
                         const std::vector<KxNoteSymbolRecord>& records) {
  RDxFragment& fragment = *note.GetFragment();
  RDxNodes doomed;
  for (DUx3DSymbol* old : note.GetSymbols()) {
    // The helpers that follow faces hang on the symbols, so they are deleted while the symbols
    // still name them.
    KX_TRY(DeleteAssociatedGeometries(*old));
    doomed.push_back(old);
  }
  // The note gives up its list before the deletion, so it never holds a deleted symbol.
  note.SetSymbols({});
  if (!doomed.empty()) {
    KX_TRY(RDxDeletion(doomed).Run());
  }
  std::vector<DUx3DSymbol*> symbols;
  for (const KxNoteSymbolRecord& record : records) {
    DUx3DSymbol* symbol = nullptr;
    KX_TRY(MakeNoteSymbol(fragment, record, symbol));
    symbols.push_back(symbol);
  }
  // The order of the records becomes the order of the symbols in the note.
  note.SetSymbols(symbols);
  return S_OK;
}

// One symbol of the note's text goes, with what only it uses.
HRESULT DeleteNoteSymbol(DUx3DSymbol& symbol) {
  // The caller takes the symbol off the note's list first; this function does not touch the note.
  KX_TRY(DeleteAssociatedGeometries(symbol));
  return RDxDeletion({&symbol}).Run();
}

HRESULT WriteGeneralNote(DUx3daGeneralNoteConstraint& note, const KxGeneralNoteRecord& record) {
  if (record.anchor) {
    KX_TRY(WriteAnchor(note, *record.anchor));
  }
  // An absent list keeps the present symbols, while an empty one removes them all.
  if (record.symbols) {
    KX_TRY(WriteNoteSymbols(note, *record.symbols));
  }
  // A record without a landing point leaves the note where it stands, and the origin below is then
  // computed from the old point.
  if (record.landingPoint) {
    note.SetLandingPoint(*record.landingPoint);
  }
  note.SetString(record.string);
  // A note stands either on a plane or in a quadrant of the screen: a given plane clears the
  // quadrant, and without one the quadrant is taken and the plane is removed.
  note.SetScreenQuadrant(record.plane ? DUx3daScreenQuadrant::kNone : record.quadrant);
  note.SetAnnotationPlane(record.plane ? SharePlane(*note.GetFragment(), *record.plane,
                                                    record.rotation, record.planeReferences)
                                       : nullptr);
  // A note stands where its text begins.
  note.SetOrigin(note.GetSymbolMatrix().inverse() * note.GetLandingPoint());
  return S_OK;
}

// The service of one document. Its methods refuse objects of another database and deleted ones,
// then change the model inside a transaction. The free Write functions open no transaction of
// their own, so they are called from within one here. The current standard is held by reference
// and tested again at each use.
class AnnotationService final : public IKxAnnotationService {
 public:
  explicit AnnotationService(RSeDatabase& database) : database_(database) {}

  HRESULT AddGeneralNote(RDxComplexTemplate& component, const KxGeneralNoteRecord& record,
                         DUx3daGeneralNoteConstraint*& note) override {
    // Cleared at once, so that a refusal cannot leave an old pointer with the caller.
    note = nullptr;
    KX_REQUIRE(Owns(component), KxFailGone(E_INVALIDARG));
    RDxFragment* fragment = component.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    // Held locally until the transaction has ended well; the caller does not see an annotation
    // whose writing failed.
    DUx3daGeneralNoteConstraint* made = nullptr;
    KX_TRY(component.Transact(L"Create General Note", [&] {
      made = fragment->Create<DUx3daGeneralNoteConstraint>();
      made->SetName(fragment->NextName(L"General Note"));
      made->ShowInBrowser();
      return WriteGeneralNote(*made, record);
    }));
    note = made;
    return S_OK;
  }

  HRESULT EditGeneralNote(DUx3daGeneralNoteConstraint& note,
                          const KxGeneralNoteRecord& record) override {
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    return note.Transact(kEditAnnotation, [&] { return WriteGeneralNote(note, record); });
  }

  HRESULT AddLeaderNote(RDxComplexTemplate& component, const KxLeaderNoteRecord& record,
                        DUx3daLeaderTextConstraint*& note) override {
    note = nullptr;
    KX_REQUIRE(Owns(component), KxFailGone(E_INVALIDARG));
    // The record is checked before the transaction, so a bad leader or plane makes no note.
    KX_TRY(CheckLeaderNoteRecord(record));
    RDxFragment* fragment = component.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    DUx3daLeaderTextConstraint* made = nullptr;
    KX_TRY(component.Transact(L"Create Leader Note", [&] {
      made = fragment->Create<DUx3daLeaderTextConstraint>();
      made->SetName(fragment->NextName(L"Leader Note"));
      made->ShowInBrowser();
      KX_TRY(WriteLeaderNote(*made, record));
      // Runs after the leader exists. The landing point is passed only as the record gives it:
      // with none, the landing gets its length and the root stays where it is.
      GiveLanding(*made, "LeaderText", record.landingPoint);
      return S_OK;
    }));
    note = made;
    return S_OK;
  }

  HRESULT EditLeaderNote(DUx3daLeaderTextConstraint& note,
                         const KxLeaderNoteRecord& record) override {
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    KX_TRY(CheckLeaderNoteRecord(record));
    return note.Transact(kEditAnnotation, [&] {
      KX_TRY(WriteLeaderNote(note, record));
      // WriteLeaderNote has made the leader anew, so its landing has to be given again on each
      // edit.
      GiveLanding(note, "LeaderText", record.landingPoint);
      return S_OK;
    });
  }

  // The position is an index in the note's present list, and -1 stands for the end. With three
  // symbols, 0 puts the new one first, and 3 and -1 both put it last.
  HRESULT InsertNoteSymbol(DUx3daGeneralNoteConstraint& note, const KxNoteSymbolRecord& record,
                           int position) override {
    std::vector<DUx3DSymbol*> symbols = note.GetSymbols();
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(position >= -1 && position <= static_cast<int>(symbols.size()),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange));
    return note.Transact(kEditAnnotation, [&] {
      DUx3DSymbol* symbol = nullptr;
      KX_TRY(MakeNoteSymbol(*note.GetFragment(), record, symbol));
      // The list is a copy, so the note changes only when SetSymbols hands it back with the new
      // symbol in place.
      symbols.insert(position < 0 ? symbols.end() : symbols.begin() + position, symbol);
      note.SetSymbols(symbols);
      return S_OK;
    });
  }

  HRESULT RemoveNoteSymbol(DUx3daGeneralNoteConstraint& note, DUx3DSymbol& symbol) override {
    std::vector<DUx3DSymbol*> symbols = note.GetSymbols();
    // Found by identity: the symbol has to be one of this note's own, not merely one like it.
    const auto found = std::ranges::find(symbols, &symbol);
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(found != symbols.end(),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                L"a symbol of the note's text"));
    symbols.erase(found);
    return note.Transact(kEditAnnotation, [&] {
      // The note gets the shorter list before the symbol is deleted, so it does not name a symbol
      // that is gone.
      note.SetSymbols(symbols);
      return DeleteNoteSymbol(symbol);
    });
  }

  HRESULT ReplaceNoteSymbol(DUx3daGeneralNoteConstraint& note, DUx3DSymbol& symbol,
                            const KxNoteSymbolRecord& record) override {
    std::vector<DUx3DSymbol*> symbols = note.GetSymbols();
    const auto found = std::ranges::find(symbols, &symbol);
    KX_REQUIRE(Owns(note), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(found != symbols.end(),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                L"a symbol of the note's text"));
    return note.Transact(kEditAnnotation, [&] {
      // The new symbol is written straight into the old one's slot of the copied list, which keeps
      // its place in the text. The old symbol stays reachable through the parameter.
      KX_TRY(MakeNoteSymbol(*note.GetFragment(), record, *found));
      note.SetSymbols(symbols);
      // Deleted last, when the note already names the new symbol; a record that is refused above
      // therefore never gets as far as the old one.
      return DeleteNoteSymbol(symbol);
    });
  }

  HRESULT AddWeldingSymbol(RDxComplexTemplate& component, const KxWeldingSymbolRecord& record,
                           DUx3daWeldingSymConstraint*& symbol) override {
    symbol = nullptr;
    KX_REQUIRE(Owns(component), KxFailGone(E_INVALIDARG));
    KX_TRY(CheckWeldingSymbolRecord(record));
    RDxFragment* fragment = component.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    DUx3daWeldingSymConstraint* made = nullptr;
    KX_TRY(component.Transact(L"Create Welding Symbol", [&] {
      made = fragment->Create<DUx3daWeldingSymConstraint>();
      made->SetName(fragment->NextName(L"Welding Symbol"));
      made->ShowInBrowser();
      KX_TRY(WriteWeldingSymbol(*made, record));
      // The kind is a key of the standard's defaults and must match one that SeedStandard sets; an
      // unknown kind would find no style and give a landing of length 0.
      GiveLanding(*made, "Weld", record.landingPoint);
      return S_OK;
    }));
    symbol = made;
    return S_OK;
  }

  // Applies the records to the welds that the symbol has, so deletions name their present
  // positions, while WriteWeldingSymbol begins with none.
  HRESULT EditWelds(DUx3daWeldingSymConstraint& symbol,
                    const std::vector<KxWeldEditRecord>& records) override {
    KX_REQUIRE(Owns(symbol), KxFailGone(E_INVALIDARG));
    return symbol.Transact(kEditAnnotation, [&] {
      // The edit runs on a copy, and the symbol gets it only when all records were accepted and at
      // least one weld is left.
      std::vector<DUxSubWeldState> welds = symbol.GetSubWeldings();
      KX_TRY(DUxApplyWeldEdit(welds, records));
      KX_REQUIRE(!welds.empty(),
                 KxFailBecause(E_INVALIDARG, L"a welding symbol keeps one weld at least"));
      symbol.SetSubWeldings(std::move(welds));
      return S_OK;
    });
  }

  // Makes a composite of the base and its children. The argument is the caller's own name for the
  // annotations, and a refusal is said of it.
  HRESULT AddCompositeAnnotation(DUx3DAnnotation& base,
                                 const std::vector<DUx3DAnnotation*>& children,
                                 const std::wstring& clientId, std::wstring_view argument,
                                 DUx3DCompositeAnnotation*& composite) override {
    composite = nullptr;
    // No composite exists yet, so null is passed, and an annotation that any composite holds is
    // refused.
    KX_TRY(CheckGrouping(nullptr, base, children, argument));
    RDxFragment* fragment = base.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    DUx3DCompositeAnnotation* made = nullptr;
    KX_TRY(base.Transact(L"Create Composite Annotation", [&] {
      made = fragment->Create<DUx3DCompositeAnnotation>();
      made->SetName(fragment->NextName(L"Composite Annotation"));
      made->SetClientID(clientId);
      made->Regroup(base, children);
      made->ShowInBrowser();
    }));
    composite = made;
    return S_OK;
  }

  HRESULT RegroupCompositeAnnotation(DUx3DCompositeAnnotation& composite, DUx3DAnnotation& base,
                                     const std::vector<DUx3DAnnotation*>& children,
                                     std::wstring_view argument) override {
    KX_REQUIRE(Owns(composite), KxFailGone(E_INVALIDARG));
    // Passing the composite lets its present members stay; those of another composite are still
    // refused.
    KX_TRY(CheckGrouping(&composite, base, children, argument));
    return composite.Transact(kEditAnnotation, [&] { composite.Regroup(base, children); });
  }

  HRESULT SetAnnotationPlane(DUx3DAnnotation& annotation, const ZmGePlane& plane,
                             double rotation) override {
    KX_REQUIRE(Owns(annotation), KxFailGone(E_INVALIDARG));
    KX_TRY(CheckPlane(plane, rotation));
    // An annotation without a plane, such as a general note that stands in a screen quadrant,
    // cannot be given one here.
    KX_REQUIRE(annotation.GetAnnotationPlane() && annotation.GetFragment(), E_FAIL);
    return annotation.Transact(kEditAnnotation, [&] {
      // The annotation moves to a shared or new plane; the old plane is not altered, since others
      // may stand on it.
      annotation.SetAnnotationPlane(SharePlane(*annotation.GetFragment(), plane, rotation));
    });
  }

  HRESULT SetString(DUx3DAnnotation& annotation, const DUx3daStringState& string) override {
    KX_REQUIRE(Owns(annotation), KxFailGone(E_INVALIDARG));
    return annotation.Transact(kEditAnnotation, [&] { annotation.SetString(string); });
  }

  // Turns the plane itself, so annotations that share it turn with it. The caller gives both the
  // turned plane and the geometry that its horizontal follows; the two are stored as given and not
  // compared with each other.
  HRESULT SetPlaneHorizontal(DUx3daOrientedPlaneConstraint& plane, const ZmGePlane& turned,
                             const KxAssociatedGeometry& horizontal) override {
    KX_REQUIRE(Owns(plane), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(
        turned.isValid() && turned.isCoplanarTo(plane.GetPlane()),
        KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"a line in the plane"));
    // An entity has to be an edge. Without one, the geometry must be given and belong to this
    // document.
    KX_REQUIRE(horizontal.entity ? horizontal.entity.Kind() == MIxKind::kEdge
                                 : horizontal.geometry && Owns(*horizontal.geometry),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                L"an edge or work geometry of the document"));
    return plane.Transact(kEditAnnotation, [&] {
      RDxNodes doomed;
      // The old follower is noted before SetHorizontal replaces it, because the plane is the only
      // way to it here. Work geometry adds nothing and stays.
      DUx3daAppendFollower(plane.GetHorizontal(), doomed);
      plane.SetHorizontal(FollowGeometry(*plane.GetFragment(), horizontal));
      plane.SetPlane(turned);
      // The rotation is counted from the horizontal, so a new horizontal starts again at 0 and
      // SetPlaneRotation goes on from there.
      plane.SetRotateHorizontal(0);
      return doomed.empty() ? S_OK : RDxDeletion(doomed).Run();
    });
  }

  // The rotation is absolute, not added to the present one, so asking twice for the same value
  // turns the plane once.
  HRESULT SetPlaneRotation(DUx3daOrientedPlaneConstraint& plane, double rotation) override {
    KX_REQUIRE(Owns(plane), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(std::isfinite(rotation),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
    const ZmGePlane& own = plane.GetPlane();
    // Only the difference is turned, as the plane already holds its present rotation: from 0.2 to
    // 0.5 it turns by 0.3 about its normal.
    const ZmGeMatrix3d turn = ZmGeMatrix3d::rotation(rotation - plane.GetRotateHorizontal(),
                                                     own.normal(), own.pointOnPlane());
    // The point on the plane is also the centre of the turn, so it stays, and only the axes
    // change.
    const ZmGePlane turned(own.pointOnPlane(), turn * own.xAxis(), turn * own.yAxis());
    return plane.Transact(kEditAnnotation, [&] {
      plane.SetPlane(turned);
      plane.SetRotateHorizontal(rotation);
    });
  }

  // Changes the label that the browser shows; an empty one is refused before the transaction.
  HRESULT RenameAnnotation(DUx3DAnnotation& annotation, const std::wstring& name) override {
    KX_REQUIRE(Owns(annotation), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
    return annotation.Transact(L"Rename", [&] { annotation.SetBrowserLabel(name); });
  }

  HRESULT SetInternalName(DUx3DAnnotation& annotation, const UTxGUID& id) override {
    KX_REQUIRE(Owns(annotation), KxFailGone(E_INVALIDARG));
    return annotation.Transact(kEditAnnotation, [&] { annotation.SetPersistentId(id); });
  }

  // Visibility is kept per occurrence path, so one annotation can be shown in one place and hidden
  // in another.
  HRESULT SetViewState(DUx3DAnnotation& annotation, const DUx3daOccurrencePath& path,
                       bool visible) override {
    KX_REQUIRE(Owns(annotation), KxFailGone(E_INVALIDARG));
    return annotation.Transact(L"Visibility", [&] { annotation.SetVisibleIn(path, visible); });
  }

  HRESULT ComputePointArrays(const DUx3DAnnotation& annotation,
                             std::vector<ZmGePoint3d>& leaderPoints,
                             std::vector<ZmGePoint3d>& anchorPoints) override {
    // Both lists are emptied first, so a refusal returns no points from an earlier call.
    leaderPoints.clear();
    anchorPoints.clear();
    KX_REQUIRE(annotation.Database() == &database_ && !annotation.IsDeleted(),
               KxFailGone(E_INVALIDARG));
    // Of the kinds that the host keeps, only symbols have leaders and anchors.
    const auto* symbol = KxMetaCast<DUx3DSymbol>(&annotation);
    KX_REQUIRE(symbol, E_FAIL);
    // Points of an annotation that was not computed would be those of the model as it was.
    if (!annotation.IsHealthy()) {
      return KxFailBecause(E_FAIL, L"the annotation is not up to date with what it stands on");
    }
    // Only the first leader is read, and a symbol without one gives no leader points. They come in
    // the order of the tree's list, which need not follow the parents once nodes have been
    // inserted.
    if (const DUxLeaderNodeTree* leader = symbol->GetLeader(0)) {
      for (const DUxLeaderNode* node : leader->GetNodes()) {
        leaderPoints.push_back(node->GetPosition());
      }
    }
    for (const DUx3daAnchorPoint* anchor : symbol->GetAnchors()) {
      anchorPoints.push_back(anchor->GetPoint());
    }
    return S_OK;
  }

  HRESULT MoveLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node,
                         const ZmGePoint3d& position) override {
    // The node has to belong to a leader of this very symbol; a node of another symbol is refused
    // as gone.
    KX_REQUIRE(IsLeaderNodeOf(symbol, node), KxFailGone(E_INVALIDARG));
    return symbol.Transact(kEditLeader, [&] { node.SetPosition(position); });
  }

  // Puts a new node between a node and its child: A to B becomes A to new to B. The child keeps
  // its own children and its kind, so a terminal node stays at the end.
  HRESULT InsertLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node, DUxLeaderNode& child,
                           const ZmGePoint3d& position, DUxLeaderNode*& inserted) override {
    inserted = nullptr;
    KX_REQUIRE(IsLeaderNodeOf(symbol, node), KxFailGone(E_INVALIDARG));
    // The two nodes must be directly joined. The refusal names the child, because that is the
    // argument at fault here.
    KX_REQUIRE(IsLeaderNodeOf(symbol, child) && child.GetParent() == &node,
               KxRefuseArgument(E_INVALIDARG, L"child", KxArgumentFault::kWrongKind,
                                L"a child of the node"));
    RDxFragment* fragment = symbol.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    DUxLeaderNode* made = nullptr;
    KX_TRY(symbol.Transact(kEditLeader, [&] {
      made = fragment->Create<DUxLeaderNode>();
      made->SetPosition(position);
      made->SetParent(&node);
      // The new node joins the tree of its parent; AddNode puts it at the end of the list, and its
      // place in the leader comes from the parent pointers alone.
      node.GetTree()->AddNode(*made);
      // Done last, so the child hangs on a node that is already in the tree.
      child.SetParent(made);
    }));
    inserted = made;
    return S_OK;
  }

  HRESULT DeleteLeaderNode(DUx3DSymbol& symbol, DUxLeaderNode& node, bool keepChildren) override {
    KX_REQUIRE(IsLeaderNodeOf(symbol, node), KxFailGone(E_INVALIDARG));
    // The root has no parent to hand its children to, and the leader starts from it, so it is
    // refused whether or not the children are kept.
    KX_REQUIRE(node.GetParent(),
               KxFailBecause(E_INVALIDARG, L"the root node of a leader cannot be deleted"));
    return symbol.Transact(kEditLeader, [&] {
      // TakeOut only unlinks the nodes and gathers them here; they are deleted together once the
      // tree is settled.
      RDxNodes deleted;
      TakeOut(node, keepChildren, deleted);
      return RDxFragment::DeleteNodes(deleted);
    });
  }

  HRESULT SetLeaderArrowType(DUx3DSymbol& symbol, int type) override {
    KX_REQUIRE(Owns(symbol), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(symbol.GetNumLeaders() > 0,
               KxFailBecause(E_INVALIDARG, L"the symbol has no leader"));
    KX_REQUIRE(type >= kFirstLeaderArrowType && type <= kLastLeaderArrowType,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
    return symbol.Transact(kEditLeader, [&] {
      // All the symbol's leaders get the same arrowhead.
      for (int index = 0; index < symbol.GetNumLeaders(); ++index) {
        symbol.GetLeader(index)->SetArrowType(type);
      }
    });
  }

  DUxSurfaceTextureStyleWrapper GetDefaultSurfaceTextureStyle() const override {
    const DUxStandardStyle* standard = GetCurrentStandard();
    // Without a usable standard the answer is standard 1 and no style. The style is also null when
    // the standard's entry is of another class.
    return {.draftingStandard = standard ? standard->StandardType() : 1,
            .style = standard ? KxMetaCast<DUxSurfaceTextureStyle>(
                                    standard->ObjectDefaultsEntry("SurfaceTexture"))
                              : nullptr};
  }

  HRESULT SetActiveStandard(int code) override {
    // The codes 1 to 13 are accepted, both ends included.
    KX_REQUIRE(code >= 1 && code <= 13,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
    DUxStandardStyle* standard = GetCurrentStandard();
    KX_REQUIRE(standard, E_FAIL);
    return database_.Transact(L"Drafting Standard", [&] { standard->SetStandardType(code); });
  }

  DUxStandardStyle* GetCurrentStandard() const override {
    DUxStandardStyle* standard = standard_.get();
    // The reference may outlive the standard's use, so a deleted one or one of another database
    // counts as none. Callers have to expect null.
    return standard && Owns(*standard) ? standard : nullptr;
  }

  // Changes only the string in the caller's hands, so no transaction is needed; the text reaches
  // an annotation when it is written.
  void ApplyTextStyle(DUx3daStringState& string, const DUxTextStyle& style) const override {
    string.font = style.GetFontName();
    string.fontSize = style.GetFontSize();
  }

  // Gives the document its drafting standard and the styles that it gives the kinds of
  // annotation; in the transaction that makes the document.
  void SeedStandard(RDxFragment& fragment) {
    auto* text = fragment.Create<DUxTextStyle>(L"Arial", kNoteTextSize);
    text->SetName(L"Note Text");
    // The dimension, weld and surface texture styles all share this one leader style, so a change
    // to its overshoot reaches all three. They also share the text style made above, so both have
    // to exist first.
    auto* leader = fragment.Create<DUxLeaderStyle>(kLandingOvershoot);
    leader->SetName(L"Leader");
    auto* dimension = fragment.Create<DUxDimensionStyle>(text, leader);
    dimension->SetName(L"Dimension");
    auto* weld = fragment.Create<DUxWeldStyle>(text, leader);
    weld->SetName(L"Weld");
    auto* surfaceTexture = fragment.Create<DUxSurfaceTextureStyle>(text, leader);
    surfaceTexture->SetName(L"Surface Texture");
    auto* standard = fragment.Create<DUxStandardStyle>(1);
    standard->SetName(L"Default Standard");
    // These names are the keys that GiveLanding and GetDefaultSurfaceTextureStyle look up. A
    // leader note takes the dimension style, which brings a leader style, while a general note has
    // only a text style.
    standard->SetObjectDefault("TextGeneralNote", text);
    standard->SetObjectDefault("LeaderText", dimension);
    standard->SetObjectDefault("Weld", weld);
    standard->SetObjectDefault("SurfaceTexture", surfaceTexture);
    // Set when the standard is complete; from here on GetCurrentStandard can find it.
    standard_ = standard;
  }

  HRESULT SetSymbolAnchor(DUx3DSymbol& symbol, const KxAnchorRecord& anchor) override {
    KX_REQUIRE(Owns(symbol), KxFailGone(E_INVALIDARG));
    return symbol.Transact(kEditAnnotation, [&] { return WriteAnchor(symbol, anchor); });
  }

  // The origin is in the symbol's own coordinates, not in model space. All three coordinates must
  // be finite.
  HRESULT SetSymbolOrigin(DUx3DSymbol& symbol, const ZmGePoint3d& origin) override {
    KX_REQUIRE(Owns(symbol), KxFailGone(E_INVALIDARG));
    KX_REQUIRE(std::isfinite(origin[0]) && std::isfinite(origin[1]) && std::isfinite(origin[2]),
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
    return symbol.Transact(kEditAnnotation, [&] {
      symbol.SetOrigin(origin);
      // A general note's text begins where it stands.
      if (KxIsA<DUx3daGeneralNoteConstraint>(&symbol)) {
        // The landing point is in model space, so the matrix takes the origin there. This is the
        // reverse of what WriteGeneralNote does and keeps the two points together.
        symbol.SetLandingPoint(symbol.GetSymbolMatrix() * origin);
      }
    });
  }

  HRESULT SetAssociatedGeometries(DUx3DSymbol* symbol,
                                  const std::vector<KxAssociatedGeometry>& geometries) override {
    // The symbol comes as a pointer, so null is refused here together with deleted and foreign
    // ones.
    KX_REQUIRE(symbol && Owns(*symbol), KxFailGone(E_INVALIDARG));
    return symbol->Transact(kEditAnnotation,
                            [&] { return WriteAssociatedGeometries(*symbol, geometries); });
  }

  HRESULT AddSurfaceTextureSymbol(RDxComplexTemplate& component,
                                  const KxSurfaceTextureRecord& record,
                                  DUx3daSurfTxtConstraint*& symbol) override {
    symbol = nullptr;
    KX_REQUIRE(Owns(component), KxFailGone(E_INVALIDARG));
    // The plane is optional in the record because an edit may leave it out, but a new symbol that
    // stands by itself must have one.
    KX_REQUIRE(record.plane, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                              L"a symbol on a plane"));
    KX_TRY(CheckPlane(*record.plane, record.rotation));
    KX_TRY(CheckSurfaceTextureLeader(record));
    RDxFragment* fragment = component.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    DUx3daSurfTxtConstraint* made = nullptr;
    KX_TRY(component.Transact(L"Create Surface Texture Symbol", [&] {
      made = fragment->Create<DUx3daSurfTxtConstraint>();
      made->SetName(fragment->NextName(L"Surface Texture Symbol"));
      made->ShowInBrowser();
      KX_TRY(WriteSurfaceTexture(*made, record));
      // The position counts as the landing's end only when the symbol has a leader. Without one
      // there is no root to move.
      GiveLanding(*made, "SurfaceTexture", record.leaderPoints ? record.position : std::nullopt);
      return S_OK;
    }));
    symbol = made;
    return S_OK;
  }

  HRESULT EditSurfaceTextureSymbol(DUx3daSurfTxtConstraint& symbol,
                                   const KxSurfaceTextureRecord& record) override {
    KX_REQUIRE(Owns(symbol), KxFailGone(E_INVALIDARG));
    // Checked only when given: an edit without a plane keeps the present one.
    if (record.plane) {
      KX_TRY(CheckPlane(*record.plane, record.rotation));
    }
    KX_TRY(CheckSurfaceTextureLeader(record));
    return symbol.Transact(kEditAnnotation, [&] {
      KX_TRY(WriteSurfaceTexture(symbol, record));
      // A leader that the edit keeps keeps its landing.
      if (record.leaderPoints) {
        GiveLanding(symbol, "SurfaceTexture", record.position);
      }
      return S_OK;
    });
  }

 private:
  // A leader made for a symbol of the kind has the landing that the kind's leader style gives:
  // as long as its overshoot, none without style. A symbol given the point where it stands
  // (`landing`) stands there at the end of its landing, so its leader's root moves back by it.
  void GiveLanding(DUx3DSymbol& symbol, std::string_view kind,
                   const std::optional<ZmGePoint3d>& landing = std::nullopt) const {
    const DUxStandardStyle* standard = GetCurrentStandard();
    const auto* style =
        standard ? KxMetaCast<DUxTextAndLeaderStyle>(standard->ObjectDefaultsEntry(kind)) : nullptr;
    const DUxLeaderStyle* leaderStyle = style ? style->GetLeaderStyle() : nullptr;
    const double length = leaderStyle ? leaderStyle->GetExtensionLineOvershoot() : 0.0;
    // The length is set before any root is moved, because the end point that StandAtLandingEnd
    // asks for depends on it.
    for (int index = 0; index < symbol.GetNumLeaders(); ++index) {
      DUxLeaderNodeTree* leader = symbol.GetLeader(index);
      // A leader that already has the length is not written again.
      if (leader->GetLandingLength() != length) {
        leader->SetLandingLength(length);
      }
    }
    DUxLeaderNodeTree* leader = symbol.GetNumLeaders() > 0 ? symbol.GetLeader(0) : nullptr;
    DUxLeaderNode* root = leader ? leader->GetRootNode() : nullptr;
    // The root moves only for a first leader that has a child to reach away from and a landing of
    // some length. At 1e-10 or less the root and the landing's end count as one point.
    if (landing && root && leader->GetNumNodes() > 1 && length > kLandingTolerance) {
      StandAtLandingEnd(symbol, *root, *landing);
    }
  }

  // Puts the root one landing to either side of the point, where the landing, which reaches away
  // from the root's first child, then ends at the point. Where neither side does (a child within
  // a landing of the point), the root stays at the point.
  static void StandAtLandingEnd(DUx3DSymbol& symbol, DUxLeaderNode& root,
                                const ZmGePoint3d& point) {
    const ZmGePoint3d start = root.GetPosition();
    ZmGePoint3d end;
    // Without an end point there is nothing to measure, and the root has not been moved yet.
    if (!symbol.GetLandingEndPoint(0, end)) {
      return;
    }
    // Taken once, at the root's first position; the loop overwrites the end point with each try.
    // The vector's sign depends on where the root stands to its child, which may change when the
    // root moves, so both signs are tried.
    const ZmGeVector3d landing = end - start;
    // Along one axis, with the point and root at 10, the child at 4 and a landing of 2: the end is
    // 12, the first try puts the root at 8, and the landing then ends at 10. With the child at 9,
    // the root at 8 lands at 6 and the root at 12 lands at 14, so neither side does.
    for (const ZmGePoint3d& candidate : {point - landing, point + landing}) {
      root.SetPosition(candidate);
      if (symbol.GetLandingEndPoint(0, end) && end.distanceTo(point) <= kLandingTolerance) {
        return;
      }
    }
    // Neither side fitted, and the last try has left the root displaced, so it goes back.
    root.SetPosition(start);
  }

  // Both objects must belong to this document, and the node's tree must be one of the symbol's
  // leaders, compared by identity. It guards the node edits, which would otherwise change a leader
  // under another symbol's transaction.
  bool IsLeaderNodeOf(const DUx3DSymbol& symbol, const DUxLeaderNode& node) const {
    if (!Owns(symbol) || !Owns(node)) {
      return false;
    }
    for (int index = 0; index < symbol.GetNumLeaders(); ++index) {
      if (symbol.GetLeader(index) == node.GetTree()) {
        return true;
      }
    }
    return false;
  }

  // Takes the node out of its leader, with its subtree or handing its children to its parent.
  static void TakeOut(DUxLeaderNode& node, bool keepChildren, RDxNodes& deleted) {
    // GetChildren returns a copy, so removing nodes from the tree does not upset the loop. For a
    // chain of root, a and b, taking out a hands b to the root when children are kept; otherwise b
    // is taken out first, then a.
    for (DUxLeaderNode* child : node.GetChildren()) {
      if (keepChildren) {
        child->SetParent(node.GetParent());
      } else {
        TakeOut(*child, false, deleted);
      }
    }
    // Comes after the children, which are found through the node's tree.
    node.GetTree()->RemoveNode(node);
    deleted.push_back(&node);
  }

  // Whether the annotations, each once, may stand in the composite (null for a new one).
  // S_OK when the base and children may be the composite's members; else why not, of the
  // argument that the caller names them by.
  HRESULT CheckGrouping(const DUx3DCompositeAnnotation* composite, DUx3DAnnotation& base,
                        const std::vector<DUx3DAnnotation*>& children,
                        std::wstring_view argument) const {
    // Holds the members accepted so far, the base among them, so a child that repeats the base is
    // refused like any other duplicate.
    std::vector<const DUx3DAnnotation*> seen;
    const auto refuse = [argument](KxArgumentFault fault, std::wstring_view detail = {}) {
      return KxRefuseArgument(E_INVALIDARG, argument, fault, detail);
    };
    const auto check = [&](const DUx3DAnnotation* member) {
      // Children come as pointers, so null is tested before anything is read from the member.
      KX_REQUIRE(member && !member->IsDeleted(), refuse(KxArgumentFault::kGone));
      // Belonging to the document is not enough: all members must share the base's fragment, since
      // that is where the composite is made.
      KX_REQUIRE(Owns(*member) && member->GetFragment() == base.GetFragment(),
                 refuse(KxArgumentFault::kOtherDocument));
      KX_REQUIRE(!KxIsA<DUx3DCompositeAnnotation>(member),
                 refuse(KxArgumentFault::kWrongKind, L"annotations that are no composite"));
      KX_REQUIRE(std::ranges::find(seen, member) == seen.end(),
                 refuse(KxArgumentFault::kWrongKind, L"each annotation once"));
      seen.push_back(member);
      // IsCompositeMember gives the composite that holds the member, or null, and not a plain yes
      // or no. A member of the composite being regrouped passes.
      const DUx3DAnnotation* holder = member->IsCompositeMember();
      KX_REQUIRE(!holder || holder == composite,
                 refuse(KxArgumentFault::kWrongKind, L"annotations that no other composite holds"));
      return S_OK;
    };
    // The base goes through the same test as the children, and goes first, so that it is on the
    // list before they are compared with it.
    KX_TRY(check(&base));
    for (const DUx3DAnnotation* child : children) {
      KX_TRY(check(child));
    }
    return S_OK;
  }

  // The test that the edits start from. It needs a live reference, so callers with a pointer test
  // for null first.
  bool Owns(const RSeIDed& object) const {
    return object.Database() == &database_ && !object.IsDeleted();
  }

  // The size of a note's text and how far a leader's landing reaches, in centimetres.
  static constexpr double kNoteTextSize = 0.35;
  static constexpr double kLandingOvershoot = 2.0;

  RSeDatabase& database_;
  // Empty until SeedStandard has run; read it through GetCurrentStandard, which also tests that
  // the standard is still usable.
  RSeRef<DUxStandardStyle> standard_;
};

}  // namespace

// Gives a new part or assembly its annotation service; for other kinds of document the content is
// left as it was and the result is still S_OK.
HRESULT KxSeedAnnotations(KxDocumentType type, KxDocumentContent& content) {
  if (type == KxDocumentType::kPart || type == KxDocumentType::kAssembly) {
    const auto service = std::make_shared<AnnotationService>(content.database);
    // Without a root fragment there is nowhere to put the styles: the service is still made, but
    // it has no standard, and leaders then get a landing of length 0.
    if (content.root && content.root->GetFragment()) {
      service->SeedStandard(*content.root->GetFragment());
    }
    content.annotationService = service;
  }
  return S_OK;
}
