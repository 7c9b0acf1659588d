/*
 * Drives the Qt frmMain in tests. GameFolder writes the made-up game into a temporary folder.
 * OpenWindow builds the form with a scripted folder chooser and an end counter, then finds
 * controls by object name and works them through QTest events. A missing name ends the run with
 * qFatal.
 */
#include "makerqttest/open_window.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QtTest>
#include <utility>

#include "makertest/maker_fixture.h"

namespace makerqttest {

GameFolder::GameFolder(bool withGame) {
  if (withGame) testsupport::WriteGame(temp_.Path(), makertest::WindowGame());
}

// Members are built in declaration order, so dialogs exists before form takes its Chooser; the
// lambda only counts ends.
OpenWindow::OpenWindow(const QString& programFolder, QStringList folderAnswers)
    : dialogs{std::move(folderAnswers), {}},
      form(
          programFolder, [this] { ++ends; }, dialogs.Chooser()) {}

void OpenWindow::Show() {
  form.show();
  QVERIFY(QTest::qWaitForWindowActive(&form));
}

// A name is tried as a line edit, then a label, then a group box, and last a button, so the first
// kind that matches wins.
QString OpenWindow::Text(const char* name) const {
  if (auto* box = form.findChild<QLineEdit*>(name)) return box->text();
  if (auto* label = form.findChild<QLabel*>(name)) return label->text();
  if (auto* frame = form.findChild<QGroupBox*>(name)) return frame->title();
  return Get<QAbstractButton>(name)->text();
}

QStringList OpenWindow::Rows(const char* list) const {
  QStringList rows;
  for (int r = 0; r < List(list)->count(); ++r) rows.append(List(list)->item(r)->text());
  return rows;
}

int OpenWindow::Selected(const char* list) const {
  const auto items = List(list)->selectedItems();
  return items.isEmpty() ? -1 : List(list)->row(items.front());
}

void OpenWindow::Click(const char* name) const { QTest::mouseClick(Get<QWidget>(name), Qt::LeftButton); }

// Scrolling first keeps the row's rectangle inside the viewport, where the click lands.
void OpenWindow::ClickRow(const char* list, int row) const {
  QListWidget* box = List(list);
  box->scrollToItem(box->item(row));
  QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(row)).center());
}

void OpenWindow::Type(const char* box, const QString& text) const {
  Get<QLineEdit>(box)->clear();
  QTest::keyClicks(Get<QLineEdit>(box), text);
}

QColor OpenWindow::StatusColour() const { return Get<QLabel>("lblStatus")->palette().color(QPalette::WindowText); }

}  // namespace makerqttest
