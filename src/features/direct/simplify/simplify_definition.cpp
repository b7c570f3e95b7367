/*
 * Implements the definition of a simplify feature: option codes, lengths, flags and lists of
 * bodies and faces. The shared base builds each property on two virtual steps, ReadSettings and
 * WriteSettings, so a put reads the whole settings, changes one field and writes them all back.
 * The transient definition keeps the settings in memory, while the feature's definition reads them
 * from the feature's record and writes them as an edit of the feature. KxWriteSimplifyData takes
 * the opposite road and fills a host record from any definition through its public interface. Code
 * tables translate between client codes and host values in both directions.
 */
#include "features/direct/simplify/simplify_definition.h"

#include <iterator>

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "featsvc/feature_creator.h"
#include "features/base/body_inputs.h"
#include "features/direct/simplify/simplify_feature.h"
#include "idl/enumerators.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"

namespace {

using Settings = RDxPartSimplifySettings;
using Group = Settings::EFeatureRemovalGroup;

// The client's codes, in the order of the host's values.
constexpr LONG kLevels[] = {kNoSimplifyOption, kAllSimplifyOption, kSimplifyOption5,
                            kSimplifyOption6};
// Position is meaning in these tables: the index of a code is the host's numeric value, so
// reordering the entries would silently change what is stored.
constexpr LONG kTypes[] = {kSimplifyEnvelopingType1, kSimplifyEnvelopingType2,
                           kSimplifyEnvelopingType3};
constexpr LONG kRemovals[] = {kNoSimplifyOption, kBySizeSimplifyOption, kAllSimplifyOption};

// Indexes into the per-group arrays removals and lengths, taken from the host's enumeration so
// that both sides use the same slots.
constexpr int kHoles = static_cast<int>(Group::kHoles);
constexpr int kFillets = static_cast<int>(Group::kFillets);
constexpr int kChamfers = static_cast<int>(Group::kChamfers);
constexpr int kPockets = static_cast<int>(Group::kPockets);
constexpr int kEmbosses = static_cast<int>(Group::kEmbosses);
constexpr int kTunnels = static_cast<int>(Group::kTunnels);

// E_NOTIMPL for a code outside the table, which says so of `property`, the definition's property
// that holds it, or else of the value that the running member is given.
template <class Enum, std::size_t kCount>
HRESULT ToHost(const LONG (&codes)[kCount], LONG code, Enum& value,
               std::wstring_view property = {}) {
  // The index of the match becomes the host value: kBySizeSimplifyOption is second in kRemovals,
  // so it gives 1. On a refusal, value is left untouched.
  for (std::size_t index = 0; index < kCount; ++index) {
    if (codes[index] == code) {
      value = static_cast<Enum>(index);
      return S_OK;
    }
  }
  return KxRefuseArgument(E_NOTIMPL, property, KxArgumentFault::kUnknownCode);
}

template <class Enum, std::size_t kCount>
HRESULT ToCode(const LONG (&codes)[kCount], Enum value, LONG& code) {
  // The cast to an unsigned type lets one comparison catch both ends: a negative host value turns
  // into a huge index and is refused like one past the end. In kRemovals, with three entries, host
  // value 2 gives kAllSimplifyOption and 3 gives E_NOTIMPL.
  const auto index = static_cast<std::size_t>(value);
  KX_REQUIRE(index < kCount, E_NOTIMPL);
  code = codes[index];
  return S_OK;
}

// The host's values of the client's codes and lengths; the lists are not read.
HRESULT ToHostValues(const KxSimplifySettings& settings, Settings::Values& values) {
  // The properties of each group's removal, in the order of the groups.
  static constexpr std::wstring_view kRemovalProperties[] = {L"RemoveHoles",    L"RemoveFillets",
                                                             L"RemoveChamfers", L"RemovePockets",
                                                             L"RemoveEmbosses", L"RemoveTunnels"};
  // Checks the number of names but not their order. They must follow the group indexes above, or a
  // refusal would name the wrong property.
  static_assert(std::size(kRemovalProperties) == KxSimplifySettings::kGroupCount);
  KX_TRY(ToHost(kLevels, settings.level, values.level, L"EnvelopingLevel"));
  KX_TRY(ToHost(kTypes, settings.type, values.type, L"EnvelopingType"));
  for (int group = 0; group < KxSimplifySettings::kGroupCount; ++group) {
    KX_TRY(ToHost(kRemovals, settings.removals[group], values.removals[group],
                  kRemovalProperties[group]));
  }
  // Lengths and flags have the same form on both sides and are copied without translation.
  values.lengths = settings.lengths;
  values.maxDiagonal = settings.maxDiagonal;
  values.excludeBodiesBySize = settings.excludeBodiesBySize;
  values.fillInternalVoids = settings.fillInternalVoids;
  values.removeInternalBodies = settings.removeInternalBodies;
  return S_OK;
}

std::vector<RSeFatTransactedRef> RefsOf(const RDxBodies& bodies) {
  return {bodies.begin(), bodies.end()};
}

// The bodies that are still there.
RDxBodies BodiesOf(const std::vector<RSeFatTransactedRef>& references) {
  RDxBodies bodies;
  for (const RSeFatTransactedRef& reference : references) {
    // A reference that no longer leads to a body is skipped like a deleted one, so the result can
    // be shorter than the input; the order is kept.
    if (auto* body = reference.As<RDxBody>(); body && !body->IsDeleted()) {
      bodies.push_back(body);
    }
  }
  return bodies;
}

// The reverse of ToHostValues, with the lists added. A host value without a client code fails the
// whole reading, so on a feature's definition even the getter of an unrelated property then fails.
HRESULT FromRecord(const PMxPartSimplifyData& record, KxSimplifySettings& settings) {
  const Settings::Values& values = record.GetValues();
  KX_TRY(ToCode(kLevels, values.level, settings.level));
  KX_TRY(ToCode(kTypes, values.type, settings.type));
  for (int group = 0; group < KxSimplifySettings::kGroupCount; ++group) {
    KX_TRY(ToCode(kRemovals, values.removals[group], settings.removals[group]));
  }
  settings.lengths = values.lengths;
  settings.maxDiagonal = values.maxDiagonal;
  settings.excludeBodiesBySize = values.excludeBodiesBySize;
  settings.fillInternalVoids = values.fillInternalVoids;
  settings.removeInternalBodies = values.removeInternalBodies;
  // Bodies are kept as references, not pointers, so that BodiesOf can later tell which of them are
  // gone. Faces are kept as modeller entities.
  settings.envelopeBodies = RefsOf(record.GetEnvelopeBodies());
  settings.excludedBodies = RefsOf(record.GetExcludedBodies());
  settings.preserveBodies = RefsOf(record.GetPreserveBodies());
  settings.preserveFaces = record.GetPreserveFaces();
  return S_OK;
}

HRESULT GetPart(CCalvoraPvtFactory* factory, RDxPart*& part) {
  part = nullptr;
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  return KxGetDocumentPart(*factory, part);
}

// The modeller entities behind a collection's items, each of `kind`: E_INVALIDARG for an item of
// another kind, and E_FAIL for one that stands for no entity. An entity is no stored object, so
// the reading asks for none.
HRESULT ReadEntities(IUnknown* collection, const IID& kind, std::vector<MIxENTITY>& entities) {
  KxCollectionReading reading = KxModelObjectsReading(&kind);
  reading.needsObject = false;
  std::vector<FBxPathedObject> objects;
  // No model object is asked for, because what is picked here is the modeller's entity.
  KX_TRY(KxCollectPathedObjects(nullptr, collection, objects, reading));
  for (const FBxPathedObject& object : objects) {
    const MIxFBxObject* picked = object.As<MIxFBxObject>();
    KX_REQUIRE(picked && picked->Entity(), E_FAIL);
    entities.push_back(picked->Entity());
  }
  return S_OK;
}

// Each item a SurfaceBody of the part.
HRESULT ReadBodies(const RDxPart& part, IUnknown* collection, RDxBodies& bodies) {
  std::vector<MIxENTITY> entities;
  KX_TRY(ReadEntities(collection, IidOf<SurfaceBody>(), entities));
  for (const MIxENTITY& entity : entities) {
    // The kind is tested before the part is asked for the body. A body that the part does not know
    // is refused as a bad argument and not skipped.
    RDxBody* body = entity.Kind() == MIxKind::kBody ? part.GetBody(entity) : nullptr;
    KX_REQUIRE(body, E_INVALIDARG);
    bodies.push_back(body);
  }
  return S_OK;
}

HRESULT ReadFaces(IUnknown* collection, std::vector<MIxFACE>& faces) {
  std::vector<MIxENTITY> entities;
  KX_TRY(ReadEntities(collection, IidOf<Face>(), entities));
  for (const MIxENTITY& entity : entities) {
    // The collection reading has already asked for the Face interface; this confirms that the
    // entity behind it is a face too, before it is turned into one.
    KX_REQUIRE(entity.Kind() == MIxKind::kFace, E_FAIL);
    faces.emplace_back(entity);
  }
  return S_OK;
}

HRESULT ReadBodyList(CCalvoraPvtFactory* factory, ObjectCollection* collection,
                     std::vector<RSeFatTransactedRef>& references) {
  KX_REQUIRE(collection, E_INVALIDARG);
  RDxPart* part = nullptr;
  KX_TRY(GetPart(factory, part));
  RDxBodies bodies;
  KX_TRY(ReadBodies(*part, collection, bodies));
  // Assigned at the very end, so a bad item leaves the caller's references unchanged.
  references = RefsOf(bodies);
  return S_OK;
}

// Takes the getter as a member pointer, so that the three body lists of KxWriteSimplifyData share
// one reading. The call goes through the interface and works for either kind of definition.
template <class Getter>
HRESULT ReadListOf(SimplifyDefinition& definition, Getter getter, const RDxPart& part,
                   RDxBodies& bodies) {
  CComPtr<ObjectCollection> collection;
  KX_TRY((definition.*getter)(&collection));
  return ReadBodies(part, collection, bodies);
}

}  // namespace

