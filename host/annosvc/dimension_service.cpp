/*
 * Creates, edits, measures and prints the dimensions of one document, and gives a new part or
 * assembly its dimension styles and the service that does this. A call first checks that its
 * object belongs to this database and is not deleted, then checks the input that needs no written
 * dimension, and only then opens a transaction. Checks that need the written dimension, such as
 * whether it can be measured, run inside the transaction, so that their failure undoes the change.
 * Adding and editing share one path, which writes the record's fields, appends its anchors and
 * then measures.
 */
#include "annosvc/dimension_service.h"

#include <cmath>
#include <string>

#include "annomodel/anchors.h"
#include "annomodel/dimension_measure.h"
#include "annomodel/dimension_print.h"
#include "annosvc/anchor_nodes.h"
#include "annosvc/dimension_seed.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"
#include "platform/number_text.h"

namespace dimension_service {

constexpr wchar_t kEditDimension[] = L"Edit Dimension";

// An anchor on the entity through an id of its own, or on the work geometry itself.
HRESULT AppendAnchor(DUx3DDimension& dimension, const KxAnchorRecord& record) {
  RDxFragment& fragment = *dimension.GetFragment();
  RDxNodes dependencies;
  KX_TRY(KxMakeAnchorDependencies(fragment, record, dependencies));
  auto* anchor = fragment.CreateHelper<DUx3daAnchorPoint>(record.point);
  anchor->SetDependencies(dependencies);
  dimension.AppendAnchor(anchor);
  return S_OK;
}

// Whether the anchors are two that stand for one place of one piece of geometry.
bool AreOneAnchor(const std::vector<KxAnchorRecord>& anchors) {
  if (anchors.size() != 2) {
    return false;
  }
  const KxAnchorRecord& first = anchors[0];
  const KxAnchorRecord& second = anchors[1];
  return first.entity == second.entity && first.geometry == second.geometry &&
         first.place == second.place && first.fraction == second.fraction &&
         first.point.isEqualTo(second.point);
}

// A plane of the fragment that lies and turns as this one does, or else a new one.
DUx3daOrientedPlaneConstraint* PlaneFor(RDxFragment& fragment, const ZmGePlane& plane,
                                        double rotation) {
  for (auto* existing : fragment.GetNodesOfKind<DUx3daOrientedPlaneConstraint>()) {
    const ZmGePlane& own = existing->GetPlane();
    // Being coplanar is not enough: a plane turned by 90 degrees within itself is still coplanar,
    // but its x axis differs. The node returned may already serve other dimensions, so give a
    // dimension another node rather than changing this one.
    if (own.isCoplanarTo(plane) && own.normal().isEqualTo(plane.normal()) &&
        own.xAxis().isEqualTo(plane.xAxis())) {
      return existing;
    }
  }
  return fragment.CreateHelper<DUx3daOrientedPlaneConstraint>(plane, rotation);
}

// What sets one kind of dimension apart: the base of its browser name, the name of its style, and
// the function that creates it. The style also serves as the kind's identity when a dimension is
// edited, so no two kinds may share one.
struct KindOfRecord {
  const wchar_t* name;
  const wchar_t* style;
  DUx3DDimension* (*make)(RDxFragment&);
};

// Gives the creation of each class one signature, returning the base pointer, so that the table
// can hold it as a plain function pointer.
template <class Dimension>
DUx3DDimension* Make(RDxFragment& fragment) {
  return fragment.Create<Dimension>();
}

// Declared ahead because the overload for a made dimension calls it before its definition.
const KindOfRecord& KindOf(KxDimensionRecord::Kind kind);

// The kind of a made dimension.
const KindOfRecord& KindOf(const DUx3DDimension& dimension) {
  using enum KxDimensionRecord::Kind;
  // The classes are tried in turn, and what is none of the first three counts as a diameter. A
  // further class of dimension would need a test of its own here as well as a row in the table.
  return KindOf(KxIsA<DUx3daLinDim>(&dimension)   ? kLinear
                : KxIsA<DUx3daAngDim>(&dimension) ? kAngular
                : KxIsA<DUx3daRadDim>(&dimension) ? kRadius
                                                  : kDiameter);
}

const KindOfRecord& KindOf(KxDimensionRecord::Kind kind) {
  // The enumerator's value is the index, with no check of its range, so the rows have to stand in
  // the order of the enumerators, counted from 0.
  static constexpr KindOfRecord kKinds[] = {
      {L"Linear Dimension", L"LinearDimension", Make<DUx3daLinDim>},
      {L"Angular Dimension", L"AngleDimension", Make<DUx3daAngDim>},
      {L"Radius Dimension", L"RadialDimension", Make<DUx3daRadDim>},
      {L"Diameter Dimension", L"DiameterDimension", Make<DUx3daDiaDim>},
  };
  return kKinds[static_cast<int>(kind)];
}

// Keeps references into the document's content rather than copies, so the content has to outlive
// the service.
class DimensionService final : public IKxDimensionService {
 public:
  explicit DimensionService(const KxDocumentContent& content)
      : database_(content.database), units_(content.unitManager) {}

