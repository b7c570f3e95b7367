/*
 * Describes a corner seam of a sheet-metal part in two forms that answer the same calls. The
 * transient definition keeps its values in its own fields, where GetValues gathers and checks them
 * together; MakeOptions has to run after construction, or its bend and corner options stay
 * unavailable. The live definition reads a made corner from the feature's state and changes it
 * through EditRecord, which reads the corner's whole record, alters a part and writes it back.
 * Copy leads from the second form to the first. The free functions at the top translate client
 * codes and lengths into what the record takes.
 */
#include "features/sheetmetal/corner/corner_definition.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/edges.h"
#include "core/arguments/measures.h"
#include "core/document_state.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/features/sheetmetal/making_checks.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/base/topology_listing.h"
#include "features/sheetmetal/corner/corner_feature.h"
#include "features/sheetmetal/values.h"
#include "platform/atl/com_bstr.h"

namespace {

// A range test, so it relies on the overlap codes being consecutive, with kOverlapCorner the
// lowest and kReverseOverlapCorner the highest.
bool IsOverlapType(LONG type) {
  return type >= kOverlapCorner && type <= kReverseOverlapCorner;
}

bool IsSeamType(LONG type) {
  return type == kBothEdgesCornerSeam || type == kSingleEdgeCornerSeam;
}

// A length as its text, or a bare number written in the document's units, so that the record of
// the corner, which takes texts, keeps it.
HRESULT TextOfLength(CCalvoraPvtFactory& factory, const KxFeatureValue& value, std::wstring& text) {
  // The text wins over the number, so a caller that wants the number written must pass an empty
  // text.
  if (!value.text.empty()) {
    text = value.text;
    return S_OK;
  }
  return KxWriteInDocumentUnits(factory, value.number, RDxUnitKind::kLength, text);
}

// The model's relief type that a corner's record takes for relief options, on a corner that is
// not of the second family; nothing where the record follows the style instead, and the option of
// a relief without it that fits none (the record then keeps its type).
struct ReliefChoice {
  std::optional<LONG> type;
  bool followsStyle = false;
};

// The same code can give different results in the two families: kSeamRoundCornerRelief gives
// kMBxSeamRoundRelief in the second, but matches no case in the other and so follows the style.
// The option matters only outside the second family, and there only for kNoReliefCornerRelief and
// kSquareCornerRelief.
ReliefChoice ReliefOfRecord(LONG code, LONG option, bool secondFamily) {
  if (secondFamily) {
    switch (code) {
      case kSeamSquareCornerRelief:
        return {kMBxSeamSquareRelief};
      case kSeamRoundCornerRelief:
        return {kMBxSeamRoundRelief};
      case kSeamTearCornerRelief:
        return {kMBxSeamTearRelief};
      default:
        return {std::nullopt, true};
    }
  }
  switch (code) {
    case kNoReliefCornerRelief:
      switch (option) {
        case kTrimTwoBendOption:
          return {kMBxTrimRelief};
        case kNoTrimTwoBendOption:
          return {kMBxNoTrimRelief};
        case kPlainTwoBendOption:
          return {kMBxPlainRelief};
        default:
          // Neither a type nor the style: put_CornerOptions then leaves the relief type in the
          // record as it was read.
          return {};
      }
    case kSquareCornerRelief:
      // Every option other than kSquareTrimTwoBendOption counts as plain here, so a square relief
      // always gets a type, unlike the case above.
      return {option == kSquareTrimTwoBendOption ? kMBxSquareTrimRelief : kMBxSquarePlainRelief};
    case kRoundCornerRelief:
      return {kMBxRoundRelief};
    case kTearCornerRelief:
      return {kMBxTearRelief};
    case kTrimToBendCornerRelief:
      return {kMBxTrimToBendRelief};
    case kArcWeldCornerRelief:
      return {kMBxArcWeldRelief};
    case kSeamCornerRelief:
      return {kMBxSeamRelief};
    case kLinearWeldCornerRelief:
      return {kMBxLinearWeldRelief};
    default:
      return {std::nullopt, true};
  }
}

// The model's bend transition of a code; nothing for the default, and E_INVALIDARG for a code
// outside them.
HRESULT TransitionOfRecord(LONG code, std::optional<LONG>& type) {
  // Cleared first, so that the default and an unknown code both leave it empty; the caller tells
  // them apart by the result.
  type.reset();
  switch (code) {
    case kNoBendTransition:
    case kIntersectionBendTransition:
    case kStraightLineBendTransition:
    case kArcBendTransition:
      // The model counts these from zero in the order of the client codes: kNoBendTransition gives
      // 0, and a code two above it gives 2. Reordering the client codes would change what is
      // stored.
      type = code - kNoBendTransition;
      return S_OK;
    case kTrimToBendTransition:
      type = 4;
      return S_OK;
    case kDefaultBendTransition:
      return S_OK;
    default:
      return E_INVALIDARG;
  }
}

}  // namespace