// Reads everything through the interface and never touches the settings behind it, so a transient
// definition and a feature's own are treated alike. The record is filled in stages, so after a
// failure it may be half written and should not be used.
HRESULT KxWriteSimplifyData(CCalvoraPvtFactory* factory, SimplifyDefinition* definition,
                            PMxPartSimplifyData& record) {
  KX_REQUIRE(definition, E_INVALIDARG);
  RDxPart* part = nullptr;
  KX_TRY(GetPart(factory, part));
  record.SetContainingPart(part);

  // Gathered in client codes first and translated in one go below, so that a refused code can be
  // reported with the name of its property.
  KxSimplifySettings read;
  KX_TRY(definition->get_EnvelopingLevel(&read.level));
  KX_TRY(definition->get_EnvelopingType(&read.type));
  KX_TRY(definition->get_RemoveHoles(&read.removals[kHoles]));
  KX_TRY(definition->get_RemoveChamfers(&read.removals[kChamfers]));
  KX_TRY(definition->get_RemoveFillets(&read.removals[kFillets]));
  KX_TRY(definition->get_RemovePockets(&read.removals[kPockets]));
  KX_TRY(definition->get_RemoveEmbosses(&read.removals[kEmbosses]));
  KX_TRY(definition->get_RemoveTunnels(&read.removals[kTunnels]));
  // One variable serves all three flags; each getter's answer is converted to bool before the next
  // call overwrites it.
  VARIANT_BOOL flag = VARIANT_FALSE;
  KX_TRY(definition->get_ExcludeBodiesBySize(&flag));
  read.excludeBodiesBySize = flag != VARIANT_FALSE;
  KX_TRY(definition->get_FillInternalVoids(&flag));
  read.fillInternalVoids = flag != VARIANT_FALSE;
  KX_TRY(definition->get_RemoveInternalBodies(&flag));
  read.removeInternalBodies = flag != VARIANT_FALSE;
  KX_TRY(definition->get_MaxDiagonal(&read.maxDiagonal));
  KX_TRY(definition->get_MaxHoleDiameter(&read.lengths[kHoles]));
  KX_TRY(definition->get_MaxChamferDistance(&read.lengths[kChamfers]));
  KX_TRY(definition->get_MaxFilletRadius(&read.lengths[kFillets]));
  KX_TRY(definition->get_MaxPocketDepth(&read.lengths[kPockets]));
  KX_TRY(definition->get_MaxEmbossHeight(&read.lengths[kEmbosses]));
  Settings::Values values;
  // This is where a transient definition's unchecked codes are finally tested. An unknown
  // enveloping type, for example, was accepted by the put and gives E_NOTIMPL here.
  KX_TRY(ToHostValues(read, values));
  record.SetValues(values);

  RDxBodies bodies;
  KX_TRY(ReadListOf(*definition, &SimplifyDefinition::get_EnvelopeBodies, *part, bodies));
  record.SetEnvelopeBodies(std::move(bodies));
  // A moved-from vector has unspecified contents, and ReadBodies appends, so without this the next
  // list could start with leftovers.
  bodies.clear();
  KX_TRY(ReadListOf(*definition, &SimplifyDefinition::get_ExcludedBodies, *part, bodies));
  record.SetExcludedBodies(std::move(bodies));
  bodies.clear();
  KX_TRY(ReadListOf(*definition, &SimplifyDefinition::get_PreserveBodies, *part, bodies));
  record.SetPreserveBodies(std::move(bodies));
  CComPtr<ObjectCollection> faces;
  KX_TRY(definition->get_PreserveFaces(&faces));
  std::vector<MIxFACE> preserved;
  KX_TRY(ReadFaces(faces, preserved));
  record.SetPreserveFaces(std::move(preserved));
  return S_OK;
}

