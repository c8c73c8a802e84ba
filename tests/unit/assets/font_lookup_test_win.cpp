#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "assets/font_lookup.h"
#include "core/text/wide_win.h"

namespace veltoro {
namespace {

constexpr const wchar_t* user_fonts = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// While it lives, this user's font registry names file for the face (as a font installed for
// this user only does).
class RegisteredFont {
 public:
  RegisteredFont(const wchar_t* face, const std::wstring& file) : face_(face) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, user_fonts, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                    nullptr);
    RegSetValueExW(key, face, 0, REG_SZ, reinterpret_cast<const BYTE*>(file.c_str()),
                   static_cast<DWORD>((file.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
  }
  ~RegisteredFont() { RegDeleteKeyValueW(HKEY_CURRENT_USER, user_fonts, face_); }
  RegisteredFont(const RegisteredFont&) = delete;
  RegisteredFont& operator=(const RegisteredFont&) = delete;

 private:
  const wchar_t* face_;
};

std::wstring test_folder() {
  std::wstring path(MAX_PATH, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), MAX_PATH));
  return path.substr(0, path.find_last_of(L'\\') + 1);
}

TEST(FontLookupOnWindows, AnInstalledArialComesBeforeTheShippedFaceEvenWithoutItsBold) {
  // Any TrueType file serves as the installed "Arial" here.
  const std::wstring installed = test_folder() + L"fonts\\LiberationSans-Regular.ttf";
  const RegisteredFont arial(L"Arial (TrueType)", installed);
  const std::optional<FontFace> regular = match_font("Arial", false);
  ASSERT_TRUE(regular.has_value());
  EXPECT_EQ(regular->file, utf8_text(installed));
  // No installed bold face: the installed regular one, to be drawn regular, as fontconfig
  // keeps to the family.
  const std::optional<FontFace> bold = match_font("Arial", true);
  ASSERT_TRUE(bold.has_value());
  EXPECT_FALSE(bold->bold);
  EXPECT_EQ(bold->file, utf8_text(installed));
}

TEST(FontLookupOnWindows, WithoutAnInstalledArialTheShippedLiberationFacesServe) {
  const std::optional<FontFace> bold = match_font("Arial", true);
  ASSERT_TRUE(bold.has_value());
  EXPECT_TRUE(bold->bold);
  EXPECT_TRUE(bold->file.ends_with("\\fonts\\LiberationSans-Bold.ttf")) << bold->file;
}

TEST(FontLookupOnWindows, AFamilyWithNeitherAnInstalledNorAShippedFaceHasNone) {
  EXPECT_FALSE(match_font("Veltoro Nonexistent Sans", false).has_value());
  EXPECT_FALSE(match_font("Veltoro Nonexistent Sans", true).has_value());
}

}  // namespace
}  // namespace veltoro
