#pragma once

#include <memory>
#include <string>
#include <vector>

#include "compmodel/imports.h"
#include "platform/com.h"
#include "platform/export.h"

class RDxAssembly;
class RDxComplexTemplate;
class RDxPart;

// Documents saved by a newer release of the host. Such a document is open, but no derivation may
// open it as its source: a translator reads it instead, and its tree is the document's bodies.
// A document is of a newer release only once it is marked so; the reference host saves nothing.
class KX_HOST_API FWxOpenFutureCADSupport {
 public:
  // The translator that reads the files of a newer release.
  static const UTxGUID FutureTransServerGuid;

  // Marks the open document as one of a newer release, read by the translator of that class id.
  static void MarkFutureVersion(const RDxComplexTemplate& root,
                                const UTxGUID& translator = FutureTransServerGuid);
  static void ForgetAll();

  // Whether the name is that of an open document marked as of a newer release, without regard
  // to case.
  static bool IsFutureVersionFile(const std::wstring& fileName);
  // The translator that reads such a file; null for another file, and for a class id that no
  // translator of the host has.
  static const FWxTransUtilsSupport* FindTranslator(const std::wstring& fileName);
  // The translator of the newer release itself.
  static const FWxTransUtilsSupport& FutureTranslator();
  // The part or assembly that such a file holds; null for another file.
  static RDxPart* FindPart(const std::wstring& fileName);
  static RDxAssembly* FindAssembly(const std::wstring& fileName);

  // The file's tree, all included. Of a part: the model (type 1), and a body (type 4) for each
  // solid, named as a derivation names it. Of an assembly: a group (type 32) of its occurrences,
  // where an occurrence of a part is a body and one of an assembly a group of its own. Null for
  // a file that is neither. The tree is that of the design view and positional representation
  // that it names, the empty names for the masters: what the view hides is not in it. Null as
  // well for a view or positional representation that the file lacks.
  static std::unique_ptr<CMxMultiDerivedNode> BuildTree(const std::wstring& fileName,
                                                        const std::wstring& designView = {},
                                                        const std::wstring& positional = {});
  // The names of the file's design views and positional representations, the masters' first;
  // empty for a file that is not of a newer release.
  static std::vector<std::wstring> GetDesignViewRepresentations(const std::wstring& fileName);
  static std::vector<std::wstring> GetPositionalRepresentations(const std::wstring& fileName);
};

// What a newer-release import of a part or assembly takes: its file, how it was read, and the state
// of each node of the translator's tree, by the names on its way.
struct KX_HOST_API KxFutureImport {
  std::wstring fileName;
  std::wstring designView;
  std::wstring positionalRepresentation;
  bool optionFlag = false;
  RDxImportRecords states;

  bool operator==(const KxFutureImport&) const = default;
};

// Keeps a derived part or assembly of a newer-release file in step with it: how the file was read
// and what of its tree the component takes. The component is a plain one over the open document;
// this node is what makes it one of a newer release.
class KX_HOST_API RDxFutureDerivedSynchronizer : public RDxNode {
  RSE_OBJECT(RDxFutureDerivedSynchronizer, RDxNode);

 public:
  // Null for a derived part or assembly of no newer-release file.
  static RDxFutureDerivedSynchronizer* Of(const RDxNode& derived);

  RDxDerivedPart* GetDerivedPart() const { return derived_->get(); }
  void SetDerivedPart(RDxDerivedPart* derived) { derived_.Set(derived); }
  RDxDerivedAssembly* GetDerivedAssembly() const { return assembly_->get(); }
  void SetDerivedAssembly(RDxDerivedAssembly* derived) { assembly_.Set(derived); }
  const KxFutureImport& GetImportOptions() const { return *import_; }
  void SetImportOptions(KxFutureImport import) { import_.Set(std::move(import)); }
  const std::wstring& GetImportedFileName() const { return import_->fileName; }
  // The states of the tree's nodes that the part leaves out, or takes.
  const RDxImportRecords& ExclusionList() const { return import_->states; }
  // Whether this release can no longer read the file as the part was made from it.
  bool IsLinkIncompatible() const { return *incompatible_; }
  void SetLinkIncompatible(bool incompatible) { incompatible_.Set(incompatible); }

 private:
  RSeField<RSeRef<RDxDerivedPart>> derived_{this};
  RSeField<RSeRef<RDxDerivedAssembly>> assembly_{this};
  RSeField<KxFutureImport> import_{this};
  RSeField<bool> incompatible_{this};
};

struct KxAssemblyDerivationNode;
struct KxDerivationNode;

namespace KxFutureDerivation {

// The derivation of the newer-release part that the import names into `target`, taking the
// bodies that its states include and nothing else; E_FAIL as KxDerivation::OpenSource fails.
KX_HOST_API HRESULT MakeNode(RDxPart& target, const KxFutureImport& import,
                             std::unique_ptr<KxDerivationNode>& node);
// The same of a newer-release assembly: the occurrences that its states include, where an
// excluded group leaves out all below it.
KX_HOST_API HRESULT MakeAssemblyNode(RDxPart& target, const KxFutureImport& import,
                                     std::unique_ptr<KxAssemblyDerivationNode>& node);

}  // namespace KxFutureDerivation
