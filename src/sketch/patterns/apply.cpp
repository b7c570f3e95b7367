/*
 * Turns a circular or rectangular pattern definition into a request and has the sketch service
 * create or edit the pattern from it. Both entry points follow one course: get the service and the
 * sketch node, collect the parent geometry, read axis or directions and measures, read
 * suppression, options and boundary, then call CreateOrEdit. The definition is read completely
 * before the service is called, so a value refused while reading leaves the pattern as it was.
 * Measures travel as texts, and an empty text means that the definition gave none.
 */
#include "sketch/patterns/apply.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/variant_readers.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/sketch_items.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/picture.h"
#include "dsgmodel/sketch/text_box.h"
#include "dsgmodel/sketch/views.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_safe_array.h"
#include "platform/number_text.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/pattern_operations.h"
#include "sketchsvc/sketch_service.h"

namespace {

// A count, angle or spacing as the service takes it: a text, and the number that it stands for.
struct PatternValue {
  // Stays empty for a missing value; the callers test this to refuse the value or put a default in
  // its place.
  std::wstring text;
  double number = 0;
};

// A number is written with six decimals after every digit of its whole part.
constexpr int kPatternValueDecimals = 6;

// Texts and parameters pass on as they are, also when they are no length.
HRESULT KxPatternValueToText(const VARIANT& value, CKxSketchBase& sketch, PatternValue& result) {
  // A missing value is no error here, since the second count and spacing may be left out.
  // ReadMeasure then returns an empty text.
  if (KxIsMissing(value)) {
    return S_OK;
  }
  bool isText = false;
  // Counts and angles are read as lengths too. For a text the outcome of that reading does not
  // matter, which is why isText is tested before the result code.
  const HRESULT read = KxVariantToExpression(sketch.Factory(), value, RDxUnitKind::kLength,
                                             result.text, result.number, isText);
  if (isText) {
    return S_OK;
  }
  KX_TRY(read);
  // A value that reads as 2.5 becomes "2.500000".
  result.text = FormatFixed(result.number, kPatternValueDecimals);
  return S_OK;
}

// The whole count of a number, halves away from zero.
HRESULT KxPatternIntegerCount(double number, int& count) {
  // Rounding comes before the range tests, so 2.5 gives 3, -2.5 gives -3, and 2147483647.4 still
  // fits while 2147483647.5 rounds up to 2147483648 and is refused. The tests must precede the
  // cast, because converting a double that is out of range to int is undefined.
  const double rounded = std::round(number);
  // NaN and the infinities end here.
  KX_REQUIRE(std::isfinite(rounded), E_INVALIDARG);
  KX_REQUIRE(rounded >= std::numeric_limits<int>::min(), E_INVALIDARG);
  KX_REQUIRE(rounded <= std::numeric_limits<int>::max(), E_INVALIDARG);
  count = static_cast<int>(rounded);
  return S_OK;
}

// The block instance at the end of a block's path.
HRESULT KxGetPatternBlockInstance(IUnknown* block, RDxGeometry2*& instance) {
  // Success does not mean that an instance was found: a path that ends in anything other than a
  // rigid set instance gives null, and the caller then adds nothing.
  FBxPathedObject pathed;
  KX_TRY(KxGetPathedObject(block, pathed));
  const auto* member = pathed.As<RDxFBxSketchOccPathObject>();
  instance = member ? KxMetaCast<RDxRigidSetInstance2>(member->Object()) : nullptr;
  return S_OK;
}

// A picture goes with the geometry that its frame stands on.
void KxAppendPatternPicture(IUnknown* image, RDxNodes& inputs) {
  // An image whose internal object is no picture adds nothing and raises no error.
  auto* picture = KxMetaCast<RDxPicture>(KxGetInternalObject(image));
  if (!picture) {
    return;
  }
  inputs.push_back(picture);
  // The frame constraint links the picture to its geometry. A picture without one is patterned
  // alone.
  const auto* frame = RDxFragment::GetFirstTypePredecessor<RDxPictureFrameConstraint>(*picture);
  if (!frame) {
    return;
  }
  // These nodes go in directly, without the reference flag test that KxAppendPatternInput makes
  // for a selected entity.
  for (RDxNode* each :
       RDxFragment::GetImmediateDependencies(*frame, RDxFragment::IsKind<RDxGeometry2>)) {
    inputs.push_back(each);
  }
}

// Sorts one object by the interfaces it answers to. Blocks and entities yield a node that is added
// at the end unless it is reference geometry; pictures and text boxes add their own nodes. An
// object that matches nothing succeeds without adding anything, so one unsuitable member does not
// stop the whole collection.
HRESULT KxAppendPatternInput(IUnknown* object, RDxNodes& inputs) {
  RDxGeometry2* node = nullptr;
  if (KxAnswers(object, kSketchBlockId)) {
    KX_TRY(KxGetPatternBlockInstance(object, node));
  } else if (KxAnswers(object, kSketchEntityId)) {
    // The entity may be seen through a block, so its geometry is either the plain geometry or the
    // instance's.
    const RDxIGeometry2 view = KxGetSketchEntityView(object);
    node = view ? view.GetSketchOccGeom().FindGeomOrInstGeom() : nullptr;
  } else if (KxAnswers(object, kSketchImageId)) {
    KxAppendPatternPicture(object, inputs);
  }
  // Reference geometry is dropped silently. If nothing else was selected, ReadCommon later refuses
  // the empty list.
  if (node && !node->IsGeomFlagOn(RDxGeometry::kReferenceFlag)) {
    inputs.push_back(node);
  }
  // A text stands on its anchor point, which the pattern takes with it.
  if (KxAnswers(object, kTextBoxId)) {
    if (auto* text = KxMetaCast<RDxTextBox>(KxGetInternalObject(object))) {
      inputs.push_back(text);
    }
  }
  return S_OK;
}

// The geometry behind the objects of a collection, in its order; what is of no kind that a
// pattern takes adds nothing.
HRESULT KxCollectPatternInputs(ObjectCollection* collection, RDxNodes& geometry) {
  // A null collection, or one that does not offer IEnumUnknown, leaves this pointer null and
  // fails.
  const CComQIPtr<IEnumUnknown> items(collection);
  KX_REQUIRE(items, E_FAIL);
  // The enumerator may already stand part way through, so it is rewound before reading.
  KX_TRY(items->Reset());
  for (;;) {
    // A new pointer for each pass: Next overwrites it, and the previous object has to be released
    // first.
    CComPtr<IUnknown> object;
    ULONG fetched = 0;
    KX_TRY(items->Next(1, &object, &fetched));
    // The fetched count ends the loop, because Next reports the end with S_FALSE, which is a
    // success code.
    if (fetched == 0) {
      return S_OK;
    }
    KX_TRY(KxAppendPatternInput(object, geometry));
  }
}

// Empty for an object that is no sketch entity.
RDxSketchOccGeom KxPatternInputToOccGeom(IDispatch* object) {
  // The default geometry returned here is what IsUnread compares with to tell that nothing was
  // read.
  if (!KxAnswers(object, IidOf<_IKxObjectSupport>()) || !KxAnswers(object, kSketchEntityId)) {
    return {};
  }
  return KxGetSketchEntityView(object).GetSketchOccGeom();
}

// The element types of arrays whose elements read as numbers.
bool IsNumberType(VARTYPE type) {
  // VT_VARIANT is allowed because ReadSuppressed converts each element by itself, and a variant
  // that holds no number fails there.
  constexpr VARTYPE kNumberTypes[] = {VT_I1,  VT_UI1,  VT_I2, VT_UI2, VT_I4,   VT_UI4,
                                      VT_INT, VT_UINT, VT_R4, VT_R8,  VT_BOOL, VT_VARIANT};
  return std::ranges::count(kNumberTypes, type) > 0;
}

// Appends the suppressed positions as integers. A null array means that nothing is suppressed. Any
// lower bound will do: an array with bounds 1 to 3 is read at 1, 2 and 3, and an empty one, whose
// upper bound lies below its lower, adds nothing.
HRESULT ReadSuppressed(SAFEARRAY* array, std::vector<int>& positions) {
  if (!array) {
    return S_OK;
  }
  LONG lower = 0;
  LONG upper = -1;
  VARTYPE type = VT_EMPTY;
  // The positions are read as the definition applies them, also from Add.
  const auto refuse = [] {
    return KxRefuseArgument(E_FAIL, L"SuppressedElements", KxArgumentFault::kWrongType,
                            L"an array of one dimension of numbers");
  };
  KX_REQUIRE(SafeArrayGetDim(array) == 1, refuse());
  KX_REQUIRE(SUCCEEDED(SafeArrayGetVartype(array, &type)), refuse());
  KX_REQUIRE(IsNumberType(type), refuse());
  KX_REQUIRE(SUCCEEDED(SafeArrayGetLBound(array, 1, &lower)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(SafeArrayGetUBound(array, 1, &upper)), E_FAIL);
  for (LONG index = lower; index <= upper; ++index) {
    CComVariant element;
    // For an array of variants SafeArrayGetElement fills a whole VARIANT, so it needs the address
    // of the element itself.
    if (type == VT_VARIANT) {
      KX_REQUIRE(SUCCEEDED(SafeArrayGetElement(array, &index, &element)), E_FAIL);
    } else {
      // For other types it writes only the raw value. The members of the VARIANT's union share one
      // address, so lVal serves for every type in the list, and vt tells ChangeType how to read
      // the bytes.
      element.vt = type;
      KX_REQUIRE(SUCCEEDED(SafeArrayGetElement(array, &index, &element.lVal)), E_FAIL);
    }
    // Fractions are rounded by the Automation rules, halves to the even number: 2.5 becomes 2 and
    // 3.5 becomes 4. This differs from KxPatternIntegerCount.
    KX_REQUIRE(SUCCEEDED(element.ChangeType(VT_I4)), E_FAIL);
    positions.push_back(element.lVal);
  }
  return S_OK;
}

// The geometry, which both kinds read first.
template <class Definition>
HRESULT ReadCommon(Definition& definition, KxPatternRequest& request) {
  // Fills request.geometry and refuses a definition from which nothing usable was collected, even
  // if its collection held objects.
  CComPtr<ObjectCollection> parents;
  KX_TRY(definition.get_ParentGeometry(&parents));
  KX_TRY(KxCollectPatternInputs(parents, request.geometry));
  KX_REQUIRE(!request.geometry.empty(),
             KxFailBecause(E_FAIL, L"the definition's ParentGeometry is empty"));
  return S_OK;
}

// The suppression, the options and the boundary, which both kinds read last.
template <class Definition>
HRESULT ReadRest(Definition& definition, KxPatternRequest& request) {
  // Owned whatever its element type, since reading it may be left by an exception.
  CComSafeArray<LONG> suppressed;
  KX_TRY(definition.get_SuppressedElementsByRef(&suppressed));
  KX_TRY(ReadSuppressed(suppressed, request.suppressed));

  VARIANT_BOOL first = VARIANT_TRUE;
  VARIANT_BOOL second = VARIANT_FALSE;
  KX_TRY(definition.get_FirstOption(&first));
  KX_TRY(definition.get_SecondOption(&second));
  request.firstOption = first != VARIANT_FALSE;
  request.secondOption = second != VARIANT_FALSE;

  VARIANT_BOOL useBoundary = VARIANT_FALSE;
  KX_TRY(definition.get_UseBoundary(&useBoundary));
  // Without a boundary the remaining boundary fields of the request keep their defaults, and the
  // setting is not asked for.
  if (!useBoundary) {
    return S_OK;
  }
  request.useBoundary = true;
  CComPtr<PatternBoundarySetting> setting;
  KX_TRY(definition.get_BoundarySetting(&setting));
  CComPtr<IDispatch> boundary;
  KX_TRY(setting->get_Boundary(&boundary));
  // Anything other than a profile leaves boundaryProfile unset while useBoundary stays true.
  if (KxAnswers(boundary, kProfileId)) {
    request.boundaryProfile = KxMetaCast<RDxNode>(KxGetInternalObject(boundary));
  }
  PatternBoundaryInclusionTypeEnum inclusion = kGeometryInsideBoundary;
  KX_TRY(setting->get_BoundaryInclusionType(&inclusion));
  // The codes 1 and 2 are the ones that InclusionOfCondition in boundary_setting.cpp maps back.
  // For kGeometryInsideBoundary the request keeps its default.
  if (inclusion == kCentroidInsideBoundary) {
    request.inclusion = 1;
  } else if (inclusion == kPointSideOfBoundary) {
    request.inclusion = 2;
    // The point is read only for this inclusion type, since the others do not use it.
    CComPtr<IDispatch> point;
    KX_TRY(setting->get_BoundaryPoint(&point));
    request.inclusionGeometry = KxPatternInputToOccGeom(point);
  }
  return S_OK;
}

// Whether a direction was given that stands for no sketch geometry.
bool IsUnread(IDispatch* entity, const RDxSketchOccGeom& read) {
  // An entity that was not given does not count as unread, so a null direction passes this test.
  return entity && read == RDxSketchOccGeom();
}

// E_INVALIDARG, as the pattern refuses a first direction of no geometry: a deleted entity, or an
// object of another kind.
HRESULT RefuseDirection(IDispatch* entity, std::wstring_view property) {
  // An object that still answers as a sketch entity but yields no geometry is reported as gone,
  // any other as the wrong kind.
  if (KxAnswers(entity, kSketchEntityId)) {
    return KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kGone);
  }
  return KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kWrongKind, L"a sketch line");
}

