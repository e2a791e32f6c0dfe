/*
 * Copies a file byte for byte into the ORG folder beside it while a progress dialog shows.
 * KeepOrgCopy decides whether a copy is needed, creates ORG when it is missing, and hands the
 * source, destination and dialog parent to a TFileCopy. DoCopyFile opens the source, shows a
 * TCopyProgessDlg and streams blocks into a SafeFileWriter, then commits, or cancels when the
 * dialog's flag is set. Every failure leaves through Fail as an EInOutError, and KeepOrgCopy then
 * removes an ORG folder it created and rethrows.
 */
#include "shell/OrgCopy.h"

#include "model/MySysUtils.h"
#include "platform/RegularFile.h"
#include "platform/RunTime.h"
#include "platform/SafeFileWriter.h"
#include "platform/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <memory>

using i18n::_;

namespace
{

const QString OrgFolder = QStringLiteral("ORG");

// Every error here is an EInOutError, which is the type KeepOrgCopy catches to undo its folder
// before passing the error on.
[[noreturn]] void Fail(const QString &text)
{
    throw EInOutError(text.toStdString());
}

} // namespace

// ---------------------------------------------------------------- progress dialog

TCopyProgessDlg::TCopyProgessDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CopyProgessDlg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                   Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Only Cancel may run while the copy lets the event loop turn.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    setFixedSize(308, 93);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(8, 31, 292, 16);
    ProgressBar->setTextVisible(false);
    CancelButton = new QPushButton(this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(128, 64, 60, 20);
    connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButtonClick(); });
    FormCreate();
}

void TCopyProgessDlg::FormCreate()
{
    setWindowTitle(_("Copy progress"));
    CancelButton->setText(_("&Cancel"));
    fCancel = false;
}

void TCopyProgessDlg::CancelButtonClick()
{
    fCancel = true;
}

void TCopyProgessDlg::reject()
{
    CancelButtonClick();
}

// ---------------------------------------------------------------- the copy

TFileCopy::TFileCopy(QObject *AOwner) : QObject(AOwner) {}

void TFileCopy::CopyFile()
{
    DoCopyFile(FileSource, FileDestination);
}

void TFileCopy::DoCopyFile(const QString &SrcFile, const QString &DstFile)
{
    QFile source(SrcFile);
    QString reason;
    if (!regularfile::OpenToRead(source, reason))
        Fail(i18n::_("Cannot open %1: %2").arg(SrcFile, reason));

    // The dialog is owned here, so it goes on every exit, including a throw from Fail.
    auto dialog = std::make_unique<TCopyProgessDlg>(DialogParent);
    dialog->ProgressBar->setRange(0, 100);
    dialog->ProgressBar->setValue(0);
    dialog->show();

    const qint64 size = source.size();
    // The bytes collect in a new file in ORG; only a complete copy gets the name.
    SafeFileWriter destination(DstFile);
    if (!destination.open())
        Fail(QStringLiteral("Cannot create %1: %2").arg(DstFile, destination.errorString()));

    QByteArray buffer(int(BufferSize), Qt::Uninitialized);
    // The copy takes the bytes the file had when it was opened, no more: a file that
    // grows while it is copied does not fill the disk.
    qint64 total = 0;
    // Reads at most what is left of the original size, so the last block shrinks to the remainder
    // and the next read asks for 0 bytes. An empty source therefore makes the first call return 0,
    // and the loop, with its division by size, never runs.
    auto copyBlock = [&]() -> qint64 {
        const qint64 read = source.read(buffer.data(), std::min<qint64>(BufferSize, size - total));
        if (read < 0)
            Fail(QStringLiteral("Cannot read %1: %2").arg(SrcFile, source.errorString()));
        if (!destination.write(buffer.constData(), read))
            Fail(QStringLiteral("Cannot write %1: %2").arg(DstFile, destination.errorString()));
        return read;
    };

    // For a 40000-byte file the blocks are 16384, 16384 and 7232 bytes, and then a read of 0 ends
    // the loop. After the second block the bar shows round(32768 / 40000 * 100) = 82.
    qint64 last = copyBlock();
    total += last;
    while (last > 0) {
        // Lets the dialog repaint and deliver a Cancel click. The flag is checked only after the
        // next block, so one more block is written after a click.
        QCoreApplication::processEvents();
        last = copyBlock();
        total += last;
        if (dialog->CancelIt())
            break;
        dialog->ProgressBar->setValue(int(rtl::Round(double(total) / double(size) * 100)));
        dialog->ProgressBar->repaint();
    }

    // A cancel throws the partial file away. Otherwise commit gives the complete copy its name,
    // and a failed commit is reported like a write error.
    if (dialog->CancelIt())
        destination.cancel();
    else if (!destination.commit())
        Fail(QStringLiteral("Cannot write %1: %2").arg(DstFile, destination.errorString()));
    dialog->close();
}

// ---------------------------------------------------------------- the ORG copy

QString OrgCopyName(const QString &AFile)
{
    const QFileInfo file(AFile);
    // absolutePath makes the result absolute even for a relative AFile.
    return file.absolutePath() + QLatin1Char('/') + OrgFolder + QLatin1Char('/') + file.fileName();
}

bool IsOrgCopyName(const QString &AFile)
{
    return AFile.endsWith(QStringLiteral(".ORG.GEF"), Qt::CaseInsensitive);
}

void KeepOrgCopy(const QString &AFile, QWidget *DialogParent)
{
    // This check comes before ORG is made, so a copy's own folder never gets an ORG.
    if (IsOrgCopyName(AFile))
        return;
    const QFileInfo file(AFile);
    QDir folder = file.absoluteDir();
    const QString orgFolder = folder.filePath(OrgFolder);
    // Remembered so that only a folder created by this call is removed after a failure.
    const bool madeFolder = !QFileInfo(orgFolder).isDir();
    if (madeFolder && !folder.mkdir(OrgFolder))
        Fail(QStringLiteral("Cannot create the folder %1").arg(orgFolder));
    const QString copyName = OrgCopyName(AFile);
    // An existing copy stays as it is, whatever its content.
    if (QFileInfo::exists(copyName))
        return;
    TFileCopy copy(QCoreApplication::instance());
    copy.DialogParent = DialogParent;
    copy.FileDestination = copyName;
    copy.FileSource = AFile;
    try {
        copy.CopyFile();
    } catch (const EInOutError &) {
        // A folder made for this copy alone goes with it (rmdir leaves a folder
        // that holds anything).
        if (madeFolder)
            folder.rmdir(OrgFolder);
        // The caller receives the original error unchanged.
        throw;
    }
}
