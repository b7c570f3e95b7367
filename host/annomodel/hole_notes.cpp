/*
 * Finds the hole or thread that a note is anchored to and writes the note's text from a format
 * with placeholders. The anchored face or edge is resolved to a hole, to the object that carries
 * the thread, or to an empty anchor. A Printer then replaces each placeholder, working from
 * lengths in centimetres and angles in radians. One table of hole types serves both ways: from a
 * hole to its type number, and from a number to its default format. A value that cannot be had
 * makes the whole note fail, so no text is returned with a gap in it.
 */
#include "annomodel/hole_notes.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <memory>
#include <numbers>
#include <string_view>
#include <utility>

#include "annomodel/anchors.h"
#include "annomodel/dimension_print.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/feature_faces.h"
#include "dsgmodel/features/feature_lookup.h"
#include "dsgmodel/features/placed/clearance.h"
#include "dsgmodel/features/placed/hole.h"
#include "dsgmodel/features/placed/hole_cut.h"
#include "dsgmodel/features/placed/thread.h"
#include "dsgmodel/topology_sets.h"
#include "idl/annotations/codes.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"

RSE_DEFINE_OBJECT(DUx3daHoleNote);
RSE_DEFINE_OBJECT(DUx3daThreadNote);

LONG DUx3daHoleNote::GetTypeCode() const {
  return kModelHoleThreadNoteObject;
}

LONG DUx3daThreadNote::GetTypeCode() const {
  return kModelHoleThreadNoteObject;
}

namespace hole_notes {

// The hole that made the face, where it is cut.
RDxHole* HoleOfFace(const RDxFragment& root, const MIxFACE& face) {
  if (!face) {
    return nullptr;
  }
  // The feature that made the face, or else the one whose id names it (a face that a hole cuts
  // in a plain solid has no feature tag).
  RDxFeature* feature = RDxFeatureUtil::GetFeatureFromRootFragment(root, face.GetFeatureTag());
  auto* hole = KxMetaCast<RDxHole>(feature ? feature : root.GetNode(face.Name().feature));
  // A hole whose depth cannot be measured counts as not cut, and the face then gives no hole.
  return hole && hole->MeasureDepth() ? hole : nullptr;
}

// The thread feature that marks the face; null for none.
RDxFeature* ThreadFeatureOfFace(const RDxFragment& root, const MIxFACE& face) {
  for (RDxFeature* feature : root.GetNodes().Items<RDxFeature>()) {
    // The faces state is asked for only on features made from the thread template; others count as
    // having no faces.
    const RDxFaceSet* faces = feature->GetTemplateGUID() == RDxThread::g_guid
                                  ? feature->GetState(RDxThread::kFaces)
                                  : nullptr;
    if (faces && std::ranges::count(faces->GetFaces(), face) > 0) {
      return feature;
    }
  }
  return nullptr;
}

// The cut hole of the face, tapped or not, with its thread where it is tapped; or else the thread
// feature that marks it.
DUxHoleNoteAnchor AnchorOfFace(const RDxFragment& root, const MIxFACE& face) {
  if (!face) {
    return {};
  }
  if (RDxHole* hole = HoleOfFace(root, face)) {
    // A tapped hole carries its thread attribute itself, so it also stands as the thread of the
    // anchor. ThreadOf can then read anchor.thread alike for a hole and for a thread feature.
    const bool tapped = KxFindAttribute<RDxThreadAttribute>(hole) != nullptr;
    return {DUxHoleNoteAnchor::kHoleFace, hole, tapped ? hole : nullptr};
  }
  RDxFeature* thread = ThreadFeatureOfFace(root, face);
  return thread ? DUxHoleNoteAnchor{DUxHoleNoteAnchor::kThreadFace, nullptr, thread}
                : DUxHoleNoteAnchor{};
}

// An edge's faces are tried from the last; an edge gives the kind of edge.
DUxHoleNoteAnchor AnchorOfEntity(const RDxFragment& root, const MIxENTITY& entity) {
  if (entity.Kind() == MIxKind::kFace) {
    return AnchorOfFace(root, MIxFACE(entity));
  }
  if (entity.Kind() != MIxKind::kEdge) {
    return {};
  }
  const std::vector<MIxFACE> faces = entity.Related<MIxFACE>();
  for (auto face = faces.rbegin(); face != faces.rend(); ++face) {
    DUxHoleNoteAnchor anchor = AnchorOfFace(root, *face);
    if (anchor.kind) {
      // Turns the face kind into the matching edge kind. This relies on each edge kind coming
      // directly after its face kind in the enumeration, and on 0 meaning no anchor.
      ++anchor.kind;
      return anchor;
    }
  }
  return {};
}

// The caller owns the record. Null means that the object has no thread attribute, and callers test
// for it.
std::unique_ptr<NMxThreadInfo> ThreadOf(const RDxObject* threaded) {
  const auto* thread = KxFindAttribute<RDxThreadAttribute>(threaded);
  return thread ? thread->MakeRecord(false) : nullptr;
}

bool IsThroughAll(const RDxHole& hole) {
  return hole.GetValue(RDxHole::kTermination) == RDxTerminationEnum::kThroughAll;
}

// A state that is not set reads as 0. SinkDepth and the drill point take an angle of 0 as absent
// for that reason.
double StateValue(const RDxHole& hole, RDxStateSlot<RDxReal> slot) {
  const RDxReal* real = hole.GetState(slot);
  return real ? real->GetValue() : 0;
}

// A length of the thread's table, in its unit, in centimetres.
std::optional<double> ThreadLength(const NMxThreadInfo& thread, const std::wstring& text) {
  wchar_t* end = nullptr;
  const double value = std::wcstod(text.c_str(), &end);
  // An empty text, or one that does not start with a number, has no length; that is kept apart
  // from a length of 0.
  if (text.empty() || end == text.c_str()) {
    return std::nullopt;
  }
  // An inch thread of 0.5 gives 1.27, and a metric one of 6.8 mm gives 0.68.
  return value * (thread.isInchThread() ? 2.54 : 0.1);
}

// How deep the mouth of a countersink reaches.
double SinkDepth(const RDxHole& hole) {
  // The cone widens from the hole's radius to the sink's radius at half its full angle. With a
  // bore of 1.0, a hole of 0.6 and 90 degrees, the widening is 0.2, tan(45°) is 1 and the depth is
  // 0.2. An angle of 0 returns 0 and so avoids dividing by zero.
  const double angle = StateValue(hole, RDxHole::kCountersinkAngle);
  const double widening =
      (StateValue(hole, RDxHole::kBoreDiameter) - StateValue(hole, RDxHole::kDiameter)) / 2;
  return angle > 0 ? widening / std::tan(angle / 2) : 0;
}

// What the placeholders print.
struct Printer {
  // The hole and the style are held by reference, so both must outlive the printer.
  const RDxHole& hole;
  const DUxHoleStyle& style;
  int globalPrecision;
  double perCentimetre;
  std::unique_ptr<NMxThreadInfo> thread;

