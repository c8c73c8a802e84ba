// Linux: the sprites and the font found in a child process, which hands them over through
// shared memory. Not on threads: once a process has had a second thread, glibc locks every getc,
// and while SDL's video starts Xlib reads the keyboard's compose table a character at a time,
// which then takes about 8 ms longer. The child may use threads of its own.
#include "game/flow/start_assets.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>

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

struct StartAssets::Work {
  Handover* handover = nullptr;  // shared with the child; null when there is no child
  pid_t child = -1;
  int done_fd = -1;
  bool finished = false;
  bool handed_over = false;  // the child did all its work

  Work() {
    void* shared = ::mmap(nullptr, sizeof(Handover), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
      return;
    int pipe_ends[2];
    if (::pipe2(pipe_ends, O_CLOEXEC) != 0) {
      ::munmap(shared, sizeof(Handover));
      return;
    }
    handover = new (shared) Handover;
    const pid_t parent = ::getpid();
    child = ::fork();
    if (child == 0) {
      ::close(pipe_ends[0]);
      hand_over(*handover, pipe_ends[1], parent);
    }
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

StartAssets::StartAssets() : work_(std::make_unique<Work>()) {}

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

}  // namespace veltoro
