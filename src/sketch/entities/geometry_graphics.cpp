/*
 * Reads and changes the graphics overrides of an entity: colour, line type, weight, scale and
 * attribute source. Getters look at the graphics attribute on the node, which may be absent, and
 * fall back to a default. Setters describe their change as a function on a record, which
 * ChangeGraphics applies between a read and a write through the sketch service.
 */
#include <algorithm>
#include <optional>
#include <string>
#include "sketch/base/entity_input.h"

#include "apikit/call_boundary.h"
#include "apikit/color.h"
#include "core/stock_members.h"
#include "dsgmodel/sketch/block.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/line_type.h"
#include "sketch/entities/geometry_base.h"
#include "sketchsvc/graphics_operations.h"

namespace {

// Null means that the geometry carries no graphics of its own, so callers test it before use.
const RDxGeom2GraphicsAttr* GraphicsOf(const RDxGeometry2* geometry) {
  return KxFindAttribute<RDxGeom2GraphicsAttr>(geometry);
}

}  // namespace

// A null colour means no override when it comes with S_OK, and an entity inside a block when it
// comes with S_FALSE.
HRESULT CKxSketchGeometryBase::get_OverrideColor(Color** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!HasSketchOccPath(), S_FALSE);
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  const RDxGeom2GraphicsAttr* graphics = GraphicsOf(geometry);
  if (!graphics || !graphics->IsColorOn()) {
    return S_OK;
  }
  return KxCreate<CKxColor>(result, graphics->GetColor());
}

HRESULT CKxSketchGeometryBase::put_OverrideColor(Color* value) {
  KX_REQUIRE(!HasSketchOccPath(), E_INVALIDARG);
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));

  // Stays empty when the client passes null, and writing the empty value removes the override.
  std::optional<GKxColor> color;
  if (value) {
    KX_TRY(KxReadColor(value, color.emplace()));
  } else if (const auto* graphics = GraphicsOf(geometry); !graphics || !graphics->IsColorOn()) {
    // There is no override to remove, so the call ends without an edit.
    return S_OK;
  }
  return ChangeGraphics([&](RDxGraphicsRecord& record) { record.color = color; });
}

// The inherited type is stored first and stands unless an attribute with its line pattern switched
// on replaces it.
HRESULT CKxSketchGeometryBase::get_LineType(LineTypeEnum* value) {
  KX_TRY(KxGetValue(kInheritedLineType, value));
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  // Inside a block the answer comes from the first element of the path, not from the geometry that
  // the instances share.
  const auto* graphics = GraphicsOf(HasSketchOccPath() ? key_.GetSketchOccPath().At(0) : geometry);
  if (graphics && graphics->IsLinePatternOn()) {
    *value = graphics->GetRecord().lineType;
  }
  return S_OK;
}

HRESULT CKxSketchGeometryBase::put_LineType(LineTypeEnum value) {
  return ChangeGraphicsAndRefresh([&](RDxGraphicsRecord& record) {
    record.lineType = value;
    // The switch goes on with the type, since get_LineType reports a type only while the pattern
    // is on.
    record.linePatternOn = true;
  });
}

HRESULT CKxSketchGeometryBase::GetCustomLineType(BSTR* name, BSTR* description) {
  KX_CLEAR_OUT(name);
  KX_CLEAR_OUT(description);
  const RDxGeom2GraphicsAttr* graphics = GraphicsOf(key_.GetGeometry());
  KX_REQUIRE(graphics, E_FAIL);
  IKxSketchService* service = nullptr;
  KX_TRY(GetDocumentEditor(service));
  return KxDescribeLineType(service->Graphics().GetLineType(graphics->GetClientId()), name,
                            description);
}

HRESULT CKxSketchGeometryBase::SetCustomLineType(BSTR name, BSTR definition, VARIANT_BOOL replace) {
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(geometry, service));

  // Making the line type and assigning it to the entity run in one transaction, under one name.
  // The line type must come first because the record stores its id.
  return geometry->Transact(L"Edit Sketch Graphics", [&] {
    FBxLineType lineType;
    KX_TRY(service->Graphics().MakeLineType(std::wstring(BstrView(name)),
                                            std::wstring(BstrView(definition)),
                                            replace != VARIANT_FALSE, lineType));
    return ChangeGraphicsAndRefresh([&](RDxGraphicsRecord& record) {
      record.lineType = kNamedLineType;
      record.lineTypeId = lineType.Id();
      record.linePatternOn = true;
    });
  });
}

