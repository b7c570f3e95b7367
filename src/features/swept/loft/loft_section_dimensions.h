#pragma once

#include "dsgmodel/features/swept/loft.h"
#include "features/swept/loft/loft_children.h"
#include "idl/features/swept/loft.h"

class CKxLoftSectionDimensions;

// A station along the centre line of a loft: one that a client's definition holds, or one of a
// loft, which reads its point afresh on every call and edits it through the host.
class CKxLoftSectionDimension final : public KxAutomation<KxObject, LoftSectionDimension> {
 public:
  // What a station says.
  struct Record {
    double position = 0;
    double size = 0;
    VARIANT_BOOL driving = VARIANT_FALSE;
    VARIANT_BOOL positionIsDistance = VARIANT_FALSE;
    VARIANT_BOOL sizeIsScale = VARIANT_FALSE;
  };

  CKxLoftSectionDimension(CKxLoftSectionDimensions& owner, const Record& record);
  CKxLoftSectionDimension(CKxLoftSectionDimensions& owner, RDxNode& point);

  LONG TypeCode() const override { return kLoftSectionDimensionObject; }

  KxLoftChildPlace& Place() { return place_; }

  KX_MEMBERS(LoftSectionDimension);

 private:
  CKxLoftSectionDimensions& Owner() const { return OwnerAs<CKxLoftSectionDimensions>(); }
  bool IsLive() const { return live_; }
  HRESULT CheckUsable() const;
  HRESULT ReadPoint(Record& record) const;
  HRESULT Read(Record& record) const;
  HRESULT ApplyRecord(const Record& record) const;
  HRESULT RequireDriving() const;
  // The setter rule: an equal value changes nothing; else the field is changed, and kept or sent.
  template <class Value>
  HRESULT Change(Value Record::*field, Value value);

  KxLoftChildPlace place_;
  const bool live_;
  Record record_;
};

// The section dimensions of a loft along a centre line, or of a client's definition.
class CKxLoftSectionDimensions final
    : public KxLoftChildren<CKxLoftSectionDimensions, LoftSectionDimensions,
                            CKxLoftSectionDimension> {
 public:
  explicit CKxLoftSectionDimensions(CKxLoftDefinition& definition);
  explicit CKxLoftSectionDimensions(CKxLoftFeature& feature);

  LONG TypeCode() const override { return kLoftSectionDimensionsObject; }

  // For a copy of a definition: the dimensions of `source`, as far as they read.
  HRESULT CopyDimensions(LoftSectionDimensions& source);
  bool IsAvailable() const;
  // The 0-based index among the listed points, or -1.
  LONG IndexOf(CKxLoftSectionDimension& dimension) const;
  HRESULT Remove(CKxLoftSectionDimension& dimension);
  // The points that sit on no section, in order.
  HRESULT ListPoints(std::vector<RDxAreaLoftPoint*>& points) const;

  KX_MEMBERS(LoftSectionDimensions);

 private:
  HRESULT Add(const CKxLoftSectionDimension::Record& record, LoftSectionDimension** result);
};
