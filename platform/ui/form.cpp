// Forms: creation, showing, closing, modal showing, MDI and key lookup.
#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMenuBar>
#include <QMetaObject>
#include <QScreen>
#include <QScrollBar>

#include "action_list.h"
#include "application.h"
#include "button.h"
#include "db/dataset.h"
#include "db/errors.h"
#include "dialog_service.h"
#include "dispatch.h"
#include "form_router.h"
#include "menu.h"
#include "status_bar.h"

namespace ui {

int TControlScrollBar::Position() const {
    QScrollArea* area = form_->scroll_;
    if (!area || !form_->isVisible())
        return std::max(0, pending_);
    QScrollBar* bar =
        orientation_ == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar();
    return bar->value();
}

void TControlScrollBar::SetPosition(int position) {
    pending_ = position;
    if (form_->isVisible())
        form_->applyScrollPositions();
}

TForm::TForm(QWidget* owner, const QString& name)
    : QWidget(owner ? owner->window() : nullptr, Qt::Window),
      font_(this),
      vertScrollBar_(this, Qt::Vertical),
      horzScrollBar_(this, Qt::Horizontal) {
    setObjectName(name);
    setWindowTitle(name);
    font_.SetName(kFormFontName);
    font_.SetSize(kFormFontSize);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    scroll_ = new FormScrollArea(this);
    client_ = new ClientArea;
    scroll_->setWidget(client_);
    layout_->addWidget(scroll_, 1);
    FormRouter::ensureInstalled();
    QMetaObject::invokeMethod(
        this, [this] { finishCreation(); }, Qt::QueuedConnection);
}

// The frame an MDI child lies in inside the MDI area. Destroying it destroys
// the child; it tells the child first, so that the child's destructor runs
// nothing on a frame that is being destroyed.
class MdiChildFrame : public QMdiSubWindow {
  public:
    explicit MdiChildFrame(TForm* child) : child_(child) {
        // A click that finds no control taking the focus (a navigator's
        // button, a label, the title bar) gives the focus to the first widget
        // around it that takes a click's focus. An inactive frame takes it,
        // which makes its child the active one. The active frame takes none:
        // the control being typed into keeps the focus, as on a plain form,
        // and is not left (a cell editor would close, and the keys typed
        // next would reach no control).
        connect(this, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates, Qt::WindowStates state) {
                    setFocusPolicy(state & Qt::WindowActive ? Qt::TabFocus : Qt::StrongFocus);
                });
    }
    ~MdiChildFrame() override {
        if (child_)
            child_->subWindow_ = nullptr;
    }

  private:
    QPointer<TForm> child_;
};

TForm::~TForm() {
    // The form's own tables and queries must not run its handlers while its
    // children are destroyed.
    db::abandonDataSets(this);
    // The MDI area is destroyed after this form's own part: it must not
    // report its children's activation to it any more.
    if (mdiArea())
        QObject::disconnect(mdiArea(), nullptr, this, nullptr);
    // A form deleted by itself leaves its MDI frame behind; free it too.
    if (subWindow_)
        subWindow_->deleteLater();
}

void TForm::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (subWindow_)
        subWindow_->setWindowTitle(caption);
}

QWidget* TForm::frameWidget() const {
    return subWindow_ ? static_cast<QWidget*>(subWindow_.data()) : const_cast<TForm*>(this);
}

int TForm::Left() const {
    return frameWidget()->x();
}
int TForm::Top() const {
    return frameWidget()->y();
}
int TForm::Width() const {
    return frameWidget()->width();
}
int TForm::Height() const {
    return frameWidget()->height();
}

void TForm::SetBounds(int left, int top, int width, int height) {
    QWidget* frame = frameWidget();
    // A new MDI child opens where the MDI area places it; only its size is
    // taken from the program.
    if (!subWindow_ || shownOnce_)
        frame->move(left, top);
    frame->resize(width, height);
    if (shownOnce_ &&
        (borderStyle_ == bsDialog || borderStyle_ == bsSingle || borderStyle_ == bsToolWindow))
        setFixedSize(size());
}

