/*
 * Lets a client set up and run the export of an assembly to a .qbx file, and run an existing
 * export again with changed settings. A definition keeps its choices in settings_, first filled by
 * the constructor from a stored export or from the document's active states and views. The
 * property setters check a value and change nothing but settings_. Request turns the settings into
 * the form the export service takes; Export adds a new output path to it, while RunAgain keeps the
 * path and structure of the export it is given. Load and Request translate the same codes in
 * opposite directions, so they have to change together.
 */
#include "components/exports/pyrel_export_definition.h"

#include <climits>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "compmodel/design_view_util.h"
#include "components/base/occurrence_lists.h"
#include "components/exports/pyrel_exports.h"
#include "components/imported/import_options.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/assembly.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"
#include "tabledriven/modelstates/services.h"
#include "tablemodel/model_states.h"
#include "tablesvc/table_service.h"

namespace {

using Removal = KxPyrelExportSettings::Removal;

// Four characters long, and the bare 4 in HasExtension and put_OutputFileName relies on that
// length.
constexpr wchar_t kExtension[] = L".qbx";
// get_TargetVersion writes this in front of the year. put_TargetVersion skips it with every other
// character that is not a digit, so the text from the getter can be given back to the setter.
constexpr wchar_t kTargetPrefix[] = L"Pyrel ";

// Either kind of slash counts, so a path that mixes them is split at whichever comes last. The
// result is npos when there is none, which both callers test for.
std::size_t LastSeparator(const std::wstring& path) {
  return path.find_last_of(L"\\/");
}

// The folder part of a path, without its last separator; empty for a bare name.
std::wstring FolderOf(const std::wstring& path) {
  // C:\out\a.qbx gives C:\out. C:\a.qbx gives C: without its backslash, which JoinPath puts back.
  const std::size_t separator = LastSeparator(path);
  return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

std::wstring NameOf(const std::wstring& path) {
  const std::size_t separator = LastSeparator(path);
  return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty())
    return name;
  const wchar_t last = folder.back();
  return last == L'\\' || last == L'/' ? folder + name : folder + L"\\" + name;
}

// Ignores case, so a.QBX passes as it is. The size test must come first, because substr would be
// called with a wrapped-around position for a name shorter than four characters.
bool HasExtension(const std::wstring& name) {
  return name.size() >= 4 &&
         EqualsIgnoringCase(std::wstring_view(name).substr(name.size() - 4), kExtension);
}

// removeAll wins over remove: with both set the result is kPyrelRemoveAll, and only remove without
// removeAll means that the limit applies.
LONG ModeOf(const RDxSimplificationSettings::Removal& removal) {
  return removal.removeAll ? kPyrelRemoveAll
         : removal.remove  ? kPyrelRemoveWithinLimit
                           : kPyrelRemoveNone;
}

// The inverse of ModeOf. kPyrelRemoveAll becomes {true, true, limit}, kPyrelRemoveWithinLimit
// {true, false, limit} and kPyrelRemoveNone {false, false, limit}. The limit is passed on in each
// mode, so it is not lost while a removal is switched off. The values are positional and must
// follow the member order of Removal.
RDxSimplificationSettings::Removal RemovalOf(LONG mode, double limit) {
  return {mode != kPyrelRemoveNone, mode == kPyrelRemoveAll, limit};
}

HRESULT RefuseVersion() {
  return KxRefuseArgument(E_INVALIDARG, L"TargetVersion", KxArgumentFault::kOutOfRange,
                          L"the year of a release from 2023");
}

// A null BSTR is refused although COM often treats it as an empty string; a real empty string is
// accepted and clears the field. The name is not looked up in the document here, so an unknown one
// is stored like any other.
HRESULT SetText(std::wstring& field, BSTR value, std::wstring_view property) {
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kNotGiven));
  field = value;
  return S_OK;
}

// Accepts the codes from kPyrelRemoveNone up to and including `last`, and leaves the field alone
// when it refuses.
HRESULT SetMode(LONG& field, LONG value, LONG last, std::wstring_view property) {
  KX_REQUIRE(value >= kPyrelRemoveNone && value <= last,
             KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kUnknownCode));
  field = value;
  return S_OK;
}

// The test is written as value >= 0 so that a NaN, for which every comparison is false, is refused
// together with negative numbers. 0 itself is allowed.
HRESULT SetLimit(double& field, double value, std::wstring_view property) {
  KX_REQUIRE(value >= 0,
             KxRefuseArgument(E_INVALIDARG, property, KxArgumentFault::kOutOfRange, L"0 or more"));
  field = value;
  return S_OK;
}

