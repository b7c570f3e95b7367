#include "asmmodel/source_body.h"
#include "factory_test.h"
#include "idl/collections.h"

namespace {

class GenericEntityTest : public FactoryTest {
 protected:
  struct Description {
    ULONG type = 0;
    CComPtr<NameValueMap> map;
    CComPtr<ComponentOccurrence> occurrence;
  };

  HRESULT Describe(GenericObject* object, VARIANT* native = nullptr) {
    return factory_->MakeEntityNameValueMap(object, &seen_.type, &seen_.map, &seen_.occurrence,
                                            native);
  }

  Description seen_;
};

TEST_F(GenericEntityTest, AFaceSeenThroughAnOccurrenceGivesItsProxyWhenAsked) {
  const TestDocument assembly = NewAssembly();
  const auto occurrence = assembly.Place(part_);
  const FBxPath path = Get(occurrence, &IKxComponentOccurrence::GetPath);
  const auto generic = Get(assembly.Factory(), &PvtFactory::CreateCachedGenericObject, bottom_,
                           path.PassiveOccurrencePath(), 0);

  CComVariant native;
  ASSERT_OK(Describe(generic, &native));
  const auto proxy = ProxyOf<IDispatch>(ObjectOf<Face>(part_, bottom_), occurrence);
  EXPECT_EQ(seen_.type, 0x40029A0u);
  EXPECT_EQ(seen_.occurrence, occurrence);
  EXPECT_EQ(native.pdispVal, proxy);
  EXPECT_EQ(Late(seen_.map)(L"Item", L"Face").Object(), proxy);

  native = CComVariant::Missing();
  ASSERT_OK(Describe(generic, &native));
  EXPECT_FALSE(Late(seen_.map)(L"Item", L"Face").Object());

  ASSERT_OK(assembly->Close());
  EXPECT_HR(Describe(generic), E_FAIL);
}

TEST_F(GenericEntityTest, EachKindHasItsOwnEntry) {
  const RDxPassiveOccPath direct;
  const MIxVERTEX vertex = PartsOf<MIxVERTEX>(block_)[0];

  ASSERT_OK(Describe(Get(factory_, &PvtFactory::CreateCachedGenericObject,
                         PartsOf<MIxEDGE>(block_)[0], direct, 0)));
  EXPECT_EQ(seen_.type, 0x4002C30u);
  EXPECT_FALSE(seen_.occurrence);
  EXPECT_EQ(Get(seen_.map, &NameValueMap::get_Name, 1), L"Edge");

  ASSERT_OK(Describe(Get(factory_, &PvtFactory::CreateCachedGenericObject, vertex, direct, 0)));
  EXPECT_EQ(Get(seen_.map, &NameValueMap::get_Count), 0);

  CComVariant native;
  ASSERT_OK(Describe(Get(factory_, &PvtFactory::CreateInactiveGenericObject, vertex, direct,
                         ZmGePoint3d(1, 2, 3), block_, false),
                     &native));
  EXPECT_TRUE(IsSameObject(native.pdispVal, ObjectOf<IDispatch>(part_, vertex)));
  EXPECT_EQ(seen_.type, 0x4002D30u);
  EXPECT_THAT(Late(seen_.map)(L"Item", L"Point").Object(), IsPoint(1, 2, 3));

  EXPECT_HR(Describe(part_.Wrap<GenericObject>(splitNode_)), E_FAIL);
}

TEST_F(GenericEntityTest, AnEntityIsFollowedBackThroughCopiesOfItsBody) {
  RDxBody* copy = AddSolid(part_, BlockWithSplitTop());
  RDxBody* copyOfCopy = AddSolid(part_, BlockWithSplitTop());
  part_.Edit([&] {
    copy->AddAttribute<RDxSourceBodyAttribute>(block_);
    copyOfCopy->AddAttribute<RDxSourceBodyAttribute>(copy);
  });
  const MIxFACE face = PartsOf<MIxFACE>(copyOfCopy)[0];
  MIxENTITY match;

  ASSERT_OK(factory_->MatchEntityOnSourceBody(face, &match, false));
  EXPECT_EQ(match.Body(), copy);
  ASSERT_OK(factory_->MatchEntityOnSourceBody(face, &match, true));
  EXPECT_TRUE(match == bottom_);

  ASSERT_OK(copy->Delete());
  EXPECT_HR(factory_->MatchEntityOnSourceBody(face, &match, true), E_FAIL);
}

TEST_F(HostTest, AGenericObjectKeepsItsDocumentUsable) {
  const auto generic = Get(NewPart().Factory(), &PvtFactory::CreateInactiveGenericObject,
                           MIxENTITY(), RDxPassiveOccPath(), ZmGePoint3d(), nullptr, false);
  ULONG type = 0;
  CComPtr<NameValueMap> map;
  CComPtr<ComponentOccurrence> occurrence;
  EXPECT_OK(
      NewPart().Factory()->MakeEntityNameValueMap(generic, &type, &map, &occurrence, nullptr));
}

}  // namespace
