#pragma once

#include "dsgmodel/sketch/picture.h"

struct FileDescriptor;

// What the images of planar and drawing sketches read alike.

// S_FALSE and null for a picture that keeps its file's bytes rather than a link.
HRESULT KxGetPictureFileDescriptor(const RDxPicture& picture, FileDescriptor** result);

// The lower left corner of its frame, in the space of its own sketch; E_FAIL without a frame.
HRESULT KxGetPictureOrigin(const RDxPicture& picture, ZmGePoint2d& origin);
