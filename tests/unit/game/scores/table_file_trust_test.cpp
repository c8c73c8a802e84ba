// Whose files the table file's save may touch: a symbolic link planted by another user is never
// followed (as root or as another user), only regular files are read or replaced, and a save
// keeps the file's owner, group and mode.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_conditions.h"
#include "support/finished_rows.h"
#include "support/test_game.h"

namespace veltoro {
namespace {

using namespace file_test;
namespace fs = std::filesystem;

// Users of these tests, by number only: no account needs to exist for a file to belong to one.
constexpr uid_t mallory = 64101;  // plants links in a folder of their own
constexpr uid_t alice = 64102;    // plays there

// What is at path, without following a link: type, owner, group, mode, inode and bytes.
struct file_facts {
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
  ino_t inode = 0;
  std::vector<uint8_t> bytes;
  bool operator==(const file_facts&) const = default;
};

file_facts facts_of(const fs::path& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0)
    return {};
  return {info.st_mode, info.st_uid, info.st_gid, info.st_ino,
          S_ISREG(info.st_mode) ? read_bytes(path.string()) : std::vector<uint8_t>{}};
}

std::vector<std::string> sorted_entries(const fs::path& dir) {
  std::vector<std::string> names = entries_of(dir);
  std::sort(names.begin(), names.end());
  return names;
}

// Runs body in a child process as the given user (no extra groups) and returns its exit
// status: 0 when body returned true.
int as_user(uid_t uid, const std::function<bool()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(uid, uid, uid) != 0 ||
        ::setresuid(uid, uid, uid) != 0)
      ::_exit(3);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

class TableFileTrust : public testing::Test {
 protected:
  TableFileTrust() : dir(temporary_path("trust")) {
    fs::create_directories(dir);
    ::chmod(dir.c_str(), 0755);
  }
  ~TableFileTrust() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  // A folder under dir owned by uid, of the given mode.
  fs::path folder_of(const std::string& name, uid_t uid, mode_t mode) {
    const fs::path folder = dir / name;
    fs::create_directories(folder);
    EXPECT_EQ(::chown(folder.c_str(), uid, uid), 0);
    EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
    return folder;
  }
  // A symbolic link at link to target, owned by uid.
  static void plant_link(const fs::path& target, const fs::path& link, uid_t uid) {
    fs::create_symlink(target, link);
    EXPECT_EQ(::lchown(link.c_str(), uid, uid), 0);
  }
  // A valid table file at path, written by a game.
  static void write_table_file(const std::string& path) {
    TestGame writer(30, path);
    finish_name(writer.game, 1, 9000, "Written");
    writer.game.save_tables();
  }
  static void skip_unless_root() {
    if (::geteuid() != 0)
      GTEST_SKIP() << "needs root, to make files of other users";
  }

