#pragma once

#include <string>
#include <vector>

#include "dsgmodel/sketch/picture.h"

// The operations on a picture that take nothing but the picture, in the order of their names.
enum class KxImageOperation {
  kReload = 1,   // Reads a linked file again; E_FAIL when it is gone.
  kMirror,       // Left for right.
  kFlip,         // Top for bottom.
  kTurn,         // A quarter turn counter-clockwise, which swaps width and height.
  kRestoreSize,  // Back to the size that pictures are placed in.
  kEmbed,        // Keeps the file's bytes and drops the link.
};

// Places and edits the pictures of sketches, drawings' too. The host never decodes a picture.
class IKxSketchImageOperations {
 public:
  virtual ~IKxSketchImageOperations() = default;

  // E_FAIL for a file that cannot be read. `link` keeps the name only; else the bytes are kept.
  virtual HRESULT AddPicture(RDxPlanarSketch& sketch, const std::wstring& fileName,
                             const ZmGePoint2d& position, bool link, RDxPicture*& picture) = 0;
  virtual std::vector<RDxPicture*> GetPictures(const RDxPlanarSketch& sketch) = 0;

  virtual HRESULT Apply(RDxPicture& picture, KxImageOperation operation) = 0;
  // Moves the frame so that its origin lands there.
  virtual HRESULT MovePicture(RDxPicture& picture, const ZmGePoint2d& origin) = 0;
  // Each keeps the origin and moves the far side of the frame; E_INVALIDARG unless above 0.
  virtual HRESULT SetWidth(RDxPicture& picture, double width) = 0;
  virtual HRESULT SetHeight(RDxPicture& picture, double height) = 0;
  virtual HRESULT SetName(RDxPicture& picture, const std::wstring& name) = 0;
  virtual HRESULT SetTransparent(RDxPicture& picture, bool transparent) = 0;
  virtual HRESULT SetShowsFrame(RDxPicture& picture, bool showsFrame) = 0;
};
