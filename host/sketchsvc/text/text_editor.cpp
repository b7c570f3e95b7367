/*
 * Creates, changes and deletes the text boxes of planar sketches. Arguments are checked before a
 * transaction opens, so a refused call changes nothing. The box of a text is held in one of two
 * ways: as two corners in its format, or, once ToggleBoxGeometry has framed it, by four lines
 * whose corner points one rigid-box constraint holds together. SetPosition, SetBox and
 * DeleteTextBox therefore look for a frame before they act. New boxes and new frames put the
 * anchor at the upper left corner.
 */
#include "text_editor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cwctype>

#include "apikit/argument_refusal.h"
#include "apikit/database.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/line2.h"

namespace {

constexpr LONG kCapitals = 1;

// An optional Automation argument that the caller leaves out arrives as VT_ERROR with
// DISP_E_PARAMNOTFOUND, so both forms count as missing. A VT_ERROR with another code does not.
bool IsMissing(const VARIANT& value) {
  return value.vt == VT_EMPTY || (value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND);
}

// Works on a copy, so the stored text keeps its letters when the option is taken away again. Each
// character is mapped on its own: "Ab1" becomes "AB1".
std::wstring Shown(const std::wstring& text, LONG option) {
  std::wstring shown = text;
  if (option == kCapitals) {
    std::ranges::transform(shown, shown.begin(), [](wchar_t letter) {
      return static_cast<wchar_t>(std::towupper(static_cast<wint_t>(letter)));
    });
  }
  return shown;
}

template <class Edit>
HRESULT EditFormat(RDxTextBox& text, const wchar_t* name, Edit edit) {
  return text.Transact(name, [&] { text.EditFormat(edit); });
}

// The corners of a box, counter-clockwise from the lower left.
std::array<ZmGePoint2d, 4> CornersOf(const RDxTextFormat& format) {
  // A box from (0, 0) to (4, 2) gives (0, 0), (4, 0), (4, 2), (0, 2). Callers pick corners by
  // index, with 3 as the anchor's place, so the order must hold.
  const ZmGePoint2d& low = format.boxLowerLeft;
  const ZmGePoint2d& high = format.boxUpperRight;
  return {low, ZmGePoint2d(high.x, low.y), high, ZmGePoint2d(low.x, high.y)};
}

// Four lines and four corners: the left line, whose length is the height, comes first, the lower
// line, whose length is the width, fourth, and the anchor at the upper left corner last.
void AddBoxGeometry(RDxTextBox& text) {
  RDxPlanarSketch& sketch = *text.GetPlanarSketch();
  RDxPoint2& anchor = *text.GetAnchor();
  const auto corners = CornersOf(text.GetFormat());
  // The anchor moves onto the corner first, because the left and the upper line end on it instead
  // of on a fourth new point.
  anchor.SetPosition(corners[3]);
  RDxPoint2* lowerLeft = sketch.AddCurvePoint(corners[0]);
  RDxPoint2* lowerRight = sketch.AddCurvePoint(corners[1]);
  RDxPoint2* upperRight = sketch.AddCurvePoint(corners[2]);
  auto* left = sketch.Add<RDxLine2>(&anchor, lowerLeft);
  auto* lower = sketch.Add<RDxLine2>(lowerLeft, lowerRight);
  auto* right = sketch.Add<RDxLine2>(lowerRight, upperRight);
  auto* upper = sketch.Add<RDxLine2>(upperRight, &anchor);
  sketch.GetFragment()->Create<RDxConstraint2>(
      RDxConstraintKind2::kRigidBox, RDxConstraint2::Operands{left, lowerLeft, lowerRight, lower,
                                                              right, upper, upperRight, &anchor});
}

// Keeps the box where its lines were, and deletes the corners with their lines.
HRESULT RemoveBoxGeometry(RDxTextBox& text, RDxConstraint2& frame) {
  const ZmGePoint3d low = text.GetBoxLL();
  const ZmGePoint3d high = text.GetBoxUR();
  text.EditFormat([&](RDxTextFormat& format) {
    format.boxLowerLeft = {low.x, low.y};
    format.boxUpperRight = {high.x, high.y};
  });
  RDxNodes corners;
  for (RDxGeometry2* geometry : frame.GetGeometries()) {
    // The anchor is spared because the text still stands on it.
    if (KxIsA<RDxPoint2>(geometry) && geometry != text.GetAnchor()) {
      corners.push_back(geometry);
    }
  }
  return RDxFragment::DeleteNodes(corners);
}

using enum KxArgumentFault;

}  // namespace

