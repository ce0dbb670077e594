// TButton, a push button, and TBitBtn, a push button with a picture and a
// kind. A button's Click runs OnClick; a button with a ModalResult then gives
// that result to its form when the form is shown modally. The form's default
// button (Default, or a TBitBtn of kind bkOK) is pressed by Enter while it is
// enabled; a bkClose button closes its form (which ends a modal showing).
// The & in a caption marks the Alt accelerator letter.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <functional>

#include "control.h"

namespace ui {

class TButton : public TWidgetControl<QPushButton> {
  public:
    TButton(QWidget* owner, const QString& name);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool Default() const { return default_; }
    void SetDefault(bool isDefault);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }

    // What a press of the button does; nothing while it is disabled.
    void Click() { click(); }

    std::function<void()> OnClick;

    QChar accelerator() const override { return acceleratorOf(text()); }
    void accelerate() override { Click(); }

  protected:
    // Runs on every press; the default runs OnClick and passes ModalResult.
    virtual void clicked();

  private:
    bool default_ = false;
    bool cancel_ = false;
    int modalResult_ = 0;
};

enum TBitBtnKind {
    bkCustom,
    bkOK,
    bkCancel,
    bkHelp,
    bkYes,
    bkNo,
    bkClose,
    bkAbort,
    bkRetry,
    bkIgnore,
    bkAll
};

class TBitBtn : public TButton {
  public:
    TBitBtn(QWidget* owner, const QString& name);

    TBitBtnKind Kind() const { return kind_; }
    // Gives the button the kind's caption (unless the program set another),
    // picture, modal result and default or cancel role.
    void SetKind(TBitBtnKind kind);
    // The picture; a strip of NumGlyphs equal parts holds the pictures for
    // the states up, disabled (and further ones that are not used).
    QIcon Glyph() const { return icon(); }
    void SetGlyph(const QIcon& glyph);
    void SetGlyph(const QPixmap& strip, int numGlyphs = 1);

    // The kind's standard caption ("&Close" for bkClose).
    static QString kindCaption(TBitBtnKind kind);

  protected:
    void clicked() override;

  private:
    TBitBtnKind kind_ = bkCustom;
};

}  // namespace ui
