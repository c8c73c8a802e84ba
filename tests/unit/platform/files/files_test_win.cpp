// The table file's Windows paths: wide-character folders, the replace while another program
// reads, read-only files, a save killed midway, leftovers, keepsakes and the lock.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/text/wide_win.h"
#include "platform/files/file_keepsake.h"
#include "platform/files/file_leftovers.h"
#include "platform/files/file_ops.h"
#include "platform/files/file_place.h"
#include "platform/files/folder_lock.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

// A fresh folder under the temporary folder, its name with letters outside any ANSI code page
// but Windows-1250's and one outside them all; removed with everything in it at the end.
class WideFolder {
 public:
  WideFolder() {
    std::array<wchar_t, MAX_PATH> temp{};
    GetTempPathW(static_cast<DWORD>(temp.size()), temp.data());
    path_ = utf8_text(temp.data()) + "veltoro J\xC3\xA1n \xC5\xBE\xE2\x98\x85 " +
            std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter_++);
    CreateDirectoryW(wide_text(path_).c_str(), nullptr);
  }
  ~WideFolder() {
    for (const std::wstring& name : entries()) {
      const std::wstring full = wide_text(path_) + L"\\" + name;
      SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileW(full.c_str());
    }
    RemoveDirectoryW(wide_text(path_).c_str());
  }
  WideFolder(const WideFolder&) = delete;
  WideFolder& operator=(const WideFolder&) = delete;

  std::string file(const std::string& name) const { return path_ + "\\" + name; }

  // The names in the folder, "." and ".." left out.
  std::vector<std::wstring> entries() const {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileW((wide_text(path_) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
      return names;
    do {
      const std::wstring name = found.cFileName;
      if (name != L"." && name != L"..")
        names.push_back(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  static inline int counter_ = 0;
  std::string path_;
};

std::vector<uint8_t> read_whole(const std::string& path) {
  const HANDLE file = CreateFileW(wide_text(path).c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE)
    return {};
  std::vector<uint8_t> bytes(1 << 16);
  DWORD n = 0;
  ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  CloseHandle(file);
  bytes.resize(n);
  return bytes;
}

FILETIME last_write(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  GetFileAttributesExW(wide_text(path).c_str(), GetFileExInfoStandard, &data);
  return data.ftLastWriteTime;
}

std::vector<uint8_t> filled(std::size_t size, uint8_t value) {
  return std::vector<uint8_t>(size, value);
}

// Replaces the file at path by bytes as a save does: staged beside it, then put in place.
write_result replace_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  const file_place place = locate_file(path);
  std::vector<uint8_t> old(1 << 16);
  const read_result now = read_exact_file(place, std::span<uint8_t>(old.data(), 0));
  staged_file staged(place, now.identity, bytes);
  if (!staged.result())
    return staged.result();
  return staged.put_in_place();
}

void fill_known(Tvel& game) {
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      tscore_row& row = game.tables.at(t, r);
      row.score = static_cast<uint16_t>(50000 - 900 * t - 31 * r);
      row.names[+1].assign("J\xE1n " + std::to_string(t) + "." + std::to_string(r));
    }
  }
  game.player1_kind = 2;
  game.player2_colour = 3;
  game.shown_table = 3;
}

TEST(WindowsFiles, TheTablesGoAndComeBackInAFolderOfWideCharacters) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  {
    TestGame writer(5, file);
    fill_known(writer.game);
    writer.game.save_tables();
  }
  // The lock file goes with the lock.
  ASSERT_EQ(folder.entries(), (std::vector<std::wstring>{L"veltoro.tab"}));
  TestGame reader(6, file);
  reader.game.load_tables();
  EXPECT_EQ(reader.game.tables.at(2, 4).score, 50000 - 1800 - 124);
  EXPECT_EQ(reader.game.tables.at(4, 10).names[+1].view(), "J\xE1n 4.10");
  EXPECT_EQ(reader.game.player1_kind, 2);
  EXPECT_EQ(reader.game.player2_colour, 3);
  EXPECT_EQ(reader.game.shown_table, 3);
}

