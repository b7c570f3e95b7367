#include "compmodel/imports.h"

#include <algorithm>
#include <climits>
#include <new>
#include <optional>

#include "app/file_names.h"
#include "platform/atl/com_variant.h"
#include "platform/text.h"

RSE_DEFINE_OBJECT(RDxAssociativeImportedCollector);
RSE_DEFINE_OBJECT(RDxAssociativeImportedSynchronizer);
RSE_DEFINE_OBJECT(RDxImportedBody);

namespace {

using Value = CMxAssociativeImportOptions::Value;

CMxAssociativeImportOptions GenericDefaults() {
  CMxAssociativeImportOptions options;
  for (LONG key : {5, 11, 12, 13, 15, 16, 17, 18, 22, 44})
    options.values[key] = Value::Flag(false);
  for (LONG key : {7, 39})
    options.values[key] = Value::Flag(true);
  for (LONG key : {23, 24, 31})
    options.values[key] = Value::Long(0);
  for (LONG key : {2, 6, 8})
    options.values[key] = Value::Text({});
  return options;
}

CMxAssociativeImportOptions IfcDefaults() {
  CMxAssociativeImportOptions options = GenericDefaults();
  options.values[126] = Value::Flag(true);
  for (LONG key : {127, 128, 129, 130})
    options.values[key] = Value::Flag(false);
  return options;
}

// Building models choose a view of their file; data-exchange items are found by their address.
CMxAssociativeImportOptions BuildingModelDefaults() {
  CMxAssociativeImportOptions options = GenericDefaults();
  options.values[CMxAssociativeImportOptions::kViewName] = Value::Text({});
  options.values[CMxAssociativeImportOptions::kViewId] = Value::Wide(-1);
  options.values[CMxAssociativeImportOptions::kLanguage] = Value::Long(1033);
  return options;
}

CMxAssociativeImportOptions DataExchangeDefaults() {
  CMxAssociativeImportOptions options = BuildingModelDefaults();
  for (LONG key :
       {CMxAssociativeImportOptions::kUrn, CMxAssociativeImportOptions::kEditData,
        CMxAssociativeImportOptions::kItemCookie, CMxAssociativeImportOptions::kOriginName})
    options.values[key] = Value::Text({});
  return options;
}

const std::vector<FWxTransUtilsSupport>& Translators() {
  static const std::vector<FWxTransUtilsSupport> translators = {
      {FWxTransUtilsSupport::GenericTransServerGuid, L".ntx", GenericDefaults()},
      {FWxTransUtilsSupport::IFCTransServerGuid, L".ifc", IfcDefaults()},
      {FWxTransUtilsSupport::ThirdTransServerGuid, L".trd", GenericDefaults()},
      {FWxTransUtilsSupport::PyrelTransServerGuid, L".qbx", BuildingModelDefaults()},
      {FWxTransUtilsSupport::PyrelTDXTransServerGuid, L".tdx", DataExchangeDefaults()},
  };
  return translators;
}

std::map<std::wstring, RDxForeignFile>& ForeignFiles() {
  static std::map<std::wstring, RDxForeignFile> files;
  return files;
}

std::map<std::wstring, RDxExchangeItem>& ExchangeItems() {
  static std::map<std::wstring, RDxExchangeItem> items;
  return items;
}

bool EndsWithIgnoringCase(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() &&
         EqualsIgnoringCase(std::wstring_view(text).substr(text.size() - end.size()), end);
}

// A whole number of a client's value, of any of the kinds that clients pass.
std::optional<LONGLONG> WholeNumberOf(const VARIANT& value) {
  switch (value.vt) {
    case VT_BOOL:
      return value.boolVal != VARIANT_FALSE ? -1 : 0;
    case VT_I2:
      return value.iVal;
    case VT_I4:
      return value.lVal;
    case VT_I8:
      return value.llVal;
    default:
      return std::nullopt;
  }
}

// A client's value in the kind of the option's default; nothing for one that does not convert.
std::optional<Value> Convert(const Value& kind, const VARIANT& value) {
  if (kind.kind == Value::Kind::kText) {
    if (value.vt != VT_BSTR)
      return std::nullopt;
    return Value::Text(value.bstrVal ? value.bstrVal : L"");
  }
  const std::optional<LONGLONG> number = WholeNumberOf(value);
  if (!number)
    return std::nullopt;
  switch (kind.kind) {
    case Value::Kind::kFlag:
      return Value::Flag(*number != 0);
    case Value::Kind::kLong:
      if (*number < LONG_MIN || *number > LONG_MAX)
        return std::nullopt;
      return Value::Long(static_cast<LONG>(*number));
    default:
      return Value::Wide(*number);
  }
}

CMxBaseDerivedNode* ChildNamed(const CMxMultiDerivedNode& node, const std::wstring& name) {
  for (const auto& child : node.Children()) {
    if (child->GetName() == name)
      return child.get();
  }
  return nullptr;
}

void WriteStatesBelow(const CMxMultiDerivedNode& node, bool part, std::vector<std::wstring>& path,
                      RDxImportRecords& records) {
  for (const auto& child : node.Children()) {
    path.push_back(child->GetName());
    if (child->GetType() != CMxBaseDerivedNode::kOccurrence || part)
      records.push_back({path, child->GetState()});
    if (const auto* multi = dynamic_cast<const CMxMultiDerivedNode*>(child.get()))
      WriteStatesBelow(*multi, part, path, records);
    path.pop_back();
  }
}

}  // namespace

