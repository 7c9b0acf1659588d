/*
 * Builds the text, title and icon of two dialogs: the question asked before a recorded run is
 * undone, and the About box. Both take their numbers from the undo record code rather than keeping
 * their own.
 */
#include "applier/menu_texts.h"

#include "applier/form1_form.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_store.h"

namespace applier {

// The count reads carriedOut over patchEntries: a patch of 10 entries with 7 carried out gives "7
// of 10 entries". The caller's timeText turns the run's time into text.
gamedata::Message UndoQuestion(const undorecord::UndoRecord& run, TimeText timeText) {
  return {"Undo run " + std::to_string(run.run.sequence) + ", " + run.run.patchName + ", applied " +
              timeText(run.run.time) + ", " + std::to_string(run.carriedOut) + " of " +
              std::to_string(run.run.patchEntries) + " entries?",
          "Undo Patch Run", gamedata::MessageIcon::Exclamation};
}

// The folder path and the kept-run count come from the undo record code, so this text follows any
// change to either.
gamedata::Message AboutMessage(const std::string& gameFolder) {
  return {Form1Form().caption +
              "\nApplies patch files to the game's club and staff files.\n\nEvery patch run is kept for undo in the "
              "game's rosterstamp-undo folder:\n" +
              undorecord::UndoFolderPath(gameFolder) + "\nThe last " +
              std::to_string(undorecord::UndoRecordStore::kKeptRuns) + " runs are kept.",
          "About Rosterstamp", gamedata::MessageIcon::Information};
}

}  // namespace applier
