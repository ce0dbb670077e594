/*
 * Converts a page set to and from a line-by-line text form, and saves or loads that text as a page
 * file. Writing goes from pageSetToText or savePageFile through pageText to itemLine, which
 * formats numbers with mm and point, and quotes words with quoted and family. Reading splits the
 * text on '\n'. parseLines then takes each line through words and parseItem, and any helper that
 * cannot read a line throws BadLine. The public functions catch BadLine and turn it into an
 * EReportError that names the line. The paper line must come first, page lines must be numbered 1,
 * 2, 3… in order, and every item line needs a page before it.
 */
#include "page_text.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <cmath>
#include <optional>

#include "report_error.h"

namespace report {

namespace {

// A page file must start with this exact line, and loadPageFile refuses any file whose first line
// differs. Parsing then starts at the second line.
const QString kFileHeader = QStringLiteral("report-pages 1");

// Millimetres with at most two decimals and no trailing zeros.
QString mm(double value) {
    // The value is rounded to hundredths, so finer detail does not survive a save and load.
    // Example: 12.704 becomes "12.70", then "12.7"; 36 becomes "36.00", then "36.", then "36".
    QString s = QString::number(value, 'f', 2);
    // 'f' with precision 2 always writes a decimal point, so this loop stops there and never eats
    // zeros before the point: "10.00" becomes "10", not "1".
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A small negative value such as -0.001 rounds to "-0.00", which the steps above cut to "-0".
    // Writing it as "0" keeps zero written one way.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// Wraps the text in double quotes and escapes only '"', '\' and newline. words() undoes exactly
// these escapes, so any text, even an empty one, comes back as one word.
QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
        } else {
            out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString family(const QString& name) {
    // An empty name would give no word at all, and a blank or '"' would split the name or start a
    // quote. Any of these would change the word count that parseItem relies on, so such names are
    // quoted.
    bool plain = !name.isEmpty();
    for (QChar c : name) {
        if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('#'))
            plain = false;
    }
    return plain ? name : quoted(name);
}

// Written as "x,y", which parsePoint splits on the comma.
QString point(QPointF p) {
    return mm(p.x()) + QLatin1Char(',') + mm(p.y());
}

QString itemLine(const PageItem& item) {
    // Format: "rect x,y wxh colour". Colours are written by QColor::name() in #rrggbb form, the
    // only form parseColor accepts.
    if (const auto* r = std::get_if<RectItem>(&item)) {
        return QStringLiteral("rect %1 %2x%3 %4")
            .arg(point(r->rect.topLeft()), mm(r->rect.width()), mm(r->rect.height()),
                 r->fill.name());
    }
    if (const auto* l = std::get_if<LineItem>(&item)) {
        return QStringLiteral("line %1 %2 %3 %4")
            .arg(point(l->from), point(l->to), l->color.name(), mm(l->width));
    }
    // Any item that is neither a rect nor a line is written as a text.
    const auto& t = std::get<TextItem>(item);
    QString line =
        QStringLiteral("text %1 %2 %3 ").arg(point(t.pos), family(t.font.family), mm(t.font.size));
    // The text line has five words with neither colour, six with the text colour only, or seven
    // with both colours. When the background is not white, the text colour is written even if it
    // is black, so the word count alone tells the reader which colours are present. The reader
    // leaves any colour not written at TextItem's default.
    if (t.background != QColor(Qt::white)) {
        line += t.color.name() + QLatin1Char(' ') + t.background.name() + QLatin1Char(' ');
    } else if (t.color != QColor(Qt::black)) {
        line += t.color.name() + QLatin1Char(' ');
    }
    return line + quoted(t.text);
}

// The text form of one page: its number, then its items.
QString pageText(const PageSet& pages, int page) {
    // Page numbers are written 1-based. parseLines requires them to follow on from 1.
    QString out = QStringLiteral("page %1\n").arg(page + 1);
    for (const PageItem& item : pages.items(page))
        out += itemLine(item) + QLatin1Char('\n');
    return out;
}

// Splits a line into blank-separated words; a quoted word may hold blanks and
// the escapes \" \\ \n. Returns nothing for an unterminated quote.
std::optional<QStringList> words(const QString& line) {
    QStringList out;
    int i = 0;
    while (i < line.size()) {
        if (line[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        QString word;
        if (line[i] == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                QChar c = line[i++];
                if (c == QLatin1Char('"')) {
                    closed = true;
                    break;
                }
                // A backslash that ends the line is kept as it is. The loop then ends with the
                // quote still open, so the line is rejected.
                if (c == QLatin1Char('\\') && i < line.size()) {
                    QChar e = line[i++];
                    word += e == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : e;
                } else {
                    word += c;
                }
            }
            if (!closed)
                return std::nullopt;
        } else {
            while (i < line.size() && line[i] != QLatin1Char(' '))
                word += line[i++];
        }
        out << word;
    }
    return out;
}

// BadLine carries no data. The line number travels through parseLines' badLine pointer instead.
struct BadLine {};

double number(const QString& s) {
    bool ok = false;
    double v = s.toDouble(&ok);
    // Text that is not a number, and infinite or NaN values, are refused, so no such value gets
    // into the page set.
    if (!ok || !std::isfinite(v))
        throw BadLine{};
    return v;
}

QPointF parsePoint(const QString& s) {
    QStringList parts = s.split(QLatin1Char(','));
    if (parts.size() != 2)
        throw BadLine{};
    return {number(parts[0]), number(parts[1])};
}

QSizeF parseSize(const QString& s) {
    // Parses sizes written as "wxh", such as "184.7x10.6". Exactly one 'x' is allowed.
    QStringList parts = s.split(QLatin1Char('x'));
    if (parts.size() != 2)
        throw BadLine{};
    return {number(parts[0]), number(parts[1])};
}

QColor parseColor(const QString& s) {
    QColor c(s);
    // QColor also understands colour names, but only '#' forms pass here, so the format stays the
    // one that itemLine writes.
    if (!s.startsWith(QLatin1Char('#')) || !c.isValid())
        throw BadLine{};
    return c;
}

// The caller guarantees w is not empty. Both the first word and the word count must match, so a
// line with words left over, or words missing, is refused.
PageItem parseItem(const QStringList& w) {
    if (w[0] == QLatin1String("rect") && w.size() == 4) {
        return RectItem{QRectF(parsePoint(w[1]), parseSize(w[2])), parseColor(w[3])};
    }
    if (w[0] == QLatin1String("line") && w.size() == 5) {
        return LineItem{parsePoint(w[1]), parsePoint(w[2]), parseColor(w[3]), number(w[4])};
    }
    if (w[0] == QLatin1String("text") && w.size() >= 5 && w.size() <= 7) {
        TextItem t;
        t.pos = parsePoint(w[1]);
        t.font = PageFont{w[2], number(w[3])};
        if (w.size() >= 6)
            t.color = parseColor(w[4]);
        if (w.size() == 7)
            t.background = parseColor(w[5]);
        // The text is always the last word, because the colours before it are optional.
        t.text = w.last();
        return t;
    }
    throw BadLine{};
}

// Reads the text form starting at line index first; throws BadLine with the
// 1-based number of the bad line stored in *badLine.
PageSet parseLines(const QStringList& lines, int first, int* badLine) {
    PageSet set;
    bool paperSeen = false;
    for (int n = first; n < lines.size(); ++n) {
        *badLine = n + 1;
        const QString& line = lines[n];
        // Empty lines are skipped anywhere. This includes the empty last entry that split produces
        // after a final '\n'.
        if (line.isEmpty())
            continue;
        std::optional<QStringList> w = words(line);
        // A line of spaces alone gives no words and is refused, unlike an empty line.
        if (!w || w->isEmpty())
            throw BadLine{};
        if (!paperSeen) {  // the paper comes first
            if ((*w)[0] != QLatin1String("paper") || w->size() != 2)
                throw BadLine{};
            set.paper = parseSize((*w)[1]);
            paperSeen = true;
        } else if ((*w)[0] == QLatin1String("page")) {
            // The number is compared as text, so after one page only "page 2" is accepted; "page
            // 02" and "page 3" are refused.
            if (w->size() != 2 || (*w)[1] != QString::number(set.pageCount() + 1)) {
                throw BadLine{};
            }
            set.addPage();
        } else {
            // An item line is refused while the set is empty, as it is before any page line.
            if (set.empty())
                throw BadLine{};
            const PageItem item = parseItem(*w);
            if (const auto* r = std::get_if<RectItem>(&item)) {
                set.addRect(*r);
            } else if (const auto* l = std::get_if<LineItem>(&item)) {
                set.addLine(*l);
            } else {
                set.addText(std::get<TextItem>(item));
            }
        }
    }
    if (!paperSeen) {
        *badLine = int(lines.size());
        throw BadLine{};
    }
    return set;
}

}  // namespace

QString pageSetToText(const PageSet& pages) {
    // The same form as a page file, but without the header line.
    QString out =
        QStringLiteral("paper %1x%2\n").arg(mm(pages.paper.width()), mm(pages.paper.height()));
    for (int page = 0; page < pages.pageCount(); ++page)
        out += pageText(pages, page);
    return out;
}

PageSet pageSetFromText(const QString& text) {
    QStringList lines = text.split(QLatin1Char('\n'));
    int bad = 0;
    try {
        // split always returns at least one line, so bad is at least 1 when BadLine is caught, and
        // the line can be looked up.
        return parseLines(lines, 0, &bad);
    } catch (const BadLine&) {
        throw EReportError(QStringLiteral("Line %1 of the page text is not valid: %2")
                               .arg(bad)
                               .arg(bad - 1 < lines.size() ? lines[bad - 1] : QString()));
    }
}

bool savePageFile(const PageSet& pages, const QString& path,
                  const std::function<bool(int)>& keepGoing) {
    // Written a page at a time; the file takes its name only when complete.
    QSaveFile file(path);
    // A short write counts as a failure.
    auto write = [&](const QString& text) {
        const QByteArray data = text.toUtf8();
        return file.write(data) == data.size();
    };
    bool ok = file.open(QIODevice::WriteOnly) &&
              write(kFileHeader + QStringLiteral("\npaper %1x%2\n")
                                      .arg(mm(pages.paper.width()), mm(pages.paper.height())));
    // keepGoing gets the number of pages written so far, starting at 0. It is not asked again
    // after the last page.
    for (int page = 0; ok && page < pages.pageCount(); ++page) {
        if (keepGoing && !keepGoing(page)) {
            // The partly written temporary file is dropped, so any file already at path stays as
            // it was. A stop of this kind is not an error and throws nothing.
            file.cancelWriting();
            return false;
        }
        ok = write(pageText(pages, page));
    }
    // Any failure to open, write or commit throws the same message. Only commit puts the file
    // under its name.
    if (!ok || !file.commit())
        throw EReportError(QStringLiteral("Cannot write file '%1'").arg(path));
    return true;
}

PageSet loadPageFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EReportError(QStringLiteral("Cannot open file '%1'").arg(path));
    }
    // Line ends are split on '\n' only.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    int bad = 1;
    try {
        if (lines.isEmpty() || lines[0] != kFileHeader)
            throw BadLine{};
        return parseLines(lines, 1, &bad);
    } catch (const BadLine&) {
        throw EReportError(
            QStringLiteral("'%1' is not a report page file (line %2)").arg(path).arg(bad));
    }
}

}  // namespace report
