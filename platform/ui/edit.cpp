// One-line edits.
#include "edit.h"

#include <QValidator>

#include "dispatch.h"

namespace ui {

namespace {

// Refuses an edit that makes the text longer than the limit, but lets a
// longer text set by code be shortened. Qt has already put the new text into
// the edit when it asks, so the edit's length before the change is kept here.
class MaxLengthValidator : public QValidator {
  public:
    MaxLengthValidator(QLineEdit* edit, int maxLength)
        : QValidator(edit), maxLength_(maxLength), length_(edit->text().size()) {
        QObject::connect(edit, &QLineEdit::textChanged, this,
                         [this](const QString& text) { length_ = text.size(); });
    }
    State validate(QString& input, int&) const override {
        if (input.size() > maxLength_ && input.size() > length_)
            return Invalid;
        return Acceptable;
    }

  private:
    int maxLength_;
    qsizetype length_;
};

}  // namespace

TEdit::TEdit(QWidget* owner, const QString& name) : TWidgetControl<QLineEdit>(owner, name) {
    QObject::connect(this, &QLineEdit::textChanged, this,
                     [this] { dispatch([this] { changed(); }); });
}

void TEdit::SetText(const QString& text) {
    setText(text);
}

void TEdit::SetMaxLength(int length) {
    length = std::max(0, length);
    if (length == maxLength_)
        return;
    maxLength_ = length;
    if (const QValidator* old = validator())
        delete old;
    if (maxLength_ > 0)
        setValidator(new MaxLengthValidator(this, maxLength_));
}

void TEdit::SetPasswordChar(QChar c) {
    passwordChar_ = c;
    setEchoMode(c.isNull() ? QLineEdit::Normal : QLineEdit::Password);
    setStyleSheet(
        c.isNull()
            ? QString()
            : QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(c.unicode()));
}

int TEdit::SelStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TEdit::SetSelStart(int start) {
    deselect();
    setCursorPosition(start);
}

void TEdit::SetSelLength(int length) {
    setSelection(SelStart(), length);
}

void TEdit::doEnter(Qt::FocusReason reason) {
    if (AutoSelect && reason != Qt::MouseFocusReason)
        selectAll();
    TControl::doEnter(reason);
}

void TEdit::changed() {
    if (OnChange)
        OnChange();
}

}  // namespace ui