// Gets the two things that both entry points need. It runs before the definition is read, so a
// sketch that cannot be used fails first.
HRESULT BeginApply(CKxSketchBase& sketch, IKxSketchService*& service, RDxPlanarSketch*& node) {
  KX_TRY(sketch.GetSketchService(service));
  return sketch.RequireInternalSketch(node);
}

// Reads one measure as text and, if count is given, as a whole number as well. A value that reads
// as 4.6 gives the text "4.600000" and the count 5. A missing value succeeds with an empty text
// and leaves count untouched, so callers must test the text before they rely on the count.
HRESULT ReadMeasure(const CComVariant& value, CKxSketchBase& sketch, std::wstring& text,
                    int* count = nullptr, double* number = nullptr) {
  PatternValue read;
  KX_TRY(KxPatternValueToText(value, sketch, read));
  text = read.text;
  if (number) {
    *number = read.number;
  }
  return count && !text.empty() ? KxPatternIntegerCount(read.number, *count) : S_OK;
}

// The service's creation or edit of the pattern.
template <class Node, class Request>
HRESULT CreateOrEdit(
    IKxSketchPatternOperations& operations,
    HRESULT (IKxSketchPatternOperations::*add)(RDxPlanarSketch&, const Request&, Node*&),
    HRESULT (IKxSketchPatternOperations::*change)(RDxPlanarSketch&, const Request&, Node&),
    RDxPlanarSketch& sketch, const Request& request, RSeFatTransactedRef& pattern, bool edit) {
  // The two member pointers let both pattern kinds share this code; Node fixes which type an
  // edited pattern must have.
  if (edit) {
    // A reference that names nothing, or a pattern of the other kind, fails here before the
    // service is called.
    auto* existing = pattern.As<Node>();
    KX_REQUIRE(existing, E_FAIL);
    return (operations.*change)(sketch, request, *existing);
  }
  Node* made = nullptr;
  KX_TRY((operations.*add)(sketch, request, made));
  // Reached only on success, so a refused creation leaves the caller's reference as it was.
  pattern = made;
  return S_OK;
}

}  // namespace

