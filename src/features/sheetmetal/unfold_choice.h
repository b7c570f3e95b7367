#pragma once

#include "idl/features/sheetmetal/styles.h"
#include "objstore/ref.h"
#include "sheetmodel/styles.h"

class CSheetMetalPvtFactory;

// What a client's definition of a sheet-metal feature says of its unfold method: one of its
// own, or, once a client clears it, the part's. A method of its own that is gone is still had, and
// whoever reads it fails rather than take the part's.
class KxTransientUnfoldChoice {
 public:
  // Null clears it.
  void Set(MBxSheetMetalUnfoldStyle* style);
  bool Has() const { return has_; }
  // Null once a method that it had is gone.
  MBxSheetMetalUnfoldStyle* Style() const { return style_.get(); }

  // Null when it has none; E_FAIL for one that is gone.
  HRESULT GetMethod(CSheetMetalPvtFactory& factory, UnfoldMethod** method) const;
  // E_FAIL for an object that is no unfold method of the model.
  HRESULT PutMethod(UnfoldMethod* method);
  HRESULT GetHasMethod(VARIANT_BOOL* value) const;
  // Only False, which leaves the part's.
  HRESULT PutHasMethod(VARIANT_BOOL value);

 private:
  RSeRef<MBxSheetMetalUnfoldStyle> style_;
  bool has_ = false;
};
