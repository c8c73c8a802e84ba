// Linux: the sprites and the font found by a second copy of the game, started at once and handed
// its work through shared memory. Not on threads: once a process has had a second thread, glibc
// locks every getc, and while SDL's video starts Xlib reads the keyboard's compose table a
// character at a time, which then takes about 8 ms longer. Not by fork() either, which costs the
// start nearly a millisecond copying the page tables; posix_spawn does not. The copy may use
// threads of its own.
#include "game/flow/start_assets.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "assets/resources.h"
#include "assets/sprite_load.h"
#include "platform/files/eintr_retry.h"

namespace veltoro {

namespace {

// A font face as the child found it.
struct FoundFace {
  enum : uint8_t { none, found, unfit } state = none;  // unfit: a file name too long to hand over
  bool bold = false;
  int index = 0;
  char file[4096] = {};
};

// Where sprite i's pixels begin in the handed-over pixels, and how many there are in all.
constexpr std::array<std::size_t, spr::count + 1> sprite_offsets = [] {
  std::array<std::size_t, spr::count + 1> offsets{};
  for (int i = 0; i < spr::count; ++i)
    offsets[i + 1] = offsets[i] + static_cast<std::size_t>(sprite_sizes[i].width) *
                                      static_cast<std::size_t>(sprite_sizes[i].height);
  return offsets;
}();

// What the child hands over: the regular and the bold face, then every sprite's pixels.
struct Handover {
  FoundFace faces[2];
  uint32_t pixels[sprite_offsets[spr::count]];
};

void keep_face(FoundFace& kept, const std::optional<FontFace>& face) {
  if (!face)
    return;
  if (face->file.size() >= sizeof kept.file) {
    kept.state = FoundFace::unfit;
    return;
  }
  std::memcpy(kept.file, face->file.c_str(), face->file.size() + 1);
  kept.index = face->index;
  kept.bold = face->bold;
  kept.state = FoundFace::found;
}

std::optional<FontFace> face_of(const FoundFace& kept, bool bold) {
  switch (kept.state) {
    case FoundFace::found:
      return FontFace{kept.file, kept.index, kept.bold};
    case FoundFace::unfit:
      return GlyphCache::find_text_face(bold);
    default:
      return std::nullopt;
  }
}

// The environment variable that makes a copy of the game do the start's work: the shared
// memory's descriptor, the descriptor to say it is done on, and the game's process id.
constexpr const char* start_work_variable = "VELTORO_START_WORK";

// The child's whole life: finds the faces (on a thread of its own) while it decodes the sprites,
// then says it is done with one byte on done_fd.
[[noreturn]] void hand_over(Handover& handover, int done_fd, pid_t parent) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent)
    ::_exit(1);  // the game is gone already
  const auto find_faces = [&handover] {
    keep_face(handover.faces[0], GlyphCache::find_text_face(false));
    keep_face(handover.faces[1], GlyphCache::find_text_face(true));
  };
  std::thread faces;
  try {
    faces = std::thread(find_faces);
  } catch (const std::system_error&) {
    find_faces();
  }
  for (int i = 0; i < spr::count; ++i) {
    const Bitmap32 picture =
        load_sprite_picture(static_cast<uint8_t>(i), find_resource(sprite_names[i]));
    std::memcpy(handover.pixels + sprite_offsets[i], picture.pixels.data(),
                picture.pixels.size() * sizeof(uint32_t));
  }
  if (faces.joinable())
    faces.join();
  const char done = 1;
  const bool told = retry_on_eintr([&] { return ::write(done_fd, &done, 1); }) == 1;
  ::_exit(told ? 0 : 1);
}

}  // namespace

void serve_start_work_if_asked() {
  const char* asked = std::getenv(start_work_variable);
  if (asked == nullptr)
    return;
  int memory = -1, done_fd = -1;
  long parent = 0;
  char end = 0;
  const bool read = std::sscanf(asked, "%d:%d:%ld%c", &memory, &done_fd, &parent, &end) == 3;
  ::unsetenv(start_work_variable);
  struct stat about {};
  if (!read || ::fstat(memory, &about) != 0 ||
      about.st_size != static_cast<off_t>(sizeof(Handover)))
    return;  // not the game's own word: play
  void* shared = ::mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
  if (shared == MAP_FAILED)
    ::_exit(1);
  ::close(memory);
  hand_over(*std::launder(static_cast<Handover*>(shared)), done_fd, static_cast<pid_t>(parent));
}

