#pragma once

#include "dsgmodel/sketch/text_box.h"
#include "idl/sketch/text_boxes.h"
#include "sketch/base/occ_item_object.h"
#include "sketchsvc/text_operations.h"

class RDxLayer;
class CKxTextBoxes;

// A text box of a sketch, seen at the end of one path of blocks, directly or through an
// occurrence. It reads the text afresh on every call.
class CKxTextBox final
    : public KxSketchOccItemObject<TextBox, TextBoxProxy, RDxTextBox, CKxTextBoxes> {
 public:
  using KxSketchOccItemObject::KxSketchOccItemObject;

  LONG TypeCode() const override { return kTextBoxObject; }

  HRESULT get_Parent(Sketch** result) override;
  HRESULT get_FormattedText(BSTR* value) override;
  HRESULT put_FormattedText(BSTR value) override;
  HRESULT get_Text(BSTR* value) override;
  HRESULT put_Text(BSTR value) override;
  HRESULT get_Style(IDispatch** result) override;
  HRESULT put_Style(IDispatch* style) override;
  HRESULT Delete() override;
  HRESULT get_HorizontalJustification(HorizontalTextAlignmentEnum* value) override;
  HRESULT put_HorizontalJustification(HorizontalTextAlignmentEnum value) override;
  HRESULT get_VerticalJustification(VerticalTextAlignmentEnum* value) override;
  HRESULT put_VerticalJustification(VerticalTextAlignmentEnum value) override;
  HRESULT GetColor(BYTE* red, BYTE* green, BYTE* blue) override;
  HRESULT SetColor(BYTE red, BYTE green, BYTE blue) override;
  HRESULT get_SizeValue(double* value) override;
  HRESULT put_SizeValue(double value) override;
  HRESULT get_Rotation(double* value) override;
  HRESULT put_Rotation(double value) override;
  HRESULT get_Fitted(VARIANT_BOOL* value) override;
  HRESULT get_TextHeight(double* value) override;
  HRESULT get_TextWidth(double* value) override;
  HRESULT get_Origin(Point2d** result) override;
  HRESULT put_Origin(Point2d* point) override;
  HRESULT get_AnchorPoint(SketchPoint** result) override;
  HRESULT get_Width(double* value) override;
  HRESULT put_Width(double value) override;
  HRESULT get_Height(double* value) override;
  HRESULT put_Height(double value) override;
  HRESULT get_LineSpacingType(TextLineSpacingTypeEnum* value) override;
  HRESULT put_LineSpacingType(TextLineSpacingTypeEnum value) override;
  HRESULT get_LineSpacing(double* value) override;
  HRESULT put_LineSpacing(double value) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT get_HasBoxGeometry(VARIANT_BOOL* value) override;
  HRESULT put_HasBoxGeometry(VARIANT_BOOL value) override;
  HRESULT get_BoundaryGeometry(SketchEntitiesEnumerator** result) override;
  HRESULT get_Layer(Layer** result) override;
  HRESULT put_Layer(Layer* layer) override;
  HRESULT get_Color(Color** result) override;
  HRESULT put_Color(Color* color) override;
  HRESULT get_SingleLine(VARIANT_BOOL* value) override;
  HRESULT put_SingleLine(VARIANT_BOOL value) override;
  HRESULT get_TextOption(LONG* value) override;
  HRESULT put_TextOption(LONG value) override;
  HRESULT get_RangeBox(Box2d** result) override;
  HRESULT get_ContainingSketchBlock(SketchBlock** result) override;
  HRESULT get_ContainingSketchBlocks(SketchBlocksEnumerator** result) override;
  HRESULT get_BackgroundColor(Color** result) override;
  HRESULT put_BackgroundColor(Color* color) override;
  HRESULT get_UseBackgroundColor(VARIANT_BOOL* value) override;
  HRESULT put_UseBackgroundColor(VARIANT_BOOL value) override;
  HRESULT GetTextPolylines(LONG* count, LONG* strokes, SAFEARRAY** points,
                           SAFEARRAY** sizes) override;
  HRESULT ConvertToGeometry(BSTR name, VARIANT replace, VARIANT text,
                            SketchEntitiesEnumerator** result) override;

 private:
  HRESULT GetStringAndService(RDxTextBox*& text, IKxSketchTextOperations*& service) const;
  HRESULT GetDocumentType(KxDocumentType& type) const;

  HRESULT GetExtents(ZmGeVector2d& size) const;
  HRESULT SetText(const KxTextEdit& edit);
  HRESULT GetBoxFrame(RDxTextBox& text, RDxConstraint2*& frame) const;
  // Moves the far end of a box line by `length` from its other end, along `growth`.
  HRESULT StretchBoxLine(RDxTextBox& text, std::size_t position, const ZmGeVector2d& growth,
                         double length);
  HRESULT GetLayerNode(RDxLayer*& layer) const;
};
