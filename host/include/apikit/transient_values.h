#pragma once

#include <memory>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "geomlib/forward.h"
#include "platform/atl/com_ptr.h"
#include "platform/com.h"
#include "platform/interface_id.h"

// How a transient object gives up the value that it holds. A full circle or ellipse and an arc of
// it hold the same kind of value.
template <class Value>
struct IKxValue : IUnknown {
  virtual Value GetValue() const = 0;
};

// A transient vector as a unit vector; a zero vector stays zero.
template <int N>
struct IKxDirection : IUnknown {
  virtual ZmGeVector<N> GetDirection() const = 0;
};

KX_IDENTIFY_INTERFACE(IKxValue<ZmGeMatrix3d>, IUnknown, "CB69F15B-558E-11D3-B793-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeMatrix2d>, IUnknown, "CB69F15C-558E-11D3-B793-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGePoint3d>, IUnknown, "CB69F15D-558E-11D3-B793-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGePoint2d>, IUnknown, "CB69F15E-558E-11D3-B793-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeVector3d>, IUnknown, "CB69F15F-558E-11D3-B793-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeVector2d>, IUnknown, "CB69F160-558E-11D3-B793-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeLine3d>, IUnknown, "CB69F163-558E-11D3-B793-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGePlane>, IUnknown, "5DF86097-6B16-11D3-B794-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeBoundBlock3d>, IUnknown, "CD883BD8-27E2-4C69-9C2B-8CC1B85C6F5E");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeBoundBlock2d>, IUnknown, "7CE8E576-7CE8-4E6B-BA66-CCE83700F8B5");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeLineSeg3d>, IUnknown, "14221702-4F2E-4C5D-8675-674446F1728B");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeLineSeg2d>, IUnknown, "9F46C166-9869-468F-9E2E-F274F36CBD11");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeCircArc3d>, IUnknown, "5DF8602E-6B16-11D3-B794-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeCircArc2d>, IUnknown, "8D26E5C5-66CF-49FC-A3AC-FA00CD95FF7D");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeEllipArc3d>, IUnknown, "5DF86030-6B16-11D3-B794-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeEllipArc2d>, IUnknown, "7836F7F3-A113-4643-AFF4-9F19E3D36C11");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeNurbCurve3d>, IUnknown, "5DF86032-6B16-11D3-B794-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeNurbCurve2d>, IUnknown, "5DF86033-6B16-11D3-B794-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeOrientedBox>, IUnknown, "62629C9B-1A43-4A70-BB2C-9E389DBB28E7");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeCylinder>, IUnknown, "5C750C39-85A2-4C68-AA12-E1AF5635CDFD");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeCone>, IUnknown, "D9A49F05-76F5-4D6D-8EFE-52CCA407F548");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeSphere>, IUnknown, "3AA92D88-65A7-4A65-9230-C38F0E75A6A8");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeTorus>, IUnknown, "B84E1369-B154-4309-ADCB-D1EE278215F2");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeEllipCylinder>, IUnknown,
                      "2EDF8DF6-5908-4950-BE9D-B0FC3B7F7CCB");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeEllipCone>, IUnknown, "FD50F04C-CAD6-43D2-92B6-17DB9F8F1FD3");
KX_IDENTIFY_INTERFACE(IKxValue<ZmGeNurbSurface>, IUnknown, "683AC851-6E90-465B-B00B-914483978574");
KX_IDENTIFY_INTERFACE(IKxDirection<3>, IUnknown, "CB69F161-558E-11D3-B793-0060B0F159EF");
KX_IDENTIFY_INTERFACE(IKxDirection<2>, IUnknown, "CB69F162-558E-11D3-B793-0060B0F159EF");

KX_DECLARE_INTERFACE(IKxGeometryEntity, IUnknown, "106D587A-424C-11D4-B7AB-0060B0F159EF");

// A transient box or curve as a thing in space; one of a sketch lies in the XY plane.
struct IKxGeometryEntity : IUnknown {
  // A thing of a sketch keeps what the matrix does to the XY plane.
  virtual void Transform(const ZmGeMatrix3d& matrix) = 0;
  // A copy of the curve; null for a box.
  virtual std::unique_ptr<ZmGeCurve3d> GetGeometryEntity() const = 0;
};

// Reads a client's transient point, vector, matrix, box, line, plane or curve. A null argument is
// E_INVALIDARG; the answer to an object of another kind differs from member to member. Each
// says why, of the argument that the member is about.
template <class Value>
HRESULT KxReadTransient(IUnknown* argument, Value& value, HRESULT wrongKind = E_FAIL) {
  KX_REQUIRE(argument, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  const CComQIPtr<IKxValue<Value>> source(argument);
  KX_REQUIRE(source, KxRefuseArgument(wrongKind, {}, KxArgumentFault::kWrongKind));
  value = source->GetValue();
  return S_OK;
}

// Likewise reads a vector as a unit vector. A zero vector stays zero.
template <int N>
HRESULT KxReadDirection(IUnknown* argument, ZmGeVector<N>& direction, HRESULT wrongKind = E_FAIL) {
  KX_REQUIRE(argument, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotGiven));
  const CComQIPtr<IKxDirection<N>> source(argument);
  KX_REQUIRE(source, KxRefuseArgument(wrongKind, {}, KxArgumentFault::kWrongKind));
  direction = source->GetDirection();
  return S_OK;
}
