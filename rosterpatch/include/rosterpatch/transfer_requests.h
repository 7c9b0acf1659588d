#pragma once
// The transfers that make is asked for, as written on the command line
// (--move STAFF:CLUB) or in a transfer list file, and what they name in the
// game.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "filekit/result.h"
#include "maker/database.h"

namespace rosterpatch {

struct TransferRequest {
  std::string where;  // for messages: "--move 815:3" or "Summer.csv line 7"
  std::string staff;  // digits
  std::string club;   // digits for a club index, else a club's exact name (Windows-1252)
};

// A request that is no transfer, or names none in the game, is an error whose
// path is where it was written ("--move 815:3", "Summer.csv line 7").

// The transfer of a --move argument.
filekit::Result<TransferRequest> MoveRequest(const std::string& move);

// The transfers of a transfer list file's text (UTF-8): one a line, its two
// fields separated by a comma or, on a line that holds a tab, by tabs, each
// field optionally in double quotes. Blank lines, lines that start with # and
// a first line that is a header are skipped. Each line that is no transfer
// gives an error that names its line; a text that cannot hold transfers at
// all, one error that names the file.
std::vector<filekit::Result<TransferRequest>> FileRequests(std::string_view fileName, std::string_view text);

struct Transfer {
  std::int32_t staff = 0;
  std::int32_t club = 0;
};

// The player and the club (a row of the club list) that a request names in
// `db`; an error for a staff or club index that the game does not have, a
// name that no club or more than one club bears.
filekit::Result<Transfer> Resolve(const maker::Database& db, const TransferRequest& request);

}  // namespace rosterpatch
