#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "annotations/gdt/fcf/gdt_lines.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "idl/annotations/gdt/feature_control_frames.h"

class CKxModelFeatureControlFrameDefinitionBase;
class CKxModelFeatureControlFrameRows;
class CKxTransientModelFeatureControlFrameDefinitionBase;
class CKxTransientModelFeatureControlFrameRows;

// The datums of a row by place: primary, secondary, tertiary, then their co-datums. A place is
// the compartment's first entry (place modulo 3), its datum or co-datum (place / 3); in a frame
// of datums it is the slot of the same number.
inline constexpr std::size_t kFrameRowDatumPlaces = 6;

// One line of a made frame, read on every call; every change goes through the frame's one GD&T
// data edit. It answers for its line while the line is there, whatever edits and undo do.
class CKxModelFeatureControlFrameRow final
    : public KxAutomation<KxNodeObject, ModelFeatureControlFrameRow> {
 public:
  CKxModelFeatureControlFrameRow(CKxModelFeatureControlFrameRows& rows, DUx3daGDTLine* line);

  LONG TypeCode() const override { return kModelFeatureControlFrameRowObject; }

  KX_MEMBERS(ModelFeatureControlFrameRow);

 private:
  CKxModelFeatureControlFrameRows& Rows() const;
  KxMadeGdtLine Line() const;
  HRESULT GetDatumAt(std::size_t place, IDispatch** result);
  HRESULT PutDatumAt(std::size_t place, IDispatch* datum);
  HRESULT GetModifierAt(std::size_t place, GdtSymbolEnum* result);
  HRESULT PutModifierAt(std::size_t place, GdtSymbolEnum modifier);
  HRESULT GetZoneValue(bool projected, double* result);
  HRESULT PutZoneValue(bool projected, double value);
};

// The lines of a made frame, through its live definition. Each line's row is made once while
// clients hold it.
class CKxModelFeatureControlFrameRows final
    : public KxCollection<KxAutomation<KxObject, ModelFeatureControlFrameRows>,
                          ModelFeatureControlFrameRow, DUx3daGDTLine*> {
 public:
  explicit CKxModelFeatureControlFrameRows(CKxModelFeatureControlFrameDefinitionBase& definition);

  LONG TypeCode() const override { return kModelFeatureControlFrameRowsObject; }

  CKxModelFeatureControlFrameDefinitionBase& Definition() const;

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT AddWithDatums(LONG characteristic, double tolerance, GdtSymbolEnum prefix,
                        GdtSymbolEnum materialCondition, VARIANT primary,
                        GdtSymbolEnum primaryModifier, VARIANT secondary,
                        GdtSymbolEnum secondaryModifier, VARIANT tertiary,
                        GdtSymbolEnum tertiaryModifier,
                        ModelFeatureControlFrameRow** result) override;
  HRESULT Add(LONG characteristic, double tolerance, GdtSymbolEnum prefix,
              GdtSymbolEnum materialCondition, VARIANT frame,
              ModelFeatureControlFrameRow** result) override;

  // Takes the line out of the frame; the last line stays (E_FAIL).
  HRESULT DeleteRow(const RSeFatTransactedRef& line);
  // Gives the line a new persistent id, or the one that the options name.
  HRESULT SetRowInternalName(const RSeFatTransactedRef& line, const VARIANT& options,
                             const VARIANT& name);
  // New rows in memory with the values of each line, in order.
  HRESULT CopyToTransient(CKxTransientModelFeatureControlFrameRows& target);

 private:
  HRESULT ListItems(Entries& lines) override;
  HRESULT WrapItem(DUx3daGDTLine* const& line, ModelFeatureControlFrameRow** result) override;
  // Appends the row to the frame and hands out its object.
  HRESULT AppendRow(UCx3daGDTDataRow row, ModelFeatureControlFrameRow** result);
  HRESULT GetFrame(DUx3daGDTConstraint*& frame);

  KxCache<RSeFatTransactedRef, CKxModelFeatureControlFrameRow> rows_;
};

