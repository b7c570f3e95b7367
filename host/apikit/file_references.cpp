#include "apikit/file_references.h"

#include "apikit/host_object.h"
#include "apikit/make_object.h"
#include "idl/files.h"
#include "platform/atl/com_bstr.h"

namespace {

// Names a file; the reference host never opens one.
class CKxFileDescriptor final : public KxHostObject<FileDescriptor> {
 public:
  explicit CKxFileDescriptor(std::wstring fileName) : fileName_(std::move(fileName)) {}

  HRESULT get_FullFileName(BSTR* fileName) override {
    KX_CLEAR_OUT(fileName);
    return CopyToBstr(fileName_, fileName);
  }

 private:
  const std::wstring fileName_;
};

}  // namespace

HRESULT KxFileRefUtil::FileRefPvtFactory(const std::wstring& fileName, REFIID iid, void** result) {
  return KxCreateAs<CKxFileDescriptor>(iid, result, fileName);
}
