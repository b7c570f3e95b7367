#pragma once

#include <vector>

#include "dsgmodel/feature.h"
#include "idl/features/sheetmetal/styles.h"
#include "objstore/ref.h"
#include "platform/atl/com_ptr.h"
#include "sheetmodel/styles.h"

class CCalvoraPvtFactory;
class IKxComponentOccurrence;
struct ObjectCollection;

// The bodies of a part as a client's collection, seen through the occurrence (null: the part's
// own). E_FAIL without a factory.
HRESULT KxMakeBodyCollection(CCalvoraPvtFactory* factory, const RDxBodies& bodies,
                             IKxComponentOccurrence* occurrence, ObjectCollection** result);

// What a client's definition of a sheet-metal feature says of bodies: those that it joins, kept
// in the order given, and for a feature that starts a body, whether the body takes the part's
// active style or a style of its own.
class KxTransientBodyChoice {
 public:
  // E_FAIL for a body that is gone.
  HRESULT GetBodies(RDxBodies& bodies) const;
  HRESULT HandOutBodies(CCalvoraPvtFactory* factory, ObjectCollection** result) const;
  // The collection's bodies, which must be the part's, follow those given before.
  HRESULT AddBodies(CCalvoraPvtFactory* factory, ObjectCollection* bodies);

  HRESULT GetUseDefaultStyle(VARIANT_BOOL* value) const;
  // Only True, and only for a feature that starts a body (`operation`); the style given stays,
  // and serves again once the part's is no longer asked for.
  HRESULT PutUseDefaultStyle(VARIANT_BOOL value, LONG operation);
  HRESULT GetStyle(SheetMetalStyle** style) const;
  // Only for a feature that starts a body; the part's style is then no longer asked for.
  HRESULT PutStyle(SheetMetalStyle* style, LONG operation);
  // As a copy of a feature of the model takes it.
  void SetStyle(bool useDefault, SheetMetalStyle* style);
  // The model's style for the body; null while the part's is asked for. E_INVALIDARG when no
  // style was given, E_FAIL for an object that is no style of the model.
  HRESULT GetModelStyle(MBxSheetMetalRuleStyle*& style) const;

 private:
  std::vector<RSeRef<RDxBody>> bodies_;
  bool useDefault_ = true;
  CComPtr<SheetMetalStyle> style_;
};

// E_FAIL, saying that a style is a new body's own: an operation that makes no new body takes none.
HRESULT KxRefuseStyleOfNoNewBody();
