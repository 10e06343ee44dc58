// The program line registered for an application button, split into the
// program and its arguments the way the shell reads it: a quoted program,
// or an unquoted one whose name may hold spaces (the shortest leading part
// that names an existing file), followed by its arguments.
#pragma once
#include <string>

namespace today {

// Up to this many characters of a registered line are read.
const size_t kMaxCommandLine = 1024;

// False when the line names no program.
bool SplitCommand(const std::wstring& line, bool (*exists)(const std::wstring& path),
                  std::wstring* program, std::wstring* args);

}  // namespace today
