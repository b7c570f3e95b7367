/*
 * Serves a text of a sketch to clients: its string, style, layer, colours, alignment, spacing and
 * box. Most methods first find the node, alone through GetItem or with the text service through
 * GetStringAndService, then read its format or hand a change to a service. Two facts steer much of
 * the code. The document type decides how layers, styles and colour sources are treated. A box is
 * fitted to its text, has a width of its own, or is drawn with lines held by a rigid frame
 * constraint, and resizing depends on which it is.
 */
#include "sketch/text/text_box.h"

#include <cmath>
#include <string>
#include "sketch/base/entity_input.h"

#include "apikit/appearance_service.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/color.h"
#include "apikit/document_support.h"
#include "apikit/transient_values.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/layer.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/line2.h"
#include "idl/layers.h"
#include "idl/sketch/points.h"
#include "objpaths/pathed_object.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/sketch_base.h"
#include "sketch/factory/sketch_factory.h"
#include "sketch/text/text_boxes.h"
#include "sketchsvc/entity_operations.h"
#include "sketchsvc/region_service.h"

namespace {

// The smallest width that a box has; below it a box is as wide as its text.
constexpr double kLeastWidth = 0.5;

// One row of a translation table. Rows are searched in order, so where a value stands twice, the
// earlier row decides.
template <class Internal, class Api>
struct Code {
  Internal internal;
  Api api;
};

constexpr Code<RDxHorizontalJust, HorizontalTextAlignmentEnum> kHorizontalCodes[] = {
    {RDxHorizontalJust::kLeft, kAlignTextLeft},
    {RDxHorizontalJust::kCenter, kAlignTextCenter},
    {RDxHorizontalJust::kRight, kAlignTextRight},
};

constexpr Code<RDxVerticalJust, VerticalTextAlignmentEnum> kVerticalCodes[] = {
    {RDxVerticalJust::kTop, kAlignTextUpper},
    {RDxVerticalJust::kMiddle, kAlignTextMiddle},
    {RDxVerticalJust::kBottom, kAlignTextLower},
    {RDxVerticalJust::kBaseline, kAlignTextBaseline},
};

// Both kinds of single spacing read alike; only the second can be written.
constexpr Code<RDxLineSpacingType, TextLineSpacingTypeEnum> kSpacingCodes[] = {
    {RDxLineSpacingType::kSingle, kSingleTextLineSpacing},
    {RDxLineSpacingType::kExact, kExactTextLineSpacing},
    {RDxLineSpacingType::kUnset, kSingleTextLineSpacing},
};

// E_UNEXPECTED for a value that the table does not have.
template <class Internal, class Api, std::size_t size>
HRESULT ToApi(const Code<Internal, Api> (&codes)[size], Internal internal, Api* value) {
  KX_CLEAR_OUT(value);
  for (const auto& code : codes) {
    if (code.internal == internal) {
      *value = code.api;
      return S_OK;
    }
  }
  return E_UNEXPECTED;
}

// The first internal value of an API value; E_INVALIDARG for one that the table does not have.
template <class Internal, class Api, std::size_t size>
HRESULT ToInternal(const Code<Internal, Api> (&codes)[size], Api api, Internal& internal) {
  // The scan stops at the first match. kSingleTextLineSpacing stands in two rows of kSpacingCodes,
  // so it becomes kSingle, and kUnset is never produced.
  for (const auto& code : codes) {
    if (code.api == api) {
      internal = code.internal;
      return S_OK;
    }
  }
  return E_INVALIDARG;
}

// Tells a box with a width of its own from one fitted to its text. A box from x 1 to 3 is 2 wide
// and counts; one from 1 to 1.2 does not.
bool HasWidth(const RDxTextBox& text) {
  return text.GetBoxUR().x > text.GetBoxLL().x + kLeastWidth;
}

// A colour component, from 0 to 1, as a byte; the fraction is cut off.
BYTE ByteOf(float component) {
  return static_cast<BYTE>(std::clamp(component, 0.0f, 1.0f) * GKxColor::kFullByte);
}

// Codes other than the three named here become explicit, so an unknown source keeps the colour
// that was read.
RDxColorSource SourceOf(ColorSourceTypeEnum source) {
  switch (source) {
    case kAutomaticColorSource:
      return RDxColorSource::kAutomatic;
    case kInheritedColorSource:
      return RDxColorSource::kByLayer;
    case kDefaultBackgroundColorSource:
      return RDxColorSource::kNone;
    default:
      return RDxColorSource::kExplicit;
  }
}

// A client's colour, with its source in a drawing.
HRESULT ReadTextColor(Color* color, bool withSource, KxTextColor& read) {
  KX_REQUIRE(color, E_INVALIDARG);
  KX_TRY(KxReadColor(color, read.color));
  if (withSource) {
    ColorSourceTypeEnum source = kExplicitColorSource;
    // A client may implement Color itself, so this call can run code that changes the sketch.
    KX_TRY(color->get_ColorSourceType(&source));
    read.source = SourceOf(source);
  }
  return S_OK;
}

bool IsModel(KxDocumentType type) {
  return type == KxDocumentType::kPart || type == KxDocumentType::kAssembly;
}

// One of the four directions along the axes, or else the zero vector.
ZmGeVector2d AxisDirection(const ZmGeVector2d& direction) {
  // The comparison after this is exact, so a direction even slightly off an axis gives the zero
  // vector, and StretchBoxLine then takes its direction from the line itself. An input of (3, 0)
  // becomes (1, 0) and matches the x axis.
  const ZmGeVector2d unit = direction.normalized();
  for (const ZmGeVector2d axis :
       {ZmGeVector2d::kXAxis, -ZmGeVector2d::kXAxis, ZmGeVector2d::kYAxis, -ZmGeVector2d::kYAxis}) {
    if (unit.x == axis.x && unit.y == axis.y) {
      return axis;
    }
  }
  return {};
}

// Turns right by a quarter: (1, 0) becomes (0, -1). For text that runs along x, this is the way
// its lines follow one another, downwards.
ZmGeVector2d TurnClockwise(const ZmGeVector2d& vector) {
  return {vector.y, -vector.x};
}

}  // namespace

