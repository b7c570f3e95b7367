// Turns a folder of IDL files into two C++ headers for each, the interfaces and the templates that
// serve them, a source for each folder that defines the slots of its interfaces' boundaries, and
// description tables for all. Where the folder holds a lock of the slots as published
// (slot_lock.h), the interfaces must keep them; the layout as it stands is written beside the
// outputs, from which the lock is updated.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <sstream>

#include "header_writer.h"
#include "parser.h"
#include "resolver.h"
#include "serve_writer.h"
#include "slot_lock.h"
#include "table_writer.h"

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) {
    return std::nullopt;
  }
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

// An output that would not change keeps its date, so nothing is rebuilt for it.
void UpdateFile(const fs::path& path, const std::string& text) {
  if (ReadFile(path) == text) {
    return;
  }
  fs::create_directories(path.parent_path());
  if (!(std::ofstream(path, std::ios::binary) << text << std::flush)) {
    throw std::runtime_error(path.string() + ": error: cannot be written");
  }
}

IdlFile Parse(const fs::path& folder, const std::string& file) {
  const std::string path = (folder / file).string();
  const auto source = ReadFile(path);
  if (!source) {
    throw std::runtime_error(path + ": error: cannot be read");
  }
  Lexer lexer(path, *source);
  return ParseFile(file, lexer);
}

constexpr char kSlotLock[] = "slots.lock";

void CheckPublishedSlots(const fs::path& output, const fs::path& folder,
                         const std::vector<IdlFile>& files) {
  UpdateFile(output / kSlotLock, WriteSlotLock(files));
  const fs::path path = folder / kSlotLock;
  const auto lock = ReadFile(path);
  if (!lock) {
    return;
  }
  std::string message;
  for (const std::string& fault : CheckSlotLock(*lock, files)) {
    message += (message.empty() ? "" : "\n") + path.string() + ": error: " + fault;
  }
  if (!message.empty()) {
    throw std::runtime_error(message + "\n" + path.string() +
                             ": note: published slots must not move; if this is meant, copy " +
                             (output / kSlotLock).string() + " over it");
  }
}

void Compile(const std::string& function, const fs::path& output, const fs::path& folder,
             std::span<char*> names) {
  std::vector<IdlFile> files;
  for (const char* name : names) {
    files.push_back(Parse(folder, name));
  }
  Resolve(files);
  CheckPublishedSlots(output, folder, files);
  std::map<std::string, std::vector<const IdlFile*>> folders;
  for (const IdlFile& file : files) {
    UpdateFile(output / HeaderPath(file.path), WriteHeader(file));
    UpdateFile(output / ServeHeaderPath(file.path), WriteServeHeader(file));
    folders[BoundarySourcePath(file.path)].push_back(&file);
  }
  for (const auto& [path, folder_files] : folders) {
    UpdateFile(output / path, WriteBoundarySource(folder_files));
  }
  UpdateFile(output / "descriptions.cpp", WriteTables(files, function));
}

}  // namespace

int main(int count, char** arguments) {
  constexpr int kFirstFile = 4;
  if (count < kFirstFile) {
    std::cerr << "usage: interface_compiler TABLE_FUNCTION OUTPUT_FOLDER IDL_FOLDER [FILE...]\n";
    return EXIT_FAILURE;
  }
  try {
    Compile(arguments[1], arguments[2], arguments[3], {arguments + kFirstFile, arguments + count});
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
