// The close's save, the same on every platform: each file it takes from the name stays under a
// temporary name until the file put in place holds it, so no race between copies loses a row.
#include "platform/files/merged_save.h"

#include <array>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/files/file_keepsake.h"
#include "platform/files/file_leftovers.h"
#include "platform/files/file_ops.h"
#include "platform/files/folder_lock.h"

namespace veltoro {

namespace {

// How many files a save may find at the name, put there by other copies saving at the same
// moment, before it gives up.
constexpr int most_rounds = 20;

merged_save_result failed(merged_save_result out, int error, const char* step, left_on_disk left) {
  out.error = error != 0 ? error : EIO;
  out.step = step;
  out.left = left;
  out.bytes.clear();
  return out;
}

merged_save_result failed(merged_save_result out, const write_result& why, left_on_disk left) {
  return failed(std::move(out), why.error, why.step, left);
}

bool same_file(const file_identity& a, const file_identity& b) {
  return a.exists && b.exists && a.device == b.device && a.file_number == b.file_number;
}

found_file found(const read_result& read, std::span<const uint8_t> bytes) {
  found_file file;
  file.exists = read.identity.exists;
  if (read.outcome == read_outcome::done)
    file.bytes = bytes;
  return file;
}

// One save: what it has found, kept and holds aside so far.
class merged_save {
 public:
  merged_save(const file_place& place, std::size_t size, const merge_function& merge)
      : place_(place), size_(size), merge_(merge), disk_(size), aside_bytes_(size) {}

  ~merged_save() = default;
  merged_save(const merged_save&) = delete;
  merged_save& operator=(const merged_save&) = delete;

  merged_save_result run() {
    // A rejected file's bytes are kept before the lock is taken: looking for an earlier
    // keepsake of the same bytes never holds up another copy's save.
    const read_result first = read_exact_file(place_, disk_);
    if (first.outcome == read_outcome::done || first.outcome == read_outcome::wrong_size) {
      if (merge_(found(first, disk_)).rejected && !keep(first.identity))
        return out_;
    }
    const folder_lock lock(place_);
    for (int round = 0; round < most_rounds; ++round) {
      read_result now = read_exact_file(place_, disk_);
      if (now.outcome == read_outcome::failed)
        return failed(out_, now.error, "the file there cannot be read, so it is left as it is",
                      left_on_disk::unreadable);
      if (now.outcome == read_outcome::not_a_file)
        return failed(out_, EINVAL, "something else than a file has been put there",
                      left_on_disk::old_file);
      read_ = now;
      merge_answer answer = merge_(found(now, disk_));
      if (answer.rejected) {
        if (!same_file(now.identity, kept_) && !keep(now.identity))
          return out_;
        if (moved_)
          now.identity.exists = false;
      }
      if (now.identity.exists && !model_.exists)
        model_ = now.identity;
      left_ = now.identity.exists ? left_on_disk::old_file
                                  : (moved_ ? left_on_disk::moved : left_on_disk::nothing);
      const std::optional<merged_save_result> done = put(std::move(answer.bytes), now, round);
      if (done)
        return *done;
    }
    return failed(out_, EAGAIN, "other copies of the game kept changing it", left_);
  }

 private:
  // Keeps the bytes of the rejected file at the name beside it; false (out_ failed) if it
  // cannot be done.
  bool keep(const file_identity& file) {
    out_.rejected = true;
    const keepsake_result kept = keep_beside(place_, file, size_);
    if (!kept) {
      out_ = failed(out_, kept.error,
                    "the file there is one the game rejects, and its bytes cannot be kept",
                    left_on_disk::old_file);
      return false;
    }
    std::error_code ignored;
    const std::filesystem::path where = std::filesystem::absolute(kept.path, ignored);
    out_.keepsake = where.empty() ? kept.path : where.string();
    out_.keepsake_partial = kept.partial;
    moved_ = moved_ || kept.moved;
    kept_ = file;
    return true;
  }

  // Shows the merge a file taken from the name (now under name): whether it adds nothing to
  // the bytes last put in place, and else the bytes holding it too. nullopt when it is no file
  // the merge can use: it then goes back to the name, to be looked at again.
  std::optional<merge_answer> show_taken(const std::string& name) {
    const read_result taken = read_exact_file(place_, name, aside_bytes_);
    if (taken.outcome == read_outcome::missing)
      return merge_answer{false, true, {}};
    // The very file this round read, unchanged, is in the bytes put in place already.
    if (same_file(taken.identity, read_.identity) && taken.outcome == read_.outcome &&
        taken.identity.size == read_.identity.size &&
        taken.identity.changed_ns == read_.identity.changed_ns && aside_bytes_ == disk_)
      return merge_answer{false, true, {}};
    if (taken.outcome != read_outcome::done && taken.outcome != read_outcome::wrong_size)
      return std::nullopt;
    merge_answer answer = merge_(found(taken, aside_bytes_));
    if (answer.rejected) {
      // A rejected file whose bytes are kept already may go; another one is kept first.
      if (!same_file(taken.identity, kept_))
        return std::nullopt;
      answer.adds_nothing = true;
    }
    return answer;
  }

  // Lets go of the files held aside: the file in place holds them now.
  void let_go() {
    for (const std::string& name : held_)
      remove_beside(place_, name);
    held_.clear();
  }

