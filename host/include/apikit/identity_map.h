#pragma once

#include <map>
#include <memory>
#include <utility>

#include "apikit/make_object.h"

// Gives each key one COM object for as long as somebody holds it. The map counts no references,
// and the objects may outlive it.
template <class Key, class Class>
class KxIdentityMap {
 public:
  // The object of `key`, or else a new one made from the arguments. Null when memory is exhausted.
  template <class... Arguments>
  CComPtr<Class> GetOrCreate(const Key& key, Arguments&&... arguments) {
    if (const auto found = entries_->find(key); found != entries_->end())
      return found->second;
    return KxNew<Entered>(entries_, key, std::forward<Arguments>(arguments)...);
  }

  // The objects that are alive, not counted.
  const std::map<Key, Class*>& Entries() const { return *entries_; }

 private:
  using Map = std::map<Key, Class*>;

  class Entered final : public Class {
   public:
    template <class... Arguments>
    Entered(std::shared_ptr<Map> entries, const Key& key, Arguments&&... arguments)
        : Class(std::forward<Arguments>(arguments)...),
          entries_(std::move(entries)),
          position_(entries_->emplace(key, this).first) {}
    ~Entered() override { entries_->erase(position_); }

   private:
    std::shared_ptr<Map> entries_;
    typename Map::iterator position_;
  };

  std::shared_ptr<Map> entries_ = std::make_shared<Map>();
};
