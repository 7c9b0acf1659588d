// A form's orders and places, and how a window takes the steps of a handler's answer.

#include "formkit/form.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "formkit/event_table.h"

namespace {

using formkit::ControlKind;
using formkit::kNoTabStop;
using formkit::Plain;

// Frame1 and lblA take no focus. The others carry tab indexes 2, 0 and 1, out of table order.
// lblA, cmdGo and lstA sit in Frame1, whose place is (100, 200).
constexpr formkit::Control kControls[] = {
    Plain("Frame1", ControlKind::Frame, "Box", {}, {}, {100, 200, 3000, 2000}, kNoTabStop),
    Plain("lblA", ControlKind::Label, "A:", {}, "Frame1", {10, 20, 300, 200}, kNoTabStop),
    Plain("cmdGo", ControlKind::Button, "Go", "Goes", "Frame1", {400, 20, 300, 200}, 2),
    Plain("txtA", ControlKind::TextBox, "", {}, {}, {50, 60, 700, 300}, 0),
    Plain("lstA", ControlKind::ListBox, "", {}, "Frame1", {10, 300, 900, 900}, 1),
};

const formkit::Form kForm{.name = "frmTest",
                          .caption = "Test",
                          .client = {0, 0, 4000, 3000},
                          .startsMaximized = false,
                          .fixedSize = true,
                          .font = std::nullopt,
                          .controls = kControls,
                          .menuBar = {}};

// Turns pointers into names so that a failed comparison prints readable lists.
std::vector<std::string> Names(const std::vector<const formkit::Control*>& controls) {
  std::vector<std::string> names;
  for (const formkit::Control* control : controls) names.emplace_back(control->name);
  return names;
}

TEST(Form, TabOrderByTabIndex_andMakingOrderPutsFramesLast) {
  // Tab indexes 0, 1 and 2 give txtA, lstA, cmdGo, whatever their table order.
  EXPECT_EQ(Names(formkit::TabOrder(kForm)), (std::vector<std::string>{"txtA", "lstA", "cmdGo"}));
  // No control here has a label, so the tab order comes first. Then comes lblA, the one leftover
  // control that is not a frame, and finally Frame1, even though it is first in the table.
  EXPECT_EQ(Names(formkit::MakingOrder(kForm)), (std::vector<std::string>{"txtA", "lstA", "cmdGo", "lblA", "Frame1"}));
}

TEST(Form, MakingOrderPutsEachLabelJustBeforeTheControlItNames) {
  // txtA's index 0 puts it ahead of txtB's 1, so lblA moves ahead of lblB. lblC names no control
  // and lands after the tab order.
  constexpr formkit::Control labelled[] = {
      Plain("lblB", ControlKind::Label, "B:", {}, {}, {10, 20, 300, 200}, kNoTabStop),
      Plain("lblA", ControlKind::Label, "A:", {}, {}, {10, 300, 300, 200}, kNoTabStop),
      formkit::Named(Plain("txtB", ControlKind::TextBox, "", {}, {}, {400, 20, 700, 300}, 1), "B", "lblB"),
      formkit::Named(Plain("txtA", ControlKind::TextBox, "", {}, {}, {400, 300, 700, 300}, 0), "A", "lblA"),
      Plain("lblC", ControlKind::Label, "C", {}, {}, {10, 600, 300, 200}, kNoTabStop),
  };
  formkit::Form form = kForm;
  form.controls = labelled;
  EXPECT_EQ(Names(formkit::MakingOrder(form)), (std::vector<std::string>{"lblA", "txtA", "lblB", "txtB", "lblC"}));
}

TEST(Form, AControlInAFrameLiesAtTheFramesPlacePlusItsOwn) {
  const formkit::Twips inFrame = formkit::ClientPlace(kForm, *formkit::Find(kForm, "lstA"));
  // lstA at (10, 300) inside Frame1 at (100, 200) gives (110, 500). The width and height are
  // unchanged.
  EXPECT_EQ((std::vector<int>{inFrame.left, inFrame.top, inFrame.width, inFrame.height}),
            (std::vector<int>{110, 500, 900, 900}));
  const formkit::Twips onWindow = formkit::ClientPlace(kForm, *formkit::Find(kForm, "txtA"));
  // txtA has no frame, so its place stays as given.
  EXPECT_EQ((std::vector<int>{onWindow.left, onWindow.top}), (std::vector<int>{50, 60}));
  EXPECT_EQ(formkit::Find(kForm, "nothing"), nullptr);
}

// A window that writes down what is done to it.
class RecordingWindow final : public formkit::Window {
 public:
  // Each call that acts on the window appends one line, so the log shows both which steps ran and
  // their order.
  std::vector<std::string> log;

