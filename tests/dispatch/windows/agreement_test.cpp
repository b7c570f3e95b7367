// OLE's own late binding, run over the type libraries that we write, must agree with ours.

#include <gmock/gmock.h>

#include "apikit/host_object.h"
#include "dispatch/calls.h"
#include "dispatch/probe.h"
#include "dispatch/probe_source.h"
#include "platform/shared_library.h"
#include "platform/type_library.h"
#include "type_library_writer/library_writer.h"

namespace {

CComPtr<ITypeInfo> SlotView(ITypeInfo* dual) {
  CComPtr<ITypeInfo> view;
  EXPECT_EQ(GetSlotTypeInfo(*dual, &view), S_OK);
  return view;
}

void ExpectSameMember(ITypeInfo* view, UINT index, const KxMemberDescription& member) {
  FUNCDESC* function = nullptr;
  ASSERT_EQ(view->GetFuncDesc(index, &function), S_OK);
  EXPECT_EQ(function->memid, member.dispid);
  EXPECT_EQ(function->oVft / sizeof(void*), member.slot);
  EXPECT_EQ(static_cast<size_t>(function->cParams), member.parameters.count);
  view->ReleaseFuncDesc(function);
}

TEST(AgreementTest, OleMakesTheSameCalls) {
  constexpr LibraryIdentity kIdentity{kProbeLibraryId, L"Probes", L"Test interfaces", 1, 0};
  const auto file = ProbeLibraryPath();
  ASSERT_EQ(WriteTypeLibrary(DescribeProbes(), kIdentity, file), S_OK);
  CComPtr<ITypeInfo> typeInfo;
  ASSERT_EQ(LoadTypeInfo(file, IidOf<ProbeProxy>(), &typeInfo), S_OK);

  ExpectStandardLateBinding(SlotView(typeInfo));
}

TEST(AgreementTest, TheProductsTypeLibraryHasTheSlotsOfTheTables) {
  CComPtr<ITypeInfo> view;
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    SCOPED_TRACE(testing::PrintToString(described.name));
    CComPtr<ITypeInfo> typeInfo;
    ASSERT_EQ(KxHostDispatch::GetTypeInfo(described.iid, &typeInfo), S_OK);
    view = described.isDual ? SlotView(typeInfo) : typeInfo;
    for (UINT index = 0; index < described.members.count; ++index)
      ExpectSameMember(view, index, described.members[index]);
  }
}

}  // namespace
