// Shows property pages on the handheld's screen over records of its own,
// each value between guard words; see property_host.h.
#include "tests/ui/property_host.h"

#include <shellapi.h>
#include <stdio.h>
#include <wchar.h>

#include <new>
#include <string>
#include <vector>

#include "platform/shell.h"
#include "tests/ui/property_host_resources.h"
#include "ui/property_page.h"
#include "ui/property_sheet.h"
#include "view/view_settings.h"

namespace {

using namespace property_host;

// Runs a small program whose property sheet edits values in memory it can check, and answers a
// test's questions about them. wWinMain loads the texts and builds the container; each page then
// copies its starting values into one shared arena and hands the list pointers into it, so edits
// land straight between guard words. A test drives the sheet by messages, which the container
// answers before the sheet's own handling sees them. Results come back as message answers, as
// lines appended to the log, or as a dump of the raw values with the state of the guards.
ViewSettings Settings;  // sets LargeScreen
LanguageResources Language;
std::wstring LogPath;

// Opens and closes the file for each line, so a test polling the log while the host runs finds the
// line as soon as this returns. Formats must take an int and then a long long, in that order; if
// the file can't be opened the line is dropped.
void Log(const wchar_t* format, int a, INT_PTR b) {
  FILE* f = _wfopen(LogPath.c_str(), L"a");
  if (!f) return;
  fwprintf(f, format, a, static_cast<long long>(b));
  fclose(f);
}

// Values live in one arena, each between two guard words: a write past a
// value's end, or before its start, breaks a guard.
const uint32_t kGuard = 0xA5C3A5C3;

// One stored value as the dump needs it. The pointer leads into the arena's fixed array, just past
// the leading guard, and bytes is the size asked for, without padding.
struct Slot {
  int page, row, kind, width;
  unsigned char* value;
  size_t bytes;
};

// Hands out zeroed storage and never takes it back. The words are a fixed member array, not a
// vector, because rows keep pointers into it that must not move when more values are placed.
class Arena {
 public:
  // Rounds the size up to whole words so the next value stays aligned for ints and floats. A value
  // of 6 bytes pads to 8 and uses 16: guard, 6 zero bytes, two bytes of 0xA5, guard. Returns null,
  // and records no slot, when the rest of the array is too small.
  void* Place(int page, int row, int kind, int width, size_t bytes) {
    size_t padded = (bytes + 3) / 4 * 4;
    if (used_ + padded + 8 > sizeof(words_)) return nullptr;
    unsigned char* base = reinterpret_cast<unsigned char*>(words_) + used_;
    memcpy(base, &kGuard, 4);
    memset(base + 4, 0, padded);
    memcpy(base + 4 + padded, &kGuard, 4);
    // Padding to the next word holds the guard's bytes too.
    memset(base + 4 + bytes, 0xA5, padded - bytes);
    used_ += padded + 8;
    slots_.push_back({page, row, kind, width, base + 4, bytes});
    return base + 4;
  }
  const std::vector<Slot>& slots() const { return slots_; }
  // The first slot whose guards or padding changed, or null.
  const Slot* Broken() const {
    // Slots are checked in the order they were placed, so with several damaged the earliest is
    // reported. The padding is compared too, which catches a write of even one byte past a value
    // whose size is not a multiple of 4.
    for (const Slot& s : slots_) {
      size_t padded = (s.bytes + 3) / 4 * 4;
      if (memcmp(s.value - 4, &kGuard, 4) || memcmp(s.value + padded, &kGuard, 4)) return &s;
      for (size_t i = s.bytes; i < padded; ++i)
        if (s.value[i] != 0xA5) return &s;
    }
    return nullptr;
  }

 private:
  uint32_t words_[4096];
  size_t used_ = 0;
  std::vector<Slot> slots_;
};
Arena Records;

// What a row needs apart from its value, in the order the brace lists below fill it. The bytes
// size the arena slot, while width goes to the list unchanged; zero bytes means a row without
// storage.
struct RowPlan {
  UINT caption;
  int kind, width;
  size_t bytes;
  DWORD flags;
  const wchar_t* const* texts;
  const int* values;
  int count;
};

class HostPage final : public PropertyPage {
 public:
  HostPage(int index) : PropertyPage(&Language), index_(index) {}

