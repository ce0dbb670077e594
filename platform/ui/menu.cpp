// Main menus and their entries.
#include "menu.h"

#include "dispatch.h"
#include "form.h"
#include "glyphs.h"

namespace ui {

TMenuItem::TMenuItem(QObject* owner, const QString& name)
    : QObject(owner), action_(new QAction(this)) {
    setObjectName(name);
    // Only an entry without sub-entries runs Click when triggered; one with sub-entries just opens
    // its menu.
    QObject::connect(action_, &QAction::triggered, this, [this] {
        if (items_.empty())
            Click();
    });
    // The hint reaches the form through the root menu; an entry without a root shows none.
    QObject::connect(action_, &QAction::hovered, this, [this] {
        if (TForm* f = form())
            f->showHint(hint_);
    });
    // The owner decides both the root and where the action is added. Any other owner leaves the
    // entry unattached and without a root.
    if (auto* menu = dynamic_cast<TMainMenu*>(owner)) {
        root_ = menu;
        menu->addItem(this);
    } else if (auto* parent = dynamic_cast<TMenuItem*>(owner)) {
        root_ = parent->root_;
        parent->addItem(this);
    }
}

TMenuItem::~TMenuItem() = default;

void TMenuItem::addItem(TMenuItem* item) {
    // The drop-down is made with the first sub-entry and owned by the entry rather than by a Qt
    // parent. Its hiding clears the hint.
    if (!menu_) {
        menu_ = std::make_unique<QMenu>();
        action_->setMenu(menu_.get());
        QObject::connect(menu_.get(), &QMenu::aboutToHide, this, [this] {
            if (TForm* f = form())
                f->showHint(QString());
        });
    }
    items_.push_back(item);
    menu_->addAction(item->action());
}

void TMenuItem::SetCaption(const QString& caption) {
    caption_ = caption;
    action_->setSeparator(caption == QLatin1String("-"));
    updateText();
}

void TMenuItem::SetShortCut(const QKeySequence& shortCut) {
    shortCut_ = shortCut;
    updateText();
}

void TMenuItem::updateText() {
    // The shortcut is shown after a tab, not registered with Qt: the form
    // looks shortcuts up itself, first entry first.
    QString text = caption_;
    if (!shortCut_.isEmpty())
        text += QLatin1Char('\t') + shortCut_.toString(QKeySequence::NativeText);
    action_->setText(text);
}

QPixmap TMenuItem::Bitmap() const {
    // The pixmap is scaled on first request and cached until SetBitmap clears it.
    if (!bitmap_)
        bitmap_ = sizedPixmap(picture_, bitmapSize_);
    return *bitmap_;
}

void TMenuItem::SetBitmap(const QIcon& picture, int size) {
    // The picture is read when the entry is first drawn (or asked for it).
    picture_ = picture;
    bitmapSize_ = size;
    bitmap_.reset();
    action_->setIcon(sizedIcon(picture, size));
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[size_t(index)];
}

void TMenuItem::Click() {
    // Choosing a disabled entry does nothing.
    if (action_->isEnabled())
        dispatch(OnClick);
}

TMenuItem* TMenuItem::findShortcut(const QKeySequence& key) {
    // A disabled or hidden entry hides every shortcut below it. Its own shortcut is checked before
    // its sub-entries, which gives the depth-first, first-wins order.
    if (!action_->isEnabled() || !action_->isVisible())
        return nullptr;
    if (!shortCut_.isEmpty() && shortCut_ == key)
        return this;
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->findShortcut(key))
            return found;
    return nullptr;
}

TForm* TMenuItem::form() const {
    // root_ becomes null once the main menu is destroyed, and from then on no form is found.
    return root_ ? root_->form() : nullptr;
}

TMainMenu::TMainMenu(TForm* owner, const QString& name) : QObject(owner), form_(owner) {
    setObjectName(name);
    bar_ = new QMenuBar(owner);
    // Only the first main menu made on a form becomes its Menu.
    if (owner && !owner->Menu())
        owner->SetMenu(this);
}

TMenuItem* TMainMenu::Items(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return items_[size_t(index)];
}

void TMainMenu::addItem(TMenuItem* item) {
    items_.push_back(item);
    bar_->addAction(item->action());
}

TMenuItem* TMainMenu::findShortcut(const QKeySequence& key) const {
    // Top-level entries are searched left to right.
    for (TMenuItem* item : items_)
        if (TMenuItem* found = item->findShortcut(key))
            return found;
    return nullptr;
}

}  // namespace ui
