#include "compsvc/finish_library.h"

#include <algorithm>
#include <string_view>

namespace {

struct Property {
  std::wstring_view name;
  std::wstring_view value;
};

struct Process {
  std::wstring_view type;
  std::wstring_view name;
  std::initializer_list<Property> properties;
};

// Two processes of each type that has any, in the order that searches walk. Every appearance is
// one of the application's library.
const Process kProcesses[] = {
    {L"MaterialCoating",
     L"Zinc Plating",
     {{L"Appearance", L"Zinc"},
      {L"Description", L"Electroplated zinc"},
      {L"ShortDescription", L"Zn"},
      {L"Thickness", L"0.008 mm"}}},
    {L"MaterialCoating",
     L"Anodizing",
     {{L"Appearance", L"Anodized Aluminium"},
      {L"Description", L"Anodic oxide layer"},
      {L"Thickness", L"0.025 mm"}}},
    {L"HeatTreatment",
     L"Case Hardening",
     {{L"Appearance", L"Hardened Steel"},
      {L"Description", L"Carburized and quenched"},
      {L"Depth", L"0.5 mm"},
      {L"Hardness", L"600 HV"}}},
    {L"HeatTreatment",
     L"Nitriding",
     {{L"Appearance", L"Nitrided Steel"},
      {L"Description", L"Gas nitrided"},
      {L"Comment", L"Low distortion"},
      {L"Depth", L"0.2 mm"},
      {L"Hardness", L"900 HV"}}},
    {L"SurfaceTexture",
     L"Bead Blasting",
     {{L"Appearance", L"Bead Blasted"}, {L"Description", L"Glass bead blasted"}}},
    {L"SurfaceTexture", L"Knurling", {{L"Appearance", L"Knurled"}, {L"Comment", L"Diamond"}}},
    {L"PaintColor",
     L"Powder Coat",
     {{L"Appearance", L"Powder Coat Black"},
      {L"ShortDescription", L"PC"},
      {L"Thickness", L"0.06 mm"}}},
    {L"PaintColor", L"Enamel", {{L"Appearance", L"Enamel White"}, {L"Thickness", L"0.04 mm"}}},
};

}  // namespace

FBxFinishData::FBxFinishData() : valid_(true) {}

std::vector<std::wstring> FBxFinishData::GetProcessesByType(const std::wstring& type) const {
  std::vector<std::wstring> names;
  for (const Process& process : kProcesses) {
    if (process.type == type) {
      names.emplace_back(process.name);
    }
  }
  return names;
}

std::map<std::wstring, std::wstring> FBxFinishData::GetPropertiesByProcess(
    const std::wstring& type, const std::wstring& process) const {
  std::map<std::wstring, std::wstring> properties;
  const auto found = std::ranges::find_if(kProcesses, [&](const Process& listed) {
    return listed.type == type && listed.name == process;
  });
  if (found != std::end(kProcesses)) {
    for (const Property& property : found->properties) {
      properties.emplace(property.name, property.value);
    }
  }
  return properties;
}
