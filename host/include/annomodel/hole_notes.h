#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "annomodel/dimensions.h"
#include "modelquery/entity.h"

class RDxFeature;
class RDxHole;
class RDxUnitManager;

// The numeric properties of a hole that a note prints, in the order in which its text is read:
// diameter, counterbore depth and diameter, countersink angle, depth and diameter, depth, thread
// depth, tap drill diameter.
enum class DUxHoleProperty : int {
  kDiameter,
  kBoreDepth,
  kBoreDiameter,
  kSinkAngle,
  kSinkDepth,
  kSinkDiameter,
  kDepth,
  kThreadDepth,
  kTapDrillDiameter,
};
inline constexpr int kHolePropertyCount = 9;

// The names of the numeric properties in a note's text, in the order of `DUxHoleProperty`: the
// placeholder's short name and the property's id in a tag.
struct DUxHolePropertyName {
  const wchar_t* shortName;
  const wchar_t* propertyId;
};
inline constexpr DUxHolePropertyName kHolePropertyNames[kHolePropertyCount] = {
    {L"HDIA", L"kHoleDiameterHoleProperty"},      {L"CBDPT", L"kCBoreDepthHoleProperty"},
    {L"CBDIA", L"kCBoreDiameterHoleProperty"},    {L"CSANG", L"kCSinkAngleHoleProperty"},
    {L"CSDPT", L"kCSinkDepthHoleProperty"},       {L"CSDIA", L"kCSinkDiameterHoleProperty"},
    {L"HDPT", L"kHoleDepthHoleProperty"},         {L"THRD", L"kThreadDepthHoleProperty"},
    {L"TDDIA", L"kTapDrillDiameterHoleProperty"},
};
// The placeholders whose values are texts, with the property's id in a tag; the quantity's tag
// has none.
inline constexpr DUxHolePropertyName kHoleTextPropertyNames[] = {
    {L"THRP", L"kThreadDesignationHoleProperty"}, {L"THDCD", L"kCustomDesignationHoleProperty"},
    {L"THDPT", L"kThreadPitchHoleProperty"},      {L"THRC", L"kThreadClassHoleProperty"},
    {L"FST", L"kFastenerTypeHoleProperty"},       {L"FSZ", L"kFasternerSizeHoleProperty"},
    {L"FIT", L"kFasternerFitHoleProperty"},       {L"DPOINT", L"kDrillPointHoleProperty"},
    {L"TDIR", L"kThreadDirectionHoleProperty"},   {L"QTYNOTE", nullptr},
};
// The tolerance methods that a tag names, with the client's code of each; a tag of any other
// method says "kSymmetricTolerance".
struct DUxHoleToleranceWord {
  int method;
  const wchar_t* word;
  LONG code;
};
inline constexpr DUxHoleToleranceWord kHoleToleranceWords[] = {
    {DUxDimTolerance::kSymmetric, L"kSymmetricTolerance", 0x7A03},
    {DUxDimTolerance::kDeviation, L"kDeviationTolerance", 0x7A04},
    {DUxDimTolerance::kLimitsStacked, L"kLimitsStackedTolerance", 0x7A05},
    {DUxDimTolerance::kMaximum, L"kMaxTolerance", 0x7A07},
    {DUxDimTolerance::kMinimum, L"kMinTolerance", 0x7A08},
};

// The attributes that a numeric property's tag may carry, in the order in which they are
// written; the countersink angle has no alternate precisions.
inline constexpr const wchar_t* kHolePropertyAttributes[] = {
    L"Precision",
    L"AlternatePrecision",
    L"ToleranceType",
    L"UpperTolerance",
    L"LowerTolerance",
    L"TolerancePrecision",
    L"ToleranceAlternatePrecision",
};

// How a note shows one numeric property: its decimal places (an alternate -1 for none), and its
// tolerance, by the methods of a dimension's (`DUxDimTolerance`), with its own places.
struct DUxHolePropertyStyle {
  int precision = 2;
  int alternatePrecision = -1;
  int method = DUxDimTolerance::kSymmetric;
  double upper = 0;
  double lower = 0;
  int tolerancePrecision = 2;
  int alternateTolerancePrecision = -1;
  bool showTolerance = false;

  bool operator==(const DUxHolePropertyStyle&) const = default;
};

// How the notes of one type of hole print: the style's own format or the note's, the style's
// precision or each property's, the part's tolerance or each property's, and a few flags.
struct DUxHoleStyle {
  bool useDefaultFormat = true;
  bool useGlobalPrecision = true;
  bool useTolerance = true;
  bool showTapDrill = false;
  bool usePartUnits = false;
  bool showRightHanded = false;
  std::array<DUxHolePropertyStyle, kHolePropertyCount> properties{};

