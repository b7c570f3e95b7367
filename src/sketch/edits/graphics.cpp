// How all the geometry of a sketch is drawn.

#include <optional>
#include <string>

#include "apikit/color.h"
#include "apikit/get_value.h"
#include "core/transient.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/line_type.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/graphics_operations.h"

namespace {

// A sketch that is gone counts as one without geometry.
HRESULT ReadSharedGraphics(CKxSketchBase& object, RDxGraphicsRecord& record) {
  IKxSketchService* service = nullptr;
  KX_TRY(object.GetSketchService(service));
  if (const RDxPlanarSketch* sketch = object.GetInternalSketch()) {
    record = service->Graphics().ReadSharedGraphics(*sketch);
  }
  return S_OK;
}

HRESULT ChangeAllGraphics(CKxSketchBase& object,
                          const IKxSketchGraphicsOperations::Change& change) {
  KxSketchEdit edit;
  KX_TRY(object.BeginEdit(edit));
  return edit.service->Graphics().ChangeAllGraphics(*edit.sketch, change);
}

HRESULT SetLinePattern(CKxSketchBase& object, LineTypeEnum type, LONG id) {
  return ChangeAllGraphics(object, [&](RDxGraphicsRecord& record) {
    record.lineType = type;
    record.lineTypeId = id;
    record.linePatternOn = true;
  });
}

}  // namespace

HRESULT CKxSketchBase::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  RDxGraphicsRecord record;
  KX_TRY(ReadSharedGraphics(*this, record));
  return record.color ? KxCreate<CKxColor>(result, *record.color) : S_OK;
}

HRESULT CKxSketchBase::put_Color(Color* value) {
  std::optional<GKxColor> color;
  if (value) {
    KX_TRY(KxReadColor(value, color.emplace()));
  }
  return ChangeAllGraphics(*this, [&](RDxGraphicsRecord& record) { record.color = color; });
}

HRESULT CKxSketchBase::get_LineType(LineTypeEnum* value) {
  KX_CLEAR_OUT(value);
  RDxGraphicsRecord record;
  KX_TRY(ReadSharedGraphics(*this, record));
  return KxGetValue(record.linePatternOn ? record.lineType : kInheritedLineType, value);
}

HRESULT CKxSketchBase::put_LineType(LineTypeEnum value) {
  return SetLinePattern(*this, value, FBxLineType::kNativeId);
}

HRESULT CKxSketchBase::get_LineWeight(double* value) {
  KX_CLEAR_OUT(value);
  RDxGraphicsRecord record;
  KX_TRY(ReadSharedGraphics(*this, record));
  return KxGetValue(record.lineWeightOn ? record.lineWeight : 0, value);
}

HRESULT CKxSketchBase::put_LineWeight(double value) {
  return ChangeAllGraphics(*this, [&](RDxGraphicsRecord& record) {
    record.lineWeight = value;
    record.lineWeightOn = true;
  });
}

HRESULT CKxSketchBase::GetCustomLineType(BSTR* name, BSTR* description) {
  KX_CLEAR_OUT(name);
  KX_CLEAR_OUT(description);
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  IKxSketchGraphicsOperations& graphics = edit.service->Graphics();
  const RDxGraphicsRecord record = graphics.ReadSharedGraphics(*edit.sketch);
  const LONG id = record.linePatternOn ? record.lineTypeId : FBxLineType::kNativeId;
  return KxDescribeLineType(graphics.GetLineType(id), name, description);
}

HRESULT CKxSketchBase::SetCustomLineType(BSTR name, BSTR definition, VARIANT_BOOL replace) {
  KxSketchEdit edit;
  KX_TRY(BeginEdit(edit));
  return edit.sketch->Transact(L"Edit Sketch Graphics", [&] {
    FBxLineType lineType;
    KX_TRY(edit.service->Graphics().MakeLineType(std::wstring(BstrView(name)),
                                                 std::wstring(BstrView(definition)),
                                                 replace != VARIANT_FALSE, lineType));
    return SetLinePattern(*this, kNamedLineType, lineType.Id());
  });
}