  fs::path dir;
};

TEST_F(TableFileTrust, RootNeverFollowsALinkThatAnotherUserPlantedInTheirFolder) {
  skip_unless_root();
  const fs::path vault = folder_of("vault", 0, 0700);
  const fs::path secret = vault / "secret";
  write_bytes(secret.string(), {'r', 'o', 'o', 't', '\n'});
  ::chmod(secret.c_str(), 0600);
  const fs::path theirs = folder_of("mallory", mallory, 0755);
  const fs::path link = theirs / "veltoro.tab";
  plant_link(secret, link, mallory);
  const file_facts secret_before = facts_of(secret), link_before = facts_of(link);

  testing::internal::CaptureStderr();
  TestGame g(5, link.string());
  const std::string at_start = testing::internal::GetCapturedStderr();
  EXPECT_NE(at_start.find("symbolic link made by another user"), std::string::npos) << at_start;
  EXPECT_NE(at_start.find("uid 64101"), std::string::npos) << at_start;
  EXPECT_NE(at_start.find("the scores of this run are not kept"), std::string::npos) << at_start;
  g.start();
  ASSERT_EQ(g.platform.notices_shown.size(), 1u);
  EXPECT_NE(g.platform.notices_shown[0].text.find("not follow"), std::string::npos);
  EXPECT_EQ(g.game.tables.at(1, 1).score, 1100) << "the default tables";

  finish_name(g.game, 1, 9000, "Root");
  testing::internal::CaptureStderr();
  EXPECT_THROW(g.game.FormClose(), ProcessEnded);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "told once, at start";
  EXPECT_TRUE(g.platform.errors_shown.empty());
  EXPECT_EQ(facts_of(secret), secret_before);
  EXPECT_EQ(facts_of(link), link_before);
  EXPECT_EQ(sorted_entries(vault), std::vector<std::string>{"secret"});
  EXPECT_EQ(sorted_entries(theirs), std::vector<std::string>{"veltoro.tab"});
}

TEST_F(TableFileTrust, APlayerInAnotherUsersFolderNeverHasTheirOwnFileReplacedThroughALink) {
  skip_unless_root();
  const fs::path home = folder_of("alice", alice, 0700);
  const fs::path bashrc = home / ".bashrc";
  write_bytes(bashrc.string(), {'a', 'l', 'i', 'a', 's', '\n'});
  ASSERT_EQ(::chown(bashrc.c_str(), alice, alice), 0);
  const fs::path theirs = folder_of("mallory", mallory, 0755);
  const fs::path link = theirs / "veltoro.tab";
  plant_link(bashrc, link, mallory);
  const file_facts before = facts_of(bashrc);

  EXPECT_EQ(as_user(alice,
                    [&] {
                      testing::internal::CaptureStderr();
                      TestGame g(5, link.string());
                      g.start();
                      finish_name(g.game, 1, 9000, "Alice");
                      g.game.save_tables();
                      testing::internal::GetCapturedStderr();
                      return g.platform.notices_shown.size() == 1 &&
                             g.platform.errors_shown.empty();
                    }),
            0);
  EXPECT_EQ(facts_of(bashrc), before);
  EXPECT_EQ(sorted_entries(home), std::vector<std::string>{".bashrc"});
  EXPECT_EQ(sorted_entries(theirs), std::vector<std::string>{"veltoro.tab"});
}

// Every link on the way to the file, at its name or inside a followed link's target: who made
// it, in whose folder, and whether the player's game follows it.
TEST_F(TableFileTrust, EveryLinkOnTheWayIsFollowedOnlyWhenThePlayerOrRootInARootFolderMadeIt) {
  skip_unless_root();
  struct Setup {
    fs::path given;   // the path the game is given
    fs::path target;  // the table file a followed way leads to, of the victim (alice)
  };
  struct Case {
    const char* name;
    uid_t player;
    std::function<Setup(const std::string& tag)> make;
    bool followed;
  };
  // A folder of alice's holding her table file scores.tab.
  const auto alice_file = [this](const std::string& tag) {
    const fs::path home = folder_of(tag + "-alice", alice, 0755);
    const fs::path target = home / "scores.tab";
    write_table_file(target.string());
    EXPECT_EQ(::chown(target.c_str(), alice, alice), 0);
    return target;
  };
  const Case cases[] = {
      {"the player's own link beside the file", alice,
       [&](const std::string& tag) {
         const fs::path target = alice_file(tag);
         plant_link("scores.tab", target.parent_path() / "veltoro.tab", alice);
         return Setup{target.parent_path() / "veltoro.tab", target};
       },
       true},
      {"the player's link to a folder reached through another link of theirs", alice,
       [&](const std::string& tag) {
         const fs::path target = alice_file(tag);
         const fs::path home = target.parent_path();
         plant_link(home, home / "here", alice);
         plant_link("here/scores.tab", home / "veltoro.tab", alice);
         return Setup{home / "veltoro.tab", target};
       },
       true},
      {"root's link in a folder of root's", alice,
       [&](const std::string& tag) {
         const fs::path target = alice_file(tag);
         const fs::path links = folder_of(tag + "-root", 0, 0755);
         plant_link(target, links / "veltoro.tab", 0);
         return Setup{links / "veltoro.tab", target};
       },
       true},
      {"root's link in a sticky folder for everyone", alice,
       [&](const std::string& tag) {
         const fs::path target = alice_file(tag);
         const fs::path shared = folder_of(tag + "-shared", 0, 01777);
         plant_link(target, shared / "veltoro.tab", 0);
         return Setup{shared / "veltoro.tab", target};
       },
       true},
      {"root's link in the player's folder", alice,
       [&](const std::string& tag) {
         const fs::path target = alice_file(tag);
         plant_link("scores.tab", target.parent_path() / "veltoro.tab", 0);
         return Setup{target.parent_path() / "veltoro.tab", target};
       },
       false},
      {"another user's link in their own folder", alice,
       [&](const std::string& tag) {
         const fs::path target = alice_file(tag);
         const fs::path theirs = folder_of(tag + "-mallory", mallory, 0755);
         plant_link(target, theirs / "veltoro.tab", mallory);
         return Setup{theirs / "veltoro.tab", target};
       },
       false},
      {"another user's link to a folder, inside the path given", alice,
       [&](const std::string& tag) {
         const fs::path target = alice_file(tag);
         const fs::path theirs = folder_of(tag + "-mallory", mallory, 0755);
         plant_link(target.parent_path(), theirs / "share", mallory);
         return Setup{theirs / "share" / "scores.tab", target};
       },
       false},
      // Three users: root links its file into a sticky folder for everyone, where another user
      // makes the folder on the way a link to a third user's folder.
      {"another user's link inside the target of root's own link", 0,
       [&](const std::string& tag) {
         const fs::path target = alice_file(tag);
         const fs::path mine = folder_of(tag + "-root", 0, 0700);
         const fs::path shared = folder_of(tag + "-shared", 0, 01777);
         plant_link(shared / "share" / "scores.tab", mine / "veltoro.tab", 0);
         plant_link(target.parent_path(), shared / "share", mallory);
         return Setup{mine / "veltoro.tab", target};
       },
       false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Setup setup = c.make("case" + std::to_string(n++));
    const file_facts before = facts_of(setup.target);
    const std::vector<std::string> entries_before = sorted_entries(setup.target.parent_path());
    const auto play = [&] {
      testing::internal::CaptureStderr();
      TestGame g(5, setup.given.string());
      g.start();
      finish_name(g.game, 1, 9500, "Followed");
      g.game.save_tables();
      testing::internal::GetCapturedStderr();
      return g.platform.errors_shown.empty() &&
             g.platform.notices_shown.size() == (c.followed ? 0u : 1u);
    };
    EXPECT_EQ(c.player == 0 ? (play() ? 0 : 1) : as_user(c.player, play), 0);
    TestGame reader(6, setup.target.string());
    EXPECT_EQ(count_of(names_of(reader.game, 1), "Followed"), c.followed ? 1 : 0);
    if (!c.followed) {
      EXPECT_EQ(facts_of(setup.target), before);
      EXPECT_EQ(sorted_entries(setup.target.parent_path()), entries_before);
    }
    EXPECT_TRUE(fs::is_symlink(setup.given) || fs::is_symlink(setup.given.parent_path()));
  }
}

TEST_F(TableFileTrust, ALinkPlantedAfterTheLoadIsNotFollowedAtTheSave) {
  skip_unless_root();
  const fs::path vault = folder_of("vault", 0, 0700);
  const fs::path secret = vault / "secret";
  write_bytes(secret.string(), {1, 2, 3});
  const fs::path theirs = folder_of("mallory", mallory, 0777);
  const fs::path file = theirs / "veltoro.tab";
  TestGame g(5, file.string());  // nothing there yet
  plant_link(secret, file, mallory);
  const file_facts before = facts_of(secret);
  testing::internal::CaptureStderr();
  g.game.save_tables();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("symbolic link made by another user"), std::string::npos) << errors;
  ASSERT_EQ(g.platform.errors_shown.size(), 1u);
  EXPECT_EQ(facts_of(secret), before);
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(sorted_entries(vault), std::vector<std::string>{"secret"});
}

TEST_F(TableFileTrust, RootsSaveKeepsTheOwnerGroupAndModeOfThePlayersFile) {
  skip_unless_root();
  const fs::path home = folder_of("alice", alice, 0755);
  const std::string file = (home / "veltoro.tab").string();
  write_table_file(file);
  ASSERT_EQ(::chown(file.c_str(), alice, alice + 1), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  {
    TestGame g(5, file);
    finish_name(g.game, 1, 9500, "Root");
    g.game.save_tables();
    EXPECT_TRUE(g.platform.errors_shown.empty());
  }
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, alice);
  EXPECT_EQ(info.st_gid, alice + 1);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  // The owner saves again afterwards, as before root played.
  EXPECT_EQ(as_user(alice,
                    [&] {
                      TestGame g(6, file);
                      finish_name(g.game, 1, 9600, "Alice again");
                      g.game.save_tables();
                      return g.platform.errors_shown.empty() &&
                             count_of(names_of(g.game, 1), "Root") == 1;
                    }),
            0);
}

// A file without its owner's write bit is write-protected whoever plays, root too (whose access
// check says yes to everything): it is left as it is, and the box says so.
TEST_F(TableFileTrust, AWriteProtectedFileIsLeftAsItIsForRootToo) {
  struct Case {
    const char* name;
    uid_t owner;
    mode_t mode;
  };
  const Case cases[] = {
      {"the player's own file of mode 0444", ::geteuid(), 0444},
      {"another user's file of mode 0444", alice, 0444},
      {"another user's file of mode 0066", alice, 0066},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.owner != ::geteuid() && ::geteuid() != 0)
      continue;  // only root can make files of other users
    const fs::path folder = folder_of(
        std::string("protected-") + std::to_string(c.mode) + "-" + std::to_string(c.owner),
        ::geteuid(), 0755);
    const std::string file = (folder / "veltoro.tab").string();
    write_table_file(file);
    ASSERT_EQ(::chown(file.c_str(), c.owner, c.owner), 0);
    ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
    const file_facts before = facts_of(file);
    TestGame g(5, file);
    finish_name(g.game, 1, 9500, "Not kept");
    testing::internal::CaptureStderr();
    g.game.save_tables();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("write-protected"), std::string::npos) << errors;
    ASSERT_EQ(g.platform.errors_shown.size(), 1u);
    EXPECT_NE(g.platform.errors_shown[0].text.find("The old file is kept"), std::string::npos);
    EXPECT_EQ(facts_of(file), before);
    EXPECT_EQ(sorted_entries(folder), std::vector<std::string>{"veltoro.tab"});
  }
}