  // The list must exist before the base method runs, and the rows are added only after that
  // succeeded. Returns 0 when either step fails.
  int FillRows() override {
    list = new (std::nothrow) PropertyList(language);
    if (!list || !PropertyPage::FillRows()) return 0;
    switch (index_) {
      case 0: AddInPlaceRows(); break;
      case 1: AddModalRows(); break;
      default: AddChoiceRows(); break;
    }
    return 1;
  }

  // Both messages are only noted here and still go on to the base class, so the page draws and
  // reacts as it would without the host.
  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_DRAWITEM) Remember(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    if (message == RowChangedMessage) Log(L"changed %d %lld\n", index_, static_cast<INT_PTR>(wParam));
    return PropertyPage::HandleMessage(window, message, wParam, lParam);
  }

 private:
  // The row number only labels the slot for the dump; the list numbers rows by the order they are
  // added. Calls must therefore follow the enum's order, including rows that have no slot.
  void Add(int row, const RowPlan& plan, const void* first) {
    void* value = plan.bytes ? Records.Place(index_, row, plan.kind, plan.width, plan.bytes) : nullptr;
    if (value && first) memcpy(value, first, plan.bytes);
    AddPlaced(plan, value);
  }
  // Chosen by overload for wide strings. It copies at most one unit less than the buffer holds,
  // and the arena's zeroes supply the terminator: a buffer of 8 units takes 7 characters.
  void Add(int row, const RowPlan& plan, const wchar_t* text) {
    void* value = Records.Place(index_, row, plan.kind, plan.width, plan.bytes);
    if (value) wcsncpy(static_cast<wchar_t*>(value), text, plan.bytes / sizeof(wchar_t) - 1);
    AddPlaced(plan, value);
  }
  void AddPlaced(const RowPlan& plan, void* value) {
    list->AddRow(plan.caption, value, plan.width, plan.kind, plan.texts, plan.values, plan.count, nullptr,
                 plan.flags);
  }
  static size_t Units(int n) { return static_cast<size_t>(n) * sizeof(wchar_t); }

  // In the order of InPlaceRow.
  void AddInPlaceRows() {
    const int hex = kFirstHex, integer = kFirstInteger, unsignedValue = kFirstUnsigned;
    const float real = 1.5f;
    Add(kTextRow, {IDS_TEXT_ROW, KindText, 8, Units(8), 0, nullptr, nullptr, 0}, L"Имя");
    Add(kIntegerRow, {IDS_INTEGER_ROW, KindInteger, 0, 4, 0, nullptr, nullptr, 0}, &integer);
    // Takes its place in the list without a slot, so the dump has no line for this row.
    AddPlaced({IDS_CAPTION_ONLY_ROW, KindCaptionOnly, 0, 0, 0, nullptr, nullptr, 0}, nullptr);
    Add(kHexRow, {IDS_HEX_ROW, KindHex, 0, 4, 0, nullptr, nullptr, 0}, &hex);
    Add(kUnsignedRow, {IDS_UNSIGNED_ROW, KindUnsigned, 3, 4, 0, nullptr, nullptr, 0}, &unsignedValue);
    Add(kChoiceRow, {IDS_CHOICE_ROW, KindChoice, 0, 4, 0, kChoiceTexts, kChoiceValues, 3}, &kFirstChoice);
    Add(kChoiceTextRow, {IDS_CHOICE_TEXT_ROW, KindChoice, 8, Units(8), 0, kChoiceTextTexts, nullptr, 3},
        L"Beta");
    Add(kReadOnlyRow, {IDS_READ_ONLY_ROW, KindText, 16, Units(16), kRowReadOnly, nullptr, nullptr, 0},
        L"Только чтение");
    Add(kRealRow, {IDS_REAL_ROW, KindReal, 0, 4, 0, nullptr, nullptr, 0}, &real);
    Add(kPathRow, {IDS_PATH_ROW, KindFilePath, MAX_PATH, Units(MAX_PATH), 0, nullptr, nullptr, 0},
        L"\\Windows\\a.txt");
    Add(kUnmatchedChoiceRow, {IDS_UNMATCHED_ROW, KindChoice, 0, 4, 0, kChoiceTexts, kChoiceValues, 3},
        &kUnmatchedChoice);
    Add(kKindThirteenRow, {IDS_KIND_13_ROW, 13, 4, 4, 0, nullptr, nullptr, 0}, &integer);
    Add(kKindZeroRow, {IDS_KIND_0_ROW, 0, 4, 4, 0, nullptr, nullptr, 0}, &integer);
    Add(kMissingCaptionRow, {IDS_MISSING_ROW, KindInteger, 0, 4, 0, nullptr, nullptr, 0}, &integer);
    // Eight rows, 14 to 21, holding 1400 to 2100. They make the list longer than its page, so that
    // there is something to scroll.
    for (int i = kFillerRow; i < kInPlaceRowCount; ++i) {
      const int filler = i * 100;
      Add(i, {IDS_FILLER_ROW, KindInteger, 0, 4, 0, nullptr, nullptr, 0}, &filler);
    }
  }

