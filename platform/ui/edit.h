// TEdit: a one-line text edit. OnChange runs on every change of the text, by
// the user or by code. MaxLength limits what the user types (text set by code
// is kept whole). A data-aware edit derives from it.
#pragma once

#include <QLineEdit>
#include <functional>

#include "control.h"

namespace ui {

class TEdit : public TWidgetControl<QLineEdit> {
  public:
    TEdit(QWidget* owner, const QString& name);

    virtual QString Text() const { return text(); }
    virtual void SetText(const QString& text);
    // The most characters the user can type; 0 for no limit.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    // A character other than null shows in place of each typed character.
    QChar PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(QChar c);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }
    bool Modified() const { return isModified(); }
    void SetModified(bool modified) { setModified(modified); }
    // When on (the default), entering the edit by keyboard or code selects
    // its whole text.
    bool AutoSelect = true;

    void Clear() { SetText(QString()); }
    void SelectAll() { selectAll(); }
    int SelStart() const;
    void SetSelStart(int start);
    int SelLength() const { return int(selectedText().size()); }
    void SetSelLength(int length);

    std::function<void()> OnChange;

  protected:
    void doEnter(Qt::FocusReason reason) override;
    // Runs when the text changed; the default runs OnChange.
    virtual void changed();

  private:
    int maxLength_ = 0;
    QChar passwordChar_;
};

}  // namespace ui