TEST_F(TableFileTrust, AUserCannotTakeAnotherUsersFileOverInASharedFolder) {
  skip_unless_root();
  const fs::path shared = folder_of("shared", 0, 0777);
  const std::string file = (shared / "veltoro.tab").string();
  write_table_file(file);
  ASSERT_EQ(::chown(file.c_str(), mallory, mallory), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
  const file_facts before = facts_of(file);
  EXPECT_EQ(as_user(alice,
                    [&] {
                      TestGame g(5, file);
                      finish_name(g.game, 1, 9500, "Alice");
                      testing::internal::CaptureStderr();
                      g.game.save_tables();
                      const std::string errors = testing::internal::GetCapturedStderr();
                      return g.platform.errors_shown.size() == 1 &&
                             errors.find("belongs to another user") != std::string::npos;
                    }),
            0);
  EXPECT_EQ(facts_of(file), before);
  EXPECT_EQ(sorted_entries(shared), std::vector<std::string>{"veltoro.tab"});
}

TEST_F(TableFileTrust, WhatIsNoRegularFileIsToldOnceAtStartAndNeverOpenedOrReplaced) {
  struct Case {
    const char* what;
    std::function<bool(const fs::path&)> make;  // false: cannot be made here
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& p) { return fs::create_directory(p); }},
      {"a named pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }},
      {"a socket",
       [](const fs::path& p) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (p.string().size() >= sizeof address.sun_path)
           return false;
         p.string().copy(address.sun_path, sizeof address.sun_path - 1);
         const bool bound = ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
         ::close(s);
         return bound;
       }},
      // The player's own link to /dev/null: how scores are switched off.
      {"a character device",
       [](const fs::path& p) {
         fs::create_symlink("/dev/null", p);
         return true;
       }},
      {"a character device",
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; }},
  };
  for (const Case& c : cases) {
    const fs::path file = dir / "veltoro.tab";
    if (!c.make(file)) {
      std::error_code ignored;
      fs::remove(file, ignored);
      continue;
    }
    const file_facts before = facts_of(file);
    testing::internal::CaptureStderr();
    {
      TestGame g(5, file.string());
      const std::string at_start = testing::internal::GetCapturedStderr();
      EXPECT_NE(at_start.find(file.string() + " is " + c.what +
                              ", not a table file; the scores of this run are not kept"),
                std::string::npos)
          << at_start;
      EXPECT_EQ(std::count(at_start.begin(), at_start.end(), '\n'), 1) << at_start;
      g.start();
      EXPECT_TRUE(g.platform.notices_shown.empty()) << c.what;
      finish_name(g.game, 1, 9000, "Nobody");
      testing::internal::CaptureStderr();
      EXPECT_THROW(g.game.FormClose(), ProcessEnded);
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.what;
      EXPECT_TRUE(g.platform.errors_shown.empty()) << c.what;
    }
    EXPECT_EQ(facts_of(file), before) << c.what;
    EXPECT_EQ(sorted_entries(dir), std::vector<std::string>{"veltoro.tab"}) << c.what;
    fs::remove_all(file);
  }
}

}  // namespace
}  // namespace veltoro
