#include "sketch/images/picture_members.h"

#include "apikit/file_references.h"
#include "idl/files.h"

HRESULT KxGetPictureFileDescriptor(const RDxPicture& picture, FileDescriptor** result) {
  KX_CLEAR_OUT(result);
  if (!picture.GetState().linked) {
    return S_FALSE;
  }
  return KxFileRefUtil::FileRefPvtFactory(picture.GetState().fileName, KX_IID_AND_OUT(result));
}

HRESULT KxGetPictureOrigin(const RDxPicture& picture, ZmGePoint2d& origin) {
  const RDxPictureFrameConstraint* frame = picture.GetFrame();
  const RDxPoint2* corner = frame ? frame->GetCachedOrigin() : nullptr;
  KX_REQUIRE(corner, E_FAIL);
  origin = corner->GetPosition();
  return S_OK;
}
