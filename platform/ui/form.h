// TForm: a window of a program. A program's form derives from TForm, creates
// its controls as named members in its constructor (owned through Qt parents)
// and binds its handlers to their events. A form is owned by the application
// (TApplication::CreateForm), by another form (created with it as owner: a
// separate window that closes with it), or, as an MDI child, by the MDI frame.
//
// Creation finishes when the constructor has returned: CreateForm and Show
// finish it at once, otherwise it finishes on the next turn of the event loop.
// Finishing runs OnCreate and shows a form that is Visible (MDI children are).
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <vector>

#include "client_area.h"
#include "control.h"
#include "graphics.h"

class QEventLoop;

namespace ui {

class TMainMenu;
class TActionList;
class TStatusBar;

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

class TForm;
class MdiChildFrame;

// A form's scroll bar: its position in pixels.
class TControlScrollBar {
  public:
    TControlScrollBar(TForm* form, Qt::Orientation orientation)
        : form_(form), orientation_(orientation) {}
    int Position() const;
    // Scrolls the form; before the form is shown, it opens scrolled so.
    void SetPosition(int position);

  private:
    friend class TForm;
    TForm* form_;
    Qt::Orientation orientation_;
    int pending_ = -1;  // a position set before the form was shown
};

class TForm : public QWidget {
  public:
    // owner: nullptr (the application or the caller owns the form), a form
    // (the new window belongs to it) or the MDI frame of an MDI child.
    explicit TForm(QWidget* owner = nullptr, const QString& name = QString());
    ~TForm() override;

    QString Name() const { return objectName(); }
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption);

    // The window's place and size (an MDI child's: inside the frame).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
    void SetBounds(int left, int top, int width, int height);
    // The size inside the window, without menu bar and status bar.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int width);
    void SetClientHeight(int height);

    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TFormStyle FormStyle() const { return formStyle_; }
    // fsMDIChild puts the form into the MDI frame (its owner when that is one,
    // else the application's main form) and makes it visible; without an MDI
    // frame it fails with db::Exception.
    void SetFormStyle(TFormStyle style);
    // Kept for the programs' layouts; forms never scale with the system font.
    bool Scaled() const { return false; }
    void SetScaled(bool) {}

    TFont* Font() { return &font_; }
    TColor Color() const { return color_; }
    void SetColor(const TColor& color);

    bool Visible() const;
    void SetVisible(bool visible);
    TControlScrollBar* VertScrollBar() { return &vertScrollBar_; }
    TControlScrollBar* HorzScrollBar() { return &horzScrollBar_; }

    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    // The control that has (or, before showing, will get) the focus.
    TControl* ActiveControl() const;
    void SetActiveControl(TControl* control);

    int ModalResult() const { return modalResult_; }
    // On a form shown modally, a result other than mrNone closes it.
    void SetModalResult(int result);

    void Show();
    // Shows the form modally through the dialog service and returns its
    // modal result; the caller waits until it is closed.
    int ShowModal();
    // Runs OnClose with the default action (caHide, caMinimize for an MDI
    // child) and does what the action says. Closing the main form ends the
    // program.
    void Close();
    void Hide();
    // Brings the form forward and gives it the focus.
    void SetFocus();
    // Frees the form once the current event has been handled.
    void Release();
    bool Active() const;

    TForm* ActiveMDIChild() const;
    int MDIChildCount() const;
    TForm* MDIChildren(int index) const;

    std::function<void()> OnCreate;
    std::function<void()> OnActivate;
    std::function<void()> OnShow;
    std::function<void(TCloseAction&)> OnClose;

    // --- For the window layer ---
    QWidget* clientArea() const { return client_; }
    QMdiArea* mdiArea() const { return client_->mdiArea(); }
    // The MDI frame an MDI child lies in.
    TForm* mdiFrame() const { return mdiFrame_; }
    void finishCreation();
    bool created() const { return created_; }
    // The form's window became the program's active window: runs OnActivate,
    // and in an MDI frame then that of its active child.
    void windowActivated();
    // Runs OnActivate of an MDI child that became the frame's active child
    // (nothing when it already was).
    void mdiChildActivated(TForm* child);
    TControl* enteredControl() const;
    void setEnteredControl(TControl* control);
    // True while the exit handler of the control being left runs.
    bool exitRunning() const { return exitRunning_; }
    void setExitRunning(bool running) { exitRunning_ = running; }
    void applyTabOrder();
    void setStatusBar(TStatusBar* bar);
    void registerActionList(TActionList* list);
    // The command bound to a shortcut in the main menu (first in menu order)
    // or in an action list of the form; empty when none.
    std::function<void()> findShortcut(const QKeySequence& key) const;
    // The default button's click, when the form has an enabled default
    // button; empty otherwise.
    std::function<void()> defaultButtonClick() const;
    // In an MDI child: scrolls the frame's MDI area so that the rectangle of
    // the widget (a control of this form, or a part of one) comes into view.
    // A rectangle larger than the view stays where it is while its top left
    // corner is in view, else that corner comes to the view's edge. Nothing
    // otherwise.
    void scrollIntoView(QWidget* widget, const QRect& rect);
    // Shows the hint in the status bars that show hints.
    void showHint(const QString& hint);
    // Modal showing, used by the dialog services.
    void beginModal();
    bool modalDone() const { return !modal_ || modalDone_; }
    // Ends a modal showing and returns the modal result (mrCancel when none
    // was set); the window that was active before gets the focus back.
    int endModal();
    void setModalLoop(QEventLoop* loop) { modalLoop_ = loop; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    friend class TControlScrollBar;
    friend class MdiChildFrame;
    QWidget* frameWidget() const;
    void applyBorderStyle();
    void placeOnFirstShow();
    void applyScrollPositions();
    void closeModal();
    // Runs OnClose; returns the action (caNone when the handler raised).
    TCloseAction runOnClose(TCloseAction action);
    // Lets the focused control settle what was typed into it; false when the
    // value was refused (the error has been shown).
    bool settlePendingInput();
    void becomeMdiChild();
    void becomeMdiFrame();
    // Moves a newly placed MDI child back into its frame's area.
    void keepInsideFrame();

    QVBoxLayout* layout_;
    FormScrollArea* scroll_;
    ClientArea* client_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<TForm> mdiFrame_;
    QPointer<TForm> lastActiveChild_;
    TMainMenu* menu_ = nullptr;
    std::vector<QPointer<TActionList>> actionLists_;
    std::vector<QPointer<TStatusBar>> statusBars_;
    QPointer<QWidget> entered_;
    QPointer<QWidget> activeControl_;
    QPointer<QWidget> activeBeforeModal_;
    TFont font_;
    TColor color_;
    TControlScrollBar vertScrollBar_;
    TControlScrollBar horzScrollBar_;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    int modalResult_ = 0;
    bool created_ = false;
    bool showOnCreate_ = false;
    bool shownOnce_ = false;
    bool modal_ = false;
    bool modalDone_ = false;
    bool closing_ = false;
    bool exitRunning_ = false;
    QEventLoop* modalLoop_ = nullptr;
};

}  // namespace ui