// Finds the text before the service, so a text that is gone is reported first. The service is a
// raw pointer to a part of the sketch's service, so callers do not release it.
HRESULT CKxTextBox::GetStringAndService(RDxTextBox*& text,
                                        IKxSketchTextOperations*& service) const {
  KX_TRY(GetItem(text));
  IKxSketchService* sketches = nullptr;
  KX_TRY(GetOwnerSketch().GetSketchService(sketches));
  service = &sketches->Texts();
  return S_OK;
}

HRESULT CKxTextBox::GetDocumentType(KxDocumentType& type) const {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  type = service->GetDocumentType(*text);
  return S_OK;
}

HRESULT CKxTextBox::get_Parent(Sketch** result) {
  KX_CLEAR_OUT(result);
  return GetOwnerSketch().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxTextBox::get_FormattedText(BSTR* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  std::wstring shown;
  // True asks for the text with its formatting; get_Text makes the same call with false.
  KX_TRY(service->GetText(*text, true, shown));
  return CopyToBstr(shown, value);
}

HRESULT CKxTextBox::put_FormattedText(BSTR value) {
  // By COM convention a null BSTR can stand for an empty string, but here it is refused; a string
  // of length 0 passes.
  KX_REQUIRE(value, E_INVALIDARG);
  return SetText({value, true});
}

HRESULT CKxTextBox::get_Text(BSTR* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  std::wstring shown;
  KX_TRY(service->GetText(*text, false, shown));
  return CopyToBstr(shown, value);
}

HRESULT CKxTextBox::put_Text(BSTR value) {
  KX_REQUIRE(value, E_INVALIDARG);
  return SetText({value, false});
}

// The setters for plain and formatted text end here; the flag in the edit tells the service which
// of the two the string is.
HRESULT CKxTextBox::SetText(const KxTextEdit& edit) {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  return service->SetText(*text, edit);
}

HRESULT CKxTextBox::get_Style(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  KxDocumentType type = KxDocumentType::kUnknown;
  KX_TRY(GetDocumentType(type));
  // Other document types have no text style to show, which is success with a null result, not an
  // error. A text without a style is answered the same way below.
  if (!IsModel(type) && type != KxDocumentType::kDrawing) {
    return S_OK;
  }
  RDxNode* style = text->GetStyle();
  if (!style) {
    return S_OK;
  }
  IKxAppearanceService* styles = KxGetInterface<IKxAppearanceService>(text);
  KX_REQUIRE(styles, E_FAIL);
  CComPtr<TextStyle> object;
  KX_TRY(styles->GetTextStyle(*style, &object));
  return KxHandOut(object, result);
}

HRESULT CKxTextBox::put_Style(IDispatch* style) {
  KX_REQUIRE(style, KxRefuseArgument(E_FAIL, L"Style", KxArgumentFault::kNotGiven));
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  // A style arrives as a bare IDispatch, so it is tested in two steps with separate refusals:
  // first that it is an object of this program, then that its handle leads to a node.
  const CComQIPtr<_IKxObjectSupport> support(style);
  KX_REQUIRE(support,
             KxRefuseArgument(E_FAIL, L"Style", KxArgumentFault::kWrongKind, L"a text style"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  auto* node = handle.As<RDxNode>();
  KX_REQUIRE(node, KxRefuseMissingNode(E_INVALIDARG, style, L"Style"));
  // Checked last, so in a part or assembly a wrong object is refused for what it is before the
  // document is.
  KX_REQUIRE(service->GetDocumentType(*text) == KxDocumentType::kDrawing,
             KxFailBecause(E_FAIL, L"only a text of a drawing's sketch takes a Style"));
  return service->SetStyle(*text, *node);
}

HRESULT CKxTextBox::Delete() {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  return service->DeleteTextBox(*text);
}

HRESULT CKxTextBox::get_HorizontalJustification(HorizontalTextAlignmentEnum* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  return ToApi(kHorizontalCodes, text->GetFormat().horizontal, value);
}

HRESULT CKxTextBox::put_HorizontalJustification(HorizontalTextAlignmentEnum value) {
  RDxHorizontalJust horizontal{};
  KX_TRY(ToInternal(kHorizontalCodes, value, horizontal));
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  // The service sets both alignments at once, so the current vertical one is sent along to keep
  // it.
  return service->SetJustification(*text, horizontal, text->GetFormat().vertical);
}

HRESULT CKxTextBox::get_VerticalJustification(VerticalTextAlignmentEnum* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  return ToApi(kVerticalCodes, text->GetFormat().vertical, value);
}

HRESULT CKxTextBox::put_VerticalJustification(VerticalTextAlignmentEnum value) {
  RDxVerticalJust vertical{};
  KX_TRY(ToInternal(kVerticalCodes, value, vertical));
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  // Baseline alignment needs a single-line text, so SingleLine has to be set before this value,
  // not after.
  KX_REQUIRE(vertical != RDxVerticalJust::kBaseline || text->GetFormat().singleLine, E_FAIL);
  return service->SetJustification(*text, text->GetFormat().horizontal, vertical);
}

HRESULT CKxTextBox::GetColor(BYTE* red, BYTE* green, BYTE* blue) {
  KX_REQUIRE(red && green && blue, E_INVALIDARG);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  // Each component goes through ByteOf, which cuts off the fraction, so a colour that is finer
  // than bytes can come back slightly darker.
  const GKxColor& color = text->GetFormat().color;
  *red = ByteOf(color.red);
  *green = ByteOf(color.green);
  *blue = ByteOf(color.blue);
  return S_OK;
}

HRESULT CKxTextBox::SetColor(BYTE red, BYTE green, BYTE blue) {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  // No source is given, so KxTextColor keeps its default one; put_Color is the way to state a
  // source.
  return service->SetColor(*text, {GKxColor::FromBytes(red, green, blue)});
}

HRESULT CKxTextBox::get_SizeValue(double* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  return KxGetValue(text->GetFormat().size, value);
}

HRESULT CKxTextBox::put_SizeValue(double value) {
  // Written this way round, the test refuses NaN too, as NaN compares false with 0.
  KX_REQUIRE(value > 0, E_INVALIDARG);
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  return service->SetSize(*text, value);
}

HRESULT CKxTextBox::get_Rotation(double* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  return KxGetValue(text->GetFormat().rotation, value);
}

HRESULT CKxTextBox::put_Rotation(double value) {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  return service->SetRotation(*text, value);
}

HRESULT CKxTextBox::get_Fitted(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  // Being fitted is the absence of a width, worked out from the box corners; no separate flag is
  // read.
  return KxGetFlag(!HasWidth(*text), value);
}

HRESULT CKxTextBox::GetExtents(ZmGeVector2d& size) const {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  ZmGePoint3d low, high;
  KX_TRY(service->GetExtents(*text, low, high));
  // The size is the difference of the corners in x and y; z is dropped, as the sketch is flat.
  size = {high.x - low.x, high.y - low.y};
  return S_OK;
}

HRESULT CKxTextBox::get_TextHeight(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeVector2d size;
  KX_TRY(GetExtents(size));
  return KxGetValue(size.y, value);
}

HRESULT CKxTextBox::get_TextWidth(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeVector2d size;
  KX_TRY(GetExtents(size));
  return KxGetValue(size.x, value);
}

HRESULT CKxTextBox::get_Origin(Point2d** result) {
  KX_CLEAR_OUT(result);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  const ZmGePoint3d position = text->GetPosition();
  // With the net transform of the path, a text seen through a block is reported where that block
  // places it.
  const ZmGePoint2d origin = key_.path.NetTransform() * ZmGePoint2d(position.x, position.y);
  return KxMakeTransient(Factory(), origin, result);
}

HRESULT CKxTextBox::put_Origin(Point2d* point) {
  KX_REQUIRE(point, E_INVALIDARG);
  ZmGePoint2d position;
  KX_TRY(KxReadTransient(point, position));
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  return service->SetPosition(*text, position);
}

HRESULT CKxTextBox::get_AnchorPoint(SketchPoint** result) {
  KX_CLEAR_OUT(result);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  RDxPoint2* anchor = RDxFragment::GetFirstTypePredecessor<RDxPoint2>(*text);
  KX_REQUIRE(anchor, E_FAIL);
  // The anchor is tested first, so a text with no anchor fails even if it has box lines. With box
  // lines and an anchor, the answer is success with a null result.
  if (text->HasTextBoxGeom()) {
    return S_OK;
  }
  return GetOwnerSketch().GetEntityObject(RDxSketchOccGeom(anchor, key_.path),
                                          KX_IID_AND_OUT(result));
}

HRESULT CKxTextBox::get_Width(double* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  // A box with a width of its own answers from its corners; for a fitted one the corners do not
  // span the text, so the measured text answers instead.
  if (HasWidth(*text)) {
    return KxGetValue(text->GetBoxUR().x - text->GetBoxLL().x, value);
  }
  return get_TextWidth(value);
}

HRESULT CKxTextBox::get_Height(double* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  if (HasWidth(*text)) {
    return KxGetValue(text->GetBoxUR().y - text->GetBoxLL().y, value);
  }
  return get_TextHeight(value);
}

// The text does not hold its frame directly. The frame is the first rigid-box constraint on the
// text's anchor point, so the text reaches its box lines by way of that point. E_FAIL when the
// anchor or the constraint is absent.
HRESULT CKxTextBox::GetBoxFrame(RDxTextBox& text, RDxConstraint2*& frame) const {
  const auto* anchor = RDxFragment::GetFirstTypePredecessor<RDxPoint2>(text);
  KX_REQUIRE(anchor, E_FAIL);
  for (RDxConstraint2* constraint : RDxConstraint2::On(*anchor)) {
    if (constraint->GetKind() == RDxConstraintKind2::kRigidBox) {
      frame = constraint;
      return S_OK;
    }
  }
  return E_FAIL;
}

// A box with lines is resized by moving one end of one line, not by setting corners. The position
// is an index into the frame's geometry list: put_Width passes 3 and put_Height passes 0, so both
// depend on the order of that list. The growth is a unit vector or zero, and the length is the new
// full length, not the added one.
HRESULT CKxTextBox::StretchBoxLine(RDxTextBox& text, std::size_t position,
                                   const ZmGeVector2d& growth, double length) {
  RDxConstraint2* frame = nullptr;
  KX_TRY(GetBoxFrame(text, frame));
  const auto& entities = frame->GetGeometries();
  // The range is tested before the access, and an entity that is no line gives null, so both cases
  // end in the E_FAIL below.
  auto* line = position < entities.size() ? KxMetaCast<RDxLine2>(entities[position]) : nullptr;
  KX_REQUIRE(line, E_FAIL);
  RDxPoint2* start = line->GetStartPoint();
  RDxPoint2* end = line->GetEndPoint();
  KX_REQUIRE(start && end, E_FAIL);

  // The end that lies ahead along the growth moves; the other stays.
  const ZmGeVector2d along = end->GetPosition() - start->GetPosition();
  // Take a line from (0, 0) to (4, 0), a growth of (-1, 0) and a length of 6. The dot product is
  // -4, so the start moves, to 6 units left of the kept end, which is (-2, 0).
  const bool forward = along.dot(growth) >= 0;
  RDxPoint2* moved = forward ? end : start;
  const RDxPoint2* kept = forward ? start : end;
  // A zero growth means that the text does not run along an axis. The dot product was then 0,
  // which counts as forward, so the end moves along the line's own direction.
  const ZmGeVector2d unit = growth.isZeroLength() ? along.normalized() : growth;
  const ZmGePoint2d target = kept->GetPosition() + unit * length;

  IKxSketchService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketchService(service));
  return service->Entities().MovePoint(*moved, target);
}

HRESULT CKxTextBox::put_Width(double value) {
  KX_REQUIRE(value >= kLeastWidth, E_INVALIDARG);
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  const RDxTextFormat& format = text->GetFormat();

  if (text->HasTextBoxGeom()) {
    ZmGeVector2d growth = AxisDirection(format.direction);
    // Right-aligned text keeps its right side, so the growth turns against the reading direction.
    if (format.horizontal == RDxHorizontalJust::kRight) {
      growth = -growth;
    }
    return StretchBoxLine(*text, 3, growth, value);
  }

  ZmGePoint3d low = text->GetBoxLL();
  ZmGePoint3d high = text->GetBoxUR();
  const double delta = value - (high.x - low.x);
  // A fitted box is about to get a width, and then its height has to come from the corners too.
  // The measured text height is laid out as the alignment anchors it: down from the top, half each
  // way from the middle, or up from the bottom or baseline.
  if (!HasWidth(*text)) {
    double height = 0;
    KX_TRY(get_TextHeight(&height));
    switch (format.vertical) {
      case RDxVerticalJust::kTop:
        low.y -= height;
        break;
      case RDxVerticalJust::kMiddle:
        high.y += height / 2;
        low.y -= height / 2;
        break;
      case RDxVerticalJust::kBottom:
      case RDxVerticalJust::kBaseline:
        high.y += height;
        break;
      default:
        return E_UNEXPECTED;
    }
  }
  // The side that the alignment names stays put. With x from 2 to 5 and a value of 7, delta is 4:
  // left alignment gives 2 to 9, centre 0 to 7, and right -2 to 5. A smaller value makes delta
  // negative, and the same steps pull the sides in.
  switch (format.horizontal) {
    case RDxHorizontalJust::kLeft:
      high.x += delta;
      break;
    case RDxHorizontalJust::kCenter:
      low.x -= delta / 2;
      high.x += delta / 2;
      break;
    case RDxHorizontalJust::kRight:
      low.x -= delta;
      break;
    default:
      return E_UNEXPECTED;
  }
  return service->SetBox(*text, {low.x, low.y}, {high.x, high.y});
}

HRESULT CKxTextBox::put_Height(double value) {
  KX_TRY(KxRequireNotBelowZero(value, {}));
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  const RDxTextFormat& format = text->GetFormat();

  if (text->HasTextBoxGeom()) {
    // The height grows at a right angle to the text, downwards for text along x; text held at its
    // bottom or baseline grows the other way.
    ZmGeVector2d growth = TurnClockwise(AxisDirection(format.direction));
    if (format.vertical == RDxVerticalJust::kBottom ||
        format.vertical == RDxVerticalJust::kBaseline) {
      growth = -growth;
    }
    return StretchBoxLine(*text, 0, growth, value);
  }

  ZmGePoint3d low = text->GetBoxLL();
  ZmGePoint3d high = text->GetBoxUR();
  const double delta = value - (high.y - low.y);
  // Mirrors put_Width with the axes swapped: a box that was fitted first takes the measured text
  // width, laid out from the horizontal alignment, so that its corners span the text as well as
  // the new height.
  if (!HasWidth(*text)) {
    double width = 0;
    KX_TRY(get_TextWidth(&width));
    switch (format.horizontal) {
      case RDxHorizontalJust::kLeft:
        high.x += width;
        break;
      case RDxHorizontalJust::kCenter:
        high.x += width / 2;
        low.x -= width / 2;
        break;
      case RDxHorizontalJust::kRight:
        low.x -= width;
        break;
      default:
        return E_UNEXPECTED;
    }
  }
  // With y from 1 to 4 and a value of 5, delta is 2: top alignment gives -1 to 4, middle 0 to 5,
  // and bottom or baseline 1 to 6.
  switch (format.vertical) {
    case RDxVerticalJust::kTop:
      low.y -= delta;
      break;
    case RDxVerticalJust::kMiddle:
      high.y += delta / 2;
      low.y -= delta / 2;
      break;
    case RDxVerticalJust::kBottom:
    case RDxVerticalJust::kBaseline:
      high.y += delta;
      break;
    default:
      return E_UNEXPECTED;
  }
  return service->SetBox(*text, {low.x, low.y}, {high.x, high.y});
}

HRESULT CKxTextBox::get_LineSpacingType(TextLineSpacingTypeEnum* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  // kUnset has a row of its own and reads as single spacing, so a text without a set type does not
  // fail here.
  return ToApi(kSpacingCodes, text->GetFormat().spacingType, value);
}

HRESULT CKxTextBox::put_LineSpacingType(TextLineSpacingTypeEnum value) {
  RDxLineSpacingType type{};
  KX_TRY(ToInternal(kSpacingCodes, value, type));
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  // The service takes type and amount together, so the present amount is sent back unchanged.
  return service->SetLineSpacing(*text, type, text->GetFormat().spacing);
}

HRESULT CKxTextBox::get_LineSpacing(double* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  // The amount passes through a float when it is written, so 1.2 can read back as about
  // 1.20000005.
  return KxGetValue(static_cast<double>(text->GetFormat().spacing), value);
}

HRESULT CKxTextBox::put_LineSpacing(double value) {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  return service->SetLineSpacing(*text, text->GetFormat().spacingType, static_cast<float>(value));
}

HRESULT CKxTextBox::get_HasBoxGeometry(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  return KxGetFlag(text->HasTextBoxGeom(), value);
}

HRESULT CKxTextBox::put_HasBoxGeometry(VARIANT_BOOL value) {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  // The service offers a toggle, so without this test a repeated True would take the lines away
  // again.
  if (text->HasTextBoxGeom() == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  return service->ToggleBoxGeometry(*text);
}

HRESULT CKxTextBox::get_BoundaryGeometry(SketchEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  const auto* anchor = RDxFragment::GetFirstTypePredecessor<RDxPoint2>(*text);
  KX_REQUIRE(anchor, E_FAIL);
  RDxSketchOccGeoms lines;
  // Goes through all rigid boxes on the anchor, where GetBoxFrame stops at the first. Without a
  // frame the list stays empty, and the enumerator is made from that empty list, which is no
  // failure.
  for (const RDxConstraint2* constraint : RDxConstraint2::On(*anchor)) {
    if (constraint->GetKind() != RDxConstraintKind2::kRigidBox) {
      continue;
    }
    for (const RDxGeometry2* geometry : constraint->GetGeometries()) {
      if (KxIsA<RDxCurve2>(geometry)) {
        lines.emplace_back(geometry, key_.path);
      }
    }
  }
  return GetOwnerSketch().MakeEntitiesEnumerator(lines, result);
}

HRESULT CKxTextBox::GetLayerNode(RDxLayer*& layer) const {
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  const auto* style = RDxObjectStyleAttribute::Find(*text);
  layer = style ? style->Layer() : nullptr;
  return layer ? S_OK : E_FAIL;
}

HRESULT CKxTextBox::get_Layer(Layer** result) {
  KX_CLEAR_OUT(result);
  KxDocumentType type = KxDocumentType::kUnknown;
  KX_TRY(GetDocumentType(type));
  // Layers are shown for texts in drawings alone; elsewhere the answer is success with a null
  // result.
  if (type != KxDocumentType::kDrawing) {
    return S_OK;
  }
  RDxLayer* layer = nullptr;
  KX_TRY(GetLayerNode(layer));
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  const FBxPathedObject pathed(FBxIDedObject(layer, kLayerObject));
  return Factory()->DocumentSupport()->GetAutomationObject(pathed, KX_IID_AND_OUT(result));
}

HRESULT CKxTextBox::put_Layer(Layer* layer) {
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  KxDocumentType type = KxDocumentType::kUnknown;
  KX_TRY(GetDocumentType(type));
  KX_REQUIRE(type == KxDocumentType::kDrawing, E_FAIL);
  // A null layer is let through and reaches SetLayer as a null node. An object that is no layer
  // also casts to null, so the next test tells the two apart.
  auto* node = layer ? KxMetaCast<RDxLayer>(KxGetInternalObject(layer)) : nullptr;
  KX_REQUIRE(!layer || node, E_INVALIDARG);

  // A drawing always has its root; one that answers without it is refused, not ignored.
  IKxSketchRegionService* root = nullptr;
  KX_REQUIRE(
      SUCCEEDED(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchRegionService, root)),
      E_FAIL);
  KX_REQUIRE(root, E_FAIL);
  return root->SetLayer(*text, node);
}

HRESULT CKxTextBox::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  KxDocumentType type = KxDocumentType::kUnknown;
  KX_TRY(GetDocumentType(type));
  const RDxTextFormat& format = text->GetFormat();
  if (IsModel(type)) {
    return KxCreate<CKxColor>(result, format.color);
  }
  if (type != KxDocumentType::kDrawing) {
    return S_OK;
  }
  // The colour object that the layer gives is marked as inherited, so the client sees both the
  // effective colour and where it comes from.
  if (format.colorSource == RDxColorSource::kByLayer) {
    CComPtr<Layer> layer;
    CComPtr<Color> color;
    KX_TRY(get_Layer(&layer));
    KX_REQUIRE(layer, E_FAIL);
    KX_TRY(layer->get_Color(&color));
    KX_REQUIRE(color, E_FAIL);
    KX_TRY(color->put_ColorSourceType(kInheritedColorSource));
    return KxHandOut(color, result);
  }
  // The special colour marks an automatic one, as put_Color passes it on. Its own components are
  // not handed out; the region service resolves the colour that the client gets.
  if (format.color == GKxColor::specialColor2) {
    IKxSketchRegionService* root = nullptr;
    KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetSketchRegionService, root));
    KX_REQUIRE(root, E_FAIL);
    return KxCreate<CKxColor>(result, root->ResolveSpecialColor(), kAutomaticColorSource);
  }
  return KxCreate<CKxColor>(result, format.color, kExplicitColorSource);
}