// Any two opposite corners will do: (5, 1) and (2, 4) are sorted into lower left (2, 1) and upper
// right (5, 4), and the anchor goes to (2, 4). The text pointer is written only inside the
// transaction, so a refusal leaves it as it was.
HRESULT KxSketchTextEditor::AddTextBox(RDxPlanarSketch& sketch, const KxTextBoxRequest& request,
                                       RDxTextBox*& text) {
  KX_REQUIRE(IsMissing(request.style), KxRefuseArgument(E_INVALIDARG, L"style", kWrongKind,
                                                        L"none: this host keeps no text styles"));
  const ZmGePoint2d first(request.corner1.x, request.corner1.y);
  const ZmGePoint2d second(request.corner2.x, request.corner2.y);
  KX_REQUIRE(std::isfinite(first.x) && std::isfinite(first.y),
             KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  KX_REQUIRE(std::isfinite(second.x) && std::isfinite(second.y),
             KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));

  RDxTextFormat format;
  format.boxLowerLeft = {std::min(first.x, second.x), std::min(first.y, second.y)};
  format.boxUpperRight = {std::max(first.x, second.x), std::max(first.y, second.y)};
  format.singleLine = request.text.find(L'\n') == std::wstring::npos;
  return sketch.Transact(L"Text", [&] {
    RDxPoint2* anchor = sketch.AddCurvePoint(CornersOf(format)[3]);
    text = sketch.GetFragment()->Create<RDxTextBox>(sketch, *anchor, request.text, format);
  });
}

// A framed text goes together with the points of its frame, the anchor among them. Without a frame
// the list holds the text alone.
HRESULT KxSketchTextEditor::DeleteTextBox(RDxTextBox& text) {
  RDxNodes doomed = {&text};
  if (RDxConstraint2* frame = text.GetTextBoxGeom()) {
    for (RDxGeometry2* geometry : frame->GetGeometries()) {
      if (KxIsA<RDxPoint2>(geometry)) {
        doomed.push_back(geometry);
      }
    }
  }
  return RDxFragment::DeleteNodes(doomed);
}

// A missing document and a failed call both answer kUnknown. The failure branch names the value
// again because a failing call may have written to the variable.
KxDocumentType KxSketchTextEditor::GetDocumentType(const RDxTextBox& text) {
  KxDocumentType type = KxDocumentType::kUnknown;
  const CComPtr<IKxDatabase> document = KxQueryDocument<IKxDatabase>(text.Database());
  return document && SUCCEEDED(document->GetDocumentType(&type)) ? type : KxDocumentType::kUnknown;
}

// With "Ab" stored and the capitals option set, a formatted read gives "Ab" and an unformatted one
// "AB".
HRESULT KxSketchTextEditor::GetText(const RDxTextBox& text, bool formatted, std::wstring& value) {
  value = formatted ? text.GetText() : Shown(text.GetText(), text.GetFormat().option);
  return S_OK;
}

HRESULT KxSketchTextEditor::SetText(RDxTextBox& text, const KxTextEdit& edit) {
  return text.Transact(L"Edit Text", [&] {
    text.SetText(edit.text);
    text.EditFormat([&](RDxTextFormat& format) {
      // This can only clear the flag. A text with a line feed ends the single line, and a later
      // text without one does not bring it back; SetSingleLine does.
      format.singleLine = format.singleLine && edit.text.find(L'\n') == std::wstring::npos;
      if (edit.setsOption) {
        format.option = edit.option;
      }
    });
  });
}

