/*
 * Keeps a user coordinate system together with its three planes, three axes and origin point.
 * OnCreated makes and names these members and ties them to the placement; later the placement's
 * Compute calls SetTransform, which writes the matrix and all seven members together.
 */
#include "dsgmodel/work/ucs.h"

#include <algorithm>

#include "idl/workfeatures/coordinate_systems.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxUCS);

LONG RDxUCS::GetTypeCode() const {
  return kUserCoordinateSystemObject;
}

// The planes have the axes that those of a component's origin have.
void RDxUCS::SetTransform(const ZmGeMatrix3d& transform) {
  const ZmGePoint3d& origin = transform.origin();
  transform_.Set(transform);
  GetPlaneYZ()->SetPlane({origin, transform.yAxis(), transform.zAxis()});
  // Z is reversed so that the normal X x -Z points along +Y.
  GetPlaneXZ()->SetPlane({origin, transform.xAxis(), -transform.zAxis()});
  GetPlaneXY()->SetPlane({origin, transform.xAxis(), transform.yAxis()});
  GetAxisX()->SetLine3({origin, transform.xAxis()});
  GetAxisY()->SetLine3({origin, transform.yAxis()});
  GetAxisZ()->SetLine3({origin, transform.zAxis()});
  GetOrigin()->SetPoint(origin);
}

void RDxUCS::NameMembers() {
  const std::wstring& name = GetName();
  GetPlaneYZ()->SetName(name + L": YZ Plane");
  GetPlaneXZ()->SetName(name + L": XZ Plane");
  GetPlaneXY()->SetName(name + L": XY Plane");
  GetAxisX()->SetName(name + L": X Axis");
  GetAxisY()->SetName(name + L": Y Axis");
  GetAxisZ()->SetName(name + L": Z Axis");
  GetOrigin()->SetName(name + L": Origin");
}

template <class Member>
Member* RDxUCS::AddMember() {
  Member* member = GetFragment()->Create<Member>();
  // The members depend on the placement, since it is the placement that moves them. It must
  // therefore be set before OnCreated runs.
  member->AddDependency(placement_);
  member->SetWorkFlag(RDxWorkFlag::kWork, true);
  member->SetNonUserDeletable(true);
  member->ShowInBrowser(this);
  return member;
}

void RDxUCS::OnCreated() {
  ShowInBrowser();
  std::ranges::generate(planes_, [&] { return AddMember<RDxPlane>(); });
  std::ranges::generate(axes_, [&] { return AddMember<RDxLine3>(); });
  origin_ = AddMember<RDxPoint3>();
  // The name comes before NameMembers, which builds the members' names from it, and after the
  // members exist.
  SetName(GetFragment()->NextName(L"UCS"));
  NameMembers();
}

RDxNodes RDxUCS::GetOwnedNodes() const {
  RDxNodes members = {origin_};
  members.insert(members.end(), planes_.begin(), planes_.end());
  members.insert(members.end(), axes_.begin(), axes_.end());
  return members;
}
