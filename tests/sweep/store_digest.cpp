#include "sweep/store_digest.h"

#include <cstring>
#include <string_view>

#include "paramcore/node.h"
#include "paramcore/parameters/real.h"

namespace {

// Objects of a database are numbered from 1, and a rolled-back one leaves a gap in the numbers.
constexpr std::uint32_t kWidestGap = 4096;

class Digest {
 public:
  template <class Value>
  void Add(const Value& value) {
    unsigned char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    AddBytes(bytes, sizeof value);
  }

  template <class Char>
  void Add(std::basic_string_view<Char> text) {
    Add(text.size());
    AddBytes(text.data(), text.size() * sizeof(Char));
  }

  void AddObject(const RSeIDed& object) {
    Add(object.GetMeta().Name());
    if (const auto* model = KxMetaCast<RDxObject>(&object)) {
      Add(std::wstring_view(model->GetName()));
      Add(std::wstring_view(model->GetBrowserLabel()));
      Add(model->IsBrowserVisible());
      Add(model->GetHealth());
    }
    if (const auto* node = KxMetaCast<RDxNode>(&object)) {
      for (const bool state : {node->IsDirectlySuppressed(), node->IsEdited(), node->IsBehind(),
                               node->IsSceneVisible(), node->IsShared(), node->IsHelper()})
        Add(state);
      for (const RDxNode* input : node->Dependencies())
        Add(input ? input->GetNodeId() : 0);
      Add(node->BrowserEntries().size());
    }
    if (const auto* real = KxMetaCast<RDxReal>(&object))
      Add(real->GetNominalValue());
  }

  std::uint64_t Value() const { return value_; }

 private:
  // FNV-1a.
  void AddBytes(const void* data, size_t count) {
    for (const unsigned char byte :
         std::basic_string_view(static_cast<const unsigned char*>(data), count)) {
      value_ ^= byte;
      value_ *= 0x100000001B3;
    }
  }

  std::uint64_t value_ = 0xCBF29CE484222325;
};

}  // namespace

std::uint64_t DigestOf(const std::vector<RSeDatabase*>& databases) {
  Digest digest;
  for (const RSeDatabase* database : databases) {
    digest.Add(database->UndoCount());
    digest.Add(std::wstring_view(database->UndoName()));
    digest.Add(database->InTransaction());
    digest.Add(database->RedoCount());
    for (std::size_t index = 0; index < database->RedoCount(); ++index)
      digest.Add(database->RedoName(index));
    for (std::uint32_t number = 1, last = 0; number <= last + kWidestGap; ++number) {
      if (const RSeIDed* object = database->FindByNumber(number)) {
        digest.Add(number);
        digest.AddObject(*object);
        last = number;
      }
    }
  }
  return digest.Value();
}
