/*
 * Answers a client's reads and writes on a dimension that is already in the document, and copies
 * such a dimension into a definition held in memory. Calls fetch the dimension and its service
 * anew through `GetDimension`, so a dimension that is gone fails there before its state is
 * touched. Writes to the box or the drawing state go through `EditBox` or `EditState`, which
 * change a copy and hand it to the service only when there is something to write. The `CopyTo`
 * methods build up in layers: the shared values, text and tolerance first, then the values of a
 * sided or round dimension, and last the intents and what the kind adds.
 */
#include "annotations/gdt/dimensions/live_dimension_definitions.h"

#include "annomodel/dimension_print.h"
#include "annotations/gdt/dimensions/dimension_tolerance.h"

#include <cmath>

#include "annomodel/dimension_measure.h"
#include "annosvc/annotation_service.h"
#include "annosvc/dimension_service.h"
#include "annotations/core/anchors.h"
#include "annotations/core/text/text_composition.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/dimensions/dimension_builder.h"
#include "annotations/gdt/dimensions/dimension_definitions.h"
#include "annotations/gdt/dimensions/model_dimension.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "apikit/transient_values.h"
#include "core/document_state.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "platform/atl/com_bstr.h"

namespace {

// The host's frames of an inspection dimension and the client's shapes, in pairs.
constexpr std::pair<int, InspectionDimensionShapeEnum> kInspectionShapes[] = {
    {0, kRoundedInspectionShape},
    {1, kNoneInspectionShape},
    {2, kAngularInspectionShape},
};

// Tells whether the word really changed, which the callers pass on as `changed` so that a setter
// repeating the present value writes nothing. With flags 1 and bit 2, turning on gives 3 and true;
// turning on again gives 3 and false.
bool SetFlag(unsigned& flags, unsigned bit, bool on) {
  const unsigned before = flags;
  flags = on ? flags | bit : flags & ~bit;
  return flags != before;
}

// The client's linear type of the host's: both aligned forms are one.
HRESULT ApiLinearTypeOf(DUxDimState::LinearType type, LinearDimensionTypeEnum& api) {
  using enum DUxDimState::LinearType;
  // The four-way client type is coarser than the host's, so a client that reads
  // `kAlignedLinearDimension` cannot tell whether the dimension follows an edge; `MoveToPlane`
  // works on the host's type for that reason.
  switch (type) {
    case kHorizontal:
      api = kHorizontalLinearDimension;
      return S_OK;
    case kVertical:
      api = kVerticalLinearDimension;
      return S_OK;
    case kAligned:
    case kAlignedToEdge:
      api = kAlignedLinearDimension;
      return S_OK;
    case kProjected:
      api = kProjectedLinearDimension;
      return S_OK;
    case kRotated:
      api = kRotatedLinearDimension;
      return S_OK;
  }
  // A type that none of the cases names ends here, with `api` left as the caller set it.
  return E_FAIL;
}

}  // namespace

CKxModelDimensionText::CKxModelDimensionText(CKxModelDimensionDefinitionBase& owner)
    : KxAnnotationTextBase(owner) {}

// The cast back holds because the constructor takes no other kind of owner.
CKxModelDimensionDefinitionBase& CKxModelDimensionText::Owner() const {
  return OwnerAs<CKxModelDimensionDefinitionBase>();
}

// The parent handed out is the annotation, not the definition that owns this text.
HRESULT CKxModelDimensionText::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ModelAnnotation> parent;
  KX_TRY(Owner().get_ParentAnnotation(&parent));
  return KxHandOut(parent, result);
}

// This is the text as the service prints it for the dimension, whereas `ReadState` gives the
// stored string with its tags.
HRESULT CKxModelDimensionText::get_PlainText(BSTR* text) {
  KX_CLEAR_OUT(text);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(Owner().GetDimension(dimension, service));
  std::wstring printed;
  KX_TRY(service->PrintDimension(*dimension, printed));
  return CopyToBstr(printed, text);
}

// The value stays in the text: one without its tag gets it in front.
HRESULT CKxModelDimensionText::put_FormattedText(BSTR text) {
  // A null BSTR is refused here, although COM convention lets it stand for an empty string; an
  // empty text that is not null goes on and gets the value tag.
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"FormattedText", KxArgumentFault::kNotGiven));
  CComBSTR formatted;
  // The tag is placed before the base class sees the text, so the string that reaches `WriteState`
  // is already complete. The CComBSTR owns the new string and frees it on return.
  KX_TRY(CopyToBstr(Kx3daUtil::PlaceDimensionValueTag(text, true, false), &formatted));
  return KxAnnotationTextBase::put_FormattedText(formatted);
}

// Only a symbol's text has a position of its own; a dimension's stands at its definition's
// `TextPosition`.
HRESULT CKxModelDimensionText::get_Position(IDispatch** result) {
  // The out pointer is cleared before the refusal, so a client that ignores E_FAIL finds null and
  // no stale pointer.
  KX_CLEAR_OUT(result);
  return E_FAIL;
}

HRESULT CKxModelDimensionText::put_Position(IDispatch*) {
  return E_FAIL;
}

HRESULT CKxModelDimensionText::ReadState(DUx3daStringState& state) {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(Owner().GetDimension(dimension, service));
  state = dimension->GetString();
  return S_OK;
}

// Writing needs the general annotation service, since `SetString` is not asked of the dimension
// service; hence the lookup through `Annotation()` in place of `GetDimension`, which `ReadState`
// uses.
HRESULT CKxModelDimensionText::WriteState(const DUx3daStringState& state) {
  DUx3DAnnotation* annotation = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(Owner().Annotation().GetAnnotation(annotation));
  KX_TRY(Owner().Annotation().GetAnnotationService(service));
  return service->SetString(*annotation, state);
}