// What a row in memory holds, until a frame is built from it.
struct KxTransientRowValues {
  LONG characteristic = 1;
  double tolerance = 0;
  SHORT tolerancePrecision = 2;
  LONG prefix = kNoGdtSymbol;
  LONG materialCondition = kNoGdtSymbol;
  bool tangentPlane = false;
  bool freeState = false;
  bool commonZone = false;
  bool statistical = false;
  bool projectedZone = false;
  bool offsetUZ = false;
  bool generalProfileOfSurface = false;
  double projectedZoneValue = 0;
  SHORT projectedZonePrecision = 2;
  double offsetUZValue = 0;
  SHORT offsetUZPrecision = 2;
  // By place; any object that a client gives.
  std::array<CComPtr<IDispatch>, kFrameRowDatumPlaces> datums;
  std::array<LONG, kFrameRowDatumPlaces> modifiers{kNoGdtSymbol, kNoGdtSymbol, kNoGdtSymbol,
                                                   kNoGdtSymbol, kNoGdtSymbol, kNoGdtSymbol};
  CComPtr<IDispatch> frame;
};

// A row that a client describes before its frame is made; it holds what it is given.
class CKxTransientModelFeatureControlFrameRow final
    : public KxAutomation<KxObject, ModelFeatureControlFrameRow> {
 public:
  CKxTransientModelFeatureControlFrameRow(CKxTransientModelFeatureControlFrameRows& rows,
                                          LONG characteristic, double tolerance, LONG prefix,
                                          LONG materialCondition);

  LONG TypeCode() const override { return kModelFeatureControlFrameRowObject; }

  const KxTransientRowValues& Values() const { return values_; }
  KxTransientRowValues& Values() { return values_; }

  KX_MEMBERS(ModelFeatureControlFrameRow);

 private:
  KxTransientRowValues values_;
};

// The rows of a frame in memory, at most three, in order.
class CKxTransientModelFeatureControlFrameRows final
    : public KxCollection<KxAutomation<KxObject, ModelFeatureControlFrameRows>,
                          ModelFeatureControlFrameRow, CKxTransientModelFeatureControlFrameRow*> {
 public:
  explicit CKxTransientModelFeatureControlFrameRows(
      CKxTransientModelFeatureControlFrameDefinitionBase& definition);

  LONG TypeCode() const override { return kModelFeatureControlFrameRowsObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override;
  HRESULT AddWithDatums(LONG characteristic, double tolerance, GdtSymbolEnum prefix,
                        GdtSymbolEnum materialCondition, VARIANT primary,
                        GdtSymbolEnum primaryModifier, VARIANT secondary,
                        GdtSymbolEnum secondaryModifier, VARIANT tertiary,
                        GdtSymbolEnum tertiaryModifier,
                        ModelFeatureControlFrameRow** result) override;
  HRESULT Add(LONG characteristic, double tolerance, GdtSymbolEnum prefix,
              GdtSymbolEnum materialCondition, VARIANT frame,
              ModelFeatureControlFrameRow** result) override;

  std::size_t Size() const { return rows_.size(); }
  CKxTransientModelFeatureControlFrameRow* RowAt(std::size_t index) const;
  // Takes out the row and those after it; the first row stays (E_FAIL).
  HRESULT DeleteRow(CKxTransientModelFeatureControlFrameRow& row);
  void ReleaseAll() { rows_.clear(); }
  // New rows of the target with the values of each row, in order.
  HRESULT CopyTo(CKxTransientModelFeatureControlFrameRows& target);
  // A new row with the values; its datums as given.
  HRESULT AppendRow(const KxTransientRowValues& values,
                    CComPtr<CKxTransientModelFeatureControlFrameRow>& row);

 private:
  HRESULT ListItems(Entries& rows) override;
  HRESULT WrapItem(CKxTransientModelFeatureControlFrameRow* const& row,
                   ModelFeatureControlFrameRow** result) override;
  bool ListFollowsStore() const override { return false; }

  std::vector<std::unique_ptr<KxChild<CKxTransientModelFeatureControlFrameRow>>> rows_;
};

// The row's property that holds the datum at the place: the three datums, then their co-datums.
std::wstring_view KxRowDatumName(std::size_t place);

// A row's datum and modifier at the place, read as clients read them.
HRESULT KxGetRowDatum(ModelFeatureControlFrameRow& row, std::size_t place,
                      CComPtr<IDispatch>& datum);
HRESULT KxGetRowModifier(ModelFeatureControlFrameRow& row, std::size_t place,
                         GdtSymbolEnum* modifier);

// The datums that a client passes to `AddWithDatums` and `Add`: only a parameter not given is
// missing; null is none; any other object must be a datum identifier or a frame of datums
// (E_INVALIDARG otherwise).
HRESULT KxReadRowDatum(const VARIANT& datum, std::wstring_view argument, CComPtr<IDispatch>& object,
                       bool& given);
HRESULT KxReadRowFrame(const VARIANT& frame, CComPtr<IDispatch>& object);