  // Formats a value after scaling it by the factor, which is the unit for lengths and 1 for
  // angles. The places come from the style as a whole or from the property's own style.
  std::wstring Number(DUxHoleProperty property, double value, double factor,
                      bool toleranced = true) const {
    const DUxHolePropertyStyle& own = style.properties[static_cast<int>(property)];
    DUxDimTolerance tolerance;
    tolerance.method = 0;
    // The property's own tolerance is shown when the caller allows it, the style's useTolerance is
    // off and the property asks for it. Otherwise the method stays 0 and the limits are not filled
    // in.
    if (toleranced && !style.useTolerance && own.showTolerance) {
      tolerance.method = own.method;
      tolerance.upper = own.upper;
      tolerance.lower = own.lower;
    }
    return DUxFormatDimensionValue(value * factor,
                                   style.useGlobalPrecision ? globalPrecision : own.precision,
                                   tolerance, own.tolerancePrecision, factor);
  }
  std::optional<std::wstring> Length(DUxHoleProperty property, double value) const {
    return Number(property, value, perCentimetre);
  }

  // Two results print nothing but differ in effect: an empty string leaves the note whole, while
  // nullopt, for an unknown name or a missing value, makes DUxPrintHoleNote give up the note.
  std::optional<std::wstring> Print(std::wstring_view name) const {
    using enum DUxHoleProperty;
    const auto* clearance = KxFindAttribute<RDxClearanceAttribute>(&hole);
    if (name == L"HDIA") {
      return Length(kDiameter, StateValue(hole, RDxHole::kDiameter));
    }
    if (name == L"CBDPT") {
      return Length(kBoreDepth, StateValue(hole, RDxHole::kBoreDepth));
    }
    if (name == L"CBDIA") {
      return Length(kBoreDiameter, StateValue(hole, RDxHole::kBoreDiameter));
    }
    if (name == L"CSANG") {
      // The angle is turned from radians to degrees, so pi / 2 prints as 90; the factor of 1 keeps
      // the length unit out of it.
      return Number(kSinkAngle,
                    StateValue(hole, RDxHole::kCountersinkAngle) * 180 / std::numbers::pi, 1) +
             L"\u00B0";
    }
    if (name == L"CSDPT") {
      return Length(kSinkDepth, SinkDepth(hole));
    }
    if (name == L"CSDIA") {
      // The mouth of a countersink is kept in the same slot as the diameter of a counterbore.
      return Length(kSinkDiameter, StateValue(hole, RDxHole::kBoreDiameter));
    }
    if (name == L"HDPT") {
      // A hole through all is not measured; the word stands in place of a number.
      if (IsThroughAll(hole)) {
        return L"THRU";
      }
      const std::optional<double> depth = hole.MeasureDepth();
      return depth ? Length(kDepth, *depth) : std::nullopt;
    }
    if (name == L"THRD") {
      if (!thread) {
        return std::nullopt;
      }
      // The hole's thread depth counts only for a thread that is not full length. A full one, or
      // one with no depth state, goes as deep as the hole is measured.
      if (!thread->isFullLength() && hole.GetState(RDxHole::kThreadDepth)) {
        return Length(kThreadDepth, StateValue(hole, RDxHole::kThreadDepth));
      }
      const std::optional<double> depth = hole.MeasureDepth();
      return depth ? Length(kThreadDepth, *depth) : std::nullopt;
    }
    if (name == L"TDDIA") {
      // The cast gives null both for an untapped hole and for a thread record of another class, so
      // one test covers the two.
      const auto* straight = dynamic_cast<const AnsiThreadInfo*>(thread.get());
      const std::optional<double> drill =
          straight ? ThreadLength(*straight, straight->GetTapDrillDiameter()) : std::nullopt;
      return drill ? Length(kTapDrillDiameter, *drill) : std::nullopt;
    }
    if (name == L"THRP") {
      return thread ? std::optional(thread->GetThreadDesignation()) : std::nullopt;
    }
    if (name == L"THDCD") {
      return thread ? std::optional(thread->GetCustomThreadDesignation()) : std::nullopt;
    }
    if (name == L"THDPT") {
      return thread ? std::optional(thread->GetPitch()) : std::nullopt;
    }
    if (name == L"THRC") {
      const auto* straight = dynamic_cast<const AnsiThreadInfo*>(thread.get());
      return straight ? std::optional(straight->GetClass()) : std::nullopt;
    }
    if (name == L"TDIR") {
      if (!thread) {
        return std::nullopt;
      }
      return std::wstring(thread->isRightHanded() ? L"RH" : L"LH");
    }
    if (name == L"FST") {
      return clearance ? std::optional(clearance->GetType()) : std::nullopt;
    }
    if (name == L"FSZ") {
      return clearance ? std::optional(clearance->GetSize()) : std::nullopt;
    }
    if (name == L"FIT") {
      // The fit is printed as the number of its enumerator, not as a name.
      return clearance ? std::optional(std::to_wstring(static_cast<int>(clearance->GetFitType())))
                       : std::nullopt;
    }
    if (name == L"DPOINT") {
      // Without a point angle the text is empty rather than absent, so a format with this
      // placeholder still prints for such a hole.
      const double angle = StateValue(hole, RDxHole::kDrillPointAngle);
      // At the diameter's places; the diameter's tolerance is none of the point's.
      return angle > 0 ? Number(kDiameter, angle * 180 / std::numbers::pi, 1, false) + L"\u00B0"
                       : std::wstring();
    }
    if (name == L"QTYNOTE") {
      // A hole whose cut cannot be had counts as one. Four centres give "4X " with its trailing
      // space; a single one gives nothing, so the format needs no separator of its own.
      const std::optional<MIxHole> cut = RDxHoleCutOf(hole);
      const std::size_t count = cut ? cut->centers.size() : 1;
      return count > 1 ? std::to_wstring(count) + L"X " : std::wstring();
    }
    return std::nullopt;
  }
};

// The shape, through-all flag and thread of each type of hole; 0 and those not listed print as
// a plain hole through all.
struct HoleTypeRow {
  RDxHoleTypeEnum shape;
  bool throughAll;
  enum Tap { kNone, kFull, kPartial, kTapered } tap;
  int type;
};

// The 32 rows pair each of the four shapes with both through flags and the four taps, and no type
// number occurs twice, so a lookup in either direction has one answer. The first row must stay the
// plain hole through all, because RowOfType falls back on it.
constexpr HoleTypeRow kHoleTypes[] = {
    {RDxHoleTypeEnum::kPlain, true, HoleTypeRow::kNone, 0},
    {RDxHoleTypeEnum::kPlain, true, HoleTypeRow::kFull, 1},
    {RDxHoleTypeEnum::kPlain, true, HoleTypeRow::kPartial, 2},
    {RDxHoleTypeEnum::kPlain, true, HoleTypeRow::kTapered, 36},
    {RDxHoleTypeEnum::kPlain, false, HoleTypeRow::kNone, 15},
    {RDxHoleTypeEnum::kPlain, false, HoleTypeRow::kFull, 16},
    {RDxHoleTypeEnum::kPlain, false, HoleTypeRow::kPartial, 17},
    {RDxHoleTypeEnum::kPlain, false, HoleTypeRow::kTapered, 39},
    {RDxHoleTypeEnum::kCountersink, true, HoleTypeRow::kNone, 10},
    {RDxHoleTypeEnum::kCountersink, true, HoleTypeRow::kFull, 11},
    {RDxHoleTypeEnum::kCountersink, true, HoleTypeRow::kPartial, 12},
    {RDxHoleTypeEnum::kCountersink, true, HoleTypeRow::kTapered, 37},
    {RDxHoleTypeEnum::kCountersink, false, HoleTypeRow::kNone, 25},
    {RDxHoleTypeEnum::kCountersink, false, HoleTypeRow::kFull, 26},
    {RDxHoleTypeEnum::kCountersink, false, HoleTypeRow::kPartial, 27},
    {RDxHoleTypeEnum::kCountersink, false, HoleTypeRow::kTapered, 40},
    {RDxHoleTypeEnum::kCounterbore, true, HoleTypeRow::kNone, 5},
    {RDxHoleTypeEnum::kCounterbore, true, HoleTypeRow::kFull, 6},
    {RDxHoleTypeEnum::kCounterbore, true, HoleTypeRow::kPartial, 7},
    {RDxHoleTypeEnum::kCounterbore, true, HoleTypeRow::kTapered, 9},
    {RDxHoleTypeEnum::kCounterbore, false, HoleTypeRow::kNone, 20},
    {RDxHoleTypeEnum::kCounterbore, false, HoleTypeRow::kFull, 21},
    {RDxHoleTypeEnum::kCounterbore, false, HoleTypeRow::kPartial, 22},
    {RDxHoleTypeEnum::kCounterbore, false, HoleTypeRow::kTapered, 24},
    {RDxHoleTypeEnum::kSpotface, true, HoleTypeRow::kNone, 42},
    {RDxHoleTypeEnum::kSpotface, true, HoleTypeRow::kFull, 44},
    {RDxHoleTypeEnum::kSpotface, true, HoleTypeRow::kPartial, 46},
    {RDxHoleTypeEnum::kSpotface, true, HoleTypeRow::kTapered, 38},
    {RDxHoleTypeEnum::kSpotface, false, HoleTypeRow::kNone, 43},
    {RDxHoleTypeEnum::kSpotface, false, HoleTypeRow::kFull, 48},
    {RDxHoleTypeEnum::kSpotface, false, HoleTypeRow::kPartial, 50},
    {RDxHoleTypeEnum::kSpotface, false, HoleTypeRow::kTapered, 41},
};

const HoleTypeRow& RowOfType(int type) {
  for (const HoleTypeRow& row : kHoleTypes) {
    if (row.type == type) {
      return row;
    }
  }
  return kHoleTypes[0];
}

}  // namespace hole_notes

