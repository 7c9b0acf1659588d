#pragma once
// frmMain made in the test's own process and driven with the messages that a
// user's actions send, on small made-up game folders, with its message boxes
// recorded instead of shown: what the Windows window tests share.

#include <windows.h>

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "makerwin32/frm_main.h"
#include "testsupport/test_support.h"
#include "win32kit/message_box.h"
#include "win32kittest/driving.h"

namespace makerwin32test {

using Rows = std::vector<std::wstring>;

// The clubs of the made-up game, in the order lstTeams lists them.
inline const Rows kClubRows{L"Northam Rovers", L"Eastwick Town", L"W\u00e9stby United", L"Southgate Town",
                            L"Norbury Athletic"};

// frmMain made on a program folder; its boxes are recorded, its ending and its
// folder dialogs counted.
class OpenWindow {
 public:
  explicit OpenWindow(const std::string& programFolder, std::vector<std::string> folderAnswers = {});

  // Shown, activated, and loaded (or given up).
  void Show();

  HWND Item(const char* id) const { return form.Item(id); }
  std::wstring Text(const char* id) const;
  Rows ListRows(const char* id) const;
  std::optional<std::int32_t> Selected(const char* id) const;
  void Click(const char* id) const;
  void PickRow(const char* id, int row) const;
  void Type(const char* id, const std::wstring& text) const;

  win32kit::MessageBoxRecorder boxes;
  win32kittest::FolderDialogScript dialogs;
  int ends = 0;
  makerwin32::FrmMain form;
};

// The windowing set up once, and a folder for the game.
class FrmMainWin32Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite();

  testsupport::TempFolder folder_;
  void WriteGame();
};

}  // namespace makerwin32test
