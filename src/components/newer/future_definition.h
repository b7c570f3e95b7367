#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "compmodel/newer_release.h"
#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/components/derived_part_definitions.h"
#include "idl/components/newer.h"
#include "idl/components/newer_serve.h"
#include "objstore/ref.h"

class CKxDerivedFuturePartComponents;
class CKxDerivedFuturePartDefinition;
class CKxDerivedFuturePartEntities;
class RDxNode;

// One node of the translator's tree of a newer-release file, as a definition shows it: a group of
// others, or a body.
struct CKxDerivedFutureEntityNode {
  std::wstring name;
  USHORT state = 0;
  USHORT type = 0;
  bool group = false;
  // A body whose place in its file the translator cannot tell: a surface.
  bool surface = false;
  CMxBaseDerivedNode* node = nullptr;
  std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>> children;

  // Gives the node and the entry the state.
  void SetState(USHORT newState);
};

// What a definition read from its file: the translator's tree and the entries over it. Reading it
// again makes new entries; `generation` moves then, and what was made over the old ones no longer
// reaches them.
struct CKxDerivedFutureComponentDefinitionData {
  std::unique_ptr<CMxMultiDerivedNode> root;
  std::wstring fileName;
  const FWxTransUtilsSupport* translator = nullptr;
  std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>> top;
  CKxDerivedFutureEntityNode* firstGroup = nullptr;
  bool stale = false;
  unsigned generation = 0;

  // The bodies below the entries: 0 solids, 1 surfaces, 2 both.
  static void CollectLeaves(const std::vector<std::unique_ptr<CKxDerivedFutureEntityNode>>& entries,
                            std::vector<CKxDerivedFutureEntityNode*>& leaves, int filter);
};

// What a component derived from a newer-release file takes, and how the file is read: made from
// the file, or kept by a component. Adding or applying it leaves it as it is. The part and
// assembly definitions are this, served on their interfaces.
class CKxDerivedFutureComponentDefinition : public KxObject {
 public:
  // From a file, for the collection to add.
  CKxDerivedFutureComponentDefinition(KxOwner owner, std::wstring fileName);
  // Of the component's derived part or assembly, whose reading it takes.
  CKxDerivedFutureComponentDefinition(KxOwner owner, RDxNode& derived);

  // The data, read from the file anew where it is stale or not yet read.
  HRESULT GetData(CKxDerivedFutureComponentDefinitionData*& data);
  // What a derivation of the definition takes: the file, the reading and the tree's states, with
  // the occurrences of a part's tree.
  HRESULT GetIncludeList(KxFutureImport& import, bool part);
  // The bodies, 0 solids or 1 surfaces; E_FAIL while the file cannot be read.
  HRESULT GetLeaves(int filter, std::vector<CKxDerivedFutureEntityNode*>& leaves);
  // Answers `result`. A failure while the document that made the definition is closed says that
  // of `argument`, whatever else failed on the way: the file that it read is closed with it.
  HRESULT ExplainFailure(HRESULT result, std::wstring_view argument) const;
  // The derived part or assembly of the component that keeps it; null for one made from a file.
  RDxNode* Derived() const { return derived_.get(); }

  HRESULT get_DesignViewRepresentation(BSTR* name);
  HRESULT put_DesignViewRepresentation(BSTR name);
  HRESULT get_PositionalRepresentation(BSTR* name);
  HRESULT put_PositionalRepresentation(BSTR name);
  HRESULT get_FullFileName(BSTR* name);
  HRESULT get_ImportOptionFlag(VARIANT_BOOL* flag);
  HRESULT put_ImportOptionFlag(VARIANT_BOOL flag);

 private:
  RDxFutureDerivedSynchronizer* Synchronizer() const;
  bool SetUpImportContext(CKxDerivedFutureComponentDefinitionData& data);
  bool LoadTree(CKxDerivedFutureComponentDefinitionData& data);
  void BuildEntityNodes(const CMxMultiDerivedNode& node, CKxDerivedFutureEntityNode* parent,
                        bool occurrences, CKxDerivedFutureComponentDefinitionData& data);
  void MarkStale();

  RSeRef<RDxNode> derived_;
  std::wstring fileName_;
  std::unique_ptr<CKxDerivedFutureComponentDefinitionData> data_;
  std::wstring designView_;
  std::wstring positional_;
  bool optionFlag_ = false;
};

// A definition of the family on its interface.
template <class Interface>
using KxFutureDefinitionOf = KxServe<Interface, CKxDerivedFutureComponentDefinition,
                                     KxAutomation<CKxDerivedFutureComponentDefinition, Interface>>;