HRESULT CKxTextBox::put_Color(Color* color) {
  KX_REQUIRE(color, E_INVALIDARG);
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  const bool inDrawing = service->GetDocumentType(*text) == KxDocumentType::kDrawing;
  KxTextColor wanted;
  KX_TRY(ReadTextColor(color, inDrawing, wanted));
  // This is the marker that get_Color looks for; without it, an automatic colour would be read
  // back as explicit.
  if (wanted.source == RDxColorSource::kAutomatic) {
    wanted.color = GKxColor::specialColor2;
  }
  // The client's colour object has had its say, and may have deleted the text.
  KX_TRY(GetItem(text));
  return service->SetColor(*text, wanted);
}

HRESULT CKxTextBox::get_SingleLine(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  return KxGetFlag(text->GetFormat().singleLine, value);
}

HRESULT CKxTextBox::put_SingleLine(VARIANT_BOOL value) {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  return service->SetSingleLine(*text, value != VARIANT_FALSE);
}

HRESULT CKxTextBox::get_TextOption(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetStringAndService(text, service)), E_FAIL);
  return service->GetOption(*text, *value);
}

HRESULT CKxTextBox::put_TextOption(LONG value) {
  LONG current = 0;
  KX_TRY(get_TextOption(&current));
  // Reading first leaves the text untouched when the option is already set; otherwise its string
  // would be composed again for nothing.
  if (current == value) {
    return S_OK;
  }
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetStringAndService(text, service)), E_FAIL);
  KxTextEdit edit{{}, false, true, value};
  // The option is set by way of the text: the service composes a string for it, and SetText
  // receives string and option in one edit.
  KX_TRY(service->MakeOptionText(*text, value, edit.text));
  return service->SetText(*text, edit);
}

