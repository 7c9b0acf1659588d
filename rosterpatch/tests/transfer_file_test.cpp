/*
 * Tests FileRequests, which reads a transfer file's text into a list of results, each either a
 * request with its place ("f line N"), staff and club, or an error. Each test runs a table of
 * cases through it. The first test wants every case read without a problem. The second wants
 * exactly the listed messages. Plain and Problems split one read into its requests and its error
 * texts, so each half can be compared on its own.
 */
#include <gtest/gtest.h>

#include "rosterpatch/transfer_requests.h"

namespace {

using rosterpatch::FileRequests;

struct Request {
  std::string where, staff, club;
  bool operator==(const Request&) const = default;
};

using Read = std::vector<filekit::Result<rosterpatch::TransferRequest>>;

// Keeps only the results that read as requests, and only the fields a case lists, in file order;
// errors are dropped here and checked through Problems.
std::vector<Request> Plain(const Read& read) {
  std::vector<Request> plain;
  for (const auto& r : read) {
    if (r) plain.push_back({r->where, r->staff, r->club});
  }
  return plain;
}

// What is wrong, as make tells it.
std::vector<std::string> Problems(const Read& read) {
  std::vector<std::string> problems;
  for (const auto& r : read) {
    // The message text is compared word for word, so any change to how an error describes itself
    // changes these expectations.
    if (!r) problems.push_back(r.error().Describe());
  }
  return problems;
}

TEST(TransferFile, ReadsWhatASpreadsheetOrAHandWrites) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Request> requests;
  };
  const Case cases[] = {
      {"comma", "815,Eastwick Town\n", {{"f line 1", "815", "Eastwick Town"}}},
      {"tab, no line feed at the end", "815\tEastwick Town", {{"f line 1", "815", "Eastwick Town"}}},
      {"a spreadsheet's UTF-8 export: byte order mark, header, CR LF",
       "\xEF\xBB\xBFStaff,Club\r\n815,3\r\n9,Free Agents\r\n",
       {{"f line 2", "815", "3"}, {"f line 3", "9", "Free Agents"}}},
      {"comments and blank lines keep the line numbers", "# summer\n\n   \n  # more\n7,1\n", {{"f line 5", "7", "1"}}},
      {"quotes keep a comma, a doubled quote is one quote, blanks inside count",
       "1,\"Town, The\"\n2,\"Say \"\"Hi\"\"\"\n3,\" Lead \"\n",
       {{"f line 1", "1", "Town, The"}, {"f line 2", "2", "Say \"Hi\""}, {"f line 3", "3", " Lead "}}},
      {"blanks around unquoted fields and empty cells behind them go",
       "815 , Eastwick Town ,,\n,,\n",
       {{"f line 1", "815", "Eastwick Town"}}},
      {"a tab line keeps commas in its fields", "4\tTown, The\n", {{"f line 1", "4", "Town, The"}}},
      {"carriage returns alone end lines", "1,2\r3,4\r", {{"f line 1", "1", "2"}, {"f line 2", "3", "4"}}},
      {"names become Windows-1252", "5,M\xC3\xBCnster\n", {{"f line 1", "5", "M\xFCnster"}}},
      {"digits with leading zeros", "007,0\n", {{"f line 1", "007", "0"}}},
  };
  for (const auto& c : cases) {
    // Every case runs inside this one test, so the trace names the failing case by its `what`.
    SCOPED_TRACE(c.what);
    const Read read = FileRequests("f", c.text);
    EXPECT_EQ(Plain(read), c.requests);
    // A case passes only if no line is also reported as a problem; a wrong request list alone
    // would not show that.
    EXPECT_EQ(Problems(read), std::vector<std::string>{});
  }
}

TEST(TransferFile, EveryLineThatIsNoTransferIsToldByItsNumber) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"semicolons",
       "1,2\n815;Eastwick Town\n",
       {"f line 2: a transfer is written STAFF,CLUB (or with a tab between), but \"815;Eastwick Town\" has 1 field"}},
      {"three fields",
       "1,2,3\n",
       {"f line 1: a transfer is written STAFF,CLUB (or with a tab between), but \"1,2,3\" has 3 fields"}},
      {"an open quote",
       "\"open,3\n",
       {"f line 1: a quoted field has no closing quote, or text follows its closing quote"}},
      {"text behind a closing quote",
       "1,\"a\"b\n",
       {"f line 1: a quoted field has no closing quote, or text follows its closing quote"}},
      {"only the first line can be a header",
       "1,2\nStaff,Club\n-5,3\n",
       {"f line 2: the staff index \"Staff\" is not a whole number of 0 or more",
        "f line 3: the staff index \"-5\" is not a whole number of 0 or more"}},
      {"no club",
       "1,2\n5,\n",
       {"f line 2: a transfer is written STAFF,CLUB (or with a tab between), but \"5,\" has 1 field"}},
      {"a name Windows-1252 cannot hold",
       "5,\xC5\x81\xC3\xB3"
       "d\xC5\xBA\n",
       {"f line 1: the club name \"?\xC3\xB3"
        "d?\" is not UTF-8 text or holds a character (shown as ?) that "
        "Windows-1252, the game's code page, lacks"}},
      {"a Windows-1252 file",
       "5,M\xFCnster\n",
       {"f line 1: the club name \"M?nster\" is not UTF-8 text or holds a character (shown as ?) that Windows-1252, "
        "the game's code page, lacks"}},
      {"UTF-16",
       std::string("\xFF\xFE"
                   "5\0,\0"
                   "3\0",
                   8),
       {"f: is UTF-16 text; save it as UTF-8 (a spreadsheet's \"CSV UTF-8\")"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the problems are compared, so good lines in the same text, such as the leading "1,2",
    // show up nowhere here.
    EXPECT_EQ(Problems(FileRequests("f", c.text)), c.problems);
  }
}

}  // namespace
