#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "sketch/base/sketch_argument.h"
#include "sketch/text/text_box.h"

// The text boxes of a sketch, with those in the blocks that it shows.
class CKxTextBoxes final
    : public KxCollection<KxAutomation<KxObject, TextBoxes>, TextBox, KxSketchOccItemRef> {
 public:
  explicit CKxTextBoxes(CKxSketchBase& sketch);

  LONG TypeCode() const override { return kTextBoxesObject; }

  HRESULT AddByRectangle(IDispatch* corner1, IDispatch* corner2, BSTR text, VARIANT style,
                         TextBox** result) override;
  HRESULT AddFitted(IDispatch* position, BSTR text, VARIANT style, TextBox** result) override;

  CKxSketchBase& GetOwnerSketch() const;

  // E_INVALIDARG for a text that is gone.
  HRESULT GetTextBoxObject(const KxSketchOccItemRef& text, REFIID iid, void** result);
  // The same, among the text boxes of `sketch`.
  static HRESULT WrapIn(CKxSketchBase& sketch, const KxSketchOccItemRef& text, REFIID iid,
                        void** result);

 private:
  // A text box between two corners, which are one for a box fitted to its text.
  HRESULT AddBetween(KxSketchArgument corner1, KxSketchArgument corner2, BSTR text, VARIANT style,
                     TextBox** result);
  HRESULT ListItems(Entries& texts) override;
  HRESULT WrapItem(const KxSketchOccItemRef& text, TextBox** result) override;

  KxCache<KxSketchOccItemRef, CKxTextBox> texts_;
};