  // The fixed answers, "typed", row 3 and "/games", reappear in the log, showing the handler read
  // the window.
  std::string Text(std::string_view) override { return "typed"; }
  bool Checked(std::string_view) override { return false; }
  std::optional<std::int32_t> SelectedRow(std::string_view) override { return 3; }
  std::string RowText(std::string_view, std::int32_t) override { return {}; }
  std::string Folder(std::string_view) override { return "/games"; }
  void SetText(std::string_view control, std::string_view text) override {
    log.push_back("text " + std::string(control) + " " + std::string(text));
  }
  void SetEnabled(std::string_view control, bool) override { log.push_back("enable " + std::string(control)); }
  void SetTextColour(std::string_view, formkit::Colour) override {}
  void ClearRows(std::string_view) override {}
  void AddRow(std::string_view, std::string_view) override {}
  void ShowAddedRows(std::string_view control) override { log.push_back("rows " + std::string(control)); }
  void PickRow(std::string_view control, std::int32_t row) override {
    log.push_back("pick " + std::string(control) + " " + std::to_string(row));
  }
  void ShowFolder(std::string_view control, const std::string& folder) override {
    log.push_back("folder " + std::string(control) + " " + folder);
  }
  void SetBusyPointer(bool) override {}
  void ProcessEvents() override {}
  void ShowMessage(const gamedata::Message& message) override { log.push_back("box " + message.title); }
  bool AskRetryOrCancel(const gamedata::Message&) override { return false; }
  bool AskYesNo(const gamedata::Message&) override { return false; }
  std::string ChooseFolder(const std::string&) override { return {}; }
  // Only records the dialog's name; the dialog's events are never run.
  void ShowDialog(const formkit::Form& form, formkit::Events&) override {
    log.push_back("dialog " + std::string(form.name));
  }
  void CloseDialog() override { log.push_back("close"); }
  void EndProgram() override { log.push_back("end"); }
};

// The logic of the test tables. Its count shows whether a handler ran.
struct Counter {
  int clicks = 0;
};

TEST(EventTable, RunsTheRowOfTheEvent_andTakesItsStepsInOrder_noneAfterTheEnd) {
  // A captureless lambda converts to the plain function pointer that Handler::run holds. Being
  // static, the array outlives the span the table keeps.
  static constexpr formkit::Handler<Counter> kHandlers[] = {
      {"cmdGo", formkit::Event::Click,
       [](Counter& counter, formkit::Window& window) -> formkit::Effects {
         ++counter.clicks;
         // The steps cover every kind but CloseDialog. EndProgram comes second to last, so the
         // Enable after it must never reach the window.
         return {formkit::SetText{"lblA", window.Text("txtA")},
                 formkit::ShowMessage{{"text", "Title", gamedata::MessageIcon::Information}},
                 formkit::PickRow{"lstA", *window.SelectedRow("lstA")},
                 formkit::ShowFolder{"lstA", window.Folder("lstA")},
                 formkit::Enable{"cmdGo"},
                 formkit::ShowAddedRows{"lstA"},
                 formkit::EndProgram{},
                 formkit::Enable{"txtA"}};
       }},
  };
  Counter counter;
  formkit::EventTable<Counter> table(counter, kHandlers);
  RecordingWindow window;
  table.On("cmdGo", formkit::Event::Change, window);  // no row: nobody's
  // Right event, wrong control: a row matches only when both the control and the event agree.
  table.On("txtA", formkit::Event::Click, window);
  EXPECT_EQ(counter.clicks, 0);
  // An unmatched event reaches neither the logic nor the window.
  EXPECT_TRUE(window.log.empty());

  table.On("cmdGo", formkit::Event::Click, window);
  EXPECT_EQ(counter.clicks, 1);
  // There are seven lines, with no "enable txtA", because Apply stops after EndProgram.
  EXPECT_EQ(window.log, (std::vector<std::string>{"text lblA typed", "box Title", "pick lstA 3", "folder lstA /games",
                                                  "enable cmdGo", "rows lstA", "end"}));
}

// A dialog's handler closes it as its last step; the program goes on.
TEST(EventTable, NoStepAfterADialogCloses) {
  static constexpr formkit::Handler<Counter> kHandlers[] = {
      {"cmdClose", formkit::Event::Click,
       [](Counter&, formkit::Window&) -> formkit::Effects {
         // CloseDialog ends the walk just as EndProgram does, so the Enable after it is dropped.
         return {formkit::ShowMessage{{"text", "Title", gamedata::MessageIcon::Information}}, formkit::CloseDialog{},
                 formkit::Enable{"cmdGo"}};
       }},
  };
  Counter counter;
  formkit::EventTable<Counter> table(counter, kHandlers);
  RecordingWindow window;
  table.On("cmdClose", formkit::Event::Click, window);
  EXPECT_EQ(window.log, (std::vector<std::string>{"box Title", "close"}));
}

}  // namespace
