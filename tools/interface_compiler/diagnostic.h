#pragma once

#include <stdexcept>
#include <string>

// A line of an IDL file.
struct Location {
  std::string file;
  int line = 0;

  std::string ToString() const { return file + ":" + std::to_string(line); }
};

// Why the input is refused, as "file:line: error: reason".
class IdlError : public std::runtime_error {
 public:
  IdlError(const Location& location, const std::string& reason)
      : std::runtime_error(location.ToString() + ": error: " + reason) {}
};

inline std::string Quoted(const std::string& name) {
  return "'" + name + "'";
}