int TForm::ClientWidth() const {
    return width();
}

int TForm::ClientHeight() const {
    int used = 0;
    if (menu_)
        used += menu_->menuBar()->sizeHint().height();
    for (const QPointer<TStatusBar>& bar : statusBars_)
        if (bar && !bar->isHidden())
            used += bar->height();
    return height() - used;
}

void TForm::SetClientWidth(int width) {
    QWidget* frame = frameWidget();
    frame->resize(frame->width() + width - ClientWidth(), frame->height());
}

void TForm::SetClientHeight(int height) {
    QWidget* frame = frameWidget();
    frame->resize(frame->width(), frame->height() + height - ClientHeight());
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    if (!subWindow_)
        applyBorderStyle();
}

void TForm::applyBorderStyle() {
    bool wasVisible = isVisible();
    Qt::WindowFlags flags = Qt::Window;
    switch (borderStyle_) {
        case bsNone:
            flags |= Qt::FramelessWindowHint;
            break;
        case bsDialog:
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint;
            break;
        case bsToolWindow:
        case bsSizeToolWin:
            flags = Qt::Tool;
            break;
        case bsSingle:
        case bsSizeable:
            break;
    }
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void TForm::SetFormStyle(TFormStyle style) {
    if (style == formStyle_)
        return;
    if (style == fsMDIChild) {
        becomeMdiChild();
    } else if (style == fsMDIForm) {
        becomeMdiFrame();
    }
    formStyle_ = style;
    if (style == fsStayOnTop)
        applyBorderStyle();
}

void TForm::becomeMdiFrame() {
    layout_->removeWidget(scroll_);
    scroll_->takeWidget();
    scroll_->hide();
    scroll_ = nullptr;
    client_->setParent(this);
    layout_->insertWidget(0, client_, 1);
    auto* area = new QMdiArea(client_);
    // A child reaching past the area is not squeezed: the area scrolls to it.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    client_->holdMdiArea(area);
    QObject::connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (!sub)
            return;
        if (auto* child = dynamic_cast<TForm*>(sub->widget()))
            mdiChildActivated(child);
    });
}

void TForm::becomeMdiChild() {
    TForm* frame = dynamic_cast<TForm*>(parentWidget());
    if ((!frame || frame->FormStyle() != fsMDIForm) && Application)
        frame = Application->MainForm();
    if (!frame || frame->FormStyle() != fsMDIForm)
        throw db::Exception(
            QStringLiteral(
                "Cannot create the MDI child window %1: the program has no MDI main window")
                .arg(objectName()));
    QSize designed = size();
    auto* sub = new MdiChildFrame(this);
    sub->setWidget(this);
    frame->mdiArea()->addSubWindow(sub);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(windowTitle());
    sub->resize(designed);
    // Lay the frame out now, so that the client size is known (and can be
    // set) before the window is first shown.
    if (QLayout* frameLayout = sub->layout())
        frameLayout->activate();
    subWindow_ = sub;
    mdiFrame_ = frame;
    showOnCreate_ = true;
}