CKxModelDimensionDefinitionBase::CKxModelDimensionDefinitionBase(CKxModelDimensionBase& dimension)
    : CKxModelAnnotationDefinitionBase(dimension) {}

// Both results are needed by nearly every method below, and the service is asked for only once the
// dimension is found. A failure of either step is returned as it is.
HRESULT CKxModelDimensionDefinitionBase::GetDimension(DUx3DDimension*& dimension,
                                                      IKxDimensionService*& service) const {
  // The constructor accepts only a `CKxModelDimensionBase`, so the annotation can be cast down
  // without a check.
  auto& owner = static_cast<CKxModelDimensionBase&>(Annotation());
  KX_TRY(owner.GetDimension(dimension));
  return owner.GetDimensionService(service);
}

// The one way the setters here write the box. `change` gets a copy, edits it and reports through
// `changed` whether it has to be written; if it fails, the copy is dropped and the dimension stays
// as it was. A `change` that edits the box but leaves `changed` false loses its edit without an
// error.
template <class Change>
HRESULT CKxModelDimensionDefinitionBase::EditBox(Change change) {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  // The dimension is resolved before `change` runs, so a refusal made inside `change` comes second
  // to the failure of a dimension that is gone.
  KX_TRY(GetDimension(dimension, service));
  DUxDimBoxState box = dimension->GetBoxState();
  bool changed = false;
  KX_TRY(change(*dimension, *service, box, changed));
  return changed ? service->SetBoxState(*dimension, box) : S_OK;
}

HRESULT CKxModelDimensionDefinitionBase::get_IsInspectionDimension(VARIANT_BOOL* inspection) {
  KX_CLEAR_OUT(inspection);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  return KxGetFlag(dimension->GetBoxState().usage == DUxDimBoxState::kInspectionUsage, inspection);
}

HRESULT CKxModelDimensionDefinitionBase::put_IsInspectionDimension(VARIANT_BOOL inspection) {
  return EditBox([&](DUx3DDimension&, IKxDimensionService&, DUxDimBoxState& box, bool& changed) {
    // Turning the flag off writes the plain usage whatever usage stood there before. The shape,
    // label and rate stay in the box, and `CopyDimensionTo` skips them while the usage is not
    // inspection.
    const int usage = inspection ? DUxDimBoxState::kInspectionUsage : DUxDimBoxState::kPlainUsage;
    changed = box.usage != usage;
    box.usage = usage;
    return S_OK;
  });
}

HRESULT CKxModelDimensionDefinitionBase::get_IsValueOverridden(VARIANT_BOOL* overridden) {
  KX_CLEAR_OUT(overridden);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  return KxGetFlag(dimension->GetBoxState().changeFlags & DUxDimBoxState::kValueOverridden,
                   overridden);
}

// Turned on, the override starts from the value shown now.
HRESULT CKxModelDimensionDefinitionBase::put_IsValueOverridden(VARIANT_BOOL overridden) {
  return EditBox([&](DUx3DDimension& dimension, IKxDimensionService& service, DUxDimBoxState& box,
                     bool& changed) {
    const bool on = overridden != VARIANT_FALSE;
    // Only the step from off to on takes the shown value. If a client has put 30 with `put_Value`
    // and then sets this flag to true again, the stored 30 is not touched and nothing is written.
    if (on && !(box.changeFlags & DUxDimBoxState::kValueOverridden)) {
      // Without a starting value the override would show whatever number the box last held, so a
      // failure here stops the whole edit, and is answered as E_FAIL whatever the service
      // returned.
      KX_REQUIRE(SUCCEEDED(service.GetShownValue(dimension, box.overriddenValue)), E_FAIL);
    }
    // Turning the flag off clears the bit alone; the old number stays in `overriddenValue` without
    // effect on `CopyDimensionTo`, which copies 0 for it.
    changed = SetFlag(box.changeFlags, DUxDimBoxState::kValueOverridden, on);
    return S_OK;
  });
}

HRESULT CKxModelDimensionDefinitionBase::get_HasSecondText(VARIANT_BOOL* second) {
  KX_CLEAR_OUT(second);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  return KxGetFlag(dimension->GetBoxState().changeFlags & DUxDimBoxState::kSecondText, second);
}

HRESULT CKxModelDimensionDefinitionBase::put_HasSecondText(VARIANT_BOOL second) {
  return EditBox([&](DUx3DDimension&, IKxDimensionService&, DUxDimBoxState& box, bool& changed) {
    changed = SetFlag(box.changeFlags, DUxDimBoxState::kSecondText, second != VARIANT_FALSE);
    return S_OK;
  });
}

// Gives the tolerance what it needs to read a text with units: the fragment whose document the
// expression belongs to, and whether it is an angle or a length. On an angular dimension "0.5 deg"
// is thus read as an angle. `measure` is left alone when the dimension cannot be had.
HRESULT CKxModelDimensionDefinitionBase::GetToleranceMeasure(KxToleranceMeasure& measure) const {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  measure.fragment = dimension->GetFragment();
  measure.kind = DUxMeasuresAngle(*dimension) ? RDxUnitKind::kAngle : RDxUnitKind::kLength;
  return S_OK;
}

HRESULT CKxModelDimensionDefinitionBase::get_Value(double* value) {
  KX_CLEAR_OUT(value);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  // The service is asked, not the box, because `overriddenValue` counts only while its flag is
  // set.
  return service->GetShownValue(*dimension, *value);
}