HRESULT CKxTextBox::get_RangeBox(Box2d** result) {
  KX_CLEAR_OUT(result);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  const ZmGeMatrix2d transform = key_.path.NetTransform();
  const ZmGePoint3d boxLow = text->GetBoxLL();
  const ZmGePoint3d boxHigh = text->GetBoxUR();
  ZmGePoint2d low = transform * ZmGePoint2d(boxLow.x, boxLow.y);
  ZmGePoint2d high = transform * ZmGePoint2d(boxHigh.x, boxHigh.y);
  // The corners of a fitted box do not span its text, so offsets measured by the service are added
  // to them.
  if (!HasWidth(*text)) {
    IKxSketchTextOperations* service = nullptr;
    KX_TRY(GetStringAndService(text, service));
    ZmGeVector3d lowOffset, highOffset;
    KX_TRY(service->GetFittedExtents(*text, lowOffset, highOffset));
    low += ZmGeVector2d(lowOffset.x, lowOffset.y);
    high += ZmGeVector2d(highOffset.x, highOffset.y);
  }
  return KxMakeTransient(Factory(), ZmGeBoundBlock2d{low, high}, result);
}

HRESULT CKxTextBox::get_ContainingSketchBlock(SketchBlock** result) {
  KX_CLEAR_OUT(result);
  RDxTextBox* text = nullptr;
  // A text that is gone and a text outside blocks are answered alike: success with a null result.
  if (FAILED(GetItem(text)) || key_.path.empty()) {
    return S_OK;
  }
  return GetOwnerSketch().GetContainingSketchBlock(key_.path, 0, result);
}