const UTxGUID FWxTransUtilsSupport::PyrelTransServerGuid =
    KxGuid("6F3B2A91-0C4D-4E7A-B5D2-81C9E3F7A640");
const UTxGUID FWxTransUtilsSupport::PyrelTDXTransServerGuid =
    KxGuid("2D8E6C14-9A3B-47F5-8E01-C6B4D9A27E53");
const UTxGUID FWxTransUtilsSupport::IFCTransServerGuid =
    KxGuid("A4C19E72-3B6D-4F80-9D25-E7F0B1C38A96");
const UTxGUID FWxTransUtilsSupport::ThirdTransServerGuid =
    KxGuid("5E7A0D39-C2B8-41F6-A3E4-90D6F8B1C275");
const UTxGUID FWxTransUtilsSupport::GenericTransServerGuid =
    KxGuid("C83F5B26-7E19-4A0D-B6C2-3D94E0F5A718");

std::unique_ptr<CMxBaseDerivedNode> CMxBaseDerivedNode::Clone() const {
  return std::make_unique<CMxBaseDerivedNode>(*this);
}

CMxBaseDerivedNode& CMxMultiDerivedNode::Add(std::unique_ptr<CMxBaseDerivedNode> child) {
  children_.push_back(std::move(child));
  return *children_.back();
}

CMxMultiDerivedNode& CMxMultiDerivedNode::AddGroup(std::wstring name, SHORT type) {
  return static_cast<CMxMultiDerivedNode&>(
      Add(std::make_unique<CMxMultiDerivedNode>(std::move(name), type)));
}

CMxBaseDerivedNode& CMxMultiDerivedNode::AddLeaf(std::wstring name, SHORT type) {
  return Add(std::make_unique<CMxBaseDerivedNode>(std::move(name), type));
}

std::unique_ptr<CMxBaseDerivedNode> CMxMultiDerivedNode::Clone() const {
  auto copy = std::make_unique<CMxMultiDerivedNode>(GetName(), GetType());
  static_cast<CMxBaseDerivedNode&>(*copy) = static_cast<const CMxBaseDerivedNode&>(*this);
  for (const auto& child : children_)
    copy->Add(child->Clone());
  return copy;
}

// A text that cannot be copied is exhausted memory, which the caller hears of.
bool FWxImportOptions::Get(LONG key, VARIANT& value) const {
  const auto found = options_.values.find(key);
  if (found == options_.values.end())
    return false;
  const Value& stored = found->second;
  CComVariant result;
  switch (stored.kind) {
    case Value::Kind::kFlag:
      result = stored.number != 0;
      break;
    case Value::Kind::kLong:
      result = static_cast<LONG>(stored.number);
      break;
    case Value::Kind::kWide:
      result.vt = VT_I8;
      result.llVal = stored.number;
      break;
    case Value::Kind::kText:
      result = stored.text;
      if (result.vt != VT_BSTR)
        throw std::bad_alloc();
      break;
  }
  return SUCCEEDED(result.Detach(&value));
}

