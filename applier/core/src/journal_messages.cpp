/*
 * Builds the texts the applier shows about undo records: a UTC timestamp, a short description of a
 * run, and title-and-icon messages for rolled-back, damaged, unrecoverable, locked, unwritten and
 * uncompleted records. None of them reads a file; each only formats what it is given.
 */
#include "applier/journal_messages.h"

#include <chrono>
#include <cstdio>

namespace applier {

std::string UtcTime(std::int64_t epochSeconds) {
  using namespace std::chrono;
  const sys_seconds time{seconds(epochSeconds)};
  // floor<days> rounds toward earlier days, so times before 1970 still give a non-negative clock.
  // Example: 86400 gives "1970-01-02 00:00:00 UTC".
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  // A four-digit year gives 23 characters, well within 40, and snprintf cuts rather than overruns
  // for wider years.
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d UTC", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

std::string DescribeRun(const gamedata::JournalRun& run) {
  // Example: sequence 3, patch "a.rsp" and time 0 give "run 3 (a.rsp, 1970-01-01 00:00:00 UTC)".
  return "run " + std::to_string(run.sequence) + " (" + run.patchName + ", " + UtcTime(run.time) + ")";
}

gamedata::Message RolledBackMessage(const gamedata::JournalRun& run) {
  // Rolling back an undo puts the patch's changes back, so the message says the patch stays
  // applied rather than that it was undone.
  if (run.kind == gamedata::JournalKind::Undo) {
    return {"An interrupted undo was taken back: " + run.patchName + " stays applied.", "Interrupted Undo",
            gamedata::MessageIcon::Information};
  }
  return {"An interrupted patch run was undone: " + run.patchName, "Interrupted Patch Run",
          gamedata::MessageIcon::Information};
}

gamedata::Message DamagedJournalMessage(const filekit::FileError& damage) {
  // The message changes nothing itself; the user is told to compare the data folder and delete the
  // record.
  return {damage.Describe() +
              ".\nNothing was changed: without a whole undo record nobody can tell whether its run ended."
              "\nCompare the game's data folder with your copy of it, then delete that file to go on.",
          "Damaged Undo Record", gamedata::MessageIcon::Exclamation};
}

gamedata::Message RecoveryFailedMessage(const gamedata::JournalRun& run, const filekit::FileError& error) {
  return {"An interrupted patch run could not be undone: " + run.patchName + "\n" + error.Describe() +
              "\nThe game's files may be torn. Nothing else is changed until it has been undone.",
          "Interrupted Patch Run", gamedata::MessageIcon::Exclamation};
}

gamedata::Message LockRefusedMessage(const filekit::FileError& error) {
  return {error.Describe() +
              "\nAnother patch run is changing this game's files. Nothing was changed; try again "
              "when it has ended.",
          "Game In Use", gamedata::MessageIcon::Exclamation};
}

gamedata::Message JournalNotWrittenMessage(const filekit::FileError& error) {
  return {"The undo record of this run could not be written:\n" + error.Describe() + "\nNothing was changed.",
          "Patch Not Applied", gamedata::MessageIcon::Exclamation};
}

gamedata::Message JournalNotCompletedMessage(const filekit::FileError& error) {
  return {"The run ended, but its undo record could not be marked complete:\n" + error.Describe() +
              "\nThe next start of Rosterstamp or rosterpatch will undo this run.",
          "Undo Record Not Completed", gamedata::MessageIcon::Exclamation};
}

}  // namespace applier
