#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "compmodel/derived_assembly_tree.h"
#include "compmodel/derived_part_tree.h"
#include "dsgmodel/component.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/patterns/reference.h"
#include "modelquery/mass_properties.h"
#include "partmodel/derived_parameters.h"

struct KxArrangement;

// What another document brings into a part, each depending on what is to its left:
//
//   feature <- derived part
//   occurrence feature <- data collector <- derived assembly
//   copier <- copied work feature

// The link of a derived part or assembly to the component that it takes from. A link that is
// broken, disabled, suppressed or whose derived flag is 1 is not live.
class KX_HOST_API RDxDerivedCollector {
 public:
  RDxDerivedCollector(const RDxDerivedCollector&) = delete;
  RDxDerivedCollector& operator=(const RDxDerivedCollector&) = delete;

  // Also once the source is closed or deleted.
  bool IsLinkBroken() const { return *broken_ || source_->IsDeleted(); }
  bool IsLinkSuppressed() const { return *suppressed_; }
  bool IsLinkDisabled() const { return *disabled_; }
  // Whether the source changed in a way that the derived component does not follow yet.
  virtual bool IsOutOfDate() const { return *outOfDate_; }
  // Whether something that it follows now could not be computed in the source.
  virtual bool TakesUnwell() const { return false; }
  // Whether the component's creator made it.
  bool GetCreatorFlag() const { return *creatorFlag_; }
  // The name of the document that it takes from, kept when the link breaks.
  const std::wstring& GetSourcePath() const { return *sourcePath_; }
  LONG GetDerivedFlag() const { return *derivedFlag_; }
  // Whether the source is still to be read, so nothing of it is known yet.
  bool IsFuture() const { return *future_; }
  // Null until a source is linked, and while it is deleted or closed.
  RDxComponent* GetCompDef() const { return source_->get(); }
  // The source's document is closed: the source is gone for good.
  bool IsSourceClosed() const { return source_->IsClosed(); }
  bool IsLinkLive() const {
    return !IsLinkBroken() && !IsLinkDisabled() && !IsLinkSuppressed() && GetDerivedFlag() != 1;
  }

  void SetLinkBroken(bool broken) { broken_.Set(broken); }
  void SetLinkSuppressed(bool suppressed) { suppressed_.Set(suppressed); }
  void SetLinkDisabled(bool disabled) { disabled_.Set(disabled); }
  void SetOutOfDate(bool outOfDate) { outOfDate_.Set(outOfDate); }
  void SetCreatorFlag(bool flag) { creatorFlag_.Set(flag); }
  void SetSourcePath(std::wstring path) { sourcePath_.Set(std::move(path)); }
  void SetDerivedFlag(LONG flag) { derivedFlag_.Set(flag); }
  void SetFuture(bool future) { future_.Set(future); }
  void SetCompDef(RDxComponent* source) { source_.Set(source); }

 protected:
  explicit RDxDerivedCollector(RSeIDed* owner)
      : broken_(owner),
        suppressed_(owner),
        disabled_(owner),
        outOfDate_(owner),
        creatorFlag_(owner),
        derivedFlag_(owner),
        future_(owner),
        source_(owner),
        sourcePath_(owner) {}
  ~RDxDerivedCollector() = default;

 private:
  RSeField<bool> broken_;
  RSeField<bool> suppressed_;
  RSeField<bool> disabled_;
  RSeField<bool> outOfDate_;
  RSeField<bool> creatorFlag_;
  RSeField<LONG> derivedFlag_;
  RSeField<bool> future_;
  RSeField<RSeRef<RDxComponent>> source_;
  RSeField<std::wstring> sourcePath_;
};

// Stands in for the definitions of work features that are copied from another document.
class KX_HOST_API RDxDerivedGeometryCopier : public RDxConstraint {
  RSE_OBJECT(RDxDerivedGeometryCopier, RDxConstraint);

  // Null for a node that is no copy of its, and once the source is deleted or closed.
  RDxGeometry3* GetSourceOf(const RDxNode& copy) const;
  void SetSourceOf(RDxGeometry3& copy, RDxGeometry3& source);

 private:
  RSeMap<RDxNodeId, RSeRef<RDxGeometry3>> sources_{this};
};