// Whatever is not VARIANT_FALSE counts as true, so a client that passes 1 instead of VARIANT_TRUE
// (-1) still switches the flag on.
HRESULT SetFlag(bool& field, VARIANT_BOOL value) {
  field = value != VARIANT_FALSE;
  return S_OK;
}

// The settings hold their codes as LONG, and this casts them to the enum type of the interface on
// the way out.
template <class Enum>
HRESULT GetCode(LONG value, Enum* result) {
  return KxGetValue(static_cast<Enum>(value), result);
}

}  // namespace

// A null `exported` means a definition for an export still to be made. Load and
// TakeDocumentDefaults both call Collection(), which works here because the base class has
// received the owner before the body runs.
CKxPyrelExportDefinition::CKxPyrelExportDefinition(CKxPyrelExports& owner,
                                                   RDxPyrelAssociativeExport* exported)
    : KxAutomation(owner), exported_(exported) {
  if (exported)
    Load(*exported);
  else
    TakeDocumentDefaults();
}

CKxPyrelExports& CKxPyrelExportDefinition::Collection() const {
  return OwnerAs<CKxPyrelExports>();
}

// The model state and the positional state are found by their ids, so that a renamed one is
// still found; a model state that is gone reads as the master. The masters are named by their own
// names.
void CKxPyrelExportDefinition::Load(const RDxPyrelAssociativeExport& exported) {
  CCalvoraPvtFactory* factory = Collection().Factory();
  IKxTableService* service = nullptr;
  UFKxFactoryRow* state = nullptr;
  // The lookup can succeed and still give no row, hence the extra test of `state`.
  if (factory && SUCCEEDED(KxGetTableService(factory, service)) &&
      SUCCEEDED(service->GetModelStateRow(exported.GetModelStateId(), state)) && state) {
    settings_.modelState = state->GetMemberName();
  }
  // Covers a failed lookup as well as a state with an empty name, so a loaded definition starts
  // with a model state that is never empty.
  if (settings_.modelState.empty())
    settings_.modelState = IKxAssociativeExportService::kMasterModelState;
  settings_.designView = exported.GetDesignView().empty()
                             ? IKxAssociativeExportService::kMasterDesignView
                             : exported.GetDesignView();
  // The master is set first and replaced only when the id is set and its name can be found, so a
  // failure along the way needs no handling of its own.
  settings_.positional = IKxAssociativeExportService::kMasterPositional;
  RDxComplexTemplate* root = nullptr;
  const IFxDesignViewUtil* views = nullptr;
  if (exported.GetPositionalView() && SUCCEEDED(Collection().GetRoot(root)) &&
      (views = KxDesignViewUtilOf(*root))) {
    std::wstring name;
    if (SUCCEEDED(views->PositionalName(*root, exported.GetPositionalView(), name)))
      settings_.positional = name;
  }
  settings_.associativeView = exported.GetAssocDV();
  // An export without stored simplification settings stops here. Its output path, structure and
  // version are then not loaded either, and those fields keep their initial values.
  const std::optional<RDxSimplificationSettings>& stored = exported.GetSimplificationSettings();
  if (!stored)
    return;
  const RDxSimplificationSettings& settings = *stored;
  // Stored envelope types count from 0 and the public codes from kPyrelNoEnvelopes. A stored 2
  // becomes kPyrelNoEnvelopes + 2, and Request subtracts the same base to get 2 again. A value
  // outside 0 to 3, such as 7, reads as no envelopes.
  settings_.envelope = settings.envelopingType >= 0 && settings.envelopingType <= 3
                           ? kPyrelNoEnvelopes + settings.envelopingType
                           : kPyrelNoEnvelopes;
  settings_.removePartsBySize = settings.removePartBySize;
  settings_.partSizeLimit = settings.maxBBoxDiagonal;
  const auto load = [](Removal& removal, const RDxSimplificationSettings::Removal& from) {
    removal = {ModeOf(from), from.limit};
  };
  load(settings_.holes, settings.holes);
  load(settings_.fillets, settings.fillets);
  load(settings_.chamfers, settings.chamfers);
  load(settings_.pockets, settings.pockets);
  load(settings_.embosses, settings.embosses);
  // Tunnels have a mode but no limit, so the stored limit is dropped here and Request sends 0.
  settings_.tunnels = ModeOf(settings.tunnels);
  // The path is split into name and folder, the two parts a client can set separately.
  settings_.outputFileName = NameOf(exported.GetOutputFilePath());
  settings_.outputFolder = FolderOf(exported.GetOutputFilePath());
  // Handled like the envelope type: 0 to 2 are moved to the public codes, and anything else reads
  // as an assembly.
  const LONG structure = exported.GetStructure();
  settings_.structure = structure >= 0 && structure <= 2 ? kPyrelStructureAsAssembly + structure
                                                         : kPyrelStructureAsAssembly;
  // Not read from the export: a definition loaded with its settings starts with this flag on.
  settings_.exportFlag = true;
  settings_.removeInternalVoids = settings.removeInternalVoids;
  settings_.removeGeometryByVisibility = settings.removeGeometryByVisibility;
  settings_.maintainColor = settings.maintainColor;
  settings_.targetVersion = exported.GetSavedQBXVersion();
  // The occurrence lists come last because this step may give up. Without an occurrence factory
  // both lists stay empty, but the other settings are loaded already.
  IKxOccurrenceFactory* occurrences = nullptr;
  if (!Collection().Factory() || FAILED(Collection().Factory()->GetOccurrenceFactory(occurrences)))
    return;
  // A path is kept only if its occurrence can still be found, so entries for vanished components
  // drop out silently instead of making the getters of the lists fail. Mark 1 goes to one list and
  // any other mark to the other, which Request later writes as 0.
  for (const auto& [path, mark] : settings.incExcOccPathMap) {
    // Declared inside the loop so that each round starts with an empty pointer: ATL's operator&
    // expects one, and a reference still held would leak when overwritten.
    CComPtr<IUnknown> occurrence;
    if (SUCCEEDED(occurrences->GetOccurrence(path, IidOf<ComponentOccurrence>(),
                                             reinterpret_cast<void**>(&occurrence)))) {
      (mark == 1 ? settings_.marked1 : settings_.marked0).push_back(path);
    }
  }
}