HRESULT CKxTextBox::get_ContainingSketchBlocks(SketchBlocksEnumerator** result) {
  KX_CLEAR_OUT(result);
  // The answer rests on the path in the key alone; the text node is not looked up.
  return GetOwnerSketch().GetContainingSketchBlocks(key_.path, 0, result);
}

HRESULT CKxTextBox::get_BackgroundColor(Color** result) {
  KX_CLEAR_OUT(result);
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  const KxDocumentType type = service->GetDocumentType(*text);
  const RDxTextFormat& format = text->GetFormat();
  // Models report the stored background whether or not it is in use; in drawings the flag below
  // decides.
  if (IsModel(type)) {
    return KxCreate<CKxColor>(result, format.background);
  }
  KX_REQUIRE(type == KxDocumentType::kDrawing, E_FAIL);
  if (format.useBackground) {
    return KxCreate<CKxColor>(result, format.background, kExplicitColorSource);
  }
  // With no background in use, the client gets the service's default, marked so that it can be
  // told from a chosen colour. Given back through put_BackgroundColor, that mark becomes kNone.
  return KxCreate<CKxColor>(result, service->GetDefaultBackgroundColor(*text),
                            kDefaultBackgroundColorSource);
}

HRESULT CKxTextBox::put_BackgroundColor(Color* color) {
  KX_REQUIRE(color, E_INVALIDARG);
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  const KxDocumentType type = service->GetDocumentType(*text);
  KX_REQUIRE(IsModel(type) || type == KxDocumentType::kDrawing, E_FAIL);
  KxTextColor wanted;
  KX_TRY(ReadTextColor(color, type == KxDocumentType::kDrawing, wanted));
  // Reading the colour called the client's object, so the node is looked up again rather than
  // reused.
  KX_TRY(GetItem(text));
  return service->SetBackgroundColor(*text, wanted);
}