  bool operator==(const DUxHoleStyle&) const = default;
};

// The types of hole that notes tell apart, 0 to 50: which the style gives a format of its own.
inline constexpr int kHoleStyleTypeCount = 51;

// What a hole note keeps: its format, whose placeholders ("<HDIA>") the note fills from its hole
// when it is read, the type of its hole when it was made, how it prints, and its leader's start.
struct DUxHoleNoteState {
  std::wstring formatTemplate;
  int holeType = 0;
  DUxHoleStyle style;
  ZmGePoint3d leaderPoint;

  bool operator==(const DUxHoleNoteState&) const = default;
};

struct DUxThreadNoteState {
  bool useCustomDesignation = false;
  ZmGePoint3d leaderPoint;

  bool operator==(const DUxThreadNoteState&) const = default;
};

// A note that prints the values of the hole that its anchor lies on.
class KX_HOST_API DUx3daHoleNote : public DUx3DDimension {
  RSE_OBJECT(DUx3daHoleNote, DUx3DDimension);
  LONG GetTypeCode() const override;

  const DUxHoleNoteState& GetHoleNoteState() const { return *state_; }
  void SetHoleNoteState(DUxHoleNoteState state) { state_.Set(std::move(state)); }

 private:
  RSeField<DUxHoleNoteState> state_{this};
};

// A note that prints the thread of the tapped hole that its anchor lies on.
class KX_HOST_API DUx3daThreadNote : public DUx3DDimension {
  RSE_OBJECT(DUx3daThreadNote, DUx3DDimension);
  LONG GetTypeCode() const override;

  const DUxThreadNoteState& GetThreadNoteState() const { return *state_; }
  void SetThreadNoteState(DUxThreadNoteState state) { state_.Set(std::move(state)); }

 private:
  RSeField<DUxThreadNoteState> state_{this};
};

// What a note on an entity would be: 15 on a face of a cut hole, tapped or not, 16 on one of its
// edges, 17 and 18 on those of a face that a thread feature marks; 0 on anything else. The hole
// is found through the feature that made the face (an edge's faces are tried from the last), and
// must be cut; `thread` is what carries the thread, the tapped hole or the feature.
struct DUxHoleNoteAnchor {
  static constexpr int kHoleFace = 15;
  static constexpr int kHoleEdge = 16;
  static constexpr int kThreadFace = 17;
  static constexpr int kThreadEdge = 18;

  int kind = 0;
  RDxHole* hole = nullptr;
  RDxFeature* thread = nullptr;
};
KX_HOST_API DUxHoleNoteAnchor DUxQualifyHoleNoteAnchor(const RDxFragment& root,
                                                       const MIxENTITY& entity);
// What the note's anchor lies on, as the model is now; nothing for a note whose anchor lost it.
KX_HOST_API DUxHoleNoteAnchor DUxAnchorOfNote(const DUx3DDimension& note);
// The hole whose face or edge the note's anchor follows; null for none.
KX_HOST_API RDxHole* DUxHoleOfNote(const DUx3DDimension& note);

// The type of hole, 0 to 50, by its shape, whether it goes through all, and its thread: none,
// over its full depth, over part of it, or tapered.
KX_HOST_API int DUxStyleHoleTypeOf(const RDxHole& hole);

// The style's own format of a type of hole, with short placeholders.
KX_HOST_API std::wstring DUxDefaultHoleFormat(int holeType);
// How the style prints the notes of a type of hole before a note changes it: the style's format,
// its precision and the part's tolerance.
KX_HOST_API DUxHoleStyle DUxDefaultHoleStyle(int holeType);

// The note as it reads now: each placeholder of its format filled from its hole and thread, in
// the unit of its style, or the document's where it uses the part's units; a tapped hole shown
// with its tap drill names the drill first where the format does not.
// Nothing when the note has no hole, or its hole gives no value for a placeholder.
KX_HOST_API std::optional<std::wstring> DUxPrintHoleNote(const DUx3DDimension& note,
                                                         const RDxUnitManager& units);

// The characters that a format keeps as entities, and that clients' texts may hold so.
inline constexpr std::pair<std::wstring_view, wchar_t> kHoleNoteEntities[] = {
    {L"&lt;", L'<'}, {L"&gt;", L'>'}, {L"&amp;", L'&'}, {L"&apos;", L'\''}, {L"&quot;", L'"'},
};

// The format with its placeholders' attributes dropped ("<HDIA Precision='3'>" is "<HDIA>").
KX_HOST_API std::wstring DUxPlainHoleFormat(std::wstring_view format);

// The faces of the note's hole, or of its thread feature, as the model is now; none for a note
// that has neither.
KX_HOST_API std::vector<MIxFACE> DUxHoleNoteFaces(const DUx3DDimension& note);