// The copier of a derived part.
class KX_HOST_API RDxDerivedPartCopier : public RDxDerivedGeometryCopier {
  RSE_OBJECT(RDxDerivedPartCopier, RDxDerivedGeometryCopier);
};

// The copier of a derived assembly.
class KX_HOST_API RDxDerivedAssemblyCopier : public RDxDerivedGeometryCopier {
  RSE_OBJECT(RDxDerivedAssemblyCopier, RDxDerivedGeometryCopier);
};

// A part whose bodies and geometry are taken into another. It keeps a copy of the tree that made
// it: its bodies are the included bodies of the source, read where they are and moved by the
// tree's motion, so they follow the source at once. While its link is suppressed or broken it
// measures the shapes that the source had then. Each body comes through a reference feature of
// its own, whose suppression leaves that body out; it is suppressed itself only with all of them.
class KX_HOST_API RDxDerivedPart final : public RDxNode, public RDxDerivedCollector {
  RSE_OBJECT(RDxDerivedPart, RDxNode);

 public:
  using Shapes = std::vector<std::shared_ptr<const MIxShape>>;

  // The shape of one included body of the source, with the reference feature that brings it: none
  // for a body that the source no longer has.
  struct Included {
    std::optional<RDxNodeId> feature;
    std::shared_ptr<const MIxShape> shape;
  };

  RDxDerivedPart() : RDxDerivedCollector(this) {}

  LONG GetTypeCode() const override;

  const KxDerivedPartTree& GetTree() const { return *tree_; }
  void SetTree(KxDerivedPartTree tree) { tree_.Set(std::move(tree)); }

  // The shapes of the included source bodies, as the source has them now, or as they were frozen;
  // a null entry for one whose shape is not known. A body whose feature is suppressed is not
  // included.
  Shapes GetIncludedShapes() const;
  bool IsFrozen() const { return *frozen_; }
  // Keeps a copy of the shapes of every body that the tree includes, whether its feature is
  // suppressed or not, or lets them follow the source again.
  void Freeze(bool frozen);

  // The source object of what it brought (a reference sketch, its geometry, a block); null for
  // what it did not bring, and once the source is gone.
  RDxNode* GetSourceOf(const RDxNode& brought) const {
    return sources_.ValueOr(brought.GetNodeId());
  }
  void SetSourceOf(RDxNode& brought, RDxNode& source) {
    sources_.Set(brought.GetNodeId(), &source);
  }
  // What it brought that is still there, each with its source: null once that is gone.
  std::vector<std::pair<RDxNode*, RDxNode*>> GetBrought() const;
  void ForgetBrought(const RDxNode& brought) { sources_.Erase(brought.GetNodeId()); }

  // What brings the source's parameters, as copies that depend on it; null when it brings none.
  RDxDerivedCopier* GetDerivedPartCopier() const { return copier_->get(); }
  void SetDerivedPartCopier(RDxDerivedCopier* copier) { copier_.Set(copier); }

  // Also while what it brought is behind its source: taken back by undo, or unable to follow.
  bool IsOutOfDate() const override;
  // While its link is live: an included body is sick or comatose in the source, or the source
  // has bodies that it derives itself, which no tree of it can bring.
  bool TakesUnwell() const override;
  // Names the state of what it brought: it changes with each tree that it applies and each follow
  // that changes a copy, and comes back with them by undo and redo.
  std::uint64_t GetBroughtStamp() const { return *broughtStamp_; }
  void SetBroughtStamp(std::uint64_t stamp) { broughtStamp_.Set(stamp); }

  // What it adds to the mass of its part at the density (see `RDxKxUtil::GetDerivedPartMass`),
  // worked out again only once it, one of its inputs or its source's document changed.
  MIxMassPropState GetMass(double density) const;

 protected:
  bool SuppressedByAnyInput() const override { return false; }

 private:
  // What a mass was worked out from: the derived part and its inputs by their stamps, its
  // database's playbacks, which stamp nothing, and the revision of its source's database.
  struct MassInputs {
    std::uint64_t stamp = 0;
    std::uint64_t playbacks = 0;
    RDxNodes inputs;
    const RSeDatabase* source = nullptr;
    std::uint64_t sourceRevision = 0;
    double density = 0;

    bool operator==(const MassInputs&) const = default;
  };
  struct MassMemo {
    MassInputs inputs;
    MIxMassPropState mass;
  };