// The count and the angle are both required. Their original variants are kept until the service
// has answered, because a refusal is traced back to them by name.
HRESULT KxApplyCircularPatternDefinition(SketchCircularPatternDefinition& definition,
                                         RSeFatTransactedRef& pattern, CKxSketchBase& sketch,
                                         bool edit) {
  IKxSketchService* service = nullptr;
  RDxPlanarSketch* node = nullptr;
  KX_TRY(BeginApply(sketch, service, node));
  KxCircularPatternRequest request;
  KX_TRY(ReadCommon(definition, request));

  CComPtr<IDispatch> axis;
  KX_TRY(definition.get_AxisEntity(&axis));
  request.axis = KxPatternInputToOccGeom(axis);
  CComVariant count;
  CComVariant angle;
  KX_TRY(definition.get_Count(&count));
  KX_TRY(ReadMeasure(count, sketch, request.count, &request.integerCount));
  // Only the empty text shows that the count is missing, since ReadMeasure succeeds in that case.
  KX_REQUIRE(!request.count.empty(), KxRefuseArgument(E_FAIL, L"Count", KxArgumentFault::kEmpty));
  KX_TRY(definition.get_Angle(&angle));
  KX_TRY(ReadMeasure(angle, sketch, request.angle));
  KX_REQUIRE(!request.angle.empty(), KxRefuseArgument(E_FAIL, L"Angle", KxArgumentFault::kEmpty));
  VARIANT_BOOL natural = VARIANT_TRUE;
  VARIANT_BOOL midPlane = VARIANT_FALSE;
  KX_TRY(definition.get_NaturalDirection(&natural));
  KX_TRY(definition.get_MidPlane(&midPlane));
  // The definition states the natural direction and the request the reverse, so VARIANT_TRUE
  // becomes false.
  request.flip = !natural;
  request.midPlane = midPlane != VARIANT_FALSE;
  KX_TRY(ReadRest(definition, request));

  return KxNameTheRefusedMeasure(
      sketch.Factory(),
      CreateOrEdit(service->Patterns(), &IKxSketchPatternOperations::AddCircularPattern,
                   &IKxSketchPatternOperations::EditCircularPattern, *node, request, pattern, edit),
      {{L"Count", count, RDxUnitKind::kUnitless}, {L"Angle", angle, RDxUnitKind::kAngle}});
}

