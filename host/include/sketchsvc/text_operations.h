#pragma once

#include <string>
#include <vector>

#include "apikit/document_type.h"
#include "dsgmodel/sketch/text_box.h"

// A text box to be made: its text in the box between two corners, which may be one point.
struct KxTextBoxRequest {
  ZmGePoint3d corner1;
  ZmGePoint3d corner2;
  std::wstring text;
  VARIANT style = {};  // Missing, for the host has no text styles.
};

// A new text for a box, with the letter case in which it is shown, if that changes too.
struct KxTextEdit {
  std::wstring text;
  bool formatted = false;
  bool setsOption = false;
  LONG option = 0;
};

// A colour of a text or of its background, and where it comes from.
struct KxTextColor {
  GKxColor color;
  RDxColorSource source = RDxColorSource::kExplicit;
};

// Makes and edits the text boxes of sketches. The host has no fonts: what would need the shape of
// the characters gives E_NOTIMPL.
class IKxSketchTextOperations {
 public:
  virtual ~IKxSketchTextOperations() = default;

  // The anchor point is the upper left corner. E_INVALIDARG for a style.
  virtual HRESULT AddTextBox(RDxPlanarSketch& sketch, const KxTextBoxRequest& request,
                             RDxTextBox*& text) = 0;
  virtual HRESULT DeleteTextBox(RDxTextBox& text) = 0;

  virtual KxDocumentType GetDocumentType(const RDxTextBox& text) = 0;

  // With the letters in which the text is shown, unless `formatted`.
  virtual HRESULT GetText(const RDxTextBox& text, bool formatted, std::wstring& value) = 0;
  virtual HRESULT SetText(RDxTextBox& text, const KxTextEdit& edit) = 0;
  // What `SetText` would be told to show the text with another option.
  virtual HRESULT MakeOptionText(const RDxTextBox& text, LONG option, std::wstring& value) = 0;
  virtual HRESULT GetOption(const RDxTextBox& text, LONG& option) = 0;

  // Only drawings have text styles; E_INVALIDARG for an object that is none.
  virtual HRESULT SetStyle(RDxTextBox& text, RDxNode& style) = 0;

  virtual HRESULT SetJustification(RDxTextBox& text, RDxHorizontalJust horizontal,
                                   RDxVerticalJust vertical) = 0;
  virtual HRESULT SetColor(RDxTextBox& text, const KxTextColor& color) = 0;
  virtual HRESULT SetBackgroundColor(RDxTextBox& text, const KxTextColor& color) = 0;
  virtual HRESULT SetUseBackgroundColor(RDxTextBox& text, bool use) = 0;
  virtual GKxColor GetDefaultBackgroundColor(const RDxTextBox& text) = 0;

  // E_INVALIDARG for a size that is not above 0.
  virtual HRESULT SetSize(RDxTextBox& text, double size) = 0;
  virtual HRESULT SetRotation(RDxTextBox& text, double rotation) = 0;
  virtual HRESULT SetLineSpacing(RDxTextBox& text, RDxLineSpacingType type, float spacing) = 0;
  virtual HRESULT SetSingleLine(RDxTextBox& text, bool singleLine) = 0;

  // Moves the anchor point, and the box with it.
  virtual HRESULT SetPosition(RDxTextBox& text, const ZmGePoint2d& position) = 0;
  // E_FAIL while box lines draw the box.
  virtual HRESULT SetBox(RDxTextBox& text, const ZmGePoint2d& lowerLeft,
                         const ZmGePoint2d& upperRight) = 0;
  // Draws the box with four lines held by a rigid-box constraint, or takes them away.
  virtual HRESULT ToggleBoxGeometry(RDxTextBox& text) = 0;

  // What needs fonts: the extents of the characters, their outlines and curves of their shape.
  virtual HRESULT GetExtents(const RDxTextBox& text, ZmGePoint3d& low, ZmGePoint3d& high) = 0;
  virtual HRESULT GetFittedExtents(const RDxTextBox& text, ZmGeVector3d& lowOffset,
                                   ZmGeVector3d& highOffset) = 0;
  virtual HRESULT GetPolylines(const RDxPlanarSketch& sketch, const RDxTextBox& text,
                               std::vector<ZmGePoint3d>& points) = 0;
  virtual HRESULT ConvertToGeometry(RDxTextBox& text, const std::wstring& name,
                                    const std::wstring& replacement, RDxNodes& curves) = 0;
};