// A new definition names the document's active model state, positional state and design view. A
// document without an active state (one without states, or a member or factory of a family,
// whose states are not listed) leaves all three empty.
void CKxPyrelExportDefinition::TakeDocumentDefaults() {
  CCalvoraPvtFactory* factory = Collection().Factory();
  // Family documents are ruled out before the table service is asked for an active state.
  if (!factory || KxIsFamilyDocument(factory))
    return;
  IKxTableService* service = nullptr;
  ULONG id = 0;
  UFKxFactoryRow* state = nullptr;
  if (FAILED(KxGetTableService(factory, service)) || FAILED(service->GetActiveModelState(id)) ||
      FAILED(service->GetModelStateRow(id, state)) || !state) {
    return;
  }
  // The views are found before the first field is set. If that fails, the model state stays empty
  // too, and the definition never holds a half-filled set of names.
  RDxComplexTemplate* root = nullptr;
  const IFxDesignViewUtil* views = nullptr;
  if (FAILED(Collection().GetRoot(root)) || !(views = KxDesignViewUtilOf(*root)))
    return;
  settings_.modelState = state->GetMemberName();
  settings_.positional = views->ActivePositional(*root);
  settings_.designView = views->ActiveDesignView(*root);
}

// Builds a fresh request from settings_ on each call, so later property changes do not reach a
// request already built. The output path is not filled in: Export and RunAgain each add their own.
RDxPyrelExportRequest CKxPyrelExportDefinition::Request() const {
  RDxPyrelExportRequest request;
  request.modelState = settings_.modelState;
  request.designView = settings_.designView;
  request.associativeView = settings_.associativeView;
  request.positionalView = settings_.positional;
  RDxSimplificationSettings& settings = request.settings;
  // Undoes the shift made in Load.
  settings.envelopingType = settings_.envelope - kPyrelNoEnvelopes;
  settings.removePartBySize = settings_.removePartsBySize;
  settings.maxBBoxDiagonal = settings_.partSizeLimit;
  settings.holes = RemovalOf(settings_.holes.mode, settings_.holes.limit);
  settings.fillets = RemovalOf(settings_.fillets.mode, settings_.fillets.limit);
  settings.chamfers = RemovalOf(settings_.chamfers.mode, settings_.chamfers.limit);
  settings.pockets = RemovalOf(settings_.pockets.mode, settings_.pockets.limit);
  settings.embosses = RemovalOf(settings_.embosses.mode, settings_.embosses.limit);
  settings.tunnels = RemovalOf(settings_.tunnels, 0);
  settings.removeInternalVoids = settings_.removeInternalVoids;
  settings.maintainColor = settings_.maintainColor;
  // Both lists share one map and are told apart by the mark alone, 0 or 1, which is also what Load
  // goes by.
  for (const RDxPassiveOccPath& path : settings_.marked0)
    settings.incExcOccPathMap.emplace_back(path, 0);
  for (const RDxPassiveOccPath& path : settings_.marked1)
    settings.incExcOccPathMap.emplace_back(path, 1);
  request.exportFlag = settings_.exportFlag;
  // Names each code instead of subtracting a base: one part is 1, separate parts are 2, and
  // everything else goes out as 0, the assembly.
  request.structure = settings_.structure == kPyrelStructureAsOnePart ? 1
                      : settings_.structure == kPyrelStructureAsParts ? 2
                                                                      : 0;
  request.version = settings_.targetVersion;
  request.exportText = settings_.exportText;
  return request;
}