HRESULT CKxModelDimensionDefinitionBase::put_Value(double value) {
  // A dimension that is gone answers so before its value is judged.
  return EditBox([&](DUx3DDimension&, IKxDimensionService&, DUxDimBoxState& box, bool& changed) {
    // NaN and both infinities are refused before the copy is edited, so they never reach the box
    // by this path.
    KX_REQUIRE(std::isfinite(value),
               KxRefuseArgument(E_INVALIDARG, L"Value", KxArgumentFault::kNotFinite));
    box.overriddenValue = value;
    // Writing a value turns the override on as well; otherwise the number would be stored but not
    // stand in place of the measure.
    box.changeFlags |= DUxDimBoxState::kValueOverridden;
    // No comparison is made here, so putting the same value twice calls the service twice.
    changed = true;
    return S_OK;
  });
}

HRESULT CKxModelDimensionDefinitionBase::get_Dimension(ModelDimension** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  // The two results are not used: the call is there so that a dimension that is gone fails here,
  // before its annotation is handed out.
  KX_TRY(GetDimension(dimension, service));
  // QueryInterface adds the reference that the client has to release.
  return Annotation().QueryInterface(IidOf<ModelDimension>(), reinterpret_cast<void**>(result));
}

HRESULT CKxModelDimensionDefinitionBase::get_Precision(LONG* precision) {
  KX_CLEAR_OUT(precision);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  return KxGetValue(LONG{dimension->GetBoxState().precision}, precision);
}

HRESULT CKxModelDimensionDefinitionBase::put_Precision(LONG precision) {
  // The cast folds both bounds into one test: -1 becomes 4294967295, which is above 8, so negative
  // numbers are refused with the large ones. This check comes before the dimension is looked up,
  // so an argument out of range is reported even for one that is gone.
  KX_REQUIRE(static_cast<ULONG>(precision) <= 8,
             KxRefuseArgument(E_INVALIDARG, L"Precision", KxArgumentFault::kOutOfRange, L"0 to 8"));
  return EditBox([&](DUx3DDimension&, IKxDimensionService&, DUxDimBoxState& box, bool& changed) {
    changed = box.precision != precision;
    box.precision = precision;
    return S_OK;
  });
}

HRESULT CKxModelDimensionDefinitionBase::get_TolerancePrecision(LONG* precision) {
  KX_CLEAR_OUT(precision);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  return KxGetValue(LONG{dimension->GetBoxState().tolerancePrecision}, precision);
}

HRESULT CKxModelDimensionDefinitionBase::put_TolerancePrecision(LONG precision) {
  // The same range as for `Precision`, with -1 refused by the same cast, but kept in a field of
  // its own: setting one does not move the other.
  KX_REQUIRE(static_cast<ULONG>(precision) <= 8,
             KxRefuseArgument(E_INVALIDARG, L"TolerancePrecision", KxArgumentFault::kOutOfRange,
                              L"0 to 8"));
  return EditBox([&](DUx3DDimension&, IKxDimensionService&, DUxDimBoxState& box, bool& changed) {
    changed = box.tolerancePrecision != precision;
    box.tolerancePrecision = precision;
    return S_OK;
  });
}

HRESULT CKxModelDimensionDefinitionBase::get_Text(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  // The text object is bound to this definition as its owner and reads the dimension on each call,
  // so it holds no string that could go out of date. `CopyDimensionTo` asks for it in the same
  // way.
  const CComPtr<CKxModelDimensionText> text = text_.GetOrCreate(*this);
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return KxHandOut(text, result);
}

HRESULT CKxModelDimensionDefinitionBase::get_Tolerance(Tolerance** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  // The dimension is checked first, so that no tolerance is handed out for one that is gone.
  KX_TRY(GetDimension(dimension, service));
  const CComPtr<CKxModelDimensionTolerance> tolerance = tolerance_.GetOrCreate(*this);
  KX_REQUIRE(tolerance, E_OUTOFMEMORY);
  return KxHandOut(tolerance, result);
}

HRESULT CKxModelDimensionDefinitionBase::get_TextPosition(Point** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  return KxMakeTransient(Factory(), dimension->GetTextPosition(), result);
}

// The text is taken onto the dimension's plane.
HRESULT CKxModelDimensionDefinitionBase::put_TextPosition(Point* position) {
  // A null position is refused before `KxReadTransient` reads it and before the dimension is
  // looked up.
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"TextPosition", KxArgumentFault::kNotGiven));
  ZmGePoint3d point;
  KX_TRY(KxReadTransient(position, point, E_INVALIDARG));
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  // A dimension without an annotation plane takes the point just as it is given.
  if (const DUx3daOrientedPlaneConstraint* plane = dimension->GetAnnotationPlane()) {
    // The nearest point is the foot of the perpendicular: on the plane z = 0, the point (3, 4, 5)
    // becomes (3, 4, 0). The client's own point object is not altered, so reading `TextPosition`
    // back may give other coordinates than were put.
    point = plane->GetPlane().nearestPoint(point);
    // A point so far off that its digits are lost on the way does not reach the plane.
    KX_REQUIRE(plane->GetPlane().contains(point),
               KxRefuseArgument(E_INVALIDARG, L"TextPosition", KxArgumentFault::kOutOfRange,
                                L"a point that can be taken onto the dimension's plane"));
  }
  return service->SetTextPosition(*dimension, point);
}