HRESULT CKxSketchGeometryBase::get_LineWeight(double* value) {
  KX_CLEAR_OUT(value);
  bool inDrawing = false;
  KX_TRY(IsInDrawing(inDrawing));
  const RDxGeom2GraphicsAttr* graphics = GraphicsOf(key_.GetGeometry());
  // A drawing reports the weight only while its switch is on; other documents report the stored
  // weight regardless. A stored -1 is returned as 0, and 0 is also the answer without graphics.
  if (graphics && (!inDrawing || graphics->IsLineWeightOn())) {
    *value = std::max(graphics->GetRecord().lineWeight, 0.0);
  }
  return S_OK;
}

HRESULT CKxSketchGeometryBase::put_LineWeight(double value) {
  KX_TRY(KxRequireNotBelowZero(value, {}));
  return ChangeGraphicsAndRefresh([&](RDxGraphicsRecord& record) {
    record.lineWeight = value;
    record.lineWeightOn = true;
  });
}

HRESULT CKxSketchGeometryBase::get_LineScale(double* value) {
  // A scale of 1 is the answer unless the attribute has its own scale switched on.
  KX_TRY(KxGetValue(1, value));
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  const RDxGeom2GraphicsAttr* graphics = GraphicsOf(geometry);
  if (graphics && graphics->IsLineScaleOn()) {
    *value = graphics->GetRecord().lineScale;
  }
  return S_OK;
}

HRESULT CKxSketchGeometryBase::put_LineScale(double value) {
  return ChangeGraphics([&](RDxGraphicsRecord& record) {
    record.lineScale = value;
    record.lineScaleOn = true;
  });
}

// The recorded source wins when there is a graphics attribute. Without one, a drawing answers
// kAttributesFromLayer and any other document kAttributesFromEntity.
HRESULT CKxSketchGeometryBase::get_AttributeSource(AttributeSourceEnum* value) {
  KX_TRY(KxGetValue(kAttributesFromLayer, value));
  bool inDrawing = false;
  KX_TRY(IsInDrawing(inDrawing));
  if (const RDxGeom2GraphicsAttr* graphics = GraphicsOf(key_.GetGeometry())) {
    *value = graphics->GetRecord().source;
  } else if (!inDrawing) {
    *value = kAttributesFromEntity;
  }
  return S_OK;
}

HRESULT CKxSketchGeometryBase::put_AttributeSource(AttributeSourceEnum value) {
  // Checked here because IsInDrawing does not refuse entities inside blocks, and the document
  // check below would otherwise answer first.
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  bool inDrawing = false;
  KX_TRY(IsInDrawing(inDrawing));
  KX_REQUIRE(inDrawing || value != kAttributesFromLayer,
             KxFailBecause(E_FAIL,
                           L"AttributeSource takes the attributes of a layer in a drawing "
                           L"alone, where layers are"));
  return ChangeGraphics([&](RDxGraphicsRecord& record) {
    record.source = value;
    record.linePatternOn = true;
  });
}

HRESULT CKxSketchGeometryBase::ChangeGraphics(const GraphicsChange& change) {
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(geometry, service));
  // The whole record is read before the change, so fields that the change does not touch are
  // written back as they were. The change runs before this function returns, which lets callers
  // capture their locals by reference.
  RDxGraphicsRecord record = service->Graphics().ReadGraphics(*geometry);
  change(record);
  return service->Graphics().WriteGraphics(*geometry, record);
}

// The refresh must follow the write to show the new values. If it fails, the caller gets an error
// although the graphics are already written.
HRESULT CKxSketchGeometryBase::ChangeGraphicsAndRefresh(const GraphicsChange& change) {
  KX_TRY(ChangeGraphics(change));
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(geometry, service));
  return service->Graphics().RefreshSketch(*geometry->GetPlanarSketch());
}
