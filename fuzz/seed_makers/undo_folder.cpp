// The seed inputs of the undo_folder fuzz target: undo records that the
// applier itself writes on the target's game, whole, interrupted, torn, put
// back and damaged. Two runs swap two players between clubs and back, and an
// undo takes the second back; their times are set to made-up ones and their
// blocks encoded again, so that the same library writes the same seeds.
//
// Usage: make_undo_folder_seeds write FOLDER   writes FOLDER/seed-*
//        make_undo_folder_seeds check FOLDER   fails unless FOLDER's seed-* are those it would write
// fuzz/make_seeds.sh runs it; the check runs as a test, so that a change of
// the record format does not leave the fuzzer on records the library refuses.

#include "undorecord/undo_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "applier/game.h"
#include "filekit/memory_file_system.h"
#include "filekit/native_path.h"
#include "undo_folder_input.h"
#include "undorecord/undo_record.h"
#include "undorecord/undo_record_format.h"
#include "undorecord/undo_record_reader.h"
#include "undorecord/undo_record_writer.h"

namespace {

namespace fs = std::filesystem;
using undorecord::UndoRecord;
using namespace fuzz::undo_folder;

constexpr std::int64_t kMadeUpTime = 1'262'304'000;  // 2010-01-01

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "make_undo_folder_seeds: %s\n", why.c_str());
  std::exit(1);
}

// An entry moving player `p` from club `from` to club `to`.
Bytes Entry(std::size_t p, std::int32_t from, std::int32_t to) {
  gamedata::StaffRecord player = Player(p);
  player.ClubIndex = to;
  const auto header = gamedata::EncodePatchHeader(
      {.Version = gamedata::kPatchVersion, .StaffIndex = static_cast<std::int32_t>(p), .OldClub = from, .NewClub = to});
  const auto record = gamedata::EncodeStaffRecord(player);
  Bytes entry(header.begin(), header.end());
  entry.insert(entry.end(), record.begin(), record.end());
  return entry;
}

