#pragma once
// What runs, undos and recovery tell the user about undo records.

#include <cstdint>
#include <string>
#include <string_view>

#include "filekit/result.h"
#include "gamedata/message.h"
#include "undorecord/undo_record.h"

namespace undorecord {

// An interrupted run (or undo) was put back as it found the game's files.
gamedata::Message RolledBackMessage(const RecordedRun& run);
// What a user is to do about an undo record (or the undo folder) that cannot
// be read, said by every program that refuses to go on over one. Only a
// damaged record may be deleted: one the disk failed to read may be the only
// way back from a torn run.
std::string_view UnreadableRecordAdvice(const filekit::FileError& error);
// An undo record (or the undo folder) cannot be read: nothing is done until the user acts.
gamedata::Message DamagedRecordMessage(const filekit::FileError& damage);
// An interrupted run was found but could not be put back.
gamedata::Message RecoveryFailedMessage(const RecordedRun& run, const filekit::FileError& error);
// An interrupted run's record no longer matches the game's files: `record`
// holds neither what the run found nor what it was to write.
gamedata::Message ForeignChangeMessage(const std::string& path, const RecordedRun& run, const SavedRecord& record);
// Another run holds the game's lock, or the lock cannot be taken (a folder
// that cannot be written).
gamedata::Message LockRefusedMessage(const filekit::FileError& error);
// The undo record could not be written, so the run did not begin.
gamedata::Message RecordNotWrittenMessage(const filekit::FileError& error);

// "record 3 of club.dat"
std::string RecordName(const SavedRecord& record);
// "run 12 (Patch.rsp, 2026-12-13 07:30:05 UTC)"
std::string DescribeRun(const RecordedRun& run);
// Seconds since 1970 as "2026-12-13 07:30:05 UTC".
std::string UtcTime(std::int64_t seconds);

}  // namespace undorecord
