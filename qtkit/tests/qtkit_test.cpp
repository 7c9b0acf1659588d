// The shared window pieces: twips, the file list, message boxes and the icon.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>

#include "qtkit/file_list_box.h"
#include "qtkit/message_box.h"
#include "qtkit/paced_list_box.h"
#include "qtkit/twips.h"
#include "qtkit/window_icon.h"
#include "testsupport/test_support.h"

using gamedata::Message;
using gamedata::MessageIcon;

namespace {

// Gives each named file the same three bytes; the tests depend only on the names.
void MakeFiles(const testsupport::TempFolder& folder, std::initializer_list<const char*> names) {
  for (const char* name : names) testsupport::WriteBytes(folder.File(name), {1, 2, 3});
}

// Clicks aim here, the middle of the row's rectangle in viewport coordinates, which is where a
// mouse click sent to the viewport expects its point.
QPoint RowCentre(const QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center(); }

// The list's rows as text, top to bottom, so whole lists can be compared at once.
QStringList Rows(const QListWidget& list) {
  QStringList rows;
  for (int r = 0; r < list.count(); ++r) rows.append(list.item(r)->text());
  return rows;
}

}  // namespace

// The row the user sees selected, as text; empty while none is.
QString SelectedName(const QListWidget& list) {
  // With several rows selected, the first in selectedItems order is answered.
  const QList<QListWidgetItem*> selected = list.selectedItems();
  return selected.isEmpty() ? QString() : selected.front()->text();
}

