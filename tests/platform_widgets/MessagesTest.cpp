/*
 * Tests the message recorder and the command guard. While a TMessageRecorder exists it is the
 * message presenter. It keeps every message shown, answers Confirm from the answers queued with
 * Answer, and counts the messages nothing scripted. Recorders nest, each restoring the presenter
 * it replaced. Commands connected with ConnectCommand or run with RunCommand catch what they throw
 * and show it as an error message, so later commands still run.
 */
#include "platform/Messages.h"
#include "platform/widgets/CommandGuard.h"

#include <QAction>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace msg;

TEST(Messages, RecorderKeepsMessagesAndAnswersFromItsScript)
{
    TMessageRecorder recorder;
    recorder.Answer(mrNoToAll);
    // Confirm returns the queued mrNoToAll; since that answer was scripted, UnscriptedCount stays
    // 0.
    EXPECT_EQ(Confirm("Closing CPT..  Save file?", mbYes | mbNo | mbCancel | mbNoToAll | mbYesToAll),
              mrNoToAll);
    EXPECT_EQ(recorder.UnscriptedCount(), 0);
    ShowInformation("All saved");
    ShowError("File could not be saved");
    ASSERT_EQ(recorder.Messages().size(), 3u);
    EXPECT_EQ(recorder.Messages()[2].Text, "File could not be saved");
    EXPECT_EQ(recorder.CountOf(mtError), 1);
    // The information and error messages had no answer queued, so two of the three kept messages
    // count as unscripted.
    EXPECT_EQ(recorder.UnscriptedCount(), 2);
}

TEST(Messages, RecorderRestoresThePresenterBeforeIt)
{
    // before is whatever presenter was set before the recorders; the last recorder destroyed must
    // bring it back.
    TMessagePresenter *before = MessagePresenter();
    {
        TMessageRecorder outer;
        {
            TMessageRecorder inner;
            EXPECT_EQ(MessagePresenter(), &inner);
        }
        EXPECT_EQ(MessagePresenter(), &outer);
    }
    EXPECT_EQ(MessagePresenter(), before);
}

TEST(CommandGuard, AThrowingCommandShowsItsFailureAndTheNextCommandRuns)
{
    TMessageRecorder recorder;
    QObject context;
    QAction failing("Failing"), next("Next");
    failing.setEnabled(false);
    // The action was disabled first to show that ConnectCommand enables it.
    ConnectCommand(&failing, &context, [] { throw std::runtime_error("disk full"); });
    EXPECT_TRUE(failing.isEnabled());
    bool ran = false;
    ConnectCommand(&next, &context, [&] { ran = true; });

    failing.trigger();
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].Type, mtError);
    EXPECT_EQ(recorder.Messages()[0].Text, "disk full");

    next.trigger();
    EXPECT_TRUE(ran);
    // The failure left exactly one message, and the second command adds none.
    EXPECT_EQ(recorder.Messages().size(), 1u);
}

TEST(CommandGuard, AFailureWithoutTextStillShowsAMessage)
{
    TMessageRecorder recorder;
    // An int is no std::exception and carries no text, so the message uses UnknownFailureText().
    // RunCommand returns false on a failure and true on success.
    EXPECT_FALSE(RunCommand([] { throw 42; }));
    ASSERT_EQ(recorder.Messages().size(), 1u);
    EXPECT_EQ(recorder.Messages()[0].Text, UnknownFailureText());
    EXPECT_TRUE(RunCommand([] {}));
}
