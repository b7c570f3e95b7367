#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "compmodel/derived_part_tree.h"
#include "core/automation.h"
#include "core/serve.h"
#include "idl/components/derived_part_definitions.h"
#include "idl/components/derived_part_definitions_serve.h"
#include "idl/components/derived_parts.h"

class CKxDerivedPartComponents;

// What a derived part takes and how it places it, for a client to edit and then apply. It holds
// its own tree, outside the store, so that undo never touches it; it is current while the
// target's transaction id stays what it was when it was made. `Add` and applying it to a
// component consume it: the tree goes, and every member answers as for no tree.
class CKxDerivedPartDefinition : public KxObject {
 public:
  // `component` is null for a definition of a derived part still to be made.
  CKxDerivedPartDefinition(CKxDerivedPartComponents& owner, std::unique_ptr<KxDerivationNode> node,
                           DerivedPartComponent* component);

  KxDerivationNode* Node() const { return node_.get(); }
  bool IsCurrent() const;
  // S_OK while current; else E_FAIL, saying so when the target's or the source's document is
  // closed.
  HRESULT Current() const;
  // The tree is used up: it goes, and the definition answers as for none.
  void Consume() { node_.reset(); }
  // Makes the coordinate system's matrix the tree's motion; others have nothing to compose.
  virtual HRESULT ComposeTransformation() { return S_OK; }
  // Refuses, naming the property, what a put stored that the derived part could not make as it
  // reads: a code that an inclusion or the derive style does not take, a scale beyond the range
  // of `ScaleFactor`. A mirror flag sets the mirror code and nothing judges it against the
  // matrix.
  HRESULT CheckApplicable() const;

  HRESULT get_Type(LONG* type);
  HRESULT put_DerivedObjectsInclusion(DerivedComponentOptionEnum value);
  HRESULT get_DerivedObjectsInclusion(DerivedComponentOptionEnum* value);
  HRESULT put_IncludeParameters(VARIANT_BOOL include);
  HRESULT get_IncludeParameters(VARIANT_BOOL* include);
  HRESULT put_IncludeBody(VARIANT_BOOL include);
  HRESULT get_IncludeBody(VARIANT_BOOL* include);
  HRESULT put_MergedBodyStyle(VARIANT_BOOL merged);
  HRESULT get_MergedBodyStyle(VARIANT_BOOL* merged);
  HRESULT IncludeAll();
  HRESULT ExcludeAll();
  HRESULT get_DerivedObjectEntities(DerivedPartEntities** result);
  HRESULT get_qBindDefinitionEntities(DerivedPartEntities** result);
  HRESULT get_ParameterEntities(DerivedPartEntities** result);
  HRESULT get_DeriveStyle(DerivedComponentStyleEnum* style);
  HRESULT put_DeriveStyle(DerivedComponentStyleEnum style);
  HRESULT get_BodiesInclusion(DerivedComponentOptionEnum* value);
  HRESULT put_BodiesInclusion(DerivedComponentOptionEnum value);
  HRESULT get_BodyEntities(DerivedPartEntities** result);
  HRESULT get_qBindDefinitionsInclusion(DerivedComponentOptionEnum* value);
  HRESULT put_qBindDefinitionsInclusion(DerivedComponentOptionEnum value);
  HRESULT get_DesignViewRepresentation(BSTR* name);
  HRESULT put_DesignViewRepresentation(BSTR name);
  HRESULT put_AssociativeDesignView(VARIANT_BOOL associative);
  HRESULT get_AssociativeDesignView(VARIANT_BOOL* associative);
  HRESULT get_RMMMode(VARIANT_BOOL* mode);
  HRESULT put_RMMMode(VARIANT_BOOL mode);
  HRESULT get_MaintainColor(VARIANT_BOOL* maintain);
  HRESULT put_MaintainColor(VARIANT_BOOL maintain);
  HRESULT get_LevelOfDetail(BSTR* name);
  HRESULT put_LevelOfDetail(BSTR name);
  HRESULT get_MaintainColor2(VARIANT_BOOL* maintain) { return get_MaintainColor(maintain); }
  HRESULT put_MaintainColor2(VARIANT_BOOL maintain) { return put_MaintainColor(maintain); }
  HRESULT get_SyncSheetMetalStyles(VARIANT_BOOL* sync);
  HRESULT put_SyncSheetMetalStyles(VARIANT_BOOL sync);
  HRESULT get_MaintainSketchFormatting(VARIANT_BOOL* maintain);
  HRESULT put_MaintainSketchFormatting(VARIANT_BOOL maintain);
  HRESULT get_UseOrientedBoundingBox(VARIANT_BOOL* use);
  HRESULT put_UseOrientedBoundingBox(VARIANT_BOOL use);
  HRESULT get_Folder20Entities(DerivedPartEntities** result);

