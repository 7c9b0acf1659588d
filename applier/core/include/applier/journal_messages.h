#pragma once
// What runs, undos and recovery tell the user about undo records.

#include <string>

#include "applier/patch_messages.h"
#include "gamedata/run_journal.h"

namespace applier {

// An interrupted run (or undo) was put back as it found the game's files.
gamedata::Message RolledBackMessage(const gamedata::JournalRun& run);
// The newest undo record cannot be read: nothing is done until the user acts.
gamedata::Message DamagedJournalMessage(const filekit::FileError& damage);
// An interrupted run was found but could not be put back.
gamedata::Message RecoveryFailedMessage(const gamedata::JournalRun& run, const filekit::FileError& error);
// An interrupted run's record no longer matches the game's files: `record`
// holds neither what the run found nor what it was to write.
gamedata::Message ForeignChangeMessage(const std::string& path, const gamedata::JournalRun& run,
                                       const gamedata::JournalRecord& record);
// Another run holds the game's lock, or the lock cannot be taken (a folder
// that cannot be written).
gamedata::Message LockRefusedMessage(const filekit::FileError& error);
// The undo record could not be written, so the run did not begin.
gamedata::Message JournalNotWrittenMessage(const filekit::FileError& error);

// "record 3 of club.dat"
std::string RecordName(const gamedata::JournalRecord& record);
// "run 12 (Patch.rsp, 2026-12-13 07:30:05 UTC)"
std::string DescribeRun(const gamedata::JournalRun& run);
// Seconds since 1970 as "2026-12-13 07:30:05 UTC".
std::string UtcTime(std::int64_t seconds);

}  // namespace applier