// The transient definition.

CKxTransientCornerDefinition::CKxTransientCornerDefinition(CSheetMetalPvtFactory& owner,
                                                           EdgeCollection& edges, bool singleEdge)
    : KxAutomation(owner), edges_(&edges), singleEdge_(singleEdge) {}

// Second step of construction, for what can fail. It succeeds without options when the edges
// cannot be read; hasOptions_ then stays as it was, and the seam type and the gap are not touched
// either. Otherwise it makes both sets of options and takes the starting gap from the active
// style.
HRESULT CKxTransientCornerDefinition::MakeOptions() {
  std::vector<MIxEDGE> read;
  // Without edges that it can read, it has no options.
  if (FAILED(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
          edges_, read, CKxSheetMetalFeatureDefinitionBase::kAnyEdge))) {
    return S_OK;
  }
  if (singleEdge_) {
    seamType_ = kSingleEdgeCornerSeam;
  }
  // Set only when both sets of options exist, so the other methods need to test just this one
  // flag.
  hasOptions_ = bendOptions_.Get(*this, true) && cornerOptions_.Get(*this);
  KX_REQUIRE(hasOptions_, E_OUTOFMEMORY);
  // Without a style the gap has no text; only exhausted memory is a failure.
  CComPtr<SheetMetalStyle> style;
  CComBSTR thickness;
  HRESULT found = GetActiveSheetMetalStyle(style);
  if (SUCCEEDED(found) && style) {
    found = style->get_Thickness(&thickness);
  }
  KX_REQUIRE(found != E_OUTOFMEMORY, E_OUTOFMEMORY);
  // The gap is kept as the style's thickness text; the 0.0 beside it is only a filler. When no
  // style is found, the gap keeps its earlier value and the call still succeeds.
  if (SUCCEEDED(found) && style) {
    gap_ = {0.0, std::wstring(thickness.m_str ? thickness.m_str : L"")};
  }
  return S_OK;
}

// Writes the fields directly, without the checks of the setters. Copy depends on this:
// put_PercentOverlap would refuse the share of a corner whose sheets do not overlap, while here it
// is simply kept.
void CKxTransientCornerDefinition::SetValues(LONG overlapType, LONG seamType,
                                             const KxFeatureValue& gap, bool extendAligned,
                                             double percentOverlap) {
  overlapType_ = overlapType;
  seamType_ = seamType;
  gap_ = gap;
  extendAligned_ = extendAligned;
  percentOverlap_ = percentOverlap;
}

// Null when MakeOptions found no edges that it could read, so callers must test the result, as
// GetValues and Copy do.
CKxTransientBendOptions* CKxTransientCornerDefinition::HeldBendOptions() {
  return hasOptions_ ? bendOptions_.Get(*this, true) : nullptr;
}

CKxTransientCornerOptions* CKxTransientCornerDefinition::HeldCornerOptions() {
  return hasOptions_ ? cornerOptions_.Get(*this) : nullptr;
}

