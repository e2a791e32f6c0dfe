// The scripted program-wide state's rule that a message nobody read fails the test:
// which messages count as read, and that the test main turns the rest into a failure
// when the state goes away.
#include "support/ScriptedMainWindow.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{

using Kind = TScriptedMainWindow::MessageKind;

// Puts a recorder in place of the test main's hook for one test.
class UnreadMessages : public ::testing::Test
{
  protected:
    // Keeps the hook that the test main installed so the destructor can put it back. Without that,
    // the recorder, which captures this fixture, would stay installed and be called for states
    // made in later tests.
    UnreadMessages() : testMainHook(TScriptedMainWindow::UnexpectedMessages)
    {
        // Each call of the hook counts once, however many messages it carries. Their texts are
        // kept in the order the state passes them.
        TScriptedMainWindow::UnexpectedMessages =
            [this](const std::vector<TScriptedMainWindow::Message> &unread) {
                ++calls;
                for (const TScriptedMainWindow::Message &m : unread)
                    reported.push_back(m.Text.toStdString());
            };
    }
    // Putting the test main's hook back here lets tests outside this fixture, such as
    // FailTheTestNamingTheText, find their own hook in place.
    ~UnreadMessages() override { TScriptedMainWindow::UnexpectedMessages = testMainHook; }

    std::function<void(const std::vector<TScriptedMainWindow::Message> &)> testMainHook;
    // The number of times the state called the hook. Each state below is expected to call it once
    // at most.
    int calls = 0;
    std::vector<std::string> reported; // as text, so that a failure prints it
};

// name labels the failures through SCOPED_TRACE. run drives one fresh state. reported holds the
// texts expected to be left unread, in the order they were shown.
struct Case {
    const char *name;
    std::function<void(TScriptedMainWindow &)> run;
    std::vector<std::string> reported;
};

TEST_F(UnreadMessages, OnlyWhatNoTestReadIsReportedWhenTheStateGoesAway)
{
    const std::vector<Case> cases = {
        {"nothing shown", [](TScriptedMainWindow &) {}, {}},
        {"an error and a note left unread",
         [](TScriptedMainWindow &s) {
             s.ShowError("Disk full");
             s.ShowInformation("Saved");
         },
         {"Disk full", "Saved"}},
        {"all read through messages()",
         [](TScriptedMainWindow &s) {
             s.ShowError("Disk full");
             s.ShowInformation("Saved");
             // Reading through messages() marks as read every message shown up to that point.
             EXPECT_EQ(s.messages().size(), 2u);
         },
         {}},
        {"a message shown after the reading",
         [](TScriptedMainWindow &s) {
             s.ShowError("Disk full");
             EXPECT_EQ(s.messages().size(), 1u);
             // This message is shown after the reading, so it counts as unread. The earlier
             // reading does not cover it.
             s.ShowError("Disk still full");
         },
         {"Disk still full"}},
        {"the errors read, the note not",
         [](TScriptedMainWindow &s) {
             s.ShowError("Disk full");
             s.ShowInformation("Saved");
             // texts(Kind::Error) reads only the error messages, so the information message is
             // still unread.
             EXPECT_EQ(s.texts(Kind::Error), std::vector<QString>{"Disk full"});
         },
         {"Saved"}},
        {"a confirmation the script answered, and one it did not",
         [](TScriptedMainWindow &s) {
             s.ConfirmationAnswers = {mrYes};
             EXPECT_EQ(s.ShowConfirmation("Save file?", mbYes | mbNo), mrYes);
             // The one scripted answer is used up by the first question, so the second question
             // gets mrCancel. The answered question counts as read, and the unanswered one stays
             // unread.
             EXPECT_EQ(s.ShowConfirmation("Overwrite?", mbYes | mbNo), mrCancel);
         },
         {"Overwrite?"}},
        {"cleared after reading",
         [](TScriptedMainWindow &s) {
             s.ShowError("Disk full");
             EXPECT_EQ(s.texts(Kind::Error).size(), 1u);
             s.clearMessages();
             EXPECT_TRUE(s.messages().empty());
         },
         {}},
        {"cleared unread",
         [](TScriptedMainWindow &s) {
             s.ShowError("Disk full");
             // Clearing the list without reading it does not count as reading, so the message is
             // still reported.
             s.clearMessages();
         },
         {"Disk full"}},
        {"any message expected",
         [](TScriptedMainWindow &s) {
             // With AnyMessagesExpected set, the unread error is not reported.
             s.AnyMessagesExpected = true;
             s.ShowError("Disk full");
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's members carry over between cases, so they are reset for each case.
        calls = 0;
        reported.clear();
        {
            // The state lives in its own block, so its destructor runs, and reports, before the
            // checks that follow the block.
            TScriptedMainWindow state;
            c.run(state);
            // Nothing may be reported while the state still exists. This shows that reporting
            // happens when the state is destroyed, not when a message is shown.
            EXPECT_EQ(calls, 0) << "reported before the state went away";
        }
        EXPECT_EQ(reported, c.reported);
        // All unread messages go out in one call. A state with none unread does not call the hook
        // at all.
        EXPECT_EQ(calls, c.reported.empty() ? 0 : 1);
    }
}

// The test main's own hook: an unread message is a failure of the test that made it.
TEST(UnreadMessagesInATest, FailTheTestNamingTheText)
{
    // This test is outside the fixture, so the hook here is the test main's own one. The test
    // needs it to be installed.
    ASSERT_TRUE(TScriptedMainWindow::UnexpectedMessages);
    // EXPECT_NONFATAL_FAILURE requires exactly one non-fatal failure whose message contains the
    // given text. The state's destruction at the end of the block must produce it.
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedMainWindow state;
            state.ShowError("File.gef does not exist");
        },
        "Unexpected message: File.gef does not exist");
}

} // namespace
