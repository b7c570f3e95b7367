#include "annotations/gdt/fcf/gdt_lines.h"

#include <algorithm>

#include "annotations/core/annotation_base.h"
#include "annotations/core/internal_names.h"
#include "annotations/core/lookups.h"
#include "annotations/core/value_maps.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "core/arguments/objects.h"
#include "core/explained_refusal.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/datums.h"
#include "idl/annotations/gdt/tolerance_features.h"
#include "objstore/services.h"

namespace {

constexpr int kNoMaterialCondition = 0;
constexpr LONG kFirstCharacteristic = 1;
constexpr LONG kLastCharacteristic = 1 << 19;

HRESULT GetFrame(CKxModelAnnotationBase* object, DUx3daGDTConstraint*& frame) {
  frame = nullptr;
  KX_REQUIRE(object, E_FAIL);
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(object->GetAnnotation(annotation));
  frame = KxMetaCast<DUx3daGDTConstraint>(annotation);
  return frame ? S_OK : E_FAIL;
}

// Reads and writes one value of a line, under the rules that every value shares.
template <class T, class Result, class Read>
HRESULT GetValue(const KxGdtLine& line, const KxGdtField<T>& field, Result* result, Result outside,
                 Read read) {
  KX_CLEAR_OUT(result);
  const DUx3daGDTLineData* data = nullptr;
  KX_TRY(line.Read(data));
  if (!KxIsInGdtGroup(line.Factory(), field.group)) {
    *result = outside;
    return S_OK;
  }
  *result = read(field.Of(*data));
  return S_OK;
}

template <class T>
HRESULT PutValue(KxGdtLine& line, const KxGdtField<T>& field, T value) {
  const DUx3daGDTLineData* data = nullptr;
  KX_TRY(KxReadGdtLineIn(line, field.group, data));
  return line.Edit([&](UCx3daGDTDataRow& row) {
    field.at(row.data) = value;
    return S_OK;
  });
}

}  // namespace

HRESULT KxEditGdtData(CKxModelAnnotationBase& frame, const KxGdtDataChange& change) {
  DUx3daGDTConstraint* constraint = nullptr;
  KX_TRY(GetFrame(&frame, constraint));
  IKxGdtService* service = KxGetInterface<IKxGdtService>(constraint);
  KX_REQUIRE(service, E_FAIL);
  const UCx3daGDTUtil loaded(*constraint);
  UCx3daGDTUtil data = loaded;
  KX_TRY(change(data));
  if (data == loaded) {
    return S_OK;
  }
  return service->ApplyGdtData(*constraint, data);
}

bool KxIsInGdtGroup(CCalvoraPvtFactory* factory, KxGdtGroup group) {
  if (group == KxGdtGroup::kEvery) {
    return true;
  }
  if (!factory) {
    return false;
  }
  const int type = Kx3daUtil::GetActiveStandardType(factory);
  return group == KxGdtGroup::kA ? type == 0 || type == 7 : type == 1 || type == 2;
}

HRESULT KxMadeGdtLine::Read(const DUx3daGDTLineData*& data) const {
  data = nullptr;
  const auto* line = line_.As<DUx3daGDTLine>();
  KX_REQUIRE(line, KxFailGone());
  data = &line->GetData();
  return S_OK;
}

HRESULT KxMadeGdtLine::GetIndex(std::size_t& index) const {
  index = 0;
  const auto* line = line_.As<DUx3daGDTLine>();
  KX_REQUIRE(line, KxFailGone());
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame_, frame));
  const std::vector<DUx3daGDTLine*> lines = frame->DataLines();
  const auto found = std::ranges::find(lines, line);
  KX_REQUIRE(found != lines.end(), E_FAIL);
  index = static_cast<std::size_t>(found - lines.begin());
  return S_OK;
}

HRESULT KxMadeGdtLine::Edit(const KxGdtRowChange& change) {
  std::size_t index = 0;
  KX_TRY(GetIndex(index));
  return KxEditGdtData(*frame_, [&](UCx3daGDTUtil& data) {
    KX_REQUIRE(index < data.rows.size(), E_FAIL);
    return change(data.rows[index]);
  });
}

HRESULT KxMadeGdtLine::GetInternalName(BSTR* result) const {
  KX_CLEAR_OUT(result);
  const auto* line = line_.As<DUx3daGDTLine>();
  KX_REQUIRE(line, KxFailGone());
  OLECHAR text[40] = {};
  StringFromGUID2(line->GetPersistentId().GetGUID(), text, 40);
  *result = SysAllocString(text);
  return *result ? S_OK : E_OUTOFMEMORY;
}

HRESULT KxMadeGdtLine::SetInternalName(const VARIANT& options, const VARIANT& name) {
  UTxGUID id;
  id.Randomize();
  Kx3daUtil::GetSuppliedInternalName(options, name, id);
  std::size_t index = 0;
  KX_TRY(GetIndex(index));
  DUx3daGDTConstraint* frame = nullptr;
  KX_TRY(GetFrame(frame_, frame));
  IKxGdtService* service = KxGetInterface<IKxGdtService>(frame);
  KX_REQUIRE(service, E_FAIL);
  return service->SetLinePersistentId(*frame, id, index);
}

