#pragma once

#include <cstddef>
#include <memory>

#include "apikit/description.h"
#include "apikit/dispatch/argument.h"

// One late-bound call of a member: its arguments, converted, and its result.
class KxCall {
 public:
  explicit KxCall(const KxMemberDescription& member) : member_(member) {}

  // Matches the client's arguments to the parameters. Fails with a DISP_E_ code, and then tells
  // which argument is at fault, if one is.
  HRESULT Bind(const DISPPARAMS& given, UINT* wrongArgument);

  // The parameter whose argument Bind could not convert to its type; null when none was.
  const KxParameterDescription* Unconverted() const { return unconverted_; }

  // The member's own HRESULT. `result` may be null.
  HRESULT Run(void* instance, VARIANT* result);

 private:
  HRESULT BindNamed(DISPID name, VARIANT& source);

  // The arguments of the call. Most members take a few, which are then kept without an allocation,
  // and a call without any makes none.
  class Arguments {
   public:
    Arguments() = default;
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;
    ~Arguments() {
      if (!elsewhere_)
        std::destroy_n(first_, count_);
    }

    // Only once.
    void Make(size_t count) {
      if (count <= kInPlace) {
        first_ =
            std::uninitialized_value_construct_n(reinterpret_cast<KxArgument*>(place_), count) -
            count;
      } else {
        elsewhere_ = std::make_unique<KxArgument[]>(count);
        first_ = elsewhere_.get();
      }
      count_ = count;
    }

    size_t size() const { return count_; }
    KxArgument& operator[](size_t position) { return first_[position]; }

   private:
    static constexpr size_t kInPlace = 8;

    alignas(KxArgument) std::byte place_[kInPlace * sizeof(KxArgument)];
    std::unique_ptr<KxArgument[]> elsewhere_;
    KxArgument* first_ = nullptr;
    size_t count_ = 0;
  };

  const KxMemberDescription& member_;
  const KxParameterDescription* unconverted_ = nullptr;
  Arguments arguments_;
};
