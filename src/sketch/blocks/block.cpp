#include "sketch/blocks/block.h"
#include "components/derived/derived_part_components.h"
#include "sketch/base/entity_input.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/color.h"
#include "apikit/export_service.h"
#include "apikit/transient_values.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/model/kinds.h"
#include "core/sketch_keys.h"
#include "core/transient.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "dsgmodel/sketch/point2.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "sketch/base/constraint_status.h"
#include "sketch/base/line_type.h"
#include "sketch/blocks/blocks.h"
#include "sketch/drawing/drawing_sketch.h"
#include "sketch/factory/sketch_factory.h"
#include "sketch/images/sketch_images.h"
#include "sketch/text/text_boxes.h"
#include "sketchsvc/block_operations.h"
#include "sketchsvc/entity_operations.h"
#include "sketchsvc/graphics_operations.h"

namespace {

const RDxGeom2GraphicsAttr* GraphicsOf(const RDxRigidSetInstance2& instance) {
  return KxFindAttribute<RDxGeom2GraphicsAttr>(&instance);
}

}  // namespace

CKxSketchBlock::CKxSketchBlock(CKxSketchBlocks& owner, RDxSketchOccPath path)
    : KxTwin(owner, path.At(path.size() - 1), owner.GetOwnerSketch().Occurrence()),
      path_(std::move(path)) {}

CKxSketchBase& CKxSketchBlock::GetOwnerSketch() const {
  return OwnerAs<CKxSketchBlocks>().GetOwnerSketch();
}

HRESULT CKxSketchBlock::GetInstance(RDxRigidSetInstance2*& instance) const {
  instance = path_.IsValid() && !path_.empty() ? path_.At(path_.size() - 1) : nullptr;
  return instance ? S_OK : KxFailGone();
}

HRESULT CKxSketchBlock::BeginEdit(RDxRigidSetInstance2*& instance, IKxSketchService*& service) {
  KX_TRY(GetInstance(instance));
  return GetOwnerSketch().GetSketchService(service);
}

HRESULT CKxSketchBlock::GetInsertPoint(const RDxRigidSetInstance2& instance,
                                       ZmGePoint2d& point) const {
  const RDxSketchRigidSetDef* definition = instance.GetDefinition();
  const RDxPoint2* insertPoint = definition ? definition->GetInsertPoint() : nullptr;
  KX_REQUIRE(insertPoint, E_FAIL);
  point = insertPoint->GetPosition();
  return S_OK;
}

template <class Change>
HRESULT CKxSketchBlock::ChangeGraphics(Change change) {
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  RDxGraphicsRecord record = service->Graphics().ReadGraphics(*instance);
  KX_TRY(change(*service, record));
  return service->Graphics().WriteGraphics(*instance, record);
}

HRESULT CKxSketchBlock::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  *result = KxObjectHandle(instance, path_);
  return S_OK;
}

HRESULT CKxSketchBlock::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  FBxPath path;
  if (InContext()) {
    KX_TRY(Occurrence()->GetPath(&path));
  }
  *result = FBxPathedObject(RDxFBxSketchOccPathObject(instance, path_, kSketchBlockObject), path);
  return S_OK;
}

HRESULT CKxSketchBlock::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  RSeIDed* instance = nullptr;
  KX_TRY(BeginKey(size, bytes, instance));
  KX_REQUIRE(path_.IsValid(), E_FAIL);
  // The path ends in the instance itself, as the path that a binding hands back must.
  return KxMakeReferenceKey(*instance, path_.GetPassivePath(), size, bytes);
}

