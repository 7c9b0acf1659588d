#pragma once
// The shared game-data library: byte-exact records of the game's files, the
// patch format, the file layer they are read and written through, and text.

#include "gamedata/bytes.h"
#include "gamedata/club_record.h"
#include "gamedata/files/disk_file_system.h"
#include "gamedata/files/file_system.h"
#include "gamedata/files/memory_file_system.h"
#include "gamedata/files/native_path.h"
#include "gamedata/files/random_access_file.h"
#include "gamedata/game_files.h"
#include "gamedata/name_entry.h"
#include "gamedata/patch_format.h"
#include "gamedata/record_access.h"
#include "gamedata/result.h"
#include "gamedata/show_message.h"
#include "gamedata/staff_record.h"
#include "gamedata/text1252.h"
