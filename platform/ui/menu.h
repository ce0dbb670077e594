// TMainMenu and TMenuItem: a form's menu bar and its entries. Entries are
// created with their parent entry (or the main menu, for the top level) as
// owner, in menu order. An entry with entries under it opens them; one
// without runs its OnClick, also at the top level. A shortcut is looked up by
// the form before the focused control sees the key; when two entries bear
// the same shortcut, the first in menu order (top level left to right, each
// drop-down top to bottom, depth first) is chosen. The hint of the
// highlighted entry goes to the form's status bar (AutoHint).
#pragma once

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class TForm;
class TMainMenu;

class TMenuItem : public QObject {
  public:
    // owner: the TMainMenu (a top-level entry) or the parent TMenuItem.
    TMenuItem(QObject* owner, const QString& name);
    ~TMenuItem() override;

    QString Name() const { return objectName(); }
    // A caption of "-" makes a separator line.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    QKeySequence ShortCut() const { return shortCut_; }
    void SetShortCut(const QKeySequence& shortCut);
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint) { hint_ = hint; }
    bool Enabled() const { return action_->isEnabled(); }
    void SetEnabled(bool enabled) { action_->setEnabled(enabled); }
    bool Visible() const { return action_->isVisible(); }
    void SetVisible(bool visible) { action_->setVisible(visible); }
    // The picture beside the entry, scaled to size × size pixels.
    QPixmap Bitmap() const;
    void SetBitmap(const QIcon& picture, int size);

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const;

    // What choosing the entry does: runs OnClick.
    void Click();

    std::function<void()> OnClick;

    // --- For the window layer ---
    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_.get(); }
    // The first enabled entry here or below with that shortcut, depth first.
    TMenuItem* findShortcut(const QKeySequence& key);
    TForm* form() const;

  private:
    void addItem(TMenuItem* item);
    void updateText();

    QString caption_;
    QKeySequence shortCut_;
    QString hint_;
    QIcon picture_;
    int bitmapSize_ = 0;
    mutable std::optional<QPixmap> bitmap_;
    QAction* action_;
    std::unique_ptr<QMenu> menu_;
    std::vector<TMenuItem*> items_;
    QPointer<TMainMenu> root_;
};

class TMainMenu : public QObject {
  public:
    // The menu becomes the form's Menu when the form has none yet.
    TMainMenu(TForm* owner, const QString& name);

    QString Name() const { return objectName(); }
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const;

    QMenuBar* menuBar() const { return bar_; }
    TForm* form() const { return form_; }
    TMenuItem* findShortcut(const QKeySequence& key) const;
    void addItem(TMenuItem* item);

  private:
    TForm* form_;
    QPointer<QMenuBar> bar_;
    std::vector<TMenuItem*> items_;
};

}  // namespace ui