  MassInputs ReadMassInputs(double density) const;

  // What each body that the tree includes brings, as the source has it now.
  std::vector<Included> ReadIncluded() const;
  // The source's body for each that the tree includes, null for one that it no longer has.
  std::vector<const RDxBody*> IncludedSourceBodies() const;

  RSeField<KxDerivedPartTree> tree_{this};
  RSeField<bool> frozen_{this};
  RSeField<std::vector<Included>> frozenShapes_{this};
  RSeField<RSeRef<RDxDerivedCopier>> copier_{this};
  RSeMap<RDxNodeId, RSeRef<RDxNode>> sources_{this};
  RSeField<std::uint64_t> broughtStamp_{this};
  // No part of the model: undo leaves it, and it says itself whether it still holds.
  mutable std::shared_ptr<const MassMemo> mass_;
};

// An assembly whose components are taken into a part, or simplified into one as a shrinkwrap. It
// keeps a copy of the tree that made it: its bodies are those of the included occurrences, each
// moved by its placement and then by the tree's motion, read where they are. Each occurrence comes
// through a collector of its own, whose suppression leaves that occurrence out; it is suppressed
// itself only with all of them.
class KX_HOST_API RDxDerivedAssembly final : public RDxConstraint, public RDxDerivedCollector {
  RSE_OBJECT(RDxDerivedAssembly, RDxConstraint);

 public:
  // The bodies of one occurrence in the source's space.
  struct Placed {
    RDxPassiveOccPath path;
    RDxDerivedPart::Shapes shapes;
  };

  RDxDerivedAssembly() : RDxDerivedCollector(this) {}

  LONG GetTypeCode() const override;

  bool IsShrinkwrap() const { return tree_->shrinkwrap; }
  const KxDerivedAssemblyTree& GetTree() const { return *tree_; }
  void SetTree(KxDerivedAssemblyTree tree) { tree_.Set(std::move(tree)); }
  // The occurrences that it takes from an open source assembly as its definition lists them: the
  // tree's, and those that the source gained since, included; the tree's own otherwise, and for a
  // file of a newer release.
  KxDerivedOccurrence GetOccurrences() const;

  // The shapes of the included occurrences' bodies in the source's space, as they are now or as
  // they were frozen; a null entry for one whose shape is not known. An occurrence whose collector
  // is suppressed is not included.
  RDxDerivedPart::Shapes GetIncludedShapes() const;
  bool IsFrozen() const { return *frozen_; }
  // Keeps a copy of the shapes of every occurrence that the tree includes, suppressed or not, or
  // lets them follow the source again.
  void Freeze(bool frozen);

  // Whether it was made as work surfaces.
  bool IsDerivedAsWorkSurface() const { return tree_->style == 0x13B04; }
  // While its link is live: an included occurrence's part has a sick or comatose body, brings
  // bodies that it derives itself, or is closed.
  bool TakesUnwell() const override;
  // What brings the source's parameters; the reference host brings none of an assembly.
  RDxDerivedAssemblyCopier* GetDerivedAssemblyCopier() const { return copier_->get(); }
  void SetDerivedAssemblyCopier(RDxDerivedAssemblyCopier* copier) { copier_.Set(copier); }

 protected:
  bool SuppressedByAnyInput() const override { return false; }

 private:
  // What each occurrence that the tree includes brings, as the source has it now.
  std::vector<Placed> PlaceOccurrences() const;

  RSeField<KxDerivedAssemblyTree> tree_{this};
  RSeField<bool> frozen_{this};
  RSeField<std::vector<Placed>> frozenShapes_{this};
  RSeField<RSeRef<RDxDerivedAssemblyCopier>> copier_{this};
};

// A part that was made in the freeform modeller, whose shapes are taken into another.
class KX_HOST_API RDxSkaldCollector : public RDxNode, public RDxDerivedCollector {
  RSE_OBJECT(RDxSkaldCollector, RDxNode);

 public:
  RDxSkaldCollector() : RDxDerivedCollector(this) {}
};

class RDxAssociativeImportedSynchronizer;

// A file of another application that was brought into a part or assembly, and its link
// (compmodel/imports.h).
class KX_HOST_API RDxAssociativeImportedCollector : public RDxNode, public RDxDerivedCollector {
  RSE_OBJECT(RDxAssociativeImportedCollector, RDxNode);

