#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "featsvc/swept/loft_operations.h"
#include "features/swept/loft/loft_rails.h"
#include "features/swept/loft/loft_rules.h"
#include "features/swept/loft/loft_section_dimensions.h"
#include "features/swept/loft/map_point_curves.h"

class CKxLoftFeature;

// Everything that a definition says, read through its interface, as the host takes it. It holds
// what the inputs point to.
struct KxLoftDefinitionValues {
  KxLoftInputs inputs;
  CComPtr<ObjectCollection> sections;
  CComPtr<IDispatch> centreLine;
  CComPtr<IDispatch> startPlane;
  CComPtr<IDispatch> endPlane;
  CComPtr<ObjectCollection> rails;
  CComPtr<LoftSectionDimensions> dimensions;
};

// Reads a definition for a new loft or a rebuilt one. The first failure ends it.
HRESULT KxReadLoftDefinition(LoftDefinition& definition, KxLoftDefinitionValues& values);

// How a loft leaves one end, as a definition holds it.
struct KxLoftEndValues {
  CComPtr<IDispatch> tangentPlane;
  CComVariant angle{kLoftRightAngle};
  CComVariant weight{0, VT_I4};
  LONG condition = kFreeLoftCondition;
  bool flip = false;
};

// A loft that a client describes before adding it, or before rebuilding a loft from it.
class CKxLoftDefinition final : public KxAutomation<XObjectSupport, LoftDefinition> {
 public:
  // The sections are the client's collection, which it clones.
  CKxLoftDefinition(KxObject& owner, ObjectCollection* sections, LONG operation);

  // Without memory for its own clone of the sections the definition is of no use; a collection
  // that cannot be cloned for another reason leaves it without sections.
  HRESULT CheckMade() const { return cloned_ == E_OUTOFMEMORY ? cloned_ : S_OK; }

  // All the values of a copy. A missing angle of a direction condition becomes a right angle, a
  // missing weight 0; the rails and section dimensions are copied from `rails` and `dimensions`.
  struct CopiedValues {
    IDispatch* centreLine = nullptr;
    bool closed = false;
    bool loftOption = false;
    CKxMapPointCurves* mapPoints = nullptr;
    LoftRails* rails = nullptr;
    LONG loftType = kRegularLoft;
    KxLoftEndValues start;
    KxLoftEndValues end;
    LoftSectionDimensions* dimensions = nullptr;
  };
  HRESULT Fill(const CopiedValues& values);

  HRESULT UpdateLoftType();

  KX_MEMBERS(LoftDefinition);

 private:
  KxLoftEndValues& End(bool start) { return start ? start_ : end_; }
  // The first or the last section.
  HRESULT GetEndSection(bool start, CComPtr<IDispatch>& section) const;
  HRESULT GetAngle(const KxLoftEndValues& end, VARIANT* angle) const;
  HRESULT GetWeight(const KxLoftEndValues& end, VARIANT* weight) const;
  HRESULT SetAngle(bool start, const VARIANT& angle);
  HRESULT SetCondition(bool start, LONG condition);
  HRESULT SetWeight(bool start, const VARIANT& weight);
  HRESULT SetFlip(bool start, VARIANT_BOOL flip);
  HRESULT SetTangentPlane(bool start, IDispatch* plane, HRESULT refusal);
  HRESULT RailCount(LONG& count) const;
  HRESULT DimensionCount(LONG& count) const;

  CComPtr<IDispatch> centreLine_;
  CComPtr<CKxMapPointCurves> mapPoints_;
  KxChild<CKxLoftRails> rails_;
  HRESULT cloned_ = S_OK;
  CComPtr<ObjectCollection> sections_;
  KxChild<CKxLoftSectionDimensions> dimensions_;
  bool closed_ = false;
  bool loftOption_ = false;
  KxLoftEndValues start_;
  KxLoftEndValues end_;
  LONG operation_;
  LONG loftType_ = kRegularLoft;
};

// The definition of a loft that is there: it reads the loft on every call, and its setters edit it
// through the host at once.
class CKxLoftDefinitionLF final : public KxAutomation<XObjectSupport, LoftDefinition> {
 public:
  explicit CKxLoftDefinitionLF(CKxLoftFeature& feature);

  KX_MEMBERS(LoftDefinition);

 private:
  CKxLoftFeature& Feature() const { return OwnerAs<CKxLoftFeature>(); }
  // The loft and its editor.
  HRESULT BeginLoftEdit(RDxFeature*& feature, IKxLoftOperations*& operations) const;
  HRESULT GetEndSection(bool start, CComPtr<IDispatch>& section) const;
  HRESULT GetEndParameter(bool start, bool angle, VARIANT* value) const;
  HRESULT SetCondition(bool start, LONG condition);
  HRESULT SetFlip(bool start, VARIANT_BOOL flip);
  HRESULT SetTangentPlane(bool start, IDispatch* plane);
  HRESULT ReadEnd(bool start, KxLoftEndValues& end);
};

// The definition behind `object`: this system's client definition, or null.
CKxLoftDefinition* KxAsLoftDefinition(IUnknown* object);
