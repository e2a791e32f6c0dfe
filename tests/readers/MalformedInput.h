// What the malformed-input tests of the field-file readers share: a folder for the
// files a test builds, a sparse file above the readable size, and a sounding with
// values of its own whose survival a failed read must show.
#pragma once

#include "model/ConeInformation.h"
#include "model/MySysUtils.h"
#include "model/factors.h"
#include "model/sounding.h"
#include "platform/RunTime.h"
#include "platform/TextFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>

// Texts in failure messages as text, not as a list of 16-bit units.
inline void PrintTo(const QString &Text, std::ostream *Out)
{
    *Out << '"' << Text.left(200).toStdString() << '"';
}

namespace malformed
{

class Folder
{
  public:
    Folder() { EXPECT_TRUE(FDir.isValid()); }
    QString Path(const QString &Name) const { return FDir.path() + QLatin1Char('/') + Name; }
    QString Write(const QString &Name, const QByteArray &Bytes) const
    {
        const QString path = Path(Name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(Bytes);
        return path;
    }
    // Bytes followed by a hole up to one byte above the size any reader takes in; the
    // file system stores no more than the bytes.
    QString WriteTooLarge(const QString &Name, const QByteArray &Start) const
    {
        const QString path = Write(Name, Start);
        QFile file(path);
        EXPECT_TRUE(file.resize(textfile::MaxReadableFileSize + 1));
        return path;
    }

    // A named pipe, which no one writes to: opening it to read waits for a writer.
    QString Fifo(const QString &Name) const
    {
        const QString path = Path(Name);
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << path.toStdString();
        return path;
    }
    // A symbolic link to Target (a device such as /dev/zero).
    QString Link(const QString &Name, const QString &Target) const
    {
        const QString path = Path(Name);
        EXPECT_TRUE(QFile::link(Target, path)) << path.toStdString();
        return path;
    }

  private:
    QTemporaryDir FDir;
};

// The bytes of a literal, 0x00 included, without the closing one.
template <std::size_t N> QByteArray Bytes(const char (&Text)[N])
{
    return QByteArray(Text, qsizetype(N - 1));
}

// Text of N characters: the line of real files cut off by nothing.
inline QByteArray LongText(qsizetype N, char Fill = 'x')
{
    return QByteArray(N, Fill);
}

// Header, cone, measurement variables and one signal of a sounding read before.
inline void FillBefore(TCpt &Sounding)
{
    Sounding.ClientName = QStringLiteral("Client before");
    Sounding.SoundingNr = QStringLiteral("S-before");
    Sounding.Operator = QStringLiteral("Operator before");
    Sounding.StartTime = 0.25;
    Sounding.SetOneFileName(QStringLiteral("before.gef"));
    Sounding.ConeInformation->Channel1Cal().Area = 3;
    Sounding.ConeInformation->Channel3Cal().SingleCalValue = 4;
    Sounding.factors->MeasureVar5 = 7.5;
    Sounding.ChildFileNames->append(QStringLiteral("before.D01"));
    auto signal = std::make_unique<TSignal>();
    signal->SignalIdent = TSignalIdent::qc;
    signal->AddSignalValue(1.5, 0, 0.5, 0.5);
    Sounding.AddSignal(std::move(signal));
}

inline void ExpectAsBefore(const TCpt &Sounding)
{
    EXPECT_EQ(Sounding.ClientName, "Client before");
    EXPECT_EQ(Sounding.SoundingNr, "S-before");
    EXPECT_EQ(Sounding.Operator, "Operator before");
    EXPECT_EQ(Sounding.StartTime, 0.25);
    EXPECT_EQ(Sounding.OneFileName(), "before.gef");
    EXPECT_EQ(Sounding.ConeInformation->Channel1Cal().Area, 3);
    EXPECT_EQ(Sounding.ConeInformation->Channel3Cal().SingleCalValue, 4);
    EXPECT_EQ(Sounding.factors->MeasureVar5, 7.5);
    EXPECT_EQ(*Sounding.ChildFileNames, QStringList{QStringLiteral("before.D01")});
    ASSERT_EQ(Sounding.SignalList.size(), 1u);
    EXPECT_EQ(Sounding.SignalList[0]->SignalIdent, TSignalIdent::qc);
    ASSERT_EQ(Sounding.SignalList[0]->ValueList.size(), 1u);
    EXPECT_EQ(double(Sounding.SignalList[0]->ValueList[0].Srcvalue1), 1.5);
}

// The open routine's status text for a read: the text the read gives, or the
// reader's "not readable" text for the failures the routine catches around it.
template <typename Read> QString StatusOf(Read read, const char *NotReadable)
{
    try {
        return QString::fromLatin1(read());
    } catch (const EInOutError &) {
        return QString::fromLatin1(NotReadable);
    } catch (const rtl::EConvertError &) {
        return QString::fromLatin1(NotReadable);
    }
}

} // namespace malformed
