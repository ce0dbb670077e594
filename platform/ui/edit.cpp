// One-line edits.
#include "edit.h"

#include <QValidator>

#include "dispatch.h"

namespace ui {

namespace {

// Refuses typing beyond the edit's limit, but lets a longer text set by code
// be shortened.
class MaxLengthValidator : public QValidator {
  public:
    MaxLengthValidator(QLineEdit* edit, int maxLength)
        : QValidator(edit), edit_(edit), maxLength_(maxLength) {}
    State validate(QString& input, int&) const override {
        if (input.size() > maxLength_ && input.size() > edit_->text().size())
            return Invalid;
        return Acceptable;
    }

  private:
    QLineEdit* edit_;
    int maxLength_;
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
    maxLength_ = std::max(0, length);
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
