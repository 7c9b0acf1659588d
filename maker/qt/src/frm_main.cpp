#include "makerqt/frm_main.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "makerqt/rosterwright_icon.h"
#include "qtkit/file_list_box.h"
#include "qtkit/file_names.h"
#include "qtkit/folder_tree.h"
#include "qtkit/message_box.h"
#include "qtkit/paced_list_box.h"
#include "qtkit/twips.h"
#include "window_text.h"

namespace makerqt {
namespace {

// Places and sizes are given in twips, a control in a frame relative to the frame.
struct Twips {
  int left, top, width, height;
};

template <class Control>
Control* Place(Control* control, const char* name, const qtkit::TwipScale& scale, Twips at,
               const char* toolTip = nullptr) {
  control->setObjectName(name);
  control->setGeometry(scale.Rect(at.left, at.top, at.width, at.height));
  if (toolTip != nullptr) control->setToolTip(toolTip);
  return control;
}

QLineEdit* TextBox(QWidget* parent, const char* name, const qtkit::TwipScale& scale, Twips at, const char* toolTip,
                   const char* text = "") {
  return Place(new QLineEdit(text, parent), name, scale, at, toolTip);
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, const qtkit::TwipScale& scale, Twips at,
                    const char* toolTip) {
  auto* button = Place(new QPushButton(caption, parent), name, scale, at, toolTip);
  button->setAutoDefault(false);  // no button reacts to Enter
  return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, const qtkit::TwipScale& scale, Twips at,
              const char* toolTip = nullptr) {
  auto* label = Place(new QLabel(caption, parent), name, scale, at, toolTip);
  label->setTextFormat(Qt::PlainText);  // names from the game are never markup
  return label;
}

template <class ListBox = QListWidget>
ListBox* List(QWidget* parent, const char* name, const qtkit::TwipScale& scale, Twips at, const char* toolTip) {
  auto* list = Place(new ListBox(parent), name, scale, at, toolTip);
  list->setSortingEnabled(false);  // a row's number is an index
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->setUniformItemSizes(true);  // one line of text per row: only the first is measured
  return list;
}

QGroupBox* Frame(QWidget* parent, const char* name, const char* caption, const qtkit::TwipScale& scale, Twips at) {
  return Place(new QGroupBox(caption, parent), name, scale, at);
}

}  // namespace

FrmMain::FrmMain(const QString& programFolder, std::function<void()> endProgram,
                 qtkit::GameFolderChooser chooseGameFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      maker_(*this),
      programFolder_(programFolder),
      endProgram_(std::move(endProgram)),
      chooseGameFolder_(std::move(chooseGameFolder)),
      showMessage_([this](const gamedata::Message& message) { qtkit::ShowMessageBox(this, message); }) {
  setObjectName("frmMain");
  setWindowTitle("Rosterwright");
  setWindowIcon(qtkit::DrawWindowIcon(kRosterwrightIcon));
  // The controls' fixed sizes were made for a small 8-point font.
  QFont small = font();
  small.setPointSize(8);
  small.setStretch(QFont::SemiCondensed);  // where the font has a narrower face
  setFont(small);
  BuildControls();
  ConnectHandlers();
  Form_Load();
  // Shown maximised; restored, the client area takes its own place on the screen.
  setWindowState(Qt::WindowMaximized);
}

FrmMain::~FrmMain() { SetBusyPointer(false); }

void FrmMain::BuildControls() {
  const QScreen* where = screen();
  const qtkit::TwipScale twips = qtkit::ScreenTwipScale(where);
  const QPoint screenTopLeft = where != nullptr ? where->geometry().topLeft() : QPoint();
  setGeometry(twips.Rect(3525, 1170, 6585, 5715).translated(screenTopLeft));

  Label(this, "Label1", "Status:", twips, {240, 90, 705, 225});
  lblStatus = Label(this, "lblStatus", "", twips, {960, 90, 2745, 225}, "What the program is doing now");
  QGroupBox* Frame2 = Frame(this, "Frame2", "Team", twips, {150, 510, 6525, 2325});
  QGroupBox* Frame3 = Frame(this, "Frame3", "Player", twips, {150, 3060, 6525, 1035});
  QGroupBox* Frame4 = Frame(this, "Frame4", "File", twips, {150, 4350, 6525, 2145});
  QGroupBox* Frame1 = Frame(this, "Frame1", "Search", twips, {7170, 510, 4485, 5985});

  lstTeams = List(Frame2, "lstTeams", twips, {120, 300, 3525, 1425},
                  "The game's clubs: pick one to list its squad or to move the selected player there");
  optTeams[0] = Place(new QRadioButton("Display Squad", Frame2), "optTeams_0", twips, {3870, 390, 1665, 285},
                      "The button below lists the selected club's squad");
  optTeams[1] = Place(new QRadioButton("Transfer To Club", Frame2), "optTeams_1", twips, {3870, 720, 1545, 285},
                      "The button below moves the selected player to the selected club");
  optTeams[0]->setChecked(true);
  auto* listModes = new QButtonGroup(Frame2);
  listModes->addButton(optTeams[0], 0);
  listModes->addButton(optTeams[1], 1);
  cmdTeams = Button(Frame2, "cmdTeams", "Display", twips, {3990, 1170, 2385, 495},
                    "List the selected club's squad, or move the selected player to the selected club");
  cmdTeams->setEnabled(false);
  txtClubSearch = TextBox(Frame2, "txtClubSearch", twips, {120, 1800, 3525, 315},
                          "Part of a club's name to look for; case does not matter");
  cmdSearchClub = Button(Frame2, "cmdSearchClub", "Search", twips, {3990, 1770, 2385, 375},
                         "Select the next club below the selected one whose name holds the text");

  Label(Frame3, "Label9", "Name:", twips, {120, 330, 585, 315});
  lblName = Label(Frame3, "lblName", "", twips, {720, 330, 5205, 315}, "The name of the player picked in Hits");
  Label(Frame3, "Label11", "Club:", twips, {120, 600, 585, 315});
  lblClub = Label(Frame3, "lblClub", "", twips, {720, 600, 5205, 315}, "The club that the player is in now");

  Label(Frame1, "Label3", "First Name:", twips, {120, 300, 885, 225});
  txtSearchFN = TextBox(Frame1, "txtSearchFN", twips, {1440, 270, 2925, 315},
                        "Find players whose first name holds this text (case counts); empty finds all");
  Label(Frame1, "Label4", "Second Name:", twips, {120, 660, 1215, 225});
  txtSearchSN = TextBox(Frame1, "txtSearchSN", twips, {1440, 630, 2925, 315},
                        "Find players whose second name holds this text (case counts); empty finds all");
  Label(Frame1, "Label5", "Common Name:", twips, {120, 1020, 1215, 225});
  txtSearchCN = TextBox(Frame1, "txtSearchCN", twips, {1440, 990, 2925, 315},
                        "Find players whose common name holds this text (case counts); empty finds all");
  Label(Frame1, "Label6", "Club:", twips, {120, 1380, 1215, 225});
  txtSearchClub = TextBox(Frame1, "txtSearchClub", twips, {1440, 1350, 2925, 315},
                          "Find players whose club's name holds this text (case counts); empty finds all");
  Label(Frame1, "Label7", "Max # of hits:", twips, {120, 2100, 1215, 225});
  txtMaxHits =
      TextBox(Frame1, "txtMaxHits", twips, {1440, 2070, 585, 285}, "The most players that one search lists", "20");
  Command2 = Button(Frame1, "Command2", "Search", twips, {2160, 2070, 2175, 285},
                    "List the players who match every filled box");
  Label(Frame1, "Label2", "Hits:", twips, {120, 2490, 1215, 225});
  lstFound = List<qtkit::PacedListBox>(Frame1, "lstFound", twips, {750, 2460, 3585, 3375},
                                       "The players found: pick one to see his club, or to move him");

  txtFile = TextBox(Frame4, "txtFile", twips, {210, 450, 1965, 285},
                    "The name of the patch file to write, in the folder chosen on the right", "Patch.rsp");
  cmdWritePatch = Button(Frame4, "cmdWritePatch", "Make Patch", twips, {180, 1020, 2025, 585},
                         "Write every transfer made so far to the patch file (an old file of that name is replaced)");
  lblTransfers = Label(Frame4, "lblTransfers", "", twips, {180, 1710, 2025, 285},
                       "Transfers collected since the program started; every patch holds them all");
  File1 = Place(new qtkit::FileListBox("*.rsp", Frame4), "File1", twips, {2400, 240, 1635, 1650},
                "The patch files in the chosen folder: pick one to write over it");
  Dir1 = Place(new qtkit::FolderTree(Frame4), "Dir1", twips, {4140, 240, 2235, 1665},
               "The folder that the patch file is written to");
  ShowTransferCount();

  QWidget* const tabOrder[] = {txtSearchFN,   txtSearchSN,   txtSearchCN, txtSearchClub, txtMaxHits, lstFound,
                               Command2,      cmdTeams,      optTeams[0], optTeams[1],   lstTeams,   txtClubSearch,
                               cmdSearchClub, cmdWritePatch, Dir1,        txtFile,       File1};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }
  txtSearchFN->setFocus();
}

void FrmMain::ConnectHandlers() {
  connect(lstTeams, &QListWidget::itemSelectionChanged, this, &FrmMain::lstTeams_Click);
  for (QRadioButton* option : optTeams) connect(option, &QRadioButton::clicked, this, &FrmMain::optTeams_Click);
  connect(cmdTeams, &QPushButton::clicked, this, &FrmMain::cmdTeams_Click);
  connect(txtClubSearch, &QLineEdit::textChanged, this, &FrmMain::txtClubSearch_Change);
  connect(cmdSearchClub, &QPushButton::clicked, this, &FrmMain::cmdSearchClub_Click);
  connect(Command2, &QPushButton::clicked, this, &FrmMain::Command2_Click);
  connect(lstFound, &QListWidget::itemSelectionChanged, this, &FrmMain::lstFound_Click);
  connect(cmdWritePatch, &QPushButton::clicked, this, &FrmMain::cmdWritePatch_Click);
  connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, &FrmMain::Dir1_Change);
  connect(File1, &qtkit::FileListBox::fileSelected, this, &FrmMain::File1_Click);
}