TEST(WindowsFiles, AReplaceWhileAnotherProgramReadsLeavesItTheOldBytes) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  ASSERT_TRUE(replace_file(file, filled(1000, 'a')));
  // A reader as the game's own: sharing reading, writing and deleting.
  const HANDLE reader = CreateFileW(wide_text(file).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  std::array<uint8_t, 400> first{}, rest{};
  DWORD n = 0;
  ASSERT_TRUE(ReadFile(reader, first.data(), static_cast<DWORD>(first.size()), &n, nullptr));
  const write_result written = replace_file(file, filled(1000, 'b'));
  EXPECT_TRUE(written) << written.step << " " << written.error;
  ASSERT_TRUE(ReadFile(reader, rest.data(), static_cast<DWORD>(rest.size()), &n, nullptr));
  CloseHandle(reader);
  EXPECT_EQ(n, rest.size());
  EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](uint8_t b) { return b == 'a'; }));
  EXPECT_EQ(read_whole(file), filled(1000, 'b'));
  EXPECT_EQ(folder.entries(), (std::vector<std::wstring>{L"veltoro.tab"}));
}

TEST(WindowsFiles, AFileHeldWithoutSharingIsLeftWholeAndTheNewFileGoes) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  ASSERT_TRUE(replace_file(file, filled(300, 'a')));
  // A program that shares reading only: Windows lets nobody replace the file meanwhile.
  const HANDLE holder = CreateFileW(wide_text(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  const write_result written = replace_file(file, filled(300, 'b'));
  CloseHandle(holder);
  EXPECT_FALSE(written);
  EXPECT_STREQ(written.step, "cannot put the new file in place");
  EXPECT_EQ(read_whole(file), filled(300, 'a'));
  EXPECT_EQ(folder.entries(), (std::vector<std::wstring>{L"veltoro.tab"}));
}

TEST(WindowsFiles, AReadOnlyFileLoadsAndIsNotReplaced) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  {
    TestGame writer(5, file);
    fill_known(writer.game);
    writer.game.save_tables();
  }
  const std::vector<uint8_t> before = read_whole(file);
  ASSERT_TRUE(SetFileAttributesW(wide_text(file).c_str(), FILE_ATTRIBUTE_READONLY));
  std::vector<uint8_t> old(before.size());
  const file_place place = locate_file(file);
  staged_file staged(place, read_exact_file(place, old).identity, filled(before.size(), 'x'));
  const write_result written = staged.result();
  EXPECT_FALSE(written);
  EXPECT_STREQ(written.step, "the file is write-protected");
  TestGame game(7, file);
  game.game.load_tables();
  EXPECT_EQ(game.game.shown_table, 3);
  game.game.save_tables();
  EXPECT_EQ(read_whole(file), before);
  EXPECT_EQ(GetFileAttributesW(wide_text(file).c_str()) & FILE_ATTRIBUTE_READONLY,
            static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
}

// Run by the test below in a process of its own: replaces the file named by
// VELTORO_SAVE_LOOP over and over with files of all 'a' or all 'b', until it is killed.
TEST(WindowsFiles, DISABLED_SaveOverAndOver) {
  std::array<wchar_t, 32768> wide{};
  ASSERT_NE(
      GetEnvironmentVariableW(L"VELTORO_SAVE_LOOP", wide.data(), static_cast<DWORD>(wide.size())),
      0u);
  const std::string file = utf8_text(wide.data());
  for (int i = 0;; ++i)
    replace_file(file, filled(64 * 1024, i % 2 == 0 ? 'a' : 'b'));
}

TEST(WindowsFiles, ASaveKilledMidwayLeavesOneWholeFileAndItsLeftoverIsCleared) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  ASSERT_TRUE(replace_file(file, filled(64 * 1024, 'a')));
  std::wstring program(MAX_PATH, L'\0');
  program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
  SetEnvironmentVariableW(L"VELTORO_SAVE_LOOP", wide_text(file).c_str());
  for (const DWORD wait_ms : {3, 17, 41}) {
    std::wstring command = L"\"" + program +
                           L"\" --gtest_also_run_disabled_tests "
                           L"--gtest_filter=WindowsFiles.DISABLED_SaveOverAndOver";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE,
                               CREATE_NO_WINDOW, nullptr, nullptr, &startup, &child));
    // Killed while it saves: once its first replace is in place, a little later.
    const FILETIME before = last_write(file);
    FILETIME changed = before;
    for (int waited = 0; waited < 10000 && CompareFileTime(&before, &changed) == 0; waited += 5) {
      Sleep(5);
      changed = last_write(file);
    }
    EXPECT_NE(CompareFileTime(&before, &changed), 0) << "the child never saved";
    Sleep(wait_ms);
    TerminateProcess(child.hProcess, 9);
    WaitForSingleObject(child.hProcess, INFINITE);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    const std::vector<uint8_t> now = read_whole(file);
    EXPECT_TRUE(now == filled(64 * 1024, 'a') || now == filled(64 * 1024, 'b'))
        << "after " << wait_ms << " ms: " << now.size() << " bytes";
  }
  SetEnvironmentVariableW(L"VELTORO_SAVE_LOOP", nullptr);
  // What the killed saves left is cleared once it is old enough; the file stays.
  remove_leftover_temporaries(locate_file(file), std::time(nullptr) + leftover_age_s + 5);
  EXPECT_EQ(folder.entries(), (std::vector<std::wstring>{L"veltoro.tab"}));
}

