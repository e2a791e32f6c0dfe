// A file dialog made on first use: until then it costs nothing, and once made it
// is the one dialog with every setting it was given before.
#include "shell/LazyFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// The maker counts how often the factory ran. It makes each dialog a child of Owner, so destroying
// the maker also destroys the dialog it made.
struct Maker {
    QWidget Owner;
    int Made = 0;

    TLazyFileDialog Lazy()
    {
        return TLazyFileDialog([this] {
            ++Made;
            auto *dialog = new QFileDialog(&Owner);
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->setObjectName(QStringLiteral("Made"));
            return dialog;
        });
    }
};

TEST(LazyFileDialog, IsMadeOnceOnFirstUseAndCopiesShareIt)
{
    Maker maker;
    TLazyFileDialog dialog = maker.Lazy();
    const TLazyFileDialog copy = dialog;
    EXPECT_FALSE(dialog.Made());
    EXPECT_EQ(maker.Made, 0);
    EXPECT_TRUE(maker.Owner.findChildren<QFileDialog *>().isEmpty());

    // Converting to a plain QFileDialog pointer is a use, and it makes the dialog.
    QFileDialog *made = dialog;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->objectName(), "Made");
    // The copy taken before the making returns the same dialog, and the factory ran only once.
    EXPECT_EQ(copy.Get(), made);
    EXPECT_EQ(&*copy, made);
    EXPECT_TRUE(copy.Made());
    EXPECT_EQ(maker.Made, 1);
}

TEST(LazyFileDialog, TheFolderGivenBeforeAndAfterTheMakingIsShown)
{
    QTemporaryDir first, second;
    Maker maker;
    TLazyFileDialog dialog = maker.Lazy();
    // Both folders are given while no dialog exists; the last one given is the folder the dialog
    // shows once the -> access makes it.
    dialog.SetDirectory(first.path());
    dialog.SetDirectory(second.path());
    EXPECT_FALSE(dialog.Made());
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(second.path()).canonicalPath());
    dialog.SetDirectory(first.path());
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(first.path()).canonicalPath());
}

TEST(LazyFileDialog, WithoutAMakerOrAfterItsOwnerDeletedItThereIsNone)
{
    const TLazyFileDialog none;
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_FALSE(none.Made());

    auto maker = std::make_unique<Maker>();
    TLazyFileDialog dialog = maker->Lazy();
    ASSERT_NE(dialog.Get(), nullptr);
    // Resetting the maker destroys Owner and with it the dialog, after which Get returns null.
    // SetDirectory is still called once more, as code holding such a handle might do.
    maker.reset();
    EXPECT_EQ(dialog.Get(), nullptr);
    dialog.SetDirectory(QDir::tempPath());
}

} // namespace