// The members that both definitions share.

template <class Field, class Value>
HRESULT CKxSimplifyDefinitionBase::Change(Field KxSimplifySettings::*field, const Value& value) {
  KxSimplifySettings settings;
  KX_TRY(ReadSettings(settings));
  settings.*field = value;
  return WriteSettings(settings);
}

HRESULT CKxSimplifyDefinitionBase::SetCode(Code code, LONG KxSimplifySettings::*field, LONG value) {
  // The code is tested before the settings are read, so a refused one changes nothing.
  KX_TRY(AcceptCode(code, value));
  return Change(field, value);
}

HRESULT CKxSimplifyDefinitionBase::SetRemoval(int group, LONG value) {
  // Tunnels are asked about under a code of their own because removal by size does not apply to
  // them, as it does to the other groups.
  KX_TRY(AcceptCode(group == kTunnels ? Code::kTunnels : Code::kRemoval, value));
  KxSimplifySettings settings;
  KX_TRY(ReadSettings(settings));
  // A member pointer cannot name one element of an array, so this and SetLength do their own
  // reading and writing in place of Change.
  settings.removals[group] = value;
  return WriteSettings(settings);
}

HRESULT CKxSimplifyDefinitionBase::SetLength(int group, double value) {
  KxSimplifySettings settings;
  KX_TRY(ReadSettings(settings));
  settings.lengths[group] = value;
  return WriteSettings(settings);
}