void TForm::scrollIntoView(QWidget* widget, const QRect& rect) {
    if (!subWindow_ || !mdiFrame_ || !isAncestorOf(widget))
        return;
    QMdiArea* area = mdiFrame_->mdiArea();
    QWidget* viewport = area->viewport();
    const QRect target(widget->mapTo(viewport, rect.topLeft()), rect.size());
    // The least move that brings the whole into view; one larger than the
    // view is left where it is while its start is in view, else its start
    // comes to the view's edge.
    auto shift = [](int start, int end, int room) {
        if (start < 0)
            return start;
        if (end <= room)
            return 0;
        if (end - start <= room)
            return end - room;
        return start < room ? 0 : start;
    };
    const int dx = shift(target.left(), target.left() + target.width(), viewport->width());
    const int dy = shift(target.top(), target.top() + target.height(), viewport->height());
    if (dx != 0)
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
    if (dy != 0)
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

void TForm::keepInsideFrame() {
    // The MDI area places a new child where it overlaps the fewest others,
    // which for a wide child can be partly outside the area; move it back in
    // as far as its size allows (a child larger than the area starts at its
    // top left corner, and the area scrolls to the rest).
    if (!mdiFrame_ || !mdiFrame_->isVisible())
        return;
    QSize room = mdiFrame_->mdiArea()->viewport()->size();
    QRect placed = subWindow_->geometry();
    int left = std::max(0, std::min(placed.x(), room.width() - placed.width()));
    int top = std::max(0, std::min(placed.y(), room.height() - placed.height()));
    if (left != placed.x() || top != placed.y())
        subWindow_->move(left, top);
}

void TForm::SetColor(const TColor& color) {
    color_ = color;
    setBackgroundColor(this, color);
    setBackgroundColor(client_, color);
}

bool TForm::Visible() const {
    return frameWidget()->isVisible();
}

void TForm::SetVisible(bool visible) {
    if (!created_) {
        showOnCreate_ = visible;
        return;
    }
    visible ? Show() : Hide();
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    layout_->setMenuBar(menu ? menu->menuBar() : nullptr);
}

TControl* TForm::ActiveControl() const {
    if (isVisible()) {
        if (TControl* control = asControl(focusWidget()))
            return control;
    }
    return asControl(activeControl_.data());
}

void TForm::SetActiveControl(TControl* control) {
    activeControl_ = control ? control->widget() : nullptr;
    if (control && isVisible())
        control->SetFocus();
}

void TForm::SetModalResult(int result) {
    modalResult_ = result;
    if (modal_ && !modalDone_ && result != mrNone)
        closeModal();
}

void TForm::finishCreation() {
    if (created_)
        return;
    created_ = true;
    dispatch(OnCreate);
    if (showOnCreate_)
        Show();
}

void TForm::Show() {
    finishCreation();
    if (subWindow_) {
        // Placed before it shows: the scrolling to its first focused control
        // then starts from where it stands, and no later move makes the
        // frame's scroll bars tell of room that holds nothing.
        if (!shownOnce_)
            keepInsideFrame();
        QWidget::show();
        subWindow_->show();
        if (mdiFrame_)
            mdiFrame_->mdiArea()->setActiveSubWindow(subWindow_);
        return;
    }
    QWidget::show();
    raise();
    activateWindow();
}

int TForm::ShowModal() {
    return dialogs().showModal(*this);
}

void TForm::beginModal() {
    finishCreation();
    if (Visible())
        throw db::Exception(
            QStringLiteral("The window %1 is already shown and cannot be shown modally")
                .arg(objectName()));
    activeBeforeModal_ = QApplication::activeWindow();
    modal_ = true;
    modalDone_ = false;
    modalResult_ = mrNone;
    setWindowModality(Qt::ApplicationModal);
    Show();
}

int TForm::endModal() {
    if (!modalDone_) {
        modalDone_ = true;
        hide();
    }
    modal_ = false;
    modalLoop_ = nullptr;
    setWindowModality(Qt::NonModal);
    if (modalResult_ == mrNone)
        modalResult_ = mrCancel;
    if (activeBeforeModal_)
        activeBeforeModal_->activateWindow();
    return modalResult_;
}

TCloseAction TForm::runOnClose(TCloseAction action) {
    closing_ = true;
    bool ok = dispatch([this, &action] {
        if (OnClose)
            OnClose(action);
    });
    closing_ = false;
    return ok ? action : caNone;
}

void TForm::closeModal() {
    if (closing_)
        return;
    TCloseAction action = runOnClose(caHide);
    if (action == caNone) {
        modalResult_ = mrNone;
        return;
    }
    modalDone_ = true;
    hide();
    if (action == caFree)
        Release();
    if (modalLoop_)
        modalLoop_->quit();
}

void TForm::Close() {
    if (closing_)
        return;
    if (modal_ && !modalDone_) {
        SetModalResult(mrCancel);
        return;
    }
    // What was typed into the focused control goes into the record before
    // the window goes (the record itself stays pending); a value the field
    // refuses keeps the window open. Closing the main form ends the program
    // whatever was typed.
    if (!(Application && Application->MainForm() == this) && !settlePendingInput())
        return;
    TCloseAction action = runOnClose(subWindow_ ? caMinimize : caHide);
    if (action == caNone)
        return;
    if (Application && Application->MainForm() == this) {
        Hide();
        Application->Terminate();
        return;
    }
    switch (action) {
        case caHide:
            Hide();
            break;
        case caMinimize:
            subWindow_ ? subWindow_->showMinimized() : showMinimized();
            break;
        case caFree:
            Hide();
            Release();
            break;
        case caNone:
            break;
    }
}

bool TForm::settlePendingInput() {
    QWidget* focus = focusWidget();
    if (!focus || !isAncestorOf(focus))
        return true;
    // The focus may lie in a part of the control (a grid's cell editor).
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        if (TControl* control = asControl(w))
            return dispatch([control] { control->settleInput(); });
    }
    return true;
}