  HRESULT AddDimension(RDxComplexTemplate& component, const KxDimensionRecord& record,
                       DUx3DDimension*& dimension) override {
    // Cleared first and set only once the transaction has succeeded, so a caller never receives a
    // dimension whose creation was undone.
    dimension = nullptr;
    KX_REQUIRE(Owns(component), KxFailGone(E_INVALIDARG));
    KX_TRY(CheckRecord(record));
    RDxFragment* fragment = component.GetFragment();
    KX_REQUIRE(fragment, E_FAIL);
    const KindOfRecord& kind = KindOf(record.kind);
    DUx3DDimension* made = nullptr;
    KX_TRY(component.Transact(L"Create Dimension", [&] {
      made = kind.make(*fragment);
      made->SetName(fragment->NextName(kind.name));
      made->ShowInBrowser();
      // The name and style are set here because `Write` leaves them alone. The style has to be
      // there before the shown value is checked, since the unit shown can depend on it.
      made->SetStyle(DUxDimensionStyleOf(*fragment, kind.style));
      KX_TRY(Write(*made, record));
      return CheckShownValue(*made);
    }));
    dimension = made;
    return S_OK;
  }

  HRESULT EditDimension(DUx3DDimension& dimension, const KxDimensionRecord& record) override {
    KX_REQUIRE(Owns(dimension), KxFailGone(E_INVALIDARG));
    KX_TRY(CheckRecord(record));
    // Compares pointers, not text. That works because both come from the one static table: the
    // same kind gives the same row, and different kinds have different strings. A radius record is
    // thus refused for a diameter dimension.
    KX_REQUIRE(KindOf(record.kind).style == KindOf(dimension).style,
               KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                L"a definition of the dimension's kind"));
    // A record that names no parameter leaves the dimension the one that it drives.
    KxDimensionRecord written = record;
    if (!written.promoted) {
      written.promoted = dimension.GetPromotedParameter();
    }
    return dimension.Transact(kEditDimension, [&] {
      // `Write` only appends anchors, so the old ones have to go first; otherwise two old and two
      // new would make four, above the limit of three. If a later step fails, the transaction
      // brings the old ones back.
      KX_TRY(KxDeleteAnchors(dimension));
      KX_TRY(Write(dimension, written));
      return CheckShownValue(dimension);
    });
  }

  HRESULT SetBoxState(DUx3DDimension& dimension, const DUxDimBoxState& box) override {
    KX_REQUIRE(Owns(dimension), KxFailGone(E_INVALIDARG));
    KX_TRY(CheckBox(box));
    return dimension.Transact(kEditDimension, [&] {
      dimension.SetBoxState(box);
      // Reads the box back from the dimension, so it has to follow the setter; a refusal undoes
      // the new box.
      return CheckShownValue(dimension);
    });
  }