HRESULT CKxSimplifyDefinitionBase::GetBodies(
    std::vector<RSeFatTransactedRef> KxSimplifySettings::*field, ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  KxSimplifySettings settings;
  KX_TRY(ReadSettings(settings));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  // Deleted bodies are filtered out of the collection handed to the client; the stored settings
  // are not altered by the reading.
  return factory->MakeCollectionFromRefs(RefsOf(BodiesOf(settings.*field)), nullptr,
                                         KX_IID_AND_OUT(result));
}

HRESULT CKxSimplifyDefinitionBase::SetBodies(
    std::vector<RSeFatTransactedRef> KxSimplifySettings::*field, ObjectCollection* bodies) {
  std::vector<RSeFatTransactedRef> read;
  // The list is read in full before the settings are touched, so one bad item leaves the old list
  // in place. The new list replaces the old one and is not added to it.
  KX_TRY(ReadBodyList(Factory(), bodies, read));
  return Change(field, read);
}

// The copy is transient whichever kind it is made from. It is a snapshot: changing it does not
// edit the feature, and later edits of the feature do not show in it.
HRESULT CKxSimplifyDefinitionBase::Copy(SimplifyDefinition** copy) {
  KX_CLEAR_OUT(copy);
  KxSimplifySettings settings;
  KX_TRY(ReadSettings(settings));
  const CComPtr<CKxTransientSimplifyDefinition> made =
      KxNew<CKxTransientSimplifyDefinition>(CopyOwner());
  KX_REQUIRE(made, E_OUTOFMEMORY);
  made->settings_ = std::move(settings);
  // The query gives the client a reference of its own, and the local pointer's reference is
  // released on return.
  return made->QueryInterface(KX_IID_AND_OUT(copy));
}