struct StartAssets::Work {
  Handover* handover = nullptr;  // shared with the child; null when there is no child
  pid_t child = -1;
  int done_fd = -1;
  bool finished = false;
  bool handed_over = false;  // the child did all its work

  explicit Work(const char* program) {
    // The shared memory counts as a file: under a smaller file size limit (ulimit -f) sizing it
    // would end the game with SIGXFSZ. Then the work is done at the take.
    rlimit file_size{};
    if (::getrlimit(RLIMIT_FSIZE, &file_size) == 0 && file_size.rlim_cur != RLIM_INFINITY &&
        file_size.rlim_cur < sizeof(Handover))
      return;
    // Neither descriptor closes on exec: the copy takes both. There are no other threads yet
    // that could start a program meanwhile.
    const int memory = ::memfd_create("veltoro-start", 0);
    if (memory < 0)
      return;
    void* shared = MAP_FAILED;
    if (::ftruncate(memory, sizeof(Handover)) == 0)
      shared = ::mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
    int pipe_ends[2] = {-1, -1};
    if (shared == MAP_FAILED || ::pipe2(pipe_ends, O_CLOEXEC) != 0 ||
        ::fcntl(pipe_ends[1], F_SETFD, 0) != 0) {
      if (shared != MAP_FAILED)
        ::munmap(shared, sizeof(Handover));
      for (const int end : pipe_ends)
        if (end >= 0)
          ::close(end);
      ::close(memory);
      return;
    }
    handover = new (shared) Handover;
    const std::string work = std::string(start_work_variable) + "=" + std::to_string(memory) + ":" +
                             std::to_string(pipe_ends[1]) + ":" + std::to_string(::getpid());
    std::vector<char*> environment;
    for (char** variable = environ; *variable != nullptr; ++variable)
      environment.push_back(*variable);
    environment.push_back(const_cast<char*>(work.c_str()));
    environment.push_back(nullptr);
    char name[] = "veltoro";
    char* arguments[] = {name, nullptr};
    if (::posix_spawn(&child, program, nullptr, nullptr, arguments, environment.data()) != 0)
      child = -1;
    ::close(memory);
    ::close(pipe_ends[1]);
    done_fd = pipe_ends[0];
    if (child < 0) {
      ::close(done_fd);
      done_fd = -1;
      ::munmap(shared, sizeof(Handover));
      handover = nullptr;
    }
  }

  ~Work() {
    finish();
    if (handover != nullptr)
      ::munmap(handover, sizeof(Handover));
  }

  // Waits for the child to end; whether it handed everything over.
  bool finish() {
    if (finished)
      return handed_over;
    finished = true;
    if (child <= 0)
      return false;
    char done = 0;
    handed_over = retry_on_eintr([&] { return ::read(done_fd, &done, 1); }) == 1 && done == 1;
    ::close(done_fd);
    int status = 0;
    retry_on_eintr([&] { return ::waitpid(child, &status, 0); });
    return handed_over;
  }
};

StartAssets::StartAssets(const char* program) : work_(std::make_unique<Work>(program)) {}

StartAssets::~StartAssets() = default;

std::array<Bitmap32, spr::count> StartAssets::take_sprites() {
  if (!work_->finish())
    return load_sprite_pictures();  // no child, or it did not finish: decode them here
  std::array<Bitmap32, spr::count> pictures;
  for (int i = 0; i < spr::count; ++i) {
    Bitmap32& picture = pictures[i];
    picture.width = sprite_sizes[i].width;
    picture.height = sprite_sizes[i].height;
    picture.pixels.assign(work_->handover->pixels + sprite_offsets[i],
                          work_->handover->pixels + sprite_offsets[i + 1]);
  }
  return pictures;
}

std::unique_ptr<GlyphCache> StartAssets::take_glyphs() {
  if (!work_->finish())
    return std::make_unique<GlyphCache>();
  const Handover& handover = *work_->handover;
  return std::make_unique<GlyphCache>(face_of(handover.faces[0], false),
                                      face_of(handover.faces[1], true));
}

bool StartAssets::made_ahead() const {
  return work_->handed_over;
}

}  // namespace veltoro