DUxHoleNoteAnchor DUxQualifyHoleNoteAnchor(const RDxFragment& root, const MIxENTITY& entity) {
  return hole_notes::AnchorOfEntity(root, entity);
}

// Reads the first anchor, and the first face or edge id in its geometry decides. If that entity
// qualifies for nothing, later nodes are not tried. A note without anchors or outside a fragment
// gives an empty anchor.
DUxHoleNoteAnchor DUxAnchorOfNote(const DUx3DDimension& note) {
  const std::vector<DUx3daAnchorPoint*> anchors = note.GetAnchors();
  const RDxFragment* root = note.GetFragment();
  if (anchors.empty() || !root) {
    return {};
  }
  for (const RDxNode* node : DUx3daAnchorGeometryOf(*anchors.front())) {
    if (const auto* face = KxMetaCast<RDxFaceId>(node)) {
      return hole_notes::AnchorOfEntity(*root, face->GetFace());
    }
    if (const auto* edge = KxMetaCast<RDxEdgeId>(node)) {
      return hole_notes::AnchorOfEntity(*root, edge->GetEdge());
    }
  }
  return {};
}

RDxHole* DUxHoleOfNote(const DUx3DDimension& note) {
  return DUxAnchorOfNote(note).hole;
}

// Works out shape, through flag and tap from the hole and looks up the row that has all three. A
// counterbore that is not through all, with a partial thread, gives 22. A shape missing from the
// table gives 0.
int DUxStyleHoleTypeOf(const RDxHole& hole) {
  const RDxHoleTypeEnum treatment =
      hole.GetValue(RDxHole::kTreatment).value_or(RDxHoleTypeEnum::kPlain);
  const bool throughAll = hole_notes::IsThroughAll(hole);
  auto tap = hole_notes::HoleTypeRow::kNone;
  if (const std::unique_ptr<NMxThreadInfo> thread = hole_notes::ThreadOf(&hole)) {
    // Tapered is tested first, so a tapered thread stays tapered even when it runs the full
    // length.
    tap = thread->GetKind() == NMxThreadInfo::kTapered ? hole_notes::HoleTypeRow::kTapered
          : thread->isFullLength()                     ? hole_notes::HoleTypeRow::kFull
                                                       : hole_notes::HoleTypeRow::kPartial;
  }
  for (const hole_notes::HoleTypeRow& row : hole_notes::kHoleTypes) {
    if (row.shape == treatment && row.throughAll == throughAll && row.tap == tap) {
      return row.type;
    }
  }
  return 0;
}