// Fetches the complete settings for one property, which on a feature's definition means reading
// the feature's record each time. Value is named explicitly so that the picked value is converted
// to the type the client's pointer expects.
template <class Value, class Pick>
HRESULT CKxSimplifyDefinitionBase::Read(Value* result, Pick pick) {
  KX_CLEAR_OUT(result);
  KxSimplifySettings settings;
  KX_TRY(ReadSettings(settings));
  return KxGetValue<Value>(pick(settings), result);
}

HRESULT CKxSimplifyDefinitionBase::get_EnvelopingLevel(LONG* level) {
  return Read(level, [](const KxSimplifySettings& settings) { return settings.level; });
}

HRESULT CKxSimplifyDefinitionBase::get_EnvelopingType(LONG* type) {
  return Read(type, [](const KxSimplifySettings& settings) { return settings.type; });
}

HRESULT CKxSimplifyDefinitionBase::get_RemoveHoles(LONG* option) {
  return Read(option, [](const KxSimplifySettings& settings) { return settings.removals[kHoles]; });
}

HRESULT CKxSimplifyDefinitionBase::get_RemoveChamfers(LONG* option) {
  return Read(option,
              [](const KxSimplifySettings& settings) { return settings.removals[kChamfers]; });
}

HRESULT CKxSimplifyDefinitionBase::get_RemoveFillets(LONG* option) {
  return Read(option,
              [](const KxSimplifySettings& settings) { return settings.removals[kFillets]; });
}

HRESULT CKxSimplifyDefinitionBase::get_RemovePockets(LONG* option) {
  return Read(option,
              [](const KxSimplifySettings& settings) { return settings.removals[kPockets]; });
}

HRESULT CKxSimplifyDefinitionBase::get_RemoveEmbosses(LONG* option) {
  return Read(option,
              [](const KxSimplifySettings& settings) { return settings.removals[kEmbosses]; });
}

HRESULT CKxSimplifyDefinitionBase::get_RemoveTunnels(LONG* option) {
  return Read(option,
              [](const KxSimplifySettings& settings) { return settings.removals[kTunnels]; });
}

HRESULT CKxSimplifyDefinitionBase::get_MaxDiagonal(double* length) {
  return Read(length, [](const KxSimplifySettings& settings) { return settings.maxDiagonal; });
}

HRESULT CKxSimplifyDefinitionBase::get_MaxHoleDiameter(double* length) {
  return Read(length, [](const KxSimplifySettings& settings) { return settings.lengths[kHoles]; });
}

HRESULT CKxSimplifyDefinitionBase::get_MaxChamferDistance(double* length) {
  return Read(length,
              [](const KxSimplifySettings& settings) { return settings.lengths[kChamfers]; });
}

HRESULT CKxSimplifyDefinitionBase::get_MaxFilletRadius(double* length) {
  return Read(length,
              [](const KxSimplifySettings& settings) { return settings.lengths[kFillets]; });
}

HRESULT CKxSimplifyDefinitionBase::get_MaxPocketDepth(double* length) {
  return Read(length,
              [](const KxSimplifySettings& settings) { return settings.lengths[kPockets]; });
}