HRESULT CKxModelDimensionDefinitionBase::GetInspectionDimension(InspectionDimensionShapeEnum* shape,
                                                                BSTR* label, BSTR* rate) {
  KX_CLEAR_OUT(label);
  KX_CLEAR_OUT(rate);
  // `shape` has no neutral value to be cleared to, so it is only tested for null, after the two
  // strings are cleared.
  KX_REQUIRE(shape, E_INVALIDARG);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  const DUxDimBoxState& box = dimension->GetBoxState();
  // Leftover shape, label and rate of a dimension that is no longer one to inspect are not shown;
  // the strings stay null and `shape` is not written.
  KX_REQUIRE(box.usage == DUxDimBoxState::kInspectionUsage,
             KxFailByOwnRule(*this, E_FAIL, L"the dimension is none to inspect"));
  // The table is searched by the host's number, the first of each pair: 2, for instance, finds
  // `kAngularInspectionShape`. A new host frame needs a row in `kInspectionShapes`, or the next
  // line answers E_UNEXPECTED.
  const auto* row = std::ranges::find(kInspectionShapes, box.inspectionShape,
                                      &std::pair<int, InspectionDimensionShapeEnum>::first);
  KX_REQUIRE(row != std::end(kInspectionShapes), E_UNEXPECTED);
  *shape = row->second;
  KX_TRY(CopyToBstr(box.inspectionLabel, label));
  return CopyToBstr(box.inspectionRate, rate);
}

HRESULT CKxModelDimensionDefinitionBase::SetInspectionDimension(InspectionDimensionShapeEnum shape,
                                                                BSTR label, BSTR rate) {
  // The shape is translated before anything is edited, so an unknown code changes nothing and is
  // refused even when the dimension is gone.
  const std::optional<int> frame = Kx3daUtil::InspectionFrameOf(shape);
  KX_REQUIRE(frame, KxRefuseArgument(E_UNEXPECTED, L"shape", KxArgumentFault::kUnknownCode));
  return EditBox([&](DUx3DDimension&, IKxDimensionService&, DUxDimBoxState& box, bool& changed) {
    // Setting the values also makes the dimension one to inspect, so no call of
    // `put_IsInspectionDimension` is needed first.
    box.usage = DUxDimBoxState::kInspectionUsage;
    box.inspectionShape = *frame;
    // A null label or rate is stored as an empty text, since a string cannot be assigned from a
    // null pointer.
    box.inspectionLabel = label ? label : L"";
    box.inspectionRate = rate ? rate : L"";
    changed = true;
    return S_OK;
  });
}

// The parameter of the sketch or feature dimension that it was made to show; Nothing for most.
HRESULT CKxModelDimensionDefinitionBase::get_Parameter(Parameter** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  RDxReal* parameter = dimension->GetPromotedParameter();
  // A dimension with no promoted parameter is no failure: the client gets S_OK and a null result,
  // and has to test for it.
  return parameter ? Factory()->GetObjectFromRef(parameter, KX_IID_AND_OUT(result)) : S_OK;
}

HRESULT CKxModelDimensionDefinitionBase::put_Parameter(Parameter*) {
  return E_NOTIMPL;
}

// Whether its anchors make a dimension of any kind on the plane.
HRESULT CKxModelDimensionDefinitionBase::IsApplicableOnPlane(AnnotationPlane* plane,
                                                             VARIANT_BOOL* applicable) {
  // All four kind bits together, so the answer is not narrowed to the kind this dimension already
  // has.
  static constexpr LONG kEveryKind =
      kLinearKindBit | kAngularKindBit | kRadiusKindBit | kDiameterKindBit;
  return QualifyDimensionOnPlane(kEveryKind, plane, applicable);
}

// Fills the part of the copy that all kinds share. The steps write into `target` one after
// another, so a failure midway leaves it partly filled, and the caller has to discard it.
HRESULT CKxModelDimensionDefinitionBase::CopyDimensionTo(
    CKxTransientModelDimensionDefinitionBase& target) {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  const DUxDimBoxState& box = dimension->GetBoxState();
  KxDimensionValues values;
  values.inspection = box.usage == DUxDimBoxState::kInspectionUsage;
  values.valueOverridden = box.changeFlags & DUxDimBoxState::kValueOverridden;
  values.secondText = box.changeFlags & DUxDimBoxState::kSecondText;
  // A value that no longer stands in place of the measure is not the copy's.
  values.value = values.valueOverridden ? box.overriddenValue : 0;
  values.precision = box.precision;
  values.tolerancePrecision = box.tolerancePrecision;
  values.textPosition = dimension->GetTextPosition();
  // The position counts for the copy only together with this mark that it was set.
  values.textPositionSet = true;
  // The box can still hold the shape and texts of an inspection that was turned off; they are left
  // out, and the copy keeps its defaults.
  if (values.inspection) {
    // A host number that is not in the table leaves the default shape in place and does not fail
    // the copy, unlike `GetInspectionDimension`, which answers E_UNEXPECTED.
    for (const auto& [host, api] : kInspectionShapes) {
      if (host == box.inspectionShape) {
        values.inspectionShape = api;
      }
    }
    values.inspectionLabel = box.inspectionLabel;
    values.inspectionRate = box.inspectionRate;
  }
  // The parameter that drives the dimension stays the dimension's own.
  target.SetValues(values);
  // The plane is taken after the values are set, and a failure here ends the copy before the text
  // and tolerance are made.
  KX_TRY(target.TakePlaneOf(*dimension));
  // The text goes too, so that a dimension made again from its own definition keeps it.
  const CComPtr<CKxModelDimensionText> text = text_.GetOrCreate(*this);
  KX_REQUIRE(text, E_OUTOFMEMORY);
  const CComPtr<CKxTransientModelAnnotationText> copiedText = target.MadeOrNewText();
  KX_REQUIRE(copiedText, E_OUTOFMEMORY);
  KX_TRY(KxCopyAnnotationText(*text, *copiedText));
  const CComPtr<CKxTransientModelDimensionTolerance> tolerance = target.MadeOrNewTolerance();
  KX_REQUIRE(tolerance, E_OUTOFMEMORY);
  // The box holds its tolerance as numbers, so the two texts of the request stay empty.
  // `SetPending` replaces the whole request, including any text an earlier one had.
  KxPendingTolerance pending;
  pending.tolerance = box.tolerance;
  tolerance->SetPending(pending);
  return S_OK;
}

