#pragma once
// The shared game-data library: byte-exact records of the game's files, the
// patch format, and text. The files themselves are read and written through
// filekit.

#include "gamedata/bytes.h"
#include "gamedata/club_record.h"
#include "gamedata/game_files.h"
#include "gamedata/message.h"
#include "gamedata/name_entry.h"
#include "gamedata/patch_format.h"
#include "gamedata/record_access.h"
#include "gamedata/staff_record.h"
#include "gamedata/text1252.h"