// Both out values may be used only after S_OK. `root` can already be set when the call fails for
// want of the service.
HRESULT CKxPyrelExportDefinition::GetService(RDxComplexTemplate*& root,
                                             IKxAssociativeExportService*& service) {
  service = nullptr;
  KX_TRY(Collection().GetRoot(root));
  service = KxGetStaticInterface<IKxAssociativeExportService>();
  return service ? S_OK : E_FAIL;
}

// The file is named after the document and put beside it unless the settings say otherwise; a
// file that is already there is never written over.
HRESULT CKxPyrelExportDefinition::Export(PyrelExport** result) {
  KX_CLEAR_OUT(result);
  RDxComplexTemplate* root = nullptr;
  IKxAssociativeExportService* service = nullptr;
  KX_TRY(GetService(root, service));
  KX_REQUIRE(KxIsA<RDxAssembly>(root), KxFailBecause(E_FAIL, L"the document is not an assembly"));
  RDxPyrelExportRequest request = Request();
  const std::wstring document = service->DocumentFileName(*root);
  std::wstring name = settings_.outputFileName;
  // The name comes from the document only when the client gave none. Just the last extension is
  // cut: Frame.v2.asm gives Frame.v2 and then Frame.v2.qbx. An unsaved document without a name
  // ends in the refusal below, and so does a name like .asm, of which nothing is left.
  if (name.empty()) {
    name = NameOf(document);
    if (const std::size_t dot = name.find_last_of(L'.'); dot != std::wstring::npos)
      name.resize(dot);
    KX_REQUIRE(!name.empty(),
               KxFailBecause(E_FAIL,
                             L"OutputFileName is empty, and the assembly has no file "
                             L"name to take it from: give it one or save it first"));
    name += kExtension;
  }
  // Name and folder fall back independently, so a client may set only one of them.
  const std::wstring folder =
      settings_.outputFolder.empty() ? FolderOf(document) : settings_.outputFolder;
  request.outputPath = JoinPath(folder, name);
  KX_REQUIRE(!service->FileExists(request.outputPath),
             KxFailBecause(E_FAIL, L"the file " + request.outputPath + L" exists already"));
  // The field can be empty when TakeDocumentDefaults found no active state or when the client
  // cleared it. Only the request gets the master's name; settings_ stays as it was.
  if (request.modelState.empty())
    request.modelState = IKxAssociativeExportService::kMasterModelState;
  RDxPyrelAssociativeExport* made = nullptr;
  // The null third argument stands for a new export, where RunAgain passes the existing one.
  KX_TRY(service->RunExport(*root, request, nullptr, &made));
  // A run can succeed without handing back an export. The call then returns S_OK with an empty
  // result, so a client has to test the pointer as well.
  return made ? Collection().GetExportObject(made, result) : S_OK;
}

// The export keeps its own structure and file; the version is the stored one, else the year of
// the current engine.
HRESULT CKxPyrelExportDefinition::RunAgain(RDxPyrelAssociativeExport& again) {
  RDxComplexTemplate* root = nullptr;
  IKxAssociativeExportService* service = nullptr;
  KX_TRY(GetService(root, service));
  RDxPyrelExportRequest request = Request();
  // Overwrites what Request took from settings_: a new structure, file name or folder set on this
  // definition has no effect on a rerun, while the other choices in the request do. There is no
  // test for an existing file as in Export, because the path is the export's own.
  request.structure = again.GetStructure();
  request.outputPath = again.GetOutputFilePath();
  if (!request.version)
    request.version = service->CurrentEngineVersion() + 2000;
  return service->RunExport(*root, request, &again, nullptr);
}

HRESULT CKxPyrelExportDefinition::get_TypedApplication(HostApplication** result) {
  return KxGetTypedApplication(result);
}