// A flag of the state, and where it is kept: a bit of the hide flags, or a field.
struct KxDimensionStateFlag {
  // Chooses between the two ways of storage: when it is null, `hideBit` is used; when it is set,
  // `hideBit` is ignored.
  bool DUxDimState::*field = nullptr;
  int hideBit = 0;

  // A hide bit reads inverted, because clients ask whether a line is visible: a set bit gives
  // false, a clear one true. A field is given as it is.
  bool Read(const DUxDimState& state) const {
    return field ? state.*field : !(state.hideFlags & hideBit);
  }
  // The mirror of `Read`, so a value written reads back the same. If `hideBit` is 2 and
  // `hideFlags` is 3, writing true leaves 1 and writing false leaves 3; the other bits are kept.
  void Write(DUxDimState& state, bool on) const {
    if (field) {
      state.*field = on;
    } else {
      state.hideFlags = on ? state.hideFlags & ~hideBit : state.hideFlags | hideBit;
    }
  }
};

namespace {

// Extension lines have no field of their own, so the null pointer sends `Read` and `Write` to the
// hide bit.
constexpr KxDimensionStateFlag kFirstExtensionLine = {nullptr,
                                                      DUxDimState::kHideFirstExtensionLine};
constexpr KxDimensionStateFlag kSecondExtensionLine = {nullptr,
                                                       DUxDimState::kHideSecondExtensionLine};
constexpr KxDimensionStateFlag kFirstInside = {&DUxDimState::firstArrowheadInside};
constexpr KxDimensionStateFlag kSecondInside = {&DUxDimState::secondArrowheadInside};

}  // namespace

// Gives a copy, so a caller that reads several fields takes them from one moment, and changing the
// copy has no effect on the dimension.
HRESULT CKxModelDimensionDefinitionBase::GetState(DUxDimState& state) const {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  state = dimension->GetState();
  return S_OK;
}

// Like `EditBox`, but `change` reports nothing: the edited copy is compared with the present state
// as a whole, and the service is called only if they differ. Several fields changed in one
// `change` therefore reach the service in a single call, or not at all when `change` fails.
template <class Change>
HRESULT CKxModelDimensionDefinitionBase::EditState(Change change) {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  DUxDimState state = dimension->GetState();
  KX_TRY(change(state));
  return state == dimension->GetState() ? S_OK : service->SetDimensionState(*dimension, state);
}

HRESULT CKxModelDimensionDefinitionBase::GetFlag(const KxDimensionStateFlag& flag,
                                                 VARIANT_BOOL* result) {
  KX_CLEAR_OUT(result);
  DUxDimState state;
  KX_TRY(GetState(state));
  return KxGetFlag(flag.Read(state), result);
}

HRESULT CKxModelDimensionDefinitionBase::PutFlag(const KxDimensionStateFlag& flag,
                                                 VARIANT_BOOL value) {
  return EditState([&](DUxDimState& state) {
    // Comparing with VARIANT_FALSE makes any nonzero value count as on, so a client passing 1 gets
    // the same result as one passing VARIANT_TRUE.
    flag.Write(state, value != VARIANT_FALSE);
    return S_OK;
  });
}

// `index` counts the anchors from 0. A lookup that succeeds but finds no intent is turned into
// E_FAIL, so S_OK from here does not come with a missing intent. For an anchor that may be absent
// see the linear `get_IntentTwo`.
HRESULT CKxModelDimensionDefinitionBase::GetRequiredIntent(size_t index, GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> intent;
  KX_TRY(Kx3daUtil::GetAnchorIntent(Annotation(), index, true, &intent));
  return intent ? intent.QueryInterface(result) : E_FAIL;
}

HRESULT CKxModelDimensionDefinitionBase::MoveToPlane(DUx3DAnnotation& annotation,
                                                     const ZmGePlane& plane, double rotation) {
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  DUxDimState state = dimension->GetState();
  using enum DUxDimState::LinearType;
  const std::optional<DUxDimState::LinearType> along = DUxLinearTypeOnPlane(*dimension, plane);
  // The type changes only when one side is aligned to an edge and the other is not. A horizontal
  // dimension for which the plane gives `kAlignedToEdge` takes it, and one aligned to an edge
  // takes whatever other type the plane gives; a horizontal one for which the plane gives
  // `kVertical` stays horizontal. With no answer for the plane the type is kept too.
  if (along && (*along == kAlignedToEdge) != (state.linearType == kAlignedToEdge)) {
    state.linearType = *along;
  }
  // The annotation passed in must be the very dimension of this definition, or the call fails with
  // nothing written. Plane, rotation and state go in one call, so the linear type is not set apart
  // from the plane it was chosen for.
  return &annotation == dimension ? service->SetDimensionPlane(*dimension, plane, rotation, state)
                                  : E_FAIL;
}

HRESULT CKxSidedDimensionDefinitionBase::get_FirstArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  DUxDimState state;
  KX_TRY(GetState(state));
  return Kx3daUtil::ToApiArrowheadType(state.firstArrowType, type);
}

HRESULT CKxSidedDimensionDefinitionBase::put_FirstArrowheadType(LONG type) {
  LONG internal = 0;
  // The client's code is translated before the dimension is looked up, so one that cannot be
  // translated is refused without an edit. The name passed along is the property that the refusal
  // is about.
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(type, &internal, L"FirstArrowheadType"));
  return EditState([&](DUxDimState& state) {
    state.firstArrowType = internal;
    return S_OK;
  });
}

