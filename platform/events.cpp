/*
 * Maps the CE event codes to the matching Win32 calls; other codes fail.
 */
#include "ce.h"

BOOL EventModify(HANDLE event, DWORD func) {
  switch (func) {
    case EVENT_SET: return ::SetEvent(event);
    case EVENT_RESET: return ::ResetEvent(event);
    case EVENT_PULSE: return ::PulseEvent(event);
  }
  ::SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}
