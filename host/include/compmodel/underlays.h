#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "compmodel/point_clouds.h"
#include "geomlib/matrix.h"
#include "geomlib/point.h"
#include "objstore/field.h"
#include "objstore/ref.h"
#include "paramcore/constraint.h"

class RDxGeometry3;
class RDxPlane;
class RDxPoint3;
class RDxReal;
class RDxMeshBody;
class RDxMeshFeature;

// A drawing that is laid under a model: the seeded drawing it shows, where it is placed, its
// crop, flags and the visibility of its layers. Its placement planes, axes and origin depend on it.
class KX_HOST_API RDxDwgUnderlayGenerator : public RDxConstraint {
  RSE_OBJECT(RDxDwgUnderlayGenerator, RDxConstraint);

  static constexpr LONG kTypeCode = 0x5025300;
  // The flag of a body action that makes new solids.
  static constexpr std::uint32_t kBodyActionFlag = 0x10000000;

  LONG GetTypeCode() const override { return kTypeCode; }

  const std::wstring& GetDwgFile() const { return *file_; }
  void SetDwgFile(std::wstring file) { file_.Set(std::move(file)); }

  // From the drawing's space to the model's.
  const ZmGeMatrix3d& GetTransform() const { return *transform_; }
  void SetTransform(const ZmGeMatrix3d& transform) { transform_.Set(transform); }

  // The drawing's layer styles as they were when it was placed, each with its visibility.
  const std::vector<std::pair<std::wstring, bool>>& GetLayers() const { return *layers_; }
  void SetLayers(std::vector<std::pair<std::wstring, bool>> layers) {
    layers_.Set(std::move(layers));
  }

  bool IsBreakLink() const { return *breakLink_; }
  void SetBreakLink(bool broken) { breakLink_.Set(broken); }
  bool IsSuppressLink() const { return *suppressLink_; }
  void SetSuppressLink(bool suppressed) { suppressLink_.Set(suppressed); }
  bool IsGrounded() const { return *grounded_; }
  void SetGrounded(bool grounded) { grounded_.Set(grounded); }
  LONG GetUnderlayFlag() const { return *underlay_; }
  void SetUnderlayFlag(LONG flag) { underlay_.Set(flag); }
  bool IsOutOfDate() const { return *outOfDate_; }
  void SetOutOfDate(bool outOfDate) { outOfDate_.Set(outOfDate); }

  // The crop is a rectangle of the drawing's XY plane, kept by its corners in model space.
  bool IsCropped() const { return *cropped_; }
  const ZmGePoint3d& GetCropCorner(bool first) const { return first ? *cropFirst_ : *cropSecond_; }
  void SetCrop(const ZmGePoint3d& first, const ZmGePoint3d& second) {
    cropped_.Set(true);
    cropFirst_.Set(first);
    cropSecond_.Set(second);
  }
  void ClearCrop() { cropped_.Set(false); }

  // The work geometry of the placement, which depends on it: the XY, XZ and YZ planes, the X, Y
  // and Z axes and the origin point, in that order; empty before it is made.
  std::vector<RDxGeometry3*> GetPlacementGeometry() const;

  // What a client placed the drawing on, each null where it gave none: its XY plane lies on the
  // base plane, its origin at the origin point, and it is turned by the rotation parameter about
  // the plane's normal. Where there is a base plane the transformation follows these.
  RDxPlane* GetBasePlane() const;
  RDxPoint3* GetOriginPoint() const;
  RDxReal* GetRotationParameter() const;
  // In radians; 0 without a rotation parameter.
  double GetRotation() const;
  void SetPlacementInputs(RDxPlane* basePlane, RDxPoint3* originPoint, RDxReal* rotation);
  // The point, arc or elliptical arc of the drawing, by its path of names, whose point a placement
  // on a base plane puts at the origin; empty for none.
  const std::vector<std::wstring>& GetLocatePath() const { return *locatePath_; }
  void SetLocatePath(std::vector<std::wstring> path) {
    locatePath_.Set(std::move(path));
    Touch();
  }

 protected:
  HRESULT Compute() override;
  // The placement keeps its last transformation when what it stood on is deleted.
  RDxLossResponse OnInputDeleted(const RDxNode&) const override {
    return RDxLossResponse::kCarryOn;
  }

 private:
  RSeField<std::wstring> file_{this};
  RSeField<ZmGeMatrix3d> transform_{this};
  RSeField<std::vector<std::pair<std::wstring, bool>>> layers_{this};
  RSeField<bool> breakLink_{this};
  RSeField<bool> suppressLink_{this};
  RSeField<bool> grounded_{this};
  RSeField<LONG> underlay_{this, 1};
  RSeField<bool> outOfDate_{this};
  RSeField<bool> cropped_{this};
  RSeField<ZmGePoint3d> cropFirst_{this};
  RSeField<ZmGePoint3d> cropSecond_{this};
  RSeField<RSeRef<RDxPlane>> basePlane_{this};
  RSeField<RSeRef<RDxPoint3>> originPoint_{this};
  RSeField<RSeRef<RDxReal>> rotation_{this};
  RSeField<std::vector<std::wstring>> locatePath_{this};
};

// A mesh that was brought into a part. Its bodies depend on it; whether it is shown is the
// node's scene visibility.
class KX_HOST_API RDxMeshFeature : public RDxConstraint {
  RSE_OBJECT(RDxMeshFeature, RDxConstraint);

  static constexpr LONG kTypeCode = 0x5028A00;

  LONG GetTypeCode() const override { return kTypeCode; }

  // The folder that the browser shows it under, first; empty when it stands in none.
  RDxNodes GetFolders() const;

  // In the order in which they were made.
  std::vector<RDxMeshBody*> GetMeshBodies() const;

  // The file or document that the mesh came from.
  const std::wstring& GetSource() const { return *source_; }
  void SetSource(std::wstring source) { source_.Set(std::move(source)); }

  // Whether the mesh was turned into a part of its own, or into a feature of this one.
  bool IsConvertedAsPart() const { return *asPart_; }
  bool IsConvertedAsFeature() const { return *asFeature_; }
  void SetConversion(bool asPart, bool asFeature) {
    asPart_.Set(asPart);
    asFeature_.Set(asFeature);
  }

  // The name of the appearance given to the mesh of its own, and where it takes it from.
  const std::wstring& GetAppearance() const { return *appearance_; }
  LONG GetAppearanceSource() const { return *appearanceSource_; }
  void SetAppearance(LONG source, std::wstring appearance) {
    appearanceSource_.Set(source);
    appearance_.Set(std::move(appearance));
  }

 private:
  RSeField<std::wstring> source_{this};
  RSeField<bool> asPart_{this};
  RSeField<bool> asFeature_{this};
  RSeField<std::wstring> appearance_{this};
  RSeField<LONG> appearanceSource_{this};
};

// The meshes that came from one file, which the browser shows under it.
class KX_HOST_API RDxMeshFolder : public RDxConstraint {
  RSE_OBJECT(RDxMeshFolder, RDxConstraint);

  static constexpr LONG kTypeCode = 0x5028B00;

  LONG GetTypeCode() const override { return kTypeCode; }

  // Whether the container's creator made the folder.
  bool GetContainerFlag() const { return *containerFlag_; }
  void SetContainerFlag(bool flag) { containerFlag_.Set(flag); }

 private:
  RSeField<bool> containerFlag_{this};
};
