#pragma once

#include <string_view>
#include <type_traits>

#include "platform/export.h"

// The run-time class of a stored object. Each class has one, so addresses can be compared.
class KX_HOST_API RSeMetaType {
 public:
  constexpr RSeMetaType(std::string_view name, const RSeMetaType* base)
      : name_(name), base_(base) {}
  RSeMetaType(const RSeMetaType&) = delete;
  RSeMetaType& operator=(const RSeMetaType&) = delete;

  std::string_view Name() const { return name_; }

  // Whether `other` is this class or one derived from it.
  bool IsMetaBaseOf(const RSeMetaType& other) const;

 private:
  std::string_view name_;
  const RSeMetaType* base_;
};

// The first line of every stored class.
#define RSE_OBJECT(Class, BaseClass)            \
 public:                                        \
  static const RSeMetaType& Meta();             \
  const RSeMetaType& GetMeta() const override { \
    return Meta();                              \
  }                                             \
  using MetaBase = BaseClass;                   \
  using MetaClass = Class

// Its counterpart in a .cpp file, which gives the meta type one address in every module.
#define RSE_DEFINE_OBJECT(Class)                              \
  const RSeMetaType& Class::Meta() {                          \
    static const RSeMetaType meta(#Class, &MetaBase::Meta()); \
    return meta;                                              \
  }                                                           \
  static_assert(std::is_base_of_v<Class::MetaBase, Class>)

template <class T>
const RSeMetaType& RSeMetaOf() {
  static_assert(std::is_same_v<typename T::MetaClass, std::remove_const_t<T>>,
                "the class lacks its RSE_OBJECT line");
  return T::Meta();
}

// Whether the class is, or derives from, one of `Kinds`.
template <class... Kinds>
bool KxIsA(const RSeMetaType& meta) {
  return (RSeMetaOf<Kinds>().IsMetaBaseOf(meta) || ...);
}