// Puts the mouth of the hole first, then its body. Type 20 gives "<CBDIA> CBORE x <CBDPT> DEEP
// <HDIA> x <HDPT> DEEP", and type 1 gives "<THRP> THRU". An unknown type gives the format of a
// plain hole through all.
std::wstring DUxDefaultHoleFormat(int holeType) {
  const hole_notes::HoleTypeRow& row = hole_notes::RowOfType(holeType);
  std::wstring format;
  switch (row.shape) {
    case RDxHoleTypeEnum::kCounterbore:
      format += L"<CBDIA> CBORE x <CBDPT> DEEP ";
      break;
    case RDxHoleTypeEnum::kSpotface:
      format += L"<CBDIA> SPOTFACE x <CBDPT> DEEP ";
      break;
    case RDxHoleTypeEnum::kCountersink:
      format += L"<CSDIA> x <CSANG> CSINK ";
      break;
    default:
      break;
  }
  const std::wstring end = row.throughAll ? L" THRU" : L" x <HDPT> DEEP";
  switch (row.tap) {
    case hole_notes::HoleTypeRow::kNone:
      format += L"<HDIA>" + end;
      break;
    case hole_notes::HoleTypeRow::kPartial:
      // A partial thread needs both depths: the end of the drilled hole comes first, then the
      // thread with a depth of its own.
      format += L"<HDIA>" + end + L" <THRP> x <THRD> DEEP";
      break;
    // For full and tapered threads the designation takes the place of the diameter and shares the
    // depth of the hole.
    default:
      format += L"<THRP>" + end;
      break;
  }
  return format;
}

