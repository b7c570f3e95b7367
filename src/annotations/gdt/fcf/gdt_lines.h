#pragma once

// What the objects of a feature control frame's lines share: rows, specifications and referenced
// datums read a line and change it in one way, whether the line belongs to a made frame or is a
// data row in memory.
//
// - A made frame's line (`DUx3daGDTLine`) is read afresh on every call; a change loads the
//   frame's GD&T data whole (`UCx3daGDTUtil`, whose rows keep their lines), alters the row of
//   that line, and writes it back through one GD&T data edit, so that what holds a line follows
//   edits and undo.
// - A data row in memory (`UCx3daGDTDataRow`, as a specification in a definition holds one) is
//   read and changed in place.
// Both hold a `DUx3daGDTLineData`, so a value is named once, in a table row (`KxGdtField`): where
// it lies in the data, the drafting-standard group it applies under and, for a code, how the
// clients' values map onto the host's. Outside its group a value reads as its default with S_OK
// and refuses to be written with E_FAIL. A write that changes nothing writes nothing.

#include <functional>

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "objstore/ref.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
class CKxModelAnnotationBase;

// A change of a frame's GD&T data as loaded, or of one data row; its failure writes nothing.
using KxGdtDataChange = std::function<HRESULT(UCx3daGDTUtil& data)>;
using KxGdtRowChange = std::function<HRESULT(UCx3daGDTDataRow& row)>;

// The one GD&T data edit of a made frame: its lines and settings, loaded whole, go through the
// change and are written back in one transaction of the document's GD&T service; nothing is
// written when the change leaves them as they were. E_FAIL while the frame or its service is
// gone; a failure of the change or of the service is returned.
HRESULT KxEditGdtData(CKxModelAnnotationBase& frame, const KxGdtDataChange& change);

// The drafting standards under which a value applies: every one, group A (the active standard's
// type is 0 or 7, as it is without a standard) or group B (1 or 2).
enum class KxGdtGroup { kEvery, kA, kB };

// Whether the document's active standard is of the group; false for a group without factory.
bool KxIsInGdtGroup(CCalvoraPvtFactory* factory, KxGdtGroup group);

// One line, as the object that stands for it reaches it.
class KxGdtLine {
 public:
  virtual ~KxGdtLine() = default;

  // The line's data as it stands; E_FAIL while there is none.
  virtual HRESULT Read(const DUx3daGDTLineData*& data) const = 0;
  // Runs the change on a data row of the line and writes the result, unless it is unchanged.
  virtual HRESULT Edit(const KxGdtRowChange& change) = 0;
  // The factory whose document's standard decides the groups; null for none.
  virtual CCalvoraPvtFactory* Factory() const = 0;
};

// A line of a made frame. E_FAIL for a read while the line is gone, and for an edit also while
// the frame object is null or its frame gone, or while the line is none of the frame's.
class KxMadeGdtLine final : public KxGdtLine {
 public:
  KxMadeGdtLine(const RSeFatTransactedRef& line, CKxModelAnnotationBase* frame)
      : line_(line), frame_(frame) {}

  HRESULT Read(const DUx3daGDTLineData*& data) const override;
  HRESULT Edit(const KxGdtRowChange& change) override;
  CCalvoraPvtFactory* Factory() const override;

  // The line's 0-based place among its frame's lines; E_FAIL as for an edit.
  HRESULT GetIndex(std::size_t& index) const;
  // The line's persistent id in registry form; E_FAIL while the line is gone.
  HRESULT GetInternalName(BSTR* result) const;
  // A new persistent id for the line: drawn at random, unless the options name one (see the
  // annotations' internal names).
  HRESULT SetInternalName(const VARIANT& options, const VARIANT& name);

 private:
  RSeFatTransactedRef line_;
  CKxModelAnnotationBase* frame_;
};

// A data row in memory, changed in place; E_FAIL without one.
class KxGdtRowInMemory final : public KxGdtLine {
 public:
  KxGdtRowInMemory(UCx3daGDTDataRow* row, CCalvoraPvtFactory* factory)
      : row_(row), factory_(factory) {}

