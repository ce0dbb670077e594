// Push buttons.
#include "button.h"

#include <QStyle>

#include "dialog_service.h"
#include "dispatch.h"
#include "form.h"
#include "glyphs.h"

namespace ui {

TButton::TButton(QWidget* owner, const QString& name) : TWidgetControl<QPushButton>(owner, name) {
    // Without this, the focus alone could make the button the one Enter presses; only SetDefault
    // decides that.
    setAutoDefault(false);
    // The caption starts as the name, which SetKind later treats as a caption the program has not
    // set.
    SetCaption(name);
    // Every press, including Click, passes through the virtual clicked, so TBitBtn can add its
    // closing behind the base behaviour.
    QObject::connect(this, &QAbstractButton::clicked, this, [this] { clicked(); });
}

void TButton::SetCaption(const QString& caption) {
    setText(caption);
    // Accelerators are looked up by the form; a Qt shortcut of its own would
    // be ambiguous with a second window of the same class.
    setShortcut(QKeySequence());
}

void TButton::SetDefault(bool isDefault) {
    default_ = isDefault;
    setDefault(isDefault);
}

void TButton::clicked() {
    // OnClick may destroy the button, for example by freeing its form. The QPointer then becomes
    // null, and nothing after it touches the button; a false return from dispatch also stops here.
    QPointer<TButton> self = this;
    if (!dispatch(OnClick) || !self)
        return;
    if (modalResult_ != mrNone) {
        // No result is given once the form reports modalDone, so the first result given during a
        // showing stays.
        if (TForm* form = ParentForm(); form && !form->modalDone())
            form->SetModalResult(modalResult_);
    }
}

TBitBtn::TBitBtn(QWidget* owner, const QString& name) : TButton(owner, name) {}

// bkCustom has no caption and yields an empty string; the & marks the accelerator letter, and OK,
// Cancel and Abort have none.
QString TBitBtn::kindCaption(TBitBtnKind kind) {
    switch (kind) {
        case bkOK:
            return QStringLiteral("OK");
        case bkCancel:
            return QStringLiteral("Cancel");
        case bkHelp:
            return QStringLiteral("&Help");
        case bkYes:
            return QStringLiteral("&Yes");
        case bkNo:
            return QStringLiteral("&No");
        case bkClose:
            return QStringLiteral("&Close");
        case bkAbort:
            return QStringLiteral("Abort");
        case bkRetry:
            return QStringLiteral("&Retry");
        case bkIgnore:
            return QStringLiteral("&Ignore");
        case bkAll:
            return QStringLiteral("&All");
        case bkCustom:
            break;
    }
    return QString();
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    // This runs before kind_ changes, so kindCaption(kind_) is the old kind's caption. A bkOK
    // button still captioned "OK" becomes "Cancel" when set to bkCancel, while a program-set
    // "Save" stays.
    if (Caption().isEmpty() || Caption() == Name() || Caption() == kindCaption(kind_))
        SetCaption(kindCaption(kind));
    kind_ = kind;
    struct Role {
        int result;
        bool isDefault;
        bool cancel;
        QStyle::StandardPixmap picture;
    };
    // SP_CustomBase stands for no picture. bkCustom keeps this role: no result, neither default
    // nor cancel, and the icon left as it was.
    Role role{mrNone, false, false, QStyle::SP_CustomBase};
    switch (kind) {
        case bkOK:
            role = {mrOk, true, false, QStyle::SP_DialogOkButton};
            break;
        case bkCancel:
            role = {mrCancel, false, true, QStyle::SP_DialogCancelButton};
            break;
        case bkYes:
            role = {mrYes, true, false, QStyle::SP_DialogYesButton};
            break;
        case bkNo:
            role = {mrNo, false, true, QStyle::SP_DialogNoButton};
            break;
        case bkAbort:
            role = {mrAbort, false, false, QStyle::SP_DialogAbortButton};
            break;
        case bkRetry:
            role = {mrRetry, false, false, QStyle::SP_DialogRetryButton};
            break;
        case bkIgnore:
            role = {mrIgnore, false, false, QStyle::SP_DialogIgnoreButton};
            break;
        case bkHelp:
            role = {mrNone, false, false, QStyle::SP_DialogHelpButton};
            break;
        case bkClose:
            role = {mrNone, false, false, QStyle::SP_DialogCloseButton};
            break;
        case bkAll:
            role = {mrNone, false, false, QStyle::SP_DialogYesToAllButton};
            break;
        case bkCustom:
            break;
    }
    // These are applied on every call, so switching from bkOK to bkHelp also removes the default
    // role and the mrOk result.
    SetModalResult(role.result);
    SetDefault(role.isDefault);
    SetCancel(role.cancel);
    if (role.picture != QStyle::SP_CustomBase)
        setIcon(stockIcon(role.picture));
}

void TBitBtn::SetGlyph(const QIcon& glyph) {
    setIcon(glyph);
}

void TBitBtn::SetGlyph(const QPixmap& strip, int numGlyphs) {
    setIcon(glyphIcon(strip, numGlyphs));
}

void TBitBtn::clicked() {
    QPointer<TBitBtn> self = this;
    // The base runs first so that OnClick and the modal result come before the closing; the
    // pointer check skips the closing if OnClick destroyed the button.
    TButton::clicked();
    if (!self || kind_ != bkClose)
        return;
    if (TForm* form = ParentForm())
        form->Close();
}

}  // namespace ui