// A definition without an export answers S_FALSE with an empty result. S_FALSE passes SUCCEEDED,
// so callers must look at the pointer. Failures to make the object are reported the same way,
// except for lack of memory, which is passed on as an error.
HRESULT CKxPyrelExportDefinition::get_Export(PyrelExport** result) {
  KX_CLEAR_OUT(result);
  auto* exported = exported_.As<RDxPyrelAssociativeExport>();
  KX_REQUIRE(exported, S_FALSE);
  const HRESULT got = Collection().GetExportObject(exported, result);
  KX_REQUIRE(got != E_OUTOFMEMORY, got);
  return FAILED(got) ? S_FALSE : S_OK;
}

HRESULT CKxPyrelExportDefinition::Copy(PyrelExportDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxPyrelExportDefinition> copy;
  // The new definition is asked for with a null export, so the copy is not tied to the export this
  // one belongs to.
  KX_TRY(Collection().GetDefinitionFor(nullptr, copy));
  // Works on a copy of the settings, because the export text and the target version are left out
  // of the duplicate but must stay in this definition. With a target version of 0 the duplicate
  // reports the current engine's year.
  KxPyrelExportSettings settings = settings_;
  settings.exportText.clear();
  settings.targetVersion = 0;
  copy->TakeSettings(settings);
  return KxHandOut(copy, result);
}

HRESULT CKxPyrelExportDefinition::get_ModelStateName(BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(settings_.modelState, result);
}

HRESULT CKxPyrelExportDefinition::put_ModelStateName(BSTR name) {
  return SetText(settings_.modelState, name, L"ModelStateName");
}

HRESULT CKxPyrelExportDefinition::get_DesignViewName(BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(settings_.designView, result);
}

HRESULT CKxPyrelExportDefinition::put_DesignViewName(BSTR name) {
  return SetText(settings_.designView, name, L"DesignViewName");
}

HRESULT CKxPyrelExportDefinition::get_AssociativeDesignView(VARIANT_BOOL* result) {
  return KxGetFlag(settings_.associativeView, result);
}

HRESULT CKxPyrelExportDefinition::put_AssociativeDesignView(VARIANT_BOOL value) {
  return SetFlag(settings_.associativeView, value);
}

HRESULT CKxPyrelExportDefinition::get_PositionalName(BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(settings_.positional, result);
}

HRESULT CKxPyrelExportDefinition::put_PositionalName(BSTR name) {
  return SetText(settings_.positional, name, L"PositionalName");
}

HRESULT CKxPyrelExportDefinition::get_EnvelopeMode(PyrelEnvelopeModeEnum* result) {
  return GetCode(settings_.envelope, result);
}

HRESULT CKxPyrelExportDefinition::put_EnvelopeMode(PyrelEnvelopeModeEnum mode) {
  return SetMode(settings_.envelope, mode, kPyrelEnvelopeWhole, L"EnvelopeMode");
}

HRESULT CKxPyrelExportDefinition::get_RemovePartsBySize(VARIANT_BOOL* result) {
  return KxGetFlag(settings_.removePartsBySize, result);
}

HRESULT CKxPyrelExportDefinition::put_RemovePartsBySize(VARIANT_BOOL value) {
  return SetFlag(settings_.removePartsBySize, value);
}

HRESULT CKxPyrelExportDefinition::get_PartSizeLimit(double* result) {
  return KxGetValue(settings_.partSizeLimit, result);
}

// Changes the limit only. Whether parts are removed by size is a separate flag, and the two may be
// set in either order.
HRESULT CKxPyrelExportDefinition::put_PartSizeLimit(double limit) {
  return SetLimit(settings_.partSizeLimit, limit, L"PartSizeLimit");
}

HRESULT CKxPyrelExportDefinition::GetOccurrences(const std::vector<RDxPassiveOccPath>& paths,
                                                 ObjectCollection** result) {
  KX_CLEAR_OUT(result);
  CCalvoraPvtFactory* factory = Collection().Factory();
  KX_REQUIRE(factory, E_FAIL);
  IKxOccurrenceFactory* occurrences = nullptr;
  KX_TRY(factory->GetOccurrenceFactory(occurrences));
  std::vector<CComPtr<IUnknown>> objects;
  for (const RDxPassiveOccPath& path : paths) {
    // One path that cannot be resolved fails the whole call, unlike in Load, which skips it. A
    // client therefore never gets a shortened list without noticing.
    CComPtr<IUnknown> occurrence;
    KX_TRY(occurrences->GetOccurrence(path, IidOf<ComponentOccurrence>(),
                                      reinterpret_cast<void**>(&occurrence)));
    objects.push_back(occurrence);
  }
  return factory->MakeObjectCollection(objects, KX_IID_AND_OUT(result));
}