HRESULT CKxTextBox::get_UseBackgroundColor(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxTextBox* text = nullptr;
  KX_TRY(GetItem(text));
  return KxGetFlag(text->GetFormat().useBackground, value);
}

HRESULT CKxTextBox::put_UseBackgroundColor(VARIANT_BOOL value) {
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_TRY(GetStringAndService(text, service));
  return service->SetUseBackgroundColor(*text, value != VARIANT_FALSE);
}

HRESULT CKxTextBox::GetTextPolylines(LONG* count, LONG* strokes, SAFEARRAY** points,
                                     SAFEARRAY** sizes) {
  KX_REQUIRE(count && strokes && points && sizes, E_INVALIDARG);
  *count = 0;
  *strokes = 0;
  *points = nullptr;
  *sizes = nullptr;
  RDxTextBox* text = nullptr;
  IKxSketchTextOperations* service = nullptr;
  RDxPlanarSketch* sketch = nullptr;
  KX_REQUIRE(SUCCEEDED(GetStringAndService(text, service)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(GetOwnerSketch().RequireInternalSketch(sketch)), E_FAIL);
  std::vector<ZmGePoint3d> outline;
  return service->GetPolylines(*sketch, *text, outline);
}

HRESULT CKxTextBox::ConvertToGeometry(BSTR name, VARIANT replace, VARIANT text,
                                      SketchEntitiesEnumerator** result) {
  KX_REQUIRE(result, KxRefuseArgument(E_INVALIDARG, L"result", KxArgumentFault::kNullPointer));
  KX_REQUIRE(name && name[0] != 0,
             KxRefuseArgument(E_INVALIDARG, L"name", KxArgumentFault::kEmpty));
  KX_CLEAR_OUT(result);
  RDxTextBox* node = nullptr;
  IKxSketchTextOperations* service = nullptr;
  KX_REQUIRE(SUCCEEDED(GetStringAndService(node, service)), E_FAIL);

  bool replacing = false;
  KX_TRY(KxReadOptional(replace, replacing));
  const bool hasText = !KxIsMissing(text) && text.vt != VT_NULL;
  // Both or neither: replace set to True needs a text, and a text needs replace set to True. A
  // missing or null text counts as not given, while an empty string counts as given.
  KX_REQUIRE(replacing == hasText,
             KxRefuseArgument(E_INVALIDARG, L"text", KxArgumentFault::kOutOfRange,
                              L"given when replace is True, and only then"));
  std::wstring replacement;
  if (hasText) {
    KX_TRY(KxConvertVariant(text, replacement));
  }
  RDxNodes curves;
  KX_TRY(service->ConvertToGeometry(*node, name, replacement, curves));
  return GetOwnerSketch().MakeEntitiesEnumeratorFromRefs(curves, result);
}

HRESULT CKxTextBox::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}
