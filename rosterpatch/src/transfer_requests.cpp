#include "rosterpatch/transfer_requests.h"

#include <algorithm>
#include <charconv>

#include "gamedata/text1252.h"
#include "rosterpatch/game_text.h"

namespace rosterpatch {
namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Text from the user, safe to print: what is no UTF-8 shows as '?'.
std::string Printable(std::string_view utf8) { return gamedata::Cp1252ToUtf8(gamedata::Utf8ToCp1252(utf8)); }

// The fields of a line, as a spreadsheet writes them: a field in double quotes
// may hold the separator, and "" in it stands for one quote; blanks around an
// unquoted field are no part of it. Nothing when a quote is left open or text
// follows a closing quote.
std::optional<std::vector<std::string>> SplitFields(std::string_view line, char separator) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::string field;
    if (i < line.size() && line[i] == '"') {
      bool closed = false;
      for (++i; i < line.size() && !closed; ++i) {
        if (line[i] != '"') {
          field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          closed = true;
        }
      }
      if (!closed) return std::nullopt;
      while (i < line.size() && line[i] == ' ') ++i;
      if (i < line.size() && line[i] != separator) return std::nullopt;
    } else {
      const std::size_t end = std::min(line.find(separator, i), line.size());
      field = TrimBlanks(line.substr(i, end - i));
      i = end;
    }
    fields.push_back(std::move(field));
    if (i >= line.size()) return fields;
    ++i;  // past the separator
  }
}

// A request that is no transfer, or names none, said where it was written.
filekit::FileError Wrong(std::string where, std::string problem) {
  return {std::move(where), std::move(problem), filekit::FileErrorKind::Other};
}

// A transfer from its two fields (UTF-8).
filekit::Result<TransferRequest> Request(std::string where, std::string_view staff, std::string_view club) {
  if (!IsDigits(staff)) {
    return Wrong(std::move(where), "the staff index \"" + Printable(staff) + "\" is not a whole number of 0 or more");
  }
  if (club.empty()) return Wrong(std::move(where), "no club is given");
  auto clubBytes = gamedata::Utf8ToCp1252Exactly(club);
  if (!clubBytes) return Wrong(std::move(where), NotInCodePage("the club name", club));
  return TransferRequest{std::move(where), std::string(staff), std::move(*clubBytes)};
}

// The lines of a text, ended by a line feed, a carriage return or both.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    std::size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? std::size_t{2} : std::size_t{1};
    text.remove_prefix(next);
  }
  return lines;
}

// A number of the game (0 to `last`), or nothing for digits beyond it.
std::optional<std::int32_t> IndexUpTo(std::string_view digits, std::int32_t last) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value > last) return std::nullopt;
  return value;
}

}  // namespace

filekit::Result<TransferRequest> MoveRequest(const std::string& move) {
  const std::size_t colon = move.find(':');
  const std::string where = "--move " + Printable(move);
  if (colon == std::string::npos) return Wrong(where, "a transfer is written STAFF:CLUB");
  return Request(where, std::string_view(move).substr(0, colon), std::string_view(move).substr(colon + 1));
}

std::vector<filekit::Result<TransferRequest>> FileRequests(std::string_view fileName, std::string_view text) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    return {Wrong(std::string(fileName), "is UTF-16 text; save it as UTF-8 (a spreadsheet's \"CSV UTF-8\")")};
  }
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  std::vector<filekit::Result<TransferRequest>> requests;
  bool anyContent = false;
  const auto lines = Lines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    const std::string where = std::string(fileName) + " line " + std::to_string(n + 1);
    const std::string_view content = TrimBlanks(line);
    if (content.empty() || content.starts_with('#')) continue;
    auto fields = SplitFields(line, line.find('\t') != std::string_view::npos ? '\t' : ',');
    if (!fields) {
      requests.push_back(Wrong(where, "a quoted field has no closing quote, or text follows its closing quote"));
      continue;
    }
    while (!fields->empty() && fields->back().empty()) fields->pop_back();  // a spreadsheet's empty cells
    if (fields->empty()) continue;
    const bool first = !std::exchange(anyContent, true);
    if (first && fields->size() >= 2 && !IsDigits(fields->front())) continue;  // a header line
    if (fields->size() != 2) {
      requests.push_back(Wrong(where, "a transfer is written STAFF,CLUB (or with a tab between), but \"" +
                                          Printable(line) + "\" has " + std::to_string(fields->size()) +
                                          (fields->size() == 1 ? " field" : " fields")));
      continue;
    }
    requests.push_back(Request(where, (*fields)[0], (*fields)[1]));
  }
  return requests;
}

filekit::Result<Transfer> Resolve(const maker::Database& db, const TransferRequest& request) {
  const auto staff = IndexUpTo(request.staff, db.PlayerMax);
  if (!staff) {
    return Wrong(request.where, "the game has no staff index " + request.staff + "; its staff indexes run from 0 to " +
                                    std::to_string(db.PlayerMax));
  }
  const std::int32_t lastClub = db.ClubRowCount() - 1;
  if (IsDigits(request.club)) {
    const auto club = IndexUpTo(request.club, lastClub);
    if (!club) {
      return Wrong(request.where, "the game has no club index " + request.club + "; its club indexes run from 0 to " +
                                      std::to_string(lastClub));
    }
    return Transfer{*staff, *club};
  }
  std::vector<std::int32_t> named;
  for (std::int32_t row = 0; row <= lastClub; ++row) {
    if (ShownClubName(db.ClubRowText(row)) == request.club) named.push_back(row);
  }
  // Built by appending: g++ 12 at -O3 takes `"\"" + std::string` for an
  // overlapping copy (-Wrestrict) and would stop a Release build.
  std::string name(1, '"');
  name += gamedata::Cp1252ToUtf8(request.club);
  name += '"';
  if (named.size() == 1) return Transfer{*staff, named[0]};
  if (named.empty()) {
    return Wrong(request.where, "no club is named " + name + " (rosterpatch clubs lists the clubs' names)");
  }
  std::string indexes;
  for (const auto row : named) indexes += (indexes.empty() ? "" : ", ") + std::to_string(row);
  return Wrong(request.where, std::to_string(named.size()) + " clubs are named " + name + " (club indexes " + indexes +
                                  "); give the club's index instead");
}

}  // namespace rosterpatch
