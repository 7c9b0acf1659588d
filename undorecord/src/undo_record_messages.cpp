/*
 * Builds the texts users see about undo records: run descriptions with UTC times, and messages for
 * damaged or unread records, interrupted runs rolled back or not, foreign changes, lock refusals
 * and records not written. Each message carries a text, a title and an icon. Messages about
 * damaged records choose their title and advice by whether the error kind is Damaged.
 */
#include "undorecord/undo_record_messages.h"

#include <chrono>
#include <cstdio>

namespace undorecord {

std::string UtcTime(std::int64_t epochSeconds) {
  using namespace std::chrono;
  const sys_seconds time{seconds(epochSeconds)};
  // floor<days> rounds toward the past, so a time before the epoch still gets a time of day that
  // is not negative: -1 gives 1969-12-31 23:59:59.
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d UTC", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  // The fixed-width form "YYYY-MM-DD HH:MM:SS UTC" is 23 characters, well inside the buffer.
  return text;
}

std::string DescribeRun(const RecordedRun& run) {
  return "run " + std::to_string(run.sequence) + " (" + run.patchName + ", " + UtcTime(run.time) + ")";
}

gamedata::Message RolledBackMessage(const RecordedRun& run) {
  // Rolling back an undo leaves the patch it was undoing in place, so it gets a different text
  // from an apply run.
  if (run.kind == RunKind::Undo) {
    return {"An interrupted undo was taken back: " + run.patchName + " stays applied.", "Interrupted Undo",
            gamedata::MessageIcon::Information};
  }
  return {"An interrupted patch run was undone: " + run.patchName, "Interrupted Patch Run",
          gamedata::MessageIcon::Information};
}

std::string_view UnreadableRecordAdvice(const filekit::FileError& error) {
  // Only Damaged errors advise deleting the file; every other kind advises keeping the records and
  // trying again.
  if (error.kind == filekit::FileErrorKind::Damaged) {
    return "Without a whole undo record nobody can tell whether its run ended.\n"
           "Compare the game's data folder with your copy of it, then delete that file to go on.";
  }
  return "Until the undo records can be read nobody can tell whether a run was interrupted, so keep them.\n"
         "Check the disk and that the game's folder can be read, then try again.";
}

gamedata::Message DamagedRecordMessage(const filekit::FileError& damage) {
  return {damage.Describe() + ".\nNothing was changed.\n" + std::string(UnreadableRecordAdvice(damage)),
          damage.kind == filekit::FileErrorKind::Damaged ? "Damaged Undo Record" : "Undo Records Not Read",
          gamedata::MessageIcon::Exclamation};
}

gamedata::Message RecoveryFailedMessage(const RecordedRun& run, const filekit::FileError& error) {
  return {"An interrupted patch run could not be undone: " + run.patchName + "\n" + error.Describe() +
              "\nThe game's files may be torn. Nothing else is changed until it has been undone.",
          "Interrupted Patch Run", gamedata::MessageIcon::Exclamation};
}

std::string RecordName(const SavedRecord& record) {
  return std::string("record ") + std::to_string(record.index) + " of " + GameFileName(record.file);
}

gamedata::Message ForeignChangeMessage(const std::string& path, const RecordedRun& run, const SavedRecord& record) {
  return {"An interrupted patch run cannot be undone: " + run.patchName + "\n" + RecordName(record) +
              " holds bytes that the run neither found there nor was to write: something else changed it since.\n"
              "Nothing was changed, and no patch run can change this game until this is dealt with. Check the "
              "game's data folder against your copy of it; once it is as you want it, delete " +
              path + " to go on.",
          "Interrupted Patch Run", gamedata::MessageIcon::Exclamation};
}

gamedata::Message LockRefusedMessage(const filekit::FileError& error) {
  // There are three cases: NotWritable, any other kind that is not Busy, and Busy, which means
  // another run holds the lock.
  if (error.kind == filekit::FileErrorKind::NotWritable) {
    return {error.Describe() +
                "\nThe game's folder cannot be written, so no patch run can change this game's files. Nothing was "
                "changed; make the folder writable (or copy the game where you may write) and try again.",
            "Game Not Writable", gamedata::MessageIcon::Exclamation};
  }
  if (error.kind != filekit::FileErrorKind::Busy) {
    return {error.Describe() + "\nThe lock that keeps two patch runs apart cannot be taken. Nothing was changed.",
            "Game Not Locked", gamedata::MessageIcon::Exclamation};
  }
  return {error.Describe() +
              "\nAnother patch run is changing this game's files. Nothing was changed; try again "
              "when it has ended.",
          "Game In Use", gamedata::MessageIcon::Exclamation};
}

gamedata::Message RecordNotWrittenMessage(const filekit::FileError& error) {
  return {"The undo record of this run could not be written:\n" + error.Describe() + "\nNothing was changed.",
          "Patch Not Applied", gamedata::MessageIcon::Exclamation};
}

}  // namespace undorecord
