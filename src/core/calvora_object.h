#pragma once

#include "apikit/reference_key.h"
#include "core/object_support.h"

class RSeIDed;

// An object that has a reference key. The public members are guarded; classes override the
// implementations behind them.
class CKxCalvoraObject : public XObjectSupport, public IKxReferenceKey {
 public:
  using XObjectSupport::XObjectSupport;

  KX_FORWARD_UNKNOWN;

  HRESULT get_ObjectType(GUID* result) override;
  HRESULT get_Key(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT get_TransientKey(ULONG* result) override;
  HRESULT get_RevisionId(GUID* result) override;

  const GUID* GetTypeGuid() override { return &PrimaryType(); }

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

  virtual HRESULT ObjectTypeImpl(GUID* result);
  virtual HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes);
  virtual HRESULT TransientKeyImpl(ULONG* result);
  virtual HRESULT RevisionIdImpl(GUID* result);

  // How every KeyImpl starts: clears both results and finds a model object that can have a key.
  HRESULT BeginKey(ULONG* size, BYTE** bytes, RSeIDed*& node);
  static HRESULT ClearKey(ULONG* size, BYTE** bytes);

  // The model object that GetObject gives, or null.
  RSeIDed* FindNode();
};
