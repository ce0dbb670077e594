// TMaskEdit: an edit that takes its text through an edit mask such as
// "!99/99/00;1;_" (a date of two-digit day, month and year). Mask characters:
// 0 a required digit, 9 an optional digit, # an optional digit or sign, L/l a
// required/optional letter, A/a a required/optional letter or digit, C/c a
// required/optional character, / the system's date separator, : the time
// separator, \ takes the next character as it is, ! < > are accepted and
// ignored; anything else is a literal. After the first ';' a 0 drops the
// literals from Text, after the second ';' comes the blank character shown in
// unfilled places. Text reads unfilled places as blanks. Leaving the edit after
// a change that leaves a required place unfilled is refused with an
// invalid-input message and a beep, and the focus stays; Escape drops the
// change.
#pragma once

#include "edit.h"

namespace ui {

class TMaskEdit : public TEdit {
  public:
    TMaskEdit(QWidget* owner, const QString& name);

    QString EditMask() const { return editMask_; }
    void SetEditMask(const QString& mask);
    bool IsMasked() const { return !editMask_.isEmpty(); }

    QString Text() const override;
    void SetText(const QString& text) override;
    // Fails with db::Exception (the invalid-input message) when a required
    // place is unfilled.
    void ValidateEdit();

    // The message shown when a masked text is incomplete.
    static QString invalidInputMessage();

  protected:
    void doEnter(Qt::FocusReason reason) override;
    void doExit() override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QString editMask_;
    QString literals_;  // per place: the literal, or a null QChar for input
    bool saveLiterals_ = true;
    QChar blank_ = QLatin1Char('_');
    QString enteredText_;  // the text when the edit was entered (Escape)
};

}  // namespace ui
