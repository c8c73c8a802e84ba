// Windows: the face from the fonts Windows has installed (for all users, then for this user), as
// its font registry names them; else the metric-compatible Liberation face shipped in the fonts
// folder beside the program, as fontconfig's aliases would choose it on Linux.
#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "assets/font_lookup.h"
#include "core/text/wide_win.h"

namespace veltoro {
namespace {

// Windows' families and the Liberation files that stand in for them.
struct stand_in {
  std::string_view family;
  const wchar_t* regular;
  const wchar_t* bold;
};
constexpr std::array<stand_in, 3> stand_ins = {{
    {"Arial", L"LiberationSans-Regular.ttf", L"LiberationSans-Bold.ttf"},
    {"Times New Roman", L"LiberationSerif-Regular.ttf", L"LiberationSerif-Bold.ttf"},
    {"Courier New", L"LiberationMono-Regular.ttf", L"LiberationMono-Bold.ttf"},
}};

// The folder of the running program, with a closing backslash.
std::wstring program_folder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0)
      return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

bool is_file(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::wstring windows_fonts_folder() {
  std::array<wchar_t, MAX_PATH> folder{};
  const UINT length = GetWindowsDirectoryW(folder.data(), static_cast<UINT>(folder.size()));
  if (length == 0 || length >= folder.size())
    return {};
  return std::wstring(folder.data(), length) + L"\\Fonts\\";
}

// The file the font registry of root names for the face ("Arial Bold (TrueType)"), as a full
// path; empty when there is none.
std::wstring registered_file(HKEY root, const std::wstring& face) {
  std::array<wchar_t, MAX_PATH> value{};
  DWORD size = static_cast<DWORD>(value.size() * sizeof(wchar_t));
  if (RegGetValueW(root, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts", face.c_str(),
                   RRF_RT_REG_SZ, nullptr, value.data(), &size) != ERROR_SUCCESS)
    return {};
  std::wstring file(value.data());
  if (file.empty())
    return {};
  const bool absolute = file.size() > 2 && (file[1] == L':' || file.starts_with(L"\\\\"));
  return absolute ? file : windows_fonts_folder() + file;
}

std::wstring installed_file(const std::wstring& family, bool bold) {
  const std::wstring face = family + (bold ? L" Bold (TrueType)" : L" (TrueType)");
  for (const HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
    const std::wstring file = registered_file(root, face);
    if (!file.empty() && is_file(file))
      return file;
  }
  return {};
}

std::wstring shipped_file(std::string_view family, bool bold) {
  for (const stand_in& font : stand_ins) {
    if (font.family != family)
      continue;
    const std::wstring file = program_folder() + L"fonts\\" + (bold ? font.bold : font.regular);
    return is_file(file) ? file : std::wstring();
  }
  return {};
}

}  // namespace

std::optional<FontFace> match_font(const char* family, bool bold) {
  const std::wstring wide_family = wide_text(family);
  // As fontconfig does, the family counts before the weight: an installed family's bold face,
  // else its regular one (drawn regular); only then the shipped stand-in, in the same order.
  for (const bool installed : {true, false}) {
    for (const bool bold_face : {true, false}) {
      if (bold_face && !bold)
        continue;
      const std::wstring file =
          installed ? installed_file(wide_family, bold_face) : shipped_file(family, bold_face);
      if (!file.empty())
        return FontFace{utf8_text(file), 0, bold_face};
    }
  }
  return std::nullopt;
}

}  // namespace veltoro