// Each private slot is a QtTest case; an X_data slot supplies the rows that slot X then runs once
// per row.
class WindowkitTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives twips, a DPI and the pixels expected.
  void twipsToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<int>("pixels");
    // At 1440 twips an inch, 3840 × 96 / 1440 = 256.
    QTest::newRow("width at 96 dpi") << 3840 << 96.0 << 256;
    QTest::newRow("height at 96 dpi") << 1275 << 96.0 << 85;
    QTest::newRow("one pixel") << 15 << 96.0 << 1;
    // 7 × 96 / 1440 = 0.47 rounds down to 0, and 8 gives 0.53, which rounds up to 1.
    QTest::newRow("under half a pixel") << 7 << 96.0 << 0;
    QTest::newRow("over half a pixel") << 8 << 96.0 << 1;
    QTest::newRow("width at 120 dpi") << 3840 << 120.0 << 320;
    // 1275 × 144 / 1440 = 127.5, which lround takes away from zero to 128.
    QTest::newRow("height at 144 dpi rounds up") << 1275 << 144.0 << 128;
  }
  void twipsToPixels() {
    QFETCH(int, twips);
    QFETCH(double, dpi);
    QFETCH(int, pixels);
    QCOMPARE(qtkit::TwipsToPixels(twips, dpi), pixels);
    // TwipScale::Rect must round x, width and height the same way, and a y of 0 stays 0.
    QCOMPARE(qtkit::TwipScale(dpi).Rect(twips, 0, twips, twips), QRect(pixels, 0, pixels, pixels));
  }

  void matchingFileNames_anyCaseFilesOnlyInNameOrder() {
    testsupport::TempFolder folder;
    // Each other name misses *.rsp by one thing: another extension, a suffix after .rsp, no dot,
    // or .rsp in the middle.
    MakeFiles(folder, {"Patch.rsp", "PATCH2.RSP", "b.rsp", "B.rsp", "a.Rsp", "notes.txt", "patch.rsp.bak", "rsp",
                       "x.rspx", "rsp.txt"});
    // A folder whose name matches must still be left out, since only files are listed.
    std::filesystem::create_directory(folder.File("old.rsp"));
    // Names sort ignoring case, and B.rsp and b.rsp, which tie, come upper case first; Patch.rsp
    // precedes PATCH2.RSP because '.' sorts before '2'.
    const QStringList expected{"a.Rsp", "B.rsp", "b.rsp", "Patch.rsp", "PATCH2.RSP"};
    qtkit::FileListBox list("*.rsp");
    list.ShowFolder(QString::fromStdString(folder.Path()));
    QCOMPARE(Rows(list), expected);
  }

  // A folder that does not exist gives an empty list rather than an error.
  void matchingFileNames_missingFolderIsEmpty() {
    testsupport::TempFolder folder;
    qtkit::FileListBox list("*.rsp");
    list.ShowFolder(QString::fromStdString(folder.File("gone")));
    QVERIFY(Rows(list).isEmpty());
  }

  void fileListBox_reportsSelectionAndKeepsIt() {
    testsupport::TempFolder folder;
    MakeFiles(folder, {"one.rsp", "two.rsp"});
    qtkit::FileListBox list("*.rsp");
    list.ShowFolder(QString::fromStdString(folder.Path()));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy selected(&list, &qtkit::FileListBox::fileSelected);
    // Showing a folder selects nothing, so no row is selected until a click.
    QCOMPARE(SelectedName(list), QString());

    // One plain click selects row 1 and emits fileSelected once, with the file name as its first
    // argument.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 1));
    QCOMPARE(SelectedName(list), QString("two.rsp"));
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), QString("two.rsp"));

    // A file list never goes back to having no file selected.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, RowCentre(list, 1));
    // This click emits nothing either: the signal count reaches only 2 after the next click.
    QCOMPARE(SelectedName(list), QString("two.rsp"));

    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowCentre(list, 0));
    QCOMPARE(SelectedName(list), QString("one.rsp"));
    QCOMPARE(selected.size(), 2);
    QCOMPARE(selected.at(1).at(0).toString(), QString("one.rsp"));
  }

  // A pace of an hour keeps the timer from firing during the test, so rows after the first wait
  // until ShowAddedRows is called by hand.
  void pacedListBox_firstRowAtOnce_theNextOnesTogether() {
    qtkit::PacedListBox list(nullptr, std::chrono::hours(1));
    list.AddRow("a");
    QCOMPARE(Rows(list), QStringList{"a"});
    list.AddRow("b");
    list.AddRow("c");
    // Lets any due timer run; with an hour's pace none is due, so b and c still wait.
    QApplication::processEvents();
    QCOMPARE(Rows(list), QStringList{"a"});
    list.ShowAddedRows();
    QCOMPARE(Rows(list), (QStringList{"a", "b", "c"}));

    // Removing the rows drops waiting ones too; the next row shows at once.
    list.AddRow("d");
    list.RemoveRows();
    // RemoveRows has stopped the timer and dropped d, so showing the added rows now finds nothing
    // to add.
    list.ShowAddedRows();
    QCOMPARE(Rows(list), QStringList{});
    // RemoveRows reset the pacer, so this row goes in at once, as the very first did.
    list.AddRow("e");
    QCOMPARE(Rows(list), QStringList{"e"});
  }

  void pacedListBox_waitingRowsComeWithinAPace() {
    // A pace of one millisecond lets the single-shot timer fire soon; QTRY_COMPARE keeps
    // processing events until the rows match or its timeout ends.
    qtkit::PacedListBox list(nullptr, std::chrono::milliseconds(1));
    for (const char* row : {"a", "b", "c"}) list.AddRow(row);
    QTRY_COMPARE(Rows(list), (QStringList{"a", "b", "c"}));
  }

  void messageBox_plainTextOneOkButton_data() {
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("expectedIcon");
    QTest::newRow("information") << int(MessageIcon::Information) << int(QMessageBox::Information);
    QTest::newRow("exclamation") << int(MessageIcon::Exclamation) << int(QMessageBox::Warning);
  }
  void messageBox_plainTextOneOkButton() {
    QFETCH(int, icon);
    QFETCH(int, expectedIcon);
    // Markup, an entity and a line feed in the text must all come back unchanged, as plain text
    // keeps them.
    const Message shown{"Player 3does\nnot <b>play</b> &amp; here", "Can not execute", static_cast<MessageIcon>(icon)};
    const auto box = qtkit::BuildMessageBox(nullptr, shown);
    QCOMPARE(box->windowTitle(), QString::fromStdString(shown.title));
    QCOMPARE(box->text(), QString::fromStdString(shown.text));
    QCOMPARE(box->textFormat(), Qt::PlainText);
    QCOMPARE(int(box->icon()), expectedIcon);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    // buttons() confirms that no button besides Ok was added.
    QCOMPARE(box->buttons().size(), 1);
    QVERIFY(box->isModal());
  }

  // Recorders nest: the inner one takes the box and calls its hook, and the outer sees nothing
  // while the inner lives.
  void recorder_takesBoxesInsteadOfShowingThem() {
    std::vector<Message> seen;
    qtkit::MessageBoxRecorder outer;
    {
      qtkit::MessageBoxRecorder inner;
      inner.onShown = [&](const Message& box) { seen.push_back(box); };
      qtkit::ShowMessageBox(nullptr, {"a\nb", "T", MessageIcon::Exclamation});
      QCOMPARE(inner.Boxes(), (std::vector<Message>{{"a\nb", "T", MessageIcon::Exclamation}}));
      QCOMPARE(seen, inner.Boxes());
    }
    // The outer recorder takes over again once the inner one is gone.
    qtkit::ShowMessageBox(nullptr, {"c", "U", MessageIcon::Information});
    // Only the second box reaches the outer recorder; the first went to the inner one alone.
    QCOMPARE(outer.Boxes(), (std::vector<Message>{{"c", "U", MessageIcon::Information}}));
  }

  void windowIcon_drawsFrameBackgroundAndLetter_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("window icon") << 32;
    QTest::newRow("menu icon, drawn four times as large") << 128;
  }
  void windowIcon_drawsFrameBackgroundAndLetter() {
    QFETCH(int, size);
    // The step the drawing scales by, taken here as size over 32: 1 or 4.
    const int scale = size / 32;
    const qtkit::IconDesign design{QColor(0, 0, 128), QColor(0, 0, 0), QColor(255, 255, 0), QChar('S')};
    const QImage image = qtkit::DrawIconPixmap(design, size).toImage();
    QCOMPARE(image.size(), QSize(size, size));
    // The frame pen is 2 × scale wide and centred on the rectangle edge at scale, so this pixel
    // lies on it.
    QCOMPARE(image.pixelColor(scale, scale), design.frame);
    QCOMPARE(image.pixelColor(size - 1 - scale, size - 1 - scale), design.frame);
    // Four steps in from each corner lies inside the frame and clear of the centred letter.
    QCOMPARE(image.pixelColor(4 * scale, 4 * scale), design.background);
    QCOMPARE(image.pixelColor(size - 4 * scale, size - 4 * scale), design.background);
    int letterPixels = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) letterPixels += image.pixelColor(x, y) == design.letterColour ? 1 : 0;
    }
    // With antialiasing off, the letter's pixels carry its exact colour, so at least one must
    // match.
    QVERIFY(letterPixels > 0);
    // Only the design's colours (and the transparent tips of the corners): no blended edges.
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QColor c = image.pixelColor(x, y);
        // The failure message names the first pixel that breaks the rule, as x,y.
        QVERIFY2(c == design.frame || c == design.background || c == design.letterColour || c.alpha() == 0,
                 qPrintable(QString("%1,%2").arg(x).arg(y)));
      }
    }
    // DrawWindowIcon uses DrawIconPixmap's default size, and its icon must offer 32 × 32; this is
    // checked once, in the 32 row.
    if (size == 32) QVERIFY(qtkit::DrawWindowIcon(design).availableSizes().contains(QSize(32, 32)));
  }
};

// QTEST_MAIN makes the QApplication that the widgets need and runs every private slot as a case.
QTEST_MAIN(WindowkitTest)
#include "qtkit_test.moc"
