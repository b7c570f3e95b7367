#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "annomodel/gdt.h"
#include "annosvc/gdt_service.h"
#include "annotations/gdt/fcf/gdt_lines.h"
#include "annotations/gdt/fcf/specification_values.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/collection.h"
#include "core/object_support.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/feature_control_frames.h"

class CKxFCFReferencedDatumsBase;
class CKxModelAnnotationDefinitionBase;
class CKxModelFeatureControlFrameSpecifications;
class CKxTransientModelFeatureControlFrameSpecifications;

// One change of a line's values, as a row of the frame's data. Its failure leaves the line as it
// was.
using KxLineChange = std::function<HRESULT(DUx3daGDTLineData&)>;

// One line of a feature control frame with every value that it holds, whatever it is kept in; as
// the base it answers for a line in memory. A value that applies under some drafting standards
// only reads as its default under the others, and cannot be set there.
class CKxFeatureControlFrameSpecificationBase
    : public KxAutomation<XObjectSupport, ModelFeatureControlFrameSpecification> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kModelFeatureControlFrameSpecificationObject; }

  KX_MEMBERS(ModelFeatureControlFrameSpecification);

  // The values as they are now; E_FAIL while a made line is gone.
  HRESULT ReadLine(const DUx3daGDTLineData*& line) { return Line().Read(line); }
  // A made frame's line changes through one edit of the frame, a line in memory at once.
  HRESULT EditLine(const KxLineChange& change);
  bool InGroup(KxGdtGroup group) { return KxIsInGdtGroup(Line().Factory(), group); }
  // From 1; 0 for a line that is not found.
  virtual LONG Position() = 0;

 protected:
  virtual KxGdtLine& Line() = 0;
  // The datums that the line refers to, made on first use.
  virtual CComPtr<CKxFCFReferencedDatumsBase> GetReferencedDatums() = 0;
  virtual HRESULT DeleteLine() = 0;

  // A value that the line's data gives; `outside` outside its group.
  template <class Value, class Read>
  HRESULT GetValue(KxGdtGroup group, Value outside, Read read, Value* result);
  // E_FAIL outside the group.
  HRESULT PutValue(KxGdtGroup group, const KxLineChange& change);
  template <class Enum>
  HRESULT GetCode(const KxGdtCodeField& field, Enum* result);

 private:
  HRESULT GetZoneValue(KxGdtGroup group, DUx3daGDTZoneData DUx3daGDTLineData::*zone, bool second,
                       double* result);
  HRESULT PutZoneValue(KxGdtGroup group, DUx3daGDTZoneData DUx3daGDTLineData::*zone, bool second,
                       double value);
  HRESULT GetZonePresent(KxGdtGroup group, DUx3daGDTZoneData DUx3daGDTLineData::*zone,
                         VARIANT_BOOL* result);
  HRESULT PutZonePresent(KxGdtGroup group, DUx3daGDTZoneData DUx3daGDTLineData::*zone,
                         VARIANT_BOOL present);
  HRESULT GetCombinationModifier(std::size_t position, CombinationModifierEnum* result);
  HRESULT PutCombinationModifier(std::size_t position, CombinationModifierEnum modifier);
  HRESULT GetConstraintModifier(std::int32_t code, VARIANT_BOOL* result);
  HRESULT PutConstraintModifier(std::int32_t code, VARIANT_BOOL on);
};

// A line of a made frame, read from it on every call and changed through the frame's one GD&T
// data edit.
class CKxModelFeatureControlFrameSpecification final
    : public CKxFeatureControlFrameSpecificationBase {
 public:
  CKxModelFeatureControlFrameSpecification(CKxModelFeatureControlFrameSpecifications& owner,
                                           DUx3daGDTLine* line);

  HRESULT get_Parent(ModelFeatureControlFrameDefinition** result) override;
  HRESULT get_InternalName(BSTR* name) override;
  HRESULT SetInternalName(VARIANT options, VARIANT name) override;
  HRESULT get_SecondToleranceMaterialCondition(VARIANT_BOOL* on) override;
  HRESULT get_FreeState(VARIANT_BOOL* on) override;

  HRESULT GetObject(KxObjectHandle* result) override;

  LONG Position() override;

  const RSeFatTransactedRef& LineRef() const { return reference_; }

 protected:
  KxGdtLine& Line() override { return line_; }
  CComPtr<CKxFCFReferencedDatumsBase> GetReferencedDatums() override;
  HRESULT DeleteLine() override;

 private:
  CKxModelFeatureControlFrameSpecifications& Owner() const;

  RSeFatTransactedRef reference_;
  KxMadeGdtLine line_;
  KxChild<CKxFCFReferencedDatumsBase> datums_;
};