// What a part derived from a newer-release part takes.
class CKxDerivedFuturePartDefinition final
    : public KxFutureDefinitionOf<DerivedFuturePartDefinition> {
 public:
  CKxDerivedFuturePartDefinition(CKxDerivedFuturePartComponents& owner, std::wstring fileName);
  CKxDerivedFuturePartDefinition(CKxDerivedFuturePartComponents& owner, RDxDerivedPart& derived);

  LONG TypeCode() const override { return kDerivedFuturePartDefinitionObject; }

  HRESULT ExcludeAll() override;
  HRESULT IncludeAll() override;
  HRESULT get_SolidBodiesInclusion(DerivedComponentOptionEnum* inclusion) override;
  HRESULT put_SolidBodiesInclusion(DerivedComponentOptionEnum inclusion) override;
  HRESULT put_SurfaceBodiesInclusion(DerivedComponentOptionEnum inclusion) override;
  HRESULT get_SurfaceBodiesInclusion(DerivedComponentOptionEnum* inclusion) override;
  HRESULT get_SolidBodyEntities(DerivedPartEntities** result) override;
  HRESULT get_SurfaceBodyEntities(DerivedPartEntities** result) override;

 private:
  HRESULT GetInclusion(int filter, DerivedComponentOptionEnum* inclusion);
  HRESULT SetInclusion(int filter, DerivedComponentOptionEnum inclusion);
  HRESULT GetEntities(int filter, DerivedPartEntities** result);

  KxChild<CKxDerivedFuturePartEntities> solids_;
  KxChild<CKxDerivedFuturePartEntities> surfaces_;
};

// A body of a newer-release definition, to include or exclude.
class CKxDerivedFuturePartEntity final : public KxAutomation<KxObject, DerivedPartEntity> {
 public:
  CKxDerivedFuturePartEntity(CKxDerivedFuturePartEntities& owner, CKxDerivedFutureEntityNode& entry,
                             unsigned generation);

  LONG TypeCode() const override { return kDerivedPartEntityObject; }

  HRESULT get_ReferencedEntity(IDispatch** result) override;
  HRESULT put_IncludeEntity(VARIANT_BOOL include) override;
  HRESULT get_IncludeEntity(VARIANT_BOOL* include) override;
  HRESULT put_IncludeStatus(DerivedComponentOptionEnum status) override;
  HRESULT get_IncludeStatus(DerivedComponentOptionEnum* status) override;

 private:
  // The entry while the definition's data is that which it was made over; E_FAIL once the data
  // was read again.
  HRESULT GetEntry(CKxDerivedFutureEntityNode*& entry) const;

  CKxDerivedFutureEntityNode& entry_;
  const unsigned generation_;
};

// The solid or surface bodies of a newer-release definition, as its data has them now.
class CKxDerivedFuturePartEntities final : public KxAutomation<KxObject, DerivedPartEntities> {
 public:
  CKxDerivedFuturePartEntities(CKxDerivedFuturePartDefinition& definition, int filter);

  LONG TypeCode() const override { return kDerivedPartEntitiesObject; }

  CKxDerivedFuturePartDefinition& Definition() const;

  HRESULT get_Count(LONG* count) override;
  HRESULT get_Item(VARIANT index, DerivedPartEntity** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  HRESULT GetOrCreateEntity(CKxDerivedFutureEntityNode& entry, unsigned generation,
                            DerivedPartEntity** result);

  const int filter_;
  // By entry and the generation of the data that made it: a new reading finds none of the old.
  KxCache<std::pair<const CKxDerivedFutureEntityNode*, unsigned>, CKxDerivedFuturePartEntity>
      entities_;
};

// The state that an inclusion gives a node of the translator's tree: included, excluded, or 0 for
// mixed; false for another value.
bool KxGetStateOfInclusion(DerivedComponentOptionEnum inclusion, USHORT& state);

// S_OK where an object made over an entry of the data, when it was in `generation`, still reaches
// it; else E_FAIL, saying that the `kind` of object must be taken again.
HRESULT KxRequireSameReading(const CKxDerivedFutureComponentDefinitionData& data,
                             unsigned generation, std::wstring_view kind);

// The states of the bodies in the terms of an inclusion: all included, all excluded, or mixed.
DerivedComponentOptionEnum KxGetInclusionOfNodes(
    const std::vector<CKxDerivedFutureEntityNode*>& entries);