  // A failure after this save took other files from the name: the last one taken, which holds
  // the rows of those before it, goes back.
  merged_save_result give_back(const write_result& why) {
    if (!held_.empty() && put_back(place_, held_.back(), exchange_works_) == 0 && !exchange_works_)
      held_.pop_back();
    return failed(out_, why, left_);
  }

  // Takes the file now at the name aside and shows it to the merge: false when there was
  // none; nullopt in answer when it is no file the merge can use (it is put back).
  bool take_aside(std::optional<merge_answer>& answer, int& error) {
    std::string aside;
    error = move_aside(place_, aside);
    if (error != 0)
      return false;
    held_.push_back(aside);
    answer = show_taken(aside);
    if (!answer && put_back(place_, aside, false) == 0)
      held_.pop_back();
    return true;
  }

  // Puts bytes at the name; nullopt when the file there changed first and the round must read
  // it again.
  std::optional<merged_save_result> put(std::vector<uint8_t> bytes, const read_result& now,
                                        int& round) {
    for (; round < most_rounds; ++round) {
      out_.bytes = std::move(bytes);
      staged_file staged(place_, model_, out_.bytes);
      if (!staged.result())
        return give_back(staged.result());
      if (exchange_works_) {
        const swap_result swap = staged.swap_in();
        if (swap.outcome == swap_outcome::placed) {
          let_go();
          return out_;
        }
        if (swap.outcome == swap_outcome::occupied)
          return std::nullopt;
        if (swap.outcome == swap_outcome::failed)
          return give_back(swap.error);
        if (swap.outcome == swap_outcome::swapped) {
          // The file just put in place holds the ones held before: they may go.
          let_go();
          held_.push_back(swap.displaced);
          const std::optional<merge_answer> answer = show_taken(swap.displaced);
          if (!answer) {
            // Something the merge cannot use was put there meanwhile: it goes back, and is
            // looked at as at the start of a round.
            if (put_back(place_, swap.displaced, true) != 0)
              return failed(out_, EIO, "cannot put back what was put there meanwhile", left_);
            let_go();
            return std::nullopt;
          }
          if (answer->adds_nothing) {
            let_go();
            return out_;
          }
          bytes = answer->bytes;
          continue;
        }
        exchange_works_ = false;
      }
      // No swap in one step here: every file at the name is first moved aside, where only this
      // copy sees it, and the new one goes in only while the name is free.
      const swap_result placed = staged.place_if_free();
      if (placed.outcome == swap_outcome::placed) {
        let_go();
        return out_;
      }
      if (placed.outcome == swap_outcome::failed)
        return give_back(placed.error);
      if (placed.outcome == swap_outcome::unsupported) {
        // Neither a rename that never replaces nor a second name: a rename over the name,
        // just after it was found free.
        std::array<uint8_t, 1> probe{};
        if (read_exact_file(place_, probe).outcome != read_outcome::missing) {
          std::optional<merge_answer> answer;
          int error = 0;
          if (!take_aside(answer, error))
            return give_back({error, "cannot move the file there aside"});
          if (answer && !answer->adds_nothing) {
            bytes = answer->bytes;
            continue;
          }
          if (!answer)
            return std::nullopt;
        }
        if (const write_result put = staged.put_in_place(); !put)
          return give_back(put);
        let_go();
        return out_;
      }
      std::optional<merge_answer> answer;
      int error = 0;
      if (!take_aside(answer, error)) {
        if (error == ENOENT) {
          bytes = std::move(out_.bytes);
          continue;  // gone meanwhile: the name is free again
        }
        if (no_such_rename(error) && held_.empty())
          return last_resort(staged, now);
        return give_back({error, "cannot move the file there aside"});
      }
      if (!answer)
        return std::nullopt;
      bytes = answer->adds_nothing ? std::move(out_.bytes) : answer->bytes;
    }
    return give_back({EAGAIN, "other copies of the game kept changing it"});
  }

  // Where the file at the name cannot be moved aside (held open by another program on
  // Windows): a rename over it, only while it is still the file read.
  std::optional<merged_save_result> last_resort(staged_file& staged, const read_result& now) {
    const std::span<const uint8_t> read_bytes(disk_.data(),
                                              now.outcome == read_outcome::done ? disk_.size() : 0);
    if (!still_the_same(place_, now.identity, read_bytes))
      return std::nullopt;
    if (const write_result put = staged.put_in_place(); !put)
      return failed(out_, put, left_);
    return out_;
  }

  const file_place& place_;
  std::size_t size_;
  const merge_function& merge_;
  std::vector<uint8_t> disk_;
  std::vector<uint8_t> aside_bytes_;
  merged_save_result out_;
  file_identity model_;  // the file whose owner, group and mode the new one takes
  file_identity kept_;   // the rejected file whose bytes are kept already
  read_result read_;     // what this round read at the name (its bytes in disk_)
  bool moved_ = false;   // that file was moved to its keepsake
  left_on_disk left_ = left_on_disk::nothing;
  std::vector<std::string> held_;  // files taken from the name, until the one in place holds them
  bool exchange_works_ = true;     // the file system swaps two names in one step
};

}  // namespace

merged_save_result save_merging(const file_place& place, std::size_t file_size,
                                const merge_function& merge) {
  remove_leftover_temporaries(place, std::time(nullptr));
  merged_save save(place, file_size, merge);
  merged_save_result result = save.run();
  if (result)
    make_durable(place);
  return result;
}

}  // namespace veltoro
