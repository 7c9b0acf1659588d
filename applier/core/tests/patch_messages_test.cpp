/*
 * Holds each patch message to its exact text, title and icon, spaces and line breaks included, as
 * in "Applied  0 changes." and "Player 815does". Negative numbers print as they are.
 * IndexOutsideMessage words the range from the record count, so a count of 48 reads "records 0 to
 * 47 only" and a count of 0 reads "holds no record".
 */
#include "applier/patch_messages.h"

#include <gtest/gtest.h>

namespace {

using gamedata::Message;
using gamedata::MessageIcon;

struct MessageCase {
  gamedata::Message actual;
  gamedata::Message expected;
};

TEST(PatchMessages, TextsTitlesAndIconsToTheByte) {
  const MessageCase cases[] = {
      {applier::VersionMessage(0),
       {"Wrong Rosterstamp version. Contact\nauthor for the latest version.\nSee README.TXT for details.\n"
        "Applied  0 changes.",
        "Wrong Version!", gamedata::MessageIcon::Exclamation}},
      {applier::VersionMessage(2),
       {"Wrong Rosterstamp version. Contact\nauthor for the latest version.\nSee README.TXT for details.\n"
        "Applied  2 changes.",
        "Wrong Version!", gamedata::MessageIcon::Exclamation}},
      {applier::NotInSquadMessage(815),
       {"Player 815does\nnot play in the clubindicated by the patch.This version can not move him.\nSorry.",
        "Can not execute", gamedata::MessageIcon::Information}},
      {applier::NotInSquadMessage(-7),
       {"Player -7does\nnot play in the clubindicated by the patch.This version can not move him.\nSorry.",
        "Can not execute", gamedata::MessageIcon::Information}},
      {applier::SquadFullMessage(815),
       {"No free spaces in indicated\nteam for player 815", "Could not execute", gamedata::MessageIcon::Information}},
      {applier::StaffIdMismatchMessage(),
       {"ERROR\nPlease report this to author", "ERROR!!", gamedata::MessageIcon::Exclamation}},
      {applier::IndexOutsideMessage(3, applier::IndexRole::NewClub, -1, 48),
       {"Entry 3 names new club -1,\nbut club.dat holds records 0 to 47 only.\n"
        "The entry was passed over; nothing was changed for it.",
        "Could not execute", gamedata::MessageIcon::Information}},
      {applier::IndexOutsideMessage(1, applier::IndexRole::Staff, 9, 0),
       {"Entry 1 names player 9,\nbut staff.dat holds no record.\n"
        "The entry was passed over; nothing was changed for it.",
        "Could not execute", gamedata::MessageIcon::Information}},
  };
  for (const auto& c : cases) {
    // Text, title and icon are checked separately, so a failure shows which part differs. The
    // title is added to the icon check to tell the cases apart.
    EXPECT_EQ(c.actual.text, c.expected.text);
    EXPECT_EQ(c.actual.title, c.expected.title);
    EXPECT_EQ(c.actual.icon, c.expected.icon) << c.expected.title;
  }
}

}  // namespace