HRESULT CKxSimplifyDefinitionBase::get_MaxEmbossHeight(double* length) {
  return Read(length,
              [](const KxSimplifySettings& settings) { return settings.lengths[kEmbosses]; });
}

HRESULT CKxSimplifyDefinitionBase::get_ExcludeBodiesBySize(VARIANT_BOOL* exclude) {
  return Read(exclude, [](const KxSimplifySettings& settings) {
    // VARIANT_TRUE is -1, so the bool is mapped explicitly; a plain conversion would give 1, which
    // a comparison with VARIANT_TRUE misses.
    return settings.excludeBodiesBySize ? VARIANT_TRUE : VARIANT_FALSE;
  });
}

HRESULT CKxSimplifyDefinitionBase::put_ExcludeBodiesBySize(VARIANT_BOOL exclude) {
  // Compared with VARIANT_FALSE and not VARIANT_TRUE, so a client that passes 1 is understood as
  // true.
  return Change(&KxSimplifySettings::excludeBodiesBySize, exclude != VARIANT_FALSE);
}

HRESULT CKxSimplifyDefinitionBase::get_FillInternalVoids(VARIANT_BOOL* fill) {
  return Read(fill, [](const KxSimplifySettings& settings) {
    return settings.fillInternalVoids ? VARIANT_TRUE : VARIANT_FALSE;
  });
}

HRESULT CKxSimplifyDefinitionBase::put_FillInternalVoids(VARIANT_BOOL fill) {
  return Change(&KxSimplifySettings::fillInternalVoids, fill != VARIANT_FALSE);
}

HRESULT CKxSimplifyDefinitionBase::get_RemoveInternalBodies(VARIANT_BOOL* remove) {
  return Read(remove, [](const KxSimplifySettings& settings) {
    return settings.removeInternalBodies ? VARIANT_TRUE : VARIANT_FALSE;
  });
}

HRESULT CKxSimplifyDefinitionBase::put_RemoveInternalBodies(VARIANT_BOOL remove) {
  return Change(&KxSimplifySettings::removeInternalBodies, remove != VARIANT_FALSE);
}

HRESULT CKxSimplifyDefinitionBase::put_EnvelopingLevel(LONG level) {
  // An unknown level is refused at once by both definitions, with E_INVALIDARG from the transient
  // one and E_NOTIMPL from the feature's.
  return SetCode(Code::kLevel, &KxSimplifySettings::level, level);
}

HRESULT CKxSimplifyDefinitionBase::put_EnvelopingType(LONG type) {
  // An unknown type is refused here on a feature's definition alone; the transient one stores it
  // and it fails on translation.
  return SetCode(Code::kType, &KxSimplifySettings::type, type);
}

HRESULT CKxSimplifyDefinitionBase::put_RemoveHoles(LONG option) {
  return SetRemoval(kHoles, option);
}

HRESULT CKxSimplifyDefinitionBase::put_RemoveChamfers(LONG option) {
  return SetRemoval(kChamfers, option);
}

HRESULT CKxSimplifyDefinitionBase::put_RemoveFillets(LONG option) {
  return SetRemoval(kFillets, option);
}

HRESULT CKxSimplifyDefinitionBase::put_RemovePockets(LONG option) {
  return SetRemoval(kPockets, option);
}

HRESULT CKxSimplifyDefinitionBase::put_RemoveEmbosses(LONG option) {
  return SetRemoval(kEmbosses, option);
}

HRESULT CKxSimplifyDefinitionBase::put_RemoveTunnels(LONG option) {
  return SetRemoval(kTunnels, option);
}

HRESULT CKxSimplifyDefinitionBase::put_MaxDiagonal(double length) {
  return Change(&KxSimplifySettings::maxDiagonal, length);
}

HRESULT CKxSimplifyDefinitionBase::put_MaxHoleDiameter(double length) {
  return SetLength(kHoles, length);
}

HRESULT CKxSimplifyDefinitionBase::put_MaxChamferDistance(double length) {
  return SetLength(kChamfers, length);
}