  HRESULT SetDimensionState(DUx3DDimension& dimension, const DUxDimState& state) override {
    KX_REQUIRE(Owns(dimension), KxFailGone(E_INVALIDARG));
    return dimension.Transact(kEditDimension, [&] {
      dimension.SetState(state);
      return S_OK;
    });
  }

  HRESULT SetTextPosition(DUx3DDimension& dimension, const ZmGePoint3d& position) override {
    KX_REQUIRE(Owns(dimension), KxFailGone(E_INVALIDARG));
    return dimension.Transact(kEditDimension, [&] {
      dimension.SetTextPosition(position);
      return S_OK;
    });
  }

  HRESULT SetLeaderStart(DUx3DDimension& dimension, const ZmGePoint3d& start) override {
    KX_REQUIRE(Owns(dimension), KxFailGone(E_INVALIDARG));
    // A leader start can be moved but not introduced here: a dimension that has none fails before
    // any transaction opens.
    KX_REQUIRE(dimension.GetLeaderStart(), E_FAIL);
    return dimension.Transact(kEditDimension, [&] {
      dimension.SetLeaderStart(start);
      return S_OK;
    });
  }

  HRESULT AddAnchor(DUx3DDimension& dimension, const KxAnchorRecord& anchor) override {
    KX_REQUIRE(Owns(dimension), KxFailGone(E_INVALIDARG));
    // Tested before the new anchor is appended, so two anchors may become three, while a dimension
    // with three is refused.
    KX_REQUIRE(dimension.GetAnchors().size() < 3,
               KxFailBecause(E_FAIL, L"the dimension has three anchors, the most that it takes"));
    return dimension.Transact(kEditDimension, [&] {
      KX_TRY(AppendAnchor(dimension, anchor));
      // The anchor has to be in place before the measure can take it into account; a failure here
      // removes it again through the transaction.
      KX_REQUIRE(DUxMeasureDimension(dimension),
                 KxFailBecause(E_FAIL,
                               L"the dimension, with the anchor added, gives no measure "
                               L"that this host can compute"));
      return S_OK;
    });
  }

  HRESULT SetDimensionPlane(DUx3DDimension& dimension, const ZmGePlane& plane, double rotation,
                            const DUxDimState& state) override {
    KX_REQUIRE(Owns(dimension), KxFailGone(E_INVALIDARG));
    // A length that vanishes on the plane is no linear dimension there, as none is made there.
    KX_REQUIRE(
        !KxIsA<DUx3daLinDim>(&dimension) || DUxQualifiesOnPlane(dimension, kLinearKindBit, plane),
        KxRefuseArgument(E_FAIL, L"AnnotationPlane", KxArgumentFault::kWrongKind,
                         L"a plane on which the dimension's length does not vanish"));
    return dimension.Transact(kEditDimension, [&] {
      dimension.SetAnnotationPlane(PlaneFor(*dimension.GetFragment(), plane, rotation));
      dimension.SetState(state);
      return S_OK;
    });
  }

  // Finding none is a success with a null `dimension`, so callers have to test the pointer as well
  // as the result. Deleted dimensions are passed over, and the first match is returned.
  HRESULT FindPromotingDimension(const RDxReal& parameter,
                                 DUx3DDimension*& dimension) const override {
    dimension = nullptr;
    KX_REQUIRE(Owns(parameter), KxFailGone(E_INVALIDARG));
    for (DUx3DDimension* made : parameter.GetFragment()->GetNodesOfKind<DUx3DDimension>()) {
      if (!made->IsDeleted() && made->GetPromotedParameter() == &parameter) {
        dimension = made;
        return S_OK;
      }
    }
    return S_OK;
  }

  // Computes each measure without keeping it here, and stops at the first dimension that is null,
  // gone or cannot be measured. An empty list succeeds.
  HRESULT Remeasure(const std::vector<DUx3DDimension*>& dimensions) override {
    for (const DUx3DDimension* dimension : dimensions) {
      KX_REQUIRE(dimension && Owns(*dimension), KxFailGone(E_INVALIDARG));
      KX_REQUIRE(DUxMeasureDimension(*dimension), E_FAIL);
    }
    return S_OK;
  }