// Reads the edges afresh from the held collection, so an edge that can no longer be read makes the
// call fail here even if it was accepted when set. The result is reset first and filled step by
// step; after a failure it may be partly filled and must not be used.
HRESULT CKxTransientCornerDefinition::GetValues(KxCornerValues& values) {
  values = {};
  KX_TRY(get_OverlapType(&values.overlapType));
  KX_TRY(get_SeamType(&values.seamType));
  CComPtr<EdgeCollection> edges;
  KX_TRY(get_Edges(&edges));
  KX_REQUIRE(edges, E_FAIL);
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      edges, values.edges, CKxSheetMetalFeatureDefinitionBase::kAnyEdge));
  VARIANT_BOOL single = VARIANT_FALSE;
  KX_TRY(get_AllowSingleEdge(&single));
  values.singleEdge = single != VARIANT_FALSE;
  // A seam of both edges needs two.
  KX_REQUIRE(!values.singleEdge || values.seamType != kBothEdgesCornerSeam, E_INVALIDARG);
  values.extendAligned = extendAligned_;
  values.gap = gap_;
  values.percentOverlap = percentOverlap_;
  // Without options, the transition and the relief keep the values they got from the reset above.
  if (const CKxTransientBendOptions* bend = HeldBendOptions()) {
    values.transition = bend->GetValues();
  }
  if (const CKxTransientCornerOptions* corner = HeldCornerOptions()) {
    values.relief = corner->GetValues();
  }
  return S_OK;
}

HRESULT CKxTransientCornerDefinition::get_Parent(IDispatch** parent) {
  return KxGetValue(nullptr, parent);
}

HRESULT CKxTransientCornerDefinition::get_GapSize(VARIANT* size) {
  return KxHandOutValue(gap_, size);
}

HRESULT CKxTransientCornerDefinition::put_GapSize(VARIANT size) {
  KxFeatureValue read;
  KX_TRY(ReadValue(size, RDxUnitKind::kLength, read.text, read.number));
  // The number is checked for a text as well as for a bare number, and the gap is replaced only
  // after both steps succeed, so a refused size leaves the old one in place.
  KX_TRY(KxRefuseFault(MBxWhyCornerGapMakesNothing(read.number)));
  gap_ = std::move(read);
  return S_OK;
}

HRESULT CKxTransientCornerDefinition::get_Edges(EdgeCollection** edges) {
  return KxHandOutOrNull(edges_, edges);
}

HRESULT CKxTransientCornerDefinition::put_Edges(EdgeCollection* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kNotGiven));
  KX_TRY(KxRequireOpenDocument(*this));
  std::vector<MIxEDGE> read;
  // The list read here is thrown away; reading it only proves that the edges are acceptable. What
  // is kept is the collection itself, and GetValues reads it again.
  KX_TRY(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
      edges, read, CKxSheetMetalFeatureDefinitionBase::kLinearEdge));
  edges_ = edges;
  return S_OK;
}

HRESULT CKxTransientCornerDefinition::get_AllowSingleEdge(VARIANT_BOOL* allow) {
  return KxGetFlag(singleEdge_, allow);
}

// Leaves the seam type alone. Allowing a single edge while the type is kBothEdgesCornerSeam is
// accepted here but makes GetValues fail with E_INVALIDARG, so the client has to set the seam type
// too, in either order.
HRESULT CKxTransientCornerDefinition::put_AllowSingleEdge(VARIANT_BOOL allow) {
  singleEdge_ = allow != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientCornerDefinition::get_OverlapType(LONG* type) {
  return KxGetValue(overlapType_, type);
}

HRESULT CKxTransientCornerDefinition::put_OverlapType(LONG type) {
  KX_REQUIRE(IsOverlapType(type), E_INVALIDARG);
  overlapType_ = type;
  return S_OK;
}

HRESULT CKxTransientCornerDefinition::get_BendOptions(BendOptions** options) {
  KX_CLEAR_OUT(options);
  // Tested before HandOut, so a definition whose edges could not be read answers E_FAIL and hands
  // out null.
  KX_REQUIRE(hasOptions_, E_FAIL);
  return bendOptions_.HandOut(*this, options, true);
}

HRESULT CKxTransientCornerDefinition::put_BendOptions(BendOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, L"BendOptions", KxArgumentFault::kNotGiven));
  // A definition without options of its own has nowhere to keep them.
  KX_REQUIRE(hasOptions_, E_FAIL);
  return bendOptions_.Assign(*this, options, true);
}

HRESULT CKxTransientCornerDefinition::get_CornerOptions(CornerOptions** options) {
  KX_CLEAR_OUT(options);
  KX_REQUIRE(hasOptions_, E_FAIL);
  return cornerOptions_.HandOut(*this, options);
}