HRESULT CKxSidedDimensionDefinitionBase::get_SecondArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  DUxDimState state;
  KX_TRY(GetState(state));
  return Kx3daUtil::ToApiArrowheadType(state.secondArrowType, type);
}

HRESULT CKxSidedDimensionDefinitionBase::put_SecondArrowheadType(LONG type) {
  LONG internal = 0;
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(type, &internal, L"SecondArrowheadType"));
  return EditState([&](DUxDimState& state) {
    state.secondArrowType = internal;
    return S_OK;
  });
}

HRESULT CKxSidedDimensionDefinitionBase::GetExtensionLine(const KxDimensionStateFlag& flag,
                                                          VARIANT_BOOL* visible) {
  // `GetFlag` is not used here because it clears the result to false, while an extension line
  // reads as visible until the state says otherwise. A client that ignores a failure thus sees
  // VARIANT_TRUE.
  KX_REQUIRE(visible, E_INVALIDARG);
  *visible = VARIANT_TRUE;
  DUxDimState state;
  KX_TRY(GetState(state));
  return KxGetFlag(flag.Read(state), visible);
}

HRESULT CKxSidedDimensionDefinitionBase::get_FirstExtensionLineVisible(VARIANT_BOOL* visible) {
  return GetExtensionLine(kFirstExtensionLine, visible);
}

HRESULT CKxSidedDimensionDefinitionBase::put_FirstExtensionLineVisible(VARIANT_BOOL visible) {
  // Showing the line means clearing its hide bit; `Write` does the inversion, so the client's
  // value is passed on unchanged.
  return PutFlag(kFirstExtensionLine, visible);
}

HRESULT CKxSidedDimensionDefinitionBase::get_SecondExtensionLineVisible(VARIANT_BOOL* visible) {
  return GetExtensionLine(kSecondExtensionLine, visible);
}

HRESULT CKxSidedDimensionDefinitionBase::put_SecondExtensionLineVisible(VARIANT_BOOL visible) {
  return PutFlag(kSecondExtensionLine, visible);
}

HRESULT CKxSidedDimensionDefinitionBase::get_FirstArrowheadInside(VARIANT_BOOL* inside) {
  return GetFlag(kFirstInside, inside);
}

HRESULT CKxSidedDimensionDefinitionBase::put_FirstArrowheadInside(VARIANT_BOOL inside) {
  return PutFlag(kFirstInside, inside);
}

HRESULT CKxSidedDimensionDefinitionBase::get_SecondArrowheadInside(VARIANT_BOOL* inside) {
  return GetFlag(kSecondInside, inside);
}

HRESULT CKxSidedDimensionDefinitionBase::put_SecondArrowheadInside(VARIANT_BOOL inside) {
  return PutFlag(kSecondInside, inside);
}

// Copies the shared part into `target`, but only collects the sides in `sides`. The caller still
// has to add the intents and hand them over with `SetSides`; without that call the arrowheads and
// extension lines are lost.
HRESULT CKxSidedDimensionDefinitionBase::CopySidesTo(
    CKxTransientSidedDimensionDefinitionBase& target, KxSidedDimensionValues& sides) {
  KX_TRY(CopyDimensionTo(target));
  DUxDimState state;
  KX_TRY(GetState(state));
  KX_TRY(Kx3daUtil::ToApiArrowheadType(state.firstArrowType, &sides.firstArrowhead));
  KX_TRY(Kx3daUtil::ToApiArrowheadType(state.secondArrowType, &sides.secondArrowhead));
  sides.firstExtensionLineVisible = kFirstExtensionLine.Read(state);
  sides.secondExtensionLineVisible = kSecondExtensionLine.Read(state);
  sides.firstArrowheadInside = state.firstArrowheadInside;
  sides.secondArrowheadInside = state.secondArrowheadInside;
  // Copied for every sided dimension; the linear `CopyTo` resets it, as its kind has no opposite
  // side.
  sides.useOppositeAngle = state.opposite;
  return S_OK;
}

HRESULT CKxLinearModelDimensionDefinition::get_LinearDimensionType(LinearDimensionTypeEnum* type) {
  KX_CLEAR_OUT(type);
  DUxDimState state;
  KX_TRY(GetState(state));
  return ApiLinearTypeOf(state.linearType, *type);
}

HRESULT CKxLinearModelDimensionDefinition::get_IntentOne(GeometryIntent** result) {
  return GetRequiredIntent(0, result);
}

HRESULT CKxLinearModelDimensionDefinition::get_IntentTwo(GeometryIntent** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> intent;
  KX_TRY(Kx3daUtil::GetAnchorIntent(Annotation(), 1, false, &intent));
  // A dimension along a single edge has no second anchor, so a missing one is answered with S_OK
  // and null. Callers that need it have to test the pointer and not only the result code.
  return intent ? intent.QueryInterface(result) : S_OK;
}

// Only an arc length has an opposite side, and the host's linear dimensions measure none.
HRESULT CKxLinearModelDimensionDefinition::get_UseOppositeAngle(VARIANT_BOOL* opposite) {
  KX_CLEAR_OUT(opposite);
  DUxDimState state;
  // The state is not used; it is read so that a dimension that is gone reports its own failure and
  // not the E_FAIL below.
  KX_TRY(GetState(state));
  return E_FAIL;
}

HRESULT CKxLinearModelDimensionDefinition::put_UseOppositeAngle(VARIANT_BOOL) {
  VARIANT_BOOL current = VARIANT_FALSE;
  // Setting fails just as reading does, since the getter has no path to S_OK; the value given is
  // not looked at.
  return get_UseOppositeAngle(&current);
}

