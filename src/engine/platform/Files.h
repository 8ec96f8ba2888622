#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The persistent data folder and safe file access. Every write replaces the file atomically: the
// bytes go to a temporary file in the same folder, which is flushed to disk and renamed over the old
// file, and the folder is synced; a crash leaves either the old or the new content, never a torn one.
// Temporary files get unique names (".NAME.tmp-XXXXXX") and are created exclusively, so a file or link
// planted under a predictable name is never written through; RemoveStaleTemps clears those a crash
// left behind. One data folder serves one running game at a time.
class Files {
 public:
  // $FREEKICK_DATA_DIR, else $XDG_DATA_HOME/freekick, else ~/.local/share/freekick; or what
  // SetDataDir chose (the --data-dir option).
  static std::filesystem::path DataDir();
  static void SetDataDir(std::filesystem::path dir);
  static void ResetDataDir();

  // Refuses a name whose temporary file would exceed the file-name limit.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
  // WriteAtomic unless the file already holds exactly these bytes (then nothing is written or flushed).
  static bool WriteIfChanged(const std::filesystem::path& path, std::string_view bytes);
  // Whether WriteAtomic can write a file of this name (its temporary name fits the limit).
  static bool FitsFileNameLimit(std::string_view fileName);
  // Removes the temporary files of WriteAtomic (regular files of ours only) left in `folder`.
  static int RemoveStaleTemps(const std::filesystem::path& folder);

  static constexpr size_t kDefaultReadLimit = 64u << 20;
  // The content of a regular file (through links) of at most `maxBytes`; a larger file is not read
  // into memory, and a folder, device or pipe reads as absent.
  static std::optional<std::string> Read(const std::filesystem::path& path,
                                         size_t maxBytes = kDefaultReadLimit);
  // The first `maxBytes` of such a file (fewer when it is shorter) and its whole size: what a loader
  // needs to learn a format's header without reading the body.
  struct Head {
    std::string bytes;
    std::uint64_t size = 0;
  };
  static std::optional<Head> ReadHead(const std::filesystem::path& path, size_t maxBytes);
  static bool Exists(const std::filesystem::path& path);
  static bool Remove(const std::filesystem::path& path);

  // Flushes to the device (files and folders) since the process started.
  static std::uint64_t flushCount();

  // Writes behind the frame (a window turns it on; headless runs and tests stay synchronous): a
  // write hands its bytes to one writer thread and returns, and the writer replaces the files as
  // above, one after another in the order they were asked for, so the disk always holds what the
  // game wrote up to some point, never a newer value of one key beside an older value of a key
  // written after it. Read, Exists and WriteIfChanged answer from the newest queued bytes of a path
  // first; removals, stale-temp clean-ups and a change of data folder keep their place in the order.
  // A failed write is logged by the writer; WriteAtomic has returned true by then.
  //
  // Durability: a synchronous write made its value survive a crash at the end of its ~1 ms frame;
  // behind the frame it does so about 1 ms later, on another core: the same window, without holding
  // the frame. Drain runs when the app quits or goes to the background, and at exit.
  static void SetWriteBehind(bool on);  // off finishes the queue first
  static bool writeBehind();
  // Returns once everything queued so far is on disk and flushed.
  static void Drain();
  // Whether a write or removal of `path` is queued and not yet done.
  static bool Pending(const std::filesystem::path& path);
  // Tests: HoldWriter stops the writer before its next job; ReleaseWriter lets `jobs` more run and
  // waits for them (Drain lifts the hold).
  static void HoldWriter();
  static void ReleaseWriter(size_t jobs);
  static size_t queuedJobs();

  // Writes that belong together (the keys a won level books, a purchase, a claim). While a batch is
  // open each write still replaces its file atomically and flushes it, but the folders written in are
  // flushed once, when the outermost batch closes, instead of after every file (behind the frame, the
  // folder flushes are queued after the batch's files). A crash before that can lose the newest
  // renames, never tear a value.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    static bool open();
    // Runs `write` when the outermost batch closes, before the folders are flushed; the same function
    // asked for twice runs once. For a store that keeps its values in memory and writes them whole:
    // the changes of one batch then cost one write.
    static void AtClose(void (*write)());
  };
};

}  // namespace engine