HRESULT CKxTransientCornerDefinition::put_CornerOptions(CornerOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, L"CornerOptions", KxArgumentFault::kNotGiven));
  KX_REQUIRE(hasOptions_, E_FAIL);
  return cornerOptions_.Assign(*this, options);
}

HRESULT CKxTransientCornerDefinition::get_ExtendAligned(VARIANT_BOOL* extend) {
  return KxGetFlag(extendAligned_, extend);
}

HRESULT CKxTransientCornerDefinition::put_ExtendAligned(VARIANT_BOOL extend) {
  extendAligned_ = extend != VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxTransientCornerDefinition::get_PercentOverlap(double* overlap) {
  return KxGetValue(percentOverlap_, overlap);
}

// The overlap type has to be set before the share, since the test looks at the type held now. The
// share is a fraction: 0.25 is a quarter and is taken, while 25 is refused with E_INVALIDARG.
HRESULT CKxTransientCornerDefinition::put_PercentOverlap(double overlap) {
  // Only sheets that overlap have a share of overlap.
  KX_REQUIRE(overlapType_ != kNoOverlapCorner, E_FAIL);
  KX_REQUIRE(overlap >= 0 && overlap <= 1, E_INVALIDARG);
  percentOverlap_ = overlap;
  return S_OK;
}

HRESULT CKxTransientCornerDefinition::get_SeamType(LONG* type) {
  return KxGetValue(seamType_, type);
}

HRESULT CKxTransientCornerDefinition::put_SeamType(LONG type) {
  KX_REQUIRE(IsSeamType(type),
             KxRefuseArgument(E_INVALIDARG, L"SeamType", KxArgumentFault::kUnknownCode));
  seamType_ = type;
  return S_OK;
}

HRESULT CKxTransientCornerDefinition::Copy(CornerDefinition** copy) {
  KX_CLEAR_OUT(copy);
  return E_NOTIMPL;
}

// The live definition.

CKxCornerDefinition::CKxCornerDefinition(CKxCornerFeature& feature) : Served(feature) {}

// The cast is sound because the constructor takes nothing but a CKxCornerFeature.
CKxCornerFeature& CKxCornerDefinition::Feature() const {
  return static_cast<CKxCornerFeature&>(GetFeature());
}

// Gets the two things that work on the record needs. Both pointers are set when it succeeds; a
// feature that no longer has its model object gives E_FAIL.
HRESULT CKxCornerDefinition::BeginEdit(RDxFeature*& corner,
                                       IKxSheetMetalFeatureService*& service) const {
  KX_TRY(GetSheetMetalService(service));
  corner = GetInternalFeature();
  return corner ? S_OK : E_FAIL;
}

// The one way by which the setters below change the corner. The record is read whole and written
// whole, so what the change does not touch goes back as it was read. If the change returns a
// failure, nothing is written and the corner stays as it was.
template <class Change>
HRESULT CKxCornerDefinition::EditRecord(Change&& change) const {
  RDxFeature* corner = nullptr;
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(BeginEdit(corner, service));
  CornerData data;
  KX_TRY(service->Options().GetCornerData(*corner, data));
  KX_TRY(change(data));
  return service->Options().SetCornerData(*corner, data);
}

// The stored type joins the seam and the overlap in one value. That is why put_OverlapType and
// put_SeamType each read the other half first and then look up the type for the pair.
HRESULT CKxCornerDefinition::GetCornerType(MBxCornerTypeEnum& type) const {
  const RDxFeature* corner = GetInternalFeature();
  const std::optional<MBxCornerTypeEnum> stored =
      corner ? corner->GetValue(MBxCorner::kCornerType) : std::nullopt;
  KX_REQUIRE(stored, E_FAIL);
  type = *stored;
  return S_OK;
}

HRESULT CKxCornerDefinition::get_GapSize(VARIANT* size) {
  KX_REQUIRE(size, E_INVALIDARG);
  // Emptied before anything can fail, so the caller gets a valid empty variant along with the
  // error.
  VariantInit(size);
  const RDxFeature* corner = GetInternalFeature();
  KX_REQUIRE(corner, E_FAIL);
  return KxHandOutParameter(Factory(), corner->GetState(MBxCorner::kGap), size);
}

HRESULT CKxCornerDefinition::put_GapSize(VARIANT size) {
  KX_REQUIRE(Factory(), E_FAIL);
  KxFeatureValue read;
  bool isText = false;
  KX_TRY(
      KxVariantToExpression(Factory(), size, RDxUnitKind::kLength, read.text, read.number, isText));
  KX_TRY(KxRefuseFault(MBxWhyCornerGapMakesNothing(read.number)));
  // For a bare number, any text that came with the conversion is dropped, so that TextOfLength
  // writes the number in the document's units instead of using that text.
  if (!isText) {
    read.text.clear();
  }
  std::wstring gap;
  KX_TRY(TextOfLength(*Factory(), read, gap));
  return EditRecord([&](CornerData& data) {
    data.SetDistance1Value(gap);
    return S_OK;
  });
}

HRESULT CKxCornerDefinition::get_Edges(EdgeCollection** edges) {
  KX_CLEAR_OUT(edges);
  const RDxFeature* corner = GetInternalFeature();
  const RDxEdgeSet* set = corner ? corner->GetState(MBxCorner::kEdges) : nullptr;
  KX_REQUIRE(set && Factory(), E_FAIL);
  const KxListingRule rule{.occurrence = GetContextOccurrence()};
  return KxListEdgeSet(*Factory(), *set, rule, edges);
}

HRESULT CKxCornerDefinition::put_Edges(EdgeCollection* edges) {
  KX_REQUIRE(edges, KxRefuseArgument(E_INVALIDARG, L"Edges", KxArgumentFault::kNotGiven));
  KX_TRY(KxRequireOpenDocument(*this));
  std::vector<MIxEDGE> read;
  // Every failure to read the edges becomes E_FAIL, and so does an empty collection: a corner
  // cannot be left without edges this way.
  KX_REQUIRE(SUCCEEDED(CKxSheetMetalFeatureDefinitionBase::CollectEdges(
                 edges, read, CKxSheetMetalFeatureDefinitionBase::kAnyEdge)) &&
                 !read.empty(),
             E_FAIL);
  return EditRecord([&](CornerData& data) {
    // The record was just read from the corner, so it is cleared first; the given edges then
    // replace the old ones instead of joining them.
    data.ClearAPIEdgeSet();
    for (const MIxEDGE& edge : read) {
      data.AddAPIEdgeSet(edge);
    }
    return S_OK;
  });
}

HRESULT CKxCornerDefinition::get_AllowSingleEdge(VARIANT_BOOL* allow) {
  KX_CLEAR_OUT(allow);
  return Feature().GetStateFlag(MBxCorner::kSingleEdge, allow);
}

// Always refuses, whatever the value. A client chooses this on a transient definition, before the
// corner is made.
HRESULT CKxCornerDefinition::put_AllowSingleEdge(VARIANT_BOOL) {
  return KxFailBecause(E_FAIL, L"a made corner keeps whether it was allowed a single edge");
}

// Needs two sources: the service tells whether the overlap is reversed, and the stored corner type
// gives the rest.
HRESULT CKxCornerDefinition::get_OverlapType(LONG* type) {
  KX_CLEAR_OUT(type);
  RDxFeature* corner = nullptr;
  IKxSheetMetalFeatureService* service = nullptr;
  KX_TRY(BeginEdit(corner, service));
  KX_REQUIRE(Factory(), E_FAIL);
  bool reverse = false;
  KX_TRY(service->Corners().GetCornerOverlapState(*corner, reverse));
  MBxCornerTypeEnum cornerType = {};
  KX_TRY(GetCornerType(cornerType));
  const LONG code = KxOverlapTypeOfCorner(cornerType, reverse);
  // Zero stands for a corner type that has no overlap code, and is reported as a failure rather
  // than handed out.
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(code, type);
}

HRESULT CKxCornerDefinition::put_OverlapType(LONG type) {
  LONG seam = 0;
  KX_TRY(get_SeamType(&seam));
  // Not every pair need have a corner type; one without it is refused before the record is read
  // for editing.
  const std::optional<MBxCornerTypeEnum> corner = KxCornerTypeOfCodes(seam, type);
  KX_REQUIRE(corner, E_INVALIDARG);
  return EditRecord([&](CornerData& data) {
    data.SetCornerType(static_cast<LONG>(*corner));
    // Set for the reverse overlap and cleared for every other type, so that a corner which was
    // reversed before does not stay so.
    data.SetReverse(type == kReverseOverlapCorner);
    return S_OK;
  });
}

HRESULT CKxCornerDefinition::get_BendOptions(BendOptions** options) {
  KX_CLEAR_OUT(options);
  return bendOptions_.HandOut(*this, options, true);
}

HRESULT CKxCornerDefinition::put_BendOptions(BendOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, L"BendOptions", KxArgumentFault::kNotGiven));
  CKxTransientBendOptions* given = KxTransientBendOptionsOf(options);
  // Only transient options can be assigned, since their values are read directly from the object.
  KX_REQUIRE(given, KxRefuseOtherOptions(E_FAIL));
  KX_REQUIRE(Factory(), E_FAIL);
  BendTransitionTypeEnum code = {};
  KX_TRY(given->get_BendTransitionType(&code));
  std::optional<LONG> transition;
  // Done ahead of the edit, so an unknown code ends the call with E_INVALIDARG before the record
  // is read.
  KX_TRY(TransitionOfRecord(code, transition));
  std::wstring radius;
  KX_TRY(TextOfLength(*Factory(), given->GetValues().transitionRadius, radius));
  return EditRecord([&](CornerData& data) {
    // The default is switched off first and comes back on only when there is no transition to
    // store. With kNoBendTransition the type is 0 and the default stays off; with
    // kDefaultBendTransition there is no type and the default is on again. The radius is written
    // in both cases.
    data.SetUseDefaultTransitionSettings(false);
    data.SetTransitionRadius(radius);
    if (transition) {
      data.SetBendTransitionType(*transition);
    } else {
      data.SetUseDefaultTransitionSettings(true);
    }
    return S_OK;
  });
}

