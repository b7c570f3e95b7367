#pragma once

// Files of other applications that are brought into a part or assembly through a translator, and
// kept in step with their source. The reference host reads no such file: a file is a stand-in
// that a test seeds by name, as a workbook is, with the tree of entities that a translator would
// find in it. A translator stores its options faithfully and builds that tree; an import brings
// each included leaf as a body without shape.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "basekit/guid.h"
#include "compmodel/derived_components.h"
#include "platform/com.h"
#include "platform/export.h"

class RDxComplexTemplate;

// A node of the tree that a translator builds from a file. Types: 1 the model, 4 a body, 8 a
// folder, 16 a reference to another model, 32 a group, 64 an occurrence. States 0 to 14 under
// mask 15; 1 included, 2 excluded.
class KX_HOST_API CMxBaseDerivedNode {
 public:
  static constexpr SHORT kModel = 1;
  static constexpr SHORT kSurface = 2;
  static constexpr SHORT kBody = 4;
  static constexpr SHORT kFolder = 8;
  static constexpr SHORT kReference = 16;
  static constexpr SHORT kGroup = 32;
  static constexpr SHORT kOccurrence = 64;

  CMxBaseDerivedNode(std::wstring name, SHORT type) : name_(std::move(name)), type_(type) {}
  virtual ~CMxBaseDerivedNode() = default;

  const std::wstring& GetName() const { return name_; }
  SHORT GetType() const { return type_; }
  SHORT GetState() const { return state_; }
  void SetState(SHORT state, SHORT mask) {
    state_ = static_cast<SHORT>((state_ & ~mask) | (state & mask));
  }
  // Where the translator found the node in its file; empty where it could not tell.
  const std::wstring& GetSrcInfo() const { return sourceInfo_; }
  void SetSrcInfo(std::wstring sourceInfo) { sourceInfo_ = std::move(sourceInfo); }
  // Whether the node stands for a whole model of its own.
  bool IsModelNode() const { return modelNode_; }
  void SetModelNode(bool modelNode) { modelNode_ = modelNode; }
  bool IsGroupNode() const { return groupNode_; }
  void SetGroupNode(bool groupNode) { groupNode_ = groupNode; }

  virtual std::unique_ptr<CMxBaseDerivedNode> Clone() const;

 private:
  std::wstring name_;
  SHORT type_;
  SHORT state_ = 1;
  std::wstring sourceInfo_;
  bool modelNode_ = false;
  bool groupNode_ = false;
};

// A node with children, in their key order.
class KX_HOST_API CMxMultiDerivedNode : public CMxBaseDerivedNode {
 public:
  using CMxBaseDerivedNode::CMxBaseDerivedNode;

  const std::vector<std::unique_ptr<CMxBaseDerivedNode>>& Children() const { return children_; }
  CMxBaseDerivedNode* GetFirstChild() const {
    return children_.empty() ? nullptr : children_.front().get();
  }
  CMxBaseDerivedNode& Add(std::unique_ptr<CMxBaseDerivedNode> child);
  // A child of its own, or a leaf.
  CMxMultiDerivedNode& AddGroup(std::wstring name, SHORT type);
  CMxBaseDerivedNode& AddLeaf(std::wstring name, SHORT type);

  std::unique_ptr<CMxBaseDerivedNode> Clone() const override;

 private:
  std::vector<std::unique_ptr<CMxBaseDerivedNode>> children_;
};

// The state that an import gives one node of its file's tree, found by the names on its way.
struct RDxImportRecord {
  std::vector<std::wstring> path;
  SHORT state = 1;

  bool operator==(const RDxImportRecord&) const = default;
};
using RDxImportRecords = std::vector<RDxImportRecord>;

// The options of an import as they are stored with it, by key.
struct KX_HOST_API CMxAssociativeImportOptions {
  // A value of one option, in the kind that the translator keeps the option in.
  struct Value {
    enum class Kind { kFlag, kLong, kWide, kText };

    static Value Flag(bool flag) { return {Kind::kFlag, flag ? 1 : 0, {}}; }
    static Value Long(LONG number) { return {Kind::kLong, number, {}}; }
    static Value Wide(LONGLONG number) { return {Kind::kWide, number, {}}; }
    static Value Text(std::wstring text) { return {Kind::kText, 0, std::move(text)}; }

    Kind kind = Kind::kFlag;
    LONGLONG number = 0;
    std::wstring text;

    bool operator==(const Value&) const = default;
  };

  // The keys of the view of a building model, of the language that it is read in, and of the
  // address and edit data of a data-exchange item; the host writes the item's cookie and origin.
  static constexpr LONG kViewName = 111;
  static constexpr LONG kViewId = 112;
  static constexpr LONG kLanguage = 113;
  static constexpr LONG kUrn = 116;
  static constexpr LONG kEditData = 117;
  static constexpr LONG kItemCookie = 118;
  static constexpr LONG kOriginName = 119;