  void AddModalRows() {
    // A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
    const COLORREF red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
    const int point[2] = {10, 20}, rect[4] = {-100, 0, 1000, 50};
    Add(kRedRow, {IDS_RED_ROW, KindColor, 0, 4, 0, nullptr, nullptr, 0}, &red);
    Add(kGreenRow, {IDS_GREEN_ROW, KindColor, 0, 4, 0, nullptr, nullptr, 0}, &green);
    // The face name and, right after it, the four style bytes, as the view
    // settings keep them.
    struct FontRecord {
      wchar_t face[kFontFaceWidth];
      BYTE style[4];
    } font = {L"Tahoma", {9, 1, 0, 1}};
    // Face and style share one slot, so no guard lies between them: a write running past the face
    // shows up as changed style bytes in the dump, not as a broken guard.
    auto* stored = static_cast<FontRecord*>(
        Records.Place(index_, kFontRow, KindFont, 31, sizeof(FontRecord)));
    if (stored) *stored = font;
    // Calls the list directly because this row passes a style pointer, which AddPlaced leaves
    // null.
    list->AddRow(IDS_FONT_ROW, stored ? stored->face : nullptr, 31, KindFont, nullptr, nullptr, 0,
                 stored ? stored->style : nullptr, 0);
    Add(kPointRow, {IDS_POINT_ROW, KindPoint, 0, 8, 0, nullptr, nullptr, 0}, point);
    Add(kRectRow, {IDS_RECT_ROW, KindRect, 0, 16, 0, nullptr, nullptr, 0}, rect);
    Add(kReadOnlyColorRow, {IDS_READ_ONLY_COLOR_ROW, KindColor, 0, 4, kRowReadOnly, nullptr, nullptr, 0},
        &blue);
  }

  void AddChoiceRows() {
    // Static, so the addresses given to the list stay valid after this method returns. The texts
    // are filled in at run time because they come from the language resources, which wWinMain has
    // loaded by then.
    static const int values[] = {0, 1};
    static const wchar_t* texts[2];
    texts[0] = Language.noText;
    texts[1] = Language.yesText;
    const int no = 0, yes = 1;
    Add(kNoRow, {IDS_YES_NO_ROW, KindChoice, 0, 4, 0, texts, values, 2}, &no);
    Add(kYesRow, {IDS_YES_NO_ROW, KindChoice, 0, 4, 0, texts, values, 2}, &yes);
    Add(kUnmatchedTextRow,
        {IDS_UNMATCHED_TEXT_ROW, KindChoice, 8, Units(8), 0, kChoiceTextTexts, nullptr, 3}, kUnmatchedText);
    // No colour at all, and a face name with no style bytes beside it.
    AddPlaced({IDS_COLOR_WITHOUT_VALUE_ROW, KindColor, 0, 0, 0, nullptr, nullptr, 0}, nullptr);
    // The slot ends with the face name, four bytes short of the font row's; RawValue tells the two
    // apart by that size.
    Add(kFontWithoutStyleRow,
        {IDS_FONT_WITHOUT_STYLE_ROW, KindFont, 31, Units(kFontFaceWidth), 0, nullptr, nullptr, 0}, L"Tahoma");
  }