HRESULT CKxLinearModelDimensionDefinition::Copy(LinearModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientLinearModelDimensionDefinition>(*this, result);
}

// The copy's intents are new ones, made from the anchors; both are needed, so one along a
// single edge cannot be copied.
HRESULT CKxLinearModelDimensionDefinition::CopyTo(
    CKxTransientLinearModelDimensionDefinition& target) {
  KxSidedDimensionValues sides;
  KX_TRY(CopySidesTo(target, sides));
  sides.useOppositeAngle = false;
  LinearDimensionTypeEnum type = kAlignedLinearDimension;
  KX_TRY(get_LinearDimensionType(&type));
  KX_TRY(get_IntentOne(&sides.intentOne));
  KX_TRY(get_IntentTwo(&sides.intentTwo));
  // `get_IntentTwo` answers S_OK for a missing intent, so the pointer itself is tested here,
  // before the type and sides are handed to the copy.
  KX_REQUIRE(sides.intentTwo, E_INVALIDARG);
  target.SetType(type);
  target.SetSides(sides);
  return S_OK;
}

HRESULT CKxAngularModelDimensionDefinition::get_IntentOne(GeometryIntent** result) {
  return GetRequiredIntent(0, result);
}

HRESULT CKxAngularModelDimensionDefinition::get_IntentTwo(GeometryIntent** result) {
  return GetRequiredIntent(1, result);
}

HRESULT CKxAngularModelDimensionDefinition::get_IntentThree(GeometryIntent** result) {
  // The third anchor is required like the first two: without it this fails, and so does copying
  // the dimension.
  return GetRequiredIntent(2, result);
}

namespace {

constexpr KxDimensionStateFlag kOpposite = {&DUxDimState::opposite};
constexpr KxDimensionStateFlag kQuadrant = {&DUxDimState::quadrant};
constexpr KxDimensionStateFlag kUseLeader = {&DUxDimState::useLeader};

}  // namespace

HRESULT CKxAngularModelDimensionDefinition::get_UseOppositeAngle(VARIANT_BOOL* opposite) {
  return GetFlag(kOpposite, opposite);
}

HRESULT CKxAngularModelDimensionDefinition::put_UseOppositeAngle(VARIANT_BOOL opposite) {
  return PutFlag(kOpposite, opposite);
}

HRESULT CKxAngularModelDimensionDefinition::get_UseQuadrant(VARIANT_BOOL* quadrant) {
  return GetFlag(kQuadrant, quadrant);
}

HRESULT CKxAngularModelDimensionDefinition::put_UseQuadrant(VARIANT_BOOL quadrant) {
  return PutFlag(kQuadrant, quadrant);
}

HRESULT CKxAngularModelDimensionDefinition::get_UseLeader(VARIANT_BOOL* leader) {
  return GetFlag(kUseLeader, leader);
}

HRESULT CKxAngularModelDimensionDefinition::put_UseLeader(VARIANT_BOOL leader) {
  return PutFlag(kUseLeader, leader);
}

HRESULT CKxAngularModelDimensionDefinition::get_ArrowheadsInside(VARIANT_BOOL* inside) {
  KX_CLEAR_OUT(inside);
  DUxDimState state;
  KX_TRY(GetState(state));
  // True only when both heads are inside. After `put_FirstArrowheadInside` alone has turned one
  // on, this still reads false.
  return KxGetFlag(state.firstArrowheadInside && state.secondArrowheadInside, inside);
}

HRESULT CKxAngularModelDimensionDefinition::put_ArrowheadsInside(VARIANT_BOOL inside) {
  // Both heads are set in one edit, so the service gets one change and the dimension does not pass
  // through a state with a single head inside.
  return EditState([&](DUxDimState& state) {
    kFirstInside.Write(state, inside != VARIANT_FALSE);
    kSecondInside.Write(state, inside != VARIANT_FALSE);
    return S_OK;
  });
}

HRESULT CKxAngularModelDimensionDefinition::Copy(AngularModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientAngularModelDimensionDefinition>(*this, result);
}

HRESULT CKxAngularModelDimensionDefinition::CopyTo(
    CKxTransientAngularModelDimensionDefinition& target) {
  KxSidedDimensionValues sides;
  KX_TRY(CopySidesTo(target, sides));
  DUxDimState state;
  KX_TRY(GetState(state));
  KxAngularDimensionValues angular;
  angular.useLeader = state.useLeader;
  angular.useQuadrant = state.quadrant;
  // The opposite angle already came with `CopySidesTo`; the three intents are still to be read.
  // The copy gets its sides and angular values only after all three are found.
  KX_TRY(get_IntentOne(&sides.intentOne));
  KX_TRY(get_IntentTwo(&sides.intentTwo));
  KX_TRY(get_IntentThree(&angular.intentThree));
  target.SetSides(sides);
  target.SetAngularValues(angular);
  return S_OK;
}

HRESULT CKxRoundDimensionDefinitionBase::get_ArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  DUxDimState state;
  KX_TRY(GetState(state));
  // The first arrowhead speaks for the whole dimension, as `put_ArrowheadType` sets it for both
  // kinds.
  return Kx3daUtil::ToApiArrowheadType(state.firstArrowType, type);
}

// A diameter's both ends take it, a radius's one.
HRESULT CKxRoundDimensionDefinitionBase::put_ArrowheadType(LONG type) {
  LONG internal = 0;
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(type, &internal));
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  // The kind is found before the edit because `EditState` passes only the state, which does not
  // tell a diameter from a radius. For a radius `secondArrowType` keeps what it had.
  const bool bothEnds = KxIsA<DUx3daDiaDim>(dimension);
  return EditState([&](DUxDimState& state) {
    state.firstArrowType = internal;
    if (bothEnds) {
      state.secondArrowType = internal;
    }
    return S_OK;
  });
}