  // Uniform scale.
  HRESULT put_SketchesInclusion(DerivedComponentOptionEnum value);
  HRESULT get_SketchesInclusion(DerivedComponentOptionEnum* value);
  HRESULT put_Folder9Inclusion(DerivedComponentOptionEnum value);
  HRESULT get_Folder9Inclusion(DerivedComponentOptionEnum* value);
  HRESULT put_IncludeqBindDefinitions(VARIANT_BOOL include);
  HRESULT get_IncludeqBindDefinitions(VARIANT_BOOL* include);
  HRESULT SetMirrored();
  HRESULT get_Mirrored(VARIANT_BOOL* mirrored);
  HRESULT put_MirrorPlane(DerivedPartMirrorPlaneEnum plane);
  HRESULT get_MirrorPlane(DerivedPartMirrorPlaneEnum* plane);
  HRESULT put_ScaleFactor(double factor);
  HRESULT get_ScaleFactor(double* factor);
  HRESULT get_SketchEntities(DerivedPartEntities** result);
  HRESULT get_Sketch3DEntities(DerivedPartEntities** result);
  HRESULT get_Folder9Entities(DerivedPartEntities** result);
  HRESULT get_Sketches3DInclusion(DerivedComponentOptionEnum* value);
  HRESULT put_Sketches3DInclusion(DerivedComponentOptionEnum value);
  HRESULT get_SketchBlockDefinitionsInclusion(DerivedComponentOptionEnum* value);
  HRESULT put_SketchBlockDefinitionsInclusion(DerivedComponentOptionEnum value);
  HRESULT get_SketchBlockDefinitionEntities(DerivedPartEntities** result);
  HRESULT get_SketchBlockEntities(DerivedPartEntities** result);

  // Matrix.
  HRESULT SetTransformMatrix(Matrix* matrix, VARIANT_BOOL mirror);
  HRESULT GetTransformMatrix(Matrix** matrix, VARIANT_BOOL* mirror);

 protected:
  ~CKxDerivedPartDefinition() override;

  // S_OK with a current tree; E_NOINTERFACE without one, E_FAIL once stale.
  HRESULT Live() const;
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;

 private:
  enum class Entities { kFolder, kBlocks };
  // The properties that include or exclude a folder by a code.
  enum class Inclusion {
    kDerivedObjects,
    kBodies,
    kqBindDefinitions,
    kSketches,
    kFolder9,
    kSketches3d,
    kSketchBlockDefinitions,
  };
  static constexpr std::size_t kInclusions = 7;

  // A folder's state, read as an inclusion, and set: 1 for `included`, else 2 (or the mapped
  // state where every code is taken).
  // The folders of block definitions and 3D sketches answer whatever the stamp.
  enum class Stamp { kTested, kUntested };
  HRESULT GetInclusion(int folder, DerivedComponentOptionEnum* value,
                       Stamp stamp = Stamp::kTested) const;
  HRESULT SetFolderState(int folder, int state, Stamp stamp = Stamp::kTested);
  // Sets the folder's state as its Part maps the code, and notes a code that it does not take.
  HRESULT PutInclusion(Inclusion inclusion, LONG value);
  // S_OK with a tree, current when the stamp is tested.
  HRESULT Usable(Stamp stamp) const;
  HRESULT GetFolderFlag(int folder, VARIANT_BOOL* include) const;
  HRESULT GetOption(bool KxDerivedPartTree::*option, VARIANT_BOOL* value) const;
  HRESULT SetOption(bool KxDerivedPartTree::*option, VARIANT_BOOL value);
  HRESULT MakeEntities(int folder, Entities kind, DerivedPartEntities** result);
  // Gives the tree one of the source's design views, the empty name for the master.
  HRESULT SetDesignViewName(const std::wstring& view);

  std::unique_ptr<KxDerivationNode> node_;
  CComPtr<DerivedPartComponent> component_;
  std::uint64_t stamp_ = 0;
  LONG explicitStyle_ = kDeriveAsMultipleBodies;
  bool explicitStyleSet_ = false;
  // The inclusions last put a code that their folders do not take, which Add refuses.
  std::array<bool, kInclusions> untakenCodes_ = {};
};

// One of the three classes of definition, by the interface that it answers.
template <class Interface, LONG kType>
class CKxDerivedPartDefinitionOf
    : public KxServe<Interface, CKxDerivedPartDefinition,
                     KxAutomation<CKxDerivedPartDefinition, Interface>> {
  using Served = KxServe<Interface, CKxDerivedPartDefinition,
                         KxAutomation<CKxDerivedPartDefinition, Interface>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kType; }
};

using CKxDerivedPartUniformScaleDef =
    CKxDerivedPartDefinitionOf<DerivedPartUniformScaleDef, kDerivedPartUniformScaleDefObject>;
using CKxDerivedPartTransformDef =
    CKxDerivedPartDefinitionOf<DerivedPartTransformDef, kDerivedPartTransformDefObject>;

// Placed by a coordinate system and a scale along each of its axes, composed into the tree's
// matrix when it is applied.
class CKxDerivedPartCoordinateSystemDef final
    : public CKxDerivedPartDefinitionOf<DerivedPartCoordinateSystemDef,
                                        kDerivedPartCoordinateSystemDefObject> {
 public:
  using CKxDerivedPartDefinitionOf::CKxDerivedPartDefinitionOf;

  HRESULT ComposeTransformation() override;

  HRESULT GetScaleFactors(double* x, double* y, double* z) override;
  HRESULT SetScaleFactors(double x, double y, double z) override;
  HRESULT GetCoordinateSystem(Point** origin, Vector** xAxis, Vector** yAxis,
                              Vector** zAxis) override;
  HRESULT SetCoordinateSystem(Point* origin, Vector* xAxis, Vector* yAxis) override;
};

// The definition of the class that the tree's motion calls for: E_OUTOFMEMORY for an explicit
// matrix that is not general with a mirror code above 3.
HRESULT KxMakeDerivedPartDefinition(CKxDerivedPartComponents& owner,
                                    std::unique_ptr<KxDerivationNode> node,
                                    DerivedPartComponent* component,
                                    DerivedPartDefinition** result);

// The tree of a definition that is to be applied, its motion composed, and the style to apply it
// with: the failure of its `Type`, or E_FAIL for another class of object or for no tree.
HRESULT KxPrepareDerivedPartDefinition(DerivedPartDefinition* definition, KxDerivationNode*& node,
                                       DerivedComponentStyleEnum& style);