HRESULT CKxSimplifyDefinitionBase::put_MaxFilletRadius(double length) {
  return SetLength(kFillets, length);
}

HRESULT CKxSimplifyDefinitionBase::put_MaxPocketDepth(double length) {
  return SetLength(kPockets, length);
}

HRESULT CKxSimplifyDefinitionBase::put_MaxEmbossHeight(double length) {
  return SetLength(kEmbosses, length);
}

HRESULT CKxSimplifyDefinitionBase::get_EnvelopeBodies(ObjectCollection** bodies) {
  return GetBodies(&KxSimplifySettings::envelopeBodies, bodies);
}

HRESULT CKxSimplifyDefinitionBase::put_EnvelopeBodies(ObjectCollection* bodies) {
  return SetBodies(&KxSimplifySettings::envelopeBodies, bodies);
}

HRESULT CKxSimplifyDefinitionBase::get_ExcludedBodies(ObjectCollection** bodies) {
  return GetBodies(&KxSimplifySettings::excludedBodies, bodies);
}

HRESULT CKxSimplifyDefinitionBase::put_ExcludedBodies(ObjectCollection* bodies) {
  return SetBodies(&KxSimplifySettings::excludedBodies, bodies);
}

HRESULT CKxSimplifyDefinitionBase::get_PreserveBodies(ObjectCollection** bodies) {
  return GetBodies(&KxSimplifySettings::preserveBodies, bodies);
}

HRESULT CKxSimplifyDefinitionBase::put_PreserveBodies(ObjectCollection* bodies) {
  return SetBodies(&KxSimplifySettings::preserveBodies, bodies);
}

HRESULT CKxSimplifyDefinitionBase::get_PreserveFaces(ObjectCollection** faces) {
  KX_CLEAR_OUT(faces);
  KxSimplifySettings settings;
  KX_TRY(ReadSettings(settings));
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory->GetObjectFactory(objects));
  std::vector<CComPtr<IUnknown>> items;
  // One face that cannot be turned into an object fails the whole list, unlike the body lists,
  // where deleted bodies are dropped. The null context means that the faces are seen directly and
  // not through an occurrence.
  for (const MIxFACE& face : settings.preserveFaces) {
    CComPtr<IUnknown> object;
    KX_TRY(objects->ObjectFromEntity(face, nullptr, KX_IID_AND_OUT(&object)));
    items.push_back(object);
  }
  return factory->MakeObjectCollection(items, KX_IID_AND_OUT(faces));
}

HRESULT CKxSimplifyDefinitionBase::put_PreserveFaces(ObjectCollection* faces) {
  std::vector<MIxFACE> read;
  // A failed reading returns before the settings are changed, so the faces kept so far survive.
  KX_TRY(ReadFaces(faces, read));
  return Change(&KxSimplifySettings::preserveFaces, read);
}

// In memory.

HRESULT CKxTransientSimplifyDefinition::InternalQueryInterface(REFIID iid, void** result) {
  // This one interface is denied even if the base would offer it; everything else is left to the
  // base. COM requires the out pointer to be null when a query fails.
  if (iid == IidOf<_IKxObjectSupport>()) {
    *result = nullptr;
    return E_NOINTERFACE;
  }
  return CKxSimplifyDefinitionBase::InternalQueryInterface(iid, result);
}

HRESULT CKxTransientSimplifyDefinition::ReadSettings(KxSimplifySettings& settings) {
  // The caller gets its own copy, so what it changes takes effect only through WriteSettings.
  settings = settings_;
  return S_OK;
}

HRESULT CKxTransientSimplifyDefinition::WriteSettings(const KxSimplifySettings& settings) {
  settings_ = settings;
  return S_OK;
}

// More lenient than the feature's definition: just the level and the tunnels' removal by size are
// checked. Other codes are stored as given and read back unchanged, even if no table holds them.
HRESULT CKxTransientSimplifyDefinition::AcceptCode(Code code, LONG value) {
  switch (code) {
    case Code::kLevel: {
      Settings::EEnvelopingLevel level{};
      // The translated level is thrown away; it is there to select the enumeration and to learn
      // whether the code is in the table.
      return SUCCEEDED(ToHost(kLevels, value, level)) ? S_OK : E_INVALIDARG;
    }
    case Code::kTunnels:
      return value == kBySizeSimplifyOption ? E_INVALIDARG : S_OK;
    default:
      return S_OK;
  }
}

