/*
 * Describes single welds, the two sides of each weld and the ordered list that holds them. The
 * base class turns properties into reads of a whole state and writes of records, and its two
 * derived classes decide where these go: into a symbol of the model or into a state in memory.
 * Each weld makes its side objects on request, and these reach their values through the weld. The
 * list keeps order and objects apart, joined by keys, so that a weld finds its present position by
 * identity and not by a stored index.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "annomodel/welding.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "idl/annotations/welding.h"

// The slots of a weld symbol that this system does not offer.
#define KX_WELD_SYMBOL_RESERVED_MEMBERS \
  HRESULT Reserved1() override {        \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved2() override {        \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved3() override {        \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved4() override {        \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved5() override {        \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved6() override {        \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved7() override {        \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved10() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved11() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved12() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved13() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved14() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved15() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved16() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved17() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved18() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved19() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved22() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved23() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved24() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved25() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved34() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved35() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved36() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved37() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved40() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved41() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved42() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved43() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved44() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved45() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved48() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved49() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved52() override {       \
    return E_NOTIMPL;                   \
  }                                     \
  HRESULT Reserved53() override {       \
    return E_NOTIMPL;                   \
  }

class CKxModelWeldingSymbolDefinitions;
class CKxTransientModelWeldingSymbolDefinitions;
// The weld keeps two of these while each of them refers back to the weld, so one class has to be
// declared ahead of its definition.
class CKxWeldSymbol;

// A weld's values, read from where it is kept and changed by value records.
class CKxWeldingSymbolDefinitionBase : public KxAutomation<KxObject, ModelWeldingSymbolDefinition> {
 public:
  using KxAutomation::KxAutomation;

  // Both kinds of weld answer with this code, so it does not tell a weld of a made symbol from one
  // in memory.
  LONG TypeCode() const override { return kModelWeldingSymbolDefinitionObject; }

  HRESULT get_AllAroundSymbol(VARIANT_BOOL* value) override;
  // Each put on a weld of a made symbol is an annotation edit of its own, so changing five
  // properties makes five edits.
  HRESULT put_AllAroundSymbol(VARIANT_BOOL value) override;
  HRESULT get_IdentificationLinePlacement(IdentificationLinePlacementEnum* value) override;
  HRESULT put_IdentificationLinePlacement(IdentificationLinePlacementEnum value) override;
  HRESULT get_SwapArrowAndSymbols(VARIANT_BOOL* value) override;
  HRESULT put_SwapArrowAndSymbols(VARIANT_BOOL value) override;
  HRESULT get_StaggerType(StaggerTypeEnum* value) override;
  HRESULT put_StaggerType(StaggerTypeEnum value) override;
  HRESULT get_TailNote(BSTR* value) override;
  HRESULT put_TailNote(BSTR value) override;
  HRESULT get_ClosedNoteTail(VARIANT_BOOL* value) override;
  HRESULT put_ClosedNoteTail(VARIANT_BOOL value) override;
  HRESULT get_FieldWeldingSymbol(VARIANT_BOOL* value) override;
  HRESULT put_FieldWeldingSymbol(VARIANT_BOOL value) override;
  HRESULT get_UseSpacer(VARIANT_BOOL* value) override;
  HRESULT put_UseSpacer(VARIANT_BOOL value) override;
  // Gives the object for side 0, and the next method the one for side 1. Repeated calls go to the
  // same kept child.
  HRESULT get_WeldSymbolOne(WeldSymbol** result) override;
  HRESULT get_WeldSymbolTwo(WeldSymbol** result) override;

  // E_FAIL while the weld is gone.
  virtual HRESULT GetWeldState(DUxSubWeldState& state) = 0;
  // Writes value records into the weld.
  virtual HRESULT UpdateWeldingSymbol(std::vector<KxWeldEditRecord> records) = 0;

  // The records that make this weld at the position: with operation 0 or 1, its insertion and
  // then its values.
  HRESULT PopulateEditRecords(std::vector<KxWeldEditRecord>& records, int operation, int position);

 private:
  // The helpers take a pointer to a member of the state, so one body serves all the properties of
  // a type. A new flag needs a field here and the matching record key in PutFlag.
  HRESULT GetFlag(bool DUxSubWeldState::*field, VARIANT_BOOL* value);
  HRESULT PutFlag(const wchar_t* key, VARIANT_BOOL value);
  // The body stands in the source file, so only code there can use it for a further enumeration.
  template <class Code>
  HRESULT GetCode(LONG DUxSubWeldState::*field, Code* value);
  HRESULT GetSymbol(KxChild<CKxWeldSymbol>& child, int side, WeldSymbol** result);

  // The side objects can outlast any change of values, because they hold only their side and ask
  // the weld each time.
  KxChild<CKxWeldSymbol> one_;
  KxChild<CKxWeldSymbol> two_;
};

// A weld of a made welding symbol, which stands for the weld at its place in its definition's
// list; once the list is made again it finds no place and answers E_FAIL.
class CKxModelWeldingSymbolDefinition final : public CKxWeldingSymbolDefinitionBase {
 public:
  // Taking the owner as this exact type is what lets Parent() cast it back without a check of its
  // own.
  explicit CKxModelWeldingSymbolDefinition(CKxModelWeldingSymbolDefinitions& parent);

  // Hands out the welding symbol, one level above the definition that owns the weld.
  HRESULT get_Parent(IDispatch** result) override;
  HRESULT GetWeldState(DUxSubWeldState& state) override;
  HRESULT UpdateWeldingSymbol(std::vector<KxWeldEditRecord> records) override;

 private:
  CKxModelWeldingSymbolDefinitions& Parent() const;
};

// A weld that a client describes in memory.
class CKxTransientModelWeldingSymbolDefinition final : public CKxWeldingSymbolDefinitionBase {
 public:
  // Any object may own a weld in memory. The owner is not reported by get_Parent, which succeeds
  // with no object.
  explicit CKxTransientModelWeldingSymbolDefinition(KxObject& parent)
      : CKxWeldingSymbolDefinitionBase(parent) {}

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT GetWeldState(DUxSubWeldState& state) override;
  HRESULT UpdateWeldingSymbol(std::vector<KxWeldEditRecord> records) override;

  // Replaces all values at once and goes around the records, so nothing is checked by
  // DUxApplyWeldValue on this way.
  void SetState(const DUxSubWeldState& state) { state_ = state; }

 private:
  // The only place where the values of a weld in memory are kept; setters change it through
  // UpdateWeldingSymbol.
  DUxSubWeldState state_;
};

// The symbol of one side of a weld.
class CKxWeldSymbol final : public KxAutomation<KxObject, WeldSymbol> {
 public:
  // The side must be 0 or 1: it is used unchecked as an index into the state's symbols, and the
  // record prefix treats everything but 0 as the second side.
  CKxWeldSymbol(CKxWeldingSymbolDefinitionBase& weld, int side) : KxAutomation(weld), side_(side) {}

  // The values from here to the thickness are texts in both directions. Nothing in this class
  // parses them or converts units, so what a text may hold is decided where the record is applied.
  HRESULT get_Angle(BSTR* value) override { return GetValue(DUxWeldValue::kAngle, value); }
  HRESULT put_Angle(BSTR value) override { return PutValue(DUxWeldValue::kAngle, value); }
  HRESULT get_Gap(BSTR* value) override { return GetValue(DUxWeldValue::kGap, value); }
  HRESULT put_Gap(BSTR value) override { return PutValue(DUxWeldValue::kGap, value); }
  HRESULT get_LegLength1(BSTR* value) override {
    return GetValue(DUxWeldValue::kLegLength1, value);
  }
  HRESULT put_LegLength1(BSTR value) override { return PutValue(DUxWeldValue::kLegLength1, value); }
  HRESULT get_LegLength2(BSTR* value) override {
    return GetValue(DUxWeldValue::kLegLength2, value);
  }
  HRESULT put_LegLength2(BSTR value) override { return PutValue(DUxWeldValue::kLegLength2, value); }
  HRESULT get_IntermittentLength(BSTR* value) override {
    return GetValue(DUxWeldValue::kIntermittentLength, value);
  }
  HRESULT put_IntermittentLength(BSTR value) override {
    return PutValue(DUxWeldValue::kIntermittentLength, value);
  }
  // The count is a text like the lengths, so a caller that needs a number has to convert it.
  HRESULT get_IntermittentCount(BSTR* value) override {
    return GetValue(DUxWeldValue::kIntermittentCount, value);
  }
  HRESULT put_IntermittentCount(BSTR value) override {
    return PutValue(DUxWeldValue::kIntermittentCount, value);
  }
  HRESULT get_IntermittentPitch(BSTR* value) override {
    return GetValue(DUxWeldValue::kIntermittentPitch, value);
  }
  HRESULT put_IntermittentPitch(BSTR value) override {
    return PutValue(DUxWeldValue::kIntermittentPitch, value);
  }
  HRESULT get_Spacing(BSTR* value) override { return GetValue(DUxWeldValue::kSpacing, value); }
  HRESULT put_Spacing(BSTR value) override { return PutValue(DUxWeldValue::kSpacing, value); }
  HRESULT get_Thickness(BSTR* value) override { return GetValue(DUxWeldValue::kThickness, value); }
  HRESULT put_Thickness(BSTR value) override { return PutValue(DUxWeldValue::kThickness, value); }
  // Unlike the values above, the contour is a number, with its own field in the state and its own
  // record key, and so does not go through GetValue and PutValue.
  HRESULT get_Contour(WeldContourEnum* value) override;
  HRESULT put_Contour(WeldContourEnum value) override;

  // These slots answer E_NOTIMPL at once and leave their weld alone.
  KX_WELD_SYMBOL_RESERVED_MEMBERS;

 private:
  // The owner is taken as the base class, so a side works in the same way on a weld of the model
  // and on one in memory.
  CKxWeldingSymbolDefinitionBase& Weld() const { return OwnerAs<CKxWeldingSymbolDefinitionBase>(); }
  // Fails as the weld's GetWeldState does, so a side whose weld has lost its place answers with
  // the same error.
  HRESULT GetValue(DUxWeldValue which, BSTR* value);
  HRESULT PutValue(DUxWeldValue which, BSTR value);

  // Fixed for life: it picks both the array element that is read and the key prefix that is
  // written, and these two must agree.
  const int side_;
};

// The welds of a definition in order, which the list owns.
template <class Weld>
class KxWeldList {
 public:
  // The result holds its own references, so a caller may insert or erase welds while it goes
  // through the items.
  std::vector<CComPtr<Weld>> Items() const {
    std::vector<CComPtr<Weld>> items;
    for (const std::uint64_t key : order_) {
      items.push_back(welds_.Find(key));
    }
    return items;
  }
  std::size_t Size() const { return order_.size(); }
  // Null when memory is exhausted.
  template <class... Arguments>
  CComPtr<Weld> Insert(std::size_t position, Arguments&&... arguments) {
    // Room is made before the weld is, so that adding the key below cannot run out of memory and
    // leave a weld in the cache that the order does not know.
    if (FAILED(KxCatchAllocation([&] {
          order_.reserve(order_.size() + 1);
          return S_OK;
        }))) {
      return {};
    }
    // The key is used up even when making the weld fails, so a number never stands for two welds.
    const std::uint64_t key = next_++;
    CComPtr<Weld> weld = welds_.GetOrCreate(key, std::forward<Arguments>(arguments)...);
    if (weld) {
      // A position past the end means the end. From keys 0, 1 a weld with key 2 inserted at 0
      // gives 2, 0, 1; then key 3 inserted at 9 is brought to 3 and gives 2, 0, 1, 3.
      order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(std::min(position, Size())), key);
    }
    return weld;
  }
  void Erase(std::size_t position) {
    // The position must be below Size(), as it is not checked. The key is read first, since it is
    // lost once the order drops it, and the cache needs it to let the weld go.
    const std::uint64_t key = order_[position];
    order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(position));
    welds_.Erase(key);
  }
  void Clear() {
    while (!order_.empty()) {
      // Taking the last weld each time moves no other key. The key counter is not set back, so
      // welds made afterwards get new keys.
      Erase(order_.size() - 1);
    }
  }
  // -1 for a weld that the list does not hold.
  int PositionOf(const Weld* weld) const {
    for (std::size_t index = 0; index < order_.size(); ++index) {
      // Welds are compared as objects, not by values, so two welds with equal values keep separate
      // positions. An object left over from before a Clear matches nothing.
      if (welds_.Find(order_[index]) == weld) {
        return static_cast<int>(index);
      }
    }
    return -1;
  }

 private:
  // Grows with every insertion and is never lowered, which keeps keys unique over the life of the
  // list.
  std::uint64_t next_ = 0;
  // Position by position, the keys of the welds. Each key here must have its weld in the cache, so
  // both are changed together in Insert and Erase.
  std::vector<std::uint64_t> order_;
  // Holds the welds by key, without an order of its own.
  KxCache<std::uint64_t, Weld, KxKeep::kWhileOwnerLives> welds_;
};

// Where a new weld goes among `count`: first when no position is given, else at the position
// from 1, brought into 0 to the count.
HRESULT KxReadSubWeldPosition(const VARIANT& position, std::size_t count, std::size_t& at);
