/*
 * Declares the editor behind the text box calls of IKxSketchTextOperations. It has no fields: what
 * a call changes lives in the text box or sketch passed to it, so a call depends on no earlier one
 * made on the editor. Success or refusal travels as an HRESULT, and values come back through
 * reference arguments.
 */
#pragma once

#include "sketchsvc/text_operations.h"

// Text boxes.
class KxSketchTextEditor final : public IKxSketchTextOperations {
 public:
  HRESULT AddTextBox(RDxPlanarSketch& sketch, const KxTextBoxRequest& request,
                     RDxTextBox*& text) override;
  HRESULT DeleteTextBox(RDxTextBox& text) override;
  KxDocumentType GetDocumentType(const RDxTextBox& text) override;
  HRESULT GetText(const RDxTextBox& text, bool formatted, std::wstring& value) override;
  HRESULT SetText(RDxTextBox& text, const KxTextEdit& edit) override;
  HRESULT MakeOptionText(const RDxTextBox& text, LONG option, std::wstring& value) override;
  HRESULT GetOption(const RDxTextBox& text, LONG& option) override;
  HRESULT SetStyle(RDxTextBox& text, RDxNode& style) override;
  HRESULT SetJustification(RDxTextBox& text, RDxHorizontalJust horizontal,
                           RDxVerticalJust vertical) override;
  HRESULT SetColor(RDxTextBox& text, const KxTextColor& color) override;
  HRESULT SetBackgroundColor(RDxTextBox& text, const KxTextColor& color) override;
  HRESULT SetUseBackgroundColor(RDxTextBox& text, bool use) override;
  GKxColor GetDefaultBackgroundColor(const RDxTextBox& text) override;
  HRESULT SetSize(RDxTextBox& text, double size) override;
  HRESULT SetRotation(RDxTextBox& text, double rotation) override;
  HRESULT SetLineSpacing(RDxTextBox& text, RDxLineSpacingType type, float spacing) override;
  // Ending the single line is refused while the text is aligned on its baseline.
  HRESULT SetSingleLine(RDxTextBox& text, bool singleLine) override;
  HRESULT SetPosition(RDxTextBox& text, const ZmGePoint2d& position) override;
  // Works only for a text without box geometry, and the corners must come in order.
  HRESULT SetBox(RDxTextBox& text, const ZmGePoint2d& lowerLeft,
                 const ZmGePoint2d& upperRight) override;
  // Adds the four lines of the box when there are none; otherwise removes them and keeps the box.
  HRESULT ToggleBoxGeometry(RDxTextBox& text) override;
  HRESULT GetExtents(const RDxTextBox& text, ZmGePoint3d& low, ZmGePoint3d& high) override;
  HRESULT GetFittedExtents(const RDxTextBox& text, ZmGeVector3d& lowOffset,
                           ZmGeVector3d& highOffset) override;
  HRESULT GetPolylines(const RDxPlanarSketch& sketch, const RDxTextBox& text,
                       std::vector<ZmGePoint3d>& points) override;
  HRESULT ConvertToGeometry(RDxTextBox& text, const std::wstring& name,
                            const std::wstring& replacement, RDxNodes& curves) override;
};