// The items are read before the list changes, so a refused list leaves the old one.
HRESULT CKxPyrelExportDefinition::SetOccurrences(std::vector<RDxPassiveOccPath>& paths,
                                                 ObjectCollection* occurrences) {
  KX_REQUIRE(Collection().Factory(), E_FAIL);
  std::vector<RDxOccurrencePath> read;
  KX_TRY(KxReadOccurrenceList(occurrences, read));
  std::vector<RDxPassiveOccPath> passive;
  // The settings keep passive paths, the form that the simplification settings store and that
  // GetOccurrence takes in Load and GetOccurrences.
  for (const RDxOccurrencePath& path : read)
    passive.push_back(path.GetPassivePath());
  paths = std::move(passive);
  return S_OK;
}

HRESULT CKxPyrelExportDefinition::get_MarkedOccurrences1(ObjectCollection** result) {
  return GetOccurrences(settings_.marked1, result);
}

// These occurrences go into the request with mark 1, those of MarkedOccurrences0 with mark 0.
// Setting one list replaces it as a whole and does not touch the other.
HRESULT CKxPyrelExportDefinition::put_MarkedOccurrences1(ObjectCollection* occurrences) {
  return SetOccurrences(settings_.marked1, occurrences);
}

HRESULT CKxPyrelExportDefinition::get_MarkedOccurrences0(ObjectCollection** result) {
  return GetOccurrences(settings_.marked0, result);
}

HRESULT CKxPyrelExportDefinition::put_MarkedOccurrences0(ObjectCollection* occurrences) {
  return SetOccurrences(settings_.marked0, occurrences);
}

HRESULT CKxPyrelExportDefinition::get_HolesMode(PyrelRemovalModeEnum* result) {
  return GetCode(settings_.holes.mode, result);
}

HRESULT CKxPyrelExportDefinition::put_HolesMode(PyrelRemovalModeEnum mode) {
  return SetMode(settings_.holes.mode, mode, kPyrelRemoveWithinLimit, L"HolesMode");
}

HRESULT CKxPyrelExportDefinition::get_HoleSizeLimit(double* result) {
  return KxGetValue(settings_.holes.limit, result);
}

// The limit is stored whatever the current mode is, so a client may set limit and mode in either
// order. The same holds for fillets, chamfers, pockets and embosses.
HRESULT CKxPyrelExportDefinition::put_HoleSizeLimit(double limit) {
  return SetLimit(settings_.holes.limit, limit, L"HoleSizeLimit");
}

HRESULT CKxPyrelExportDefinition::get_FilletsMode(PyrelRemovalModeEnum* result) {
  return GetCode(settings_.fillets.mode, result);
}

HRESULT CKxPyrelExportDefinition::put_FilletsMode(PyrelRemovalModeEnum mode) {
  return SetMode(settings_.fillets.mode, mode, kPyrelRemoveWithinLimit, L"FilletsMode");
}

HRESULT CKxPyrelExportDefinition::get_FilletRadiusLimit(double* result) {
  return KxGetValue(settings_.fillets.limit, result);
}

HRESULT CKxPyrelExportDefinition::put_FilletRadiusLimit(double limit) {
  return SetLimit(settings_.fillets.limit, limit, L"FilletRadiusLimit");
}

HRESULT CKxPyrelExportDefinition::get_ChamfersMode(PyrelRemovalModeEnum* result) {
  return GetCode(settings_.chamfers.mode, result);
}

HRESULT CKxPyrelExportDefinition::put_ChamfersMode(PyrelRemovalModeEnum mode) {
  return SetMode(settings_.chamfers.mode, mode, kPyrelRemoveWithinLimit, L"ChamfersMode");
}

HRESULT CKxPyrelExportDefinition::get_ChamferDistanceLimit(double* result) {
  return KxGetValue(settings_.chamfers.limit, result);
}

HRESULT CKxPyrelExportDefinition::put_ChamferDistanceLimit(double limit) {
  return SetLimit(settings_.chamfers.limit, limit, L"ChamferDistanceLimit");
}

HRESULT CKxPyrelExportDefinition::get_PocketsMode(PyrelRemovalModeEnum* result) {
  return GetCode(settings_.pockets.mode, result);
}

