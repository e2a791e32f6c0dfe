// A large text GEF file for the benchmarks: the header of the largest real sample
// (2323535_BR03.GEF) with its data rows repeated up to the scan count asked for.
// Each repetition continues the penetration: its lengths and corrected depths are
// shifted by the last length of the sample plus one step, so the lengths keep
// rising as in one long sounding, and LASTSCAN says the real count. The file lies
// in a private temporary folder, removed with the object.
#pragma once

#include "support/SampleFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace benchfiles
{

// The system's temporary folder as it was at start: the benchmarks point TMP at
// their own folders for the GEF library's temporary files. Call it first in main.
inline const std::filesystem::path &BaseTempFolder()
{
    static const std::filesystem::path folder = std::filesystem::temp_directory_path();
    return folder;
}

// A fresh private folder in BaseTempFolder(); empty when none can be made.
inline std::string MakeScratchFolder()
{
    std::string pattern = (BaseTempFolder() / "tarvane-bench-XXXXXX").string();
    return mkdtemp(pattern.data()) == nullptr ? std::string() : pattern;
}

// A number the way the sample writes it: "3.4020e+001".
inline std::string GefNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4e", value);
    std::string out = text;
    const size_t e = out.find('e');
    std::string exponent = out.substr(e + 2);
    while (exponent.size() < 3)
        exponent.insert(exponent.begin(), '0');
    return out.substr(0, e + 2) + exponent;
}

class LargeGefFile
{
  public:
    explicit LargeGefFile(long scans)
    {
        std::ifstream in(samples::path("2323535_BR03.GEF"), std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string text = whole.str();
        const size_t eoh = text.find("#EOH=");
        const size_t dataStart = eoh == std::string::npos ? std::string::npos : text.find('\n', eoh);
        if (dataStart == std::string::npos)
            return;
        std::string header = text.substr(0, dataStart + 1);
        const size_t lastScan = header.find("#LASTSCAN=");
        if (lastScan == std::string::npos)
            return;
        const size_t lastScanEnd = header.find('\n', lastScan);
        header.replace(lastScan, lastScanEnd - lastScan, "#LASTSCAN= " + std::to_string(scans));

        // The rows split into fields at the column separator, the record separator
        // kept as the last field.
        std::vector<std::vector<std::string>> rows;
        std::istringstream lines(text.substr(dataStart + 1));
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty())
                continue;
            std::vector<std::string> fields;
            size_t from = 0;
            for (size_t at; (at = line.find(':', from)) != std::string::npos; from = at + 1)
                fields.push_back(line.substr(from, at - from));
            fields.push_back(line.substr(from));
            rows.push_back(std::move(fields));
        }
        if (rows.size() < 2)
            return;
        const double first = std::strtod(rows.front()[0].c_str(), nullptr);
        const double second = std::strtod(rows[1][0].c_str(), nullptr);
        const double shiftPerCopy = std::strtod(rows.back()[0].c_str(), nullptr) - first + (second - first);

        folder_ = MakeScratchFolder();
        if (folder_.empty())
            return;
        path_ = folder_ + "/large.gef";
        std::ofstream out(path_, std::ios::binary);
        out << header;
        constexpr size_t LengthField = 0, DepthField = 5;
        std::string row;
        for (long scan = 0; scan < scans; ++scan) {
            const size_t copy = size_t(scan) / rows.size();
            const std::vector<std::string> &fields = rows[size_t(scan) % rows.size()];
            row.clear();
            for (size_t f = 0; f < fields.size(); ++f) {
                if (f > 0)
                    row += ':';
                if (copy > 0 && (f == LengthField || f == DepthField) && f + 1 < fields.size())
                    row += GefNumber(std::strtod(fields[f].c_str(), nullptr) + double(copy) * shiftPerCopy);
                else
                    row += fields[f];
            }
            out << row << '\n';
        }
        out.close();
        scans_ = scans;
        bytes_ = int64_t(std::filesystem::file_size(path_));
    }
    ~LargeGefFile()
    {
        std::error_code ignored;
        if (!folder_.empty())
            std::filesystem::remove_all(folder_, ignored);
    }
    LargeGefFile(const LargeGefFile &) = delete;
    LargeGefFile &operator=(const LargeGefFile &) = delete;

    const std::string &path() const { return path_; }
    const std::string &folder() const { return folder_; }
    int64_t bytes() const { return bytes_; }
    long scans() const { return scans_; }

  private:
    std::string folder_;
    std::string path_;
    int64_t bytes_ = 0;
    long scans_ = 0;
};

} // namespace benchfiles
