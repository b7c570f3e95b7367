#pragma once

#include <vector>

#include "apikit/object_handle.h"
#include "core/automation.h"
#include "idl/features/sheetmetal/bend.h"
#include "platform/atl/com_ptr.h"
#include "sheetmodel/bends.h"

class CSheetMetalPvtFactory;

// One bend as the model reported it: the faces on its two sides and its flag. Its face collections
// are made once; when the model changes, they no longer resolve and the face getters fail. The
// document's sheet-metal service object makes bends and hands out one per face and flag.
class CKxBend final : public KxAutomation<KxObject, Bend> {
 public:
  CKxBend(CSheetMetalPvtFactory& owner, const MBxAPIBend& bend);

  // Lists the faces of the bend's two sides once it is made; only exhausted memory fails.
  HRESULT ListFaces(const MBxAPIBend& bend);

  LONG TypeCode() const override { return kBendObject; }

  KX_MEMBERS(Bend);

  bool GetFlag() const { return flag_; }
  // Appends the model faces of its first side, then those of its second; E_FAIL once a side no
  // longer resolves, with what was read kept.
  HRESULT CollectFaces(std::vector<KxObjectHandle>& objects) const;
  // Whether both face collections still resolve.
  bool IsValid() const;
  // S_OK when one of its faces is the face, S_FALSE when none is or the bend is not valid;
  // E_OUTOFMEMORY when its faces cannot be read for want of memory.
  HRESULT ContainsFace(const MIxENTITY& face) const;

 private:
  CComPtr<Faces> first_;
  CComPtr<Faces> second_;
  bool flag_ = false;
};