// A line that a client describes in a frame's definition before the frame is made or redefined:
// a row of its own, which the frame's builder copies.
class CKxTransientModelFeatureControlFrameSpecification final
    : public CKxFeatureControlFrameSpecificationBase {
 public:
  explicit CKxTransientModelFeatureControlFrameSpecification(
      CKxTransientModelFeatureControlFrameSpecifications& owner);

  LONG Position() override;

  const UCx3daGDTDataRow& Row() const { return row_; }
  UCx3daGDTDataRow& Row() { return row_; }

 protected:
  KxGdtLine& Line() override { return line_; }
  CComPtr<CKxFCFReferencedDatumsBase> GetReferencedDatums() override;
  HRESULT DeleteLine() override;

 private:
  CKxTransientModelFeatureControlFrameSpecifications& Owner() const;

  UCx3daGDTDataRow row_;
  KxGdtRowInMemory line_;
  KxChild<CKxFCFReferencedDatumsBase> datums_;
};

// The arguments of a new specification, checked: E_INVALIDARG for a negative tolerance, a
// characteristic that is not one flag or a group that is not one.
struct KxNewSpecification {
  std::int32_t group = 0;
  int characteristic = 0;
  double tolerance = 0;
};
HRESULT KxReadNewSpecification(LONG group, LONG characteristic, double tolerance,
                               KxNewSpecification& values);

// The lines of a made frame, read from its definition on every call; one object for each line,
// kept while the collection lives.
class CKxModelFeatureControlFrameSpecifications final
    : public KxCollection<KxAutomation<KxObject, ModelFeatureControlFrameSpecifications>,
                          ModelFeatureControlFrameSpecification, DUx3daGDTLine*> {
 public:
  // The owner is the frame's definition.
  explicit CKxModelFeatureControlFrameSpecifications(CKxModelAnnotationDefinitionBase& owner);

  LONG TypeCode() const override { return kModelFeatureControlFrameSpecificationsObject; }

  HRESULT Add(SpecificationGroupEnum group, LONG characteristic, double tolerance,
              ModelFeatureControlFrameSpecification** result) override;

  CKxModelAnnotationDefinitionBase& Definition() const;
  // The frame's lines in order; E_FAIL for a frame that has none.
  HRESULT GetLines(std::vector<DUx3daGDTLine*>& lines);
  // The last line cannot go.
  HRESULT DeleteLine(const KxMadeGdtLine& line);

 protected:
  HRESULT ListItems(Entries& lines) override;
  HRESULT WrapItem(DUx3daGDTLine* const& line,
                   ModelFeatureControlFrameSpecification** result) override;

 private:
  // Objects of lines that are gone leave the cache.
  void Refresh();

  KxCache<RSeFatTransactedRef, CKxModelFeatureControlFrameSpecification, KxKeep::kWhileOwnerLives>
      specifications_;
};

// The lines that a client describes in a frame's definition, in order: at most three.
class CKxTransientModelFeatureControlFrameSpecifications final
    : public KxCollection<KxAutomation<KxObject, ModelFeatureControlFrameSpecifications>,
                          ModelFeatureControlFrameSpecification, std::uint64_t> {
 public:
  explicit CKxTransientModelFeatureControlFrameSpecifications(KxObject& definition);

  LONG TypeCode() const override { return kModelFeatureControlFrameSpecificationsObject; }

  HRESULT Add(SpecificationGroupEnum group, LONG characteristic, double tolerance,
              ModelFeatureControlFrameSpecification** result) override;

  // In order.
  std::vector<CComPtr<CKxTransientModelFeatureControlFrameSpecification>> Specifications() const;
  // From 1; 0 for one that is not in the list.
  LONG PositionOf(const CKxTransientModelFeatureControlFrameSpecification& specification) const;
  // E_FAIL for the last one, or one that is not in the list.
  HRESULT Remove(CKxTransientModelFeatureControlFrameSpecification& specification);
  // Copies of the specifications with their rows, datums included, in order, after those of
  // `target`.
  HRESULT CopyTo(CKxTransientModelFeatureControlFrameSpecifications& target) const;

 protected:
  HRESULT ListItems(Entries& ids) override;
  HRESULT WrapItem(const std::uint64_t& id,
                   ModelFeatureControlFrameSpecification** result) override;
  bool ListFollowsStore() const override { return false; }

 private:
  HRESULT Append(const UCx3daGDTDataRow& row,
                 CComPtr<CKxTransientModelFeatureControlFrameSpecification>& made);

  std::uint64_t next_ = 0;
  std::vector<std::uint64_t> order_;
  KxCache<std::uint64_t, CKxTransientModelFeatureControlFrameSpecification,
          KxKeep::kWhileOwnerLives>
      specifications_;
};