TEST(WindowsFiles, LeftoversGoOnlyWhenTheirProcessIsGoneAndTheyAreOld) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  ASSERT_TRUE(replace_file(file, filled(10, 'a')));
  // Process ids are multiples of four on Windows: 2 is never one.
  const std::string dead = folder.file(".veltoro.tab.2-0.tmp");
  const std::string living =
      folder.file(".veltoro.tab." + std::to_string(GetCurrentProcessId() ^ 0) + "-0.tmp");
  const std::string other = folder.file(".other.tab.2-0.tmp");
  for (const std::string& name : {dead, living, other})
    ASSERT_TRUE(replace_file(name, filled(4, 't')));
  const file_place place = locate_file(file);
  EXPECT_EQ(remove_leftover_temporaries(place, std::time(nullptr)), 0);  // all too young
  EXPECT_EQ(remove_leftover_temporaries(place, std::time(nullptr) + leftover_age_s + 5), 1);
  EXPECT_EQ(folder.entries(),
            (std::vector<std::wstring>{
                L".other.tab.2-0.tmp",
                wide_text(".veltoro.tab." + std::to_string(GetCurrentProcessId()) + "-0.tmp"),
                L"veltoro.tab"}));
}

TEST(WindowsFiles, AKeepsakeIsMadeOncePerBytesAndNumberedForOthers) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  ASSERT_TRUE(replace_file(file, filled(10, 'a')));
  const auto keep = [&] {
    const file_place place = locate_file(file);
    std::array<uint8_t, 10> bytes{};
    return keep_beside(place, read_exact_file(place, bytes).identity, 100);
  };
  const keepsake_result first = keep();
  ASSERT_TRUE(first) << first.error;
  EXPECT_EQ(first.path, file + ".rejected");
  EXPECT_FALSE(first.moved);
  EXPECT_EQ(keep().path, file + ".rejected");  // the same bytes: no second one
  ASSERT_TRUE(replace_file(file, filled(10, 'b')));
  EXPECT_EQ(keep().path, file + ".rejected.1");
  EXPECT_EQ(read_whole(file + ".rejected"), filled(10, 'a'));
  EXPECT_EQ(read_whole(file + ".rejected.1"), filled(10, 'b'));
}

