#pragma once
// Every message a patch run can show, built in one place so that the window,
// the command line and the tests agree to the byte.

#include <cstdint>
#include <string>

#include "filekit/result.h"
#include "gamedata/message.h"

namespace applier {

// An entry of another format version; `handled` entries came before it.
gamedata::Message VersionMessage(std::int64_t handled);
// The player is in none of slots 0 to 50 of the club he leaves.
gamedata::Message NotInSquadMessage(std::int32_t staffIndex);
// The club he joins has no free slot among 0 to 50.
gamedata::Message SquadFullMessage(std::int32_t staffIndex);
// The record at his staff index belongs to someone else.
gamedata::Message StaffIdMismatchMessage();

// An index of entry `number` (1 for the first) that names no record of its file.
enum class IndexRole { OldClub, NewClub, Staff };
gamedata::Message IndexOutsideMessage(std::int64_t number, IndexRole role, std::int32_t index, std::int64_t records);

// A file problem met before any entry was carried out.
gamedata::Message NotStartedMessage(const filekit::FileError& error);

// A file problem that stopped the run at entry `number` of `total`, after
// `carriedOut` entries were carried out. `undoError`, when not empty, says why
// that entry's own earlier writes could not be undone.
gamedata::Message StoppedMessage(const filekit::FileError& error, std::int64_t number, std::int64_t total,
                                 std::int64_t carriedOut, const std::string& undoError);

// The game files could not be pushed to disk once the entries were handled.
gamedata::Message NotSavedMessage(const filekit::FileError& error, std::int64_t carriedOut, std::int64_t total);

}  // namespace applier
