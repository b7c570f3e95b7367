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

  KX_MEMBERS(TextBoxProxy);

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
