#include "level_branch.h"

#include <vector>

namespace whole {

namespace {

std::wstring Field(const wchar_t* text, int width) {
  int n = 0;
  while (n < width && text[n]) ++n;
  return std::wstring(text, n);
}

bool Read(HKEY root, const std::wstring& path, const std::wstring& name, Entry* e) {
  DWORD type = 0, size = 0;
  if (RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, nullptr,
                   &size) != ERROR_SUCCESS)
    return false;
  e->type = type;
  e->data.assign(size, 0);
  RegGetValueW(root, path.c_str(), name.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type,
               e->data.empty() ? nullptr : e->data.data(), &size);
  e->data.resize(size);
  return true;
}

}  // namespace

LevelBranch::LevelBranch(const DeviceProfile& p) {
  // The vendor library, the stream driver and the register write no
  // registry branch; an unknown root or an empty branch name none.
  if (p.method == 2 || p.method == 5 || p.method == 100 || p.rootKey > 1 || !p.keyPath[0]) return;
  used_ = true;
  root_ = p.rootKey == 0 ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
  path_ = Field(p.keyPath, DeviceProfile::kKeyPathWidth);
  full_ = Lower((p.rootKey == 0 ? L"HKCU\\" : L"HKLM\\") + path_);
  names_[0] = Field(p.batteryValueName, DeviceProfile::kValueNameWidth);
  names_[1] = Field(p.powerValueName, DeviceProfile::kValueNameWidth);
  for (int i = 0; i < 2; ++i) existed_[i] = Read(root_, path_, names_[i], &old_[i]);
  // Each part of the path, shortest first; the first that is missing is
  // what the run may create.
  for (size_t end = path_.find(L'\\');; end = path_.find(L'\\', end + 1)) {
    std::wstring part = path_.substr(0, end);
    HKEY key;
    if (!part.empty()) {
      if (RegOpenKeyExW(root_, part.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) {
        createdFrom_ = part;
        break;
      }
      RegCloseKey(key);
    }
    if (end == std::wstring::npos) break;
  }
}

LevelBranch::~LevelBranch() {
  if (!used_) return;
  if (!createdFrom_.empty()) {
    RegDeleteTreeW(root_, createdFrom_.c_str());
    RegDeleteKeyW(root_, createdFrom_.c_str());
    return;
  }
  HKEY key;
  if (RegOpenKeyExW(root_, path_.c_str(), 0, KEY_WRITE, &key) != ERROR_SUCCESS) return;
  for (int i = 0; i < 2; ++i) {
    if (existed_[i])
      RegSetValueExW(key, names_[i].c_str(), 0, old_[i].type,
                     old_[i].data.empty() ? nullptr : old_[i].data.data(),
                     static_cast<DWORD>(old_[i].data.size()));
    else
      RegDeleteValueW(key, names_[i].c_str());
  }
  RegCloseKey(key);
}

bool LevelBranch::Allows(const std::wstring& entry) const {
  if (!used_) return false;
  for (const std::wstring& name : names_)
    if (entry == full_ + L"|" + Lower(name)) return true;
  // The branch and the keys on the way to it, made by the run.
  return full_.compare(0, entry.size(), entry) == 0 && entry.find(L'|') == std::wstring::npos &&
         (entry.size() == full_.size() || full_[entry.size()] == L'\\');
}

}  // namespace whole