HRESULT CKxCornerDefinition::get_CornerOptions(CornerOptions** options) {
  KX_CLEAR_OUT(options);
  return cornerOptions_.HandOut(*this, options);
}

HRESULT CKxCornerDefinition::put_CornerOptions(CornerOptions* options) {
  KX_REQUIRE(options, KxRefuseArgument(E_INVALIDARG, L"CornerOptions", KxArgumentFault::kNotGiven));
  CKxTransientCornerOptions* given = KxTransientCornerOptionsOf(options);
  KX_REQUIRE(given, KxRefuseOtherOptions(E_FAIL));
  KX_REQUIRE(Factory(), E_FAIL);
  CornerReliefTypeEnum code = {};
  KX_TRY(given->get_CornerReliefType(&code));
  TwoBendIntersectionOptionEnum option = kPlainTwoBendOption;
  // Only these two reliefs depend on the option. For the others it is not asked for, and
  // ReliefOfRecord ignores the starting value.
  if (code == kNoReliefCornerRelief || code == kSquareCornerRelief) {
    KX_TRY(given->get_CornerReliefOption(&option));
  }
  std::wstring size;
  KX_TRY(TextOfLength(*Factory(), given->GetValues().size, size));
  return EditRecord([&](CornerData& data) {
    data.SetUseDefaultReliefSettings(false);
    data.SetCornerReliefSize(size);
    // Chosen inside the edit because only the record tells which family the corner belongs to. For
    // example, kTearCornerRelief stores kMBxTearRelief on an ordinary corner, but on one of the
    // second family it matches nothing and turns the style's settings back on. The size is written
    // either way.
    const ReliefChoice relief = ReliefOfRecord(code, option, data.IsTervokCorner());
    if (relief.type) {
      data.SetCornerReliefType(*relief.type);
    } else if (relief.followsStyle) {
      data.SetUseDefaultReliefSettings(true);
    }
    return S_OK;
  });
}

