#pragma once

#include "apikit/x_unknown.h"

// The class object of both of the library's classes. The interface asked for, not the class,
// decides which private factory it makes.
class CCalvoraFactory final : public XUnknown, public IClassFactory {
 public:
  KX_FORWARD_UNKNOWN;

  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** result) override;
  HRESULT LockServer(BOOL lock) override;

 private:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
};
