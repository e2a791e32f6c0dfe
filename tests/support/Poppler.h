// Runs the PDF tools of poppler-utils (installed by tools/setup.sh): readers of our PDF
// output that we did not write.
#pragma once

#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <vector>

namespace poppler
{

// The tool's standard output; a missing tool or a failed run fails the test.
inline QString Run(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is missing: run tools/setup.sh (poppler-utils)";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct TWord {
    int Page = 0; // from 1
    QRectF Box;   // in points, y downwards
    QString Text;
};

// Every word pdftotext finds, with its box (pdftotext -bbox).
inline std::vector<TWord> Words(const QString &pdf)
{
    std::vector<TWord> words;
    const QString html =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression item(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    int page = 0;
    for (auto it = item.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        QString text = m.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"))
            .replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"));
        words.push_back({page, QRectF(topLeft, bottomRight), text});
    }
    return words;
}

// Every word stands clear of every other: nothing printed over something else.
inline void ExpectNoWordOverlapsAnother(const std::vector<TWord> &words)
{
    for (std::size_t i = 0; i < words.size(); ++i)
        for (std::size_t j = i + 1; j < words.size(); ++j)
            EXPECT_FALSE(words[i].Box.intersects(words[j].Box))
                << words[i].Text.toStdString() << " overlaps " << words[j].Text.toStdString();
}

} // namespace poppler