HRESULT CKxPyrelExportDefinition::put_PocketsMode(PyrelRemovalModeEnum mode) {
  return SetMode(settings_.pockets.mode, mode, kPyrelRemoveWithinLimit, L"PocketsMode");
}

HRESULT CKxPyrelExportDefinition::get_PocketDepthLimit(double* result) {
  return KxGetValue(settings_.pockets.limit, result);
}

HRESULT CKxPyrelExportDefinition::put_PocketDepthLimit(double limit) {
  return SetLimit(settings_.pockets.limit, limit, L"PocketDepthLimit");
}

// Both EmbossesMode2 accessors work on the same field as EmbossesMode, so a mode set under one
// name is read back under the other.
HRESULT CKxPyrelExportDefinition::get_EmbossesMode2(PyrelRemovalModeEnum* result) {
  return get_EmbossesMode(result);
}

HRESULT CKxPyrelExportDefinition::put_EmbossesMode2(PyrelRemovalModeEnum mode) {
  return put_EmbossesMode(mode);
}

HRESULT CKxPyrelExportDefinition::get_EmbossesMode(PyrelRemovalModeEnum* result) {
  return GetCode(settings_.embosses.mode, result);
}

HRESULT CKxPyrelExportDefinition::put_EmbossesMode(PyrelRemovalModeEnum mode) {
  return SetMode(settings_.embosses.mode, mode, kPyrelRemoveWithinLimit, L"EmbossesMode");
}

HRESULT CKxPyrelExportDefinition::get_EmbossHeightLimit(double* result) {
  return KxGetValue(settings_.embosses.limit, result);
}

HRESULT CKxPyrelExportDefinition::put_EmbossHeightLimit(double limit) {
  return SetLimit(settings_.embosses.limit, limit, L"EmbossHeightLimit");
}

HRESULT CKxPyrelExportDefinition::get_TunnelsMode(PyrelRemovalModeEnum* result) {
  return GetCode(settings_.tunnels, result);
}

// Only a size limit is refused: tunnels have none.
HRESULT CKxPyrelExportDefinition::put_TunnelsMode(PyrelRemovalModeEnum mode) {
  KX_REQUIRE(mode != kPyrelRemoveWithinLimit,
             KxRefuseArgument(E_INVALIDARG, L"TunnelsMode", KxArgumentFault::kUnknownCode));
  settings_.tunnels = mode;
  return S_OK;
}

HRESULT CKxPyrelExportDefinition::Reserved1() {
  return E_NOTIMPL;
}

HRESULT CKxPyrelExportDefinition::Reserved2() {
  return E_NOTIMPL;
}

HRESULT CKxPyrelExportDefinition::get_OutputFileName(BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(settings_.outputFileName, result);
}

// The name always ends with the extension of building models; a folder part sets the folder.
HRESULT CKxPyrelExportDefinition::put_OutputFileName(BSTR name) {
  KX_REQUIRE(name, KxRefuseArgument(E_INVALIDARG, L"OutputFileName", KxArgumentFault::kNotGiven));
  // An empty name is allowed and brings back the default: Export then names the file after the
  // document. The folder stays as it was.
  if (!*name) {
    settings_.outputFileName.clear();
    return S_OK;
  }
  std::wstring path;
  KX_TRY(KxReadFileName(name, L"OutputFileName", path));
  // The extension is added, not exchanged: tower.v2 becomes tower.v2.qbx, while tower.QBX is left
  // alone.
  if (!HasExtension(path))
    path += kExtension;
  const std::wstring file = NameOf(path);
  // A path that ends in a separator has no name of its own, so after the extension is added only
  // .qbx is left, four characters, and is refused. This runs before either field changes, so a
  // refused path leaves both the old name and the old folder.
  KX_REQUIRE(file.size() > 4, E_INVALIDARG);
  settings_.outputFileName = file;
  // A bare name has no folder part and must not wipe out a folder set earlier.
  if (const std::wstring folder = FolderOf(path); !folder.empty())
    settings_.outputFolder = folder;
  return S_OK;
}

HRESULT CKxPyrelExportDefinition::get_OutputFolder(BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(settings_.outputFolder, result);
}

HRESULT CKxPyrelExportDefinition::put_OutputFolder(BSTR folder) {
  KX_REQUIRE(folder, KxRefuseArgument(E_INVALIDARG, L"OutputFolder", KxArgumentFault::kNotGiven));
  std::wstring path;
  // An empty text skips the reading and leaves `path` empty, which clears the folder; Export then
  // uses the document's own.
  if (*folder)
    KX_TRY(KxReadFileName(folder, L"OutputFolder", path));
  settings_.outputFolder = FolderOf(path);
  return S_OK;
}