void FrmMain::ShowFolder(const std::string& folder) {
  const QString path = qtkit::FromFileSystemName(folder);
  Dir1->ShowFolder(path);
  File1->ShowFolder(path);
}

void FrmMain::SetBusyPointer(bool busy) {
  if (busy == busyPointer_) return;
  busyPointer_ = busy;
  if (busy) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void FrmMain::SetStatusColour(maker::StatusColour colour) {
  QPalette palette = lblStatus->palette();
  palette.setColor(QPalette::WindowText, colour == maker::StatusColour::Red ? QColor(255, 0, 0) : QColor(0, 0, 255));
  lblStatus->setPalette(palette);
}

void FrmMain::SetStatusText(std::string_view text) { lblStatus->setText(QString::fromUtf8(text)); }

void FrmMain::ProcessEvents() { QCoreApplication::processEvents(); }

void FrmMain::ClearClubRows() { lstTeams->clear(); }

void FrmMain::AddClubRow(std::string_view text) { lstTeams->addItem(ShownGameText(text)); }

void FrmMain::ClearFoundRows() { lstFound->RemoveRows(); }

void FrmMain::AddFoundRow(std::string_view text) { lstFound->AddRow(ShownGameText(text)); }

maker::SearchCriteria FrmMain::ReadSearchCriteria() {
  return {GameBytes(txtSearchFN->text()), GameBytes(txtSearchSN->text()), GameBytes(txtSearchCN->text()),
          GameBytes(txtSearchClub->text())};
}

}  // namespace makerqt
