/*
 * A test harness for the window form: it feeds the folder dialog scripted answers, shows the form
 * and reaches its controls by id through win32kit helpers. The form's end-program callback only
 * counts calls in `ends`, so Show can wait until the logic has either loaded or ended the program.
 */
#include "makerwin32test/open_window.h"

#include <utility>

#include "makertest/maker_fixture.h"
#include "win32kit/events.h"
#include "win32kit/list_box.h"
#include "win32kit/text.h"

namespace makerwin32test {

OpenWindow::OpenWindow(const std::string& programFolder, std::vector<std::string> folderAnswers)
    : dialogs{std::move(folderAnswers), {}},
      form(
          programFolder, [this] { ++ends; }, dialogs.Chooser()) {}

void OpenWindow::Show() {
  form.Show();
  // Pumps window messages until the form loads or the program ends; a false result from the pump
  // fails the test.
  ASSERT_TRUE(win32kittest::PumpUntil([this] { return form.Logic().Loaded() || ends > 0; }));
}

std::wstring OpenWindow::Text(const char* id) const { return win32kit::WindowText(Item(id)); }
Rows OpenWindow::ListRows(const char* id) const { return win32kit::Rows(Item(id)); }
std::optional<std::int32_t> OpenWindow::Selected(const char* id) const { return win32kit::SelectedRow(Item(id)); }
void OpenWindow::Click(const char* id) const { win32kittest::Click(Item(id)); }
void OpenWindow::PickRow(const char* id, int row) const { win32kit::PickRow(Item(id), row); }
void OpenWindow::Type(const char* id, const std::wstring& text) const { win32kittest::Type(Item(id), text); }

void FrmMainWin32Test::SetUpTestSuite() { win32kit::InitializeWindowing(); }

void FrmMainWin32Test::WriteGame() { testsupport::WriteGame(folder_.Path(), makertest::WindowGame()); }

}  // namespace makerwin32test