void TForm::Hide() {
    frameWidget()->hide();
}

void TForm::SetFocus() {
    if (subWindow_ && mdiFrame_) {
        mdiFrame_->mdiArea()->setActiveSubWindow(subWindow_);
        return;
    }
    raise();
    activateWindow();
}

void TForm::Release() {
    if (subWindow_) {
        subWindow_->deleteLater();
    } else {
        deleteLater();
    }
}

bool TForm::Active() const {
    if (subWindow_ && mdiFrame_)
        return mdiFrame_->isActiveWindow() && mdiFrame_->ActiveMDIChild() == this;
    return isActiveWindow();
}

TForm* TForm::ActiveMDIChild() const {
    QMdiArea* area = mdiArea();
    if (!area || !area->currentSubWindow())
        return nullptr;
    return dynamic_cast<TForm*>(area->currentSubWindow()->widget());
}

int TForm::MDIChildCount() const {
    QMdiArea* area = mdiArea();
    return area ? int(area->subWindowList().size()) : 0;
}

TForm* TForm::MDIChildren(int index) const {
    QMdiArea* area = mdiArea();
    if (!area || index < 0 || index >= area->subWindowList().size())
        return nullptr;
    return dynamic_cast<TForm*>(area->subWindowList().at(index)->widget());
}

void TForm::windowActivated() {
    dispatch(OnActivate);
    if (TForm* child = ActiveMDIChild()) {
        lastActiveChild_ = child;
        dispatch(child->OnActivate);
    }
}

void TForm::mdiChildActivated(TForm* child) {
    if (child == lastActiveChild_)
        return;
    lastActiveChild_ = child;
    // A child made while its frame is still hidden (a program's start-up)
    // becomes active when the frame first does: windowActivated runs it then.
    if (!isVisible())
        return;
    // The handler runs once the MDI area has finished making the child
    // active: a message box it shows takes the activation away, and the MDI
    // area, giving it back, must find this child as its current one (else it
    // activates the child that was active before, whose handler may show a
    // box again, and so on).
    QPointer<TForm> target = child;
    QMetaObject::invokeMethod(
        this,
        [this, target] {
            if (target && target == lastActiveChild_)
                dispatch(target->OnActivate);
        },
        Qt::QueuedConnection);
}

TControl* TForm::enteredControl() const {
    return asControl(entered_.data());
}

void TForm::setEnteredControl(TControl* control) {
    entered_ = control ? control->widget() : nullptr;
}

