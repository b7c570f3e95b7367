/*
 * Lists the point clouds of a part, hands out one object for each cloud and occurrence, and
 * attaches new clouds from files. Listing starts at the factory's root fragment and takes its
 * entries from the kept browser walk. Attaching gathers the file name, placement, scale and
 * options into one attachment, and calls the service once they have passed their checks. Both ways
 * end in GetPointCloudInterface and so share one cache of objects.
 */
#include "underlays/pointclouds/point_clouds.h"

#include "apikit/argument_refusal.h"
#include "apikit/document_support.h"
#include "cloudsvc/point_cloud_service.h"
#include "compmodel/point_clouds.h"
#include "core/arguments/variants.h"
#include "core/browser_name.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"
#include "underlays/browser_nodes.h"
#include "underlays/pointclouds/cloud_services.h"

namespace {

// Inclusive, and also written into the refusal text, so the limit and its message change together.
constexpr LONG kMostDensity = 10;

// Only the text from the last dot counts: "SCAN.VKP" passes, "scan.vkp.txt" does not. A name
// without a dot gives an empty extension, which matches neither kind.
bool IsCloudFileName(std::wstring_view fileName) {
  const std::size_t dot = fileName.find_last_of(L'.');
  const std::wstring extension =
      dot == std::wstring_view::npos ? std::wstring() : FoldCase(fileName.substr(dot));
  return extension == L".vkp" || extension == L".vks";
}

// A missing argument leaves the default matrix and succeeds. An argument that is given but holds
// no object is refused, unlike null options, which count as none.
HRESULT ReadPlacement(const VARIANT& transformation, ZmGeMatrix3d& placement) {
  placement = {};
  if (KxIsMissing(transformation))
    return S_OK;
  CComPtr<IDispatch> matrix;
  KX_TRY(KxConvertVariant(transformation, matrix));
  KX_REQUIRE(matrix, KxRefuseArgument(E_FAIL, L"transformation", KxArgumentFault::kNotGiven));
  KX_TRY(KxReadTransient(matrix.p, placement));
  ZmGePoint3d origin;
  ZmGeVector3d axes[3];
  // Taking the matrix apart and setting it again builds the placement from an origin and three
  // axes alone.
  placement.getCoordSystem(origin, axes[0], axes[1], axes[2]);
  placement.setCoordSystem(origin, axes[0], axes[1], axes[2]);
  return S_OK;
}

// Writes only the values that the map names, so the others keep what the attachment held. Names it
// does not know are passed over without an error, and when a name comes twice the later value
// stays.
HRESULT ReadOptions(const VARIANT& options, KxPointCloudAttachment& attachment) {
  if (KxIsMissing(options))
    return S_OK;
  CComPtr<IDispatch> object;
  KX_TRY(KxConvertVariant(options, object));
  // This must come before the query for the map: a null object would give a null map and be
  // refused as the wrong kind.
  if (!object)
    return S_OK;
  const CComQIPtr<NameValueMap> map(object);
  KX_REQUIRE(map, KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind,
                                   L"a map of names and values"));
  LONG count = 0;
  KX_TRY(map->get_Count(&count));
  // The map counts from 1, so the last index is the count itself.
  for (LONG index = 1; index <= count; ++index) {
    CComBSTR name;
    KX_TRY(map->get_Name(index, &name));
    CComVariant value;
    KX_TRY(map->get_Item(CComVariant(index), &value));
    const std::wstring folded = FoldCase(BstrView(name));
    if (folded == L"density") {
      LONG density = 0;
      KX_TRY(KxConvertVariant(value, density));
      // 1 and 10 pass; 0 and 11 are refused.
      KX_REQUIRE(density >= 1 && density <= kMostDensity,
                 KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kOutOfRange,
                                  L"a Density from 1 to " + std::to_wstring(kMostDensity)));
      attachment.density = density;
    } else if (folded == L"maximumpointcount") {
      LONG most = 0;
      KX_TRY(KxConvertVariant(value, most));
      KX_REQUIRE(most >= 0, KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kOutOfRange,
                                             L"a MaximumPointCount from 0"));
      attachment.maximumPointCount = most;
    }
  }
  return S_OK;
}

}  // namespace

