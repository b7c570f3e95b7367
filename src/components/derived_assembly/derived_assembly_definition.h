#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "compmodel/derived_assembly_tree.h"
#include "compmodel/design_view_util.h"
#include "core/automation.h"
#include "core/serve.h"
#include "idl/components/derived_assemblies.h"
#include "idl/components/derived_assemblies_serve.h"

// What a derived assembly or shrinkwrap takes from its source assembly and how, for a client to
// edit and then apply. It holds a tree of its own, outside the store, so that undo never touches
// it; it is current while the target's transaction id stays what it was when it was made. The
// tree may be shared by copies, with one consumed mark: once any is applied, all answer as for no
// tree.
class CKxDerivedAssemblyDefinitionBase : public KxObject {
 public:
  struct Held {
    std::unique_ptr<KxAssemblyDerivationNode> node;
  };

  CKxDerivedAssemblyDefinitionBase(KxOwner owner, std::shared_ptr<Held> held);

  KxAssemblyDerivationNode* Node() const { return held_ ? held_->node.get() : nullptr; }
  const std::shared_ptr<Held>& Shared() const { return held_; }
  bool IsCurrent() const;
  // The tree is used up, for this definition and every copy of it.
  void Consume() { held_->node.reset(); }
  void Renew();
  // The style to apply the tree with: chosen, or read from the derived assembly.
  HRESULT GetStyle(LONG& style) const;

  HRESULT get_DVRepresentation(BSTR* name);
  virtual HRESULT put_DVRepresentation(BSTR name);
  HRESULT get_PRRepresentation(BSTR* name);
  HRESULT put_PRRepresentation(BSTR name);
  HRESULT get_DeriveStyle(LONG* style);
  HRESULT put_DeriveStyle(LONG style);
  virtual HRESULT get_DVAssociative(VARIANT_BOOL* associative);
  virtual HRESULT put_DVAssociative(VARIANT_BOOL associative);
  HRESULT get_LODRepresentation(BSTR* name);
  HRESULT put_LODRepresentation(BSTR name);
  HRESULT get_LODRepresentation2(BSTR* name) { return get_LODRepresentation(name); }
  HRESULT put_LODRepresentation2(BSTR name) { return put_LODRepresentation(name); }

  // Options that both kinds of definition have. Without a tree a setter answers E_NOINTERFACE, a
  // getter as the kind says.
  HRESULT get_CopyBodyOnJoinFail(VARIANT_BOOL* copy);
  HRESULT put_CopyBodyOnJoinFail(VARIANT_BOOL copy);
  HRESULT get_RemoveInternalVoids(VARIANT_BOOL* remove);
  HRESULT put_RemoveInternalVoids(VARIANT_BOOL remove);
  HRESULT get_MaintainColor(VARIANT_BOOL* maintain);
  HRESULT put_MaintainColor(VARIANT_BOOL maintain);
  HRESULT get_MaintainColor2(VARIANT_BOOL* maintain) { return get_MaintainColor(maintain); }
  HRESULT put_MaintainColor2(VARIANT_BOOL maintain) { return put_MaintainColor(maintain); }

  // The master name of the source's design views, positional representations and levels of
  // detail, which a tree keeps as the empty name.
  static constexpr const wchar_t* kMaster = kMasterRepresentationName;

 protected:
  ~CKxDerivedAssemblyDefinitionBase() override;

  // What the getter of a shared option answers without a tree.
  virtual HRESULT GetterWithoutTree() const = 0;

  // The tree while it is current: `absent` without one, E_FAIL once stale.
  HRESULT Live(KxDerivedAssemblyTree*& tree, HRESULT absent) const;
  // The shared setter of the design view: one of the source's views, applied to the tree.
  HRESULT SetDesignView(BSTR name);
  // Shows a view of the source in the tree, as the target's feature creator does it: E_FAIL
  // without the target or the creator.
  HRESULT ApplyDesignView(const std::wstring& view);
  // Turns following the design view on or off: only a named view other than the master one can
  // be followed. `absent` without a tree.
  HRESULT SetAssociativeDesignView(VARIANT_BOOL associative, HRESULT absent);
  // A flag of the tree, read and written.
  HRESULT GetFlag(bool KxDerivedAssemblyTree::*flag, VARIANT_BOOL* value, HRESULT absent) const;
  HRESULT SetFlag(bool KxDerivedAssemblyTree::*flag, VARIANT_BOOL value, HRESULT absent);

 private:
  std::shared_ptr<Held> held_;
  std::uint64_t stamp_ = 0;
  LONG style_ = 0x13B02;
  bool styleChosen_ = false;
};

