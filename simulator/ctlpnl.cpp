// The handheld's control panel stand-in: records the command line it was
// started with (for example "ctlpnl cplmain.cpl,6,2") and exits.
//
// A Windows CE program's command line holds only the arguments, and CE
// callers pass just those; desktop callers usually put the program first.
// Both give the same record.
#include <wchar.h>

#include "hw_state.h"

namespace {

// The arguments: the whole line unless it starts with this program's name.
const wchar_t* Arguments(const wchar_t* line) {
  const wchar_t* p = line;
  while (*p == L' ' || *p == L'\t') ++p;
  const wchar_t* start = p;
  const wchar_t* end;
  if (*p == L'"') {
    ++start;
    end = wcschr(start, L'"');
    if (!end) return p;
  } else {
    end = start + wcscspn(start, L" \t");
  }
  const wchar_t* name = start;
  for (const wchar_t* q = start; q < end; ++q)
    if (*q == L'\\' || *q == L'/') name = q + 1;
  size_t length = static_cast<size_t>(end - name);
  bool self = (length == 10 && !_wcsnicmp(name, L"ctlpnl.exe", 10)) ||
              (length == 6 && !_wcsnicmp(name, L"ctlpnl", 6));
  if (!self) return p;
  const wchar_t* rest = *end == L'"' ? end + 1 : end;
  while (*rest == L' ' || *rest == L'\t') ++rest;
  return rest;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  const wchar_t* arguments = Arguments(GetCommandLineW());
  hw::Lock lock;  // one writer of the record at a time
  if (*arguments)
    hw::Record(L"ctlpnl %.400ls", arguments);
  else
    hw::Record(L"ctlpnl");
  return 0;
}