// The first direction needs both its count and its spacing. The second may lack either and then
// gets a default, so a definition with one direction still makes a complete request.
HRESULT KxApplyRectangularPatternDefinition(SketchRectangularPatternDefinition& definition,
                                            RSeFatTransactedRef& pattern, CKxSketchBase& sketch,
                                            bool edit) {
  IKxSketchService* service = nullptr;
  RDxPlanarSketch* node = nullptr;
  KX_TRY(BeginApply(sketch, service, node));
  KxRectangularPatternRequest request;
  KX_TRY(ReadCommon(definition, request));

  CComPtr<IDispatch> one;
  CComPtr<IDispatch> two;
  KX_TRY(definition.get_DirectionOneEntity(&one));
  KX_TRY(definition.get_DirectionTwoEntity(&two));
  request.directionOne = KxPatternInputToOccGeom(one);
  request.directionTwo = KxPatternInputToOccGeom(two);

  CComVariant value;
  KX_TRY(definition.get_CountOne(&value));
  KX_TRY(ReadMeasure(value, sketch, request.countOne, &request.integerCountOne));
  KX_REQUIRE(!request.countOne.empty(),
             KxRefuseArgument(E_FAIL, L"CountOne", KxArgumentFault::kEmpty));
  // The variant is reused for four properties. Clearing it releases what it holds before the next
  // getter writes over it.
  value.Clear();
  KX_TRY(definition.get_SpacingOne(&value));
  KX_TRY(ReadMeasure(value, sketch, request.spacingOne));
  KX_REQUIRE(!request.spacingOne.empty(),
             KxRefuseArgument(E_FAIL, L"SpacingOne", KxArgumentFault::kEmpty));
  VARIANT_BOOL natural = VARIANT_TRUE;
  VARIANT_BOOL midPlane = VARIANT_FALSE;
  KX_TRY(definition.get_NaturalDirectionOne(&natural));
  KX_TRY(definition.get_MidPlaneOne(&midPlane));
  request.flipOne = !natural;
  request.midPlaneOne = midPlane != VARIANT_FALSE;

  value.Clear();
  KX_TRY(definition.get_CountTwo(&value));
  KX_TRY(ReadMeasure(value, sketch, request.countTwo, &request.integerCountTwo));
  value.Clear();
  KX_TRY(definition.get_SpacingTwo(&value));
  KX_TRY(ReadMeasure(value, sketch, request.spacingTwo));
  KX_TRY(definition.get_NaturalDirectionTwo(&natural));
  KX_TRY(definition.get_MidPlaneTwo(&midPlane));
  request.flipTwo = !natural;
  request.midPlaneTwo = midPlane != VARIANT_FALSE;
  // One instance in the second direction means no repetition there. Text and integer are set
  // together because the request carries both and they must agree.
  if (request.countTwo.empty()) {
    request.countTwo = L"1";
    request.integerCountTwo = 1;
  }
  if (request.spacingTwo.empty()) {
    // With a first spacing of "2.000000" and none for the second, both directions get "2.000000".
    request.spacingTwo = request.spacingOne;
  }
  KX_TRY(ReadRest(definition, request));
  // Tested after the other reads, so an error in those is reported first.
  KX_REQUIRE(!IsUnread(one, request.directionOne), RefuseDirection(one, L"DirectionOneEntity"));

  const HRESULT made = CreateOrEdit(
      service->Patterns(), &IKxSketchPatternOperations::AddRectangularPattern,
      &IKxSketchPatternOperations::EditRectangularPattern, *node, request, pattern, edit);
  if (SUCCEEDED(made)) {
    return made;
  }
  // The spacings are texts by now; they become values to name only once the pattern is refused,
  // so that a pattern that is made needs no memory for them.
  const CComVariant spacingOne(request.spacingOne.c_str());
  const CComVariant spacingTwo(request.spacingTwo.c_str());
  return KxNameTheRefusedMeasure(sketch.Factory(), made,
                                 {{L"SpacingOne", spacingOne, RDxUnitKind::kLength},
                                  {L"SpacingTwo", spacingTwo, RDxUnitKind::kLength}});
}