// The type is not used: each type starts from the same default style.
DUxHoleStyle DUxDefaultHoleStyle(int) {
  return {};
}

// Returns the text of a hole note or thread note, or nullopt when it cannot be printed: no thread
// for a thread note, no hole or unit for a hole note, or a placeholder without a value. An empty
// string is a valid text.
std::optional<std::wstring> DUxPrintHoleNote(const DUx3DDimension& note,
                                             const RDxUnitManager& units) {
  const DUxHoleNoteAnchor anchor = DUxAnchorOfNote(note);
  const auto* holeNote = KxMetaCast<DUx3daHoleNote>(&note);
  // Thread notes are answered before the hole is looked at, because a face marked by a thread
  // feature has an anchor with no hole.
  if (const auto* threadNote = KxMetaCast<DUx3daThreadNote>(&note)) {
    const std::unique_ptr<NMxThreadInfo> thread = hole_notes::ThreadOf(anchor.thread);
    if (!thread) {
      return std::nullopt;
    }
    return threadNote->GetThreadNoteState().useCustomDesignation
               ? thread->GetCustomThreadDesignation()
               : thread->GetThreadDesignation();
  }
  const DUxDimensionStyle* style = note.GetStyle();
  const DUxHoleStyle holeStyle = holeNote ? holeNote->GetHoleNoteState().style : DUxHoleStyle();
  // In the part's units, the style's own unit is passed over.
  const std::optional<double> perCentimetre =
      DUxUnitsPerCentimetre(holeStyle.usePartUnits ? nullptr : style, units);
  // This has to come before the printer is made, which dereferences both the hole and the unit
  // factor.
  if (!holeNote || !anchor.hole || !perCentimetre) {
    return std::nullopt;
  }
  const hole_notes::Printer printer{*anchor.hole, holeStyle, style ? style->GetPrecision() : 2,
                                    *perCentimetre, hole_notes::ThreadOf(anchor.hole)};
  // A tapped hole shown with its tap drill names the drill first, unless its format does: the
  // thread's tap drill where its table gives one, else the diameter that the hole is drilled to.
  std::wstring shown = holeNote->GetHoleNoteState().formatTemplate;
  if (holeStyle.showTapDrill && printer.thread && shown.find(L"<TDDIA>") == std::wstring::npos) {
    // The prefix is added as a placeholder, not as a finished number, so the loop below prints it
    // with the same rules as the rest.
    shown = (printer.Print(L"TDDIA") ? L"<TDDIA> DRILL " : L"<HDIA> DRILL ") + shown;
  }
  // A view into shown, which must not change from here on.
  const std::wstring_view format = shown;
  std::wstring text;
  for (std::size_t at = 0; at < format.size(); ++at) {
    if (format[at] == L'<') {
      const std::size_t close = format.find(L'>', at);
      if (close == std::wstring_view::npos) {
        return std::nullopt;
      }
      const std::wstring_view placeholder = format.substr(at + 1, close - at - 1);
      // The name ends at the first space, and what follows it inside the brackets is ignored.
      // Without a space, find gives npos and substr takes the whole placeholder.
      std::optional<std::wstring> value =
          printer.Print(placeholder.substr(0, placeholder.find(L' ')));
      if (!value) {
        return std::nullopt;
      }
      text += *value;
      // Stops on the closing bracket, since the loop's own step moves past it. The printed value
      // is not scanned again for placeholders.
      at = close;
      continue;
    }
    // The first entity that the rest starts with is replaced by its character, so of two entities
    // where one begins the other, the longer must come first in the list. An ampersand that starts
    // no known entity is printed as it stands.
    if (format[at] == L'&') {
      const std::wstring_view rest = format.substr(at);
      bool known = false;
      for (const auto& [entity, character] : kHoleNoteEntities) {
        if (rest.starts_with(entity)) {
          text += character;
          // One less than the entity's length, as the loop adds the last step.
          at += entity.size() - 1;
          known = true;
          break;
        }
      }
      if (known) {
        continue;
      }
    }
    text += format[at];
  }
  return text;
}

