#pragma once

#include <type_traits>

#include "platform/com.h"

// Puts the members that a family shares on its interfaces, from one ordinary class:
//
//   class CKxGaugeBase : public KxNodeObject {  // Bodies in .cpp files, once for the family.
//    public:
//     HRESULT get_Width(double* width);
//   };
//
//   template <class Plain, class Proxy>
//   class CKxGauge : public KxServe<Plain, CKxGaugeBase, KxTwin<CKxGaugeBase, Plain, Proxy>> { ...
//   };
//
// `KxServe<Interface, Impl, Base>` derives from `Base`. Each member of `Interface`, and of the
// interfaces that it extends, that `Impl` has in public under the same name and with the same
// parameters, is served from there; the interface picks the others from `Base` or from the
// classes derived from this one, which may also override what is served. The interface compiler
// writes the template for each interface of a file in "idl/<file>_serve.h".
template <class Interface>
struct KxServing;

template <class Interface, class Impl, class Base>
using KxServe = typename KxServing<Interface>::template Over<Impl, Base>;

// Whether `Impl` has a member `name` that takes these parameters.
#define KX_SERVES(Impl, name, ...)                                              \
  (                                                                             \
      requires { static_cast<HRESULT (Impl::*)(__VA_ARGS__)>(&Impl::name); } || \
      requires { static_cast<HRESULT (Impl::*)(__VA_ARGS__) const>(&Impl::name); })

// The first parameter of a member that `Impl` does not serve: no argument converts to it, so the
// member overrides nothing and is never instantiated.
template <class Parameter>
struct KxUnserved {};

template <bool kServed, class Parameter>
using KxServedParameter = std::conditional_t<kServed, Parameter, KxUnserved<Parameter>>;

// A member without parameters is a layer of its own, left out where `Impl` does not serve it.
template <bool kServed, template <class, class> class Layer, class Impl, class Base>
using KxServedLayer = std::conditional_t<kServed, Layer<Impl, Base>, Base>;