Bytes Concat(std::vector<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// The undo records of three runs on the target's game: 1 moves player 1 to
// club 1 and player 3 to club 0, 2 moves them back, 3 undoes 2.
std::vector<UndoRecord> RealRuns() {
  filekit::MemoryFileSystem files;
  files.AddFolder(kGame);
  files.AddFolder(gamedata::JoinPath(kGame, gamedata::kDataFolder));
  files.AddFile(gamedata::DataFilePath(kGame, gamedata::kClubFile), ClubFile());
  files.AddFile(gamedata::DataFilePath(kGame, gamedata::kStaffFile), StaffFile());
  files.AddFile(gamedata::JoinPath(kGame, "Swap.rsp"), Concat({Entry(1, 0, 1), Entry(3, 2, 0)}));
  files.AddFile(gamedata::JoinPath(kGame, "Swap back.rsp"), Concat({Entry(3, 0, 2), Entry(1, 1, 0)}));
  const auto ignore = [](const gamedata::Message&) {};
  for (const std::string name : {"Swap.rsp", "Swap back.rsp"}) {
    const auto run = applier::Game(files, kGame).Apply(gamedata::JoinPath(kGame, name), ignore, {});
    if (run.outcome != applier::PatchOutcome::Completed) Fail(name + " was not carried out");
  }
  if (applier::Game(files, kGame).Undo(ignore).outcome != undorecord::UndoOutcome::Undone) {
    Fail("the undo was refused");
  }
  std::vector<UndoRecord> runs;
  for (std::uint32_t sequence = 1; sequence <= 3; ++sequence) {
    const std::string path = undorecord::UndoRecordPath(kGame, sequence);
    auto record = undorecord::ReadUndoRecord(files, path);
    if (!record) Fail(record.error().Describe());
    if (record->state != undorecord::RecordState::Completed || record->records.empty()) Fail(path + " is no run");
    record->run.time = kMadeUpTime + 600 * sequence;
    record->endTime = record->run.time + 1;
    runs.push_back(std::move(*record));
  }
  return runs;
}

// A run's record as it lies on disk once the run began: its first block and
// the zeros that keep room for the completed block.
Bytes Begun(UndoRecord record) {
  Bytes bytes = undorecord::StartRecord(record);
  bytes.resize(bytes.size() + undorecord::format::kCompletedBlockSize);
  return bytes;
}

Bytes Completed(UndoRecord record) {
  const Bytes begin = undorecord::StartRecord(record);
  return Concat({begin, undorecord::MarkCompleted(record)});
}

// A run put back after it was interrupted: the rolled-back block lies where
// the completed one was to go, in the room kept for it.
Bytes RolledBack(UndoRecord record) {
  Bytes bytes = undorecord::StartRecord(record);
  const std::size_t room = bytes.size() + undorecord::format::kCompletedBlockSize;
  const Bytes back = undorecord::MarkRolledBack(record);
  bytes.insert(bytes.end(), back.begin(), back.end());
  bytes.resize(room);
  return bytes;
}

// What a crash halfway through writing the completed block leaves.
Bytes TornCompletion(const UndoRecord& record) {
  Bytes bytes = Begun(record);
  const Bytes whole = Completed(record);
  const std::size_t begin = bytes.size() - undorecord::format::kCompletedBlockSize;
  std::copy(whole.begin() + static_cast<std::ptrdiff_t>(begin),
            whole.begin() + static_cast<std::ptrdiff_t>(begin + (whole.size() - begin) / 2),
            bytes.begin() + static_cast<std::ptrdiff_t>(begin));
  return bytes;
}

UndoFile Rsj(std::uint32_t sequence, Bytes bytes) { return {sequence, false, false, std::move(bytes)}; }
UndoFile Tmp(std::uint32_t sequence, Bytes bytes) { return {sequence, true, false, std::move(bytes)}; }
// Checksums left as they are: a torn or damaged block must stay one.
UndoFile AsIs(UndoFile file) {
  file.keepChecksums = true;
  return file;
}

std::map<std::string, Bytes> Seeds() {
  const std::vector<UndoRecord> runs = RealRuns();
  const UndoRecord &swap = runs[0], &back = runs[1], &undo = runs[2];
  Bytes damaged = Completed(back);
  damaged[damaged.size() / 3] ^= 0x20;
  Bytes cutShort = Begun(undo);
  cutShort.resize(cutShort.size() / 4);

  const std::map<std::string, std::vector<UndoFile>> seeds = {
      {"seed-empty-folder", {}},
      {"seed-completed-run", {Rsj(2, Completed(back))}},
      {"seed-two-runs", {Rsj(1, Completed(swap)), Rsj(2, Completed(back))}},
      {"seed-run-undone", {Rsj(1, Completed(swap)), Rsj(2, Completed(back)), Rsj(3, Completed(undo))}},
      {"seed-interrupted-run", {Rsj(1, Completed(swap)), Rsj(2, Begun(back))}},
      {"seed-interrupted-undo", {Rsj(1, Completed(swap)), Rsj(2, Completed(back)), Rsj(3, Begun(undo))}},
      {"seed-torn-completion", {Rsj(1, Completed(swap)), AsIs(Rsj(2, TornCompletion(back)))}},
      {"seed-pending-run", {Rsj(1, Completed(swap)), Tmp(2, Begun(back))}},
      {"seed-pending-completed", {Rsj(1, Completed(swap)), Tmp(2, Completed(back))}},
      {"seed-pending-cut-short", {Rsj(1, Completed(swap)), Rsj(2, Completed(back)), AsIs(Tmp(3, cutShort))}},
      {"seed-rolled-back", {Rsj(1, Completed(swap)), Rsj(2, RolledBack(back))}},
      {"seed-damaged-newest", {Rsj(1, Completed(swap)), AsIs(Rsj(2, damaged))}},
      {"seed-names-swapped", {Rsj(1, Completed(back)), Rsj(2, Completed(swap))}},
  };
  std::map<std::string, Bytes> inputs;
  for (const auto& [name, files] : seeds) {
    Bytes input = JoinInput(files);
    if (input.empty()) Fail(name + " does not fit in an input");
    inputs.emplace(name, std::move(input));
  }
  return inputs;
}

Bytes ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 3 ? argv[1] : "";
  if (mode != "write" && mode != "check") {
    std::fprintf(stderr, "usage: make_undo_folder_seeds write|check FOLDER\n");
    return 2;
  }
  const fs::path folder = filekit::NativePath(argv[2]);
  const std::map<std::string, Bytes> seeds = Seeds();
  if (mode == "write") {
    for (const auto& [name, bytes] : seeds) {
      std::ofstream file(folder / name, std::ios::binary);
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!file.flush()) Fail(filekit::PathText(folder / name) + " cannot be written");
    }
    return 0;
  }
  int stale = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = filekit::PathText(entry.path().filename());
    if (name.starts_with("seed-") && !seeds.contains(name)) {
      std::fprintf(stderr, "%s is no longer a seed\n", name.c_str());
      ++stale;
    }
  }
  for (const auto& [name, bytes] : seeds) {
    if (ReadFile(folder / name) != bytes) {
      std::fprintf(stderr, "%s is not what the library writes now\n", name.c_str());
      ++stale;
    }
  }
  if (stale > 0) std::fprintf(stderr, "run fuzz/make_seeds.sh to write the seeds again\n");
  return stale > 0 ? 1 : 0;
}
