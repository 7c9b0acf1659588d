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

// A transfer from its two fields (UTF-8), or the problem with them.
std::optional<TransferRequest> Request(std::string where, std::string_view staff, std::string_view club,
                                       std::string& problem) {
  if (!IsDigits(staff)) {
    problem = "the staff index \"" + Printable(staff) + "\" is not a whole number of 0 or more";
    return std::nullopt;
  }
  if (club.empty()) {
    problem = "no club is given";
    return std::nullopt;
  }
  auto clubBytes = gamedata::Utf8ToCp1252Exactly(club);
  if (!clubBytes) {
    problem = NotInCodePage("the club name", club);
    return std::nullopt;
  }
  return TransferRequest{std::move(where), std::string(staff), std::move(*clubBytes)};
}

// The lines of a text, ended by a line feed, a carriage return or both.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
    lines.push_back(text.substr(0, end));
    std::size_t next = end;
    if (next < text.size()) next += text.compare(next, 2, "\r\n") == 0 ? 2 : 1;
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

std::optional<TransferRequest> MoveRequest(const std::string& move, std::string& problem) {
  const std::size_t colon = move.find(':');
  std::optional<TransferRequest> request;
  if (colon == std::string::npos) {
    problem = "a transfer is written STAFF:CLUB";
  } else {
    request = Request("--move " + Printable(move), std::string_view(move).substr(0, colon),
                      std::string_view(move).substr(colon + 1), problem);
  }
  if (!request) problem = "--move " + Printable(move) + ": " + problem;
  return request;
}

std::vector<TransferRequest> FileRequests(std::string_view fileName, std::string_view text,
                                          std::vector<std::string>& problems) {
  if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
    problems.push_back(std::string(fileName) + ": is UTF-16 text; save it as UTF-8 (a spreadsheet's \"CSV UTF-8\")");
    return {};
  }
  if (text.starts_with(kUtf8ByteOrderMark)) text.remove_prefix(kUtf8ByteOrderMark.size());
  std::vector<TransferRequest> requests;
  bool anyContent = false;
  const auto lines = Lines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string_view line = lines[n];
    const std::string where = std::string(fileName) + " line " + std::to_string(n + 1);
    const std::string_view content = TrimBlanks(line);
    if (content.empty() || content.starts_with('#')) continue;
    auto fields = SplitFields(line, line.find('\t') != std::string_view::npos ? '\t' : ',');
    if (!fields) {
      problems.push_back(where + ": a quoted field has no closing quote, or text follows its closing quote");
      continue;
    }
    while (!fields->empty() && fields->back().empty()) fields->pop_back();  // a spreadsheet's empty cells
    if (fields->empty()) continue;
    const bool first = !std::exchange(anyContent, true);
    if (first && fields->size() >= 2 && !IsDigits(fields->front())) continue;  // a header line
    if (fields->size() != 2) {
      problems.push_back(where + ": a transfer is written STAFF,CLUB (or with a tab between), but \"" +
                         Printable(line) + "\" has " + std::to_string(fields->size()) +
                         (fields->size() == 1 ? " field" : " fields"));
      continue;
    }
    std::string problem;
    if (auto request = Request(where, (*fields)[0], (*fields)[1], problem)) {
      requests.push_back(std::move(*request));
    } else {
      problems.push_back(where + ": " + problem);
    }
  }
  return requests;
}

std::optional<Transfer> Resolve(const maker::Database& db, const TransferRequest& request, std::string& problem) {
  const auto staff = IndexUpTo(request.staff, db.PlayerMax);
  if (!staff) {
    problem = request.where + ": the game has no staff index " + request.staff + "; its staff indexes run from 0 to " +
              std::to_string(db.PlayerMax);
    return std::nullopt;
  }
  const std::int32_t lastClub = db.ClubRowCount() - 1;
  if (IsDigits(request.club)) {
    const auto club = IndexUpTo(request.club, lastClub);
    if (!club) {
      problem = request.where + ": the game has no club index " + request.club + "; its club indexes run from 0 to " +
                std::to_string(lastClub);
      return std::nullopt;
    }
    return Transfer{*staff, *club};
  }
  std::vector<std::int32_t> named;
  for (std::int32_t row = 0; row <= lastClub; ++row) {
    if (ShownClubName(db.ClubRowText(row)) == request.club) named.push_back(row);
  }
  const std::string name = "\"" + gamedata::Cp1252ToUtf8(request.club) + "\"";
  if (named.size() == 1) return Transfer{*staff, named[0]};
  if (named.empty()) {
    problem = request.where + ": no club is named " + name + " (rosterpatch clubs lists the clubs' names)";
  } else {
    std::string indexes;
    for (const auto row : named) indexes += (indexes.empty() ? "" : ", ") + std::to_string(row);
    problem = request.where + ": " + std::to_string(named.size()) + " clubs are named " + name + " (club indexes " +
              indexes + "); give the club's index instead";
  }
  return std::nullopt;
}

}  // namespace rosterpatch