HRESULT CKxPyrelExportDefinition::get_Structure(PyrelStructureEnum* result) {
  return GetCode(settings_.structure, result);
}

HRESULT CKxPyrelExportDefinition::put_Structure(PyrelStructureEnum structure) {
  KX_REQUIRE(structure >= kPyrelStructureAsAssembly && structure <= kPyrelStructureAsParts,
             KxRefuseArgument(E_INVALIDARG, L"Structure", KxArgumentFault::kUnknownCode));
  settings_.structure = structure;
  return S_OK;
}

HRESULT CKxPyrelExportDefinition::get_ExportFlag(VARIANT_BOOL* result) {
  return KxGetFlag(settings_.exportFlag, result);
}

HRESULT CKxPyrelExportDefinition::put_ExportFlag(VARIANT_BOOL value) {
  return SetFlag(settings_.exportFlag, value);
}

HRESULT CKxPyrelExportDefinition::get_TargetVersion(BSTR* result) {
  KX_CLEAR_OUT(result);
  auto* service = KxGetStaticInterface<IKxAssociativeExportService>();
  KX_REQUIRE(service, E_FAIL);
  // The stored version is the year less 2000, and 0 means that none was chosen. A stored 24 reads
  // as Pyrel 2024.
  const LONG version =
      settings_.targetVersion ? settings_.targetVersion : service->CurrentEngineVersion();
  return CopyToBstr(kTargetPrefix + std::to_wstring(version + 2000), result);
}

// Only the digits of the text count; a year that no installed engine serves is refused.
HRESULT CKxPyrelExportDefinition::put_TargetVersion(BSTR text) {
  KX_REQUIRE(text && *text,
             KxRefuseArgument(E_INVALIDARG, L"TargetVersion", KxArgumentFault::kEmpty));
  long long year = 0;
  bool any = false;
  for (const wchar_t* character = text; *character; ++character) {
    // Only the ten digits count, whatever else the platform's library calls a digit.
    if (*character < L'0' || *character > L'9')
      continue;
    any = true;
    // Digits are joined across whatever lies between them: Pyrel 2024 gives 2024, but Pyrel 2024.1
    // gives 20241 and is refused. Testing the bound after each digit also keeps a long row of
    // digits from overflowing.
    year = year * 10 + (*character - L'0');
    KX_REQUIRE(year <= 3000, RefuseVersion());
  }
  KX_REQUIRE(any && year >= 2023, RefuseVersion());
  auto* service = KxGetStaticInterface<IKxAssociativeExportService>();
  KX_REQUIRE(service, E_FAIL);
  // 2024 is kept as 24, the form in which the engines list their versions.
  const LONG version = static_cast<LONG>(year - 2000);
  // The version is stored only when a listed engine of kind 2 has it; otherwise the earlier choice
  // stays in place.
  for (const RDxPyrelEngine& engine : service->EnumeratePyrelEngines()) {
    if (engine.kind == 2 && engine.version == version) {
      settings_.targetVersion = version;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT CKxPyrelExportDefinition::get_ExportText(BSTR* result) {
  KX_CLEAR_OUT(result);
  return CopyToBstr(settings_.exportText, result);
}

// The text is passed on in the request as it stands. An empty one is accepted, a null one refused.
HRESULT CKxPyrelExportDefinition::put_ExportText(BSTR text) {
  return SetText(settings_.exportText, text, L"ExportText");
}

HRESULT CKxPyrelExportDefinition::get_RemoveInternalVoids(VARIANT_BOOL* result) {
  return KxGetFlag(settings_.removeInternalVoids, result);
}

HRESULT CKxPyrelExportDefinition::put_RemoveInternalVoids(VARIANT_BOOL value) {
  return SetFlag(settings_.removeInternalVoids, value);
}

HRESULT CKxPyrelExportDefinition::get_RemoveGeometryByVisibility(VARIANT_BOOL* result) {
  return KxGetFlag(settings_.removeGeometryByVisibility, result);
}

HRESULT CKxPyrelExportDefinition::put_RemoveGeometryByVisibility(VARIANT_BOOL value) {
  return SetFlag(settings_.removeGeometryByVisibility, value);
}

HRESULT CKxPyrelExportDefinition::get_MaintainColor(VARIANT_BOOL* result) {
  return KxGetFlag(settings_.maintainColor, result);
}

HRESULT CKxPyrelExportDefinition::put_MaintainColor(VARIANT_BOOL value) {
  return SetFlag(settings_.maintainColor, value);
}
