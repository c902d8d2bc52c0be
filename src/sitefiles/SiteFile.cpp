/*
 * Reads and writes the fixed-line site file. siteLines builds a table once from
 * catalogue::inputFields, giving for each input its file line, grid row and column, and how its
 * text is formed. buildSiteFileLines walks that table to turn the Current grid, the units choice
 * and the site properties into the file's lines, and withinReadLimit checks their total size
 * against what the reader accepts. parseSiteFile splits a file's bytes into lines and validates
 * the lengths and counts. appliedCellText and appliedProperties then turn those lines back into
 * cell and property texts.
 */
#include "SiteFile.h"

#include "catalogue/ComponentLists.h"
#include "platform/NumText.h"
#include "platform/TextGrid.h"

#include <cmath>
#include <cstdio>

namespace sitefiles {

namespace {

using F = LineForm;

// Inches lines are parsed, limited and converted the same way as Length lines.
bool isLength(LineForm form) { return form == F::Length || form == F::Inches; }

// One or two ASCII digits, as a count field holds them.
bool isCount(const QString& text)
{
    if (text.isEmpty() || text.size() > 2)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Line breaks become spaces, not nothing, so the words on either side stay apart.
QString withoutLineBreaks(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString trueFalse(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// The cell texts of an option line, "True" in the file for the set one.
const catalogue::OptionCells& cellsOf(const SiteLine& l) { return catalogue::inputField(l.control).cells; }

} // namespace

const std::array<SiteLine, catalogue::kInputFieldCount>& siteLines()
{
    // A function-local static is built on the first call and reused on every later one, so
    // references into the array stay valid.
    static const std::array<SiteLine, catalogue::kInputFieldCount> lines = [] {
        std::array<SiteLine, catalogue::kInputFieldCount> out{};
        for (size_t i = 0; i < out.size(); ++i) {
            const catalogue::InputField& f = catalogue::inputFields()[i];
            // The fields are in SiteLine's declaration order, with fileLimit becoming the limit
            // that parseSiteFile checks.
            out[i] = {f.line, f.row, f.col, f.form, f.control, f.fileLimit, f.factor};
        }
        return out;
    }();
    return lines;
}

// When no line has the form, the first entry is returned instead of an error.
const SiteLine& siteLineOf(LineForm form)
{
    for (const SiteLine& l : siteLines())
        if (l.form == form)
            return l;
    return siteLines().front();
}

// Six fixed lines hold section markers; any other line number gives an empty string.
QString sectionMarker(int line)
{
    switch (line) {
    case 0: return QStringLiteral("$DIA");
    case 8: return QStringLiteral("$PIA");
    case 26: return QStringLiteral("$PUA");
    case 32: return QStringLiteral("$SL");
    case 37: return QStringLiteral("$SS");
    case 41: return QStringLiteral("$SP");
    default: return {};
    }
}

// The shortest text is used as it is when it has no exponent. Otherwise the value is rewritten in
// full from seven significant digits. For example, 1.5e-5 gives "1.500000E-05", digits "15" and
// exponent -5, so the result is "0.000015"; 1.25e8 gives digits "125" and exponent 8, so the
// result is "125000000".
QString lengthText(float value)
{
    const QString shortest = platform::singleToText(value);
    if (!shortest.contains(QLatin1Char('E')))
        return shortest;
    // Seven significant digits written out in full.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6E", double(value));
    const QString e = QString::fromLatin1(buf);
    const bool negative = e.startsWith(QLatin1Char('-'));
    // The eight characters after any sign are the leading digit, the point and six decimals.
    const QString mantissa = e.mid(negative ? 1 : 0, 8); // d.dddddd
    const int exponent = e.mid(e.indexOf(QLatin1Char('E')) + 1).toInt();
    // Dropping the point leaves the seven significant digits; trailing zeros are then cut, keeping
    // at least one digit.
    QString digits = mantissa.left(1) + mantissa.mid(2);
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    QString text;
    // A negative exponent puts -exponent - 1 zeros after "0."; an exponent at or beyond the last
    // digit pads with zeros; otherwise the point goes after exponent + 1 digits.
    if (exponent < 0)
        text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    else if (exponent + 1 >= digits.size())
        text = digits + QString(exponent + 1 - digits.size(), QLatin1Char('0'));
    else
        text = digits.left(exponent + 1) + QLatin1Char('.') + digits.mid(exponent + 1);
    return negative ? QLatin1Char('-') + text : text;
}

// Lines that no section marker, site line or property fills stay empty strings. The first length
// that is not a number stops the build, gives nullopt and sets the reason.
std::optional<QStringList> buildSiteFileLines(const SiteFileSource& source, QString* why)
{
    const platform::TextGrid& grid = *source.current;
    std::array<QString, kSiteFileLines> out;
    for (int line : {0, 8, 26, 32, 37, 41})
        out[size_t(line)] = sectionMarker(line);
    for (const SiteLine& l : siteLines()) {
        // A Units line has no grid cell; its text comes from optUS.
        const QString cell = l.form == F::Units ? QString() : grid.TextMatrix(l.row, l.col);
        QString& text = out[size_t(l.line)];
        switch (l.form) {
        case F::Length:
        case F::Inches: {
            const std::optional<float> value = platform::parseSingle(cell);
            if (!value) {
                if (why)
                    *why = QStringLiteral("the length \"%1\" in row %2 of the Current grid is no number")
                               .arg(cell)
                               .arg(l.row);
                return std::nullopt;
            }
            float feet = *value;
            // A metric grid is converted by dividing by the line's factor and rounding half-even
            // to one decimal; for example, a cell of 10 with factor 2 is written as "5".
            if (source.gridMetric)
                feet = float(platform::roundHalfEven1(double(*value) / l.factor));
            text = lengthText(feet);
            break;
        }
        case F::Mode:
        case F::Frequency:
        // Only a cell equal to the option's set text writes "True"; any other text, including an
        // empty one, writes "False".
        case F::Fuel: text = trueFalse(cell == QLatin1String(cellsOf(l).set)); break;
        case F::Units: text = trueFalse(source.optUS); break;
        // The cell is matched against each list's name and the last match wins; with no match the
        // line stays empty.
        case F::List:
            for (int code = 0; code < kComponentListCount; ++code)
                if (cell == catalogue::componentListName(code))
                    text = catalogue::componentListLetter(code);
            break;
        // A line break in a cell would split its line and shift every later one.
        default: text = withoutLineBreaks(cell); break;
        }
    }
    // The properties fill kPropertyCount consecutive lines starting at kFirstPropertyLine.
    for (int p = 0; p < kPropertyCount; ++p)
        out[size_t(kFirstPropertyLine + p)] = withoutLineBreaks(source.properties[size_t(p)]);
    return QStringList(out.begin(), out.end());
}

// For example, the lines "ab" and "" count as 4 + 2 = 6 bytes. A total equal to the limit still
// passes.
bool withinReadLimit(const QStringList& lines, QString* why)
{
    // One Latin-1 byte a character, and CR LF after every line.
    qsizetype bytes = 0;
    for (const QString& line : lines)
        bytes += line.size() + 2;
    if (bytes <= kMaxSiteFileBytes)
        return true;
    if (why)
        *why = QStringLiteral("the file would be %1 bytes long, and a site file is read only up to %2 bytes "
                              "(a site property or a component name is too long)")
                   .arg(bytes)
                   .arg(kMaxSiteFileBytes);
    return false;
}

std::optional<SiteFileContent> parseSiteFile(QByteArrayView bytes, QString* why, int fewestNozzles)
{
    auto fail = [why](const QString& reason) {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    // Only the first kMaxSiteFileBytes are read; cut records whether the file was longer.
    const bool cut = bytes.size() > kMaxSiteFileBytes;
    const QByteArrayView head = bytes.first(std::min(bytes.size(), kMaxSiteFileBytes));
    SiteFileContent content;
    qsizetype at = 0;
    for (int line = 0; line < kSiteFileLines; ++line) {
        // A file with fewer than kSiteFileLines lines fails; the reported line numbers are
        // 1-based.
        if (at >= head.size())
            return fail(QStringLiteral("the file ends before line %1").arg(line + 1));
        qsizetype end = head.indexOf('\n', at);
        if (end < 0) {
            // The last line of the whole file needs no line end; a line cut
            // off by the size limit is not a whole line.
            if (cut)
                return fail(QStringLiteral("line %1 does not end within the first 64 KiB").arg(line + 1));
            end = head.size();
        }
        qsizetype length = end - at;
        // A CR is stripped only when an LF follows it. For example, "abc\r\n" gives "abc", while a
        // last line without an LF keeps a final CR.
        if (length > 0 && head[end - 1] == '\r' && end < head.size())
            --length;
        content.lines[size_t(line)] = QString::fromLatin1(head.sliced(at, length));
        // Moving past the LF means a last line without an LF leaves at beyond the data, so any
        // line still expected fails as the file ending early. Bytes after the last required line
        // are ignored.
        at = end + 1;
    }
    for (const SiteLine& l : siteLines()) {
        const QString& text = content.lines[size_t(l.line)];
        if (isLength(l.form)) {
            const std::optional<float> value = platform::parseSingle(text);
            // A length must parse, be finite and lie from 0 to the line's limit inclusive. It is
            // then kept as a number, indexed by its line.
            if (!value || !std::isfinite(*value) || *value < 0 || *value > l.limit)
                return fail(QStringLiteral("line %1 holds no length from 0 to %2").arg(l.line + 1).arg(l.limit));
            content.length[size_t(l.line)] = *value;
        } else if (l.form == F::Count) {
            // A nozzle count must also be at least fewestNozzles; for example, with fewestNozzles
            // 2, the text "1" fails.
            if (!isCount(text) || text.toInt() < fewestNozzles)
                return fail(QStringLiteral("line %1 holds no nozzle count").arg(l.line + 1));
        } else if (l.form == F::Fitting) {
            if (!isCount(text))
                return fail(QStringLiteral("line %1 holds no fitting count").arg(l.line + 1));
        }
    }
    return content;
}

bool usUnits(const SiteFileContent& content)
{
    // Only the exact text "True" means US units; any other text is taken as metric.
    return content.lines[size_t(siteLineOf(F::Units).line)] == QLatin1String("True");
}

// nullopt means the line gives no cell text to apply.
std::optional<QString> appliedCellText(const SiteFileContent& content, const SiteLine& l)
{
    const QString& text = content.lines[size_t(l.line)];
    switch (l.form) {
    case F::Length:
    case F::Inches: {
        float value = content.length[size_t(l.line)];
        // When the file's Units line is not "True", the value is multiplied by factor and rounded
        // half-even to one decimal, the reverse of the division in buildSiteFileLines; for
        // example, 5 with factor 2 gives "10".
        if (!usUnits(content))
            value = float(platform::roundHalfEven1(double(value) * l.factor));
        return lengthText(value);
    }
    case F::Mode:
    // Any text other than "True" picks the unset cell text.
    case F::Fuel: return cellsOf(l).text(text == QLatin1String("True"));
    case F::Frequency:
        // A frequency is applied only from exactly "True" or "False"; any other text is skipped.
        if (text == QLatin1String("True") || text == QLatin1String("False"))
            return cellsOf(l).text(text == QLatin1String("True"));
        return std::nullopt;
    case F::List:
        // The line holds a list letter, which is turned into its code and then into that list's
        // name.
        if (const std::optional<uint8_t> code = catalogue::componentListCode(text))
            return catalogue::componentListName(*code);
        return std::nullopt;
    case F::Units: return std::nullopt;
    default: return withoutLineBreaks(text);
    }
}

std::array<QString, kPropertyCount> appliedProperties(const SiteFileContent& content)
{
    std::array<QString, kPropertyCount> texts;
    for (int p = 0; p < kPropertyCount; ++p)
        texts[size_t(p)] = withoutLineBreaks(content.lines[size_t(kFirstPropertyLine + p)]);
    return texts;
}

} // namespace sitefiles
