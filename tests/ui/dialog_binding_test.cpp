// Binding a window to its object: only through the framework's creation
// parameter, before the creation call returns, with the whole pointer.
#include <gtest/gtest.h>

#include <stdint.h>

#include <new>

#include "platform/ce.h"
#include "tests/ui/test_dialog_classes.h"

using namespace uitest;

namespace {

void* Bound(HWND window) { return reinterpret_cast<void*>(ce::GetWindowLongW(window, GWL_USERDATA)); }

TEST(DialogBinding, CreateModelessBindsBeforeItReturns) {
  RecordingDialog dialog;
  HWND window = dialog.CreateModeless(IDD_BUTTONS, nullptr);
  ASSERT_TRUE(window);
  EXPECT_EQ(window, dialog.hwnd);
  EXPECT_EQ(1, dialog.inits);
  EXPECT_EQ(static_cast<void*>(&dialog), Bound(window));
  // Nothing reaches the object before WM_INITDIALOG.
  ASSERT_FALSE(dialog.seen.empty());
  EXPECT_EQ(static_cast<UINT>(WM_INITDIALOG), dialog.seen.front().message);
  DestroyWindow(window);
}

// Pages of which only the first is readable, so a parameter can end at the
// edge of readable memory.
class Edge {
 public:
  Edge() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    page = info.dwPageSize;
    base = static_cast<uint8_t*>(VirtualAlloc(nullptr, 2 * page, MEM_RESERVE, PAGE_NOACCESS));
    if (base) VirtualAlloc(base, page, MEM_COMMIT, PAGE_READWRITE);
  }
  ~Edge() {
    if (base) VirtualFree(base, 0, MEM_RELEASE);
  }
  uint8_t* base;
  DWORD page;
};

// Each row a creation parameter that is not the framework's: the window
// gets no object, and answers every later message with 0.
TEST(DialogBinding, AParameterWithoutTheMarkerBindsNothing) {
  Edge edge;
  ASSERT_TRUE(edge.base);
  RecordingDialog victim;
  DialogCreateParam wrongMarker = {kDialogMagic ^ 1, &victim};
  // Only the marker word lies in readable memory; the object word does not.
  uint8_t* lastWord = edge.base + edge.page - sizeof(DWORD);
  *reinterpret_cast<DWORD*>(lastWord) = kDialogMagic;
  const struct {
    const char* what;
    LPARAM param;
  } cases[] = {
      {"null", 0},
      {"low address", 0x10},
      {"wrong marker", reinterpret_cast<LPARAM>(&wrongMarker)},
      {"marker at the edge of readable memory", reinterpret_cast<LPARAM>(lastWord)},
      {"unreadable memory", reinterpret_cast<LPARAM>(edge.base + edge.page)},
      {"a plain number", 12345},
  };
  for (const auto& c : cases) {
    HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), Template(IDD_BUTTONS),
                                             nullptr, DialogProc, c.param);
    ASSERT_TRUE(window) << c.what;
    EXPECT_EQ(nullptr, Bound(window)) << c.what;
    EXPECT_EQ(0, DialogProc(window, WM_COMMAND, IDOK, 0)) << c.what;
    EXPECT_EQ(0, DialogProc(window, WM_PAINT, 0, 0)) << c.what;
    EXPECT_EQ(0, DialogProc(window, WM_DESTROY, 0, 0)) << c.what;
    EXPECT_TRUE(IsWindow(window)) << c.what;
    DestroyWindow(window);
    EXPECT_EQ(0, victim.inits) << c.what;
    EXPECT_TRUE(victim.seen.empty()) << c.what;
    EXPECT_FALSE(victim.hwnd) << c.what;
  }
}

// The framework's own parameter, made by hand: the marker then the object.
TEST(DialogBinding, TheMarkerAndTheObjectBind) {
  RecordingDialog dialog;
  DialogCreateParam param = {kDialogMagic, &dialog};
  HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), Template(IDD_BUTTONS),
                                           nullptr, DialogProc, reinterpret_cast<LPARAM>(&param));
  ASSERT_TRUE(window);
  EXPECT_EQ(static_cast<void*>(&dialog), Bound(window));
  EXPECT_EQ(window, dialog.hwnd);
  DestroyWindow(window);
}

// Memory for one object at an address above 4 GiB whose low half alone
// would name another place, or null when none could be had.
void* HighMemory(size_t bytes) {
#ifdef _WIN64
  const uint64_t candidates[] = {0x0000012345670000ull, 0x00000ABC00010000ull,
                                 0x0000000712340000ull, 0x00007F0012340000ull};
  for (uint64_t at : candidates) {
    void* p = VirtualAlloc(reinterpret_cast<void*>(at), bytes, MEM_RESERVE | MEM_COMMIT,
                           PAGE_READWRITE);
    if (p) return p;
  }
  return nullptr;
#else
  return VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#endif
}

TEST(DialogBinding, AnObjectAbove4GiBStaysBoundWithItsWholePointer) {
  void* memory = HighMemory(sizeof(RecordingDialog));
  ASSERT_TRUE(memory) << "no memory above 4 GiB";
#ifdef _WIN64
  ASSERT_GT(reinterpret_cast<uint64_t>(memory), 0xFFFFFFFFull);
#endif
  RecordingDialog* dialog = new (memory) RecordingDialog;
  HWND window = dialog->CreateModeless(IDD_BUTTONS, nullptr);
  ASSERT_TRUE(window);
  EXPECT_EQ(memory, Bound(window));
  EXPECT_EQ(window, dialog->hwnd);
  SendMessageW(window, WM_COMMAND, IDC_OTHER, 0);
  EXPECT_TRUE(dialog->Saw(WM_COMMAND));
  DestroyWindow(window);
  EXPECT_TRUE(dialog->Saw(WM_DESTROY));

  // And modally: the posted Cancel reaches the object above 4 GiB.
  dialog->seen.clear();
  dialog->onInit = [](HWND w) { PostMessageW(w, WM_COMMAND, IDCANCEL, 0); };
  {
    Watchdog watchdog(&dialog->hwnd);
    EXPECT_EQ(IDCANCEL, dialog->RunModal(IDD_BUTTONS, nullptr));
  }
  EXPECT_EQ(2, dialog->inits);
  dialog->~RecordingDialog();
  VirtualFree(memory, 0, MEM_RELEASE);
}

}  // namespace
