#pragma once

#include <type_traits>

#include "apikit/get_value.h"
#include "apikit/host_object.h"
#include "apikit/transient_values.h"
#include "idl/geometry.h"

// Chooses between the interface of a thing in a sketch and that of the same thing in space.
template <int N, class InSketch, class InSpace>
using ByDimension = std::conditional_t<N == 2, InSketch, InSpace>;

template <int N>
using PointOf = ByDimension<N, Point2d, Point>;
template <int N>
using VectorOf = ByDimension<N, Vector2d, Vector>;
template <int N>
using UnitVectorOf = ByDimension<N, UnitVector2d, UnitVector>;

// An object that is nothing but a geometric value.
template <class Interface, class Value, class... Others>
class CKxTransient : public KxHostObject<Interface, IKxValue<Value>, Others...> {
 public:
  explicit CKxTransient(Value value) : value_(std::move(value)) {}

  Value GetValue() const override { return value_; }

 protected:
  Value value_;
};