CCalvoraPvtFactory* KxMadeGdtLine::Factory() const {
  return frame_ ? frame_->Factory() : nullptr;
}

HRESULT KxGdtRowInMemory::Read(const DUx3daGDTLineData*& data) const {
  data = row_ ? &row_->data : nullptr;
  return row_ ? S_OK : E_FAIL;
}

HRESULT KxGdtRowInMemory::Edit(const KxGdtRowChange& change) {
  KX_REQUIRE(row_, E_FAIL);
  // A refused change leaves the row as it was.
  UCx3daGDTDataRow changed = *row_;
  KX_TRY(change(changed));
  *row_ = std::move(changed);
  return S_OK;
}

HRESULT KxReadGdtLineIn(const KxGdtLine& line, KxGdtGroup group, const DUx3daGDTLineData*& data) {
  data = nullptr;
  KX_REQUIRE(KxIsInGdtGroup(line.Factory(), group), E_FAIL);
  return line.Read(data);
}

HRESULT KxGetGdtFlag(const KxGdtLine& line, const KxGdtField<bool>& field, VARIANT_BOOL* result) {
  return GetValue(line, field, result, VARIANT_FALSE,
                  [](bool on) { return on ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT KxPutGdtFlag(KxGdtLine& line, const KxGdtField<bool>& field, VARIANT_BOOL value) {
  return PutValue(line, field, value != VARIANT_FALSE);
}

HRESULT KxGetGdtNumber(const KxGdtLine& line, const KxGdtField<double>& field, double* result,
                       double outside) {
  return GetValue(line, field, result, outside, [](double value) { return value; });
}

HRESULT KxPutGdtNumber(KxGdtLine& line, const KxGdtField<double>& field, double value) {
  return PutValue(line, field, value);
}

HRESULT KxGetGdtPrecision(const KxGdtLine& line, const KxGdtField<int>& field, short* result) {
  return GetValue(line, field, result, short{0},
                  [](int precision) { return static_cast<short>(precision); });
}

HRESULT KxPutGdtPrecision(KxGdtLine& line, const KxGdtField<int>& field, short value) {
  return PutValue(line, field, static_cast<int>(value));
}

HRESULT KxGetGdtCode(const KxGdtLine& line, const KxGdtCodeField& field, LONG* result) {
  return GetValue(line, field.field, result, field.outside,
                  [&](int code) { return field.toApi(code); });
}

HRESULT KxPutGdtCode(KxGdtLine& line, const KxGdtCodeField& field, LONG value) {
  int code = 0;
  KX_TRY(field.toHost(value, code));
  return PutValue(line, field.field, code);
}

LONG KxToApiGdtSymbol(int code) {
  return Kx3daUtil::ToApiGdtSymbol(code);
}

HRESULT KxToHostGdtSymbol(LONG value, int& code) {
  code = static_cast<int>(Kx3daUtil::ToInternalGdtSymbol(value));
  return S_OK;
}

HRESULT KxToHostMaterialCondition(LONG value, int& code) {
  code = kNoMaterialCondition;
  KX_REQUIRE(value >= kNoGdtSymbol && value <= kLeastMaterialGdtSymbol,
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  return KxToHostGdtSymbol(value, code);
}

LONG KxToApiCharacteristic(int code) {
  return Kx3daUtil::ToApiGeomCharacteristic(code);
}

HRESULT KxToHostAnyCharacteristic(LONG value, int& code) {
  code = static_cast<int>(Kx3daUtil::ToInternalGeomCharacteristic(value));
  return S_OK;
}

HRESULT KxToHostCharacteristic(LONG value, int& code) {
  code = 0;
  const bool oneFlag =
      value >= kFirstCharacteristic && value <= kLastCharacteristic && (value & (value - 1)) == 0;
  KX_REQUIRE(oneFlag, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  return KxToHostAnyCharacteristic(value, code);
}

const DUx3daGDTCompositeDatumData* KxGdtCompartment(const DUx3daGDTLineData& data,
                                                    std::size_t index) {
  return index < data.datums.size() ? &data.datums[index] : nullptr;
}

HRESULT KxReadDatumIdentifier(IUnknown* object, DUx3daDatumNameState*& state) {
  state = nullptr;
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(
      KxAnswers(object, IidOf<ModelDatumIdentifier>()),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"a datum identifier"));
  DUx3daDatumIdConstraint* identifier = nullptr;
  KX_TRY(KxRecode(KxResolveNode(object, identifier), E_FAIL));
  state = identifier->GetNameState();
  return state ? S_OK : KxFailBecauseOfArgument(E_FAIL, L" names no datum");
}

HRESULT KxReadDatumReferenceFrame(IUnknown* object, DUx3daDRF*& frame) {
  frame = nullptr;
  KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  KX_REQUIRE(
      KxAnswers(object, IidOf<ModelDatumReferenceFrame>()),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind, L"a datum reference frame"));
  KX_TRY(KxRecode(KxResolveNode(object, frame), E_FAIL));
  return S_OK;
}

HRESULT KxRequireRoomForRow(std::size_t held, std::size_t most) {
  if (held < most)
    return S_OK;
  try {
    return KxFailBecause(E_FAIL,
                         L"the frame holds the most rows that it takes, " + std::to_wstring(most));
  } catch (...) {
    return E_FAIL;
  }
}