 public:
  // Where the row was last drawn, on the screen.
  RECT Drawn(size_t row) const { return row < drawn_.size() ? drawn_[row] : RECT{}; }

 private:
  // Keeps the latest rectangle for each row, converted from the list's coordinates to the
  // screen's. Drawing row 5 first grows the vector to 6 entries, leaving the others empty. The
  // limit of 256 matches the row part of PageRow.
  void Remember(const DRAWITEMSTRUCT* item) {
    if (!item || item->CtlType != ODT_LISTVIEW || item->itemID >= 256) return;
    if (drawn_.size() <= item->itemID) drawn_.resize(item->itemID + 1);
    RECT r = item->rcItem;
    MapWindowPoints(item->hwndItem, nullptr, reinterpret_cast<POINT*>(&r), 2);
    drawn_[item->itemID] = r;
  }

  int index_;
  std::vector<RECT> drawn_;
};

// Raw value of a slot, not through the list's own formatting.
std::wstring RawValue(const Slot& s) {
  wchar_t text[600] = L"";
  const int32_t* ints = reinterpret_cast<const int32_t*>(s.value);
  // Looks for the terminator only within the buffer, so a text that lost it gives the marker
  // instead of reading on into the guard.
  auto textOf = [&s](size_t units) {
    const wchar_t* t = reinterpret_cast<const wchar_t*>(s.value);
    size_t n = 0;
    while (n < units && t[n]) ++n;
    return n < units ? std::wstring(t, n) : L"<unterminated>";
  };
  switch (s.kind) {
    case KindText:
    case KindFilePath:
      return textOf(s.bytes / sizeof(wchar_t));
    case KindChoice:
      // The size decides how a choice is read: 4 bytes are a number, anything else is text. A text
      // choice must therefore not have a buffer of two units.
      if (s.bytes != 4) return textOf(s.bytes / sizeof(wchar_t));
      _snwprintf(text, 600, L"%ld", static_cast<long>(ints[0]));
      break;
    case KindReal:
      _snwprintf(text, 600, L"%g", static_cast<double>(*reinterpret_cast<const float*>(s.value)));
      break;
    case KindUnsigned:
    // Hex values are dumped in decimal, so the row the list shows as 0x1A reads 26 here.
    case KindHex:
      _snwprintf(text, 600, L"%lu", static_cast<unsigned long>(static_cast<uint32_t>(ints[0])));
      break;
    case KindColor:
      _snwprintf(text, 600, L"0x%06lX", static_cast<unsigned long>(static_cast<uint32_t>(ints[0])));
      break;
    case KindFont: {
      // A face name alone has no style bytes after it.
      if (s.bytes <= kFontFaceWidth * sizeof(wchar_t)) return textOf(kFontFaceWidth);
      const BYTE* style = s.value + kFontFaceWidth * sizeof(wchar_t);
      return textOf(kFontFaceWidth) + L" " + std::to_wstring(style[0]) + L"," + std::to_wstring(style[1]) +
             L"," + std::to_wstring(style[2]) + L"," + std::to_wstring(style[3]);
    }
    case KindPoint:
      _snwprintf(text, 600, L"%ld,%ld", static_cast<long>(ints[0]), static_cast<long>(ints[1]));
      break;
    case KindRect:
      _snwprintf(text, 600, L"%ld,%ld,%ld,%ld", static_cast<long>(ints[0]), static_cast<long>(ints[1]),
                 static_cast<long>(ints[2]), static_cast<long>(ints[3]));
      break;
    default:
      _snwprintf(text, 600, L"%ld", static_cast<long>(ints[0]));
  }
  // _snwprintf writes no terminator when the output fills the buffer.
  text[599] = 0;
  return text;
}