  HRESULT GetShownValue(const DUx3DDimension& dimension, double& value) const override {
    KX_REQUIRE(Owns(dimension), KxFailGone(E_INVALIDARG));
    const std::optional<double> shown = DUxShownDimensionValue(dimension);
    // No value is a failure, and the caller's `value` then stays as it was.
    KX_REQUIRE(shown, E_FAIL);
    value = *shown;
    return S_OK;
  }

  HRESULT GetModelValue(const DUx3DDimension& dimension, double& value) const override {
    KX_REQUIRE(Owns(dimension) && units_, KxFailGone(E_INVALIDARG));
    const std::optional<double> measured = DUxMeasureDimension(dimension);
    KX_REQUIRE(measured, E_FAIL);
    // An angle is returned as measured, with no unit conversion. A length is measured in
    // centimetres and scaled to the unit of the style: 2.5 cm at 10 units per centimetre gives 25.
    if (DUxMeasuresAngle(dimension)) {
      value = *measured;
      return S_OK;
    }
    const std::optional<double> perCentimetre =
        DUxUnitsPerCentimetre(dimension.GetStyle(), *units_);
    KX_REQUIRE(perCentimetre, E_FAIL);
    value = *measured * *perCentimetre;
    return S_OK;
  }

  HRESULT PrintDimension(const DUx3DDimension& dimension, std::wstring& text) const override {
    KX_REQUIRE(Owns(dimension) && units_, KxFailGone(E_INVALIDARG));
    std::optional<std::wstring> printed = DUxPrintDimension(dimension, *units_);
    KX_REQUIRE(printed, E_FAIL);
    text = std::move(*printed);
    return S_OK;
  }

