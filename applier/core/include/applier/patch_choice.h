#pragma once
// What the applier's window holds between two events, without the window: the
// folder whose patch files it lists, the file chosen there, and whether Apply
// may run. Nothing more is kept, so each Apply reads the files afresh.

#include <string>

#include "filekit/file_system.h"
#include "gamedata/message.h"

namespace applier {

class PatchChoice {
 public:
  // The window is loaded on the program's folder; nothing is chosen yet.
  void Load(std::string folder);

  // A file was selected: applying is enabled, and stays so.
  void Select(std::string patchName);

  const std::string& Folder() const { return folder_; }

  // Carries the chosen patch out (nothing while applying is not enabled).
  // True when the program is to end now: an entry of another version was met.
  bool Apply(filekit::FileSystem& files, const gamedata::ShowMessage& showMessage) const;

 private:
  std::string folder_;
  std::string chosen_;
  bool canApply_ = false;
};

}  // namespace applier