bool FWxImportOptions::Set(LONG key, const VARIANT& value) {
  const auto found = options_.values.find(key);
  if (found == options_.values.end())
    return false;
  const std::optional<Value> converted = Convert(found->second, value);
  if (!converted)
    return false;
  found->second = *converted;
  return true;
}

// Only the translator's own keys, in their own kinds, are taken.
void FWxImportOptions::Load(const CMxAssociativeImportOptions& options) {
  for (const auto& [key, value] : options.values)
    Put(key, value);
}

bool FWxImportOptions::Put(LONG key, const Value& value) {
  const auto found = options_.values.find(key);
  if (found == options_.values.end() || found->second.kind != value.kind)
    return false;
  found->second = value;
  return true;
}

void FWxImportOptions::Initialise() {
  options_ = defaults_;
}

const FWxTransUtilsSupport* FWxTransUtilsSupport::Find(const std::wstring& fileName) {
  for (const FWxTransUtilsSupport& translator : Translators()) {
    if (EndsWithIgnoringCase(fileName, translator.extension_))
      return &translator;
  }
  return nullptr;
}

const FWxTransUtilsSupport* FWxTransUtilsSupport::Find(const UTxGUID& clsid) {
  for (const FWxTransUtilsSupport& translator : Translators()) {
    if (translator.clsid_ == clsid)
      return &translator;
  }
  return nullptr;
}

std::unique_ptr<FWxImportOptions> FWxTransUtilsSupport::NewOptions() const {
  return std::make_unique<FWxImportOptions>(clsid_, defaults_);
}

LONG FWxTransUtilsSupport::DocumentKindOf(const std::wstring& fileName) const {
  const RDxForeignFile* file = RDxForeignFile::Find(fileName);
  return file ? file->GetDocumentKind() : 0;
}

std::unique_ptr<CMxMultiDerivedNode> FWxTransUtilsSupport::BuildTree(
    const std::wstring& fileName, const FWxImportOptions&) const {
  const RDxForeignFile* file = RDxForeignFile::Find(fileName);
  if (!file)
    return nullptr;
  return std::unique_ptr<CMxMultiDerivedNode>(
      static_cast<CMxMultiDerivedNode*>(file->Root().Clone().release()));
}

void FWxTransUtilsSupport::ApplyExclusions(CMxMultiDerivedNode& root,
                                           const RDxImportRecords& records) const {
  for (const RDxImportRecord& record : records) {
    CMxBaseDerivedNode* node = &root;
    for (const std::wstring& name : record.path) {
      const auto* multi = dynamic_cast<const CMxMultiDerivedNode*>(node);
      node = multi ? ChildNamed(*multi, name) : nullptr;
      if (!node)
        break;
    }
    if (node)
      node->SetState(record.state, 15);
  }
}

void FWxTransUtilsSupport::WriteStates(const CMxMultiDerivedNode& root, bool part,
                                       RDxImportRecords& records) const {
  std::vector<std::wstring> path;
  WriteStatesBelow(root, part, path, records);
}

bool FWxTransUtilsSupport::ListViews(const std::wstring& fileName,
                                     std::vector<std::pair<std::wstring, LONGLONG>>& views) const {
  views.clear();
  const RDxForeignFile* file = RDxForeignFile::Find(fileName);
  if (!file)
    return false;
  views.emplace_back(GetEverythingViewName(), 0);
  views.insert(views.end(), file->Views().begin(), file->Views().end());
  return true;
}

namespace {

struct ProgressReports {
  LONG begun = 0;
  LONG open = 0;
};

ProgressReports& Reports() {
  static ProgressReports reports;
  return reports;
}

}  // namespace