HRESULT CKxRoundDimensionDefinitionBase::get_Intent(GeometryIntent** result) {
  return GetRequiredIntent(0, result);
}

HRESULT CKxRoundDimensionDefinitionBase::put_Intent(GeometryIntent* intent) {
  KX_REQUIRE(intent, KxRefuseArgument(E_FAIL, L"Intent", KxArgumentFault::kNotGiven));
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  // Whatever the reason the dimension cannot be had, the client gets E_FAIL, the same code as for
  // a null intent.
  KX_TRY(KxRecode(GetDimension(dimension, service), E_FAIL));
  // An anchor is no part of the drawing state, so this goes neither through `EditState` nor
  // through its comparison.
  return Kx3daUtil::AddDimensionAnchor(Factory(), dimension, intent);
}

HRESULT CKxRoundDimensionDefinitionBase::get_ArrowheadsInside(VARIANT_BOOL* inside) {
  // The first head is enough here because the setter below writes both alike; the angular getter
  // asks for both, since its heads can be set one by one.
  return GetFlag(kFirstInside, inside);
}

HRESULT CKxRoundDimensionDefinitionBase::put_ArrowheadsInside(VARIANT_BOOL inside) {
  return EditState([&](DUxDimState& state) {
    kFirstInside.Write(state, inside != VARIANT_FALSE);
    kSecondInside.Write(state, inside != VARIANT_FALSE);
    return S_OK;
  });
}

namespace {

constexpr KxDimensionStateFlag kLeaderFromCenter = {&DUxDimState::leaderFromCenter};
constexpr KxDimensionStateFlag kJogged = {&DUxDimState::jogged};

}  // namespace

HRESULT CKxRoundDimensionDefinitionBase::get_LeaderFromCenter(VARIANT_BOOL* fromCenter) {
  return GetFlag(kLeaderFromCenter, fromCenter);
}

HRESULT CKxRoundDimensionDefinitionBase::put_LeaderFromCenter(VARIANT_BOOL fromCenter) {
  return PutFlag(kLeaderFromCenter, fromCenter);
}

HRESULT CKxRoundDimensionDefinitionBase::get_Jogged(VARIANT_BOOL* jogged) {
  return GetFlag(kJogged, jogged);
}

HRESULT CKxRoundDimensionDefinitionBase::put_Jogged(VARIANT_BOOL jogged) {
  return PutFlag(kJogged, jogged);
}

HRESULT CKxRoundDimensionDefinitionBase::get_LeaderStartPoint(Point** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  // A dimension may have no leader start, and the pointer must be tested before it is read through
  // below. `CopyRoundTo` fails with it, so such a dimension cannot be copied.
  KX_REQUIRE(dimension->GetLeaderStart(), E_FAIL);
  return KxMakeTransient(Factory(), *dimension->GetLeaderStart(), result);
}

// The start is taken onto the dimension's plane.
HRESULT CKxRoundDimensionDefinitionBase::put_LeaderStartPoint(Point* point) {
  ZmGePoint3d start;
  KX_TRY(KxReadTransient(point, start, E_INVALIDARG));
  DUx3DDimension* dimension = nullptr;
  IKxDimensionService* service = nullptr;
  KX_TRY(GetDimension(dimension, service));
  if (const DUx3daOrientedPlaneConstraint* plane = dimension->GetAnnotationPlane()) {
    // Same projection as for the text: on the plane z = 0, a start at (1, 2, 7) is stored as (1,
    // 2, 0). Without a plane the start is kept as given.
    start = plane->GetPlane().nearestPoint(start);
  }
  return service->SetLeaderStart(*dimension, start);
}

HRESULT CKxRoundDimensionDefinitionBase::CopyRoundTo(
    CKxTransientRoundDimensionDefinitionBase& target) {
  KX_TRY(CopyDimensionTo(target));
  DUxDimState state;
  KX_TRY(GetState(state));
  KxRoundDimensionValues round;
  KX_TRY(Kx3daUtil::ToApiArrowheadType(state.firstArrowType, &round.arrowhead));
  // One flag stands for both heads of the copy, taken from the first as in `get_ArrowheadsInside`.
  round.arrowheadsInside = state.firstArrowheadInside;
  round.leaderFromCenter = state.leaderFromCenter;
  round.jogged = state.jogged;
  KX_TRY(get_Intent(&round.intent));
  CComPtr<Point> start;
  KX_TRY(get_LeaderStartPoint(&start));
  // The start goes through the client's own getter, so it comes as a point object and is read back
  // here into plain coordinates.
  KX_TRY(KxReadTransient(start.p, round.leaderStart));
  // Handed over in one piece after the last read has succeeded, so the copy does not get an
  // arrowhead without its intent or start.
  target.SetRoundValues(round);
  return S_OK;
}

HRESULT CKxDiameterModelDimensionDefinition::Copy(DiameterModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientDiameterModelDimensionDefinition>(*this, result);
}

HRESULT CKxDiameterModelDimensionDefinition::CopyTo(
    CKxTransientDiameterModelDimensionDefinition& target) {
  // A diameter adds nothing to the shared round values, and a radius does the same; the two differ
  // only in the class of definition they copy into.
  return CopyRoundTo(target);
}

HRESULT CKxRadiusModelDimensionDefinition::Copy(RadiusModelDimensionDefinition** result) {
  return KxCopyDefinition<CKxTransientRadiusModelDimensionDefinition>(*this, result);
}

HRESULT CKxRadiusModelDimensionDefinition::CopyTo(
    CKxTransientRadiusModelDimensionDefinition& target) {
  return CopyRoundTo(target);
}