HRESULT CKxCornerDefinition::get_ExtendAligned(VARIANT_BOOL* extend) {
  KX_CLEAR_OUT(extend);
  return Feature().GetStateFlag(MBxCorner::kExtendAligned, extend);
}

HRESULT CKxCornerDefinition::put_ExtendAligned(VARIANT_BOOL extend) {
  return EditRecord([&](CornerData& data) {
    data.SetExtendAligned(extend != VARIANT_FALSE);
    return S_OK;
  });
}

HRESULT CKxCornerDefinition::get_PercentOverlap(double* overlap) {
  KX_CLEAR_OUT(overlap);
  const RDxFeature* corner = GetInternalFeature();
  // Null both when the feature has no model object and when the corner stores no share; either
  // gives E_FAIL, not a share of zero.
  const RDxReal* stored = corner ? corner->GetState(MBxCorner::kPercentOverlap) : nullptr;
  KX_REQUIRE(stored, E_FAIL);
  return KxGetValue(stored->GetValue(), overlap);
}

HRESULT CKxCornerDefinition::put_PercentOverlap(double overlap) {
  return EditRecord([&](CornerData& data) {
    data.SetPercentOverlapValue(overlap);
    return S_OK;
  });
}

HRESULT CKxCornerDefinition::get_SeamType(LONG* type) {
  KX_CLEAR_OUT(type);
  MBxCornerTypeEnum cornerType = {};
  KX_TRY(GetCornerType(cornerType));
  const LONG code = KxSeamTypeOfCorner(cornerType);
  KX_REQUIRE(code, E_FAIL);
  return KxGetValue(code, type);
}