HRESULT KxSketchTextEditor::MakeOptionText(const RDxTextBox& text, LONG option,
                                           std::wstring& value) {
  KX_REQUIRE(option == 0 || option == kCapitals, KxRefuseArgument(E_INVALIDARG, {}, kUnknownCode));
  value = text.GetText();
  return S_OK;
}

HRESULT KxSketchTextEditor::GetOption(const RDxTextBox& text, LONG& option) {
  option = text.GetFormat().option;
  return S_OK;
}

HRESULT KxSketchTextEditor::SetStyle(RDxTextBox&, RDxNode&) {
  return KxRefuseArgument(E_INVALIDARG, {}, kWrongKind, L"none: this host keeps no text styles");
}

HRESULT KxSketchTextEditor::SetJustification(RDxTextBox& text, RDxHorizontalJust horizontal,
                                             RDxVerticalJust vertical) {
  // Baseline alignment needs a single line. SetSingleLine holds the other side of the rule: it
  // refuses to end the single line while the text is aligned that way.
  KX_REQUIRE(vertical != RDxVerticalJust::kBaseline || text.GetFormat().singleLine, E_FAIL);
  return EditFormat(text, L"Justify Text", [&](RDxTextFormat& format) {
    format.horizontal = horizontal;
    format.vertical = vertical;
  });
}

HRESULT KxSketchTextEditor::SetColor(RDxTextBox& text, const KxTextColor& color) {
  return EditFormat(text, L"Text Color", [&](RDxTextFormat& format) {
    format.color = color.color;
    format.colorSource = color.source;
  });
}

// The source also works as a switch: kNone turns the background off, another source turns it on.
// The colour is stored either way, so SetUseBackgroundColor can bring it back later.
HRESULT KxSketchTextEditor::SetBackgroundColor(RDxTextBox& text, const KxTextColor& color) {
  return EditFormat(text, L"Text Background", [&](RDxTextFormat& format) {
    format.background = color.color;
    format.useBackground = color.source != RDxColorSource::kNone;
  });
}

HRESULT KxSketchTextEditor::SetUseBackgroundColor(RDxTextBox& text, bool use) {
  return EditFormat(text, L"Text Background",
                    [&](RDxTextFormat& format) { format.useBackground = use; });
}

GKxColor KxSketchTextEditor::GetDefaultBackgroundColor(const RDxTextBox&) {
  return RDxTextFormat{}.background;
}

