#pragma once

#include <string_view>
#include <vector>

#include "annotations/core/anchor_points.h"
#include "annotations/core/definitions/symbol_definition_bases.h"
#include "annotations/symbols/surface_texture_values.h"
#include "core/automation.h"
#include "core/serve.h"
#include "idl/annotations/surface_texture.h"
#include "idl/annotations/surface_texture_serve.h"
#include "objpaths/pathed_object.h"

class CKxModelSurfaceTextureSymbol;
class CKxTransientModelSurfaceTextureSymbolDefinition;
class DUx3daSurfTxtConstraint;
struct FaceCollection;

// What a made surface-texture symbol's definition answers besides the symbol layer: its values,
// read from the symbol on every call and written to it at once.
class CKxModelSurfaceTextureSymbolDefinitionBase : public CKxModelSymbolDefinitionBase,
                                                   public KxSurfaceTextureValues {
 public:
  explicit CKxModelSurfaceTextureSymbolDefinitionBase(CKxModelSurfaceTextureSymbol& symbol);

  HRESULT get_ParentAnnotation(ModelSurfaceTextureSymbol** result);
  // A made symbol's leader is edited through its nodes.
  HRESULT AddLeader(ObjectCollection* points);
  HRESULT get_Faces(FaceCollection** result);
  HRESULT put_Faces(ObjectCollection* faces);
  HRESULT Copy(ModelSurfaceTextureSymbolDefinition** result);

  // AddLeader for a member that names the points `argument`.
  HRESULT AddLeaderOf(ObjectCollection* points, std::wstring_view argument);
  HRESULT CopyTo(CKxTransientModelSurfaceTextureSymbolDefinition& target);
  DUx3DSymbol* GetInternalSymbol() override;
  // The symbol's values as they stand, its faces among them.
  HRESULT GetSymbol(DUx3daSurfTxtConstraint*& symbol);

 protected:
  HRESULT ReadValues(DUxSurfTXTState& values) override;
  HRESULT WriteValues(DUxSurfTXTState& values, bool cleanUp) override;
  HRESULT CleanUp(DUxSurfTXTState& values) override;
  HRESULT GetStyle(DUxSurfaceTextureStyleWrapper& style) override;
  // A symbol that has no leader, since it was made without one, stands at its own origin.
  bool PositionIsOrigin() override;
};

class CKxModelSurfaceTextureSymbolDefinition final
    : public KxServe<ModelSurfaceTextureSymbolDefinition,
                     CKxModelSurfaceTextureSymbolDefinitionBase,
                     KxAutomation<CKxModelSurfaceTextureSymbolDefinitionBase,
                                  ModelSurfaceTextureSymbolDefinition>> {
  using Served =
      KxServe<ModelSurfaceTextureSymbolDefinition, CKxModelSurfaceTextureSymbolDefinitionBase,
              KxAutomation<CKxModelSurfaceTextureSymbolDefinitionBase,
                           ModelSurfaceTextureSymbolDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelSurfaceTextureSymbolDefinitionObject; }
};

// What a surface-texture symbol that a client describes before it is made answers besides the
// symbol layer: its own record of the values and faces, under the document's active standard.
class CKxTransientModelSurfaceTextureSymbolDefinitionBase
    : public CKxTransientModelSymbolDefinitionBase,
      public KxSurfaceTextureValues {
 public:
  using CKxTransientModelSymbolDefinitionBase::CKxTransientModelSymbolDefinitionBase;

  HRESULT get_ParentAnnotation(ModelSurfaceTextureSymbol** result);
  HRESULT AddLeader(ObjectCollection* points);
  HRESULT get_Faces(FaceCollection** result);
  HRESULT put_Faces(ObjectCollection* faces);
  HRESULT Copy(ModelSurfaceTextureSymbolDefinition** result);

  // AddLeader for a member that names the points `argument`.
  HRESULT AddLeaderOf(ObjectCollection* points, std::wstring_view argument);
  HRESULT CopyTo(CKxTransientModelSurfaceTextureSymbolDefinition& target);

  const DUxSurfTXTState& Values() const { return values_; }
  void SetValues(DUxSurfTXTState values) { values_ = std::move(values); }
  const std::vector<FBxPathedObject>& Faces() const { return faces_; }
  void SetFaces(std::vector<FBxPathedObject> faces) { faces_ = std::move(faces); }

 protected:
  HRESULT ReadValues(DUxSurfTXTState& values) override;
  HRESULT WriteValues(DUxSurfTXTState& values, bool cleanUp) override;
  void KeepRefused(const DUxSurfTXTState& values) override { values_ = values; }
  HRESULT GetStyle(DUxSurfaceTextureStyleWrapper& style) override;
  LONG LeaderKind() const override { return Kx3daUtil::kSurfaceTextureKind; }
  const char* GetStyleKindName() const override { return "SurfaceTexture"; }
  DUxLeaderStyle* GetLeaderStyle() override;

 private:
  DUxSurfTXTState values_;
  std::vector<FBxPathedObject> faces_;
};

class CKxTransientModelSurfaceTextureSymbolDefinition final
    : public KxServe<ModelSurfaceTextureSymbolDefinition,
                     CKxTransientModelSurfaceTextureSymbolDefinitionBase,
                     KxAutomation<CKxTransientModelSurfaceTextureSymbolDefinitionBase,
                                  ModelSurfaceTextureSymbolDefinition>> {
  using Served = KxServe<ModelSurfaceTextureSymbolDefinition,
                         CKxTransientModelSurfaceTextureSymbolDefinitionBase,
                         KxAutomation<CKxTransientModelSurfaceTextureSymbolDefinitionBase,
                                      ModelSurfaceTextureSymbolDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelSurfaceTextureSymbolDefinitionObject; }
};
