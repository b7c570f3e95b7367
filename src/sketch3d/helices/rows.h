#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "sketch3d/helices/definitions.h"

class RDxHelixDefinition;

// Diameter, pitch, revolutions and height of a station.
using KxHelixStationValues = std::array<KxHelixHeldValue, 4>;

// One station of a helix of variable shape, yet to be used. It checks every change against the
// rule of growing stations, and keeps the derived value up to date.
class CKxTransientHelixDefinitionRow final
    : public KxAutomation<KxObject, HelicalCurveShapeDefinitionRow> {
 public:
  CKxTransientHelixDefinitionRow(CKxTransientHelixDefinitionRows& rows,
                                 const KxHelixStationValues& values);

  LONG TypeCode() const override { return kHelicalCurveShapeDefinitionRowObject; }

  const KxHelixStationValues& Values() const { return values_; }
  KxHelixStationValues& Values() { return values_; }
  // Taken out of its rows by `Delete`; it keeps its values.
  void Detach() { detached_ = true; }

  KX_MEMBERS(HelicalCurveShapeDefinitionRow);

 private:
  CKxTransientHelixDefinitionRows* Owner() const;
  HRESULT SetValue(std::size_t which, const VARIANT& value);

  KxHelixStationValues values_;
  bool detached_ = false;
};

// The stations of a helix of variable shape, yet to be used.
class CKxTransientHelixDefinitionRows final
    : public KxAutomation<KxObject, HelicalCurveShapeDefinitionRows> {
 public:
  explicit CKxTransientHelixDefinitionRows(CKxTransientHelixVariableDefinition& definition)
      : KxAutomation(definition) {}

  LONG TypeCode() const override { return kHelicalCurveShapeDefinitionRowsObject; }

  CKxTransientHelixVariableDefinition& Definition() const {
    return OwnerAs<CKxTransientHelixVariableDefinition>();
  }
  std::size_t Size() const { return rows_.size(); }
  CKxTransientHelixDefinitionRow* RowAt(std::size_t index) const { return rows_[index]->Get(); }
  // -1 for a row that is not here.
  LONG PositionOf(const CKxTransientHelixDefinitionRow& row) const;

  // The table with `candidate` put in at the position, or in place of the row there. False where
  // the stations would not grow.
  bool Validate(std::size_t position, const KxHelixStationValues& candidate, bool insert);
  // Derives the value that the type does not give, from the position on.
  void RecomputeFrom(std::size_t position);
  HRESULT Remove(CKxTransientHelixDefinitionRow& row);

  KX_MEMBERS(HelicalCurveShapeDefinitionRows);

 private:
  std::vector<std::unique_ptr<KxChild<CKxTransientHelixDefinitionRow>>> rows_;
};

class CKxHelixDefinitionRows;

// One station of a live helix of variable shape. Its values are parameters of the model.
class CKxHelixDefinitionRow final
    : public KxAutomation<KxNodeObject, HelicalCurveShapeDefinitionRow> {
 public:
  CKxHelixDefinitionRow(CKxHelixDefinitionRows& rows, RDxHelixDefinition* row);

  LONG TypeCode() const override { return kHelicalCurveShapeDefinitionRowObject; }

  KX_MEMBERS(HelicalCurveShapeDefinitionRow);

 private:
  HRESULT GetOwner(CKxHelixDefinitionRows*& rows) const;
  HRESULT GetValue(std::size_t which, VARIANT* result);

  bool detached_ = false;
};

// The stations of a live helix of variable shape.
class CKxHelixDefinitionRows final
    : public KxCollection<KxAutomation<KxObject, HelicalCurveShapeDefinitionRows>,
                          HelicalCurveShapeDefinitionRow, RDxHelixDefinition*> {
 public:
  explicit CKxHelixDefinitionRows(CKxHelixVariableDefinition& definition)
      : KxCollection(definition) {}

  LONG TypeCode() const override { return kHelicalCurveShapeDefinitionRowsObject; }

  CKxHelixVariableDefinition& Definition() const { return OwnerAs<CKxHelixVariableDefinition>(); }
  HRESULT GetRowObject(RDxHelixDefinition& row, HelicalCurveShapeDefinitionRow** result);
  void Forget(const RSeFatTransactedRef& row) { rows_.Erase(row); }

  HRESULT Add(VARIANT diameter, VARIANT pitch, VARIANT revolutions, VARIANT height, VARIANT index,
              HelicalCurveShapeDefinitionRow** result) override;

 private:
  HRESULT ListItems(Entries& rows) override;
  HRESULT WrapItem(RDxHelixDefinition* const& row,
                   HelicalCurveShapeDefinitionRow** result) override {
    return GetRowObject(*row, result);
  }

  KxCache<RSeFatTransactedRef, CKxHelixDefinitionRow> rows_;
};