void FWxTransUtilsSupport::BeginProgress() const {
  ++Reports().begun;
  ++Reports().open;
}

void FWxTransUtilsSupport::EndProgress() const {
  --Reports().open;
}

LONG FWxTransUtilsSupport::ProgressReportsBegun() {
  return Reports().begun;
}

LONG FWxTransUtilsSupport::ProgressReportsOpen() {
  return Reports().open;
}

std::wstring CMxAssociativeImportOptions::TextOf(LONG key) const {
  const auto found = values.find(key);
  return found == values.end() || found->second.kind != Value::Kind::kText ? std::wstring()
                                                                           : found->second.text;
}

RDxExchangeItem& RDxExchangeItem::Seed(const std::wstring& urn) {
  RDxExchangeItem& item = ExchangeItems()[urn];
  item = RDxExchangeItem();
  return item;
}

const RDxExchangeItem* RDxExchangeItem::Find(const std::wstring& urn) {
  const auto found = ExchangeItems().find(urn);
  return found == ExchangeItems().end() ? nullptr : &found->second;
}

void RDxExchangeItem::ForgetAll() {
  ExchangeItems().clear();
}

bool RDxForeignFile::Exists(const std::wstring& fileName) {
  return Find(fileName) || IsOpenDocument(fileName);
}

bool RDxForeignFile::IsOpenDocument(const std::wstring& fileName) {
  return KxFindRootByFileName(fileName) != nullptr;
}

RDxForeignFile& RDxForeignFile::Seed(const std::wstring& fileName, LONG documentKind) {
  std::erase_if(ForeignFiles(),
                [&](const auto& entry) { return EqualsIgnoringCase(entry.first, fileName); });
  RDxForeignFile& file = ForeignFiles()[fileName];
  file.documentKind_ = documentKind;
  file.root_ = std::make_unique<CMxMultiDerivedNode>(fileName, CMxBaseDerivedNode::kModel);
  return file;
}

const RDxForeignFile* RDxForeignFile::Find(const std::wstring& fileName) {
  for (const auto& [name, file] : ForeignFiles()) {
    if (EqualsIgnoringCase(name, fileName))
      return &file;
  }
  return nullptr;
}

void RDxForeignFile::ForgetAll() {
  ForeignFiles().clear();
}

LONG RDxAssociativeImportedCollector::GetTypeCode() const {
  return 0x5027F00;
}

RDxAssociativeImportedSynchronizer* RDxAssociativeImportedCollector::GetSynchronizer() const {
  return synchronizer_->get();
}

void RDxAssociativeImportedCollector::SetSynchronizer(
    RDxAssociativeImportedSynchronizer* synchronizer) {
  synchronizer_.Set(synchronizer);
}

bool RDxAssociativeImportedSynchronizer::IsTDXImport() const {
  return GetTranslator() == FWxTransUtilsSupport::PyrelTDXTransServerGuid;
}

bool RDxAssociativeImportedCollector::AllSourceFilesExistAndResolved() const {
  const RDxAssociativeImportedSynchronizer* synchronizer = GetSynchronizer();
  if (!synchronizer)
    return false;
  if (synchronizer->IsTDXImport())
    return RDxExchangeItem::Find(synchronizer->GetImportOptions().TDXUrn()) != nullptr;
  return RDxForeignFile::Find(synchronizer->GetImportedFileName()) != nullptr;
}

std::wstring RDxAssociativeImportedCollector::GetLabel() const {
  const RDxAssociativeImportedSynchronizer* synchronizer = GetSynchronizer();
  if (!synchronizer)
    return {};
  const std::wstring& fileName = synchronizer->GetImportedFileName();
  const std::size_t slash = fileName.find_last_of(L"\\/");
  return slash == std::wstring::npos ? fileName : fileName.substr(slash + 1);
}

RDxNodes RDxAssociativeImportedCollector::GetOwnedNodes() const {
  RDxNodes owned;
  if (RDxAssociativeImportedSynchronizer* synchronizer = GetSynchronizer())
    owned.push_back(synchronizer);
  return owned;
}