// Strips each placeholder to its name, cut at the first space in the same way as in printing:
// "<HDIA x> THRU" becomes "<HDIA> THRU". An opening bracket that is never closed is copied as
// plain text here, while DUxPrintHoleNote refuses such a format.
std::wstring DUxPlainHoleFormat(std::wstring_view format) {
  std::wstring plain;
  for (std::size_t at = 0; at < format.size(); ++at) {
    const std::size_t close = format[at] == L'<' ? format.find(L'>', at) : std::wstring_view::npos;
    if (close == std::wstring_view::npos) {
      plain += format[at];
      continue;
    }
    const std::wstring_view placeholder = format.substr(at + 1, close - at - 1);
    plain += L'<';
    plain += placeholder.substr(0, placeholder.find(L' '));
    plain += L'>';
    at = close;
  }
  return plain;
}

// Gives the faces that the note speaks of. The hole comes first, even when it is tapped; the faces
// marked by a thread feature are used when the anchor has no hole. An empty anchor gives an empty
// list.
std::vector<MIxFACE> DUxHoleNoteFaces(const DUx3DDimension& note) {
  std::vector<MIxFACE> faces;
  const DUxHoleNoteAnchor anchor = DUxAnchorOfNote(note);
  if (anchor.hole) {
    for (const MIxENTITY& entity : RDxKxUtil::GetFacesOf(*anchor.hole)) {
      // The hole's entities are checked for kind before each is turned into a face, and others are
      // skipped.
      if (entity.Kind() == MIxKind::kFace) {
        faces.emplace_back(entity);
      }
    }
  } else if (const RDxFaceSet* set =
                 anchor.thread ? anchor.thread->GetState(RDxThread::kFaces) : nullptr) {
    faces = set->GetFaces();
  }
  return faces;
}
