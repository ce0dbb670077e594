// Masked edits.
#include "mask_edit.h"

#include <QApplication>
#include <QKeyEvent>

#include "db/errors.h"
#include "db/format_settings.h"

namespace ui {

namespace {

// Characters that Qt reads as mask characters and that must be escaped to
// stand for themselves.
bool isQtMaskCharacter(QChar c) {
    // Besides the mask letters, the list holds '\\' and ';', the character Qt reads as the start
    // of the blank part.
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\;");
    return special.contains(c);
}

}  // namespace

TMaskEdit::TMaskEdit(QWidget* owner, const QString& name) : TEdit(owner, name) {}

QString TMaskEdit::invalidInputMessage() {
    return QStringLiteral("Invalid input value. Use the Escape key to abandon the changes");
}

// Splits the mask at ';' into the pattern, the literal flag and the blank, then turns the pattern
// into a Qt input mask. For "!99/99/00;1;_" the '!' makes no place, each 9 becomes Qt's optional
// digit 0, each 0 Qt's required digit 9, and each / the date separator, so with separator '/' the
// Qt mask is "00/00/99;_".
void TMaskEdit::SetEditMask(const QString& mask) {
    editMask_ = mask;
    QStringList parts = mask.split(QLatin1Char(';'));
    QString pattern = parts.value(0);
    // Literals are kept in Text unless the second part is exactly "0"; a mask without that part
    // keeps them.
    saveLiterals_ = parts.size() < 2 || parts[1] != QLatin1String("0");
    // Only the first character of the third part counts; with none, '_' is used.
    blank_ = parts.size() >= 3 && !parts[2].isEmpty() ? parts[2].at(0) : QChar(QLatin1Char('_'));
    if (pattern.isEmpty()) {
        literals_.clear();
        setInputMask(QString());
        return;
    }

    QString qtMask;
    // An escape adds a backslash to qtMask but nothing to literals_, so literals_[i] lines up with
    // place i of the edit's displayed text.
    literals_.clear();
    auto literal = [&](QChar c) {
        if (isQtMaskCharacter(c))
            qtMask += QLatin1Char('\\');
        qtMask += c;
        literals_ += c;
    };
    auto input = [&](QChar qt) {
        qtMask += qt;
        literals_ += QChar();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar c = pattern[i];
        switch (c.unicode()) {
            case '0':
                input(QLatin1Char('9'));
                break;
            case '9':
                input(QLatin1Char('0'));
                break;
            case '#':
                input(QLatin1Char('#'));
                break;
            case 'L':
                input(QLatin1Char('A'));
                break;
            case 'l':
                input(QLatin1Char('a'));
                break;
            case 'A':
                input(QLatin1Char('N'));
                break;
            case 'a':
                input(QLatin1Char('n'));
                break;
            case 'C':
                input(QLatin1Char('X'));
                break;
            case 'c':
                input(QLatin1Char('x'));
                break;
            case '/':
                literal(db::formatSettings().DateSeparator);
                break;
            case ':':
                literal(QLatin1Char(':'));
                break;
            // These make no place in the Qt mask and no case conversion.
            case '!':
            case '<':
            case '>':
                break;
            case '\\':
                // A backslash at the very end of the pattern is dropped.
                if (i + 1 < pattern.size())
                    literal(pattern[++i]);
                break;
            default:
                literal(c);
                break;
        }
    }
    // The part after ';' tells Qt which character to show in unfilled places.
    setInputMask(qtMask + QLatin1Char(';') + blank_);
}

QString TMaskEdit::Text() const {
    if (!IsMasked())
        return TEdit::Text();
    // Literals come from literals_, not from the display, and are left out when saveLiterals_ is
    // false. An input place that shows the blank reads as a space, so with blank '_' the display
    // "12/0_/__" reads "12/0 /  ".
    QString shown = displayText();
    QString result;
    for (qsizetype i = 0; i < shown.size() && i < literals_.size(); ++i) {
        if (!literals_[i].isNull()) {
            if (saveLiterals_)
                result += literals_[i];
            continue;
        }
        result += shown[i] == blank_ ? QChar(QLatin1Char(' ')) : shown[i];
    }
    return result;
}

void TMaskEdit::SetText(const QString& text) {
    if (!IsMasked()) {
        TEdit::SetText(text);
        return;
    }
    // Place the characters position by position; a blank is an unfilled
    // place, and a text without literals fills the input places only.
    QString placed;
    // from indexes text and steps over a literal's place only when saved literals are expected in
    // the text, so with mask "00:00;0" the text "1230" is placed as "12:30".
    qsizetype from = 0;
    for (qsizetype i = 0; i < literals_.size(); ++i) {
        if (!literals_[i].isNull()) {
            placed += literals_[i];
            if (saveLiterals_)
                ++from;
            continue;
        }
        // Past the end of text, and at any space, the place is left blank.
        QChar c = from < text.size() ? text[from] : QChar(QLatin1Char(' '));
        ++from;
        placed += c == QLatin1Char(' ') ? blank_ : c;
    }
    setText(placed);
}

void TMaskEdit::ValidateEdit() {
    if (IsMasked() && !hasAcceptableInput()) {
        QApplication::beep();
        throw db::Exception(invalidInputMessage());
    }
}

void TMaskEdit::doEnter(Qt::FocusReason reason) {
    enteredText_ = Text();
    TEdit::doEnter(reason);
}

void TMaskEdit::doExit() {
    // Only a changed text is checked. When ValidateEdit throws, the remaining steps are skipped,
    // so the edit stays modified and enteredText_ keeps the text it had on entering.
    if (isModified())
        ValidateEdit();
    setModified(false);
    enteredText_ = Text();
    TEdit::doExit();
}

void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    // Escape restores the text from entering only after a change; otherwise the key goes on to
    // TEdit.
    if (event->key() == Qt::Key_Escape && IsMasked() && isModified()) {
        SetText(enteredText_);
        setModified(false);
        selectAll();
        event->accept();
        return;
    }
    TEdit::keyPressEvent(event);
}

}  // namespace ui