HRESULT CKxTransientSimplifyDefinition::get_Parent(IDispatch** parent) {
  // Belongs to no feature, so the parent is reported as a null object.
  return KxGetNullObject(parent);
}

// Of a feature.

CKxSimplifyDefinition::CKxSimplifyDefinition(CKxSimplifyFeature& feature)
    : CKxSimplifyDefinitionBase(feature) {}

CKxSimplifyFeature& CKxSimplifyDefinition::Feature() const {
  return OwnerAs<CKxSimplifyFeature>();
}

KxObject& CKxSimplifyDefinition::CopyOwner() {
  // The copy hangs on the hub and not on the feature or this definition, as it does not stand for
  // the feature.
  return Feature().Hub();
}

HRESULT CKxSimplifyDefinition::get_Parent(IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  return Feature().QueryInterface(KX_IID_AND_OUT(parent));
}

// Loads the feature's current data and then sets the part on the record, as KxWriteSimplifyData
// does for a new one. The feature, part and creator must all be found before the record is filled.
HRESULT CKxSimplifyDefinition::ReadRecord(PMxPartSimplifyData& record) {
  RDxFeature* feature = nullptr;
  KX_TRY(Feature().GetFeature(feature));
  RDxPart* part = nullptr;
  KX_TRY(GetPart(Factory(), part));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(Feature().Hub().GetFeatureCreator(creator));
  KX_TRY(creator->Simplifications().ReadSimplifyFeatureData(*feature, record));
  record.SetContainingPart(part);
  return S_OK;
}

// Nothing is cached: each call reads the feature again, so edits made elsewhere show at the next
// property read.
HRESULT CKxSimplifyDefinition::ReadSettings(KxSimplifySettings& settings) {
  PMxPartSimplifyData record;
  KX_TRY(ReadRecord(record));
  return FromRecord(record, settings);
}

HRESULT CKxSimplifyDefinition::AcceptCode(Code code, LONG value) {
  switch (code) {
    case Code::kLevel: {
      Settings::EEnvelopingLevel level{};
      return ToHost(kLevels, value, level);
    }
    case Code::kType: {
      Settings::EEnvelopingType type{};
      return ToHost(kTypes, value, type);
    }
    case Code::kTunnels:
      // The code is in the removal table and would pass the general test below, so it has to be
      // refused first. Other codes for tunnels fall through and are tested like those of any
      // group.
      KX_REQUIRE(value != kBySizeSimplifyOption, E_INVALIDARG);
      [[fallthrough]];
    default: {
      Settings::EFeatureRemovalOption option{};
      return ToHost(kRemovals, value, option);
    }
  }
}

HRESULT CKxSimplifyDefinition::WriteSettings(const KxSimplifySettings& settings) {
  PMxPartSimplifyData record;
  // Starts from the feature's present record, so that whatever the settings do not carry is kept.
  // The final call is given the record and no feature, so the record must come from this feature.
  KX_TRY(ReadRecord(record));
  Settings::Values values;
  KX_TRY(ToHostValues(settings, values));
  record.SetValues(values);
  // Bodies deleted since the last edit are dropped here, so setting an unrelated property also
  // tidies the feature's body lists.
  record.SetEnvelopeBodies(BodiesOf(settings.envelopeBodies));
  record.SetExcludedBodies(BodiesOf(settings.excludedBodies));
  record.SetPreserveBodies(BodiesOf(settings.preserveBodies));
  record.SetPreserveFaces(settings.preserveFaces);
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  // The edit begins only after the codes are translated and the record is complete, so a refused
  // code returns before the feature is opened for editing.
  KX_TRY(Feature().BeginEdit(feature, creator));
  return creator->Simplifications().EditSimplifyFeature(record);
}
