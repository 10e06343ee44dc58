// A process that uses the handheld's hardware record, for the record tests.
//   record_writer NAME COUNT   records "NAME i" for i = 0 .. COUNT-1
//   record_writer hold EVENT   takes the hardware lock, sets EVENT and
//                              waits to be killed while holding it
#include <stdlib.h>
#include <wchar.h>

#include "simulator/hw_state.h"

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) return 2;
  if (!wcscmp(argv[1], L"hold")) {
    hw::Lock lock;
    HANDLE held = OpenEventW(EVENT_MODIFY_STATE, FALSE, argv[2]);
    if (!held) return 3;
    SetEvent(held);
    CloseHandle(held);
    Sleep(60000);
    return 0;
  }
  int count = _wtoi(argv[2]);
  for (int i = 0; i < count && i < 1000000; ++i) hw::Record(L"%ls %d", argv[1], i);
  return 0;
}