HRESULT KxSketchTextEditor::SetSize(RDxTextBox& text, double size) {
  // Finiteness is tested first because infinity would pass the test for above 0.
  KX_REQUIRE(std::isfinite(size), KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  KX_REQUIRE(size > 0, KxRefuseArgument(E_INVALIDARG, {}, kOutOfRange, L"above 0"));
  return EditFormat(text, L"Text Size", [&](RDxTextFormat& format) { format.size = size; });
}

HRESULT KxSketchTextEditor::SetRotation(RDxTextBox& text, double rotation) {
  KX_REQUIRE(std::isfinite(rotation), KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  // The angle and the direction state the same thing twice, so they are written in one edit and
  // cannot drift apart.
  return EditFormat(text, L"Rotate Text", [&](RDxTextFormat& format) {
    format.rotation = rotation;
    format.direction = ZmGeVector2d::atAngle(rotation);
  });
}

HRESULT KxSketchTextEditor::SetLineSpacing(RDxTextBox& text, RDxLineSpacingType type,
                                           float spacing) {
  KX_REQUIRE(std::isfinite(spacing), KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  KX_REQUIRE(spacing >= 0, KxRefuseArgument(E_INVALIDARG, {}, kOutOfRange, L"0 or more"));
  return EditFormat(text, L"Line Spacing", [&](RDxTextFormat& format) {
    format.spacingType = type;
    format.spacing = spacing;
  });
}

HRESULT KxSketchTextEditor::SetSingleLine(RDxTextBox& text, bool singleLine) {
  KX_REQUIRE(singleLine || text.GetFormat().vertical != RDxVerticalJust::kBaseline, E_FAIL);
  return EditFormat(text, L"Single Line",
                    [&](RDxTextFormat& format) { format.singleLine = singleLine; });
}

HRESULT KxSketchTextEditor::SetPosition(RDxTextBox& text, const ZmGePoint2d& position) {
  KX_REQUIRE(std::isfinite(position.x) && std::isfinite(position.y),
             KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  RDxPoint2* anchor = text.GetAnchor();
  KX_REQUIRE(anchor, E_FAIL);
  // Taken before anything moves, since moving the anchor would change the difference. An anchor at
  // (2, 5) sent to (3, 7) gives the step (1, 2), and a box from (2, 1) to (6, 5) becomes (3, 3) to
  // (7, 7).
  const ZmGeVector2d step = position - anchor->GetPosition();
  return text.Transact(L"Move Text", [&] {
    // The anchor is one of the frame's points and takes the step with the others. The format is
    // left alone here, because RemoveBoxGeometry rewrites its corners when the frame goes.
    if (const RDxConstraint2* frame = text.GetTextBoxGeom()) {
      for (RDxGeometry2* geometry : frame->GetGeometries()) {
        if (auto* corner = KxMetaCast<RDxPoint2>(geometry)) {
          corner->SetPosition(corner->GetPosition() + step);
        }
      }
      return;
    }
    anchor->SetPosition(position);
    text.EditFormat([&](RDxTextFormat& format) {
      format.boxLowerLeft += step;
      format.boxUpperRight += step;
    });
  });
}

HRESULT KxSketchTextEditor::SetBox(RDxTextBox& text, const ZmGePoint2d& lowerLeft,
                                   const ZmGePoint2d& upperRight) {
  // The lines of a frame decide the box, so a framed text is refused.
  KX_REQUIRE(!text.HasTextBoxGeom(), E_FAIL);
  KX_REQUIRE(std::isfinite(lowerLeft.x) && std::isfinite(lowerLeft.y),
             KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  KX_REQUIRE(std::isfinite(upperRight.x) && std::isfinite(upperRight.y),
             KxRefuseArgument(E_INVALIDARG, {}, kNotFinite));
  // Unlike AddTextBox, this does not sort the corners: exchanged ones are refused. Equal
  // coordinates pass and give a box without width or height.
  KX_REQUIRE(lowerLeft.x <= upperRight.x && lowerLeft.y <= upperRight.y,
             KxRefuseArgument(E_INVALIDARG, {}, kOutOfRange, L"0 or more"));
  return EditFormat(text, L"Text Box", [&](RDxTextFormat& format) {
    format.boxLowerLeft = lowerLeft;
    format.boxUpperRight = upperRight;
  });
}

HRESULT KxSketchTextEditor::ToggleBoxGeometry(RDxTextBox& text) {
  // Both directions use the anchor: adding builds two lines on it, and removing must leave it out
  // of the deletion.
  KX_REQUIRE(text.GetAnchor(), E_FAIL);
  if (RDxConstraint2* frame = text.GetTextBoxGeom()) {
    return text.Transact(L"Box Geometry", [&] { return RemoveBoxGeometry(text, *frame); });
  }
  return text.Transact(L"Box Geometry", [&] { AddBoxGeometry(text); });
}

HRESULT KxSketchTextEditor::GetExtents(const RDxTextBox&, ZmGePoint3d&, ZmGePoint3d&) {
  return E_NOTIMPL;
}

HRESULT KxSketchTextEditor::GetFittedExtents(const RDxTextBox&, ZmGeVector3d&, ZmGeVector3d&) {
  return E_NOTIMPL;
}

HRESULT KxSketchTextEditor::GetPolylines(const RDxPlanarSketch&, const RDxTextBox&,
                                         std::vector<ZmGePoint3d>&) {
  return E_NOTIMPL;
}

HRESULT KxSketchTextEditor::ConvertToGeometry(RDxTextBox&, const std::wstring&, const std::wstring&,
                                              RDxNodes&) {
  return E_NOTIMPL;
}