// The list is emptied first, so a failure leaves no entries from an earlier call.
HRESULT CKxPointClouds::ListItems(Entries& clouds) {
  clouds.clear();
  KX_REQUIRE(Factory(), E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  clouds = shown_.Nodes(*root);
  return S_OK;
}

// Takes the same cache and key parts as GetPointCloudInterface, so both reach the same object for
// a cloud and occurrence.
HRESULT CKxPointClouds::GetPointCloudObject(RDxPointCloudHolder* cloud,
                                            IKxComponentOccurrence* occurrence,
                                            CComPtr<CKxPointCloud>& result) {
  return KxGetNodeObject(clouds_, *this, cloud, occurrence, result);
}

HRESULT CKxPointClouds::GetPointCloudInterface(RDxPointCloudHolder* cloud,
                                               IKxComponentOccurrence* occurrence, REFIID iid,
                                               void** result) {
  return KxGetNodeInterface(clouds_, *this, cloud, occurrence, iid, result);
}

HRESULT CKxPointClouds::WrapItem(RDxNode* const& cloud, PointCloud** result) {
  // The cast holds because the walk's filter admits only RDxPointCloudHolder nodes. The null
  // occurrence means that the cloud is seen directly.
  return GetPointCloudInterface(static_cast<RDxPointCloudHolder*>(cloud), nullptr,
                                KX_IID_AND_OUT(result));
}

// Gives the browser label first, then the node's own name. A label that cannot be read is left
// out, and the cloud can still be found by its name.
KxItemNames CKxPointClouds::NamesOf(RDxNode* const& cloud) {
  KxItemNames names;
  std::wstring label;
  if (SUCCEEDED(KxGetBrowserName(cloud, label)))
    names.push_back(std::move(label));
  names.push_back(cloud->GetName());
  return names;
}

HRESULT CKxPointClouds::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  KX_REQUIRE(definition, E_FAIL);
  return KxHandOut(definition, result);
}

// The file is looked for among the host's seeds, by a name that must be the whole of it.
HRESULT CKxPointClouds::Add(BSTR fullFileName, VARIANT transformation, VARIANT scale,
                            VARIANT options, PointCloud** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(fullFileName,
             KxRefuseArgument(E_INVALIDARG, L"fullFileName", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory(), E_FAIL);
  const std::wstring_view name = BstrView(fullFileName);
  // A BSTR carries its length and may hold a NUL. In "a.txt\0.vkp" the extension test would see
  // ".vkp", while a callee that stops at the NUL would open "a.txt".
  KX_REQUIRE(name.find(L'\0') == std::wstring_view::npos,
             KxRefuseArgument(E_INVALIDARG, L"fullFileName", KxArgumentFault::kWrongKind,
                              L"a text that holds no NUL"));
  KX_REQUIRE(RDxScanFile::Exists(std::wstring(name)) && IsCloudFileName(name),
             KxRefuseArgument(E_INVALIDARG, L"fullFileName", KxArgumentFault::kWrongKind,
                              L"the name of a point cloud file that is there"));

  KxPointCloudAttachment attachment;
  attachment.fileName = name;
  // All arguments are read before the service is asked for, so a refusal here attaches nothing.
  KX_TRY(ReadPlacement(transformation, attachment.placement));
  KX_TRY(KxReadOptional(scale, attachment.scale));
  // Tests the value in the attachment, so a default is held to the same rule as a given scale; 0
  // is refused.
  KX_REQUIRE(attachment.scale > 0,
             KxRefuseArgument(E_INVALIDARG, L"scale", KxArgumentFault::kOutOfRange, L"above 0"));
  KX_TRY(ReadOptions(options, attachment));

  RDxComplexTemplate* root = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  KX_REQUIRE(root, E_FAIL);
  IKxPointCloudService* service = nullptr;
  KX_TRY(KxGetPointCloudService(Factory(), service));
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(service->Attach(*root, attachment, cloud));
  // Success without a cloud counts as failure, since the object below needs a node to stand for.
  KX_REQUIRE(cloud, E_FAIL);
  return GetPointCloudInterface(cloud, nullptr, KX_IID_AND_OUT(result));
}

HRESULT KxGetPointClouds(CCalvoraPvtFactory& factory, CComPtr<CKxPointClouds>& kept) {
  return factory.PerRepresentation(kept);
}
