#pragma once

#include <string>
#include <vector>

#include "compmodel/point_clouds.h"
#include "objstore/field.h"
#include "paramcore/constraint.h"

class RDxMeshBody;
class RDxMeshFeature;

// A drawing that is laid under a model.
class KX_HOST_API RDxDwgUnderlayGenerator : public RDxConstraint {
  RSE_OBJECT(RDxDwgUnderlayGenerator, RDxConstraint);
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
