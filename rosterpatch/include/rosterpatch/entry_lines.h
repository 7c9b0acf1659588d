#pragma once
// The lines rosterpatch prints for patch entries.

#include <string>

#include "applier/patch_messages.h"
#include "applier/patch_run.h"

namespace rosterpatch {

// "entry 1: version 1, staff index 815, staff id 815, old club 12, new club 87"
std::string ShowLine(std::int64_t number, const gamedata::PatchEntry& entry);

// ", player "Ann 'Ace' Cole", from "Old FC" to "New FC"" ("from no club" for a
// negative old club); the names are UTF-8 already.
std::string NamesPart(const gamedata::PatchHeader& header, const std::string& player, const std::string& oldClub,
                      const std::string& newClub);

// What a dry run found for one entry, and the message it showed (if any): its
// title in quotes, then its text's lines indented. Ends in a line feed.
std::string CheckLines(const applier::EntryReport& report);

// A message as standard error gets it: the title, a line feed, the text.
std::string ErrorText(const gamedata::Message& message);

}  // namespace rosterpatch
