#pragma once

#include <memory>
#include <string>
#include <vector>

#include "components/imported/imported_definition.h"
#include "core/automation.h"
#include "core/child.h"

class CKxImportedModelEntities;

// An entity of the model that a translator finds in a file, as an import includes or leaves it:
// a copy of one node of the translator's tree, which it is written back to.
struct CKxImportedEntityNode {
  static constexpr SHORT kIncluded = 1;
  static constexpr SHORT kExcluded = 2;

  std::wstring name;
  SHORT state = 1;
  SHORT type = 0;
  bool group = false;
  // The translator could not tell where in its file the leaf came from.
  bool leaf = false;
  bool node = false;
  // The node that the entity was made from, in the tree of the same data.
  CMxBaseDerivedNode* source = nullptr;
  std::vector<std::unique_ptr<CKxImportedEntityNode>> children;
};

using CKxImportedEntityNodes = std::vector<std::unique_ptr<CKxImportedEntityNode>>;

// What a definition knows of its import: the translator and its options, the tree that the
// translator built from the file, and the entities made from it.
struct CKxImportedGenericDefinitionData {
  std::unique_ptr<CMxMultiDerivedNode> tree;
  std::unique_ptr<FWxImportOptions> options;
  std::wstring fileName;
  const FWxTransUtilsSupport* translator = nullptr;
  CKxImportedEntityNodes entities;
};

// How a file is imported through a translator other than those of building models: the
// translator's options and the entities of the model to include. A free definition writes
// nothing until it is added; an attached one imports again at once when an option changes.
class CKxImportedGenericComponentDefinition final
    : public KxAutomation<CKxImportedDefinitionBase, ImportedGenericComponentDefinition> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kImportedGenericComponentDefinitionObject; }

  // The data, made on first use; with `entities`, with its entity tree built.
  CKxImportedGenericDefinitionData& GetData(bool entities);
  // Runs the import of an attached definition again, with its options and entity states.
  HRESULT Reimport();
  // Whether the definition belongs to a component that has an import to run again.
  bool HasImport() const;
  // Imports the file into the document of `collection`.
  HRESULT AddTo(CKxImportedComponents& collection, ImportedComponent** result);

  KX_MEMBERS(ImportedGenericComponentDefinition);

 private:
  enum class Refusing { kNone, kThird, kThirdAndIfc };

  // The options for a member, E_FAIL without them or from a translator that the member refuses.
  HRESULT GetOptions(FWxImportOptions*& options, Refusing refusing = Refusing::kNone);
  HRESULT GetIfcOptions(FWxImportOptions*& options);
  HRESULT SetFlags(const std::vector<std::pair<LONG, LONG>>& bits, LONG flags, Refusing refusing);
  LONG GetFlags(const std::vector<std::pair<LONG, LONG>>& bits);
  HRESULT SetIfcFlag(LONG key, VARIANT_BOOL value, bool refuseTurningOff);
  HRESULT GetIfcFlag(LONG key, VARIANT_BOOL* value);
  // Re-runs an attached import, else S_OK.
  HRESULT ReimportIfAttached();

  void InitialiseTranslator(CKxImportedGenericDefinitionData& data);
  void BuildEntities(CKxImportedGenericDefinitionData& data);
  bool IsPartFile(const CKxImportedGenericDefinitionData& data) const;
  RDxImportRecords WriteStatesBack();

  std::unique_ptr<CKxImportedGenericDefinitionData> data_;
  KxChild<CKxImportedModelEntities> entities_;
};