TEST(WindowsFiles, TheFolderLockKeepsASecondSaverOutAndLeavesNothingBehind) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  const file_place place = locate_file(file);
  {
    const folder_lock first(place);
    ASSERT_TRUE(first.held());
    const folder_lock second(place, std::chrono::milliseconds{100});
    EXPECT_FALSE(second.held());
  }
  EXPECT_TRUE(folder.entries().empty());
  const folder_lock again(place);
  EXPECT_TRUE(again.held());
}

TEST(WindowsFiles, AFolderOrADeviceNamedLikeTheFileIsNoFileToReadOrReplace) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  ASSERT_TRUE(CreateDirectoryW(wide_text(file).c_str(), nullptr));
  const file_place place = locate_file(file);
  EXPECT_EQ(place.kind, place_kind::not_a_file);
  EXPECT_EQ(place.what, "a folder");
  std::array<uint8_t, 4> bytes{};
  EXPECT_EQ(read_exact_file(place, bytes).outcome, read_outcome::not_a_file);
  RemoveDirectoryW(wide_text(file).c_str());
  EXPECT_EQ(locate_file("NUL").kind, place_kind::not_a_file);
  EXPECT_EQ(read_exact_file(locate_file("NUL"), bytes).outcome, read_outcome::not_a_file);
}

// The save never replaces a file unseen: the file at the name is moved aside first, where it is
// read and merged, and the new one goes in only while the name is free.
TEST(WindowsFiles, TheNewFileGoesInOnlyWhileTheNameIsFreeAndTheOldOneIsKeptAside) {
  WideFolder folder;
  const std::string path = folder.file("veltoro.tab");
  ASSERT_TRUE(replace_file(path, filled(100, 1)));
  const file_place place = locate_file(path);
  staged_file staged(place, {}, filled(100, 2));
  ASSERT_TRUE(staged.result());
  EXPECT_EQ(staged.swap_in().outcome, swap_outcome::unsupported);
  EXPECT_EQ(staged.place_if_free().outcome, swap_outcome::occupied);
  EXPECT_EQ(read_whole(path), filled(100, 1));
  std::string aside;
  ASSERT_EQ(move_aside(place, aside), 0);
  EXPECT_EQ(read_whole(folder.file(aside)), filled(100, 1));
  std::vector<uint8_t> bytes(100);
  EXPECT_EQ(read_exact_file(place, aside, bytes).outcome, read_outcome::done);
  EXPECT_EQ(bytes, filled(100, 1));
  EXPECT_EQ(staged.place_if_free().outcome, swap_outcome::placed);
  EXPECT_EQ(read_whole(path), filled(100, 2));
  EXPECT_TRUE(remove_beside(place, aside));
  EXPECT_EQ(folder.entries(), std::vector<std::wstring>{L"veltoro.tab"});
  std::string none;
  ASSERT_TRUE(remove_beside(place, "veltoro.tab"));
  EXPECT_EQ(move_aside(place, none), ENOENT);
}

TEST(WindowsFiles, TheCheckBeforeTheRenameSeesAnotherCopysSave) {
  const WideFolder folder;
  const std::string file = folder.file("veltoro.tab");
  ASSERT_TRUE(replace_file(file, filled(8, 'a')));
  const file_place place = locate_file(file);
  std::array<uint8_t, 8> bytes{};
  const read_result seen = read_exact_file(place, bytes);
  ASSERT_EQ(seen.outcome, read_outcome::done);
  EXPECT_TRUE(still_the_same(place, seen.identity, bytes));
  ASSERT_TRUE(replace_file(file, filled(8, 'a')));  // the same bytes, another file
  EXPECT_FALSE(still_the_same(place, seen.identity, bytes));
}

}  // namespace
}  // namespace veltoro
