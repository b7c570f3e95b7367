#pragma once

#include <string>

#include "dsgmodel/component.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"
#include "idl/features/patterns/reference.h"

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

  bool IsLinkBroken() const { return *broken_; }
  bool IsLinkSuppressed() const { return *suppressed_; }
  bool IsLinkDisabled() const { return *disabled_; }
  // Whether the source changed in a way that the derived component does not follow yet.
  bool IsOutOfDate() const { return *outOfDate_; }
  // Whether the component's creator made it.
  bool GetCreatorFlag() const { return *creatorFlag_; }
  // The name of the document that it takes from, kept when the link breaks.
  const std::wstring& GetSourcePath() const { return *sourcePath_; }
  LONG GetDerivedFlag() const { return *derivedFlag_; }
  // Whether the source is still to be read, so nothing of it is known yet.
  bool IsFuture() const { return *future_; }
  // Null until a source is linked, and while it is deleted or closed.
  RDxComponent* GetCompDef() const { return source_->get(); }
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

// A part whose bodies and geometry are taken into another.
class KX_HOST_API RDxDerivedPart : public RDxNode, public RDxDerivedCollector {
  RSE_OBJECT(RDxDerivedPart, RDxNode);

 public:
  RDxDerivedPart() : RDxDerivedCollector(this) {}

  LONG GetTypeCode() const override;
};

// An assembly whose components are taken into a part.
class KX_HOST_API RDxDerivedAssembly : public RDxConstraint, public RDxDerivedCollector {
  RSE_OBJECT(RDxDerivedAssembly, RDxConstraint);

 public:
  RDxDerivedAssembly() : RDxDerivedCollector(this) {}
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

// The kind of the features that a derived part brings.
struct RDxDerivedPartFeature {
  static constexpr UTxGUID g_guid = KxGuid("6D2B8F41-C3A7-4E95-B1D8-0F7A2C5E9B36");
  static constexpr RDxTemplate kTemplate = {g_guid, L"Derived", kReferenceFeatureObject};
};

// Brings the bodies of one occurrence of a derived assembly.
class KX_HOST_API RDxDerivedOccFeature : public RDxFeature {
  RSE_OBJECT(RDxDerivedOccFeature, RDxFeature);
};

// Gathers all that one occurrence of a derived assembly brings.
class KX_HOST_API RDxDerivedOccDataCollector : public RDxNode {
  RSE_OBJECT(RDxDerivedOccDataCollector, RDxNode);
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

namespace RDxKxUtil {

// Whether a derived part or assembly of the component brought the feature.
KX_HOST_API bool IsDerivativeFeature(const RDxComponent& component, const RDxFeature& feature);
// Those features of the component, in the browser's order.
KX_HOST_API RDxNodes GetDerivativeFeaturesOf(const RDxComponent& component);

}  // namespace RDxKxUtil