 public:
  RDxAssociativeImportedCollector() : RDxDerivedCollector(this) {}

  LONG GetTypeCode() const override;
  // Null once the import has lost it.
  RDxAssociativeImportedSynchronizer* GetSynchronizer() const;
  void SetSynchronizer(RDxAssociativeImportedSynchronizer* synchronizer);
  // Whether the import keeps what it brought and stops following its file for now.
  bool IsSuppressLink() const { return *suppressLink_; }
  void SetSuppressLink(bool suppressed) { suppressLink_.Set(suppressed); }
  bool IsTDXUpdateAvailable() const { return *updateAvailable_; }
  void SetTDXUpdateAvailable(bool available) { updateAvailable_.Set(available); }
  // Whether the file that it came from is still there to follow.
  bool AllSourceFilesExistAndResolved() const;
  // The name that the browser shows for it: that of its file.
  std::wstring GetLabel() const;

 protected:
  RDxNodes GetOwnedNodes() const override;

 private:
  RSeField<RSeRef<RDxAssociativeImportedSynchronizer>> synchronizer_{this};
  RSeField<bool> suppressLink_{this};
  RSeField<bool> updateAvailable_{this};
};

// Gathers, in the browser, the bodies that a derived part or assembly brings.
class KX_HOST_API RDxDerivedBodyCollector : public RDxNode {
  RSE_OBJECT(RDxDerivedBodyCollector, RDxNode);
};

// The kind of the features that a derived part or assembly brings.
struct RDxDerivedPartFeature {
  static constexpr UTxGUID g_guid = KxGuid("6D2B8F41-C3A7-4E95-B1D8-0F7A2C5E9B36");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Derived", kReferenceFeatureObject};
};

// Brings the bodies of an occurrence that a derived assembly includes.
class KX_HOST_API RDxDerivedOccFeature : public RDxFeature {
  RSE_OBJECT(RDxDerivedOccFeature, RDxFeature);

 public:
  RDxDerivedOccFeature() : RDxFeature(RDxDerivedPartFeature::kTemplate) {}

  // The occurrence's path in the source.
  const RDxPassiveOccPath& GetOccPath() const { return *path_; }
  void SetOccPath(RDxPassiveOccPath path) { path_.Set(std::move(path)); }

 private:
  RSeField<RDxPassiveOccPath> path_{this};
};

// Gathers all that one occurrence of a derived assembly brings.
class KX_HOST_API RDxDerivedOccDataCollector : public RDxNode {
  RSE_OBJECT(RDxDerivedOccDataCollector, RDxNode);
};