// The current overlap is read first, so a corner whose overlap cannot be told fails with that
// error even before the given code is checked.
HRESULT CKxCornerDefinition::put_SeamType(LONG type) {
  LONG overlap = 0;
  KX_TRY(get_OverlapType(&overlap));
  KX_REQUIRE(IsSeamType(type), E_INVALIDARG);
  const std::optional<MBxCornerTypeEnum> corner = KxCornerTypeOfCodes(type, overlap);
  KX_REQUIRE(corner, E_INVALIDARG);
  // The reverse flag stays.
  return EditRecord([&](CornerData& data) {
    data.SetCornerType(static_cast<LONG>(*corner));
    return S_OK;
  });
}

// Makes a transient definition with the corner's present values, which can then be changed without
// touching the corner. It is handed out only after every value has been read, so on a failure the
// caller gets null, never a half-filled copy.
HRESULT CKxCornerDefinition::Copy(CornerDefinition** copy) {
  KX_CLEAR_OUT(copy);
  CComPtr<CSheetMetalPvtFactory> sheetMetal;
  KX_TRY(KxGetSheetMetalPvtFactoryObject(Factory(), sheetMetal));
  CComPtr<EdgeCollection> edges;
  KX_TRY(get_Edges(&edges));
  KX_REQUIRE(edges, E_FAIL);
  VARIANT_BOOL single = VARIANT_FALSE;
  KX_TRY(get_AllowSingleEdge(&single));
  const CComPtr<CKxTransientCornerDefinition> made =
      KxNew<CKxTransientCornerDefinition>(*sheetMetal, *edges, single != VARIANT_FALSE);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  // Must come before SetValues, because it puts the style's thickness in the gap and may set the
  // seam type to that of a single edge. SetValues then replaces both with the corner's own; in the
  // other order the corner's gap would be lost.
  KX_TRY(made->MakeOptions());
  LONG overlap = 0;
  KX_TRY(get_OverlapType(&overlap));
  LONG seam = 0;
  KX_TRY(get_SeamType(&seam));
  const RDxFeature* corner = GetInternalFeature();
  const RDxReal* gapParameter = corner ? corner->GetState(MBxCorner::kGap) : nullptr;
  KX_REQUIRE(gapParameter, E_FAIL);
  KxFeatureValue gap;
  // Reads the gap as a value to keep in the copy, not as a link to the corner's parameter, as the
  // copy holds it in its own field.
  KX_TRY(KxReadParameterValue(Factory(), gapParameter, gap));
  VARIANT_BOOL extend = VARIANT_FALSE;
  KX_TRY(get_ExtendAligned(&extend));
  double percent = 0;
  KX_TRY(get_PercentOverlap(&percent));
  made->SetValues(overlap, seam, gap, extend != VARIANT_FALSE, percent);
  CKxTransientBendOptions* bend = made->HeldBendOptions();
  CKxTransientCornerOptions* relief = made->HeldCornerOptions();
  // MakeOptions succeeds even when it cannot read the edges, so this is where a copy without
  // options is caught.
  KX_REQUIRE(bend && relief, E_FAIL);
  KX_TRY(bendOptions_.CopyTo(*this, *bend, true));
  KX_TRY(cornerOptions_.CopyTo(*this, *relief));
  return KxHandOut(made, copy);
}