  // Empty where the key holds no text.
  std::wstring TextOf(LONG key) const;
  std::wstring TDXUrn() const { return TextOf(kUrn); }
  std::wstring TDXItemCookie() const { return TextOf(kItemCookie); }
  std::wstring TDXOriginName() const { return TextOf(kOriginName); }

  std::map<LONG, Value> values;

  bool operator==(const CMxAssociativeImportOptions&) const = default;
};

// The options of one translator: only its own keys, each keeping the kind of its default.
class KX_HOST_API FWxImportOptions {
 public:
  FWxImportOptions(const UTxGUID& translator, CMxAssociativeImportOptions defaults)
      : translator_(translator), defaults_(defaults) {}

  // The class id of the translator that made it.
  const UTxGUID& GetTranslator() const { return translator_; }

  // False for a key that the translator does not have.
  bool Get(LONG key, VARIANT& value) const;
  // False for a key that it does not have, and for a value that does not convert to its kind.
  bool Set(LONG key, const VARIANT& value);
  void Load(const CMxAssociativeImportOptions& options);
  // The host's own values; false for a key or kind that the translator does not have.
  bool Put(LONG key, const CMxAssociativeImportOptions::Value& value);
  // Back to the translator's defaults.
  void Initialise();
  void CopyFrom(const FWxImportOptions& other) { options_ = other.options_; }
  const CMxAssociativeImportOptions& Saved() const { return options_; }

 private:
  UTxGUID translator_;
  CMxAssociativeImportOptions defaults_;
  CMxAssociativeImportOptions options_ = defaults_;
};

// A translator of the host: which files it reads, its options, and the trees it builds.
class KX_HOST_API FWxTransUtilsSupport {
 public:
  // The translators of building models and of the data-exchange service, the IFC translator, a
  // third whose refusals the definitions know, and the generic one.
  static const UTxGUID PyrelTransServerGuid;
  static const UTxGUID PyrelTDXTransServerGuid;
  static const UTxGUID IFCTransServerGuid;
  static const UTxGUID ThirdTransServerGuid;
  static const UTxGUID GenericTransServerGuid;

  // By the file's extension, without regard to case; null when no translator reads it.
  static const FWxTransUtilsSupport* Find(const std::wstring& fileName);
  static const FWxTransUtilsSupport* Find(const UTxGUID& clsid);

  FWxTransUtilsSupport(UTxGUID clsid, std::wstring extension, CMxAssociativeImportOptions defaults)
      : clsid_(clsid), extension_(std::move(extension)), defaults_(std::move(defaults)) {}

  const UTxGUID& GetClsid() const { return clsid_; }
  const std::wstring& GetExtension() const { return extension_; }
  std::unique_ptr<FWxImportOptions> NewOptions() const;
  // The kind of document that the file holds: 12290 a part, 12291 an assembly; 0 for no file.
  LONG DocumentKindOf(const std::wstring& fileName) const;
  // The file's tree as the options show it; null for a file that is not there.
  std::unique_ptr<CMxMultiDerivedNode> BuildTree(const std::wstring& fileName,
                                                 const FWxImportOptions& options) const;
  // The view that shows the whole of a building model.
  static const wchar_t* GetEverythingViewName() { return L"Everything"; }

  // Gives each node that a record names the record's state.
  void ApplyExclusions(CMxMultiDerivedNode& root, const RDxImportRecords& records) const;
  bool IsGroup(const CMxBaseDerivedNode& node) const { return node.IsGroupNode(); }
  bool AcceptsSourceInfo(const std::wstring& sourceInfo) const { return !sourceInfo.empty(); }
  // The state of every node of the tree below its root; occurrences only in a part's tree.
  void WriteStates(const CMxMultiDerivedNode& root, bool part, RDxImportRecords& records) const;
  // The views of a building model: the everything view, then those seeded; false for no file.
  bool ListViews(const std::wstring& fileName,
                 std::vector<std::pair<std::wstring, LONGLONG>>& views) const;

  // The progress report of an import that a client watches, begun before it runs and ended after.
  // The reference host shows none; it counts the reports of all its translators.
  void BeginProgress() const;
  void EndProgress() const;
  // How many reports were begun, and how many of those are not ended yet.
  static LONG ProgressReportsBegun();
  static LONG ProgressReportsOpen();

 private:
  UTxGUID clsid_;
  std::wstring extension_;
  CMxAssociativeImportOptions defaults_;
};

// A file of another application, seeded by name. No file is ever read or written.
class KX_HOST_API RDxForeignFile {
 public:
  // The kinds of document that a file holds.
  static constexpr LONG kPartKind = 12290;
  static constexpr LONG kAssemblyKind = 12291;

  // The file of that name, made anew with an empty model of the given kind.
  static RDxForeignFile& Seed(const std::wstring& fileName, LONG documentKind = kPartKind);
  // Without regard to case; null when none was seeded.
  static const RDxForeignFile* Find(const std::wstring& fileName);
  static void ForgetAll();

  // A seeded file, or the name of an open document, which no translator reads.
  static bool Exists(const std::wstring& fileName);
  static bool IsOpenDocument(const std::wstring& fileName);

