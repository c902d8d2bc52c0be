/*
 * Reads and writes catalogue records line by line, so that what the writer emits the reader takes
 * back unchanged. readRecords calls readRecord, which goes through readFields; readFields uses
 * nextLine to step over empty lines and the split and parse helpers to convert each line.
 * appendRecordLines writes the same lines through nameLine, flagLine and pointLine, and
 * unwritableReason checks beforehand that those lines would read back. Hoses differ from
 * components only by a length line, passed as a pointer that is null for components. load and
 * writeFile wrap the platform file calls, and writeFile refuses any file larger than load would
 * take.
 */
#include "RecordFormat.h"

#include "platform/NumText.h"

#include <array>
#include <cmath>

namespace catalogue::recordformat {

bool splitNameLine(QStringView line, QString& name, QString& listCode)
{
    const qsizetype hash = line.indexOf(u'#');
    // The first "#" must leave room for the leading character and the blank. With "$A #x", hash is
    // 3 and the name is mid(1, 1), "A". A line "$#x" gives hash 1 and is refused.
    if (hash < 2 || hash - 2 > kMaxNameLength)
        return false;
    // The first character (normally "$") and the one before the "#" (normally
    // a blank) are dropped whatever they are.
    name = line.mid(1, hash - 2).toString();
    // The list code is everything after the first "#", further "#" characters included.
    listCode = line.mid(hash + 1).toString();
    return true;
}

QString nameLine(const QString& name, const QString& listCode)
{
    return QLatin1Char('$') + name + QLatin1String(" #") + listCode;
}

QString flagLine(bool flag) { return flag ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#"); }

bool parseFlagLine(QStringView line, bool& flag)
{
    const auto value = platform::parseBoolean(line);
    if (!value)
        return false;
    flag = *value;
    return true;
}

bool splitPointLine(QStringView line, FlowForm form, float& flow, float& head)
{
    const qsizetype comma = line.indexOf(u',');
    if (comma < 0)
        return false;
    const auto h = platform::parseSingle(line.mid(comma + 1));
    if (!h)
        return false;
    // A leak-detector flow is read as a double and then made a 16-bit whole number. "2.5,1" gives
    // flow 2, "3.5,1" gives 4, and "40000,1" fails the whole record.
    if (form == FlowForm::WholeNumber16) {
        const auto d = platform::parseDouble(line.left(comma));
        const auto whole = d ? platform::toInt16(*d) : std::nullopt;
        if (!whole)
            return false;
        flow = float(*whole);
    } else {
        const auto f = platform::parseSingle(line.left(comma));
        if (!f)
            return false;
        flow = *f;
    }
    head = *h;
    return true;
}

QString pointLine(float flow, float head)
{
    // Written so that the reader takes back the very same values.
    return platform::singleToExactText(flow) + QLatin1Char(',') + platform::singleToExactText(head);
}

float wholeFlowAsRead(float flow)
{
    // Mirrors the whole-number reader on the text the writer would produce. A flow that does not
    // convert becomes 0 rather than failing.
    return float(platform::toInt16(platform::parseDouble(platform::singleToExactText(flow)).value_or(0)).value_or(0));
}

bool skipBlankLines(platform::LineStream& stream, QStringView& line)
{
    // The test comes before any read, so a line that is not empty is kept as it is and no line is
    // consumed.
    while (line.isEmpty()) {
        if (!stream.readLine(line))
            return false;
    }
    return true;
}

QString skipBlankLines(platform::LineStream& stream, const QString& line)
{
    // The result is copied out of the view, so it stays valid after the stream moves on.
    QStringView view = line;
    return skipBlankLines(stream, view) ? view.toString() : QString();
}

namespace {

// The next line that is not empty; false when the stream ends first. Lines
// are views into the stream: whatever a record keeps is copied.
bool nextLine(platform::LineStream& stream, QStringView& line)
{
    // Reading first means the current line is always left behind, even when it is not empty.
    return stream.readLine(line) && skipBlankLines(stream, line);
}

bool readFields(platform::LineStream& stream, typComponent& record, FlowForm form, float* hoseLength)
{
    QStringView line;
    if (!nextLine(stream, line) || !splitNameLine(line, record.strName, record.strListCode))
        return false;
    if (!nextLine(stream, line) || !parseFlagLine(line, record.blnGasOr50Hz))
        return false;
    if (!nextLine(stream, line))
        return false;
    // Any text is taken as the kind; it is not compared with "#Standard#" or "#Custom#".
    record.strKind = line.toString();
    if (hoseLength) {
        if (!nextLine(stream, line))
            return false;
        const auto length = platform::parseSingle(line);
        if (!length)
            return false;
        *hoseLength = *length;
    }
    // The begin marker stands here; it is dropped unexamined.
    if (!nextLine(stream, line) || !nextLine(stream, line))
        return false;

    // Points are gathered first so that each array is sized once, exactly.
    std::array<float, kMaxPoints> flows;
    std::array<float, kMaxPoints> heads;
    int n = 0;
    // The end marker is consumed here, so the next readRecord starts at the line after it.
    while (line != QStringView(kEndMarker)) {
        // The check comes before the write, so the fixed arrays never overflow: the
        // (kMaxPoints+1)th point line fails the record.
        if (n == kMaxPoints)
            return false;
        if (!splitPointLine(line, form, flows[n], heads[n]))
            return false;
        ++n;
        if (!nextLine(stream, line))
            return false;
    }
    // A begin marker followed directly by the end marker is no record.
    if (n == 0)
        return false;
    record.sngFlow.assign(flows.begin(), flows.begin() + n);
    record.sngLoss.assign(heads.begin(), heads.begin() + n);
    record.intPoints = int16_t(n);
    return true;
}

void appendLines(QStringList& lines, const typComponent& record, const float* hoseLength)
{
    lines.append(nameLine(record.strName, record.strListCode));
    lines.append(flagLine(record.blnGasOr50Hz));
    lines.append(record.strKind);
    if (hoseLength)
        lines.append(platform::singleToExactText(*hoseLength).trimmed());
    lines.append(kBeginMarker);
    // Only intPoints points are written, even when the vectors are longer. reasonFor refuses
    // vectors shorter than intPoints before this runs.
    for (int j = 0; j < record.intPoints; ++j)
        lines.append(pointLine(record.sngFlow[size_t(j)], record.sngLoss[size_t(j)]));
    lines.append(kEndMarker);
}

bool hasLineBreak(const QString& text) { return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')); }

QString reasonFor(const typComponent& record, FlowForm form, const float* hoseLength)
{
    // Checks run in order and the first that fails names the reason.
    if (record.intPoints < 1)
        return QStringLiteral("has no curve points");
    if (record.intPoints > kMaxPoints)
        return QStringLiteral("has more than 255 curve points");
    if (record.sngFlow.size() < size_t(record.intPoints) || record.sngLoss.size() < size_t(record.intPoints))
        return QStringLiteral("holds fewer curve points than its point count");
    // A leading "#" would write "$#...", whose first "#" sits at index 1, and splitNameLine
    // refuses that line.
    if (record.strName.startsWith(QLatin1Char('#')))
        return QStringLiteral("has a name beginning with \"#\"");
    if (record.strName.size() > kMaxNameLength)
        return QStringLiteral("has a name longer than %1 characters").arg(kMaxNameLength);
    if (hasLineBreak(record.strName) || hasLineBreak(record.strListCode) || hasLineBreak(record.strKind))
        return QStringLiteral("has a line break in its name, list code or kind");
    if (record.strKind.isEmpty())
        return QStringLiteral("has no kind");
    if (hoseLength && !std::isfinite(*hoseLength))
        return QStringLiteral("has a hose length that is not a number");
    for (int j = 0; j < record.intPoints; ++j) {
        const float flow = record.sngFlow[size_t(j)];
        if (!std::isfinite(flow) || !std::isfinite(record.sngLoss[size_t(j)]))
            return QStringLiteral("has a curve value that is not a number");
        // The reader rounds the written text, so test that text.
        if (form == FlowForm::WholeNumber16) {
            const auto written = platform::parseDouble(platform::singleToExactText(flow));
            // A flow of 32767.6 is written, read back and rounded to 32768, which lies outside 16
            // bits and is refused.
            if (!written || !platform::toInt16(*written))
                return QStringLiteral("has a flow outside -32768 to 32767");
        }
    }
    // An empty text means the record's lines read back as it stands.
    return {};
}

} // namespace

bool readRecord(platform::LineStream& stream, typComponent& record, FlowForm form)
{
    return readFields(stream, record, form, nullptr);
}

bool readRecord(platform::LineStream& stream, typHose& record, FlowForm form)
{
    return readFields(stream, record, form, &record.sngLength);
}

void appendRecordLines(QStringList& lines, const typComponent& record) { appendLines(lines, record, nullptr); }

void appendRecordLines(QStringList& lines, const typHose& record) { appendLines(lines, record, &record.sngLength); }

QString unwritableReason(const typComponent& record, FlowForm form) { return reasonFor(record, form, nullptr); }

QString unwritableReason(const typHose& record, FlowForm form) { return reasonFor(record, form, &record.sngLength); }

platform::LineStream linesOf(QByteArrayView bytes)
{
    // Latin-1 maps each byte to one character, so no byte sequence fails to decode.
    return platform::LineStream::overText(QString::fromLatin1(bytes), platform::LineStream::Breaks::AnyCrOrLf);
}

namespace {
template <typename Rec>
std::optional<std::vector<Rec>> parse(QByteArrayView bytes, FlowForm form, int maxRecords)
{
    platform::LineStream stream = linesOf(bytes);
    std::vector<Rec> records;
    // readRecords clears the vector first. On failure the records read so far are dropped by
    // returning nothing.
    if (!readRecords(stream, records, form, maxRecords))
        return std::nullopt;
    return records;
}
} // namespace

std::optional<std::vector<typComponent>> parseComponents(QByteArrayView bytes, FlowForm form, int maxRecords)
{
    return parse<typComponent>(bytes, form, maxRecords);
}

std::optional<std::vector<typHose>> parseHoses(QByteArrayView bytes, FlowForm form, int maxRecords)
{
    return parse<typHose>(bytes, form, maxRecords);
}

LoadStatus load(const QString& path, QByteArray& bytes)
{
    // Missing stays apart from the other failures so callers can tell an absent file from one that
    // cannot be read.
    switch (platform::readBytes(path, bytes)) {
    case platform::ReadStatus::Ok: return LoadStatus::Ok;
    case platform::ReadStatus::Missing: return LoadStatus::Missing;
    case platform::ReadStatus::CannotOpen:
    case platform::ReadStatus::TooLarge: break;
    }
    return LoadStatus::Unreadable;
}

bool writeFile(const QString& path, const QStringList& lines, QString* error, platform::Replacement* replaced)
{
    // Reset first so that a caller never reads a stale value after an early return on size.
    if (replaced)
        *replaced = {};
    qint64 bytes = 0;
    for (const QString& line : lines)
        bytes += line.size() + 2; // CR LF
    // Keeps the writer from producing a file that load would then refuse as unreadable.
    if (bytes > kMaxFileBytes) {
        if (error)
            *error = QStringLiteral("the file would be larger than a catalogue file may be");
        return false;
    }
    return platform::writeLines(path, lines, error, replaced);
}

} // namespace catalogue::recordformat
