#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "compmodel/component_pattern.h"
#include "objpaths/pathed_object.h"
#include "platform/com.h"

class RDxFragment;

// The options of a mirror, by number.
enum class KxMirrorFlag : std::size_t {
  kAssociativePlacement,
  kPattern,
  kCreateNewAssembly,
  kFlagSetting,
  kLinkSheetMetalStyles,
  kMirrorRelationships,
  kGroundNewComponents,
  kReuseStandardContentAndFactoryParts,
};

// A component of a mirror by the ids from its top-level component down.
using KxMirrorIdPath = std::vector<std::uint32_t>;

// What a client sets for one component: three texts, three flags and a choice from 1 to 7. The
// host keeps them and reads none of them, never as a name or a path.
struct KxMirrorComponentSettings {
  std::array<std::wstring, 3> texts;
  std::array<bool, 3> flags{};
  int choice = 1;
};

// A mirror as a client describes it. The texts are kept and never used as names or paths.
struct KxMirrorRecord {
  std::array<bool, 8> flags{true, true, false, false, false, true, false, false};
  std::array<std::wstring, 3> texts;
  FBxPathedObject plane;
  std::vector<std::pair<std::uint32_t, FBxPathedObject>> components;  // Top-level, by id.
  std::map<KxMirrorIdPath, KxMirrorComponentSettings> settings;
};

// The ids of a document's mirror components. None is given twice while the document lives, undo
// or not, so that a component held from before never stands for another.
class KxMirrorIds {
 public:
  std::uint32_t Issue() { return ++last_; }

 private:
  std::uint32_t last_ = 0;
};

// Occurrences mirrored in a plane: element 1 is the sources, element 2 their images.
class KX_HOST_API RDxMirrorComponentPattern : public RDxComponentPattern {
  RSE_OBJECT(RDxMirrorComponentPattern, RDxComponentPattern);

  explicit RDxMirrorComponentPattern(KxMirrorRecord record)
      : RDxComponentPattern(kMirror, nullptr), record_(this, std::move(record)) {}

  const KxMirrorRecord& GetRecord() const { return *record_; }
  void SetRecord(KxMirrorRecord record) {
    record_.Set(std::move(record));
    Touch();
  }

 private:
  RSeField<KxMirrorRecord> record_;
};

// The description of a mirror: of a mirror pattern, whose edits it makes in the model, or one in
// memory that a client fills before it adds it.
class KX_HOST_API KxMirrorData {
 public:
  explicit KxMirrorData(std::shared_ptr<KxMirrorIds> ids, KxMirrorRecord record = {})
      : ids_(std::move(ids)), record_(std::move(record)) {}
  KxMirrorData(std::shared_ptr<KxMirrorIds> ids, RDxMirrorComponentPattern& pattern)
      : ids_(std::move(ids)), pattern_(&pattern), live_(true) {}

  // A copy in memory, of the pattern's record for a live one.
  HRESULT Copy(std::shared_ptr<KxMirrorData>& copy) const;

  HRESULT GetFlag(KxMirrorFlag flag, bool& value) const;
  // Switching the pattern flag off on a pattern's data dissolves the pattern and leaves its
  // occurrences.
  HRESULT SetFlag(KxMirrorFlag flag, bool value);
  HRESULT GetText(std::size_t number, std::wstring& text) const;
  HRESULT SetText(std::size_t number, const std::wstring& text);
  HRESULT GetPlane(FBxPathedObject& plane) const;
  HRESULT SetPlane(const FBxPathedObject& plane);

  // An empty path gives the top-level ids; children come from sub-assemblies, by their ids.
  HRESULT GetChildIds(const KxMirrorIdPath& path, std::vector<std::uint32_t>& ids) const;
  // E_INVALIDARG for what is no occurrence of the assembly itself; 0 for one already there.
  HRESULT AddComponent(const FBxPathedObject& component, std::uint32_t& id);
  HRESULT RemoveComponent(std::uint32_t id);
  HRESULT GetComponent(const KxMirrorIdPath& path, FBxPathedObject& component) const;
  HRESULT GetSettings(const KxMirrorIdPath& path, KxMirrorComponentSettings& settings) const;
  HRESULT SetSettings(const KxMirrorIdPath& path, const KxMirrorComponentSettings& settings);

  // Mirrors the components: a pattern when the pattern flag is on (else null, with the images
  // left as occurrences), grounded when the option says so. E_NOTIMPL for a new assembly, which
  // this host does not make.
  HRESULT CreatePattern(RDxFragment& assembly, RDxComponentPattern*& pattern) const;
  HRESULT ApplyTo(RDxComponentPattern& pattern) const;
  HRESULT SetPatternComponents(RDxComponentPattern& pattern,
                               const std::vector<FBxPathedObject>& components) const;

  // Whether a component and a plane can be mirrored: an occurrence and a planar entity.
  static bool CanMirror(const FBxPathedObject& component, const FBxPathedObject& plane);

 private:
  HRESULT Read(KxMirrorRecord& record) const;
  template <class Edit>
  HRESULT Write(Edit&& edit);

  std::shared_ptr<KxMirrorIds> ids_;
  KxMirrorRecord record_;
  RSeRef<RDxMirrorComponentPattern> pattern_;
  bool live_ = false;
};
