/*
 * Finds the test program's folder, reads text files as lines and writes byte files. Both line
 * readers share one template and differ in character type, open mode and the C function passed in.
 */
#include "tests/support/files.h"

#include <stdio.h>

namespace handheld {

namespace {

// fgets and fgetws, one shape: reads one whole line (any length up to a
// bound) into `line`; false at the end of the file.
template <class Char>
bool NextLine(FILE* f, std::basic_string<Char>* line, Char* (*get)(Char*, int, FILE*)) {
  line->clear();
  Char part[256];
  bool any = false;
  // Each call brings at most 255 characters, so a line of 600 and its newline takes three: 255,
  // 255 and 91. A line beyond 4096 calls comes back in pieces.
  for (int i = 0; i < 4096 && get(part, 256, f); ++i) {
    any = true;
    *line += part;
    if (!line->empty() && line->back() == Char('\n')) break;
  }
  while (!line->empty() && (line->back() == Char('\n') || line->back() == Char('\r'))) line->pop_back();
  // A blank line is empty too, so only a successful read tells it from the end of the file.
  return any;
}

template <class Char>
std::vector<std::basic_string<Char>> Read(const std::wstring& path, const wchar_t* mode,
                                          size_t maxLines, Char* (*get)(Char*, int, FILE*)) {
  std::vector<std::basic_string<Char>> lines;
  FILE* f = _wfopen(path.c_str(), mode);
  if (!f) return lines;
  std::basic_string<Char> line;
  while (lines.size() < maxLines && NextLine(f, &line, get)) lines.push_back(line);
  fclose(f);
  return lines;
}

}  // namespace

std::wstring TestFolder() {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // A result of MAX_PATH means the path was cut off.
  if (!n || n >= MAX_PATH) return L".\\";
  std::wstring folder(path, n);
  return folder.substr(0, folder.find_last_of(L'\\') + 1);
}

std::vector<std::string> ReadLines(const std::wstring& path, size_t maxLines) {
  return Read<char>(path, L"r", maxLines, fgets);
}

std::vector<std::wstring> ReadWideLines(const std::wstring& path, size_t maxLines) {
  return Read<wchar_t>(path, L"rt, ccs=UTF-8", maxLines, fgetws);
}

bool WriteBytes(const std::wstring& path, const std::vector<uint8_t>& bytes) {
  FILE* f = _wfopen(path.c_str(), L"wb");
  if (!f) return false;
  bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing flushes buffered bytes, so its failure counts as a failed write.
  return fclose(f) == 0 && ok;
}

}  // namespace handheld
