// The bundled example sounding that "./dev run" opens: a GEF CPT report 1.1.0 in
// Windows-1252 with CR LF line ends. Guards against an editor re-saving it otherwise.
#include "platform/RunTime.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace
{
const QString ExamplePath = QStringLiteral(TARVANE_SOURCE_DIR "/examples/example.gef");

TEST(ExampleSounding, IsWindows1252WithCrLfLineEnds)
{
    QFile file(ExamplePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // "Café" in a header text, as the single byte 0xE9.
    EXPECT_TRUE(bytes.contains("Caf\xE9 "));
    EXPECT_FALSE(bytes.contains("\xC3\xA9"));
}

TEST(ExampleSounding, DataMatchTheHeader)
{
    QStringList lines;
    ASSERT_TRUE(textfile::readLines(ExamplePath, lines));
    const qsizetype eoh = lines.indexOf("#EOH=");
    ASSERT_GT(eoh, 0);
    const QStringList header = lines.mid(0, eoh);
    const QStringList data = lines.mid(eoh + 1);

    EXPECT_TRUE(header.contains("#REPORTCODE= GEF-CPT-Report, 1, 1, 0, -"));
    EXPECT_TRUE(header.contains("#COLUMN= 4"));
    EXPECT_TRUE(header.contains("#LASTSCAN= " + QString::number(data.size())));
    for (const char *keyword : {"#ZID=", "#XYID=", "#TESTID=", "#COMPANYID=", "#MEASUREMENTTEXT= 9,"})
        EXPECT_EQ(header.filter(QString::fromLatin1(keyword)).size(), 1) << keyword;
    for (int quantity : {1, 2, 3, 6})
        EXPECT_EQ(header
                      .filter(QRegularExpression("^#COLUMNINFO= \\d, [^,]+, [^,]+, " +
                                                 QString::number(quantity) + "$"))
                      .size(),
                  1)
            << quantity;
    for (int variable : {1, 2, 5, 13, 14})
        EXPECT_EQ(header.filter("#MEASUREMENTVAR= " + QString::number(variable) + ",").size(), 1) << variable;

    // The first reading lies at the pre-excavated depth; then one every 2 cm.
    const QString predrill = header.filter("#MEASUREMENTVAR= 13,").first().section(',', 1, 1).trimmed();
    double previous = rtl::StrToFloat(predrill) - 0.02;
    for (const QString &line : data) {
        const QStringList fields = line.split(';');
        ASSERT_EQ(fields.size(), 5) << line.toStdString();
        EXPECT_EQ(fields.last(), "!");
        const double length = rtl::StrToFloat(fields[0]);
        EXPECT_NEAR(length - previous, 0.02, 1e-9) << line.toStdString();
        previous = length;
        EXPECT_GT(rtl::StrToFloat(fields[1]), 0) << line.toStdString();
        EXPECT_GT(rtl::StrToFloat(fields[2]), 0) << line.toStdString();
    }
}
} // namespace
