/*
 * Splits a command line into program and arguments, asking the caller's exists which part of an
 * unquoted line is a file. Both outputs are cleared before parsing, so they are empty whenever the
 * answer is false.
 */
#include "app_button_command.h"

namespace today {

namespace {

std::wstring Trim(const std::wstring& s) {
  size_t first = s.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return std::wstring();
  size_t last = s.find_last_not_of(L" \t");
  return s.substr(first, last - first + 1);
}

}  // namespace

bool SplitCommand(const std::wstring& line, bool (*exists)(const std::wstring& path),
                  std::wstring* program, std::wstring* args) {
  std::wstring text = Trim(line.substr(0, kMaxCommandLine));
  program->clear();
  args->clear();
  if (text.empty()) return false;
  if (text[0] == L'"') {
    size_t close = text.find(L'"', 1);
    if (close == std::wstring::npos || close == 1) return false;
    *program = text.substr(1, close - 1);
    *args = Trim(text.substr(close + 1));
    return true;
  }
  // Unquoted: the first leading part, ending at a space or the end, that
  // names a file; without one, the first word.
  for (size_t end = text.find(L' '); ; end = text.find(L' ', end + 1)) {
    // For C:\My App\a.exe -x this tries C:\My, then C:\My App\a.exe; once that exists, -x becomes
    // the arguments.
    std::wstring candidate = text.substr(0, end);
    if (exists(candidate)) {
      *program = candidate;
      if (end != std::wstring::npos) *args = Trim(text.substr(end));
      return true;
    }
    // The whole text was tried; going on would wrap end + 1 to 0 and start over.
    if (end == std::wstring::npos) break;
  }
  size_t space = text.find(L' ');
  *program = text.substr(0, space);
  if (space != std::wstring::npos) *args = Trim(text.substr(space));
  return true;
}

}  // namespace today
