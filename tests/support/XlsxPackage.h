// Workbooks built part by part, as other programs and scripts write them: the zip
// package of the given parts, and the parts of a workbook of one sheet around a
// sheet's XML.
#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <zip.h>

namespace xlsx_package
{

using TParts = std::map<std::string, std::string>;

// Writes the parts as the zip package at path (deflated, as spreadsheet programs
// pack them).
inline void Write(const QString &path, const TParts &parts)
{
    int error = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_TRUE(zip) << path.toStdString();
    for (const auto &[name, content] : parts) {
        zip_source_t *source = zip_source_buffer(zip, content.data(), content.size(), 0);
        EXPECT_GE(zip_file_add(zip, name.c_str(), source, ZIP_FL_OVERWRITE), 0) << name;
    }
    EXPECT_EQ(zip_close(zip), 0) << path.toStdString();
}

// The parts of a workbook of one sheet, named `sheetName`, whose <sheetData> holds
// `rows` (the XML of its <row> elements); no shared strings.
inline TParts OneSheet(const std::string &rows, const std::string &sheetName = "Sheet1")
{
    return {
        {"_rels/.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)"},
        {"xl/workbook.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name=")" +
             sheetName + R"(" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {"xl/_rels/workbook.xml.rels",
         R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)"},
        {"xl/worksheets/sheet1.xml",
         R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
             rows + "</sheetData></worksheet>"},
    };
}

} // namespace xlsx_package
