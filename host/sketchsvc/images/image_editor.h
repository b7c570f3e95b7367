/*
 * Declares the picture operations. The editor has no fields, so each call works only from its
 * arguments and nothing carries over to the next. The pictures it hands out are plain pointers to
 * the nodes themselves, not copies.
 */
#pragma once

#include "sketchsvc/image_operations.h"

// Pictures.
class KxSketchImageEditor final : public IKxSketchImageOperations {
 public:
  HRESULT AddPicture(RDxPlanarSketch& sketch, const std::wstring& fileName,
                     const ZmGePoint2d& position, bool link, RDxPicture*& picture) override;
  std::vector<RDxPicture*> GetPictures(const RDxPlanarSketch& sketch) override;
  HRESULT Apply(RDxPicture& picture, KxImageOperation operation) override;
  HRESULT MovePicture(RDxPicture& picture, const ZmGePoint2d& origin) override;
  HRESULT SetWidth(RDxPicture& picture, double width) override;
  HRESULT SetHeight(RDxPicture& picture, double height) override;
  HRESULT SetName(RDxPicture& picture, const std::wstring& name) override;
  HRESULT SetTransparent(RDxPicture& picture, bool transparent) override;
  HRESULT SetShowsFrame(RDxPicture& picture, bool showsFrame) override;
};