namespace {

// The focusable controls inside the container, in tab order, depth first.
void collectTabChain(QWidget* container, std::vector<QWidget*>& chain) {
    std::vector<TControl*> controls;
    for (QObject* child : container->children())
        if (TControl* control = asControl(child))
            controls.push_back(control);
    std::stable_sort(controls.begin(), controls.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* control : controls) {
        QWidget* widget = control->widget();
        if (widget->focusPolicy() & Qt::TabFocus)
            chain.push_back(widget);
        collectTabChain(widget, chain);
    }
}

}  // namespace

void TForm::applyTabOrder() {
    std::vector<QWidget*> chain;
    collectTabChain(client_, chain);
    if (chain.empty())
        return;
    // Qt does not move the widget that comes first in the window's focus
    // chain behind the one that comes last. The client area precedes every
    // control: made a tab stop for the while, it anchors the chain, so that
    // no move is of that kind and the first control in tab order comes
    // first.
    Qt::FocusPolicy policy = client_->focusPolicy();
    client_->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(client_, chain[0]);
    for (size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
    client_->setFocusPolicy(policy);
}

void TForm::setStatusBar(TStatusBar* bar) {
    layout_->addWidget(bar);
    statusBars_.push_back(bar);
}

void TForm::registerActionList(TActionList* list) {
    actionLists_.push_back(list);
}

std::function<void()> TForm::findShortcut(const QKeySequence& key) const {
    if (menu_) {
        if (TMenuItem* item = menu_->findShortcut(key)) {
            QPointer<TMenuItem> target = item;
            return [target] {
                if (target)
                    target->Click();
            };
        }
    }
    for (const QPointer<TActionList>& list : actionLists_) {
        if (!list)
            continue;
        if (TAction* action = list->findShortcut(key)) {
            QPointer<TAction> target = action;
            return [target] {
                if (target)
                    target->Execute();
            };
        }
    }
    return {};
}

std::function<void()> TForm::defaultButtonClick() const {
    for (TButton* button : client_->findChildren<TButton*>()) {
        if (!button->Default() || button->ParentForm() != this)
            continue;
        if (!button->isEnabled() || !button->isVisibleTo(const_cast<TForm*>(this)))
            continue;
        QPointer<TButton> target = button;
        return [target] {
            if (target)
                target->Click();
        };
    }
    return {};
}

void TForm::showHint(const QString& hint) {
    for (const QPointer<TStatusBar>& bar : statusBars_)
        if (bar && bar->AutoHint())
            bar->showHint(hint);
}

void TForm::closeEvent(QCloseEvent* event) {
    // The form decides itself what closing does (hide, minimise, free).
    event->ignore();
    Close();
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        placeOnFirstShow();
        applyTabOrder();
        if (activeControl_)
            activeControl_->setFocus(Qt::OtherFocusReason);
    }
    applyScrollPositions();
    dispatch(OnShow);
}

void TForm::placeOnFirstShow() {
    if (subWindow_)
        return;
    if (borderStyle_ == bsDialog || borderStyle_ == bsSingle || borderStyle_ == bsToolWindow)
        setFixedSize(size());
    if (position_ == poScreenCenter) {
        if (QScreen* screen = this->screen()) {
            QRect available = screen->availableGeometry();
            move(available.center() - rect().center());
        }
    }
}

void TForm::applyScrollPositions() {
    if (!scroll_)
        return;
    client_->refit();
    if (vertScrollBar_.pending_ >= 0) {
        scroll_->verticalScrollBar()->setValue(vertScrollBar_.pending_);
        vertScrollBar_.pending_ = -1;
    }
    if (horzScrollBar_.pending_ >= 0) {
        scroll_->horizontalScrollBar()->setValue(horzScrollBar_.pending_);
        horzScrollBar_.pending_ = -1;
    }
}

}  // namespace ui
