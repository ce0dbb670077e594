// Data navigators.
#include "db_navigator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>

#include "db/dataset.h"
#include "dialog_service.h"
#include "dispatch.h"
#include "glyphs.h"
#include "message_dlg.h"

namespace ui {

namespace {

// The icon and hint of a button; kLooks is indexed by TNavigateBtn, so its order must follow the
// enum.
struct ButtonLook {
    QStyle::StandardPixmap picture;
    const char* hint;
};

const ButtonLook kLooks[] = {
    {QStyle::SP_MediaSkipBackward, "First record"},
    {QStyle::SP_MediaSeekBackward, "Prior record"},
    {QStyle::SP_MediaSeekForward, "Next record"},
    {QStyle::SP_MediaSkipForward, "Last record"},
    {QStyle::SP_FileDialogNewFolder, "Insert record"},
    {QStyle::SP_TrashIcon, "Delete record"},
    {QStyle::SP_FileDialogDetailedView, "Edit record"},
    {QStyle::SP_DialogApplyButton, "Post edit"},
    {QStyle::SP_DialogCancelButton, "Cancel edit"},
    {QStyle::SP_BrowserReload, "Refresh data"},
};

}  // namespace

TDBNavigator::TDBNavigator(QWidget* owner, const QString& name)
    : TWidgetControl<QWidget>(owner, name) {
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Buttons are made and laid out in enum order; each is stored at its enum value, which
    // updateButtons and BtnClick index by.
    for (int i = nbFirst; i <= nbRefresh; ++i) {
        auto which = TNavigateBtn(i);
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(kLooks[i].hint));
        b->setIcon(stockIcon(kLooks[i].picture));
        b->setToolTip(QString::fromLatin1(kLooks[i].hint));
        // The buttons take no focus either, so Tab passes over the whole navigator.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        QObject::connect(b, &QToolButton::clicked, this, [this, which] { BtnClick(which); });
        layout->addWidget(b);
        buttons_[size_t(i)] = b;
    }
    // Without a data set every entry of updateButtons' table is false, so all buttons start
    // disabled.
    updateButtons();
}

void TDBNavigator::SetVisibleButtons(TButtonSet buttons) {
    // Hiding does not disable: BtnClick still acts on a hidden button while it is enabled.
    visible_ = buttons;
    for (int i = nbFirst; i <= nbRefresh; ++i)
        buttons_[size_t(i)]->setVisible(buttons.contains(TNavigateBtn(i)));
}

void TDBNavigator::SetFlat(bool flat) {
    flat_ = flat;
    // Auto-raise gives the flat look: a button shows its frame only under the mouse.
    for (QToolButton* b : buttons_)
        b->setAutoRaise(flat);
}

void TDBNavigator::updateButtons() {
    db::TDataSet* ds = link_.dataSet();
    bool active = ds && ds->Active();
    bool editing = active && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
    bool canModify = active && ds->CanModify();
    bool empty = !active || ds->IsEmpty();
    bool atStart = !active || ds->Bof();
    // An inactive data set counts as empty and at both ends.
    bool atEnd = !active || ds->Eof();
    // One entry per button in enum order: Edit needs a modifiable, non-empty data set not already
    // editing, while Insert is allowed during an edit.
    const bool enabled[] = {
        active && !atStart,
        active && !atStart,
        active && !atEnd,
        active && !atEnd,
        canModify,
        canModify && !empty,
        canModify && !editing && !empty,
        editing,
        editing,
        active,
    };
    for (int i = nbFirst; i <= nbRefresh; ++i)
        buttons_[size_t(i)]->setEnabled(enabled[i]);
}

bool TDBNavigator::event(QEvent* event) {
    // The state is read again, then the event is handled as usual.
    if (event->type() == QEvent::WindowActivate)
        updateButtons();
    return TWidgetControl<QWidget>::event(event);
}

void TDBNavigator::BtnClick(TNavigateBtn button) {
    // A disabled button does nothing, also when BtnClick is called from code.
    if (!buttons_[button]->isEnabled())
        return;
    // The action runs through dispatch, and the buttons are updated after it whether or not it
    // succeeded.
    dispatch([this, button] { act(button); });
    // A move that stops at either end tells nothing but changes Bof or Eof.
    updateButtons();
}

void TDBNavigator::act(TNavigateBtn button) {
    db::TDataSet* ds = link_.dataSet();
    if (!ds)
        return;
    switch (button) {
        case nbFirst:
            ds->First();
            break;
        case nbPrior:
            ds->Prior();
            break;
        case nbNext:
            ds->Next();
            break;
        case nbLast:
            ds->Last();
            break;
        case nbInsert:
            ds->Insert();
            break;
        case nbDelete:
            // With ConfirmDelete off the record is deleted at once; otherwise any answer but
            // mrCancel deletes it.
            if (!ConfirmDelete || MessageDlg(QStringLiteral("Delete record?"), mtConfirmation,
                                             {mbOK, mbCancel}) != mrCancel)
                ds->Delete();
            break;
        case nbEdit:
            ds->Edit();
            break;
        case nbPost:
            ds->Post();
            break;
        case nbCancel:
            ds->Cancel();
            break;
        case nbRefresh:
            ds->Refresh();
            break;
    }
}

}  // namespace ui
