/*
 * Builds the text of a GEF header from a GefRecord. gefHeaderText creates a one-shot HeaderWriter
 * that walks kHeaderOrder, skips every keyword with no given instance, and appends that keyword's
 * structure entries and keyword lines to a single string. line() picks the layout for each
 * keyword, with helpers for the code, text and VAR families, optional trailing fields, CHILD and
 * PARENT tails, coordinates, and column minimum and maximum. Number formatting is decided in two
 * places: varValueText for VAR values and coordinateDecimals for XYID and ZID. text() ends the
 * string with "#EOH=" and moves it out, so each writer yields one header.
 */
#include "GefHeaderWriter.h"

#include "GefFormat.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace sonvel
{

namespace
{

using K = GefKey;

// The order of the header lines. OBJECTID, EQUIPMENT, PARENT is the order
// files have always had; SCANFREQUENCY shares the scan-time list and is
// written as SCANTIME; the structure entries go with their keywords.
constexpr GefKey kHeaderOrder[] = {
    K::GEFID,
    K::FILEOWNER,
    K::FILEDATE,
    K::PROJECTID,
    K::COLUMN,
    K::COLUMNINFO,
    K::ANALYSISCODE,
    K::ANALYSISTEXT,
    K::ANALYSISVAR,
    K::FILINGCODE,
    K::FILINGTEXT,
    K::FILINGVAR,
    K::COMPANYID,
    K::CHILD,
    K::COMMENT,
    K::DATACONVERSION,
    K::DATAFORMAT,
    K::DATATYPE,
    K::FIRSTSCAN,
    K::COLUMNAMPLIFIER,
    K::COLUMNVOID,
    K::COLUMNMINMAX,
    K::COLUMNOFFSET,
    K::COLUMNSEPARATOR,
    K::COLUMNTEXT,
    K::COLUMNPOWERSUPPLY,
    K::LASTSCAN,
    K::XYID,
    K::ZID,
    K::MEASUREMENTCODE,
    K::MEASUREMENTTEXT,
    K::MEASUREMENTVAR,
    K::SPECIMENCODE,
    K::SPECIMENTEXT,
    K::SPECIMENVAR,
    K::OBJECTID,
    K::EQUIPMENT,
    K::PARENT,
    K::PROCEDURECODE,
    K::TESTID,
    K::PROJECTNAME,
    K::REPORTCODE,
    K::REPORTTEXT,
    K::REPORTVAR,
    K::REPORTDATAFORMAT,
    K::RECORDSEPARATOR,
    K::SCANTIME,
    K::STARTDATE,
    K::STARTTIME,
    K::OS,
    K::LANGUAGE,
    K::TIMECOLUMN,
};

// A text that was never stored prints as the empty text.
const char *textOf(const GefInstance &in, int field)
{
    const char *t = in.text(field);
    // Every caller either passes the result to %s or reads its first character, and neither can
    // take nullptr.
    return t != nullptr ? t : "";
}

// Parses the text as a double so that two renderings of one value can be compared numerically.
// Text from_chars cannot parse leaves the value at 0. For example, "2.500000" and "2.5" both give
// 2.5.
double readBack(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The value of a VAR line. "%f" of a single-precision value shows the float's binary
// error where six decimals reach it: 20.47 becomes 20.469999, 1.5e-7 becomes 0.000000.
// Where the six decimals are not the value's own digits, the shortest "%g" text that
// reads back as the same float is written instead; elsewhere the line stays as files
// have always had it (2.500000, 0.000000).
std::string varValueText(float value)
{
    // The %f text is computed first because it is the answer both for non-finite values and
    // whenever it already reads back as the true value.
    const std::string sixDecimals = formatC("%f", double(value));
    // A NaN never compares equal to itself, so the loop below could not match it; nan and inf keep
    // the %f spelling.
    if (!std::isfinite(value))
        return sixDecimals;
    std::string shortest;
    // Tries 1 to 9 significant digits and stops at the first text that parses back to the same
    // float; nine digits are enough for any finite float. For 20.47f, "2e+01", "20" and "20.5"
    // miss, and "20.47" matches at four digits.
    for (int digits = 1; digits <= 9; ++digits) {
        shortest = formatC("%.*g", digits, double(value));
        float back = 0;
        std::from_chars(shortest.data(), shortest.data() + shortest.size(), back);
        if (back == value)
            break;
    }
    // For 20.47f, "20.469999" and "20.47" read back differently, so "20.47" is written. For 2.5f
    // both read 2.5, so "2.500000" stays. For 1.5e-7f, "0.000000" reads 0, so "1.5e-07" is
    // written.
    return readBack(sixDecimals) == readBack(shortest) ? sixDecimals : shortest;
}

// A key with no spec counts as not single, so it goes down the numbered path in anyGiven and
// keywordLines.
bool isSingle(GefKey key)
{
    const GefKeywordSpec *spec = keywordSpec(key);
    return spec != nullptr && spec->shape == GefShape::Single;
}

// Accumulates the header in out_ while reading from the record it was built on; that record must
// outlive the writer.
class HeaderWriter
{
  public:
    explicit HeaderWriter(const GefRecord &record) : record_(record) {}

    std::string text()
    {
        for (GefKey key : kHeaderOrder) {
            if (!anyGiven(key))
                continue;
            // Every keyword except GEFID gets its structure entries before its own line. GEFID
            // gets them after, so "#GEFID=" stays the first line of the header.
            if (key != K::GEFID)
                structureLines(key);
            keywordLines(key);
            if (key == K::GEFID)
                structureLines(key);
        }
        // Written even when nothing else was given, so an empty record still yields "#EOH=\n".
        out_ += "#EOH=\n";
        return std::move(out_);
    }

  private:
    // Single keys use their one given flag. Other keys are given when any instance from 1 to
    // lastNumber is given; a lastNumber of 0 means not given.
    bool anyGiven(GefKey key) const
    {
        if (isSingle(key))
            return record_.given(key);
        for (int32_t n = 1; n <= record_.lastNumber(key); ++n) {
            if (record_.given(key, n))
                return true;
        }
        return false;
    }

    static std::string tag(GefKey key) { return "#" + keywordName(code(key)) + "="; }

    void structureLines(GefKey key)
    {
        // Structure entries are stored under the code of the keyword they describe, so that code
        // is the instance number looked up below. Code 0, SCANFREQUENCY and the two structure keys
        // themselves never have entries written.
        const int32_t k = code(key);
        if (k == 0 || k == code(K::SCANFREQUENCY) || k == code(K::STRUCTURETEXT) ||
            k == code(K::STRUCTURETYPE))
            return;
        // A STRUCTURETYPE entry is written only after its STRUCTURETEXT entry.
        for (GefKey structure : {K::STRUCTURETEXT, K::STRUCTURETYPE}) {
            const GefInstance &in = record_.instance(structure, k);
            if (!in.given)
                return;
            out_ += tag(structure);
            // Field 1 follows a single space and fields 2 to 9 each follow ", ". Empty texts are
            // left out, so the texts "A", "" and "C" give "= A, C".
            if (*textOf(in, 1) != '\0')
                out_ += formatC(" %s", textOf(in, 1));
            for (int f = 2; f <= 9; ++f) {
                if (*textOf(in, f) != '\0')
                    out_ += formatC(", %s", textOf(in, f));
            }
            out_ += "\n";
        }
    }

    void keywordLines(GefKey key)
    {
        // Single keys are written without checking given, because text() only calls this after
        // anyGiven confirmed it.
        if (isSingle(key)) {
            line(key, 0, record_.instance(key));
            return;
        }
        // Numbered instances are written in number order, and numbers that were never given are
        // skipped without leaving a gap.
        for (int32_t n = 1; n <= record_.lastNumber(key); ++n) {
            const GefInstance &in = record_.instance(key, n);
            if (in.given)
                line(key, n, in);
        }
    }

    // "#CODE= code, release, versie, update[, isoref]"
    void codeLine(GefKey key, const GefInstance &in)
    {
        // Fields 2 to 4 are always printed as integers; field 5 appears only when its presence bit
        // is set.
        out_ += formatC("%s %s, %d, %d, %d", tag(key).c_str(), textOf(in, 1), in.intValue(2), in.intValue(3),
                        in.intValue(4));
        optionalText(in, 5);
        out_ += "\n";
    }

    // "#TEXT= n, tekst[, toelichting]"
    void textLine(GefKey key, int32_t n, const GefInstance &in)
    {
        out_ += formatC("%s %d, %s", tag(key).c_str(), n, textOf(in, 1));
        optionalText(in, 2);
        out_ += "\n";
    }

    // "#VAR= n, waarde, eenheid[, grootheid]"
    void varLine(GefKey key, int32_t n, const GefInstance &in)
    {
        out_ += formatC("%s %d, %s, %s", tag(key).c_str(), n, varValueText(in.floatValue(1)).c_str(),
                        textOf(in, 2));
        optionalText(in, 3);
        out_ += "\n";
    }

    // This is gated on the presence bit rather than on the text being non-empty, unlike the
    // structure fields above.
    void optionalText(const GefInstance &in, int field)
    {
        if (in.has(field))
            out_ += formatC(", %s", textOf(in, field));
    }

    // The fields of CHILD and PARENT from the value on, each only when the
    // ones before it are there.
    void referenceTail(const GefInstance &in)
    {
        // Fields 3 and 4 follow the value of field 2 unconditionally, and the integer in field 5
        // opens the last optional pair.
        if (!in.has(2))
            return;
        out_ += formatC(", %g, %s, %s", in.number(2), textOf(in, 3), textOf(in, 4));
        if (!in.has(5))
            return;
        out_ += formatC(", %d", in.intValue(5));
        optionalText(in, 6);
    }

    // XYID: x and y, then epsx and epsy when epsx is given; ZID: z, then
    // epsz when given. Each coordinate and its accuracy share the decimals.
    void coordinates(const GefInstance &in, int count)
    {
        // Field 1 is the id, the coordinates start at field 2, and their accuracies follow them.
        // XYID uses x=2, y=3, epsx=4, epsy=5; ZID uses z=2, epsz=3.
        const int first = 2, accuracy = first + count;
        int decimals[2] = {0, 0};
        for (int i = 0; i < count; ++i) {
            // A missing accuracy is passed as 0, which makes coordinateDecimals count the value's
            // own decimals instead. For x=123.456 with epsx=0.05, two decimals give "123.46".
            const double a = in.has(accuracy + i) ? in.number(accuracy + i) : 0.0;
            decimals[i] = coordinateDecimals(in.number(first + i), a);
        }
        for (int i = 0; i < count; ++i)
            out_ += formatC(", %.*f", decimals[i], in.number(first + i));
        // Only the presence of the first accuracy decides; once epsx is given, epsy is printed as
        // well.
        if (in.has(accuracy)) {
            for (int i = 0; i < count; ++i)
                out_ += formatC(", %.*f", decimals[i], in.number(accuracy + i));
        }
        out_ += "\n";
    }

    void line(GefKey key, int32_t n, const GefInstance &in)
    {
        const std::string t = tag(key);
        switch (key) {
        case K::GEFID:
            // Missing GEFID fields print as 1, 1, 0.
            out_ += formatC("%s %d, %d, %d\n", t.c_str(), in.has(1) ? in.intValue(1) : 1,
                            in.has(2) ? in.intValue(2) : 1, in.has(3) ? in.intValue(3) : 0);
            break;
        case K::FILEOWNER:
            // A missing owner is written as the fixed text "Unfortunately unknown" instead of an
            // empty value.
            out_ += in.has(1) ? formatC("%s %s\n", t.c_str(), textOf(in, 1))
                              : formatC("%s Unfortunately unknown\n", t.c_str());
            break;
        case K::FILEDATE: {
            const std::time_t now = std::time(nullptr);
            std::tm today{};
            // Each missing date field is filled on its own from the local date at writing time; a
            // year alone gets today's month and day.
            localtime_r(&now, &today);
            out_ += formatC("%s %d, %d, %d\n", t.c_str(), in.has(1) ? in.intValue(1) : today.tm_year + 1900,
                            in.has(2) ? in.intValue(2) : today.tm_mon + 1,
                            in.has(3) ? in.intValue(3) : today.tm_mday);
            break;
        }
        case K::PROJECTID:
            out_ += t + " ";
            if (!in.has(1)) {
                out_ += "Unfortunately unknown\n";
                break;
            }
            out_ += textOf(in, 1);
            // Field 3 is considered only when field 2 is there.
            if (in.has(2)) {
                out_ += formatC(", %s", textOf(in, 2));
                optionalText(in, 3);
            }
            out_ += "\n";
            break;
        case K::COLUMN:
        case K::COLUMNTEXT:
            out_ += formatC("%s %d\n", t.c_str(), in.intValue(1));
            break;
        case K::COLUMNINFO:
            out_ += formatC("%s %d, %s, %s", t.c_str(), n, textOf(in, 1), textOf(in, 2));
            if (in.has(3))
                out_ += formatC(", %d", in.intValue(3));
            out_ += "\n";
            break;
        case K::ANALYSISCODE:
        case K::FILINGCODE:
        case K::MEASUREMENTCODE:
        case K::SPECIMENCODE:
        case K::PROCEDURECODE:
        case K::REPORTCODE:
            codeLine(key, in);
            break;
        case K::ANALYSISTEXT:
        case K::FILINGTEXT:
        case K::MEASUREMENTTEXT:
        case K::SPECIMENTEXT:
        case K::REPORTTEXT:
            textLine(key, n, in);
            break;
        case K::ANALYSISVAR:
        case K::FILINGVAR:
        case K::MEASUREMENTVAR:
        case K::SPECIMENVAR:
        case K::REPORTVAR:
            varLine(key, n, in);
            break;
        case K::COMPANYID:
            out_ += formatC("%s %s, %s, %d\n", t.c_str(), textOf(in, 1), textOf(in, 2), in.intValue(3));
            break;
        case K::CHILD:
            out_ += formatC("%s %d, %s", t.c_str(), n, textOf(in, 1));
            referenceTail(in);
            out_ += "\n";
            break;
        case K::PARENT:
            out_ += formatC("%s %s", t.c_str(), textOf(in, 1));
            referenceTail(in);
            out_ += "\n";
            break;
        case K::COMMENT:
        case K::DATAFORMAT:
        case K::DATATYPE:
        case K::EQUIPMENT:
        case K::TESTID:
        case K::PROJECTNAME:
        case K::REPORTDATAFORMAT:
        case K::OS:
        case K::LANGUAGE:
            out_ += formatC("%s %s\n", t.c_str(), textOf(in, 1));
            break;
        case K::DATACONVERSION:
            // The fields from 6 on are nested: 7 appears only with 6, and 8 only with 7.
            out_ += formatC("%s %d, %d, %ld, %s, %s, %s", t.c_str(), n, in.intValue(1), long(in.intValue(2)),
                            textOf(in, 3), textOf(in, 4), textOf(in, 5));
            if (in.has(6)) {
                out_ += formatC(", %s", textOf(in, 6));
                if (in.has(7)) {
                    out_ += formatC(", %d", in.intValue(7));
                    optionalText(in, 8);
                }
            }
            out_ += "\n";
            break;
        case K::FIRSTSCAN:
            // A missing first scan is written as 1.
            out_ += formatC("%s %ld\n", t.c_str(), in.has(1) ? long(in.intValue(1)) : 1L);
            break;
        case K::COLUMNAMPLIFIER:
            out_ +=
                formatC("%s %d, %f, %f", t.c_str(), n, double(in.floatValue(1)), double(in.floatValue(2)));
            if (in.has(3)) {
                out_ += formatC(", %ld", long(in.intValue(3)));
                if (in.has(4)) {
                    out_ += formatC(", %ld", long(in.intValue(4)));
                    optionalText(in, 5);
                }
            }
            out_ += "\n";
            break;
        case K::COLUMNVOID:
            out_ += formatC("%s %d, %f\n", t.c_str(), n, in.number(1));
            break;
        case K::COLUMNMINMAX:
            minmaxLine(t, n, in);
            break;
        case K::COLUMNOFFSET:
            out_ += formatC("%s %d, %ld", t.c_str(), n, long(in.intValue(1)));
            // A missing offset value is written as the fixed text ", 0.0".
            out_ += in.has(2) ? formatC(", %g \n", in.number(2)) : std::string(", 0.0\n");
            break;
        case K::COLUMNSEPARATOR:
        case K::RECORDSEPARATOR:
            // The separator is written as its single stored character.
            out_ += t + " " + in.charValue(1) + "\n";
            break;
        case K::COLUMNPOWERSUPPLY:
            out_ += formatC("%s %d, %f, %f, %d", t.c_str(), n, double(in.floatValue(1)),
                            double(in.floatValue(2)), in.intValue(3));
            optionalText(in, 4);
            out_ += "\n";
            break;
        case K::LASTSCAN:
        case K::OBJECTID:
            out_ += formatC("%s %ld\n", t.c_str(), long(in.intValue(1)));
            break;
        case K::XYID:
            out_ += formatC("%s %d", t.c_str(), in.intValue(1));
            coordinates(in, 2);
            break;
        case K::ZID:
            out_ += formatC("%s %d", t.c_str(), in.intValue(1));
            coordinates(in, 1);
            break;
        case K::SCANTIME:
            out_ += formatC("%s %f, %ld\n", t.c_str(), double(in.floatValue(1)), long(in.intValue(2)));
            break;
        case K::STARTDATE:
            out_ += formatC("%s %d, %d, %d\n", t.c_str(), in.intValue(1), in.intValue(2), in.intValue(3));
            break;
        case K::STARTTIME:
            out_ += formatC("%s %d, %d, %f\n", t.c_str(), in.intValue(1), in.intValue(2),
                            double(in.floatValue(3)));
            break;
        case K::TIMECOLUMN:
            out_ += formatC("%s %d", t.c_str(), in.intValue(1));
            if (in.has(2)) {
                out_ += formatC(", %d", in.intValue(2));
                optionalText(in, 3);
            } else {
                // Without field 2, the factor 1 and the unit s are written, and field 3 is never
                // looked at.
                out_ += ", 1, s";
            }
            out_ += "\n";
            break;
        // Keys with no case here add nothing to the header.
        default:
            break;
        }
    }

    // With REPORTDATAFORMAT the minimum and maximum take the column's own
    // output format, as its data do.
    void minmaxLine(const std::string &t, int32_t n, const GefInstance &in)
    {
        // columnFormats is indexed directly by the column number n.
        const auto &format = record_.columnFormats[size_t(n)];
        if (record_.given(K::REPORTDATAFORMAT) && format) {
            out_ += formatC("%s %d, ", t.c_str(), n);
            out_ += formatC(format->c_str(), in.number(1));
            out_ += ", ";
            out_ += formatC(format->c_str(), in.number(2));
            out_ += "\n";
            return;
        }
        // Without a column format, both values use 11-wide scientific notation with four decimals,
        // so 12.5 becomes " 1.2500e+01".
        out_ += formatC("%s %d, %11.4e, %11.4e\n", t.c_str(), n, in.number(1), in.number(2));
    }

    const GefRecord &record_;
    std::string out_;
};

} // namespace

int coordinateDecimals(double v, double a)
{
    // Decimals n are shown for 0.99999 x 10^-n < a <= 0.99999 x 10^(1-n);
    // bound n - 1 is the upper and bound n the lower limit of n.
    constexpr double kBounds[] = {0.99999,     0.099999,     0.0099999,     0.00099999,
                                  0.000099999, 0.0000099999, 0.00000099999, 0.000000099999,
                                  9.9999e-9,   9.9999e-10,   9.9999e-11};
    constexpr int kMostDecimals = 10;
    // Negative accuracies and accuracies above 0.99999 get no decimals.
    if (a < 0 || a > kBounds[0])
        return 0;
    // Accuracies below 1e-10, 0 included, count as no accuracy. From 1e-10 up, the loop finds the
    // band: 0.05 fails n=1 (not above 0.099999) and returns 2.
    if (a >= 1e-10) {
        for (int n = 1; n <= kMostDecimals; ++n) {
            if (a > kBounds[n] && a <= kBounds[n - 1])
                return n;
        }
        return kMostDecimals;
    }
    // No accuracy: as many decimals as the value shows, six at most.
    const std::string text = formatC("%.6f", v);
    const size_t point = text.find('.');
    // Text without a point, such as "nan" or "inf", gets 0 decimals.
    if (point == std::string::npos)
        return 0;
    const size_t last = text.find_last_not_of('0');
    return last > point ? int(last - point) : 0;
}

std::string gefHeaderText(const GefRecord &record)
{
    return HeaderWriter(record).text();
}

} // namespace sonvel