// Writes the file afresh each time, as UTF-8 so that Cyrillic texts survive, and closes it before
// the query is answered. A test can read it as soon as its message returns.
void DumpValues() {
  FILE* f = _wfopen((LogPath + L".values").c_str(), L"w, ccs=UTF-8");
  if (!f) return;
  for (const Slot& s : Records.slots())
    fwprintf(f, L"%d %d %ls\n", s.page, s.row, RawValue(s).c_str());
  const Slot* broken = Records.Broken();
  if (broken)
    fwprintf(f, L"guard broken %d %d\n", broken->page, broken->row);
  else
    fwprintf(f, L"guards ok\n");
  fclose(f);
}

// The pages in a property sheet as the configuration program shows them:
// full screen with Done, tabs along the bottom. "fixed" leaves the pages at
// their template size: nobody lays them out.
class HostDialog : public PropertySheet {
 public:
  HostDialog(int shown, bool fixed) : PropertySheet(&Language), fixed_(fixed) {
    static const UINT captions[kPageCount] = {IDS_IN_PLACE_PAGE, IDS_MODAL_PAGE, IDS_CHOICE_PAGE};
    for (int i = 0; i < kPageCount; ++i) {
      // The container owns its pages through this vector and deletes them in its destructor.
      pages_.push_back(new HostPage(i));
      AddPage(pages_.back(), IDD_PROPERTY_PAGE, captions[i]);
    }
    title = L"Property host";
    currentPage = shown >= 0 && shown < kPageCount ? shown : 0;
  }
  ~HostDialog() {
    for (HostPage* page : pages_) delete page;
  }

  int OnInitDialog(HWND window, WPARAM wParam, LPARAM lParam) override {
    PropertySheet::OnInitDialog(window, wParam, lParam);
    // Posted rather than logged here, so that the ready line is written only after initialisation
    // has returned and the message loop runs.
    PostMessageW(hwnd, kReady, 0, 0);
    return 1;
  }

  int OnSize(HWND window, WPARAM wParam, LPARAM lParam) override {
    return fixed_ ? 1 : PropertySheet::OnSize(window, wParam, lParam);
  }

