// Runs one value editor on the handheld's screen over records of its own,
// each followed by a guard word, and logs what the editor left in them:
//
//   editor_probe LOG color 0x0000FF
//   editor_probe LOG font SIZE BOLD ITALIC SMOOTHED FACE   (at most 32 units
//                                                          of FACE, unterminated
//                                                          when it fills them)
//   editor_probe LOG point LEFT TOP
//   editor_probe LOG rect LEFT TOP RIGHT BOTTOM
//   editor_probe LOG rectnull
//
// "lang" before the editor's name takes the texts from the language library
// (editor_probe.exe.mui) instead of the probe's own.
//
// The log holds "result N" (what RunModal answered), then the records.
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <wchar.h>

#include <string>

#include "platform/shell.h"
#include "ui/color_editor.h"
#include "ui/font_editor.h"
#include "ui/rect_editor.h"

namespace {

const DWORD kGuard = 0xA5A5A5A5;
const wchar_t kTitle[] = L"Пробный редактор";

LanguageResources language;
FILE* logFile = nullptr;

void Log(const char* format, ...) {
  va_list args;
  va_start(args, format);
  vfprintf(logFile, format, args);
  va_end(args);
  fputc('\n', logFile);
}

void LogText(const char* name, const wchar_t* text, int width) {
  // Bounded: a text that lost its terminator shows as cut.
  fprintf(logFile, "%s ", name);
  for (int i = 0; i < width && text[i]; ++i) fprintf(logFile, "%04X", text[i]);
  fputc('\n', logFile);
}

int RunColor(int argc, wchar_t** argv) {
  struct {
    COLORREF value;
    DWORD guard;
  } record = {argc > 3 ? static_cast<COLORREF>(wcstoul(argv[3], nullptr, 0)) : 0, kGuard};
  wchar_t caption[MAX_PATH + 1];
  wcscpy(caption, kTitle);
  caption[MAX_PATH] = 0x5A5A;  // past the caller's MAX_PATH units
  ColorEditor editor(&language);
  editor.color = record.value;
  editor.text = caption;
  INT_PTR result = editor.RunModal(IDD_COLOR_EDITOR, GetDesktopWindow());
  // As the property list does: the colour is taken only after OK.
  if (result == IDOK) record.value = editor.color;
  Log("result %d", static_cast<int>(result));
  Log("color 0x%08lX guard 0x%08lX", record.value, record.guard);
  LogText("text", caption, MAX_PATH);
  Log("textguard 0x%04X", caption[MAX_PATH]);
  return 0;
}

int RunFont(int argc, wchar_t** argv) {
  struct {
    wchar_t face[FontEditor::kFaceWidth];
    DWORD faceGuard;
    FontStyle style;
    DWORD guard;
  } record = {};
  record.faceGuard = record.guard = kGuard;
  // What fits of FACE: one of 32 units or more leaves no terminator.
  for (int i = 0; argc > 7 && i < FontEditor::kFaceWidth && argv[7][i]; ++i) record.face[i] = argv[7][i];
  BYTE* bytes = &record.style.size;
  for (int i = 0; i < 4; ++i) bytes[i] = argc > 3 + i ? static_cast<BYTE>(_wtoi(argv[3 + i])) : 0;
  FontEditor editor(&language, kTitle, record.face, &record.style);
  INT_PTR result = editor.RunModal(IDD_FONT_EDITOR, GetDesktopWindow());
  Log("result %d", static_cast<int>(result));
  LogText("face", record.face, FontEditor::kFaceWidth);
  Log("style %d %d %d %d", record.style.size, record.style.bold, record.style.italic,
      record.style.smoothed);
  Log("guards 0x%08lX 0x%08lX", record.faceGuard, record.guard);
  return 0;
}

int RunRect(int argc, wchar_t** argv, int kind, bool null) {
  struct {
    LONG values[4];
    DWORD guard;
  } record = {{}, kGuard};
  int count = kind == KindPoint ? 2 : 4;
  // A point's record is two values: the guard words start right after them.
  for (int i = 0; i < 4; ++i)
    record.values[i] = i < count && argc > 3 + i ? _wtol(argv[3 + i]) : static_cast<LONG>(kGuard);
  RectEditor editor(&language, kTitle, null ? nullptr : record.values, kind);
  INT_PTR result = editor.RunModal(IDD_RECT_EDITOR, GetDesktopWindow());
  Log("result %d", static_cast<int>(result));
  Log("values %ld %ld %ld %ld guard 0x%08lX", record.values[0], record.values[1], record.values[2],
      record.values[3], record.guard);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) return 2;
  language.module = GetModuleHandleW(nullptr);
  bool useLibrary = std::wstring(argv[2]) == L"lang";
  if (useLibrary) {
    // The editor's name and arguments follow: the log's name moves up.
    argv[2] = argv[1];
    ++argv;
    --argc;
  }
  language.Load(useLibrary ? 1 : 0);
  if (useLibrary && language.resources == language.module) return 4;
  SHInitExtraControls();
  logFile = _wfopen(argv[1], L"w");
  if (!logFile) return 3;
  std::wstring what = argv[2];
  int code = 2;
  if (what == L"color") code = RunColor(argc, argv);
  if (what == L"font") code = RunFont(argc, argv);
  if (what == L"point") code = RunRect(argc, argv, KindPoint, false);
  if (what == L"rect") code = RunRect(argc, argv, KindRect, false);
  if (what == L"rectnull") code = RunRect(argc, argv, KindRect, true);
  fclose(logFile);
  return code;
}
