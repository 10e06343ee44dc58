// A control bound to the object that handles its messages: the object
// pointer in the control's user-data word, the control's procedure replaced
// by the object's entry, the old procedure handed back to be kept.
#pragma once
#include <windows.h>

#include "platform/ce.h"

WNDPROC SubclassWindow(HWND control, void* object, WNDPROC entry);

template <class T>
T* SubclassedObject(HWND control) {
  return reinterpret_cast<T*>(ce::GetWindowLongW(control, GWL_USERDATA));
}