 private:
  // The refusals name the definition's property that holds what is refused; those of the
  // tolerance name `toleranceName`, or, where it is empty, the argument that the member is about,
  // which gave the record.
  static HRESULT CheckBox(const DUxDimBoxState& box, std::wstring_view toleranceName = {}) {
    // This one test decides whether the box is accepted; what follows only finds out which
    // property to name in the refusal. A new condition in it therefore needs a branch of its own
    // below.
    if (DUxIsShownBoxState(box))
      return S_OK;
    // Both ends are allowed, so 0 and the limit itself pass, and -1 does not.
    const auto places = [](int precision) {
      return precision >= 0 && precision <= kDUxMostDimensionPlaces;
    };
    const auto refuse = [](std::wstring_view property, std::wstring_view range) {
      return KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kOutOfRange, range);
    };
    const std::wstring placesRange =
        L"0 to " + std::to_wstring(kDUxMostDimensionPlaces) + L" decimal places";
    if (!places(box.precision))
      return refuse(L"Precision", placesRange);
    if (!places(box.tolerancePrecision))
      return refuse(L"TolerancePrecision", placesRange);
    if (!std::isfinite(box.overriddenValue))
      return KxRefuseArgument(E_INVALIDARG, L"Value", KxArgumentFault::kNotFinite);
    const DUxDimTolerance& tolerance = box.tolerance;
    if (tolerance.method == DUxDimTolerance::kSymmetric && tolerance.upper < 0)
      return refuse(toleranceName, L"0 or more, for a symmetric tolerance");
    // Reached by elimination: the precisions, the overriding value and the sign of a symmetric
    // tolerance have passed, so the refusal is put down to the tolerance's width.
    return refuse(toleranceName,
                  L"a tolerance of at most " + FormatNumber(kDUxWidestTolerance) + L" each way");
  }

  // An overriding value is shown in the dimension's unit, where it must stay finite: 1E308 rad
  // has no number of degrees.
  HRESULT CheckShownValue(const DUx3DDimension& dimension) const {
    const DUxDimBoxState& box = dimension.GetBoxState();
    if (!(box.changeFlags & DUxDimBoxState::kValueOverridden) || !units_)
      return S_OK;
    // The factor is taken from the dimension itself, so this runs after its style and box are
    // written. For 1E308 rad shown in degrees, the factor of about 57.3 gives 5.7E309, above the
    // 1.8E308 or so that a double can hold. With no factor, the value passes.
    const std::optional<double> factor = DUxShownUnitsPerDatabaseUnit(dimension, *units_);
    KX_REQUIRE(
        !factor || std::isfinite(box.overriddenValue * *factor),
        KxRefuseArgument(E_INVALIDARG, L"Value", KxArgumentFault::kNotFinite, L"in its unit"));
    return S_OK;
  }

  // Runs before any transaction, and its lower bound lets later code take `anchors[0]` to exist.
  static HRESULT CheckRecord(const KxDimensionRecord& record) {
    KX_REQUIRE(
        !record.anchors.empty() && record.anchors.size() <= 3,
        KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOutOfRange, L"one to three anchors"));
    return CheckBox(record.box, L"Tolerance");
  }

  // Everything but its name and style; E_FAIL, to undo it all, for a dimension that the host
  // cannot measure, or a linear one that measures nothing on its plane.
  static HRESULT Write(DUx3DDimension& dimension, const KxDimensionRecord& record) {
    RDxFragment& fragment = *dimension.GetFragment();
    dimension.SetString(record.string);
    dimension.SetAnnotationPlane(PlaneFor(fragment, record.plane, record.rotation));
    dimension.SetState(record.state);
    dimension.SetBoxState(record.box);
    dimension.SetTextPosition(record.textPosition);
    dimension.SetLeaderStart(record.leaderStart);
    // Written as given, even when null, which is why an edit fills in the current parameter
    // beforehand.
    dimension.SetPromotedParameter(record.promoted);
    for (const KxAnchorRecord& anchor : record.anchors) {
      KX_TRY(AppendAnchor(dimension, anchor));
    }
    // A length that vanishes on its plane is no linear dimension there; between two anchors
    // that are one it vanishes on every plane.
    if (KxIsA<DUx3daLinDim>(&dimension) &&
        !DUxQualifiesOnPlane(dimension, kLinearKindBit, record.plane)) {
      // Being one anchor implies exactly two records, so reading `anchors[1]` for the message
      // stays within bounds.
      KX_REQUIRE(!AreOneAnchor(record.anchors),
                 KxFailBecause(E_FAIL, std::wstring(record.anchors[0].argument) + L" and " +
                                           std::wstring(record.anchors[1].argument) +
                                           L" are one intent, so there is no length to measure"));
      return KxRefuseArgument(E_FAIL, L"the definition's AnnotationPlane",
                              KxArgumentFault::kWrongKind,
                              L"a plane on which the dimension's length does not vanish");
    }
    KX_REQUIRE(DUxMeasureDimension(dimension),
               KxFailBecause(E_FAIL,
                             L"the dimension's geometry gives no measure that this host "
                             L"can compute"));
    return S_OK;
  }

  // Compares the database by address, so an object of another open document is refused just as a
  // deleted one is.
  bool Owns(const RSeIDed& object) const {
    return object.Database() == &database_ && !object.IsDeleted();
  }

  const RSeDatabase& database_;
  // The document's, which the seed of its parameters sets.
  RDxUnitManager* const& units_;
};

}  // namespace dimension_service

HRESULT KxSeedDimensions(KxDocumentType type, KxDocumentContent& content) {
  // Other document types succeed with nothing added, so they have no dimension service from here.
  if (type != KxDocumentType::kPart && type != KxDocumentType::kAssembly) {
    return S_OK;
  }
  RDxFragment* fragment = content.root ? content.root->GetFragment() : nullptr;
  KX_REQUIRE(fragment, E_FAIL);
  // The styles go in before the service is registered, since adding a dimension asks the fragment
  // for a style by name.
  for (const wchar_t* name : kDimensionStyleNames) {
    fragment->Create<DUxDimensionStyle>(name);
  }
  content.database.Interfaces().Add<IKxDimensionService>(
      std::make_shared<dimension_service::DimensionService>(content));
  return S_OK;
}