  LONG GetDocumentKind() const { return documentKind_; }
  CMxMultiDerivedNode& Root() { return *root_; }
  const CMxMultiDerivedNode& Root() const { return *root_; }

  // The views of a building model beside the everything view, by name and id.
  void AddView(std::wstring name, LONGLONG id) { views_.emplace_back(std::move(name), id); }
  const std::vector<std::pair<std::wstring, LONGLONG>>& Views() const { return views_; }

 private:
  LONG documentKind_ = kPartKind;
  std::unique_ptr<CMxMultiDerivedNode> root_;
  std::vector<std::pair<std::wstring, LONGLONG>> views_;
};

// An item of the data-exchange service, seeded by its address; nothing goes over a network.
struct KX_HOST_API RDxExchangeItem {
  // The item of that address, made anew; its model is a file of the same name.
  static RDxExchangeItem& Seed(const std::wstring& urn);
  // Exactly; null when none was seeded.
  static const RDxExchangeItem* Find(const std::wstring& urn);
  static void ForgetAll();

  std::wstring cookie;
  std::wstring originName;
  // Whether the service holds a newer version than an import brought.
  bool updateAvailable = false;
};

// What keeps an import in step with its file: the translator, the file, the options and the
// states that the import gave the file's entities.
class KX_HOST_API RDxAssociativeImportedSynchronizer : public RDxNode {
  RSE_OBJECT(RDxAssociativeImportedSynchronizer, RDxNode);

 public:
  const UTxGUID& GetTranslator() const { return *translator_; }
  const std::wstring& GetImportedFileName() const { return *fileName_; }
  const CMxAssociativeImportOptions& GetImportOptions() const { return *options_; }
  const RDxImportRecords& ExclusionList() const { return *records_; }
  bool IsTDXImport() const;
  RDxAssociativeImportedCollector* GetImportCollector() const { return collector_->get(); }

  void SetTranslator(const UTxGUID& clsid) { translator_.Set(clsid); }
  void SetImportedFileName(std::wstring fileName) { fileName_.Set(std::move(fileName)); }
  void SetImportOptions(CMxAssociativeImportOptions options) { options_.Set(std::move(options)); }
  void SetExclusionList(RDxImportRecords records) { records_.Set(std::move(records)); }
  void SetImportCollector(RDxAssociativeImportedCollector* collector) { collector_.Set(collector); }

 private:
  RSeField<UTxGUID> translator_{this};
  RSeField<std::wstring> fileName_{this};
  RSeField<CMxAssociativeImportOptions> options_{this};
  RSeField<RDxImportRecords> records_{this};
  RSeField<RSeRef<RDxAssociativeImportedCollector>> collector_{this};
};

// A body that an import brought: it stands for a leaf of the file, and has no shape.
class KX_HOST_API RDxImportedBody : public RDxNode {
  RSE_OBJECT(RDxImportedBody, RDxNode);
};

// Makes, updates, suppresses and deletes the imports of a part or assembly; each call is one
// transaction of that document. `KxGetStaticInterface<IKxAssociativeImportService>()`.
class IKxAssociativeImportService {
 public:
  static constexpr UTxGUID kId = KxGuid("B7E2D3A1-5C84-4F6E-9A1D-3E8C0B72F5A4");

  virtual ~IKxAssociativeImportService() = default;

  // Without a collector a new import of the file, which must be seeded with a translator that
  // reads it; with one, that import again, with new options and records where they are given.
  virtual HRESULT Import(RDxComplexTemplate& root, const std::wstring& fileName,
                         const FWxImportOptions* options, const RDxImportRecords& records,
                         RDxAssociativeImportedCollector* collector,
                         RDxAssociativeImportedCollector** made) = 0;
  virtual HRESULT DeleteImport(RDxComplexTemplate& root,
                               RDxAssociativeImportedCollector& collector) = 0;
  virtual HRESULT SuppressLink(RDxComplexTemplate& root, RDxAssociativeImportedCollector& collector,
                               bool suppressed) = 0;
  // Marks that the data-exchange service holds a newer version of what the import brought.
  virtual HRESULT SetTDXUpdateAvailable(RDxAssociativeImportedCollector& collector,
                                        bool available) = 0;

  // The import of that file in the document, without regard to case; null when there is none.
  virtual RDxAssociativeImportedCollector* FindImport(const RDxComplexTemplate& root,
                                                      const std::wstring& fileName) const = 0;
  // The import of that view of a building model.
  virtual RDxAssociativeImportedCollector* FindBuildingModelImport(const RDxComplexTemplate& root,
                                                                   const std::wstring& fileName,
                                                                   const std::wstring& viewName,
                                                                   LONGLONG viewId) const = 0;
  // The import of the data-exchange item of that address.
  virtual RDxAssociativeImportedCollector* FindDataExchangeImport(
      const RDxComplexTemplate& root, const std::wstring& urn) const = 0;
};

KX_HOST_API void KxInstallImportService();

namespace UTxSharedUtil {

// The locale of the language that the host runs in.
inline LONG GetRunningLanguageID() {
  return 1033;
}

}  // namespace UTxSharedUtil