class CKxDerivedAssemblyDefinitionCore : public CKxDerivedAssemblyDefinitionBase {
 public:
  // `component` is null for a definition of a derived assembly still to be made.
  CKxDerivedAssemblyDefinitionCore(KxOwner owner, std::shared_ptr<Held> held,
                                   DerivedAssemblyComponent* component);

  HRESULT get_Type(LONG* type);
  HRESULT get_Occurrences(DerivedAssemblyOccurrences** result);
  HRESULT put_BodyInclusion(LONG inclusion);
  HRESULT get_BodyInclusion(LONG* inclusion);
  HRESULT get_ScaleFactor(double* factor);
  HRESULT put_ScaleFactor(double factor);
  HRESULT get_MirrorPlane(LONG* plane);
  HRESULT put_MirrorPlane(LONG plane);
  HRESULT put_RMMFlag(VARIANT_BOOL flag);
  HRESULT get_RMMFlag(VARIANT_BOOL* flag);
  HRESULT put_UnmergedFaces(VARIANT_BOOL unmerged);
  HRESULT get_UnmergedFaces(VARIANT_BOOL* unmerged);
  HRESULT GetHolePatchingOptions(LONG* option, double* minimum, double* maximum,
                                 LONGLONG* reserved);
  HRESULT GetRemovePartsBySize(VARIANT_BOOL* remove, LONG* percentage);
  HRESULT GetRemoveByVisibility(LONG* option, LONG* percentage, VARIANT_BOOL* ignoreSurfaces);
  HRESULT SetHolePatchingOptions(LONG option, double minimum, double maximum);
  HRESULT SetRemovePartsBySize(VARIANT_BOOL remove, LONG percentage);
  HRESULT SetRemoveByVisibility(LONG option, LONG percentage, VARIANT_BOOL ignoreSurfaces);
  HRESULT get_qBindDefinitionsInclusion(LONG* inclusion);
  HRESULT put_qBindDefinitionsInclusion(LONG inclusion);
  HRESULT get_ParametersInclusion(LONG* inclusion);
  HRESULT put_ParametersInclusion(LONG inclusion);
  HRESULT get_SketchesInclusion(LONG* inclusion);
  HRESULT put_SketchesInclusion(LONG inclusion);
  HRESULT get_Folder9Inclusion(LONG* inclusion);
  HRESULT put_Folder9Inclusion(LONG inclusion);
  HRESULT IncludeAllSketches();
  HRESULT IncludeAllFolder9();
  HRESULT IncludeAllParameters();
  HRESULT put_MaintainSketchFormatting(VARIANT_BOOL maintain);
  HRESULT get_MaintainSketchFormatting(VARIANT_BOOL* maintain);
  HRESULT put_UseOrientedBoundingBox(VARIANT_BOOL use);
  HRESULT get_UseOrientedBoundingBox(VARIANT_BOOL* use);

  LONG TypeCode() const override { return kDerivedAssemblyDefinitionObject; }

 protected:
  HRESULT GetterWithoutTree() const override { return E_NOINTERFACE; }

 private:
  HRESULT GetFolderInclusion(int type, LONG* inclusion);
  HRESULT SetFolderInclusion(int type, LONG inclusion);
  HRESULT IncludeAllOf(int type);

  CComPtr<DerivedAssemblyComponent> component_;
};

class CKxDerivedAssemblyDefinition final
    : public KxServe<DerivedAssemblyDefinition, CKxDerivedAssemblyDefinitionCore,
                     KxAutomation<CKxDerivedAssemblyDefinitionCore, DerivedAssemblyDefinition>> {
  using Served = KxServe<DerivedAssemblyDefinition, CKxDerivedAssemblyDefinitionCore,
                         KxAutomation<CKxDerivedAssemblyDefinitionCore, DerivedAssemblyDefinition>>;

 public:
  using Served::Served;

 protected:
  // A consumed definition answers no interface.
  HRESULT InternalQueryInterface(REFIID iid, void** result) override {
    KX_REQUIRE(result, E_INVALIDARG);
    *result = nullptr;
    KX_REQUIRE(Node() || iid == IidOf<IUnknown>(), E_NOINTERFACE);
    return Served::InternalQueryInterface(iid, result);
  }
};

// The tree of a derived-assembly definition that is to be applied, and the style to apply it
// with: E_FAIL for another class of object or for one without a tree.
HRESULT KxPrepareDerivedAssemblyDefinition(DerivedAssemblyDefinition* definition,
                                           CKxDerivedAssemblyDefinitionBase*& prepared,
                                           LONG& style);