namespace RDxKxUtil {

// Whether the motion is a rigid one with a uniform scale, whose square it gives.
KX_HOST_API bool IsSimilarity(const ZmGeMatrix3d& motion, double& scaleSquared);
// What the derived part adds to the mass of its part, at the part's density: the included bodies
// moved by its tree; by the affine rule for a motion that is not rigid with a uniform scale, whose
// area is not known. One merged body is known only while the bodies lie apart.
KX_HOST_API MIxMassPropState GetDerivedPartMass(const RDxDerivedPart& derived, double density);
// What the derived assembly adds to the mass of its part, by the same rules; a simplification
// beyond removing parts by size leaves it unknown.
KX_HOST_API MIxMassPropState GetDerivedAssemblyMass(const RDxDerivedAssembly& derived,
                                                    double density);
// Names the occurrence that the derived assembly takes whose document is closed; empty for none.
KX_HOST_API std::wstring WhyOccurrenceIsClosed(const RDxDerivedAssembly& derived);
// The component that the source places at the path, and its placement there, where the
// arrangement (when given) places the occurrences that it names; null for a path that leads
// nowhere.
KX_HOST_API const RDxComponent* PlacedAt(const RDxComponent& source, const RDxPassiveOccPath& path,
                                         ZmGeMatrix3d& placement,
                                         const KxArrangement* arrangement = nullptr);
// Whether a derived part or assembly adds what it brings to its part: it stands, unsuppressed,
// above the end of features, as a body does.
KX_HOST_API bool AddsToItsPart(const RDxNode& derived);
// Whether the component's mass holds bodies that its own derived parts or assemblies bring.
KX_HOST_API bool HasDerivedBodies(const RDxComponent& component);
// The solids that the component's derived parts and assemblies bring, in its space: each body
// that one includes, moved by its tree's motion, as its mass counts it. Nothing where one of them
// is not known, or its mass would be unknown; empty where it derives none.
KX_HOST_API std::optional<std::vector<MIxShape>> GetDerivedSolids(const RDxComponent& component);
// The components from which the component's derived parts and assemblies take, whose changes they
// follow.
KX_HOST_API std::vector<const RDxComponent*> GetDerivationSources(const RDxComponent& component);
// The derived part that brought the node: the one whose reference feature it is, the nearest one
// that it depends on, or the one that owns the copier that it depends on; null for a node that no
// derived part brought.
KX_HOST_API RDxDerivedPart* GetBringingDerivedPart(const RDxNode& node);
// Brings into the derived part's part what its tree includes of the source's work features,
// sketches and block definitions, each as a reference object moved by the tree's motion; updates
// what it brought before and deletes what the tree no longer includes. Changes only what differs.
// Needs an open transaction; E_FAIL for a motion that is not known.
KX_HOST_API HRESULT BringReferenceObjects(RDxDerivedPart& derived);
// Makes, keeps or deletes a reference feature for each body of the source that the derived part's
// tree includes, each mapped to its body; as work surfaces (style 0x13B04) each starts a sheet of
// the body's faces moved by the motion, whose shape is not known under one that stretches or
// shears.
// Changes only what differs. Needs an open transaction.
KX_HOST_API HRESULT BringReferenceFeatures(RDxDerivedPart& derived, const RDxPart& source,
                                           const ZmGeMatrix3d& motion);
// Those reference features, with the sheets that they start.
KX_HOST_API RDxNodes GetReferenceFeatureNodes(const RDxDerivedPart& derived);
// Has the derived part follow its source from now on, while its link is live, once it has brought
// something: after each change of the source, undo and redo included, it brings it again in a
// step of its own part. Stamps what it brought anew when `changed` or when it brought outside a
// follow, and notes that what it brought is as the source is now. Needs an open transaction.
KX_HOST_API void NoteBrought(RDxDerivedPart& derived, bool changed);
// Whether what the derived part brought is not as its source is now, though its link is live:
// the part's undo took back a follow, or a follow failed.
KX_HOST_API bool IsBehindItsSource(const RDxDerivedPart& derived);
// Brings again what the derived part takes of its source beside its bodies, as its tree says:
// copies of the included parameters with the values that they have now, then the reference
// objects. Changes only what differs; needs an open transaction.
KX_HOST_API HRESULT FollowSource(RDxDerivedPart& derived);
// Makes what the derived part brought its part's own, as its link breaks: reference sketches,
// 3D sketches, block definitions, work features, coordinate systems and connection halves lose
// their marks and follow nothing; parameter copies become user parameters. Needs an open
// transaction.
KX_HOST_API HRESULT LeaveBroughtAsOwn(RDxDerivedPart& derived);
// The derived part's work feature copier; null until it brings work features.
KX_HOST_API RDxDerivedPartCopier* GetWorkFeatureCopier(const RDxDerivedPart& derived);
// The derived part whose copier brought the copies; null for a copier of no derived part.
KX_HOST_API RDxDerivedPart* GetDerivedPartOfCopier(const RDxNode& copier);

// Makes, keeps or deletes an occurrence feature, with the collector of what it brings, for each
// occurrence that the derived assembly's tree includes; the derived assembly depends on each
// collector, so suppressing a feature leaves its occurrence out, and suppressing all of them
// suppresses the derived assembly. Needs an open transaction.
KX_HOST_API HRESULT BringOccurrenceFeatures(RDxDerivedAssembly& derived);

// Whether a derived part or assembly of the component brought the feature.
KX_HOST_API bool IsDerivativeFeature(const RDxComponent& component, const RDxFeature& feature);
// Those features of the component, in the browser's order.
KX_HOST_API RDxNodes GetDerivativeFeaturesOf(const RDxComponent& component);
// Those that the derived assembly brought, directly or through the collector of an occurrence.
KX_HOST_API RDxNodes GetDerivedAssemblyFeatures(const RDxDerivedAssembly& derived);

}  // namespace RDxKxUtil