  int HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    LRESULT answer = 0;
    if (Query(message, wParam, lParam, &answer)) {
      // A dialog procedure's return value only says whether the message was handled; the sender
      // gets its answer through DWLP_MSGRESULT.
      SetWindowLongPtrW(window, DWLP_MSGRESULT, answer);
      return 1;
    }
    return PropertySheet::HandleMessage(window, message, wParam, lParam);
  }

 private:
  static const UINT kReady = WM_APP + 1;

  // As a tap on the page's tab selects it.
  void Show(int page) {
    if (page < 0 || page >= kPageCount || !tabControl) return;
    // Setting the selection by message sends no change notification, so the page has to be
    // switched explicitly afterwards.
    SendMessageW(tabControl, TCM_SETCURSEL, static_cast<WPARAM>(page), 0);
    ShowSelectedPage();
  }

  PropertyList* ListOf(WPARAM wParam) {
    // Undoes PageRow: 263 is page 1, row 7. The result is null for a page out of range or one
    // whose list isn't built.
    size_t page = wParam / 256;
    return page < pages_.size() ? pages_[page]->list : nullptr;
  }

  LRESULT ItemCorner(WPARAM wParam, bool bottomRight) {
    PropertyList* list = ListOf(wParam);
    if (!list || !list->hwnd) return 0;
    RECT r = {};
    // On input the left field tells the list view which part of the item to measure. Each corner
    // is then packed into 16-bit halves, so a reader must sign-extend them: a row scrolled to y =
    // -12 arrives as 0xFFF4.
    r.left = LVIR_BOUNDS;
    if (!SendMessageW(list->hwnd, LVM_GETITEMRECT, wParam % 256, reinterpret_cast<LPARAM>(&r))) return 0;
    MapWindowPoints(list->hwnd, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return bottomRight ? MAKELONG(r.right, r.bottom) : MAKELONG(r.left, r.top);
  }

  bool Query(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* answer) {
    switch (message) {
      case kReady:
        // Paints first, so the window has been drawn by the time the test reads the ready line.
        UpdateWindow(hwnd);
        Log(L"ready %d %lld\n", 0, reinterpret_cast<INT_PTR>(hwnd));
        return true;
      case kItemTopLeft:
      case kItemBottomRight:
        *answer = ItemCorner(wParam, message == kItemBottomRight);
        return true;
      case kListWindow:
        *answer = ListOf(wParam * 256) ? reinterpret_cast<LRESULT>(ListOf(wParam * 256)->hwnd) : 0;
        return true;
      case kDumpValues:
        DumpValues();
        *answer = 1;
        return true;
      case kSetRowFlags:
        if (PropertyList* list = ListOf(wParam)) {
          list->SetRowFlags(static_cast<int>(wParam % 256), static_cast<DWORD>(lParam));
          InvalidateRect(list->hwnd, nullptr, TRUE);
          // Repaints before answering, so a screenshot taken right after the message already shows
          // the new flags.
          UpdateWindow(list->hwnd);
        }
        *answer = 1;
        return true;
      case kEnsureVisible:
        if (PropertyList* list = ListOf(wParam)) {
          SendMessageW(list->hwnd, LVM_ENSUREVISIBLE, wParam % 256, FALSE);
          UpdateWindow(list->hwnd);
        }
        *answer = 1;
        return true;
      case kDrawnTopLeft:
      case kDrawnBottomRight: {
        size_t page = wParam / 256;
        RECT r = page < pages_.size() ? pages_[page]->Drawn(wParam % 256) : RECT{};
        *answer = message == kDrawnTopLeft ? MAKELONG(r.left, r.top) : MAKELONG(r.right, r.bottom);
        return true;
      }
      case kModalDialog: {
        // A visible dialog of this thread besides the container.
        struct Search {
          HWND self, found;
          // Returning FALSE ends the enumeration at the first match; without one, found stays null
          // and the answer is 0.
          static BOOL CALLBACK Match(HWND window, LPARAM param) {
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t name[16];
            if (window != s->self && IsWindowVisible(window) && GetClassNameW(window, name, 16) &&
                !wcscmp(name, L"#32770")) {
              s->found = window;
              return FALSE;
            }
            return TRUE;
          }
        } search = {hwnd, nullptr};
        EnumThreadWindows(GetCurrentThreadId(), Search::Match, reinterpret_cast<LPARAM>(&search));
        *answer = reinterpret_cast<LRESULT>(search.found);
        return true;
      }
      case kInFront:
        *answer = GetForegroundWindow() == hwnd && GetActiveWindow() == hwnd;
        return true;
      case kFileDialog:
        *answer = reinterpret_cast<LRESULT>(FindWindowW(L"#32770", L"Open File"));
        return true;
      case kShowPage:
        Show(static_cast<int>(wParam));
        *answer = 1;
        return true;
    }
    return false;
  }

  std::vector<HostPage*> pages_;
  bool fixed_;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
  int argc = 0;
  LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (!argv || argc < 2) return 2;
  // Copied into a string because argv is freed below; the page and the fixed flag are read before
  // that too.
  LogPath = argv[1];
  int page = argc > 2 ? _wtoi(argv[2]) : 0;
  bool fixed = argc > 3 && wcscmp(argv[3], L"fixed") == 0;
  LocalFree(argv);
  Language.module = instance;
  // Must come before the container is built, since the yes and no rows take their texts from these
  // resources.
  Language.Load(0);
  SHInitExtraControls();
  HostDialog host(page, fixed);
  // The sheet's result becomes the exit code, so a test can see which command closed it.
  return static_cast<int>(host.RunModal(kHostTemplate, nullptr));
}
