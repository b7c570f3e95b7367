#pragma once

#include "platform/com.h"

class FBxPathedObject;
struct _IKxObjectSupport;

// Makes companions: the host's own objects that stand beside the library's automation objects.
class IKxCompanionService {
 public:
  virtual ~IKxCompanionService() = default;

  // The result answers Companion, keeps a copy of `object` and holds `owner`.
  virtual HRESULT MakeCompanion(const FBxPathedObject& object, _IKxObjectSupport* owner,
                                ULONG typeCode, IUnknown** companion) = 0;

  // Files the object's companion under `newTypeCode`, should it have one under `oldTypeCode`.
  virtual HRESULT ChangeCompanionType(const FBxPathedObject& object, ULONG oldTypeCode,
                                      ULONG newTypeCode) = 0;
};
