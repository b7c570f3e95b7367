// OLE's own late binding, run over the type libraries that we write, must agree with ours.

#include <gmock/gmock.h>

#include "apikit/host_object.h"
#include "dispatch/calls.h"
#include "dispatch/probe.h"
#include "dispatch/probe_source.h"
#include "platform/atl/com_bstr.h"
#include "platform/shared_library.h"
#include "platform/type_library.h"
#include "type_library_writer/library_writer.h"

namespace {

// OLE describes a dual interface twice, once for dispatch and once by its slots; this gets the
// second. A failure is recorded, but the caller carries on with whatever `view` then holds.
CComPtr<ITypeInfo> SlotView(ITypeInfo* dual) {
  CComPtr<ITypeInfo> view;
  EXPECT_EQ(GetSlotTypeInfo(*dual, &view), S_OK);
  return view;
}

void ExpectSameMember(ITypeInfo* view, UINT index, const KxMemberDescription& member) {
  FUNCDESC* function = nullptr;
  // The assertion leaves only this helper, so a caller's loop goes on to the next member.
  ASSERT_EQ(view->GetFuncDesc(index, &function), S_OK);
  EXPECT_EQ(function->memid, member.dispid);
  // OLE gives the slot as an offset in bytes: with pointers of 8 bytes, offset 56 is slot 7.
  EXPECT_EQ(function->oVft / sizeof(void*), member.slot);
  // In the slot view an [out, retval] parameter is counted, whereas the dispatch view turns it
  // into the return type.
  EXPECT_EQ(static_cast<size_t>(function->cParams), member.parameters.count);
  view->ReleaseFuncDesc(function);
}

// OLE lists a dispinterface's members after those of IDispatch, so they are found by DISPID.
UINT IndexOfDispid(ITypeInfo* typeInfo, DISPID dispid) {
  TYPEATTR* attributes = nullptr;
  EXPECT_EQ(typeInfo->GetTypeAttr(&attributes), S_OK);
  const UINT count = attributes ? attributes->cFuncs : 0;
  typeInfo->ReleaseTypeAttr(attributes);
  for (UINT index = 0; index < count; ++index) {
    FUNCDESC* function = nullptr;
    typeInfo->GetFuncDesc(index, &function);
    // The answer is taken before the release, after which `function` must not be read.
    const bool found = function && function->memid == dispid;
    typeInfo->ReleaseFuncDesc(function);
    if (found)
      return index;
  }
  // One past the last valid index, so the caller's GetFuncDesc fails and reports the missing
  // member.
  return count;
}

TEST(AgreementTest, OleMakesTheSameCalls) {
  constexpr LibraryIdentity kIdentity{kProbeLibraryId, L"Probes", L"Test interfaces", 1, 0};
  const auto file = ProbeLibraryPath();
  // The library has to be written before it is loaded, and each test writes it for itself, so
  // neither needs the other to run first.
  ASSERT_EQ(WriteTypeLibrary(DescribeProbes(), kIdentity, file), S_OK);
  CComPtr<ITypeInfo> typeInfo;
  ASSERT_EQ(LoadTypeInfo(file, IidOf<ProbeProxy>(), &typeInfo), S_OK);

  ExpectStandardLateBinding(SlotView(typeInfo));
}

// Clients implement it and are called through Invoke: OLE sees its members by DISPID alone.
TEST(AgreementTest, ADispinterfaceIsWrittenAsOneThatOnlyDispatches) {
  constexpr LibraryIdentity kIdentity{kProbeLibraryId, L"Probes", L"Test interfaces", 1, 0};
  ASSERT_EQ(WriteTypeLibrary(DescribeProbes(), kIdentity, ProbeLibraryPath()), S_OK);
  CComPtr<ITypeInfo> sink;
  ASSERT_EQ(LoadTypeInfo(ProbeLibraryPath(), IidOf<ProbeSink>(), &sink), S_OK);

  TYPEATTR* attributes = nullptr;
  ASSERT_EQ(sink->GetTypeAttr(&attributes), S_OK);
  EXPECT_EQ(attributes->typekind, TKIND_DISPATCH);
  sink->ReleaseTypeAttr(attributes);

  FUNCDESC* function = nullptr;
  ASSERT_EQ(sink->GetFuncDesc(IndexOfDispid(sink, ProbeSink::kOnSignal), &function), S_OK);
  EXPECT_EQ(function->memid, ProbeSink::kOnSignal);
  EXPECT_EQ(function->funckind, FUNC_DISPATCH);
  EXPECT_EQ(function->cParams, 2);
  sink->ReleaseFuncDesc(function);

  // GetNames puts the member's name first and its parameters after it, so two parameters make
  // three names.
  BSTR names[3] = {};
  UINT count = 0;
  EXPECT_EQ(sink->GetNames(ProbeSink::kOnSignal, names, 3, &count), S_OK);
  // The caller must free the names; attaching them before the checks leaves that to the
  // destructors.
  CComBSTR kept[3];
  for (UINT index = 0; index < 3; ++index)
    kept[index].Attach(names[index]);
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(kept[0], L"OnSignal");
  EXPECT_EQ(kept[2], L"number");
}

TEST(AgreementTest, TheProductsTypeLibraryHasTheSlotsOfTheTables) {
  CComPtr<ITypeInfo> view;
  for (const KxInterfaceDescription& described : KxDescribeLibrary().interfaces) {
    SCOPED_TRACE(testing::PrintToString(described.name));
    CComPtr<ITypeInfo> typeInfo;
    ASSERT_EQ(KxHostDispatch::GetTypeInfo(described.iid, &typeInfo), S_OK);
    view = described.isDual ? SlotView(typeInfo) : typeInfo;
    for (UINT index = 0; index < described.members.count; ++index) {
      const KxMemberDescription& member = described.members[index];
      // A slot view lists the interface's own members in the order of the table, so the table's
      // index serves there. A dispinterface is searched by DISPID, because the members of
      // IDispatch come first.
      ExpectSameMember(view, described.isDispinterface ? IndexOfDispid(view, member.dispid) : index,
                       member);
    }
  }
}

}  // namespace