  HRESULT Read(const DUx3daGDTLineData*& data) const override;
  HRESULT Edit(const KxGdtRowChange& change) override;
  CCalvoraPvtFactory* Factory() const override { return factory_; }

 private:
  UCx3daGDTDataRow* row_;
  CCalvoraPvtFactory* factory_;
};

// Where a value of type `T` lies in a line's data, and the group it applies under.
template <class T>
struct KxGdtField {
  T& (*at)(DUx3daGDTLineData& data);
  KxGdtGroup group = KxGdtGroup::kEvery;

  const T& Of(const DUx3daGDTLineData& data) const {
    return at(const_cast<DUx3daGDTLineData&>(data));
  }
};

// A host code that clients see as a code of theirs. `toApi` reads any host code; `toHost` gives
// E_INVALIDARG for a client's code that it refuses. `outside` is what it reads outside its group.
struct KxGdtCodeField {
  KxGdtField<int> field;
  LONG (*toApi)(int code);
  HRESULT (*toHost)(LONG value, int& code);
  LONG outside = 0;
};

// The values of a line as clients read and write them. Flags read as VARIANT_BOOL and are written
// as value != 0; numbers and precisions as they stand (`outside` read outside the group).
HRESULT KxGetGdtFlag(const KxGdtLine& line, const KxGdtField<bool>& field, VARIANT_BOOL* result);
HRESULT KxPutGdtFlag(KxGdtLine& line, const KxGdtField<bool>& field, VARIANT_BOOL value);
HRESULT KxGetGdtNumber(const KxGdtLine& line, const KxGdtField<double>& field, double* result,
                       double outside = 0);
HRESULT KxPutGdtNumber(KxGdtLine& line, const KxGdtField<double>& field, double value);
HRESULT KxGetGdtPrecision(const KxGdtLine& line, const KxGdtField<int>& field, short* result);
HRESULT KxPutGdtPrecision(KxGdtLine& line, const KxGdtField<int>& field, short value);
HRESULT KxGetGdtCode(const KxGdtLine& line, const KxGdtCodeField& field, LONG* result);
HRESULT KxPutGdtCode(KxGdtLine& line, const KxGdtCodeField& field, LONG value);

// The line's data, or E_FAIL outside the group (the caller's setter refusal).
HRESULT KxReadGdtLineIn(const KxGdtLine& line, KxGdtGroup group, const DUx3daGDTLineData*& data);

// The code maps that several values share: GD&T symbols (any value), material conditions of a
// tolerance (none, 0x19702 and 0x19703 only), and geometric characteristics, which take any value
// (one that is not one of the twenty flags is the first) or only the twenty flags.
LONG KxToApiGdtSymbol(int code);
HRESULT KxToHostGdtSymbol(LONG value, int& code);
HRESULT KxToHostMaterialCondition(LONG value, int& code);
LONG KxToApiCharacteristic(int code);
HRESULT KxToHostAnyCharacteristic(LONG value, int& code);
HRESULT KxToHostCharacteristic(LONG value, int& code);

// The compartment of a line's datums, from 0; null past the last.
const DUx3daGDTCompositeDatumData* KxGdtCompartment(const DUx3daGDTLineData& data,
                                                    std::size_t index);

// The name state of the datum identifier that a client passes: E_INVALIDARG for an object that
// is no datum identifier (null among them), E_FAIL for one whose identifier is gone or names no
// datum.
HRESULT KxReadDatumIdentifier(IUnknown* object, DUx3daDatumNameState*& state);
// The same for a datum reference frame, which must be there.
HRESULT KxReadDatumReferenceFrame(IUnknown* object, DUx3daDRF*& frame);

// S_OK while a frame that holds `held` rows (or specifications) takes another; else E_FAIL, which
// says that it holds the most that it takes.
HRESULT KxRequireRoomForRow(std::size_t held, std::size_t most);
