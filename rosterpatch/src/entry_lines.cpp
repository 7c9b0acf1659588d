/*
 * Makes the one-line texts printed for patch entries, and an error message's text. ShowLine gives
 * an entry's raw fields, NamesPart adds quoted names, and CheckLines tells the applier's outcome
 * from an entry's fate and message.
 */
#include "rosterpatch/entry_lines.h"

namespace rosterpatch {

using applier::EntryFate;

std::string ShowLine(std::int64_t number, const gamedata::PatchEntry& entry) {
  const auto& h = entry.Header;
  return "entry " + std::to_string(number) + ": version " + std::to_string(h.Version) + ", staff index " +
         std::to_string(h.StaffIndex) + ", staff id " + std::to_string(entry.Record.StaffId) + ", old club " +
         std::to_string(h.OldClub) + ", new club " + std::to_string(h.NewClub);
}

std::string NamesPart(const gamedata::PatchHeader& header, const std::string& player, const std::string& oldClub,
                      const std::string& newClub) {
  // A negative old club means the player comes from no club, written without quotes.
  const std::string from = header.OldClub < 0 ? "no club" : "\"" + oldClub + "\"";
  return ", player \"" + player + "\", from " + from + " to \"" + newClub + "\"";
}

std::string CheckLines(const applier::EntryReport& report) {
  const auto& message = report.message;
  const auto& h = report.header;
  std::string lines = "entry " + std::to_string(report.number) + ": ";
  const std::string player = "player " + std::to_string(h.StaffIndex);
  // A moved entry names both slots: staff 815 from club 3 slot 12 to club 7 slot 40 gives "moves
  // player 815 from club 3 slot 12 to club 7 slot 40".
  if (report.fate == EntryFate::Moved) {
    lines += "moves " + player +
             (h.OldClub < 0 ? " (no old club)"
                            : " from club " + std::to_string(h.OldClub) + " slot " + std::to_string(report.oldSlot)) +
             " to club " + std::to_string(h.NewClub) + " slot " + std::to_string(report.newSlot);
  } else if (!message) {
    lines += "passed over without a message: club " + std::to_string(h.NewClub) + " already lists " + player;
  } else {
    // Only a version rejection stops the run; any other fate with a message is passed over.
    lines += report.fate == EntryFate::VersionRejected ? "stops the run, showing \"" : "passed over, showing \"";
    lines += message->title + "\":\n    ";
    // Indents each line of the message by four spaces under the entry's line.
    for (const char c : message->text) lines += c == '\n' ? std::string("\n    ") : std::string(1, c);
  }
  return lines + "\n";
}

std::string ErrorText(const gamedata::Message& message) { return message.title + "\n" + message.text + "\n"; }

}  // namespace rosterpatch
