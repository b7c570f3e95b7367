/*
 * Implements the definition of a feature control frame twice: over a made frame in the document
 * and as plain values in memory. The made kind looks its frame up on each access, reads the
 * frame's settings, and writes most of them through EditSettings and KxEditGdtData, while leader
 * points and associated geometry go through the annotation service. The in-memory kind keeps its
 * state in `values_` and in its rows and specifications, from which the builder later makes a
 * frame. CopyTo leads from either kind to an in-memory one. The two differ on purpose-bearing
 * points such as null or empty texts and a missing leader.
 */
#include "annotations/gdt/fcf/frame_definitions.h"

#include "annomodel/anchors.h"
#include "annomodel/leaders.h"
#include "annomodel/styles.h"
#include "annosvc/annotation_service.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/anchors.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/gdt/fcf/frame_rows.h"
#include "annotations/gdt/fcf/frames.h"
#include "annotations/gdt/fcf/specifications.h"
#include "annotations/leaders/leaders.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "core/arguments/collections.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "idl/enumerators.h"
#include "idl/geometry.h"
#include "idl/topology.h"
#include "platform/atl/com_bstr.h"

namespace {

// Handed out as the arrowhead type of a made frame that has no leader object.
constexpr LONG kLeaderWithoutArrowhead = 0x1190C;

// The between indicators that clients name, by the host's codes.
struct BetweenSymbol {
  LONG api;
  int code;
};
// Serves both directions below, so a new indicator needs one entry here, and one in BetweenCode of
// frame_builder.cpp.
constexpr BetweenSymbol kBetweenSymbols[] = {
    {kNoGdtSymbol, 0}, {kFromToGdtSymbol, 1}, {kBetweenGdtSymbol, 3}};

// A host code outside the table, such as 2, reads as no symbol rather than as an error.
LONG ToApiBetweenSymbol(int code) {
  for (const BetweenSymbol& symbol : kBetweenSymbols) {
    if (symbol.code == code) {
      return symbol.api;
    }
  }
  return kNoGdtSymbol;
}

// The opposite direction is strict: an unknown symbol is refused and `code` keeps its value.
HRESULT ToHostBetweenSymbol(LONG api, int& code) {
  for (const BetweenSymbol& symbol : kBetweenSymbols) {
    if (symbol.api == api) {
      code = symbol.code;
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

HRESULT ToApiProfile(int code, LeaderProfileEnum* result) {
  // The enum's three profiles follow one another, so code 2 becomes kNoLeaderProfile + 2; the
  // check keeps other codes from turning into values that the enum does not name.
  KX_REQUIRE(code >= 0 && code <= 2, E_FAIL);
  *result = static_cast<LeaderProfileEnum>(kNoLeaderProfile + code);
  return S_OK;
}

// A text as clients read it: null for none where `nullForNone`, else empty.
HRESULT HandOutText(const std::optional<std::wstring>& text, bool nullForNone, BSTR* result) {
  // With no text stored, `nullForNone` gives a null string and success, and otherwise an empty
  // allocated one. The caller owns the string and frees it.
  KX_CLEAR_OUT(result);
  if (!text && nullForNone) {
    return S_OK;
  }
  *result = SysAllocString(text ? text->c_str() : L"");
  // The text passed to the allocation is never null, so a null result can only mean that memory
  // ran out.
  return *result ? S_OK : E_OUTOFMEMORY;
}

// Returns a string and not an optional, so a text set on a made frame is stored as present; the
// setters that use this cannot bring back the state of having no text.
std::wstring TextOf(BSTR text) {
  return std::wstring(BstrView(text));
}

// The cast lets a code kept as a wider integer leave as the enum that the interface declares.
template <class Value, class Result>
HRESULT FrameValue(const Value& value, Result* result) {
  KX_CLEAR_OUT(result);
  *result = static_cast<Result>(value);
  return S_OK;
}

HRESULT ReadPoint(IDispatch* point, ZmGePoint3d& coordinates) {
  return KxReadTransient(point, coordinates, E_FAIL);
}

// The definition's values, read through its members in the order in which a copy reads them.
template <class Definition>
HRESULT ReadFrameValues(Definition& source, KxFrameDefinitionValues& values) {
  // Reads each text into a string that frees itself, so an early return on a failed read leaks
  // nothing.
  CComBSTR top;
  CComBSTR notes;
  CComBSTR between1;
  CComBSTR between2;
  KX_TRY(source.get_TopNotes(&top));
  KX_TRY(source.get_Notes(&notes));
  KX_TRY(source.get_BetweenText1(&between1));
  KX_TRY(source.get_BetweenText2(&between2));
  // Null becomes no text and an empty string a present one. A made frame's notes keep that
  // difference through get_Notes and get_TopNotes, but its between texts arrive as empty strings
  // when there are none, since those getters never hand out null for success.
  values.topNotes = top ? std::optional<std::wstring>(top.m_str) : std::nullopt;
  values.notes = notes ? std::optional<std::wstring>(notes.m_str) : std::nullopt;
  values.betweenText1 = between1 ? std::optional<std::wstring>(between1.m_str) : std::nullopt;
  values.betweenText2 = between2 ? std::optional<std::wstring>(between2.m_str) : std::nullopt;
  VARIANT_BOOL unrestricted = VARIANT_FALSE;
  VARIANT_BOOL quantity = VARIANT_FALSE;
  GdtSymbolEnum between = kNoGdtSymbol;
  LeaderProfileEnum profile = kNoLeaderProfile;
  VARIANT_BOOL overridden = VARIANT_FALSE;
  VARIANT_BOOL merge = VARIANT_FALSE;
  KX_TRY(source.get_Unrestricted(&unrestricted));
  KX_TRY(source.get_ShowAssociativeFacesQuantity(&quantity));
  KX_TRY(source.get_BetweenSymbol(&between));
  KX_TRY(source.get_LeaderProfile(&profile));
  KX_TRY(source.get_MergeSymbolOverridden(&overridden));
  KX_TRY(source.get_MergeSymbol(&merge));
  KX_TRY(source.get_GdtStateValue(&values.stateValue));
  // Arrowhead and leader root are not read here, because asking a made frame without a leader for
  // its root fails; CopyTo reads them when there is a leader.
  values.unrestricted = unrestricted != VARIANT_FALSE;
  values.showAssociativeFacesQuantity = quantity != VARIANT_FALSE;
  values.betweenSymbol = between;
  values.leaderProfile = profile;
  values.mergeSymbolOverridden = overridden != VARIANT_FALSE;
  values.mergeSymbol = merge != VARIANT_FALSE;
  return S_OK;
}

}  // namespace

// --- A made frame's definition

CKxModelFeatureControlFrameDefinitionBase::CKxModelFeatureControlFrameDefinitionBase(
    CKxModelFeatureControlFrame& frame)
    : CKxModelSymbolDefinitionBase(frame) {}

// Looks the frame up anew on each call instead of keeping a pointer. `frame` is null after a
// failure, also when the annotation is of another type.
HRESULT CKxModelFeatureControlFrameDefinitionBase::GetFrame(DUx3daGDTConstraint*& frame) {
  frame = nullptr;
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  frame = KxMetaCast<DUx3daGDTConstraint>(annotation);
  return frame ? S_OK : E_FAIL;
}

// Swallows the reason for a failure and returns null, so callers have to check the result and
// choose their own error.
DUx3DSymbol* CKxModelFeatureControlFrameDefinitionBase::GetInternalSymbol() {
  DUx3daGDTConstraint* frame = nullptr;
  return SUCCEEDED(GetFrame(frame)) ? frame : nullptr;
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::EditGdtData(const KxGdtDataChange& change) {
  return KxEditGdtData(Annotation(), change);
}

// The settings are lent by the frame, not copied. The getters here use them at once; do not hold
// the pointer across an edit.
HRESULT CKxModelFeatureControlFrameDefinitionBase::GetSettings(
    const DUx3daGDTFrameSettings*& settings) {
  settings = nullptr;
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame));
  settings = &frame->GetSettings();
  return S_OK;
}

// Narrows an edit of the whole GD&T data to its settings, so the setters built on this leave the
// lines alone. What `change` returns is passed on as the result of the edit step.
HRESULT CKxModelFeatureControlFrameDefinitionBase::EditSettings(
    const std::function<HRESULT(DUx3daGDTFrameSettings&)>& change) {
  return EditGdtData([&](UCx3daGDTUtil& data) { return change(data.settings); });
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::GetFlag(unsigned flag, VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  return KxGetFlag(settings->IsSymFlagOn(flag), result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::PutFlag(unsigned flag, VARIANT_BOOL on) {
  // The lambda holds `flag` and `on` by reference, as the other setters' lambdas do with their
  // arguments, so it is valid only until this call returns.
  return EditSettings([&](DUx3daGDTFrameSettings& settings) {
    settings.SetSymFlag(flag, on != VARIANT_FALSE);
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_Parent(ModelFeatureControlFrame** result) {
  KX_CLEAR_OUT(result);
  DUx3daGDTConstraint* frame = nullptr;
  // The frame itself is not used; the lookup makes the call fail when the annotation no longer
  // leads to a frame.
  KX_TRY(GetFrame(frame));
  return Annotation().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_Rows(ModelFeatureControlFrameRows** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(rows_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_Specifications(
    ModelFeatureControlFrameSpecifications** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(specifications_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

// Fills two lists in step: the same index in `faces` and `pathed` stands for the same face, once
// as the object for clients and once in the form that can be compared. Their order is that of the
// anchors.
HRESULT CKxModelFeatureControlFrameDefinitionBase::CollectAnchorFaces(
    std::vector<CComPtr<IUnknown>>& faces, std::vector<FBxPathedObject>& pathed) {
  faces.clear();
  pathed.clear();
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame));
  const std::vector<DUx3daAnchorPoint*> anchors = frame->GetAnchors();
  for (std::size_t index = 0; index < anchors.size(); ++index) {
    CComPtr<IKxComponentOccurrence> occurrence;
    CComPtr<IDispatch> geometry;
    CComVariant where;
    // A null anchor is passed over, but `index` still counts it, because the occurrence is looked
    // up by the anchor's position in the frame's full list.
    if (!anchors[index]) {
      continue;
    }
    // An anchor whose face cannot be found is left out, but not for want of memory.
    HRESULT found = Kx3daUtil::GetAnchorOccurrence(&Annotation(), index, &occurrence);
    if (SUCCEEDED(found)) {
      // Reached only with the occurrence in hand; otherwise `found` keeps the first failure for
      // the checks below.
      found =
          Kx3daUtil::GetAnchorGeometry(Factory(), occurrence, anchors[index], &geometry, &where);
    }
    KX_REQUIRE(found != E_OUTOFMEMORY, found);
    // Anchors on geometry other than a face are left out as well, without an error.
    if (FAILED(found) || !KxAnswers(geometry, IidOf<Face>())) {
      continue;
    }
    FBxPathedObject face;
    found = KxGetPathedObject(geometry, face);
    KX_REQUIRE(found != E_OUTOFMEMORY, found);
    // Two anchors on one face give one entry, so the lists can be shorter than the list of
    // anchors.
    if (FAILED(found) || std::ranges::any_of(pathed, [&](const FBxPathedObject& held) {
          return KxIsSamePathedObject(held, face);
        })) {
      continue;
    }
    pathed.push_back(face);
    faces.emplace_back(geometry);
  }
  return S_OK;
}

// The faces that the anchors lie on, then the associated geometries that are not among them;
// all over, every face of the first face's body.
HRESULT CKxModelFeatureControlFrameDefinitionBase::get_AssociatedGeometry(
    ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  std::vector<CComPtr<IUnknown>> objects;
  std::vector<FBxPathedObject> pathed;
  KX_TRY(CollectAnchorFaces(objects, pathed));
  LeaderProfileEnum profile = kNoLeaderProfile;
  KX_TRY(get_LeaderProfile(&profile));
  // An all-over frame with no face to start from falls through to the ordinary list below.
  if (profile == kAllOverLeaderProfile && !objects.empty()) {
    const CComQIPtr<Face> first(objects.front());
    CComPtr<SurfaceBody> body;
    CComPtr<Faces> all;
    LONG count = 0;
    KX_REQUIRE(first && SUCCEEDED(first->get_SurfaceBody(&body)) && body, E_FAIL);
    KX_REQUIRE(SUCCEEDED(body->get_Faces(&all)) && all && SUCCEEDED(all->get_Count(&count)),
               E_FAIL);
    // The body's faces include the first one already, so the anchors' faces are dropped to keep it
    // from appearing twice.
    objects.clear();
    for (LONG index = 1; index <= count; ++index) {
      CComPtr<Face> face;
      KX_REQUIRE(SUCCEEDED(all->get_Item(index, &face)) && face, E_FAIL);
      objects.emplace_back(face);
    }
    return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
  }
  CComPtr<ObjectCollection> associated;
  KX_TRY(get_AssociatedGeometries(&associated));
  std::vector<FBxPathedObject> others;
  KX_TRY(KxGetPathedObjectsOfCollection(associated, others));
  // Pairs each compared object with its item in the collection, which counts from 1.
  LONG index = 0;
  for (const FBxPathedObject& other : others) {
    // Counted before the duplicate check, so that skipped items still take a number. With A, B and
    // C associated and A an anchor's face, B is fetched as item 2.
    ++index;
    // Compared with the anchors' faces only; `pathed` does not grow here, so repeats among the
    // associated geometries themselves remain.
    if (std::ranges::any_of(pathed, [&](const FBxPathedObject& held) {
          return KxIsSamePathedObject(held, other);
        })) {
      continue;
    }
    CComPtr<IDispatch> item;
    KX_TRY(associated->get_Item(index, &item));
    objects.emplace_back(item);
  }
  return Factory()->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

// The list must start with the faces that the anchors lie on, in their order; what follows them
// becomes the associated geometries.
HRESULT CKxModelFeatureControlFrameDefinitionBase::put_AssociatedGeometry(
    ObjectCollection* geometry) {
  KX_REQUIRE(geometry,
             KxRefuseArgument(E_INVALIDARG, L"AssociatedGeometry", KxArgumentFault::kNotGiven));
  KX_REQUIRE(GetInternalSymbol(), E_FAIL);
  LeaderProfileEnum profile = kNoLeaderProfile;
  KX_TRY(get_LeaderProfile(&profile));
  // An all-over frame reads as all faces of a body, a list that does not start with the anchors'
  // faces and then the rest, so it cannot be set in that form.
  KX_REQUIRE(profile != kAllOverLeaderProfile, E_FAIL);
  std::vector<FBxPathedObject> given;
  KX_TRY(KxCollectionToPathedObjects(Factory(), geometry, given));
  KX_REQUIRE(!given.empty(), E_INVALIDARG);
  std::vector<CComPtr<IUnknown>> faces;
  std::vector<FBxPathedObject> anchored;
  KX_TRY(CollectAnchorFaces(faces, anchored));
  KX_REQUIRE(!anchored.empty(), E_FAIL);
  // Must come before the loop, which reads `given` up to the number of anchored faces.
  KX_REQUIRE(given.size() >= anchored.size(), E_INVALIDARG);
  // With anchors on F1 and F2, the list F1, F2, E is accepted and leaves E as associated geometry,
  // while F2, F1, E is refused. The anchors themselves are not changed here.
  for (std::size_t index = 0; index < anchored.size(); ++index) {
    KX_REQUIRE(KxIsSamePathedObject(given[index], anchored[index]), E_INVALIDARG);
  }
  // A list of just the anchors' faces leaves this empty, and the service is then given no
  // associated geometries at all.
  std::vector<KxAssociatedGeometry> rest;
  for (std::size_t index = anchored.size(); index < given.size(); ++index) {
    rest.push_back(Kx3daUtil::AssociatedGeometryOf(given[index]));
  }
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  return service->SetAssociatedGeometries(GetInternalSymbol(), rest);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_Unrestricted(VARIANT_BOOL* result) {
  return GetFlag(DUx3daGDTFrameSettings::kUnrestricted, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_Unrestricted(VARIANT_BOOL unrestricted) {
  return PutFlag(DUx3daGDTFrameSettings::kUnrestricted, unrestricted);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_TopNoteText(BSTR* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  // Reads the same text as get_TopNotes, but gives an empty string where that one gives null;
  // get_NoteText and get_Notes differ in the same way.
  return HandOutText(settings->topNotes, false, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_TopNoteText(BSTR text) {
  return EditSettings([&](DUx3daGDTFrameSettings& settings) {
    // put_TopNotes ends here too, so both names write the one text.
    settings.topNotes = TextOf(text);
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_NoteText(BSTR* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  return HandOutText(settings->notes, false, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_NoteText(BSTR text) {
  return EditSettings([&](DUx3daGDTFrameSettings& settings) {
    settings.notes = TextOf(text);
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_ShowAssociativeFacesQuantity(
    VARIANT_BOOL* result) {
  return GetFlag(DUx3daGDTFrameSettings::kShowFacesQuantity, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_ShowAssociativeFacesQuantity(
    VARIANT_BOOL show) {
  return PutFlag(DUx3daGDTFrameSettings::kShowFacesQuantity, show);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_BetweenText1(BSTR* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  // No getter hands out null for a missing between text of a made frame, so clients cannot tell a
  // missing one from an empty one.
  return HandOutText(settings->betweenText1, false, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_BetweenText1(BSTR text) {
  return EditSettings([&](DUx3daGDTFrameSettings& settings) {
    settings.betweenText1 = TextOf(text);
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_BetweenText2(BSTR* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  return HandOutText(settings->betweenText2, false, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_BetweenText2(BSTR text) {
  return EditSettings([&](DUx3daGDTFrameSettings& settings) {
    settings.betweenText2 = TextOf(text);
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_BetweenSymbol(GdtSymbolEnum* result) {
  KX_CLEAR_OUT(result);
  *result = kNoGdtSymbol;
  // The none symbol is already in place here, so a caller that reads the result after a failure
  // finds a named symbol.
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  return FrameValue(ToApiBetweenSymbol(settings->betweenSymbol), result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_BetweenSymbol(GdtSymbolEnum symbol) {
  int code = 0;
  // Translated before the edit begins, so an unknown symbol is refused without touching the frame.
  KX_TRY(ToHostBetweenSymbol(symbol, code));
  return EditSettings([&](DUx3daGDTFrameSettings& settings) {
    settings.betweenSymbol = code;
    return S_OK;
  });
}

// Reads the root node of the first leader. A frame without a leader is an error here, whereas an
// in-memory definition without a root point answers null and succeeds.
HRESULT CKxModelFeatureControlFrameDefinitionBase::get_LeaderRootPoint(::Point** result) {
  KX_CLEAR_OUT(result);
  const DUx3DSymbol* symbol = GetInternalSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  const DUxLeaderNodeTree* leader = symbol->GetLeader(0);
  const DUxLeaderNode* root = leader ? leader->GetRootNode() : nullptr;
  KX_REQUIRE(root, E_FAIL);
  return KxMakeTransient(Factory(), root->GetPosition(), result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_LeaderRootPoint(IDispatch* point) {
  // A made leader cannot be without a root, so null is refused; the in-memory setter takes null to
  // mean that the point is to be forgotten.
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"LeaderRootPoint", KxArgumentFault::kNotGiven));
  ZmGePoint3d coordinates;
  KX_TRY(ReadPoint(point, coordinates));
  DUx3DSymbol* symbol = GetInternalSymbol();
  KX_REQUIRE(symbol, E_FAIL);
  DUxLeaderNodeTree* leader = symbol->GetLeader(0);
  DUxLeaderNode* root = leader ? leader->GetRootNode() : nullptr;
  KX_REQUIRE(root, E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  // The root's position belongs to the leader's node and not to the frame's settings, so it is
  // moved through the annotation service rather than by EditSettings.
  return service->MoveLeaderNode(*symbol, *root, coordinates);
}

// A frame in a general note's text has no leader, and so no profile.
HRESULT CKxModelFeatureControlFrameDefinitionBase::get_AllAround(VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  LeaderProfileEnum profile = kNoLeaderProfile;
  KX_TRY(get_LeaderProfile(&profile));
  return KxGetFlag(profile == kAllAroundLeaderProfile, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_AllAround(VARIANT_BOOL allAround) {
  VARIANT_BOOL current = VARIANT_FALSE;
  KX_TRY(get_AllAround(&current));
  // Returning early matters for an all-over frame, which reads as not all around: setting false
  // leaves it all over, and setting true changes it to all around. It also spares an edit that
  // changes nothing.
  if ((current != VARIANT_FALSE) == (allAround != VARIANT_FALSE)) {
    return S_OK;
  }
  return EditSettings([&](DUx3daGDTFrameSettings& settings) {
    settings.profile = allAround != VARIANT_FALSE ? 1 : 0;
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_LeaderProfile(LeaderProfileEnum* result) {
  KX_CLEAR_OUT(result);
  *result = kNoLeaderProfile;
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame));
  // Checked before the leader, since a frame in a general note's text has none and must read as
  // having no profile. Elsewhere a missing leader is an error, which get_AllAround and
  // get_AssociatedGeometry pass on.
  if (frame->IsUnderGeneralNote()) {
    return S_OK;
  }
  KX_REQUIRE(frame->GetLeader(0), E_FAIL);
  return ToApiProfile(frame->GetSettings().profile, result);
}

// A made frame's profile is its leader's, which the frame's all-around flag edits.
HRESULT CKxModelFeatureControlFrameDefinitionBase::put_LeaderProfile(LeaderProfileEnum) {
  return KxFailBecause(E_FAIL,
                       L"a made frame's LeaderProfile is not edited here: AllAround sets "
                       L"its leader's profile");
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_Notes(BSTR* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  // Null tells a client that the frame has no notes; ReadFrameValues relies on this to keep them
  // absent in a copy.
  return HandOutText(settings->notes, true, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_Notes(BSTR notes) {
  return put_NoteText(notes);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_ArrowheadType(LONG* result) {
  KX_CLEAR_OUT(result);
  // A missing leader gives a code and success when read, but is an error in the setter below,
  // which has nothing to write to.
  const CComPtr<CKxModelLeader> leader = GetLeaderObject();
  if (!leader) {
    *result = kLeaderWithoutArrowhead;
    return S_OK;
  }
  return leader->get_ArrowheadType(result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_ArrowheadType(LONG type) {
  const CComPtr<CKxModelLeader> leader = GetLeaderObject();
  KX_REQUIRE(leader, E_FAIL);
  return leader->put_ArrowheadType(type);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::Copy(
    ModelFeatureControlFrameDefinition** result) {
  return KxCopyDefinition<CKxTransientModelFeatureControlFrameDefinition>(*this, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_TopNotes(BSTR* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  return HandOutText(settings->topNotes, true, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_TopNotes(BSTR notes) {
  return put_TopNoteText(notes);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_MergeSymbolOverridden(VARIANT_BOOL* result) {
  return GetFlag(DUx3daGDTFrameSettings::kMergeSymbolOverridden, result);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::put_MergeSymbolOverridden(
    VARIANT_BOOL overridden) {
  // Changes the override mark alone and leaves the merge symbol's value, so this is the way to
  // take the mark off again after put_MergeSymbol has set it.
  return PutFlag(DUx3daGDTFrameSettings::kMergeSymbolOverridden, overridden);
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_MergeSymbol(VARIANT_BOOL* result) {
  return GetFlag(DUx3daGDTFrameSettings::kMergeSymbol, result);
}

// Setting the merge symbol marks it as overridden, even to the value it has.
HRESULT CKxModelFeatureControlFrameDefinitionBase::put_MergeSymbol(VARIANT_BOOL merge) {
  return EditSettings([&](DUx3daGDTFrameSettings& settings) {
    settings.SetSymFlag(DUx3daGDTFrameSettings::kMergeSymbol, merge != VARIANT_FALSE);
    settings.SetSymFlag(DUx3daGDTFrameSettings::kMergeSymbolOverridden, true);
    return S_OK;
  });
}

HRESULT CKxModelFeatureControlFrameDefinitionBase::get_GdtStateValue(double* result) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTFrameSettings* settings = nullptr;
  KX_TRY(GetSettings(settings));
  return FrameValue(settings->stateValue, result);
}

// Fills an in-memory definition from the made frame: symbol values, rows, settings, then the
// leader. Specifications are not carried over, so a new copy is built from its rows. A failure on
// the way leaves `target` partly filled.
HRESULT CKxModelFeatureControlFrameDefinitionBase::CopyTo(
    CKxTransientModelFeatureControlFrameDefinition& target) {
  KX_TRY(CopySymbolTo(target));
  const CComPtr<CKxModelFeatureControlFrameRows> rows = rows_.GetOrCreate(*this);
  const CComPtr<CKxTransientModelFeatureControlFrameRows> targetRows = target.Rows();
  // A collection that could not be made comes back null, which is reported as lack of memory.
  KX_REQUIRE(rows && targetRows, E_OUTOFMEMORY);
  KX_TRY(rows->CopyToTransient(*targetRows));
  // A reference into the target, so what is read below lands there directly.
  KxFrameDefinitionValues& values = target.Values();
  KX_TRY(ReadFrameValues(*this, values));
  // The live frame's state value is its own; a copy starts afresh.
  values.stateValue = 0;
  // Without a leader the target keeps its own arrowhead type and root point; asking for the root
  // would fail the whole copy.
  if (GetLeaderObject()) {
    KX_TRY(get_ArrowheadType(&values.arrowheadType));
    CComPtr<Point> root;
    KX_TRY(get_LeaderRootPoint(&root));
    ZmGePoint3d point;
    KX_TRY(ReadPoint(root, point));
    values.leaderRootPoint = point;
  }
  return S_OK;
}

// --- A frame in memory

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_Parent(
    ModelFeatureControlFrame** result) {
  // There is no frame yet to be the parent, so null is a successful answer.
  KX_CLEAR_OUT(result);
  return S_OK;
}

// Returns the concrete class, which CopyTo of both kinds needs for copying; get_Rows hands the
// same collection to clients. Null when it cannot be made.
CComPtr<CKxTransientModelFeatureControlFrameRows>
CKxTransientModelFeatureControlFrameDefinitionBase::Rows() {
  return rows_.GetOrCreate(*this);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_Rows(
    ModelFeatureControlFrameRows** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Rows(), KX_IID_AND_OUT(result));
}

// The builder takes its lines from this collection as soon as it has one item, and the rows are
// then not read.
CComPtr<CKxTransientModelFeatureControlFrameSpecifications>
CKxTransientModelFeatureControlFrameDefinitionBase::Specifications() {
  return specifications_.GetOrCreate(*this);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_Specifications(
    ModelFeatureControlFrameSpecifications** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Specifications(), KX_IID_AND_OUT(result));
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_AssociatedGeometry(
    ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  // A definition can be without a factory, and the empty collection cannot be made without one.
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->MakeObjectCollection(std::vector<CComPtr<IUnknown>>(), KX_IID_AND_OUT(result));
}

// A frame in memory has no anchors yet, which its associated geometry must start with.
HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_AssociatedGeometry(
    ObjectCollection* geometry) {
  KX_REQUIRE(geometry,
             KxRefuseArgument(E_INVALIDARG, L"AssociatedGeometry", KxArgumentFault::kNotGiven));
  return KxFailBecause(E_FAIL,
                       L"a frame in memory takes no AssociatedGeometry: the geometry "
                       L"starts with the faces of its anchors, which only a made frame has");
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_Unrestricted(VARIANT_BOOL* result) {
  return KxGetFlag(values_.unrestricted, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_Unrestricted(
    VARIANT_BOOL unrestricted) {
  values_.unrestricted = unrestricted != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_TopNoteText(BSTR* result) {
  // Null for no text under this name too, where a made frame's TopNoteText gives an empty string.
  return HandOutText(values_.topNotes, true, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_TopNoteText(BSTR text) {
  // Null removes the text and an empty string is kept as one. The builder depends on the
  // difference: for a frame made again, null leaves the frame's own note standing, while an empty
  // text replaces it.
  values_.topNotes = text ? std::optional<std::wstring>(text) : std::nullopt;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_NoteText(BSTR* result) {
  return HandOutText(values_.notes, true, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_NoteText(BSTR text) {
  // Keeps null apart from empty for the same reason as the top note.
  values_.notes = text ? std::optional<std::wstring>(text) : std::nullopt;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_ShowAssociativeFacesQuantity(
    VARIANT_BOOL* result) {
  return KxGetFlag(values_.showAssociativeFacesQuantity, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_ShowAssociativeFacesQuantity(
    VARIANT_BOOL show) {
  values_.showAssociativeFacesQuantity = show != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_BetweenText1(BSTR* result) {
  return HandOutText(values_.betweenText1, true, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_BetweenText1(BSTR text) {
  // The difference is kept in memory here, but the builder assigns both between texts in either
  // case.
  values_.betweenText1 = text ? std::optional<std::wstring>(text) : std::nullopt;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_BetweenText2(BSTR* result) {
  return HandOutText(values_.betweenText2, true, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_BetweenText2(BSTR text) {
  values_.betweenText2 = text ? std::optional<std::wstring>(text) : std::nullopt;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_BetweenSymbol(
    GdtSymbolEnum* result) {
  return FrameValue(values_.betweenSymbol, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_BetweenSymbol(
    GdtSymbolEnum symbol) {
  int code = 0;
  // The conversion serves as a check, and `code` is not used further: the client's symbol is what
  // is stored, and the builder translates it when the frame is made.
  KX_TRY(ToHostBetweenSymbol(symbol, code));
  values_.betweenSymbol = symbol;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_LeaderRootPoint(::Point** result) {
  KX_CLEAR_OUT(result);
  // No root point is an ordinary state in memory: the caller gets null and success, and the
  // builder leaves the placement's leader root unset.
  if (!values_.leaderRootPoint) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  return KxMakeTransient(Factory(), *values_.leaderRootPoint, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_LeaderRootPoint(IDispatch* point) {
  // Null forgets the point. A point that cannot be read returns below before the stored one is
  // replaced.
  if (!point) {
    values_.leaderRootPoint.reset();
    return S_OK;
  }
  ZmGePoint3d coordinates;
  KX_TRY(ReadPoint(point, coordinates));
  values_.leaderRootPoint = coordinates;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_AllAround(VARIANT_BOOL* result) {
  return KxGetFlag(values_.leaderProfile == kAllAroundLeaderProfile, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_AllAround(VARIANT_BOOL allAround) {
  // Setting false clears an all-over profile as well, since it writes no profile whatever was
  // there; the made frame's setter leaves all over alone in that case.
  values_.leaderProfile = allAround != VARIANT_FALSE ? kAllAroundLeaderProfile : kNoLeaderProfile;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_LeaderProfile(
    LeaderProfileEnum* result) {
  return FrameValue(values_.leaderProfile, result);
}

// Stored as given: the builder refuses a profile that is none of the three.
HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_LeaderProfile(
    LeaderProfileEnum profile) {
  values_.leaderProfile = profile;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_Notes(BSTR* result) {
  return get_NoteText(result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_Notes(BSTR notes) {
  return put_NoteText(notes);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_ArrowheadType(LONG* result) {
  return FrameValue(values_.arrowheadType, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_ArrowheadType(LONG type) {
  // Not checked here: the builder translates the type when it reads the placement, and an unknown
  // one can come to light only then.
  values_.arrowheadType = type;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::Copy(
    ModelFeatureControlFrameDefinition** result) {
  return KxCopyDefinition<CKxTransientModelFeatureControlFrameDefinition>(*this, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_TopNotes(BSTR* result) {
  return get_TopNoteText(result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_TopNotes(BSTR notes) {
  return put_TopNoteText(notes);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_MergeSymbolOverridden(
    VARIANT_BOOL* result) {
  return KxGetFlag(values_.mergeSymbolOverridden, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_MergeSymbolOverridden(
    VARIANT_BOOL overridden) {
  values_.mergeSymbolOverridden = overridden != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_MergeSymbol(VARIANT_BOOL* result) {
  return KxGetFlag(values_.mergeSymbol, result);
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::put_MergeSymbol(VARIANT_BOOL merge) {
  // Setting the value marks it as overridden, as on a made frame. To store a merge symbol without
  // the mark, set this first and MergeSymbolOverridden to false after it; in the other order the
  // mark comes back.
  values_.mergeSymbol = merge != VARIANT_FALSE;
  values_.mergeSymbolOverridden = true;
  return S_OK;
}

HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::get_GdtStateValue(double* result) {
  return FrameValue(values_.stateValue, result);
}

// Replaces the target's rows and values with this definition's, so a later change to one does not
// go through `values_` to the other.
HRESULT CKxTransientModelFeatureControlFrameDefinitionBase::CopyTo(
    CKxTransientModelFeatureControlFrameDefinition& target) {
  KX_TRY(CopySymbolTo(target));
  const CComPtr<CKxTransientModelFeatureControlFrameRows> rows = Rows();
  const CComPtr<CKxTransientModelFeatureControlFrameRows> targetRows = target.Rows();
  KX_REQUIRE(rows && targetRows, E_OUTOFMEMORY);
  // Empties the target first, so that rows it already has do not stay among the copied ones.
  targetRows->ReleaseAll();
  KX_TRY(rows->CopyTo(*targetRows));
  // The builder prefers the specifications to the rows, so they go with the copy.
  const CComPtr<CKxTransientModelFeatureControlFrameSpecifications> specifications =
      Specifications();
  const CComPtr<CKxTransientModelFeatureControlFrameSpecifications> targetSpecifications =
      target.Specifications();
  KX_REQUIRE(specifications && targetSpecifications, E_OUTOFMEMORY);
  KX_TRY(specifications->CopyTo(*targetSpecifications));
  // Takes everything at once, including arrowhead, root point and state value; a copy of a made
  // frame sets the state value to 0 instead.
  target.Values() = values_;
  return S_OK;
}

LONG CKxTransientModelFeatureControlFrameDefinitionBase::LeaderKind() const {
  return Kx3daUtil::kFeatureControlFrameKind;
}

DUxLeaderStyle* CKxTransientModelFeatureControlFrameDefinitionBase::GetLeaderStyle() {
  // A default style of another type gives null, and ComputeDefaultPosition then goes on without an
  // overshoot.
  const auto* style = KxMetaCast<DUxFeatureControlFrameStyle>(GetDefaultObjectStyle());
  return style ? style->GetLeaderStyle() : nullptr;
}

// Next to the leader from the root point given, if any, to the intent's point, on the plane and
// past the leader style's overshoot.
bool CKxTransientModelFeatureControlFrameDefinitionBase::ComputeDefaultPosition(
    ZmGePoint3d& point) {
  // Needs both a plane and an intent. Each failure returns false and leaves `point` as it was,
  // since it is written in the last step alone.
  CKxTransientAnnotationPlaneDefinition* plane = StoredPlane();
  ZmGePlane lying;
  if (!plane || FAILED(plane->GetEffectivePlane(lying)) || !StoredIntent()) {
    return false;
  }
  const ZmGeMatrix3d toPlane = lying.worldToPlane();
  // Brings a point into the plane's coordinates and drops its height: one that lies at (2, 3, 5)
  // there becomes (2, 3, 0). The copy taken by value leaves the caller's point alone.
  const auto onPlane = [&](ZmGePoint3d at) {
    at.transformBy(toPlane);
    at.z = 0;
    return at;
  };
  // In leader order, root first and anchor second; without a root point the landing is computed
  // from the anchor alone.
  std::vector<ZmGePoint3d> points;
  if (values_.leaderRootPoint) {
    points.push_back(onPlane(*values_.leaderRootPoint));
  }
  ZmGePoint3d anchor;
  // ComputeAnchorPoint fills this in as well, but it plays no part in the position.
  LONG position = 0;
  if (FAILED(Kx3daUtil::ComputeAnchorPoint(StoredIntent(), anchor, position,
                                           Kx3daUtil::kFeatureControlFrameKind))) {
    return false;
  }
  points.push_back(onPlane(anchor));
  const DUxLeaderStyle* style = GetLeaderStyle();
  // Without a style the landing is computed with no overshoot rather than refused.
  const double overshoot = style ? style->GetExtensionLineOvershoot() : 0.0;
  ZmGePoint3d landing;
  if (!KxComputeLandingPoint(points, 0.0, overshoot, landing)) {
    return false;
  }
  // The landing is in the plane's coordinates, so it goes back to model space before it is handed
  // out.
  point = lying.planeToWorld() * landing;
  return true;
}