HRESULT CKxSketchBlock::TransientKeyImpl(ULONG* result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxSketchBlock::RevisionIdImpl(GUID* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = GUID{};
  return E_NOTIMPL;
}

HRESULT CKxSketchBlock::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(Factory()->PerDocument(sketches));
  CComPtr<CKxSketchBase> sketch;
  KX_TRY(sketches->GetSketchObject(path_.GetSketch(), nullptr, sketch));
  return sketch->GetSketchBlockObject(path_, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlock::get_SketchBlocks(SketchBlocksEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  const RDxSketchRigidSetDef* definition = instance->GetDefinition();
  KX_REQUIRE(definition, E_FAIL);
  KxObjectList blocks;
  for (RDxNode* nested : definition->GetSketchBlockInstances()) {
    const RDxSketchOccPath path = path_ + RDxSketchOccPath({RSeFatTransactedRef(nested)});
    KX_TRY(GetOwnerSketch().GetSketchBlockObject(path, IidOf<SketchBlock>(),
                                                 reinterpret_cast<void**>(&blocks.emplace_back())));
  }
  return KxMakeSketchBlocksEnumerator(std::move(blocks), result);
}

HRESULT CKxSketchBlock::get_ParentSketchBlock(SketchBlock** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  return GetOwnerSketch().GetContainingSketchBlock(path_, 1, result);
}

HRESULT CKxSketchBlock::get_ContainingSketchBlocks(SketchBlocksEnumerator** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  return GetOwnerSketch().GetContainingSketchBlocks(path_, 1, result);
}

HRESULT CKxSketchBlock::get_Color(Color** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  const RDxGeom2GraphicsAttr* graphics = GraphicsOf(*instance);
  if (!graphics || !graphics->IsColorOn()) {
    return S_OK;
  }
  return KxCreate<CKxColor>(result, graphics->GetColor());
}

HRESULT CKxSketchBlock::put_Color(Color* value) {
  std::optional<GKxColor> color;
  if (value) {
    KX_TRY(KxReadColor(value, color.emplace()));
  }
  return ChangeGraphics([&](IKxSketchService&, RDxGraphicsRecord& record) {
    record.color = color;
    return S_OK;
  });
}

HRESULT CKxSketchBlock::get_Name(BSTR* value) {
  KX_CLEAR_OUT(value);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  return instance->GetName().empty() ? S_OK : CopyToBstr(instance->GetName(), value);
}

HRESULT CKxSketchBlock::put_Name(BSTR value) {
  KX_REQUIRE(value && *value, E_INVALIDARG);
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  return service->Blocks().RenameInstance(*instance, std::wstring(BstrView(value)));
}

HRESULT CKxSketchBlock::get_Transformation(Matrix2d** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  return KxMakeTransient(Factory(), path_.NetTransform(), result);
}

// The matrix leads from the block's definition to the sketch that sees the block; the blocks
// around this one keep their places.
HRESULT CKxSketchBlock::put_Transformation(Matrix2d* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  ZmGeMatrix2d transform;
  KX_TRY(KxReadTransient(value, transform));
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  const ZmGeMatrix2d outer = path_.Prefix(path_.size() - 1).NetTransform();
  KX_REQUIRE(!outer.isSingular(), E_FAIL);
  const HRESULT placed = service->Blocks().SetInstanceTransform(path_, outer.inverse() * transform);
  return FAILED(placed) ? E_FAIL : placed;
}

HRESULT CKxSketchBlock::get_SketchStatus(SketchConstraintStatusEnum* value) {
  KX_TRY(KxGetValue(kConstraintStatusUnknown, value));
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  return KxGetValue(KxToConstraintStatus(instance->GetConstraintState()), value);
}

HRESULT CKxSketchBlock::get_Definition(SketchBlockDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  RDxSketchRigidSetDef* definition = instance->GetDefinition();
  KX_REQUIRE(definition, E_FAIL);
  CComPtr<CKxSketchFactory> sketches;
  KX_TRY(Factory()->PerDocument(sketches));
  return sketches->GetBlockDefinitionObject(*definition, Occurrence(), KX_IID_AND_OUT(result));
}

// A block inside another is part of that one's definition, which every placement shows.
HRESULT CKxSketchBlock::Delete() {
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  KX_REQUIRE(instance->CanBeDeleted() && path_.size() == 1, E_FAIL);
  return service->Entities().DeleteGeometry(*instance);
}

HRESULT CKxSketchBlock::ApplyBlockPathOperation() {
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  FBxPathedObject pathed;
  KX_TRY(GetPathedObject(&pathed));
  return service->Blocks().ApplyBlockPathOperation(pathed, path_);
}

HRESULT CKxSketchBlock::put_BlockMode(LONG value) {
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  return service->Blocks().SetBlockMode(value, *instance);
}

HRESULT CKxSketchBlock::ApplyBlockOperation() {
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  return service->Blocks().ApplyBlockOperation(*instance);
}

HRESULT CKxSketchBlock::get_BlockState(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  return KxGetFlag(instance->GetBlockState(), value);
}

HRESULT CKxSketchBlock::put_BlockState(VARIANT_BOOL value) {
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  if (instance->GetBlockState() == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  return service->Blocks().ToggleBlockState(path_);
}

HRESULT CKxSketchBlock::GetCustomLineType(BSTR* name, BSTR* description) {
  KX_REQUIRE(name && description, E_INVALIDARG);
  KX_CLEAR_OUT(name);
  KX_CLEAR_OUT(description);
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  const RDxGeom2GraphicsAttr* graphics = GraphicsOf(*instance);
  KX_REQUIRE(graphics, E_FAIL);
  return KxDescribeLineType(service->Graphics().GetLineType(graphics->GetClientId()), name,
                            description);
}

HRESULT CKxSketchBlock::GetObjectInBlock(IDispatch* object, IDispatch** result) {
  using enum KxArgumentFault;
  constexpr std::wstring_view kEntity = L"a sketch entity, picture or text box";
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"object", kNotGiven));
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object),
             KxRefuseArgument(E_FAIL, L"object", kWrongKind, kEntity));
  FBxPathedObject pathed;
  KX_TRY(KxNameTheArgument(KxGetPathedObject(object, pathed), L"object"));
  const auto* member = pathed.As<RDxFBxSketchOccPathObject>();
  KX_REQUIRE(member && KxIsA<RDxObject>(member->Object()),
             KxRefuseArgument(E_INVALIDARG, L"object", kWrongKind, kEntity));
  auto* geometry = KxMetaCast<RDxGeometry2>(member->Object());
  auto* picture = KxMetaCast<RDxPicture>(member->Object());
  auto* text = KxMetaCast<RDxTextBox>(member->Object());
  KX_REQUIRE(geometry || picture || text, KxRefuseArgument(E_FAIL, L"object", kWrongKind, kEntity));

  const RDxSketchOccPath& own = member->GetSketchOccPath();
  const RDxPlanarSketch* home = geometry  ? geometry->GetPlanarSketch()
                                : picture ? picture->GetSketch()
                                          : text->GetPlanarSketch();
  const RDxPlanarSketch* sketch = own.empty() ? home : own.GetSketch();
  KX_REQUIRE(KxIsA<RDxSketchRigidSetDef>(sketch),
             KxFailBecause(E_FAIL, L"object is in no block definition"));
  KX_REQUIRE(sketch == instance->GetDefinition(),
             KxFailBecause(E_INVALIDARG, L"object is not in the definition of this block"));

  CKxSketchBase& owner = GetOwnerSketch();
  if (picture) {
    // A drawing shows only its own pictures, never those inside blocks.
    KX_REQUIRE(!dynamic_cast<CKxDrawingSketch*>(&owner),
               KxFailBecause(E_FAIL, L"a drawing shows no picture that is inside a block"));
    return CKxSketchImages::WrapIn(owner, {path_ + own, picture}, KX_IID_AND_OUT(result));
  }
  if (text) {
    return CKxTextBoxes::WrapIn(owner, {path_ + own, text}, KX_IID_AND_OUT(result));
  }
  if (KxIsA<RDxRigidSetInstance2>(geometry)) {
    return owner.GetSketchBlockObject(path_ + own, KX_IID_AND_OUT(result));
  }
  return owner.GetEntityObject(RDxSketchOccGeom(geometry, path_ + own), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlock::get_Derived(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  return KxGetFlag(instance->IsGeomFlagOn(RDxGeometry::kDerivedFlag), value);
}

HRESULT CKxSketchBlock::get_Position(Point2d** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  ZmGePoint2d insertPoint;
  KX_TRY(GetInstance(instance));
  KX_TRY(GetInsertPoint(*instance, insertPoint));
  return KxMakeTransient(Factory(), path_.NetTransform() * insertPoint, result);
}

// The turn of the block stays; its insert point, mapped by that turn, lands on the point.
HRESULT CKxSketchBlock::put_Position(Point2d* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  ZmGePoint2d position;
  KX_TRY(KxReadTransient(value, position));
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  ZmGePoint2d insertPoint;
  KX_TRY(BeginEdit(instance, service));
  KX_TRY(GetInsertPoint(*instance, insertPoint));

  ZmGeMatrix2d transform = path_.NetTransform();
  transform.setOrigin(ZmGePoint2d::kOrigin);
  transform.setOrigin(position - (transform * insertPoint).fromOrigin());
  const ZmGeMatrix2d outer = path_.Prefix(path_.size() - 1).NetTransform();
  KX_REQUIRE(!outer.isSingular(), E_FAIL);
  return service->Blocks().SetInstanceTransform(path_, outer.inverse() * transform);
}

HRESULT CKxSketchBlock::get_LineType(LineTypeEnum* value) {
  KX_TRY(KxGetValue(kInheritedLineType, value));
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  const RDxGraphicsRecord record = service->Graphics().ReadGraphics(*instance);
  return record.linePatternOn ? KxGetValue(record.lineType, value) : S_OK;
}

HRESULT CKxSketchBlock::put_LineType(LineTypeEnum value) {
  return ChangeGraphics([&](IKxSketchService&, RDxGraphicsRecord& record) {
    record.lineType = value;
    record.linePatternOn = true;
    return S_OK;
  });
}

HRESULT CKxSketchBlock::get_LineWeight(double* value) {
  KX_CLEAR_OUT(value);
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  return KxGetValue(std::max(service->Graphics().ReadGraphics(*instance).lineWeight, 0.0), value);
}

HRESULT CKxSketchBlock::put_LineWeight(double value) {
  KX_TRY(KxRequireNotBelowZero(value, {}));
  return ChangeGraphics([&](IKxSketchService&, RDxGraphicsRecord& record) {
    record.lineWeight = value;
    record.lineWeightOn = true;
    return S_OK;
  });
}

HRESULT CKxSketchBlock::SetCustomLineType(BSTR name, BSTR description, VARIANT_BOOL replace) {
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  return instance->Transact(L"Edit Sketch Graphics", [&] {
    return ChangeGraphics([&](IKxSketchService& editor, RDxGraphicsRecord& record) {
      FBxLineType lineType;
      KX_TRY(editor.Graphics().MakeLineType(std::wstring(BstrView(name)),
                                            std::wstring(BstrView(description)),
                                            replace != VARIANT_FALSE, lineType));
      record.lineType = kNamedLineType;
      record.lineTypeId = lineType.Id();
      record.linePatternOn = true;
      return S_OK;
    });
  });
}

HRESULT CKxSketchBlock::get_Parent(Sketch** result) {
  KX_CLEAR_OUT(result);
  return GetOwnerSketch().QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlock::get_ReferenceComponent(ReferenceComponent** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  RDxPlanarSketch* sketch = instance->GetPlanarSketch();
  KX_REQUIRE(sketch->IsReferenceSketch() && Factory(), S_OK);
  return KxGetReferenceComponentOf(*Factory(), *sketch, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlock::get_ReferencedEntity(SketchBlock** result) {
  KX_CLEAR_OUT(result);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  KX_REQUIRE(instance->GetPlanarSketch()->IsReferenceSketch(), S_OK);
  return KxGetDerivedSourceOf(*instance, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchBlock::get_Visible(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxRigidSetInstance2* instance = nullptr;
  KX_TRY(GetInstance(instance));
  return KxGetFlag(instance->IsSceneVisible(), value);
}

HRESULT CKxSketchBlock::put_Visible(VARIANT_BOOL value) {
  RDxRigidSetInstance2* instance = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(instance, service));
  return service->Blocks().SetInstanceVisible(*instance, value != VARIANT_FALSE);
}

HRESULT CKxSketchBlock::get_Exported(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxRigidSetInstance2* instance = nullptr;
  bool exported = false;
  KX_TRY(GetInstance(instance));
  KX_TRY(KxTestWithExportService(instance, exported));
  return KxGetFlag(exported, value);
}

HRESULT CKxSketchBlock::put_Exported(VARIANT_BOOL value) {
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  RDxRigidSetInstance2* instance = nullptr;
  bool exported = false;
  KX_TRY(GetInstance(instance));
  KX_TRY(KxTestWithExportService(instance, exported));
  if (exported == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  IKxExportService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetExportService, service));
  return service->SetExported(*instance, !exported);
}

HRESULT CKxSketchBlock::GetCompanionObject(Companion** result) {
  return GetCompanion(result);
}
